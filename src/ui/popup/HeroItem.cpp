/*
 * Shows a hero's equipment beside a scrolling strip of inventory items and lets the player wear,
 * take off, use or sell them. A category choice goes through loadInven, whose reply is drawn by
 * setInvenItem; a tap on an item opens a tooltip, and the command chosen there is sent to the
 * server. Replies update masterData first, and the views are then rebuilt from it. The carousel,
 * currentHero_ and the selected hero's ListNumber have to stay in step, which setHero and
 * updateHeroList see to. The strip's scroll offset is remembered at a tap so that a reload returns
 * to the same spot.
 */
#include "ui/popup/HeroItem.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "cls/utils/NumberText.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/ItemType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/service/VipService.hpp"
#include "ui/control/Sort.hpp"
#include "ui/popup/InventoryPage.hpp"
#include "ui/popup/RosterOrigins.hpp"

namespace ui::popup {

namespace {

namespace ET = libs::enum_::EffectType;
namespace ItemType = libs::enum_::ItemType;
using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using nlohmann::json;

// The category buttons left to right: category and label.
struct CategoryButton {
    // The inventory category number. Button ids are this number plus 1, because tap and loadInven
    // count from 1.
    int category;
    const char* label;
};
// Screen order differs from category order: the second button is category 2 and the third is
// category 1. Code that looks for a button therefore compares the category and not the position.
constexpr std::array<CategoryButton, HeroItem::kCategories> kButtons{
    {{0, "TEXT_EQUIPMENT"}, {2, "TEXT_MATERIAL"}, {1, "TEXT_CONSUMPTION"}, {3, "TEXT_ELIXIR"}}};
// The equipment figure: slot number by place, upper row then lower row.
constexpr std::array<int, 6> kFigure{4, 0, 5, 2, 1, 3};
// The sound of wearing into each equipment slot.
constexpr std::array<int, 6> kWearSounds{ET::I_HEAD, ET::I_BODY,     ET::I_MAIN,
                                         ET::I_SUB,  ET::I_ACCESARY, ET::I_ACCESARY};

constexpr platform::Point kCarouselAt{10, 12};
constexpr double kPanelLeft = 30, kPanelTop = 160, kPanelLine = 30, kNameSize = 26, kValueSize = 22;
constexpr platform::Point kFigureAt{560, 40};
constexpr double kFigureStep = 120;
constexpr double kButtonsTop = 330, kButtonLeft = 20, kButtonGap = 4;
constexpr platform::Point kCountAt{780, 345};
constexpr platform::Point kExtendAt{870, 330};
constexpr platform::Point kStripAt{18, 415};
// The strip's offset is 0 at its left end and goes negative as the player scrolls right.
constexpr double kEmptyOffset = 0;

}  // namespace

// The tooltip's callbacks look up rows and the hero at the moment they are called, so a tooltip
// sees the hero shown then. With no hero they hand over a null pointer.
HeroItem::HeroItem(Client& client)
    : PopupScene(client.controls, "HEROITEM", {}),
      client_(client),
      service_(libs::model::ModelContext::of(client)),
      tooltip_({.controls = client.controls,
                .itemRow = [this](int id) { return service_.getItem(id); },
                .elixirRow = [this](int id) { return service_.getElixir(id); },
                .shownHero = [this]() -> const json* {
                    return currentHero_.is_object() ? &currentHero_ : nullptr;
                }}) {}

// Open tooltips carry listeners that call back into this scene, so they are removed before its
// members go.
HeroItem::~HeroItem() {
    tooltip_.removeAll();
}

void HeroItem::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& p = frame.getPos();
    // The origin is checked at the tap, so the tab leads back to whichever roster the player came
    // from.
    frame.addTab(control::TabType::TROOP, [this] {
        if (client_.var.selectedMilPopup.popupList == var::ORIGIN_HARDCORE_CORPS)
            client_.myLink.goHardcoreGatewayHero();
        else
            client_.myLink.goHerosList();
    });
    frame.addTab(control::TabType::ITEM);
    frame.addTab(control::TabType::EXPANSIONWAR, [this] { client_.myLink.goDispatch(); });

