/*
 * Maps each currency to its own float in the preference store; because all access goes through
 * Key, the text built there is the save format.
 */
#include "Project/Quarrix/Economy/PersistentData.h"

#include "Novu/Extensions/EnumExt.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Project::Quarrix {

namespace EnumExt = Novu::Extensions::EnumExt;

// Gold gives "2Currency". Renumbering the enum would make existing saves load as other currencies.
std::string PersistentData::Key(CurrencyType type) {
    return std::to_string(EnumExt::IntValue(type)) + "Currency";
}

// Looks for the key, not the amount, so a saved balance of 0 still counts as a save.
bool PersistentData::IsSaveExist() const {
    for (const CurrencyType type : {CurrencyType::Coin, CurrencyType::Silver, CurrencyType::Gold, CurrencyType::Diamond,
                                    CurrencyType::Ruby, CurrencyType::Oil})
        if (engine::PlayerPrefs::HasKey(Key(type)))
            return true;
    return false;
}

float PersistentData::LoadCurrency(CurrencyType type) const {
    return engine::PlayerPrefs::GetFloat(Key(type), 0.0f);
}

void PersistentData::SaveCurrency(CurrencyType type, float value) const {
    engine::PlayerPrefs::SetFloat(Key(type), value);
}

// A new currency has to be added to this list and to the one in IsSaveExist.
void PersistentData::DeleteSave() const {
    for (const CurrencyType type : {CurrencyType::Coin, CurrencyType::Silver, CurrencyType::Gold, CurrencyType::Diamond,
                                    CurrencyType::Ruby, CurrencyType::Oil})
        engine::PlayerPrefs::DeleteKey(Key(type));
}

} // namespace Project::Quarrix
