// The stand-in's hero, item, research, training and battle commands: the shared command table played through
// on a new character, and the rules whose refusals must leave the character as it was.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>

#include "../protocol/army/ArmyCommandCases.hpp"
#include "StandinFixture.hpp"
#include "standin/ArmyErrorCode.hpp"
#include "standin/ErrorCode.hpp"
#include "standin/Inventory.hpp"

namespace standin::test {
namespace {

using nlohmann::json;

constexpr const char* kName = "Aria";

// A reply that is no object, or an object without ECode, counts as 1, so success needs an explicit
// ECode of 0. Lists, numbers and null therefore can't be checked with this.
int code(const Reply& reply) {
    return reply.json.is_object() ? reply.json.value("ECode", 1) : 1;
}

// A value outside the three kinds falls through to false, which fails the caller's expectation.
bool hasKind(const json& value, armycases::Field::Kind kind) {
    switch (kind) {
        case armycases::Field::Kind::Object:
            return value.is_object();
        case armycases::Field::Kind::Array:
            return value.is_array();
        case armycases::Field::Kind::Number:
            return value.is_number();
    }
    return false;
}

// Plays commands as one logged-in character of world 1. Tests talk to the server through send()
// and reach behind it with onCharacter() and setClock() to arrange states that would take many
// commands to earn.
class ArmyCommands : public StandinTest {
  protected:
    void SetUp() override {
        StandinTest::SetUp();
        cookie_ = enterGame(1, "aria", kName);
    }

    Reply send(const std::string& command, const std::vector<std::string>& values = {}) {
        return post(1, command, values, cookie_);
    }

    // Runs `f` on the character under the server's lock.
    template <class F>
    auto onCharacter(F&& f) {
        // The character is looked up on each call and dereferenced without a check, so this works
        // after SetUp has entered the game with kName. The result is returned by value, so nothing
        // refers into the world after the call.
        return server().withWorld([&](World& world) { return f(*world.state.characterByName(1, kName)); });
    }

    json heroes() { return send("GetHeroes").json; }
    // The user record and heroes as the client sees them, without the server's own state.
    json visibleState() {
        // Erasing by key does nothing when the key is absent, so this holds whether or not the
        // reply carries the server's state.
        json info = send("GetUserInfo").json;
        info["User"].erase("ServerState");
        // The braces make an array of two, the user record and the heroes, so a single comparison
        // covers both.
        return {info["User"], info["Heroes"]};
    }
    // Asks the server anew on each call, because hiring and firing change the list. An index past
    // the last hero throws instead of giving a wrong id.
    std::string heroId(std::size_t index) { return std::to_string(heroes().at(index).value("Id", 0)); }

    // The slot of the first inventory item of that id in the category.
    std::string slotOf(int category, int itemId) {
        // Looks at page 0 of the category and nowhere else, so an item on a later page counts as
        // missing.
        const json page = send("GetInventoryPage", {std::to_string(category), "0"}).json;
        for (const auto& item : page.value("items", json::array()))
            if (item["Data"].value("Id", 0) == itemId) return std::to_string(item.value("Slot", 0));
        // ADD_FAILURE records the failure and goes on, as the ASSERT macros can't be used in a
        // function that returns a value. The "0" merely lets the caller finish.
        ADD_FAILURE() << "no item " << itemId << " in category " << category;
        return "0";
    }

    // Turns the placeholders of the command table into values of the running character, and passes
    // other text through unchanged. Ids and slots depend on what earlier commands did, so call it
    // just before sending. "$compslots" joins two slots with a bar: items in slots 4 and 6 give
    // "4|6". "$visitor" throws unless GetVisitHeroes has filled visitors_ before.
    std::string resolve(const std::string& value) {
        if (value == "$hero") return heroId(0);
        if (value == "$hero2") return heroId(1);
        if (value == "$hero3") return heroId(2);
        if (value == "$visitor") return std::to_string(visitors_.at(0).value("Id", 0));
        if (value == "$region") return "3";
        if (value == "$newregion") return "0";
        if (value == "$mids") return "1|11|0|0|12|0|0|0|0";
        if (value == "$corps") return heroId(0) + "|" + heroId(1) + "|" + heroId(2);
        if (value == "$equip") return slotOf(0, 1003);
        if (value == "$equip2") return slotOf(0, 1001);
        if (value == "$consumable") return slotOf(1, 2004);
        if (value == "$recipe") return slotOf(2, 4001);
        if (value == "$material") return slotOf(2, 3002);
        if (value == "$compslots") return slotOf(2, 3001) + "|" + slotOf(2, 3003);
        if (value == "$elixir") return slotOf(3, 5001);
        return value;
    }