    const auto& labels = client_.controls.labels;
    // The running y puts the name at 160, the class at 196 and the three values at 226, 256 and
    // 286 below the frame's top.
    double y = p.y + kPanelTop;
    name_ = frame.add(labels.create({.text = "", .x = p.x + kPanelLeft, .y = y, .size = kNameSize}));
    y += kPanelLine + 6;
    class_ = frame.add(labels.create({.text = "", .x = p.x + kPanelLeft, .y = y, .size = kValueSize}));
    for (int row = 0; row < 3; ++row) {
        y += kPanelLine;
        values_.push_back(
            frame.add(labels.create({.text = "", .x = p.x + kPanelLeft, .y = y, .size = kValueSize})));
    }

    figure_ = frame.add(platform::Group::create());
    figure_->setPosition(p.x + kFigureAt.x, p.y + kFigureAt.y);
    // Slots are stored by slot number, not by place on screen, so that item lists and item types
    // can index them directly. Place 4, for instance, holds slot 1 and sits at (120, 120) within
    // the figure.
    equipment_.resize(kFigure.size());
    for (std::size_t place = 0; place < kFigure.size(); ++place) {
        auto slot = control::SlotHero::create(client_.images);
        slot->slot = kFigure[place];
        slot->setPosition(static_cast<double>(place % 3) * kFigureStep,
                          static_cast<double>(place / 3) * kFigureStep);
        // The listener belongs to the slot itself, so a shared pointer in it would keep the slot
        // alive for good.
        std::weak_ptr<control::SlotHero> weak = slot;
        slot->addTapListener([this, weak](const platform::TapEvent&) {
            if (auto tapped = weak.lock()) onEquipmentTap(*tapped);
            return true;
        });
        figure_->insert(slot);
        equipment_[static_cast<std::size_t>(slot->slot)] = slot;
    }

    // Buttons are as wide as their translated labels, so each one starts where the previous one
    // ended plus the gap.
    double left = p.x + kButtonLeft;
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        auto button = frame.add(control::MyButton::create(client_.controls, control::MyButtonType::RED,
                                                          client_.text.getName("UI", kButtons[i].label)));
        button->setPosition(left, p.y + kButtonsTop);
        left += button->buttonWidth() + kButtonGap;
        const int id = kButtons[i].category + 1;
        button->addTapListener([this, id](const platform::TapEvent&) {
            tap(id);
            return true;
        });
        categoryButtons_.push_back(button);
    }
    highlight(0);
    // This text stands only until setInvenItem writes the real numbers.
    count_ = frame.add(labels.create({.text = "999/999",
                                      .x = p.x + kCountAt.x,
                                      .y = p.y + kCountAt.y,
                                      .size = kValueSize,
                                      .align = cls::utils::Align::Right}));
    extend_ = frame.add(control::MyButton::create(client_.controls, control::MyButtonType::PLUS_GREEN));
    extend_->setPosition(p.x + kExtendAt.x, p.y + kExtendAt.y);
    extend_->addTapListener([this](const platform::TapEvent&) {
        extend();
        return true;
    });
    setHero();
}

// With heroes, updateView loads the equipment page and keeps the strip's offset; without them,
// tap(1) loads the same page from its left end.
void HeroItem::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    frame.checkTabActivity();
    if (heroCount() > 0) {
        updateView(false);
    } else {
        tap(1);
        updateHeroList();
        setHero();
    }
    // This runs after the equipment page has been requested, so the pending choice has the higher
    // request number and the equipment reply is dropped if it arrives later. The exchange empties
    // the field, so the choice is made once.
    if (const auto id = std::exchange(pendingTap_, std::nullopt)) tap(*id);
    callHook(client_.hooks.questHelperNew);
}

void HeroItem::stopRunning(control::BasePopup&) {
    tooltip_.removeAll();
}

int HeroItem::heroCount() const {
    const json& heroes = client_.masterData.Heroes;
    return heroes.is_array() ? static_cast<int>(heroes.size()) : 0;
}

// Gives null for a number outside the figure, and also before buildContent has filled the list.
control::SlotHero* HeroItem::equipmentSlot(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= equipment_.size()) return nullptr;
    return equipment_[static_cast<std::size_t>(slot)].get();
}

