/*
 * Adds driver words that open a view and wait for it, and state fields that report the open screen
 * and popups. TopView decides what counts as on top; Until polls it, and Show ends by calling
 * Until. The constants at the end register everything while the program's statics are initialised.
 */
#include "app/screens/ScreenHolder.hpp"
#include "platform/scene/Templates.hpp"
#include "tools/drive/Driver.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace glimmerpot
{
namespace
{
// A popup's id wins over the screen's, which counts only while no popup id is set. Empty before a
// ScreenHolder exists.
std::string_view TopView()
{
    const ScreenHolder* navigator = ScreenHolder::Find();
    if (!navigator)
        return {};
    return navigator->TopPopupId().empty() ? navigator->CurrentScreenId() : navigator->TopPopupId();
}

void Until(Driver& driver, const Arguments& arguments)
{
    const std::string view = arguments.Text(0);
    const double patience = arguments.Count() > 1 ? arguments.Seconds(1) : Driver::DEFAULT_PATIENCE;
    // TopView is read again for the message, so a timeout names the view that is there instead.
    if (!driver.WaitFor([&] { return TopView() == view; }, patience))
        throw DriverError(fmt::format("\"{}\" is on top", TopView()));
}

void Show(Driver& driver, const Arguments& arguments)
{
    const std::string view = arguments.Text(0);
    if (!Templates::Exists(view))
        throw DriverError("there is no such view");
    if (!ScreenHolder::Find())
        throw DriverError("the game has not started yet");
    ScreenHolder::Instance().ShowScreen(view);
    // Until reads the same arguments, so Show returns once the view is on top and throws if that
    // takes too long.
    Until(driver, arguments);
}

Answer Screen(Driver&)
{
    const ScreenHolder* navigator = ScreenHolder::Find();
    return navigator ? navigator->CurrentScreenId() : "";
}

Answer Popups(Driver&)
{
    Answer ids = Answer::array();
    if (const ScreenHolder* navigator = ScreenHolder::Find())
        for (const ScreenHolder::Item& popup : navigator->_openedPopups)
            ids.push_back(popup->ScreenId);
    return ids;
}

const bool WORDS = Vocabulary::AddWords({{"until", "VIEW [S]", Until}, {"show", "VIEW", Show}});
const bool FIELDS = Vocabulary::AddStateFields({{"screen", Screen}, {"popups", Popups}});
} // namespace
} // namespace glimmerpot
