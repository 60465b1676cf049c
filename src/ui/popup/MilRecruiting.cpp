/*
 * Shows what it costs to refill a hero's troops and sends the order once confirmed. Opening
 * remembers the hero, builds the dialog with its confirm button off and requests a quote; the
 * quote arms the button, and the cost and troop drawing may disarm it again. Confirming sends the
 * draft, stores the returned user record, informs the opener and closes. The armed flag, the
 * current frame and the remembered hero id are shared by these steps, and replies are matched to
 * the frame they belong to.
 */
#include "ui/popup/MilRecruiting.hpp"

#include <algorithm>
#include <cmath>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "platform/display/Shapes.hpp"
#include "ui/control/HGroup.hpp"

namespace ui::popup {

using cls::utils::jsonInt;
using nlohmann::json;
namespace Colors = libs::enum_::MyColorCode;

namespace {

// Reads a missing key, a non-numeric value or a record that is no object as 0, so a resource
// absent from the quote costs nothing and one absent from the stock counts as none owned.
double number(const json& record, const char* key) {
    if (!record.is_object()) return 0;
    const auto it = record.find(key);
    return it != record.end() && it->is_number() ? it->get<double>() : 0;
}

}  // namespace

MilRecruiting::MilRecruiting(Client& client)
    : client_(client),
      battles_(libs::model::ModelContext::of(client)),
      heroList_(libs::model::ModelContext::of(client), battles_),
      overlay_(client.controls, "MILRECRUITING") {}

// The hook's function captures this object, so it is cleared before the object goes.
MilRecruiting::~MilRecruiting() {
    client_.hooks.tutorial.MilRecClose = nullptr;
}

void MilRecruiting::open(std::function<void()> onRecruited) {
    if (overlay_.activity()) return;
    const json* hero = client_.var.selectedHero.listedHero();
    if (!hero) {
        platform::Logger("MilRecruiting").warn("no hero to recruit for");
        return;
    }
    // The id is kept for the whole dialog: the confirmation drafts the hero that was quoted, even
    // if the selection has changed since.
    heroId_ = jsonInt(*hero, "Id");
    onRecruited_ = std::move(onRecruited);
    // The quote and labels of an earlier opening are dropped here, before build() and the new
    // quote fill them again.
    quote_ = json();
    items_.clear();
    troopCounts_.clear();
    troopNames_.clear();
    auto frame = overlay_.open(
        [this](control::BasePopup& built, const std::function<void()>& close) { build(built, close); },
        [this] {
            // Runs on closing; without clearing these, close() or the tutorial could still call
            // into a dialog that is gone.
            close_ = nullptr;
            confirmArmed_ = false;
            client_.hooks.tutorial.MilRecClose = nullptr;
        });
    // Set before the quote is requested, because the reply is compared with it.
    frame_ = frame;
    if (!frame) return;
    heroList_.getResourceDraft(
        static_cast<int>(heroId_),
        [this, opened = platform::Ref<control::BasePopup>(frame)](const libs::service::ServiceValue& value) {
            // A quote is used only if its own frame still exists, is the current one and is still
            // open. A reply to an earlier opening would otherwise fill the new dialog with another
            // hero's costs.
            if (!opened.get() || opened.get() != frame_.get() || !overlay_.activity()) return;
            onQuote(value.value());
        });
}

void MilRecruiting::close() {
    const auto close = close_;  // the close clears `close_` while it runs
    if (close) close();
}

void MilRecruiting::build(control::BasePopup& frame, const std::function<void()>& close) {
    close_ = close;
    holdTutorialSlot(client_.platform.loop.lifetimes(), client_.hooks.tutorial.MilRecClose,
                     [this] { this->close(); });
    const auto& controls = client_.controls;
    const auto& p = frame.getPos();
    // Centres the block of columns in the frame; drawCosts() and drawTroops() repeat this formula,
    // so the three must change together for icons and texts to stay on their backgrounds.
    const double left = p.x + (p.w - kColumns * kColumnWidth) / 2;
    for (int column = 0; column < kColumns; ++column) {
        auto bg = platform::Shape::rect(left + column * kColumnWidth + 8, p.y + kColumnTop, kColumnWidth - 16,
                                        kIcon + 60);
        bg->setFillColor(platform::Color::rgb255(60, 44, 30, 160));
        frame.insert(bg);
    }
    for (std::size_t cell = 0; cell < kResources.size(); ++cell) {
        const double x = left + static_cast<double>(cell) * kColumnWidth + 8;
        auto icon = client_.images.getResIcon(kResources[cell].icon);
        icon->setPosition(x, p.y + kCellTop);
        frame.insert(icon);
        // Left empty until the quote arrives. The label is kept by cell, so drawCosts() can match
        // it to the resource at the same index.
        amounts_[cell] = frame.add(client_.labels.create({.text = "",
                                                          .x = x + kColumnWidth - 20,
                                                          .y = p.y + kCellTop + 10,
                                                          .size = kAmountSize,
                                                          .align = cls::utils::Align::Right}));
    }
    auto box = platform::Shape::rect(left + 8, p.y + kExpenseTop, kColumns * kColumnWidth - 16, 56);
    box->setFillColor(platform::Color::rgb255(40, 30, 20, 160));
    frame.insert(box);
    frame.insert(client_.labels.create({.text = client_.text.getName("UI", "TEXT_ADDITION_EXPENSE"),
                                        .x = left + 16,
                                        .y = p.y + kExpenseTop + 4,
                                        .size = kNameSize}));

    auto confirm = control::MyButton::create(controls, control::MyButtonType::GREEN_NORMAL,
                                             client_.text.getName("UI", "BUTTON_CONFIRM"));
    auto cancel = control::MyButton::create(controls, control::MyButtonType::GREEN_NORMAL,
                                            client_.text.getName("UI", "BUTTON_CANCEL"));
    // Splits the free width into three equal gaps: a frame 600 wide with two buttons of 180 leaves
    // 80 each, placing them at 80 and 340.
    const double gap = (p.w - confirm->buttonWidth() - cancel->buttonWidth()) / 3;
    const double buttonY = p.y + p.h - 24 - confirm->buttonHeight();
    confirm->setPosition(p.x + gap, buttonY);
    cancel->setPosition(p.x + 2 * gap + confirm->buttonWidth(), buttonY);
    // Nothing can be confirmed until a quote has arrived. The tap handler tests the flag itself
    // and does not rely on the button's disabled state.
    confirm->setDisable(true);
    confirmArmed_ = false;
    confirm->addTapListener([this](const platform::TapEvent&) {
        if (confirmArmed_) this->confirm();
        return true;
    });
    cancel->addTapListener([close](const platform::TapEvent&) {
        close();
        return true;
    });
    confirm_ = frame.add(confirm);
    frame.insert(cancel);
}

void MilRecruiting::onQuote(const json& quote) {
    auto frame = frame_.lock();
    // A reply without "Mil", such as a bare error code, leaves the button off and the amounts
    // blank. drawTroops() depends on this test, as it reads that key from a const object without
    // checking.
    if (!frame || !quote.is_object() || !quote.contains("Mil")) return;
    // Armed before drawing, because the drawing steps can only disarm. In the reverse order a
    // quote the player can't afford would end up confirmable.
    confirmArmed_ = true;
    if (auto confirm = confirm_.lock()) confirm->setDisable(false);
    quote_ = quote;
    drawCosts(*frame, quote);
    drawTroops(*frame, quote);
    // Brought forward last, over the icons and labels the quote has just added.
    frame->toFrontCloseButton();
}

void MilRecruiting::disarm() {
    confirmArmed_ = false;
    if (auto confirm = confirm_.lock()) confirm->setDisable(true);
}

void MilRecruiting::drawCosts(control::BasePopup& frame, const json& quote) {
    const json res = client_.masterData.User.value("Res", json::object());
    for (std::size_t cell = 0; cell < kResources.size(); ++cell) {
        // The sign is dropped after rounding down, so 12.5 becomes 12 while -12.5 becomes 13.
        const double amount = std::abs(std::floor(number(quote, kResources[cell].key)));
        // Owning exactly the amount is enough. A single short resource disarms the whole order,
        // but the loop goes on so that each amount is still shown in its own colour.
        const bool isShort = number(res, kResources[cell].key) < amount;
        if (isShort) disarm();
        if (auto label = amounts_[cell].lock())
            label->update(std::to_string(static_cast<int64_t>(amount)),
                          isShort ? kShort : Colors::get("YELLOW"));
    }
    const json items = quote.value("Items", json::array());
    if (!items.is_array() || items.empty()) return;
    const auto& p = frame.getPos();
    auto row = control::HGroup::create(client_.platform.loop.transitions(), kItemGap);
    for (const auto& item : items) {
        if (!item.is_object()) continue;
        const int64_t amount = jsonInt(item, "Amount");
        // An item blocks the order only if some of it is needed and "Able" is explicitly false; an
        // absent or non-boolean "Able" does not count as missing.
        const bool missing =
            amount > 0 && item.contains("Able") && item["Able"].is_boolean() && !item["Able"].get<bool>();
        if (missing) disarm();
        auto label = client_.labels.create({.text = client_.text.getName("ITEM", item.value("Id", json(0))) +
                                                    "(" + std::to_string(amount) +
                                                    client_.text.getName("UI", "TEXT_AMOUNT_UNIT") + ") ",
                                            .size = kNameSize,
                                            .color = missing ? Colors::get("error") : Colors::get("YELLOW")});
        items_.push_back(label);
        row->add(label);
    }
    row->setPosition(p.x + (p.w - kColumns * kColumnWidth) / 2 + 16, p.y + kExpenseTop + 28);
    frame.insert(row);
    client_.baseFunction.blinkObject(row, kItemBlinks);
}

void MilRecruiting::drawTroops(control::BasePopup& frame, const json& quote) {
    const json& mil = quote["Mil"];
    std::map<int, int64_t> owned;
    const json stock = client_.masterData.User.value("Mil", json::array());
    // Stock entries with the same id are added up: counts of 3 and 4 for one type show as 7.
    if (stock.is_array())
        for (const auto& entry : stock)
            if (entry.is_object()) owned[static_cast<int>(jsonInt(entry, "Id"))] += jsonInt(entry, "Count");
    const auto& p = frame.getPos();
    const double left = p.x + (p.w - kColumns * kColumnWidth) / 2;
    // Becomes true once any entry adds at least one troop. A quote of nothing but zeros is still
    // drawn, but it can't be confirmed.
    bool anything = false;
    if (!mil.is_array()) {
        disarm();
        return;
    }
    for (std::size_t n = 0; n < mil.size(); ++n) {
        const json& entry = mil[n];
        const int id = static_cast<int>(jsonInt(entry, "Id"));
        const int64_t count = jsonInt(entry, "Count");
        anything = anything || count >= 1;
        const double x = left + static_cast<double>(n) * kColumnWidth + (kColumnWidth - kIcon) / 2;
        auto icon = client_.images.getTroop(id);
        icon->setSize(kIcon, kIcon);
        icon->setPosition(x, p.y + kColumnTop + 8);
        frame.insert(icon);
        // Inserted after the icon and before the name, so it darkens the picture but not the text.
        // Its height allows for the two lines of the name label.
        auto veil = platform::Shape::rect(x, p.y + kColumnTop + 8, kIcon, 2 * kNameSize + 12);
        veil->setFillColor(platform::Color::rgb255(0, 0, 0));
        veil->setAlpha(0.3);
        frame.insert(veil);
        const auto it = owned.find(id);
        troopNames_.push_back(frame.add(client_.labels.create(
            {.text = client_.text.getName("MTYPE", id) + "\n(" +
                     std::to_string(it == owned.end() ? 0 : std::max<int64_t>(0, it->second)) + ")",
             .x = x + kIcon / 2,
             .y = p.y + kColumnTop + 12,
             .size = kNameSize,
             .color = libs::enum_::Rgb{255, 255, 255},
             .align = cls::utils::Align::Center})));
        troopCounts_.push_back(frame.add(client_.labels.create({.text = "+" + std::to_string(count),
                                                                .x = x + kIcon / 2,
                                                                .y = p.y + kColumnTop + kIcon + 16,
                                                                .size = kCountSize,
                                                                .color = Colors::get("YELLOW"),
                                                                .align = cls::utils::Align::Center})));
    }
    if (!anything) disarm();
}

void MilRecruiting::confirm() {
    // Disarmed before sending, so that tapping twice can't order the troops twice.
    disarm();
    heroList_.draft(static_cast<int>(heroId_),
                    [this, opened = frame_](const libs::service::ServiceValue& value) {
                        const json& reply = value.value();
                        // Success needs an explicit 0: an object without "ECode" and a value that
                        // is neither an object nor a code both end as -1 and show an error text. A
                        // bare code is used as it stands.
                        const int code = reply.is_object() ? static_cast<int>(jsonInt(reply, "ECode", -1))
                                                           : (value.isCode() ? value.code() : -1);
                        if (code != 0) {
                            client_.baseFunction.alert(client_.text.getErrorMsg(code));
                            return;
                        }
                        // The record is stored before the callback, so the opener redraws with the
                        // new troops and resources.
                        client_.masterData.update(reply.value("User", json()));
                        if (onRecruited_) onRecruited_();
                        // The user may have closed this dialog and opened another while the draft
                        // was under way. The new record is stored either way, but only the dialog
                        // that sent the draft is closed.
                        if (opened.get() && opened.get() == frame_.get()) close();
                    });
}

}  // namespace ui::popup