control::MyButton* HeroItem::categoryButton(int category) const {
    for (std::size_t i = 0; i < kButtons.size(); ++i)
        if (kButtons[i].category == category && i < categoryButtons_.size()) return categoryButtons_[i].get();
    return nullptr;
}

void HeroItem::highlight(int category) {
    for (std::size_t i = 0; i < categoryButtons_.size(); ++i)
        categoryButtons_[i]->setActivity(kButtons[i].category == category);
}

// Takes a category plus 1. Out-of-range ids are clamped exactly as in loadInven, so the lit button
// and the loaded page agree: 0 becomes category 0 and 9 becomes category 3. The offset is reset
// before loading because the reply scrolls to it.
void HeroItem::tap(int buttonId) {
    stripOffset_ = kEmptyOffset;
    tooltip_.removeAll();
    highlight(std::clamp(buttonId, 1, kCategories) - 1);
    loadInven(buttonId);
}

void HeroItem::tutorialStep(int action) {
    // Steps 610 to 613 choose the categories of the buttons left to right.
    const int place = action - 610;
    // Other tutorial actions are ignored. Action 611 is place 1, which is category 2, so its
    // button id is 3.
    if (place < 0 || place >= kCategories) return;
    const int id = kButtons[static_cast<std::size_t>(place)].category + 1;
    // A step that has just opened the screen chooses once the entry has loaded the equipment.
    if (client_.platform.loop.scenes().currentSceneName() != kSceneName)
        pendingTap_ = id;
    else
        tap(id);
}

void HeroItem::loadInven(std::optional<int> categoryPlusOne) {
    // category_ changes as soon as a page is asked for, shownCategory_ only when one is drawn.
    // After a refused reply the two can differ, and selling and extending go by the page on
    // screen.
    category_ = std::clamp(categoryPlusOne.value_or(1), 1, kCategories) - 1;
    const int request = ++pageRequest_;
    const int asked = category_;
    service_.getInventory(static_cast<libs::model::InventoryCategory>(asked), 0,
                          [this, request, asked](const libs::service::ServiceValue& value) {
                              // A page asked for before the latest one is not drawn.
                              if (request != pageRequest_) return;
                              // A refusal leaves the strip, its size and the selection as they
                              // were.
                              if (inventoryRefused(client_, value)) return;
                              const json& reply = value.value();
                              // The capacity of the inventory, shown after the slash in the count
                              // and used by extend to find the VIP grade needed.
                              invenSize_ = jsonInt32(reply, "size");
                              std::vector<json> items;
                              for (const json& entry : cls::utils::jsonArray(reply, "items"))
                                  if (entry.is_object()) items.push_back(entry);
                              setInvenItem(items, asked);
                          });
}

// Rebuilds the strip from nothing, so the selection is dropped along with the old slots. Without a
// frame nothing changes, shownCategory_ included.
void HeroItem::setInvenItem(const std::vector<json>& items, int category) {
    auto frame = content();
    if (!frame) return;
    if (strip_) strip_->removeSelf();
    invenSlots_.clear();
    selected_.reset();
    shownCategory_ = category;
    const auto& p = frame->getPos();
    strip_ = frame->add(platform::ScrollView::create(
        client_.platform.loop, {.width = kStripWidth, .height = kSlotStep, .verticalScrollDisabled = true}));
    strip_->setPosition(p.x + kStripAt.x, p.y + kStripAt.y);

    const double n = static_cast<double>(items.size());
    // A shorter page can leave the remembered offset beyond the end, for example after the last
    // item is sold while scrolled fully right. The offset is then pulled back until the last slot
    // meets the right edge.
    if (n * kSlotStep >= kStripWidth && stripOffset_ < -(n * kSlotStep - kStripWidth))
        stripOffset_ = -(n * kSlotStep - kStripWidth);
    // Equipment is sorted into a new list with the help of the item rows, while the other
    // categories are sorted in place, hence the copy.
    std::vector<json> ordered = items;
    if (category == 0)
        ordered = control::Sort::sortEquipment(items, [this](int id) { return service_.getItem(id); });
    else
        control::Sort::sortMaterial(ordered);

    for (std::size_t i = 0; i < ordered.size(); ++i) {
        auto slot = control::SlotInven::create(client_.controls, client_.images, ordered[i]);
        slot->setPosition(kSlotStep * static_cast<double>(i), 0);
        std::weak_ptr<control::SlotInven> weak = slot;
        slot->addTapListener([this, weak](const platform::TapEvent&) {
            if (auto tapped = weak.lock()) onInvenTap(tapped);
            return true;
        });
        strip_->content().insert(slot);
        invenSlots_.push_back(slot);
    }
    // An empty page still shows one blank slot. It gets no listener and is not put in invenSlots_,
    // so it can't be tapped or selected.
    if (ordered.empty())
        strip_->content().insert(control::SlotInven::create(client_.controls, client_.images));
    strip_->setScrollSize(std::max(kStripWidth, n * kSlotStep), kSlotStep);
    // Scrolling back comes after the size is set, since the offset refers to the full width of the
    // new content.
    strip_->scrollToPosition(stripOffset_, std::nullopt);
    // The first number counts entries, not pieces: a stack of 20 potions counts as 1.
    count_->update(std::to_string(ordered.size()) + "/" + std::to_string(invenSize_));
}

