#include "game/components/FeatureWindow.hpp"

#include "External_Assets/Utils/TextHelper.hpp"
#include "app/components/BlurredBackdrop.hpp"
#include "app/model/SoundModel.hpp"
#include "game/LevelEngine.hpp"
#include "game/components/ListaBotScript.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/Tweens.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(FeatureWindow);

namespace
{
constexpr float BACKDROP_BRIGHTNESS = 0.55f;
constexpr float POP_TIME = 0.5f;
constexpr float SLIDE_TIME = 0.4f;
/// In the stage's units. World units are the window's pixels, and from a world height of 800 a panel would start a
/// good part in view on any window much larger than the design size, 1080 high among them.
constexpr float SLIDE_HEIGHT = 800;
constexpr float COUNT_START = 0.5f;
constexpr float COUNT_TIME = 1;
} // namespace

void FeatureWindow::Configure(const Attributes& attributes)
{
    attributes.Read("entrance", m_entrance,
                    {{"pop", Entrance::Pop}, {"slide", Entrance::Slide}, {"none", Entrance::None}});
    attributes.Read("openingCredit", m_openingCredit, {{"empty", OpeningCredit::Empty}, {"zero", OpeningCredit::Zero}});
}

void FeatureWindow::Awake()
{
    m_panels = GetNode().Children();
    m_backdrop = &BlurredBackdrop::CreateBehind(GetNode());
    GetNode().SetActive(false);
}

LevelEngine& FeatureWindow::Machine() const
{
    return *GetNode().GetComponentInParents<LevelEngine>();
}

Sequence& FeatureWindow::ShowPanel(std::string_view panel)
{
    HideAll();
    Machine().RefreshTimeScale(false);
    RenderBackground();

    Node& shown = GetNode().Require(panel);
    for (Node* each : m_panels)
        each->SetActive(each == &shown);
    GetNode().SetActive(true);

    m_showing = Machine().NewSequence();
    if (m_entrance != Entrance::None)
        m_showing.Insert(0, Enter(shown));
    return m_showing;
}

Sequence& FeatureWindow::ShowPanelFor(std::string_view panel, float seconds, std::function<void()> onClosed)
{
    return ShowPanel(panel).InsertCallback(seconds, [this, onClosed = std::move(onClosed)] {
        HideAll();
        onClosed();
    });
}

Sequence& FeatureWindow::ShowFinalWinWindow(std::string_view panel, std::int64_t winCredit, float seconds,
                                            std::function<void()> onClosed, std::string_view labelName)
{
    auto& label = GetNode().Require(panel).Require<TextHelper>(labelName);
    label.SetPrefix("$");
    label.StopTweeen();
    // The count starts from 0 whatever the label shows until then.
    label.SetNumber(0);
    if (m_openingCredit == OpeningCredit::Empty)
        label.SetText("");
    // The count is part of the window's timeline, so that it waits with it while the machine is hidden.
    return ShowPanelFor(panel, seconds, std::move(onClosed)).Insert(COUNT_START, label.CountTo(winCredit, COUNT_TIME));
}

void FeatureWindow::OnDestroy()
{
    m_showing.Kill();
}

void FeatureWindow::HideAll()
{
    if (!GetNode().IsActive())
        return;
    m_showing.Kill();
    m_backdrop->Release();
    GetNode().SetActive(false);
    Machine().ListaBot->GetNode().SetActive(true);
}

void FeatureWindow::RenderBackground()
{
    m_backdrop->Capture(BACKDROP_BRIGHTNESS);
    Machine().ListaBot->GetNode().SetActive(false);
}

Tween FeatureWindow::Enter(Node& panel) const
{
    if (m_entrance == Entrance::Slide)
    {
        panel.SetLocalY(SLIDE_HEIGHT);
        return Tweens::LocalMoveY(panel, 0, SLIDE_TIME);
    }
    PlaySound(&SoundModel::LevelUpFanfare);
    panel.SetScale(0);
    return Tweens::Scale(panel, 1, POP_TIME).SetEase(Ease::OutBack);
}
} // namespace glimmerpot
