#pragma once
// Settings asset of one mine level: its template, the depth a run must exceed to succeed, and its mine data.
#include "Project/Quarrix/Mine/Generation/MineData.h"

#include "engine/content/Asset.h"
#include "engine/core/Ref.h"

namespace Project::Quarrix {

class Level;

class LevelData : public engine::Asset {
public:
    LevelData();
    ~LevelData() override;

    engine::Ref<Project::Quarrix::Level> Level;
    float Length = 0.0f;
    Project::Quarrix::MineData MineData;

    void Serialize(engine::Fields& f) override;
};

} // namespace Project::Quarrix