// Draws the given hero, or the carousel's selected one when the record is missing or has no
// ClassId. With no heroes currentHero_ becomes null, and that is what stops use, wear and takeOff
// from sending anything.
void HeroItem::setHero(const json* hero) {
    if (!carousel_ || carousel_->count() == 0) {
        currentHero_ = json();
        name_->update(client_.text.getName("UI", "TEXT_NOT_HERO"));
        class_->update("");
        for (const auto& label : values_) label->update("0(+0)");
        return;
    }
    if (!hero || !hero->is_object() || !hero->contains("ClassId")) {
        const int place = carousel_->selHero();
        // Storing the place lets updateHeroList open the next carousel on the same hero.
        client_.var.selectedHero.ListNumber = place;
        json& list = carousel_->data();
        if (!list.is_array() || place < 1 || static_cast<std::size_t>(place) > list.size()) return;
        hero = &list[static_cast<std::size_t>(place - 1)];
    }
    // A copy, so a later change to masterData does not reach it until setHero runs again.
    currentHero_ = *hero;
    const json& user = client_.masterData.User;
    std::string name = cls::utils::jsonText(currentHero_, "Name");
    // The -1 keeps a hero whose Id reads 0 from being marked as the default when the user record
    // has no DefHeroId.
    if (jsonInt(currentHero_, "Id") == jsonInt(user, "DefHeroId", -1))
        name += " (" + client_.text.getName("UI", "TEXT_DEFHERO") + ")";
    name_->update(name);
    const int classId = jsonInt32(currentHero_, "ClassId");
    class_->update(client_.text.getName("HEROCLS", classId) + " Lv." +
                       std::to_string(jsonInt(currentHero_, "Lv")) + " (" +
                       std::to_string(jsonInt(currentHero_, "Exp")) + "/" +
                       std::to_string(jsonInt(currentHero_, "ExpMax")) + ")",
                   libs::enum_::MyColorCode::heroClass(classId));
    // Base and item bonus are written side by side and not added up: 45 and 5 give "45(+5)".
    const auto pair = [](const json& base, const json& bonus) {
        return std::to_string(cls::utils::asInt(base)) + "(+" + std::to_string(cls::utils::asInt(bonus)) +
               ")";
    };
    // A missing list or a short one gives 0, so a hero without item bonuses shows (+0).
    const auto at = [](const json& list, std::size_t i) {
        return list.is_array() && i < list.size() ? list[i] : json(0);
    };
    const json& stat = cls::utils::jsonArray(currentHero_, "Stat");
    const json& statItem = cls::utils::jsonArray(currentHero_, "StatItem");
    values_[0]->update(
        client_.text.getName("UI", "TEXT_COMMAND") + " :" +
        pair(currentHero_.value("LeadershipMax", json(0)), currentHero_.value("LeadershipMaxItem", json(0))));
    values_[1]->update(client_.text.getName("UI", "TEXT_ATTACK") + " :" + pair(at(stat, 0), at(statItem, 0)));
    values_[2]->update(client_.text.getName("UI", "TEXT_DEFENCE") + " :" +
                       pair(at(stat, 1), at(statItem, 1)));
    setHeroItem(cls::utils::jsonArray(currentHero_, "Items"));
}

