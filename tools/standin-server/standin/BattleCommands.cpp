// The battles (region enemies, expansion, gateway, hardcore gateway, arena, race war) and the expansion
// order. Every battle is fought by the server and answered as {ECode, Data (the battle record), User,
// Heroes}.

#include <algorithm>
#include <array>

#include "standin/ArmyCommands.hpp"
#include "standin/ArmyErrorCode.hpp"
#include "standin/ArmyState.hpp"
#include "standin/BattleSim.hpp"
#include "standin/CombatModes.hpp"
#include "standin/ErrorCode.hpp"
#include "standin/Inventory.hpp"
#include "standin/LadderRules.hpp"
#include "standin/MailStore.hpp"
#include "standin/RegionState.hpp"
#include "standin/TownLevel.hpp"
#include "standin/TownRules.hpp"

namespace standin {
namespace {

using army::Cost;
using battle::Side;

constexpr int kRegions = 17;
constexpr int kWarReport = 1;  // the system news type of a war report
constexpr int kNoExpansion = 255;
constexpr int kExpansionWins = 3;  // wins that take a region
constexpr int kNpcCount = 6;       // NPC ids 1 to 6 of the shipped data
constexpr int kEnemySkill = 1;     // the NPC heroes' battle skill

// The hero's skill from its skill slot ({Id} or a list of them).
int heroSkill(const nlohmann::json& hero) {
    const auto it = hero.find("SkillSlot");
    if (it == hero.end()) return 0;
    const nlohmann::json& slot = it->is_array() && !it->empty() ? (*it)[0] : *it;
    return slot.is_object() ? slot.value("Id", 0) : 0;
}

// The player's side: the hero with the troops of its formation.
Side playerSide(const Character& character, const nlohmann::json& hero) {
    Side side;
    side.userName = character.user.value("Name", "");
    side.heroName = hero.value("Name", "");
    side.faceId = hero.value("FaceId", 0);
    side.attack = army::heroStat(hero, 0);
    side.defence = army::heroStat(hero, 1);
    side.skillId = heroSkill(hero);
    const nlohmann::json& cells = hero.contains("MilFormed") ? hero["MilFormed"] : nlohmann::json::array();
    for (std::size_t cell = 0; cell < battle::kSlots && cell < cells.size(); ++cell)
        side.army[cell] = {cells[cell].value("Id", 0), cells[cell].value("Count", std::int64_t{0})};
    return side;
}

// An enemy of a strength: a full formation, foot in the front and middle columns, riders with half as many
// men in the rear column.
Side enemySide(const std::string& userName, const std::string& heroName, int faceId, int strength) {
    Side side;
    side.userName = userName;
    side.heroName = heroName;
    side.faceId = faceId;
    side.attack = 8 + 2 * strength;
    side.defence = 8 + 2 * strength;
    side.skillId = kEnemySkill;
    const std::int64_t men = 20 + 10 * strength;
    constexpr std::array<int, battle::kSlots> kFormation{1, 11, 111, 12, 112, 113, 101, 102, 121};
    constexpr std::size_t kRearColumn = 6;
    for (std::size_t slot = 0; slot < battle::kSlots; ++slot)
        side.army[slot] = {kFormation[slot], slot >= kRearColumn ? men / 2 : men};
    return side;
}

// An NPC by its name, as the war report and the battle show it.
Side npcSide(const StaticData& data, int npcId, int strength) {
    return enemySide("", data.npcName(npcId).value_or("NPC " + std::to_string(npcId)), 500 + npcId, strength);
}

// An NPC enemy and the strength its rewards follow.
struct Enemy {
    Side side;
    int strength = 0;
};

// The NPC as the screens show it from its row, raised by a ladder lap: its attack, defence and formation,
// every troop count multiplied by the lap's factor. An NPC without a row fights as a generic enemy of the
// fallback strength.
Enemy npcEnemy(const StaticData& data, int npcId, const LapDifficulty& lap, int fallbackStrength) {
    const auto row = data.npc(npcId);
    if (!row) return {npcSide(data, npcId, fallbackStrength), fallbackStrength};
    Side side = npcSide(data, npcId, 0);
    side.faceId = row->faceId;
    side.attack = row->attack + lap.att;
    side.defence = row->defence + lap.def;
    for (std::size_t cell = 0; cell < battle::kSlots && cell < row->formation.size(); ++cell) {
        const FormationCell& formed = row->formation[cell];
        const auto men = static_cast<std::int64_t>(static_cast<double>(formed.men) * lap.milcnt);
        side.army[cell] = formed.type != 0 && men > 0 ? battle::Squad{formed.type, men} : battle::Squad{};
    }
    return {side, std::max(1, row->lv + lap.lv)};
}

struct Rewards {
    std::int64_t exp = 0, points = 0;
    Cost resources;
    int itemId = 0;
};

Rewards winRewards(int strength, int itemId) {
    return {20 + 10 * strength, 5 + strength,
            Cost{50 * strength + 100, 30 * strength, 30 * strength, 30 * strength, 0}, itemId};
}

// A war report against a non-player enemy: side "2", the outcome for the attacker, a factor the client does
// not show, the enemy, the resources, experience and points gained and the item won.
std::string warReport(const Side& enemy, int result, const Rewards& rewards) {
    const Cost& r = rewards.resources;
    std::vector<std::string> factors{"2", std::to_string(result), "0", enemy.heroName};
    for (const std::int64_t value : {r.gold, r.lumber, r.stone, r.iron, rewards.exp, rewards.points,
                                     static_cast<std::int64_t>(rewards.itemId)})
        factors.push_back(std::to_string(value));
    return mail::joinFactors(factors);
}

// Fights, writes the rewards into the record and applies the outcome: the hero keeps its survivors, and a win
// brings the hero experience, points, resources and the item, and the town its experience of a won battle.
nlohmann::json fightAndApply(Character& character, nlohmann::json& hero, const Side& enemy, int npcId,
                             const Rewards& ifWon) {
    nlohmann::json& state = army::serverState(character);
    const std::int64_t count = state.value("Battles", std::int64_t{0}) + 1;
    state["Battles"] = count;
    const std::uint64_t seed =
        static_cast<std::uint64_t>(character.id) * 1000003u + static_cast<std::uint64_t>(count);
    battle::Outcome outcome = battle::fight(playerSide(character, hero), enemy, npcId, seed);
    const bool won = outcome.result == battle::kResultWin;
    const Rewards rewards = won ? ifWon : Rewards{ifWon.exp / 4, 0, {}, 0};
    outcome.record["HeroExp"] = {rewards.exp, 0};
    outcome.record["BPoint"] = {rewards.points, 0};
    outcome.record["ResDelta"] = {rewards.resources.gold, rewards.resources.lumber, rewards.resources.stone,
                                  rewards.resources.iron};
    outcome.record["ItemId"] = rewards.itemId;
    nlohmann::json& cells = hero["MilFormed"];
    for (std::size_t cell = 0; cell < battle::kSlots && cell < cells.size(); ++cell) {
        // The men a cell lost leave the player's stock of their type.
        const std::int64_t lost = cells[cell].value("Count", std::int64_t{0}) - outcome.survivors[0][cell];
        if (lost > 0) army::addStock(character.user, cells[cell].value("Id", 0), -lost);
        cells[cell]["Count"] = outcome.survivors[0][cell];
    }
    army::addHeroExp(hero, rewards.exp);
    army::gain(character.user, rewards.resources);
    character.user["Point"] = character.user.value("Point", std::int64_t{0}) + rewards.points;
    if (rewards.itemId) army::Inventory(character).add(rewards.itemId, 1);
    if (won) players::gainTownExp(character.user, players::kBattleExp);
    mail::queueSystemNews(character, kWarReport, warReport(enemy, outcome.result, rewards));
    nlohmann::json reply = army::userAndHeroes(character);
    reply["Data"] = std::move(outcome.record);
    return reply;
}

// The hero that goes to battle: idle or registered for the mode, with men in its formation.
nlohmann::json& battleHero(Character& character, std::int64_t heroId, int allowedState = army::kHeroIdle) {
    nlohmann::json& hero = army::hero(character, heroId);
    if (hero.value("State", army::kHeroIdle) != allowedState) throw CommandError{ecode::army::HeroBusy};
    if (battle::leadership(playerSide(character, hero).army) == 0) throw CommandError{ecode::army::NoArmy};
    return hero;
}

void useWarOrder(nlohmann::json& user) {
    nlohmann::json& res = user["Res"];
    const int orders = res.value("War", 0);
    if (orders <= 0) throw CommandError{ecode::army::NoOrders};
    res["War"] = orders - 1;
}

// "War": hero id, region id, map point id.
nlohmann::json war(CommandContext& ctx) {
    Character& character = ctx.character();
    nlohmann::json& hero = battleHero(character, ctx.integer(0));
    const std::int64_t regionId = ctx.integer(1);
    const std::int64_t point = ctx.integer(2);
    if (regionId < 0 || regionId >= kRegions || point < 0 ||
        point >= static_cast<std::int64_t>(players::kRegionMapLayout.size()))
        throw CommandError{ecode::BadValue};
    useWarOrder(character.user);
    const int region = static_cast<int>(regionId);
    // The enemy the region's map shows on that point.
    const int npcId = region::npcAt(ctx.world.data, region, static_cast<std::size_t>(point),
                                    region::resetAt(character, region));
    const Enemy enemy = npcEnemy(ctx.world.data, npcId, LapDifficulty{}, static_cast<int>(point) + 1);
    nlohmann::json reply = fightAndApply(character, hero, enemy.side, npcId, winRewards(enemy.strength, 0));
    if (reply["Data"].value("Result", 0) == battle::kResultWin) {
        region::markBeaten(character, region, point);
        reply["User"] = clientUser(character);
    }
    return reply;
}

// "WarExp": hero id. The expansion's battles; the third win takes the region and raises the town's level cap.
nlohmann::json warExp(CommandContext& ctx) {
    Character& character = ctx.character();
    nlohmann::json& hero = battleHero(character, ctx.integer(0));
    nlohmann::json& user = character.user;
    const int regionId = user.value("ExpRegionId", kNoExpansion);
    if (regionId == kNoExpansion) throw CommandError{ecode::army::NotRegistered};
    const int stage = user.value("ExpWarStatus", 0);
    const int npcId = stage % kNpcCount + 1;
    nlohmann::json reply = fightAndApply(character, hero, npcSide(ctx.world.data, npcId, stage + 2), npcId,
                                         winRewards(stage + 2, 0));
    if (reply["Data"].value("Result", 0) == battle::kResultWin) {
        user["ExpWarStatus"] = stage + 1;
        if (stage + 1 >= kExpansionWins) {
            user["Regions"] = user.value("Regions", std::int64_t{0}) | (std::int64_t{1} << regionId);
            user["ExpRegionId"] = kNoExpansion;
            user["ExpWarStatus"] = 0;
            players::raiseLevelCap(user, ctx.world.data);
        }
        reply["User"] = clientUser(character);
    }
    return reply;
}

// The ladders: their stages and lap difficulties in the static rows, and the run counter of the user record.
struct Ladder {
    const std::vector<LadderStage>& stages;
    std::optional<LapDifficulty> (StaticData::*difficulty)(int) const;
    const char* counter;
};

Ladder gatewayLadder(const StaticData& data) {
    return {data.gatewayStages(), &StaticData::gatewayDifficulty, "Challenge"};
}

Ladder hardcoreLadder(const StaticData& data) {
    return {data.hardcoreStages(), &StaticData::hardcoreDifficulty, "BigWar"};
}

// A ladder battle against the current stage of the run under way: the stage's NPC raised by the lap's
// difficulty, paying the stage's item for the player's race. A win moves the run counter on, any other result
// ends the run.
nlohmann::json ladderBattle(const StaticData& data, Character& character, nlohmann::json& hero,
                            const Ladder& ladder) {
    nlohmann::json& user = character.user;
    const int run = user.value(ladder.counter, ladder::kNoRun);
    if (run < 0) throw CommandError{ecode::army::NotRegistered};
    if (ladder.stages.empty()) throw CommandError{ecode::army::Locked};
    const int laps = static_cast<int>(ladder.stages.size());
    const LadderStage& stage = ladder.stages[static_cast<std::size_t>(run % laps)];
    const int lap = run / laps + 1;
    const LapDifficulty difficulty = (data.*ladder.difficulty)(lap).value_or(LapDifficulty{});
    const Enemy enemy = npcEnemy(data, stage.npcId, difficulty, run % laps + 1 + 2 * lap);
    const int race = std::clamp(user.value("RaceId", 0), 0, static_cast<int>(stage.rewards.size()) - 1);
    nlohmann::json reply =
        fightAndApply(character, hero, enemy.side, stage.npcId,
                      winRewards(enemy.strength, stage.rewards[static_cast<std::size_t>(race)]));
    if (reply["Data"].value("Result", 0) == battle::kResultWin) {
        user[ladder.counter] = run + 1;
        if (std::string(ladder.counter) == "Challenge")
            user["ChallengeHiScore"] = std::max(user.value("ChallengeHiScore", 0), run + 1);
    } else {
        user[ladder.counter] = ladder::kNoRun;
    }
    reply["User"] = clientUser(character);
    return reply;
}

// "WarBigWar": the corps' three hero ids joined with "|"; the commander fights with the corps' stats.
nlohmann::json warBigWar(CommandContext& ctx) {
    Character& character = ctx.character();
    const std::string text = ctx.text(0);
    std::vector<std::int64_t> ids;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('|', start), text.size());
        const std::string id = text.substr(start, end - start);
        if (id.empty() || id.size() > 18 || id.find_first_not_of("0123456789") != std::string::npos)
            throw CommandError{ecode::BadValue};
        ids.push_back(std::stoll(id));
        start = end + 1;
    }
    if (ids.size() != 3 || ids[0] == ids[1] || ids[0] == ids[2] || ids[1] == ids[2])
        throw CommandError{ecode::BadValue};
    std::int64_t leadership = 0;
    for (const std::int64_t id : ids) {
        const nlohmann::json& member = army::hero(character, id);
        army::requireIdle(member);
        leadership += member.value("LeadershipMax", std::int64_t{0});
    }
    if (character.user.value("BigWar", ladder::kNoRun) < 0) throw CommandError{ecode::army::NotRegistered};
    nlohmann::json& commander = battleHero(character, ids[0]);
    ladder::payCorpsBattle(character, leadership);
    ladder::keepCorps(character, ids);
    return ladderBattle(ctx.world.data, character, commander, hardcoreLadder(ctx.world.data));
}

