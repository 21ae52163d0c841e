#pragma once
// The checks the oil-driller level list must pass before a driller can use it: every entry has a pump model whose
// root carries an OilDrillerModel, and every entry above level 0 (an unlocked driller) has a tank capacity and an
// amount per blob above 0.
#include "Project/Quarrix/Upgrades/OilDrillerSettings.h"
#include "Project/Quarrix/Upgrades/UpgradeContainer.h"

#include <string>
#include <vector>

namespace Project::Quarrix::OilDrillerListCheck {

// One line per problem, each naming `where` (the asset and the field path of the list) and the entry.
std::vector<std::string> Problems(const UpgradeContainer<OilDrillerSettings>& list, const std::string& where);

} // namespace Project::Quarrix::OilDrillerListCheck
