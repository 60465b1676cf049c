/*
 * Lets the player pick an equipment item and an elixir from the inventory, checks whether the pair
 * is allowed and applies it through the service. loadInventory() fetches two pages in turn and
 * pagesArrived() rebuilds the strip; tap() switches the strip between the panels, tapSlot() stores
 * a choice, and updateView() redraws the panels and decides whether the button works. `shown_`
 * holds the entries behind the slots in the same order, so a slot's index is also its entry's
 * index. After an application the inventory is fetched again; the chosen equipment is carried over
 * and the elixir is dropped.
 */
#include "ui/popup/UseElixir.hpp"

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

// The second panel starts at 24 + 440 + 30 = 494 from the frame's left, and the two span 910 with
// their gap.
constexpr double kPanelTop = 60, kPanelWidth = 440, kPanelHeight = 220, kPanelGap = 30, kPanelLeft = 24;
constexpr double kIconSize = 100, kTextLeft = 130, kTextSize = 18;
constexpr double kBarTop = 290, kBarHeight = 36;
constexpr double kStripTop = 335;
constexpr double kButtonBottom = 20;
constexpr const char* kSelectFrame = "res/image/ui/common/hero_inventory_item_slot_select.png";

// Copies the entries in page order and leaves out what is not an object, so the callers can read
// fields without a type check.
std::vector<json> entriesOf(const json& page) {
    std::vector<json> entries;
    for (const json& entry : cls::utils::jsonArray(page, "items"))
        if (entry.is_object()) entries.push_back(entry);
    return entries;
}

}  // namespace

UseElixir::UseElixir(Client& client)
    : PopupScene(client.controls, "USEELIXIR", {}),
      client_(client),
      items_(libs::model::ModelContext::of(client)),
      service_(libs::model::ModelContext::of(client)) {}

void UseElixir::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& p = frame.getPos();
    const auto& labels = client_.controls.labels;
    action_layout::addTitle(client_, frame, client_.text.getName("TITLE", "ALCHEMY_ENCHANT"));
    const char* titles[2] = {"TEXT_USE_EQUIPMENT", "TEXT_USE_ENCHANT"};
    const char* prompts[2] = {"ELIXIR_INVENTORI_EQUIPMENT_DESC", "ELIXIR_INVENTORI_ENCHANT_DESC"};
    for (int i = 0; i < 2; ++i) {
        Panel& panel = panels_[i];
        panel.view = frame.add(platform::Group::create());
        panel.view->setPosition(p.x + kPanelLeft + i * (kPanelWidth + kPanelGap), p.y + kPanelTop);
        auto box = panel.view->add(platform::Shape::roundedRect(0, 0, kPanelWidth, kPanelHeight, 10));
        box->setFillColor(cls::utils::colorOf(MyColorCode::get("Basic")));
        panel.view->add(labels.create({.text = client_.text.getName("UI", titles[i]),
                                       .x = kPanelWidth / 2,
                                       .y = 8,
                                       .size = 22,
                                       .color = MyColorCode::get("content"),
                                       .align = cls::utils::Align::Center}));
        panel.name = panel.view->add(labels.create({.text = "", .x = kTextLeft, .y = 48, .size = 20}));
        panel.lines = panel.view->add(labels.create({.text = "",
                                                     .x = kTextLeft,
                                                     .y = 80,
                                                     .size = kTextSize,
                                                     .color = MyColorCode::get("content"),
                                                     .width = kPanelWidth - kTextLeft - 10,
                                                     .height = 0}));
        // The prompt shares its place with `lines`; the fill methods hide the one or empty the
        // other, so that they do not overlap.
        panel.prompt = panel.view->add(labels.create({.text = client_.text.getName("UI", prompts[i]),
                                                      .x = kTextLeft,
                                                      .y = 80,
                                                      .size = kTextSize,
                                                      .color = MyColorCode::get("content"),
                                                      .width = kPanelWidth - kTextLeft - 10,
                                                      .height = 0}));
        showIcon(panel, 0);
        // Panels are numbered 1 and 2 outside the array, so `panels_[0]` answers to tap(1).
        const int id = i + 1;
        panel.view->addTapListener([this, id](const platform::TapEvent&) {
            tap(id);
            return true;
        });
    }
    // Eight larger than a panel and set 4 up and left, which leaves a margin of 4 on each side.
    // The code that moves it must keep that offset.
    highlight_ = frame.add(platform::Shape::roundedRect(0, 0, kPanelWidth + 8, kPanelHeight + 8, 12));
    highlight_->setFilled(false);
    highlight_->setStrokeColor(cls::utils::colorOf(MyColorCode::get("SlotSelect")));
    highlight_->setStrokeWidth(4);
    highlight_->setPosition(p.x + kPanelLeft - 4, p.y + kPanelTop - 4);
    bar_ = frame.add(
        platform::Shape::rect(p.x + kPanelLeft, p.y + kBarTop, 2 * kPanelWidth + kPanelGap, kBarHeight));
    bar_->setFillColor({0, 0, 0, 0.6});
    bar_->setVisible(false);
    line_ = frame.add(labels.create({.text = "",
                                     .x = p.x + kPanelLeft + kPanelWidth + kPanelGap / 2,
                                     .y = p.y + kBarTop + 7,
                                     .size = 20,
                                     .align = cls::utils::Align::Center}));
    use_ = action_layout::addActionButton(client_, frame, client_.text.getName("UI", "TEXT_USE"),
                                          kButtonBottom, [this] {
                                              // The disabled state is checked here, since apply()
                                              // itself does not look at it.
                                              if (!use_->getDisabled()) apply();
                                          });
    use_->setDisable(true);
}

