// The friend window against the stand-in server: two lords become friends through the add-friend overlay
// and the requests tab, the friend list trades and pages; the messenger tab with 120 messenger friends
// loads their pictures from a picture server in batches, takes a bonus and invites. Screenshots of the
// friend list and the messenger tab go into $UI_SCREENSHOT_DIR when set, to be looked at.
#include <gtest/gtest.h>

#include "e2e/town/TownWorld.hpp"
#include "libs/service/FriendService.hpp"
#include "platform/net/CurlHttpTransport.hpp"
#include "support/CountingTransport.hpp"
#include "support/PictureServer.hpp"
#include "support/UnsignedButtons.hpp"
#include "ui/control/CommUI.hpp"
#include "ui/control/CommUIHost.hpp"
#include "ui/popup/FriendList.hpp"
#include "ui/popup/FriendRequestedList.hpp"
#include "ui/popup/FriendTalpoList.hpp"

namespace {

using nlohmann::json;
using ui::popup::FriendList;
using ui::popup::FriendRequestedList;
using ui::popup::FriendTalpoList;

// A second player's device against the same stand-in: its own headless platform, HTTP and client, its
// scenes registered, its clock held while its requests are under way.
struct SecondDevice {
    // The member order matters: http runs on platform's loop and counting wraps http, so each is
    // built after what it refers to and destroyed before it.
    testsupport::HeadlessPlatform platform;
    platform::CurlHttpTransport http{platform.loop, platform::Files(platform.directories)};
    testsupport::CountingTransport counting{http};
    std::unique_ptr<Client> client;
    towntest::TownHookRecorder hud;

