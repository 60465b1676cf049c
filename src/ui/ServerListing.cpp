/*
 * Turns a server list reply into what a choice of game server needs: the usable entries, the index
 * chosen first, the order of the buttons and the look of a status. usableServers comes first,
 * since the later steps read `Id` and `Status` from its result. preselectServer and listingOrder
 * exchange plain indices into that array, so the list must stay unchanged between them. Nothing is
 * kept between calls, and the randomness comes from the caller's generator.
 */
#include "ui/ServerListing.hpp"

#include "cls/utils/JsonRead.hpp"
#include "platform/log/Logger.hpp"

namespace ui {

namespace {

// The fallback -1 is none of the four known statuses, so such an entry never counts as normal and
// joins no group in listingOrder.
int64_t statusOf(const nlohmann::json& entry) {
    return cls::utils::jsonInt(entry, "Status", -1);
}

}  // namespace

ServerStatus serverStatusOf(int64_t status) {
    switch (status) {
        case ServerStatus::kMaintenance:
            return ServerStatus{"점검중", {255, 255, 0}, false};
        case ServerStatus::kNormal:
            return ServerStatus{"정상", {255, 255, 255}, true};
        case ServerStatus::kBusy:
            return ServerStatus{"혼잡", {247, 148, 29}, true};
        case ServerStatus::kFull:
            return ServerStatus{"꽉참", {255, 0, 0}, false};
        default:
            return ServerStatus{"확인중", {160, 160, 160}, false};
    }
}

nlohmann::json usableServers(const nlohmann::json& reply) {
    nlohmann::json usable = nlohmann::json::array();
    if (!reply.is_array()) return usable;
    for (const auto& entry : reply) {
        const nlohmann::json* id = cls::utils::jsonField(entry, "Id");
        const nlohmann::json* url = cls::utils::jsonField(entry, "Url");
        const nlohmann::json* status = cls::utils::jsonField(entry, "Status");
        // `Id` must be stored as a whole number, so 5.0 is dropped, while `Status` may be any
        // number.
        if (id && id->is_number_integer() && url && url->is_string() && status && status->is_number())
            usable.push_back(entry);
        else
            platform::Logger("ChoiceServer").warn("server entry without id, address or status skipped");
    }
    return usable;
}

std::size_t preselectServer(const nlohmann::json& list, std::optional<int64_t> lastServerId,
                            platform::Random& random) {
    const std::size_t count = list.size();
    if (lastServerId) {
        for (std::size_t i = 0; i < count; ++i)
            if (cls::utils::jsonInt(list[i], "Id", -1) == *lastServerId) return i;
        return 0;
    }
    // The bound ends the search when no server is normal: 3 entries give at most 29 draws. Draws
    // can repeat an index.
    for (std::size_t draw = 1; draw < 10 * count; ++draw) {
        const auto i = static_cast<std::size_t>(random.between(0, static_cast<int64_t>(count) - 1));
        if (statusOf(list[i]) == ServerStatus::kNormal) return i;
    }
    return 0;
}

std::vector<std::size_t> listingOrder(const nlohmann::json& list, std::size_t preselected,
                                      platform::Random& random) {
    std::vector<std::size_t> order{preselected};
    std::vector<std::size_t> normal;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i == preselected || statusOf(list[i]) != ServerStatus::kNormal) continue;
        // The upper bound is the current size, so with two indices placed the new one goes to 0, 1
        // or 2, where 2 appends it.
        const auto at = random.between(0, static_cast<int64_t>(normal.size()));
        normal.insert(normal.begin() + at, i);
    }
    order.insert(order.end(), normal.begin(), normal.end());
    for (const int64_t status : {ServerStatus::kBusy, ServerStatus::kFull, ServerStatus::kMaintenance}) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (i != preselected && statusOf(list[i]) == status) order.push_back(i);
    }
    return order;
}

std::optional<std::string> characterNameOf(const nlohmann::json& reply) {
    if (reply.is_string()) return reply.get<std::string>();
    if (const nlohmann::json* value = cls::utils::jsonField(reply, "value"); value && value->is_string())
        return value->get<std::string>();
    return std::nullopt;
}

}  // namespace ui
