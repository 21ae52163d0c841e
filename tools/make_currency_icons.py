# Writes the six currency icons (128 x 128 RGBA PNG) into the folder given: python3 tools/make_currency_icons.py content/sprites/currencies
import math, struct, zlib, sys, os

N = 128
SS = 4  # samples per axis per pixel

def png(path, pixels):
    raw = b''.join(b'\x00' + bytes(row) for row in pixels)
    def chunk(t, d):
        c = struct.pack('>I', len(d)) + t + d
        return c + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', N, N, 8, 6, 0, 0, 0))
    data += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
    open(path, 'wb').write(data)

def hexc(s, a=1.0):
    s = s.lstrip('#')
    return (int(s[0:2], 16) / 255, int(s[2:4], 16) / 255, int(s[4:6], 16) / 255, a)

def shade(c, f):
    return (min(1, c[0] * f), min(1, c[1] * f), min(1, c[2] * f), c[3])

def mix(c, d, t):
    return tuple(c[i] * (1 - t) + d[i] * t for i in range(4))

# Signed distances (negative inside), coordinates in pixels with y down.
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r

def poly(points):
    # convex polygon, any winding
    pts = points
    area = sum(pts[i][0] * pts[(i + 1) % len(pts)][1] - pts[(i + 1) % len(pts)][0] * pts[i][1] for i in range(len(pts)))
    sign = 1 if area > 0 else -1
    edges = []
    for i in range(len(pts)):
        (x0, y0), (x1, y1) = pts[i], pts[(i + 1) % len(pts)]
        ex, ey = x1 - x0, y1 - y0
        l = math.hypot(ex, ey)
        nx, ny = sign * ey / l, -sign * ex / l  # outward normal
        edges.append((x0, y0, nx, ny))
    def f(x, y):
        return max((x - x0) * nx + (y - y0) * ny for x0, y0, nx, ny in edges)
    return f

def union(*fs):
    return lambda x, y: min(f(x, y) for f in fs)

def inter(*fs):
    return lambda x, y: max(f(x, y) for f in fs)

def grow(f, d):
    return lambda x, y: f(x, y) - d

def ring(f, w):
    return lambda x, y: abs(f(x, y)) - w / 2

def star(cx, cy, r0, r1, n=5):
    pts = []
    for i in range(2 * n):
        r = r0 if i % 2 == 0 else r1
        a = -math.pi / 2 + i * math.pi / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    # non-convex: even-odd inside test, distance approximated by the inside flag
    def f(x, y):
        inside = False
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]; xj, yj = pts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        return -1 if inside else 1
    return f

def render(layers):
    # layers: list of (sdf, colour), painted in order
    out = []
    for py in range(N):
        row = []
        for px in range(N):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SS):
                for sx in range(SS):
                    x = px + (sx + 0.5) / SS
                    y = py + (sy + 0.5) / SS
                    col = (0, 0, 0, 0)
                    for f, c in layers:
                        if f(x, y) <= 0:
                            col = c
                    a = col[3]
                    acc[0] += col[0] * a; acc[1] += col[1] * a; acc[2] += col[2] * a; acc[3] += a
            n = SS * SS
            a = acc[3] / n
            if a > 0:
                r, g, b = acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3]
            else:
                r = g = b = 0
            row += [round(r * 255), round(g * 255), round(b * 255), round(a * 255)]
        out.append(row)
    return out

OUT = 6  # outline width in pixels
DARK = hexc('#1E1E24')

def outlined(shape, colour, outline=DARK):
    return [(grow(shape, OUT), outline), (shape, colour)]

def coin(c):
    disc = circle(64, 64, 54)
    layers = outlined(disc, shade(c, 0.82))
    layers.append((circle(64, 64, 44), c))
    layers.append((ring(circle(64, 64, 44), 3), shade(c, 0.7)))
    layers.append((star(64, 66, 27, 11), shade(c, 0.72)))
    layers.append((inter(circle(64, 64, 44), circle(50, 46, 12)), mix(c, (1, 1, 1, 1), 0.55)))
    return layers

