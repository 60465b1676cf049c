/*
 * Puts the HUD on the stage and keeps it in step with the player's record. Records arriving
 * through the master data callbacks refresh the resource bar, the friend notice and the quest
 * effect; between them a schedule extrapolates the resources from the last record's amounts and
 * rates. Taps on the map buttons, the quest button and the menu meet in onClick(), which hands the
 * button's id to the dispatcher. The callbacks capture this, so the destructor has to undo the
 * registrations made during construction.
 */
#include "ui/control/CommUI.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "cls/utils/NumberText.hpp"
#include "libs/factory/FriendListLinkFactory.hpp"
#include "ui/control/Pictures.hpp"
#include "ui/control/QuestHelper.hpp"
#include "ui/popup/NativeWebView.hpp"

namespace ui::control {

namespace {

using cls::utils::jsonArray;
using cls::utils::jsonNumber;
using libs::enum_::ButtonData;

constexpr double kSecondsPerHour = 3600;
constexpr double kMapButtonRightInset = 120;
// Down the left edge, below the tutorial's start button (5, 90, 110 × 100), which lies above the HUD.
constexpr double kPlatformX = 10, kPlatformY = 200, kFriendY = 290;
constexpr MyButtonType kPlatformButton = MyButtonType::ZEB;
constexpr MyButtonType kEventButton = MyButtonType::EVENT;
constexpr MyButtonType kFriendButton = MyButtonType::FRIEND;
// The menu buttons of the HUD itself: the map buttons and the quest button.
constexpr std::array<ButtonData::Key, 4> kOwnButtons{ButtonData::WORLD, ButtonData::TOWN, ButtonData::REGION,
                                                     ButtonData::QUEST};
constexpr std::size_t kFriendRequests = 3;  // `NewsCnt` entry 4
// The values index kResourceFields and the bases and rates of the extrapolation, so the field
// names must stay in this order. The record's rates come in another order and pass through
// kRateOrder.
enum Resource { kStamina, kLumber, kStone, kIron, kGold };
// `ResPerHour` entries 1 to 5: gold, lumber, stone, iron, stamina.
constexpr std::array<Resource, 5> kRateOrder{kGold, kLumber, kStone, kIron, kStamina};
constexpr std::array<const char*, 5> kResourceFields{"Stamina", "Lumber", "Stone", "Iron", "Gold"};

}  // namespace

// The list has to follow what the constructor builds: a new HUD button needs its key in
// kOwnButtons or its kind in the second loop for its pictures to be included.
std::vector<std::string> CommUI::pictures(const ButtonData& buttons) {
    std::vector<std::string> pictures = ResBar::pictures();
    for (const ButtonData::Key key : kOwnButtons)
        appendPictures(pictures, MenuButton::pictures(buttons[key]));
    for (const MyButtonType kind : {kPlatformButton, kEventButton, kFriendButton})
        appendPictures(pictures, CommUIButton::pictures(kind));
    appendPictures(pictures, Menu::pictures(buttons, MenuSets::kMain));
    return pictures;
}

// Members are initialised in the order of their declaration, and the later initialisers read c_,
// so c_ must be declared before them. The callbacks given to the dispatcher and the resource bar
// reach menu_, which buildMenu() creates near the end, so showMainMenu() must not run before that.
CommUI::CommUI(Context context)
    : c_(context),
      kit_{c_.client.controls, c_.client.masterData, c_.client.sheetCache},
      buff_(libs::model::ModelContext::of(c_.client)),
      dispatch_({.myLink = c_.client.myLink,
                 .currentMap = c_.client.currentMap,
                 .masterData = c_.client.masterData,
                 .hooks = c_.client.hooks,
                 .music = {[this] { c_.client.stream.init(); }, [this] { c_.client.stream.play_town(); },
                           [this] { c_.client.stream.play_field(); }},
                 .selections = c_.selections,
                 .showMainMenu = [this] { showMainMenu(); }}) {
    Client& client = c_.client;
    group_ = platform::Group::create();
    group_->setName("commUI");
    resBar_ = ResBar::init({.controls = client.controls,
                            .masterData = client.masterData,
                            .gates = client.baseFunction,
                            .texts = client.textSource,
                            .sheets = client.sheetCache,
                            .myLink = client.myLink,
                            .selectedBuilding = client.var.selectedBuilding.data,
                            .hooks = client.hooks,
                            .showMainMenu = [this] { showMainMenu(); }});
    client.masterData.addCallback(kResourceCallback,
                                  [this](const nlohmann::json& user) { onUserRecord(user); });
    // Map 1 matches what buildMapButtons() sets up: town hidden, region and world at the heights
    // that placeMapButtons(1) gives them.
    client.currentMap = 1;
    group_->insert(resBar_);
    buildMapButtons();
    buildQuestButton();
    buildPlatformButtons();
    buildMenu();
    client.masterData.addSchedule(kResourceSchedule, [this] { updateResource(); });
    c_.objectPos.attach({btnQuest_, btnTown_, btnRegion_, btnWorld_, menu_});
    client.platform.loop.stage().root().insert(group_);
    const double width = client.platform.loop.stage().contentWidth();
    log_.info("display.contentWidth :: " + cls::utils::numberText(width));
    log_.info("display.viewableContentWidth :: " + cls::utils::numberText(width));
}

// The store's callbacks and schedule hold a raw pointer to this object, so they are removed before
// the members are destroyed. A new registration needs its counterpart here.
CommUI::~CommUI() {
    firstMenu_.cancel();
    ui::MasterData& store = c_.client.masterData;
    store.removeCallback(kResourceCallback);
    store.removeCallback(kFriendCallback);
    store.removeCallback(kQuestCallback);
    store.removeSchedule(kResourceSchedule);
    c_.objectPos.attach({});
    group_->removeSelf();
}

// afterClick is called without a test, so it must not be empty. It runs after onClick(), and so
// has the last word on the button's visibility.
std::shared_ptr<MenuButton> CommUI::mapButton(ButtonData::Key key, double y,
                                              std::function<void(CommUI&)> afterClick) {
    auto button = MenuButton::create(kit_, c_.client.buttonData[key]);
    button->setPosition(c_.client.platform.loop.stage().contentWidth() - kMapButtonRightInset, y);
    // Starts fully transparent. setMapButtonsActive(true) raises the town button to 1 and leaves
    // the other two to the gates.
    button->setAlpha(0);
    // The listener is stored in the button itself, so a strong pointer in it would keep the button
    // alive in a cycle.
    std::weak_ptr<MenuButton> weak = button;
    const int id = ButtonData::idOf(key);
    button->addTapListener([this, weak, id, afterClick = std::move(afterClick)](const platform::TapEvent&) {
        auto self = weak.lock();
        if (!self || !self->isActivity()) return true;  // an inactive map button swallows the tap
        onClick(id);
        afterClick(*this);
        return true;
    });
    return button;
}

void CommUI::buildMapButtons() {
    btnWorld_ =
        mapButton(ButtonData::WORLD, kWorldButtonY, [](CommUI& ui) { ui.btnWorld_->setVisible(false); });
    btnTown_ = mapButton(ButtonData::TOWN, kMapButtonY, [](CommUI& ui) { ui.btnTown_->setVisible(false); });
    btnRegion_ =
        mapButton(ButtonData::REGION, kMapButtonY, [](CommUI& ui) { ui.btnTown_->setVisible(true); });
    btnTown_->setVisible(false);
    group_->insert(btnWorld_);
    group_->insert(btnTown_);
    group_->insert(btnRegion_);
}

void CommUI::buildQuestButton() {
    btnQuest_ = MenuButton::create(kit_, c_.client.buttonData[ButtonData::QUEST]);
    btnQuest_->setPosition(0, c_.client.platform.loop.stage().contentHeight() - kQuestButtonTop);
    btnQuest_->addTapListener([this](const platform::TapEvent&) {
        const ClientHooks& hooks = c_.client.hooks;
        // An unset hook counts as no town, since calling an empty std::function would throw. With
        // a town present, it is deselected and the main menu shown before the quest click is
        // dispatched.
        if (hooks.townExists && hooks.townExists()) {
            callHook(hooks.townDeselect);
            showMainMenu();
        }
        onClick(ButtonData::idOf(ButtonData::QUEST));
        return true;
    });
    c_.client.masterData.addCallback(kQuestCallback,
                                     [this](const nlohmann::json& user) { onQuestRecord(user); });
    group_->insert(btnQuest_);
}

void CommUI::buildPlatformButtons() {
    const ControlContext& controls = c_.client.controls;
    btnZEB_ = CommUIButton::create(controls, kPlatformButton, [this] { openPlatformPage(); });
    btnZEB_->setPosition(kPlatformX, kPlatformY);
    btnEvent_ = CommUIButton::create(controls, kEventButton, [this] { openEventPage(); });
    btnEvent_->setPosition(kPlatformX, kFriendY);
    // The event button shares its position with the friend button, so it starts hidden to keep the
    // two from overlapping.
    btnEvent_->setVisible(false);
    btnFriend_ = CommUIButton::create(controls, kFriendButton, [this] {
        libs::factory::friendListLinkFactory(c_.client.application.constant.STORE_TYPE, c_.client.myLink)
            ->goLink();
    });
    btnFriend_->setPosition(kPlatformX, kFriendY);
    c_.client.masterData.addCallback(kFriendCallback,
                                     [this](const nlohmann::json& user) { onFriendRecord(user); });
    // The buttons are hidden, not left out, so onFriendRecord() can still use btnFriend_ without a
    // null check.
    if (c_.client.application.constant.IS_VELMOR)
        for (const auto& button : {btnFriend_, btnZEB_, btnEvent_}) button->setVisible(false);
    group_->insert(btnZEB_);
    group_->insert(btnEvent_);
    group_->insert(btnFriend_);
}

void CommUI::buildMenu() {
    Client& client = c_.client;
    // The hooks are captured by reference: one set after the menu is built still takes effect, but
    // the client has to outlive the menu.
    menu_ =
        Menu::create({.kit = kit_,
                      .buttons = client.buttonData,
                      .gates = client.baseFunction,
                      .buff = buff_,
                      .accessMenu = [&hooks = client.hooks](int level) { callHook(hooks.accessMenu, level); },
                      .placeQuestMarkers = [this] { c_.questHelper.rebuild(); }});
    // Reads the quest button's height, so buildQuestButton() must have run before.
    menu_->setY(client.platform.loop.stage().contentHeight() - (btnQuest_->height() + kMenuGap));
    menu_->lastClicked.reset();
    menu_->onClick = [this](const MenuClickEvent& event) { onClick(event.data); };
    std::weak_ptr<Menu> weak = menu_;
    firstMenu_ = client.platform.loop.timers().after(kFirstMenuMs, [weak] {
        if (auto menu = weak.lock()) menu->show(MenuSets::kMain);
    });
    group_->insert(menu_);
}

void CommUI::showMainMenu() {
    menu_->show(MenuSets::kMain);
}

void CommUI::onClick(int buttonId) {
    // Recorded before dispatching, so code that reads lastClicked during the dispatch already
    // finds this click.
    menu_->lastClicked = buttonId;
    dispatch_.dispatch(buttonId);
}

void CommUI::checkMapButtons() {
    const auto& gates = c_.client.baseFunction;
    gates.checkActivity("REGION", *btnRegion_, btnRegion_->activity);
    gates.checkActivity("WORLD", *btnWorld_, btnWorld_->activity);
}

void CommUI::placeMapButtons(int map) {
    struct Placement {
        MenuButton* button;
        std::optional<double> y;  // none: hidden
    };
    // Two heights serve three buttons, one of which is hidden: town on map 1, region on map 2,
    // world on any other value. In that last case region moves up or down into world's place.
    const std::array<Placement, 3> placements =
        map == 1 ? std::array<Placement, 3>{{{btnTown_.get(), {}},
                                             {btnRegion_.get(), kMapButtonY},
                                             {btnWorld_.get(), kWorldButtonY}}}
        : map == 2
            ? std::array<Placement, 3>{{{btnTown_.get(), kMapButtonY},
                                        {btnRegion_.get(), {}},
                                        {btnWorld_.get(), kWorldButtonY}}}
            : std::array<Placement, 3>{
                  {{btnTown_.get(), kMapButtonY}, {btnRegion_.get(), kWorldButtonY}, {btnWorld_.get(), {}}}};
    for (const Placement& p : placements) {
        p.button->setVisible(p.y.has_value());
        if (p.y) p.button->setY(*p.y);
    }
}

void CommUI::setMapButtonsActive(bool active) {
    for (MenuButton* button : {btnTown_.get(), btnRegion_.get(), btnWorld_.get()}) {
        button->activity.isActivity = active;
        if (!active && button->alpha() > 0) button->setAlpha(kDimmedAlpha);  // a closed feature stays unseen
    }
    // Switching off ends here without asking the gates. Switching on has set the three flags
    // already, and the gates then judge region and world, while town has no gate.
    if (!active) return;
    btnTown_->setAlpha(1);
    checkMapButtons();
}

void CommUI::onUserRecord(const nlohmann::json& user) {
    resBar_->update(ResBar::pairsOf(user));
    const nlohmann::json& res = cls::utils::jsonObject(user, "Res");
    Extrapolation next;
    for (std::size_t i = 0; i < kResourceFields.size(); ++i)
        next.bases[i] = std::floor(jsonNumber(res, kResourceFields[i]));
    const auto& perHour = jsonArray(res, "ResPerHour");
    // The rates are sent to their slots through kRateOrder: entry 0 is gold, so its Value of 7200
    // becomes rates[kGold] = 2 per second. Entries missing from a short array get the rate 0.
    for (std::size_t entry = 0; entry < kRateOrder.size(); ++entry)
        next.rates[kRateOrder[entry]] =
            entry < perHour.size() ? jsonNumber(perHour[entry], "Value") / kSecondsPerHour : 0;
    extrapolation_ = next;
}

void CommUI::updateResource() {
    ui::MasterData& store = c_.client.masterData;
    if (!extrapolation_ || !store.hasUser()) return;  // no record yet
    const double seconds = static_cast<double>(store.getTimeAfterLastUpdated());
    nlohmann::json& res = store.User["Res"];
    // Assigning by key throws on a JSON value that is neither null nor an object, so anything else
    // is replaced first.
    if (!res.is_object()) res = nlohmann::json::object();
    const double staminaMax = jsonNumber(res, "StaminaMax"), capacity = jsonNumber(res, "ResCapa");
    for (std::size_t i = 0; i < kResourceFields.size(); ++i) {
        // Computed from the last record's bases, not from res, because res is overwritten with the
        // result and adding to it would count the same seconds again. With base 100 and 2 per
        // second, 10 seconds give 120 and 20 seconds give 140, or 130 for lumber if the capacity
        // is 130. Gold has no cap.
        double value = extrapolation_->bases[i] + extrapolation_->rates[i] * seconds;
        if (i == kStamina) value = std::min(value, staminaMax);
        if (i == kLumber || i == kStone || i == kIron) value = std::min(value, capacity);
        res[kResourceFields[i]] = value;
    }
    resBar_->update(ResBar::pairsOf(store.User));
}

void CommUI::onFriendRecord(const nlohmann::json& user) {
    const auto& counts = jsonArray(user, "NewsCnt");
    if (counts.size() <= kFriendRequests) return;
    const double requests = cls::utils::asNumber(counts[kFriendRequests]);
    // Records keep coming, so the test for an existing notice prevents a second one from being
    // added.
    if (requests != 0 && !btnFriend_->getHaveNotice())
        btnFriend_->addNotice(cls::utils::numberText(requests));
}

void CommUI::onQuestRecord(const nlohmann::json& user) {
    const nlohmann::json* progress = cls::utils::jsonField(user, "QProgress");
    if (!progress) return;
    const auto& completed = jsonArray(*progress, "Completed");
    // An empty or all-zero Completed turns the effect off, as any_of over nothing is false,
    // whereas a record without QProgress has returned above and leaves the effect as it was.
    btnQuest_->showEffect(std::any_of(completed.begin(), completed.end(), [](const nlohmann::json& flag) {
        return cls::utils::asNumber(flag) != 0;
    }));
}

void CommUI::openPlatformPage() {
    Client& client = c_.client;
    client.platformInfo.requestType = 1;
    client.platformInfo.webViewType = ui::var::TolvarPlatformInfo::kPlatformPage;
    ui::popup::NativeWebView(client.platformInfo, client.platform.device, client.platform.nativeCode,
                             client.myLink)
        .webView();
}

void CommUI::openEventPage() {
    Client& client = c_.client;
    const auto& addresses = client.application.server.noticeUrlBtn;
    // target counts from 1, so 1 selects the first address. A target of 0 becomes a huge index
    // through the cast and, like one past the end, yields an empty address.
    const auto target = static_cast<std::size_t>(client.application.target - 1);
    client.platformInfo.requestUrl = target < addresses.size() ? addresses[target] : std::string();
    client.platformInfo.webViewType = ui::var::TolvarPlatformInfo::kAddressWithBackground;
    client.myLink.goTolvarWebView();
}

}  // namespace ui::control
