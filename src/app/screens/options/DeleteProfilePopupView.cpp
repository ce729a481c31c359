#include "app/screens/options/DeleteProfilePopupView.hpp"

#include "app/components/AnalyticsWrapper.hpp"
#include "app/components/ButtonBinding.hpp"
#include "app/components/ads/ConsentManager.hpp"
#include "app/model/user/UserModel.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <cctype>

namespace glimmerpot
{
REGISTER_COMPONENT(DeleteProfilePopupView);

namespace
{
constexpr std::string_view CONFIRMATION = "delete";
constexpr std::string_view FLASH_ID = "deleteTextAnim";
constexpr int FLASHES = 5;
} // namespace

void DeleteProfilePopupView::Awake()
{
    BindCloseButton("BackButton", "BackButtonClick");
    BindButton(*this, "DeleteButton", "DeleteButtonClick", [this] { DeleteButtonClick(); });
    BindButton(*this, "QuitButton", "QuitButtonClick", Application::Quit);
}

void DeleteProfilePopupView::Init(const ViewParams&)
{
    GetNode().Require<InputField>("InputField").SetFocused(true);
}

void DeleteProfilePopupView::DeleteButtonClick()
{
    AnalyticsWrapper::TrackSessionEnd();
    if (!CanDeleteProfile())
        return DeleteTextAnim();
    m_erasing = true;
    ConsentManager::Instance().ResetConsentInformation();
    ScreenHolder::Instance().ShowLoading();
    // A win left in the machine would be paid into the new profile on the way out.
    LevelScreenView::Instance().DestroyLevel();
    UserModel::Instance().ClearProfile([this](bool success) { OnErased(success); });
}

bool DeleteProfilePopupView::CanDeleteProfile() const
{
    const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
    return std::ranges::equal(GetNode().Require<InputField>("InputField").GetText(), CONFIRMATION, {}, lower);
}

void DeleteProfilePopupView::DeleteTextAnim()
{
    auto& info = GetNode().Require<Text>("InfoText");
    Tweens::Kill(FLASH_ID);
    Sequence flashes = Sequence(*this).SetId(FLASH_ID);
    for (int i = 0; i < FLASHES; ++i)
        flashes.Append(Tweens::Tint(info, {1, 0, 0, 1}, 0.15f)).Append(Tweens::Tint(info, Color::White(), 0.15f));
}

/// This device is erased either way. A cloud record that could not be replaced still holds the old profile, and a
/// sign-in would bring it back, so the player is told so before quitting instead of being left to think it gone.
void DeleteProfilePopupView::OnErased(bool alsoInTheCloud)
{
    if (alsoInTheCloud)
        return Application::Quit();
    ScreenHolder::Instance().HideLoading();
    GetNode().Require("Question").SetActive(false);
    GetNode().Require("CloudFailure").SetActive(true);
}
} // namespace glimmerpot
