// The stand-in keeps each command's changes in a journal beside its state file: a server stopped at any
// point comes back with every command it answered, a clean stop leaves a whole state file, and files of
// earlier servers load as they were.

#include <fstream>

#include "StandinFixture.hpp"

namespace standin::test {
namespace {

using nlohmann::json;

constexpr int kGame = 1;

class StandinJournalTest : public SavedStandinTest {
  protected:
    // The files as a kill would leave them now, in a folder of their own.
    std::filesystem::path killedCopy(const std::string& name) {
        const std::filesystem::path copy = dir_ / name;
        std::filesystem::create_directories(copy);
        for (const char* file : {"state.json", "state.json.journal"})
            if (std::filesystem::exists(dir_ / file)) std::filesystem::copy_file(dir_ / file, copy / file);
        return copy;
    }
    static json characterIn(const std::filesystem::path& stateFile, const std::string& name) {
        ServerOptions options = testOptions();
        options.stateFile = stateFile;
        StandinServer server(options);
        return server.withWorld([&](World& world) {
            const Character* found = world.state.characterByName(kGame, name);
            return found ? found->user : json();
        });
    }
    void writeLetters(const std::string& cookie, int count) {
        const std::string annId = std::to_string(
            server().withWorld([](World& world) { return world.state.characterByName(kGame, "Ann")->id; }));
        for (int i = 0; i < count; ++i)
            ASSERT_EQ(post(kGame, "SendMsg", {annId, "letter " + std::to_string(i)}, cookie, "Msg.ashx")
                          .json.value("ECode", 1),
                      0);
    }
};

TEST_F(StandinJournalTest, AKilledServerComesBackWithEveryAnsweredCommand) {
    enterGame(kGame, "ann", "Ann");
    const std::string bob = enterGame(kGame, "bob", "Bob");
    writeLetters(bob, 3);
    EXPECT_GT(std::filesystem::file_size(dir_ / "state.json.journal"), 0u);
    const std::filesystem::path copy = killedCopy("killed");

    const json ann = characterIn(copy / "state.json", "Ann");
    ASSERT_TRUE(ann.is_object());
    EXPECT_EQ(ann["NewsCnt"][2], 3) << "three letters received";
}

TEST_F(StandinJournalTest, ALineCutOffByAKillIsDroppedAndTheLinesAfterItAreKept) {
    enterGame(kGame, "ann", "Ann");
    const std::string bob = enterGame(kGame, "bob", "Bob");
    writeLetters(bob, 1);
    const std::filesystem::path copy = killedCopy("cut");
    std::ofstream(copy / "state.json.journal", std::ios::app) << R"({"g":0,"c":{"characters":[{"serv)";

    ServerOptions options = testOptions();
    options.stateFile = copy / "state.json";
    {
        StandinServer killed(options);
        StandinClient client(killed.start(0));
        const std::string again = client.enterGame(kGame, "bob", "Bob");
        const std::string annId = std::to_string(
            killed.withWorld([](World& world) { return world.state.characterByName(kGame, "Ann")->id; }));
        EXPECT_EQ(client.post(kGame, "SendMsg", {annId, "after"}, again, "Msg.ashx").json.value("ECode", 1),
                  0);
        // Killed again: the journal is copied before the clean stop folds it in.
        const std::filesystem::path second = copy / "second";
        std::filesystem::create_directories(second);
        for (const char* file : {"state.json", "state.json.journal"})
            if (std::filesystem::exists(copy / file)) std::filesystem::copy_file(copy / file, second / file);
        EXPECT_EQ(characterIn(second / "state.json", "Ann")["NewsCnt"][2], 2);
    }
}

TEST_F(StandinJournalTest, ACleanStopLeavesAWholeStateFileThatLinesOfEarlierWritingsNeverChange) {
    enterGame(kGame, "ann", "Ann");
    const std::string bob = enterGame(kGame, "bob", "Bob");
    writeLetters(bob, 1);
    const std::filesystem::path before = killedCopy("before");
    writeLetters(bob, 2);
    server().stop();
    EXPECT_FALSE(std::filesystem::exists(dir_ / "state.json.journal"));
    // The state file alone holds it all, as a loader without the journal reads it.
    GameState saved = GameState::load(dir_ / "state.json");
    EXPECT_EQ(saved.characterByName(kGame, "Ann")->user["NewsCnt"][2], 3);

    // A journal of before the stop, put back, is of an earlier writing and is not read into it.
    std::filesystem::copy_file(before / "state.json.journal", dir_ / "state.json.journal");
    EXPECT_EQ(characterIn(dir_ / "state.json", "Ann")["NewsCnt"][2], 3);
}

TEST_F(StandinJournalTest, AStateFileOfAnEarlierServerLoadsAsItWas) {
    const std::string ann = enterGame(kGame, "ann", "Ann");
    server().stop();
    // What servers wrote before transaction ids and journals were kept.
    json old = GameState::load(dir_ / "state.json").toJson();
    for (const char* key : {"lastTransaction", "transactions", "generation"}) old.erase(key);
    std::ofstream(dir_ / "state.json", std::ios::trunc) << old.dump(1);

    restart();
    const std::string again = enterGame(kGame, "ann", "Ann");
    const json user = post(kGame, "GetUserInfo", {}, again).json;
    EXPECT_EQ(user["User"]["Name"], "Ann");
    EXPECT_EQ(post(kGame, "GetTId", {}, again).json, "TID1000000001");
}

}  // namespace
}  // namespace standin::test
