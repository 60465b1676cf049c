/*
 * Gathers helpers that many screens share: splitting, sorting and time texts as free functions,
 * and unlock checks, alerts, paid resets, blinking, repeated calls and overlays as methods of
 * `BaseFunction`. The methods work on the context `c_`, which supplies the event loop, texts,
 * master data and hooks. Replies pass through `alertFailure` before their data is used, and
 * successful ones update the master data before a scene reads it again. Overlays are inserted into
 * the stage root, and of these only the curtain is remembered between calls.
 */
#include "libs/utils/BaseFunction.hpp"

#include <algorithm>

#include "cls/utils/Debug.hpp"
#include "cls/utils/JsonRead.hpp"
#include "cls/utils/MyLabel.hpp"
#include "cls/utils/NumberText.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/utils/MyText.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/input/TouchEvent.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/MasterData.hpp"

namespace libs::utils {

namespace {

using cls::utils::jsonInt;

// The search resumes after the inserted text, so a replacement that contains the letter itself is
// not replaced again and the loop ends.
void replaceAll(std::string& text, char letter, const std::string& by) {
    for (std::size_t at = text.find(letter); at != std::string::npos; at = text.find(letter, at + by.size()))
        text.replace(at, 1, by);
}

// A start at or past the end gives "", where `substr` alone would throw for a start past the end;
// short time values rely on this.
std::string part(const std::string& text, std::size_t from, std::size_t length = std::string::npos) {
    return from < text.size() ? text.substr(from, length) : "";
}

std::shared_ptr<platform::Shape> blackRect(double x, double y, double width, double height, double alpha) {
    auto rect = platform::Shape::rect(x, y, width, height);
    rect->setFillColor({0, 0, 0, 1});
    rect->setAlpha(alpha);
    return rect;
}

// Both listeners return true to report the event as handled, whether or not there is an `onTap`.
// The test before the call is needed because calling an empty std::function throws.
void swallowInput(platform::DisplayObject& object, std::function<void()> onTap = {}) {
    object.addTouchListener([](const platform::TouchEvent&) { return true; });
    object.addTapListener([onTap = std::move(onTap)](const platform::TapEvent&) {
        if (onTap) onTap();
        return true;
    });
}

// Empties nested groups before detaching them, from the last child backwards. The local `child`
// pointer keeps the object alive while it is removed, and each removal shortens the list until the
// loop ends.
void emptyGroup(platform::Group& group) {
    while (group.numChildren() > 0) {
        const auto child = group.children().back();
        if (const auto inner = std::dynamic_pointer_cast<platform::Group>(child)) emptyGroup(*inner);
        child->removeSelf();
    }
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    // An empty separator would match without moving `start` forward, so the loop would never end;
    // the whole text is returned as one piece.
    if (separator.empty()) return {std::string(text)};
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        // Empty pieces in the middle are kept and a trailing separator adds none: "a,,b" gives
        // "a", "" and "b", while ",a," gives just "a". An empty text gives no pieces.
        if (at != 0) pieces.emplace_back(text.substr(start, at - start));  // a leading separator adds none
        start = at + separator.size();
    }
    if (start < text.size()) pieces.emplace_back(text.substr(start));
    return pieces;
}

void HeroSort(nlohmann::json& heroes) {
    if (!heroes.is_array()) return;
    // Higher class first, then higher level, then lower id: a hero of class 3 and level 1 stands
    // before one of class 2 and level 50. Heroes equal in all three keep their order.
    std::stable_sort(heroes.begin(), heroes.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
        const int64_t classA = jsonInt(a, "ClassId"), classB = jsonInt(b, "ClassId");
        if (classA != classB) return classA > classB;
        const int64_t levelA = jsonInt(a, "Lv"), levelB = jsonInt(b, "Lv");
        if (levelA != levelB) return levelA > levelB;
        return jsonInt(a, "Id") < jsonInt(b, "Id");
    });
}

// Cuts the digits by position, so 20240131093005 becomes "2024.01.31 09:30:05". Missing digits
// leave their part empty but the separators stay.
std::string TimeFormat(const nlohmann::json& value, std::optional<std::string_view> format) {
    const std::string digits = cls::utils::scalarText(value);
    const std::string year = part(digits, 0, 4), month = part(digits, 4, 2), day = part(digits, 6, 2);
    const std::string hour = part(digits, 8, 2), minute = part(digits, 10, 2), second = part(digits, 12);
    if (!format) return year + "." + month + "." + day + " " + hour + ":" + minute + ":" + second;
    // Each letter y, m, d, h, n and s in the format is replaced wherever it stands, so the format
    // cannot hold those letters as plain text. Minutes use n because m is the month: "m/d h:n"
    // gives "01/31 09:30" for the value above.
    std::string text(*format);
    replaceAll(text, 'y', year);
    replaceAll(text, 'm', month);
    replaceAll(text, 'd', day);
    replaceAll(text, 'h', hour);
    replaceAll(text, 'n', minute);
    replaceAll(text, 's', second);
    return text;
}

