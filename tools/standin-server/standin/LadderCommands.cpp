// The day's start of a gateway or hardcore gateway run, the gem-paid further entries ("CoinAction" 51 and
// 52) and the price of a hardcore battle.

#include "standin/ArmyCommands.hpp"
#include "standin/ArmyErrorCode.hpp"
#include "standin/DailyCounters.hpp"
#include "standin/ErrorCode.hpp"
#include "standin/Inventory.hpp"
#include "standin/LadderRules.hpp"
#include "standin/PlayerState.hpp"

namespace standin {
namespace {

constexpr std::int64_t kGatewayEntryAct = 51, kHardcoreEntryAct = 52;

// Starts today's run of the ladder counter: refused while a run is under way or once today's entry is used.
nlohmann::json startRun(CommandContext& ctx, const char* counter, std::size_t entries) {
    Character& character = ctx.character();
    nlohmann::json& user = character.user;
    if (user.value(counter, ladder::kNoRun) != ladder::kNoRun)
        throw CommandError{ecode::army::AlreadyRegistered};
    nlohmann::json& today = daily::counter(character, entries, players::today(ctx));
    if (today.value("Count", 0) != 0) throw CommandError{ecode::army::Locked};
    today["Count"] = 1;
    user[counter] = 0;
    return army::userOnly(character);
}

// "GetResourceDraftM": commander id, the corps' leadership. What a battle of the corps costs.
nlohmann::json corpsCost(CommandContext& ctx) {
    Character& character = ctx.character();
    army::hero(character, ctx.integer(0));
    const std::int64_t leadership = ctx.integer(1);
    if (leadership < 0) throw CommandError{ecode::BadValue};
    const ladder::CorpsPrice price = ladder::corpsPrice(leadership);
    const bool able = army::Inventory(character).countOf(ladder::kCorpsMaterial) >= price.materialPieces;
    return {{"ECode", ecode::Ok},
            {"Gold", -price.resources.gold},
            {"Lumber", -price.resources.lumber},
            {"Stone", -price.resources.stone},
            {"Iron", -price.resources.iron},
            {"Items", {{{"Id", ladder::kCorpsMaterial}, {"Amount", price.materialPieces}, {"Able", able}}}}};
}

// A charged further entry opens the day's entry again.
nlohmann::json reopenEntry(CommandContext& ctx, const Handler& charge) {
    const std::int64_t action = ctx.integer(0);
    if (action != kGatewayEntryAct && action != kHardcoreEntryAct) return charge(ctx);
    nlohmann::json reply = charge(ctx);
    if (reply.value("ECode", -1) != ecode::Ok) return reply;
    Character& character = ctx.character();
    daily::counter(character, action == kGatewayEntryAct ? daily::kGatewayEntries : daily::kHardcoreEntries,
                   players::today(ctx))["Count"] = 0;
    return army::userAndHeroes(character);
}

}  // namespace

void registerLadderCommands(CommandTable& table) {
    table.add(
        "ChallengeStart",
        armyCommand([](CommandContext& ctx) { return startRun(ctx, "Challenge", daily::kGatewayEntries); },
                    true));
    table.add(
        "BigWarStart",
        armyCommand([](CommandContext& ctx) { return startRun(ctx, "BigWar", daily::kHardcoreEntries); },
                    true));
    table.add("GetResourceDraftM", armyCommand(corpsCost, false));
    if (const CommandEntry* coinAction = table.find("CoinAction")) {
        CommandEntry entry = *coinAction;
        entry.handler = [charge = entry.handler](CommandContext& ctx) { return reopenEntry(ctx, charge); };
        table.add("CoinAction", std::move(entry));
    }
}

}  // namespace standin
