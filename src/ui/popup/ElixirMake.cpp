/*
 * Lists the recipe scrolls of the materials inventory, compares the chosen recipe with the stock
 * and sends the request to make the elixir. load() builds the rows, select() and
 * refreshSelection() fetch the page again, and fill() draws the materials and decides whether the
 * button is enabled. make() sends the slot that fill() stored, and afterMaking() then either
 * updates the row or reloads the list. Replies arrive through callbacks, so indexes and the
 * popup's content are checked again when they do.
 */
#include "ui/popup/ElixirMake.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/control/SlotFrame.hpp"
#include "ui/control/SlotInven.hpp"
#include "ui/control/Sort.hpp"
#include "ui/popup/ActionScreenLayout.hpp"
#include "ui/popup/InventoryPage.hpp"
#include "ui/popup/MaterialPanes.hpp"

namespace ui::popup {

namespace {

namespace MyColorCode = libs::enum_::MyColorCode;
using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using nlohmann::json;

constexpr platform::Rect kList{24, 60, 520, 440};
constexpr int kMaterialFrames = 4;  // a recipe's materials fill the first three
// The four frames start at y 110, 200, 290 and 380 inside the popup; fill() uses the same top and
// step, so the materials land in them.
constexpr double kPaneLeft = 570, kPaneWidth = 360, kFrameTop = 110, kFrameStep = 90;

std::vector<json> entriesOf(const json& page) {
    std::vector<json> entries;
    // Elements that are not objects are dropped here, so callers can read fields without testing
    // each entry.
    for (const json& entry : cls::utils::jsonArray(page, "items"))
        if (entry.is_object()) entries.push_back(entry);
    return entries;
}

}  // namespace

// Maps a material's item id to the amount held. Items that are not elixir materials are ignored,
// and a material the player lacks has no key, so callers must use find() and not expect a zero
// entry.
std::map<int, int64_t> ElixirMake::stockOf(const json& materialPage) {
    std::map<int, int64_t> stock;
    for (const json& entry : entriesOf(materialPage)) {
        const int id = control::Sort::itemIdOf(entry);
        if (isElixirMaterial(id)) stock[id] = jsonInt(entry, "Amount");
    }
    return stock;
}

ElixirMake::ElixirMake(Client& client)
    : PopupScene(client.controls, "ELIXIRMAKE", {}),
      client_(client),
      items_(libs::model::ModelContext::of(client)),
      service_(libs::model::ModelContext::of(client)),
      recipes_(libs::model::ModelContext::of(client)) {}

void ElixirMake::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& p = frame.getPos();
    action_layout::addTitle(client_, frame, client_.text.getName("TITLE", "ALCHEMY_ELIXIR"));
    constexpr material_panes::Layout kPanes{.list = kList,
                                            .paneLeft = kPaneLeft,
                                            .paneWidth = kPaneWidth,
                                            .frameTop = kFrameTop,
                                            .frameStep = kFrameStep,
                                            .frames = kMaterialFrames};
    material_panes::addFrames(client_, frame, kPanes);
    noScroll_ = frame.add(client_.controls.labels.create({.text = client_.text.getName("UI", "NO_SCROLL"),
                                                          .x = p.x + kList.x + kList.width / 2,
                                                          .y = p.y + kList.y + 40,
                                                          .size = 22,
                                                          .align = cls::utils::Align::Center}));
    // Hidden until a reply has shown that there is no scroll; otherwise it would appear while the
    // page is still loading.
    noScroll_->setVisible(false);
    execute_ = material_panes::addExecuteButton(client_, frame, kPanes, [this] { make(); });
}

void ElixirMake::refresh(control::BasePopup&, const platform::SceneParams&) {
    load();
}

void ElixirMake::goBack() {
    client_.myLink.goTownFade();
}

