/*
 * Sets up the town with a known user record and opens either friend tab on a scripted page.
 * Opening a tab follows the link, checks the page request that was posted, answers it and lets the
 * loop run before the scene is looked up. Rows are built as the server would send them, and the
 * label collector lets a test check what a row shows without knowing its layout.
 */
#pragma once

#include <string>

#include "ui/mail/MailFixture.hpp"
#include "ui/popup/FriendList.hpp"
#include "ui/popup/FriendRequestedList.hpp"

namespace friendtest {

using nlohmann::json;

// The town fixture of the mail tests, in a build without the messenger tab (store type 2) unless a test
// changes it, with the day's trade counter in the user record.
struct FriendFixture : mailtest::MailFixture {
    FriendFixture() {
        client.application.constant.STORE_TYPE = 2;
        json record = client.masterData.User;
        // The first count is the trade counter, shown as 37/100. The fourth NewsCnt entry below
        // feeds the requests badge.
        record["CountAct"] = json::array({{{"Count", 37}}, {{"Count", 0}}, {{"Count", 0}}});
        record["NewsCnt"] = json::array({0, 0, 0, 5});
        client.masterData.update(record);
    }
    // The messenger id is derived from the friend id, so friend 30 gets "3330". `regions` is a bit
    // mask.
    static json row(int64_t id, const std::string& name, bool tradable = true, int64_t regions = 0) {
        return {{"FriendId", id},
                {"TalpoId", std::to_string(id * 111)},
                {"LordName", name},
                {"Lv", 7},
                {"RaceId", 1},
                {"Regions", regions},
                {"LastAccess", "20130507090512"},
                {"Tradable", tradable}};
    }
    static json threeRows() { return json::array({row(30, "Cid"), row(20, "Bea"), row(10, "Abe")}); }

    ui::popup::FriendList* openFriends(const json& page) {
        go(&libs::utils::MyLink::goFriendListTab);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(lastBody(), "c=FrGet,3,0,0");
        answerLast(page);
        loop.advance(16);
        return dynamic_cast<ui::popup::FriendList*>(loop.scenes().scene(ui::popup::FriendList::kSceneName));
    }
    ui::popup::FriendRequestedList* openRequests(const json& page) {
        go(&libs::utils::MyLink::goFriendRequestedList);
        EXPECT_EQ(lastBody(), "c=FrGet,2,0,0");
        answerLast(page);
        loop.advance(16);
        return dynamic_cast<ui::popup::FriendRequestedList*>(
            loop.scenes().scene(ui::popup::FriendRequestedList::kSceneName));
    }
    // Every label text under an object, in drawing order.
    static std::vector<std::string> texts(const platform::DisplayObject& object) {
        std::vector<std::string> found;
        collect(object, found);
        return found;
    }

  private:
    static void collect(const platform::DisplayObject& object, std::vector<std::string>& found) {
        // A label ends the descent, so anything nested under it is not collected.
        if (const auto* label = dynamic_cast<const cls::utils::Label*>(&object)) {
            found.push_back(label->text());
            return;
        }
        if (const platform::Group* group = object.asGroup())
            for (const auto& child : group->children()) collect(*child, found);
    }
};

}  // namespace friendtest
