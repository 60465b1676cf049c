#pragma once

#include <optional>
#include <string_view>

namespace platform {

// How a store purchase ends on the desktop, from a developer setting.
enum class DesktopPurchaseOutcome { Complete, Cancel, Fail };

// "complete", "cancel" or "fail"; nothing for any other text.
inline std::optional<DesktopPurchaseOutcome> parseDesktopPurchaseOutcome(std::string_view text) {
    if (text == "complete") return DesktopPurchaseOutcome::Complete;
    if (text == "cancel") return DesktopPurchaseOutcome::Cancel;
    if (text == "fail") return DesktopPurchaseOutcome::Fail;
    return std::nullopt;
}

}  // namespace platform