// The position in the list is the slot number. A slot whose entry is missing or not an object is
// emptied, which clears what the previous hero wore.
void HeroItem::setHeroItem(const json& items) {
    for (std::size_t n = 0; n < equipment_.size(); ++n) {
        if (items.is_array() && n < items.size() && items[n].is_object())
            equipment_[n]->setItem(items[n]);
        else
            equipment_[n]->setItem(std::nullopt);
    }
}

void HeroItem::updateView(bool keepList) {
    highlight(0);
    updateHeroList();
    // keepList is for a caller that has already asked for the page, as swapped does; a second
    // request would only replace the first.
    if (!keepList) loadInven(1);
    // updateHeroList returns before its own setHero when there are no heroes, so this call is what
    // writes the no-hero texts.
    setHero();
    // The figure is built once but the carousel is inserted anew each time, so the figure has to
    // be raised above it again.
    figure_->toFront();
}

void HeroItem::updateHeroList() {
    auto frame = content();
    if (!frame) return;
    // The carousel is replaced, not updated, and the new one starts at the stored ListNumber.
    // Callers that need to keep the selection must store it first.
    if (carousel_) carousel_->remove();
    const auto& p = frame->getPos();
    carousel_ = control::HeroFace::create(client_, {.heroData = &client_.masterData.Heroes,
                                                    .selHero = client_.var.selectedHero.ListNumber,
                                                    .updateDec = [this](platform::Group*) { setHero(); },
                                                    .posX = p.x + kCarouselAt.x,
                                                    .posY = p.y + kCarouselAt.y});
    frame->insert(carousel_);
    // The empty carousel is hidden but kept, and setHero recognises the no-hero case by its count
    // of 0.
    if (carousel_->count() == 0) {
        carousel_->setVisible(false);
        return;
    }
    setHero();
    frame->toFrontCloseButton();
}

// Joins the item's table row with what the inventory entry knows: its slot, elixir and amount, the
// last under a lower-case key. An id without a row still gives an object with these three fields.
// The entry must be a json object, since value() throws on anything else.
json HeroItem::prepare(const json& entry, int itemId) const {
    json item = service_.getItem(itemId).value_or(json::object());
    if (!item.is_object()) item = json::object();
    item["Slot"] = entry.value("Slot", json());
    item["ElixirId"] = entry.value("ElixirId", json(0));
    item["amount"] = entry.value("Amount", json(1));
    return item;
}

void HeroItem::rememberOffset() {
    if (strip_) stripOffset_ = strip_->contentPosition().x;
}

// wearable is left empty where the question does not arise, as for a worn item or one just
// obtained. Without a frame no tooltip opens and onChange is dropped.
void HeroItem::showTooltip(const json& item, bool takeOff, std::optional<bool> wearable, const json* worn,
                           std::function<void(const control::TooltipChange&)> onChange) {
    auto frame = content();
    if (!frame) return;
    auto shown = tooltip_.item(item, takeOff, wearable, worn);
    frame->insert(shown);
    shown->addChangeListener(std::move(onChange));
}

void HeroItem::onEquipmentTap(const control::SlotHero& slot) {
    rememberOffset();
    const auto& entry = slot.getItem();
    // An empty slot or an Id below 1 means nothing is worn there, so no tooltip opens.
    if (!entry || jsonInt(*entry, "Id") < 1) return;
    const int number = slot.slot;
    const json item = prepare(*entry, jsonInt32(*entry, "Id"));
    client_.effects.play(ET::SCROLLVIEW_SEL);
    // A worn item's tooltip has a single outcome, so the callback ignores the command and takes
    // the item off.
    showTooltip(item, true, std::nullopt, nullptr,
                [this, number](const control::TooltipChange&) { takeOff(number); });
}

