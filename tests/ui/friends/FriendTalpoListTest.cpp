// The messenger-friends tab on a device whose messenger the test answers, with posts answered by hand: the
// rows and their buttons by the days kept on the device, the lazy picture batches, the bonus and its daily
// limit, friend requests and invitations.
#include <gtest/gtest.h>

#include "platform/log/LogCapture.hpp"
#include "platform/messenger/RecordingMessenger.hpp"
#include "platform/store/OptionStore.hpp"
#include "support/FakePoster.hpp"
#include "support/HeadlessPlatform.hpp"
#include "ui/Scenes.hpp"
#include "ui/control/AlertDialog.hpp"
#include "ui/popup/FriendTalpoList.hpp"
#include "ui/town/TownHookRecorder.hpp"

namespace {

using nlohmann::json;
using ui::popup::FriendTalpoList;

// The day and the moment agree: the first eight digits of the server time 20130507101500 are
// today, 20130507. Tests parse the moment into a number before answering with it.
constexpr int64_t kToday = 20130507;
constexpr const char* kNow = "20130507101500";

// The messenger gives ids as text, and the kept table uses the same text as its keys.
json messengerFriend(int64_t id, bool blocked = false, const std::string& picture = "") {
    return {{"user_id", std::to_string(id)},
            {"nickname", "Friend " + std::to_string(id)},
            {"profile_image_url", picture},
            {"message_blocked", blocked}};
}

// The reply has two lists: friends who already play, whose rows offer the bonus, and the others,
// whose rows offer an invitation.
std::string friendList(const json& playing, const json& others) {
    return json{{"status", 0}, {"app_friends_info", playing}, {"friends_info", others}}.dump();
}

// A messenger build on iOS, where the tab asks the messenger library for the friend list.
struct FriendTalpoListTest : ::testing::Test {
    // The client is handed parts of the platform, the poster and the messenger, so these are
    // declared before it and outlive it.
    testsupport::HeadlessPlatform platform;
    testsupport::FakePoster posts;
    platform::RecordingMessenger messenger;
    std::unique_ptr<Client> client;
    towntest::TownHookRecorder hud;

    FriendTalpoListTest() {
        // The device name is set before the client is created, so nothing in the client starts out
        // with another platform.
        platform.device.setPlatformName("iPhone OS");
        auto& p = platform;
        client = std::make_unique<Client>(
            PlatformContext{p.loop, p.fonts, p.images, p.device, p.directories, posts.poster(), p.fakeHttp,
                            p.services.nativeUi, p.services.notifications, p.services.purchases, p.audio,
                            messenger, nullptr},
            testsupport::developmentSettings());
        hud.install(client->hooks);
        json user = {{"Id", 7}, {"Name", "Ann"}, {"InviteCnt", 57}, {"NewsCnt", json::array({0, 0, 0, 2})}};
        // The third count is the bonus counter, so the tab starts at 3/30.
        user["CountAct"] = json::array({{{"Count", 0}}, {{"Count", 0}}, {{"Count", 3}}});
        client->masterData.update(user);
        // The options belong to the character, whose Id is 7 here, so they are initialised after
        // the user record is in place.
        client->option.init();
        ui::registerScenes(*client);
    }
    // Members are destroyed in reverse order, which would end the hook recorder before the client.
    // Resetting the client first keeps its hooks pointing at a live recorder until it is gone.
    ~FriendTalpoListTest() override { client.reset(); }

