/*
 * Lists the kinds of war as tappable rows and leads from an available one to the region map. The
 * list is rebuilt on each refresh, while the selected index lives in the object and so survives
 * the rebuild. A single frame marks the selection and is moved from row to row. Closing returns to
 * whichever map client_.currentMap holds.
 */
#include "ui/popup/Soldier.hpp"

#include <string>

#include "Client.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/control/VGroup.hpp"

namespace ui::popup {

namespace {

namespace Colors = libs::enum_::MyColorCode;

constexpr int kRegionMap = 2;
constexpr double kRadius = 10;
constexpr double kIcon = 90;
constexpr platform::Point kViewAt{20, 60};
constexpr platform::Point kIconAt{10, 10};
constexpr platform::Point kTextAt{112, 8};
constexpr double kTitleSize = 25;
constexpr double kDescTop = 44;
constexpr double kDescSize = 20;
constexpr platform::Size kDescBox{318, 62};
constexpr double kFrameLine = 5;
const platform::Color kRowFill = platform::Color::rgb255(245, 236, 189);
const platform::Color kRowLine = platform::Color::rgb255(170, 128, 81);
const platform::Color kFrameColor = platform::Color::rgb255(128, 0, 0);

// The entry's id is part of the file name: "train" gives ingame_icon_train_off.png. Available and
// unavailable entries use the same form.
std::string iconOf(const Soldier::Entry& entry) {
    return std::string("res/image/ui/ingame/ingame_icon_") + entry.id + "_off.png";
}

}  // namespace

Soldier::Soldier(Client& client) : PopupScene(client.controls, "SOLDIER", {}), client_(client) {}

// Empty on purpose of the flow here: refresh creates all the content, so nothing has to be kept
// from the build.
void Soldier::buildContent(control::BasePopup&, const platform::SceneParams&) {}

void Soldier::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    if (list_) list_->removeSelf();
    rows_.clear();
    const auto& p = frame.getPos();
    auto column = control::VGroup::create(kGap);
    for (std::size_t r = 0; r < kEntries.size(); ++r) {
        auto row = makeRow(kEntries[r]);
        // r is captured by value and serves as the index into both rows_ and kEntries, which share
        // one order.
        row->addTapListener([this, r](const platform::TapEvent&) {
            tapRow(r);
            return true;
        });
        column->add(row);
        rows_.push_back(row);
    }
    // The scroll height counts a gap after each row, the last one included: (110 + 6) * 4 = 464.
    list_ = platform::ScrollView::create(client_.platform.loop,
                                         {.width = kView.width,
                                          .height = kView.height,
                                          .scrollHeight = (kRow.height + kGap) * kEntries.size(),
                                          .horizontalScrollDisabled = true});
    list_->setPosition(p.x + kViewAt.x, p.y + kViewAt.y);
    list_->content().insert(column);
    selectFrame_ = platform::Shape::roundedRect(0, 0, kRow.width, kRow.height, kRadius);
    selectFrame_->setFillColor({0, 0, 0, 0});
    selectFrame_->setStrokeColor(kFrameColor);
    selectFrame_->setStrokeWidth(kFrameLine);
    // The frame is a child of the list content, not of the column, so it overlays a row instead of
    // taking a place among them. The y is read from the row after it has joined the column.
    selectFrame_->setY(rows_[selected_]->y());
    list_->content().insert(selectFrame_);
    frame.insert(list_);
    // Any selection but the first row opens the list at its bottom end.
    if (selected_ != 0)
        list_->scrollToBottom();
    else
        list_->scrollToTop();
    // The list was inserted last and would otherwise lie above the close button.
    frame.toFrontCloseButton();
}

std::shared_ptr<platform::Group> Soldier::makeRow(const Entry& entry) const {
    auto row = platform::Group::create();
    auto back = row->add(platform::Shape::roundedRect(0, 0, kRow.width, kRow.height, kRadius));
    back->setFillColor(kRowFill);
    back->setStrokeColor(kRowLine);
    back->setStrokeWidth(1);
    row->insert(client_.imageEx.newImage(iconOf(entry), kIconAt.x, kIconAt.y, kIcon, kIcon));
    // Unavailable entries show both texts in the error colour, but they keep their tap listener
    // and can still be selected.
    const auto titleColor = entry.available ? Colors::get("BuildingName") : Colors::get("error");
    const auto descColor = entry.available ? Colors::get("BuildingDesc1") : Colors::get("error");
    row->insert(client_.labels.create({.text = client_.text.getName("UI", entry.title),
                                       .x = kTextAt.x,
                                       .y = kTextAt.y,
                                       .size = kTitleSize,
                                       .color = titleColor}));
    row->insert(client_.labels.create({.text = client_.text.getName("UI", entry.desc),
                                       .x = kTextAt.x,
                                       .y = kDescTop,
                                       .size = kDescSize,
                                       .color = descColor,
                                       .width = kDescBox.width,
                                       .height = kDescBox.height}));
    return row;
}

// Row 0 starts out selected, so one tap on it is enough to enter, while row 1 needs two. Row 2 can
// be framed, but a further tap stops at the availability check.
void Soldier::tapRow(std::size_t index) {
    if (index != selected_) {
        selected_ = index;
        selectFrame_->setY(rows_[index]->y());
        selectFrame_->toFront();
        return;
    }
    if (!kEntries[index].available) return;
    // Set before the scene change, and also the value goBack reads. Which of the available rows
    // was tapped is not passed on.
    client_.currentMap = kRegionMap;
    client_.myLink.goRegion();
}

void Soldier::goBack() {
    client_.myLink.goMap(client_.currentMap);
}

}  // namespace ui::popup
