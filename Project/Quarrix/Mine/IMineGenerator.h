#pragma once
// What a level needs from the mine generator on its root: build the level's mine and complete when the terrain is
// built (the pickups may still be appearing then).
#include "engine/task/Task.h"

namespace Project::Quarrix {

class MineData;
class PrefabContainer;
class LevelContainer;

class IMineGenerator {
public:
    virtual ~IMineGenerator() = default;
    virtual engine::Task<> Generate(MineData& mineData, PrefabContainer& prefabContainer,
                                    LevelContainer& levelContainer) = 0;
};

} // namespace Project::Quarrix
