// The way from the account login into the game over loopback against the stand-in with three game servers:
// server choice, agreement, character creation, the entry order, the attendance board, logout and the
// deletion of the account on every server; and headless screenshots of the four screens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "libs/utils/LogoutUtil.hpp"
#include "platform/native/DesktopNativeUi.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "support/EndToEnd.hpp"
#include "support/TempDir.hpp"
#include "ui/ChoiceServer.hpp"
#include "ui/CreateAccount.hpp"
#include "ui/GameOpening.hpp"
#include "ui/Scenes.hpp"
#include "ui/control/AlertDialog.hpp"
#include "ui/control/CommUIHost.hpp"
#include "ui/popup/AttendanceBoard.hpp"
#include "ui/popup/PlayAgree.hpp"

namespace {

// Has nothing to build or load, so a test that reaches it has only the entry itself to wait for.
class StubScene : public platform::Scene {};

// Looks at the direct children only and returns the first match, which suits overlays placed
// straight on the root. The shared pointer keeps an overlay alive for the caller even after it
// leaves the stage.
template <class T>
std::shared_ptr<T> onStage(platform::Group& root) {
    for (const auto& child : root.children())
        if (auto found = std::dynamic_pointer_cast<T>(child)) return found;
    return nullptr;
}

// Whether a visible image of the file with its pixels is in the tree.
bool showsPicture(const platform::Group& group, const std::string& path) {
    for (const auto& child : group.children()) {
        // A hidden group hides everything below it, so its subtree is skipped and a picture inside
        // it does not count as shown.
        if (!child->isVisible()) continue;
        if (const auto* image = dynamic_cast<const platform::Image*>(child.get());
            image && image->path() == path && !image->isMissing())
            return true;
        if (const auto* inner = dynamic_cast<const platform::Group*>(child.get());
            inner && showsPicture(*inner, path))
            return true;
    }
    return false;
}

// The files of every image in the tree, shown or not: each was loaded when it was built.
void collectPictures(const platform::Group& group, std::set<std::string>& paths) {
    for (const auto& child : group.children()) {
        if (const auto* image = dynamic_cast<const platform::Image*>(child.get()))
            paths.insert(image->path());
        if (const auto* inner = dynamic_cast<const platform::Group*>(child.get()))
            collectPictures(*inner, paths);
    }
}

// Drives the screens by taps and typed text, and judges them by three records: the server's
// request log, `steps` for the order of the entry, and `errors` for the alerts. The hooks set in
// the constructor fill the last two; a test may replace a hook after that.
class EnterGameTest : public ::testing::Test {
  protected:
    EnterGameTest() {
        ui::registerScenes(client);
        // The entry ends on this name, so an empty scene is enough to see it arrive without
        // building the town.
        scenes().registerScene("ui.Town", [] { return std::make_unique<StubScene>(); });
        // Notes whether the HUD came before the user record. The expected lists name "hud", so a
        // HUD shown only after the user is set is recorded as "hud late" and fails the comparison.
        client.hooks.showFrame = [this] {
            steps.push_back(client.masterData.hasUser() ? "hud late" : "hud");
        };
        // Both flags go into the recorded text: true and true give "tutorial next list", as for a
        // new character, and true and false give "tutorial next", as for a returning one.
        client.hooks.tutorialStart = [this](bool next, bool showList) {
            steps.push_back(std::string("tutorial") + (next ? " next" : "") + (showList ? " list" : ""));
            // By now the user, the stored login and the town change are done, the board not yet.
            EXPECT_TRUE(client.masterData.hasUser());
            EXPECT_TRUE(client.auth.getInfo().contains("SELECTSERVERID"));
            EXPECT_EQ(onStage<ui::popup::AttendanceBoard>(root()), nullptr);
        };
        // Alerts are collected instead of shown, and the callback that comes with them is not run.
        client.hooks.alert = [this](const std::string& message, std::function<void()>) {
            errors.push_back(message);
        };
    }

