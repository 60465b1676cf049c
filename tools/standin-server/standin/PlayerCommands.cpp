// The friend, mail, charge, shop, VIP, trade, town and map commands, which share one state.

#include "standin/CommandTable.hpp"
#include "standin/FirstHalfState.hpp"

namespace standin {

void registerFirstHalfCommands(CommandTable& table) {
    const auto state = std::make_shared<firsthalf::FirstHalfState>();
    firsthalf::registerFriendCommands(table, state);
    firsthalf::registerMailCommands(table, state);
    firsthalf::registerChargeCommands(table, state);
    firsthalf::registerShopVipCommands(table, state);
    firsthalf::registerTradeCommands(table, state);
    firsthalf::registerTownCommands(table, state);
    firsthalf::registerBuildingActionCommands(table, state);
    firsthalf::registerMapCommands(table, state);
}

}  // namespace standin