void UseElixir::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    frame.refreshBuilding();
    loadInventory();
}

void UseElixir::goBack() {
    client_.myLink.goTownFade();
}

const cls::utils::Label* UseElixir::panelLines(int panel) const {
    return panel == 1 || panel == 2 ? panels_[panel - 1].lines.get() : nullptr;
}

const cls::utils::Label* UseElixir::panelPrompt(int panel) const {
    return panel == 1 || panel == 2 ? panels_[panel - 1].prompt.get() : nullptr;
}

// No row gives none rather than 0, so that updateView() can skip the comparison with an elixir
// that is not there.
std::optional<int> UseElixir::elixirLevel(int elixirId) const {
    const auto row = items_.getElixir(elixirId);
    if (!row) return std::nullopt;
    return jsonInt32(*row, "enchantlv");
}

void UseElixir::loadInventory() {
    // The elixir choice goes at once, while the equipment choice stays until the fresh page can
    // confirm it.
    elixir_.reset();
    items_.getInventory(libs::model::InventoryCategory::Equipment, 0,
                        [this](const libs::service::ServiceValue& value) {
                            if (inventoryRefused(client_, value)) return;
                            equipmentPage_ = value.value();
                            // The second request starts only after the first has succeeded, and
                            // pagesArrived() needs both pages. A refusal at either step leaves the
                            // strip as it was.
                            items_.getInventory(libs::model::InventoryCategory::Elixirs, 0,
                                                [this](const libs::service::ServiceValue& second) {
                                                    if (inventoryRefused(client_, second)) return;
                                                    elixirPage_ = second.value();
                                                    pagesArrived();
                                                });
                        });
}

// Chosen item 120 in slot 7: a fresh entry with item 120 in slot 7 replaces the old copy and
// brings its current `ElixirId`; item 305 in slot 7, or no slot 7 at all, drops the choice.
void UseElixir::keepEquipmentInStep() {
    if (!equipment_) return;
    const int slot = jsonInt32(*equipment_, "Slot");
    const int itemId = control::Sort::itemIdOf(*equipment_);
    for (const json& entry : entriesOf(equipmentPage_)) {
        if (jsonInt32(entry, "Slot") != slot) continue;
        if (control::Sort::itemIdOf(entry) == itemId) {
            equipment_ = entry;
            return;
        }
        break;
    }
    equipment_.reset();
}

void UseElixir::pagesArrived() {
    keepEquipmentInStep();
    // Set directly, because tap(1) returns early when panel 1 is already active and would not
    // rebuild the strip.
    active_ = 1;
    highlight_->setPosition(panels_[0].view->x() - 4, panels_[0].view->y() - 4);
    rebuildStrip();
    updateView();
}

// Switching panels changes the strip only; both choices stay, though the selection frame is hidden
// until the next tap on a slot.
void UseElixir::tap(int panel) {
    if (panel == active_ || (panel != 1 && panel != 2)) return;
    active_ = panel;
    rebuildStrip();
    highlight_->setPosition(panels_[panel - 1].view->x() - 4, panels_[panel - 1].view->y() - 4);
}

