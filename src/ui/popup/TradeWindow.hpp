#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cls/utils/MyLabel.hpp"
#include "libs/service/ServiceValue.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/log/Logger.hpp"
#include "platform/native/TextInput.hpp"
#include "platform/widget/ScrollView.hpp"
#include "ui/control/BasePopup.hpp"
#include "ui/control/ComboBox.hpp"
#include "ui/control/MyButton.hpp"
#include "ui/control/PagingButton.hpp"
#include "ui/popup/TradeRules.hpp"

class Client;

namespace ui::popup {

// The four tabs of the trade window (market, my purchases, sale, my sales); the active one does nothing, the
// others go to their screens.
void addTradeTabs(Client& client, control::BasePopup& frame, control::TabType active);

// The good chooser of the market and the sale screen: every trade good with its picture and name, the first
// one on the face. `onChoose` gets the good's id of a row chosen; `toggle` runs on opening and closing.
std::shared_ptr<control::ComboBox> tradeGoodsChooser(Client& client, control::BasePopup& frame,
                                                     platform::Point at,
                                                     std::function<void(int goodsId)> onChoose,
                                                     control::ComboBox::Toggle toggle = {});
// The ids of the trade goods in the database's order.
std::vector<int> tradeGoodsIds(Client& client);

// The pager strip of a trade list, centred under the list.
std::shared_ptr<control::PagingButton> tradePager(Client& client, control::BasePopup& frame, double top,
                                                  control::PagingButton::OnTap onFirst,
                                                  control::PagingButton::OnTap onLeft,
                                                  control::PagingButton::OnTap onRight);

// The gold icon with the label beside it that shows the gold (`goldText`).
std::shared_ptr<cls::utils::Label> tradeGoldLabel(Client& client, control::BasePopup& frame,
                                                  platform::Point at);
// The user record's gold rounded down.
std::string goldText(const nlohmann::json& user);

// A numeric native field on a light plate in the frame, hidden until the screen shows it; `onEdit` gets
// every edit's text, a submit drops the keyboard.
std::shared_ptr<platform::TextInput> tradeNumberField(Client& client, control::BasePopup& frame,
                                                      platform::Rect box, double fontSize,
                                                      std::function<void(const std::string& text)> onEdit);

// The strip as the pager stands: the page number, previous disabled on page 1, next while pages follow.
void showPagerState(control::PagingButton& strip, const trade::TradePager& pager);
// A count reply as a number of rows; anything else (an error object, no reply) is logged and gives none.
std::optional<int64_t> tradeCount(const libs::service::ServiceValue& reply, const platform::Logger& log);
// The entries of a page reply that are records; null, a number or an error object give none.
std::vector<nlohmann::json> tradePage(const libs::service::ServiceValue& reply);
// The error box with the "ERROR" text of the code; a code without a text is logged and opens no box.
// `onClose` runs as the box closes, or at once when none opens.
void showTradeError(Client& client, const platform::Logger& log, int code,
                    std::function<void()> onClose = {});
// A dialog with one confirm button.
void tellTrade(Client& client, const std::string& text, std::function<void()> onConfirm = {});

// The name of a trade good, "" for an unknown one.
std::string tradeGoodName(Client& client, int goodsId);

// A trade list: the column header (an image with the captions), then rows of texts under them in a list
// that scrolls vertically, each with an optional button at its right end. A thick frame marks the selected
// row; each new set of rows selects the first. A tap on another row selects it with the selection sound, a
// tap on the selected row runs `onSelectedTap`, the row's button runs `onButton` at once. A row is built once
// the list comes within a list's height of it, so that a long list opens with the rows it shows.
class TradeTable {
  public:
    struct Column {
        const char* captionKey;  // a "UI" text
        double centre;           // from the list's left edge
    };
    struct Options {
        const char* headerImage;
        std::vector<Column> columns;
        platform::Rect box;  // header and list together, in the frame
        std::optional<control::MyButtonType> rowButton;
        bool selectable = true;
    };
    using RowAction = std::function<void(std::size_t row)>;

    static constexpr double kHeaderHeight = 40, kRowHeight = 48, kRowGap = 4, kFrameStroke = 4;
    static constexpr double kRowPitch = kRowHeight + kRowGap;

    TradeTable(Client& client, control::BasePopup& frame, Options options);

    void setActions(RowAction onSelectedTap, RowAction onButton) {
        onSelectedTap_ = std::move(onSelectedTap);
        onButton_ = std::move(onButton);
    }
    // Replaces the rows shown; the first row is selected.
    void show(const std::vector<std::vector<std::string>>& rows);
    // Removes the rows; the selection returns to the first row.
    void clear();
    // The tap on a row, as a finger gives it.
    void tapRow(std::size_t row);

    std::size_t rowCount() const { return rows_.size(); }
    std::size_t selected() const { return selected_; }
    const std::vector<std::string>& cellsOf(std::size_t row) const { return cells_.at(row); }
    // A row and its button; null for a row not built yet.
    platform::DisplayObject* row(std::size_t index) const;
    control::MyButton* rowButton(std::size_t index) const;
    platform::ScrollView* list() const { return list_.get(); }

  private:
    static double rowTop(std::size_t index) { return static_cast<double>(index) * kRowPitch; }
    double listHeight() const;
    // Builds the rows not built yet down to a list's height below the one shown.
    void buildRowsInView();
    void buildRow(std::size_t index);
    void placeFrame();

    Client& client_;
    control::BasePopup& frame_;
    Options options_;
    RowAction onSelectedTap_, onButton_;
    std::shared_ptr<platform::ScrollView> list_;
    std::vector<std::shared_ptr<platform::Group>> rows_;  // null until built; the first `builtRows_` are
    std::size_t builtRows_ = 0;
    std::vector<std::shared_ptr<control::MyButton>> buttons_;
    std::vector<std::vector<std::string>> cells_;
    std::shared_ptr<platform::Shape> selection_;
    std::size_t selected_ = 0;
};

}  // namespace ui::popup