    platform::SceneManager& scenes() { return e2e.loop().scenes(); }
    platform::Group& root() { return e2e.loop().stage().root(); }
    platform::DesktopNativeUi& nativeUi() { return e2e.platform().services.nativeUi; }
    std::string current() { return scenes().currentSceneName(); }
    // Both parts are needed: the name alone can match while the change of scene is still running.
    bool settledOn(const std::string& scene) { return current() == scene && !scenes().isChanging(); }
    // Counts from the start of the log or its last clear(), so a test that logs in twice sees the
    // requests of both logins unless it clears in between.
    int sent(const std::string& command) {
        int count = 0;
        for (const auto& entry : e2e.server().requestLog().entries()) count += entry.command == command;
        return count;
    }
    template <class Object>
    void tap(const Object& object) {
        e2e.tapOn(object);
    }
    ui::ChoiceServer& choice() {
        return dynamic_cast<ui::ChoiceServer&>(*scenes().scene(ui::ChoiceServer::kSceneName));
    }
    ui::CreateAccount& creation() {
        return dynamic_cast<ui::CreateAccount&>(*scenes().scene(ui::CreateAccount::kSceneName));
    }
    // The account login, then the server list drawn.
    void logIn() {
        client.login.loginUtil.login("player-1", "pw-1", "", false);
        // The scene arrives before its list does, so the start button, which is null until the
        // list is drawn, is waited for as well.
        ASSERT_TRUE(
            e2e.runUntil([&] { return settledOn(ui::ChoiceServer::kSceneName) && choice().startButton(); }));
        // Waits for the name request to be sent, not answered. A test that reads the character's
        // name has to wait for the label itself.
        ASSERT_TRUE(e2e.runUntil([&] { return sent("GetUserName") > 0 || !choice().startEnabled(); }));
        e2e.loop().advance(300);
    }
    // Needs the agreement on the stage. The overlay goes away once both areas are ticked, and the
    // pointer held here keeps it valid through the second tap.
    void agree() {
        auto overlay = onStage<ui::popup::PlayAgree>(root());
        ASSERT_NE(overlay, nullptr);
        tap(&overlay->termsArea());
        tap(&overlay->privacyArea());
        e2e.loop().advance(300);
    }
    void typeName(const std::string& name) {
        auto* field = creation().nameField();
        // Emptied first, so that a second name replaces the one before it instead of being added
        // to it.
        field->setText("");
        // Typed text goes to the field that has the focus, so this must come before typeText.
        nativeUi().setKeyboardFocus(std::static_pointer_cast<platform::TextInput>(field->shared_from_this()));
        nativeUi().typeText(name);
        // One frame, so that the confirm button can follow the new text before a test looks at it.
        e2e.loop().advance(16);
    }
    // Starts from the server choice with the agreement given and no character on the selected
    // server; with a character there, the start button leads straight to the town and the first
    // wait fails.
    void createCharacter(const std::string& name) {
        tap(choice().startButton());
        ASSERT_TRUE(e2e.runUntil([&] { return settledOn(ui::CreateAccount::kSceneName); }));
        typeName(name);
        tap(creation().confirmButton());
        ASSERT_TRUE(e2e.runUntil([&] { return settledOn("ui.Town"); }));
    }
    // The player closes the attendance board and logs out from the game.
    void closeBoardAndLogOut() {
        // The board opens some frames after the town, so it is given time to appear first; closing
        // too early would leave it to open during the logout.
        e2e.loop().advance(1000);
        if (auto board = onStage<ui::popup::AttendanceBoard>(root())) board->close();
        e2e.loop().advance(300);
        ASSERT_EQ(onStage<ui::popup::AttendanceBoard>(root()), nullptr);
        libs::utils::LogoutUtil(client).logout();
        client.login.loginUtil.goLoginPage();
        ASSERT_TRUE(e2e.runUntil([&] { return settledOn("ui.Login"); }));
    }
    // From now on, the first frame that starts with the attendance board's picture decoded ahead and the
    // board not yet built sets boardDecodedAhead and runs `then`.
    void watchTheBoardsPictures(std::function<void()> then) {
        e2e.loop().setInputPump([this, then = std::move(then)] {
            // Once set, the flag keeps `then` from running again on later frames. The look happens
            // at the start of a frame, before the board's build can take the picture out of the
            // decoded ones.
            if (boardDecodedAhead || onStage<ui::popup::AttendanceBoard>(root()) ||
                !e2e.platform().images.isPrefetched(ui::popup::AttendanceBoard::kBoard))
                return;
            boardDecodedAhead = true;
            then();
        });
    }
    // The real HUD from now on; its build notes which of its pictures wait decoded ahead as it starts.
    void buildTheRealHud() {
        // The host has to exist before the hook is wrapped below, because it is the host's own
        // hook that must be called from the wrapper.
        hud = std::make_unique<ui::control::CommUIHost>(client);
        // `build` is a copy of the hook taken before the assignment, so the wrapper calls the
        // earlier hook and not itself.
        client.hooks.showFrame = [this, build = client.hooks.showFrame] {
            // Must run before build(): building takes the pictures, after which isPrefetched is
            // false for them.
            for (const std::string& picture : hudPictures())
                if (e2e.platform().images.isPrefetched(picture)) aheadAtTheHudsBuild.insert(picture);
            build();
        };
    }
    // Returned as a set, so the comparisons below depend neither on the order of the list nor on a
    // picture named twice.
    std::set<std::string> hudPictures() {
        const std::vector<std::string> pictures = ui::hudOpeningPictures(client);
        return {pictures.begin(), pictures.end()};
    }
    void expectTheHudsPicturesPrefetched(const std::string& when) {
        for (const std::string& picture : hudPictures())
            EXPECT_TRUE(e2e.platform().images.isPrefetched(picture)) << picture << " " << when;
    }
    // Once the entry has settled, the menu's first row up: the HUD's build took every one of its pictures
    // decoded ahead, and it shows those and no others.
    void expectTheHudBuiltFromItsPicturesAhead() {
        e2e.loop().advance(1000);
        EXPECT_EQ(aheadAtTheHudsBuild, hudPictures()) << "all decoded ahead as the HUD's build started";
        // A picture still waiting here would have been decoded ahead for nothing, because the HUD
        // did not use it.
        for (const std::string& picture : hudPictures())
            EXPECT_FALSE(e2e.platform().images.isPrefetched(picture)) << picture << " taken by the HUD";
        ASSERT_NE(hud->commUI(), nullptr);
        std::set<std::string> shown;
        collectPictures(hud->commUI()->group(), shown);
        EXPECT_EQ(shown, hudPictures()) << "the HUD is built with exactly the pictures listed";
    }
    void screenshot(const std::string& name) {
        testsupport::TempDir dir;
        // A renderer of its own at 960 by 640, put into the loop for this one drawing.
        auto renderer = platform::SdlRenderer::headless(e2e.platform().fonts, {960, 640});
        ASSERT_NE(renderer, nullptr);
        e2e.loop().setRenderer(renderer.get());
        e2e.draw();
        // Without UI_SCREENSHOT_DIR the picture goes into a temporary directory, and the test only
        // shows that a file with content was written.
        const char* outDir = std::getenv("UI_SCREENSHOT_DIR");
        const auto file = (outDir ? std::filesystem::path(outDir) : dir.path()) / name;
        ASSERT_TRUE(platform::saveScreenshot(*renderer, file));
        EXPECT_GT(std::filesystem::file_size(file), 0u);
        // The renderer above ends with this function, so the loop must get the lasting one back.
        e2e.loop().setRenderer(&e2e.renderer());
    }

