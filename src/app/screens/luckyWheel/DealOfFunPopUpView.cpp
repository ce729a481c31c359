/*
 * Reuses the base popup's whole flow with its own product, segments and order of ids. It adds a
 * start light that goes on at every opening and off when the wheel stops.
 */
#include "app/screens/luckyWheel/DealOfFunPopUpView.hpp"

#include "app/definitions/AllDefinitions.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/payments/GameProductVo.hpp"
#include "app/screens/luckyWheel/LuckyWheel.hpp"
#include "app/screens/luckyWheel/WheelLedger.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(DealOfFunPopUpView);

void DealOfFunPopUpView::Awake()
{
    LuckyWheelPopUpView::Awake();
    // The base Awake has to run first, since it finds the wheel whose ids are replaced here.
    _WheelEngine->_Ids = {1, 4, 8, 7, 3, 10, 5, 2, 9, 6};
}

void DealOfFunPopUpView::Init(const ViewParams& initParams)
{
    SetShown("LightOnStart", true);
    LuckyWheelPopUpView::Init(initParams);
}

void DealOfFunPopUpView::SetSettings()
{
    // The list may be empty; the quote is then made with an empty product id.
    const ProfileHelper::ProductList products = ProfileHelper::GetActualDealOfFunProducts();
    m_spin = WheelLedger::Quote(PaidType(), products.empty() ? "" : products.front().GameProductId);
}

const std::vector<WheelDefinition>& DealOfFunPopUpView::Segments() const
{
    return AllDefinitions::GetWheelDealOfFunDefinitionList();
}

void DealOfFunPopUpView::SpinCompleted(int id)
{
    SetShown("LightOnStart", false);
    LuckyWheelPopUpView::SpinCompleted(id);
}
} // namespace glimmerpot