    std::string lastBody() { return posts.posts.empty() ? "" : posts.posts.back().body; }
    void answerLast(const json& reply) {
        posts.answer(posts.posts.size() - 1, reply.dump());
        // Advancing by 0 delivers what is queued without letting time pass, so no timer or fade
        // moves on.
        platform.loop.advance(0);
    }
    // Opens the tab and answers the messenger and the server time.
    FriendTalpoList* open(const std::string& friends) {
        client->myLink.goFriendTalpoList();
        platform.loop.advance(250);
        // The order is fixed: the messenger's list must arrive before the tab asks for the server
        // time, and the time must arrive before the rows are checked, since the kept days are
        // compared with it.
        EXPECT_TRUE(messenger.answerFriend(friends));
        platform.loop.advance(0);
        EXPECT_EQ(lastBody(), "c=GetServerTime,");
        answerLast(json::parse(kNow));
        platform.loop.advance(16);
        return dynamic_cast<FriendTalpoList*>(platform.loop.scenes().scene(FriendTalpoList::kSceneName));
    }
    void tap(const platform::DisplayObject& object) {
        // The touch goes through the stage at the centre of the object, so a button that is
        // covered or out of view does not react as it would to a direct call.
        const platform::Rect r = object.contentBounds();
        platform.loop.postTouch(platform::TouchPhase::Began, 1, r.x + r.width / 2, r.y + r.height / 2);
        platform.loop.postTouch(platform::TouchPhase::Ended, 1, r.x + r.width / 2, r.y + r.height / 2);
        platform.loop.advance(0);
    }
    ui::control::AlertDialog* topDialog() {
        // The wait lets a dialog that is opening or closing finish its fade.
        platform.loop.advance(250);
        ui::control::AlertDialog* top = nullptr;
        for (const auto& child : platform.loop.stage().root().children())
            if (auto* dialog = dynamic_cast<ui::control::AlertDialog*>(child.get());
                dialog && !dialog->isClosing())
                top = dialog;
        return top;
    }
    void pressDialog(int index) {
        auto* dialog = topDialog();
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_NE(dialog, nullptr);
        tap(*dialog->btn(index));
        platform.loop.advance(250);
    }
    // Posts go to the separate fake poster, so the requests logged here are the picture downloads,
    // in the order they were asked.
    std::vector<std::string> pictureUrls() const {
        std::vector<std::string> urls;
        for (const auto& logged : platform.fakeHttp.requests()) urls.push_back(logged.request.url);
        return urls;
    }
    void keep(const std::string& id, const json& entry) {
        // The getter gives the live table by reference, so the entry is written in place, and the
        // setter is then called to store the change.
        json& table = client->option.getFRIENDBONUS();
        table[id] = entry;
        client->option.setFRIENDBONUS();
    }
    // Scrolls the list by dragging its content up by `dy`.
    void scrollBy(FriendTalpoList& list, double dy) {
        const platform::Point at = list.list()->stageTransform().apply({400, 350});
        platform.loop.postTouch(platform::TouchPhase::Began, 1, at.x, at.y);
        for (double moved = 0; moved < dy;) {
            // The drag moves in steps of 20 with a shorter last one, so it ends at exactly `dy`:
            // 50 goes 20, 40, 50. No Ended is posted.
            moved = std::min(dy, moved + 20);
            platform.loop.postTouch(platform::TouchPhase::Moved, 1, at.x, at.y - moved);
            platform.loop.advance(16);
        }
    }
};

TEST_F(FriendTalpoListTest, TheRowsButtonsFollowTheDaysKeptAndTheDailyCount) {
    // A bonus opens again on the next day: friend 11 had it today and must wait, friend 12 had it
    // yesterday and may have it again.
    keep("11", {{"tradeTime", kToday}});
    keep("12", {{"tradeTime", kToday - 1}});
    keep("21", {{"inviteTime", 20130501}});  // 6 days before
    // An invitation opens again after seven days, counted by the calendar: 30 April to 7 May is 7,
    // although the two numbers differ by 77.
    keep("22", {{"inviteTime", 20130430}});  // 7 days before
    FriendTalpoList* tab =
        open(friendList(json::array({messengerFriend(11), messengerFriend(12), messengerFriend(13)}),
                        json::array({messengerFriend(21), messengerFriend(22), messengerFriend(23, true),
                                     messengerFriend(24)})));
    ASSERT_NE(tab, nullptr);
    const auto& rows = tab->rows();
    ASSERT_EQ(rows.size(), 7u);
    const struct {
        // Rows follow the reply, those who play first: 0 to 2 are friends 11 to 13, and 3 to 6 are
        // friends 21 to 24. Row 5 is closed because friend 23 blocks messages, and rows 2 and 6
        // are open because nothing is kept for them.
        std::size_t row;
        bool enabled;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, false}, {4, true}, {5, false}, {6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const auto& button = rows[c.row].plays ? rows[c.row].bonus : rows[c.row].invite;
        EXPECT_EQ(!button->getDisabled(), c.enabled);
    }
    // Having had today's bonus does not close the friend request on the same row.
    EXPECT_FALSE(rows[0].request->getDisabled());
    EXPECT_EQ(tab->bonusCountLabel()->text(), "3/30");
    EXPECT_EQ(tab->inviteCountLabel()->text(), "50/50");  // 57 invitations are shown as 50
    EXPECT_EQ(tab->content()->tabs().size(), 3u);
    EXPECT_EQ(tab->window().requestsTab()->noticeTxt()->text(), "2");
}

TEST_F(FriendTalpoListTest, AnIdThatIsNotDigitsIsRefusedEverywhere) {
    json odd = messengerFriend(0, false, "http://pictures.test/x.png");
    // The picture address is a usable one, so only the id can be the reason that nothing is
    // fetched. A downloaded picture is named after the id, and the id also serves as a key and in
    // requests.
    odd["user_id"] = "../../etc";
    FriendTalpoList* tab = open(friendList(json::array({odd}), json::array()));
    // The friend still gets a row, but one without an id and with its bonus closed.
    ASSERT_EQ(tab->rows().size(), 1u);
    EXPECT_TRUE(tab->rows()[0].userId.empty());
    EXPECT_TRUE(tab->rows()[0].bonus->getDisabled());
    EXPECT_TRUE(pictureUrls().empty());
}

TEST_F(FriendTalpoListTest, AnEntryThatIsNoRecordIsLeftOutWithALogLine) {
    platform::LogCapture logs;
    FriendTalpoList* tab = open(friendList(
        json::array({7, messengerFriend(11, false, "http://pictures.test/11.png"), "Bob", nullptr}),
        json::array({json::array({1}), messengerFriend(21)})));
    ASSERT_NE(tab, nullptr);
    // Dropped entries leave no gap: friend 11 is second in the reply but becomes row 0.
    ASSERT_EQ(tab->rows().size(), 2u);
    EXPECT_EQ(tab->rows()[0].userId, "11");
    EXPECT_EQ(tab->rows()[1].userId, "21");
    EXPECT_TRUE(logs.contains("a friend entry that is no record is left out", platform::LogLevel::Warn));
    EXPECT_EQ(pictureUrls(), std::vector<std::string>{"http://pictures.test/11.png"});
}

TEST_F(FriendTalpoListTest, PicturesLoadFiftyRowsAtATimeAsTheListScrolls) {
    json playing = json::array();
    for (int i = 1; i <= 120; ++i)
        playing.push_back(
            messengerFriend(1000 + i, false, "http://pictures.test/" + std::to_string(i) + ".png"));
    playing[1]["profile_image_url"] = "file:///etc/passwd";  // only http(s) addresses are fetched
    playing[2]["profile_image_url"] = "";
    FriendTalpoList* tab = open(friendList(playing, json::array()));
    ASSERT_EQ(tab->rows().size(), 120u);
    // The batch counts rows and not downloads. Two of the first 50 rows have no address that may
    // be fetched, so 48 requests go out.
    EXPECT_EQ(tab->lastPictureRow(), 50u);
    auto urls = pictureUrls();
    ASSERT_EQ(urls.size(), 48u);
    EXPECT_EQ(urls.front(), "http://pictures.test/1.png");
    EXPECT_EQ(urls.back(), "http://pictures.test/50.png");
    // The file is named after the friend's id, 1000 + 50, and not after the name in the address.
    EXPECT_EQ(platform.fakeHttp.lastRequest().download->name, "1050.png");

    // The next batch is due at 89 * 50 = 4450. This drag stops at 4410, just short of it, and the
    // next one reaches 4470.
    scrollBy(*tab, 89 * 50 - 40);
    EXPECT_EQ(tab->lastPictureRow(), 50u);
    scrollBy(*tab, 60);
    EXPECT_EQ(tab->lastPictureRow(), 100u);
    urls = pictureUrls();
    EXPECT_EQ(urls.size(), 98u);
    EXPECT_EQ(urls.back(), "http://pictures.test/100.png");
    // The total is now 8940, past 89 * 100 = 8900. The third batch ends at the last row, 120, so
    // it adds 20 requests and makes 118.
    scrollBy(*tab, 89 * 50 + 20);
    EXPECT_EQ(tab->lastPictureRow(), 120u);
    EXPECT_EQ(pictureUrls().size(), 118u);
}

// A long list opens with the rows down to a list's height below those shown and builds the rest as it
// scrolls, each at its place and with its buttons.
TEST_F(FriendTalpoListTest, ALongListBuildsTheRowsInViewFirstAndTheRestAsItScrolls) {
    json playing = json::array();
    for (int i = 1; i <= 1000; ++i) playing.push_back(messengerFriend(1000 + i));
    FriendTalpoList* tab = open(friendList(playing, json::array()));
    ASSERT_EQ(tab->rows().size(), 1000u);
    // All 1000 rows exist as data from the start, and a row has a group only once it has been
    // built.
    const auto built = [&] {
        std::vector<std::size_t> numbers;
        for (std::size_t k = 0; k < tab->rows().size(); ++k)
            if (tab->rows()[k].group) numbers.push_back(k);
        return numbers;
    };
    EXPECT_EQ(built().size(), 8u) << "the four rows shown and those down to a list's height below";
    EXPECT_EQ(built().back(), 7u);

    // Rows are 95 apart, so this moves the list by 20 rows and the built ones grow from 8 to 28.
    scrollBy(*tab, 95 * 20);
    EXPECT_EQ(built().size(), 28u);
    EXPECT_EQ(built().back(), 27u);
    // A row built late must land where it would have stood from the start: 10 + 95 * 27 = 2575.
    EXPECT_EQ(tab->rows()[27].group->y(), 10 + 95 * 27);
    EXPECT_FALSE(tab->rows()[27].bonus->getDisabled());
}

TEST_F(FriendTalpoListTest, ABonusCountsKeepsTheDayAndTheThirtiethClosesEveryBonus) {
    FriendTalpoList* tab = open(friendList(
        json::array({messengerFriend(11), messengerFriend(12), messengerFriend(13)}), json::array()));
    tap(*tab->rows()[0].bonus);
    EXPECT_EQ(lastBody(), "c=TPFriendGet,");
    EXPECT_TRUE(tab->bonusInFlight());
    const std::size_t sent = posts.posts.size();
    tap(*tab->rows()[1].bonus);
    // The request does not say which friend it is for, so the tab has to remember that itself and
    // allows one bonus at a time.
    EXPECT_EQ(posts.posts.size(), sent);  // one bonus at a time

    json user = client->masterData.User;
    user["CountAct"][2]["Count"] = 4;
    answerLast({{"ECode", 0},
                {"User", user},
                {"ServerTime", json::parse(kNow)},
                {"Reward", {{"Patrol", 2}, {"Gold", 100}, {"War", 0}}}});
    EXPECT_FALSE(tab->bonusInFlight());
    // Below the limit only the friend who gave the bonus is closed. The day kept for friend 11 is
    // the date part of the server time in the answer, not the device's clock.
    EXPECT_TRUE(tab->rows()[0].bonus->getDisabled());
    EXPECT_FALSE(tab->rows()[1].bonus->getDisabled());
    EXPECT_EQ(tab->bonusCountLabel()->text(), "4/30");
    EXPECT_EQ(client->option.getFRIENDBONUS()["11"]["tradeTime"], kToday);

    tap(*tab->rows()[1].bonus);
    // 30 is the daily limit, so friend 13 is closed as well, although no bonus was taken from that
    // row.
    user["CountAct"][2]["Count"] = 30;
    answerLast({{"ECode", 0}, {"User", user}, {"ServerTime", json::parse(kNow)}, {"Reward", json::object()}});
    for (const auto& row : tab->rows()) EXPECT_TRUE(row.bonus->getDisabled());
}

TEST_F(FriendTalpoListTest, TheBonusDaysAreOnTheDeviceForTheNextStart) {
    FriendTalpoList* tab =
        open(friendList(json::array({messengerFriend(11), messengerFriend(12)}), json::array()));
    tap(*tab->rows()[1].bonus);
    json user = client->masterData.User;
    answerLast({{"ECode", 0}, {"User", user}, {"ServerTime", json::parse(kNow)}, {"Reward", json::object()}});
    ASSERT_TRUE(tab->rows()[1].bonus->getDisabled());
    // What the next start reads: the character's option box as saved in the documents directory.
    const platform::OptionBox box = platform::OptionStore(platform::Files(platform.directories)).load("7");
    const json* kept = box.find("FRIENDBONUS");
    ASSERT_NE(kept, nullptr);
    // Only friend 12 was tapped, so the saved table must hold that one entry and nothing for
    // friend 11.
    EXPECT_EQ(*kept, (json{{"12", {{"tradeTime", kToday}}}}));
}

TEST_F(FriendTalpoListTest, ARefusedBonusShowsItsErrorAndStaysUsable) {
    FriendTalpoList* tab = open(friendList(json::array({messengerFriend(11)}), json::array()));
    tap(*tab->rows()[0].bonus);
    answerLast({{"ECode", -7007}});
    EXPECT_FALSE(tab->rows()[0].bonus->getDisabled());
    EXPECT_FALSE(tab->bonusInFlight());
    // No day is kept for a refused bonus. If one were, the friend would be closed for the rest of
    // the day without having given anything.
    EXPECT_TRUE(client->option.getFRIENDBONUS().empty());
}

TEST_F(FriendTalpoListTest, ABonusAnsweredAfterARebuildLandsOnItsFriendNotOnTheOneNowInItsRow) {
    FriendTalpoList* tab =
        open(friendList(json::array({messengerFriend(11), messengerFriend(12)}), json::array()));
    tap(*tab->rows()[0].bonus);
    // The post's index is kept because opening the tab again posts a server time request, and
    // answering the last post would then reach the wrong one.
    const std::size_t bonusPost = posts.posts.size() - 1;
    ASSERT_EQ(posts.posts[bonusPost].body, "c=TPFriendGet,");
    // Away and back while the bonus is in flight: the list is built anew, friend 12 first.
    client->myLink.goFriendRequestedList();
    platform.loop.advance(250);
    // The friends change places, so a result stored by row number would close friend 12 instead of
    // friend 11.
    tab = open(friendList(json::array({messengerFriend(12), messengerFriend(11)}), json::array()));
    ASSERT_EQ(tab->rows()[0].userId, "12");
    ASSERT_FALSE(tab->rows()[0].bonus->getDisabled());
    posts.answer(bonusPost, json{{"ECode", 0},
                                 {"User", client->masterData.User},
                                 {"ServerTime", json::parse(kNow)},
                                 {"Reward", {{"Gold", 100}}}}
                                .dump());
    platform.loop.advance(0);
    // The answer must find its friend by id: row 0 now belongs to friend 12, who stays open and
    // gets no entry.
    EXPECT_FALSE(tab->rows()[0].bonus->getDisabled());
    EXPECT_FALSE(client->option.getFRIENDBONUS().contains("12"));
    ASSERT_EQ(tab->rows()[1].userId, "11");
    EXPECT_TRUE(tab->rows()[1].bonus->getDisabled()) << "friend 11 had the bonus";
    EXPECT_TRUE(client->option.getFRIENDBONUS().contains("11"));
}

TEST_F(FriendTalpoListTest, AMessengerWithoutAListEndsTheWaitAndAsksNothing) {
    // The first answer is valid JSON with a status other than 0, the second cannot be parsed. Both
    // must take down the waiting indicator, or the player would be left in front of it.
    for (const char* answer : {R"({"status":-1})", "not json"}) {
        SCOPED_TRACE(answer);
        client->myLink.goFriendTalpoList();
        platform.loop.advance(250);
        EXPECT_TRUE(platform.services.nativeUi.activityIndicatorShown());
        const std::size_t sent = posts.posts.size();
        EXPECT_TRUE(messenger.answerFriend(answer));
        platform.loop.advance(16);
        EXPECT_FALSE(platform.services.nativeUi.activityIndicatorShown());
        // Without a list there is nothing to compare days with, so the server time is not asked
        // for.
        EXPECT_EQ(posts.posts.size(), sent);
        // Going to the map leaves the tab, so the second answer meets a fresh opening.
        client->myLink.goMap(client->currentMap);
        platform.loop.advance(250);
    }
}

TEST(FriendTalpoRewardTest, TheRewardTextHasAPartPerKindAboveZero) {
    // The order of the parts is set by the function and not by the record: Gold is given first but
    // comes after Patrol. War is 0 and is left out.
    EXPECT_EQ(FriendTalpoList::rewardParts({{"Gold", 100}, {"Patrol", 2}, {"War", 0}}),
              (std::vector<std::string>{"순찰령 2개", "금화 100"}));
    // Stamina is the one kind here that shows its bare number, with no word beside it.
    EXPECT_EQ(FriendTalpoList::rewardParts({{"Gather", 1}, {"Stone", 3}, {"Iron", 4}, {"Stamina", 5}}),
              (std::vector<std::string>{"채집령 1개", "석재 3", "철괴 4", "5"}));
    EXPECT_TRUE(FriendTalpoList::rewardParts(json::object()).empty());
}

TEST_F(FriendTalpoListTest, AFriendRequestGoesByTheMessengerId) {
    FriendTalpoList* tab = open(friendList(json::array({messengerFriend(11)}), json::array()));
    tap(*tab->rows()[0].request);
    // The tap only opens a question, and the request is sent once its first button is pressed.
    pressDialog(1);
    EXPECT_EQ(lastBody(), "c=FrRequestTalpo,11");
    answerLast({{"ECode", -7004}});
    ASSERT_FALSE(hud.alerts.empty());
    EXPECT_EQ(hud.alerts.back(), client->text.getErrorMsg(-7004));
}

TEST_F(FriendTalpoListTest, AnInvitationSendsTheMessageOnlyWhenTheServerTakesIt) {
    FriendTalpoList* tab =
        open(friendList(json::array(), json::array({messengerFriend(21), messengerFriend(22)})));
    tap(*tab->rows()[0].invite);
    pressDialog(1);
    EXPECT_EQ(lastBody(), "c=Invite,21");
    answerLast({{"ECode", -7042}});
    // The server decides first: after a refusal no message leaves the device, the button stays
    // open and no day is kept, so the friend can be invited again.
    EXPECT_TRUE(messenger.sentMessages().empty());
    EXPECT_FALSE(tab->rows()[0].invite->getDisabled());
    EXPECT_FALSE(client->option.getFRIENDBONUS().contains("21"));
    pressDialog(1);  // the refusal's only button

    tap(*tab->rows()[1].invite);
    pressDialog(1);
    json user = client->masterData.User;
    user["InviteCnt"] = 3;
    answerLast({{"ECode", 0}, {"User", user}});
    ASSERT_EQ(messenger.sentMessages().size(), 1u);
    EXPECT_EQ(messenger.sentMessages()[0].userId, "22");
    // The message names the player who invites, here Ann from the user record.
    EXPECT_NE(messenger.sentMessages()[0].message.find("Ann"), std::string::npos);
    // The button closes as soon as the server agrees, before the day of the invitation is known.
    EXPECT_TRUE(tab->rows()[1].invite->getDisabled());
    EXPECT_EQ(tab->inviteCountLabel()->text(), "3/50");
    EXPECT_EQ(lastBody(), "c=GetServerTime,");
    // This answer carries no time of its own, so the tab asks for it, and the day is checked in
    // the kept table once that reply has come.
    answerLast(json::parse(kNow));
    EXPECT_EQ(client->option.getFRIENDBONUS()["22"]["inviteTime"], kToday);
}

}  // namespace
