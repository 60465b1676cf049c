/*
 * Drives text fields and text boxes through focus, typing, keys and drawing. Typing changes the
 * text at once, while edit events reach the listener when the loop runs a frame, so the tests may
 * read text() straight away but events only after runFrame(). The UI holds one keyboard focus:
 * typing goes to the input that has it, and moving it ends one input and begins another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Shapes.hpp"
#include "platform/log/LogCapture.hpp"
#include "platform/native/NativeUiFixture.hpp"

namespace platform {
namespace {

// The parts of an edit event that the tests compare: text is the whole content after the edit,
// newCharacters just what was typed.
struct Seen {
    EditPhase phase;
    std::string text;
    std::string newCharacters;
};

class TextInputTest : public testing::NativeUiFixture {
  protected:
    // The listener keeps a reference to seen, so the vector must outlive the events sent to this
    // field. Two fields may share one vector.
    std::shared_ptr<TextInput> field(TextInputOptions options, std::vector<Seen>& seen) {
        auto input = ui.newTextField(options);
        input->setEditListener([&seen](const TextEditEvent& e) {
            seen.push_back({e.phase, e.text, e.newCharacters});
        });
        return input;
    }
    static TextInputOptions at(double x, double y) {
        TextInputOptions options;
        options.x = x;
        options.y = y;
        options.width = 368;
        options.height = 80;
        return options;
    }
    static std::vector<EditPhase> phases(const std::vector<Seen>& seen) {
        std::vector<EditPhase> out;
        for (const Seen& s : seen) out.push_back(s.phase);
        return out;
    }
};

TEST_F(TextInputTest, ATappedFieldGetsTheFocusAndReportsEveryPhaseOnTheLoop) {
    std::vector<Seen> seen;
    auto name = field(at(100, 100), seen);
    int focusChanges = 0;
    ui.setFocusObserver([&](bool) { ++focusChanges; });

    // The field spans x 100 to 468 and y 100 to 180, so this point is inside it. The frame that
    // tap() runs also delivers Began, which is why one event is already there further down.
    tap(150, 140);
    EXPECT_EQ(ui.keyboardFocus(), name);
    ui.typeText("ab");
    ui.typeText("\xed\x95\x9c");  // one Korean character
    ui.pressKey(EditKey::Enter);
    EXPECT_EQ(name->text(), "ab\xed\x95\x9c");
    ASSERT_EQ(seen.size(), 1u) << "typing is reported at the next safe point, not inside the call";
    loop.runFrame();
    ASSERT_EQ(phases(seen), (std::vector<EditPhase>{EditPhase::Began, EditPhase::Editing, EditPhase::Editing,
                                                    EditPhase::Submitted}));
    EXPECT_EQ(seen[1].newCharacters, "ab");
    EXPECT_EQ(seen[2].text, "ab\xed\x95\x9c");
    EXPECT_EQ(ui.keyboardFocus(), name) << "submitting leaves the focus where it is";

    ui.setKeyboardFocus(nullptr);
    ui.typeText("lost");
    loop.runFrame();
    EXPECT_EQ(seen.back().phase, EditPhase::Ended);
    EXPECT_EQ(name->text(), "ab\xed\x95\x9c");
    // One change for gaining the focus and one for losing it; submitting caused none.
    EXPECT_EQ(focusChanges, 2);
}

TEST_F(TextInputTest, MovingTheFocusEndsTheOldInputBeforeTheNewOneBegins) {
    std::vector<Seen> first, second;
    auto a = field(at(0, 0), first);
    auto b = field(at(0, 100), second);
    // One list shared by both listeners shows the order across the two inputs, which two separate
    // vectors could not.
    std::vector<std::string> order;
    a->setEditListener(
        [&](const TextEditEvent& e) { order.push_back(e.phase == EditPhase::Ended ? "a ended" : "a"); });
    b->setEditListener(
        [&](const TextEditEvent& e) { order.push_back(e.phase == EditPhase::Began ? "b began" : "b"); });
    ui.setKeyboardFocus(a);
    loop.runFrame();
    ui.setKeyboardFocus(b);
    // Giving the focus to the input that already has it must report nothing, or another entry
    // would follow "b began".
    ui.setKeyboardFocus(b);
    loop.runFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "a ended", "b began"}));
    EXPECT_TRUE(b->hasFocus());
    EXPECT_FALSE(a->hasFocus());
}

TEST_F(TextInputTest, KeyboardsOfNumberFieldsTypeOnlyDigitsAndBadBytesNeverReachTheText) {
    std::vector<Seen> seen;
    TextInputOptions options = at(0, 0);
    options.inputType = InputType::Number;
    auto quantity = field(options, seen);
    ui.setKeyboardFocus(quantity);
    // The letter and the point are dropped, leaving 123 and one edit event; "xyz" on the next line
    // leaves nothing and so gives no event.
    ui.typeText("1a2.3");
    ui.typeText("xyz");
    EXPECT_EQ(quantity->text(), "123");

    auto name = field(at(0, 100), seen);
    ui.setKeyboardFocus(name);
    ui.typeText("ok\xff\xfe\x01\t\n\xed\x95");  // invalid bytes, control characters, a cut-off character
    EXPECT_EQ(name->text(), "ok");
    ui.typeText("\xed\x95\x9c");
    ui.pressKey(EditKey::Backspace);
    EXPECT_EQ(name->text(), "ok") << "backspace removes the whole character";
    ui.pressKey(EditKey::Backspace);
    ui.pressKey(EditKey::Backspace);
    // The text went from "ok" to "o" to empty in the two presses before, so this one finds nothing
    // to remove.
    ui.pressKey(EditKey::Backspace);
    EXPECT_EQ(name->text(), "");
    loop.runFrame();
    std::size_t edits = 0;
    for (const Seen& s : seen) edits += s.phase == EditPhase::Editing;
    // The six are "123", "ok", the Korean character, and the three backspaces that removed
    // something.
    EXPECT_EQ(edits, 6u) << "filtered-out typing and backspace on empty text report nothing";
}

TEST_F(TextInputTest, PasswordFieldsShowBulletsAndTheirTextIsNeverLogged) {
    // Created before the typing, so that lines logged on the way are captured.
    LogCapture logs;
    std::vector<Seen> seen;
    TextInputOptions options = at(0, 0);
    options.secure = true;
    auto password = field(options, seen);
    ui.setKeyboardFocus(password);
    ui.typeText("hunter2");
    loop.runFrame();
    EXPECT_EQ(password->text(), "hunter2");
    EXPECT_EQ(drawn().findText("hunter2"), nullptr);
    // Seven bullets for seven characters: the drawn text gives the length but not the content.
    EXPECT_NE(drawn().findText("\u2022\u2022\u2022\u2022\u2022\u2022\u2022"), nullptr);
    for (const auto& line : logs.lines())
        EXPECT_EQ(line.line.find("hunter2"), std::string::npos) << line.line;
}

TEST_F(TextInputTest, PlaceholderShowsOnlyWhileTheTextIsEmpty) {
    TextInputOptions options = at(0, 0);
    options.placeholder = "tap to enter a name";
    auto input = ui.newTextField(options);
    EXPECT_NE(drawn().findText("tap to enter a name"), nullptr);
    input->setText("Kim");
    EXPECT_EQ(drawn().findText("tap to enter a name"), nullptr);
    EXPECT_NE(drawn().findText("Kim"), nullptr);
}

TEST_F(TextInputTest, TextBoxesTakeEnterAsALineBreakAndReadOnlyOnesRefuseTheFocus) {
    std::vector<Seen> seen;
    TextInputOptions options = at(0, 0);
    options.height = 340;
    auto body = ui.newTextBox(options);
    body->setEditListener([&](const TextEditEvent& e) {
        seen.push_back({e.phase, e.text, e.newCharacters});
    });
    ui.setKeyboardFocus(body);
    ui.typeText("first");
    ui.pressKey(EditKey::Enter);
    ui.typeText("second");
    loop.runFrame();
    EXPECT_EQ(body->text(), "first\nsecond");
    // In a text box Enter is an edit that adds a line break, so Submitted, which a field reports,
    // must not appear.
    for (const Seen& s : seen) EXPECT_NE(s.phase, EditPhase::Submitted);

    options.editable = false;
    auto notice = ui.newTextBox(options);
    // The first box still has the focus here. Asking for a read-only one takes it away from there
    // too, so nothing is focused afterwards.
    ui.setKeyboardFocus(notice);
    EXPECT_EQ(ui.keyboardFocus(), nullptr);
}

TEST_F(TextInputTest, ARemovedInputLosesTheFocusQuietly) {
    std::vector<Seen> seen;
    auto input = field(at(0, 0), seen);
    ui.setKeyboardFocus(input);
    loop.runFrame();
    input->removeSelf();
    ui.typeText("after");
    loop.runFrame();
    EXPECT_EQ(ui.keyboardFocus(), nullptr);
    // The one event is Began, from the frame before the removal. Neither an Ended nor an edit for
    // "after" follows.
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(TextInputTest, TheNativeLayerStaysAboveContentAddedLater) {
    auto input = ui.newTextField(at(0, 0));
    auto cover = Shape::rect(0, 0, 960, 640);
    bool coverTapped = false;
    cover->addTapListener([&](const TapEvent&) { return coverTapped = true; });
    loop.stage().root().insert(cover);
    loop.runFrame();
    // The point is inside both the field and the cover. The cover was inserted last, and would
    // take the tap if the native layer had stayed below it.
    tap(20, 20);
    EXPECT_EQ(ui.keyboardFocus(), input);
    EXPECT_FALSE(coverTapped);
}

}  // namespace
}  // namespace platform
