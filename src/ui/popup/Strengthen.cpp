/*
 * Shows the equipment list beside a pane for the chosen item and sends the enchant command. Data
 * arrives in a chain: updateView() fetches the equipment, loadMaterials() the materials, and
 * rebuildList() joins both into rows and chooses one. chooseRow() and setDirection() both end in
 * setRightView(), which works out the pane and the button from the chosen row, the direction and
 * the held amounts. enchant() leads to send(), whose reply starts the chain again after a short
 * delay. Rows and indexes are replaced by each rebuild, so the choice is carried across by the
 * slot number in lastSel_.
 */
#include "ui/popup/Strengthen.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/control/SlotFrame.hpp"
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

constexpr platform::Rect kList{24, 60, 520, 440};
constexpr double kPaneLeft = 570, kPaneWidth = 360;
constexpr double kSubtitleTop = 64, kTabsTop = 104, kFramesTop = 180, kFrameStep = 150, kFrameRowStep = 110;
constexpr double kFrameSize = 100, kRowTextLeft = 110, kRowTextSize = 18;
constexpr double kBarTop = 410, kBarHeight = 40;
constexpr double kButtonBottom = 24;
// The elixir families: an item carrying one of them is enchanted the other way only after a question.
constexpr int kAttackFirst = 8100, kAttackLast = 8301, kDefenceFirst = 8300, kDefenceLast = 8501;

}  // namespace

Strengthen::Strengthen(Client& client)
    : PopupScene(client.controls, "STRENGTHEN", {}),
      client_(client),
      items_(libs::model::ModelContext::of(client)),
      enchanting_(libs::model::ModelContext::of(client)) {}

// Both timer callbacks hold a raw this, so neither may fire once the screen is gone.
Strengthen::~Strengthen() {
    materialTimer_.cancel();
    reloadTimer_.cancel();
}

// Makes the widgets that stay for the life of the view. The list and the material widgets are not
// among them, since they depend on replies and are made again on each load.
void Strengthen::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    tabId_ = "off";  // a view made again after a purge starts as a new screen does
    const auto& p = frame.getPos();
    const auto& labels = client_.controls.labels;
    action_layout::addTitle(client_, frame, client_.text.getName("UI", "TEXT_ELIXIR"));
    // The backing is 8 larger than the list and starts 4 up and to the left, which leaves an even
    // border of 4.
    auto bg = frame.add(control::SlotBg::create(client_.controls, kList.width + 8, kList.height + 8));
    bg->setPosition(p.x + kList.x - 4, p.y + kList.y - 4);
    loading_ = frame.add(labels.create({.text = "Loading...",
                                        .x = p.x + kList.x + kList.width / 2,
                                        .y = p.y + kList.y + 8,
                                        .size = 22,
                                        .align = cls::utils::Align::Center}));
    loading_->setVisible(false);

    // Children of the pane use positions relative to it, so only the pane itself adds the frame's
    // position.
    pane_ = frame.add(platform::Group::create());
    pane_->setPosition(p.x + kPaneLeft, p.y);
    subtitle_ = pane_->add(labels.create({.text = "",
                                          .x = kPaneWidth / 2,
                                          .y = kSubtitleTop,
                                          .size = 24,
                                          .align = cls::utils::Align::Center}));
    attack_ = pane_->add(control::MyButton::create(client_.controls, control::MyButtonType::ATTACK_TAB,
                                                   client_.text.getName("UI", "TEXT_ATTACK")));
    attack_->setPosition(10, kTabsTop);
    attack_->addTapListener([this](const platform::TapEvent&) {
        setDirection("off");
        return true;
    });
    defence_ = pane_->add(control::MyButton::create(client_.controls, control::MyButtonType::DEFENSE_TAB,
                                                    client_.text.getName("UI", "TEXT_DEFENCE")));
    defence_->setPosition(kPaneWidth / 2, kTabsTop);
    defence_->addTapListener([this](const platform::TapEvent&) {
        setDirection("def");
        return true;
    });
    // Two columns and two rows: x is 10 or 180 and y is 180 or 290. setRightView() places the
    // material widgets with the same sums, so both must change together.
    for (int i = 0; i < kMaterials; ++i) {
        auto frameBox = pane_->add(control::SlotBg::create(client_.controls, kFrameSize + 60, kFrameSize));
        frameBox->setPosition(10 + (i % 2) * kFrameStep + (i % 2) * 20, kFramesTop + (i / 2) * kFrameRowStep);
    }
    // One bar serves two messages, a building level that is too low and the highest elixir level
    // reached; setRightView() sets the text before showing it.
    requirement_ = pane_->add(platform::Shape::rect(0, kBarTop, kPaneWidth, kBarHeight));
    requirement_->setFillColor({0, 0, 0, 0.6});
    requirementText_ =
        pane_->add(labels.create({.text = client_.text.getName("UI", "TEXT_LABORATORY_LOWLEVEL"),
                                  .x = kPaneWidth / 2,
                                  .y = kBarTop + 8,
                                  .size = 20,
                                  .align = cls::utils::Align::Center}));
    requirement_->setVisible(false);
    requirementText_->setVisible(false);
    enchant_ = action_layout::addActionButton(
        client_, frame, client_.text.getName("UI", "BUTTONDATA_ALCHEMY_ELIXIR"), kButtonBottom, [this] {
            // The handler tests the disabled state itself, because enchant() does not.
            if (!enchant_->getDisabled()) enchant();
        });
    // The button hangs on the frame and not on the pane, so the pane's left edge is added by hand.
    // Its height stays as addActionButton() set it.
    enchant_->setPosition(p.x + kPaneLeft + (kPaneWidth - enchant_->buttonWidth()) / 2, enchant_->y());
    enchant_->setDisable(true);
    attack_->setActivity(tabId_ == "off");
    defence_->setActivity(tabId_ == "def");
}

