// A frame of the mining state, headless: the largest level's full terrain built from content (124 chunks of 33 x 33
// vertices with their height-field colliders, the pickups of its layout), and a drill driving down through it with
// the game's biting tip, which bites the terrain on every contact and hops after each bite as the drill does (a
// shake and a jump, the tip off meanwhile), plus a pickup detector and, in one variant, the bomb gun at its top level.
// Reports the mean frame time, its share of the 11.1 ms budget at 90 frames per second, the mean of the frames that
// bit, the worst frame and the bites per second. Separate benchmarks time one strike and one frame of generation.
#include "Project/Quarrix/Core/GameManager.h"
#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Mine/Bombs/BombGun.h"
#include "Project/Quarrix/Mine/Drill/DrillTip.h"
#include "Project/Quarrix/Mine/Generation/MineGenerator.h"
#include "Project/Quarrix/Mine/LevelContainer.h"
#include "Project/Quarrix/Mine/LevelData.h"
#include "Project/Quarrix/Mine/LevelManager.h"
#include "Project/Quarrix/Mine/Pickups/ICollectible.h"
#include "Project/Quarrix/Mine/Terrain/DeformPlane.h"
#include "Project/Quarrix/Mine/Terrain/TerrainChunk.h"

#include "engine/content/AssetDatabase.h"
#include "engine/content/Instantiate.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/input/OnScreenJoystick.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Project::Quarrix;
using engine::GameObject;
using engine::Vector3;

constexpr float kDt = 1.0f / 90.0f;
constexpr double kBudgetMs = 1000.0 / 90.0;
// The drill at its top upgrades: speed 1.5 + 2.6, squared radius 1 + 1.35, the template's power.
constexpr float kDrillSpeed = 4.1f;
constexpr float kTipRadius = 2.35f;
constexpr float kTipPower = 0.6f;
constexpr float kStartHeight = 3.5f;
// Drill passes, one per column position, before the terrain is built anew.
const float kPasses[] = {-8.0f, -4.0f, 0.0f, 4.0f, 8.0f, -6.0f, -2.0f, 2.0f, 6.0f};

std::string ContentRoot() {
    if (const char* env = std::getenv("QUARRIX_CONTENT"); env && *env)
        return env;
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "content").string();
}

// Collects what the detector sphere touches, as the drill's pickup detector does during a run.
class BenchPickupDetector : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override {
        for (const auto& component : other.gameObject().components())
            if (auto* collectible = dynamic_cast<ICollectible*>(component.get())) {
                collectible->Collect();
                return;
            }
    }
};

// The drill's motion around the game's tip: drives down while not hopping; each bite hops it as the drill does
// (shake and jump together, the tip off until the jump lands) and plays the digging particle from its pool.
class BenchDrill : public engine::Component {
public:
    DrillTip* tip = nullptr;
    const engine::ParticleSystem* digging = nullptr;
    int bites = 0;

    void Start() override { tip->HitCallback.Add(engine::Delegate<void()>(this, &BenchDrill::OnHit)); }
    void Update() override {
        if (!m_IsJumping)
            transform().SetPosition(transform().position() -
                                    transform().up() * (kDrillSpeed * engine::Time::deltaTime()));
    }

private:
    void OnHit() {
        ++bites;
        if (m_IsJumping)
            return;
        m_IsJumping = true;
        tip->gameObject().SetActive(false);
        if (m_Sequence.IsActive()) {
            m_Sequence.Complete();
            m_Sequence.Kill();
        }
        m_Sequence = engine::Tweens::Sequence();
        m_Sequence.Append(engine::Tweens::ShakeScale(transform(), 0.3f, 0.1f, 10, 90.0f, false));
        const Vector3 target = transform().position() - transform().up() * 0.1f;
        m_Sequence.Insert(0.0f, engine::Tweens::Jump(transform(), target, 0.3f, 3, 0.2f).OnComplete([this] {
            tip->gameObject().SetActive(true);
            m_IsJumping = false;
        }));
        if (digging)
            Dig(*digging, tip->transform().position()).Forget();
    }
    static engine::Task<> Dig(const engine::ParticleSystem& original, Vector3 at) {
        engine::Ref<engine::ParticleSystem> particle =
            engine::ObjectPool::Get(original, at, engine::Quaternion::identity());
        particle->Play();
        const auto playing = [particle] { return particle && particle->isPlaying(); };
        co_await engine::WaitWhile(playing);
        if (particle)
            engine::ObjectPool::Release(particle.get());
    }

    bool m_IsJumping = false;
    engine::Sequence m_Sequence;
};

