#pragma once
// The untyped base of every element of a serializable table.
namespace Novu::SerializableDictionary {

class SDictionaryElementBase {};

} // namespace Novu::SerializableDictionary