// Starts from an empty screen: button, materials, rows and choice are all reset before the request
// goes out. While the reply is pending no old row can be tapped, and make() does nothing because
// there is no selection.
void ElixirMake::load() {
    execute_->setDisable(true);
    for (const auto& widget : materialWidgets_) widget->removeSelf();
    materialWidgets_.clear();
    materials_.clear();
    if (list_) list_->removeSelf();
    list_.reset();
    entries_.clear();
    selected_.reset();
    noScroll_->setVisible(false);
    items_.getInventory(
        libs::model::InventoryCategory::Materials, 0, [this](const libs::service::ServiceValue& value) {
            // A refused reply leaves the list empty and the button disabled, as set above.
            if (inventoryRefused(client_, value)) return;
            auto frame = content();
            // The reply may come when the popup has no content to draw into.
            if (!frame) return;
            std::vector<json> page = entriesOf(value.value());
            // Sorted before the rows are made, because a row's index in entries_ is also its place
            // on screen and the value its listener captures.
            control::Sort::sortMaterial(page);
            const auto& p = frame->getPos();
            list_ = frame->add(platform::ScrollView::create(
                client_.platform.loop,
                {.width = kList.width, .height = kList.height, .horizontalScrollDisabled = true}));
            list_->setPosition(p.x + kList.x, p.y + kList.y);
            for (const json& item : page) {
                const int id = control::Sort::itemIdOf(item);
                if (!isRecipeScroll(id)) continue;
                Entry entry{.itemId = id, .slot = jsonInt32(item, "Slot"), .amount = jsonInt(item, "Amount")};
                // Taken after the filter, so other materials leave no gaps: if the first and third
                // items are scrolls, they get index 0 and 1. The entry must be pushed in this same
                // pass, or the captured index would point to another row.
                const std::size_t index = entries_.size();
                const json row = items_.getItem(id).value_or(json::object());
                auto view = platform::Group::create();
                view->setPosition(0, kRowStep * static_cast<double>(index));
                auto fill = view->add(platform::Shape::roundedRect(0, 0, kList.width, kRowStep - 5, 8));
                fill->setFillColor(cls::utils::colorOf(MyColorCode::get("Basic")));
                auto icon = view->add(client_.images.getItem(id));
                icon->setPosition(8, 8);
                const auto& labels = client_.controls.labels;
                const auto content = MyColorCode::get("content");
                view->add(labels.create({.text = cls::utils::jsonText(row, "name"),
                                         .x = 100,
                                         .y = 12,
                                         .size = 20,
                                         .color = content}));
                view->add(labels.create({.text = cls::utils::jsonText(row, "desc1"),
                                         .x = 100,
                                         .y = 44,
                                         .size = 17,
                                         .color = content}));
                // The label is kept in the entry so that afterMaking() can change the amount
                // without building the list again.
                entry.amountLabel = view->add(
                    labels.create({.text = control::amountBadgeText(item), .x = 12, .y = 64, .size = 18}));
                view->addTapListener([this, index](const platform::TapEvent&) {
                    select(index);
                    return true;
                });
                list_->content().insert(view);
                entry.view = view;
                entries_.push_back(std::move(entry));
            }
            // Never less than the visible 440, so a short or empty list still fills its area.
            list_->setScrollSize(std::nullopt,
                                 std::max(kList.height, kRowStep * static_cast<double>(entries_.size())));
            noScroll_->setVisible(entries_.empty());
            // The label was added to the frame before the list and would otherwise lie beneath it.
            noScroll_->toFront();
        });
}

void ElixirMake::select(std::size_t index) {
    if (index >= entries_.size()) return;
    client_.effects.play(libs::enum_::EffectType::SCROLLVIEW_SEL);
    // With nothing selected the comparison is false, so a first tap goes on to the full refresh.
    if (selected_ == index) {
        // The page is asked again, and nothing more.
        items_.getInventory(libs::model::InventoryCategory::Materials, 0,
                            [](const libs::service::ServiceValue&) {});
        return;
    }
    refreshSelection(index, {});
}

// Fetches the materials page before drawing, so the amounts held are current and not those from
// the time the list was loaded. `then` runs only after an accepted reply, but also when fill()
// returned early, so it has to check its index itself.
void ElixirMake::refreshSelection(std::size_t index, std::function<void()> then) {
    items_.getInventory(libs::model::InventoryCategory::Materials, 0,
                        [this, index, then = std::move(then)](const libs::service::ServiceValue& value) {
                            if (inventoryRefused(client_, value)) return;
                            fill(index, value.value());
                            if (then) then();
                        });
}

