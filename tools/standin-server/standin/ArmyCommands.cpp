#include "standin/ArmyCommands.hpp"

namespace standin {

CommandSpec armyCommand(Handler handler, bool changesState) {
    return CommandSpec{ServerKind::Game, Endpoint::Gateway, true, changesState, std::move(handler)};
}

void registerArmyAndBattleCommands(CommandTable& table) {
    registerResearchCommands(table);
    registerHeroCommands(table);
    registerItemCommands(table);
    registerBattleCommands(table);
    registerCombatModeCommands(table);
}

}  // namespace standin