    // A level-3 academy and training ground under a level-6 palace, which the first levels of research and
    // training ask for, and a reset scroll for the specialization tree.
    void openResearch() {
        // Writes the buildings straight into the record, without their cost or building time.
        // Whatever stood at index 5 or 7 is replaced.
        onCharacter([](Character& character) {
            auto& buildings = character.user["Buildings"];
            buildings[0]["MainLv"] = 6;
            buildings[5] = {{"Type", 11}, {"MainLv", 3}, {"Img", 1}};
            buildings[7] = {{"Type", 14}, {"MainLv", 3}, {"Img", 1}};
            standin::army::Inventory(character).add(20501, 1);
            return 0;
        });
    }

    // Freezes the server's clock: it returns this same instant on each reading until the next
    // call, so no time passes between commands. The instant is captured by value because the world
    // keeps the function after this call has returned.
    void setClock(std::chrono::system_clock::time_point now) {
        server().withWorld([now](World& world) {
            world.clock = [now] { return now; };
            return 0;
        });
    }

    // What the scenario arranges before a command: full troops before a battle, a region and the gold to
    // dispatch, a hero ready for rebirth, gems for a named hero, the buildings research and training ask for,
    // the time of an arena period (type 0) or of the race war (region 3) and the time after that war.
    void prepare(const std::string& command) {
        // rfind(prefix, 0) == 0 tests for a prefix. "War" does not match the names starting with
        // "BaseWar" or "Arena", which is why those two battles are named separately below. A clock
        // set here stays set for later commands that don't set their own.
        if (command == "GetResourceRsch") openResearch();
        if (command.rfind("Arena", 0) == 0) setClock(standin::test::fixedDayAt(12, 30));
        if (command.rfind("BaseWar", 0) == 0)
            setClock(standin::test::fixedDayAt(command == "BaseWarResult" ? 20 : 19, 30));
        if (command.rfind("War", 0) == 0 || command == "ArenaBattle" || command == "BaseWarBattle") {
            onCharacter([](Character& character) {
                // A cell with Id 0 is empty and stays so; the battle finds troops if the first
                // hero's formation already holds some types. The counts are written directly,
                // without going through Draft and its price.
                for (auto& cell : character.heroes[0]["MilFormed"])
                    if (cell.value("Id", 0) != 0) cell["Count"] = 40;
                // A battle uses up one War, so the store is set again before each one and the
                // table can hold many battles.
                character.user["Res"]["War"] = 5;
                return 0;
            });
            // This command starts with "War" too, so it has received troops and War above and gets
            // its price on top; a separate else-if branch would never be reached.
            if (command == "WarBigWar")  // the corps' price: resources for its leadership and material
                onCharacter([](Character& character) {
                    for (const char* res : {"Gold", "Lumber", "Stone", "Iron"})
                        character.user["Res"][res] = 100000;
                    standin::army::Inventory(character).add(3001, 20);
                    return 0;
                });
        } else if (command == "Rebirth") {
            onCharacter([](Character& character) {
                character.heroes[0]["Lv"] = 20;
                character.user["Point"] = 1000;
                return 0;
            });
        } else if (command == "DispatchStart") {
            onCharacter([](Character& character) {
                character.user["Res"]["Gold"] = 100000;  // earlier commands of the table spend gold too
                character.user["Vip"] = 3;               // every bonus option is open
                // Regions holds one bit per region: (1 << 3) | 1 is 9, which gives regions 3 and
                // 0. Region 3 is the one "$region" resolves to.
                return character.user["Regions"] = (1 << 3) | 1;
            });
        } else if (command == "HireNamedHero") {
            onCharacter([](Character& character) { return character.user["Coin"] = 500; });
        }
    }

