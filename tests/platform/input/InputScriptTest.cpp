/*
 * Parses scripts and plays them through a loop with a native text field. Parsed steps go to a
 * player, which carries them out as the loop advances in 16 ms frames. Typed text and keys go to
 * the field that has the keyboard focus, and keys that no field takes end up in the fixture's
 * `keys` list. The last test holds the player back to check how its waits are timed.
 */
#include "platform/input/InputScript.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/native/NativeUiFixture.hpp"

namespace platform {
namespace {

TEST(InputScriptParse, TypeTakesTheRestOfItsLineAndEveryBadLineIsNamed) {
    // Spaces before the text are dropped, the double space inside it is kept, and the carriage
    // return is cut off. The escapes are the UTF-8 bytes of one Korean character.
    const ScriptParseResult ok = parseInputScript("# fresh home\ntype  Ann  Lee \xed\x95\x9c\r\nkey enter\n");
    ASSERT_EQ(ok.error, "");
    ASSERT_EQ(ok.steps.size(), 2u);
    EXPECT_EQ(ok.steps[0].kind, ScriptStep::Kind::Type);
    EXPECT_EQ(ok.steps[0].text, "Ann  Lee \xed\x95\x9c");
    EXPECT_EQ(ok.steps[1].kind, ScriptStep::Kind::Key);
    EXPECT_EQ(ok.steps[1].text, "enter");

    struct Case {
        const char* source;
        const char* error;
    };
    // Spaces alone after "type" do not count as a text.
    for (const Case& c :
         {Case{"wait 10\ntype   \n", "line 2: type needs a text"}, Case{"key\n", "line 1: key needs a name"},
          Case{"tap 1\n", "line 1: tap needs 2 numbers"},
          Case{"press 1 2\n", "line 1: unknown step \"press\""}})
        EXPECT_EQ(parseInputScript(c.source).error, c.error) << c.source;
}

class InputScriptPlayerTest : public testing::NativeUiFixture {
  protected:
    std::vector<std::string> keys;

    InputScriptPlayerTest() {
        loop.system().onKey([this](const KeyEvent& e) {
            if (e.phase == KeyPhase::Down) keys.push_back(e.keyName);
            return true;
        });
    }
    void play(const std::string& source) {
        // The steps run while the loop advances, for at most 10 frames or 160 ms, so a script with
        // longer waits fails here. One more frame follows while the player still exists.
        InputScriptPlayer player(loop, parseInputScript(source).steps, nullptr);
        player.setKeyboard(&ui);
        for (int frame = 0; frame < 10 && !player.finished(); ++frame) loop.advance(16);
        EXPECT_TRUE(player.finished());
        loop.advance(16);
    }
};

TEST_F(InputScriptPlayerTest, TypedTextAndEnterReachTheTappedField) {
    TextInputOptions options;
    options.x = 100;
    options.y = 100;
    options.width = 300;
    options.height = 60;
    auto field = ui.newTextField(options);
    std::vector<EditPhase> phases;
    field->setEditListener([&](const TextEditEvent& e) { phases.push_back(e.phase); });

    // "lost" is typed before any field has the focus. The tap gives the field the focus, backspace
    // takes away the "!", and enter submits what is left.
    play("type lost\ntap 150 130\nwait 20\ntype Ann \xed\x95\x9c!\nkey backspace\nkey enter\n");
    EXPECT_EQ(field->text(), "Ann \xed\x95\x9c") << "text typed before the tap has no field to go to";
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases.back(), EditPhase::Submitted);
    EXPECT_TRUE(keys.empty()) << "enter went to the field, not to the stage";

    // With no field focused, the same enter key now reaches the key listener.
    ui.setKeyboardFocus(nullptr);
    play("key enter\nkey back\n");
    EXPECT_EQ(keys, (std::vector<std::string>{"enter", "back"}));
}

TEST_F(InputScriptPlayerTest, AHeldPlayerStartsNoStepAndItsWaitsPauseUntilReleased) {
    bool busy = false;
    InputScriptPlayer player(loop, parseInputScript("key a\nwait 100\nkey b\n").steps, nullptr);
    // The callback reads `busy` by reference, so changing the variable holds or releases the
    // player from the next frame on.
    player.setHold([&] { return busy; });
    loop.advance(16);
    busy = true;  // a reply under way for about 1 s
    for (int frame = 0; frame < 60; ++frame) loop.advance(16);
    EXPECT_EQ(keys, std::vector<std::string>{"a"});
    busy = false;
    // Five free frames add up to 80 ms, short of the 100 ms wait. Three more bring it to 128 ms
    // and "b" is pressed; the 960 ms spent on hold do not count.
    for (int frame = 0; frame < 5; ++frame) loop.advance(16);
    EXPECT_EQ(keys, std::vector<std::string>{"a"}) << "the wait counts only the time the client was free";
    for (int frame = 0; frame < 3; ++frame) loop.advance(16);
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(player.finished());
}

}  // namespace
}  // namespace platform
