/*
 * Shows the NPC forces of the selected region as a scrolling list and starts a fight against the
 * chosen one. Each refresh requests the region map, and the reply handler rebuilds the whole list
 * from it. The 1-based selection and the count of beaten forces outlive a rebuild, which is how
 * the screen keeps its place or notices that something was beaten since. A tap either moves the
 * selection or, on the row already selected, writes the target into the client's shared selection
 * and goes on to the hero list.
 */
#include "ui/popup/RegionHostileForces.hpp"

#include <optional>
#include <string>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/BattleType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/RegionPoints.hpp"

namespace ui::popup {

namespace {

namespace Colors = libs::enum_::MyColorCode;
using cls::utils::jsonInt;
using cls::utils::jsonText;
using nlohmann::json;

constexpr double kRadius = 10;
// Positions are relative to the row, which is 600 by 142. The face covers x 8 to 135 and y 7 to
// 134, and the description box covers x 150 to 590 and y 70 to 136, so a change to one size has to
// be checked against the others.
constexpr double kFace = 127;
constexpr platform::Point kViewAt{26, 50};
constexpr platform::Point kFaceAt{8, 7};
constexpr platform::Point kTextAt{150, 6};
constexpr double kNameSize = 24;
constexpr double kDescTop = 70;
constexpr double kDescSize = 20;
constexpr platform::Size kDescBox{440, 66};
constexpr double kFrameLine = 6;
const platform::Color kRowFill = platform::Color::rgb255(245, 236, 189);
const platform::Color kRowLine = platform::Color::rgb255(170, 128, 81);
const platform::Color kFrameColor = platform::Color::rgb255(128, 0, 0);

}  // namespace

RegionHostileForces::RegionHostileForces(Client& client, MapShared& shared)
    : PopupScene(client.controls, "REGIONHOSTILEFORCES", {}),
      client_(client),
      shared_(shared),
      region_(libs::model::ModelContext::of(client)) {}

// Nothing is built here because the content depends on the server's reply; refresh asks for it and
// build draws it.
void RegionHostileForces::buildContent(control::BasePopup&, const platform::SceneParams&) {}

void RegionHostileForces::refresh(control::BasePopup&, const platform::SceneParams&) {
    // Each load takes its own number. If refresh runs again before the first reply arrives, that
    // reply holds 1 while generation_ is 2, and it is dropped instead of replacing newer rows.
    const int generation = ++generation_;
    const std::optional<int> regionId = client_.var.selectedRegion().selMapId;
    if (!regionId) {
        platform::Logger("RegionHostileForces").error("no region shown");
        return;
    }
    region_.getRegionMap(*regionId, [this, generation](const libs::service::ServiceValue& value) {
        if (generation != generation_) return;
        // A non-zero code shows its error text and stops, leaving the rows of an earlier load in
        // place.
        if (const int code = replyCode(value); code != 0) {
            client_.baseFunction.alert(client_.text.getErrorMsg(code));
            return;
        }
        build(value.value());
    });
}

void RegionHostileForces::build(const json& reply) {
    control::BasePopup* frame = content();
    if (!frame) return;
    // The old list goes only now that its replacement is ready to be drawn, and its rows and
    // selection frame leave with it. rows_ must be cleared too, since it is filled again by
    // position below.
    if (list_) list_->removeSelf();
    rows_.clear();

    std::vector<json> targets;
    const json& points = cls::utils::jsonArray(reply, "MapPoints");
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Points with a type below the first NPC type are not NPC forces, and points whose NPC has
        // no row are left out as well. The index handed to npcTarget is the place in `MapPoints`,
        // not the row number, so the two differ once a point is skipped.
        if (jsonInt(points[i], "PType") < RegionPoints::kFirstNpcType) continue;
        const auto npc = region_.getNPC(cls::utils::jsonInt32(points[i], "Id"));
        if (npc) targets.push_back(RegionPoints::npcTarget(points[i], *npc, static_cast<int>(i)));
    }
    // A changed number of beaten forces, such as 2 before and 3 now, sends the selection back to
    // the first row. With the same number the player's last choice is kept.
    std::size_t beaten = 0;
    for (const json& target : targets) beaten += jsonInt(target, "State") == RegionPoints::kBeaten;
    if (beaten != beatenBefore_) selected_ = 1;
    beatenBefore_ = beaten;

