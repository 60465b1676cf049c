#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "libs/model/GameModel.hpp"

namespace libs::model {

// The town's timed effects, the mail commands, the town art steps and the region features.
class TownModel : public GameModel {
  public:
    using GameModel::GameModel;

    static Command getTownEffects() { return {"GetTownEffects", {}}; }
    static Command getNewsCount(int kind) { return {"GetNewsCount", {kind}}; }
    static Command getNews(int kind, int64_t anchorId, int direction) {
        return {"GetNews", {kind, anchorId, direction}};
    }
    // One field: the ids joined with "|".
    static Command deleteNews(int kind, const std::vector<int64_t>& ids) {
        return {"DeleteNews", {kind, nlohmann::json(ids)}};
    }
    static Command getLetterCount(int kind) { return {"GetLetterCount", {kind}}; }
    static Command getLetter(int kind, int64_t anchorId, int direction) {
        return {"GetLetter", {kind, anchorId, direction}};
    }
    static Command deleteLetter(int kind, const std::vector<int64_t>& ids) {
        return {"DeleteLetter", {kind, nlohmann::json(ids)}};
    }
    static Command takeItem(int64_t mailId) { return {"TakeItem", {mailId}}; }
    static Command SendMsg(const std::string& first, const std::string& second) {
        return {"SendMsg", {first, second}};
    }
    static Command SendMsgName(const std::string& name, const std::string& text) {
        return {"SendMsgName", {name, text}};
    }

    // `img` of the town's art step (t_SDBuildImg id 0) at a town level; null when there is none.
    nlohmann::json getImgLevel(int level) const;
    // The t_SDWorld rows of a region with `region`, the name of its "BASEWAR" text; none without that text.
    platform::Rows getFeature(int regionId) const;
    // The "RFEATURE" texts of those ids, every column, stored order.
    platform::Rows getFeatureText(const std::vector<int>& ids) const;
};

}  // namespace libs::model