    // Three game servers. The client below is a reference into this object, so it has to be
    // declared first.
    testsupport::EndToEnd e2e{3};
    Client& client = e2e.client();
    std::vector<std::string> steps, errors;
    bool boardDecodedAhead = false;
    std::unique_ptr<ui::control::CommUIHost> hud;
    std::set<std::string> aheadAtTheHudsBuild;
};

TEST_F(EnterGameTest, FirstVisitAgreesCreatesACharacterAndEntersTheGame) {
    logIn();
    EXPECT_EQ(sent("GetServerList"), 1);
    EXPECT_EQ(choice().serverButtons().size(), 3u);
    ASSERT_NE(onStage<ui::popup::PlayAgree>(root()), nullptr);
    agree();
    EXPECT_TRUE(client.option.playAgreeCheck());
    EXPECT_EQ(onStage<ui::popup::PlayAgree>(root()), nullptr);

    tap(choice().startButton());
    ASSERT_TRUE(e2e.runUntil([&] { return settledOn(ui::CreateAccount::kSceneName); }));
    EXPECT_EQ(sent("LoginCheckVX"), 1);
    EXPECT_FALSE(creation().confirmEnabled()) << "no name typed yet";

    // Typing enables the button and the refusal disables it again, so the second round also shows
    // that a new name makes it usable after a refusal.
    for (const std::string refused : {"admin", "my_moderator_x"}) {
        typeName(refused);
        ASSERT_TRUE(creation().confirmEnabled());
        tap(creation().confirmButton());
        EXPECT_FALSE(creation().confirmEnabled());
    }
    // One alert for each refused name, and no Register: the names are turned down in the client
    // before anything is sent.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(sent("Register"), 0);

    typeName("Aldric");
    tap(&creation().raceIcon(2));
    tap(creation().confirmButton());
    ASSERT_TRUE(e2e.runUntil([&] { return settledOn("ui.Town"); }));
    EXPECT_EQ(sent("Register"), 1);
    EXPECT_EQ(sent("GetUserInfo"), 1);
    // The whole list is compared, so a step that is missing, repeated or out of order fails as
    // well.
    EXPECT_EQ(steps, (std::vector<std::string>{"hud", "tutorial next list"}));
    EXPECT_EQ(client.masterData.User.value("Name", ""), "Aldric");
    EXPECT_EQ(client.var.selectedRegion().selMapId, 16) << "race 2 starts in region 16";
    const auto stored = client.auth.getInfo();
    ASSERT_TRUE(stored.contains("USERLIST"));
    EXPECT_EQ(stored["USERLIST"].size(), 1u);
    e2e.loop().advance(1000);
    EXPECT_NE(onStage<ui::popup::AttendanceBoard>(root()), nullptr);
}

TEST_F(EnterGameTest, TheServerListsPicturesDecodeOffTheLoopWhileTheListIsAskedFor) {
    const std::vector<std::string> pictures{ui::ChoiceServer::kBackground, ui::ChoiceServer::kPanel,
                                            ui::ChoiceServer::kButtonOff, ui::popup::PlayAgree::kBackground};
    auto& images = e2e.platform().images;
    // Holds the scene in the state between its arrival and the list; otherwise the list could be
    // drawn, and the pictures taken, before they are looked at.
    e2e.holdReply("GetServerList");
    client.login.loginUtil.login("player-1", "pw-1", "", false);
    ASSERT_TRUE(e2e.runUntil([&] { return settledOn(ui::ChoiceServer::kSceneName); }));
    for (const auto& picture : pictures) EXPECT_TRUE(images.isPrefetched(picture)) << picture;

    e2e.releaseReplies();
    ASSERT_TRUE(e2e.runUntil([&] { return choice().startButton() != nullptr; }));
    // No longer waiting means that the screen's build has used them, and the background check
    // below shows that it really is on the stage.
    for (const auto& picture : pictures) EXPECT_FALSE(images.isPrefetched(picture)) << picture << " taken";
    EXPECT_TRUE(showsPicture(root(), ui::ChoiceServer::kBackground)) << "the list drawn on its background";
    EXPECT_NE(onStage<ui::popup::PlayAgree>(root()), nullptr);
}

TEST_F(EnterGameTest, TheHudsPicturesDecodeAheadOnTheServerChoiceAndStayHeldThroughCharacterCreation) {
    // Before the login, so that the wrapped hook is in place when the entry shows the HUD.
    buildTheRealHud();
    logIn();
    agree();
    expectTheHudsPicturesPrefetched("while the player chooses");
    tap(choice().startButton());
    ASSERT_TRUE(e2e.runUntil([&] { return settledOn(ui::CreateAccount::kSceneName); }));
    // The change of scene must not drop them: they were decoded for the HUD, which is built only
    // after the character exists.
    expectTheHudsPicturesPrefetched("held through the change to character creation");

    typeName("Aldric");
    tap(creation().confirmButton());
    ASSERT_TRUE(e2e.runUntil([&] { return settledOn("ui.Town"); }));
    expectTheHudBuiltFromItsPicturesAhead();
}

TEST_F(EnterGameTest, AReturningPlayersHudIsBuiltFromItsPicturesDecodedAheadOnTheServerChoice) {
    logIn();
    agree();
    createCharacter("Aldric");
    closeBoardAndLogOut();
    // The first entry may have left pictures decoded, which would make the checks below pass
    // without any work by the second server choice.
    e2e.platform().images.releaseAll();  // as on a new run of the client: nothing decoded yet

    // Set up only now, so that the first entry runs with the recording hook and its pictures do
    // not mix with those noted here.
    buildTheRealHud();
    logIn();
    ASSERT_TRUE(e2e.runUntil([&] { return choice().nameLabel()->text() == "Aldric"; }));
    expectTheHudsPicturesPrefetched("while the player chooses");
    tap(choice().startButton());
    ASSERT_TRUE(e2e.runUntil([&] { return settledOn("ui.Town"); }));
    expectTheHudBuiltFromItsPicturesAhead();
}

TEST_F(EnterGameTest, ABuildWithoutAStoreCodeSendsItAsEmptyText) {
    client.platformInfo.makeCodeNo = "";
    logIn();
    std::vector<std::string> codes;
    // Takes the first value of each GetUserName that carries values. The comparison with a list of
    // one also requires that it was sent just once.
    for (const auto& entry : e2e.server().requestLog().entries())
        if (entry.command == "GetUserName" && !entry.values.empty()) codes.push_back(entry.values.front());
    EXPECT_EQ(codes, std::vector<std::string>{""});
}

TEST_F(EnterGameTest, ReturningPlayerStartsOnTheLastServerInTheFixedOrder) {
    logIn();
    agree();
    createCharacter("Aldric");
    // Read before the logout, to compare with what the next login offers.
    const int64_t lastServer = *client.auth.SELECTSERVERID();

    closeBoardAndLogOut();
    steps.clear();
    // Emptied so that the wait for GetUserName inside logIn is met by this login and not by the
    // first one.
    e2e.server().requestLog().clear();
    logIn();
    EXPECT_EQ(onStage<ui::popup::PlayAgree>(root()), nullptr) << "agreed once on this device";
    // The buttons have their own order; `entry` is the index that leads from a button back to its
    // server in the list.
    const auto& first = client.application.server.list[choice().serverButtons().front().entry];
    EXPECT_EQ(first.value("Id", 0), lastServer) << "the last server is preselected and listed first";
    ASSERT_TRUE(e2e.runUntil([&] { return choice().nameLabel()->text() == "Aldric"; }));

    tap(choice().startButton());
    ASSERT_TRUE(e2e.runUntil([&] { return settledOn("ui.Town"); }));
    EXPECT_EQ(steps, (std::vector<std::string>{"hud", "tutorial next"}));
    EXPECT_FALSE(client.masterData.Cookie.empty());
    EXPECT_TRUE(client.application.constant.IS_APPLICATION_RESUME);
    e2e.loop().advance(1000);
    auto board = onStage<ui::popup::AttendanceBoard>(root());
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->cells().empty());
}

