/*
 * Lays out an icon and an amount label for each cost key, then fills the labels from a quote and
 * reports whether the stock falls short. keys_ and amounts_ run in parallel, index for index, and
 * the lookups rely on that. The labels are made once in the constructor; afterwards only their
 * text and colour change.
 */
#include "ui/control/CostLines.hpp"

#include <cmath>

#include "cls/utils/JsonRead.hpp"
#include "cls/utils/NumberText.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/utils/MyImage.hpp"

namespace ui::control {

CostLines::CostLines(const ControlContext& context, const libs::utils::MyImage& images, platform::Group& into,
                     platform::Point at, std::vector<CostKey> keys)
    : keys_(std::move(keys)) {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        // Stamina on the first line; the others two by two below it.
        const std::size_t row = i == 0 ? 0 : 1 + (i - 1) / 2;
        // The test for 0 also keeps i - 1 from wrapping, as the index is unsigned. The fifth key
        // (i = 4) gets row 2 and column 1: 160 to the right and 92 down.
        const std::size_t col = i == 0 ? 0 : (i - 1) % 2;
        const double x = at.x + static_cast<double>(col) * kColumnWidth;
        const double y = at.y + static_cast<double>(row) * kLineHeight;
        auto icon = images.getResIcon(keys_[i].icon);
        icon->setPosition(x, y);
        into.insert(icon);
        auto label = context.labels.create({.text = "0",
                                            .x = x + kIconSize + kTextGap,
                                            .y = y + kTextGap,
                                            .size = cls::utils::H3,
                                            .color = libs::enum_::MyColorCode::get("default")});
        into.insert(label);
        amounts_.push_back(label);
    }
}

bool CostLines::show(const nlohmann::json& cost, const nlohmann::json& stock) {
    bool blocked = false;
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const double quoted = cls::utils::jsonNumber(cost, keys_[i].key);
        // Negating 0 would give a negative zero, which could print with a sign. A quote of -250
        // becomes 250, which a stock of 249 blocks and one of 250 does not.
        const double amount = quoted == 0 ? 0 : -quoted;
        const bool above = amount > cls::utils::jsonNumber(stock, keys_[i].key);
        blocked = blocked || above;
        // The loop goes on after a shortfall so that each label is updated. Rounding down affects
        // the text only; the comparison used the exact amount.
        amounts_[i]->update(
            cls::utils::numberText(std::floor(amount)),
            above ? libs::enum_::MyColorCode::get("error") : libs::enum_::MyColorCode::get("default"));
    }
    return blocked;
}

void CostLines::clear() {
    // The colour is reset as well, since the last quote may have left it at "error".
    for (const auto& label : amounts_) label->update("0", libs::enum_::MyColorCode::get("default"));
}

const cls::utils::Label* CostLines::amount(const std::string& key) const {
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (key == keys_[i].key) return amounts_[i].get();
    return nullptr;
}

}  // namespace ui::control
