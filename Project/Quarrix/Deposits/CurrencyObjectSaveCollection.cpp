/*
 * Keeps the list of a deposit's pieces and its unpaid collection value in the preference store.
 * Each piece is written through CurrencyTypePositionPairSaveData under a dense index, and the
 * stored count alone decides how many indices Load, LoadValid and Delete visit. The pending
 * amounts live under keys of their own, one per currency, so saving or deleting the pile leaves
 * them untouched.
 */
#include "Project/Quarrix/Deposits/CurrencyObjectSaveCollection.h"

#include "Project/Quarrix/Deposits/CurrencyObject.h"
#include "Project/Quarrix/Deposits/CurrencyTypePositionPairSaveData.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cmath>

namespace Project::Quarrix {

std::string CurrencyObjectSaveCollection::CountKey(int Identifier) {
    return std::string(SAVE_KEY) + "_" + std::to_string(Identifier) + "_COUNT";
}

// A deposit that was never saved reads as 0, the same as an emptied one.
int CurrencyObjectSaveCollection::Count(int Identifier) const {
    return engine::PlayerPrefs::GetInt(CountKey(Identifier), 0);
}

bool CurrencyObjectSaveCollection::HasSaveData(int Identifier) const {
    return Count(Identifier) > 0;
}

int CurrencyObjectSaveCollection::SaveCount(int Identifier, int count) const {
    engine::PlayerPrefs::SetInt(CountKey(Identifier), count);
    return count;
}

void CurrencyObjectSaveCollection::Save(int saveIdentifier,
                                        const std::vector<engine::Ref<CurrencyObject>>& currencyObjects) const {
    // Moves on only when a piece is written, so skipped ones leave no gap. With three refs whose
    // middle one is gone, the others get indices 0 and 1 and the count is 2.
    int index = 0;
    for (const engine::Ref<CurrencyObject>& piece : currencyObjects) {
        const CurrencyObject* co = piece.get();
        if (!co)
            continue;
        const engine::Vector3 p = co->transform().position();
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            engine::Log::Warning("Deposit " + std::to_string(saveIdentifier) +
                                     ": a piece at a position that is not finite is not saved",
                                 co);
            continue;
        }
        CurrencyTypePositionPairSaveData data;
        data.Save(saveIdentifier, index, *co);
        ++index;
    }
    // Readers stop at this count, so keys with a higher index left by a longer save are ignored.
    SaveCount(saveIdentifier, index);
}

// Takes the entries as they are, without the checks of LoadValid.
std::vector<CurrencyObjectSaveCollection::Entry> CurrencyObjectSaveCollection::Load(int saveIdentifier) const {
    std::vector<Entry> entries;
    for (int i = 0; i < Count(saveIdentifier); ++i) {
        CurrencyTypePositionPairSaveData data;
        entries.push_back(data.Load(saveIdentifier, i));
    }
    return entries;
}

std::vector<CurrencyObjectSaveCollection::Entry> CurrencyObjectSaveCollection::LoadValid(int saveIdentifier) const {
    std::vector<Entry> entries;
    for (int i = 0; i < Count(saveIdentifier); ++i) {
        CurrencyTypePositionPairSaveData data;
        std::string problem;
        // TryLoad also sets the ids inside `data`, which the warning relies on: for deposit 3 and
        // piece 7 Key("*") names the whole key group, ending in "_3_7_*". A bad entry costs only
        // itself; the loop goes on.
        if (std::optional<Entry> entry = data.TryLoad(saveIdentifier, i, problem))
            entries.push_back(*entry);
        else
            engine::Log::Warning("Deposit " + std::to_string(saveIdentifier) + ": saved piece " + std::to_string(i) +
                                 " (" + data.Key("*") + ") is skipped: " + problem);
    }
    return entries;
}

void CurrencyObjectSaveCollection::Delete(int saveIdentifier) const {
    for (int i = 0; i < Count(saveIdentifier); ++i) {
        CurrencyTypePositionPairSaveData data;
        data.Delete(saveIdentifier, i);
    }
    // The count must be cleared after the loop, which reads it again on each pass and would
    // otherwise stop before removing anything.
    SaveCount(saveIdentifier, 0);
}

std::string CurrencyObjectSaveCollection::PendingKey(int saveIdentifier, CurrencyType type) {
    return std::string(PENDING_KEY) + "_" + std::to_string(saveIdentifier) + "_" +
           std::to_string(static_cast<int>(type));
}

int CurrencyObjectSaveCollection::Pending(int saveIdentifier, CurrencyType type) const {
    return engine::PlayerPrefs::GetInt(PendingKey(saveIdentifier, type), 0);
}

void CurrencyObjectSaveCollection::AddPending(int saveIdentifier, CurrencyType type, int amount) const {
    if (amount == 0)
        return;
    // Adds to what is already recorded, so a new collection does not overwrite value that is still
    // in flight from an earlier one.
    engine::PlayerPrefs::SetInt(PendingKey(saveIdentifier, type), Pending(saveIdentifier, type) + amount);
}

// Lets a record be paid off in parts: from 30, taking 10 leaves 20, and taking 20 more removes the
// key. Taking more than is recorded removes it too, so no negative amount is stored.
void CurrencyObjectSaveCollection::TakePending(int saveIdentifier, CurrencyType type, int amount) const {
    const int left = Pending(saveIdentifier, type) - amount;
    if (left <= 0)
        engine::PlayerPrefs::DeleteKey(PendingKey(saveIdentifier, type));
    else
        engine::PlayerPrefs::SetInt(PendingKey(saveIdentifier, type), left);
}

} // namespace Project::Quarrix