// The largest level, built from content the way a run builds it, and the stand-in drill.
struct MiningStage {
    PrefabContainer* prefabs = nullptr;
    std::shared_ptr<LevelContainer> levels;
    LevelData* level = nullptr;
    GameObject* levelObject = nullptr;
    GameObject* drill = nullptr;
    BenchDrill* body = nullptr;
    BombGun* gun = nullptr;
    std::size_t pass = 0;

    explicit MiningStage(bool withBombs) {
        engine::World::Get().Shutdown();
        engine::Log::SetConsoleEcho(false);
        engine::AssetDatabase::SetRoot(ContentRoot());
        engine::PlayerPrefs::Open(":memory:");
        engine::PlayerPrefs::DeleteAll();
        GameManager::ChangeGameState(GameState::Mining);

        prefabs = engine::AssetDatabase::Load<PrefabContainer>("settings/PrefabContainer");

        levels = std::make_shared<LevelContainer>();
        std::vector<engine::Ref<LevelData>> list;
        for (int i = 1; i <= 3; ++i)
            list.emplace_back(engine::AssetDatabase::Load<LevelData>("levels/Level" + std::to_string(i) + "Data"));
        levels->SetLevels(list);
        LevelManager::SetLevelIndex(2);
        level = list.back().get();

        BuildTerrain();
        BuildDrill(withBombs);
    }
    ~MiningStage() {
        engine::Input::SetScriptedStick({0, 0});
        engine::World::Get().Shutdown();
        engine::PlayerPrefs::Close();
    }

    void BuildTerrain() {
        if (levelObject)
            engine::Object::DestroyImmediate(levelObject);
        for (GameObject* go : engine::World::Get().Objects())
            if (engine::ObjectPool::Owns(*go) && go->activeSelf() && go->GetComponent<ICollectible>())
                engine::ObjectPool::Release(go);
        levelObject = GameObject::Create("Level");
        auto* generator = levelObject->AddComponent<MineGenerator>();
        auto task = generator->Generate(level->MineData, *prefabs, *levels);
        while (!task.IsCompleted())
            engine::FrameLoop::Step(kDt);
        // The neighbour planes and the pickups appear one per frame after the terrain.
        for (int i = 0; i < 60; ++i)
            engine::FrameLoop::Step(kDt);
    }

    void BuildDrill(bool withBombs) {
        drill = GameObject::Create("Drill");
        GameObject* tipObject = GameObject::Create("Tip");
        tipObject->transform().SetParent(&drill->transform(), false);
        tipObject->transform().SetLocalPosition({0, -1.15f, 0});
        auto* tipCollider = tipObject->AddComponent<engine::SphereCollider>();
        tipCollider->SetRadius(0.3f);
        tipCollider->SetIsTrigger(true);
        auto* tip = tipObject->AddComponent<DrillTip>();
        tip->Setup(kTipRadius, kTipPower);

        GameObject* detector = GameObject::Create("PickupDetector");
        detector->transform().SetParent(&drill->transform(), false);
        detector->transform().SetLocalPosition({0, -0.5f, 0});
        auto* detectorCollider = detector->AddComponent<engine::SphereCollider>();
        detectorCollider->SetRadius(0.75f);
        detectorCollider->SetIsTrigger(true);
        detector->AddComponent<BenchPickupDetector>();

        body = drill->AddComponent<BenchDrill>();
        body->tip = tip;
        body->digging = prefabs->DiggingParticlePrefab.get();

        if (withBombs) {
            // The drill template's gun, at the bomb gun's top level, with the stick held down.
            const auto* drillTemplate = engine::AssetDatabase::Load<GameObject>("templates/drill/Drill");
            const engine::Transform* gunTemplate = drillTemplate->transform().Find("Machine/Gun");
            GameObject* gunObject = engine::Instantiate(gunTemplate->gameObject(), &drill->transform());
            gun = gunObject->GetComponent<BombGun>();
            GameObject* stick = GameObject::Create("Joystick");
            auto* joystick = stick->AddComponent<engine::OnScreenJoystick>();
            BombGunSettings top;
            top.Radius = 2.2f;
            top.Power = 2.5f;
            top.Cooldown = 4.0f;
            top.Duration = 0.6f;
            gun->Initialize(prefabs, top, joystick);
            engine::Input::SetScriptedStick({0, -1});
        }
        StartPass();
    }

    void StartPass() { drill->transform().SetPosition({kPasses[pass], kStartHeight, 0.0f}); }

