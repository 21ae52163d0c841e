/*
 * Tests a line smoother and the component that draws its result. LineSmoother keeps the input
 * points and adds samples between them, their number depending on span length and segment size.
 * CurvedLineRenderer takes its points from child transforms or from a given list, and writes the
 * smoothed line into the LineRenderer on the same object when a point has moved. The component
 * tests change the points, step a frame and read that LineRenderer back.
 */
#include "EngineTest.h"

#include "Novu/Elements/CurvedLineRenderer.h"
#include "Novu/Elements/LineSmoother.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

using engine::Vector3;
using engine::testing::EngineTest;
using Novu::Elements::CurvedLineRenderer::CurvedLineRenderer;
using Novu::Elements::CurvedLineRenderer::LineBehaviour;

TEST(LineSmootherTest, SampleCountsPerSpan) {
    struct Case {
        std::vector<Vector3> points;
        float segment;
        std::size_t expected;
    };
    // Makes the span length not a number as well. Converting such a value to an integer count is
    // undefined behaviour in C++, so it has to be caught before that.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Here m is the span length divided by the segment size, cut to a whole number, and a span
    // gets m - 1 samples. For length 1 and segment 0.15 the quotient is 6.67, so m = 6 and five
    // samples join the two inputs to make 7.
    const Case cases[] = {
        {{{0, 0, 0}, {1, 0, 0}}, 0.15f, 7},                                     // m = 6: five samples between
        {{{0, 0, 0}, {0.25f, 0, 0}}, 0.15f, 2},                                 // m = 1: none
        {{{0, 0, 0}, {0.3f, 0, 0}}, 0.15f, 3},                                  // m = 2: one
        {{{3, 4, 5}}, 0.15f, 1},                                                // a single point
        {{}, 0.15f, 0},                                                         // nothing
        {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 0.25f, 9},                          // 3 + 3 samples between three points
        {{{0, 0, 0}, {1, 0, 0}}, 0.0f, 2},                                      // no segment size: no samples
        {{{0, 0, 0}, {1, 0, 0}}, -1.0f, 2},                                     // negative: none
        {{{0, 0, 0}, {1, 0, 0}}, 1e-30f, 2 + LineSmoother::kMaxSamplesPerSpan}, // capped
        {{{0, 0, 0}, {nan, 0, 0}}, 0.15f, 2},                                   // not a finite count: none
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineSmoother::SmoothLine(c.points, c.segment).size(), c.expected)
            << c.points.size() << " points, segment " << c.segment;
}

TEST(LineSmootherTest, PassesThroughInputsAndFollowsTheCurve) {
    const std::vector<Vector3> points{{0, 0, 0}, {1, 2, 0}, {2, 4, 1}};
    const auto out = LineSmoother::SmoothLine(points, 0.5f);
    // Span 0-1 is sqrt(5) long: m = 4, three samples; the next input follows them.
    ASSERT_GE(out.size(), 5u);
    EXPECT_EQ(out[0], points[0]);
    // Index 0 is the first input and 1 to 3 are samples, which puts the second input at 4.
    EXPECT_EQ(out[4], points[1]);
    EXPECT_EQ(out.back(), points[2]);

    // Evenly spaced collinear points: the smoothed curve is the straight line itself.
    const std::vector<Vector3> line{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};
    const auto onLine = LineSmoother::SmoothLine(line, 0.4f); // span sqrt(3): m = 4
    // Three inputs, plus three samples in each of the two spans, make 9.
    ASSERT_EQ(onLine.size(), 3u + 2u * 3u);
    // Walks the first span only. Its samples sit at t = 0.25, 0.5 and 0.75, and on this line each
    // coordinate equals t.
    for (int j = 1; j <= 3; ++j) {
        const float t = static_cast<float>(j) / 4.0f;
        EXPECT_NEAR(onLine[static_cast<std::size_t>(j)].x, t, 1e-5f);
        EXPECT_NEAR(onLine[static_cast<std::size_t>(j)].y, t, 1e-5f);
        EXPECT_NEAR(onLine[static_cast<std::size_t>(j)].z, t, 1e-5f);
    }
}

