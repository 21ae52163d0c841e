#pragma once
// Nine slots of one type, one per border position of a grid plus `Default`, in the order content lists them.
// Used for the terrain chunk templates of a mine: a border cell takes its own slot, or `Default` when that is empty.
#include "Project/Quarrix/Mine/Generation/NovuDirecton.h"

#include "engine/content/Fields.h"

namespace Project::Quarrix {

template <class T> struct DirectionObjects {
    T Default{};
    T UpLeft{};
    T Up{};
    T UpRight{};
    T Left{};
    T Right{};
    T DownLeft{};
    T Down{};
    T DownRight{};

    // The slot named by the direction; `Default` for `None`, for any other value and when the named slot is empty.
    const T& GetObject(NovuDirecton direction) const {
        const T& slot = TryGet(direction);
        return IsSet(slot) ? slot : Default;
    }
    // The slot named by the direction even when it is empty; `Default` for `None` and any other value.
    const T& TryGet(NovuDirecton direction) const {
        switch (direction) {
        case NovuDirecton::UpLeft:
            return UpLeft;
        case NovuDirecton::Up:
            return Up;
        case NovuDirecton::UpRight:
            return UpRight;
        case NovuDirecton::Left:
            return Left;
        case NovuDirecton::Right:
            return Right;
        case NovuDirecton::DownLeft:
            return DownLeft;
        case NovuDirecton::Down:
            return Down;
        case NovuDirecton::DownRight:
            return DownRight;
        case NovuDirecton::None:
            break;
        }
        return Default;
    }

    void Serialize(engine::Fields& fields) {
        fields("Default", Default);
        fields("UpLeft", UpLeft);
        fields("Up", Up);
        fields("UpRight", UpRight);
        fields("Left", Left);
        fields("Right", Right);
        fields("DownLeft", DownLeft);
        fields("Down", Down);
        fields("DownRight", DownRight);
    }

private:
    static bool IsSet(const T& slot) { return static_cast<bool>(slot); }
};

} // namespace Project::Quarrix
