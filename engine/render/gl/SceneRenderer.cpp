/*
 * Renders the cameras in turn, each to the screen or, when it has image effects, to an off-screen
 * target that the effects then carry to the screen. For a camera, renderers are split into an
 * opaque and a blended list, sorted, and drawn by kind; particles follow. Meshes keep GPU buffers
 * between frames, refreshed only where their data changed, while sprites and lines are rebuilt for
 * each draw. The mesh and effect-target caches are keyed by raw address and paired with a weak
 * owner, which tells a live object from a new one at a reused address. A current GL context is
 * needed throughout.
 */
#include "engine/render/gl/SceneRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/ParticleDrawer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::gl {
namespace {

// ---- mesh cache -------------------------------------------------------------------------------------------------

struct GpuMesh {
    // The map key is only an address, so this decides whether the entry still belongs to the mesh
    // found there.
    std::weak_ptr<Object> owner;
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    // Both counters start at the largest value so that a fresh entry doesn't match the mesh's
    // counts and gets its first upload.
    std::uint64_t changeCount = ~0ull;
    std::uint64_t topologyCount = ~0ull;
    std::vector<Vertex> shadow; // what the vertex buffer holds
    GLsizei indexCount = 0;
    // Object-space height range taken from the mesh bounds, used by partly filled surfaces.
    float minY = 0.0f;
    float maxY = 0.0f;
};

std::unordered_map<const Mesh*, GpuMesh>& Meshes() {
    static std::unordered_map<const Mesh*, GpuMesh> meshes;
    return meshes;
}

// Running totals; nothing here resets them, and callers get a mutable reference through
// meshUploadStats().
MeshUploadStats g_Stats;

// Needs the context that made the buffers to be current. Zeroing the names makes a second call do
// nothing and lets PrepareMesh() see that buffers must be made again.
void FreeMesh(GpuMesh& m) {
    if (m.vao)
        glDeleteVertexArrays(1, &m.vao);
    if (m.vbo)
        glDeleteBuffers(1, &m.vbo);
    if (m.ibo)
        glDeleteBuffers(1, &m.ibo);
    m.vao = m.vbo = m.ibo = 0;
}

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

// Positions and normals stay floats; only the colour is reduced to bytes, so channels above 1 are
// cut to 255.
Vertex MakeVertex(const Vector3& p, const Vector3& n, const Vector2& uv, const Color& c) {
    return {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}};
}

