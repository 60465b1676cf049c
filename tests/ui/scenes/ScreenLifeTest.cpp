// Every registered scene and every bound overlay acts only while it is shown: the replies to what it sent
// that come back after the player left it (closed, purged by a map, logged out) run none of its code and
// change no scene, the records they carry are stored for the same account only, every tutorial slot it filled
// is empty once it is gone, a disabled button takes no tap and a double tap never crashes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "libs/utils/LogoutUtil.hpp"
#include "libs/utils/myLink.hpp"
#include "support/TestClient.hpp"
#include "support/VisibleButtons.hpp"
#include "ui/Scenes.hpp"
#include "ui/control/AlertDialog.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupScene.hpp"

namespace {

using nlohmann::json;

const json kUser = {{"Id", 1}, {"Name", "Ann"}, {"RaceId", 0}, {"Lv", 1}, {"Coin", 1000}};

// Where the player goes when leaving a screen: a scene of no screen code.
constexpr const char* kElsewhere = "test.Elsewhere";
struct Elsewhere : platform::Scene {};

enum class Leave { Close, Purge, Logout };

const char* nameOf(Leave how) {
    switch (how) {
        case Leave::Close:
            return "Close";
        case Leave::Purge:
            return "Purge";
        default:
            return "Logout";
    }
}

class ScreenRun {
  public:
    ScreenRun() {
        ui::registerScenes(client());
        scenes().registerScene(kElsewhere, [] { return std::make_unique<Elsewhere>(); });
        client().masterData.update(kUser);
    }

    Client& client() { return t_.client(); }
    platform::SceneManager& scenes() { return t_.loop().scenes(); }
    platform::EventLoop& loop() { return t_.loop(); }
    testsupport::FakePoster& posts() { return t_.posts(); }

    void open(const std::string& scene) {
        ASSERT_TRUE(scenes().gotoScene(scene));
        loop().advance(500);
    }
    void leave(Leave how) {
        if (how == Leave::Logout) libs::utils::LogoutUtil(client()).logout();
        scenes().gotoScene(kElsewhere);
        loop().advance(500);
        if (how == Leave::Purge) client().myLink.purgeAll();
    }
    // Answers every request held so far, and those the answers send, with a success that carries a user
    // record; the number answered.
    std::size_t releaseReplies(const json& user) {
        const std::string body = json{{"ECode", 0}, {"User", user}, {"Heroes", json::array()}}.dump();
        std::size_t answered = 0;
        for (; answered < posts().posts.size() && answered < kMostReplies; ++answered) {
            posts().answer(answered, body);
            loop().advance(100);
        }
        loop().advance(500);
        return answered;
    }
    // The enabled or the disabled buttons shown on the stage now.
    std::vector<std::shared_ptr<ui::control::MyButton>> buttons(bool disabled) {
        std::vector<std::shared_ptr<ui::control::MyButton>> found;
        for (ui::control::MyButton* button : testsupport::visibleButtons(loop().stage().root()))
            if (button->getDisabled() == disabled)
                found.push_back(std::static_pointer_cast<ui::control::MyButton>(button->shared_from_this()));
        return found;
    }
    // Whether a tap at the object's centre lands on it (nothing covers it there).
    bool reachable(const platform::DisplayObject& object) {
        const platform::Rect r = object.contentBounds();
        for (const auto& hit : loop().stage().hitTest({r.x + r.width / 2, r.y + r.height / 2})) {
            if (!hit->hasTapListeners() && !hit->hasTouchListeners()) continue;
            for (const platform::DisplayObject* o = hit.get(); o; o = o->parent())
                if (o == &object) return true;
            return false;
        }
        return false;
    }
    void tap(const platform::DisplayObject& object, int times) {
        const platform::Rect r = object.contentBounds();
        for (int i = 0; i < times; ++i) {
            loop().postTouch(platform::TouchPhase::Began, 1, r.x + r.width / 2, r.y + r.height / 2);
            loop().postTouch(platform::TouchPhase::Ended, 1, r.x + r.width / 2, r.y + r.height / 2);
        }
        loop().advance(16);
    }
    std::vector<std::function<void()>*> tutorialSlots() {
        TutorialHooks& slots = t_.client().hooks.tutorial;
        return {&slots.QuestClose,     &slots.ResearchClose, &slots.MilArenaClose, &slots.MilRecClose,
                &slots.ExpansionClose, &slots.EnemyClose,    &slots.ArenaClose,    &slots.TrainClose,
                &slots.MilSelClose,    &slots.StaminaClose,  &slots.QuestSlot,     &slots.ResearchSlot,
                &slots.TrainSlot,      &slots.MilRecSlot,    &slots.MilSelSlot,    &slots.EnemySlot,
                &slots.ExpansionSlot,  &slots.GatewaySlot};
    }
    bool allTutorialSlotsEmpty() {
        for (const auto* slot : tutorialSlots())
            if (*slot) return false;
        return true;
    }
    // The overlay frames standing on the stage.
    std::vector<ui::control::BasePopup*> overlayFrames() {
        std::vector<ui::control::BasePopup*> frames;
        for (const auto& child : loop().stage().root().children())
            if (auto* frame = dynamic_cast<ui::control::BasePopup*>(child.get())) frames.push_back(frame);
        return frames;
    }
    // Those that take no tap any more: their screen has gone.
    std::size_t deafFrames() {
        std::size_t deaf = 0;
        for (const ui::control::BasePopup* frame : overlayFrames())
            deaf += frame->lifeOnStage().ended() ? 1 : 0;
        return deaf;
    }
    std::vector<ui::control::AlertDialog*> dialogs() {
        std::vector<ui::control::AlertDialog*> shown;
        for (const auto& child : loop().stage().root().children())
            if (auto* dialog = dynamic_cast<ui::control::AlertDialog*>(child.get());
                dialog && !dialog->isClosing())
                shown.push_back(dialog);
        return shown;
    }
    // Taps the screen's main action: its first enabled button that a tap reaches, other than a close button.
    void tapMainAction() {
        std::vector<const platform::DisplayObject*> closeButtons;
        for (ui::control::BasePopup* frame : overlayFrames())
            if (frame->closeButton()) closeButtons.push_back(frame->closeButton());
        if (auto* popup = dynamic_cast<ui::control::PopupScene*>(scenes().currentScene());
            popup && popup->content() && popup->content()->closeButton())
            closeButtons.push_back(popup->content()->closeButton());
        for (const auto& button : buttons(false)) {
            if (std::find(closeButtons.begin(), closeButtons.end(), button.get()) != closeButtons.end())
                continue;
            if (button->isRemoved() || !reachable(*button)) continue;
            tap(*button, 1);
            loop().advance(300);
            return;
        }
    }
    // Runs `work` as the shown scene's own code would run (under the life of its showing).
    void asTheShownScreen(const std::function<void()>& work) {
        platform::Scene* scene = scenes().currentScene();
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->view(), nullptr);
        loop().lifetimes().runUnder(scene->view()->lifeOnStage(), work);
    }

