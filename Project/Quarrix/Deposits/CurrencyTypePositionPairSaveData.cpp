/*
 * Maps one saved piece to four preference keys: its currency as an integer and three position
 * coordinates. Save, Load, TryLoad and Delete first store the deposit id and piece index in the
 * struct, and Key builds the key names from those two fields. The single-value getters and setters
 * therefore work on whichever piece was selected last. TryLoad is the checked way to read, while
 * Load accepts what the store returns.
 */
#include "Project/Quarrix/Deposits/CurrencyTypePositionPairSaveData.h"

#include "Project/Quarrix/Deposits/CurrencyObject.h"

#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cmath>

namespace Project::Quarrix {

namespace {
// These texts are part of the stored key names, so changing one makes existing saves unreadable.
// Despite the "local" in three of them, the values come from the piece's transform().position().
constexpr const char* kTypeSuffix = "CurrencyType";
constexpr const char* kXSuffix = "localX";
constexpr const char* kYSuffix = "localY";
constexpr const char* kZSuffix = "localZ";

// Looks the number up in the enum's name table rather than testing a range, so gaps between enum
// values are rejected as well.
bool IsKnownType(int value) {
    for (const engine::EnumEntry& entry : engine::EnumNames<Project::Quarrix::CurrencyType>::entries)
        if (entry.value == value)
            return true;
    return false;
}
} // namespace

// Depends on the current ids: deposit 3, piece 7 and "localX" give
// "CURRENCY_OBJECT_SAVE_DATA_3_7_localX".
std::string CurrencyTypePositionPairSaveData::Key(const char* suffix) const {
    return std::string(SAVE_KEY) + "_" + std::to_string(saveIdentifier) + "_" + std::to_string(index) + "_" + suffix;
}

bool CurrencyTypePositionPairSaveData::HasKeys() const {
    return engine::PlayerPrefs::HasKey(Key(kTypeSuffix)) && engine::PlayerPrefs::HasKey(Key(kXSuffix)) &&
           engine::PlayerPrefs::HasKey(Key(kYSuffix)) && engine::PlayerPrefs::HasKey(Key(kZSuffix));
}

// Returns the raw integer, because a stored number need not match a known currency; TryLoad checks
// it before the cast.
int CurrencyTypePositionPairSaveData::CurrencyType() const {
    return engine::PlayerPrefs::GetInt(Key(kTypeSuffix), 0);
}
void CurrencyTypePositionPairSaveData::SetCurrencyType(int value) const {
    engine::PlayerPrefs::SetInt(Key(kTypeSuffix), value);
}
float CurrencyTypePositionPairSaveData::posX() const {
    return engine::PlayerPrefs::GetFloat(Key(kXSuffix), 0.0f);
}
void CurrencyTypePositionPairSaveData::SetPosX(float value) const {
    engine::PlayerPrefs::SetFloat(Key(kXSuffix), value);
}
float CurrencyTypePositionPairSaveData::posY() const {
    return engine::PlayerPrefs::GetFloat(Key(kYSuffix), 0.0f);
}
void CurrencyTypePositionPairSaveData::SetPosY(float value) const {
    engine::PlayerPrefs::SetFloat(Key(kYSuffix), value);
}
float CurrencyTypePositionPairSaveData::posZ() const {
    return engine::PlayerPrefs::GetFloat(Key(kZSuffix), 0.0f);
}
void CurrencyTypePositionPairSaveData::SetPosZ(float value) const {
    engine::PlayerPrefs::SetFloat(Key(kZSuffix), value);
}

void CurrencyTypePositionPairSaveData::Save(int id, int pieceIndex, const CurrencyObject& piece) {
    saveIdentifier = id;
    index = pieceIndex;
    const engine::Vector3 position = piece.transform().position();
    SetCurrencyType(static_cast<int>(piece.CurrencyType()));
    SetPosX(position.x);
    SetPosY(position.y);
    SetPosZ(position.z);
}

std::pair<Project::Quarrix::CurrencyType, engine::Vector3> CurrencyTypePositionPairSaveData::Load(int id,
                                                                                                  int pieceIndex) {
    // The ids have to be set before the getters below run, since these build their keys from them.
    saveIdentifier = id;
    index = pieceIndex;
    return {static_cast<Project::Quarrix::CurrencyType>(CurrencyType()), engine::Vector3(posX(), posY(), posZ())};
}

std::optional<std::pair<Project::Quarrix::CurrencyType, engine::Vector3>>
CurrencyTypePositionPairSaveData::TryLoad(int id, int pieceIndex, std::string& problem) {
    saveIdentifier = id;
    index = pieceIndex;
    // Has to come before the values are read: the getters return 0 for a missing key, which looks
    // just like a stored 0.
    if (!HasKeys()) {
        problem = "a key is missing";
        return std::nullopt;
    }
    const int type = CurrencyType();
    if (!IsKnownType(type)) {
        problem = "unknown currency type " + std::to_string(type);
        return std::nullopt;
    }
    const engine::Vector3 position(posX(), posY(), posZ());
    // Keeps NaN and infinite coordinates from reaching the transform of a restored piece.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) {
        problem = "the position is not a finite number";
        return std::nullopt;
    }
    return std::pair{static_cast<Project::Quarrix::CurrencyType>(type), position};
}

// Leaves the struct pointing at the removed piece, so its getters return 0 until other ids are
// set.
void CurrencyTypePositionPairSaveData::Delete(int id, int pieceIndex) {
    saveIdentifier = id;
    index = pieceIndex;
    engine::PlayerPrefs::DeleteKey(Key(kTypeSuffix));
    engine::PlayerPrefs::DeleteKey(Key(kXSuffix));
    engine::PlayerPrefs::DeleteKey(Key(kYSuffix));
    engine::PlayerPrefs::DeleteKey(Key(kZSuffix));
}

} // namespace Project::Quarrix
