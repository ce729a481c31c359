/*
 * Animates a sprite by moving the texture window of its material from cell to cell. Start gives
 * the image that material, and Update2 derives the cell from the clock alone, so no frame counter
 * is kept.
 */
#include "External_Assets/QVFX/SpriteSheetShaderUV.hpp"

#include "External_Assets/QVFX/core/RendererWrapper.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(SpriteSheetShaderUV);

AtlasPosition SpriteSheetShaderUV::Cell(int index) const
{
    // In a 4 by 4 grid starting at cell 0, index 5 is column 1, row 1. Rows count from the top but
    // offsets from the bottom, so the offset is (0.25, 0.5).
    const Vec2 size = 1.0f / Vec2(colCount, rowCount);
    const Vec2 cell(colNumber + index % colCount, rowNumber + index / colCount);
    return {{cell.x * size.x, 1 - (cell.y + 1) * size.y}, size};
}

void SpriteSheetShaderUV::Configure(const Attributes& attributes)
{
    attributes.Read("colCount", colCount);
    attributes.Read("rowCount", rowCount);
    attributes.Read("rowNumber", rowNumber);
    attributes.Read("colNumber", colNumber);
    attributes.Read("totalCells", totalCells);
    attributes.Read("fps", fps);
    // Cell divides by both counts and Update2 takes the remainder by totalCells, so none may be
    // zero.
    if (colCount < 1 || rowCount < 1 || totalCells < 1)
        attributes.Fail("needs at least one cell");
}

void SpriteSheetShaderUV::Start()
{
    m_material = Material::Create("qv/fast/SpriteAlpha");
    RendererWrapper(GetNode()).SetMaterial(m_material);
}

void SpriteSheetShaderUV::Update2()
{
    // At 2 seconds and 30 fps, frame 60 of 16 cells gives 12.
    const AtlasPosition cell = Cell(static_cast<int>(static_cast<std::int64_t>(GetTime() * fps) % totalCells));
    m_material->SetMainTextureWindow(cell._Offset, cell._Size);
}
} // namespace glimmerpot
