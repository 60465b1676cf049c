/*
 * Runs the character creation screen from typed name to server reply, with the test answering each
 * post itself. The constructor registers the scenes, replaces the alert hook and enters the
 * screen, so each test starts with it open. Confirming sends Register, and a good reply to that
 * leads to GetUserInfo. Failures arrive through the alert hook, whose close callback the test
 * calls when it wants the box shut.
 */
#include <gtest/gtest.h>

#include "platform/native/DesktopNativeUi.hpp"
#include "support/TestClient.hpp"
#include "ui/CreateAccount.hpp"

namespace {

// An empty scene for the town and the server choice, so that a change to either can be seen by its
// name without building the real screen.
class StubScene : public platform::Scene {};

// Character creation against posts answered by hand.
struct CreateAccountTest : ::testing::Test {
    testsupport::TestClient t;
    Client& client = t.client();
    ui::ChosenServer chosen{7};
    std::vector<std::string> errors;
    // What the screen wants done when the error box closes. It is kept and not run at once, so a
    // test can look at the screen while the box is up.
    std::function<void()> closeError;
    // Borrowed from the scene manager, and null if the scene was not created.
    ui::CreateAccount* screen = nullptr;

    CreateAccountTest() {
        auto& scenes = t.loop().scenes();
        // The scenes must be registered before gotoScene below can create one by name.
        scenes.registerScene(ui::CreateAccount::kSceneName,
                             [this] { return std::make_unique<ui::CreateAccount>(client, chosen); });
        for (const char* name : {"ui.Town", "ui.ChoiceServer"})
            scenes.registerScene(name, [] { return std::make_unique<StubScene>(); });
        client.hooks.alert = [this](const std::string& message, std::function<void()> onClose) {
            errors.push_back(message);
            closeError = std::move(onClose);
        };
        scenes.gotoScene(ui::CreateAccount::kSceneName);
        // Lets the change of scene finish before the screen is looked up.
        t.loop().advance(500);
        screen = dynamic_cast<ui::CreateAccount*>(scenes.scene(ui::CreateAccount::kSceneName));
    }

    void type(const std::string& name) {
        auto& nativeUi = t.platform().services.nativeUi;
        auto* field = screen->nameField();
        // Clears the name left by an earlier round, since one screen may be typed into several
        // times.
        field->setText("");
        // shared_from_this gives a pointer to a base class, so it is cast back to the text input
        // that the focus call takes.
        nativeUi.setKeyboardFocus(std::static_pointer_cast<platform::TextInput>(field->shared_from_this()));
        nativeUi.typeText(name);
        t.loop().advance(16);
    }
    void tap(const platform::DisplayObject& object) {
        const platform::Rect box = object.contentBounds();
        t.loop().postTouch(platform::TouchPhase::Began, 1, box.x + box.width / 2, box.y + box.height / 2);
        t.loop().postTouch(platform::TouchPhase::Ended, 1, box.x + box.width / 2, box.y + box.height / 2);
        // Moves on by one frame, so the touch is handled and a post it causes is there to be
        // checked.
        t.loop().advance(16);
    }
    std::string current() { return t.loop().scenes().currentSceneName(); }
};

// The sheets the town opens with, decoded ahead at the server choice, are not let go by the change to this
// screen: it holds them for the town it leads to, so the town does not decode them on the loop.
TEST_F(CreateAccountTest, HoldsTheTownsSheetsDecodedAheadForTheTownItLeadsTo) {
    EXPECT_GT(client.platform.images.prefetchedCount(), 0u);
}

TEST_F(CreateAccountTest, RegistersWithZerosForMissingTokensAndRace0ByDefault) {
    ASSERT_NE(screen, nullptr);
    // A token that is absent and a user id that is empty are each sent as 0, which gives the two
    // zeros after the name. The last 0 of the body is the race.
    client.platformInfo.authToken.reset();
    client.platformInfo.talpoUserId.clear();
    // With no name typed yet, the button is disabled.
    EXPECT_FALSE(screen->confirmEnabled());
    type("Aldric");
    tap(*screen->confirmButton());
    ASSERT_EQ(t.posts().posts.size(), 1u);
    EXPECT_EQ(t.posts().posts[0].body,
              "c=Register,Aldric,0,0," + std::to_string(client.application.constant.STORE_TYPE) + ",0");
}

TEST_F(CreateAccountTest, RefusalsAndAMissingUserRecordStayOnTheScreen) {
    struct Case {
        const char* name;
        std::vector<std::string> replies;  // Register, then GetUserInfo
    };
    // The cases fail one step further each time: at Register, at a reply with no user in it, and
    // at a reply that is not JSON. A refused Register sends no second post, so that case has one
    // reply.
    const std::vector<Case> cases{
        {"register refused", {R"({"ECode":-1008})"}},
        {"user load without a user", {R"({"ECode":0,"Cookie":"ck"})", R"({"ECode":0})"}},
        {"user load that does not decode", {R"({"ECode":0,"Cookie":"ck"})", "not json"}},
    };
    // All cases run on the same screen, so each later one also shows that the player can try again
    // after a failure. The lists are cleared because replies are matched to posts by index from 0.
    for (const auto& c : cases) {
        errors.clear();
        t.posts().posts.clear();
        type("Aldric");
        tap(*screen->confirmButton());
        for (std::size_t i = 0; i < c.replies.size(); ++i) {
            // Post i must have been sent before it can be answered; the second goes out only after
            // a good reply to the first.
            ASSERT_EQ(t.posts().posts.size(), i + 1) << c.name;
            t.posts().answer(i, c.replies[i]);
            t.loop().advance(16);
        }
        EXPECT_EQ(errors.size(), 1u) << c.name;
        EXPECT_FALSE(screen->nameField()->isVisible()) << c.name << ": the field would float over the box";
        ASSERT_TRUE(closeError) << c.name;
        closeError();
        EXPECT_TRUE(screen->nameField()->isVisible()) << c.name;
        EXPECT_EQ(current(), ui::CreateAccount::kSceneName) << c.name;
        EXPECT_TRUE(screen->confirmEnabled()) << c.name << ": the player may confirm again";
        EXPECT_FALSE(client.masterData.hasUser()) << c.name;
    }
}

TEST_F(CreateAccountTest, CancelReturnsToTheServerChoiceWithoutTheField) {
    tap(*screen->cancelButton());
    t.loop().advance(500);
    EXPECT_EQ(current(), "ui.ChoiceServer");
    EXPECT_FALSE(screen->nameField()->isVisible());
}

TEST_F(CreateAccountTest, ACharacterMadeAfterThePlayerWentBackIsNotEnteredFromTheServerChoice) {
    type("Aldric");
    tap(*screen->confirmButton());
    // Leaves while Register is still unanswered.
    tap(*screen->cancelButton());
    t.loop().advance(500);
    ASSERT_EQ(current(), "ui.ChoiceServer");
    const std::vector<std::string> replies{R"({"ECode":0,"Cookie":"ck"})",
                                           R"({"ECode":0,"User":{"Id":1,"Name":"Aldric","Lv":1}})"};
    // The size is read again on each round, so a GetUserInfo sent after the first reply is
    // answered too, and the loop ends quietly if none is sent.
    for (std::size_t i = 0; i < t.posts().posts.size() && i < replies.size(); ++i) {
        t.posts().answer(i, replies[i]);
        t.loop().advance(16);
    }
    // Time enough for a change to the town to show itself, if one had been started.
    t.loop().advance(1000);
    EXPECT_EQ(current(), "ui.ChoiceServer") << "the player stays where it went";
}

}  // namespace
