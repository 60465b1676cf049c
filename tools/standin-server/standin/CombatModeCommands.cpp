// The arena, the race war and the two gateway ladders: lists, status, registration, results and rankings.

#include <algorithm>

#include "standin/ArmyCommands.hpp"
#include "standin/ArmyErrorCode.hpp"
#include "standin/ArmyState.hpp"
#include "standin/CombatModes.hpp"
#include "standin/ErrorCode.hpp"

namespace standin {
namespace {

constexpr int kArenaTypes = 2;  // 0 and 1, as in the shipped arena table
constexpr int kRegisteredArena = 255;
constexpr int kRegions = 17;
constexpr int kOpenState = 1;
constexpr std::int64_t kRemainWarSeconds = 1800;
constexpr std::int64_t kArenaListRemain = 3600;

nlohmann::json championHero() {
    nlohmann::json hero = army::makeHero(0, combat::kChampionHero, 3, 650);
    hero["Lv"] = 10;
    return hero;
}

nlohmann::json arenaList(CommandContext& ctx) {
    ctx.character();
    nlohmann::json list = nlohmann::json::array();
    for (int type = 0; type < kArenaTypes; ++type)
        list.push_back({{"Id", type + 1}, {"TypeId", type}, {"Remain", kArenaListRemain}});
    return {{"ECode", ecode::Ok}, {"List", list}};
}

// "ArenaInfo": arena type, or 255 for the arena the player is registered in (JSON null when there is none).
nlohmann::json arenaInfo(CommandContext& ctx) {
    Character& character = ctx.character();
    std::int64_t type = ctx.integer(0);
    const auto entry = combat::arenaEntry(character);
    if (type == kRegisteredArena) {
        if (!entry) return nullptr;
        type = entry->where;
    }
    if (type < 0 || type >= kArenaTypes) throw CommandError{ecode::BadValue};
    const nlohmann::json champion = championHero();
    nlohmann::json reply = {
        {"ECode", ecode::Ok},
        {"TypeId", type},
        {"State", kOpenState},
        {"RemainWarTime", kRemainWarSeconds},
        {"Champion", {{"h", champion}, {"LordName", combat::kChampionLord}, {"SuccessiveDef", 3}}},
        {"Ranking",
         nlohmann::json::array(
             {{{"h", champion}, {"LordName", combat::kChampionLord}, {"Wins", 12}, {"Defeats", 2}}})}};
    if (entry && entry->where == type) {
        const nlohmann::json record = combat::arenaRecord(character);
        reply["Army"] = {{"AState", 1},
                         {"h", army::hero(character, entry->heroId)},
                         {"SuccessiveWin", record.value("SuccessiveWin", 0)},
                         {"Wins", record.value("Wins", 0)},
                         {"Defeats", record.value("Defeats", 0)},
                         {"Point", record.value("Point", 0)}};
    }
    return reply;
}

nlohmann::json arenaRegister(CommandContext& ctx) {
    Character& character = ctx.character();
    const std::int64_t type = ctx.integer(0);
    if (type < 0 || type >= kArenaTypes) throw CommandError{ecode::BadValue};
    combat::registerArena(character, static_cast<int>(type), ctx.integer(1));
    return army::userAndHeroes(character);
}

nlohmann::json arenaUnregister(CommandContext& ctx) {
    Character& character = ctx.character();
    if (!combat::arenaEntry(character)) throw CommandError{ecode::army::NotRegistered};
    combat::leaveArena(character);
    return army::userAndHeroes(character);
}

nlohmann::json baseWarInfo(CommandContext& ctx) {
    Character& character = ctx.character();
    const std::int64_t regionId = ctx.integer(0);
    if (regionId < 0 || regionId >= kRegions) throw CommandError{ecode::BadValue};
    const int race = character.user.value("RaceId", 0);
    nlohmann::json reply = {
        {"ECode", ecode::Ok},
        {"RegionId", regionId},
        {"Id", 1},
        {"State", kOpenState},
        {"RemainWarTime", kRemainWarSeconds},
        {"WarStatus",
         {{"Offense",
           {{{"Race", (race + 1) % 3}, {"Point", 120}}, {{"Race", (race + 2) % 3}, {"Point", 80}}}},
          {"Defence", {{"Race", race}, {"Point", 150}}}}},
        {"Ranking", nlohmann::json::array()}};
    const auto entry = combat::raceWarEntry(character);
    if (entry && entry->where == regionId) {
        reply["Army"] = {{"AState", 1},
                         {"h", army::hero(character, entry->heroId)},
                         {"LordName", character.user.value("Name", "")},
                         {"Wins", entry->wins}};
    }
    return reply;
}

nlohmann::json baseWarRegister(CommandContext& ctx) {
    Character& character = ctx.character();
    const std::int64_t regionId = ctx.integer(0);
    if (regionId < 0 || regionId >= kRegions) throw CommandError{ecode::BadValue};
    if (!((character.user.value("Regions", std::int64_t{0}) >> regionId) & 1))
        throw CommandError{ecode::army::NotOwnedRegion};
    combat::registerRaceWar(character, static_cast<int>(regionId), ctx.integer(1));
    return army::userAndHeroes(character);
}

// A ranking of the ladder counter `counter`: the player's row among two standing rows, best first.
nlohmann::json ranking(CommandContext& ctx, const char* counter) {
    Character& character = ctx.character();
    const std::int64_t today = wireDate(ctx.world.clock());
    const nlohmann::json& user = character.user;
    const nlohmann::json& defHero =
        character.heroes.empty() ? nlohmann::json::object() : character.heroes.front();
    nlohmann::json rows = {{{"FaceId", 650},
                            {"Challenge", 12},
                            {"RaceId", 0},
                            {"LordName", combat::kChampionLord},
                            {"Lv", 20},
                            {"HeroName", combat::kChampionHero},
                            {"Dt", today}},
                           {{"FaceId", 660},
                            {"Challenge", 4},
                            {"RaceId", 2},
                            {"LordName", combat::kDefenderLord},
                            {"Lv", 12},
                            {"HeroName", combat::kDefenderHero},
                            {"Dt", today}},
                           {{"FaceId", defHero.value("FaceId", 0)},
                            {"Challenge", user.value(counter, 0)},
                            {"RaceId", user.value("RaceId", 0)},
                            {"LordName", user.value("Name", "")},
                            {"Lv", user.value("Lv", 1)},
                            {"HeroName", defHero.value("Name", "")},
                            {"Dt", today}}};
    std::stable_sort(rows.begin(), rows.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
        return a.value("Challenge", 0) > b.value("Challenge", 0);
    });
    return rows;
}

}  // namespace