void UseElixir::rebuildStrip() {
    auto frame = content();
    if (!frame) return;
    // The slots and the selection frame belong to the old strip, so they are let go together with
    // it.
    if (strip_) strip_->removeSelf();
    slots_.clear();
    select_.reset();
    const auto& p = frame->getPos();
    strip_ = frame->add(platform::ScrollView::create(
        client_.platform.loop, {.width = kStripWidth, .height = kSlotStep, .verticalScrollDisabled = true}));
    strip_->setPosition(p.x + (p.w - kStripWidth) / 2, p.y + kStripTop);
    // Sorted before the slots are made, because tapSlot() looks up `shown_` by the slot's place on
    // the strip.
    if (active_ == 1)
        shown_ = control::Sort::sortEquipment(entriesOf(equipmentPage_),
                                              [this](int id) { return items_.getItem(id); });
    else {
        shown_ = entriesOf(elixirPage_);
        control::Sort::sortMaterial(shown_);
    }
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        auto slot = control::SlotInven::create(client_.controls, client_.images, shown_[i]);
        slot->setPosition(kSlotStep * static_cast<double>(i), 0);
        // `i` is captured by value, so each slot keeps its own index after the loop.
        slot->addTapListener([this, i](const platform::TapEvent&) {
            tapSlot(i);
            return true;
        });
        strip_->content().insert(slot);
        slots_.push_back(slot);
    }
    // An empty category shows one blank slot, which gets no listener and is not counted in
    // `slots_`.
    if (shown_.empty())
        strip_->content().insert(control::SlotInven::create(client_.controls, client_.images));
    select_ = strip_->content().add(client_.controls.images.newImage(
        kSelectFrame, -1, -1, control::SlotInven::kSize + 2, control::SlotInven::kSize + 2));
    select_->setVisible(false);
    // The strip holds 920 / 92 = 10 slots without scrolling: 5 entries keep the width at 920, 12
    // entries need 1104.
    strip_->setScrollSize(std::max(kStripWidth, kSlotStep * static_cast<double>(shown_.size())), kSlotStep);
}

void UseElixir::tapSlot(std::size_t index) {
    if (index >= shown_.size()) return;
    client_.effects.play(libs::enum_::EffectType::SCROLLVIEW_SEL);
    // The frame is 2 larger than a slot, so it starts 1 before it: index 3 gives 275.
    select_->setPosition(kSlotStep * static_cast<double>(index) - 1, -1);
    select_->setVisible(true);
    select_->toFront();
    // The entry is copied, so the choice survives a rebuild of `shown_`.
    if (active_ == 1)
        equipment_ = shown_[index];
    else
        elixir_ = shown_[index];
    updateView();
}

void UseElixir::showIcon(Panel& panel, const json& itemId) {
    if (panel.icon) panel.icon->removeSelf();
    panel.icon = panel.view->add(client_.images.getItem(itemId, kIconSize, kIconSize));
    panel.icon->setPosition(14, 60);
}

void UseElixir::fillEquipment() {
    Panel& panel = panels_[0];
    // An entry whose item id is 0 counts as no choice, here and in updateView().
    const bool chosen = equipment_ && control::Sort::itemIdOf(*equipment_) != 0;
    panel.prompt->setVisible(!chosen);
    if (!chosen) {
        showIcon(panel, 0);
        panel.name->update("");
        panel.lines->update("");
        return;
    }
    const int itemId = control::Sort::itemIdOf(*equipment_);
    showIcon(panel, itemId);
    const json row = items_.getItem(itemId).value_or(json::object());
    const ItemTexts texts(client_.text);
    panel.name->update(cls::utils::jsonText(row, "name"), MyColorCode::itemGrade(jsonInt32(row, "grade")));
    std::string enchant = client_.text.getName("UI", "TEXT_ENCHANT") + " : ";
    const auto elixir = items_.getElixir(jsonInt32(*equipment_, "ElixirId"));
    // Equipment whose `ElixirId` has no elixir row is shown at level 0.
    enchant += elixir ? texts.elixirLevel(*elixir) : "Lv.0";
    panel.lines->update(texts.wearLevel(row) + "\n" + client_.text.getName("UI", "TEXT_SPACING_EFFECT") +
                        " : " + texts.effects(row) + "\n" + enchant);
}

void UseElixir::fillElixir() {
    Panel& panel = panels_[1];
    panel.prompt->setVisible(!elixir_);
    if (!elixir_) {
        showIcon(panel, 0);
        panel.name->update("");
        panel.lines->update("");
        return;
    }
    const int itemId = control::Sort::itemIdOf(*elixir_);
    showIcon(panel, itemId);
    const json row = items_.getItem(itemId).value_or(json::object());
    panel.name->update(cls::utils::jsonText(row, "name"));
    panel.lines->update(cls::utils::jsonText(row, "desc1"));
}

