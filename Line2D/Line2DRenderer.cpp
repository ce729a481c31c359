/*
 * Feeds a list of points to a `Line2DMeshBuffer` and gives the mesh its material. `Awake` creates
 * the mesh and the buffer, so it must come before anything that draws; `Start` builds the whole
 * line, and `Update` then rebuilds the parts whose switches are on. A static line stops after
 * `Start`, and later changes to its fields show once `UpdateCompleteLine` is called.
 */
#include "Line2D/Line2DRenderer.hpp"

#include "External_Assets/QVFX/core/MaterialStorage.hpp"
#include "platform/render/RenderAttributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(Line2DRenderer);

namespace
{

/// The last value of a list stands for all further points.
template <class T>
T ValueFor(std::size_t point, const std::vector<T>& values, T fallback)
{
    // Widths {1, 3} give four points 1, 3, 3, 3. The test for an empty list comes first because
    // `size() - 1` would wrap round.
    return values.empty() ? fallback : values[std::min(point, values.size() - 1)];
}

} // namespace

void Line2DRenderer::Refresh()
{
    // Without a texture the sorting order is left as it is too, not just the material.
    if (!_Texture || !m_meshRenderer)
        return;
    m_meshRenderer->SetMaterial(MaterialStorage::Get(_Texture, _Colorize, _BlendModeAdd));
    GetNode().SetSortingOrder(_LayerOrder);
}

void Line2DRenderer::Configure(const Attributes& attributes)
{
    ConfigurePoints(attributes);
    attributes.Read("useWorldSpace", useWorldSpace);
    attributes.Read("useStraightTangent", useStraightTangent);
    attributes.Read("isStatic", isStatic);
    attributes.Read("updateVerts", updateVerts);
    attributes.Read("updateUvs", updateUvs);
    attributes.Read("updateColors", updateColors);
    attributes.Read("offsetU", offsetU);
    attributes.Read("offsetV", offsetV);
    attributes.Read("tilingU", tilingU);
    attributes.Read("tilingV", tilingV);
    attributes.Read("colorTint", colorTint);
    attributes.Read("widthMultiplier", widthMultiplier);
    ReadSprite(attributes, "texture", _Texture);
    attributes.Read("colorize", _Colorize);
    attributes.Read("blendModeAdd", _BlendModeAdd);
    // The default is the node's present order, so `Refresh` changes nothing when the attribute is
    // absent.
    _LayerOrder = attributes.Get("layerOrder", GetNode().SortingOrder());
}

void Line2DRenderer::ConfigurePoints(const Attributes& attributes)
{
    std::vector<Vec2> positions;
    ReadPoints(attributes, "points", positions);
    const auto widths = attributes.Get<std::vector<float>>("widths", {});
    const auto colors = attributes.Get<std::vector<Color>>("colors", {});
    for (std::size_t i = 0; i < positions.size(); ++i)
        points.push_back({positions[i], ValueFor(i, widths, 1.0f), ValueFor(i, colors, Color::White())});
}

void Line2DRenderer::Awake()
{
    m_meshRenderer = GetNode().GetOrAddComponent<Mesh>();
    m_lineMeshBuffer.emplace(*m_meshRenderer);
}

void Line2DRenderer::Start()
{
    // An empty list becomes an upright line of length 1. A single point is kept, but makes no
    // segment and so builds nothing.
    if (points.empty())
        points = {{.pos = {0, 1}}, {.pos = {0, 2}}};
    UpdateCompleteLine();
    if (isStatic)
        SetEnabled(false);
}

void Line2DRenderer::OnDisable()
{
    // A static line disables itself and must go on showing its texture.
    if (m_meshRenderer && !isStatic)
        m_meshRenderer->SetMaterial(nullptr);
}

void Line2DRenderer::UpdateCompleteLine()
{
    // The buffer is empty until `Awake`, so an earlier call from outside does nothing.
    if (!m_lineMeshBuffer || points.size() < 2)
        return;
    m_lineMeshBuffer->UpdateLine(points, offsetU, tilingU, offsetV, tilingV, useWorldSpace, useStraightTangent,
                                 colorTint, widthMultiplier);
    m_lineMeshBuffer->Apply();
}

// Uses the buffer without a test, so it must not run before `Awake`. With all three switches off
// nothing is marked dirty, and `Apply` sends nothing.
void Line2DRenderer::Rebuild(bool vertices, bool uvs, bool colors)
{
    if (vertices)
        m_lineMeshBuffer->UpdateVertices(points, useWorldSpace, useStraightTangent, widthMultiplier);
    if (uvs)
        m_lineMeshBuffer->UpdateUVs(points, {offsetU, offsetV}, {tilingU, tilingV});
    if (colors)
        m_lineMeshBuffer->UpdateColors(points, colorTint);
    m_lineMeshBuffer->Apply();
}

} // namespace glimmerpot