class CurvedLineRendererTest : public EngineTest {
protected:
    // Adds the LineRenderer first, so that it is already on the object when CurvedLineRenderer
    // arrives. The object is handed back through go because the tests attach children to it.
    CurvedLineRenderer* Make(engine::GameObject*& go) {
        go = engine::GameObject::Create("line");
        line = go->AddComponent<engine::LineRenderer>();
        return go->AddComponent<CurvedLineRenderer>();
    }
    engine::Transform& AddChild(engine::GameObject& parent, const Vector3& position) {
        auto* child = engine::GameObject::Create("point");
        child->transform().SetParent(&parent.transform());
        // Set after parenting, so that attaching the child cannot alter the coordinates the test
        // asked for.
        child->transform().SetPosition(position);
        return child->transform();
    }
    engine::LineRenderer* line = nullptr;
};

TEST_F(CurvedLineRendererTest, ChildModeDrawsRedrawsOnlyOnMovesAndClears) {
    engine::GameObject* go = nullptr;
    CurvedLineRenderer* curved = Make(go);
    curved->m_LineWidth = 0.3f;
    AddChild(*go, {0, 0, 0});
    engine::Transform& end = AddChild(*go, {1, 0, 0});
    Frames(1);
    // The same sum as in the smoother test: a span of length 1 holds five samples between its two
    // ends.
    EXPECT_EQ(line->positionCount(), 7);
    EXPECT_FLOAT_EQ(line->startWidth(), 0.3f);
    EXPECT_FLOAT_EQ(line->endWidth(), 0.3f);

    // Nothing moved: the drawn line is left alone (a marker written into it survives the frame).
    line->SetPosition(1, {9, 9, 9});
    Frames(1);
    EXPECT_EQ(line->GetPosition(1), Vector3(9, 9, 9));

    // Shortens the span to 0.25, where m = 1 leaves no samples. The redraw also overwrites the
    // marker at index 1.
    end.SetPosition({0.25f, 0, 0});
    Frames(1);
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), Vector3(0.25f, 0, 0));

    for (auto* child : go->GetComponentsInChildren<engine::Transform>(true))
        if (child != &go->transform())
            engine::Object::DestroyImmediate(&child->gameObject());
    Frames(1);
    // Losing all points must count as a change, or the old line would stay on screen.
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_TRUE(curved->linePositions().empty());
}

TEST_F(CurvedLineRendererTest, ArrayModeUsesListedTransformsInOrder) {
    engine::GameObject* go = nullptr;
    CurvedLineRenderer* curved = Make(go);
    curved->m_Method = LineBehaviour::Array;
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    a->transform().SetPosition({0, 0, 2});
    b->transform().SetPosition({0, 0, 0});
    AddChild(*go, {5, 5, 5}); // ignored in this mode
    curved->SetLinePoints({&a->transform(), &b->transform()});
    Frames(1);
    // A length of 2 at segment 0.15 gives m = 13, so 12 samples lie between the ends and the last
    // index is 13.
    ASSERT_EQ(line->positionCount(), 2 + 12);
    // The ends follow the order of the list: a comes first, then b.
    EXPECT_EQ(line->GetPosition(0), Vector3(0, 0, 2));
    EXPECT_EQ(line->GetPosition(13), Vector3(0, 0, 0));

    // An empty list is valid input and clears the line on the next frame.
    curved->SetLinePoints({});
    Frames(1);
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(CurvedLineRendererTest, PointsAllAtTheOriginDrawNothingAtFirst) {
    // The cache starts as zero vectors, so a line whose points all sit at the origin has not "moved".
    engine::GameObject* go = nullptr;
    Make(go);
    AddChild(*go, {0, 0, 0});
    AddChild(*go, {0, 0, 0});
    Frames(1);
    // Two points at different places would have given at least two positions on this first frame.
    EXPECT_EQ(line->positionCount(), 0);
}

} // namespace
