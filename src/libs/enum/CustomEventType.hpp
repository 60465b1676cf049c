#pragma once

#include <string_view>

namespace libs::enum_ {

// Completion event names: the name an event is dispatched under and the member a listener receives it
// through.
namespace CustomEventType {

inline constexpr std::string_view CLICK = "CET_CLICK";
inline constexpr std::string_view CHANGE = "CET_CHANGE";
inline constexpr std::string_view UPDATE = "CET_UPDATE";
inline constexpr std::string_view UPDATED = "CET_UPDATED";
inline constexpr std::string_view UPGRADE = "CET_UPGRADE";
inline constexpr std::string_view COMPLETE = "CET_COMPLETE";
inline constexpr std::string_view BUILD = "CET_BUILD";

}  // namespace CustomEventType

}  // namespace libs::enum_