void registerCombatModeCommands(CommandTable& table) {
    table.add("ArenaList", armyCommand(arenaList, false));
    table.add("ArenaInfo", armyCommand(arenaInfo, false));
    table.add("ArenaRegister", armyCommand(arenaRegister, true));
    table.add("ArenaUnregister", armyCommand(arenaUnregister, true));
    table.add("GetRanking", armyCommand(
                                [](CommandContext& ctx) -> nlohmann::json {
                                    return {{"ECode", ecode::Ok}, {"Ranking", ranking(ctx, "Challenge")}};
                                },
                                false));
    table.add("BaseWarInfo", armyCommand(baseWarInfo, false));
    table.add("BaseWarRegister", armyCommand(baseWarRegister, true));
    table.add("BaseWarUnregister", armyCommand(
                                       [](CommandContext& ctx) -> nlohmann::json {
                                           combat::leaveRaceWar(ctx.character());
                                           return {{"ECode", ecode::Ok}};
                                       },
                                       true));
    table.add("BaseWarResult",
              armyCommand([](CommandContext& ctx) { return combat::raceWarResult(ctx.character()); }, false));
    table.add("ChallengeRanking",
              armyCommand([](CommandContext& ctx) { return ranking(ctx, "ChallengeHiScore"); }, false));
    table.add("BigWarRanking",
              armyCommand([](CommandContext& ctx) { return ranking(ctx, "BigWar"); }, false));
}

}  // namespace standin