void print_r(const nlohmann::json& value, std::ostream& out) {
    const std::string rule(70, '-');
    out << rule << '\n';
    cls::utils::Debug::print(out, value);
    out << rule << '\n';
}

void print_r(const std::string& title, const nlohmann::json& value, std::ostream& out) {
    out << std::string(20, '-') << "[" << title << "]" << std::string(19, '-') << '\n' << " \n";
    cls::utils::Debug::print(out, value);
    out << std::string(70, '-') << '\n';
}

// `blink_` and `recall_` are built from `c_`, so `c_` must be initialised before them, which
// depends on the order the members are declared in.
BaseFunction::BaseFunction(Context context)
    : c_(std::move(context)), blink_(c_.loop.transitions()), recall_(c_.loop.timers(), c_.random) {}

void BaseFunction::alert(const std::string& message, std::function<void()> onClose) const {
    // Without a hook the message goes to the log only, and `onClose` is not called.
    if (!c_.hooks.alert) {
        log_.error("no error box to show", message);
        return;
    }
    c_.hooks.alert(message, std::move(onClose));
}

int BaseFunction::requiredLevel(const std::string& key) const {
    const nlohmann::json level = c_.text.getScalar("GR_" + key);
    // A feature without an entry gets level 0 and is therefore open to any user of level 0 or
    // above.
    if (level.is_null()) {
        log_.warn("no unlock level for the feature, treating it as open", key);
        return 0;
    }
    return cls::utils::asInt(level, 0);
}

bool BaseFunction::checkActivity(const std::string& key) const {
    return c_.masterData.userLevel() >= requiredLevel(key);
}

bool BaseFunction::checkActivity(const std::string& key, platform::DisplayObject& control, Activity& mark,
                                 ClosedTaps taps) const {
    mark.reqLv = requiredLevel(key);
    mark.isActivity = c_.masterData.userLevel() >= mark.reqLv;
    control.setAlpha(mark.isActivity ? 1 : 0);
    // A closed control has alpha 0, and this flag lets such an invisible object still take input.
    // It is set only when the caller wants taps on the closed control, for instance to tell the
    // player the level in `mark.reqLv`.
    control.setHitTestable(!mark.isActivity && taps == ClosedTaps::Received);
    return mark.isActivity;
}

bool BaseFunction::alertFailure(const libs::service::ServiceValue& value) const {
    // True means the failure has been shown and the caller should stop. An absent reply has no
    // code of its own, so it is reported under `kNoReplyCode`.
    if (!value.isAbsent() && !value.isCode()) return false;
    alert(c_.text.getErrorMsg(value.isCode() ? value.code() : libs::service::kNoReplyCode));
    return true;
}

void BaseFunction::resetCooltime(std::optional<std::string> sceneName, int actionId,
                                 std::function<void()> followUp) {
    if (!c_.sendCoinAction) {
        log_.error("no gem-paid action sender", actionId);
        return;
    }
    // The handler captures `this`, so this object must still exist when the reply comes. After a
    // failure neither the scene, the follow-up nor the menu refresh runs.
    c_.sendCoinAction(actionId, [this, sceneName = std::move(sceneName),
                                 followUp = std::move(followUp)](const libs::service::ServiceValue& value) {
        if (alertFailure(value)) return;
        const nlohmann::json& reply = value.value();
        // User and heroes are updated before the scene is entered again, so that it can read the
        // new values. Either field may be absent, and then its stored data stays as it is.
        if (const auto* user = cls::utils::jsonField(reply, "User")) c_.masterData.update(*user);
        if (const auto* heroes = cls::utils::jsonField(reply, "Heroes")) c_.masterData.updateHeroes(*heroes);
        if (sceneName) {
            platform::Scene* scene = c_.loop.scenes().scene(*sceneName);
            // The scene is looked up when the reply comes, since it may have gone or lost its view
            // during the wait; it is then skipped, and the follow-up still runs.
            if (scene && scene->view()) scene->willEnter(*scene->view(), {});
        }
        if (followUp) followUp();
        callHook(c_.hooks.menuRefresh);
    });
}

void BaseFunction::blinkObject(const std::shared_ptr<platform::DisplayObject>& object,
                               std::optional<int> count, Blinker::Done done) {
    blink_.blink(object, count, std::move(done));
}

