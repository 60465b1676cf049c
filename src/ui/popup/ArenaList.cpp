/*
 * Sends a registered player straight to their arena and shows others the list of arena types.
 * refresh() runs arenaCheck(), which either fills selectedArena and moves on or calls showList();
 * that loads the entries and turns each into a row. Rows and entries_ share one order, so open()
 * can find the tapped entry by its row number. generation_ ties each reply to the visit that asked
 * for it.
 */
#include "ui/popup/ArenaList.hpp"

#include <array>

#include "Client.hpp"
#include "cls/utils/CFormat.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/WorldMapShared.hpp"
#include "ui/popup/WarWindows.hpp"

namespace ui::popup {

namespace {

using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using cls::utils::jsonObject;
using nlohmann::json;
namespace EffectType = libs::enum_::EffectType;

// An absent or failed reply counts as no army, so arenaCheck() then falls back to the list instead
// of stopping with an error.
bool hasArmy(const libs::service::ServiceValue& value) {
    return !value.isAbsent() && !value.isCode() && value.value().is_object() &&
           !jsonObject(value.value(), "Army").empty();
}

}  // namespace

ArenaList::ArenaList(Client& client)
    : PopupScene(client.controls, "ARENALIST", {}),
      client_(client),
      arena_(libs::model::ModelContext::of(client), client.var.selectedArena.arenaInfo),
      list_(client) {
    list_.onTap = [this](std::size_t number) { open(number); };
}

// Nothing is built here because showList() resets and fills the list on the visits that need it.
void ArenaList::buildContent(control::BasePopup&, const platform::SceneParams&) {}

void ArenaList::refresh(control::BasePopup&, const platform::SceneParams&) {
    holdTutorialSlot(client_.platform.loop.lifetimes(), client_.hooks.tutorial.ArenaClose,
                     [this] { close(); });
    arenaCheck();
}

void ArenaList::arenaCheck() {
    // If the popup is entered twice in a row, the first request holds 1 and the second 2; the
    // first reply then finds generation_ at 2 and is dropped.
    const int generation = ++generation_;
    arena_.arenaInfo(libs::service::ArenaService::kRegisteredArena,
                     [this, generation](const libs::service::ServiceValue& value) {
                         if (generation != generation_ || !content()) return;
                         if (!hasArmy(value)) return showList();
                         auto& chosen = client_.var.selectedArena;
                         chosen.selArena = jsonInt32(value.value(), "TypeId");
                         chosen.selTime = 1;
                         client_.myLink.goArena();
                     });
}

void ArenaList::showList() {
    control::BasePopup* frame = content();
    if (!frame) return;
    const auto& p = frame->getPos();
    list_.reset(*frame, {p.x + kViewAt.x, p.y + kViewAt.y}, kView);
    closable_ = false;
    const int generation = generation_;
    arena_.arenaList([this, generation](const libs::service::ServiceValue& value) {
        if (generation != generation_ || !content()) return;
        addRows(value);
        // The rows were added after the close button and could cover it. Closing is allowed again
        // even when addRows() only reported an error, so the player is not held on an empty list.
        content()->toFrontCloseButton();
        closable_ = true;
    });
}

void ArenaList::addRows(const libs::service::ServiceValue& value) {
    if (const int code = replyCode(value); code != 0) {
        client_.baseFunction.alert(client_.text.getErrorMsg(code));
        return;
    }
    // Kept beyond this reply because open() reads the tapped entry from it.
    entries_ = cls::utils::jsonArray(value.value(), "List");
    for (const json& entry : entries_) list_.add(rowOf(entry));
}

ModeRowContent ArenaList::rowOf(const json& entry) const {
    const int typeId = jsonInt32(entry, "TypeId");
    const int64_t remain = jsonInt(entry, "Remain");
    ModeRowContent row{.picture = "res/img/arena/a" + std::to_string(typeId) + ".jpg",
                       .title = client_.text.getName("ARENA", typeId),
                       .desc = client_.text.getDesc("ARENA", typeId),
                       .open = remain >= 1};
    if (row.open) {
        const std::array<int64_t, 1> minutes{war::minutesLeft(remain)};
        row.status = cls::utils::fillConversions(client_.text.getName("UI", "ARENA_IN_PROGRESS"), minutes);
    } else {
        row.status = war::arenaWindows(arena_.getArena(typeId));
        row.statusColor = libs::enum_::MyColorCode::get("error");
    }
    return row;
}

void ArenaList::open(std::size_t number) {
    // Row numbers start at 1, so with four entries 1 to 4 are valid and number 4 reads
    // entries_[3]. After a failed first load entries_ is empty and every number is refused.
    if (number < 1 || number > entries_.size()) return;
    const json& entry = entries_[number - 1];
    context().effects.play(EffectType::SCROLLVIEW_SEL);
    auto& chosen = client_.var.selectedArena;
    chosen.selArena = jsonInt32(entry, "TypeId");
    chosen.selTime = jsonInt32(entry, "Id");
    client_.myLink.goArena();
}

void ArenaList::goBack() {
    client_.myLink.goWorldFade();
}

}  // namespace ui::popup
