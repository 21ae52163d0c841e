#pragma once
// The saved pile of a deposit: a count under "CURRENCY_OBJECT_SAVE_DATA_COUNT_{id}_COUNT" and one
// CurrencyTypePositionPairSaveData per piece, plus the value of a collection still in flight to the HUD
// ("DEPOSIT_PENDING_CREDIT_{id}_{CurrencyType value}"), earned on the next start when a kill cut the flights short.
// Stateless: every operation takes the deposit id.
#include "Project/Quarrix/Economy/CurrencyType.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <string>
#include <utility>
#include <vector>

namespace Project::Quarrix {

class CurrencyObject;

class CurrencyObjectSaveCollection {
public:
    static constexpr const char* SAVE_KEY = "CURRENCY_OBJECT_SAVE_DATA_COUNT";
    static constexpr const char* PENDING_KEY = "DEPOSIT_PENDING_CREDIT";

    using Entry = std::pair<CurrencyType, engine::Vector3>;

    bool HasSaveData(int Identifier) const;
    // Writes every piece (index 0 upward), then the count. Keys of a longer earlier save are left in place.
    void Save(int saveIdentifier, const std::vector<engine::Ref<CurrencyObject>>& currencyObjects) const;
    // The saved pieces in pile order.
    std::vector<Entry> Load(int saveIdentifier) const;
    // The saved pieces that can be restored; an entry whose keys are missing or whose currency is unknown is skipped
    // with a warning naming the deposit, the index and the reason.
    std::vector<Entry> LoadValid(int saveIdentifier) const;
    // Removes every saved piece and writes the count 0.
    void Delete(int saveIdentifier) const;

    // The value of a collection not yet earned, per currency.
    static std::string PendingKey(int saveIdentifier, CurrencyType type);
    int Pending(int saveIdentifier, CurrencyType type) const;
    void AddPending(int saveIdentifier, CurrencyType type, int amount) const;
    // Lowers the record by `amount` (removing the key at 0).
    void TakePending(int saveIdentifier, CurrencyType type, int amount) const;

    // "CURRENCY_OBJECT_SAVE_DATA_COUNT_{id}_COUNT".
    static std::string CountKey(int Identifier);
    int Count(int Identifier) const;

private:
    int SaveCount(int Identifier, int count) const;
};

} // namespace Project::Quarrix
