/*
 * Runs the item shop popup, from the category tabs through the item list and detail panel to the
 * purchase. Showing a tab loads its rows, draws them and selects the first; selecting a row stores
 * a Selection and fills the detail panel; buying takes that Selection through a confirmation, a
 * check of what is held, the service call and the update of the local user data. The row data and
 * the row views run in parallel, so one index addresses both. The balances on screen are read from
 * masterData.User, so they have to be refreshed after it changes.
 */
#include "ui/popup/Shop.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/service/HeroItemService.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/display/Shapes.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PopupTab.hpp"

namespace ui::popup {

using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using cls::utils::jsonText;
using nlohmann::json;
namespace EffectType = libs::enum_::EffectType;

namespace {

// The static empty string gives the returned reference something lasting to refer to while the
// label is still null; a temporary would dangle.
const std::string& textOf(const std::shared_ptr<cls::utils::Label>& label) {
    static const std::string none;
    return label ? label->text() : none;
}

}  // namespace

Shop::Shop(Client& client)
    : PopupScene(client.controls, "SHOP", {}),
      client_(client),
      shop_(libs::model::ModelContext::of(client)),
      scroll_([&client](int effect) { client.effects.play(effect); }) {}

const std::string& Shop::title() const {
    return textOf(title_);
}
const std::string& Shop::description() const {
    return textOf(desc_);
}
const std::string& Shop::coinText() const {
    return textOf(coin_);
}
const std::string& Shop::honorText() const {
    return textOf(honor_);
}

void Shop::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& text = client_.text;
    const auto& p = frame.getPos();
    tabs_.clear();
    // tabs_ has to follow the order of kTabs, because showTab uses one index for both. The index
    // is captured by value, so each tab keeps its own after the loop.
    for (std::size_t i = 0; i < kTabs.size(); ++i)
        tabs_.push_back(frame.addTab(kTabs[i].type, [this, i] { showTab(i); }));
    title_ = frame.add(client_.labels.create({.text = "", .x = p.x + kListLeft, .y = p.y + 20, .size = 28}));

    // What is held, and the way to buy gems.
    const double left = p.x + kDetailLeft;
    // Places an icon at x and a right-aligned number anchored 100 further on, and returns the
    // label for updateView. With left at p.x + 480, the coin icon sits at p.x + 540 and its number
    // is anchored at p.x + 640, just before the honour icon at p.x + 650.
    const auto held = [&](const char* icon, double x) {
        auto image = client_.images.getResIcon(icon);
        image->setPosition(x, p.y + 14);
        frame.insert(image);
        return frame.add(client_.labels.create({.text = "",
                                                .x = x + 100,
                                                .y = p.y + 22,
                                                .size = kPriceSize,
                                                .align = cls::utils::Align::Right}));
    };
    frame.insert(client_.labels.create({.text = "보유량", .x = left - 16, .y = p.y + 22, .size = kDescSize}));
    coin_ = held("coin", left + 60);
    honor_ = held("honor", left + 170);
    auto charge = control::MyButton::create(client_.controls, control::MyButtonType::BLUE_CHARGE,
                                            text.getName("UI", "TEXT_CHARGE"));
    charge->setScale(0.5, 0.5);
    charge->setPosition(left + 290, p.y + 10);
    charge->addTapListener([this](const platform::TapEvent&) {
        // Set before the scene change, so the charge type is already in place when the charge
        // scene opens.
        client_.var.chargeInfo.type = var::ChargeInfo::kForOneself;
        client_.myLink.goCharge({});
        return true;
    });
    frame.insert(charge);