void Strengthen::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    frame.refreshBuilding();
}

// Loading starts here because the replies write into widgets that buildContent() has to make
// first.
void Strengthen::entered(control::BasePopup&, const platform::SceneParams&) {
    updateView();
}

// With -1 as the remembered slot, the next load chooses the first row instead of the item chosen
// before.
void Strengthen::stopRunning(control::BasePopup&) {
    if (loading_) loading_->setVisible(false);
    lastSel_ = -1;
}

void Strengthen::goBack() {
    client_.myLink.goTownFade();
}

int Strengthen::buildingLevel() const {
    return jsonInt32(client_.var.selectedBuilding.data, "MainLv");
}

// Id 0 stands for an item without an elixir and skips the lookup. An id with no elixir row also
// counts as level 0.
int Strengthen::elixirLevelOf(int elixirId) const {
    if (elixirId == 0) return 0;
    const auto row = items_.getElixir(elixirId);
    return row ? jsonInt32(*row, "enchantlv") : 0;
}

// Starts a full reload. The two requests run one after the other, as rebuildList() needs the
// equipment page in place when the materials arrive.
void Strengthen::updateView() {
    if (loading_) loading_->setVisible(true);
    if (enchant_) enchant_->setDisable(true);
    items_.getInventory(
        libs::model::InventoryCategory::Equipment, 0, [this](const libs::service::ServiceValue& value) {
            // A refused reply ends the chain, leaving the stored page and the list as they were.
            if (inventoryRefused(client_, value)) return;
            equipmentPage_ = value.value();
            // Cancelling first means that two quick reloads leave one pending materials request,
            // not two.
            materialTimer_.cancel();
            materialTimer_ =
                client_.platform.loop.timers().after(kMaterialDelayMs, [this] { loadMaterials(); });
        });
}

void Strengthen::loadMaterials() {
    items_.getInventory(libs::model::InventoryCategory::Materials, 0,
                        [this](const libs::service::ServiceValue& value) {
                            if (inventoryRefused(client_, value)) return;
                            rebuildList(value.value());
                        });
}

