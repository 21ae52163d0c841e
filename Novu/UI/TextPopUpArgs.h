#pragma once
// What a floating-text request carries; copied, never shared.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"

#include <string>
#include <utility>

struct TextPopUpArgs {
    // None hides the icon.
    engine::Ref<engine::Sprite> Icon;
    std::string Text;
    // A screen point (pixels, z 0) for a canvas pop-up, a world point for a world pop-up.
    engine::Vector3 Position;
    engine::Color Color;
    bool IsWorldSpace = false;
    // Uniform scale; a value that is not greater than 0 means 1.
    float ScaleFactor = 1.0f;

    TextPopUpArgs() = default;
    TextPopUpArgs(engine::Sprite* icon, std::string text, const engine::Vector3& position, const engine::Color& color,
                  bool isWorldSpace, float scaleFactor)
        : Icon(icon), Text(std::move(text)), Position(position), Color(color), IsWorldSpace(isWorldSpace),
          ScaleFactor(scaleFactor) {}
};
