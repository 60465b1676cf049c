/*
 * Asks the server which troop types may fill one formation slot, lists them and writes the tapped
 * one into the caller's formation. `open` keeps the shared formation and the slot, totals the
 * owned soldiers and requests the list; `onList` turns the reply into rows, and `tapRow` stores
 * the choice and closes. The close callback runs the caller's function before it drops the
 * formation, so that function finds the choice already written.
 */
#include "ui/popup/MilitarySelect.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/widget/ScrollView.hpp"

namespace ui::popup {

using cls::utils::jsonInt;
using nlohmann::json;
namespace Colors = libs::enum_::MyColorCode;

// `heroList_` is built on `battles_`, so `battles_` must stay declared before it in the class:
// members are constructed in declaration order, whatever this list says.
MilitarySelect::MilitarySelect(Client& client)
    : client_(client),
      battles_(libs::model::ModelContext::of(client)),
      heroList_(libs::model::ModelContext::of(client), battles_),
      overlay_(client.controls, "MILITARYSELECT") {}

MilitarySelect::~MilitarySelect() {
    client_.hooks.tutorial.MilSelClose = nullptr;
}

// A negative `ECode` marks a type as locked: codes 0, -3, 0, -1 come out as first, third, second,
// fourth. Entries without `mId` are dropped, since the icon, the texts and the stored choice all
// need that number.
std::vector<json> MilitarySelect::orderRows(const json& reply) {
    std::vector<json> open, locked;
    if (!reply.is_array()) return open;
    for (const auto& entry : reply) {
        if (!entry.is_object() || !entry.contains("mId")) continue;
        (jsonInt(entry, "ECode") < 0 ? locked : open).push_back(entry);
    }
    open.insert(open.end(), locked.begin(), locked.end());
    return open;
}

void MilitarySelect::open(std::shared_ptr<json> formation, int slot, std::function<void()> onClose) {
    if (overlay_.activity() || !formation) return;
    formation_ = std::move(formation);
    slot_ = slot;
    rows_.clear();
    // Records with the same `Id` add up: counts 40 and 25 for type 3 give 65.
    owned_.clear();
    for (const auto& entry : cls::utils::jsonArray(client_.masterData.User, "Mil"))
        if (entry.is_object()) owned_[static_cast<int>(jsonInt(entry, "Id"))] += jsonInt(entry, "Count");
    auto frame = overlay_.open(
        [this](control::BasePopup& built, const std::function<void()>& close) { build(built, close); },
        [this, onClose = std::move(onClose)] {
            if (onClose) onClose();
            close_ = nullptr;
            formation_ = nullptr;
            client_.hooks.tutorial.MilSelClose = nullptr;
        });
    frame_ = frame;
    if (!frame) return;
    heroList_.getDraftable(
        [this, opened = platform::Ref<control::BasePopup>(frame)](const libs::service::ServiceValue& value) {
            // The popup may have been closed, or closed and opened again, before the reply
            // arrives. Comparing the frame of this request with the current one keeps an old reply
            // from filling a newer popup.
            if (!opened.get() || opened.get() != frame_.get() || !overlay_.activity()) return;
            onList(value.value());
        });
}

void MilitarySelect::close() {
    const auto close = close_;  // the close clears `close_` while it runs
    if (close) close();
}

void MilitarySelect::build(control::BasePopup&, const std::function<void()>& close) {
    close_ = close;
    holdTutorialSlot(client_.platform.loop.lifetimes(), client_.hooks.tutorial.MilSelClose,
                     [this] { this->close(); });
}

void MilitarySelect::onList(const json& reply) {
    const std::vector<json> entries = orderRows(reply);
    auto frame = frame_.lock();
    // Without a usable entry, which includes a reply that is not a list, the popup closes instead
    // of staying empty.
    if (entries.empty() || !frame) {
        close();
        return;
    }
    const auto& p = frame->getPos();
    const double width = p.w - 2 * kInset;
    auto view = platform::ScrollView::create(
        client_.platform.loop,
        {.width = width, .height = p.h - 2 * kInset, .horizontalScrollDisabled = true});
    view->setPosition(p.x + kInset, p.y + kInset);
    // The loop index, the place in `rows_` and the number given to `tapRow` must agree, so no
    // entry may be skipped here. With a pitch of 147 and a height of 140, the third row starts at
    // 294 and neighbours are 7 apart.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto group = row(entries[i], width);
        group->setPosition(0, static_cast<double>(i) * kRowPitch);
        view->content().insert(group);
        rows_.push_back(
            {static_cast<int>(jsonInt(entries[i], "mId")), jsonInt(entries[i], "ECode") < 0, group});
        group->addTapListener([this, i](const platform::TapEvent&) {
            tapRow(i);
            return true;
        });
    }
    frame->insert(view);
    // The view was inserted after the button and would lie over it, so the button is raised again.
    frame->toFrontCloseButton();
}

