#pragma once

class Client;

namespace ui {

// The gem screens: the gem purchase, the gift by name and the two refills as overlays, the item shop and
// the VIP screen as scenes.
void registerGemScreens(Client& client);

// Charges again what earlier store payments left uncredited (at the start of a game session).
void chargeKeptPayments(Client& client);

}  // namespace ui
