#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/SqlTypes.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Image.hpp"
#include "platform/time/Transitions.hpp"

class Client;

namespace ui::popup {

// The weekly attendance board over the screen: the seven days of the week that holds the kept server time,
// each with its reward item and, when attended, a stamp (today's blinks). It sends nothing.
class AttendanceBoard : public platform::Group {
  public:
    static constexpr const char* kBoard = "res/image/ui/event/attend_slot.png";
    static constexpr const char* kStamp = "res/image/ui/event/attend_stamp.png";
    static constexpr double kBoardWidth = 872, kBoardHeight = 266;
    static constexpr double kCellLeft = 19, kCellStep = 120, kCellTop = 64;
    static constexpr double kIconTop = 80, kIconSize = 80, kStampSize = 96;
    static constexpr double kNameTop = 34, kNameWidth = 90, kNameHeight = 36, kNameSize = 17;
    static constexpr int64_t kOpenDelayMs = 500, kFadeMs = 200;
    static constexpr std::size_t kDaysInWeek = 7;

    struct DayCell {
        std::string dayName;
        int64_t itemId = 0;
        std::shared_ptr<platform::Image> stamp;  // null when the day is not attended
        bool today = false;                      // the row of the server's date
    };

    // Starts decoding on workers the pictures the board would now be built with, for the scene it will open
    // over, and gives their paths; nothing without a kept mask.
    static std::vector<std::string> prefetch(Client& client, const std::string& forScene);
    // Builds the board from the kept mask and time (`newContent`) and opens it over everything on screen;
    // nothing without a kept mask.
    static std::shared_ptr<AttendanceBoard> open(Client& client);

    const std::vector<DayCell>& cells() const { return cells_; }
    // Fades the board out, then removes it.
    void close();

  private:
    struct Key {};

  public:
    AttendanceBoard(Key, Client& client) : client_(client) {}

  private:
    void build(int64_t mask, int64_t serverTime);
    void addCell(std::size_t position, const platform::Row& row, bool attended, int64_t serverDate);
    void show();

    Client& client_;
    std::vector<DayCell> cells_;
    double boardX_ = 0, boardY_ = 0;
    platform::TransitionHandle fade_;
};

}  // namespace ui::popup
