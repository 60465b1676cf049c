#pragma once

#include <optional>
#include <string_view>

namespace platform {

// How a store purchase ends on the desktop, from a developer setting. Lost: the store takes the payment but
// its answer never reaches the app, as when the app ends in between; the store keeps the payment unfinished.
enum class DesktopPurchaseOutcome { Complete, Cancel, Fail, Lost };

// "complete", "cancel", "fail" or "lost"; nothing for any other text.
inline std::optional<DesktopPurchaseOutcome> parseDesktopPurchaseOutcome(std::string_view text) {
    if (text == "complete") return DesktopPurchaseOutcome::Complete;
    if (text == "cancel") return DesktopPurchaseOutcome::Cancel;
    if (text == "fail") return DesktopPurchaseOutcome::Fail;
    if (text == "lost") return DesktopPurchaseOutcome::Lost;
    return std::nullopt;
}

}  // namespace platform
