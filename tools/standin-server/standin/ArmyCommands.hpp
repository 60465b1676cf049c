#pragma once

#include "standin/CommandTable.hpp"

// The command families of heroes, items, research and training, battles and the combat modes.
namespace standin {

void registerResearchCommands(CommandTable& table);
void registerHeroCommands(CommandTable& table);
void registerHiringCommands(CommandTable& table);
void registerItemCommands(CommandTable& table);
void registerBattleCommands(CommandTable& table);
void registerCombatModeCommands(CommandTable& table);
// The ladders' day entries and the hardcore battle price; wraps "CoinAction", so it comes after it.
void registerLadderCommands(CommandTable& table);
// Also brings the dispatch timers up to date before every command registered so far, so it comes last.
void registerDispatchCommands(CommandTable& table);

// A game-server command that needs a login.
CommandEntry armyCommand(Handler handler, bool changesState);

}  // namespace standin
