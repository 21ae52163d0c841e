// One bite on a terrain chunk, the way digging does it: the vertices inside a sphere move down, the normals are
// recalculated, the mesh is assigned to the chunk's collider again, and a contact test proves that the collider
// sees the new surface. Our refresh path (a height field read in place) runs beside a full tree rebuild.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshBuilders.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace engine;

constexpr float kChunkSize = 8.0f;
constexpr float kBiteRadius = 1.0f; // compared with the squared distance, as the terrain does
constexpr float kBitePower = 0.2f;
constexpr int kBitesPerSide = 7;

bool Touches(const Vector3& centre, float radius, const Collider* collider) {
    const auto found = Physics::OverlapSphere(centre, radius);
    return std::find(found.begin(), found.end(), collider) != found.end();
}

void Bite(benchmark::State& state, MeshColliderRefresh refresh) {
    const int quads = static_cast<int>(state.range(0)) - 1;
    World::Get().Shutdown();
    GameObject* chunk = GameObject::Create("Chunk");
    auto* filter = chunk->AddComponent<MeshFilter>();
    filter->SetSharedMesh(MeshBuilders::Plane(kChunkSize, kChunkSize, quads, quads));
    auto* collider = chunk->AddComponent<MeshCollider>();
    collider->SetRefreshMode(refresh);
    Mesh* mesh = filter->mesh();
    mesh->MarkDynamic();
    collider->SetSharedMesh(mesh);
    const std::vector<Vector3> flat = mesh->vertices();
    std::vector<Vector3> vertices = flat;
    const float spacing = kChunkSize / static_cast<float>(quads);

    int bite = 0;
    for (auto _ : state) {
        // Bite centres sit on vertices spread over the chunk, so the centre vertex sinks by the full power.
        const int bx = bite % kBitesPerSide;
        const int bz = bite / kBitesPerSide;
        const int ix = (quads * (bx + 1)) / (kBitesPerSide + 1);
        const int iz = (quads * (bz + 1)) / (kBitesPerSide + 1);
        const Vector3 local(-0.5f * kChunkSize + spacing * static_cast<float>(ix), 0.0f,
                            -0.5f * kChunkSize + spacing * static_cast<float>(iz));

        for (Vector3& v : vertices) {
            const float dx = v.x - local.x;
            const float dz = v.z - local.z;
            const float d2 = dx * dx + (v.y - local.y) * (v.y - local.y) + dz * dz;
            if (d2 < kBiteRadius)
                v.y -= (1.0f - d2 / kBiteRadius) * kBitePower;
        }
        mesh->SetVertices(vertices);
        mesh->RecalculateNormals();
        collider->SetSharedMesh(mesh);

        const float floor = vertices[static_cast<std::size_t>(iz * (quads + 1) + ix)].y;
        const Vector3 centre = chunk->transform().TransformPoint({local.x, floor, local.z});
        const bool onNewSurface = Touches(centre + Vector3(0, 0.02f, 0), 0.05f, collider);
        const bool whereTheOldWas = Touches(centre + Vector3(0, 0.1f, 0), 0.05f, collider);
        if (!onNewSurface || whereTheOldWas) {
            state.SkipWithError("the collider does not see the new surface");
            break;
        }

        if (++bite == kBitesPerSide * kBitesPerSide) {
            // A fresh chunk for the next round of bites (not timed), so the terrain stays at a realistic depth.
            state.PauseTiming();
            bite = 0;
            vertices = flat;
            mesh->SetVertices(vertices);
            collider->SetSharedMesh(mesh);
            state.ResumeTiming();
        }
    }
    state.SetLabel(collider->backing() == MeshColliderBacking::HeightField ? "height field" : "tree rebuild");
    World::Get().Shutdown();
}

void BiteHeightField(benchmark::State& state) {
    Bite(state, MeshColliderRefresh::Automatic);
}
void BiteFullRebuild(benchmark::State& state) {
    Bite(state, MeshColliderRefresh::Rebuild);
}

} // namespace

BENCHMARK(BiteHeightField)->Arg(33)->Arg(65)->Arg(129)->Unit(benchmark::kMicrosecond);
BENCHMARK(BiteFullRebuild)->Arg(33)->Arg(65)->Arg(129)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
