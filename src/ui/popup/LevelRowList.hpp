#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cls/utils/MyLabel.hpp"
#include "libs/enum/svParam.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/control/BasePopup.hpp"
#include "ui/control/SlotFrame.hpp"

class Client;

namespace ui::popup {

// What one row of a level list shows: an icon, "Lv.<level> <name>", the description, and whether it is
// locked (error-coloured title, grey slot, padlock) or asked for by a running quest (the quest sparkle).
struct LevelRowContent {
    int id = 0;
    int level = 0;
    std::string name, desc;
    bool locked = false;
    bool questSparkle = false;
    std::shared_ptr<platform::Image> icon;
};

// One drawn row.
struct LevelRow {
    LevelRowContent content;
    std::shared_ptr<platform::Group> group;
    std::shared_ptr<platform::Shape> slot;  // the icon's background
    std::shared_ptr<cls::utils::Label> title;
};

// The scrolling column of rows that the research and training lists share, with the selection frame and its
// shadow (hidden until a row is selected). A tap on a row reports the row's number.
class LevelRowList {
  public:
    static constexpr platform::Size kRow{540, 112};
    static constexpr platform::Size kView{552, 506};
    static constexpr platform::Point kViewAt{15, 26};
    static constexpr double kSlot = 96;
    static constexpr double kIcon = 80;
    static constexpr double kPadlock = 60;
    static constexpr double kShadeAlpha = 0.3;
    static constexpr double kShadeOffset = 4;
    static constexpr std::size_t kRowsInView = 4;
    static constexpr const char* kPadlockImage = "res/image/ui/icon/padlock.png";

    LevelRowList(Client& client, double gap);

    // Replaces the rows and places the scrolling for the row to keep in view: at the bottom when it is one
    // of the last four of more than four, else at that row. Gives that row's number, cut to the last row.
    std::size_t build(control::BasePopup& frame, std::vector<LevelRowContent> contents,
                      std::size_t keepInView);
    void remove();
    // Moves the selection frame and the shadow onto the row and shows them.
    void select(std::size_t index);

    std::function<void(std::size_t)> onTap;

    const std::vector<LevelRow>& rows() const { return rows_; }
    platform::ScrollView* list() const { return list_.get(); }
    const platform::DisplayObject* selectionFrame() const { return selectFrame_.get(); }

  private:
    LevelRow makeRow(LevelRowContent content);
    void place(std::size_t remembered);

    Client& client_;
    double gap_;
    libs::enum_::svParam scroll_;
    std::vector<LevelRow> rows_;
    std::shared_ptr<platform::ScrollView> list_;
    std::shared_ptr<control::SlotSelect> selectFrame_;
    std::shared_ptr<platform::Shape> selectShade_;
};

}  // namespace ui::popup
