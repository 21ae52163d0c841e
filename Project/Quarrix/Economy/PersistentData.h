#pragma once
// Reads and writes the balances in the preference store: one float per currency under "<n>Currency", n being the
// currency's int value.
#include "Project/Quarrix/Economy/CurrencyType.h"

#include <string>

namespace Project::Quarrix {

class PersistentData {
public:
    virtual ~PersistentData() = default;

    static std::string Key(CurrencyType type);

    // Whether any of the six balances has been saved.
    virtual bool IsSaveExist() const;
    // The saved balance, 0 when there is none.
    virtual float LoadCurrency(CurrencyType type) const;
    virtual void SaveCurrency(CurrencyType type, float value) const;
    // Deletes all six balance keys.
    virtual void DeleteSave() const;
};

} // namespace Project::Quarrix
