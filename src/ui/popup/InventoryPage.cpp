/*
 * Tests a service answer's ECode: zero lets the caller go on, any other code is alerted and
 * returns true.
 */
#include "ui/popup/InventoryPage.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"

namespace ui::popup {

bool inventoryRefused(Client& client, const libs::service::ServiceValue& page) {
    const int code = cls::utils::jsonInt32(page.value(), "ECode");
    if (code == 0) return false;
    client.baseFunction.alert(client.text.getErrorMsg(code));
    return true;
}

}  // namespace ui::popup
