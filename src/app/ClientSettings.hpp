#pragma once

#include <optional>
#include <string>

#include "config.hpp"

namespace app {

// The build's settings file, with the login server replaced by `serverUrl` when one is given. Nothing (and a
// message on stderr) when the file cannot be read or is invalid.
std::optional<config::BuildSettings> loadClientSettings(const std::string& file,
                                                        const std::string& serverUrl);

}  // namespace app