// The held amounts are filled first because choosing a row further down already reads them through
// setRightView().
void Strengthen::rebuildList(const json& materialPage) {
    held_.clear();
    // Several entries of one material: the later one counts.
    for (const json& entry : cls::utils::jsonArray(materialPage, "items"))
        held_[control::Sort::itemIdOf(entry)] = jsonInt(entry, "Amount");
    if (list_) list_->removeSelf();
    // The selection frame belongs to a row of the old list. Dropping it, and the chosen index
    // below, keeps chooseRow() from touching a row that no longer exists.
    if (selectFrame_) selectFrame_.reset();
    rows_.clear();
    chosen_.reset();
    auto frame = content();
    // Without a content frame there is nowhere to put the list, so the rebuild stops with no rows.
    if (!frame) return;
    const auto& p = frame->getPos();
    list_ = frame->add(platform::ScrollView::create(
        client_.platform.loop,
        {.width = kList.width, .height = kList.height, .horizontalScrollDisabled = true}));
    list_->setPosition(p.x + kList.x, p.y + kList.y);

    std::vector<json> entries;
    // Entries that are not objects are dropped before sorting, so the code below can read fields
    // from each one.
    for (const json& entry : cls::utils::jsonArray(equipmentPage_, "items"))
        if (entry.is_object()) entries.push_back(entry);
    entries = control::Sort::sortEquipment(entries, [this](int id) { return items_.getItem(id); });
    for (json& entry : entries) {
        Row row;
        row.slot = jsonInt32(entry, "Slot");
        row.elixirId = jsonInt32(entry, "ElixirId");
        row.elixirLevel = elixirLevelOf(row.elixirId);
        // Moved last, since the fields above are read from the entry and a moved JSON value no
        // longer holds them.
        row.entry = std::move(entry);
        rows_.push_back(std::move(row));
    }
    // The row with the remembered slot is chosen again, wherever sorting has put it. If that slot
    // is gone, nothing is chosen and the pane is emptied; only a remembered slot of -1 falls back
    // to the first row.
    std::optional<std::size_t> toChoose;
    // Views are made only after rows_ is complete, because makeRow() stores the view and its fill
    // in the row it is given.
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        list_->content().insert(makeRow(rows_[i], i));
        if (rows_[i].slot == lastSel_) toChoose = i;
    }
    if (lastSel_ == -1 && !rows_.empty()) toChoose = 0;
    // The scroll area is never shorter than the list: 3 rows need 420 and get 440, while 4 rows
    // get 560.
    list_->setScrollSize(std::nullopt, std::max(kList.height, kRowStep * static_cast<double>(rows_.size())));
    if (toChoose) {
        chooseRow(*toChoose);
    } else {
        subtitle_->update("");
        materials_.clear();
        for (const auto& widget : materialWidgets_) widget->removeSelf();
        materialWidgets_.clear();
        requirement_->setVisible(false);
        requirementText_->setVisible(false);
    }
    // Brings the chosen row into view with one row above it. With 10 rows, index 5 scrolls to
    // -560, which puts row 4 at the top; indexes 8 and 9 go to the bottom.
    const std::size_t index = toChoose.value_or(0);
    if (index == 0)
        list_->scrollToTop();
    else if (index + 2 >= rows_.size())
        list_->scrollToBottom();
    else
        list_->scrollToPosition(std::nullopt, -kRowStep * static_cast<double>(index - 1));
    loading_->setVisible(false);
}

// Must be given the element inside rows_ and not a copy, since chooseRow() later recolours the
// fill and attaches the selection frame through what is stored here.
std::shared_ptr<platform::Group> Strengthen::makeRow(Row& row, std::size_t index) {
    auto view = platform::Group::create();
    view->setPosition(0, kRowStep * static_cast<double>(index));
    row.fill = view->add(platform::Shape::roundedRect(0, 0, kList.width, kRowHeight, 8));
    row.fill->setFillColor(cls::utils::colorOf(MyColorCode::get("Basic")));
    const json& data = cls::utils::jsonObject(row.entry, "data");
    // An entry without item data asks for the image of id 0.
    auto icon = view->add(client_.images.getItem(data.value("id", json(0))));
    icon->setPosition(14, (kRowHeight - 80) / 2);
    const auto& labels = client_.controls.labels;
    const ItemTexts texts(client_.text);
    double y = 10;
    // Each call moves y down by 29, so the four lines stand at 10, 39, 68 and 97 within the row
    // height of 135.
    const auto line = [&](const std::string& text, std::optional<cls::utils::Rgb> color) {
        view->add(labels.create({.text = text,
                                 .x = kRowTextLeft,
                                 .y = y,
                                 .size = kRowTextSize,
                                 .color = color.value_or(MyColorCode::get("content"))}));
        y += 29;
    };
    line(cls::utils::jsonText(data, "name"), MyColorCode::itemGrade2nd(jsonInt32(data, "grade")));
    line(texts.wearLevel(data), std::nullopt);
    line(client_.text.getName("TOOLTIP", "EFFECT") + " : " + texts.effects(data), std::nullopt);
    std::string elixir =
        client_.text.getName("UI", "TEXT_ELIXIR") + " : Lv." + std::to_string(row.elixirLevel) + " ";
    // The effect is added only for a level above 0, and the elixir row is tested again before use.
    if (row.elixirLevel > 0)
        if (const auto e = items_.getElixir(row.elixirId))
            elixir += "(" + client_.text.getDesc("EFFECT", jsonInt(*e, "effect")) + ")";
    line(elixir, std::nullopt);
    // The listener keeps the index and not a reference to the row. The index holds because the
    // views and rows_ are replaced together.
    view->addTapListener([this, index](const platform::TapEvent&) {
        chooseRow(index);
        return true;
    });
    row.view = view;
    return view;
}