    // The detail panel.
    auto panel = platform::Shape::roundedRect(left, p.y + kListTop, kDetailWidth, kListHeight, 10);
    panel->setFillColor(platform::Color::rgb255(40, 30, 20, 180));
    frame.insert(panel);
    // Children of this group use coordinates relative to the panel's top left corner, so selectRow
    // can place the picture and the price without knowing the popup's position.
    auto detail = platform::Group::create();
    detail->setPosition(left, p.y + kListTop);
    frame.insert(detail);
    detail_ = detail;
    name_ = detail->add(client_.labels.create({.text = "", .x = 120, .y = 24, .size = kNameSize}));
    desc_ = detail->add(client_.labels.create(
        {.text = "", .x = 20, .y = 130, .size = kDescSize, .width = kDetailWidth - 40, .height = 0}));
    auto buyButton = control::MyButton::create(client_.controls, control::MyButtonType::GREEN,
                                               text.getName("UI", "TEXT_BUY"));
    buyButton->setPosition((kDetailWidth - buyButton->buttonWidth()) / 2,
                           kListHeight - buyButton->buttonHeight() - 14);
    buyButton->addTapListener([this](const platform::TapEvent&) {
        buy();
        return true;
    });
    detail->insert(buyButton);
    // Comes last because showTab writes to title_ and, through selectRow, to name_, desc_ and
    // detail_, which must exist by then.
    showTab(shownTab_);
}

// Integer division maps 700 to 709 to tab 0 and 710 to 719 to tab 1; 740 gives 4 and is ignored.
// The lower bound is needed because division truncates toward zero: 695 would give -5 / 10 = 0 and
// open the first tab.
void Shop::tutorialStep(int action) {
    constexpr int kFirstStep = 700, kStepGap = 10;
    const int tab = (action - kFirstStep) / kStepGap;
    if (action >= kFirstStep && tab < static_cast<int>(kTabs.size())) showTab(static_cast<std::size_t>(tab));
}

// Drops the views held here before the base class tears down the scene. With selection_ empty, buy
// and purchase return at once, and with both row lists empty selectRow rejects every index.
void Shop::destroy(platform::Group& view) {
    shownTab_ = 0;
    selection_.reset();
    rows_.clear();
    rowViews_.clear();
    list_.reset();
    highlight_.reset();
    tabs_.clear();
    PopupScene::destroy(view);
}

// Re-reads only the balances; the list and the selection stay as showTab and selectRow left them.
void Shop::refresh(control::BasePopup&, const platform::SceneParams&) {
    updateView();
}

void Shop::goBack() {
    client_.myLink.goTownFade();
}

void Shop::updateView() {
    const json& user = client_.masterData.User;
    if (coin_) coin_->update(std::to_string(jsonInt(user, "Coin")));
    if (honor_) honor_->update(std::to_string(jsonInt(user, "Point")));
}

// An index outside kTabs is ignored. The tab, the title and the rows are updated even without a
// frame; only the drawing below needs one.
void Shop::showTab(std::size_t tab) {
    if (tab >= kTabs.size()) return;
    client_.effects.play(EffectType::C_OPEN);
    shownTab_ = tab;
    if (title_) title_->update(client_.text.getName("UI", kTabs[tab].title));
    rows_ = shop_.getItemList(kTabs[tab].category);

    auto* frame = content();
    if (!frame) return;
    const auto& p = frame->getPos();
    // The old list has to leave its parent before the pointer is replaced, or it would stay on the
    // frame under the new one. The highlight belonged to one of the old rows, so it is dropped too
    // and selectRow makes a new one.
    if (list_) list_->removeSelf();
    rowViews_.clear();
    highlight_.reset();
    list_ = platform::ScrollView::create(
        client_.platform.loop,
        {.width = kListWidth,
         .height = kListHeight,
         .horizontalScrollDisabled = true,
         .friction = libs::enum_::svParam::friction(client_.platform.device.platformName()),
         .listener = [this](const platform::ScrollEvent& event) { scroll_.listener(event.phase); }});
    list_->setPosition(p.x + kListLeft, p.y + kListTop);
    frame->insert(list_);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        auto view = rowView(rows_[i], i);
        // Rows are a fixed 96 + 8 = 104 apart, so the row with index 2 starts at 208.
        view->setPosition(0, static_cast<double>(i) * (kRowHeight + kRowGap));
        list_->content().insert(view);
        rowViews_.push_back(view);
    }
    if (!rows_.empty()) {
        // Clearing the selection makes row 0 count as newly selected, even if index 0 was also
        // selected on the tab before.
        selection_.reset();
        selectRow(0);
    }
    // The new list was inserted above the tabs, so they are raised again, the shown one ending up
    // as the only active tab. The close button is raised last to stay on top of them.
    for (const auto& button : tabs_) {
        button->setActivity(false);
        button->toFront();
    }
    tabs_[tab]->setActivity(true);
    if (auto* close = frame->closeButton()) close->toFront();
}