// Brings the GPU copy up to date, uploading only the vertex range that changed and the indices only when the
// triangle list did.
GpuMesh* PrepareMesh(Mesh& mesh) {
    auto& cache = Meshes();
    GpuMesh& m = cache[&mesh];
    auto owner = m.owner.lock();
    // A just-inserted entry has an empty owner and lands here too. The old buffers must go before
    // the entry is overwritten, or their names would be lost.
    if (!owner || owner.get() != static_cast<Object*>(&mesh)) {
        // A new mesh, or another mesh at the address of a freed one.
        FreeMesh(m);
        m = GpuMesh{};
        m.owner = mesh.weak_from_this();
    }
    if (!m.vao) {
        glGenVertexArrays(1, &m.vao);
        glGenBuffers(1, &m.vbo);
        glGenBuffers(1, &m.ibo);
        // The vertex array records the index buffer binding and the attribute layout, so both must
        // be set while it is bound. The layout in turn picks up the vertex buffer bound at that
        // moment.
        glBindVertexArray(m.vao);
        glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
        SetVertexLayout();
        glBindVertexArray(0);
    }
    // The usual path for an unchanged mesh: no vertex is rebuilt or compared.
    if (m.changeCount == mesh.changeCount())
        return &m;

    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& uvs = mesh.uv();
    const auto& colors = mesh.colors();
    // An attribute list counts only if it has one entry per position; otherwise the whole list is
    // replaced by an up normal, a zero uv or white.
    std::vector<Vertex> vertices(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        vertices[i] = MakeVertex(positions[i], normals.size() == positions.size() ? normals[i] : Vector3::up(),
                                 uvs.size() == positions.size() ? uvs[i] : Vector2(),
                                 colors.size() == positions.size() ? colors[i] : Color::white());
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    // A different vertex count means new storage and a full upload. With the same count, even
    // after a change to normals or colours alone, the shadow copy shows what really differs.
    if (vertices.size() != m.shadow.size()) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                     mesh.isDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
        ++g_Stats.fullVertexUploads;
        g_Stats.vertexBytes += vertices.size() * sizeof(Vertex);
    } else {
        // Equal vertices are trimmed from both ends and the span between is sent, including
        // unchanged ones inside it. If only vertices 10 and 12 of 100 differ, first is 10, last is
        // 12 and 3 vertices of 36 bytes go up, 108 bytes in all. If none differ, nothing is sent.
        std::size_t first = 0;
        while (first < vertices.size() && std::memcmp(&vertices[first], &m.shadow[first], sizeof(Vertex)) == 0)
            ++first;
        if (first < vertices.size()) {
            std::size_t last = vertices.size() - 1;
            while (last > first && std::memcmp(&vertices[last], &m.shadow[last], sizeof(Vertex)) == 0)
                --last;
            const std::size_t count = last - first + 1;
            glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(Vertex)),
                            static_cast<GLsizeiptr>(count * sizeof(Vertex)), vertices.data() + first);
            ++g_Stats.partialVertexUploads;
            g_Stats.vertexBytes += count * sizeof(Vertex);
        }
    }
    // Must match the buffer exactly, since the next comparison relies on it to decide what to
    // skip.
    m.shadow = std::move(vertices);

    // The bind below attaches to the vertex array bound above, so this has to stay before the
    // unbind.
    if (m.topologyCount != mesh.topologyCount() || m.indexCount != static_cast<GLsizei>(mesh.triangles().size())) {
        std::vector<std::uint32_t> indices(mesh.triangles().begin(), mesh.triangles().end());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        m.indexCount = static_cast<GLsizei>(indices.size());
        m.topologyCount = mesh.topologyCount();
        ++g_Stats.indexUploads;
    }
    // Unbinding keeps later index buffer binds from altering this mesh's vertex array.
    glBindVertexArray(0);
    const Bounds& b = mesh.bounds();
    m.minY = b.center.y - b.extents.y;
    m.maxY = b.center.y + b.extents.y;
    // Recorded last, once buffers and height range agree with the mesh, because a match skips all
    // of the above next time.
    m.changeCount = mesh.changeCount();
    return &m;
}

