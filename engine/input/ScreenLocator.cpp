/*
 * Answers where an object is on screen by asking registered locators in priority order. The list
 * is kept sorted as locators are added, so a lookup just walks it from the front.
 */
#include "engine/input/ScreenLocator.h"

#include "engine/core/Screen.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
std::vector<std::pair<int, ScreenLocator>>& Locators() {
    static std::vector<std::pair<int, ScreenLocator>> locators;
    return locators;
}
} // namespace

void AddScreenLocator(int priority, ScreenLocator locator) {
    auto& list = Locators();
    // upper_bound inserts after entries of equal priority, so those are asked in the order they
    // were added.
    auto pos = std::upper_bound(list.begin(), list.end(), priority,
                                [](int p, const auto& entry) { return p < entry.first; });
    list.insert(pos, {priority, std::move(locator)});
}

std::optional<Vector2> LocateOnScreen(const GameObject& object) {
    for (const auto& [priority, locator] : Locators()) {
        if (auto point = locator(object)) {
            // The first answer is final: a point off the screen ends the search instead of passing
            // to the next locator. Points exactly on the edges count as on screen.
            if (point->x < 0.0f || point->y < 0.0f || point->x > static_cast<float>(Screen::width()) ||
                point->y > static_cast<float>(Screen::height()))
                return std::nullopt;
            return point;
        }
    }
    return std::nullopt;
}

} // namespace engine
