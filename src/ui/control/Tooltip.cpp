/*
 * Builds item panels that float over a screen, with the current one tracked in `live_`. `item` and
 * `itemInfo` create a panel through `newPanel`, remove the previous one, write name and details,
 * then store the new panel in `live_` and return it. `item` also adds buttons and, when a worn
 * item is passed, a second panel and a line of stat differences. A pressed button sends a
 * `TooltipChange` to the panel's listeners before the panel closes. `usingItem_` is shared state
 * that alters texts, buttons and backdrop behaviour, so it is set before the content is written.
 */
#include "ui/control/Tooltip.hpp"

#include "cls/utils/JsonRead.hpp"
#include "cls/utils/NumberText.hpp"
#include "libs/enum/ItemType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "platform/display/Shapes.hpp"
#include "ui/control/TooltipStats.hpp"

namespace ui::control {

namespace ItemType = libs::enum_::ItemType;
using cls::utils::jsonField;
using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using cls::utils::Rgb;
using cls::utils::scalarText;

namespace {

const platform::Color kFrameColor = platform::Color::rgb255(58, 36, 18);
const platform::Color kFaceColor = platform::Color::rgb255(104, 66, 36);
constexpr double kFaceInset = 3;
constexpr double kRadius = 10;
// Both are fractions of the close button's own size: 0.4 of its height stands above the panel's
// top, and at most 0.2 of its width may pass the right edge of the content area.
constexpr double kCloseRaise = 0.4;
constexpr double kCloseOverhang = 0.2;
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kGain{0, 255, 0};
constexpr Rgb kLoss{255, 0, 0};
constexpr const char* kEffectKeys[] = {"effect1", "effect2", "effect3"};

enum class Kind { Equipment, Expendable, Other };

// A record without a `type` is tested as -1. Equipment is checked first, so it wins if both tests
// should hold.
Kind kindOf(const nlohmann::json& record) {
    const int type = jsonInt32(record, "type", -1);
    if (ItemType::isEquip(type)) return Kind::Equipment;
    if (ItemType::isExpendable(type)) return Kind::Expendable;
    return Kind::Other;
}

// The two rounded rectangles of a panel; the face swallows taps.
void addPanelShapes(platform::Group& into, double x, double y, double width, double height) {
    auto frame = into.add(platform::Shape::roundedRect(x, y, width, height, kRadius));
    frame->setFillColor(kFrameColor);
    auto face = into.add(platform::Shape::roundedRect(x + kFaceInset, y + kFaceInset, width - 2 * kFaceInset,
                                                      height - 2 * kFaceInset, kRadius));
    face->setFillColor(kFaceColor);
    face->addTapListener([](const platform::TapEvent&) { return true; });
}

// Only a number counts as present; a null or a text under the key is treated like a missing one.
bool present(const nlohmann::json& record, const char* key) {
    const nlohmann::json* value = jsonField(record, key);
    return value && value->is_number();
}

// A record without an amount stands for a single item, so prices multiplied by this stay
// unchanged.
double amountOf(const nlohmann::json& record) {
    return cls::utils::jsonNumber(record, "amount", 1);
}

}  // namespace

// Works on a copy of the list, so a listener added during a dispatch first hears the next one.
void TooltipGroup::dispatchChange(const TooltipChange& event) const {
    const auto listeners = listeners_;  // a listener may add another
    for (const auto& listener : listeners) listener(event);
}

std::string Tooltip::ui(const std::string& key) const {
    return c_.controls.text.getName("UI", key);
}

// Returns the height of the finished label, which lets callers stack lines by adding it to their
// `y`.
double Tooltip::addLabel(platform::Group& into, const std::string& text, double x, double y, double size,
                         Rgb color, double height) const {
    auto label = into.add(c_.controls.labels.create(
        {.text = text, .x = x, .y = y, .size = size, .color = color, .width = kTextWidth, .height = height}));
    return label->height();
}

// Makes the parts both kinds of panel share: backdrop, panel shapes and close button, centred in
// the content area. It leaves `live_` alone, so the caller must remove the old panel and register
// this one. The listeners capture `this`, so the `Tooltip` has to outlive the panels it makes.
std::shared_ptr<TooltipGroup> Tooltip::newPanel(double width, double height) {
    const double W = c_.controls.contentWidth(), H = c_.controls.contentHeight();
    auto tooltip = std::shared_ptr<TooltipGroup>(new TooltipGroup());
    tooltip->panel_ = {W / 2 - width / 2, H / 2 - height / 2};

    // Reaches one full content size past each side, so the screen stays covered when `sub` shifts
    // the whole group to the left.
    auto backdrop = tooltip->add(platform::Shape::rect(-W, -H, 3 * W, 3 * H));
    backdrop->setFillColor({0, 0, 0, 1});
    backdrop->setAlpha(kBackdropAlpha);
    backdrop->addTapListener([this](const platform::TapEvent&) {
        // While an item is being used, a tap beside the panel is swallowed and closes nothing; the
        // close button and the panel's own button still work.
        if (usingItem_) return true;
        removeAll();
        return false;  // the tap goes on to what lies below
    });
    backdrop->addTouchListener([this](const platform::TouchEvent& event) {
        if (usingItem_) return true;
        // A touch in the upper part closes the panel at once; further down, closing waits for the
        // tap listener.
        if (event.y < kUpperScreen) removeAll();
        return false;  // a list lower on the screen still scrolls
    });
    addPanelShapes(*tooltip, tooltip->panel_.x, tooltip->panel_.y, width, height);

    auto close = tooltip->add(MyButton::create(c_.controls, MyButtonType::CLOSE));
    const double bw = close->buttonWidth();
    double left = tooltip->panel_.x + width - bw / 2;
    // Pulls the button back when too much of it would leave the content area. With a content width
    // of 400 and a button 50 wide, `left` stops at 400 - 0.8 * 50 = 360, so 10 hang over.
    if (left + bw - W > kCloseOverhang * bw) left = W - (1 - kCloseOverhang) * bw;
    close->setPosition(left, tooltip->panel_.y - kCloseRaise * close->buttonHeight());
    close->addTapListener([this](const platform::TapEvent&) {
        removeAll();
        return true;
    });
    tooltip->close_ = close;
    return tooltip;
}

// Makes room for a comparison by moving the main panel left by `kSideShift` and placing an equal
// one the same distance right of the centre. The two therefore stand 2 * `kSideShift` apart.
// `item` fills `sub_` afterwards, so this must run before any worn details are added.
void Tooltip::sub(TooltipGroup& tooltip) {
    const double W = c_.controls.contentWidth(), H = c_.controls.contentHeight();
    tooltip.setX(tooltip.x() - kSideShift);
    // The side panel's group undoes the shift, so its coordinates are the screen's.
    auto side = tooltip.add(platform::Group::create());
    side->setX(kSideShift);
    addPanelShapes(*side, W / 2 - kWidth / 2 + kSideShift, H / 2 - kHeight / 2, kWidth, kHeight);
    tooltip.sub_ = side;
}

// Takes the tracked panel off the screen. With no panel, or one already gone, it does nothing, so
// repeated calls do no harm.
void Tooltip::removeAll() {
    if (auto shown = live_.lock()) shown->removeSelf();
    live_.reset();
}

// An explicit answer from the caller wins. Otherwise the shown hero's level decides: a record of
// `lv` 20 is refused at level 19 and accepted at 20. Without a hero to compare, everything counts
// as wearable.
bool Tooltip::isWearable(const nlohmann::json& record, std::optional<bool> wearable) const {
    if (wearable) return *wearable;
    const nlohmann::json* hero = c_.shownHero ? c_.shownHero() : nullptr;
    return !hero || jsonInt(record, "lv") <= jsonInt(*hero, "Lv");
}

// Yields none when the record has no numeric `ElixirId`, when no lookup was supplied, or when the
// lookup finds no row.
std::optional<platform::Row> Tooltip::elixirOf(const nlohmann::json& record) const {
    if (!present(record, "ElixirId") || !c_.elixirRow) return std::nullopt;
    return c_.elixirRow(jsonInt32(record, "ElixirId"));
}

std::string Tooltip::effectText(const nlohmann::json& row) const {
    const auto& text = c_.controls.text;
    std::string effect = text.getDesc("EFFECT", jsonInt(row, "effect1"));
    if (present(row, "effect2")) effect += ", " + text.getDesc("EFFECT", jsonInt(row, "effect2"));
    return effect;
}

// A record without a known elixir reads as level 0, so the line is never left blank.
std::string Tooltip::elixirText(const nlohmann::json& record) const {
    const auto elixir = elixirOf(record);
    if (!elixir) return "Lv.0";
    return "Lv." + scalarText(jsonInt(*elixir, "enchantlv")) + " (" +
           c_.controls.text.getDesc("EFFECT", jsonInt(*elixir, "effect")) + ")";
}

std::string Tooltip::slotLine(const nlohmann::json& row) const {
    return ui("TEXT_SLAT") + " : " + c_.controls.text.getName("HEROSLOT", jsonInt(row, "type"));
}

std::string Tooltip::levelLine(const nlohmann::json& row) const {
    return ui("TEXT_WEAR_LEVER") + " : " + scalarText(jsonInt(row, "lv"));
}

std::string Tooltip::priceLine(double price) const {
    return ui("TEXT_SALE_PRICE") + " : " + cls::utils::numberText(price);
}

// Equipment takes the colour of its grade, or white for a grade without one. Other items keep the
// ordinary label colour.
void Tooltip::addName(platform::Group& into, platform::Point corner, const nlohmann::json& row) const {
    Rgb color = cls::utils::kLabelColor;
    if (kindOf(row) == Kind::Equipment)
        color = libs::enum_::MyColorCode::itemGrade(jsonInt32(row, "grade")).value_or(kWhite);
    addLabel(into, cls::utils::jsonText(row, "name"), corner.x + kTextLeft, corner.y + kNameTop, kNameSize,
             color);
}

// `row` supplies slot, level and price, while `record` supplies effects and elixir. They are the
// same object for the main panel but differ for a worn item, whose own fields may replace those of
// its static row.
void Tooltip::addEquipmentInfo(platform::Group& into, platform::Point corner, const nlohmann::json& row,
                               const nlohmann::json& record, bool wearable) const {
    const double x = corner.x + kTextLeft;
    double y = corner.y + kInfoTop;
    y += addLabel(into, slotLine(row), x, y, kInfoSize, kWhite);
    y += addLabel(into, levelLine(row), x, y, kInfoSize,
                  wearable ? kWhite : libs::enum_::MyColorCode::get("error"));
    addLabel(into,
             ui("TEXT_EFFECT") + " : " + effectText(record) + " \n" + ui("TEXT_ELIXIR") + " : " +
                 elixirText(record) + " \n" + priceLine(cls::utils::jsonNumber(row, "sellprice")),
             x, y, kInfoSize, kWhite);
}

// For an item being used only the number received is shown. Otherwise the price covers the whole
// stack: 3 pieces at 50 read as 150.
void Tooltip::addOtherInfo(platform::Group& into, platform::Point corner,
                           const nlohmann::json& record) const {
    const double amount = amountOf(record);
    std::string text = cls::utils::jsonText(record, "desc1") + "\n";
    if (usingItem_)
        text += ui("TEXT_GET_NUMBER") + " : " + cls::utils::numberText(amount);
    else
        text += ui("TEXT_SALE_NUMBER") + " : " + cls::utils::numberText(amount) + " \n" +
                priceLine(cls::utils::jsonNumber(record, "sellprice") * amount);
    // Description and numbers form one text, so a longer description moves the numbers down by
    // itself.
    addLabel(into, text, corner.x + kTextLeft, corner.y + kInfoTop, kOtherInfoSize, kWhite, kTextWidth);
}

std::shared_ptr<TooltipGroup> Tooltip::item(const nlohmann::json& record, bool takeOff,
                                            std::optional<bool> wearable, const nlohmann::json* worn) {
    auto tooltip = newPanel(kWidth, kHeight);
    if (worn) sub(*tooltip);
    const bool canWear = isWearable(record, wearable);
    // Must be set before the details and buttons below, since `addOtherInfo` and `addButtons` both
    // read it.
    usingItem_ = cls::utils::jsonBool(record, "usingItem");
    // Removes the previous panel. `live_` may only take the new one after this call, or the new
    // panel would be dropped instead.
    removeAll();

    addName(*tooltip, tooltip->panel_, record);
    if (kindOf(record) == Kind::Equipment)
        addEquipmentInfo(*tooltip, tooltip->panel_, record, record, canWear);
    else
        addOtherInfo(*tooltip, tooltip->panel_, record);
    addButtons(*tooltip, record, takeOff, canWear);

    if (worn) {
        // The worn item may carry only its own fields, so name, slot and level come from the
        // static row when one is found and from the worn record otherwise.
        const auto row = c_.itemRow ? c_.itemRow(jsonInt32(*worn, "id")) : std::nullopt;
        const nlohmann::json& wornRow = row ? *row : *worn;
        // The worn record's own fields over its static row: effects and elixir as the hero wears it.
        nlohmann::json wornRecord = wornRow;
        if (worn->is_object()) wornRecord.update(*worn);
        // The side group's coordinates are those of the screen, so its text starts `kSideShift` to
        // the right of the main panel's corner.
        const platform::Point side{tooltip->panel_.x + kSideShift, tooltip->panel_.y};
        addName(*tooltip->sub_, side, wornRow);
        addEquipmentInfo(*tooltip->sub_, side, wornRow, wornRecord, true);
        tooltip->insert(differenceLine(record, *worn,
                                       {tooltip->panel_.x + kTextLeft, tooltip->panel_.y + kDifferenceTop}));
    }
    live_ = tooltip;
    return tooltip;
}

// The read-only variant: a panel of its own height without action buttons. It clears `usingItem_`,
// because a value left from an earlier `item` call would keep the backdrop from closing this
// panel.
std::shared_ptr<TooltipGroup> Tooltip::itemInfo(const nlohmann::json& record) {
    auto tooltip = newPanel(kWidth, kInfoHeight);
    removeAll();
    usingItem_ = false;
    addName(*tooltip, tooltip->panel_, record);
    std::string text;
    if (kindOf(record) == Kind::Equipment) {
        text = slotLine(record) + " \n" + levelLine(record) + " \n" + ui("TEXT_EFFECT") + " : " +
               effectText(record) + " \n" + ui("TEXT_ELIXIR") + " : " + elixirText(record) + " \n" +
               priceLine(cls::utils::jsonNumber(record, "sellprice"));
    } else {
        text = cls::utils::jsonText(record, "desc1") + "\n" +
               priceLine(cls::utils::jsonNumber(record, "sellprice") * amountOf(record));
    }
    addLabel(*tooltip, text, tooltip->panel_.x + kTextLeft, tooltip->panel_.y + kInfoTop, kInfoSize, kWhite,
             kTextWidth);
    live_ = tooltip;
    return tooltip;
}

// Picks the buttons by kind and situation and stores them on the panel. An item being used gets a
// single confirm button, except equipment shown for taking off, which keeps its release button.
void Tooltip::addButtons(TooltipGroup& tooltip, const nlohmann::json& record, bool takeOff, bool wearable) {
    const Kind kind = kindOf(record);
    if (usingItem_ && !(kind == Kind::Equipment && takeOff)) {
        tooltip.btnGet_ = addButton(tooltip, "BUTTON_CONFIRM", "get", kMiddleButton, record);
        return;
    }
    switch (kind) {
        case Kind::Equipment:
            if (takeOff) {
                tooltip.btnPutOn_ = addButton(tooltip, "BUTTON_RELEASE", "swap", kMiddleButton, record);
                return;
            }
            // An item the hero cannot wear still shows the button, but disabled; selling stays
            // possible.
            tooltip.btnPutOn_ = addButton(tooltip, "BUTTON_WEARING", "wear", kLeftButton, record, wearable);
            tooltip.btnSell_ = addButton(tooltip, "TEXT_SELL", "sell", kRightButton, record);
            return;
        case Kind::Expendable:
            tooltip.btnUsing_ = addButton(tooltip, "TEXT_USE", "use", kLeftButton, record);
            tooltip.btnSell_ = addButton(tooltip, "TEXT_SELL", "sell", kRightButton, record);
            return;
        case Kind::Other:
            tooltip.btnSell_ = addButton(tooltip, "TEXT_SELL", "sell", kMiddleButton, record);
            return;
    }
}

// Adds a button whose tap reports `command` to the panel's listeners. With `live` false it is
// disabled and gets no listener at all. The panel must already be owned by a shared pointer,
// because `shared_from_this` is called on it.
std::shared_ptr<MyButton> Tooltip::addButton(TooltipGroup& tooltip, const std::string& captionKey,
                                             const std::string& command, double left,
                                             const nlohmann::json& record, bool live) {
    auto button = tooltip.add(MyButton::create(c_.controls, MyButtonType::GREEN_NORMAL, ui(captionKey)));
    button->setPosition(tooltip.panel_.x + left, tooltip.panel_.y + kButtonsTop);
    if (!live) {
        button->setDisable(true);
        return button;
    }
    // The panel holds the button and the button holds its listener, so strong pointers here would
    // form a cycle and neither would be freed.
    std::weak_ptr<TooltipGroup> weakTooltip =
        std::static_pointer_cast<TooltipGroup>(tooltip.shared_from_this());
    std::weak_ptr<MyButton> weakButton = button;
    // The record is captured by value, so the caller's object may be gone by the time of the tap.
    button->addTapListener([this, weakTooltip, weakButton, command, record](const platform::TapEvent&) {
        if (auto shown = weakTooltip.lock()) {
            TooltipChange event;
            event.target = weakButton.lock();
            event.command = command;
            // Stays null for a record without a `Slot`.
            event.slot = jsonField(record, "Slot") ? record["Slot"] : nlohmann::json();
            event.item = record;
            shown->dispatchChange(event);
        }
        // Comes after the dispatch, so the listeners still find the panel and the button in place.
        removeAll();
        return true;
    });
    return button;
}

// Collects effect descriptions in key order, with the elixir's last. The two parameters are
// separate because a worn item's effects come from its static row while its elixir belongs to the
// worn record.
std::vector<std::string> Tooltip::effectsOf(const nlohmann::json& effects,
                                            const nlohmann::json& elixirOfRecord) const {
    const auto& text = c_.controls.text;
    std::vector<std::string> descriptions;
    for (const char* key : kEffectKeys)
        if (present(effects, key)) descriptions.push_back(text.getDesc("EFFECT", jsonInt(effects, key)));
    if (const auto elixir = elixirOf(elixirOfRecord); elixir && present(*elixir, "effect"))
        descriptions.push_back(text.getDesc("EFFECT", jsonInt(*elixir, "effect")));
    return descriptions;
}

// Compares the offered item with the worn one and joins the results into one coloured line. The
// offered item's effects go first, so a positive difference means a gain from changing.
std::shared_ptr<platform::Group> Tooltip::differenceLine(const nlohmann::json& record,
                                                         const nlohmann::json& worn,
                                                         platform::Point at) const {
    const auto row = c_.itemRow ? c_.itemRow(jsonInt32(worn, "id")) : std::nullopt;
    const auto differences = statDifferences(effectsOf(record, record), effectsOf(row ? *row : worn, worn));
    std::vector<cls::utils::ColoredPart> runs;
    for (const StatDifference& d : differences) {
        // The separator goes before every run but the first, so no comma trails at the end.
        if (!runs.empty()) runs.push_back({", ", kWhite});
        // The plus has to be written out here, while a loss takes its minus from the number
        // itself.
        if (d.difference > 0)
            runs.push_back({d.stat + "+" + cls::utils::numberText(d.difference), kGain});
        else
            runs.push_back({d.stat + cls::utils::numberText(d.difference), kLoss});
    }
    return c_.controls.labels.newEx(runs, at.x, at.y, kInfoSize, cls::utils::Align::Left);
}

}  // namespace ui::control