def ingot(x0, y0, w, h, c, inset=12):
    # front face trapezoid (wide bottom), lighter top face
    body = poly([(x0, y0 + h), (x0 + w, y0 + h), (x0 + w - inset, y0), (x0 + inset, y0)])
    top = poly([(x0 + inset, y0), (x0 + w - inset, y0), (x0 + w - inset - 5, y0 + h * 0.32), (x0 + inset + 5, y0 + h * 0.32)])
    return body, top

def silver(c):
    body, top = ingot(10, 34, 108, 60, c, 18)
    layers = outlined(body, shade(c, 0.78))
    layers.append((top, mix(c, (1, 1, 1, 1), 0.5)))
    layers.append((poly([(30, 80), (98, 80), (96, 85), (32, 85)]), shade(c, 0.62)))
    return layers

def gold(c):
    bars = [ingot(6, 66, 58, 40, c, 10), ingot(64, 66, 58, 40, c, 10), ingot(35, 24, 58, 40, c, 10)]
    layers = []
    for body, top in bars:
        layers += outlined(body, shade(c, 0.8))
        layers.append((top, mix(c, (1, 1, 1, 1), 0.45)))
    return layers

def diamond(c):
    crown = poly([(8, 46), (120, 46), (96, 18), (32, 18)])
    pavilion = poly([(8, 46), (120, 46), (64, 116)])
    shape = union(crown, pavilion)
    layers = outlined(shape, c)
    layers.append((poly([(32, 18), (48, 46), (64, 18)]), mix(c, (1, 1, 1, 1), 0.5)))
    layers.append((poly([(64, 18), (80, 46), (96, 18)]), mix(c, (1, 1, 1, 1), 0.3)))
    layers.append((poly([(8, 46), (48, 46), (64, 116)]), shade(c, 0.82)))
    layers.append((poly([(80, 46), (120, 46), (64, 116)]), shade(c, 0.68)))
    layers.append((ring(poly([(8, 46), (120, 46), (120, 47), (8, 47)]), 2), shade(c, 0.5)))
    return layers

def ruby(c):
    hexagon = poly([(64 + 56 * math.cos(math.radians(a)), 64 + 56 * math.sin(math.radians(a))) for a in range(-90, 270, 60)])
    inner = poly([(64 + 30 * math.cos(math.radians(a)), 64 + 30 * math.sin(math.radians(a))) for a in range(-90, 270, 60)])
    layers = outlined(hexagon, shade(c, 0.8))
    # upper facets lighter, lower ones darker
    layers.append((poly([(64, 8), (64 + 48.5, 36), (64 + 26, 49), (64, 34)]), mix(c, (1, 1, 1, 1), 0.25)))
    layers.append((poly([(64, 8), (64 - 48.5, 36), (64 - 26, 49), (64, 34)]), mix(c, (1, 1, 1, 1), 0.4)))
    layers.append((poly([(64, 120), (64 + 48.5, 92), (64 + 26, 79), (64, 94)]), shade(c, 0.62)))
    layers.append((inner, c))
    layers.append((inter(inner, circle(54, 52, 9)), mix(c, (1, 1, 1, 1), 0.6)))
    return layers

def oil(c):
    bulb = circle(64, 80, 38)
    tip = poly([(64, 14), (64 + 31.07, 58.1), (64 - 31.07, 58.1)])
    drop = union(bulb, inter(tip, circle(64, 60, 80)))
    rim = hexc('#F2F2F2')
    layers = [(grow(drop, OUT), rim), (drop, c)]
    layers.append((inter(grow(drop, -8), circle(48, 84, 12)), mix(c, (1, 1, 1, 1), 0.55)))
    layers.append((inter(grow(drop, -8), circle(52, 64, 5)), mix(c, (1, 1, 1, 1), 0.4)))
    return layers

ICONS = {
    'Coin': (coin, '#FFC93C'),
    'Silver': (silver, '#C9D1D9'),
    'Gold': (gold, '#FFD23F'),
    'Diamond': (diamond, '#7DF9FF'),
    'Ruby': (ruby, '#E0115F'),
    'Oil': (oil, '#2B2B2B'),
}

if __name__ == '__main__':
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    for name, (fn, colour) in ICONS.items():
        png(os.path.join(out_dir, name + '.png'), render(fn(hexc(colour))))
        print('wrote', name)
