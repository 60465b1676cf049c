/*
 * Keeps a scrolling column of numbered rows and one movable selection frame. `reset` has to come
 * before `add` or `frameRow`, which do nothing without a list. `add` builds the row, stores it and
 * extends the scroll height, so a row's number is its place in `rows_` plus one. `onTap` is left
 * alone by `reset` and `remove`, so one handler serves successive lists.
 */
#include "ui/popup/ModeList.hpp"

#include "Client.hpp"
#include "libs/enum/MyColorCode.hpp"

namespace ui::popup {

namespace {

namespace Colors = libs::enum_::MyColorCode;

constexpr platform::Point kPictureAt{8, 8};
// Text begins 14 right of the picture, which ends at 8 + 150 = 158, and the 410 width ends at 582
// of the row's 600.
constexpr double kTextX = 172, kTitleY = 8, kDescY = 44, kStatusY = 88;
constexpr double kTitleSize = 24, kDescSize = 18, kStatusSize = 18;
constexpr double kTextWidth = 410;
const platform::Color kRowFill = platform::Color::rgb255(245, 236, 189);
const platform::Color kRowLine = platform::Color::rgb255(170, 128, 81);

}  // namespace

void ModeList::reset(control::BasePopup& frame, platform::Point at, platform::Size view) {
    remove();
    list_ = platform::ScrollView::create(
        client_.platform.loop,
        {.width = view.width, .height = view.height, .scrollHeight = 0, .horizontalScrollDisabled = true});
    list_->setPosition(at.x, at.y);
    frame.insert(list_);
}

// The selection frame belongs to the old list's content, so it is dropped too and `frameRow` makes
// another in the next list. Clearing the rows restarts the numbering at 1.
void ModeList::remove() {
    if (list_) list_->removeSelf();
    list_.reset();
    frame_.reset();
    rows_.clear();
}

std::size_t ModeList::add(ModeRowContent content) {
    // 0 can't be mistaken for a row, and `frameRow` ignores it.
    if (!list_) return 0;
    const std::size_t number = rows_.size() + 1;
    auto row = makeRow(content, kRowStep * static_cast<double>(number - 1));
    if (content.open)
        row->addTapListener([this, number](const platform::TapEvent&) {
            // `onTap` is read when the tap comes, so it may be set or replaced after the rows were
            // added.
            if (onTap) onTap(number);
            return true;
        });
    list_->content().insert(row);
    rows_.push_back({std::move(content), row});
    // Three rows give 3 * 126 = 378, and the third starts at 252.
    list_->setScrollSize(std::nullopt, kRowStep * static_cast<double>(rows_.size()));
    // The new row was inserted above the frame, so the frame is raised again.
    if (frame_) frame_->toFront();
    return number;
}

void ModeList::frameRow(std::size_t number, platform::Color color) {
    // A number out of range leaves the frame where it is.
    if (!list_ || number < 1 || number > rows_.size()) return;
    if (!frame_) {
        frame_ = platform::Shape::roundedRect(0, 0, kRow.width, kRow.height, kRadius);
        // The fill is transparent so that the row under the frame stays visible.
        frame_->setFillColor({0, 0, 0, 0});
        frame_->setStrokeWidth(kFrameLine);
        list_->content().insert(frame_);
    }
    frame_->setStrokeColor(color);
    frame_->setY(rows_[number - 1].group->y());
    frame_->toFront();
}

std::shared_ptr<platform::Group> ModeList::makeRow(const ModeRowContent& content, double top) const {
    auto row = platform::Group::create();
    row->setPosition(0, top);
    auto back = row->add(platform::Shape::roundedRect(0, 0, kRow.width, kRow.height, kRadius));
    back->setFillColor(kRowFill);
    back->setStrokeColor(kRowLine);
    back->setStrokeWidth(1);
    row->insert(client_.imageEx.newImage(content.picture, kPictureAt.x, kPictureAt.y, kPicture.width,
                                         kPicture.height));
    const auto& labels = client_.labels;
    row->insert(labels.create({.text = content.title,
                               .x = kTextX,
                               .y = kTitleY,
                               .size = kTitleSize,
                               .color = Colors::get("ArenaTitle")}));
    row->insert(labels.create({.text = content.desc,
                               .x = kTextX,
                               .y = kDescY,
                               .size = kDescSize,
                               .color = Colors::get("ArenaDesc1"),
                               .width = kTextWidth,
                               .height = kStatusY - kDescY}));
    row->insert(labels.create({.text = content.status,
                               .x = kTextX,
                               .y = kStatusY,
                               .size = kStatusSize,
                               .color = content.statusColor.value_or(Colors::get("ArenaDesc2"))}));
    return row;
}

}  // namespace ui::popup
