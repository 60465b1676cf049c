// The settings screen: the switches applied on entry, the music download with its progress and failure, the
// language, log off, the double-confirmed deletion and the trade-show reset.
#include <gtest/gtest.h>

#include "Client.hpp"
#include "doubles/FakeHttpTransport.hpp"
#include "libs/enum/StreamType.hpp"
#include "support/FakePoster.hpp"
#include "support/HeadlessPlatform.hpp"
#include "ui/Scenes.hpp"
#include "ui/control/AlertDialog.hpp"
#include "ui/popup/Option.hpp"

namespace {

using nlohmann::json;
using ui::popup::Option;

// Runs a client on a headless loop with held posts and queued downloads, so a test decides when a
// reply arrives and how much time passes. Members are built in the order they are declared:
// downloads needs platform, and the client needs platform, posts and downloads.
struct OptionScreenTest : ::testing::Test {
    testsupport::HeadlessPlatform platform;
    testsupport::FakePoster posts;
    platform::FakeHttpTransport downloads{platform.loop, platform::Files(platform.directories)};
    std::unique_ptr<Client> client;
    platform::Files files{platform.directories};
    std::vector<std::string> alerts;

    OptionScreenTest() {
        client = std::make_unique<Client>(platform.context(posts.poster(), downloads),
                                          testsupport::developmentSettings());
        client->hooks.alert = [this](const std::string& message, std::function<void()>) {
            alerts.push_back(message);
        };
        ui::registerScenes(*client);
        client->masterData.update({{"Id", 7}, {"Name", "Ann"}, {"RaceId", 0}, {"Lv", 3}});
        client->option.init();
    }
    // alerts and files are declared after client and would be destroyed before it. Resetting the
    // client first keeps them alive while it shuts down, which matters because the alert hook
    // writes to alerts through this.
    ~OptionScreenTest() override { client.reset(); }

    // Every music file stored but the last `missing`.
    std::vector<std::string> storeMusicBut(std::size_t missing) {
        std::vector<std::string> absent;
        const auto tracks = libs::enum_::StreamType::allTracks();
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const std::string name(tracks[i].file);
            // Adding to i avoids subtracting from an unsigned size: of 10 tracks with 3 missing,
            // indexes 7, 8 and 9 are absent, and a count above the total leaves all of them
            // absent.
            if (i + missing >= tracks.size())
                absent.push_back(name);
            else
                files.write(platform::DirectoryKind::Documents, name, "ogg");
        }
        return absent;
    }
    Option* open() {
        client->myLink.goOption();
        platform.loop.advance(250);
        return dynamic_cast<Option*>(platform.loop.scenes().scene(Option::kSceneName));
    }
    // A dialog that is closing can still be a child of the stage, so it is left out; otherwise
    // pressDialog could tap one already answered.
    std::vector<ui::control::AlertDialog*> dialogs() {
        std::vector<ui::control::AlertDialog*> shown;
        for (const auto& child : platform.loop.stage().root().children())
            if (auto* dialog = dynamic_cast<ui::control::AlertDialog*>(child.get());
                dialog && !dialog->isClosing())
                shown.push_back(dialog);
        return shown;
    }
    // Advancing by 0 handles the posted touches without moving the clock, so a test that measures
    // a delay can count from the tap.
    void tap(const platform::DisplayObject& object) {
        const platform::Rect r = object.contentBounds();
        platform.loop.postTouch(platform::TouchPhase::Began, 1, r.x + r.width / 2, r.y + r.height / 2);
        platform.loop.postTouch(platform::TouchPhase::Ended, 1, r.x + r.width / 2, r.y + r.height / 2);
        platform.loop.advance(0);
    }
    // Presses the last open dialog: in these tests 1 confirms and 2 declines. The 250 ms before
    // and after the tap count towards any lock or delay under test. A failed assertion here ends
    // this helper, not the test that called it.
    void pressDialog(int index) {
        platform.loop.advance(250);
        ASSERT_FALSE(dialogs().empty());
        tap(*dialogs().back()->btn(index));
        platform.loop.advance(250);
    }
    // Matches by prefix and gives the earliest post, so a command sent twice is found at its first
    // sending.
    std::optional<std::size_t> postOf(const std::string& command) {
        for (std::size_t i = 0; i < posts.posts.size(); ++i)
            if (posts.posts[i].body.starts_with(command)) return i;
        return std::nullopt;
    }
    bool posted(const std::string& command) { return postOf(command).has_value(); }
    // The command must have been posted already, so the tests assert posted() first.
    void answer(const std::string& command, const json& reply) {
        posts.answer(*postOf(command), reply.dump());
        platform.loop.advance(0);
    }
    std::string lastBody() { return posts.posts.empty() ? "" : posts.posts.back().body; }
    void answerLast(const json& reply) {
        posts.answer(posts.posts.size() - 1, reply.dump());
        platform.loop.advance(0);
    }
};

