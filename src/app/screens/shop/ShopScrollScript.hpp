#pragma once

#include "platform/scene/Component.hpp"
#include "platform/tween/Tween.hpp"

namespace glimmerpot
{
class ScrollView;

/// Makes the scroll view "MainScrollbar" come to rest on whole pages, and turns them with the buttons "NextButton" and
/// "PrewButton". The shop has a single page at present and does without it.
class ShopScrollScript : public Component
{
public:
    /// A page outside the range means the nearest one.
    void ScrollToPage(int page);
    int CurrentPage() const { return m_page; }

    /// The number of pages.
    int ScreenSize = 9;
    /// Accepted from a template as "snap"; the pages are found from their number alone, so nothing reads it.
    float SnapValue = 0;

private:
    /// Reads "pages".
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void Update() override;

    void ShowButtons();
    float LastPage() const;

    Handle<ScrollView> MainScrollbar;
    Tween m_snap;
    float m_previousX = 0;
    int m_page = 0;
};
} // namespace glimmerpot
