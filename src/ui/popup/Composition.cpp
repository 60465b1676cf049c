/*
 * Shows the recipes of one item level as a scrolling list, with the materials of the tapped recipe
 * beside it, and sends the craft request. Data flows from two chained inventory replies into an
 * index by item id, through the recipe check into entries_, and from the selected entry into the
 * panel, the button and toSend_. loadList() drops what belonged to the old list before it asks for
 * the new one. The chosen level lives outside the screen, in selectedCompose_, and is read when
 * the list is built.
 */
#include "ui/popup/Composition.hpp"

#include <limits>
#include <utility>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/ItemType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/control/SlotFrame.hpp"
#include "ui/control/Sort.hpp"
#include "ui/popup/ActionScreenLayout.hpp"
#include "ui/popup/InventoryPage.hpp"
#include "ui/popup/ItemTexts.hpp"
#include "ui/popup/MaterialPanes.hpp"

namespace ui::popup {

namespace {

namespace MyColorCode = libs::enum_::MyColorCode;
using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using nlohmann::json;

constexpr int kBlacksmith = 15;
constexpr platform::Rect kList{24, 120, 520, 380};
constexpr double kBoxLeft = 24, kBoxTop = 60, kBoxWidth = 160, kBoxRow = 44;
constexpr double kPaneLeft = 570, kPaneWidth = 360, kFrameTop = 110, kFrameStep = 100;

}  // namespace

// Works on its arguments alone. With 5 needed and two stacks without an elixir, Amount 2 in Slot 4
// and Amount 3 in Slot 9, held becomes 5, canMake stays true and slot gets 9.
Composition::Check Composition::getCanMake(const json& recipe, const InventoryIndex& index,
                                           const ElixirLevel& level) {
    Check check;
    for (int i = 1; i <= kMaterials; ++i) {
        const std::string n = std::to_string(i);
        const int itemId = jsonInt32(recipe, "stuff" + n);
        // An id of 0 is left out and the results close up: a recipe with only stuff1 and stuff3
        // gives two materials, shown in the first two frames.
        if (itemId == 0) continue;
        Check::Material material{.itemId = itemId, .needed = jsonInt(recipe, "stuff" + n + "cnt")};
        const auto held = index.find(itemId);
        if (held != index.end() && !held->second.empty()) {
            const std::vector<json>& stacks = held->second;
            const json* chosen = nullptr;
            for (const json& stack : stacks) {
                material.held += jsonInt(stack, "Amount");
                if (jsonInt(stack, "ElixirId") == 0) chosen = &stack;
            }
            if (!chosen) {
                // Reached when no stack is free of an elixir. Levels 4, 2, 2 pick the 4, then the
                // first 2; the strict comparison passes over the third. Without a level function
                // the levels count as 0 and the first stack is taken.
                int lowest = std::numeric_limits<int>::max();
                for (const json& stack : stacks) {
                    const int lv = level ? level(jsonInt32(stack, "ElixirId")) : 0;
                    if (lv < lowest) {
                        lowest = lv;
                        chosen = &stack;
                    }
                }
            }
            // A material that is not held adds no slot, so slot can be shorter than materials and
            // the two must not be matched by index.
            check.slot.push_back(jsonInt32(*chosen, "Slot"));
        }
        // canMake is only lowered here, so one short material settles it, and a recipe without
        // materials stays makeable.
        if (material.held < material.needed) check.canMake = false;
        check.materials.push_back(material);
    }
    return check;
}

Composition::Composition(Client& client, var::SelectedCompose& selectedCompose)
    : PopupScene(client.controls, "COMPOSITION", {}),
      client_(client),
      selectedCompose_(selectedCompose),
      items_(libs::model::ModelContext::of(client)),
      service_(libs::model::ModelContext::of(client)),
      recipes_(libs::model::ModelContext::of(client)) {}

void Composition::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    action_layout::addTitle(client_, frame, client_.text.getName("TITLE", "COMPOSE"));
    constexpr material_panes::Layout kPanes{.list = kList,
                                            .paneLeft = kPaneLeft,
                                            .paneWidth = kPaneWidth,
                                            .frameTop = kFrameTop,
                                            .frameStep = kFrameStep,
                                            .frames = kMaterials};
    material_panes::addFrames(client_, frame, kPanes);
    execute_ = material_panes::addExecuteButton(client_, frame, kPanes, [this] { compose(); });
    execute_->setDisable(true);
}

// The level box comes before the list because it fills in a missing level with the Blacksmith's;
// buildList() would otherwise fall back to level 1.
void Composition::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    frame.refreshBuilding();
    rebuildLevelBox();
    loadList();
}

void Composition::goBack() {
    client_.myLink.goTownFade();
}

// The first building of the type counts. The default of -1 keeps a record without a Type from
// matching, and the floor of 1 gives rebuildLevelBox() at least one level to add.
int Composition::blacksmithLevel() const {
    for (const json& building : cls::utils::jsonArray(client_.masterData.User, "Buildings"))
        if (jsonInt(building, "Type", -1) == kBlacksmith)
            return std::max(1, jsonInt32(building, "MainLv", 1));
    return 1;
}

