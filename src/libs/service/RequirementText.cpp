/*
 * Turns the numbered requirement columns of a level row into display texts. requirementTexts()
 * walks the column sets, levelField() reads each cell without failing on a missing one, and
 * requirementText() formats it, with an empty string meaning nothing to show.
 */
#include "libs/service/RequirementText.hpp"

#include "cls/utils/JsonRead.hpp"
#include "cls/utils/NumberText.hpp"

namespace libs::service {

const nlohmann::json& levelField(const platform::Row& row, const std::string& key) {
    // Static, so the returned reference stays valid after the call when the column has no value.
    static const nlohmann::json absent;
    const auto* value = cls::utils::jsonField(row, key);
    return value ? *value : absent;
}

std::string requirementText(const libs::utils::MyText& text, const nlohmann::json& type,
                            const nlohmann::json& id, const nlohmann::json& value,
                            const std::string& itemUnit) {
    // The null that levelField() gives for a missing column ends here, before get() could throw on
    // it.
    if (!type.is_number_integer()) return "";
    const std::string amount = cls::utils::scalarText(value);
    switch (static_cast<RequirementType>(type.get<int64_t>())) {
        case RequirementType::Building:
            return text.getName("BLDG", id) + "(Lv." + amount + ")";
        case RequirementType::Research:
            return text.getName("RSCH", id) + "(Lv." + amount + ")";
        case RequirementType::Item:
            // With count 5 and unit "개" this gives the name followed by "(5개)".
            return text.getName("ITEM", id) + "(" + amount + itemUnit + ")";
        case RequirementType::Palace:
            // The palace has no id of its own here, so `id` is ignored.
            return text.getName("UI", "TEXT_PALACE") + "(Lv." + amount + ")";
    }
    return "";
}

std::vector<std::string> requirementTexts(const libs::utils::MyText& text, const platform::Row& row,
                                          const std::string& itemUnit) {
    std::vector<std::string> texts;
    for (int i = 0; i < kRequirementCount; ++i) {
        const std::string n = std::to_string(i);
        // Pass 2 reads reqtype2, reqid2 and reqvalue2. An empty set is skipped and does not end
        // the loop, so later sets still count.
        std::string entry =
            requirementText(text, levelField(row, "reqtype" + n), levelField(row, "reqid" + n),
                            levelField(row, "reqvalue" + n), itemUnit);
        if (!entry.empty()) texts.push_back(std::move(entry));
    }
    return texts;
}

}  // namespace libs::service
