#pragma once

#include <cstdint>
#include <string>

namespace ui::var {

// Whom the gem purchase buys for; every opener sets `type` just before it opens the purchase.
struct ChargeInfo {
    static constexpr int kForOneself = 1, kForFriend = 2;
    int type = kForOneself;
    int64_t friendId = 0;    // with kForFriend: the friend's id
    std::string friendName;  // with kForFriend: shown in the gift confirmation
};

}  // namespace ui::var