    const auto& p = frame->getPos();
    list_ = platform::ScrollView::create(client_.platform.loop,
                                         {.width = kView.width,
                                          .height = kView.height,
                                          .scrollHeight = kRowStep * static_cast<double>(targets.size()),
                                          .horizontalScrollDisabled = true});
    list_->setPosition(p.x + kViewAt.x, p.y + kViewAt.y);
    frame->insert(list_);
    for (std::size_t r = 0; r < targets.size(); ++r) {
        const bool isBeaten = jsonInt(targets[r], "State") == RegionPoints::kBeaten;
        // Moves the selection past beaten rows while the loop walks down. With rows 1 and 2 beaten
        // and selected_ at 1, it becomes 2 at the first row and 3 at the second. If all three of
        // three rows are beaten it ends at 4, which placeSelection treats as no selection.
        if (isBeaten && selected_ == r + 1) ++selected_;
        auto row = makeRow(targets[r], isBeaten, kRowStep * static_cast<double>(r));
        row->addTapListener([this, r](const platform::TapEvent&) {
            tapRow(r);
            return true;
        });
        list_->content().insert(row);
        rows_.push_back({row, targets[r], isBeaten});
    }
    // One frame serves all rows and is moved rather than redrawn. Its fill is fully transparent so
    // the row shows through, and it sits in the list's content so that it scrolls along with the
    // rows.
    selectFrame_ = platform::Shape::roundedRect(0, 0, kRow.width, kRow.height, kRadius);
    selectFrame_->setFillColor({0, 0, 0, 0});
    selectFrame_->setStrokeColor(kFrameColor);
    selectFrame_->setStrokeWidth(kFrameLine);
    list_->content().insert(selectFrame_);
    placeSelection();
    scrollToSelection();
    // The list was inserted after the close button, so the button has to be raised above it again.
    frame->toFrontCloseButton();
}

std::shared_ptr<platform::Group> RegionHostileForces::makeRow(const json& target, bool beaten,
                                                              double top) const {
    auto row = platform::Group::create();
    row->setPosition(0, top);
    auto back = row->add(platform::Shape::roundedRect(0, 0, kRow.width, kRow.height, kRadius));
    back->setFillColor(kRowFill);
    back->setStrokeColor(kRowLine);
    back->setStrokeWidth(1);
    const std::string face = "res/img/face/f" + std::to_string(jsonInt(target, "faceid")) + ".png";
    row->insert(client_.imageEx.newImage(face, kFaceAt.x, kFaceAt.y, kFace, kFace));
    // The mark uses the same box as the face and is inserted after it, so it lies on top.
    if (beaten) row->insert(client_.imageEx.newImage(kWinMark, kFaceAt.x, kFaceAt.y, kFace, kFace));
    const std::string text = jsonText(target, "name") + "\n(Lv." + std::to_string(jsonInt(target, "lv")) +
                             "," + client_.text.getName("UI", "TEXT_COMMAND") + " " +
                             std::to_string(jsonInt(target, "leadership")) + ")";
    row->insert(client_.labels.create({.text = text,
                                       .x = kTextAt.x,
                                       .y = kTextAt.y,
                                       .size = kNameSize,
                                       .color = Colors::get("BuildingName")}));
    row->insert(client_.labels.create({.text = jsonText(target, "desc"),
                                       .x = kTextAt.x,
                                       .y = kDescTop,
                                       .size = kDescSize,
                                       .color = Colors::get("BuildingDesc1"),
                                       .width = kDescBox.width,
                                       .height = kDescBox.height}));
    return row;
}

// selected_ counts from 1 while rows_ counts from 0, hence the subtraction. An empty list or a
// selection past the end hides the frame and never reaches the index.
void RegionHostileForces::placeSelection() {
    const bool shown = selected_ >= 1 && selected_ <= rows_.size();
    selectFrame_->setVisible(shown);
    if (!shown) return;
    selectFrame_->setY(rows_[selected_ - 1].group->y());
    selectFrame_->toFront();
}

// With 8 rows, selecting row 5 gives 5 + 3 = 8, so the list scrolls by 4 * 147 = 588 and puts that
// row at the top. Row 6 gives 9, more than 8, and goes to the bottom instead. Lists of up to three
// rows stay at the top. selected_ is never below 1, so the unsigned subtraction cannot wrap.
void RegionHostileForces::scrollToSelection() {
    const std::size_t n = rows_.size();
    if (selected_ + kVisibleRows > n) {
        if (n > kVisibleRows)
            list_->scrollToBottom();
        else
            list_->scrollToTop();
        return;
    }
    list_->scrollToPosition(std::nullopt, -kRowStep * static_cast<double>(selected_ - 1));
}

void RegionHostileForces::tapRow(std::size_t index) {
    // Beaten rows ignore taps, so a tap can never move the selection onto one.
    if (index >= rows_.size() || rows_[index].beaten) return;
    if (selected_ != index + 1) {
        selected_ = index + 1;
        placeSelection();
        return;
    }
    // The target, battle type, ids and popup origin are all set before the change of scene, so
    // they are in place when the hero list opens.
    const json& target = rows_[index].target;
    auto& region = client_.var.selectedRegion();
    region.targetEnemy = target;
    shared_.battleType = libs::enum_::BattleType::NPC;
    region.NPCId = cls::utils::jsonInt32(target, "id");
    region.mapPointId = cls::utils::jsonInt32(target, "mapPointId");
    callHook(client_.hooks.heroPopupOrigin, MapShared::kOriginRegionEnemy);
    client_.myLink.goHerosListFade();
}

void RegionHostileForces::goBack() {
    client_.myLink.goRegionFade();
}

}  // namespace ui::popup