std::shared_ptr<platform::Group> MilitarySelect::row(const json& entry, double width) {
    const int mId = static_cast<int>(jsonInt(entry, "mId"));
    const bool locked = jsonInt(entry, "ECode") < 0;
    const auto& text = client_.text;
    auto group = platform::Group::create();
    auto panel = platform::Shape::rect(0, 0, width, kRowHeight);
    panel->setFillColor(locked ? cls::utils::colorOf(Colors::get("GRAY"))
                               : platform::Color::rgb255(239, 225, 172));
    group->insert(panel);
    auto rule = platform::Shape::rect(kIcon + 2 * 8, 8 + kTitleSize + 8, width - kIcon - 3 * 8, 2);
    rule->setFillColor(cls::utils::colorOf(Colors::get("HeroName")));
    group->insert(rule);
    auto icon = client_.images.getTroop(mId);
    icon->setSize(kIcon, kIcon);
    icon->setPosition(8, (kRowHeight - kIcon) / 2);
    group->insert(icon);
    if (locked) {
        auto padlock = client_.imageEx.newImage(kPadlock, 8 + kIcon / 2 - 24, kRowHeight / 2 - 24, 48, 48);
        group->insert(padlock);
    }

    const auto owned = owned_.find(mId);
    // A type without an owned record, or with a negative total, shows 0.
    const int64_t count = owned == owned_.end() || owned->second < 0 ? 0 : owned->second;
    const auto colour = locked ? Colors::get("error") : Colors::get("HeroName");
    const double textX = kIcon + 2 * 8;
    group->insert(
        client_.labels.create({.text = text.getName("MTYPE", mId) + "(" + std::to_string(count) + ")",
                               .x = textX,
                               .y = 8,
                               .size = kTitleSize,
                               .color = colour}));
    // Stays empty when `getMilitary` finds nothing for the type. The item part is optional, and
    // its amount is shown times 100: an `itemamount` of 3 reads as 300.
    std::string requirement;
    if (const auto military = heroList_.getMilitary(mId)) {
        requirement = text.getName("BLDG", (*military).value("reqid0", json(0))) + "(Lv." +
                      std::to_string(jsonInt(*military, "reqvalue0")) + ")";
        if (military->contains("itemid") && !(*military)["itemid"].is_null())
            requirement += ", " + text.getName("ITEM", (*military)["itemid"]) + "(" +
                           std::to_string(jsonInt(*military, "itemamount") * 100) + ")";
    }
    group->insert(client_.labels.create({.text = requirement,
                                         .x = width - 8,
                                         .y = 8 + (kTitleSize - kDescSize),
                                         .size = kDescSize,
                                         .color = colour,
                                         .align = cls::utils::Align::Right}));
    group->insert(client_.labels.create({.text = text.getDesc("MTYPE", mId),
                                         .x = textX,
                                         .y = 8 + kTitleSize + 16,
                                         .size = kDescSize,
                                         .color = Colors::get("HeroDesc1"),
                                         .width = width - textX - 8,
                                         .height = 0}));
    if (client_.hooks.questHelperCheck && client_.hooks.questHelperCheck("milrec", mId) &&
        client_.hooks.questHelperEffect) {
        if (auto sparkle = client_.hooks.questHelperEffect(width - 40, kRowHeight / 2))
            group->insert(sparkle);
    }
    return group;
}

void MilitarySelect::tapRow(std::size_t index) {
    // `rows_` keeps its entries after a close, so the `formation_` check is what stops a late tap
    // from using an empty pointer. Locked rows have a listener too and are turned away here.
    if (index >= rows_.size() || rows_[index].locked || !formation_) return;
    client_.effects.play(libs::enum_::EffectType::SCROLLVIEW_SEL);
    json& formation = *formation_;
    // Slots count from 1 and elements from 0, so slot 9 is element 8. Slot 0 would wrap to the
    // largest `size_t` and fail the bound check, leaving the formation unchanged.
    const auto slot = static_cast<std::size_t>(slot_ - 1);
    if (formation.is_array() && slot < formation.size() && formation[slot].is_object())
        formation[slot]["Id"] = rows_[index].mId;
    // Must follow the write, because closing releases `formation_`, which the reference above
    // points into.
    close();
}

}  // namespace ui::popup
