/*
 * Fills a list with one war per owned region, as the replies arrive. Each refresh runs
 * bwarCheck(), which empties the list and sends the requests; onState() then either adds a row or
 * jumps straight to the war the player has joined. Rows and states_ grow together, so tapRow() can
 * turn a row number into the state it hands to the war screen through selectedBWar. generation_
 * ties each reply to the visit that asked for it.
 */
#include "ui/popup/BWarList.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/utils/VktUtil.hpp"
#include "ui/WorldMapShared.hpp"
#include "ui/popup/WarWindows.hpp"

namespace ui::popup {

namespace {

using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using cls::utils::jsonObject;
using nlohmann::json;
namespace EffectType = libs::enum_::EffectType;

}  // namespace

BWarList::BWarList(Client& client)
    : PopupScene(client.controls, "BWARLIST", {}),
      client_(client),
      bwar_(libs::model::ModelContext::of(client)),
      list_(client) {
    list_.onTap = [this](std::size_t number) { tapRow(number); };
}

// Nothing is built here because bwarCheck() resets the list into the frame on every refresh.
void BWarList::buildContent(control::BasePopup&, const platform::SceneParams&) {}

void BWarList::refresh(control::BasePopup&, const platform::SceneParams&) {
    bwarCheck();
}

void BWarList::bwarCheck() {
    control::BasePopup* frame = content();
    if (!frame) return;
    // Each request captures this number, so replies to an earlier round can't add rows to the list
    // that is reset below.
    const int generation = ++generation_;
    const auto& p = frame->getPos();
    list_.reset(*frame, {p.x + kViewAt.x, p.y + kViewAt.y}, kView);
    states_.clear();
    selected_ = 1;
    for (const int region : client_.masterData.getMyRegions())
        bwar_.getBaseWarInfo(region, [this, generation](const libs::service::ServiceValue& value) {
            if (generation == generation_ && content()) onState(value);
        });
}

void BWarList::onState(const libs::service::ServiceValue& value) {
    // A region whose request failed gets no row, and the others are still listed.
    if (replyCode(value) != 0) return;
    const json& state = value.value();
    auto& chosen = client_.var.selectedBWar;
    if (!jsonObject(state, "Army").empty()) {
        // Raising the number makes the remaining replies stale, so they can't add rows or open a
        // second war after this one.
        ++generation_;
        chosen.selBWar = jsonInt32(state, "RegionId");
        chosen.selTime = jsonInt32(state, "Id");
        chosen.bwarInfo = state;
        client_.myLink.goBWar();
        return;
    }
    ModeRowContent row = rowOf(state);
    // Copied out because the row is moved into the list before the flag is tested.
    const bool open = row.open;
    list_.add(std::move(row));
    // Must go with every list_.add(): row 3 is looked up as states_[2].
    states_.push_back(state);
    if (open && !framed()) list_.frameRow(selected_, frameColor());
}

ModeRowContent BWarList::rowOf(const json& state) const {
    const auto& text = client_.text;
    const int regionId = jsonInt32(state, "RegionId");
    const int64_t remain = jsonInt(state, "RemainWarTime");
    const json& status = jsonObject(state, "WarStatus");
    // An unheld region gets the neutral text; otherwise the race name is joined to the suffix,
    // with an empty name when the race has no conversion.
    const std::string holder = status.empty() ? text.getName("UI", "TEXT_NOT_INFLUENCE")
                                              : libs::utils::VktUtil::convertedRaceName(
                                                    text, jsonInt32(jsonObject(status, "Defence"), "Race"))
                                                        .value_or("") +
                                                    kInfluence;
    ModeRowContent row{.picture = "res/img/bwar/" + std::to_string(regionId) + ".png",
                       .title = text.getName("BASEWAR", regionId) + " (" + holder + ")",
                       .desc = text.getDesc("BASEWAR", regionId),
                       .open = remain != 0};
    if (row.open) {
        row.status = text.getName("UI", "BWAR_IN_PROGRESS", {war::minutesLeft(remain)});
    } else {
        row.status = text.getName("UI", "BWAR_PROGRESS") + " : " + war::bwarWindows(bwar_.getBWar(regionId));
        row.statusColor = libs::enum_::MyColorCode::get("error");
    }
    return row;
}

void BWarList::tapRow(std::size_t number) {
    // Rows count from 1, so 0 would wrap around in the index below.
    if (number < 1 || number > states_.size()) return;
    // The first tap on another row just moves the frame. Row 1 is selected from the start, so a
    // single tap opens it.
    if (number != selected_) {
        context().effects.play(EffectType::SCROLLVIEW_SEL);
        selected_ = number;
        list_.frameRow(selected_, frameColor());
        return;
    }
    const json& state = states_[number - 1];
    auto& chosen = client_.var.selectedBWar;
    chosen.selBWar = jsonInt32(state, "RegionId");
    chosen.selTime = jsonInt32(state, "Id");
    chosen.bwarInfo = state;
    client_.myLink.goBWar();
}

void BWarList::goBack() {
    client_.myLink.goWorldFade();
}

}  // namespace ui::popup
