/*
 * Connects an input line to the console: a line goes to Run by the button or by submitting the
 * field, and the replies come back through the console's signals, which show a message or fill the
 * popup with buttons. Awake adds the listeners, and Init then empties the line and the answer, so
 * a new opening shows no old reply. The buttons stay once they are built.
 */
#include "app/screens/options/ServiceKeyView.hpp"

#include "app/components/ButtonBinding.hpp"
#include "app/definitions/AllDefinitions.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/specialOffer/SpecialOfferDefinition.hpp"
#include "app/specialOffer/SpecialOfferManager.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"

#include <utility>

namespace glimmerpot
{
REGISTER_COMPONENT(ServiceKeyView);

namespace
{
/// Where the first button of a list stands in the popup, and how far below it each next one.
constexpr Vec2 FIRST_BUTTON{10, 240};
constexpr float BUTTON_PITCH = 30;
} // namespace

void ServiceKeyView::Awake()
{
    BindCloseButton("CloseButton", "OnCloseButtonClick");
    BindButton(*this, "SendButton", "OnSendButtonClick", [this] { OnSendButtonClick(); });
    GetNode().Require<InputField>("Inputfield").SignalSubmit.AddListener(this, [this] { OnSendButtonClick(); });
    m_console.SignalMessage.AddListener(this, [this](const std::string& message) { ShowMessage(message); });
    m_console.SignalListWords.AddListener(this, [this](const auto& words) { ListWords(words); });
    m_console.SignalListOffers.AddListener(this, [this] { ListOffers(); });
}

void ServiceKeyView::Init(const ViewParams& initParams)
{
    PopupView::Init(initParams);
    GetNode().Require<InputField>("Inputfield").SetText("");
    GetNode().Require<InputField>("Inputfield").SetFocused(true);
    ShowMessage("");
}

// An empty message hides the "Answer" node altogether, not just its text.
void ServiceKeyView::ShowMessage(const std::string& message)
{
    GetNode().Require<Text>("MessageText").SetText(message);
    GetNode().Require("Answer").SetActive(!message.empty());
}

void ServiceKeyView::OnSendButtonClick()
{
    m_console.Run(GetNode().Require<InputField>("Inputfield").GetText());
}

void ServiceKeyView::ListWords(const std::vector<std::string>& words)
{
    // A choice only fills in the word and does not send it, so that an argument can still be typed
    // after it.
    List(m_listedWords, words, [this](const std::string& word) {
        auto& field = GetNode().Require<InputField>("Inputfield");
        field.SetText(word);
        field.SetFocused(true);
    });
}

void ServiceKeyView::ListOffers()
{
    std::vector<std::string> ids;
    for (const SpecialOfferDefinition& offer : AllDefinitions::GetSpecialOfferDefinitions())
        ids.push_back(offer._SpecialOfferId);
    List(m_listedOffers, ids, [](const std::string& id) {
        // The closing comes first: the other way round, it would also close a popup that the new
        // offer opens.
        ScreenHolder::Instance().CloseAllPopups();
        SpecialOfferManager::Instance().CreateOffer(id, 0);
    });
}

void ServiceKeyView::List(bool& listed, const std::vector<std::string>& labels, const Choice& onChoice)
{
    // Each list brings its own flag, so a repeated command adds no second set of buttons, while
    // words and offers do not block each other.
    if (std::exchange(listed, true))
        return;
    for (std::size_t k = 0; k < labels.size(); ++k)
    {
        const std::string& label = labels[k];
        Node& button = Templates::Instantiate("Prefabs/ConsoleButton", GetNode());
        button.SetName(label);
        // With k = 0, 1 and 2 the buttons stand at y = 240, 210 and 180.
        button.SetLocalPosition(FIRST_BUTTON - Vec2(0, BUTTON_PITCH * static_cast<float>(k)));
        button.Require<Text>("Label").SetText(label);
        // Both captures are copies, because the labels can be a local vector of the caller, as in
        // ListOffers, and are gone by the time of the click.
        button.RequireComponent<Button>().SignalClick.AddListener(this, [onChoice, label] { onChoice(label); });
    }
}
} // namespace glimmerpot
