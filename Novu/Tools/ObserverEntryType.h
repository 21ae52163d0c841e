#pragma once
// The kind of value a watch-panel entry shows.
namespace Novu::Tools {

enum class ObserverEntryType {
    None = 0,
    Boolean = 1,
    String = 2,
    Integer = 3,
    Float = 4,
    Double = 5,
    Vector2 = 6,
    Vector3 = 7,
    Color = 8,
    Enum = 9
};

} // namespace Novu::Tools
