// Pictures of the mail window, the letter writer, the chat and the settings to be looked at
// (scripts/mail-chat-option-screens writes them to screenshots/mail/).
#include <gtest/gtest.h>

#include "ui/dialogs/Shoot.hpp"
#include "ui/mail/MailFixture.hpp"
#include "ui/popup/Chat.hpp"
#include "ui/popup/NewsItem.hpp"
#include "ui/popup/NewsSystem.hpp"
#include "ui/popup/NewsWrite.hpp"
#include "ui/popup/Option.hpp"

namespace {

using mailtest::json;

struct MailScreenshot : mailtest::MailFixture {
    // Waits 300 ms so that windows and dialogs have finished opening, then draws the whole stage,
    // including what lies above the scene.
    dialogtest::Picture shoot(const std::string& file) {
        loop.advance(300);
        return dialogtest::shootInto(t.platform().fonts, loop.stage().root(), "mail", file);
    }
};

TEST_F(MailScreenshot, TheSystemTabWithAWarReportOpen) {
    go(&libs::utils::MyLink::goNewsSystemTown);
    // Rows follow the order of the answer, so the report with id 9 is row 0, the one tapped below.
    // The other two entries put rows of different types into the picture.
    answerLast(json::array({entry(9, 1, "2,2,0,Goblins,150,30,30,30,40,6,1001"),
                            entry(8, 2, "Ann,3", 20130521093000), entry(7, 6, "", 20130520230102)}));
    auto* news = dynamic_cast<ui::popup::NewsSystem*>(loop.scenes().scene(ui::popup::NewsSystem::kSceneName));
    ASSERT_NE(news, nullptr);
    tap(centreOf(*news->rows()[0].group));
    dialogtest::expectShows(shoot("mail-system.png"),
                            {"System news", "Victory over Goblins", "You beat Goblins."});
}

TEST_F(MailScreenshot, TheItemTabWithAnAttachment) {
    go(&libs::utils::MyLink::goNewsItem);
    json taken = entry(5, 51, "1001,2");
    // The second mail is marked as accepted, so the picture shows a taken attachment next to one
    // that is still open.
    taken["Accepted"] = true;
    answerLast(json::array({entry(6, 51, "1001,3"), taken}));
    auto* items = dynamic_cast<ui::popup::NewsItem*>(loop.scenes().scene(ui::popup::NewsItem::kSceneName));
    ASSERT_NE(items, nullptr);
    // Opens the mail that is not yet accepted. Its message "1001,3" holds the item and the count,
    // which the expected texts show as Leather Cap x3.
    tap(centreOf(*items->rows()[0].group));
    dialogtest::expectShows(shoot("mail-item.png"), {"Item mail", "You received Leather Cap x3.",
                                                     "Leather Cap x3 is attached to this mail."});
}

TEST_F(MailScreenshot, TheLetterWriterWithAReply) {
    // The reply has to be waiting before the writer opens, because the form is filled at that
    // moment.
    client.var.selectedReply = {"Re: Hello", "Bob", true};
    go(&libs::utils::MyLink::goNewsWrite);
    dialogtest::expectShows(shoot("letter-writer.png"), {"Write a letter", "Bob", "Re: Hello"});
}

TEST_F(MailScreenshot, TheChatWithLinesOfEveryChannel) {
    go(&libs::utils::MyLink::goChat);
    auto* chat = dynamic_cast<ui::popup::Chat*>(loop.scenes().scene(ui::popup::Chat::kSceneName));
    ASSERT_NE(chat, nullptr);
    // The tab is chosen first because the line goes to the channel that is selected when send
    // runs. The field gets the keyboard, and the loop a turn to notice it, before the text is set.
    const auto say = [&](int channel, const std::string& text) {
        chat->selectTab(channel);
        t.platform().services.nativeUi.setKeyboardFocus(chat->field());
        loop.advance(0);
        chat->field()->setText(text);
        chat->send();
    };
    say(0, "Hello everyone");
    say(1, "Guild meeting at the market");
    // On channel 2 the first word is the receiver: the line appears as "To Bob" followed by the
    // rest.
    say(2, "Bob see you at the gate");
    // Back on tab 0, which is expected to show the line to Bob as well as its own.
    chat->selectTab(0);
    loop.advance(300);
    tap({480, 290});  // the panel below the raised input row lowers the window
    dialogtest::expectShows(shoot("chat.png"), {"Hello everyone", "To Bob", "see you at the gate"});
}

TEST_F(MailScreenshot, TheSettings) {
    // init comes first because it would undo a change made before it. Switching off only the BGM
    // puts both states of a switch into the picture.
    client.option.init();
    client.option.setBGM(false);
    go(&libs::utils::MyLink::goOption);
    dialogtest::expectShows(shoot("settings.png"), {"Settings", "BGM", "PUSH", "Log off"});
}

}  // namespace
