/*
 * Opens an overlay listing the player's regions and switches the region map to the one tapped.
 * open takes the sorted regions, makes one button for each and scrolls so that the current region
 * is in view. A tap goes to choose, which records the region in the client's shared selection,
 * updates the map scene if there is one and closes the overlay.
 */
#include "ui/popup/RegionNavigation.hpp"

#include <algorithm>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/svParam.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "ui/Region.hpp"

namespace ui::popup {

using cls::utils::jsonInt;

namespace {

constexpr double kListInset = 20, kListTop = 20;
// The active row is kept on screen: one of the last few rows scrolls the list to its bottom.
constexpr int kBottomRows = 4, kShortList = 3;

}  // namespace

RegionNavigation::RegionNavigation(Client& client)
    : client_(client),
      world_(libs::model::ModelContext::of(client)),
      overlay_(client.controls, "REGIONNAVIGATION", {.singleInstance = false}) {}

// Pairs each owned region with its `lvmin` for the player's race; a region without a race row
// counts as 0 and so comes early. The stable sort keeps the order of getMyRegions among equals:
// regions 4, 7 and 2 with minimums 10, 1 and 10 come out as 7, 4, 2.
std::vector<int> RegionNavigation::orderedRegions() const {
    const int race = cls::utils::jsonInt32(client_.masterData.User, "RaceId");
    std::vector<std::pair<int64_t, int>> rows;
    for (const int region : client_.masterData.getMyRegions()) {
        const auto row = world_.getWorldRace(race, region);
        rows.emplace_back(row ? jsonInt(*row, "lvmin") : 0, region);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> regions;
    for (const auto& row : rows) regions.push_back(row.second);
    return regions;
}

// With 10 rows, place 7 gives 7 + 4 = 11, more than 10, so the result is null and the list goes to
// its bottom. Place 6 gives exactly 10 and, with rows 60 high, an offset of 5 * (60 + 5) = 325.
// Lists of up to three rows, the empty one included, get 0.
std::optional<double> RegionNavigation::scrollOffset(int active, int rows, double rowHeight) {
    if (active + kBottomRows > rows) {
        if (rows > kShortList) return std::nullopt;
        return 0.0;
    }
    return (active - 1) * (rowHeight + kRowGap);
}

std::shared_ptr<platform::ScrollView> RegionNavigation::open() {
    std::shared_ptr<platform::ScrollView> list;
    // The callback fills `list` through a reference to a local variable, so it has to run before
    // overlay_.open returns. If it does not run, open returns null.
    overlay_.open([this, &list](control::BasePopup& frame, const std::function<void()>& close) {
        const auto& controls = client_.controls;
        const auto& p = frame.getPos();
        const int race = cls::utils::jsonInt32(client_.masterData.User, "RaceId");
        const std::optional<int> shown = client_.var.selectedRegion().selMapId;
        const auto regions = orderedRegions();

        const double width = p.w - 2 * kListInset;
        auto view = platform::ScrollView::create(
            client_.platform.loop,
            {.width = width,
             .height = p.h - kListTop - kListInset,
             .horizontalScrollDisabled = true,
             .friction = libs::enum_::svParam::friction(client_.platform.device.platformName())});
        view->setPosition(p.x + kListInset, p.y + kListTop);
        double y = 0, rowHeight = 0;
        // Stays 1 when no region is selected or the selected one is not owned: an empty `shown`
        // equals no region id, and no button is then pressed.
        int active = 1;
        for (std::size_t i = 0; i < regions.size(); ++i) {
            const int region = regions[i];
            const auto row = world_.getWorldRace(race, region);
            auto button =
                control::MyButton::create(controls, control::MyButtonType::LIST,
                                          client_.text.getName("BASEWAR", region) + "(Lv " +
                                              std::to_string(row ? jsonInt(*row, "lvmin") : 0) + "~" +
                                              std::to_string(row ? jsonInt(*row, "lvmax") : 0) + ")");
            button->setPosition((width - button->buttonWidth()) / 2, y);
            if (shown == region) {
                button->setActivity(true);
                active = static_cast<int>(i) + 1;
            }
            // The listener runs long after this callback has ended, so it holds its own copies of
            // the region and of the close function.
            button->addTapListener([this, region, close](const platform::TapEvent&) {
                choose(region, close);
                return true;
            });
            view->content().insert(button);
            // The height is known only once a button exists. The last one made sets the value used
            // for scrolling, which assumes rows of equal height; with no regions it stays 0.
            rowHeight = button->buttonHeight();
            y += rowHeight + kRowGap;
        }
        frame.insert(view);
        // The offset counts downwards from the top, while the scroll position is given as a
        // negative value, hence the sign change.
        const auto offset = scrollOffset(active, static_cast<int>(regions.size()), rowHeight);
        if (!offset)
            view->scrollToBottom();
        else
            view->scrollToPosition(std::nullopt, -*offset);
        list = view;
    });
    return list;
}

void RegionNavigation::choose(int region, const std::function<void()>& close) {
    auto& selected = client_.var.selectedRegion();
    // The selection and the refresh flag are written before updateRegion is called, so the map
    // finds the new region there. The flag is set even for the region already shown, and both
    // values are stored when no map scene is live.
    selected.selMapId = region;
    selected.bRefreshMap = true;
    if (Region* map = Region::live(client_.platform.loop.scenes())) map->updateRegion();
    close();
}

}  // namespace ui::popup
