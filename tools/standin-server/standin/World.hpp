#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "standin/Clock.hpp"
#include "standin/GameState.hpp"
#include "standin/Sessions.hpp"
#include "standin/Settings.hpp"
#include "standin/StaticData.hpp"

namespace standin {

// One entry of the "GetServerList" reply.
struct ServerEntry {
    int id = 0;
    std::string name;
    std::string url;
    int status = 1;  // 0 maintenance, 1 normal, 2 busy, 3 full
};

// Everything the command handlers work on. One lock (held by the server) guards all of it.
struct World {
    const Settings& settings;
    const StaticData& data;
    Clock clock;
    nlohmann::json clientVersion;  // the bare number "GetVerC" answers
    std::vector<ServerEntry> servers;
    GameState state;
    Sessions sessions;
};

}  // namespace standin
