/*
 * Walks the level list once and gathers its faults as text, without logging or throwing, so that
 * one pass shows them all; the calling driller does the logging. An empty result means the list
 * passed.
 */
#include "Project/Quarrix/Oil/OilDrillerListCheck.h"

#include "Project/Quarrix/Oil/OilDrillerModel.h"

#include "engine/core/GameObject.h"

namespace Project::Quarrix::OilDrillerListCheck {

std::vector<std::string> Problems(const UpgradeContainer<OilDrillerSettings>& list, const std::string& where) {
    std::vector<std::string> problems;
    if (list.UpgradeData.empty())
        problems.push_back(where + ": the list is empty: it needs at least the entry of level 0 (the locked driller)");
    for (std::size_t level = 0; level < list.UpgradeData.size(); ++level) {
        const OilDrillerSettings& entry = list.UpgradeData[level];
        // The entry's index ends the path, so the third entry is named `where`/2.
        const std::string at = where + "/" + std::to_string(level);
        const engine::GameObject* model = entry.Model.get();
        if (!model)
            problems.push_back(at + "/Model: no pump model is set");
        else if (!model->GetComponent<OilDrillerModel>())
            problems.push_back(at + "/Model: the template " + model->name() +
                               " has no Project.Quarrix.OilDrillerModel on its root");
        // Level 0 is the locked driller, which stores nothing: only its model is checked.
        if (level == 0)
            continue;
        // Written as a negated comparison so that NaN is reported too; a test for <= 0 would let
        // it through.
        if (!(entry.TankCapacity > 0.0f))
            problems.push_back(at + "/TankCapacity: " + std::to_string(entry.TankCapacity) +
                               " litres; an unlocked driller's tank needs a capacity above 0");
        if (!(entry.Amount > 0.0f))
            problems.push_back(at + "/Amount: " + std::to_string(entry.Amount) +
                               " litres; an unlocked driller must deliver more than 0 per blob");
    }
    return problems;
}

} // namespace Project::Quarrix::OilDrillerListCheck