TEST_F(EnterGameTest, AServerTappedWhileStartIsOnItsWayIsNotHeard) {
    logIn();
    agree();
    createCharacter("Aldric");
    const int64_t lastServer = *client.auth.SELECTSERVERID();
    const std::string serverUrl = client.application.server.url;
    closeBoardAndLogOut();
    logIn();
    ASSERT_TRUE(e2e.runUntil([&] { return choice().nameLabel()->text() == "Aldric"; }));

    // Keeps the entry unanswered for as long as the other server is tapped; without it the town
    // could be reached before the tap.
    e2e.holdReply("LoginCheckVX");
    tap(choice().startButton());
    ASSERT_TRUE(e2e.runUntil([&] { return sent("LoginCheckVX") > 0; }));
    // With nothing selected this becomes 99, which an empty selection does not equal, so the check
    // after the tap fails instead of passing on two empty values.
    const std::size_t selected = choice().selected().value_or(99);
    tap(choice().serverButtons().at(1).group);  // another server, while the entry is on its way
    EXPECT_EQ(choice().selected(), selected);
    EXPECT_EQ(client.application.server.url, serverUrl);
    e2e.releaseReplies();
    ASSERT_TRUE(e2e.runUntil([&] { return settledOn("ui.Town"); }));
    EXPECT_EQ(client.application.server.url, serverUrl) << "every command goes to the server entered";
    EXPECT_EQ(*client.auth.SELECTSERVERID(), lastServer);
}

