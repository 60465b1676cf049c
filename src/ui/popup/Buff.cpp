/*
 * Fills the town window with either region feature cards or timed town effects, switched by two
 * buttons. Both choices pass through select: features are drawn at once, while effects wait for a
 * server reply and are drawn from its callback. Each drawing replaces the scroll list as a whole.
 * selection_ ties a reply to the choice that asked for it, and timeLabels_ holds the running
 * countdowns, which have to be cancelled before their list goes.
 */
#include "ui/popup/Buff.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/enum/svParam.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/display/Shapes.hpp"
#include "ui/control/SlotFrame.hpp"

namespace ui::popup {

using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using cls::utils::jsonText;
using libs::enum_::Rgb;
using nlohmann::json;

namespace {

constexpr Rgb kHeaderColour{255, 242, 0};
constexpr Rgb kFeatureDescColour{153, 134, 119};
constexpr double kHeaderSize = 30, kHeaderHeight = 40;
constexpr double kCardRadius = 10, kCardTextX = 115, kRuleY = 52, kNameY = 18, kDescY = 62;
constexpr double kFeatureIconX = 10, kFeatureIconY = 26;
constexpr double kNameSize = 25, kDescSize = 23, kDescWidth = 370;
constexpr double kCountdownSize = 25, kCountdownHeight = 34;
constexpr double kSkillFrameW = 88, kSkillFrameH = 100, kEffectIconSize = 80, kEffectCardHeight = 110;
constexpr const char* kSkillFrame = "res/image/ui/common/skill_bg.png";

std::shared_ptr<platform::Shape> rule(double x, double y, double width) {
    auto line = platform::Shape::rect(x, y, width, 2);
    line->setFillColor(platform::Color::rgb255(170, 128, 81));
    return line;
}

}  // namespace

// The sound callback captures the client and not the scene, so the client has to outlive this
// object.
Buff::Buff(Client& client)
    : PopupScene(client.controls, "BUFF", {}),
      client_(client),
      service_(libs::model::ModelContext::of(client)),
      scroll_([&client](int effect) { client.effects.play(effect); }) {}

// Any id other than kRegionFeatureButton yields the town button. Both are null until buildContent
// has run.
control::MyButton* Buff::selector(int id) const {
    return (id == kRegionFeatureButton ? regionButton_ : townButton_).get();
}

// Builds the fixed parts only: tabs, slot and selector buttons. The list comes later, from
// refresh. The BUFF tab gets no handler, as it is the one being shown.
void Buff::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    Client& client = client_;
    frame.addTab(control::TabType::INFO, [&client] { client.myLink.goTownInfo(); });
    frame.addTab(control::TabType::BUFF);
    frame.addTab(control::TabType::VIP, [&client] { client.myLink.goVip(); });

    const auto& p = frame.getPos();
    auto slot = control::SlotBg::create(context(), kSlotWidth, kSlotHeight);
    slot->setPosition(p.x + (p.w - kSlotWidth) / 2, p.y + kSlotTop);
    frame.insert(slot);

    const auto& text = context().text;
    regionButton_ = control::MyButton::create(context(), control::MyButtonType::RED,
                                              text.getName("UI", "BUTTON_REGION_FEATURE"));
    townButton_ = control::MyButton::create(context(), control::MyButtonType::RED,
                                            text.getName("UI", "BUTTON_TOWN_BUFF"));
    // Centres the two buttons and the gap between them as one block. The widths are read from the
    // buttons, so both have to exist, with their captions, before this line.
    const double left =
        p.x + (p.w - regionButton_->buttonWidth() - kSelectorGap - townButton_->buttonWidth()) / 2;
    regionButton_->setPosition(left, p.y + kSelectorTop);
    townButton_->setPosition(left + regionButton_->buttonWidth() + kSelectorGap, p.y + kSelectorTop);
    for (const int id : {kRegionFeatureButton, kTownBuffButton}) {
        // The id is captured by value because the loop variable is gone by the time of a tap.
        selector(id)->addTapListener([this, id](const platform::TapEvent&) {
            select(id);
            return true;
        });
    }
    frame.insert(regionButton_);
    frame.insert(townButton_);
}

// Going through select, and not straight to showRegionFeature, also sets the buttons, stops old
// countdowns and makes a reply from an earlier visit stale.
void Buff::refresh(control::BasePopup&, const platform::SceneParams&) {
    select(kRegionFeatureButton);
}

