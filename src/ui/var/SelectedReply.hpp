#pragma once

#include <string>

namespace ui::var {

// The reply the received-letters tab hands to the letter writer: the prepared title, the receiver, and
// whether the writer has still to take them.
struct SelectedReply {
    std::string title;
    std::string receiver;
    bool haveData = false;
};

}  // namespace ui::var
