/*
 * Starts each mail test in the town, with mail counts in the user record, and lets it read and
 * press the alert dialogs on the stage. Both actions first let 250 ms pass, so a dialog that is
 * opening or closing has settled, and then turn to the last dialog in the stage's order. The list
 * of dialogs is built anew on each call, so its pointers should not be kept while the loop
 * advances.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/control/AlertDialog.hpp"
#include "ui/town/TownFixture.hpp"

namespace mailtest {

using nlohmann::json;

// The town fixture with the mail counts in the user record and the dialogs on the stage at hand.
struct MailFixture : towntest::TownFixture {
    MailFixture() {
        json record = user(5, {});
        record["NewsCnt"] = json::array({2, 1, 3, 4});
        // The counts are in the record before the town is entered, so the town opens with them.
        client.masterData.update(record);
        enterTown();
    }
    std::vector<ui::control::AlertDialog*> dialogs() {
        std::vector<ui::control::AlertDialog*> shown;
        for (const auto& child : loop.stage().root().children())
            if (auto* dialog = dynamic_cast<ui::control::AlertDialog*>(child.get());
                dialog && !dialog->isClosing())
                shown.push_back(dialog);
        return shown;
    }
    // The text of the top dialog's first label.
    std::string dialogText() {
        loop.advance(250);
        if (dialogs().empty()) return "";
        std::string found;
        walk(*dialogs().back(), found);
        return found;
    }
    void pressDialog(int index) {
        loop.advance(250);
        ASSERT_FALSE(dialogs().empty());
        tap(centreOf(*dialogs().back()->btn(index)));
        loop.advance(250);
    }
    static json entry(int64_t id, int type, const std::string& msg, int64_t dt = 20130521150405) {
        return {{"Id", id}, {"Type", type}, {"Msg", msg}, {"Dt", dt}};
    }
    std::size_t postCount() { return t.posts().posts.size(); }

  private:
    static void walk(const platform::DisplayObject& object, std::string& found) {
        // Ends the search depth first at the first label that has a text; an empty label leaves
        // found empty, and the search goes on.
        if (!found.empty()) return;
        if (const auto* label = dynamic_cast<const cls::utils::Label*>(&object)) {
            found = label->text();
            return;
        }
        if (const platform::Group* group = object.asGroup())
            for (const auto& child : group->children()) walk(*child, found);
    }
};

}  // namespace mailtest