TEST_F(OptionScreenTest, EntryAppliesTheStoredSwitchesAndAMissingFileOffersTheDownload) {
    client->option.setBGM(true);
    client->option.setSOUND(false);
    // One missing file is enough for the offer on entry, because music is stored as on.
    storeMusicBut(1);
    Option* option = open();
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(option->isOn(Option::Music));
    EXPECT_FALSE(option->isOn(Option::Sound));
    ASSERT_EQ(dialogs().size(), 1u);  // the offer, at once
    pressDialog(2);                   // declined: music off and stored off
    EXPECT_FALSE(option->isOn(Option::Music));
    EXPECT_FALSE(client->option.getBGM());
    EXPECT_TRUE(downloads.requests().empty());

    ASSERT_TRUE(option->isOn(Option::Push)) << "push is on by default";
    option->toggle(Option::Push);
    EXPECT_FALSE(option->isOn(Option::Push));
    EXPECT_FALSE(client->option.getPUSH()) << "stored off";
    tap(*option->switchRow(Option::Sound));  // anywhere on the row
    EXPECT_TRUE(option->isOn(Option::Sound));
    EXPECT_TRUE(client->option.getSOUND());
}

TEST_F(OptionScreenTest, AFailedTransferKeepsTheFilesStoredAndTheNextOfferCountsWhatIsLeft) {
    const std::vector<std::string> missing = storeMusicBut(3);
    Option* option = open();
    tap(*option->switchRow(Option::Music));
    pressDialog(1);
    ASSERT_NE(option->progress(), nullptr);
    EXPECT_EQ(option->progress()->text(), "0 / 3");
    downloads.queueReply(200, "ogg");
    platform.loop.advance(0);
    platform.loop.advance(0);
    EXPECT_EQ(option->progress()->text(), "1 / 3");
    // The second of three files fails: the first stays stored, the second leaves neither itself
    // nor its .tmp file, and music goes back to off in both the switch and the stored option.
    downloads.queueReply(404);
    platform.loop.advance(0);
    platform.loop.advance(0);
    EXPECT_TRUE(files.exists(platform::DirectoryKind::Documents, missing[0]));
    EXPECT_FALSE(files.exists(platform::DirectoryKind::Documents, missing[1]));
    EXPECT_FALSE(files.exists(platform::DirectoryKind::Documents, missing[1] + ".tmp"));
    EXPECT_FALSE(option->isOn(Option::Music));
    EXPECT_FALSE(client->option.getBGM());
    ASSERT_FALSE(dialogs().empty());
    pressDialog(1);  // the failure, with its status

    tap(*option->switchRow(Option::Music));
    pressDialog(1);
    // Three were missing and one arrived, so the new offer counts 3 - 1 = 2 and starts again from
    // 0 instead of going on from 1 / 3.
    EXPECT_EQ(option->progress()->text(), "0 / 2");
}

TEST_F(OptionScreenTest, LogOffSendsItsCommandAndEndsAtTheLoginScene) {
    client->option.setBGM(false);
    Option* option = open();
    tap(*option->logOffButton());
    pressDialog(1);
    EXPECT_NE(lastBody().find("c=LogoutVX"), std::string::npos) << lastBody();
    answerLast({{"ECode", 0}});
    platform.loop.advance(500);

    EXPECT_EQ(platform.loop.scenes().currentSceneName(), libs::utils::kLoginScene);
}

TEST_F(OptionScreenTest, DeletingAsksTwiceWithTheSecondConfirmLockedForThreeSeconds) {
    client->option.setBGM(false);
    Option* option = open();
    tap(*option->deleteButton());
    pressDialog(1);
    // This tap comes at most 500 ms after the second dialog appeared: 250 at the end of the
    // previous press and 250 at the start of this one. The 3000 ms below then take the clock past
    // the lock.
    pressDialog(1);  // still locked
    EXPECT_TRUE(posts.posts.empty());
    platform.loop.advance(3000);
    pressDialog(1);
    EXPECT_NE(lastBody().find("c=DeleteUser"), std::string::npos) << lastBody();
    answerLast({{"ECode", -1}});  // refused: nothing happens
    EXPECT_EQ(platform.loop.scenes().currentSceneName(), Option::kSceneName);
}

TEST_F(OptionScreenTest, TheTradeShowResetSendsResetThenTheHeroesAndReturnsToTown) {
    client->application.constant.IS_VELMOR = true;
    // No track is stored here, so with music on the entry would offer the download and the check
    // for no dialogs would fail.
    client->option.setBGM(false);
    Option* option = open();
    tap(*option->deleteButton());
    EXPECT_TRUE(dialogs().empty());  // no confirmation
    platform.loop.advance(250);
    EXPECT_FALSE(posted("c=Reset"));
    // Not sent 250 ms after the tap but sent by 350, so the reset waits for a time between the
    // two.
    platform.loop.advance(100);
    ASSERT_TRUE(posted("c=Reset"));
    answer("c=Reset", {{"ECode", 0}});
    ASSERT_TRUE(posted("c=GetHeroes"));
    answer("c=GetHeroes", json::array());
    platform.loop.advance(250);
    EXPECT_EQ(platform.loop.scenes().currentSceneName(), "ui.Town");
}

}  // namespace
