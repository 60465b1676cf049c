/*
 * Fills one command table family by family, in an order that matters: the ladder step wraps an
 * entry already in the table, and the dispatch step acts on everything before it.
 */
#include "standin/ArmyCommands.hpp"

namespace standin {

CommandEntry armyCommand(Handler handler, bool changesState) {
    return CommandEntry{ServerKind::Game, Endpoint::Gateway, true, changesState, std::move(handler)};
}

void registerArmyAndBattleCommands(CommandTable& table) {
    registerResearchCommands(table);
    registerHeroCommands(table);
    registerHiringCommands(table);
    registerItemCommands(table);
    registerBattleCommands(table);
    registerCombatModeCommands(table);
    registerLadderCommands(table);
    registerDispatchCommands(table);
}

}  // namespace standin
