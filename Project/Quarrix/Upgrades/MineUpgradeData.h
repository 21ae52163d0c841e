#pragma once
// One level of a worker mine: the mine's mesh, the currency its workers bring out and its deposit's capacity.
#include "Project/Quarrix/Economy/CurrencyType.h"
#include "Project/Quarrix/Upgrades/UpgradeData.h"

#include "engine/core/Ref.h"
#include "engine/mesh/Mesh.h"

namespace Project::Quarrix {

class MineUpgradeData : public UpgradeData {
public:
    engine::Ref<engine::Mesh> MineMesh;
    CurrencyType MiningCurrencyType = CurrencyType::Coin;
    int DepositLimit = 0;

    void Serialize(engine::Fields& f) {
        UpgradeData::Serialize(f);
        f("MineMesh", MineMesh);
        f("MiningCurrencyType", MiningCurrencyType);
        f("DepositLimit", DepositLimit);
    }
};

} // namespace Project::Quarrix