bool BaseFunction::blinkObject(const std::shared_ptr<platform::DisplayObject>& object, Stop,
                               Blinker::Done done) {
    blink_.stop(object, std::move(done));
    return true;
}

std::string BaseFunction::recallFunction(const std::optional<std::string>& key,
                                         RecallRegistry::Callback callback, std::optional<int64_t> intervalMs,
                                         std::optional<int> count) {
    return recall_.recall(key, std::move(callback), intervalMs, count);
}

// The returned word is fixed and does not tell whether a call with that key was running.
std::string BaseFunction::recallFunction(Stop, const std::string& key) {
    recall_.stop(key);
    return "stop";
}

// Shows a text on a dark band and blocks input meanwhile. For a duration of 1000 the banner fades
// in until 400 ms, the label slides to the centre until 900 and slides on while fading until 1400.
// The banner's own fade waits 1000 ms from the end of the fade-in and so runs from 1400 to 1650,
// which makes the whole show 1.65 times the duration.
void BaseFunction::textAmazingAction(const std::string& text, int64_t durationMs) {
    platform::Stage& stage = c_.loop.stage();
    platform::Transitions& transitions = c_.loop.transitions();
    const double width = stage.contentWidth(), height = stage.contentHeight();
    const double d = static_cast<double>(durationMs);
    const auto ms = [d](double fraction) { return static_cast<int64_t>(d * fraction); };
    constexpr double kBandTop = 280;

    auto banner = platform::Group::create();
    // Covers the whole stage, not just the band, with an alpha so low that it is hardly seen.
    auto blocker = blackRect(0, 0, width, height, 0.01);
    swallowInput(*blocker);
    banner->insert(blocker);
    // The band leaves 280 free above and below: a stage height of 960 gives a band of 400 and a
    // label at y 460, half its text size above the middle.
    const double bandHeight = height - 2 * kBandTop;
    banner->insert(blackRect(0, kBandTop, width, bandHeight, 0.5));
    auto label = c_.labels.create({.text = text,
                                   .y = kBandTop + bandHeight / 2 - 20,
                                   .size = 40,
                                   .color = libs::enum_::MyColorCode::get("title"),
                                   .align = cls::utils::Align::Center,
                                   .width = 300,
                                   .height = 0});
    banner->insert(label);
    banner->setAlpha(0);
    banner->setHitTestable(true);  // input is blocked from the start of the fade-in
    stage.root().insert(banner);

    // The callbacks hold references that must be locked before use instead of owning pointers, so
    // a banner removed early is not kept alive and the remaining steps do nothing.
    const platform::Ref<platform::Group> bannerRef = banner;
    const platform::Ref<cls::utils::Label> labelRef = label;
    transitions.to(
        banner,
        {.timeMs = ms(0.4), .alpha = 1.0, .onComplete = [&transitions, bannerRef, labelRef, ms, width, d] {
             if (const auto shown = labelRef.lock()) {
                 transitions.to(
                     shown,
                     {.timeMs = ms(0.5), .x = width / 2, .onComplete = [&transitions, labelRef, ms, width] {
                          if (const auto centred = labelRef.lock())
                              transitions.to(
                                  centred,
                                  {.timeMs = ms(0.5), .alpha = 0.0, .x = centred->x() + 0.45 * width});
                      }});
             }
             if (const auto group = bannerRef.lock()) {
                 transitions.to(
                     group, {.timeMs = ms(0.25),
                             .delayMs = static_cast<int64_t>(d),
                             .alpha = 0.0,
                             .onComplete = [bannerRef] { bannerRef.with([](auto& g) { g.removeSelf(); }); }});
             }
         }});
}

std::shared_ptr<platform::Shape> BaseFunction::setCurtain(bool show, std::function<void()> onTap,
                                                          double opacity) {
    // The previous curtain goes first in every case, so at most one set up here is on the stage,
    // and a call with `show` false only clears it.
    curtain_.with([](platform::Shape& curtain) { curtain.removeSelf(); });
    curtain_.reset();
    if (!show) return nullptr;
    platform::Stage& stage = c_.loop.stage();
    auto curtain = blackRect(0, 0, stage.contentWidth(), stage.contentHeight(), opacity);
    swallowInput(*curtain, std::move(onTap));
    stage.root().insert(curtain);
    curtain_ = curtain;
    return curtain;
}

void BaseFunction::removeGroup(const std::shared_ptr<platform::Group>& group) const {
    if (!group) return;
    // The contents are detached before the group itself, and the collection comes last, when the
    // whole tree has left the stage.
    emptyGroup(*group);
    group->removeSelf();
    c_.device.collectGarbage();
}

}  // namespace libs::utils
