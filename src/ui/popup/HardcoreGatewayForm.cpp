/*
 * Shows the three posts of the corps, lets the player fill them, and requests the battle's price
 * once the corps is complete. buildContent() makes the lasting parts; refresh() needs them in
 * place, then redraws what depends on the heroes. The heroes live in the client's shared
 * selectedCorps: openPicker() notes there which post is being filled before leaving for the hero
 * list, and refresh() reads the posts back. confirm() sends the commander and the corps's
 * leadership and passes the reply on to the cost overlay, with quoting_ allowing one request at a
 * time.
 */
#include "ui/popup/HardcoreGatewayForm.hpp"

#include <cmath>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/utils/BaseFunction.hpp"
#include "ui/popup/GatewayLadder.hpp"

namespace ui::popup {

namespace {

using cls::utils::jsonInt;
using cls::utils::jsonText;
using libs::enum_::MyColorCode::get;
using nlohmann::json;

// Both strings are keys into the "UI" texts: the heading is shown at any time, the other one only
// while the post has no hero.
struct PostLook {
    const char* heading;
    const char* empty;
    double x, width, face;  // from the panel's left edge; the portrait's size
};
// Posts 1 to 3: the commander large in the middle, the aide left, the advisor right.
constexpr std::array<PostLook, 3> kPosts{
    {{"HARDCOREGATEWAY_CORPSFIRST", "HARDCOREGATEWAY_COMMANDER", 215, 200, 135},
     {"HARDCOREGATEWAY_CORPSSECOND", "HARDCOREGATEWAY_AIDE", 20, 185, 100},
     {"HARDCOREGATEWAY_CORPSTHIRD", "HARDCOREGATEWAY_ADVISOR", 425, 185, 100}}};
// The posts end at 60 + 330 = 390, just above the ability heading at 404; a taller post has to
// move that heading down.
constexpr double kTitleTop = 18, kPostTop = 60, kPostHeight = 330, kFaceTop = 40, kAbilityTop = 404;
constexpr double kTitleSize = 26, kLineSize = 18, kPortrait = 135;
const platform::Color kPostFill = platform::Color::rgb255(239, 225, 172);

std::string number(const json& hero, std::string_view key) {
    return std::to_string(jsonInt(hero, key));
}

// A hero whose "Stat" list is too short shows 0 instead of being read past the end.
std::string stat(const json& hero, std::size_t i) {
    const json& list = cls::utils::jsonArray(hero, "Stat");
    return std::to_string(i < list.size() ? static_cast<int64_t>(cls::utils::asNumber(list[i])) : 0);
}

// Drops the fraction for display: 87.9 is shown as 87.
std::string whole(double value) {
    return std::to_string(static_cast<int64_t>(std::floor(value)));
}

}  // namespace

HardcoreGatewayForm::HardcoreGatewayForm(Client& client)
    : PopupScene(client.controls, "HARDCOREGATEWAYFORM", {}),
      client_(client),
      service_(libs::model::ModelContext::of(client)) {}

void HardcoreGatewayForm::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& text = context().text;
    const auto& labels = context().labels;
    const auto& p = frame.getPos();
    insertLadderTitle(context(), frame, "HARDCOREGATEWAY_CORPSFORM", kTitleTop, kTitleSize);
    for (int post = 1; post <= 3; ++post) {
        // Posts count from 1 and the arrays from 0, hence the subtraction here and wherever areas_
        // is indexed.
        const PostLook& look = kPosts[static_cast<std::size_t>(post - 1)];
        auto area = platform::Group::create();
        area->setPosition(p.x + look.x, p.y + kPostTop);
        // The background and the heading must stay the first two children: refresh() strips
        // everything after them. Another lasting child added here needs a higher count there.
        area->add(platform::Shape::roundedRect(0, 0, look.width, kPostHeight, 10))->setFillColor(kPostFill);
        area->insert(labels.create({.text = text.getName("UI", look.heading),
                                    .x = look.width / 2,
                                    .y = 8,
                                    .size = kLineSize + 2,
                                    .color = get("contentSub"),
                                    .align = cls::utils::Align::Center}));
        // The listener sits on the whole area, which outlives the redraws, so it need not be
        // attached again when the hero changes.
        area->addTapListener([this, post](const platform::TapEvent&) {
            openPicker(post);
            return true;
        });
        frame.insert(area);
        areas_[static_cast<std::size_t>(post - 1)] = area;
    }
    frame.insert(labels.create({.text = text.getName("UI", "HARDCOREGATEWAY_CORPSABILLITY"),
                                .x = p.x + 30,
                                .y = p.y + kAbilityTop,
                                .size = kLineSize + 2,
                                .color = get("contentSub")}));
    // Left blank here, since the values are first worked out in refresh().
    ability_ = labels.create({.text = " ",
                              .x = p.x + 30,
                              .y = p.y + kAbilityTop + 30,
                              .size = kLineSize + 2,
                              .color = get("content"),
                              .width = 360,
                              .height = 0});
    frame.insert(ability_);
    deploy_ = control::MyButton::create(context(), control::MyButtonType::GREEN_NORMAL,
                                        text.getName("UI", "HARDCOREGATEWAY_DEPLOYMENT"));
    confirm_ = control::MyButton::create(context(), control::MyButtonType::GREEN_NORMAL,
                                         text.getName("UI", "HARDCOREGATEWAY_CORPSENTER"));
    const double right = p.x + p.w - 24;
    confirm_->setPosition(right - confirm_->buttonWidth(), p.y + p.h - 24 - confirm_->buttonHeight());
    // Places this button 12 above the confirm button. With a height of 50, confirm starts 74 above
    // the frame's bottom and this one 136, so it ends at 86. Both use confirm's width for their
    // left edge.
    deploy_->setPosition(right - confirm_->buttonWidth(), p.y + p.h - 36 - 2 * confirm_->buttonHeight());
    deploy_->addTapListener([this](const platform::TapEvent&) {
        // Deployment starts with the commander's post.
        openPicker(1);
        return true;
    });
    frame.insert(deploy_);
    frame.insert(confirm_);
    enableConfirm();
}

