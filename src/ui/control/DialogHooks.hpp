#pragma once

#include <functional>

#include "ClientHooks.hpp"
#include "ui/control/MyAlert.hpp"
#include "ui/control/ResultList.hpp"
#include "ui/control/UseMagicGem.hpp"

class Client;

namespace ui::control {

// The dialogs' context on a client: its user store, services and settings; the process ends through the
// native layer, and the store page opens only where the native bridge exists.
MyAlertContext makeAlertContext(Client& client, const ControlContext& controls,
                                std::function<void()> startLevelTutorial = {});

// Connects the lower layers to the dialogs: the request layer's retry/exit dialog, the level-up notices of
// the user store, the modal dialog of the screens below, the error box behind `alert` and the exit dialog of
// the back key.
void installDialogHooks(ClientHooks& hooks, MyAlert& alert);

// Connects the screens to the result panels and the gem confirmation; an unknown gem-price entry opens
// nothing.
void installResultHooks(ClientHooks& hooks, ResultList& results, UseMagicGem& magicGem);

}  // namespace ui::control
