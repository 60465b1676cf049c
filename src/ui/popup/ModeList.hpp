#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cls/utils/MyLabel.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/control/BasePopup.hpp"

class Client;

namespace ui::popup {

// What one row of a timed mode's list shows: a picture, a title, a description and a status line. Closed
// rows ignore taps.
struct ModeRowContent {
    std::string picture;
    std::string title, desc, status;
    std::optional<cls::utils::Rgb> statusColor;
    bool open = false;
};

struct ModeRow {
    ModeRowContent content;
    std::shared_ptr<platform::Group> group;
};

// The scrolling column of rows of the arena and race-war lists, rows added at the end in the order they
// come, numbered from 1, with an optional selection frame. A tap on an open row reports its number.
class ModeList {
  public:
    static constexpr platform::Size kRow{600, 120};
    static constexpr double kRowStep = 126;
    static constexpr platform::Size kPicture{150, 104};
    static constexpr double kFrameLine = 10;
    static constexpr double kRadius = 10;

    explicit ModeList(Client& client) : client_(client) {}

    // Replaces the list shown before with an empty one of that size at that place of the frame.
    void reset(control::BasePopup& frame, platform::Point at, platform::Size view);
    void remove();
    // Appends a row; gives its number.
    std::size_t add(ModeRowContent content);
    // Puts the selection frame (a rounded outline in `color`) on the row, made on first use.
    void frameRow(std::size_t number, platform::Color color);

    std::function<void(std::size_t number)> onTap;

    const std::vector<ModeRow>& rows() const { return rows_; }
    const platform::Shape* selectionFrame() const { return frame_.get(); }
    platform::ScrollView* list() const { return list_.get(); }

  private:
    std::shared_ptr<platform::Group> makeRow(const ModeRowContent& content, double top) const;

    Client& client_;
    std::vector<ModeRow> rows_;
    std::shared_ptr<platform::ScrollView> list_;
    std::shared_ptr<platform::Shape> frame_;
};

}  // namespace ui::popup
