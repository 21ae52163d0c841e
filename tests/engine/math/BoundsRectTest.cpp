/*
 * Pins down the edge rules and resizing of the 3D box and the 2D rectangle with exact numbers.
 * Bounds is built from centre and size, and its faces count as inside and as touching. Rect is
 * built from its minimum corner and size, and its maximum edges lie outside. Code that moves
 * between the two has to mind that difference.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"

#include "MathExpect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using mathtest::Near;

TEST(BoundsTest, EncapsulateGrowsJustEnough) {
    // A box of size zero is the single point (1, 1, 1), so growth starts from that point and not
    // from the world origin.
    Bounds bounds({1, 1, 1}, Vector3::zero());
    bounds.Encapsulate({3, -1, 1});
    bounds.Encapsulate({2, 0, 5});
    EXPECT_EQ(bounds.min(), Vector3(1, -1, 1));
    EXPECT_EQ(bounds.max(), Vector3(3, 1, 5));
    EXPECT_EQ(bounds.center, Vector3(2, 0, 3));
    EXPECT_EQ(bounds.size(), Vector3(2, 2, 4));
    // An inside point changes nothing.
    const Bounds before = bounds;
    bounds.Encapsulate({2, 0, 2});
    EXPECT_EQ(bounds, before);

    // Spans (9, -1, -1) to (11, 1, 1), so the union moves only the minimum z and the maximum x.
    Bounds other({10, 0, 0}, {2, 2, 2});
    bounds.Encapsulate(other);
    EXPECT_EQ(bounds.min(), Vector3(1, -1, -1));
    EXPECT_EQ(bounds.max(), Vector3(11, 1, 5));
}

TEST(BoundsTest, ContainsIntersectsAndDistance) {
    // Half of the size reaches each way from the centre: 1 in x, 2 in y and 3 in z.
    const Bounds box(Vector3::zero(), {2, 4, 6});
    struct Case {
        Vector3 point;
        bool inside;
        float sqrDistance;
    };
    // The distance sums the squared excess per axis and is zero inside. (3, 4, 3) is 2 beyond in
    // x, 2 in y and 0 in z, so 4 + 4 = 8.
    const Case cases[] = {{{0, 0, 0}, true, 0},    {{1, 2, 3}, true, 0},
                          {{-1, -2, -3}, true, 0}, {{1.01f, 0, 0}, false, 0.0001f},
                          {{0, 5, 0}, false, 9},   {{3, 4, 3}, false, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point.ToString());
        EXPECT_EQ(box.Contains(c.point), c.inside);
        EXPECT_NEAR(box.SqrDistance(c.point), c.sqrDistance, 1e-5f);
    }
    // Each axis is clamped on its own: 5 becomes 1, 0 stays, -10 becomes -3.
    EXPECT_EQ(box.ClosestPoint({5, 0, -10}), Vector3(1, 0, -3));

    EXPECT_TRUE(box.Intersects(Bounds({2, 0, 0}, {2, 2, 2}))); // touching faces
    EXPECT_TRUE(box.Intersects(Bounds({0, 0, 0}, {0.5f, 0.5f, 0.5f})));
    EXPECT_FALSE(box.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(box.Intersects(Bounds({0, 0, 10}, {2, 2, 2})));
}

TEST(BoundsTest, ExpandAndSetMinMax) {
    Bounds box(Vector3::zero(), {2, 2, 2});
    // The amount is added to the whole size, so each face moves by half of it: 2 + 2 = 4, with 1
    // on each side.
    box.Expand(2);
    EXPECT_EQ(box.size(), Vector3(4, 4, 4));
    box.Expand({0, 2, 0});
    EXPECT_EQ(box.extents, Vector3(2, 3, 2));
    box.SetMinMax({0, 0, 0}, {4, 2, 8});
    EXPECT_EQ(box.center, Vector3(2, 1, 4));
    EXPECT_EQ(box.extents, Vector3(2, 1, 4));
    box.SetSize({1, 1, 1});
    // SetSize keeps the centre at (2, 1, 4), so the minimum lies 0.5 below it on each axis.
    EXPECT_TRUE(Near(box.min(), {1.5f, 0.5f, 3.5f}));
}

TEST(RectTest, EdgesContainsAndOverlaps) {
    const Rect rect(10, 20, 30, 40);
    EXPECT_EQ(rect.xMax(), 40.0f);
    EXPECT_EQ(rect.yMax(), 60.0f);
    EXPECT_EQ(rect.center(), Vector2(25, 40));
    EXPECT_EQ(rect.size(), Vector2(30, 40));
    EXPECT_EQ(Rect::MinMaxRect(10, 20, 40, 60), rect);

    struct Case {
        Vector2 point;
        bool inside;
    };
    // The minimum corner (10, 20) is inside, but x = 40 and y = 60 are the maximum edges and
    // already outside.
    const Case cases[] = {
        {{10, 20}, true}, {{25, 40}, true}, {{40, 30}, false}, {{20, 60}, false}, {{9.9f, 30}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point;

    EXPECT_TRUE(rect.Overlaps(Rect(39, 59, 10, 10)));
    EXPECT_FALSE(rect.Overlaps(Rect(40, 20, 10, 10))); // sharing an edge only
    EXPECT_FALSE(rect.Overlaps(Rect(0, 0, 5, 5)));
    EXPECT_TRUE(rect.Overlaps(Rect(0, 0, 100, 100)));

    Rect moved = rect;
    moved.SetXMin(0);
    EXPECT_EQ(moved.xMax(), 40.0f);
    // SetXMin holds the right edge still, so the width grows from 30 to 40. SetCenter then keeps
    // that 40 by 40 size.
    EXPECT_EQ(moved.width, 40.0f);
    moved.SetCenter({0, 0});
    EXPECT_EQ(moved.position(), Vector2(-20, -20));
    EXPECT_EQ(rect.ToString(), "(x:10.00, y:20.00, width:30.00, height:40.00)");
}

} // namespace
} // namespace engine