// The first server is chosen, and its character's name asked for, on the frame after the one that draws the
// list; a tap on another server in that frame is the choice that stays.
TEST_F(EnterGameTest, AServerTappedAsTheListAppearsStaysChosen) {
    // Given beforehand, so that no agreement overlay covers the server buttons when the list
    // appears.
    client.option.playAgreeCheck(true);
    e2e.holdReply("GetServerList");  // the list comes once the scene has come in and takes taps
    client.login.loginUtil.login("player-1", "pw-1", "", false);
    ASSERT_TRUE(e2e.runUntil([&] { return settledOn(ui::ChoiceServer::kSceneName); }));
    e2e.releaseReplies();
    ASSERT_TRUE(e2e.runUntil([&] { return choice().startButton() != nullptr; }));
    EXPECT_EQ(sent("GetUserName"), 0) << "nothing asked for while the list is first drawn";

    tap(choice().serverButtons().at(1).group);
    e2e.loop().advance(300);
    EXPECT_EQ(choice().selected(), 1u);
    const auto& buttons = choice().serverButtons();
    EXPECT_TRUE(buttons.at(1).on->isVisible()) << "the tapped server is shown chosen";
    EXPECT_FALSE(buttons.at(0).on->isVisible());
    // Exactly one request: a second would mean that the first server was chosen too, before or
    // after the tap.
    EXPECT_EQ(sent("GetUserName"), 1) << "asked for the tapped server only";
}

