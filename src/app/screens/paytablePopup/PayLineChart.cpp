/*
 * Draws one small diagram for each pay line and lays the diagrams out as a centred grid. Fill
 * places the diagrams and DrawLine the cells within one, and both use FieldCenter, which counts
 * rows from the bottom.
 */
#include "app/screens/paytablePopup/PayLineChart.hpp"

#include "game/common/MachineRules.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Image.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(PayLineChart);

namespace
{
constexpr Color UNLIT{1, 1, 1, 0.16f};

/// The middle of one field of a grid that is centred on the origin. Row 0 is the bottom one.
Vec2 FieldCenter(Vec2 columnAndRow, Vec2 fieldCounts, Vec2 fieldSize)
{
    // In a grid of 5 by 3 the middle field is (2, 1), so field (0, 0) of size 14 by 11 lies at
    // (-28, -11).
    return (columnAndRow - (fieldCounts - 1.0f) / 2.0f) * fieldSize;
}
} // namespace

void PayLineChart::Configure(const Attributes& attributes)
{
    attributes.Read("columns", m_columns);
    attributes.Read("cell", m_cell);
    if (Color color; attributes.Read("color", color))
        m_color = color;
}

void PayLineChart::Fill(const MachineRules& rules)
{
    const auto count = static_cast<int>(rules.Lines().size());
    // Rounds up, so that a partly filled row counts: 12 lines in 5 columns take (12 + 4) / 5 = 3
    // rows. "columns" must be at least 1.
    const int rows = (count + m_columns - 1) / m_columns;
    const Vec2 fields(m_columns, rows);

    GetNode().DestroyChildren();
    for (int line = 0; line < count; ++line)
    {
        Node& diagram = GetNode().CreateChild("Line " + std::to_string(line + 1));
        diagram.SetLocalPosition(
            FieldCenter(Vec2(line % m_columns, rows - 1 - line / m_columns), fields, GetNode().Size() / fields));
        DrawLine(diagram, rules.Lines()[line], rules.Info().rows);
    }
}

void PayLineChart::DrawLine(Node& diagram, const LineDefinitionVo& line, int rows) const
{
    const Sprite sprite = Sprite::Load("machine/diagram-cell");
    const auto reels = static_cast<int>(line.Path.size());
    for (int reel = 0; reel < reels; ++reel)
        for (int row = 0; row < rows; ++row)
        {
            Node& cell = diagram.CreateChild("Cell");
            cell.SetLocalPosition(FieldCenter(Vec2(reel, row), Vec2(reels, rows), m_cell));
            cell.SetSize(m_cell);
            auto& image = cell.AddComponent<Image>();
            image.SetSprite(sprite);
            // A path holds one row for each reel, so at most one cell of a column is lit.
            image.SetColor(line.Path[reel] == row ? m_color.value_or(line.Color) : UNLIT);
        }
}
} // namespace glimmerpot