  private:
    static constexpr std::size_t kMostReplies = 40;

    testsupport::TestClient t_;
};

std::vector<std::string> registeredScenes() {
    ScreenRun run;
    std::vector<std::string> names;
    for (const std::string& name : run.scenes().registeredNames())
        if (name != kElsewhere) names.push_back(name);
    return names;
}

bool isPopupScene(ScreenRun& run, const std::string& name) {
    return dynamic_cast<ui::control::PopupScene*>(run.scenes().scene(name)) != nullptr;
}

TEST(ScreenLife, AReplyAfterTheScreenWasLeftRunsNoScreenCodeAndKeepsTheRecordsOfItsAccount) {
    for (const Leave how : {Leave::Close, Leave::Purge, Leave::Logout}) {
        for (const std::string& name : registeredScenes()) {
            SCOPED_TRACE(name + " " + nameOf(how));
            ScreenRun run;
            run.open(name);
            if (!isPopupScene(run, name)) continue;  // the maps and the way in live on under what covers them
            const std::size_t before = run.posts().posts.size();
            run.tapMainAction();
            // An action that went to another screen sent what it sent for that screen.
            const std::size_t held =
                run.scenes().currentSceneName() == name ? run.posts().posts.size() : before;
            const std::size_t sent = run.posts().posts.size();
            run.leave(how);
            // A dialog the screen asked, confirmed once the screen has gone, only closes.
            for (int i = 0; i < 4 && !run.dialogs().empty(); ++i) {
                ui::control::AlertDialog* dialog = run.dialogs().back();
                ASSERT_NE(dialog->btn(1), nullptr);
                run.tap(*dialog->btn(1), 1);
                run.loop().advance(300);
            }
            EXPECT_EQ(run.posts().posts.size(), sent) << "a dialog of a screen that has gone sent a command";
            json late = kUser;
            late["Name"] = "Late";
            if (how == Leave::Logout) late["Id"] = 2;
            run.releaseReplies(late);
            EXPECT_EQ(run.scenes().currentSceneName(), kElsewhere);
            EXPECT_FALSE(run.scenes().isChanging());
            const json& stored = run.client().masterData.User;
            if (how == Leave::Logout) {
                EXPECT_EQ(stored.value("Id", 0), 1)
                    << "a reply of the account that logged out stored nothing";
            } else if (held > 0) {
                EXPECT_EQ(stored.value("Name", ""), "Late")
                    << "the server spent what it spent: its record stays";
            }
        }
    }
}

TEST(ScreenLife, EveryTutorialSlotAScreenFilledIsEmptyOnceItIsLeft) {
    for (const std::string& name : registeredScenes()) {
        SCOPED_TRACE(name);
        ScreenRun run;
        run.open(name);
        run.releaseReplies(kUser);  // the lists that fill a slot when they are shown
        if (!isPopupScene(run, name)) continue;
        run.leave(Leave::Close);
        EXPECT_TRUE(run.allTutorialSlotsEmpty());
    }
}

