/*
 * Opening the overlay builds a status label and two disabled buttons, then asks the region service
 * for the map's state. The reply goes through npcsLeft and showState, which enable one button: the
 * free reset or the one paid with gems. Both buttons end in reset, which hands the work to the
 * live region map and closes the overlay. The labels and buttons are held only while the overlay
 * stands, and the opening counter keeps a late reply from reaching them after that.
 */
#include "ui/popup/RegionRefresh.hpp"

#include <algorithm>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/Region.hpp"
#include "ui/WorldMapShared.hpp"

namespace ui::popup {

using cls::utils::jsonInt;
using libs::enum_::MyColorCode::get;
using nlohmann::json;

namespace {

constexpr double kInset = 25, kDescTop = 25, kDescSize = 24, kStatusTop = 115, kStatusSize = 22;
constexpr double kButtonBottom = 20, kButtonGap = 20;

}  // namespace

RegionRefresh::RegionRefresh(Client& client)
    : client_(client),
      region_(libs::model::ModelContext::of(client)),
      overlay_(client.controls, "REGIONREFRESH") {}

// A point counts as beaten only with a type above 999 and a state of exactly 255. Three such
// points leave 5 - 3 = 2; seven would give -2, which the clamp turns into 0. Anything but an array
// counts no beaten point and gives 5.
int RegionRefresh::npcsLeft(const json& mapPoints) {
    int beaten = 0;
    if (mapPoints.is_array())
        for (const json& point : mapPoints)
            if (jsonInt(point, "PType") > kNpcTypeAbove && jsonInt(point, "State") == kBeatenState) ++beaten;
    return std::max(0, kFreeAfterBeaten - beaten);
}

void RegionRefresh::open() {
    const Region* map = Region::live(client_.platform.loop.scenes());
    if (!map) return;  // it belongs to the region map
    const int region = map->regionId();
    const auto frame = overlay_.open(
        [this](control::BasePopup& frame, const std::function<void()>& close) {
            // Kept so that reset can close the overlay from a tap or from the gem callback, long
            // after this builder has returned.
            close_ = close;
            const auto& controls = client_.controls;
            const auto& p = frame.getPos();
            const double width = p.w - 2 * kInset;
            frame.insert(controls.labels.create({.text = client_.text.getName("UI", "REGION_REFRESH_DESC"),
                                                 .x = p.x + kInset,
                                                 .y = p.y + kDescTop,
                                                 .size = kDescSize,
                                                 .color = get("BROWN"),
                                                 .width = width,
                                                 .height = 0}));
            status_ = frame.add(controls.labels.create({.text = "Loading...",
                                                        .x = p.x + kInset,
                                                        .y = p.y + kStatusTop,
                                                        .size = kStatusSize,
                                                        .color = get("ORANGE"),
                                                        .width = width,
                                                        .height = 0}));
            free_ = control::MyButton::create(controls, control::MyButtonType::GREEN_NORMAL,
                                              client_.text.getName("UI", "BUTTON_CONFIRM"));
            gem_ = control::MyButton::create(controls, control::MyButtonType::GREEN_NORMAL,
                                             client_.text.getName("UI", "BUTTON_MAGIC_SEARCH"));
            // Both buttons share the free button's height for their top edge. The gap of 20 is
            // split around the frame's centre: the free button ends 10 left of it, the gem button
            // starts 10 right of it.
            const double y = p.y + p.h - kButtonBottom - free_->buttonHeight();
            free_->setPosition(p.x + p.w / 2 - kButtonGap / 2 - free_->buttonWidth(), y);
            gem_->setPosition(p.x + p.w / 2 + kButtonGap / 2, y);
            // Neither button may act before the state is known; after an error reply both stay
            // disabled.
            for (const auto& button : {free_, gem_}) {
                button->setDisable(true);
                frame.insert(button);
            }
            free_->addTapListener([this](const platform::TapEvent&) {
                // Disabled before the reset, because closing the overlay releases free_ and the
                // pointer may be empty afterwards.
                free_->setDisable(true);
                reset();
                return true;
            });
            gem_->addTapListener([this](const platform::TapEvent&) {
                client_.magicGem.create(libs::enum_::MagicGemType::AREASEARCH, [this] { reset(); });
                return true;
            });
        },
        [this] {
            // Counting up on closing makes a reply still under way outdated before the label and
            // buttons it would touch are released.
            ++opening_;
            status_.reset();
            free_.reset();
            gem_.reset();
        });
    if (!frame) return;  // one stands open already
    // The first opening takes 1, its closing moves the counter to 2 and the next opening takes 3,
    // so a reply that captured 1 is dropped.
    const int opening = ++opening_;
    region_.getRegionMap(region, [this, opening](const libs::service::ServiceValue& value) {
        if (opening != opening_) return;  // closed meanwhile
        if (!value.value().is_object()) {
            client_.baseFunction.alert(client_.text.getErrorMsg(replyCode(value)));
            return;
        }
        showState(value.value());
    });
}

void RegionRefresh::showState(const json& reply) {
    const int left = npcsLeft(cls::utils::jsonArray(reply, "MapPoints"));
    const int64_t remain = jsonInt(reply, "Remain");
    // Either condition is enough: no points left to beat, or a remaining time below 1.
    const bool free = left == 0 || remain < 1;
    // The remaining time is shown in units of 60, rounded up: 60 gives 1 and 61 gives (61 + 59) /
    // 60 = 2, so a wait that still runs never reads 0.
    if (free)
        status_->update(client_.text.getName("UI", "TEXT_REGION_SEARCH_POSSIBLE"));
    else
        status_->update(client_.text.getName("UI", "REGION_REFRESH_SEARCH_TERM",
                                             {std::to_string((remain + 59) / 60), std::to_string(left)}));
    free_->setDisable(!free);
    gem_->setDisable(free);
}

void RegionRefresh::reset() {
    // Looked up again instead of kept from open, since the region map may have gone by the time
    // the gem callback arrives.
    if (Region* map = Region::live(client_.platform.loop.scenes())) map->mapReset();
    // close_ keeps its function after a closing, so the overlay's own activity decides whether it
    // may still be called.
    if (overlay_.activity() && close_) close_();
}

}  // namespace ui::popup
