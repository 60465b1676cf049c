/*
 * Builds the frame that popup screens put their content in, and moves, shrinks and restores it.
 * Creation stores the size row, then the build step reads the selected building, adds the dim
 * layer, writes the panel's corner into the row, and lays out panels and close button from it.
 * Tabs come later and use the same row, so its position must be filled in before any of them is
 * placed. Callbacks that touch the frame hold weak pointers, so a late tap, transition or timer
 * does not keep a dropped frame alive.
 */
#include "ui/control/BasePopup.hpp"

#include <algorithm>

#include "cls/utils/JsonRead.hpp"
#include "libs/enum/CooltimeActType.hpp"
#include "ui/control/FramePiece.hpp"

namespace ui::control {

namespace {

const platform::Color kPanelFill = platform::Color::rgb255(214, 180, 104);
const platform::Color kPanelStrokeColor = platform::Color::rgb255(239, 225, 172);
const platform::Color kBlack{0, 0, 0, 1};
constexpr const char* kDispatchGate = "DISPATCH";

// A record without a numeric id yields kNone, so an empty selection needs no check by the caller.
int cooltimeActOf(const nlohmann::json& building) {
    const nlohmann::json* id = cls::utils::jsonField(building, "id");
    if (!id || !id->is_number()) return libs::enum_::CooltimeActType::kNone;
    return libs::enum_::CooltimeActType::getType(cls::utils::asInt(*id));
}

}  // namespace

std::shared_ptr<BasePopup> BasePopup::create(const ControlContext& context, PopupRecord popupType,
                                             std::function<void()> close) {
    // The build step calls shared_from_this(), which needs an owning shared_ptr, so it cannot run
    // in the constructor. The constructor is private, hence plain new instead of make_shared.
    auto frame = std::shared_ptr<BasePopup>(new BasePopup(context));
    frame->popupType_ = popupType;
    frame->build(std::move(close));
    return frame;
}

void BasePopup::build(std::function<void()> close) {
    const double W = context_.contentWidth(), H = context_.contentHeight();
    refreshBuilding();
    std::weak_ptr<BasePopup> weak = std::static_pointer_cast<BasePopup>(shared_from_this());

    dim_ = add(platform::Shape::rect(-W / 2, -H / 2, 2 * W, 2 * H));
    dim_->setFillColor(kBlack);
    dim_->setAlpha(kDimAlpha);
    // Touches end here as well as taps; otherwise a drag beside the panel could reach the screen
    // underneath.
    dim_->addTouchListener([](const platform::TouchEvent&) { return true; });
    dim_->addTapListener([weak](const platform::TapEvent&) {
        if (auto self = weak.lock()) self->dismissKeyboard();
        return true;
    });

    PopupRecord& p = popupType_;
    if (!p.count) p.count = 1;
    // The corner is written back into the row because panels, tabs, close button and getPos() all
    // read it. It describes one centred panel whatever the count.
    p.x = (W - p.w) / 2;
    p.y = (H - p.h) / 2 + kBelowCentre;
    const int count = std::max(1, *p.count);
    // With a width of 960 and two panels of 400, the total is 814, so the panels start at 73 and
    // 487. With one panel the start equals p.x.
    const double total = count * p.w + (count - 1) * kPairGap;
    for (int i = 0; i < count; ++i) addPanel((W - total) / 2 + i * (p.w + kPairGap));

    if (close) {
        closeButton_ = add(MyButton::create(context_, MyButtonType::CLOSE));
        placeCloseButton();
        // The function is moved into the listener, so `close` is empty from here on and must be
        // tested before this point.
        closeButton_->addTapListener([close = std::move(close)](const platform::TapEvent&) {
            close();
            return true;
        });
    }
    dim_->toBack();
    if (closeButton_) closeButton_->toFront();
}

void BasePopup::addPanel(double left) {
    const PopupRecord& p = popupType_;
    auto panel = add(platform::Shape::roundedRect(
        left + kPanelInset, p.y + kPanelInset, p.w - 2 * kPanelInset, p.h - 2 * kPanelInset, kPanelRadius));
    panel->setFillColor(kPanelFill);
    panel->setStrokeColor(kPanelStrokeColor);
    panel->setStrokeWidth(kPanelStroke);
    std::weak_ptr<BasePopup> weak = std::static_pointer_cast<BasePopup>(shared_from_this());
    panel->addTapListener([weak](const platform::TapEvent&) {
        // The lock keeps the frame alive for the whole block, even if the tap function drops the
        // last outside reference to it.
        if (auto self = weak.lock()) {
            // A copy: the function may replace or clear itself.
            const auto onTap = self->panelTap_;
            if (onTap) onTap();
            self->dismissKeyboard();
        }
        return true;
    });
    rect_.push_back(panel);
    addOrnaments(panel->x(), p.y);
}

// Four corners and four strips make the border. Each strip starts kCorner past a corner and is 2 *
// kCorner shorter than its side: a width of 400 gives a top strip of 352 starting 24 in. A scale
// of -1 flips a piece about its own position, so the right and bottom pieces are placed on the far
// edge and reach back into the box.
void BasePopup::addOrnaments(double left, double top) {
    const double w = popupType_.w, h = popupType_.h;
    const auto piece = [this](const char* path, double x, double y, double width, double height, double sx,
                              double sy) {
        addFramePiece(*this, context_.images, path, x, y, width, height, sx, sy);
    };
    // Corners mirrored outward: the image's top-left corner stays at the box's corner.
    piece(kFrameCorner, left, top, kCorner, kCorner, 1, 1);
    piece(kFrameCorner, left + w, top, kCorner, kCorner, -1, 1);
    piece(kFrameCorner, left, top + h, kCorner, kCorner, 1, -1);
    piece(kFrameCorner, left + w, top + h, kCorner, kCorner, -1, -1);
    piece(kFrameTop, left + kCorner, top, w - 2 * kCorner, kStrip, 1, 1);
    piece(kFrameTop, left + kCorner, top + h, w - 2 * kCorner, kStrip, 1, -1);
    piece(kFrameSide, left, top + kCorner, kStrip, h - 2 * kCorner, 1, 1);
    piece(kFrameSide, left + w, top + kCorner, kStrip, h - 2 * kCorner, -1, 1);
}

void BasePopup::placeCloseButton() {
    const PopupRecord& p = popupType_;
    double x = p.x + p.w - (context_.isIPad ? kCloseInsetIPad : kCloseInset);
    // Keeps the button on narrow screens: with a width of 960 and a panel of 940 at x 10, the
    // inset gives 910, and 910 + 64 exceeds 960, so x becomes 896. The iPad layout uses its
    // smaller inset without this limit.
    if (!context_.isIPad && x + kCloseScreenMargin > context_.contentWidth())
        x = context_.contentWidth() - kCloseScreenMargin;
    closeButton_->setPosition(x, p.y - kCloseRaise);
}

std::shared_ptr<PopupTab> BasePopup::addTab(TabType tabType, std::function<void()> callback) {
    auto tab = add(PopupTab::create(context_, tabType, std::move(callback)));
    // Counted before the new tab is stored, so the first tab gets slot 0 at 15 from the panel's
    // left and the second gets 155.
    const double k = static_cast<double>(tabs_.size());
    tab->setPosition(popupType_.x + kTabLeft + kTabStep * k, popupType_.y - kTabRaise);
    tabs_.push_back(tab);
    // Must follow the push_back, because the check walks tabs_ and would miss the new tab.
    if (tabType == TabType::EXPANSIONWAR) checkTabActivity();
    return tab;
}

void BasePopup::tabToFront() {
    // Each toFront() puts its tab above the earlier ones, so going backwards leaves the first tab
    // on top.
    for (auto it = tabs_.rbegin(); it != tabs_.rend(); ++it) (*it)->toFront();
}

void BasePopup::checkTabActivity() {
    // Without a featureOpen function the feature counts as closed. A hidden tab keeps its slot,
    // and the other tabs do not move up.
    const bool open = context_.featureOpen && context_.featureOpen(kDispatchGate);
    for (const auto& tab : tabs_)
        if (tab->tabType() == TabType::EXPANSIONWAR) tab->setVisible(open);
}

void BasePopup::toFrontCloseButton() {
    if (closeButton_) closeButton_->toFront();
}

void BasePopup::refreshBuilding() {
    nlohmann::json selected = context_.selectedBuilding ? context_.selectedBuilding() : nlohmann::json();
    // Anything but an object, including no selection, becomes an empty object, so users of
    // building() can look up fields without testing its type.
    building_ = selected.is_object() ? std::move(selected) : nlohmann::json::object();
    cooltimeActType_ = cooltimeActOf(building_);
}

// The dim layer is a child of the frame and would travel with it, so it gets the opposite shift
// over the same time and the two cancel out on screen.
void BasePopup::transitionTo(int64_t ms, double dx, double dy) {
    auto& transitions = context_.loop.transitions();
    transitions.to(shared_from_this(), {.timeMs = ms, .x = x() + dx, .y = y() + dy});
    transitions.to(dim_, {.timeMs = ms, .x = dim_->x() - dx, .y = dim_->y() - dy});
}

void BasePopup::closeAni(std::function<void()> done) {
    if (!popupType_.shrinkTo) {
        if (done) done();
        return;
    }
    // Hidden at once, since the layer would otherwise shrink with the frame and show its edges.
    dim_->setAlpha(0);
    std::weak_ptr<BasePopup> weak = std::static_pointer_cast<BasePopup>(shared_from_this());
    context_.loop.transitions().to(shared_from_this(), {.timeMs = kShrinkMs,
                                                        .x = static_cast<double>(popupType_.shrinkTo->x),
                                                        .y = static_cast<double>(popupType_.shrinkTo->y),
                                                        .xScale = kShrinkScale,
                                                        .yScale = kShrinkScale,
                                                        .onComplete = [weak, done = std::move(done)] {
                                                            // `done` runs before the frame is locked, so it may
                                                            // release the frame; the restore is then skipped.
                                                            if (done) done();
                                                            if (auto self = weak.lock())
                                                                self->restoreAfterShrink();
                                                        }});
}

void BasePopup::restoreAfterShrink() {
    std::weak_ptr<BasePopup> weak = std::static_pointer_cast<BasePopup>(shared_from_this());
    restoreTimer_ = context_.loop.timers().after(kRestoreMs, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->dim_->setAlpha(kDimAlpha);
        // The origin at full scale is the resting state that makes inner positions equal screen
        // positions.
        self->setPosition(0, 0);
        self->setScale(1, 1);
    });
}

void BasePopup::dismissKeyboard() const {
    if (context_.dismissKeyboard) context_.dismissKeyboard();
}

}  // namespace ui::control
