/*
 * Requests the town's timed effects and builds the feature texts of a set of regions from static
 * data, joining a region's row, its comma-separated feature ids and the texts of those ids.
 */
#include "libs/service/BuffService.hpp"

#include <charconv>

#include "cls/utils/JsonRead.hpp"

namespace libs::service {

namespace {

// The ids of comma-separated feature lists; anything that is not a number is left out.
std::vector<int> featureIds(const platform::Rows& worldRows) {
    std::vector<int> ids;
    for (const platform::Row& row : worldRows) {
        const std::string list = cls::utils::jsonText(row, "feature");
        // For "4,x,9" the loop reads 4, drops x and reads 9; then start is 6, past the size 5, and
        // it ends. An empty list gives one empty piece, which from_chars rejects.
        std::size_t start = 0;
        while (start <= list.size()) {
            const std::size_t end = std::min(list.find(',', start), list.size());
            int id = 0;
            const auto [at, error] = std::from_chars(list.data() + start, list.data() + end, id);
            // The end check drops pieces such as "12a", where from_chars stops early yet reports
            // no error.
            if (error == std::errc() && at == list.data() + end) ids.push_back(id);
            start = end + 1;
        }
    }
    return ids;
}

}  // namespace

void BuffService::getTownEffects(ServiceCallback callback) {
    send(model_, libs::model::TownModel::getTownEffects(), Delivery::asItCame(), std::move(callback));
}

platform::Rows BuffService::getFeature(const std::vector<int>& regionIds) const {
    platform::Rows features;
    for (const int regionId : regionIds) {
        const platform::Rows world = model_.getFeature(regionId);
        // A region without a row is skipped, since front() needs at least one.
        if (world.empty()) continue;
        const nlohmann::json region = cls::utils::jsonText(world.front(), "region");
        for (platform::Row& text : model_.getFeatureText(featureIds(world))) {
            text["region"] = region;
            features.push_back(std::move(text));
        }
    }
    return features;
}

}  // namespace libs::service