// Drops entries whose mesh is gone, and also those whose mesh is marked destroyed while something
// still holds a reference to it. Buffers are freed before the erase, as the entry has no
// destructor that would do it.
void PruneMeshes() {
    auto& cache = Meshes();
    for (auto it = cache.begin(); it != cache.end();) {
        auto owner = it->second.owner.lock();
        if (!owner || owner->IsDestroyed()) {
            FreeMesh(it->second);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- materials --------------------------------------------------------------------------------------------------

Material& DefaultMaterial(const char* shader) {
    // One shared material per shader name, made on first request and kept until the program ends.
    static std::unordered_map<std::string, std::shared_ptr<Material>> defaults;
    auto& m = defaults[shader];
    if (!m) {
        m = Material::Create(shader);
        m->SetName(std::string("Default-") + shader);
    }
    return *m;
}

// The renderer's block wins over the material, under either name. The material's alias is used
// only when it sets the alias but not the main name; in the remaining case the main name is asked
// for, so any fallback is the material's own.
Color ReadColor(const Material& material, const MaterialPropertyBlock& block, std::string_view name,
                std::string_view alias) {
    if (block.HasColor(name))
        return block.GetColor(name);
    if (!alias.empty() && block.HasColor(alias))
        return block.GetColor(alias);
    if (!alias.empty() && !material.values().HasColor(name) && material.values().HasColor(alias))
        return material.GetColor(alias);
    return material.GetColor(name);
}

float ReadFloat(const Material& material, const MaterialPropertyBlock& block, std::string_view name) {
    return block.HasFloat(name) ? block.GetFloat(name) : material.GetFloat(name);
}

// The block is searched under both names before the material, so a block's "_BaseMap" beats a
// material's "_MainTex".
Texture* ReadTexture(const Material& material, const MaterialPropertyBlock& block) {
    for (std::string_view name : {"_MainTex", "_BaseMap"})
        if (Texture* t = block.GetTexture(name))
            return t;
    for (std::string_view name : {"_MainTex", "_BaseMap"})
        if (Texture* t = material.GetTexture(name))
            return t;
    return nullptr;
}

// Unknown shader names count as lit. The static set limits the warning to once per name, since
// this runs for each draw.
bool IsLit(const Material& material) {
    const std::string& shader = material.shader();
    if (shader == "Lit")
        return true;
    if (shader == "Unlit" || shader == "Sprite")
        return false;
    static std::set<std::string> warned;
    if (warned.insert(shader).second)
        Log::Warning("Renderer: unknown shader \"" + shader + "\" (material " + material.name() +
                     "); drawn with \"Lit\"");
    return true;
}

// Gathers what the material and block decide. The model matrix and fill heights keep their
// defaults for the caller to set, and a missing texture leaves 0, which the device draws as white.
Surface MakeSurface(const Material& material, const MaterialPropertyBlock& block) {
    Surface s;
    s.color = ReadColor(material, block, "_Color", "_BaseColor");
    s.emission = ReadColor(material, block, "_EmissionColor", "");
    if (Texture* t = ReadTexture(material, block))
        s.texture = TextureSlot::Prepare(*t);
    s.lit = IsLit(material);
    s.fill = Mathf::Clamp01(ReadFloat(material, block, "_Fill"));
    s.cutoff = ReadFloat(material, block, "_Cutoff");
    return s;
}

// Additive adds the source without dimming the target and leaves the target's alpha alone. Source
// 0.5 at alpha 0.5 over 0.4 gives 0.25 + 0.4 = 0.65; the other branch gives 0.25 + 0.2 = 0.45.
void SetBlend(MaterialRenderMode mode) {
    glEnable(GL_BLEND);
    if (mode == MaterialRenderMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// ---- per-camera drawing -----------------------------------------------------------------------------------------

struct View {
    const Camera* camera;
    Lighting lighting;
    Vector3 position;
    Vector3 forward;
    Quaternion rotation;
};

// Signed distance along the viewing direction; points behind the camera come out negative.
float ViewDepth(const View& view, const Vector3& point) {
    return Vector3::Dot(point - view.position, view.forward);
}

void DrawMesh(const View& view, MeshRenderer& renderer, Material& material) {
    Mesh* mesh = renderer.meshToDraw();
    if (!mesh || mesh->IsDestroyed() || mesh->triangles().empty())
        return;
    GpuMesh* gpu = PrepareMesh(*mesh);
    if (!gpu || gpu->indexCount == 0)
        return;
    Surface s = MakeSurface(material, renderer.propertyBlock());
    s.model = renderer.transform().localToWorldMatrix();
    // The heights matter only for a partial fill. With a mesh from -1 to 1 and a fill of 0.25,
    // fragments above -1 + 0.25 * 2 = -0.5 are dropped.
    if (s.fill < 1.0f) {
        s.fillMinY = gpu->minY;
        s.fillMaxY = gpu->maxY;
    }
    if (!UseSurface(view.lighting, s))
        return;
    glBindVertexArray(gpu->vao);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

void DrawSprite(const View& view, SpriteRenderer& renderer, Material& material) {
    Sprite* sprite = renderer.sprite();
    if (!sprite || !sprite->texture())
        return;
    const Vector2 size = renderer.drawSize();
    const Vector2 pivot = sprite->pivot();
    // The corners are laid out so that the pivot falls on the local origin. A 2 by 1 sprite with
    // pivot (0.5, 0.5) spans -1 to 1 and -0.5 to 0.5.
    const float x0 = -pivot.x * size.x;
    const float x1 = (1.0f - pivot.x) * size.x;
    const float y0 = -pivot.y * size.y;
    const float y1 = (1.0f - pivot.y) * size.y;
    Rect uv = sprite->uvRect();
    float u0 = uv.x;
    float u1 = uv.x + uv.width;
    float v0 = uv.y;
    float v1 = uv.y + uv.height;
    // Flipping mirrors the texture coordinates, not the corners, so the quad keeps its place
    // around an off-centre pivot.
    if (renderer.flipX())
        std::swap(u0, u1);
    if (renderer.flipY())
        std::swap(v0, v1);
    const Vector3 n(0.0f, 0.0f, -1.0f);
    const Color white = Color::white();
    const Vertex quad[4] = {
        MakeVertex({x0, y0, 0.0f}, n, {u0, v0}, white), MakeVertex({x1, y0, 0.0f}, n, {u1, v0}, white),
        MakeVertex({x1, y1, 0.0f}, n, {u1, v1}, white), MakeVertex({x0, y1, 0.0f}, n, {u0, v1}, white)};
    const std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
    Surface s = MakeSurface(material, renderer.propertyBlock());
    // The tint multiplies the material colour here because the vertices are plain white.
    s.color = s.color * renderer.color();
    // Replaces whatever texture MakeSurface() chose: the sprite's own image always wins.
    s.texture = TextureSlot::Prepare(*sprite->texture());
    const Transform& t = renderer.transform();
    // A billboard takes the camera's rotation in place of its own but keeps its position and
    // scale.
    s.model =
        renderer.billboard() ? Matrix4x4::TRS(t.position(), view.rotation, t.lossyScale()) : t.localToWorldMatrix();
    if (!UseSurface(view.lighting, s))
        return;
    DrawStreamed(quad, 4, indices, 6);
}

void DrawLine(const View& view, LineRenderer& renderer, Material& material) {
    std::vector<Vector3> points = renderer.WorldPositions();
    // Closing the loop repeats the first point, so 4 corners become 5 points and 4 segments. Two
    // points can't enclose anything and stay a plain line.
    if (renderer.loop() && points.size() > 2)
        points.push_back(points.front());
    if (points.size() < 2)
        return;
    // Colour and width follow the distance along the line.
    std::vector<float> along(points.size(), 0.0f);
    for (std::size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + Vector3::Distance(points[i - 1], points[i]);
    // When all points coincide the length is 0, and the loop below spreads t by index instead.
    // Otherwise points at distances 0, 1 and 4 get t = 0, 0.25 and 1.
    const float total = along.back() > 0.0f ? along.back() : 1.0f;
    std::vector<Vertex> vertices;
    vertices.reserve(points.size() * 2);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float t =
            along.back() > 0.0f ? along[i] / total : static_cast<float>(i) / static_cast<float>(points.size() - 1);
        Vector3 tangent;
        // In a closed loop the first and last points are the same place, so both take the tangent
        // across the seam; with 5 points that is points[1] - points[3]. Equal tangents make the
        // two ends of the ribbon meet without a gap.
        if (renderer.loop() && points.size() > 3 && (i == 0 || i == points.size() - 1))
            tangent = points[1] - points[points.size() - 2];
        else
            tangent = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        // The ribbon turns towards the viewer: one shared direction for an orthographic camera, a
        // separate one per point for perspective.
        const Vector3 toCamera = view.camera->orthographic() ? -view.forward : (view.position - points[i]);
        Vector3 side = Vector3::Cross(tangent, toCamera).normalized();
        // The cross product vanishes when the line runs straight at the camera or neighbouring
        // points coincide; the camera's up axis then still gives the ribbon a width.
        if (side == Vector3::zero())
            side = view.rotation * Vector3::up();
        const float width =
            Mathf::LerpUnclamped(renderer.startWidth(), renderer.endWidth(), t) * renderer.widthMultiplier();
        const Color color = Color::LerpUnclamped(renderer.startColor(), renderer.endColor(), t);
        const Vector3 normal = toCamera.normalized();
        vertices.push_back(MakeVertex(points[i] - side * (width * 0.5f), normal, {t, 0.0f}, color));
        vertices.push_back(MakeVertex(points[i] + side * (width * 0.5f), normal, {t, 1.0f}, color));
    }
    std::vector<std::uint32_t> indices;
    indices.reserve((points.size() - 1) * 6);
    // Each point added two vertices, so segment i starts at 2 * i. Segment 1 uses 2, 3, 5 and 2,
    // 5, 4, sharing vertices 2 and 3 with segment 0.
    for (std::uint32_t i = 0; i + 1 < points.size(); ++i) {
        const std::uint32_t a = i * 2;
        indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    Surface s = MakeSurface(material, renderer.propertyBlock());
    // Lines ignore lighting whatever shader their material names.
    s.lit = false;
    if (!UseSurface(view.lighting, s))
        return;
    DrawStreamed(vertices.data(), vertices.size(), indices.data(), indices.size());
}

// Holds plain pointers, valid only while DrawScene() runs.
struct Item {
    Renderer* renderer;
    Material* material;
    float depth;
};

// Gives each renderer a usable material, so sorting and drawing need no null checks.
Material& MaterialOf(Renderer& renderer) {
    Material* m = renderer.sharedMaterial();
    return m ? *m : DefaultMaterial(renderer.defaultShader());
}

// Picks the drawing routine by the renderer's actual type; a type that matches none of the three
// draws nothing.
void Draw(const View& view, const Item& item) {
    if (auto* mesh = dynamic_cast<MeshRenderer*>(item.renderer))
        DrawMesh(view, *mesh, *item.material);
    else if (auto* sprite = dynamic_cast<SpriteRenderer*>(item.renderer))
        DrawSprite(view, *sprite, *item.material);
    else if (auto* line = dynamic_cast<LineRenderer*>(item.renderer))
        DrawLine(view, *line, *item.material);
}

void DrawScene(const View& view) {
    std::vector<Item> opaque;
    std::vector<Item> transparent;
    const auto renderers = Renderer::enabledRenderers();
    for (Renderer* r : renderers) {
        if (!r->isActiveAndEnabled() || !view.camera->Draws(r->gameObject().layer()))
            continue;
        Material& material = MaterialOf(*r);
        // Sprites and lines go to the blended list even when their material isn't transparent, so
        // they write no depth and are sorted by distance.
        const bool blended = material.isTransparent() || dynamic_cast<SpriteRenderer*>(r) != nullptr ||
                             dynamic_cast<LineRenderer*>(r) != nullptr;
        const float depth = ViewDepth(view, r->bounds().center);
        (blended ? transparent : opaque).push_back({r, &material, depth});
    }

    // Everything is set explicitly, because the previous camera, its effects or its post-render
    // callbacks may have left other state.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // meshes are wound clockwise seen from the front
    // Depth plays no part here, as the depth buffer resolves overlaps. The stable sort keeps the
    // gathered order within a queue.
    std::stable_sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        return a.material->renderQueue() < b.material->renderQueue();
    });
    for (const Item& item : opaque)
        Draw(view, item);

    // Transparent: by sorting order, then back to front.
    std::stable_sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
        // Depth decides only between items equal in both queue and sorting order. A near item with
        // order 0 is therefore drawn before a far one with order 1.
        if (a.material->renderQueue() != b.material->renderQueue())
            return a.material->renderQueue() < b.material->renderQueue();
        if (a.renderer->sortingOrder() != b.renderer->sortingOrder())
            return a.renderer->sortingOrder() < b.renderer->sortingOrder();
        return a.depth > b.depth;
    });
    // Blended items are tested against opaque depth but don't write their own. Culling is off so
    // that flat sprites and ribbons show from both sides.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (const Item& item : transparent) {
        // Set for each item, since neighbours in the sorted list may use different modes.
        SetBlend(item.material->renderMode());
        Draw(view, item);
    }
    DrawParticles(view.lighting, view.position, view.rotation, *view.camera);
    // DrawParticles() may have left blending on and depth writes off, so this comes after it.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// ---- cameras ----------------------------------------------------------------------------------------------------

struct EffectTargets {
    std::weak_ptr<Object> owner;
    // The scene is drawn into the first target; the effects then alternate between the two.
    std::shared_ptr<RenderTexture> a;
    std::shared_ptr<RenderTexture> b;
};

std::unordered_map<const Camera*, EffectTargets>& Targets() {
    static std::unordered_map<const Camera*, EffectTargets> targets;
    return targets;
}

// Keeps the order GetComponents() returns, which is the order the effects run in. An effect that
// isn't a Component has no enabled state to check and is always kept.
std::vector<ImageEffect*> EffectsOf(const Camera& camera) {
    std::vector<ImageEffect*> effects;
    for (ImageEffect* effect : camera.gameObject().GetComponents<ImageEffect>()) {
        auto* component = dynamic_cast<Component*>(effect);
        if (!component || component->isActiveAndEnabled())
            effects.push_back(effect);
    }
    return effects;
}

EffectTargets& TargetsFor(const Camera& camera, int width, int height) {
    EffectTargets& t = Targets()[&camera];
    auto owner = t.owner.lock();
    if (!owner || owner.get() != static_cast<const Object*>(&camera)) {
        t = EffectTargets{};
        t.owner = std::const_pointer_cast<Object>(camera.shared_from_this());
    }
    // The two targets are always replaced together, so checking the size of one is enough.
    if (!t.a || t.a->width() != width || t.a->height() != height) {
        t.a = RenderTexture::Create(width, height);
        t.b = RenderTexture::Create(width, height);
    }
    return t;
}

void Clear(const Camera& camera) {
    // Both colour-clearing modes fill with the background colour; no sky is drawn here.
    switch (camera.clearFlags()) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: {
        const Color c = camera.backgroundColor();
        glClearColor(c.r, c.g, c.b, c.a);
        // glClear() obeys the depth mask, so with writes off the old depth values would survive.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    }
    case CameraClearFlags::Depth:
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }
}

View MakeView(const Camera& camera) {
    View view{&camera, {}, camera.transform().position(), camera.transform().forward(), camera.transform().rotation()};
    // Projection stands on the left, so a point goes through the camera's view transform first.
    view.lighting.viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    view.lighting.ambient = RenderSettings::ambientLight();
    if (const Light* light = Light::main()) {
        view.lighting.lightDirection = light->transform().forward();
        view.lighting.lightColor = light->color() * light->intensity();
    } else {
        // Without a main light only ambient and emission can contribute, and the default light
        // direction has no effect.
        view.lighting.lightColor = Color::black();
    }
    return view;
}

void RenderCamera(Camera& camera, int width, int height) {
    const auto effects = EffectsOf(camera);
    EffectTargets* targets = effects.empty() ? nullptr : &TargetsFor(camera, width, height);
    if (targets && targets->a->framebuffer() == 0)
        targets = nullptr; // no off-screen target: draw straight to the screen, effects skipped
    if (targets) {
        glBindFramebuffer(GL_FRAMEBUFFER, targets->a->framebuffer());
        if (camera.clearFlags() == CameraClearFlags::Depth || camera.clearFlags() == CameraClearFlags::Nothing) {
            // What earlier cameras drew is this camera's background.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, targets->a->framebuffer());
            glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, targets->a->framebuffer());
        }
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(0, 0, width, height);
    Clear(camera);
    DrawScene(MakeView(camera));

    if (targets) {
        auto screen = RenderTexture::Screen(width, height);
        RenderTexture* source = targets->a.get();
        for (std::size_t i = 0; i < effects.size(); ++i) {
            // The last effect writes to the screen, the others to whichever target isn't the
            // source. Three effects run a to b, b to a, then a to screen.
            RenderTexture* destination = i + 1 == effects.size()
                                             ? screen.get()
                                             : (source == targets->a.get() ? targets->b.get() : targets->a.get());
            // The targets are reused between passes, so a flag left from an earlier one would hide
            // an effect that wrote nothing.
            destination->MarkWritten(false);
            try {
                effects[i]->OnRenderImage(*source, *destination);
            } catch (const std::exception& e) {
                Log::Exception(e, &camera);
            }
            // An effect that drew nothing, or threw before writing, is replaced by a plain copy,
            // so the image still reaches the next step and finally the screen.
            if (!destination->written())
                Graphics::Blit(*source, *destination);
            source = destination;
        }
        // Effects may have bound other targets or changed the viewport; the callbacks below start
        // from the screen at full size.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
    }
    // A throwing callback is logged here so that the remaining cameras still render.
    try {
        Camera::onPostRender().Invoke(camera);
    } catch (const std::exception& e) {
        Log::Exception(e, &camera);
    }
}

// Erasing an entry drops the cache's hold on both targets of a camera that is gone or destroyed.
void PruneTargets() {
    auto& targets = Targets();
    for (auto it = targets.begin(); it != targets.end();) {
        auto owner = it->second.owner.lock();
        if (!owner || owner->IsDestroyed())
            it = targets.erase(it);
        else
            ++it;
    }
}

} // namespace

MeshUploadStats& meshUploadStats() {
    return g_Stats;
}

// Stale entries are dropped first. Cameras then draw in the order given, so a later one that
// doesn't clear colour adds to what is there. On return the screen is bound, depth test and
// culling are off, and depth writes are on.
void RenderCameras(int width, int height) {
    PruneMeshes();
    PruneTargets();
    for (Camera* camera : Camera::allCameras())
        RenderCamera(*camera, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

// Must run while the context is still current. Buffers are deleted before the map is cleared,
// because clearing alone would only forget their names; later draws would build the caches afresh.
void ReleaseSceneResources() {
    for (auto& [mesh, gpu] : Meshes())
        FreeMesh(gpu);
    Meshes().clear();
    Targets().clear();
}

} // namespace engine::gl
