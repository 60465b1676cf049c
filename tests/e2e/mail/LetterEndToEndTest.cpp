// A letter written in one player's letter writer arrives in another player's received-letters tab, over real
// HTTP against the stand-in server; the system tab shows the welcome news the server wrote.
#include <gtest/gtest.h>

#include "libs/service/CommonService.hpp"
#include "libs/service/MainService.hpp"
#include "platform/native/DesktopNativeUi.hpp"
#include "support/EndToEnd.hpp"
#include "ui/Scenes.hpp"
#include "ui/control/AlertDialog.hpp"
#include "ui/popup/NewsLetters.hpp"
#include "ui/popup/NewsSystem.hpp"
#include "ui/popup/NewsWrite.hpp"
#include "ui/town/TownHookRecorder.hpp"

namespace {

using nlohmann::json;
using ui::popup::NewsWrite;

// One client plays both people in turn, while the server inside `e2e` keeps what they did. Members
// are built in the order declared: `client` refers into `e2e`, `context` is taken from `client`,
// and both services take `context`, so that order has to stay.
struct LetterEndToEnd : ::testing::Test {
    testsupport::EndToEnd e2e;
    Client& client = e2e.client();
    libs::model::ModelContext context = libs::model::ModelContext::of(client);
    libs::service::MainService main{context, client.masterData};
    libs::service::CommonService common{context};
    towntest::TownHookRecorder hud;

    void SetUp() override {
        hud.install(client.hooks);
        // The grade lookup captures the fixture, because it is answered by `common`, which is a
        // member here.
        client.masterData.setGradeReader([this](int level) { return common.getGrade(level); });
        ui::registerScenes(client);
    }