// The HUD and the records come with the reply, the town and the tutorial on a later frame, the board after
// that; a log-out in between leaves the rest undone.
TEST_F(EnterGameTest, TheEntryRunsOverItsFirstFramesAndStopsWhenTheAccountIsLeft) {
    logIn();
    agree();
    createCharacter("Aldric");
    closeBoardAndLogOut();
    int frame = 0;
    e2e.loop().setInputPump([&] { ++frame; });  // the first thing of every frame
    std::vector<int> frames;
    bool leave = false;
    // Replaced only after the first entry, which was needed to have a character. The new hook
    // notes the frame number so that the steps can be placed in time.
    client.hooks.showFrame = [&] {
        steps.push_back("hud");
        frames.push_back(frame);
        if (leave) client.masterData.leaveAccount();  // as a log-out right after would
    };
    // The fixture's hook is kept and called from the new one, so its checks and its entry in
    // `steps` still take place.
    const auto tutorialStart = client.hooks.tutorialStart;
    client.hooks.tutorialStart = [&](bool next, bool showList) {
        frames.push_back(frame);
        tutorialStart(next, showList);
    };

    // The undisturbed round comes first because it ends with a normal logout; the other stays on
    // the server choice, with no board to close.
    for (const bool leaving : {false, true}) {
        SCOPED_TRACE(leaving ? "left after the HUD" : "left alone");
        leave = leaving;
        steps.clear();
        frames.clear();
        logIn();
        tap(choice().startButton());
        e2e.loop().advance(1000);
        if (leaving) {
            EXPECT_EQ(steps, std::vector<std::string>{"hud"});
            EXPECT_EQ(current(), ui::ChoiceServer::kSceneName) << "no town";
            EXPECT_EQ(onStage<ui::popup::AttendanceBoard>(root()), nullptr);
        } else {
            EXPECT_EQ(steps, (std::vector<std::string>{"hud", "tutorial next"}));
            // Fatal, because the next line reads both entries: the HUD's frame and then the
            // tutorial's.
            ASSERT_EQ(frames.size(), 2u);
            EXPECT_LT(frames[0], frames[1]) << "the town and the tutorial wait for a frame of their own";
            EXPECT_EQ(current(), "ui.Town");
            closeBoardAndLogOut();
        }
    }
}

