/*
 * Lists the player's equipment in a horizontal strip, shows the details of the tapped piece and
 * sends the request to take it apart. load() empties the details, fetches the equipment, sorts it
 * and builds entries_ and slots_ side by side, so one index serves both. select() fills the
 * details and decides whether the button may be used; decompose() sends the piece's slot, and a
 * successful reply updates the user record, shows the result and loads again.
 */
#include "ui/popup/Decomposition.hpp"

#include <utility>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/control/Sort.hpp"
#include "ui/popup/ActionScreenLayout.hpp"
#include "ui/popup/InventoryPage.hpp"
#include "ui/popup/ItemTexts.hpp"

namespace ui::popup {

namespace {

namespace MyColorCode = libs::enum_::MyColorCode;
using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using nlohmann::json;

constexpr int kBlacksmith = 15;
// The boxes start at 24 and 24 + 440 + 30 = 494, and end at 60 + 250 = 310, which leaves 20 above
// the strip.
constexpr double kBoxTop = 60, kBoxWidth = 440, kBoxHeight = 250, kBoxGap = 30, kBoxLeft = 24;
constexpr double kStripTop = 330, kButtonBottom = 20;

}  // namespace

Decomposition::Decomposition(Client& client)
    : PopupScene(client.controls, "DECOMPOSITION", {}),
      client_(client),
      items_(libs::model::ModelContext::of(client)),
      service_(libs::model::ModelContext::of(client)) {}

// Name, details and hint start blank, since clearDetails() and select() fill them. These widgets
// must exist before load() runs, because clearDetails() uses them without a null check.
void Decomposition::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& p = frame.getPos();
    const auto& labels = client_.controls.labels;
    const auto content = MyColorCode::get("content");
    action_layout::addTitle(client_, frame, client_.text.getName("TITLE", "DECOMPOSE"));
    for (int i = 0; i < 2; ++i) {
        auto box = frame.add(platform::Shape::roundedRect(p.x + kBoxLeft + i * (kBoxWidth + kBoxGap),
                                                          p.y + kBoxTop, kBoxWidth, kBoxHeight, 10));
        box->setFillColor(cls::utils::colorOf(MyColorCode::get("Basic")));
    }
    frame.add(labels.create({.text = client_.text.getName("UI", "TEXT_DECOMPOSITION_EQUIPMENT"),
                             .x = p.x + kBoxLeft + kBoxWidth / 2,
                             .y = p.y + kBoxTop + 8,
                             .size = 22,
                             .color = content,
                             .align = cls::utils::Align::Center}));
    const double right = p.x + kBoxLeft + kBoxWidth + kBoxGap;
    frame.add(labels.create({.text = client_.text.getName("UI", "TEXT_DECOMPOSITION_EFFECT"),
                             .x = right + kBoxWidth / 2,
                             .y = p.y + kBoxTop + 8,
                             .size = 22,
                             .color = content,
                             .align = cls::utils::Align::Center}));
    frame.add(labels.create({.text = client_.text.getDesc("DESC", "DECOMPOSE"),
                             .x = right + 16,
                             .y = p.y + kBoxTop + 50,
                             .size = 18,
                             .color = content,
                             .width = kBoxWidth - 32,
                             .height = 0}));
    notice_ = frame.add(labels.create({.text = client_.text.getName("UI", "TEXT_DECOMPOSITION_LOWLEVEL"),
                                       .x = right + 16,
                                       .y = p.y + kBoxTop + 190,
                                       .size = 18,
                                       .color = MyColorCode::get("error"),
                                       .width = kBoxWidth - 32,
                                       .height = 0}));
    const double left = p.x + kBoxLeft;
    name_ = frame.add(labels.create({.text = "", .x = left + 130, .y = p.y + kBoxTop + 50, .size = 20}));
    details_ = frame.add(labels.create({.text = "",
                                        .x = left + 130,
                                        .y = p.y + kBoxTop + 82,
                                        .size = 17,
                                        .color = content,
                                        .width = kBoxWidth - 140,
                                        .height = 0}));
    hint_ = frame.add(labels.create({.text = "",
                                     .x = left + kBoxWidth / 2,
                                     .y = p.y + kBoxTop + 200,
                                     .size = 18,
                                     .color = content,
                                     .align = cls::utils::Align::Center}));
    execute_ = action_layout::addActionButton(
        client_, frame, client_.text.getName("UI", "TEXT_DECOMPOSITION"), kButtonBottom, [this] {
            // The button's state is checked here as well, so a tap while it is disabled sends
            // nothing.
            if (!execute_->getDisabled()) decompose();
        });
}