    explicit SecondDevice(const std::string& loginBase) {
        // The loop's clock stands still while a request is in flight, so the 10'000 limits used
        // below are not eaten up by real network time.
        platform.loop.holdClockWhile([this] { return counting.inFlight() > 0; });
        client = std::make_unique<Client>(platform.context(libs::model::posterFor(counting), counting),
                                          testsupport::EndToEnd::settingsUnder(loginBase));
        hud.install(client->hooks);
        client->application.constant.STORE_TYPE = 2;
        ui::registerScenes(*client);
    }
    // The client goes first, while the hud recorder installed in its hooks and the transports it
    // was built on still exist. The clock condition is then replaced by an empty one, because it
    // reads counting, which is destroyed before platform and its loop.
    ~SecondDevice() {
        client.reset();
        platform.loop.holdClockWhile({});
    }
    // Turns a callback call into a blocking one by running the loop until the callback has stored
    // its value. On a timeout it records a failure and returns a default value instead of stopping
    // the test; EXPECT is used because ASSERT cannot return from a function with a result.
    libs::service::ServiceValue await(const std::function<void(libs::service::ServiceCallback)>& send) {
        std::optional<libs::service::ServiceValue> value;
        send([&](const libs::service::ServiceValue& v) { value = v; });
        EXPECT_TRUE(platform.loop.runUntil([&] { return value.has_value(); }, 10'000));
        return value.value_or(libs::service::ServiceValue());
    }
    // Logs in and makes the character.
    void enterAs(const std::string& userId, const std::string& name, const std::string& gameBase) {
        libs::service::MainService main{libs::model::ModelContext::of(*client), client->masterData};
        const json login = await([&](auto cb) {
                               main.loginVX(userId, "pw", "digest", "1", "12", "app", 5, "", cb);
                           }).value();
        // The login above went to the address the client was built with. The check and the account
        // creation belong to the game server, so the address has to change between the two.
        client->application.server.url = gameBase;
        const json check =
            await([&](auto cb) {
                main.loginCheckVX(login["gUid"], login["authToken"], "digest", "Desktop", "1", "5", cb);
            }).value();
        // The session cookie must be in place before createAccount, which is sent as that session.
        // A reply without one leaves an empty string.
        client->masterData.Cookie = check.value("Cookie", "");
        const json entry =
            await([&](auto cb) { main.createAccount(name, 0, login["authToken"], 5, "0", cb); }).value();
        // A failed ASSERT here leaves this helper, not the calling test, which runs on without a
        // user record.
        ASSERT_TRUE(entry.contains("User")) << entry;
        client->masterData.update(entry["User"]);
    }
    // Waits until the scene is current and then lets 250 more pass for the transition. The list's
    // own request may still be under way on return, so callers wait for the transport to go idle
    // as well. The result is null if the scene has another type.
    FriendList* openFriends() {
        client->myLink.goFriendListTab();
        EXPECT_TRUE(platform.loop.runUntil(
            [&] { return platform.loop.scenes().currentSceneName() == FriendList::kSceneName; }, 10'000));
        platform.loop.advance(250);
        return dynamic_cast<FriendList*>(platform.loop.scenes().scene(FriendList::kSceneName));
    }
    void tapOn(const platform::DisplayObject* object) {
        const auto at = testsupport::tapPoint(object);
        // An object without a tap point is skipped silently; the mistake then shows up in whatever
        // the test waits for next.
        if (!at) return;
        platform.loop.postTouch(platform::TouchPhase::Began, 1, at->x, at->y);
        platform.loop.postTouch(platform::TouchPhase::Ended, 1, at->x, at->y);
        // Lets the loop handle both touches without moving its clock on.
        platform.loop.advance(0);
    }
};

// Keeps what is needed to change lords on one client: the login address, and the cookie of the
// lord that TownWorld's SetUp has logged in.
struct FriendEndToEnd : towntest::TownWorld {
    std::string loginUrl, ann;

    void SetUp() override {
        // Must be read before TownWorld::SetUp, after which the client's address is the game
        // server's.
        loginUrl = client.application.server.url;
        TownWorld::SetUp();
        ann = client.masterData.Cookie;
    }
    // Another lord on the same server, made and logged in; the client goes on as that lord when `stay`.
    std::string enterAs(const std::string& userId, const std::string& name) {
        const std::string gameUrl = client.application.server.url;
        client.application.server.url = loginUrl;
        const json login = await([&](auto cb) {
                               main.loginVX(userId, "pw", "digest", "1", "12", "app", 5, "", cb);
                           }).value();
        // The game address comes back right after the login, since the check and the account
        // creation go there.
        client.application.server.url = gameUrl;
        const json check =
            await([&](auto cb) {
                main.loginCheckVX(login["gUid"], login["authToken"], "digest", "Desktop", "1", "5", cb);
            }).value();
        client.masterData.Cookie = check.value("Cookie", "");
        const json entry =
            await([&](auto cb) { main.createAccount(name, 0, login["authToken"], 5, "0", cb); }).value();
        if (entry.contains("User")) client.masterData.update(entry["User"]);
        // The client is now the new lord. A test that wants the first one back keeps this cookie
        // and calls as() with the other.
        return client.masterData.Cookie;
    }
    // Changes lords without a new login: the cookie decides whose record the server returns, and
    // the update puts that record in place of the previous lord's.
    void as(const std::string& cookie) {
        client.masterData.Cookie = cookie;
        const json info = await([&](auto cb) { main.loadUserInfo(cb); }).value();
        client.masterData.update(info["User"]);
    }
    template <class Screen>
    Screen* open(const std::function<void()>& go) {
        enter(Screen::kSceneName, go);
        return dynamic_cast<Screen*>(e2e.loop().scenes().scene(Screen::kSceneName));
    }
    template <class Screen>
    bool showsRows(Screen* screen, std::size_t count) {
        // A null screen never satisfies the condition, so a failed cast ends as a timeout and not
        // a crash. Waiting for HTTP to go idle matters most for a count of 0, which a list also
        // shows before its reply has come.
        return e2e.runUntil([&] { return screen && screen->rows().size() == count && !e2e.httpBusy(); });
    }
};

// One client plays both lords in turn by swapping cookies, so what one lord sends has to reach the
// other through the server.
TEST_F(FriendEndToEnd, TwoLordsBecomeFriendsThroughTheOverlayAndTheRequestsTab) {
    client.application.constant.STORE_TYPE = 2;
    const std::string bob = enterAs("bob", "Bob");
    as(ann);
    auto* friends = open<FriendList>([&] { client.myLink.goFriendListTab(); });
    ASSERT_TRUE(showsRows(friends, 0));

    tapOn(friends->addButton());
    e2e.loop().advance(250);  // the overlay's fade-in
    auto& overlay = friends->addFriendOverlay();
    ASSERT_TRUE(overlay.activity());
    ASSERT_NE(overlay.nameField(), nullptr);
    overlay.nameField()->setText("Nobody");
    tapOn(overlay.confirmButton());
    // The overlay closes on a refusal too, so its closing alone does not prove success; the alert
    // below tells the two apart.
    ASSERT_TRUE(e2e.runUntil([&] { return !overlay.activity(); }));
    ASSERT_FALSE(hud.alerts.empty());
    EXPECT_EQ(hud.alerts.back(), client.text.getErrorMsg(-7001));  // the refusal's text

    e2e.loop().advance(250);  // the first overlay's fade-out
    tapOn(friends->addButton());
    e2e.loop().advance(250);
    ASSERT_NE(overlay.nameField(), nullptr);
    overlay.nameField()->setText("Bob");
    tapOn(overlay.confirmButton());
    ASSERT_TRUE(e2e.runUntil([&] { return !overlay.activity(); }));
    // The refused request for Nobody was sent as well, so the log holds two.
    ASSERT_EQ(logOf("FrRequest").size(), 2u);

    // The HUD frame has to exist before the switch to Bob, because the notice on its friend button
    // is expected to follow the record that as(bob) loads.
    ui::control::CommUIHost hudFrame(client);
    hudFrame.showFrame();
    as(bob);  // the HUD hears Bob's record
    // Slot 3 counts the waiting friend requests: 1 after Ann's request, and 0 once the requests
    // tab has been opened, which also takes the notice off the button.
    ASSERT_EQ(client.masterData.User["NewsCnt"][3], 1);
    ASSERT_TRUE(hudFrame.commUI()->btnFriend().getHaveNotice());
    auto* requests = open<FriendRequestedList>([&] { client.myLink.goFriendRequestedList(); });
    ASSERT_TRUE(showsRows(requests, 1));
    EXPECT_EQ(client.masterData.User["NewsCnt"][3], 0);
    EXPECT_FALSE(hudFrame.commUI()->btnFriend().getHaveNotice());
    EXPECT_EQ(requests->rows()[0].record["LordName"], "Ann");
    // Counted before the tap, so that the wait below ends on a page fetched after the acceptance
    // and not on the one that opened the tab.
    const std::size_t pages = logOf("FrGet").size();
    tapOn(requests->acceptButton(0));
    ASSERT_TRUE(waitFor("FrAccept"));
    ASSERT_TRUE(e2e.runUntil([&] { return logOf("FrGet").size() > pages && !e2e.httpBusy(); }));
    EXPECT_TRUE(requests->rows().empty());

    as(ann);
    friends = open<FriendList>([&] { client.myLink.goFriendListTab(); });
    ASSERT_TRUE(showsRows(friends, 1));
    EXPECT_EQ(friends->rows()[0].record["LordName"], "Bob");
    screenshot("friend-list");
    EXPECT_EQ(testsupport::buttonsWithoutASign(e2e.loop().stage().root()), std::vector<std::string>{})
        << "every button the friend list shows, its add and delete buttons too, shows its sign";
    tapOn(friends->tradeButton(0));
    ASSERT_TRUE(e2e.runUntil([&] { return friends->counterLabel()->text() == "1/100"; }));
    EXPECT_TRUE(friends->tradeButton(0)->getDisabled());
}

TEST_F(FriendEndToEnd, TwoDevicesBecomeFriends) {
    client.application.constant.STORE_TYPE = 2;
    // Built on the saved login address, as this fixture's client already points at the game
    // server. Both devices stay logged in side by side, each with its own cookie.
    SecondDevice bob(loginUrl);
    bob.enterAs("bob", "Bob", e2e.server().gameBase(1));
    FriendList* bobsFriends = bob.openFriends();
    ASSERT_NE(bobsFriends, nullptr);
    ASSERT_TRUE(bob.platform.loop.runUntil([&] { return bob.counting.inFlight() == 0; }, 10'000));
    bob.tapOn(bobsFriends->addButton());
    bob.platform.loop.advance(250);
    auto& overlay = bobsFriends->addFriendOverlay();
    ASSERT_NE(overlay.nameField(), nullptr);
    overlay.nameField()->setText(kName);
    bob.tapOn(overlay.confirmButton());
    ASSERT_TRUE(bob.platform.loop.runUntil([&] { return !overlay.activity(); }, 10'000));
    EXPECT_TRUE(bob.hud.alerts.empty());

    // The client is Ann already; this fetches her record again, which Bob's request has changed on
    // the server.
    as(ann);
    auto* requests = open<FriendRequestedList>([&] { client.myLink.goFriendRequestedList(); });
    ASSERT_TRUE(showsRows(requests, 1));
    EXPECT_EQ(requests->rows()[0].record["LordName"], "Bob");
    tapOn(requests->acceptButton(0));
    ASSERT_TRUE(waitFor("FrAccept"));
    ASSERT_TRUE(e2e.runUntil([&] { return requests->rows().empty() && !e2e.httpBusy(); }));

    // Bob leaves for the town first. If he stayed on the friend list, openFriends would find its
    // scene current at once and would not show that the list is loaded anew.
    bob.client->myLink.goTownFade();
    bob.platform.loop.advance(250);
    bobsFriends = bob.openFriends();
    ASSERT_TRUE(bob.platform.loop.runUntil(
        [&] { return bobsFriends->rows().size() == 1 && bob.counting.inFlight() == 0; }, 10'000));
    EXPECT_EQ(bobsFriends->rows()[0].record["LordName"], kName);
}

TEST_F(FriendEndToEnd, MessengerFriendsLoadTheirPicturesInBatchesAndTakeABonus) {
    testsupport::PictureServer pictures(std::string(STANDIN_ART_DIR) + "/res/image/ui/icon/talpo.png");
    json playing = json::array(), others = json::array();
    // For i = 50 this gives user 5050, \"Pal 50\" and the picture p50, so a picture's number tells
    // its friend's place in the list.
    for (int i = 1; i <= 120; ++i)
        playing.push_back({{"user_id", std::to_string(5000 + i)},
                           {"nickname", "Pal " + std::to_string(i)},
                           {"profile_image_url", pictures.url("p" + std::to_string(i))},
                           {"message_blocked", false}});
    others.push_back({{"user_id", "9001"},
                      {"nickname", "Newcomer"},
                      {"profile_image_url", ""},
                      {"message_blocked", false}});
    auto& messenger = e2e.platform().services.messenger;
    messenger.setFriends(playing, others);
    messenger.talpoLogin(false, {});
    e2e.loop().advance(16);
    ASSERT_TRUE(messenger.loggedIn());

    ui::control::CommUIHost hudFrame(client);
    hudFrame.showFrame();
    auto* tab = open<FriendTalpoList>([&] { tapOn(&hudFrame.commUI()->btnFriend()); });
    // 120 friends who play plus the one newcomer, who has no picture address.
    ASSERT_TRUE(showsRows(tab, 121));
    // Exactly 50 pictures asked for with HTTP idle means the first batch is over and no second one
    // has followed by itself. The two checks below pin the edge: p50 is in, p51 is not.
    ASSERT_TRUE(e2e.runUntil([&] { return pictures.asked().size() == 50 && !e2e.httpBusy(); }));
    EXPECT_TRUE(pictures.asked().contains("/pictures/p50.png"));
    EXPECT_FALSE(pictures.asked().contains("/pictures/p51.png"));
    // The picture may have arrived before its row shows it, so the screenshot waits for the row's
    // own flag.
    ASSERT_TRUE(e2e.runUntil([&] { return tab->rows()[0].loaded; }));
    screenshot("friend-messenger");

    tapOn(tab->rows()[0].bonus);
    ASSERT_TRUE(e2e.runUntil([&] { return tab->bonusCountLabel()->text() == "1/30"; }));
    EXPECT_TRUE(tab->rows()[0].bonus->getDisabled());
    EXPECT_FALSE(tab->rows()[1].bonus->getDisabled());
}

}  // namespace
