/*
 * Drives the options popup and what it leads to (exit, credits, profile deletion, the code
 * console) by taps and typed text, then checks the profile, the sprites and the layout. Press
 * opens the menu and leaves its popups open, while Console goes through Press and closes them
 * again, so that calls of Console can follow one another. Restarts separate what was really stored
 * from what merely stood in memory. The layout tests resize the window and compare world
 * rectangles.
 */
#include "app/model/BetInfoVo.hpp"
#include "app/model/GameModel.hpp"
#include "platform/core/Files.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "tests/support/MachineTest.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
namespace
{
class Options : public MachineTest
{
protected:
    // With the welcome bonus marked as collected, its popup does not come between the taps of a
    // test.
    void SetUp() override { Drive("lobby\n set WelcomeBonusCollected 1"); }

    // Nothing may cover MenuButton when this is called. The options popup stays open afterwards,
    // so a caller that presses again has to go back first.
    void Press(std::string_view button) { Drive(fmt::format("tap MenuButton\n wait 1\n tap {}\n wait 1", button)); }

    /// Runs one line in the console, checks a condition of the driver, and closes the popups again.
    void Console(std::string_view line, std::string_view condition)
    {
        Press("InsertCodeButton");
        // The condition is checked while the answer is still on screen. The two backs close the
        // console and the options popup beneath it, and the last check ensures that the next Press
        // finds MenuButton uncovered.
        Drive(fmt::format("type {}\n tap SendButton\n expect {}\n back\n back\n expect popups == []", line, condition));
    }