void UseElixir::updateView() {
    // The view starts out blocked, so returning early for a missing choice leaves the button
    // disabled and no refusal shown.
    bar_->setVisible(false);
    fillEquipment();
    fillElixir();
    use_->setDisable(true);
    line_->update("");
    const bool hasEquipment = equipment_ && control::Sort::itemIdOf(*equipment_) != 0;
    if (!hasEquipment || !elixir_) return;
    const int elixirId = control::Sort::itemIdOf(*elixir_);
    const int newLevel = elixirLevel(elixirId).value_or(0);
    const int presentId = jsonInt32(*equipment_, "ElixirId");
    const std::optional<int> present = elixirLevel(presentId);
    const json& building = client_.var.selectedBuilding.data;
    std::string refusal;
    // The first rule that applies gives the text. With the building at 5, a level 6 elixir is
    // refused; over a present level 4, a level 3 elixir is refused, and so is the same level 4
    // elixir again. Another elixir of level 4 passes, and without a present elixir only the
    // building rule counts.
    if (newLevel > jsonInt32(building, "MainLv"))
        refusal =
            client_.text.getDesc("UI", "TEXT_LOW_BUILDING_LV", {cls::utils::jsonText(building, "name")});
    else if (present && *present > newLevel)
        refusal = client_.text.getName("UI", "TEXT_ELIXIRUSE_LOWLEVEL");
    else if (present && *present == newLevel && presentId == elixirId)
        refusal = client_.text.getName("UI", "TEXT_ELIXIRUSE_SAMELEVEL");
    line_->update(refusal);
    bar_->setVisible(!refusal.empty());
    use_->setDisable(!refusal.empty());
}

void UseElixir::apply() {
    if (!equipment_ || !elixir_) return;
    // Blocks a second tap while the request is on its way.
    use_->setDisable(true);
    // Taken now, because the reply clears `elixir_` before the failure result is reported.
    const int usedLevel = elixirLevel(control::Sort::itemIdOf(*elixir_)).value_or(0);
    service_.useElixir(jsonInt32(*equipment_, "Slot"), jsonInt32(*elixir_, "Slot"),
                       [this, usedLevel](const libs::service::ServiceValue& value) {
                           if (client_.baseFunction.alertFailure(value)) return;
                           const json& reply = value.value();
                           elixir_.reset();
                           use_->setDisable(true);
                           // A reply that passes alertFailure() can still report an application
                           // that did not work; only a `Result` of 0 replaces the equipment entry.
                           const bool success = jsonInt(reply, "Result") == 0;
                           if (success && equipment_) {
                               // Built in the form of an inventory entry, keeping the slot, so
                               // that the panel can show the new item at once and
                               // keepEquipmentInStep() can look for it in the fresh page.
                               json applied = {{"Slot", (*equipment_)["Slot"]},
                                               {"Amount", equipment_->value("Amount", json(1))},
                                               {"Data", {{"Id", reply.value("ItemId", json(0))}}},
                                               {"ElixirId", reply.value("ElixirId", json(0))},
                                               {"ElixirEffValue", reply.value("EffValue", json(0))}};
                               equipment_ = std::move(applied);
                           }
                           loadInventory();
                           // After a success this reads the elixir id just taken from the reply.
                           // It is read before the id may be cleared below.
                           const int newLevel =
                               equipment_ ? elixirLevel(jsonInt32(*equipment_, "ElixirId")).value_or(0) : 0;
                           if (reply.contains("User"))
                               client_.masterData.update(cls::utils::jsonObject(reply, "User"));
                           // An effect value of 0 leaves the kept entry without an elixir,
                           // whatever the result was.
                           if (cls::utils::jsonNumber(reply, "EffValue") == 0 && equipment_)
                               (*equipment_)["ElixirId"] = 0;
                           if (success)
                               client_.results.USEELIXIR({{"Result", reply.value("Result", json(0))},
                                                          {"ItemId", reply.value("ItemId", json(0))},
                                                          {"elixirId", reply.value("ElixirId", json(0))},
                                                          {"effValue", reply.value("EffValue", json(0))},
                                                          {"amount", reply.value("Amount", json(0))},
                                                          {"effValue_now", newLevel}});
                           else
                               client_.results.USEELIXIRFAIL({{"Result", reply.value("Result", json(0))},
                                                              {"ItemId", reply.value("ItemId", json(0))},
                                                              {"effValue_now", usedLevel}});
                           // Redrawn last, after the entry's `ElixirId` is settled.
                           updateView();
                       });
}

}  // namespace ui::popup
