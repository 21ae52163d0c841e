#pragma once
// The untyped base of every serializable table, so tooling can address all of them.
namespace Novu::SerializableDictionary {

class SDictionaryBase {};

} // namespace Novu::SerializableDictionary
