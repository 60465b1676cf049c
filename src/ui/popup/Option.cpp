/*
 * Draws the settings popup and carries its taps to the stored options, the audio, the music
 * download and the account services. Entering the screen rebuilds the outline, then runs the
 * stored switch values through the handler a tap uses. A row's lit ON box is the state toggle()
 * flips; the stored music option can differ from it while a download is offered or running. Dialog
 * and download callbacks hold a weak reference to alive_ and give up once the screen is gone,
 * while replies to log off and deletion work on the client alone.
 */
#include "ui/popup/Option.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/service/BattleService.hpp"
#include "libs/service/HeroListService.hpp"
#include "libs/utils/LogoutUtil.hpp"
#include "ui/TownPlusFriend.hpp"

namespace ui::popup {

namespace {

namespace EffectType = libs::enum_::EffectType;
using libs::service::ServiceValue;
using nlohmann::json;

constexpr double kInset = 24;
constexpr double kTitleTop = 14;
constexpr double kTitleSize = 26;
constexpr double kLanguageTop = 60;
constexpr double kComboX = 165;
constexpr double kLanguageSize = 20;
constexpr double kComboWidth = 160;
constexpr double kComboRow = 40;
constexpr int kComboRows = 4;
// The three rows start at 120, 180 and 240, and the last ends at 290, 20 above the account lines.
constexpr double kFirstSwitchTop = 120;
constexpr double kSwitchStep = 60;
constexpr double kRowHeight = 50;
constexpr double kRowWidth = 366;
constexpr double kIcon = 40;
constexpr double kSwitchTextX = 72;
constexpr double kOnX = 170;
constexpr double kOffX = 265;
constexpr double kBoxTextSize = 25;
constexpr double kRowTextSize = 24;
constexpr double kAccountTop = 310;
constexpr double kAccountStep = 34;
constexpr double kIdSize = 22;
constexpr double kNoticeSize = 16;
constexpr double kButtonsTop = 420;
constexpr double kDialogWrap = 310;
constexpr int kTalpoStore = 5;
constexpr int64_t kResetDelayMs = 300;

}  // namespace

Option::Option(Client& client)
    : PopupScene(client.controls, "OPTION", {}),
      client_(client),
      main_(libs::model::ModelContext::of(client), client.masterData) {}

// Nothing is built once and kept: refresh() draws the whole outline on each entry.
void Option::buildContent(control::BasePopup&, const platform::SceneParams&) {}

// createOutline() has to come first, because light() dereferences the boxes it makes. The array
// follows the order of the Switch enum, which indexes it. Since the stored values pass through
// checkboxCallback(), entering with music on and a file missing opens the download offer straight
// away.
void Option::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    createOutline(frame);
    const bool stored[] = {client_.option.getBGM(), client_.option.getSOUND(), client_.option.getPUSH()};
    for (const Switch row : {Music, Sound, Push}) {
        light(row, stored[row]);
        checkboxCallback(row, stored[row]);
    }
}

void Option::createOutline(control::BasePopup& frame) {
    if (outline_) outline_->removeSelf();
    outline_ = platform::Group::create();
    frame.insert(outline_);
    const auto& p = frame.getPos();
    outline_->setPosition(p.x, p.y);
    outline_->insert(client_.labels.create({.text = client_.text.getName("UI", "TEXT_OPTION"),
                                            .x = p.w / 2.0,
                                            .y = kTitleTop,
                                            .size = kTitleSize,
                                            .align = cls::utils::Align::Center}));
    for (const Switch row : {Music, Sound, Push})
        addSwitchRow(row, kFirstSwitchTop + kSwitchStep * static_cast<int>(row));
    addAccountLines(kAccountTop);
    addButtons(kButtonsTop);
    outline_->insert(client_.labels.create(
        {.text = "LANGUAGE", .x = kInset, .y = kLanguageTop + 10, .size = kLanguageSize}));
    languages_ =
        control::ComboBox::create(context(), kComboX, kLanguageTop, kComboWidth, kComboRow, kComboRows);
    for (std::size_t i = 0; i < optionLanguegeList.size(); ++i) {
        // Language ids count from 1 in list order: index 0 gets id 1 and index 3 gets id 4. The
        // option stores this id, so reordering the list would change the meaning of saved
        // settings.
        const int id = static_cast<int>(i) + 1;
        languages_->addCombo(optionLanguegeList[i], id,
                             [this, id](const platform::TapEvent&) { client_.option.setLANG(id); });
    }
    languages_->setFocus(client_.option.getLANG());
    outline_->insert(languages_);
    // The outline went into the frame last, so the close button is raised above it again.
    frame.toFrontCloseButton();
}