void HeroItem::onInvenTap(const std::shared_ptr<control::SlotInven>& slot) {
    rememberOffset();
    tooltip_.removeAll();
    client_.effects.play(ET::SCROLLVIEW_SEL);
    // A second tap on the selected item only closes its tooltip and clears the mark. The selection
    // is a weak pointer, so it runs out by itself once the strip's slots are gone.
    if (selected_.lock() == slot) {
        slot->isSelect(false);
        selected_.reset();
        return;
    }
    if (auto previous = selected_.lock()) previous->isSelect(false);
    slot->isSelect(true);
    selected_ = slot;

    // The blank slot has no listener, so a tapped slot was made from an entry.
    const json& entry = *slot->entry();
    const json item = prepare(entry, control::Sort::itemIdOf(entry));
    if (carousel_) client_.var.selectedHero.ListNumber = carousel_->selHero();
    // False without a hero. Otherwise the hero's level must reach the item's: level 10 can't wear
    // an item of lv 12, while level 12 can.
    const bool wearable = currentHero_.is_object() && jsonInt(currentHero_, "Lv") >= jsonInt(item, "lv");
    const auto onChange = [this](const control::TooltipChange& change) { onCommand(change); };
    // The -1 keeps an item without a type from being read as type 0, which is an equipment slot.
    const int type = jsonInt32(item, "type", -1);
    if (ItemType::isEquip(type)) {
        // An equipment item's type is also its slot number, so this finds what the hero wears in
        // the same place. That item goes along to the tooltip; an Id of 0 counts as an empty slot.
        const auto& worn = equipment_[static_cast<std::size_t>(type)]->getItem();
        if (worn && jsonInt(*worn, "Id") != 0) {
            const json wornItem = prepare(*worn, jsonInt32(*worn, "Id"));
            showTooltip(item, false, wearable, &wornItem, onChange);
            return;
        }
    }
    showTooltip(item, false, wearable, nullptr, onChange);
}

void HeroItem::onCommand(const control::TooltipChange& change) {
    if (change.command == "sell")
        sell(change.item);
    else if (change.command == "use")
        use(change.item);
    else if (change.command == "wear")
        wear(change.item);
}

void HeroItem::sell(const json& item) {
    const int slot = jsonInt32(item, "Slot");
    // The whole stack is sold: 5 pieces at 120 show a price of 600. The price is only for the
    // dialog, as the request names just the category and the slot.
    const double price = cls::utils::jsonNumber(item, "sellprice") * cls::utils::jsonNumber(item, "amount");
    const std::string text =
        client_.text.getName("UI", "HEROITEM_SELL_DESC") + " : " + cls::utils::numberText(price);
    // Kept by value so that the sale and the reload stay with the page on which the dialog was
    // opened.
    const int category = shownCategory_;
    client_.alert.create(
        client_.alert.label(text),
        {client_.text.getName("UI", "TEXT_SELL"), client_.text.getName("UI", "BUTTON_CANCEL")},
        [this, slot, category](int index) {
            if (index != 1) return;
            service_.sellUserItem(
                static_cast<libs::model::InventoryCategory>(category), slot,
                [this, category](const libs::service::ServiceValue& value) {
                    if (client_.baseFunction.alertFailure(value)) return;
                    client_.masterData.update(cls::utils::jsonObject(value.value(), "User"));
                    client_.effects.play(ET::I_SELL);
                    loadInven(category + 1);
                });
        });
}

void HeroItem::use(const json& item) {
    // Using needs a hero to use the item on; without one nothing is sent.
    if (!currentHero_.is_object()) return;
    // Slot comes from the inventory entry by way of prepare, and the hero must be the one on
    // screen when the command is chosen.
    service_.useItem(jsonInt32(currentHero_, "Id"), jsonInt32(item, "Slot"),
                     [this](const libs::service::ServiceValue& value) {
                         if (client_.baseFunction.alertFailure(value)) return;
                         const json& reply = value.value();
                         client_.masterData.update(cls::utils::jsonObject(reply, "User"));
                         // 2 is the consumption page, category 1 plus 1.
                         loadInven(2);
                         const int itemId = jsonInt32(reply, "ItemId");
                         // Using an item may yield another one. Without an item id and a positive
                         // amount in the reply there is nothing to show, so the sound of use ends
                         // it.
                         if (itemId <= 0 || jsonInt(reply, "Amount") <= 0) {
                             client_.effects.play(ET::I_USE);
                             return;
                         }
                         // The mark is cleared because the tooltip that follows belongs to the
                         // item received and not to the one tapped.
                         if (auto previous = selected_.lock()) previous->isSelect(false);
                         selected_.reset();
                         client_.effects.play(ET::SCROLLVIEW_SEL);
                         json obtained = prepare(json{{"ElixirId", 0}, {"Amount", reply["Amount"]}}, itemId);
                         obtained["usingItem"] = true;
                         showTooltip(obtained, false, std::nullopt, nullptr,
                                     [](const control::TooltipChange&) {});
                     });
}

