#pragma once

class Client;

namespace ui {

// Registers the trade window's screens: the market, the contract, the sale screen and the two lists of
// concluded trades.
void registerTradeScenes(Client& client);

}  // namespace ui
