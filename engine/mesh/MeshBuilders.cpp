/*
 * Generates primitive meshes centred on the origin. Each shape function raises its subdivision
 * counts to a workable minimum where it takes any, fills a Builder with vertices and triangles,
 * and hands the arrays to a Mesh through Finish(). Round shapes add rings of vertices from top to
 * bottom, which StitchRings() joins by index arithmetic, so rings must be added in that order and
 * before any disc. Callers needn't care about corner order, because Triangle() sets the winding
 * from an outward direction. Surfaces that meet at a hard edge get separate vertices, so each
 * keeps its own normal and uv.
 */
#include "engine/mesh/MeshBuilders.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine::MeshBuilders {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Collects vertices and triangles; every triangle is wound so that its front faces `outward`.
struct Builder {
    // The three vertex arrays grow together in Add(), so one index addresses the same vertex in
    // each.
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    int Add(const Vector3& position, const Vector3& normal, const Vector2& texcoord) {
        positions.push_back(position);
        normals.push_back(normal);
        uv.push_back(texcoord);
        return static_cast<int>(positions.size()) - 1;
    }
    void Triangle(int a, int b, int c, const Vector3& outward) {
        // The cross product points to the side from which a, b, c run clockwise. If that is
        // against outward, swapping two corners flips it; a zero dot product leaves the order
        // alone.
        const Vector3 face = Vector3::Cross(positions[b] - positions[a], positions[c] - positions[a]);
        if (Vector3::Dot(face, outward) < 0.0f)
            std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }
    // Corners in grid order: (0,0), (1,0), (0,1), (1,1); split along (1,0)-(0,1).
    void Quad(int p00, int p10, int p01, int p11, const Vector3& outward) {
        Triangle(p00, p01, p10, outward);
        Triangle(p10, p01, p11, outward);
    }
    std::shared_ptr<Mesh> Finish(const char* name) {
        auto mesh = Mesh::Create(name);
        // Vertices go first: the later setters check their lengths and indices against the vertex
        // count, and a changed count would clear normals and uv. The positions and triangles are
        // moved out, so a Builder is finished once.
        mesh->SetVertices(std::move(positions));
        mesh->SetNormals(normals);
        mesh->SetUVs(uv);
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }
};

// Keeps counts of 0 or below out of the loops and divisions that follow.
int AtLeast(int value, int minimum) {
    return value < minimum ? minimum : value;
}

// A ring of `segments + 1` vertices (the seam is doubled for uv) at height y.
void Ring(Builder& b, float radius, float y, const Vector3& normalScale, float normalY, float v, int segments,
          const Vector3& centre = Vector3()) {
    // Runs to segments inclusive: the first and last vertices share a position but carry u = 0 and
    // u = 1, so the texture doesn't run backwards across the last quad.
    for (int s = 0; s <= segments; ++s) {
        // Angle 0 lies on +z and a quarter turn on +x: with 4 segments, s = 1 gives (radius, y,
        // 0).
        const float angle = kTau * static_cast<float>(s) / static_cast<float>(segments);
        const float cx = std::sin(angle);
        const float cz = std::cos(angle);
        // Only x and z of normalScale are read. (1, 0, 1) with normalY 0 gives a purely radial
        // normal; scales near 0 with normalY 1 give one pointing straight up, as at a pole.
        const Vector3 normal = Vector3(cx * normalScale.x, normalY, cz * normalScale.z).normalized();
        b.Add(centre + Vector3(cx * radius, y, cz * radius), normal,
              {static_cast<float>(s) / static_cast<float>(segments), v});
    }
}