    // Turns a callback-style send into a plain return value by pumping the loop until the callback
    // has run. If no reply comes, the expectation fails but the caller still goes on, with a
    // default ServiceValue.
    libs::service::ServiceValue await(const std::function<void(libs::service::ServiceCallback)>& send) {
        std::optional<libs::service::ServiceValue> value;
        send([&](const libs::service::ServiceValue& v) { value = v; });
        EXPECT_TRUE(e2e.runUntil([&] { return value.has_value(); }));
        return value.value_or(libs::service::ServiceValue());
    }
    // Logs the client in as the character of that account, making it first when `create`.
    void enterAs(const std::string& userId, const std::string& name, bool create = true) {
        // The account login and the game run at different addresses, so the url is switched twice:
        // first to the login server for `gUid` and `authToken`, then to game server 1, which
        // checks them and hands out the cookie for the requests that follow.
        client.application.server.url = client.application.server.loginserver;
        const json login = await([&](auto cb) {
                               main.loginVX(userId, "pw", "digest", "1", "12", "app", 5, "", cb);
                           }).value();
        client.application.server.url = e2e.server().gameBase(1);
        const json check =
            await([&](auto cb) {
                main.loginCheckVX(login["gUid"], login["authToken"], "digest", "Desktop", "1", "5", cb);
            }).value();
        client.masterData.Cookie = check.value("Cookie", "");
        const json entry =
            create
                ? await([&](auto cb) { main.createAccount(name, 0, login["authToken"], 5, "0", cb); }).value()
                : await([&](auto cb) { main.loadUserInfo(cb); }).value();
        // A failed ASSERT leaves just this helper; the test that called it carries on.
        ASSERT_TRUE(entry.contains("User")) << entry;
        client.masterData.update(entry["User"]);
    }
    template <class Screen>
    Screen* show(void (libs::utils::MyLink::*goFunction)(), const char* sceneName) {
        (client.myLink.*goFunction)();
        EXPECT_TRUE(e2e.runUntil([&] { return e2e.loop().scenes().currentSceneName() == sceneName; }));
        e2e.loop().advance(250);
        // Null when the scene is missing or of another type, so callers check the pointer first.
        return dynamic_cast<Screen*>(e2e.loop().scenes().scene(sceneName));
    }
    void tap(const platform::DisplayObject& object) {
        if (const auto at = testsupport::tapPoint(&object)) e2e.postTap(*at);
        e2e.loop().advance(0);
    }
    // Later children of the root lie above earlier ones, so the last match wins. A dialog that is
    // already closing is passed over; with none left the result is null.
    ui::control::AlertDialog* topDialog() {
        ui::control::AlertDialog* top = nullptr;
        for (const auto& child : e2e.loop().stage().root().children())
            if (auto* dialog = dynamic_cast<ui::control::AlertDialog*>(child.get());
                dialog && !dialog->isClosing())
                top = dialog;
        return top;
    }
    // Typed text goes to the native field that has the focus, so `startEdit` comes first. Taking
    // the focus away ends the edit, and the 60 ms let the writer take over the text before the
    // next part is begun.
    void write(NewsWrite& writer, NewsWrite::Part part, const std::string& text) {
        auto& nativeUi = e2e.platform().services.nativeUi;
        writer.startEdit(part);
        e2e.loop().advance(0);
        nativeUi.typeText(text);
        nativeUi.setKeyboardFocus(nullptr);
        e2e.loop().advance(60);
    }
};

TEST_F(LetterEndToEnd, ALetterSentByOnePlayerArrivesInTheOthersReceivedTab) {
    // Bob is made first so that the receiver exists; Ann comes second so that the client stays
    // logged in as the sender.
    enterAs("bob", "Bob");
    enterAs("ann", "Ann");
    auto* system = show<ui::popup::NewsSystem>(&libs::utils::MyLink::goNewsSystemTown,
                                               ui::popup::NewsSystem::kSceneName);
    ASSERT_NE(system, nullptr);
    ASSERT_TRUE(e2e.runUntil([&] { return system->page().data.has_value(); }));
    EXPECT_EQ(system->rows().size(), 1u) << "the welcome news";

    auto* writer = show<NewsWrite>(&libs::utils::MyLink::goNewsWrite, NewsWrite::kSceneName);
    ASSERT_NE(writer, nullptr);
    write(*writer, NewsWrite::Receiver, "Bob");
    write(*writer, NewsWrite::Title, "Hello");
    write(*writer, NewsWrite::Body, "See you at the market.");
    ASSERT_FALSE(writer->sendButton()->getDisabled());
    tap(*writer->sendButton());
    e2e.loop().advance(250);
    ASSERT_NE(topDialog(), nullptr);
    // Sending asks for confirmation; button 1 agrees, and the alert that follows shows that the
    // letter has gone out.
    tap(*topDialog()->btn(1));
    ASSERT_TRUE(e2e.runUntil([&] { return !hud.alerts.empty(); }));
    EXPECT_EQ(hud.alerts.back(), client.text.getDesc("UI", "TEXT_COMPLETE"));
    EXPECT_EQ(writer->label(NewsWrite::Receiver).text(), "");

    client.myLink.goTownFade();
    e2e.loop().advance(250);
    // `create` is false: Bob's existing record is loaded, with the letter already counted in it
    // before the tab is opened.
    enterAs("bob", "Bob", false);
    EXPECT_EQ(client.masterData.User["NewsCnt"][2], 1);
    auto* received = show<ui::popup::NewsLetters>(&libs::utils::MyLink::goNewsReceive,
                                                  ui::popup::NewsLetters::kReceiveSceneName);
    ASSERT_NE(received, nullptr);
    ASSERT_TRUE(e2e.runUntil([&] { return !received->rows().empty(); }));
    // Title and body travel as one string joined by `::s::`, so "Hello" and the market sentence
    // come back as a single `Msg`.
    EXPECT_EQ(received->rows()[0].entry["Msg"], "Hello::s::See you at the market.");
    EXPECT_EQ(received->rows()[0].entry["SenderName"], "Ann");
}

}  // namespace
