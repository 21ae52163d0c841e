/*
 * Routes each operation through Visit, which picks the list for the upgrade type, while the type's
 * number picks the saved level. Types without a list end in ThrowUnsupported.
 */
#include "Project/Quarrix/Upgrades/UpgradeDataContainer.h"

#include "Novu/Core/ArgumentOutOfRangeException.h"

namespace Project::Quarrix {

namespace {
int IdOf(UpgradeType type) {
    return static_cast<int>(type);
}
} // namespace

void UpgradeDataContainer::ThrowUnsupported(UpgradeType type) {
    throw Novu::ArgumentOutOfRangeException("type", IdOf(type), "Upgrade type has no upgrade list.");
}

// OilDrillerNo1 and OilDrillerNo2 read the same list but load from T__15 and T__16, so their
// levels stay separate.
int UpgradeDataContainer::LoadLevel(UpgradeType type) const {
    return Visit(type, [&](const auto& container) { return container.LoadLevel(IdOf(type)); });
}

// The level is stored without a range check; a value outside the list is clamped at the next
// LoadLevel.
void UpgradeDataContainer::SaveLevel(UpgradeType type, int level) const {
    Visit(type, [&](const auto& container) { container.SaveLevel(level, IdOf(type)); });
}

int UpgradeDataContainer::MaxLevel(UpgradeType type) const {
    return Visit(type, [](const auto& container) { return container.MaxLevel(); });
}

// The spelled-out return type gives every list's entry as the same base reference. Without it the
// lambda would return a copy.
const Project::Quarrix::UpgradeData& UpgradeDataContainer::GetUpgradeData(UpgradeType type, int level) const {
    return Visit(type, [&](const auto& container) -> const Project::Quarrix::UpgradeData& {
        return container.GetUpgradeData(IdOf(type), level);
    });
}

float UpgradeDataContainer::GetValue(UpgradeType type, int level) const {
    return GetUpgradeData(type, level).Value;
}

const std::string& UpgradeDataContainer::GetDisplayName(UpgradeType type) const {
    return Visit(type, [](const auto& container) -> const std::string& { return container.DisplayName; });
}

const std::string& UpgradeDataContainer::GetDescription(UpgradeType type) const {
    return Visit(type, [](const auto& container) -> const std::string& { return container.Description; });
}

bool UpgradeDataContainer::UnlockRequired(UpgradeType type) const {
    return Visit(type, [](const auto& container) { return container.UnlockRequired; });
}

} // namespace Project::Quarrix