TEST(ScreenLife, ASlotTheNextScreenFilledStaysFilledWhenThePreviousScreenEnds) {
    for (const std::string& name : registeredScenes()) {
        SCOPED_TRACE(name);
        ScreenRun run;
        run.open(name);
        run.releaseReplies(kUser);
        if (!isPopupScene(run, name)) continue;
        platform::Lifetime next;  // the screen that shows next and fills the same slots before this one ends
        next.begin();
        std::vector<std::function<void()>*> refilled;
        for (std::function<void()>* slot : run.tutorialSlots()) {
            if (!*slot) continue;
            run.loop().lifetimes().runUnder(next.watch(),
                                            [&] { holdTutorialSlot(run.loop().lifetimes(), *slot, [] {}); });
            refilled.push_back(slot);
        }
        run.leave(Leave::Close);
        for (const auto* slot : refilled)
            EXPECT_TRUE(*slot) << "the previous screen emptied the next one's slot";
        next.end();
        EXPECT_TRUE(run.allTutorialSlotsEmpty());
    }
}

TEST(ScreenLife, AnOverlayOverAPopupSceneThatIsLeftClosesWithItAndOpensAgain) {
    // The roster: recruiting, military select and the dispatch confirmation open over it.
    const std::string popupScene = "ui.popup.HerosList";
    ScreenRun probe;
    probe.open(popupScene);
    ASSERT_TRUE(isPopupScene(probe, popupScene));
    std::vector<std::string> openers;
    for (const libs::utils::OverlayOpenerInfo* opener : probe.client().myLink.overlayOpeners())
        if (opener->isBound()) openers.emplace_back(opener->name());
    for (const std::string& openerName : openers) {
        for (const Leave how : {Leave::Close, Leave::Purge}) {
            SCOPED_TRACE(openerName + " " + nameOf(how));
            ScreenRun run;
            const libs::utils::OverlayOpenerInfo* opener = nullptr;
            for (const libs::utils::OverlayOpenerInfo* o : run.client().myLink.overlayOpeners())
                if (o->name() == openerName) opener = o;
            ASSERT_NE(opener, nullptr);
            run.open(popupScene);
            run.asTheShownScreen([&] { opener->openWithDefaults(); });
            run.loop().advance(500);
            const std::size_t opened = run.overlayFrames().size();
            run.leave(how);
            EXPECT_EQ(run.deafFrames(), 0u) << "an overlay stayed deaf over a screen that has gone";
            const std::size_t standing = run.overlayFrames().size();  // an error box stays for its tap
            run.open(popupScene);
            run.asTheShownScreen([&] { opener->openWithDefaults(); });
            run.loop().advance(500);
            EXPECT_EQ(run.overlayFrames().size(), standing + opened) << "the overlay opens again";
            EXPECT_NO_THROW(run.releaseReplies(kUser));
        }
    }
}

TEST(ScreenLife, ADisabledButtonSendsNothingAndADoubleTapNeverCrashes) {
    for (const std::string& name : registeredScenes()) {
        SCOPED_TRACE(name);
        ScreenRun run;
        run.open(name);
        const std::size_t sent = run.posts().posts.size();
        const std::string scene = run.scenes().currentSceneName();
        for (const auto& button : run.buttons(true)) {
            if (button->isRemoved() || !button->getDisabled() || !run.reachable(*button)) continue;
            run.tap(*button, 1);
        }
        EXPECT_EQ(run.posts().posts.size(), sent) << "a disabled button sent a command";
        EXPECT_EQ(run.scenes().currentSceneName(), scene);
        for (const auto& button : run.buttons(false)) {
            if (button->isRemoved() || button->getDisabled()) continue;
            EXPECT_NO_THROW(run.tap(*button, 2));
        }
        EXPECT_NO_THROW(run.releaseReplies(kUser));
    }
}

TEST(ScreenLife, EveryBoundOverlayClosedBeforeItsRepliesRunsNoneOfThemAndLeavesNoSlot) {
    ScreenRun probe;
    std::vector<std::string> openers;
    for (const libs::utils::OverlayOpenerInfo* opener : probe.client().myLink.overlayOpeners())
        if (opener->isBound()) openers.emplace_back(opener->name());
    ASSERT_FALSE(openers.empty());
    for (const std::string& openerName : openers) {
        SCOPED_TRACE(openerName);
        ScreenRun run;
        run.open(kElsewhere);
        for (const libs::utils::OverlayOpenerInfo* opener : run.client().myLink.overlayOpeners())
            if (opener->name() == openerName) {
                EXPECT_NO_THROW(opener->openWithDefaults());
            }
        run.loop().advance(500);
        // Closed by its close button (an overlay without one goes with the log-out).
        bool closed = false;
        for (const auto& child : run.loop().stage().root().children()) {
            auto* frame = dynamic_cast<ui::control::BasePopup*>(child.get());
            if (!frame || !frame->closeButton()) continue;
            run.tap(*frame->closeButton(), 2);
            closed = true;
        }
        if (!closed) run.leave(Leave::Logout);
        run.loop().advance(500);
        json late = kUser;
        late["Name"] = "Late";
        EXPECT_NO_THROW(run.releaseReplies(late));
        EXPECT_EQ(run.scenes().currentSceneName(), kElsewhere);
        EXPECT_TRUE(run.allTutorialSlotsEmpty());
    }
}

}  // namespace
