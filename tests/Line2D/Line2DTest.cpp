/*
 * Checks the quads of a line as numbers in Line2DMeshBuffer, then draws two Line2DRenderer lines
 * and checks material and colours. UpdateVertices also writes each point's tangent back into the
 * list it is given.
 */
#include "Line2D/Line2DRenderer.hpp"
#include "tests/support/DrawingTest.hpp"

namespace glimmerpot
{

using Line2DTest = SceneFixture;

TEST_F(Line2DTest, SegmentsAreQuadsThatMeetAlongTheTangent)
{
    Line2DMeshBuffer buffer(Build("<Mesh/>").RequireComponent<Mesh>());
    std::vector<Line2DPoint> points{{.pos = {0, 0}}};
    buffer.UpdateVertices(points, false, false, 1);
    EXPECT_TRUE(buffer.Vertices().empty());

    points = {{.pos = {0, 0}}, {.pos = {10, 0}}, {.pos = {10, 10}}};
    for (const bool straight : {false, true})
    {
        buffer.UpdateVertices(points, false, straight, 2);
        // The tangent points across the line: (0, 1) for the first segment and (-1, 0) for the
        // second. The corner takes their sum, scaled to length 1.
        EXPECT_NEAR(glm::distance(points[1].tangent, Vec2(-0.7071f, 0.7071f)), 0, 0.001);
        EXPECT_EQ(points[2].tangent, Vec2(-1, 0));
    }
    buffer.UpdateUVs(points, {1, 0}, {0.5f, 1});
    EXPECT_EQ(buffer.Vertices()[1].position, Vec2(0, -2));
    EXPECT_EQ(buffer.Vertices()[2].position, buffer.Vertices()[4].position);
    // The u coordinate starts again in each segment, so this end has 10 * 1 + 0.5 = 10.5 and not
    // 20.5.
    EXPECT_EQ(buffer.Vertices()[6].uv, Vec2(10.5f, 1));
    EXPECT_EQ(buffer.Triangles(), (std::vector{0, 2, 1, 2, 3, 1, 4, 6, 5, 6, 7, 5}));

    // Equal points give no direction, and the quad has to collapse onto the point instead of
    // filling with NaN.
    points = {{.pos = {3, 3}}, {.pos = {3, 3}}};
    buffer.UpdateVertices(points, false, false, 1);
    EXPECT_EQ(buffer.Vertices().back().position, Vec2(3, 3));
}

TEST_F(DrawingTest, LinesShareAMaterialAndAStaticOneKeepsRepeatingItsTexture)
{
    const Sprite texture = Blocks(2, {RED, GREEN});
    const auto addLine = [&] {
        auto& line = Build(R"(<Line2DRenderer points="0 0 200 0" widths="10" tilingU="0.01" isStatic="true"/>)")
                         .RequireComponent<Line2DRenderer>();
        line._Texture = texture;
        line.Refresh();
        return line.GetMeshRenderer();
    };
    const Mesh* first = addLine();
    const Mesh* second = addLine();
    Step(2);
    EXPECT_EQ(first->GetMaterial(), second->GetMaterial());
    // 75 * 0.01 is 0.75, in the green half. 125 gives 1.25, which shows red only if the texture
    // repeats.
    EXPECT_TRUE(Shows({75, 0}, GREEN));
    EXPECT_TRUE(Shows({125, 0}, RED));
}

} // namespace glimmerpot
