/*
 * Lets the content scroll freely and, once it rests, eases it to the nearest page. Update compares
 * the content's position with that of the frame before; a held pointer stops the easing. The
 * buttons and the snapping share ScrollToPage, which keeps m_page in range and replaces the
 * running tween.
 */
#include "app/screens/shop/ShopScrollScript.hpp"

#include "app/components/ButtonBinding.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Input.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/ScrollView.hpp"

#include <algorithm>
#include <cmath>

namespace glimmerpot
{
REGISTER_COMPONENT(ShopScrollScript);

namespace
{
constexpr float TURN_SECONDS = 0.3f;
/// Content that moves less than this in a frame has come to rest.
constexpr float RESTING_DISTANCE = 20;
} // namespace

void ShopScrollScript::Configure(const Attributes& attributes)
{
    attributes.Read("pages", ScreenSize);
    attributes.Read("snap", SnapValue);
}

void ShopScrollScript::Awake()
{
    MainScrollbar = GetNode().Require<ScrollView>("MainScrollbar");
    // Starting from the actual position keeps the first Update from measuring a jump that never
    // happened.
    m_previousX = MainScrollbar->Content().LocalPosition().x;
    BindButton(*this, "NextButton", "NextButtonClick", [this] { ScrollToPage(m_page + 1); });
    BindButton(*this, "PrewButton", "PrewButtonClick", [this] { ScrollToPage(m_page - 1); });
}

void ShopScrollScript::Update()
{
    ShowButtons();
    const float x = MainScrollbar->Content().LocalPosition().x;
    const bool isResting = std::abs(x - std::exchange(m_previousX, x)) < RESTING_DISTANCE;
    // The pointer comes first, so that a tween never pulls the content out of the player's hand.
    if (Input::IsPointerDown())
        m_snap.Kill();
    else if (isResting && !m_snap.IsActive())
        ScrollToPage(static_cast<int>(std::lround(MainScrollbar->NormalizedPosition() * LastPage())));
}

/// Beyond the second page the buttons stay as they are.
void ShopScrollScript::ShowButtons()
{
    if (m_page > 1)
        return;
    GetNode().Require("NextButton").SetActive(m_page == 0);
    GetNode().Require("PrewButton").SetActive(m_page == 1);
}

void ShopScrollScript::ScrollToPage(int page)
{
    // The lower bound is applied last, so even a ScreenSize of 0 gives page 0 and not -1.
    m_page = std::max(std::min(page, ScreenSize - 1), 0);
    m_snap.Kill();
    m_snap = Tweens::Value(*this, MainScrollbar->NormalizedPosition(), static_cast<float>(m_page) / LastPage(),
                           TURN_SECONDS, [this](float position) { MainScrollbar->SetNormalizedPosition(position); })
                 .SetEase(Ease::Linear);
}

float ShopScrollScript::LastPage() const
{
    // Pages lie at m_page / LastPage() on a scale from 0 to 1. With 9 pages, a rest at 0.4 gives
    // 0.4 * 8 = 3.2, so page 3, at 0.375. The minimum of 1 avoids dividing by zero when there is a
    // single page.
    return static_cast<float>(std::max(ScreenSize - 1, 1));
}
} // namespace glimmerpot
