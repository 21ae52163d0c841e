#pragma once
// The parts of an animation clip: curves that drive one local transform value of an object below the player, and
// events that call scene-bound methods at a time of the clip. AnimationClipPlayer plays them.
#include "engine/anim/AnimationCurve.h"
#include "engine/content/EnumNames.h"
#include "engine/content/SceneEvent.h"

#include <array>
#include <string>

namespace engine {

class Fields;

// The local transform value a track drives. Rotations are Euler degrees (applied Z, X, Y like the transform's).
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalRotationX,
    LocalRotationY,
    LocalRotationZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
};

struct AnimationTrack {
    // The driven object: a path of child names below the player's object ("" is the object itself).
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPositionY;
    AnimationCurve curve;

    void Serialize(Fields& fields);
};

struct AnimationEventKey {
    // Seconds into the clip.
    float time = 0.0f;
    SceneEvent event;

    void Serialize(Fields& fields);
};

} // namespace engine

template <> struct engine::EnumNames<engine::AnimatedProperty> {
    static constexpr std::array<engine::EnumEntry, 9> entries{{{0, "LocalPositionX"},
                                                               {1, "LocalPositionY"},
                                                               {2, "LocalPositionZ"},
                                                               {3, "LocalRotationX"},
                                                               {4, "LocalRotationY"},
                                                               {5, "LocalRotationZ"},
                                                               {6, "LocalScaleX"},
                                                               {7, "LocalScaleY"},
                                                               {8, "LocalScaleZ"}}};
};