// The old row gets its plain colour back before chosen_ changes, and the pane is filled last
// because it reads chosen_. An index past the end changes nothing.
void Strengthen::chooseRow(std::size_t index) {
    if (index >= rows_.size()) return;
    if (chosen_ && *chosen_ < rows_.size())
        rows_[*chosen_].fill->setFillColor(cls::utils::colorOf(MyColorCode::get("Basic")));
    chosen_ = index;
    Row& row = rows_[index];
    // The slot is kept for the next reload, where the same item may stand at another index.
    lastSel_ = row.slot;
    row.fill->setFillColor(cls::utils::colorOf(MyColorCode::get("SlotSelect")));
    if (selectFrame_) selectFrame_->removeSelf();
    selectFrame_ = row.view->add(control::SlotSelect::create(client_.controls, kList.width, kRowHeight));
    setRightView();
}

// Works everything out afresh on each call, so it can follow any change of row or direction.
// Without a chosen row it leaves the pane alone.
void Strengthen::setRightView() {
    if (!chosen_ || *chosen_ >= rows_.size()) return;
    const Row& row = rows_[*chosen_];
    const int lv = row.elixirLevel;
    const std::string elixir = client_.text.getName("UI", "TEXT_ELIXIR");
    materials_.clear();
    for (const auto& widget : materialWidgets_) widget->removeSelf();
    materialWidgets_.clear();
    // The table is asked for the level to be reached, not the present one: an item at level 4
    // reads the row for level 5.
    const auto next = enchanting_.getEnchant(lv + 1);
    if (!next) {
        // Past the table's last level: the level reached and no way further.
        subtitle_->update(elixir + " Lv." + std::to_string(lv) + " (MAX)");
        enchant_->setDisable(true);
        requirementText_->update(client_.text.getName("UI", "TEXT_ENCHANT_MAX"));
        requirement_->setVisible(true);
        requirementText_->setVisible(true);
        return;
    }
    subtitle_->update(elixir + " Lv." + std::to_string(lv) + "->Lv." + std::to_string(lv + 1));
    // The text has to be set back here, because the branch for the highest level writes to the
    // same label.
    requirementText_->update(client_.text.getName("UI", "TEXT_LABORATORY_LOWLEVEL"));
    // The building level is the highest level that can be reached: with a building at 5, an item
    // at 4 may go to 5, but one at 5 is held back.
    const bool levelAllowed = lv < buildingLevel();
    // The level decides first, and the material loop below can only disable the button, never
    // enable it again.
    enchant_->setDisable(!levelAllowed);
    requirement_->setVisible(!levelAllowed);
    requirementText_->setVisible(!levelAllowed);
    for (int i = 1; i <= kMaterials; ++i) {
        const std::string n = std::to_string(i);
        // The direction is part of the key, as in "offstuff1" and "offamount1" or "defstuff4" and
        // "defamount4". Id 0 means the place is unused, and its frame stays empty because
        // positions follow i.
        const int itemId = jsonInt32(*next, tabId_ + "stuff" + n);
        if (itemId == 0) continue;
        Material m{.itemId = itemId, .needed = jsonInt(*next, tabId_ + "amount" + n)};
        // A material missing from the inventory keeps the default of 0 held.
        if (const auto it = held_.find(itemId); it != held_.end()) m.held = it->second;
        // Holding exactly the needed amount is enough: 5/5 passes, while 4/5 turns red and
        // disables the button.
        const bool short_ = m.held < m.needed;
        if (short_) enchant_->setDisable(true);
        auto widget = pane_->add(platform::Group::create());
        widget->setPosition(10 + ((i - 1) % 2) * (kFrameStep + 20),
                            kFramesTop + ((i - 1) / 2) * kFrameRowStep);
        auto icon = widget->add(client_.images.getItem(itemId, 60, 60));
        icon->setPosition(6, 6);
        const auto row = items_.getItem(itemId);
        const auto yellow = MyColorCode::get("YELLOW");
        widget->add(client_.controls.labels.create({.text = row ? cls::utils::jsonText(*row, "name") : "",
                                                    .x = 6,
                                                    .y = 70,
                                                    .size = 16,
                                                    .color = yellow}));
        m.amount = widget->add(
            client_.controls.labels.create({.text = std::to_string(m.held) + "/" + std::to_string(m.needed),
                                            .x = 72,
                                            .y = 24,
                                            .size = 20,
                                            .color = short_ ? MyColorCode::get("error") : yellow}));
        materialWidgets_.push_back(widget);
        materials_.push_back(std::move(m));
    }
}

