#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/widget/ScrollView.hpp"
#include "ui/control/OverlayPopup.hpp"

class Client;

namespace ui::popup {

// The top ten of the last state of a timed mode, over whatever is shown: ranks 1 to 10, each with its badge
// and, when the ranking has an entry for it, the hero's face, its name, the lord in parentheses and a line of
// results. Taps on rows do nothing; no server call is made.
class ModeRanking {
  public:
    static constexpr int kRanks = 10;
    static constexpr double kRowStep = 96;
    static constexpr platform::Size kView{370, 440};
    static constexpr platform::Point kViewAt{20, 30};

    // The ranking entries to show, read at each opening, and the results line of one entry.
    using Entries = std::function<const nlohmann::json&()>;
    using ResultsLine = std::function<std::string(const nlohmann::json& entry)>;

    ModeRanking(Client& client, std::string popupTypeName, Entries entries, ResultsLine resultsLine);

    // `new`: refused while one is open.
    void open();

  private:
    std::shared_ptr<platform::Group> makeRow(int rank, const nlohmann::json& entry) const;

    Client& client_;
    control::OverlayPopup overlay_;
    Entries entries_;
    ResultsLine resultsLine_;
};

}  // namespace ui::popup
