// The arena, the race war and the two gateway ladders: lists, status, registration, results and rankings.

#include <algorithm>

#include "standin/ArmyCommands.hpp"
#include "standin/ArmyErrorCode.hpp"
#include "standin/ArmyState.hpp"
#include "standin/CombatModes.hpp"
#include "standin/ErrorCode.hpp"
#include "standin/ModeSchedule.hpp"

namespace standin {
namespace {

using army::Cost;

constexpr int kArenaTypes = 2;  // 0 and 1, as in the shipped arena table
constexpr int kRegisteredArena = 255;
constexpr int kRegions = 17;
constexpr int kOpenState = 1;
// The stand-in's own sides: the champion's record and the race-war scores the other races reach.
constexpr int kChampionFace = 611;  // a face of the shipped named heroes
constexpr int kChampionWins = 12, kChampionDefeats = 2, kChampionDefences = 3;
// The defence starts at 100 and gains 10 a win, so one win (110) still trails the first attacker
// and two (120) draw level with it.
constexpr std::int64_t kFirstOffensePoints = 120, kSecondOffensePoints = 80, kDefenceBasePoints = 100;

nlohmann::json championHero() {
    nlohmann::json hero = army::makeHero(0, combat::kChampionHero, 3, kChampionFace);
    hero["Lv"] = 10;
    return hero;
}

std::optional<schedule::Period> arenaPeriod(CommandContext& ctx, int type) {
    return schedule::running(ctx.world.data.arenaWindows(type), ctx.world.clock());
}

std::optional<schedule::Period> raceWarPeriod(CommandContext& ctx, int regionId) {
    return schedule::running(ctx.world.data.raceWarWindows(regionId), ctx.world.clock());
}

// CommandError(AlreadyRegistered) while a hero is registered in either mode.
void requireUnregistered(Character& character) {
    if (combat::arenaEntry(character) || combat::raceWarEntry(character))
        throw CommandError{ecode::army::AlreadyRegistered};
}

// A registration lapses once another period of its mode runs.
void lapseEndedRegistrations(CommandContext& ctx, Character& character) {
    // Between windows nothing is running and the entry stays, so a finished period can still be
    // looked up. An entry registered under key 5 survives while 5 runs and in the gap after it,
    // and goes once key 6 runs.
    if (const auto entry = combat::arenaEntry(character)) {
        const auto period = arenaPeriod(ctx, entry->where);
        if (period && period->key != entry->period) combat::leaveArena(character);
    }
    if (const auto entry = combat::raceWarEntry(character)) {
        // Checked against the windows of the region registered for, not of the region a request
        // names.
        const auto period = raceWarPeriod(ctx, entry->where);
        if (period && period->key != entry->period) combat::leaveRaceWar(character);
    }
}

nlohmann::json arenaList(CommandContext& ctx) {
    // Called for its exception alone: an account without a character gets NoCharacter instead of a
    // list.
    ctx.character();
    nlohmann::json list = nlohmann::json::array();
    for (int type = 0; type < kArenaTypes; ++type) {
        const auto period = arenaPeriod(ctx, type);
        // With no window running the row still carries an Id, the one firstId picks from the
        // type's windows, together with Remain 0.
        list.push_back({{"Id", period ? period->id : schedule::firstId(ctx.world.data.arenaWindows(type))},
                        {"TypeId", type},
                        {"Remain", period ? period->remain : 0}});
    }
    return {{"ECode", ecode::Ok}, {"List", list}};
}

// "ArenaInfo": arena type, or 255 for the arena the player is registered in (JSON null when there is none).
// While a period runs: State 1 and the seconds to its end; the player's hero as `Army` from registering
// until the next period (so the period's end still finds it); the champion's seat, which the player's hero
// holds from a won challenge on.
nlohmann::json arenaInfo(CommandContext& ctx) {
    Character& character = ctx.character();
    // Lapsing comes before the entry is read below; otherwise a registration from an earlier
    // period would still be shown as the player's army.
    lapseEndedRegistrations(ctx, character);
    std::int64_t type = ctx.integer(0);
    const auto entry = combat::arenaEntry(character);
    if (type == kRegisteredArena) {
        if (!entry) return nullptr;
        // 255 is replaced by the registered type before the range check, which would refuse it.
        // Any other value has to be 0 or 1.
        type = entry->where;
    }
    if (type < 0 || type >= kArenaTypes) throw CommandError{ecode::BadValue};
    const auto period = arenaPeriod(ctx, static_cast<int>(type));
    const nlohmann::json champion = championHero();
    nlohmann::json reply = {
        {"ECode", ecode::Ok},
        {"TypeId", type},
        {"State", period ? kOpenState : 0},
        {"Champion",
         {{"h", champion}, {"LordName", combat::kChampionLord}, {"SuccessiveDef", kChampionDefences}}}};
    if (period) reply["RemainWarTime"] = period->remain;
    nlohmann::json ranking = nlohmann::json::array({{{"h", champion},
                                                     {"LordName", combat::kChampionLord},
                                                     {"Wins", kChampionWins},
                                                     {"Defeats", kChampionDefeats}}});
    // A registration in the other arena adds nothing here: the reply then has no Army, and the
    // built-in champion keeps the seat and is the ranking's single row.
    if (entry && entry->where == type) {
        const nlohmann::json record = combat::arenaRecord(character);
        const nlohmann::json hero = army::hero(character, entry->heroId);
        const std::string lord = character.user.value("Name", "");
        reply["Army"] = {{"AState", record.value("AState", combat::kChallenger)},
                         {"h", hero},
                         {"SuccessiveWin", record.value("SuccessiveWin", 0)},
                         {"Wins", record.value("Wins", 0)},
                         {"Defeats", record.value("Defeats", 0)},
                         {"Point", record.value("Point", 0)}};
        // The winning streak doubles as the count of defences, so the win that took the seat
        // counts too: a first won challenge shows SuccessiveDef 1.
        if (record.value("AState", 0) == combat::kChampion)
            reply["Champion"] = {
                {"h", hero}, {"LordName", lord}, {"SuccessiveDef", record.value("SuccessiveWin", 0)}};
        const nlohmann::json mine = {{"h", hero},
                                     {"LordName", lord},
                                     {"Wins", record.value("Wins", 0)},
                                     {"Defeats", record.value("Defeats", 0)}};
        // With two rows no sort is needed. The player goes first only with more wins than the
        // champion's 12, so 12 wins stay second and 13 lead.
        if (record.value("Wins", 0) > kChampionWins)
            ranking.insert(ranking.begin(), mine);
        else
            ranking.push_back(mine);
    }
    reply["Ranking"] = ranking;
    return reply;
}

nlohmann::json arenaRegister(CommandContext& ctx) {
    Character& character = ctx.character();
    // Clearing an outdated entry first lets a player register for the new period without
    // unregistering; requireUnregistered would refuse it otherwise.
    lapseEndedRegistrations(ctx, character);
    const std::int64_t type = ctx.integer(0);
    if (type < 0 || type >= kArenaTypes) throw CommandError{ecode::BadValue};
    requireUnregistered(character);
    const auto period = arenaPeriod(ctx, static_cast<int>(type));
    if (!period) throw CommandError{ecode::army::NotOpen};
    // The checks stand before the payment so that a request they refuse costs no gold.
    // registerArena repeats the registration and idle checks, but both have already passed by
    // then.
    army::requireIdle(army::hero(character, ctx.integer(1)));
    army::pay(character.user, Cost{.gold = period->cost});
    combat::registerArena(character, static_cast<int>(type), ctx.integer(1), period->key);
    return army::userAndHeroes(character);
}

nlohmann::json arenaUnregister(CommandContext& ctx) {
    Character& character = ctx.character();
    if (!combat::arenaEntry(character)) throw CommandError{ecode::army::NotRegistered};
    combat::leaveArena(character);
    return army::userAndHeroes(character);
}

// The defence's score: its base and the registered player's wins, when the player's race holds it.
std::int64_t defencePoints(const std::optional<combat::Registration>& entry, std::int64_t regionId) {
    // The region test keeps wins out of the score of a region the player did not register for.
    // Three wins give 100 + 3 * 10 = 130 in the registered region; elsewhere the score stays 100.
    return kDefenceBasePoints + (entry && entry->where == regionId ? entry->wins * combat::kPointsPerWin : 0);
}

// "BaseWarInfo": region id. The war of a region the player holds (the player's race defends it): State 1
// and the seconds to its end while a window runs, else State 0 and 0.
nlohmann::json baseWarInfo(CommandContext& ctx) {
    Character& character = ctx.character();
    lapseEndedRegistrations(ctx, character);
    const std::int64_t regionId = ctx.integer(0);
    if (regionId < 0 || regionId >= kRegions) throw CommandError{ecode::BadValue};
    const auto& windows = ctx.world.data.raceWarWindows(static_cast<int>(regionId));
    const auto period = schedule::running(windows, ctx.world.clock());
    // The attackers are the two other races, found by counting on modulo 3: race 2 is attacked by
    // 0 and 1.
    const int race = character.user.value("RaceId", 0);
    const auto entry = combat::raceWarEntry(character);
    nlohmann::json reply = {{"ECode", ecode::Ok},
                            {"RegionId", regionId},
                            {"Id", period ? period->id : schedule::firstId(windows)},
                            {"State", period ? kOpenState : 0},
                            {"RemainWarTime", period ? period->remain : 0},
                            {"WarStatus",
                             {{"Offense",
                               {{{"Race", (race + 1) % 3}, {"Point", kFirstOffensePoints}},
                                {{"Race", (race + 2) % 3}, {"Point", kSecondOffensePoints}}}},
                              {"Defence", {{"Race", race}, {"Point", defencePoints(entry, regionId)}}}}},
                            {"Ranking", nlohmann::json::array()}};
    if (entry && entry->where == regionId) {
        const nlohmann::json hero = army::hero(character, entry->heroId);
        const std::string lord = character.user.value("Name", "");
        reply["Army"] = {
            {"AState", combat::kChallenger}, {"h", hero}, {"LordName", lord}, {"Wins", entry->wins}};
        // Defeats is fixed at 0 because the race-war record counts wins alone.
        reply["Ranking"].push_back({{"h", hero}, {"LordName", lord}, {"Wins", entry->wins}, {"Defeats", 0}});
    }
    return reply;
}

nlohmann::json baseWarRegister(CommandContext& ctx) {
    Character& character = ctx.character();
    lapseEndedRegistrations(ctx, character);
    const std::int64_t regionId = ctx.integer(0);
    if (regionId < 0 || regionId >= kRegions) throw CommandError{ecode::BadValue};
    // Regions is a bit mask with one bit per region: a value of 10 (binary 1010) holds regions 1
    // and 3. The range check above keeps the shift between 0 and 16, and a user without the field
    // holds none.
    if (!((character.user.value("Regions", std::int64_t{0}) >> regionId) & 1))
        throw CommandError{ecode::army::NotOwnedRegion};
    requireUnregistered(character);
    const auto period = raceWarPeriod(ctx, static_cast<int>(regionId));
    if (!period) throw CommandError{ecode::army::NotOpen};
    army::requireIdle(army::hero(character, ctx.integer(1)));
    army::pay(character.user, Cost{.gold = period->cost});
    combat::registerRaceWar(character, static_cast<int>(regionId), ctx.integer(1), period->key);
    return army::userAndHeroes(character);
}

// "BaseWarResult": once the war registered for is over, its result (won when the defence, the player's race,
// scored at least each attacker) and the end of the registration; null before that or without one.
nlohmann::json baseWarResult(CommandContext& ctx) {
    Character& character = ctx.character();
    // The entry is read without lapsing it first, since lapsing would drop the record of an ended
    // war together with the result still to be collected.
    const auto entry = combat::raceWarEntry(character);
    if (!entry) return nullptr;
    const auto period = raceWarPeriod(ctx, entry->where);
    // The war is over when nothing runs or when another period does; only the registered key still
    // running means there is no result yet.
    if (period && period->key == entry->period) return nullptr;
    // Comparing with the first attacker covers both, as the second has only 80. A draw counts as
    // won, so two wins (120) are enough.
    const bool won = defencePoints(entry, entry->where) >= kFirstOffensePoints;
    return combat::takeRaceWarResult(character, won);
}

// A ranking of the ladder counter `counter`: the player's row among two standing rows, best first.
nlohmann::json ranking(CommandContext& ctx, const char* counter) {
    Character& character = ctx.character();
    const std::int64_t today = wireDate(ctx.world.clock());
    const nlohmann::json& user = character.user;
    // The conditional yields a temporary, either an empty object or a copy of the first hero, and
    // binding it to a const reference keeps it alive to the end of the function. With the empty
    // object the reads below fall back to FaceId 0 and an empty name.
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
    // Stable, so on equal counts the order above holds and the standing rows come first: a player
    // with 12 stays behind the champion, one with 5 lands between the two.
    std::stable_sort(rows.begin(), rows.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
        return a.value("Challenge", 0) > b.value("Challenge", 0);
    });
    return rows;
}

}  // namespace

