// The step actions of the hero, shop, mail and friend screens.
#include "Client.hpp"
#include "ui/TutorialSteps.hpp"

namespace ui {

namespace {

constexpr int kOriginTown = 1, kOriginRegionEnemy = 2;

// The origin hook runs before the navigation, so whatever it records is already in place when
// goHerosList is called.
void heroRoster(Client& client, int origin) {
    callHook(client.hooks.heroPopupOrigin, origin);
    client.myLink.goHerosList();
}

// Stores a pointer to the navigation method and no client; the client arrives when the step runs,
// so the table doesn't depend on the lifetime of one.
void go(TutorialActions& actions, int action, void (libs::utils::MyLink::*to)()) {
    actions[action] = [to](Client& client) { (client.myLink.*to)(); };
}

void goAndStepAll(TutorialActions& actions, const char* goName, std::initializer_list<int> steps) {
    // Each lambda copies its own step number, so 611, 612 and 613 share one name yet each passes
    // its own number. The name is kept as a bare pointer and must outlive the table, as the string
    // literals passed below do.
    for (const int step : steps)
        actions[step] = [goName, step](Client& client) { goAndStep(client, goName, step); };
}

}  // namespace

void addScreenActions(TutorialActions& actions) {
    using L = libs::utils::MyLink;
    actions[600] = [](Client& client) { heroRoster(client, kOriginTown); };
    actions[601] = [](Client& client) { heroRoster(client, kOriginRegionEnemy); };
    actions[602] = [](Client& client) { press(client.hooks.tutorial.MilRecSlot); };
    actions[603] = [](Client& client) { press(client.hooks.tutorial.MilSelSlot); };
    go(actions, 610, &L::goHeroItem);
    goAndStepAll(actions, "goHeroItem", {611, 612, 613});
    go(actions, 620, &L::goDispatch);

    goAndStepAll(actions, "goShop", {700, 710, 720, 730});

    go(actions, 800, &L::goNewsSystemTab);
    go(actions, 810, &L::goNewsItem);
    go(actions, 820, &L::goNewsReceive);
    go(actions, 830, &L::goNewsSend);
    go(actions, 840, &L::goNewsWrite);

    go(actions, 900, &L::goFriendListTab);
    go(actions, 910, &L::goFriendTalpoList);
    go(actions, 920, &L::goFriendRequestedList);
}

}  // namespace ui
