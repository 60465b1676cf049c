/*
 * Builds the parts that trade screens share into a popup frame supplied by the caller, and turns
 * service replies and user records into counts, entries and texts. The free functions keep no
 * state; the list class does. There, show stores the texts and creates a scroll list,
 * buildRowsInView adds row objects in index order as the list moves, and tapRow moves the
 * selection or runs the caller's action. A row index is good until the next show or clear.
 */
#include "ui/popup/TradeWindow.hpp"

#include <algorithm>
#include <cmath>
#include "Client.hpp"

#include "cls/utils/JsonRead.hpp"
#include "cls/utils/NumberText.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/enum/svParam.hpp"
#include "libs/service/TradeService.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/native/NativeUi.hpp"

namespace ui::popup {

namespace {

constexpr double kChooserWidth = 200, kChooserRowHeight = 48;
constexpr int kChooserRows = 5;
constexpr double kGoodPicture = 40, kGoodNameGap = 8, kGoodNameSize = 24;
constexpr double kCellSize = 22, kCaptionSize = 22;
constexpr control::PagingButton::Positions kPagerButtons{60, 220, 400};
constexpr double kRowButtonInset = 8;
constexpr double kGoldIconSize = 36, kGoldSize = 26;
constexpr const char* kGoldIcon = "res/image/ui/ingame/ingame_icon_gold.png";
constexpr double kFieldRadius = 6, kFieldInset = 6;
constexpr double kMostRows = 1e15;  // far beyond any market, and exact in a double

libs::service::TradeService goodsReader(Client& client) {
    return libs::service::TradeService(libs::model::ModelContext::of(client));
}

}  // namespace

void addTradeTabs(Client& client, control::BasePopup& frame, control::TabType active) {
    using control::TabType;
    libs::utils::MyLink& link = client.myLink;
    const std::pair<TabType, std::function<void()>> tabs[] = {
        {TabType::TRADE_PURCHASE, [&link] { link.goTradePurchase(); }},
        {TabType::TRADE_BUY_LIST, [&link] { link.goTradeBuyList(); }},
        {TabType::TRADE_SALE, [&link] { link.goTradeSale(); }},
        {TabType::TRADE_SELL_LIST, [&link] { link.goTradeSellList(); }},
    };
    for (const auto& [tab, go] : tabs) frame.addTab(tab, tab == active ? std::function<void()>() : go);
}

// Reads the same list in the same order as tradeGoodsChooser, so the id at position 2 belongs to
// the chooser's third entry.
std::vector<int> tradeGoodsIds(Client& client) {
    std::vector<int> ids;
    for (const platform::Row& good : goodsReader(client).getRfeatureList())
        ids.push_back(cls::utils::jsonInt32(good, "id"));
    return ids;
}

std::shared_ptr<control::ComboBox> tradeGoodsChooser(Client& client, control::BasePopup& frame,
                                                     platform::Point at,
                                                     std::function<void(int goodsId)> onChoose,
                                                     control::ComboBox::Toggle toggle) {
    auto chooser = frame.add(control::ComboBox::create(client.controls, at.x, at.y, kChooserWidth,
                                                       kChooserRowHeight, kChooserRows, std::move(toggle)));
    for (const platform::Row& good : goodsReader(client).getRfeatureList()) {
        const int id = cls::utils::jsonInt32(good, "id");
        auto entry = platform::Group::create();
        entry->insert(client.images.getItem(id, kGoodPicture, kGoodPicture));
        entry->insert(client.labels.create({.text = cls::utils::jsonText(good, "name"),
                                            .x = kGoodPicture + kGoodNameGap,
                                            .y = (kGoodPicture - kGoodNameSize) / 2,
                                            .size = kGoodNameSize}));
        chooser->addComboObj(entry, id, [onChoose, id](const platform::TapEvent&, platform::DisplayObject&) {
            if (onChoose) onChoose(id);
        });
    }
    return chooser;
}

std::shared_ptr<control::PagingButton> tradePager(Client& client, control::BasePopup& frame, double top,
                                                  control::PagingButton::OnTap onFirst,
                                                  control::PagingButton::OnTap onLeft,
                                                  control::PagingButton::OnTap onRight) {
    const auto& p = frame.getPos();
    auto pager = frame.add(control::PagingButton::create(
        client.controls, 1, std::move(onFirst), std::move(onLeft), std::move(onRight), kPagerButtons));
    pager->setPosition(p.x + (p.w - control::PagingButton::kPlateWidth) / 2, top);
    return pager;
}

std::shared_ptr<cls::utils::Label> tradeGoldLabel(Client& client, control::BasePopup& frame,
                                                  platform::Point at) {
    frame.insert(client.imageEx.newImage(kGoldIcon, at.x, at.y, kGoldIconSize, kGoldIconSize));
    return frame.add(client.labels.create({.text = "",
                                           .x = at.x + kGoldIconSize + kGoodNameGap,
                                           .y = at.y + (kGoldIconSize - kGoldSize) / 2,
                                           .size = kGoldSize}));
}

std::string goldText(const nlohmann::json& user) {
    // Rounding comes before formatting, so 1234.9 is shown as 1234 and never as more gold than the
    // user has.
    const double gold = std::floor(cls::utils::jsonNumber(cls::utils::jsonObject(user, "Res"), "Gold"));
    return cls::utils::numberText(gold);
}

// Returns the native field without inserting it in the frame; just the plate goes there. The
// caller therefore shows, hides and keeps the field itself, while the plate stays visible with the
// frame.
std::shared_ptr<platform::TextInput> tradeNumberField(Client& client, control::BasePopup& frame,
                                                      platform::Rect box, double fontSize,
                                                      std::function<void(const std::string& text)> onEdit) {
    auto plate = platform::Shape::roundedRect(box.x, box.y, box.width, box.height, kFieldRadius);
    plate->setFillColor(platform::Color::rgb255(255, 250, 230));
    plate->setStrokeColor(platform::Color::rgb255(170, 128, 81));
    plate->setStrokeWidth(1);
    frame.insert(plate);
    platform::TextInputOptions options;
    options.x = box.x + kFieldInset;
    options.y = box.y;
    options.width = box.width - 2 * kFieldInset;
    options.height = box.height;
    options.fontSize = fontSize;
    options.hasBackground = false;
    options.inputType = platform::InputType::Number;
    auto input = client.platform.nativeUi.newTextField(options);
    input->setVisible(false);
    platform::NativeUi& ui = client.platform.nativeUi;
    // A submit gives up the focus and does not call onEdit. The listener refers to the native UI
    // object, which must outlive the field.
    input->setEditListener([&ui, onEdit = std::move(onEdit)](const platform::TextEditEvent& event) {
        if (event.phase == platform::EditPhase::Editing && onEdit) onEdit(event.text);
        if (event.phase == platform::EditPhase::Submitted) ui.setKeyboardFocus(nullptr);
    });
    return input;
}

void showPagerState(control::PagingButton& strip, const trade::TradePager& pager) {
    strip.setLeftDisable(pager.previousDisabled());
    strip.setRightDisable(pager.nextDisabled());
    strip.setPageNo(pager.page());
}

// Zero and no value differ for the caller: a numeric reply of 0 or less is an empty list, a reply
// that is no number gives no count at all.
std::optional<int64_t> tradeCount(const libs::service::ServiceValue& reply, const platform::Logger& log) {
    if (reply.value().is_number()) {
        const double rows = reply.value().get<double>();
        // Written as a negation so that NaN, for which a comparison with > is false, ends up at 0
        // with the negative values.
        if (!(rows > 0)) return 0;
        // The cap comes before the cast because converting a double outside the range of int64_t
        // is undefined. 1e20 gives 1e15, 2.7 gives 2 and 0.4 gives 0.
        return rows >= kMostRows ? static_cast<int64_t>(kMostRows) : static_cast<int64_t>(rows);
    }
    log.warn("a trade count that is no number", reply.value());
    return std::nullopt;
}

// Skipped entries close up, so [a, null, b] gives a at 0 and b at 1. An empty result does not tell
// an empty page from a failed one.
std::vector<nlohmann::json> tradePage(const libs::service::ServiceValue& reply) {
    std::vector<nlohmann::json> entries;
    if (!reply.value().is_array()) return entries;
    for (const nlohmann::json& entry : reply.value())
        if (entry.is_object()) entries.push_back(entry);
    return entries;
}

// onClose may run before this function returns, when the code has no text, so callers need their
// state settled before the call.
void showTradeError(Client& client, const platform::Logger& log, int code, std::function<void()> onClose) {
    if (!client.text.getText("ERROR", std::to_string(code))) {
        log.error("no error text for the code", code);
        if (onClose) onClose();
        return;
    }
    client.baseFunction.alert(client.text.getErrorMsg(code), std::move(onClose));
}

void tellTrade(Client& client, const std::string& text, std::function<void()> onConfirm) {
    client.alert.create(client.alert.label(text), {}, [onConfirm = std::move(onConfirm)](int) {
        if (onConfirm) onConfirm();
    });
}

std::string tradeGoodName(Client& client, int goodsId) {
    const auto row = goodsReader(client).getRfeatureName(goodsId);
    return row ? cls::utils::jsonText(*row, "name") : "";
}

// Draws the header straight into the frame, outside the scroll list, so clear and show leave it
// alone. Client and frame are kept by reference and must outlive the table.
TradeTable::TradeTable(Client& client, control::BasePopup& frame, Options options)
    : client_(client), frame_(frame), options_(std::move(options)) {
    const platform::Rect& box = options_.box;
    frame_.insert(client_.imageEx.newImage(options_.headerImage, box.x, box.y, box.width, kHeaderHeight));
    for (const Column& column : options_.columns)
        frame_.insert(client_.labels.create({.text = client_.text.getName("UI", column.captionKey),
                                             .x = box.x + column.centre,
                                             .y = box.y + (kHeaderHeight - kCaptionSize) / 2,
                                             .size = kCaptionSize,
                                             .align = cls::utils::Align::Center}));
}

// Rows, buttons and the selection shape sit inside the list's content, so taking the list out of
// the frame takes them along. The indexes restart with the emptied vectors.
void TradeTable::clear() {
    if (list_) list_->removeSelf();
    list_.reset();
    rows_.clear();
    buttons_.clear();
    cells_.clear();
    selection_.reset();
    selected_ = 0;
    builtRows_ = 0;
}

void TradeTable::show(const std::vector<std::vector<std::string>>& rows) {
    clear();
    const platform::Rect& box = options_.box;
    list_ = platform::ScrollView::create(
        client_.platform.loop,
        {.width = box.width,
         .height = listHeight(),
         .horizontalScrollDisabled = true,
         .friction = libs::enum_::svParam::friction(client_.platform.device.platformName()),
         .moved = [this] { buildRowsInView(); }});
    list_->setPosition(box.x, box.y + kHeaderHeight);
    cells_ = rows;
    rows_.resize(rows.size());
    if (options_.rowButton) buttons_.resize(rows.size());
    if (options_.selectable && !rows.empty()) {
        selection_ = platform::Shape::rect(0, 0, box.width, kRowHeight);
        selection_->setFillColor(platform::Color{0, 0, 0, 0});
        selection_->setStrokeColor(platform::Color::rgb255(200, 60, 20));
        selection_->setStrokeWidth(kFrameStroke);
        // The shape lies over the selected row, so it must let taps through to the plate and
        // button beneath.
        selection_->setHitTestable(false);
        list_->content().insert(selection_);
    }
    // Set from the full count, not from the rows built, so the scroll range is right from the
    // start: 10 rows give 520, the gap after the last one included.
    list_->setScrollSize(std::nullopt, static_cast<double>(rows.size()) * kRowPitch);
    buildRowsInView();
    // Comes after the build, because rows inserted later would cover the selection.
    placeFrame();
    frame_.insert(list_);
}

double TradeTable::listHeight() const {
    return options_.box.height - kHeaderHeight;
}

void TradeTable::buildRowsInView() {
    if (!list_) return;
    // The content's y goes negative as the list scrolls down, so this is the visible bottom edge
    // plus one more list height. A box 400 high leaves a list of 360: at the top 720 / 52 rounds
    // up to 14 rows, after scrolling 520 down 1240 / 52 gives 24.
    const double below = -list_->contentPosition().y + 2 * listHeight();
    // Pulling the list far past its top can make the value negative, and a negative double must
    // not be cast to an unsigned type; 0 then builds nothing.
    const auto wanted = static_cast<std::size_t>(std::max(0.0, std::ceil(below / kRowPitch)));
    const std::size_t built = builtRows_;
    while (builtRows_ < std::min(wanted, rows_.size())) buildRow(builtRows_++);
    // New rows go in above the selection shape, so it is raised again, but just when a row was
    // added.
    if (builtRows_ != built && selection_) selection_->toFront();
}

void TradeTable::buildRow(std::size_t i) {
    const platform::Rect& box = options_.box;
    const auto textColor = libs::enum_::MyColorCode::get("DARK_BROWN");
    auto row = platform::Group::create();
    row->setPosition(0, rowTop(i));
    auto plate = platform::Shape::rect(0, 0, box.width, kRowHeight);
    plate->setFillColor(platform::Color::rgb255(245, 236, 189));
    plate->setStrokeColor(platform::Color::rgb255(170, 128, 81));
    plate->setStrokeWidth(1);
    row->insert(plate);
    const std::vector<std::string>& cells = cells_[i];
    // Stops at the shorter of the two: missing cells leave their columns blank, and surplus cells
    // are not drawn.
    for (std::size_t c = 0; c < options_.columns.size() && c < cells.size(); ++c)
        row->insert(client_.labels.create({.text = cells[c],
                                           .x = options_.columns[c].centre,
                                           .y = (kRowHeight - kCellSize) / 2,
                                           .size = kCellSize,
                                           .color = textColor,
                                           .align = cls::utils::Align::Center}));
    if (options_.rowButton) {
        auto button = control::MyButton::create(client_.controls, *options_.rowButton);
        button->setPosition(box.width - button->buttonWidth() - kRowButtonInset,
                            (kRowHeight - button->buttonHeight()) / 2);
        // Takes the row index, not the selection, so the button works on an unselected row and
        // leaves selected_ as it is. onButton_ is read at the tap, so setActions may follow show.
        button->addTapListener([this, i](const platform::TapEvent&) {
            if (onButton_) onButton_(i);
            return true;
        });
        row->insert(button);
        buttons_[i] = button;
    }
    if (options_.selectable)
        plate->addTapListener([this, i](const platform::TapEvent&) {
            tapRow(i);
            return true;
        });
    list_->content().insert(row);
    rows_[i] = row;
}

// After show, the first tap on row 0 already runs the action, without the sound. The limit is the
// full row count, not builtRows_, so a call from code can select a row that is not built yet.
void TradeTable::tapRow(std::size_t index) {
    if (!options_.selectable || index >= rows_.size()) return;
    if (index == selected_) {
        if (onSelectedTap_) onSelectedTap_(index);
        return;
    }
    selected_ = index;
    placeFrame();
    client_.effects.play(libs::enum_::EffectType::SCROLLVIEW_SEL);
}

void TradeTable::placeFrame() {
    if (!selection_ || selected_ >= rows_.size()) return;
    selection_->setPosition(0, rowTop(selected_));
    selection_->toFront();
}

platform::DisplayObject* TradeTable::row(std::size_t index) const {
    return index < builtRows_ ? rows_[index].get() : nullptr;
}

// The second test covers tables without a row button, where buttons_ stays empty while builtRows_
// grows.
control::MyButton* TradeTable::rowButton(std::size_t index) const {
    return index < builtRows_ && index < buttons_.size() ? buttons_[index].get() : nullptr;
}

}  // namespace ui::popup