nlohmann::json arenaBattle(CommandContext& ctx) {
    Character& character = ctx.character();
    const auto entry = combat::arenaEntry(character);
    if (!entry) throw CommandError{ecode::army::NotRegistered};
    nlohmann::json& hero = battleHero(character, entry->heroId, army::kHeroInArena);
    const Side champion = enemySide(combat::kChampionLord, combat::kChampionHero, 650, 4);
    nlohmann::json reply = fightAndApply(character, hero, champion, 0, winRewards(4, 0));
    combat::recordArenaBattle(character, reply["Data"].value("Result", 0) == battle::kResultWin);
    reply["User"] = clientUser(character);
    return reply;
}

nlohmann::json baseWarBattle(CommandContext& ctx) {
    Character& character = ctx.character();
    const auto entry = combat::raceWarEntry(character);
    if (!entry) throw CommandError{ecode::army::NotRegistered};
    nlohmann::json& hero = battleHero(character, entry->heroId, army::kHeroInRaceWar);
    const Side defender = enemySide(combat::kDefenderLord, combat::kDefenderHero, 660, 5);
    nlohmann::json reply = fightAndApply(character, hero, defender, 0, winRewards(5, 0));
    combat::recordRaceWarBattle(character, reply["Data"]);
    reply["User"] = clientUser(character);
    return reply;
}

