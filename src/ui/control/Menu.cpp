/*
 * Shows one row of menu buttons at the right edge and swaps it for another set on request. `show`
 * stores the request, `popQueue` takes it once the current row is complete, and `change` hides the
 * old row before `showButtons` builds the new one. `menuComplete_` is the gate: it falls when a
 * change begins and rises after the last button has appeared, which also picks up a waiting
 * request. Timers and callbacks hold weak pointers, so a menu that is gone is simply skipped.
 */
#include "ui/control/Menu.hpp"

#include <string>

#include "cls/utils/JsonRead.hpp"
#include "libs/enum/CooltimeActType.hpp"
#include "libs/enum/CustomEventType.hpp"
#include "libs/service/BuffService.hpp"
#include "libs/utils/BaseFunction.hpp"
#include "ui/MasterData.hpp"
#include "ui/control/Pictures.hpp"

namespace ui::control {

namespace {

using libs::enum_::ButtonData;
namespace CooltimeActType = libs::enum_::CooltimeActType;

// A decoration's gate hides a button below this opacity.
constexpr double kHiddenAlpha = 0.1;

}  // namespace

std::shared_ptr<Menu> Menu::create(Context context) {
    return std::shared_ptr<Menu>(new Menu(std::move(context)));
}

std::vector<libs::enum_::ButtonRecord> Menu::getLabels(const ButtonData& buttons, int setType) {
    std::vector<libs::enum_::ButtonRecord> records;
    for (const MenuSets::Key key : MenuSets::keysOf(setType)) records.push_back(buttons[key]);
    return records;
}

std::vector<std::string> Menu::pictures(const ButtonData& buttons, int setType) {
    std::vector<std::string> pictures;
    for (const auto& record : getLabels(buttons, setType))
        appendPictures(pictures, MenuButton::pictures(record));
    return pictures;
}

void Menu::show(int setType) {
    queue_ = setType;  // a later request replaces the waiting one
    popQueue();
}

// Does nothing while a row is still changing; the request then waits until the last button of that
// row calls here again.
void Menu::popQueue() {
    if (!queue_ || !menuComplete_) return;
    const int setType = *queue_;
    queue_.reset();
    change(setType);
}

void Menu::change(int setType) {
    // The set already on show is not rebuilt; `refresh` exists for that.
    if (setType == lastMenu_) {
        popQueue();
        return;
    }
    // Lowered before the hide starts, so requests arriving during the animation wait instead of
    // starting a second change.
    menuComplete_ = false;
    lastMenu_ = setType;
    hide([weak = weakSelf(), setType] {
        if (auto self = weak.lock()) self->showButtons(setType);
    });
}

// Builds the last set again so that gates, badges and cooldowns are read afresh. It bypasses the
// queue and does not wait for the row to be complete.
void Menu::refresh() {
    if (!lastMenu_) return;  // nothing was shown yet
    hide([weak = weakSelf()] {
        auto self = weak.lock();
        if (!self || !self->lastMenu_) return;
        self->menuComplete_ = false;
        self->showButtons(*self->lastMenu_);
    });
}

// `after` runs a fixed time later, whatever the number of buttons, or at once when no row is
// shown. The current row is dropped right away, so a second call does not hide it twice.
void Menu::hide(std::function<void()> after) {
    if (!currentMenu_) {
        if (after) after();
        return;
    }
    rowHide(*currentMenu_);
    currentMenu_.reset();
    c_.kit.controls.loop.timers().after(kHideMs, [weak = weakSelf(), after = std::move(after)] {
        if (weak.lock() && after) after();
    });
}

void Menu::rowHide(const MenuRow& row) {
    for (std::size_t i = 0; i < row.button.size(); ++i) {
        // The row may be discarded before a late button's turn comes, hence the weak pointer and
        // the removal check.
        std::weak_ptr<MenuButton> button = row.button[i];
        c_.kit.controls.loop.timers().after(static_cast<int64_t>(i) * kStaggerMs, [button] {
            if (auto b = button.lock(); b && !b->isRemoved()) b->hide();
        });
    }
}

void Menu::showButtons(int setType) {
    // Hiding only lets go of `currentMenu_`; the old rows stay in `caches_` until they are taken
    // off the display here.
    for (const auto& cached : caches_) cached->row->removeSelf();
    caches_.clear();

    auto row = std::make_shared<MenuRow>();
    row->type = setType;
    // A gap of 0 adds no spacers, so moving buttons by one button's width closes a hole exactly.
    row->row = HGroup::create(c_.kit.controls.loop.transitions(), 0);
    row->keys = MenuSets::keysOf(setType);
    row->button.resize(row->keys.size());
    // Built from the last key to the first: for keys A, B, C the row reads C, B, A from the left.
    // `button` keeps the key order, so place 0 is the rightmost button and higher places lie
    // further left.
    for (std::size_t place = row->keys.size(); place-- > 0;) {
        auto button = MenuButton::create(c_.kit, c_.buttons[row->keys[place]]);
        std::weak_ptr<Menu> menu = weakSelf();
        std::weak_ptr<MenuButton> weakButton = button;
        button->addTapListener([menu, weakButton](const platform::TapEvent&) {
            auto self = menu.lock();
            auto tapped = weakButton.lock();
            return self && tapped && self->tap(*tapped);
        });
        row->button[place] = button;
        row->row->add(button);
    }
    row->row->setX(c_.kit.controls.contentWidth() - row->row->width());
    caches_.push_back(row);
    insert(row->row);
    // Set before the row is shown, because the last button's callback compares its row with this
    // one.
    currentMenu_ = row;
    rowShow(row);
}

void Menu::rowShow(const std::shared_ptr<MenuRow>& row) {
    // An empty set has no last button to report completion, so it is reported here.
    if (row->button.empty()) {
        menuComplete_ = true;
        popQueue();
        return;
    }
    for (std::size_t place = 0; place < row->button.size(); ++place) {
        std::weak_ptr<MenuRow> weakRow = row;
        c_.kit.controls.loop.timers().after(static_cast<int64_t>(place) * kStaggerMs,
                                            [weak = weakSelf(), weakRow, place] {
                                                auto self = weak.lock();
                                                auto shown = weakRow.lock();
                                                if (self && shown && !shown->row->isRemoved())
                                                    self->showButton(shown, place);
                                            });
    }
}

void Menu::showButton(const std::shared_ptr<MenuRow>& row, std::size_t place) {
    MenuButton& button = *row->button[place];
    menuComplete_ = false;
    std::function<void()> done;
    // Only the last place reports completion, once its show animation is done.
    if (place + 1 == row->button.size()) {
        done = [weak = weakSelf(), weakRow = std::weak_ptr<MenuRow>(row)] {
            auto self = weak.lock();
            // A row hidden or replaced meanwhile leaves the idle state to the row that replaced it.
            if (!self || weakRow.lock() != self->currentMenu_) return;
            if (self->c_.placeQuestMarkers) self->c_.placeQuestMarkers();
            self->menuComplete_ = true;
            self->popQueue();
        };
    }
    button.show(std::move(done));
    decorate(button, row->keys[place]);
    // Tested after `decorate`, since the gates set the opacity there.
    if (button.alpha() >= kHiddenAlpha) return;
    // Close the gap: this button and every one to its left move right by its width. The buttons to its right
    // were added after it and stand above it, so the hidden one takes none of their taps.
    const double width = button.width();
    // With buttons 80 wide at x 160, 80 and 0 for places 0, 1 and 2, hiding place 1 moves it to
    // 160 and place 2 to 80.
    for (std::size_t left = place; left < row->button.size(); ++left)
        row->button[left]->setX(row->button[left]->x() + width);
}

void Menu::decorate(MenuButton& button, MenuSets::Key key) const {
    if (const auto gate = MenuSets::gateKey(key)) checkActivity(button, *gate);
    // Runs after the gate above, so for a key that has both, the specialty's result stands.
    if (const auto feature = MenuSets::specialtyFeature(key)) checkActivitySpecial(&button, *feature);
    if (key == ButtonData::NEWS) button.updateBadge(mailCount(c_.kit.masterData));
    if (key == ButtonData::ARRANGE)
        button.startCooltime(cooltimeLeft(c_.kit.masterData, CooltimeActType::Arrange));
    if (key == ButtonData::DONATE)
        button.startCooltime(cooltimeLeft(c_.kit.masterData, CooltimeActType::Donate));
}

bool Menu::checkActivity(MenuButton& button, std::string_view key) const {
    return c_.gates.checkActivity(std::string(key), button, button.activity,
                                  libs::utils::ClosedTaps::Received);
}

// Ownership comes from the features of the player's regions; opening the button also takes the
// required level. With level 10 required, an owner at level 9 still gets a hidden button. A null
// button asks for ownership only.
bool Menu::checkActivitySpecial(MenuButton* button, int featureId) const {
    const std::string wanted = std::to_string(featureId);
    bool owned = false;
    for (const auto& row : c_.buff.getFeature(c_.kit.masterData.getMyRegions()))
        owned = owned || cls::utils::jsonText(row, "id") == wanted;
    if (!button) return owned;
    const auto name = MenuSets::featureName(featureId);
    if (!name) log_.warn("no feature name for the specialty", featureId);
    // Without a feature name the required level is 0, so ownership alone decides.
    button->activity.reqLv = name ? c_.gates.requiredLevel(std::string(*name)) : 0;
    button->activity.isActivity = owned && c_.kit.masterData.userLevel() >= button->activity.reqLv;
    button->setAlpha(button->activity.isActivity ? 1 : 0);
    // A closed button is invisible yet hit-testable, so a tap on it can still reach `tap`, which
    // passes on the required level.
    button->setHitTestable(!button->activity.isActivity);
    return owned;
}

// A closed button reports its required level to `accessMenu` and never reaches `onClick`. Both
// paths return true, so the tap counts as handled even when no callback is set.
bool Menu::tap(MenuButton& button) {
    if (!button.isActivity()) {
        if (c_.accessMenu) c_.accessMenu(button.activity.reqLv);
        return true;
    }
    const MenuClickEvent event{libs::enum_::CustomEventType::CLICK,
                               std::static_pointer_cast<MenuButton>(button.shared_from_this()), button.id()};
    if (onClick) onClick(event);
    return true;
}

}  // namespace ui::control