// Tapping the button already chosen is not filtered out: it builds the features again or sends a
// new request.
void Buff::select(int id) {
    // Raised for both choices, so that moving to the features also invalidates a town request
    // still on its way.
    ++selection_;
    regionButton_->setActivity(id == kRegionFeatureButton);
    townButton_->setActivity(id == kTownBuffButton);
    timeLabelsRemove();
    if (id == kRegionFeatureButton)
        showRegionFeature();
    else
        requestTownEffects();
}

// Until the reply comes the former list stays on screen, without its countdowns, which select has
// already removed.
void Buff::requestTownEffects() {
    const int selection = selection_;
    service_.getTownEffects([this, selection](const libs::service::ServiceValue& reply) {
        // If the request went out with selection_ at 4 and the player then taps the features, the
        // count is 5 and the reply is dropped. Leaving the scene raises the count as well, so a
        // late reply neither draws nor alerts.
        if (selection != selection_) return;  // another list was chosen meanwhile
        const json& effects = reply.value();
        // Success is a bare array. An object is read as an error carrying its code in ECode; an
        // absent reply, or one without that field, counts as kNoReplyCode.
        if (!effects.is_array()) {
            const int code = reply.isAbsent() ? libs::service::kNoReplyCode
                                              : jsonInt32(effects, "ECode", libs::service::kNoReplyCode);
            client_.baseFunction.alert(client_.text.getErrorMsg(code));
            // An empty list replaces the previous one, so that region cards do not remain under
            // the town button after an error.
            showTownEffect(json::array());
            return;
        }
        showTownEffect(effects);
    });
}

// Returns the content group of the new list, to be filled by the caller; the next call replaces
// that list. Countdowns in the old list are not cancelled here: showTownEffect does it itself,
// while showRegionFeature counts on select having done so.
platform::Group& Buff::newList() {
    if (list_) list_->removeSelf();
    list_ = platform::ScrollView::create(
        client_.platform.loop,
        {.width = kListWidth,
         .height = kListHeight,
         .horizontalScrollDisabled = true,
         .friction = libs::enum_::svParam::friction(client_.platform.device.platformName()),
         .listener = [this](const platform::ScrollEvent& event) { scroll_.listener(event.phase); }});
    // Without a frame the list is still created and can be filled, but it is not put on screen.
    if (auto* frame = content()) {
        const auto& p = frame->getPos();
        // Centred within the slot: vertically that is 85 + (480 - 440) / 2 = 105 below the top of
        // the frame.
        list_->setPosition(p.x + (p.w - kListWidth) / 2, p.y + kSlotTop + (kSlotHeight - kListHeight) / 2);
        frame->insert(list_);
    }
    return list_->content();
}

// Draws a header whenever the region name differs from that of the row before, so rows of one
// region have to arrive next to each other or its header repeats. Two features of one region and
// one of another give a header at 0, cards at 40 and 192, a header at 344 and a card at 384.
void Buff::showRegionFeature() {
    platform::Group& list = newList();
    double y = 0;
    std::string region;
    bool first = true;
    for (const auto& feature : service_.getFeature(client_.masterData.getMyRegions())) {
        const std::string name = jsonText(feature, "region");
        // region starts out empty, so without `first` a leading row with an empty region name
        // would get no header and its card would start at 0.
        if (first || name != region) {
            list.insert(
                context().labels.create({.text = name, .y = y, .size = kHeaderSize, .color = kHeaderColour}));
            y += kHeaderHeight;
        }
        first = false;
        region = name;
        auto card = featureCard(feature);
        card->setY(y);
        list.insert(card);
        y += kFeatureCardHeight + kFeatureGap;
    }
}

// Everything is placed relative to the card's own corner; the caller moves the finished card down
// the list.
std::shared_ptr<platform::Group> Buff::featureCard(const platform::Row& feature) const {
    auto card = platform::Group::create();
    auto back = platform::Shape::roundedRect(0, 0, kCardWidth, kFeatureCardHeight, kCardRadius);
    back->setFillColor(platform::Color::rgb255(245, 236, 189));
    card->insert(back);
    auto icon = client_.images.getRegionFeature(jsonInt32(feature, "id"));
    icon->setPosition(kFeatureIconX, kFeatureIconY);
    card->insert(icon);
    card->insert(context().labels.create({.text = jsonText(feature, "name"),
                                          .x = kCardTextX,
                                          .y = kNameY,
                                          .size = kNameSize,
                                          .color = libs::enum_::MyColorCode::get("content")}));
    // The rule runs from the text column to the same margin the icon has on the left: 499 - 115 -
    // 10 = 374 wide.
    card->insert(rule(kCardTextX, kRuleY, kCardWidth - kCardTextX - kFeatureIconX));
    card->insert(context().labels.create({.text = jsonText(feature, "desc2"),
                                          .x = kCardTextX,
                                          .y = kDescY,
                                          .size = kDescSize,
                                          .color = kFeatureDescColour,
                                          .width = kDescWidth,
                                          .height = 0}));
    return card;
}

