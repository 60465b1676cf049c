#pragma once

#include <string_view>

namespace libs::enum_::DeviceInfo {

// True when the device model's name begins with "iPad".
constexpr bool isIPad(std::string_view model) {
    return model.starts_with("iPad");
}

}  // namespace libs::enum_::DeviceInfo
