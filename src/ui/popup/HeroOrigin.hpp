#pragma once

class Client;

namespace ui::popup {

// Where the hero screens close to, by the origin from which they were entered (`popupList` of
// `selectedMilPopup`): the town, the region map (with the enemy card again for a region enemy), the
// expansion, arena, race-war and gateway screens, the hardcore corps; any other value returns to the scene
// shown before, with a fade of 200 ms.
void goHeroOrigin(Client& client);

// The troop tab of the hero screens: the hardcore corps hero picker for the corps origin, else the roster.
void goTroopTab(Client& client);

}  // namespace ui::popup
