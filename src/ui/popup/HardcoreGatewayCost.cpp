/*
 * Prices a battle against the player's stock, shows the result in an overlay and sends the battle
 * from the confirm button. open() computes the cost and keeps it in cost_; build() draws from it
 * and tapConfirm() checks it again before sending. Between the send and its reply, fighting_ and
 * the two disabled buttons hold the overlay in place. The close handler releases the controls, so
 * late callbacks test alive_ first and then the control pointers.
 */
#include "ui/popup/HardcoreGatewayCost.hpp"

#include <cmath>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/service/ServiceValue.hpp"

namespace ui::popup {

namespace {

using cls::utils::jsonInt;
using cls::utils::jsonNumber;
using cls::utils::jsonText;
using libs::enum_::MyColorCode::get;
using nlohmann::json;

// These keys are read from both the quote and the player's "Res". Their order must match
// kResIcons, because build() pairs icon and amount by index alone.
constexpr const char* kAmounts[4] = {"Gold", "Lumber", "Stone", "Iron"};
// Boxes are kBoxStep apart and 10 narrower than that, so box 2 starts at 30 + 250 = 280 from the
// frame's edge and is 115 wide.
constexpr double kInset = 30, kFace = 100, kPortrait = 135, kLineSize = 20, kBoxTop = 150, kBoxStep = 125;
// Extra lines start 40 below the panel's top, at 40, 68, 96 and 124. The panel is 160 high, so
// four lines of two entries fit; a fifth would start at 152 and run past the edge.
constexpr double kExtraTop = 210, kExtraStep = 28;

int64_t whole(double value) {
    return static_cast<int64_t>(std::floor(value));
}

}  // namespace

// A shortage does not stop the work: it marks its own entry and clears `affordable`, so the player
// sees every shortage at once. Only a malformed quote yields nothing.
std::optional<CorpsBattleCost> CorpsBattleCost::of(const json& quote, const json& user, int64_t warPrice,
                                                   const std::function<std::string(int64_t)>& itemName,
                                                   const std::string& warPointsName) {
    // The shape is checked before anything is read, because operator[] on a const json must not be
    // given a missing key.
    if (!quote.is_object() || !quote.contains("Items") || !quote["Items"].is_array()) return std::nullopt;
    for (const char* key : kAmounts)
        if (!quote.contains(key) || !quote[key].is_number()) return std::nullopt;
    CorpsBattleCost cost;
    const json& res = cls::utils::jsonObject(user, "Res");
    for (const char* key : kAmounts) {
        // The sign is dropped before rounding: -1500.7 becomes 1500.7 and then 1500. Flooring
        // first would give -1501 and so a cost of 1501.
        const int64_t amount = whole(std::fabs(jsonNumber(quote, key)));
        // Holding exactly the amount is enough. The held value is not rounded, so 1499.9 does not
        // cover 1500.
        const bool enough = jsonNumber(res, key) >= static_cast<double>(amount);
        cost.resources.push_back({std::to_string(amount), enough});
        cost.affordable = cost.affordable && enough;
    }
    std::vector<Entry> entries;
    for (const json& item : quote["Items"]) {
        // For items the quote's own flag decides; the player's item stock is not consulted here.
        const bool able = cls::utils::jsonBool(item, "Able");
        entries.push_back(
            {itemName(jsonInt(item, "Id")) + "(" + std::to_string(jsonInt(item, "Amount")) + "개)", able});
        cost.affordable = cost.affordable && able;
    }
    // The war points always come last, even after an empty item list, so `extras` has at least one
    // line.
    const bool warEnough = jsonNumber(res, "War") >= static_cast<double>(warPrice);
    entries.push_back({warPointsName + "(" + std::to_string(warPrice) + "개)", warEnough});
    cost.affordable = cost.affordable && warEnough;
    // Two items and the war points make three entries: the first line holds both items and the
    // second the war points alone. The bounds test inside covers that odd last entry.
    for (std::size_t i = 0; i < entries.size(); i += 2) {
        std::vector<Entry> line{entries[i]};
        if (i + 1 < entries.size()) line.push_back(entries[i + 1]);
        cost.extras.push_back(std::move(line));
    }
    return cost;
}

HardcoreGatewayCost::HardcoreGatewayCost(Client& client, MapShared& shared)
    : client_(client),
      battle_(client, shared),
      overlay_(client.controls, "HARDCOREGATEWAYCOST", {.singleInstance = true, .openSound = true}) {}

// The check for an open overlay comes first, so a second call cannot replace the cost_ that the
// visible overlay is using.
std::shared_ptr<control::BasePopup> HardcoreGatewayCost::open(const json& quote) {
    if (overlay_.activity()) return nullptr;
    const auto& text = client_.text;
    // The war price is read from the text data's scalars, not from the quote.
    auto cost = CorpsBattleCost::of(
        quote, client_.masterData.User, static_cast<int64_t>(text.getScalarNumber("BigWarWar")),
        [&text](int64_t id) { return text.getName("ITEM", id); },
        text.getName("UI", "TEXT_MILITARY_COMMAND"));
    // A quote that fails the shape check is treated as an error reply: its ECode picks the
    // message, with kNoReplyCode as the fallback when there is none.
    if (!cost) {
        client_.baseFunction.alert(
            text.getErrorMsg(cls::utils::jsonInt32(quote, "ECode", libs::service::kNoReplyCode)));
        return nullptr;
    }
    cost_ = std::move(cost);
    // The object is reused from one opening to the next; a flag left set would make tapConfirm()
    // return at once.
    fighting_ = false;
    return overlay_.open(
        [this](control::BasePopup& frame, const std::function<void()>& close) {
            close_ = close;
            build(frame, *cost_);
        },
        [this] {
            // Empty pointers are how later callbacks see that the overlay is gone, so a new
            // control member that they use belongs in this list too. cost_ is kept and stays
            // readable through cost() after closing.
            confirm_.reset();
            cancel_.reset();
            refill_.reset();
            war_.reset();
            resources_.clear();
            extras_.clear();
            close_ = {};
        });
}

void HardcoreGatewayCost::build(control::BasePopup& frame, const CorpsBattleCost& cost) {
    const auto& text = client_.text;
    const auto& labels = client_.labels;
    const auto& p = frame.getPos();
    // The cancel button is the only way out, so that it can wait for a battle in flight.
    if (control::MyButton* x = frame.closeButton()) x->setVisible(false);
    // Post 1 is the commander, who lends the corps both its portrait and its name.
    const json& commander = client_.var.selectedCorps.post(1);
    auto face = client_.images.getHero(static_cast<int>(jsonInt(commander, "FaceId")));
    face->setPosition(p.x + kInset, p.y + kInset);
    face->setScale(kFace / kPortrait, kFace / kPortrait);
    frame.insert(face);
    frame.insert(labels.create({.text = jsonText(commander, "Name") + " 군단",
                                .x = p.x + kInset + kFace + 20,
                                .y = p.y + kInset + 6,
                                .size = kLineSize + 4,
                                .color = get("HeroName")}));
    frame.insert(client_.imageEx.newImage("res/image/ui/ingame/ingame_icon_soldier_off.png",
                                          p.x + kInset + kFace + 20, p.y + kInset + 50, 40, 40));
    // The label starts blank and is filled by showWarPoints() further down, which uses war_
    // without a null check and therefore must run after this.
    war_ = labels.create({.text = " ",
                          .x = p.x + kInset + kFace + 68,
                          .y = p.y + kInset + 58,
                          .size = kLineSize,
                          .color = get("content")});
    frame.insert(war_);
    // The refill can finish after the overlay has closed or this object is gone. The token is
    // tested before war_, since reading war_ already needs a living object.
    const std::weak_ptr<char> alive = alive_;
    refill_ = client_.magicGem.newProclamationBtn({p.x + kInset + kFace + 200, p.y + kInset + 50},
                                                  control::OrderKind::Military, [this, alive] {
                                                      if (!alive.expired() && war_) showWarPoints();
                                                  });
    frame.insert(refill_);
    showWarPoints();

    for (std::size_t i = 0; i < cost.resources.size(); ++i) {
        const double x = p.x + kInset + kBoxStep * static_cast<double>(i);
        frame.add(platform::Shape::roundedRect(x, p.y + kBoxTop, kBoxStep - 10, 44, 8))
            ->setFillColor(platform::Color::rgb255(95, 72, 58));
        // The same index selects the icon here and the amount below.
        auto icon = client_.images.getResIcon(kResIcons[i]);
        icon->setPosition(x + 2, p.y + kBoxTop + 2);
        frame.insert(icon);
        const auto& entry = cost.resources[i];
        resources_.push_back(frame.add(labels.create({.text = entry.text,
                                                      .x = x + 46,
                                                      .y = p.y + kBoxTop + 12,
                                                      .size = kLineSize,
                                                      .color = entry.enough ? get("title") : get("error")})));
    }
    frame.add(platform::Shape::roundedRect(p.x + kInset, p.y + kExtraTop, p.w - 2 * kInset, 160, 8))
        ->setFillColor(platform::Color::rgb255(239, 225, 172));
    frame.insert(labels.create({.text = "추가비용\n",
                                .x = p.x + kInset + 12,
                                .y = p.y + kExtraTop + 8,
                                .size = kLineSize,
                                .color = get("contentSub")}));
    for (std::size_t line = 0; line < cost.extras.size(); ++line) {
        std::vector<cls::utils::ColoredPart> parts;
        std::string joined;
        for (std::size_t k = 0; k < cost.extras[line].size(); ++k) {
            const auto& entry = cost.extras[line][k];
            // The separator belongs to the second piece, so the coloured parts and the joined text
            // have identical spacing.
            const std::string piece = (k == 0 ? "" : "   ") + entry.text;
            parts.push_back({piece, entry.enough ? get("content") : get("error")});
            joined += piece;
        }
        const double y = p.y + kExtraTop + 40 + kExtraStep * static_cast<double>(line);
        frame.insert(labels.newEx(parts, p.x + kInset + 12, y, kLineSize, cls::utils::Align::Left));
        // This label is not inserted in the frame; it carries the line's plain text for
        // extraLines(), while the coloured label above is the one displayed.
        extras_.push_back(labels.create({.text = joined, .x = 0, .y = 0, .size = kLineSize}));
    }
    cancel_ = control::MyButton::create(client_.controls, control::MyButtonType::GREEN_NORMAL,
                                        text.getName("UI", "BUTTON_CANCEL"));
    confirm_ = control::MyButton::create(client_.controls, control::MyButtonType::GREEN_NORMAL,
                                         text.getName("UI", "BUTTON_CONFIRM"));
    // Both buttons share this baseline, taken from the confirm button's height, and stand 20 to
    // either side of the frame's middle.
    const double bottom = p.y + p.h - 24 - confirm_->buttonHeight();
    cancel_->setPosition(p.x + p.w / 2 - 20 - cancel_->buttonWidth(), bottom);
    confirm_->setPosition(p.x + p.w / 2 + 20, bottom);
    cancel_->addTapListener([this](const platform::TapEvent&) {
        tapCancel();
        return true;
    });
    frame.insert(cancel_);
    frame.insert(confirm_);
    // The button is new, so a listener id from an earlier opening must be forgotten before
    // enableConfirm() tries to remove it.
    confirmTap_ = 0;
    enableConfirm(cost.affordable);
}

// Reads the player record afresh on each call, which is why the refill callback can simply call it
// again. war_ must be set.
void HardcoreGatewayCost::showWarPoints() {
    const json& res = cls::utils::jsonObject(client_.masterData.User, "Res");
    war_->update(std::to_string(whole(jsonNumber(res, "War"))) + "/" +
                 std::to_string(whole(jsonNumber(res, "WarMax"))));
    if (refill_) refill_->update();
}

// The old listener is removed first whatever the new state, so enabling twice still leaves one
// listener and one tap cannot call tapConfirm() twice. An id of 0 means that none is attached.
void HardcoreGatewayCost::enableConfirm(bool on) {
    if (!confirm_) return;
    if (confirmTap_) confirm_->removeListener(confirmTap_);
    confirmTap_ = 0;
    confirm_->setDisable(!on);
    if (on)
        confirmTap_ = confirm_->addTapListener([this](const platform::TapEvent&) {
            tapConfirm();
            return true;
        });
}

void HardcoreGatewayCost::tapCancel() {
    // A disabled button still takes taps: the battle in flight keeps the overlay until its reply.
    if (!cancel_ || cancel_->getDisabled()) return;
    closeOverlay();
}

void HardcoreGatewayCost::tapConfirm() {
    // The method is public and can be called without the button, so it repeats the conditions that
    // the button's state expresses.
    if (!confirm_ || fighting_ || !cost_ || !cost_->affordable) return;
    // Set before the send, so that a second call during the request returns above.
    fighting_ = true;
    enableConfirm(false);
    cancel_->setDisable(true);
    std::vector<int> ids;
    // The ids go out in post order, the commander's first.
    for (int post = 1; post <= 3; ++post)
        ids.push_back(cls::utils::jsonInt32(client_.var.selectedCorps.post(post), "Id"));
    const std::weak_ptr<char> alive = alive_;
    battle_.sendCorps(ids, [this, alive](bool fought) {
        // Nothing of this object may be touched before this test, not even fighting_.
        if (alive.expired()) return;
        fighting_ = false;
        if (fought) {
            closeOverlay();
            return;
        }
        // The overlay may have closed before the reply, in which case there are no buttons to
        // restore.
        if (!confirm_) return;
        // Enabling without a new cost check is enough here, because only an affordable cost gets
        // past the entry test. The player can then try again or cancel.
        enableConfirm(true);
        cancel_->setDisable(false);
    });
}

void HardcoreGatewayCost::closeOverlay() {
    // Closing clears close_, so the close runs from a copy that outlives it.
    if (const auto close = close_) close();
}

}  // namespace ui::popup
