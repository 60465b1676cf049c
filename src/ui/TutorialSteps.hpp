#pragma once

#include <functional>
#include <map>
#include <string>

class Client;

namespace ui {

// The tutorial's step actions by action number: what a step does besides showing its message (switch the
// map, open a screen, fill the selection it reads, press a control a screen published).
using TutorialAction = std::function<void(Client&)>;
using TutorialActions = std::map<int, TutorialAction>;

// Every action; 0 is the step without one.
const TutorialActions& tutorialActions();
// Runs the action of that number; false (and a log line) for a number without one.
bool runTutorialAction(Client& client, int action);

// The areas' parts of the table.
void addMapActions(TutorialActions& actions);
void addTownActions(TutorialActions& actions);
void addScreenActions(TutorialActions& actions);

// The presses of the controls the existing maps publish (the region map's tutorial enemy).
void bindMapSlots(Client& client);

// Shared by the areas: a go-function of the navigation ("goShop"), then the step function of the screen it
// opened when that screen has one; a published control pressed when it is set.
void goAndStep(Client& client, const std::string& goName, int action);
void press(const std::function<void()>& slot);

}  // namespace ui
