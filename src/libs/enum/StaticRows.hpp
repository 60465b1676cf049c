#pragma once

#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace libs::enum_ {

// The rows of a named static-data reader ("ShopService.getCoinPrice", ...): a JSON array of row objects keyed
// by column name. Anything but an array means the reader gave nothing.
using StaticRows = std::function<nlohmann::json(std::string_view reader)>;

}  // namespace libs::enum_