// The text is both the tab's name and the key prefix in the enchant table, so it must be "off" or
// "def".
void Strengthen::setDirection(const std::string& tabId) {
    tabId_ = tabId;
    attack_->setActivity(tabId_ == "off");
    defence_->setActivity(tabId_ == "def");
    setRightView();
}

void Strengthen::enchant() {
    if (!chosen_ || *chosen_ >= rows_.size()) return;
    // Disabled before the question or the request goes out, so an immediate second tap starts
    // nothing.
    enchant_->setDisable(true);
    const int direction = tabId_ == "off" ? 0 : 1;
    const int elixirId = rows_[*chosen_].elixirId;
    // Both bounds are exclusive, so the ranges do not overlap although the constants do: 8101 to
    // 8300 is attack and 8301 to 8500 is defence. Id 0 falls in neither and raises no question.
    const bool attackElixir = elixirId > kAttackFirst && elixirId < kAttackLast;
    const bool defenceElixir = elixirId > kDefenceFirst && elixirId < kDefenceLast;
    // An item with elixir 8150 and the defence tab open leads to the question. Agreeing sends the
    // direction captured when it was asked; declining only enables the button again.
    if ((attackElixir && direction == 1) || (defenceElixir && direction == 0)) {
        client_.alert.doStrengthenChange(
            direction, [this, direction] { send(direction); }, [this] { enchant_->setDisable(false); });
        return;
    }
    send(direction);
}

void Strengthen::send(int direction) {
    // A copy is taken because rows_ may be rebuilt before the reply arrives, and the result
    // display needs the item as it was before enchanting.
    const json entry = chosen_ && *chosen_ < rows_.size() ? rows_[*chosen_].entry : json::object();
    // The item is named by its slot. The direction is cast straight to the service's enum, so 0
    // and 1 must match its attack and defence values.
    enchanting_.enchant(lastSel_, static_cast<libs::service::EnchantService::Kind>(direction),
                        [this, entry](const libs::service::ServiceValue& value) {
                            if (!client_.baseFunction.alertFailure(value)) {
                                const json& reply = value.value();
                                client_.results.ENCHANT(reply, entry);
                                // The stored user data is updated only when the reply carries a
                                // user part.
                                if (reply.contains("User"))
                                    client_.masterData.update(cls::utils::jsonObject(reply, "User"));
                            }
                            // The reload follows a failure as well as a success, so the list, the
                            // amounts and the button are worked out from fresh data either way.
                            reloadTimer_.cancel();
                            reloadTimer_ = client_.platform.loop.timers().after(kReloadDelayMs,
                                                                                [this] { updateView(); });
                        });
}

}  // namespace ui::popup
