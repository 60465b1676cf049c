#pragma once

#include <string>
#include <vector>

class Client;

namespace ui {

// The pictures the HUD is built with as the game is entered, decoded ahead with the town's sheets.
std::vector<std::string> hudOpeningPictures(const Client& client);
// Starts decoding off the loop what the game opens with, the town's sheets and the HUD's pictures, for the
// town, on the screens that lead into the game. Each of them asks again, so that what was decoded on an
// earlier one stays held through the scene changes up to the town.
void prefetchGameOpening(Client& client);

}  // namespace ui
