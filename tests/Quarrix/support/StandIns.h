#pragma once
// Stand-ins for the parts of a mine run that other modules provide: a mine generator that takes a few frames, a
// drill with its factory, and a mine entrance with its two points.
#include "Project/Quarrix/Mine/IMineGenerator.h"
#include "Project/Quarrix/Player/IMineEntrance.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/di/IFactory.h"
#include "engine/task/Task.h"

namespace Project::Quarrix::Testing {

// Lowers the transition flag, waits `framesToBuild` frames and raises it again, like the mine generation.
class StandInGenerator : public engine::Component, public IMineGenerator {
public:
    static inline int framesToBuild = 3;
    static inline int runs = 0;
    engine::Task<> Generate(MineData& mineData, PrefabContainer& prefabContainer,
                            LevelContainer& levelContainer) override;
};

// Marks a template's copies so tests can find them.
class FlightMarker : public engine::Component {};

class StandInDrill : public engine::Component {
public:
    static inline int created = 0;
};

// Makes a drill object named "Drill" in the active scene.
class StandInDrillFactory : public engine::di::IFactory<engine::Component> {
public:
    engine::Component* Create() override;
};

class StandInEntrance : public engine::Component, public IMineEntrance {
public:
    engine::Transform* EntrancePoint() const override { return m_Entrance.get(); }
    engine::Transform* ExitPoint() const override { return m_Exit.get(); }
    // Switches the game to Mining, as the real entrance does.
    void Enter() override;
    void ExitComplete() override { ++exitCompletes; }

    engine::Ref<engine::Transform> m_Entrance;
    engine::Ref<engine::Transform> m_Exit;
    int enters = 0;
    int exitCompletes = 0;
};

} // namespace Project::Quarrix::Testing
