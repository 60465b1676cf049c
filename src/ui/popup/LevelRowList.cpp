/*
 * Builds a scrolling column of level rows inside a popup frame and marks the selected one. A build
 * discards the old rows, draws each new one, wires its tap to its index, then adds the hidden
 * selection shadow and frame and sets the scroll position. The rows, the list and both selection
 * shapes are replaced together, so an index is valid only until the next build or removal.
 * Selecting moves the markers and does not call the tap callback.
 */
#include "ui/popup/LevelRowList.hpp"

#include <algorithm>

#include "Client.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "ui/control/VGroup.hpp"

namespace ui::popup {

namespace {

namespace Colors = libs::enum_::MyColorCode;

constexpr double kRadius = 10;
constexpr double kSlotInset = 8;
constexpr double kTextLeft = 116;
constexpr double kTitleTop = 10;
constexpr double kRuleTop = 44;
constexpr double kDescTop = 54;
constexpr double kDescSize = 20;
constexpr double kSparkleX = 200;
const platform::Color kRowFill = platform::Color::rgb255(245, 236, 189);
const platform::Color kRowLine = platform::Color::rgb255(170, 128, 81);

}  // namespace

LevelRowList::LevelRowList(Client& client, double gap)
    : client_(client), gap_(gap), scroll_([&client](int effect) { client.effects.play(effect); }) {}

// Taking the list off the display is not enough: the shared pointers are dropped too, so that a
// later select() finds no frame and does nothing. Calling this before the first build is harmless,
// since the list is checked for null.
void LevelRowList::remove() {
    if (list_) list_->removeSelf();
    list_.reset();
    selectFrame_.reset();
    selectShade_.reset();
    rows_.clear();
}

std::size_t LevelRowList::build(control::BasePopup& frame, std::vector<LevelRowContent> contents,
                                std::size_t keepInView) {
    remove();
    const auto& p = frame.getPos();
    auto column = control::VGroup::create(gap_);
    for (std::size_t r = 0; r < contents.size(); ++r) {
        LevelRow row = makeRow(std::move(contents[r]));
        // The handler keeps the index, not the row, because rows_ may reallocate while it grows.
        // onTap is read when the tap happens, so it can be set after the build.
        row.group->addTapListener([this, r](const platform::TapEvent&) {
            if (onTap) onTap(r);
            return true;
        });
        column->add(row.group);
        rows_.push_back(std::move(row));
    }
    // An empty column gets a scroll height of 0 instead of being asked for its height.
    list_ = platform::ScrollView::create(
        client_.platform.loop,
        {.width = kView.width,
         .height = kView.height,
         .scrollHeight = column->numChildren() == 0 ? 0 : column->height(),
         .horizontalScrollDisabled = true,
         .friction = libs::enum_::svParam::friction(client_.platform.device.platformName()),
         .listener = [this](const platform::ScrollEvent& event) { scroll_.listener(event.phase); }});
    list_->setPosition(p.x + kViewAt.x, p.y + kViewAt.y);
    frame.insert(list_);

    selectShade_ = platform::Shape::roundedRect(kShadeOffset, kShadeOffset, kRow.width, kRow.height, kRadius);
    selectShade_->setFillColor({0, 0, 0, 1});
    selectShade_->setAlpha(kShadeAlpha);
    selectShade_->setVisible(false);
    // Insertion order is drawing order: the shadow goes in before the column and shows only where
    // it sticks out by kShadeOffset past the row, while the frame goes in after the column and
    // lies over it.
    list_->content().insert(selectShade_);
    list_->content().insert(column);
    selectFrame_ = control::SlotSelect::create(client_.controls, kRow.width, kRow.height);
    selectFrame_->setVisible(false);
    list_->content().insert(selectFrame_);

    // Cut before place() uses it as an index: 9 with three rows becomes 2. With no rows the number
    // is returned unchanged, and place() then never indexes rows_.
    if (!rows_.empty()) keepInView = std::min(keepInView, rows_.size() - 1);
    place(keepInView);
    frame.toFrontCloseButton();
    return keepInView;
}

// With 7 rows, 3 or more scrolls to the bottom, since the last four fill the view; 2 puts the
// third row at the top. Four rows or fewer stay at the top. The count is tested first because
// count - kRowsInView is unsigned and would wrap for a shorter list.
void LevelRowList::place(std::size_t remembered) {
    const std::size_t count = rows_.size();
    if (count > kRowsInView && remembered >= count - kRowsInView)
        list_->scrollToBottom();
    else if (count > kRowsInView)
        list_->scrollToPosition(std::nullopt, -rows_[remembered].group->y());  // that row at the top
    else
        list_->scrollToTop();
}

// Parts are added from back to front: background, slot, icon, padlock, then the texts.
LevelRow LevelRowList::makeRow(LevelRowContent content) {
    LevelRow row;
    row.group = platform::Group::create();
    auto back = row.group->add(platform::Shape::roundedRect(0, 0, kRow.width, kRow.height, kRadius));
    back->setFillColor(kRowFill);
    back->setStrokeColor(kRowLine);
    back->setStrokeWidth(1);
    row.slot = row.group->add(
        platform::Shape::roundedRect(kSlotInset, (kRow.height - kSlot) / 2, kSlot, kSlot, kRadius));
    row.slot->setFillColor(cls::utils::colorOf(content.locked ? Colors::get("GRAY") : Colors::get("Basic")));
    row.slot->setStrokeColor(kRowLine);
    row.slot->setStrokeWidth(2);
    // Centres the icon in its slot: 8 + (96 - 80) / 2 = 16 across and (112 - 80) / 2 = 16 down.
    // The padlock is centred on the icon in turn, at 26 and 26.
    const double iconX = kSlotInset + (kSlot - kIcon) / 2, iconY = (kRow.height - kIcon) / 2;
    if (content.icon) {
        content.icon->setPosition(iconX, iconY);
        row.group->insert(content.icon);
    }
    if (content.locked)
        row.group->insert(client_.imageEx.newImage(kPadlockImage, iconX + (kIcon - kPadlock) / 2,
                                                   iconY + (kIcon - kPadlock) / 2, kPadlock, kPadlock));
    row.title = row.group->add(client_.labels.create(
        {.text = "Lv." + std::to_string(content.level) + " " + content.name,
         .x = kTextLeft,
         .y = kTitleTop,
         .size = cls::utils::H2,
         .color = content.locked ? Colors::get("error") : Colors::get("BuildingName")}));
    auto rule = row.group->add(platform::Line::create({kTextLeft, kRuleTop}, {kRow.width - 12, kRuleTop}));
    rule->setColor(kRowLine);
    rule->setWidth(2);
    row.group->insert(client_.labels.create({.text = content.desc,
                                             .x = kTextLeft,
                                             .y = kDescTop,
                                             .size = kDescSize,
                                             .color = Colors::get("BuildingDesc1"),
                                             .width = kRow.width - kTextLeft - 12,
                                             .height = kRow.height - kDescTop - 6}));
    const auto& hooks = client_.hooks;
    // The sparkle hook is optional and may also return nothing; the row is then drawn without it.
    if (content.questSparkle && hooks.questHelperEffect)
        if (auto sparkle = hooks.questHelperEffect(kSparkleX, 0)) row.group->insert(sparkle);
    // Moved last, because the name, description, icon and flags are read from it above.
    row.content = std::move(content);
    return row;
}

void LevelRowList::select(std::size_t index) {
    // An index past the end, or a call before the first build, leaves the current selection as it
    // is.
    if (index >= rows_.size() || !selectFrame_) return;
    const double y = rows_[index].group->y();
    selectShade_->setPosition(kShadeOffset, y + kShadeOffset);
    selectShade_->setVisible(true);
    selectFrame_->setPosition(0, y);
    selectFrame_->setVisible(true);
    selectFrame_->toFront();
}

}  // namespace ui::popup