void HeroItem::wear(const json& item) {
    if (!currentHero_.is_object()) return;
    const int type = jsonInt32(item, "type");
    // The inventory slot says what to wear and the item's type says where, since types and
    // equipment slots share their numbers.
    service_.swapItem(jsonInt32(currentHero_, "Id"), jsonInt32(item, "Slot"), type,
                      [this, type](const libs::service::ServiceValue& value) {
                          if (client_.baseFunction.alertFailure(value)) return;
                          // The type comes from item data, so it is checked against the table
                          // before it is used as an index; a type outside it is worn without a
                          // sound.
                          if (type >= 0 && static_cast<std::size_t>(type) < kWearSounds.size())
                              client_.effects.play(kWearSounds[static_cast<std::size_t>(type)]);
                          swapped(value.value());
                      });
}

void HeroItem::takeOff(int equipmentSlot) {
    rememberOffset();
    // After the swap the equipment page is loaded. An offset remembered on another category's page
    // means nothing there, so the strip starts at its left end.
    if (category_ != 0) stripOffset_ = kEmptyOffset;
    if (!currentHero_.is_object()) return;
    // kTakeOff stands where wear passes an inventory slot, and equipmentSlot says which place to
    // empty.
    service_.swapItem(jsonInt32(currentHero_, "Id"), libs::service::HeroItemService::kTakeOff, equipmentSlot,
                      [this, equipmentSlot](const libs::service::ServiceValue& value) {
                          if (client_.baseFunction.alertFailure(value)) return;
                          equipment_[static_cast<std::size_t>(equipmentSlot)]->setItem(std::nullopt);
                          swapped(value.value());
                      });
}

// The order matters: the records are stored first because the rebuilt views read them, and the
// selected place is saved before updateView replaces the carousel that knows it. The page is
// requested here, hence the true.
void HeroItem::swapped(const json& reply) {
    client_.masterData.update(cls::utils::jsonObject(reply, "User"));
    client_.masterData.updateHeroesFrom(reply);
    loadInven(1);
    if (carousel_) client_.var.selectedHero.ListNumber = carousel_->selHero();
    updateView(true);
}

// The grade needed depends on the present capacity. If it is 3 and the player has 2, the VIP
// prompt for 3 opens; with 3 or more the extension dialog opens, and its callback reloads the page
// that was on screen.
void HeroItem::extend() {
    const libs::service::VipService vip(libs::model::ModelContext::of(client_));
    const int needed = vip.getInvenAddLv(invenSize_);
    const int category = shownCategory_;
    if (needed <= jsonInt(client_.masterData.User, "Vip"))
        client_.alert.invenAdd(category, [this, category] { loadInven(category + 1); });
    else
        client_.alert.doVipAction(needed);
}

// The place the player came from decides where closing leads. The fallback tries the previous
// scene and goes to the town if there is none, if it is this same screen or if the change is
// refused; the tests run left to right, so gotoScene is called only with a usable name.
void HeroItem::goBack() {
    roster::goCloseTarget(client_.myLink, roster::closeTargetFor(client_.var.selectedMilPopup.popupList),
                          [this] {
                              auto& scenes = client_.platform.loop.scenes();
                              const std::string previous = scenes.previousSceneName();
                              if (previous.empty() || previous == kSceneName ||
                                  !scenes.gotoScene(previous, platform::SceneEffect::Fade, 200))
                                  client_.myLink.goTownFade();
                          });
}

}  // namespace ui::popup