// A non-zero saleprice makes it a gem price; otherwise the honour points apply. A row with
// saleprice 0 and point 300 shows the honour icon and "300".
std::shared_ptr<platform::Group> Shop::priceView(const platform::Row& row) const {
    auto group = platform::Group::create();
    const int64_t gems = jsonInt(row, "saleprice");
    auto icon = client_.images.getResIcon(gems != 0 ? "coin" : "honor");
    icon->setScale(0.7, 0.7);
    group->insert(icon);
    group->insert(client_.labels.create({.text = std::to_string(gems != 0 ? gems : jsonInt(row, "point")),
                                         .x = 34,
                                         .y = 2,
                                         .size = kPriceSize}));
    return group;
}

// The tap listener keeps the row's index, not the row itself. That holds because showTab replaces
// rows_ and the views together.
std::shared_ptr<platform::Group> Shop::rowView(const platform::Row& row, std::size_t index) {
    auto view = platform::Group::create();
    auto bg = platform::Shape::roundedRect(0, 0, kListWidth - 10, kRowHeight, 8);
    bg->setFillColor(platform::Color::rgb255(60, 44, 30, 200));
    view->insert(bg);
    auto picture = client_.images.getItem(row.contains("item1") ? row.at("item1") : json(), 80, 80);
    picture->setPosition(8, 8);
    view->insert(picture);
    view->insert(
        client_.labels.create({.text = jsonText(row, "name"), .x = 100, .y = 14, .size = kNameSize}));
    auto price = priceView(row);
    price->setPosition(100, 54);
    view->insert(price);
    view->addTapListener([this, index](const platform::TapEvent&) {
        selectRow(index);
        return true;
    });
    return view;
}

// Battle items are described by slot, required level and effects taken from the item data. Other
// categories, and battle items that are not found, fall back to the row's own desc1.
std::string Shop::describe(const platform::Row& row) const {
    if (jsonInt32(row, "category") != kBattleCategory) return jsonText(row, "desc1");
    const auto& text = client_.text;
    const auto item = libs::service::HeroItemService(libs::model::ModelContext::of(client_))
                          .getItem(jsonInt32(row, "item1"));
    if (!item) return jsonText(row, "desc1");
    std::string effects = text.getDesc("EFFECT", jsonInt(*item, "effect1"));
    // An effect2 of 0 means there is no second effect, so no comma is added.
    if (jsonInt(*item, "effect2") != 0) effects += ", " + text.getDesc("EFFECT", jsonInt(*item, "effect2"));
    return text.getName("UI", "TEXT_SLAT") + " : " + text.getName("HEROSLOT", jsonInt(*item, "type")) + "\n" +
           text.getName("UI", "TEXT_WEAR_LEVER") + " : " + std::to_string(jsonInt(*item, "lv")) + "\n" +
           text.getName("UI", "TEXT_EFFECT") + " : " + effects;
}

