#pragma once

class Client;

namespace ui {

// Makes the hero screens' overlays and binds their openers: the troop recruiting screen (`goMilRecruiting`)
// and the troop type selection (`goMilitarySelect`).
void registerHeroOverlays(Client& client);

}  // namespace ui
