/*
 * Shows a week of the attendance calendar as a row of reward cells, with a stamp on the days
 * attended. The kept mask and server time decide everything: prefetch() uses them to load the
 * pictures ahead, and open() to build the board, put it on the stage and fade it in. Both go
 * through weekOf(), so the pictures loaded belong to the cells drawn. fade_ holds whichever
 * transition is current, which lets close() stop an opening that is still under way.
 */
#include "ui/popup/AttendanceBoard.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/render/ImageLibrary.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/popup/AttendanceWeek.hpp"

namespace ui::popup {

namespace {

// Indexed by the cell's position in the week, so the calendar's weeks must start on the first day
// named here.
constexpr std::array<const char*, AttendanceBoard::kDaysInWeek> kDayNames{"월", "화", "수", "목",
                                                                          "금", "토", "일"};
constexpr const char* kTitle = "출석체크";
constexpr double kCurtainAlpha = 0.5;
constexpr double kDayNameSize = 17;
constexpr int64_t kDateDivisor = 1'000'000;  // yyyymmddhhmmss → yyyymmdd

// Darkens the whole content area and swallows input: both listeners return true, so touches and
// taps beside the board do not reach the screen beneath.
std::shared_ptr<platform::Shape> curtain(double width, double height) {
    auto layer = platform::Shape::rect(0, 0, width, height);
    layer->setFillColor({0, 0, 0, 1});
    layer->setAlpha(kCurtainAlpha);
    layer->setHitTestable(true);
    layer->addTouchListener([](const platform::TouchEvent&) { return true; });
    layer->addTapListener([](const platform::TapEvent&) { return true; });
    return layer;
}

struct KeptAttendance {
    int64_t mask = 0;
    int64_t serverTime = 0;
};

std::optional<KeptAttendance> keptAttendance(const Client& client) {
    const auto mask = client.attendance.attValue();
    const auto time = client.attendance.serverTime();
    // Both values are needed, the mask for the stamps and the time for the week, so one without
    // the other counts as nothing kept.
    if (!mask || !time) return std::nullopt;
    return KeptAttendance{*mask, *time};
}

// The calendar's rows of the week the board shows, its days in order.
platform::Rows weekOf(const platform::Rows& calendar, int64_t serverTime) {
    const std::size_t first = AttendanceWeek::find(calendar, serverTime).firstRow;
    // Cuts the week off at the calendar's end: with 31 rows and a first row of 28, end is min(35,
    // 31) = 31 and the board gets three cells. firstRow must not lie beyond the last row's end.
    const std::size_t end = std::min(first + AttendanceBoard::kDaysInWeek, calendar.size());
    return {calendar.begin() + static_cast<std::ptrdiff_t>(first),
            calendar.begin() + static_cast<std::ptrdiff_t>(end)};
}

int64_t rewardOf(const platform::Row& day) {
    return cls::utils::jsonInt(day, "rval");
}

}  // namespace

std::vector<std::string> AttendanceBoard::prefetch(Client& client, const std::string& forScene) {
    const auto kept = keptAttendance(client);
    // Without kept attendance open() shows no board either, so there is nothing to load.
    if (!kept) return {};
    const platform::Rows week = weekOf(client.attendance.calendar(), kept->serverTime);
    std::vector<std::string> pictures{kBoard};
    bool stamped = false;
    for (std::size_t n = 0; n < week.size(); ++n) {
        pictures.push_back(client.images.itemPicturePath(rewardOf(week[n])));
        stamped = stamped || attendedOn(kept->mask, n);
    }
    // The stamp is loaded only when at least one day of the week will carry it. The list may name
    // a picture twice when two days give the same item.
    if (stamped) pictures.push_back(kStamp);
    for (const std::string& picture : pictures) client.platform.images.prefetch(picture, forScene);
    return pictures;
}

std::shared_ptr<AttendanceBoard> AttendanceBoard::open(Client& client) {
    const auto kept = keptAttendance(client);
    // Callers must expect null: no board is made until both the mask and the server time are
    // known.
    if (!kept) return nullptr;
    auto board = std::make_shared<AttendanceBoard>(Key{}, client);
    // build() leaves the board at alpha 0, so it can join the stage without flashing up before
    // show() fades it in.
    board->build(kept->mask, kept->serverTime);
    client.platform.loop.stage().root().insert(board);
    board->show();
    return board;
}

void AttendanceBoard::build(int64_t mask, int64_t serverTime) {
    const auto& controls = client_.controls;
    const double width = controls.contentWidth(), height = controls.contentHeight();
    insert(curtain(width, height));
    boardX_ = (width - kBoardWidth) / 2;
    boardY_ = (height - kBoardHeight) / 2;
    insert(client_.imageEx.newImage(kBoard, boardX_, boardY_, kBoardWidth, kBoardHeight));
    auto title = client_.labels.create({.text = kTitle,
                                        .x = width / 2,
                                        .y = boardY_ - cls::utils::H2 / 2,
                                        .size = cls::utils::H2,
                                        .align = cls::utils::Align::Center});
    insert(title);
    auto closeButton = control::MyButton::create(controls, control::MyButtonType::CLOSE);
    // Takes half the button's size off the board's top right corner, so the button is centred on
    // it: one 60 wide reaches 30 past the board's edge.
    closeButton->setPosition(boardX_ + kBoardWidth - closeButton->buttonWidth() / 2,
                             boardY_ - closeButton->buttonHeight() / 2);
    // The button is a child of the board, so a bare `this` is enough for its listener.
    closeButton->addTapListener([this](const platform::TapEvent&) {
        close();
        return true;
    });
    insert(closeButton);

    const platform::Rows week = weekOf(client_.attendance.calendar(), serverTime);
    for (std::size_t n = 0; n < week.size(); ++n)
        addCell(n, week[n], attendedOn(mask, n), serverTime / kDateDivisor);
    // The opening fade starts from here.
    setAlpha(0);
}

// Draws one day from top to bottom: name, reward icon, item name and, if attended, the stamp. The
// position must be below kDaysInWeek, which weekOf() guarantees, as it also picks the day's name.
void AttendanceBoard::addCell(std::size_t position, const platform::Row& row, bool attended,
                              int64_t serverDate) {
    const double x = boardX_ + kCellLeft + kCellStep * static_cast<double>(position);
    const double y = boardY_ + kCellTop;
    DayCell cell;
    cell.dayName = kDayNames[position];
    cell.itemId = rewardOf(row);
    insert(client_.labels.create({.text = cell.dayName,
                                  .x = x + kNameWidth / 2,
                                  .y = y,
                                  .size = kDayNameSize,
                                  .align = cls::utils::Align::Center}));
    auto icon = client_.images.getItem(cell.itemId, kIconSize, kIconSize);
    // Centres the icon across the name's width, with its middle kIconTop below the cell's top.
    const double iconX = x + (kNameWidth - kIconSize) / 2, iconY = y + kIconTop - kIconSize / 2;
    icon->setPosition(iconX, iconY);
    insert(icon);
    insert(client_.labels.create({.text = client_.text.getName("ITEM", cell.itemId),
                                  .x = x,
                                  .y = y + kIconTop + kNameTop,
                                  .size = kNameSize,
                                  .color = libs::enum_::MyColorCode::get("content"),
                                  .width = kNameWidth,
                                  .height = kNameHeight}));
    if (attended) {
        // Half the difference in size centres the stamp on the icon: a stamp of 70 over an icon of
        // 50 would start 10 further left and 10 higher.
        const double inset = (kStampSize - kIconSize) / 2;
        cell.stamp = client_.imageEx.newImage(kStamp, iconX - inset, iconY - inset, kStampSize, kStampSize);
        insert(cell.stamp);
        // The row's start time may not parse, in which case the day is not taken for today.
        // Dividing drops the last six digits, so a start at 000000 and a server time of 093000 on
        // one day compare equal.
        const auto start = dateTimeDigits(cls::utils::jsonText(row, "startdt"));
        cell.today = start && *start / kDateDivisor == serverDate;
        // Only a stamp can blink, so today's cell stays still until the day has been attended.
        if (cell.today) client_.baseFunction.blinkObject(cell.stamp);
    }
    cells_.push_back(std::move(cell));
}

void AttendanceBoard::show() {
    // The callbacks hold the board weakly, so a pending transition does not keep a removed board
    // alive. They check this pointer before they touch `this`.
    std::weak_ptr<platform::DisplayObject> self = shared_from_this();
    fade_ = client_.platform.loop.transitions().delay(kOpenDelayMs, [this, self] {
        auto board = self.lock();
        if (!board) return;
        // Something else may have been put on the stage during the delay, so the board comes to
        // the front now and once more when the fade ends.
        toFront();
        // Replaces the finished delay in fade_, so close() cancels the delay or the fade,
        // whichever is running.
        fade_ = client_.platform.loop.transitions().to(
            board, {.timeMs = kFadeMs, .alpha = 1.0, .onComplete = [this, self] {
                        if (!self.expired()) toFront();
                    }});
    });
}

void AttendanceBoard::close() {
    // Without this the opening could go on raising the alpha towards 1 against the fade-out, or
    // start after the board was closed.
    fade_.cancel();
    std::weak_ptr<platform::DisplayObject> self = shared_from_this();
    fade_ = client_.platform.loop.transitions().to(shared_from_this(),
                                                   {.timeMs = kFadeMs, .alpha = 0.0, .onComplete = [self] {
                                                        // The board leaves the stage only once it has faded
                                                        // out. A second close() during the fade cancels the
                                                        // first and starts again, so the removal still
                                                        // happens at the end.
                                                        if (auto board = self.lock()) board->removeSelf();
                                                    }});
}

}  // namespace ui::popup