void registerCombatModeCommands(CommandTable& table) {
    // The handlers registered with true are those that can change the character. The two info
    // queries are among them because they may drop a lapsed registration and free its hero.
    table.add("ArenaList", armyCommand(arenaList, false));
    table.add("ArenaInfo", armyCommand(arenaInfo, true));
    table.add("ArenaRegister", armyCommand(arenaRegister, true));
    table.add("ArenaUnregister", armyCommand(arenaUnregister, true));
    table.add("GetRanking", armyCommand(
                                [](CommandContext& ctx) -> nlohmann::json {
                                    // Wraps the rows with an ECode, while the two ladder rankings
                                    // below answer with the bare array.
                                    return {{"ECode", ecode::Ok}, {"Ranking", ranking(ctx, "Challenge")}};
                                },
                                false));
    table.add("BaseWarInfo", armyCommand(baseWarInfo, true));
    table.add("BaseWarRegister", armyCommand(baseWarRegister, true));
    table.add("BaseWarUnregister", armyCommand(
                                       [](CommandContext& ctx) -> nlohmann::json {
                                           // Without a registration this still answers Ok, unlike
                                           // ArenaUnregister, which reports NotRegistered.
                                           combat::leaveRaceWar(ctx.character());
                                           return {{"ECode", ecode::Ok}};
                                       },
                                       true));
    table.add("BaseWarResult", armyCommand(baseWarResult, true));
    table.add("ChallengeRanking",
              armyCommand([](CommandContext& ctx) { return ranking(ctx, "ChallengeHiScore"); }, false));
    table.add("BigWarRanking",
              armyCommand([](CommandContext& ctx) { return ranking(ctx, "BigWar"); }, false));
}

}  // namespace standin
