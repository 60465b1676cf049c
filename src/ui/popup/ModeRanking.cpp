/*
 * Shows a fixed number of ranks in a scrolling popup, reading the entries through a function
 * supplied by the owner. `open` asks for them when it builds the frame, so each build shows the
 * ranking as it is then. `makeRow` draws one rank and leaves the wording of the results line to a
 * second supplied function, so different modes can share the layout.
 */
#include "ui/popup/ModeRanking.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/MyColorCode.hpp"

namespace ui::popup {

namespace {

using cls::utils::jsonObject;
using cls::utils::jsonText;
using nlohmann::json;
namespace Colors = libs::enum_::MyColorCode;

constexpr double kBadge = 60, kFace = 80, kFaceX = 70, kTextX = 160, kNameY = 14, kLineY = 50;
constexpr double kTextSize = 16;

}  // namespace

ModeRanking::ModeRanking(Client& client, std::string popupTypeName, Entries entries, ResultsLine resultsLine)
    : client_(client),
      overlay_(client.controls, std::move(popupTypeName)),
      entries_(std::move(entries)),
      resultsLine_(std::move(resultsLine)) {}

void ModeRanking::open() {
    overlay_.open([this](control::BasePopup& frame, const std::function<void()>&) {
        const auto& p = frame.getPos();
        auto list = platform::ScrollView::create(client_.platform.loop, {.width = kView.width,
                                                                         .height = kView.height,
                                                                         .scrollHeight = kRowStep * kRanks,
                                                                         .horizontalScrollDisabled = true});
        list->setPosition(p.x + kViewAt.x, p.y + kViewAt.y);
        frame.insert(list);
        const json& ranking = entries_();
        for (int rank = 1; rank <= kRanks; ++rank) {
            const auto index = static_cast<std::size_t>(rank - 1);
            // Ranks beyond the end of the ranking, or all of them if it is no array, get a null
            // entry. Since one branch is a temporary, the other is copied, and the reference keeps
            // that value alive for this pass of the loop.
            const json& entry = ranking.is_array() && index < ranking.size() ? ranking[index] : json();
            auto row = makeRow(rank, entry);
            row->setPosition(0, kRowStep * static_cast<double>(index));
            list->content().insert(row);
        }
    });
}

std::shared_ptr<platform::Group> ModeRanking::makeRow(int rank, const json& entry) const {
    auto row = platform::Group::create();
    // The badge is 60 high beside an 80 high face, so it starts 10 down to share its middle.
    row->insert(client_.imageEx.newImage("res/image/ui/common/arena_num_" + std::to_string(rank) + ".png", 0,
                                         (kFace - kBadge) / 2, kBadge, kBadge));
    const json& hero = jsonObject(entry, "h");
    // A rank nobody holds shows just its number; returning here also keeps `resultsLine_` from
    // being called with an entry that has no hero.
    if (hero.empty()) return row;
    row->insert(client_.imageEx.newImage(
        "res/img/face/f" + std::to_string(cls::utils::jsonInt(hero, "FaceId")) + ".png", kFaceX, 0, kFace,
        kFace));
    const auto line = [&](const std::string& text, double top) {
        row->insert(client_.labels.create(
            {.text = text, .x = kTextX, .y = top, .size = kTextSize, .color = Colors::get("ArenaTitle")}));
    };
    line(jsonText(hero, "Name") + " (" + jsonText(entry, "LordName") + ")", kNameY);
    line(resultsLine_(entry), kLineY);
    return row;
}

}  // namespace ui::popup