void HardcoreGatewayForm::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    // Children are taken off the back until the background and heading remain. Without this, each
    // refresh would stack another portrait and text on the last.
    for (const auto& area : areas_)
        while (area->numChildren() > 2) area->children().back()->removeSelf();
    for (int post = 1; post <= 3; ++post) showPost(post, *areas_[static_cast<std::size_t>(post - 1)]);
    auto& corps = client_.var.selectedCorps;
    const var::SelectedCorps::Stats stats = corps.stats();
    // confirm() sends the leadership from this stored result, so it has to be renewed whenever the
    // posts may have changed.
    corps.Stat = stats;
    ability_->update("통솔력 : " + whole(stats.leadership) + "\n공격 : " + whole(stats.attack) +
                     "    방어 : " + whole(stats.defence));
    enableConfirm();
    // The areas and buttons were inserted into the same frame, so the close button is raised above
    // them.
    frame.toFrontCloseButton();
}

// Positions are relative to the area, not the frame, because the area itself has been moved to its
// place. Expects an area already stripped by refresh().
void HardcoreGatewayForm::showPost(int post, platform::Group& area) {
    const PostLook& look = kPosts[static_cast<std::size_t>(post - 1)];
    const json& hero = client_.var.selectedCorps.post(post);
    const auto& text = context().text;
    const auto& labels = context().labels;
    // An unfilled post is a null json; it gets a hint and a button instead of a portrait.
    if (hero.is_null()) {
        area.insert(labels.create({.text = text.getName("UI", look.empty),
                                   .x = 10,
                                   .y = kFaceTop + 20,
                                   .size = kLineSize,
                                   .color = get("content"),
                                   .width = look.width - 20,
                                   .height = 0}));
        // The button has no listener of its own; the one that opens the picker belongs to the
        // surrounding area.
        auto select = control::MyButton::create(context(), control::MyButtonType::GREEN_COMMON,
                                                text.getName("UI", "BUTTON_HEROSELECT"));
        select->setPosition(look.width / 2 - select->buttonWidth() / 2,
                            kPostHeight - 20 - select->buttonHeight());
        area.insert(select);
        return;
    }
    auto face = client_.images.getHero(static_cast<int>(jsonInt(hero, "FaceId")));
    // Centres the scaled portrait: (200 - 135) / 2 = 32.5 for the commander and (185 - 100) / 2 =
    // 42.5 for the other two.
    face->setPosition((look.width - look.face) / 2, kFaceTop);
    face->setScale(look.face / kPortrait, look.face / kPortrait);
    area.insert(face);
    std::string details = jsonText(hero, "Name") + "\nLv." + number(hero, "Lv") + " " +
                          text.getName("HEROCLS", jsonInt(hero, "ClassId"));
    // Only the commander's post lists leadership, attack and defence; the latter two are the first
    // and second entries of "Stat".
    if (post == 1)
        details += "\n통솔력 : " + number(hero, "LeadershipMax") + "\n공격 : " + stat(hero, 0) +
                   " 방어 : " + stat(hero, 1);
    area.insert(labels.create({.text = details,
                               .x = 10,
                               .y = kFaceTop + look.face + 10,
                               .size = kLineSize,
                               .color = get("content"),
                               .width = look.width - 20,
                               .height = 0}));
}

