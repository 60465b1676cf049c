// The letter writer: its send rules in order with a measurer of our own, the checks after an edit, the
// reply prefill used once, and the form emptied after a letter went out.
#include <gtest/gtest.h>

#include "ui/mail/MailFixture.hpp"
#include "ui/popup/NewsWrite.hpp"

namespace {

using mailtest::json;
using mailtest::MailFixture;
using ui::popup::NewsWrite;
using Part = ui::popup::NewsWrite::Part;

// Titles are 10 px a byte; bodies 30 high a line, so 7 lines are allowed.
struct LetterWriterTest : MailFixture {
    // Null until openWriter has run, which every test does before it uses fill. It is a plain
    // pointer to the scene and does not own it.
    NewsWrite* writer = nullptr;

    void openWriter() {
        go(&libs::utils::MyLink::goNewsWrite);
        writer = dynamic_cast<NewsWrite*>(loop.scenes().scene(NewsWrite::kSceneName));
        ASSERT_NE(writer, nullptr);
        // Fixed sizes in place of real fonts make the length limits exact: seven lines measure 210
        // and pass, eight measure 240 and do not.
        writer->setMeasurer({[](const std::string& text) { return 10.0 * static_cast<double>(text.size()); },
                             [](const std::string& text) {
                                 return 30.0 *
                                        static_cast<double>(std::count(text.begin(), text.end(), '\n') + 1);
                             }});
    }
    platform::DesktopNativeUi& nativeUi() { return t.platform().services.nativeUi; }
    // Edits a part to the text and ends the edit; the check runs 50 ms later.
    void fill(Part part, const std::string& text) {
        writer->startEdit(part);
        // Advancing by 0 lets the loop handle each step before the next one without any time
        // passing, so the delayed check cannot run in the middle of the edit.
        loop.advance(0);
        // Empties the field first, so that the typed text replaces the old one instead of being
        // added to it.
        writer->input(part)->setText("");
        nativeUi().typeText(text);
        loop.advance(0);
        // Taking the keyboard away is what ends the edit; the 60 ms below then carry the loop past
        // the delayed check.
        nativeUi().setKeyboardFocus(nullptr);
        loop.advance(0);
        loop.advance(60);
    }
    // Gives n lines with n - 1 line breaks; anything below 1 still gives one line.
    static std::string lines(int n) {
        std::string text = "line";
        for (int i = 1; i < n; ++i) text += "\nline";
        return text;
    }
};

TEST_F(LetterWriterTest, TheSendRulesFireInOrder) {
    openWriter();
    struct Step {
        Part part;
        std::string text;
        std::string refusal;
    };
    // Each step changes one part and keeps the others, so the order of the steps matters: a rule
    // can only be seen once the rules before it are met. At 10 px a byte, 67 letters make 670 and
    // are too long, while 66 make 660 and pass. The body with the separator has seven lines, so
    // its length is not the reason for the refusal.
    const Step steps[] = {
        {Part::Title, "", NewsWrite::kNoReceiver},
        {Part::Receiver, "Ann", NewsWrite::kSelfTarget},
        {Part::Receiver, "Bob", NewsWrite::kNoTitle},
        {Part::Title, std::string(67, 'x'), NewsWrite::kTitleTooLong},
        {Part::Title, std::string(66, 'x'), NewsWrite::kNoBody},
        {Part::Body, lines(8), std::string("7") + NewsWrite::kBodyTooLong},
        {Part::Body, lines(7) + "::s::", NewsWrite::kSeparatorInBody},
        {Part::Title, "a::s::b", NewsWrite::kSeparatorInTitle},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.refusal);
        fill(step.part, step.text);
        while (!dialogs().empty()) pressDialog(1);  // the edit's own check
        while (!dialogs().empty()) pressDialog(1);
        // A refused edit opens its field again, so the keyboard is taken away once more to have no
        // edit running when the send rules are asked.
        nativeUi().setKeyboardFocus(nullptr);
        loop.advance(60);
        // Besides returning false, canSendCheck puts up the dialog with the reason, which the next
        // line reads.
        EXPECT_FALSE(writer->canSendCheck());
        EXPECT_EQ(dialogText(), step.refusal);
        pressDialog(1);
    }
    // Both parts were last given a text with the separator, so both are filled anew before the
    // letter may go.
    fill(Part::Body, lines(7));
    fill(Part::Title, "Hi");
    EXPECT_TRUE(writer->canSendCheck());
}

TEST_F(LetterWriterTest, AnEditThatBreaksItsRuleIsRefusedWhenItEndsAndOpenedAgain) {
    openWriter();
    fill(Part::Receiver, "Ann");
    EXPECT_EQ(dialogText(), NewsWrite::kSelfTarget);
    pressDialog(1);
    EXPECT_TRUE(writer->input(Part::Receiver)->isVisible());  // opened again for a new try
    // The focus is back in the same field, so the player can type at once without another tap.
    EXPECT_EQ(nativeUi().keyboardFocus().get(), writer->input(Part::Receiver));
}

TEST_F(LetterWriterTest, AReplyFillsTheFormOnceAndASentLetterEmptiesIt) {
    // Set before the writer opens, since the form takes the reply over on opening and then clears
    // haveData.
    client.var.selectedReply = {"Re: Hello", "Bob", true};
    openWriter();
    EXPECT_EQ(writer->label(Part::Receiver).text(), "Bob");
    EXPECT_EQ(writer->label(Part::Title).text(), "Re: Hello");
    EXPECT_FALSE(client.var.selectedReply.haveData);
    EXPECT_TRUE(writer->sendButton()->getDisabled());  // until an edit ends

    fill(Part::Body, "How are you");
    ASSERT_FALSE(writer->sendButton()->getDisabled());
    tap(centreOf(*writer->sendButton()));
    // The tap on the button only asks; the request goes out after the dialog's button 1.
    EXPECT_EQ(dialogText(), NewsWrite::kConfirmSend);
    pressDialog(1);
    EXPECT_NE(lastBody().find("SendMsgName"), std::string::npos) << lastBody();
    EXPECT_NE(lastBody().find("Bob"), std::string::npos) << lastBody();
    EXPECT_TRUE(writer->sendButton()->getDisabled());  // while the letter is on its way
    answerLast({{"ECode", 0}});
    EXPECT_EQ(writer->label(Part::Receiver).text(), "");
    EXPECT_EQ(writer->label(Part::Body).text(), "");
    EXPECT_TRUE(writer->sendButton()->getDisabled());

    // Leaves the writer and opens it again, with the system tab's own request answered by an empty
    // list on the way. The form must stay empty the second time.
    go(&libs::utils::MyLink::goNewsSystemTab);
    answerLast(json::array());
    go(&libs::utils::MyLink::goNewsWrite);
    EXPECT_EQ(writer->label(Part::Title).text(), "");  // the prefill was used once
}

TEST_F(LetterWriterTest, ARefusedLetterKeepsTheForm) {
    openWriter();
    fill(Part::Receiver, "Nobody");
    fill(Part::Title, "Hi");
    fill(Part::Body, "text");
    tap(centreOf(*writer->sendButton()));
    pressDialog(1);
    answerLast({{"ECode", -3001}});
    EXPECT_EQ(hud.alerts.back(), client.text.getErrorMsg(-3001));
    EXPECT_EQ(writer->label(Part::Receiver).text(), "Nobody");
    // After a refusal the text and the button both stay usable, so the player can correct the
    // receiver and send again.
    EXPECT_FALSE(writer->sendButton()->getDisabled());
}

}  // namespace