void Decomposition::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    frame.refreshBuilding();
    load();
}

void Decomposition::goBack() {
    client_.myLink.goTownFade();
}

// The level that select() compares with an elixir's; it is 1 when there is no such building or the
// building has no MainLv.
int Decomposition::blacksmithLevel() const {
    for (const json& building : cls::utils::jsonArray(client_.masterData.User, "Buildings"))
        if (jsonInt(building, "Type", -1) == kBlacksmith) return jsonInt32(building, "MainLv", 1);
    return 1;
}

// Brings the left box back to its state without a selection: the picture for item id 0, the hint
// to choose, no notice and a disabled button. The icon is placed here, and select() takes over its
// position, so the coordinates are kept in one place.
void Decomposition::clearDetails() {
    auto frame = content();
    if (icon_) icon_->removeSelf();
    icon_.reset();
    if (frame) {
        const auto& p = frame->getPos();
        icon_ = frame->add(client_.images.getItem(0, 100, 100));
        icon_->setPosition(p.x + kBoxLeft + 16, p.y + kBoxTop + 60);
    }
    name_->update("");
    details_->update("");
    hint_->update(client_.text.getName("UI", "TEXT_DECOMPOSITION_CHOICE"));
    notice_->setVisible(false);
    execute_->setDisable(true);
    selected_.reset();
}

// The details go first, since selected_ must not outlive the entries it points into. stripReady_
// stays false until the strip is built; if the reply is refused, the strip stays away and a
// waiting hook is kept for the next load.
void Decomposition::load() {
    clearDetails();
    if (strip_) strip_->removeSelf();
    strip_.reset();
    slots_.clear();
    entries_.clear();
    stripReady_ = false;
    items_.getInventory(
        libs::model::InventoryCategory::Equipment, 0, [this](const libs::service::ServiceValue& value) {
            if (inventoryRefused(client_, value)) return;
            auto frame = content();
            if (!frame) return;
            std::vector<json> entries;
            for (const json& entry : cls::utils::jsonArray(value.value(), "items"))
                if (entry.is_object()) entries.push_back(entry);
            // Sorted before the slots are made, so slot i, its listener and entries_[i] mean the
            // same piece.
            entries_ = control::Sort::sortEquipment(entries, [this](int id) { return items_.getItem(id); });
            const auto& p = frame->getPos();
            strip_ = frame->add(platform::ScrollView::create(
                client_.platform.loop,
                {.width = kStripWidth, .height = kSlotStep, .verticalScrollDisabled = true}));
            strip_->setPosition(p.x + (p.w - kStripWidth) / 2, p.y + kStripTop);
            for (std::size_t i = 0; i < entries_.size(); ++i) {
                auto slot = control::SlotInven::create(client_.controls, client_.images, entries_[i]);
                slot->setPosition(kSlotStep * static_cast<double>(i), 0);
                slot->addTapListener([this, i](const platform::TapEvent&) {
                    if (selected_ != i) select(i);
                    return true;
                });
                strip_->content().insert(slot);
                slots_.push_back(slot);
            }
            // The content is at least as wide as the strip, even with few entries or none.
            strip_->setScrollSize(std::max(kStripWidth, kSlotStep * static_cast<double>(entries_.size())),
                                  kSlotStep);
            stripReady_ = true;
            // Taken out before the call so that it runs once, and run last because select() needs
            // both entries_ and slots_.
            if (auto hook = std::exchange(onListLoaded_, {})) hook();
        });
}