// The board's pictures decode on workers once the entry comes to the board, which is built on a frame after
// they have: it shows its days with their pictures, none of them decoded on the loop.
TEST_F(EnterGameTest, TheAttendanceBoardOpensOnceItsPicturesHaveDecodedAhead) {
    using ui::popup::AttendanceBoard;
    logIn();
    agree();
    bool stampDecodedAhead = false;
    // Looked at in the same frame in which the board's picture is first seen decoded; after the
    // build the stamp would have been taken too.
    watchTheBoardsPictures(
        [&] { stampDecodedAhead = e2e.platform().images.isPrefetched(AttendanceBoard::kStamp); });
    createCharacter("Aldric");
    e2e.loop().advance(1000);
    EXPECT_TRUE(boardDecodedAhead) << "the board's pictures decoded ahead before it was built";
    EXPECT_TRUE(stampDecodedAhead) << "today is stamped";
    auto board = onStage<AttendanceBoard>(root());
    ASSERT_NE(board, nullptr);
    // Full opacity shows that the opening has finished, not only that the board is on the stage.
    EXPECT_DOUBLE_EQ(board->alpha(), 1.0);
    EXPECT_EQ(board->cells().size(), AttendanceBoard::kDaysInWeek);
    EXPECT_TRUE(showsPicture(*board, AttendanceBoard::kBoard));
    EXPECT_TRUE(showsPicture(*board, AttendanceBoard::kStamp));
    for (const auto& cell : board->cells())
        EXPECT_TRUE(showsPicture(*board, client.images.itemPicturePath(cell.itemId))) << cell.dayName;
    EXPECT_FALSE(e2e.platform().images.isPrefetched(AttendanceBoard::kBoard)) << "taken by the build";
}

TEST_F(EnterGameTest, ABoardWhoseAccountIsLeftWhileItsPicturesDecodeNeverOpens) {
    logIn();
    agree();
    // Runs at the start of the frame, with the pictures ready and the board not yet built, which
    // is the last moment at which leaving can still prevent it.
    watchTheBoardsPictures([&] { client.masterData.leaveAccount(); });  // as a log-out right then would
    createCharacter("Aldric");
    e2e.loop().advance(1000);
    // Without this the missing board would prove nothing, since it would also be missing if its
    // pictures had not been decoded in time.
    ASSERT_TRUE(boardDecodedAhead);
    EXPECT_EQ(onStage<ui::popup::AttendanceBoard>(root()), nullptr);
}