    std::string cookie_;
    // Filled from the reply to GetVisitHeroes while the table runs, and read by resolve() for
    // "$visitor".
    json visitors_ = json::array();
};

// The table is one long scenario on one character, so its order matters: a command may need the
// hero, item or formation an earlier one left behind. A failed ASSERT ends the whole run, while a
// failed EXPECT lets the next commands go on.
TEST_F(ArmyCommands, EveryCommandOfTheSharedTableAnswersWithTheFieldsTheClientReads) {
    for (const armycases::CommandCase& c : armycases::commandCases()) {
        std::vector<std::string> values;
        for (const auto& value : c.values) values.push_back(resolve(value));
        // The values are resolved before the preparation, so slots and ids are those the previous
        // command left.
        prepare(c.command);
        const Reply reply = send(c.command, values);
        // Names the command and the start of its reply in any failure below; it comes after send()
        // because it quotes the reply.
        SCOPED_TRACE(c.command + " " + reply.body.substr(0, 300));
        ASSERT_EQ(reply.status, 200);
        // Inside this switch, continue moves on to the next command of the table, while break goes
        // on to the checks for objects. Lists and numbers have to skip those, since code() gives 1
        // for anything but an object.
        switch (c.form) {
            case armycases::ReplyForm::List:
                EXPECT_TRUE(reply.json.is_array());
                continue;
            case armycases::ReplyForm::Number:
                EXPECT_TRUE(reply.json.is_number());
                continue;
            case armycases::ReplyForm::ObjectOrNull:
                if (reply.json.is_null()) continue;
                break;
            case armycases::ReplyForm::Object:
                break;
        }
        ASSERT_EQ(code(reply), 0);
        for (const auto& field : c.fields) {
            ASSERT_TRUE(reply.json.contains(field.name)) << field.name;
            EXPECT_TRUE(hasKind(reply.json[field.name], field.kind)) << field.name;
        }
        if (reply.json.contains("User")) {
            EXPECT_FALSE(reply.json["User"].contains("ServerState"));
        }
        // Kept for later commands whose values name "$visitor".
        if (c.command == "GetVisitHeroes") visitors_ = reply.json["Heroes"];
    }
}

// Refusals come in two groups, with one snapshot before each group and one comparison after it.
// The first group fails on missing conditions, the second on the price.
TEST_F(ArmyCommands, RefusedCommandsLeaveTheCharacterAsItWas) {
    const std::string hero = heroId(0);
    const json before = visibleState();
    // Two cells where a formation has nine; the next line has all nine but an unknown type among
    // them.
    EXPECT_EQ(code(send("Form", {"1|11", hero})), ecode::BadValue);
    EXPECT_EQ(code(send("Form", {"1|11|0|0|7|0|0|0|0", hero})), ecode::BadValue) << "no troop type 7";
    EXPECT_EQ(code(send("War", {hero, "3", "0"})), ecode::army::NoArmy);
    EXPECT_EQ(code(send("ArenaBattle")), ecode::army::NotRegistered);
    EXPECT_EQ(code(send("FireHero", {hero})), ecode::army::LastHero);
    EXPECT_EQ(code(send("SwapItem", {hero, "255", "0"})), ecode::army::EmptySlot);
    EXPECT_EQ(code(send("DispatchStart", {hero, "0", "1", "0"})), ecode::army::NotOwnedRegion);
    EXPECT_EQ(visibleState(), before);

    // The formation and the buildings have to be in place, or Draft and Research would be refused
    // for another reason before their price counts. All this changes the character, so the second
    // snapshot is taken after it, with the gold already down to 10.
    EXPECT_EQ(code(send("Form", {"1|11|0|0|12|0|0|0|0", hero})), 0);
    openResearch();
    onCharacter([](Character& character) { return character.user["Res"]["Gold"] = 10; });
    const json poor = visibleState();
    EXPECT_EQ(code(send("Draft", {hero})), ecode::army::NotEnoughResources);
    EXPECT_EQ(code(send("Research", {"1"})), ecode::army::NotEnoughResources);
    EXPECT_EQ(send("GetResourceRsch", {"1"}).json.value("ECode", 0), ecode::army::NotEnoughResources)
        << "a quote that is refused still carries its cost";
    EXPECT_TRUE(send("GetResourceRsch", {"1"}).json.contains("Res"));
    EXPECT_EQ(visibleState(), poor);
}

// Checks the battle record against the character: survivors, War, gold and points must all follow
// from the numbers in the record.
TEST_F(ArmyCommands, ABattleLeavesTheHeroItsSurvivorsAndPaysItsRewards) {
    const std::string hero = heroId(0);
    ASSERT_EQ(code(send("Form", {"1|11|0|0|12|0|0|0|0", hero})), 0);
    ASSERT_EQ(code(send("Draft", {hero})), 0);
    // Taken after Draft, so that the price of the recruits does not show up in the comparison of
    // gold below.
    const json before = send("GetUserInfo").json;
    const Reply reply = send("War", {hero, "3", "0"});
    ASSERT_EQ(code(reply), 0) << reply.body;
    const json& record = reply.json["Data"];
    // The men a slot lost over the whole log are what it started with minus what the hero keeps.
    for (std::size_t slot = 0; slot < 9; ++slot) {
        // Damage can be negative where men are healed, so this is the net loss. A slot that starts
        // with 20 and logs 8, -3 and 5 has a net loss of 10 and keeps 10. Index 0 is the player's
        // side.
        std::int64_t net = 0;
        for (const auto& entry : record["BLog"]) net += entry["Damage"][0][slot].get<std::int64_t>();
        const std::int64_t kept = reply.json["Heroes"][0]["MilFormed"][slot].value("Count", std::int64_t{0});
        EXPECT_EQ(record["Total"][0][slot].get<std::int64_t>() - net, kept) << "slot " << slot + 1;
        EXPECT_GE(kept, 0);
    }
    const json& user = reply.json["User"];
    EXPECT_EQ(user["Res"].value("War", 0), before["User"]["Res"].value("War", 0) - 1);
    // The first entry of the player's ResDelta is the gold won; a battle that also charged gold
    // would break this sum.
    EXPECT_EQ(user["Res"].value("Gold", 0),
              before["User"]["Res"].value("Gold", 0) + record["ResDelta"][0].get<int>());
    EXPECT_EQ(user.value("Point", 0), before["User"].value("Point", 0) + record["BPoint"][0].get<int>());
    EXPECT_FALSE(send("GetUserInfo").json["User"].contains("ServerState"))
        << "the server's own state stays home";
    const json news = send("GetNews", {"0", "0", "0"}).json;
    ASSERT_TRUE(news.is_array() && !news.empty()) << news;
    EXPECT_EQ(news[0]["Type"], 1) << "the war report comes first";
    // The report names the NPC as the screens do, by its "NPC" text.
    const std::optional<std::string> name =
        server().withWorld([&](World& world) { return world.data.npcName(record["NpcId"].get<int>()); });
    ASSERT_TRUE(name);
    EXPECT_NE(name->rfind("NPC ", 0), 0u) << *name;
    // Only the start of the message is compared. With result 1 and an NPC called Bandit it would
    // be "2,1,0,Bandit,", and whatever follows the last comma is left open.
    EXPECT_EQ(news[0]["Msg"].get<std::string>().rfind(
                  "2," + std::to_string(record["Result"].get<int>()) + ",0," + *name + ",", 0),
              0u)
        << news[0];
}

// The men of a type the player owns (`Mil` of the user record).
std::int64_t owned(const json& user, int type) {
    // Entries of the same type are added up, and a user without Mil owns 0 men.
    std::int64_t men = 0;
    for (const auto& entry : user.value("Mil", json::array()))
        if (entry.value("Id", 0) == type) men += entry.value("Count", std::int64_t{0});
    return men;
}

TEST_F(ArmyCommands, RecruitingFillsTheFormationFromTheStockThatBattlesTakeTheLossesFrom) {
    const std::string hero = heroId(0);
    // Type 1 stands in two cells and type 11 in one. At 20 men a cell that makes 40 and 20, which
    // the quote must merge into two entries. Costs are quoted as negative numbers.
    ASSERT_EQ(code(send("Form", {"1|1|11|0|0|0|0|0|0", hero})), 0);
    const Reply quote = send("GetResourceDraft", {hero});
    ASSERT_EQ(code(quote), 0) << quote.body;
    EXPECT_EQ(quote.json["Mil"], json::parse(R"([{"Id":1,"Count":40},{"Id":11,"Count":20}])"))
        << "one entry per type: a fifth of leadership 100 in each cell";
    EXPECT_EQ(quote.json.value("Gold", 0), -120);
    EXPECT_EQ(quote.json.value("Lumber", 0), -60);

    const json before = send("GetUserInfo").json["User"];
    const Reply drafted = send("Draft", {hero});
    ASSERT_EQ(code(drafted), 0) << drafted.body;
    const json& user = drafted.json["User"];
    EXPECT_EQ(owned(user, 1), 40);
    EXPECT_EQ(owned(user, 11), 20);
    EXPECT_EQ(user["Res"].value("Gold", 0), before["Res"].value("Gold", 0) - 120);
    for (std::size_t cell = 0; cell < 3; ++cell)
        EXPECT_EQ(drafted.json["Heroes"][0]["MilFormed"][cell].value("Count", 0), 20) << "cell " << cell + 1;
    // All three cells are full now, so a second quote has nothing to price and is refused.
    EXPECT_EQ(send("GetResourceDraft", {hero}).json.value("ECode", 0), ecode::army::NoArmy)
        << "nothing left to recruit";
    // Asked again with a fresh command, since the reply to Draft alone would not show that the
    // stock was stored.
    EXPECT_EQ(owned(send("GetUserInfo").json["User"], 1), 40) << "kept with the character";

    const Reply war = send("War", {hero, "3", "0"});
    ASSERT_EQ(code(war), 0) << war.body;
    const json& cells = war.json["Heroes"][0]["MilFormed"];
    // Stock and formation must shrink together: if the two cells of type 1 end with 15 and 18 men,
    // the stock must be 33.
    EXPECT_EQ(owned(war.json["User"], 1), cells[0].value("Count", 0) + cells[1].value("Count", 0))
        << "the dead leave the stock";
    EXPECT_EQ(owned(war.json["User"], 11), cells[2].value("Count", 0));
}

TEST_F(ArmyCommands, ArenaInfoOfTheRegisteredArenaIsNullUntilTheHeroRegisters) {
    setClock(standin::test::fixedDayAt(13, 30));  // a period of arena type 1
    // 255 asks for whichever arena the hero is registered in, so it gives null before a
    // registration. Asking for type 1 by number gives an object even then, but without an Army.
    EXPECT_TRUE(send("ArenaInfo", {"255"}).json.is_null());
    EXPECT_FALSE(send("ArenaInfo", {"1"}).json.contains("Army"));
    ASSERT_EQ(code(send("ArenaRegister", {"1", heroId(0)})), 0);
    EXPECT_EQ(heroes()[0].value("State", 0), 3);
    const json status = send("ArenaInfo", {"255"}).json;
    EXPECT_EQ(status.value("TypeId", -1), 1);
    // The two defaults differ on purpose of the check: if Id were missing on both sides, 0 and -1
    // would still not match.
    EXPECT_EQ(status["Army"]["h"].value("Id", 0), heroes()[0].value("Id", -1));
    // The hero is already bound to the arena, so the race war must refuse the same hero.
    EXPECT_EQ(code(send("BaseWarRegister", {"3", heroId(0)})), ecode::army::AlreadyRegistered);
}

TEST(ArmyErrorTexts, EveryArmyErrorCodeHasAnErrorText) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(STATIC_DB_PATH, &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // Covers the codes listed in kAll, so a new code has to be added there to be checked. EXPECT
    // in the loop reports all missing texts in one run.
    for (const int error : ecode::army::kAll) {
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT desc1 FROM t_SDText WHERE type = 'ERROR' AND id = ?", -1,
                                     &statement, nullptr),
                  SQLITE_OK);
        // SQLITE_TRANSIENT makes SQLite copy the text, which it needs because the temporary string
        // is gone before the statement is stepped.
        sqlite3_bind_text(statement, 1, std::to_string(error).c_str(), -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW) << error;
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
}

}  // namespace
}  // namespace standin::test