void Composition::rebuildLevelBox() {
    auto frame = content();
    if (!frame) return;
    if (levelBox_) levelBox_->removeSelf();
    const auto& p = frame->getPos();
    levelBox_ = frame->add(
        control::ComboBox::create(client_.controls, p.x + kBoxLeft, p.y + kBoxTop, kBoxWidth, kBoxRow, 5));
    const int top = blacksmithLevel();
    // Highest level first: a Blacksmith of level 3 gives 3, 2, 1.
    for (int level = top; level >= 1; --level)
        levelBox_->addCombo(std::to_string(level) + client_.text.getName("UI", "TEXT_LEVER"), level,
                            [this, level](const platform::TapEvent&) {
                                selectedCompose_.select = level;
                                loadList();
                            });
    auto& select = selectedCompose_.select;
    if (!select)
        select = top;
    else
        levelBox_->setFocus(*select);
}

void Composition::clearMaterials() {
    for (const auto& widget : materialWidgets_) widget->removeSelf();
    materialWidgets_.clear();
    amounts_.clear();
}

// Until both replies are in there is no selection, nothing to send, and listReady_ is false, which
// tutorialStep() relies on. A refused reply ends the chain, leaving the list empty and a waiting
// onListLoaded_ for the next load.
void Composition::loadList() {
    execute_->setDisable(true);
    clearMaterials();
    if (list_) list_->removeSelf();
    list_.reset();
    entries_.clear();
    selected_.reset();
    toSend_.clear();
    listReady_ = false;
    items_.getInventory(libs::model::InventoryCategory::Materials, 0,
                        [this](const libs::service::ServiceValue& first) {
                            if (inventoryRefused(client_, first)) return;
                            // Copied and then captured by value, because the second reply may
                            // arrive after this callback has returned.
                            const json materials = first.value();
                            items_.getInventory(libs::model::InventoryCategory::Equipment, 0,
                                                [this, materials](const libs::service::ServiceValue& second) {
                                                    if (inventoryRefused(client_, second)) return;
                                                    buildList(materials, second.value());
                                                });
                        });
}

void Composition::buildList(const json& materials, const json& equipment) {
    auto frame = content();
    if (!frame) return;
    InventoryIndex index;
    // Page order matters to getCanMake(): for an item found in both pages, a piece of equipment
    // without an elixir wins over the material entries because it comes later.
    for (const json* page : {&materials, &equipment})
        for (const json& entry : cls::utils::jsonArray(*page, "items"))
            if (entry.is_object()) index[control::Sort::itemIdOf(entry)].push_back(entry);
    // An elixir without a row counts as level 0, so its stack is preferred to those of a higher
    // level.
    const ElixirLevel level = [this](int elixirId) {
        const auto row = items_.getElixir(elixirId);
        return row ? jsonInt32(*row, "enchantlv") : 0;
    };
    const auto& p = frame->getPos();
    // loadList() already took the old list off, but a quick change of level can leave two loads
    // under way; the later reply then replaces the list of the earlier one here.
    if (list_) list_->removeSelf();
    list_ = frame->add(platform::ScrollView::create(
        client_.platform.loop,
        {.width = kList.width, .height = kList.height, .horizontalScrollDisabled = true}));
    list_->setPosition(p.x + kList.x, p.y + kList.y);
    entries_.clear();
    for (const json& recipe : recipes_.getCompositionList(selectedCompose_.select.value_or(1))) {
        Entry entry;
        entry.itemId = jsonInt32(recipe, "itemid");
        entry.row = items_.getItem(entry.itemId).value_or(json::object());
        entry.check = getCanMake(recipe, index, level);
        entries_.push_back(std::move(entry));
    }
    // makeEntry() stores the view in the element it is given and its listener keeps the index, so
    // the rows are made once entries_ is complete.
    for (std::size_t i = 0; i < entries_.size(); ++i) list_->content().insert(makeEntry(entries_[i], i));
    // At least the visible height: 2 entries need 220 and get 380, while 5 entries get 550.
    list_->setScrollSize(std::nullopt,
                         std::max(kList.height, kRowStep * static_cast<double>(entries_.size())));
    // The list was added to the frame after the level box and would otherwise lie over its open
    // rows.
    if (levelBox_) levelBox_->toFront();
    listReady_ = true;
    // Emptied before the call, so the hook runs once. It comes last because select() needs the
    // finished entries and their views.
    if (auto hook = std::exchange(onListLoaded_, {})) hook();
}