TEST_F(EnterGameTest, DeletionEverywhereAsksTwiceThenDeletesWhereACharacterIs) {
    logIn();
    agree();
    createCharacter("Aldric");
    closeBoardAndLogOut();
    logIn();
    // Gives the account characters on two of the three servers, so the deletion has one server to
    // pass over.
    tap(choice().serverButtons().at(1).group);  // another server, still without a character
    ASSERT_TRUE(e2e.runUntil([&] { return choice().selected() == 1u; }));
    createCharacter("Brenna");
    closeBoardAndLogOut();
    logIn();
    // Leaves only the deletion's own requests to be counted: without this, the LoginCheckVX of
    // both entries would be added to the three expected below.
    e2e.server().requestLog().clear();

    tap(choice().deleteButton());
    auto confirm = onStage<ui::control::AlertDialog>(root());
    ASSERT_NE(confirm, nullptr);
    // Answers the dialog through its callback instead of a tap, so no button has to be ready for
    // it.
    confirm->callback(1);
    e2e.loop().advance(300);
    std::shared_ptr<ui::control::AlertDialog> second;
    // The first dialog can still be on the stage, and onStage would return the first match, so the
    // second is found by being a different object.
    for (const auto& child : root().children())
        if (auto dialog = std::dynamic_pointer_cast<ui::control::AlertDialog>(child);
            dialog && dialog != confirm)
            second = dialog;
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->btn(1)->getDisabled()) << "the final confirm waits before it takes taps";
    // Goes past the disabled button by calling the callback directly; the wait itself is checked
    // only by the line above.
    second->callback(1);
    e2e.loop().advance(2000);
    ASSERT_TRUE(e2e.runUntil([&] { return sent("DeleteUser") == 2 && settledOn("ui.Login"); }));
    // Each of the three servers is entered, but only the two where a character is found get a
    // DeleteUser.
    EXPECT_EQ(sent("LoginCheckVX"), 3);
    std::set<int> servers;
    std::set<std::string> cookies;
    for (const auto& entry : e2e.server().requestLog().entries()) {
        if (entry.command != "DeleteUser") continue;
        servers.insert(entry.serverId);
        cookies.insert(entry.cookie.value_or(""));
    }
    EXPECT_EQ(servers.size(), 2u) << "only the servers with a character";
    EXPECT_EQ(cookies.size(), 2u) << "each with its own cookie";
}

// Stands outside the fixture, which comes with three servers, and so brings its own small helpers.
TEST(EnterGameWithoutServers, AnEmptyListOffersRetryAndLogout) {
    testsupport::EndToEnd e2e{0};
    Client& client = e2e.client();
    ui::registerScenes(client);
    auto& scenes = e2e.loop().scenes();
    const auto logged = [&](const std::string& command) {
        int count = 0;
        for (const auto& entry : e2e.server().requestLog().entries()) count += entry.command == command;
        return count;
    };
    const auto dialog = [&] { return onStage<ui::control::AlertDialog>(e2e.loop().stage().root()); };
    client.login.loginUtil.login("player-1", "pw-1", "", false);
    // Both are needed: the request shows that the list was asked for, the dialog that its empty
    // answer has been dealt with.
    ASSERT_TRUE(e2e.runUntil([&] { return logged("GetServerList") == 1 && dialog(); }));
    EXPECT_EQ(onStage<ui::popup::PlayAgree>(e2e.loop().stage().root()), nullptr) << "nothing else is built";
    dialog()->callback(1);  // retry
    // The callback only passes on the answer, so the dialog is closed here as a separate step.
    dialog()->close();
    // The dialog just closed may still be on its way out, so the wait is for one that is not
    // closing.
    ASSERT_TRUE(
        e2e.runUntil([&] { return logged("GetServerList") == 2 && dialog() && !dialog()->isClosing(); }));
    dialog()->callback(2);  // logout
    ASSERT_TRUE(e2e.runUntil([&] {
        return logged("LogoutVX") == 1 && scenes.currentSceneName() == "ui.Login" && !scenes.isChanging();
    }));
    // Leaving through the dialog must also forget the stored token, not only show the login
    // screen.
    EXPECT_FALSE(client.auth.AUTHTOKEN());
}

// Goes through the four screens in the order of a first visit, because each picture needs the
// state left by the step before: the agreement is taken before agree() removes it, and the board
// only once it has opened.
TEST_F(EnterGameTest, ScreensRenderHeadless) {
    logIn();
    screenshot("enter_agreement.png");
    agree();
    screenshot("enter_server_choice.png");
    tap(choice().startButton());
    ASSERT_TRUE(e2e.runUntil([&] { return settledOn(ui::CreateAccount::kSceneName); }));
    typeName("Aldric");
    screenshot("enter_character_creation.png");
    tap(creation().confirmButton());
    ASSERT_TRUE(e2e.runUntil([&] { return settledOn("ui.Town"); }));
    e2e.loop().advance(1000);
    ASSERT_NE(onStage<ui::popup::AttendanceBoard>(root()), nullptr);
    screenshot("enter_attendance.png");
}

}  // namespace