// Lays out a countdown and then its card for each effect. A pair takes 34 + 6 + 110 + 6 = 156, so
// the second countdown stands at 156 and its card at 196. An empty array leaves an empty list.
void Buff::showTownEffect(const json& effects) {
    // Has to come before newList, which drops the list the old labels sit in but leaves their
    // timers alone.
    timeLabelsRemove();
    platform::Group& list = newList();
    double y = 0;
    const std::string caption = context().text.getName("UI", "TEXT_REMAIN_TIME") + " : ";
    for (const auto& effect : effects) {
        // Counted from the reply's arrival: its time is fresh, unlike the user record's.
        auto label = cls::utils::MyTimeLabel::create(context().labels, client_.platform.loop.timers(),
                                                     {.text = caption,
                                                      .y = y,
                                                      .size = kCountdownSize,
                                                      .color = libs::enum_::MyColorCode::get("default"),
                                                      .remain = jsonInt(effect, "RemainTime")});
        list.insert(label);
        // Kept besides the list's own reference, because timeLabelsRemove needs the label itself
        // to cancel it.
        timeLabels_.push_back(label);
        y += kCountdownHeight + kEffectGap;
        auto card = effectCard(jsonInt(effect, "Id"));
        card->setY(y);
        list.insert(card);
        y += kEffectCardHeight + kEffectGap;
    }
}

std::shared_ptr<platform::Group> Buff::effectCard(int64_t effectId) const {
    const auto& text = context().text;
    auto card = platform::Group::create();
    auto back = platform::Shape::roundedRect(0, 0, kCardWidth, kEffectCardHeight, kCardRadius);
    back->setFillColor(platform::Color::rgb255(245, 236, 189));
    card->insert(back);
    card->insert(context().images.newImage(kSkillFrame, kFeatureIconX, (kEffectCardHeight - kSkillFrameH) / 2,
                                           kSkillFrameW, kSkillFrameH));
    // The icon is centred on the skill frame: x is 10 + (88 - 80) / 2 = 14 and y is (110 - 80) / 2
    // = 15. The id is narrowed to int for the image only; the texts use it in full.
    auto icon = client_.images.getBuff(static_cast<int>(effectId));
    icon->setPosition(kFeatureIconX + (kSkillFrameW - kEffectIconSize) / 2,
                      (kEffectCardHeight - kEffectIconSize) / 2);
    card->insert(icon);
    card->insert(context().labels.create({.text = text.getName("EFFECT", effectId),
                                          .x = kCardTextX,
                                          .y = kNameY,
                                          .size = kNameSize,
                                          .color = libs::enum_::MyColorCode::get("content")}));
    card->insert(rule(kCardTextX, kRuleY, kCardWidth - kCardTextX - kFeatureIconX));
    card->insert(context().labels.create({.text = text.getDesc("EFFECT", effectId),
                                          .x = kCardTextX,
                                          .y = kDescY,
                                          .size = kDescSize,
                                          .color = kFeatureDescColour,
                                          .width = kDescWidth,
                                          .height = 0}));
    return card;
}

// Cancels each label before taking it off the screen, so that no timer goes on for a removed one.
// Clearing the vector makes a repeated call do nothing, so stopRunning followed by destroy is
// harmless.
void Buff::timeLabelsRemove() {
    for (const auto& label : timeLabels_) {
        label->cancel();
        label->removeSelf();
    }
    timeLabels_.clear();
}

void Buff::destroy(platform::Group&) {
    // Makes any pending reply stale, so that it does not build a list for a scene that is being
    // purged.
    ++selection_;
    timeLabelsRemove();
}

// The list and the buttons stay as they are; the next refresh replaces the list.
void Buff::stopRunning(control::BasePopup&) {
    ++selection_;
    timeLabelsRemove();
}

void Buff::goBack() {
    client_.myLink.goMap(client_.currentMap);
}

}  // namespace ui::popup
