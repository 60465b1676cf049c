// The chat screen: flood control, whisper parsing and sending, the name tap, the tabs and a new visit.
#include <gtest/gtest.h>

#include "ui/popup/Chat.hpp"
#include "ui/popup/ChatWhisper.hpp"
#include "ui/town/TownFixture.hpp"

namespace {

using ui::popup::Chat;

// Opens the chat from the town, as a player would. The scene list owns the Chat; the pointer here
// is null if the scene is missing or of another type, which the first test checks.
struct ChatScreenTest : towntest::TownFixture {
    Chat* chat = nullptr;

    ChatScreenTest() {
        client.masterData.update(user(5, {}));
        enterTown();
        go(&libs::utils::MyLink::goChat);
        chat = dynamic_cast<Chat*>(loop.scenes().scene(Chat::kSceneName));
    }
    platform::DesktopNativeUi& nativeUi() { return t.platform().services.nativeUi; }
    void say(const std::string& text) {
        // The hint sits in the field as text, so focus has to clear it before setText; advance(0)
        // lets the focus change take effect without using up time that flood control counts.
        if (chat->showsHint()) {  // the first edit takes the hint away
            nativeUi().setKeyboardFocus(chat->field());
            loop.advance(0);
        }
        chat->field()->setText(text);
        chat->send();
    }
};

// Six lines, one second apart, use up the allowance: the sixth is shown and starts the ban. A line
// sent during the ban is replaced by a notice without a sender in every channel, so list 0 holds 6
// + 1 = 7 lines.
TEST_F(ChatScreenTest, TheSeventhLineWithinTheBanShowsTheBanLineEverywhere) {
    ASSERT_NE(chat, nullptr);
    for (int i = 0; i < 6; ++i) {
        say("hello " + std::to_string(i));
        loop.advance(1000);
    }
    EXPECT_EQ(chat->lines(0).size(), 6u);  // the sixth is still shown
    EXPECT_FALSE(chat->able());
    // Some 31 seconds after the sixth line the ban still holds.
    loop.advance(30000);
    say("seventh");
    const std::string ban = client.text.getName("UI", "CHAT_INPUT_BAN");
    for (int c = 0; c < Chat::kChannels; ++c) {
        ASSERT_FALSE(chat->lines(c).empty());
        EXPECT_EQ(chat->lines(c).back().text, ban);
        EXPECT_EQ(chat->lines(c).back().name, "");
    }
    EXPECT_EQ(chat->lines(0).size(), 7u);  // the line itself went nowhere
    loop.advance(Chat::speakWait);
    EXPECT_TRUE(chat->able());
    say("again");
    EXPECT_EQ(chat->lines(0).back().text, "again");
}

TEST_F(ChatScreenTest, AWhisperGoesToTheAllAndWhisperListsAndKeepsItsTarget) {
    chat->selectTab(2);
    // The first word is the target and the rest is the message. The field keeps "Bob " afterwards,
    // so the next whisper can be typed straight away.
    say("Bob hi there");
    ASSERT_EQ(chat->lines(0).size(), 1u);
    ASSERT_EQ(chat->lines(2).size(), 1u);
    EXPECT_EQ(chat->lines(2)[0].name, client.text.getName("UI", "CHAT_WHISPER_TO", {"Bob"}));
    EXPECT_EQ(chat->lines(2)[0].text, "hi there");
    EXPECT_EQ(chat->lines(0)[0].color, (libs::enum_::Rgb{255, 0, 255}));
    EXPECT_EQ(chat->field()->text(), "Bob ");
    say("Bob ");  // a target alone adds nothing
    EXPECT_EQ(chat->lines(0).size(), 1u);
    EXPECT_EQ(chat->field()->text(), "Bob ");
    say("Bob");  // a single word: nothing, and the field empties
    EXPECT_EQ(chat->lines(0).size(), 1u);
    EXPECT_EQ(chat->field()->text(), "");
}

TEST_F(ChatScreenTest, AGuildLineCountsOnceAndANameTapSwitchesToWhisper) {
    chat->selectTab(1);
    // A guild line is listed under its own tab and, in yellow, in the list of tab 0.
    say("guild news");
    EXPECT_EQ(chat->lines(1).size(), 1u);
    EXPECT_EQ(chat->lines(0)[0].color, (libs::enum_::Rgb{255, 255, 0}));
    chat->selectTab(0);
    EXPECT_TRUE(chat->showsHint());
    chat->tapName("Ann");
    EXPECT_EQ(chat->field()->text(), "Ann ");
    // The channel written to and the tab being read are separate: a name tap changes the first to
    // whisper and leaves the second at 0.
    EXPECT_EQ(chat->input(), 2);
    EXPECT_EQ(chat->tab(), 0);
    chat->field()->setText("Ann secret");
    chat->send();
    EXPECT_EQ(chat->lines(2).size(), 1u);

    chat->selectTab(0);  // the selected one: nothing changes
    EXPECT_EQ(chat->field()->text(), "Ann ");
    // The same Chat pointer is used after the return, so the scene object outlives the visit to
    // the town and has to reset its lists, tab, hint and ban itself.
    go(&libs::utils::MyLink::goTownFade);
    go(&libs::utils::MyLink::goChat);
    for (int c = 0; c < Chat::kChannels; ++c) EXPECT_TRUE(chat->lines(c).empty());
    EXPECT_EQ(chat->tab(), 0);
    EXPECT_TRUE(chat->showsHint());
    EXPECT_TRUE(chat->able());
}

TEST_F(ChatScreenTest, LeavingARaisedWindowLowersItSoTheNextEditRaisesItOnce) {
    const double lowered = chat->content()->y();
    // The dim layer is a child of the content, so its place on the screen is the sum of both y
    // values. When the content rises, the dim must move down by as much for the sum to stay the
    // same.
    const auto dimOnScreen = [&] { return chat->content()->y() + chat->content()->dim().y(); };
    const double dimStays = dimOnScreen();
    for (const int64_t afterEdit : {300, 100}) {  // left raised, then left while rising
        SCOPED_TRACE(afterEdit);
        nativeUi().setKeyboardFocus(chat->field());
        loop.advance(afterEdit);
        EXPECT_LT(chat->content()->y(), lowered);
        // Leaving must also stop a slide under way; otherwise, in the 100 ms case, it could go on
        // and move the lowered window.
        go(&libs::utils::MyLink::goTownFade);
        go(&libs::utils::MyLink::goChat);
        EXPECT_DOUBLE_EQ(chat->content()->y(), lowered);
        EXPECT_FALSE(chat->raised());
    }
    nativeUi().setKeyboardFocus(chat->field());
    loop.advance(300);
    // Exactly one kRaise: a raise left over from the earlier visits would show up as a different
    // height.
    EXPECT_DOUBLE_EQ(chat->content()->y(), lowered - Chat::kRaise);
    EXPECT_DOUBLE_EQ(dimOnScreen(), dimStays) << "the dim layer stays where it is on the screen";
}

// Where found is false, target and message are not compared.
struct WhisperCase {
    const char* text;
    bool found;
    const char* target;
    const char* message;
};

// Characters in front of the name, such as a space, "@" or "가", are skipped. The target ends at
// the first space after it, and later spaces belong to the message: "@Bob2 x y" gives "Bob2" and
// "x y".
TEST(ChatWhisper, TargetAndMessage) {
    const WhisperCase cases[] = {
        {"Bob hi", true, "Bob", "hi"},   {"Bob ", true, "Bob", ""},          {"Bob", false, "", ""},
        {" Bob hi", true, "Bob", "hi"},  {"@Bob2 x y", true, "Bob2", "x y"}, {"  ", false, "", ""},
        {"가Bob hi", true, "Bob", "hi"},
    };
    for (const auto& c : cases) {
        const auto parsed = ui::popup::whisper(c.text);
        ASSERT_EQ(parsed.has_value(), c.found) << c.text;
        if (!parsed) continue;
        EXPECT_EQ(parsed->target, c.target) << c.text;
        EXPECT_EQ(parsed->message, c.message) << c.text;
    }
    // Just the outer pair of brackets is taken off; the inner "]" stays.
    EXPECT_EQ(ui::popup::whisper2("[Ann] x]"), "Ann] x");
    EXPECT_EQ(ui::popup::whisper2("Ann"), "Ann");
}

}  // namespace
