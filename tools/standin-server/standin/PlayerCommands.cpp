// The friend, mail, charge, shop, VIP, trade, town, map and quest commands, which share one state.

#include "standin/CommandTable.hpp"
#include "standin/PlayerState.hpp"

namespace standin {

void registerPlayerCommands(CommandTable& table) {
    const auto state = std::make_shared<players::PlayerState>();
    players::registerFriendCommands(table, state);
    players::registerMailCommands(table, state);
    players::registerChargeCommands(table, state);
    players::registerShopVipCommands(table, state);
    players::registerTradeCommands(table, state);
    players::registerTownCommands(table, state);
    players::registerBuildingActionCommands(table, state);
    players::registerMapCommands(table, state);
    players::registerQuestCommands(table, state);
}

}  // namespace standin
