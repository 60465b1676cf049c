/*
 * Lets a test act as both the player and the server of an item screen. A test opens a screen
 * through its link function, finds the posts that the screen sent by command name, and answers
 * them with JSON built by the helpers here. Posts are addressed by their index in the whole
 * record, so an index stays valid while more are sent. The loop's clock moves only when a helper
 * or test advances it, so delays and fades have to be stepped through before their result is
 * checked.
 */
#pragma once

#include <string>
#include <vector>

#include "libs/enum/EffectType.hpp"
#include "ui/control/AlertDialog.hpp"
#include "ui/town/TownFixture.hpp"

namespace itemstest {

using nlohmann::json;

// The town fixture with the item screens' helpers: inventory entries, heroes, the posts of one command and
// answers to them, and error boxes recorded.
struct ItemsFixture : towntest::TownFixture {
    std::vector<std::string> alerts;

    // Error boxes are recorded instead of shown, and the callback passed with the message is not
    // run.
    ItemsFixture() {
        client.hooks.alert = [this](const std::string& message, std::function<void()>) {
            alerts.push_back(message);
        };
    }

    static json entry(int slot, int itemId, int amount = 1, int elixirId = 0) {
        return {{"Slot", slot}, {"Data", {{"Id", itemId}}}, {"Amount", amount}, {"ElixirId", elixirId}};
    }
    static json page(const std::vector<json>& items, int size = 20) {
        return {{"ECode", 0}, {"size", size}, {"items", items}};
    }

    std::vector<std::size_t> postsOf(const std::string& command) {
        std::vector<std::size_t> found;
        const auto& posts = t.posts().posts;
        for (std::size_t i = 0; i < posts.size(); ++i) {
            const std::string& body = posts[i].body;
            // The name must end the body or be followed by a comma, so a command whose name merely
            // begins with the one asked for is not matched.
            if (body == "c=" + command || body.rfind("c=" + command + ",", 0) == 0) found.push_back(i);
        }
        return found;
    }
    // Gives an empty string when the command was not sent, so a comparison fails with a readable
    // message.
    std::string lastOf(const std::string& command) {
        const auto found = postsOf(command);
        return found.empty() ? "" : t.posts().posts[found.back()].body;
    }
    // Answers the last post of the command.
    void answer(const std::string& command, const json& reply) {
        const auto found = postsOf(command);
        ASSERT_FALSE(found.empty()) << command;
        t.posts().answer(found.back(), reply.dump());
        // Runs the loop without moving the clock, so a delay started by the reply still has its
        // full length ahead.
        loop.advance(0);
    }
    void answerAt(std::size_t index, const json& reply) {
        t.posts().answer(index, reply.dump());
        loop.advance(0);
    }
    // The effect ids played since the last call.
    std::vector<int> played() {
        std::vector<int> ids;
        namespace E = libs::enum_::EffectType;
        // Sounds are recognised by their clip, so two ids that share one file would both be
        // listed.
        for (const auto& start : t.platform().audio.starts())
            for (int id = E::kFirstNumber; id <= E::kLastNumber; ++id)
                if (start.clip == *E::soundFile(id)) ids.push_back(id);
        t.platform().audio.clearRecords();
        return ids;
    }
    // The dialog standing on top of the stage, null for none.
    ui::control::AlertDialog* topDialog() {
        ui::control::AlertDialog* top = nullptr;
        // Goes on to the end of the children so that the last one wins, and passes over dialogs
        // that are already closing.
        for (const auto& child : loop.stage().root().children())
            if (auto* dialog = dynamic_cast<ui::control::AlertDialog*>(child.get());
                dialog && !dialog->isClosing())
                top = dialog;
        return top;
    }
    // Every text drawn by an object and its children, joined.
    static std::string textOf(const platform::DisplayObject& object) {
        std::string text;
        if (const auto* t = dynamic_cast<const platform::Text*>(&object)) text += t->text();
        if (const auto* g = dynamic_cast<const platform::Group*>(&object))
            for (const auto& child : g->children()) text += textOf(*child);
        return text;
    }
    // Button 1 confirms and 2 cancels in the questions pressed here. The wait afterwards lets the
    // dialog close before the test goes on.
    void press(ui::control::AlertDialog* dialog, int index) {
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->btn(index), nullptr);
        tap(centreOf(*dialog->btn(index)));
        loop.advance(300);
    }
    template <class Screen>
    Screen* open(void (libs::utils::MyLink::*goFunction)()) {
        go(goFunction);
        loop.advance(250);
        // Null when the scene is missing or is of another type, which the callers assert on.
        return dynamic_cast<Screen*>(loop.scenes().scene(Screen::kSceneName));
    }
};

}  // namespace itemstest
