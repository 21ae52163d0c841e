#pragma once
// The worker mine's test stage: the zone fixture's economy, joystick and player, plus currency pieces (the authored
// Silver and Gold pieces), a worker-mine level list and a worker list with short times, and the authored worker,
// cooldown bar and worker-mine templates. Mines are copies of templates/base/WorkerMine made through the container,
// as the scene's installer would inject them.
#include "Quarrix/Zones/ZoneFixture.h"

#include "Project/Quarrix/Core/PrefabContainer.h"
#include "Project/Quarrix/Deposits/Deposit.h"
#include "Project/Quarrix/Workers/Vagon.h"
#include "Project/Quarrix/Workers/Worker.h"
#include "Project/Quarrix/Workers/WorkerMine.h"

#include "engine/content/AssetDatabase.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

#include <functional>
#include <string>

namespace workers_test {

using namespace Project::Quarrix;
using engine::Vector3;

class WorkerFixture : public zones_test::ZoneFixture {
protected:
    void SetUp() override {
        ZoneFixture::SetUp();
        for (EconomyData& data : economy->EconomyData) {
            if (data.Currency->Type == CurrencyType::Silver)
                data.Currency->Prefab =
                    engine::AssetDatabase::Load<engine::GameObject>("templates/currency/SilverPiece");
            if (data.Currency->Type == CurrencyType::Gold)
                data.Currency->Prefab = engine::AssetDatabase::Load<engine::GameObject>("templates/currency/GoldPiece");
        }
        economy->Initialize();
        // The pieces' pop-ups read the game's economy asset, which its manager would have set up.
        engine::AssetDatabase::Load<EconomySettings>("settings/EconomySettings")->Initialize();
        // Level n costs 50 * n; the deposit grows by one per level.
        auto& mines = settings->WorkerMineSettings;
        mines.UpgradeData.clear();
        const CurrencyType yields[] = {CurrencyType::Silver, CurrencyType::Silver, CurrencyType::Gold,
                                       CurrencyType::Gold};
        for (int level = 0; level < 4; ++level) {
            MineUpgradeData data;
            data.Name = "Level " + std::to_string(level);
            data.Cost = 50 * level;
            data.MiningCurrencyType = yields[level];
            data.DepositLimit = 3 + level;
            data.MineMesh = engine::AssetDatabase::Load<engine::Mesh>("templates/base/meshes/WorkerMineLevel" +
                                                                      std::to_string(level));
            mines.UpgradeData.push_back(data);
        }
        auto& workers = settings->WorkerSettings;
        workers.UpgradeData.clear();
        for (int level = 1; level < 4; ++level)
            workers.UpgradeData.push_back(WorkerLevel(2.0f, 20.0f, 0.5f));

        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition(Vector3(0, 15, -10));
        camera->AddComponent<engine::Camera>();

        prefabs = std::make_shared<PrefabContainer>();
        prefabs->Worker = engine::AssetDatabase::Load<engine::GameObject>("templates/base/Worker");
        prefabs->CooldownBar = engine::AssetDatabase::Load<engine::GameObject>("templates/ui/CooldownBar");
        container->BindInstance(prefabs);
        container->BindFactoryFromTemplate<Worker::Factory>(prefabs->Worker);
    }

    static WorkerSettings WorkerLevel(float sleep, float work, float frequency) {
        WorkerSettings data;
        data.SleepDuration = sleep;
        data.WorkDuration = work;
        data.MiningFrequency = frequency;
        return data;
    }

    // A copy of the authored worker mine at `position`, injected and woken; `author` edits the copy before it wakes.
    WorkerMine* MakeMine(int id, const Vector3& position = Vector3(0, 0, 0),
                         const std::function<void(WorkerMine&)>& author = {}) {
        engine::InstantiateOptions options;
        options.position = position;
        options.beforeWake = [id, &author](engine::GameObject& copy) {
            WorkerMine* mine = copy.GetComponent<WorkerMine>();
            mine->m_ID = id;
            if (author)
                author(*mine);
        };
        return container->InstantiatePrefabForComponent<WorkerMine>(
            *engine::AssetDatabase::Load<engine::GameObject>("templates/base/WorkerMine"), options);
    }

    static Deposit& DepositOf(WorkerMine& mine) { return *mine.WorkerAgentSettings.Deposit; }
    static engine::Transform& Point(WorkerMine& mine, const char* name) {
        return *mine.transform().Find(std::string("Points/") + name);
    }
    static float Ground(const Vector3& a, const Vector3& b) { return Vector3(a.x - b.x, 0.0f, a.z - b.z).magnitude(); }
    // Steps until the worker stands within `distance` of `point` on the ground.
    bool Arrives(Worker& worker, const engine::Transform& point, int maxFrames = 2000, float distance = 0.5f) {
        return FramesUntil([&] { return Ground(worker.transform().position(), point.position()) < distance; },
                           maxFrames);
    }
    // Pays for the next level with the stick released and an ample balance, then lets the hire settle.
    void Pay(WorkerMine& mine) {
        mine.Upgrade().Forget();
        ASSERT_TRUE(FramesUntil([&] { return !mine.isBussy(); }, 400));
    }
    int Stored(WorkerMine& mine) { return static_cast<int>(DepositOf(mine).storedCurrencyObjects().size()); }

    std::shared_ptr<PrefabContainer> prefabs;
};

} // namespace workers_test