// "Expand": region id. The expansion war into a region that is not owned yet.
nlohmann::json expand(CommandContext& ctx) {
    Character& character = ctx.character();
    const std::int64_t regionId = ctx.integer(0);
    nlohmann::json& user = character.user;
    if (regionId < 0 || regionId >= kRegions) throw CommandError{ecode::BadValue};
    if ((user.value("Regions", std::int64_t{0}) >> regionId) & 1)
        throw CommandError{ecode::army::AlreadyRegistered};
    user["ExpRegionId"] = regionId;
    user["ExpWarStatus"] = 0;
    return army::userOnly(character);
}

nlohmann::json expandCancel(CommandContext& ctx) {
    Character& character = ctx.character();
    character.user["ExpRegionId"] = kNoExpansion;
    character.user["ExpWarStatus"] = 0;
    return army::userOnly(character);
}

}  // namespace

void registerBattleCommands(CommandTable& table) {
    table.add("War", armyCommand(war, true));
    table.add("WarExp", armyCommand(warExp, true));
    table.add("WarChallenge", armyCommand(
                                  [](CommandContext& ctx) {
                                      Character& character = ctx.character();
                                      nlohmann::json& hero = battleHero(character, ctx.integer(0));
                                      return ladderBattle(ctx.world.data, character, hero,
                                                          gatewayLadder(ctx.world.data));
                                  },
                                  true));
    table.add("WarBigWar", armyCommand(warBigWar, true));
    table.add("ArenaBattle", armyCommand(arenaBattle, true));
    table.add("BaseWarBattle", armyCommand(baseWarBattle, true));
    table.add("Expand", armyCommand(expand, true));
    table.add("ExpandCancel", armyCommand(expandCancel, true));
}

}  // namespace standin
