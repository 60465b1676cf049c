// What the stand-in keeps across a restart besides the records: the invitations with their days, the
// blessing's end and a taken mail attachment, each saved by its own command; and a save cut off by a kill
// leaves nothing behind once the server starts again.

#include <algorithm>
#include <fstream>

#include "RulesFixture.hpp"
#include "standin/Inventory.hpp"
#include "standin/PlayerErrorCode.hpp"

namespace standin::test {
namespace {

using nlohmann::json;

class SavedRules : public RulesTest {};

TEST_F(SavedRules, AFriendCanBeInvitedAgainAWeekAfterTheLastInvitation) {
    ASSERT_EQ(code(send("Invite", {"91001"})), 0);
    EXPECT_EQ(code(send("Invite", {"91002"})), 0) << "another friend";
    EXPECT_EQ(code(send("Invite", {"91001"})), ecode::players::AlreadyInvited);
    restartAndLogin();
    elapsed += std::chrono::hours(24 * 6);
    EXPECT_EQ(code(send("Invite", {"91001"})), ecode::players::AlreadyInvited) << "six days later";
    elapsed += std::chrono::hours(24);
    const json again = send("Invite", {"91001"});
    ASSERT_EQ(code(again), 0) << "seven days later";
    EXPECT_EQ(again["User"]["InviteCnt"], 3);
    EXPECT_EQ(code(send("Invite", {"91001"})), ecode::players::AlreadyInvited) << "the week starts again";
}

TEST_F(SavedRules, TheBlessingEndsWhenItWouldHaveWithoutARestart) {
    ASSERT_EQ(code(send("Build", {"2", "51"})), 0);
    ASSERT_EQ(code(send("Religion")), 0);
    elapsed += std::chrono::minutes(20);
    restartAndLogin();
    const json effects = send("GetTownEffects");
    ASSERT_EQ(effects.size(), 1u) << effects;
    EXPECT_EQ(effects[0], (json{{"Id", 9}, {"RemainTime", 2400}}));
    elapsed += std::chrono::minutes(40);
    EXPECT_TRUE(send("GetTownEffects").empty());
}

TEST_F(SavedRules, ATakenAttachmentIsSavedByItsOwnCommand) {
    const json items = send("GetNews", {"1", "0", "0"});
    ASSERT_EQ(items.size(), 1u) << items;
    std::int64_t before = 0;
    onCharacter([&](Character& character) { before = army::Inventory(character).countOf(100); });
    ASSERT_EQ(code(send("TakeItem", {std::to_string(items[0]["Id"].get<std::int64_t>())})), 0);
    restart();  // with no other command after it
    std::int64_t after = 0;
    bool taken = false;
    server().withWorld([&](World& world) {
        Character& character = *world.state.characterByName(1, kName);
        after = army::Inventory(character).countOf(100);
        taken = character.user.dump().find("\"Accepted\":true") != std::string::npos;
        return 0;
    });
    EXPECT_EQ(after, before + 5);
    EXPECT_TRUE(taken);
    login();
    EXPECT_EQ(code(send("TakeItem", {std::to_string(items[0]["Id"].get<std::int64_t>())})),
              ecode::players::AlreadyTaken);
}

TEST_F(SavedRules, TemporariesOfCutOffSavesAreSweptAtStart) {
    ASSERT_EQ(code(send("Build", {"1", "201"})), 0);
    for (const char* name : {"state.json.tmp.a1b2c3", "state.json.tmp.XXXXXX", "notes.txt"})
        std::ofstream(dir_ / name) << "{";
    restartAndLogin();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"notes.txt", "state.json"}));
    EXPECT_EQ(user()["Buildings"][1]["Type"], 201) << "the state itself was loaded";
}

}  // namespace
}  // namespace standin::test