void Shop::selectRow(std::size_t index) {
    // Both lists are checked because showTab can fill rows_ without drawing views when there is no
    // frame.
    if (index >= rows_.size() || index >= rowViews_.size()) return;
    const platform::Row& row = rows_[index];
    // A tap on the row already selected keeps its highlight and plays no sound, but the details
    // below are still refilled.
    const bool same = selection_ && selection_->index == index && highlight_;
    if (!same) {
        client_.effects.play(EffectType::SCROLLVIEW_SEL);
        if (highlight_) highlight_->removeSelf();
        highlight_ = platform::Shape::roundedRect(0, 0, kListWidth - 10, kRowHeight, 8);
        highlight_->setFillColor({0, 0, 0, 0});
        highlight_->setStrokeColor(platform::Color::rgb255(255, 220, 0));
        highlight_->setStrokeWidth(3);
        // As a child of the row view, the highlight uses the row's own coordinates and scrolls
        // along with it. Its fill is fully transparent, so the row stays readable.
        rowViews_[index]->insert(highlight_);
    }
    // The id and both prices are copied, so the purchase does not have to look into rows_ again.
    selection_ = Selection{jsonInt(row, "id"), jsonInt(row, "saleprice"), jsonInt(row, "point"), index};
    auto detail = detail_.lock();
    if (!detail) return;
    name_->update(jsonText(row, "name"));
    desc_->update(describe(row));
    // The price icon depends on the row, so the view is rebuilt rather than updated; the old one
    // is removed first, or both would overlap.
    if (detailPrice_) detailPrice_->removeSelf();
    detailPrice_ = priceView(row);
    detailPrice_->setPosition(120, 70);
    detail->insert(detailPrice_);
    if (detailPicture_) detailPicture_->removeSelf();
    auto picture = client_.images.getItem(row.contains("item1") ? row.at("item1") : json(), 80, 80);
    detailPicture_ = platform::Group::create();
    detailPicture_->insert(picture);
    detailPicture_->setPosition(20, 24);
    detail->insert(detailPicture_);
}

// Only opens the confirmation. purchase checks selection_ again, since the scene can be destroyed
// between the two.
void Shop::buy() {
    if (!selection_) return;
    client_.alert.purchaseShop([this] { purchase(); });
}

void Shop::purchase() {
    if (!selection_) return;
    const Selection chosen = *selection_;
    const json& user = client_.masterData.User;
    const auto& text = client_.text;
    // Exactly one balance is checked, chosen by the same rule as in priceView. Holding 30 gems
    // against a price of 50 stops here, reports 20 missing and offers the charge screen.
    if (chosen.saleprice != 0) {
        const int64_t gems = jsonInt(user, "Coin");
        if (gems < chosen.saleprice) {
            client_.alert.create(
                client_.alert.label("매직젬이 " + std::to_string(chosen.saleprice - gems) + " 부족합니다."),
                {text.getName("UI", "TEXT_CHARGE"), text.getName("UI", "BUTTON_CANCEL")}, [this](int button) {
                    // Button numbers start at 1, which is the charge caption; cancel does nothing
                    // more.
                    if (button != 1) return;
                    client_.var.chargeInfo.type = var::ChargeInfo::kForOneself;
                    client_.myLink.goCharge({});
                });
            return;
        }
    } else {
        const int64_t points = jsonInt(user, "Point");
        if (points < chosen.point) {
            client_.baseFunction.alert("명예점수가 " + std::to_string(chosen.point - points) +
                                       " 부족합니다.");
            return;
        }
    }
    // The point price travels with the callback because onPurchase subtracts it itself; selecting
    // another row while the request is pending does not change it.
    shop_.purchaseItem(static_cast<int>(chosen.id), 1,
                       [this, pointPrice = chosen.point](const libs::service::ServiceValue& reply) {
                           onPurchase(reply, pointPrice);
                       });
}

void Shop::onPurchase(const libs::service::ServiceValue& reply, int64_t pointPrice) {
    // A code instead of a value means the purchase failed, so the message is shown and the user
    // data stays untouched.
    if (reply.isCode()) {
        client_.baseFunction.alert(client_.text.getErrorMsg(reply.code()));
        return;
    }
    const json& value = reply.value();
    // Edits a copy and hands it over in one update. Anything but an object is replaced first,
    // since writing by key into an array or a number would throw.
    json user = client_.masterData.User;
    if (!user.is_object()) user = json::object();
    // The gem total comes from the reply, and at throws if it is absent. Points are worked out
    // locally instead: 500 held minus a price of 120 leaves 380.
    user["Coin"] = value.at("Coin");
    if (const json* progress = cls::utils::jsonField(value, "QProgress")) user["QProgress"] = *progress;
    user["Point"] = jsonInt(user, "Point") - pointPrice;
    client_.masterData.update(user);
    callHook(client_.hooks.resBarShowGems, value.at("Coin").get<double>());
    // Has to follow the update above, because it reads the balances from masterData.User.
    updateView();
    client_.baseFunction.alert(client_.text.getName("UI", "SHOP_BUY_ALERT"));
}

}  // namespace ui::popup
