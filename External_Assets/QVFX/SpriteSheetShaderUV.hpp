#pragma once

#include "External_Assets/Utils/UpdateInEditor.hpp"
#include "platform/render/Material.hpp"

namespace glimmerpot
{
/// A cell of a picture, in the picture's own units from its bottom left.
struct AtlasPosition
{
    Vec2 _Offset{0, 0};
    Vec2 _Size{1, 1};
};

/// Plays the cells of a grid within one sprite, row by row from the top. All such players keep step.
class SpriteSheetShaderUV : public UpdateInEditor
{
public:
    AtlasPosition Cell(int index) const;

    int colCount = 4;
    int rowCount = 4;
    /// Of the first cell.
    int rowNumber = 0;
    int colNumber = 0;
    int totalCells = 16;
    float fps = 30;

private:
    void Configure(const Attributes& attributes) override;
    void Start() override;
    void Update2() override;

    MaterialPtr m_material;
};
} // namespace glimmerpot
