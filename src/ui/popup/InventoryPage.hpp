#pragma once

#include "libs/service/ServiceValue.hpp"

class Client;

namespace ui::popup {

// True when an inventory page came back refused with an error code; the code's error text is then shown,
// the same way on every item screen. A screen that gets true leaves its lists as they are.
bool inventoryRefused(Client& client, const libs::service::ServiceValue& page);

}  // namespace ui::popup