    // Past the bottom: the next column, or fresh terrain after the last.
    bool AtBottom() const {
        const float bottom = -static_cast<float>(level->MineData.ChunkSize * level->MineData.TerrainSize.y);
        return drill->transform().position().y < bottom + 4.0f;
    }
    void NextPass() {
        if (++pass == std::size(kPasses)) {
            pass = 0;
            BuildTerrain();
        }
        StartPass();
    }
};

void MiningFrame(benchmark::State& state) {
    MiningStage stage(state.range(0) != 0);
    double totalMs = 0.0, biteMs = 0.0, worstMs = 0.0;
    std::int64_t frames = 0, biteFrames = 0;
    int bites = 0;
    for (auto _ : state) {
        const int before = stage.body->bites;
        const auto start = std::chrono::steady_clock::now();
        engine::FrameLoop::Step(kDt);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        totalMs += ms;
        worstMs = std::max(worstMs, ms);
        ++frames;
        if (stage.body->bites != before) {
            biteMs += ms;
            ++biteFrames;
            bites += stage.body->bites - before;
        }
        if (stage.AtBottom()) {
            state.PauseTiming();
            stage.NextPass();
            state.ResumeTiming();
        }
    }
    const double meanMs = frames ? totalMs / static_cast<double>(frames) : 0.0;
    state.counters["frame_ms"] = meanMs;
    state.counters["budget_pct"] = 100.0 * meanMs / kBudgetMs;
    state.counters["bite_frame_ms"] = biteFrames ? biteMs / static_cast<double>(biteFrames) : 0.0;
    state.counters["worst_ms"] = worstMs;
    state.counters["bites_per_s"] = frames ? bites / (static_cast<double>(frames) * static_cast<double>(kDt)) : 0.0;
    state.SetLabel(state.range(0) ? "with bomb gun" : "drill only");
}

// One strike of the tip on a chunk of the built level: the chunk and its neighbours whose squares hold the point,
// each walked, uploaded, its normals recalculated and its collider refreshed.
void TerrainStrike(benchmark::State& state) {
    MiningStage stage(false);
    engine::Object::DestroyImmediate(stage.drill);
    const auto chunks = stage.levelObject->GetComponentsInChildren<TerrainChunk>();
    // Column 1 of row 3: a point near its lower-right corner reaches three neighbours as well.
    DeformPlane* plane = chunks[3 * 5 + 1]->GetComponent<DeformPlane>();
    const Vector3 centre = plane->transform().position();
    const Vector3 corner = centre + Vector3(1.6f, -1.6f, 0.0f);
    int strikes = 0;
    for (auto _ : state) {
        plane->DeformWithNeighbours(state.range(0) ? corner : centre, kTipRadius, 0.01f);
        if (++strikes == 2000) {
            state.PauseTiming();
            stage.BuildTerrain();
            plane = stage.levelObject->GetComponentsInChildren<TerrainChunk>()[3 * 5 + 1]->GetComponent<DeformPlane>();
            strikes = 0;
            state.ResumeTiming();
        }
    }
    state.SetLabel(state.range(0) ? "corner: four chunks" : "centre: one chunk");
}

// The frames of building the largest level: each makes one chunk from its template, places and textures it.
void GenerationFrame(benchmark::State& state) {
    MiningStage stage(false);
    engine::Object::DestroyImmediate(stage.drill);
    double worstMs = 0.0, totalMs = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Object::DestroyImmediate(stage.levelObject);
        stage.levelObject = GameObject::Create("Level");
        auto* generator = stage.levelObject->AddComponent<MineGenerator>();
        auto task = generator->Generate(stage.level->MineData, *stage.prefabs, *stage.levels);
        state.ResumeTiming();
        while (!task.IsCompleted()) {
            const auto start = std::chrono::steady_clock::now();
            engine::FrameLoop::Step(kDt);
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            worstMs = std::max(worstMs, ms);
            totalMs += ms;
            ++frames;
        }
        state.PauseTiming();
        for (int i = 0; i < 60; ++i)
            engine::FrameLoop::Step(kDt);
        for (GameObject* go : engine::World::Get().Objects())
            if (engine::ObjectPool::Owns(*go) && go->activeSelf())
                engine::ObjectPool::Release(go);
        state.ResumeTiming();
    }
    state.counters["frame_ms"] = frames ? totalMs / static_cast<double>(frames) : 0.0;
    state.counters["worst_frame_ms"] = worstMs;
    state.SetLabel("124 chunks, one per frame");
}

} // namespace

BENCHMARK(MiningFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK(TerrainStrike)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(GenerationFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
