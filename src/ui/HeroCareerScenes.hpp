#pragma once

class Client;

namespace ui {

// Registers the screens that add heroes to the roster and send them away: hiring (`goHeroHireList`), the
// named hero audience (`goHeroAudience`), rebirth (`goHeroRebirth`), the dispatch overview (`goDispatch`),
// the hero dispatch (`goHeroDispatch`), and binds the dispatch confirmation (`goDispatchAlert`).
void registerHeroCareerScenes(Client& client);

}  // namespace ui