// An index past the end, or the one already selected, changes nothing and plays no sound.
// Otherwise the old slot loses its mark before the new one gets it.
void Decomposition::select(std::size_t index) {
    if (index >= entries_.size() || selected_ == index) return;
    client_.effects.play(libs::enum_::EffectType::SCROLLVIEW_SEL);
    if (selected_ && *selected_ < slots_.size()) slots_[*selected_]->isSelect(false);
    slots_[index]->isSelect(true);
    selected_ = index;
    execute_->setDisable(false);
    hint_->update("");
    const json& entry = entries_[index];
    const json& row = cls::utils::jsonObject(entry, "data");
    auto frame = content();
    if (frame && icon_) {
        // The position is read before the old icon is taken off, and the new one goes to the same
        // place.
        const double x = icon_->x(), y = icon_->y();
        icon_->removeSelf();
        icon_ = frame->add(client_.images.getItem(control::Sort::itemIdOf(entry), 100, 100));
        icon_->setPosition(x, y);
    }
    name_->update(cls::utils::jsonText(row, "name"), MyColorCode::itemGrade(jsonInt32(row, "grade")));
    const ItemTexts texts(client_.text);
    std::string lines = texts.wearLevel(row) + "\n" + client_.text.getName("UI", "TEXT_SPACING_EFFECT") +
                        " : " + texts.effects(row);
    // An id of 0 means no elixir and skips the lookup. An id without a row is treated the same
    // way: no enchant line and no limit by level.
    const int elixirId = jsonInt32(entry, "ElixirId");
    const auto elixir = elixirId != 0 ? items_.getElixir(elixirId) : std::nullopt;
    if (elixir)
        lines += "\n" + client_.text.getName("UI", "TEXT_ENCHANT") + " : " + texts.elixirLevel(*elixir);
    details_->update(lines);
    // Equal levels are allowed: with a Blacksmith of level 5, an elixir of level 5 passes, while
    // level 6 disables the button and shows the notice.
    const bool tooHigh = elixir && jsonInt32(*elixir, "enchantlv") > blacksmithLevel();
    execute_->setDisable(tooHigh);
    notice_->setVisible(tooHigh);
}

void Decomposition::decompose() {
    if (!selected_) return;
    execute_->setDisable(true);
    // Read by value before the request, so the callback does not need entries_, which a load may
    // have replaced by then.
    const int slot = jsonInt32(entries_[*selected_], "Slot");
    service_.Decomposition(slot, [this](const libs::service::ServiceValue& value) {
        if (client_.baseFunction.alertFailure(value)) return;
        const json& reply = value.value();
        client_.masterData.update(cls::utils::jsonObject(reply, "User"));
        // Results 0 and 2 show the item and amount, and 1 adds the levels before and after. The
        // default of -1 matches neither branch, so a reply without a Result opens no result screen
        // but still reloads the list.
        const int result = jsonInt32(reply, "Result", -1);
        if (result == 0 || result == 2)
            client_.results.DECOMPOSITION(
                {{"ItemId", reply.value("ItemId", json(0))}, {"amount", reply.value("Amount", json(0))}});
        else if (result == 1)
            client_.results.DECOMPOSITION({{"ItemId", reply.value("ItemId", json(0))},
                                           {"amount", reply.value("Amount", json(0))},
                                           {"fromLv", reply.value("LvFrom", json(0))},
                                           {"toLv", reply.value("LvTo", json(0))}});
        load();
    });
}

// Selects the first piece at once when the strip is there; otherwise the hook does so at the end
// of the next successful load, which must be started elsewhere. If that load brings no equipment,
// the hook is used up without a selection.
void Decomposition::tutorialStep(int) {
    // Right after the step opened the screen, the strip of this entry is not built yet.
    const bool entered = client_.platform.loop.scenes().currentSceneName() == kSceneName;
    if (entered && stripReady_ && !entries_.empty()) {
        select(0);
        return;
    }
    onListLoaded_ = [this] {
        if (!entries_.empty()) select(0);
    };
}

}  // namespace ui::popup