// The sign of facing picks the visible side, since the normal also serves as the outward direction
// for the winding.
void Disc(Builder& b, float radius, float y, float facing, int segments) {
    const Vector3 normal(0.0f, facing, 0.0f);
    const int centre = b.Add({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    // Read after the centre is added, so it is the index of the first rim vertex. In an empty
    // Builder with 4 segments the centre is 0 and the rim is 1 to 5.
    const int first = static_cast<int>(b.positions.size());
    for (int s = 0; s <= segments; ++s) {
        const float angle = kTau * static_cast<float>(s) / static_cast<float>(segments);
        b.Add({std::sin(angle) * radius, y, std::cos(angle) * radius}, normal,
              {0.5f + 0.5f * std::sin(angle), 0.5f + 0.5f * std::cos(angle)});
    }
    for (int s = 0; s < segments; ++s)
        b.Triangle(centre, first + s, first + s + 1, normal);
}

// Rows of rings stitched into quads; a ring of radius 0 (a pole) gives triangles.
void StitchRings(Builder& b, int firstRing, int ringCount, int segments, const std::vector<float>& radii,
                 const Vector3& centre) {
    // Must match the vertex count of Ring(), doubled seam included, or the indices drift by one
    // per ring.
    const int stride = segments + 1;
    for (int r = 0; r + 1 < ringCount; ++r) {
        const int top = firstRing + r * stride;
        const int bottom = top + stride;
        for (int s = 0; s < segments; ++s) {
            const int a = top + s, c = top + s + 1, d = bottom + s, e = bottom + s + 1;
            // The middle of the quad's diagonal, seen from centre, serves as outward. This holds
            // for convex shapes with centre inside them.
            const Vector3 outward = (b.positions[a] + b.positions[e]) * 0.5f - centre;
            // At a pole a and c coincide, so this triangle would have no area; the same goes for d
            // and e in the test below. radii is indexed from the first stitched ring, not from
            // firstRing.
            if (radii[static_cast<std::size_t>(r)] > 0.0f)
                b.Triangle(a, d, c, outward);
            if (radii[static_cast<std::size_t>(r) + 1] > 0.0f)
                b.Triangle(c, d, e, outward);
        }
    }
}

} // namespace

std::shared_ptr<Mesh> Box(const Vector3& size) {
    Builder b;
    const Vector3 h = size * 0.5f;
    struct Face {
        Vector3 normal, u, v;
    };
    // Each face has its outward normal and two in-plane axes. Four corners per face make 24
    // vertices, so the normals stay flat.
    const Face faces[] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const Face& f : faces) {
        auto corner = [&](float su, float sv) {
            // Gives a corner of the cube from -1 to 1, which h then scales. For size (2, 4, 6),
            // the +x face at su = sv = -1 gives (1, -1, -1) and then (1, -2, -3), with uv (0, 0).
            const Vector3 p = f.normal + f.u * su + f.v * sv;
            return b.Add(Vector3::Scale(p, h), f.normal, {(su + 1.0f) * 0.5f, (sv + 1.0f) * 0.5f});
        };
        const int p00 = corner(-1, -1), p10 = corner(1, -1), p01 = corner(-1, 1), p11 = corner(1, 1);
        b.Quad(p00, p10, p01, p11, f.normal);
    }
    return b.Finish("Box");
}

