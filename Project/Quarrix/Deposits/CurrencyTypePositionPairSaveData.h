#pragma once
// One saved piece of a deposit's pile: its currency and world position, read and written straight in the preference
// store under keys built from the deposit id and the piece's index in the pile.
#include "Project/Quarrix/Economy/CurrencyType.h"

#include "engine/math/Vector3.h"

#include <optional>
#include <string>
#include <utility>

namespace Project::Quarrix {

class CurrencyObject;

struct CurrencyTypePositionPairSaveData {
    static constexpr const char* SAVE_KEY = "CURRENCY_OBJECT_SAVE_DATA";

    int saveIdentifier = 0;
    int index = 0;

    // "CURRENCY_OBJECT_SAVE_DATA_{id}_{index}_{suffix}".
    std::string Key(const char* suffix) const;
    bool HasKeys() const;

    int CurrencyType() const;
    void SetCurrencyType(int value) const;
    float posX() const;
    void SetPosX(float value) const;
    float posY() const;
    void SetPosY(float value) const;
    float posZ() const;
    void SetPosZ(float value) const;

    // Writes the piece's currency and world position (four keys).
    void Save(int id, int pieceIndex, const CurrencyObject& piece);
    // The saved currency and position; missing keys read as 0.
    std::pair<Project::Quarrix::CurrencyType, engine::Vector3> Load(int id, int pieceIndex);
    // The saved pair, or nothing (with the reason in `problem`) when a key is missing or the type is unknown.
    std::optional<std::pair<Project::Quarrix::CurrencyType, engine::Vector3>> TryLoad(int id, int pieceIndex,
                                                                                      std::string& problem);
    // Removes the four keys of the piece.
    void Delete(int id, int pieceIndex);
};

} // namespace Project::Quarrix