// Must be called after any change to the corps or to quoting_, since the button does not follow
// them by itself. Removing the old listener first keeps repeated calls from adding up.
void HardcoreGatewayForm::enableConfirm() {
    if (!confirm_) return;
    if (confirmTap_) confirm_->removeListener(confirmTap_);
    confirmTap_ = 0;
    const bool ready = client_.var.selectedCorps.complete() && !quoting_;
    confirm_->setDisable(!ready);
    if (ready)
        confirmTap_ = confirm_->addTapListener([this](const platform::TapEvent&) {
            confirm();
            return true;
        });
}

void HardcoreGatewayForm::openPicker(int post) {
    auto& corps = client_.var.selectedCorps;
    corps.index = post;
    json& heroes = client_.masterData.Heroes;
    // Sorts the shared hero list in place. This has to precede the search below, because the
    // number stored there is a position in the sorted list.
    libs::utils::HeroSort(heroes);
    const json& held = corps.post(post);
    if (held.is_object() && heroes.is_array()) {
        // The differing defaults -1 and -2 keep two records without an "Id" from matching.
        // Positions are stored from 1, so a hero at index 2 becomes number 3. For an empty post
        // the previous number stays.
        for (std::size_t i = 0; i < heroes.size(); ++i)
            if (jsonInt(heroes[i], "Id", -1) == jsonInt(held, "Id", -2))
                client_.var.selectedHero.ListNumber = static_cast<int>(i) + 1;
    }
    client_.myLink.goHardcoreGatewayHeroFade();
}

void HardcoreGatewayForm::confirm() {
    auto& corps = client_.var.selectedCorps;
    if (quoting_ || !corps.complete()) return;
    // Set before enableConfirm(), which reads it to switch the button off for the time of the
    // request.
    quoting_ = true;
    enableConfirm();
    // Uses the values stored by the last refresh, or computes them if none are stored. The
    // fraction is dropped on sending: 312.8 goes out as 312.
    const double leadership = corps.Stat ? corps.Stat->leadership : corps.stats().leadership;
    service_.getHardcoreChallengeResource(
        static_cast<int>(jsonInt(corps.post(1), "Id")), static_cast<int64_t>(std::floor(leadership)),
        [this, alive = std::weak_ptr<char>(alive_)](const libs::service::ServiceValue& value) {
            // The form may be gone when the reply comes, so the token is tested before any member
            // is used.
            if (alive.expired()) return;
            quoting_ = false;
            enableConfirm();
            // An absent reply travels on as a null json, which CorpsBattleCost::of() rejects
            // because it is not an object.
            client_.myLink.goHardcoreGatewayCost(value.isAbsent() ? json() : value.value());
        });
}

void HardcoreGatewayForm::goBack() {
    client_.myLink.goHardcoreGatewayInfo();
}

}  // namespace ui::popup