std::shared_ptr<Mesh> Sphere(float radius, int segments) {
    segments = AtLeast(segments, 3);
    // 8 segments give 4 bands, hence 5 rings of 9 vertices: 45 vertices and 48 triangles, as the
    // two pole bands have one triangle per segment.
    const int rings = AtLeast(segments / 2, 2);
    Builder b;
    std::vector<float> radii;
    for (int r = 0; r <= rings; ++r) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(r) / static_cast<float>(rings);
        // Poles get an exact 0, because std::sin of a rounded pi need not be 0 and StitchRings()
        // tests the radius against 0.
        const float ringRadius = (r == 0 || r == rings) ? 0.0f : std::sin(polar) * radius;
        const float y = std::cos(polar) * radius;
        radii.push_back(ringRadius);
        Ring(b, ringRadius, y, Vector3(std::sin(polar), 0, std::sin(polar)), std::cos(polar),
             1.0f - static_cast<float>(r) / static_cast<float>(rings), segments);
    }
    StitchRings(b, 0, rings + 1, segments, radii, Vector3());
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> Capsule(float radius, float height, int segments) {
    segments = AtLeast(segments, 3);
    const int rings = AtLeast(segments / 2, 2) / 2 * 2; // even, so both caps end at the equator
    const int half = std::max(rings / 2, 1);
    // Half the length of the straight part. Radius 1 and height 4 give 1, so the equator rings lie
    // at y = 1 and -1 and the poles at 2 and -2. A height below twice the radius gives 0, and the
    // shape is a sphere of that radius.
    const float cylinder = std::max(height * 0.5f - radius, 0.0f);
    const float total = 2.0f * (radius + cylinder);
    Builder b;
    std::vector<float> radii;
    // Top cap from the pole to the equator, then the bottom cap from the equator to the pole; the two equator rings
    // bound the straight part.
    for (int cap = 0; cap < 2; ++cap)
        for (int r = 0; r <= half; ++r) {
            // Both caps include ring half, the equator, where polar is pi / 2; the second copy is
            // shifted down to start the bottom cap.
            const int ring = cap == 0 ? r : half + r;
            const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(2 * half);
            const bool pole = (cap == 0 && r == 0) || (cap == 1 && r == half);
            const float ringRadius = pole ? 0.0f : std::sin(polar) * radius;
            const float y = std::cos(polar) * radius + (cap == 0 ? cylinder : -cylinder);
            radii.push_back(ringRadius);
            // v follows the height, not the ring number, so the texture isn't squeezed on the
            // straight part: for radius 1 and height 4 the upper equator gets (1 + 2) / 4 = 0.75.
            Ring(b, ringRadius, y, Vector3(std::sin(polar), 0, std::sin(polar)), std::cos(polar),
                 total > 0.0f ? (y + total * 0.5f) / total : 0.5f, segments);
        }
    StitchRings(b, 0, 2 * (half + 1), segments, radii, Vector3());
    return b.Finish("Capsule");
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments) {
    segments = AtLeast(segments, 3);
    Builder b;
    const float h = height * 0.5f;
    // The top ring goes first, to match the order in which StitchRings() and its radii list take
    // them.
    Ring(b, radius, h, Vector3(1, 0, 1), 0.0f, 1.0f, segments);
    Ring(b, radius, -h, Vector3(1, 0, 1), 0.0f, 0.0f, segments);
    StitchRings(b, 0, 2, segments, {radius, radius}, Vector3());
    // The caps add their own rim vertices, since the side's normals point outwards and not along
    // y.
    Disc(b, radius, h, 1.0f, segments);
    Disc(b, radius, -h, -1.0f, segments);
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> Cone(float radius, float height, int segments) {
    segments = AtLeast(segments, 3);
    Builder b;
    const float h = height * 0.5f;
    // The side's normal leans up by the slope: (cos, r/h, sin) scaled.
    const float slope = height > 0.0f ? radius / height : 0.0f;
    // The apex is a full ring of radius 0, so each segment has its own normal there. Radius 1 and
    // height 2 give slope 0.5 and, at angle 0, the normal (0, 0.447, 0.894).
    Ring(b, 0.0f, h, Vector3(1, 0, 1), slope, 1.0f, segments);
    Ring(b, radius, -h, Vector3(1, 0, 1), slope, 0.0f, segments);
    StitchRings(b, 0, 2, segments, {0.0f, radius}, Vector3());
    Disc(b, radius, -h, -1.0f, segments);
    return b.Finish("Cone");
}

std::shared_ptr<Mesh> Plane(float width, float height, int quadsX, int quadsY, Facing facing) {
    quadsX = AtLeast(quadsX, 1);
    quadsY = AtLeast(quadsY, 1);
    Vector3 u, v, normal;
    switch (facing) {
    case Facing::Up:
        // Opposite facings share u and v, so they differ only in the normal and in the winding
        // that Quad() derives from it.
        u = Vector3::right(), v = Vector3::forward(), normal = Vector3::up();
        break;
    case Facing::Down:
        u = Vector3::right(), v = Vector3::forward(), normal = Vector3::down();
        break;
    case Facing::Forward:
        u = Vector3::right(), v = Vector3::up(), normal = Vector3::forward();
        break;
    case Facing::Back:
        u = Vector3::right(), v = Vector3::up(), normal = Vector3::back();
        break;
    case Facing::Right:
        u = Vector3::forward(), v = Vector3::up(), normal = Vector3::right();
        break;
    case Facing::Left:
        u = Vector3::forward(), v = Vector3::up(), normal = Vector3::left();
        break;
    }
    Builder b;
    b.positions.reserve(static_cast<std::size_t>((quadsX + 1) * (quadsY + 1)));
    for (int j = 0; j <= quadsY; ++j)
        for (int i = 0; i <= quadsX; ++i) {
            const float fu = static_cast<float>(i) / static_cast<float>(quadsX);
            const float fv = static_cast<float>(j) / static_cast<float>(quadsY);
            // Subtracting 0.5 centres the grid: width 4 with 2 quads puts the columns at -2, 0 and
            // 2 along u.
            b.Add(u * ((fu - 0.5f) * width) + v * ((fv - 0.5f) * height), normal, {fu, fv});
        }
    const int stride = quadsX + 1;
    for (int j = 0; j < quadsY; ++j)
        for (int i = 0; i < quadsX; ++i) {
            // Vertices were added row by row, so the next row is one stride on: with quadsX = 2,
            // the cell i = 1, j = 1 uses 4, 5, 7 and 8.
            const int p00 = j * stride + i;
            b.Quad(p00, p00 + 1, p00 + stride, p00 + stride + 1, normal);
        }
    return b.Finish("Plane");
}

} // namespace engine::MeshBuilders