std::shared_ptr<platform::Group> Composition::makeEntry(Entry& entry, std::size_t index) {
    auto view = platform::Group::create();
    view->setPosition(0, kRowStep * static_cast<double>(index));
    auto fill = view->add(platform::Shape::roundedRect(0, 0, kList.width, kRowStep - 5, 8));
    fill->setFillColor(entry.check.canMake ? cls::utils::colorOf(MyColorCode::get("Basic"))
                                           : platform::Color{0.55, 0.5, 0.4, 1});
    auto icon = view->add(client_.images.getItem(entry.itemId));
    icon->setPosition(12, 12);
    const auto& labels = client_.controls.labels;
    const ItemTexts texts(client_.text);
    const auto content = MyColorCode::get("content");
    view->add(labels.create({.text = cls::utils::jsonText(entry.row, "name"),
                             .x = 110,
                             .y = 10,
                             .size = 20,
                             .color = MyColorCode::itemGrade2nd(jsonInt32(entry.row, "grade"))}));
    view->add(labels.create({.text = client_.text.getName("UI", "TEXT_SLAT") + " : " +
                                     client_.text.getName("HEROSLOT", jsonInt(entry.row, "type")),
                             .x = 110,
                             .y = 42,
                             .size = 18,
                             .color = content}));
    view->add(labels.create(
        {.text = client_.text.getName("UI", "TEXT_EFFECT") + " : " + texts.allEffects(entry.row),
         .x = 110,
         .y = 70,
         .size = 18,
         .color = content}));
    view->addTapListener([this, index](const platform::TapEvent&) {
        if (selected_ != index) select(index);
        return true;
    });
    entry.view = view;
    return view;
}

// Sets the button, the slots to send and the panel from the entry's stored check, without asking
// for the inventory again. An index past the end is ignored, and an entry that cannot be made
// leaves toSend_ empty.
void Composition::select(std::size_t index, bool withSound) {
    if (index >= entries_.size()) return;
    if (withSound) client_.effects.play(libs::enum_::EffectType::SCROLLVIEW_SEL);
    const Entry& entry = entries_[index];
    execute_->setDisable(!entry.check.canMake);
    toSend_ = entry.check.canMake ? entry.check.slot : std::vector<int>{};
    clearMaterials();
    auto frame = content();
    if (!frame) return;
    const auto& p = frame->getPos();
    for (std::size_t i = 0; i < entry.check.materials.size(); ++i) {
        const auto& m = entry.check.materials[i];
        // The same comparison as in getCanMake(): with 2 held and 5 needed the icon is dimmed and
        // "2/5" takes the error colour.
        const bool short_ = m.held < m.needed;
        auto widget = frame->add(platform::Group::create());
        widget->setPosition(p.x + kPaneLeft, p.y + kFrameTop + static_cast<double>(i) * kFrameStep);
        auto icon = widget->add(client_.images.getItem(m.itemId, 70, 70));
        icon->setPosition(10, 10);
        if (short_) icon->setAlpha(0.4);
        const json row = items_.getItem(m.itemId).value_or(json::object());
        widget->add(
            client_.controls.labels.create({.text = cls::utils::jsonText(row, "name"),
                                            .x = 95,
                                            .y = 14,
                                            .size = 20,
                                            .color = MyColorCode::itemGrade(jsonInt32(row, "grade"))}));
        amounts_.push_back(widget->add(client_.controls.labels.create(
            {.text = std::to_string(m.held) + "/" + std::to_string(m.needed),
             .x = 95,
             .y = 46,
             .size = 20,
             .color = short_ ? MyColorCode::get("error") : MyColorCode::get("default")})));
        materialWidgets_.push_back(widget);
    }
    // The marker is a child of the row's view, so it scrolls along with the row.
    if (selectFrame_) selectFrame_->removeSelf();
    selectFrame_ = entry.view->add(control::SlotSelect::create(client_.controls, kList.width, kRowStep - 5));
    selected_ = index;
}

void Composition::compose() {
    if (!selected_) return;
    execute_->setDisable(true);
    service_.Composition(
        entries_[*selected_].itemId, toSend_, [this](const libs::service::ServiceValue& value) {
            // Enabled before the failure check so that a refused request can be sent again; after
            // a success loadList() disables it once more.
            execute_->setDisable(false);
            if (client_.baseFunction.alertFailure(value)) return;
            const json& reply = value.value();
            client_.masterData.update(cls::utils::jsonObject(reply, "User"));
            client_.results.COMPOSITION(
                {{"ItemId", reply.value("ItemId", json(0))}, {"Result", reply.value("Result", json(0))}});
            loadList();
        });
}

// Selects the first entry at once if the list is there, else leaves a hook for the next load; it
// starts no load itself.
void Composition::tutorialStep(int) {
    // Right after the step opened the screen, the list of this entry is not built yet.
    const bool entered = client_.platform.loop.scenes().currentSceneName() == kSceneName;
    if (entered && listReady_ && !entries_.empty()) {
        select(0, false);
        return;
    }
    // Once set, level 1 is kept by rebuildLevelBox() instead of being replaced by the
    // Blacksmith's, and the next buildList() uses it.
    selectedCompose_.select = 1;
    onListLoaded_ = [this] {
        if (!entries_.empty()) select(0, false);
    };
}

}  // namespace ui::popup