void Option::addSwitchRow(Switch row, double top) {
    SwitchRow& r = rows_[row];
    r.area = platform::Group::create();
    r.area->setPosition(0, top);
    // An unseen rectangle marked as hit-testable lets the gaps between icon, text and boxes count
    // as part of the row.
    auto hit = platform::Shape::rect(kInset / 2, 0, kRowWidth, kRowHeight);
    hit->setAlpha(0);
    hit->setHitTestable(true);
    r.area->insert(hit);
    r.area->insert(
        client_.imageEx.newImage(optionListImgName[row], kInset, (kRowHeight - kIcon) / 2, kIcon, kIcon));
    r.area->insert(client_.labels.create({.text = optionListText[row],
                                          .x = kSwitchTextX,
                                          .y = (kRowHeight - kRowTextSize) / 2,
                                          .size = kRowTextSize}));
    r.on = control::CheckBox::create(context(), "ON", kBoxTextSize, std::nullopt, {}, true);
    r.off = control::CheckBox::create(context(), "OFF", kBoxTextSize, std::nullopt, {}, true);
    r.on->setPosition(kOnX + kIcon / 2, kRowHeight / 2);
    r.off->setPosition(kOffX + kIcon / 2, kRowHeight / 2);
    r.area->insert(r.on);
    r.area->insert(r.off);
    r.area->addTapListener([this, row](const platform::TapEvent&) {
        toggle(row);
        return true;
    });
    outline_->insert(r.area);
}

// Collects the lines first and draws them after, 34 apart: the first at 310, the second at 344.
// With target 3, a store type other than kTalpoStore and the guid "abc", the lines are the font
// notice and "Orrune ID : abc"; with no guid the second line is left out.
void Option::addAccountLines(double top) {
    accountLines_.clear();
    const auto& guid = client_.platformInfo.guid;
    const std::string orruneId = "Orrune ID : " + (guid && !guid->empty() ? *guid : std::string("-"));
    const int target = client_.application.target;
    const bool notice = target == 3 || target == 4;
    accountLines_.push_back(notice ? kFontNotice : orruneId);
    if (client_.application.constant.STORE_TYPE == kTalpoStore)
        accountLines_.push_back("Talpo ID : " + client_.platformInfo.talpoUserId);
    else if (guid && !guid->empty())
        accountLines_.push_back("Orrune ID : " + *guid);
    for (std::size_t i = 0; i < accountLines_.size(); ++i)
        outline_->insert(client_.labels.create({.text = accountLines_[i],
                                                .x = kInset,
                                                .y = top + kAccountStep * static_cast<double>(i),
                                                .size = i == 0 && notice ? kNoticeSize : kIdSize}));
}

void Option::addButtons(double top) {
    logOff_ = control::MyButton::create(context(), libs::enum_::MyButtonType::GREEN,
                                        client_.text.getName("UI", "TEXT_LOGOFF"));
    delete_ = control::MyButton::create(context(), libs::enum_::MyButtonType::GREEN,
                                        client_.text.getName("UI", "TEXT_DELETE"));
    logOff_->setPosition(kInset + 40, top);
    delete_->setPosition(kInset + 200, top);
    logOff_->addTapListener([this](const platform::TapEvent&) {
        logOff();
        return true;
    });
    delete_->addTapListener([this](const platform::TapEvent&) {
        if (client_.application.constant.IS_VELMOR)
            resetAccount();
        else
            deleteCharacter();
        return true;
    });
    outline_->insert(logOff_);
    outline_->insert(delete_);
}

// The two boxes are kept opposite, which is why isOn() can read the ON box alone.
void Option::light(Switch row, bool on) {
    rows_[row].on->setActivity(on);
    rows_[row].off->setActivity(!on);
}

