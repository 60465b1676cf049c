/*
 * Sends the research commands and builds the texts for a level. Both text methods go through
 * levelRow(), which adds the user's race to the research id and level. The requirement list also
 * depends on `selected_`, a reference read at the time of the call, so the object behind it must
 * outlive this service.
 */
#include "libs/service/ResearchUpgradeService.hpp"

#include <cmath>

#include "cls/utils/JsonRead.hpp"
#include "ui/MasterData.hpp"
#include "ui/var/SelectedResearch.hpp"

namespace libs::service {

namespace {

using libs::model::ResearchModel;

// A research item requirement reads "<item>(<count>개)".
constexpr const char* kResearchItemUnit = "개";
constexpr int kFromSpecializationTree = 1;
// Race used for the lookup when the user record yields no `RaceId`.
constexpr int kNoRace = -1;

}  // namespace

void ResearchUpgradeService::research(int researchId, ServiceCallback callback) {
    send(model_, ResearchModel::research(researchId), Delivery::userOrCode(), std::move(callback));
}

void ResearchUpgradeService::getResourceRsch(int researchId, ServiceCallback callback) {
    send(model_, ResearchModel::getResourceRsch(researchId), Delivery::asItCame(), std::move(callback));
}

void ResearchUpgradeService::getResearchable(bool special, ServiceCallback callback) {
    send(model_, ResearchModel::getResearchable(special), Delivery::asItCame(), std::move(callback));
}

std::optional<platform::Row> ResearchUpgradeService::levelRow(int researchId, int level) const {
    // Read on each call and not kept, so the lookup follows the user record in the context.
    const int raceId = cls::utils::jsonInt32(context_.masterData.User, "RaceId", kNoRace);
    return model_.getResearchInfo(raceId, researchId, level);
}

std::string ResearchUpgradeService::alternatives(const platform::Row& row) const {
    std::string entry;
    for (const std::string n : {"0", "1"}) {
        const std::string option =
            requirementText(context_.text, levelField(row, "opttype" + n), levelField(row, "optid" + n),
                            levelField(row, "optvalue" + n), kResearchItemUnit);
        // Two options give "A(Lv.2) or B(Lv.3)"; if just one has a text, it stands without the
        // joiner.
        if (!option.empty()) entry += (entry.empty() ? "" : " or ") + option;
    }
    return entry;
}

LevelRequirements ResearchUpgradeService::getResourceInfo(int researchId, int level) const {
    LevelRequirements result;
    result.v = levelRow(researchId, level);
    // Without a row both members stay empty, and the dereferences below are not reached.
    if (!result.v) return result;
    result.arr = requirementTexts(context_.text, *result.v, kResearchItemUnit);
    // The alternatives go last, as one entry, after the fixed requirements.
    if (selected_.target == kFromSpecializationTree) {
        std::string entry = alternatives(*result.v);
        if (!entry.empty()) result.arr.push_back(std::move(entry));
    }
    return result;
}

std::string ResearchUpgradeService::getResearchEffect(int researchId, int level) const {
    const auto row = levelRow(researchId, level);
    // Stays null when there is no row or `efvalue1` is not a number; the text is still requested
    // with it.
    nlohmann::json value;
    if (row && levelField(*row, "efvalue1").is_number()) {
        double effect = std::fabs(levelField(*row, "efvalue1").get<double>());
        // Fractions become percentages: -0.25 gives 25. A value of exactly 1 stays 1, and 12 stays
        // 12.
        if (effect < 1) effect *= 100;
        value = effect;
    }
    return context_.text.getDesc2("RSCH", researchId, {value});
}

}  // namespace libs::service