    void Configure(std::string_view settings)
    {
        // The file is replaced whole, so a setting from an earlier call is gone unless it is given
        // again. The restart makes the game take up the new one.
        Files::Replace(DataPath() + "/settings.json", std::string(settings));
        Drive("restart\n lobby");
    }
};

TEST_F(Options, ExitSavesTheSwitchesAndTheProfile)
{
    Press("SoundButton");
    // The balance changes only after the exit question is open, so YES has to save the profile as
    // it is then, not as it was at the tap on ExitButton.
    Drive("tap NotifButton\n tap ExitButton\n wait 1\n set SoftCurrency 777\n tap YesButton\n expect quit == true\n"
          "restart\n lobby");
    const NewGameStateVo& state = GameModel::Instance()._GameStateVo;
    // One tap on SoundButton turns off both sound and music, and NotifButton the third flag; the
    // expression is false only when all three are off.
    EXPECT_FALSE(state.IsSoundEnabled || state.IsMusicEnabled || state.IsNotificationsEnabled);
    EXPECT_EQ(Balance(), 777);
}

TEST_F(Options, EachSwitchsIconIsStruckOffWithItAlsoWhenThePopupOpensAgain)
{
    const auto icon = [](std::string_view button) {
        return Root().Require<Image>(fmt::format("OptionsPopup/{}/Icon", button)).GetSprite();
    };
    Press("SoundButton");
    EXPECT_EQ(icon("SoundButton"), Sprite::Load("shell/icon-sound-off"));
    EXPECT_EQ(icon("NotifButton"), Sprite::Load("shell/icon-bell"));
    // Closing and reopening the popup means that the struck-off sound icon has to come from the
    // stored setting, not from the tap.
    Drive("back\n wait 1");
    Press("NotifButton");
    EXPECT_EQ(icon("SoundButton"), Sprite::Load("shell/icon-sound-off"));
    EXPECT_EQ(icon("NotifButton"), Sprite::Load("shell/icon-bell-off"));
    Drive("tap SoundButton");
    EXPECT_EQ(icon("SoundButton"), Sprite::Load("shell/icon-sound"));
}

TEST_F(Options, TheCreditsWaitAndThenRiseFiftyPixelsASecondOnAWindow1080High)
{
    // At 3.5 s in all, the credits have risen 100 units, which takes 2 s at 50 a second, so they
    // start after 1.5 s; the first check at 1.4 s falls just before. At half the height the
    // distances halve too: from -200 to -150.
    for (const auto& [size, scale] : {std::pair{"960x540", 0.5f}, {"1920x1080", 1.0f}})
    {
        Drive(fmt::format("resize {}\n show CreditsPopup\n wait 1.4", size));
        const Node& credits = Root().Require("ScrollerContainer");
        EXPECT_FLOAT_EQ(credits.WorldPosition().y, -400 * scale) << size;
        Drive("wait 2.1");
        EXPECT_NEAR(credits.WorldPosition().y, -300 * scale, 1) << size;
        Drive("back");
    }
}

TEST_F(Options, EveryLineOfTheCreditsPassesWholeThroughThePanelAtEverySize)
{
    // Leaves count as lines, and a node with children is only a container. The std::function has a
    // name that the lambda can call itself by.
    const std::function<void(const Node&, std::vector<const Node*>&)> collectLines = [&](const Node& node,
                                                                                         auto& lines) {
        if (node.ChildCount() == 0)
            lines.push_back(&node);
        for (int child = 0; child < node.ChildCount(); ++child)
            collectLines(node.Child(child), lines);
    };
    for (const char* size : {"960x540", "1920x1080", "2560x1440", "3840x2160"})
    {
        Drive(fmt::format("resize {}\n show CreditsPopup", size));
        const Node& credits = Root().Require("ScrollerContainer");
        std::vector<const Node*> lines;
        collectLines(credits, lines);
        std::vector<bool> passed(lines.size());
        // 56 steps of 0.5 s follow the credits for 28 s. Between two looks they rise 25 pixels at
        // a height of 1080, and a line counts once any look finds it whole within the window.
        for (int step = 0; step < 56; ++step)
        {
            Drive("wait 0.5");
            const Rect window = credits.Parent()->WorldRect();
            // The intersection equals the line's own rectangle only if no part of it is cut off. A
            // line once passed stays passed after it leaves.
            for (std::size_t line = 0; line < lines.size(); ++line)
                passed[line] =
                    passed[line] || window.Intersection(lines[line]->WorldRect()) == lines[line]->WorldRect();
        }
        for (std::size_t line = 0; line < lines.size(); ++line)
            EXPECT_TRUE(passed[line]) << size << ": line " << line << " of " << lines.size();
        Drive("back");
    }
}

TEST_F(Options, DeletingTellsWhenTheCloudCopyRemainsAndStillErasesThisDevice)
{
    // Level 9 tells the old profile from a fresh one, which starts at level 1.
    Drive("set PlayerLevel 9\n wait 2\n service cloud fail");
    Press("DeleteProfileButton");
    // The back key must not end the game here, only QuitButton does. The privacy policy and level
    // 1 after the restart show that the local profile went although the cloud failed.
    Drive("type DELETE\n tap DeleteButton\n await target QuitButton\n back\n expect quit != true\n tap QuitButton\n"
          "expect quit == true\n restart\n until PrivacyPolicyPopup\n expect profile.PlayerLevel == 1");
}

TEST_F(Options, TheConsoleSetsLevelAndCoinsOnBothBarsAndForGood)
{
    Drive("open Zozidida");
    // The word after the number is ignored.
    Console("pimrofat 60 x", "text MessageText has Set Level 60");
    // Five billion does not fit in 32 bits, so the amount must stay 64 bits wide from the typed
    // text to the bar and the profile.
    Console("dulmakor 5000000000", "text MessageText has Set Coins 5000000000");
    Drive("expect text LevelText == 60\n expect shown_balance == 5000000000");
    // A bet chosen at the old level has to move into the new level's range: up to the minimum
    // after the rise to 60, and down to the maximum after the fall to 1.
    EXPECT_GE(Bet(), ProfileHelper::BetInfo().MinBet);
    Console("pimrofat 1", "text MessageText has Set Level 1");
    EXPECT_LE(Bet(), ProfileHelper::BetInfo().MaxSuperBet);
    Console("pimrofat 7", "text MessageText has Set Level 7");
    // Killed, the game gets no orderly exit, so the commands themselves must have stored their
    // values.
    Drive("restart killed\n lobby\n expect profile.PlayerLevel == 7\n expect profile.SoftCurrency == 5000000000");
}

TEST_F(Options, TheConsoleRefusesBadNumbersAndIgnoresOtherWords)
{
    const std::int64_t before = Balance();
    // 3000000000 is above the largest 32-bit int, 2147483647, and the twenty nines are beyond 64
    // bits; both must be refused, not wrapped into a valid number.
    for (const char* line : {"pimrofat 0", "pimrofat 3000000000", "dulmakor -1", "dulmakor 99999999999999999999"})
        Console(line, "text MessageText has Refused");
    // No number at all ends the command in silence.
    for (const char* line : {"pimrofat", "pimrofat  5", "dulmakor 1x", "hovapek x", "Pimrofat 5"})
        Console(line, "not shown MessageText");
    EXPECT_EQ(ProfileHelper::GetPlayerLevel(), 1);
    EXPECT_EQ(Balance(), before);
}

TEST_F(Options, TheConsoleQuitsOnceItHasClearedTheProfile)
{
    Drive("set PlayerLevel 9\n open Zozidida");
    Press("InsertCodeButton");
    Drive("type fobinut\n enter\n await quit == true\n restart\n until PrivacyPolicyPopup\n"
          "expect profile.PlayerLevel == 1");
}

TEST_F(Options, ADeploymentChangesTheConsolesWordsOrRemovesIt)
{
    Configure(R"({"consoleSetLevel": "climb"})");
    // The configured word replaces the built-in one, so the old word leaves the level at 1.
    Console("pimrofat 5", "profile.PlayerLevel == 1");
    Console("climb 5", "profile.PlayerLevel == 5");
    Configure(R"({"console": "off"})");
    // The popup is shown directly, past its hidden button, to prove that the words are dead too.
    // The replaced file no longer renames pimrofat, so a live console would set level 9 here.
    Drive("tap MenuButton\n expect not shown InsertCodeButton\n show ServiceKeyPopup\n type pimrofat 9\n enter\n"
          "expect profile.PlayerLevel == 5");
}
TEST_F(Options, TheConsoleListsItsWordsOnceInThePopupAndTheOffersOverThem)
{
    // The word trumb is sent twice because its list must not appear twice; vakelud then adds the
    // offers.
    Press("InsertCodeButton");
    // A word's button writes the word into the field; alone, it is passed over in silence.
    Drive("type trumb\n tap SendButton\n type trumb\n tap SendButton\n tap pimrofat\n"
          "expect text Typed has pimrofat\n tap SendButton\n expect not shown Answer\n"
          "expect profile.PlayerLevel == 1\n tap vakelud\n tap SendButton");
    // The buttons stand in the popup itself, the words from the top down and the offers over them.
    const Node& popup = Root().Require("ServiceKeyPopup");
    std::vector<std::string> listed;
    for (int i = 0; i < popup.ChildCount(); ++i)
    {
        const Node& button = popup.Child(i);
        if (!button.GetComponent<Button>())
            continue;
        // The seven words take k from 0 to 6, so y runs from 240 down to 60. The offers start
        // again at the top: the ninth button has index 8, k = 1 and y = 210.
        const float k = static_cast<float>(listed.size() < 7 ? listed.size() : listed.size() - 7);
        EXPECT_EQ(button.LocalPosition(), Vec2(10, 240 - 30 * k)) << button.Name();
        listed.push_back(button.Name());
    }
    // Stops the test here on a short list, since begin() + 7 below would run past its end. More
    // than seven also means that at least one offer is listed.
    ASSERT_GT(listed.size(), 7u);
    EXPECT_EQ(
        std::vector(listed.begin(), listed.begin() + 7),
        (std::vector<std::string>{"pimrofat", "dulmakor", "wespary", "fobinut", "gralmoniq", "hovapek", "vakelud"}));
}

TEST_F(Options, TheConsolesPanelKeepsClearOfItsListsAtEveryAspect)
{
    Press("InsertCodeButton");
    Drive("type trumb\n tap SendButton\n tap vakelud\n tap SendButton");
    Drive("tap Inputfield");
    // Seven strokes rub out the seven letters of vakelud, should the field still hold them, so
    // that the next command is typed into an empty field.
    for (int i = 0; i < 7; ++i)
        Drive("backspace");
    // The oversized number is there to bring up Answer, which takes part in the layout checks
    // below.
    Drive("type pimrofat 99999999999\n tap SendButton\n expect shown Answer");
    const Node& popup = Root().Require("ServiceKeyPopup");
    // The same height at 16:9, 20:9 and 4:3, so only the width changes what room the lists have
    // beside the panel.
    for (const char* window : {"1920x1080", "2400x1080", "1440x1080"})
    {
        SCOPED_TRACE(window);
        Drive(fmt::format("resize {}\n wait 0.5", window));
        for (int i = 0; i < popup.ChildCount(); ++i)
        {
            const Node& button = popup.Child(i);
            if (!button.GetComponent<Button>())
                continue;
            for (const char* part : {"Panel", "Ribbon", "CloseButton"})
                EXPECT_TRUE(button.WorldRect().Intersection(popup.Require(part).WorldRect()).IsEmpty())
                    << button.Name() << " covers " << part;
        }
        // And within the panel, the field, SEND and the answer stand apart.
        const std::vector<std::string> parts{"Ribbon", "Inputfield", "SendButton", "Answer"};
        // Starting b after a compares each pair once and no part with itself: six pairs for four
        // parts.
        for (std::size_t a = 0; a < parts.size(); ++a)
            for (std::size_t b = a + 1; b < parts.size(); ++b)
                EXPECT_TRUE(
                    popup.Require(parts[a]).WorldRect().Intersection(popup.Require(parts[b]).WorldRect()).IsEmpty())
                    << parts[a] << " covers " << parts[b];
    }
}
} // namespace
} // namespace glimmerpot