// The boxes change before the handler runs. The music download relies on this: when it is refused,
// cancelled or fails, toggle() is called again, finds ON lit and so lands on off.
void Option::toggle(Switch row) {
    const bool on = !isOn(row);
    light(row, on);
    checkboxCallback(row, on);
}

void Option::checkboxCallback(Switch row, bool on) {
    switch (row) {
        case Music:
            music(on);
            break;
        case Sound:
            // The sound is asked for before the change, while effects are still in their earlier
            // state; after off() the tap that mutes them could go unheard.
            client_.effects.play(EffectType::OPTION);
            client_.option.setSOUND(on);
            if (on)
                client_.effects.on();
            else
                client_.effects.off();
            break;
        case Push:
            client_.option.setPUSH(on);
            break;
    }
}

// Turning off is stored at once and looks at no files, so the toggle() call after a refused or
// failed download cannot lead to another offer. Turning on is stored here just when no file is
// missing; otherwise the option keeps its earlier value until the download has finished or been
// given up.
void Option::music(bool on) {
    client_.effects.play(EffectType::OPTION);
    if (!on) {
        client_.option.setBGM(false);
        client_.stream.off();
        return;
    }
    const std::vector<std::string> missing =
        control::missingMusicFiles(platform::Files(client_.platform.directories));
    if (missing.empty()) {
        client_.option.setBGM(true);
        client_.stream.on();
        return;
    }
    offerDownload(missing);
}

void Option::offerDownload(const std::vector<std::string>& missing) {
    // The list is captured by value, since the vector in music() may be gone by the time the
    // player answers.
    client_.alert.create(
        client_.alert.label(client_.text.getDesc("UI", "TEXT_NOT_EXIST_BGM"), 24, kDialogWrap),
        client_.alert.confirmCancel(), [this, missing, alive = std::weak_ptr<char>(alive_)](int index) {
            if (alive.expired()) return;
            // Index 1 is the confirm button; every other answer turns the switch back off.
            if (index == 1)
                startDownload(missing);
            else
                toggle(Music);
        });
}

// Expects at least one file, which music() ensures: the success handler closes the dialog when the
// count reaches the total, and with nothing to fetch there would be no file for it to report. The
// handlers are set before start(), so that no early result is missed.
void Option::startDownload(const std::vector<std::string>& missing) {
    control::Download& download = client_.download;
    for (const std::string& file : missing)
        download.request(client_.application.server.bgmDownloadUrl, file, platform::DirectoryKind::Documents);
    stored_ = 0;
    const std::size_t total = missing.size();
    auto content = client_.alert.label("0 / " + std::to_string(total));
    progressText_ = std::dynamic_pointer_cast<cls::utils::Label>(content->children().back());
    progressDialog_ = client_.alert.create(content, {client_.text.getName("UI", "BUTTON_CANCEL")},
                                           [this, alive = std::weak_ptr<char>(alive_)](int) {
                                               if (alive.expired()) return;
                                               client_.download.stop();
                                               endDownload();
                                               toggle(Music);
                                           });
    std::weak_ptr<char> alive = alive_;
    download.OnSuccess = [this, alive, total] {
        if (alive.expired()) return;
        // One call stands for one stored file. With three missing, the text runs from 0 / 3 to 3 /
        // 3, and the first two calls return early below.
        ++stored_;
        if (progressText_) progressText_->update(std::to_string(stored_) + " / " + std::to_string(total));
        if (stored_ < total) return;
        if (progressDialog_) progressDialog_->close();
        endDownload();
        client_.option.setBGM(true);
        client_.stream.on();
    };
    download.OnError = [this, alive](const control::Download::Failure& failure) {
        if (!alive.expired()) downloadFailed(failure.status);
    };
    download.start();
}

// Closes the progress, switches the music off through toggle(), which also stores it as off, and
// then reports. A failure with status 404 adds the line "Error Code : 404"; one without a status
// shows the plain text.
void Option::downloadFailed(const std::optional<int>& status) {
    if (progressDialog_) progressDialog_->close();
    endDownload();
    toggle(Music);
    std::string text = client_.text.getDesc("UI", "TEXT_DOWNLOAD_FAIL");
    if (status) text += "\nError Code : " + std::to_string(*status);
    client_.alert.create(client_.alert.label(text, 24, kDialogWrap));
}

