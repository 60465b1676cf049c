// What the maps' screens need beyond the plain commands: a won battle marks its region-map point beaten until
// the region's map is reset. Each wraps the command registered before it.

#include <algorithm>
#include <string>

#include "standin/BattleSim.hpp"
#include "standin/CommandTable.hpp"

namespace standin {
namespace {

constexpr int kBeaten = 255;
constexpr const char* kBeatenPoints = "BeatenPoints";

// The beaten points of a region, kept with the user record where the client does not see them.
nlohmann::json& beatenPoints(Character& character, std::int64_t region) {
    nlohmann::json& state = character.user["ServerState"];
    if (!state.is_object()) state = nlohmann::json::object();
    nlohmann::json& byRegion = state[kBeatenPoints];
    if (!byRegion.is_object()) byRegion = nlohmann::json::object();
    nlohmann::json& points = byRegion[std::to_string(region)];
    if (!points.is_array()) points = nlohmann::json::array();
    return points;
}

void markBeaten(Character& character, std::int64_t region, nlohmann::json& reply) {
    if (!reply.is_object() || !reply["MapPoints"].is_array()) return;
    nlohmann::json& list = reply["MapPoints"];
    for (const auto& point : beatenPoints(character, region)) {
        const std::int64_t index = point.is_number_integer() ? point.get<std::int64_t>() : -1;
        if (index >= 0 && static_cast<std::size_t>(index) < list.size())
            list[static_cast<std::size_t>(index)]["State"] = kBeaten;
    }
}

bool succeeded(const nlohmann::json& reply) {
    return reply.is_object() && reply.value("ECode", -1) == 0;
}

// Replaces the entry of a registered command by one whose handler runs `wrap` around the original.
template <class Wrap>
void wrap(CommandTable& table, const std::string& name, Wrap wrapper) {
    const CommandEntry* found = table.find(name);
    if (!found) return;
    CommandEntry entry = *found;
    entry.handler = [original = entry.handler, wrapper](CommandContext& ctx) {
        return wrapper(ctx, original);
    };
    table.add(name, std::move(entry));
}

}  // namespace

void registerMapScreenCommands(CommandTable& table) {
    wrap(table, "GetRegionMap", [](CommandContext& ctx, const Handler& original) {
        nlohmann::json reply = original(ctx);
        if (succeeded(reply)) markBeaten(ctx.character(), ctx.integer(0), reply);
        return reply;
    });
    wrap(table, "RefreshRegionMap", [](CommandContext& ctx, const Handler& original) {
        nlohmann::json reply = original(ctx);
        if (succeeded(reply)) beatenPoints(ctx.character(), ctx.integer(0)) = nlohmann::json::array();
        return reply;
    });
    // "War": hero id, region id, map point id.
    wrap(table, "War", [](CommandContext& ctx, const Handler& original) {
        nlohmann::json reply = original(ctx);
        if (succeeded(reply) && reply["Data"].value("Result", 0) == battle::kResultWin) {
            nlohmann::json& points = beatenPoints(ctx.character(), ctx.integer(1));
            const std::int64_t point = ctx.integer(2);
            if (std::find(points.begin(), points.end(), point) == points.end()) points.push_back(point);
        }
        return reply;
    });
}

}  // namespace standin
