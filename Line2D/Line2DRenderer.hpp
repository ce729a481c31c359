#pragma once

#include "Line2D/Line2DMeshBuffer.hpp"

#include <optional>

namespace glimmerpot
{

/// A textured line whose points each have a width and a colour. It draws through a `Mesh` on its node.
class Line2DRenderer : public Component
{
public:
    /// Rebuilds the whole line at once.
    void UpdateCompleteLine();
    void Apply() { UpdateCompleteLine(); }
    /// Takes the shared material for the texture and the two switches.
    void Refresh();

    /// The mesh both holds and draws the line, so the two are the same.
    Mesh* GetMeshFilter() const { return m_meshRenderer.Get(); }
    Mesh* GetMeshRenderer() const { return m_meshRenderer.Get(); }

    bool useWorldSpace = false;
    bool useStraightTangent = false;
    bool isStatic = false; ///< Builds the line once and then disables itself.
    // What is rebuilt every frame.
    bool updateVerts = true;
    bool updateUvs = true;
    bool updateColors = true;
    float offsetU = 0;
    float offsetV = 0;
    float tilingU = 1;
    float tilingV = 1;
    std::vector<Line2DPoint> points;
    Color colorTint;
    float widthMultiplier = 1;
    Sprite _Texture;
    bool _Colorize = false;
    bool _BlendModeAdd = false;
    int _LayerOrder = 0;

private:
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Start() override;
    void Update() override { Rebuild(updateVerts, updateUvs, updateColors); }
    void OnDisable() override;

    void ConfigurePoints(const Attributes& attributes);
    void Rebuild(bool vertices, bool uvs, bool colors);

    Handle<Mesh> m_meshRenderer;
    std::optional<Line2DMeshBuffer> m_lineMeshBuffer;
};

} // namespace glimmerpot