void ElixirMake::fill(std::size_t index, const json& page) {
    // The list may have been reloaded while the page was on its way, which can leave the index
    // past the end.
    if (index >= entries_.size()) return;
    const std::map<int, int64_t> stock = stockOf(page);
    const json recipe = recipes_.getrecipe(entries_[index].itemId).value_or(json::object());
    for (const auto& widget : materialWidgets_) widget->removeSelf();
    materialWidgets_.clear();
    materials_.clear();
    bool satisfied = true;
    auto frame = content();
    if (!frame) return;
    const auto& p = frame->getPos();
    for (int i = 1; i <= kMaterials; ++i) {
        const std::string n = std::to_string(i);
        const int itemId = jsonInt32(recipe, "stuff" + n);
        // An id of 0 marks an unused place in the recipe.
        if (itemId == 0) continue;
        Material m{.itemId = itemId, .needed = jsonInt(recipe, "amount" + n)};
        if (const auto it = stock.find(itemId); it != stock.end()) m.held = it->second;
        // One shortage is enough to keep the button disabled: 3 held of 5 needed shows "3/5" and
        // clears the flag for the whole recipe.
        if (m.held < m.needed) satisfied = false;
        auto widget = frame->add(platform::Group::create());
        // Placed by the number of materials drawn so far, not by i: a recipe using only places 1
        // and 3 fills the frames at 110 and 200 without a gap.
        widget->setPosition(p.x + kPaneLeft,
                            p.y + kFrameTop + static_cast<double>(materials_.size()) * kFrameStep);
        auto icon = widget->add(client_.images.getItem(itemId, 64, 64));
        icon->setPosition(8, 8);
        const json row = items_.getItem(itemId).value_or(json::object());
        widget->add(client_.controls.labels.create(
            {.text = cls::utils::jsonText(row, "name"), .x = 90, .y = 12, .size = 20}));
        widget->add(client_.controls.labels.create(
            {.text = std::to_string(m.held) + "/" + std::to_string(m.needed), .x = 90, .y = 42, .size = 20}));
        materialWidgets_.push_back(widget);
        materials_.push_back(m);
    }
    execute_->setDisable(!satisfied);
    // The old marker is removed before a new one goes on the chosen row, so only one row is
    // marked.
    if (selectFrame_) selectFrame_->removeSelf();
    selectFrame_ =
        entries_[index].view->add(control::SlotSelect::create(client_.controls, kList.width, kRowStep - 5));
    // The selection and the slot are set together, so make() sends the slot of the row that is
    // marked.
    selected_ = index;
    slotToSend_ = entries_[index].slot;
}

void ElixirMake::make() {
    if (!selected_) return;
    // Disabled before sending, so a second tap cannot send the request again while the first is
    // pending. fill() enables it again if the materials still suffice.
    execute_->setDisable(true);
    service_.CreateElixir(slotToSend_, [this](const libs::service::ServiceValue& value) {
        // The result is shown only on success, but afterMaking() runs in both cases, so after a
        // failure the stock is read again and the button gets its proper state.
        if (!client_.baseFunction.alertFailure(value)) {
            const json& reply = value.value();
            // The user record is replaced only if the reply carries one.
            if (reply.contains("User")) client_.masterData.update(cls::utils::jsonObject(reply, "User"));
            client_.results.ELIXIRMAKE(
                {{"ItemId", reply.value("ItemId", json(0))}, {"amount", reply.value("Amount", json(0))}});
        }
        afterMaking();
    });
}

// Works in two steps: first the materials are fetched and drawn again, then the number of scrolls
// left is asked for. The index is copied at the start, so both callbacks deal with the same row
// even if the selection changes meanwhile.
void ElixirMake::afterMaking() {
    if (!selected_) return;
    const std::size_t index = *selected_;
    refreshSelection(index, [this, index] {
        if (index >= entries_.size()) return;
        items_.getItemAmount(entries_[index].itemId, [this, index](const libs::service::ServiceValue& value) {
            const auto amount = value.value().is_number() ? cls::utils::toInt64(value.value()) : std::nullopt;
            // A reply that is not a number leaves the row as it is.
            if (index >= entries_.size() || !amount) return;
            const int64_t left = *amount;
            if (left > 0) {
                entries_[index].amount = left;
                // A single scroll is shown without a number: 2 left gives "2", 1 left gives an
                // empty label.
                entries_[index].amountLabel->update(left > 1 ? std::to_string(left) : "");
                return;
            }
            execute_->setDisable(true);
            // The last scroll is used up, so the list is built anew without its row and the
            // selection is cleared.
            load();
        });
    });
}

}  // namespace ui::popup
