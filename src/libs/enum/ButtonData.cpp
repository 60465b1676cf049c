/*
 * Builds the run-time button records from kButtonDefs and the texts, and checks at compile time
 * that the table can be indexed by key.
 */
#include "libs/enum/ButtonData.hpp"

#include <algorithm>

namespace libs::enum_ {

namespace {

// ButtonData::def uses the key as row number, so a misplaced row would return another button's
// data. The assertion below stops the build instead.
constexpr bool defsFollowKeyOrder() {
    for (std::size_t i = 0; i < kButtonDefs.size(); ++i) {
        if (kButtonDefs[i].key != i) return false;
    }
    return true;
}
static_assert(defsFollowKeyOrder(), "kButtonDefs must list the keys in their declared order");

constexpr IconSize kDefaultIconSize{120, 150};

}  // namespace

std::string ButtonRecord::iconPath() const {
    return "res/image/ui/ingame/ingame_icon_" + std::string(img) + "_off.png";
}

IconSize ButtonRecord::drawSize() const {
    return size.value_or(kDefaultIconSize);
}

std::optional<ButtonData::Key> ButtonData::findKey(std::string_view name) {
    const auto it = std::ranges::find(kButtonDefs, name, &Def::name);
    if (it == kButtonDefs.end()) return std::nullopt;
    return it->key;
}

ButtonData::ButtonData(const TextSource& texts) {
    for (const Def& def : kButtonDefs) {
        ButtonRecord& record = records_[def.key];
        record.id = def.id;
        record.img = def.img;
        record.size = def.size;
        // Without a caption key no text is looked up and the name stays empty, as for CHAT.
        if (!def.captionKey.empty()) record.name = texts.getName("UI", def.captionKey);
    }
}

}  // namespace libs::enum_
