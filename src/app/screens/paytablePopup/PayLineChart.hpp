#pragma once

#include "platform/core/Color.hpp"
#include "platform/core/Geometry.hpp"
#include "platform/scene/Component.hpp"

namespace glimmerpot
{
class MachineRules;
struct LineDefinitionVo;

/// A small picture of every pay line, spread over its node in rows of "columns". A cell of a picture measures "cell".
/// The lines show in their own colours unless "color" gives one for all.
class PayLineChart : public Component
{
public:
    void Fill(const MachineRules& rules);

private:
    void Configure(const Attributes& attributes) override;
    void DrawLine(Node& diagram, const LineDefinitionVo& line, int rows) const;

    int m_columns = 5;
    Vec2 m_cell{14, 11};
    std::optional<Color> m_color;
};
} // namespace glimmerpot
