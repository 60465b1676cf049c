#pragma once

#include <algorithm>
#include <array>

namespace libs::utils {

// What the game server's answer to a gem charge means for the payment it charges.
struct ChargeCodes {
    // The payment was credited by an earlier charge.
    static constexpr int kAlreadyCredited = -7022;
    // Refusals that no later charge of the same proof can change: the gift's recipient is no player (-7001)
    // or no friend (-7006), the proof names no product that is sold (-7020), the proof is none the store
    // issued for a purchase that was started (-7021), or no store of the game made it (-7023). A proof refused
    // so is told once and leaves the automatic charges; every other refusal (a lost reply, a busy server)
    // leaves it to be charged again.
    static constexpr std::array<int, 5> kFinalRefusals{-7001, -7006, -7020, -7021, -7023};

    static constexpr bool credited(int code) { return code == 0 || code == kAlreadyCredited; }
    static constexpr bool refusedForGood(int code) {
        return std::find(kFinalRefusals.begin(), kFinalRefusals.end(), code) != kFinalRefusals.end();
    }
};

}  // namespace libs::utils
