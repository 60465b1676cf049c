/*
 * Prefetches the town's sheets, then the HUD's pictures listed from the client's button data,
 * naming the town's scene as the one both are for.
 */
#include "ui/GameOpening.hpp"

#include "Client.hpp"
#include "ui/Town.hpp"
#include "ui/control/CommUI.hpp"

namespace ui {

std::vector<std::string> hudOpeningPictures(const Client& client) {
    return control::CommUI::pictures(client.buttonData);
}

void prefetchGameOpening(Client& client) {
    client.sheetCache.prefetch(townOpeningSheets(), Town::kSceneName);
    for (const std::string& picture : hudOpeningPictures(client))
        client.platform.images.prefetch(picture, Town::kSceneName);
}

}  // namespace ui
