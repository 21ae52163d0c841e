#pragma once
// One key/value pair of a serializable table, stored as {"Key": ..., "Val": ...}.
#include "Novu/SerializableDictionary/SDictionaryElementBase.h"

#include "engine/content/Fields.h"

#include <utility>

namespace Novu::SerializableDictionary {

template <class Tkey, class Tval> class SDictionaryElement : public SDictionaryElementBase {
public:
    Tkey Key{};
    Tval Val{};

    SDictionaryElement() = default;
    SDictionaryElement(Tkey tkey, Tval tval1) : Key(std::move(tkey)), Val(std::move(tval1)) {}

    void Serialize(engine::Fields& f) {
        f("Key", Key);
        f("Val", Val);
    }
};

} // namespace Novu::SerializableDictionary