// The download's handlers of this run are dropped, so a transfer that was under way reports to nobody.
void Option::endDownload() {
    client_.download.OnSuccess = {};
    client_.download.OnError = {};
    progressDialog_.reset();
    progressText_.reset();
}

void Option::goBack() {
    client_.myLink.goTownFade();
}

// The removals that come before a login ends: the messenger reward button and the tutorial's start button.
void Option::endLogin() {
    setTalpoPlus(client_, true);
    callHook(client_.hooks.tutorialRemoveStartBtn);
}

void Option::logOff() {
    client_.alert.doLogOff([this, alive = std::weak_ptr<char>(alive_)] {
        if (alive.expired()) return;
        endLogin();
        // The reply's value is not looked at, so the local login ends whatever the server
        // answered. The handler captures the client rather than this screen.
        main_.logout([&client = client_](const ServiceValue&) {
            callHook(client.hooks.questHelperVisible, false);
            client.stream.stop();
            libs::utils::LogoutUtil(client).logout();
            client.login.loginUtil.goLoginPage();
        });
    });
}

void Option::deleteCharacter() {
    client_.alert.doSecession([this, alive = std::weak_ptr<char>(alive_)] {
        if (alive.expired()) return;
        main_.deleteUser([&client = client_](const ServiceValue& value) {
            const json& reply = value.value();
            // Deletion counts as done for a bare 0 or for an object whose ECode is 0. The default
            // of -1 turns an object without ECode into a failure, which returns before the login
            // and the local data are touched.
            const bool done = (reply.is_number() && reply == 0) ||
                              (reply.is_object() && cls::utils::jsonInt(reply, "ECode", -1) == 0);
            if (!done) return;
            client.talpo.talpoUnregister(libs::utils::protalpoLogout);
            setTalpoPlus(client, true);
            callHook(client.hooks.tutorialRemoveStartBtn);
            callHook(client.hooks.questHelperVisible, false);
            client.stream.stop();
            libs::utils::LogoutUtil(client).unregister();
            client.login.loginUtil.goLoginPage();
        });
    });
}

// The region map purges this screen, so the reset keeps its services with itself until the hero list arrives.
void Option::resetAccount() {
    struct Flow {
        explicit Flow(Client& c)
            : client(c),
              main(libs::model::ModelContext::of(c), c.masterData),
              battles(libs::model::ModelContext::of(c)),
              heroes(libs::model::ModelContext::of(c), battles) {}
        Client& client;
        libs::service::MainService main;
        libs::service::BattleService battles;
        // Members are constructed in the order they are declared, and heroes is given battles, so
        // battles has to stand above it.
        libs::service::HeroListService heroes;
    };
    client_.myLink.goRegionFade();
    auto flow = std::make_shared<Flow>(client_);
    // Each callback holds its own copy of flow, so the services live through the 300 ms wait, the
    // reset and the hero request, and are freed when the last copy is dropped.
    client_.platform.loop.timers().after(kResetDelayMs, [flow] {
        flow->main.reset([flow](const ServiceValue& value) {
            Client& client = flow->client;
            const json& reply = value.value();
            if (cls::utils::jsonInt(reply, "ECode", -1) != 0) return;
            const json& user = cls::utils::jsonObject(reply, "User");
            if (!user.empty()) {
                // The hook is fed from the reply itself, as masterData still holds the earlier
                // user at this point. An empty User skips both updates, but the heroes are fetched
                // all the same.
                callHook(client.hooks.townUpdateBuilding, cls::utils::jsonArray(user, "Buildings"),
                         cls::utils::jsonInt32(user, "Lv"));
                client.masterData.update(user);
            }
            flow->heroes.getHeroes([flow](const ServiceValue& list) {
                Client& c = flow->client;
                c.masterData.updateHeroes(list.value());
                c.myLink.goTownFade();
                c.stream.play_town();
                callHook(c.hooks.tutorialAfterReset);
            });
        });
    });
}

}  // namespace ui::popup
