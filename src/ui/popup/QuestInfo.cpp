/*
 * Shows one quest on two panels, story on the left and mission, rewards, hint and button on the
 * right, and lets the player claim it. open has the overlay build the frame and then stores the
 * callbacks; every way of closing ends in closed, which hands control back to the quest list or to
 * the close callback. A generation number, raised at each open, ties late callbacks and server
 * replies to the opening they belong to. The quest shown is the one in the client's selectedQuest,
 * which must be set before open.
 */
#include "ui/popup/QuestInfo.hpp"

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "cls/utils/NumberText.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/enum/svParam.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "ui/WorldMapShared.hpp"
#include "ui/popup/QuestContent.hpp"

namespace ui::popup {

namespace {

namespace Colors = libs::enum_::MyColorCode;
namespace ET = libs::enum_::EffectType;
using nlohmann::json;

constexpr double kInset = 19, kCutTop = 20, kStoryTop = 250, kStoryWidth = 320, kStorySize = 20;
constexpr double kTitleTop = 16, kTitleHeight = 44, kMissionTop = 72, kMissionHeight = 120, kTextSize = 20;
// The second tile row ends at 200 + 116 + 86 = 402 and its amounts start at 404, which leaves 28
// units for them above the hint at 432. Larger tiles or steps need the hint moved too.
constexpr double kTilesTop = 200, kTile = 86, kTileStep = 100, kTileRowStep = 116, kTileIcon = 56;
constexpr double kHintTop = 432, kHintTextLeft = 80, kButtonBottom = 16;
constexpr double kRadius = 10;
const platform::Color kBoxFill = platform::Color::rgb255(245, 236, 189);
const platform::Color kBoxLine = platform::Color::rgb255(170, 128, 81);
const platform::Color kStripFill = platform::Color::rgb255(95, 72, 58);

// The last progress entry of the quest.
json progressOf(const json& user, int questId) {
    // Starts as an object rather than null, so build can look up keys in it even when the quest
    // has no progress entry. The loop does not stop at a match, so with a repeated id the later
    // entry wins.
    json found = json::object();
    // Static, so that it outlives the loop, whose array may be a reference into it.
    static const json kNone;
    const json* progress = cls::utils::jsonField(user, "QProgress");
    for (const json& entry : cls::utils::jsonArray(progress ? *progress : kNone, "QValues"))
        if (cls::utils::jsonInt32(entry, "Id") == questId) found = entry;
    return found;
}

std::shared_ptr<platform::Shape> box(double x, double y, double width, double height, platform::Color fill) {
    auto shape = platform::Shape::roundedRect(x, y, width, height, kRadius);
    shape->setFillColor(fill);
    shape->setStrokeColor(kBoxLine);
    shape->setStrokeWidth(1);
    return shape;
}

}  // namespace

// The tooltip is given a lookup for items only; elixirs have no row and there is no shown hero,
// since item rewards are the one thing that opens a tip here.
QuestInfo::QuestInfo(Client& client)
    : client_(client),
      overlay_(client.controls, "QUEST_INFO"),
      quests_(libs::model::ModelContext::of(client)),
      items_(libs::model::ModelContext::of(client)),
      tooltip_(control::TooltipContext{.controls = client.controls,
                                       .itemRow = [this](int id) { return items_.getItem(id); },
                                       .elixirRow = [](int) { return std::optional<platform::Row>(); },
                                       .shownHero = [] { return static_cast<const json*>(nullptr); }}) {}

// The frame is built while overlay_.open runs, before the members below are set, so build must not
// depend on the tab or the callbacks of this opening. If the overlay gives no frame, those members
// keep their old values and the popup counts as closed.
void QuestInfo::open(ShowList showList, int tab, std::function<void()> closeList) {
    if (open_) return;
    const int generation = ++generation_;
    std::function<void()> closeFrame;
    // The local closeFrame is captured by reference, which holds only because this function runs
    // inside overlay_.open; the callbacks that run later capture by value.
    auto frame = overlay_.open(
        [this, &closeFrame, generation](control::BasePopup& popup, const std::function<void()>& close) {
            closeFrame = close;
            // The tutorial may call its slot long after this popup has gone; the generation test
            // keeps an old slot from closing a newer opening.
            holdTutorialSlot(client_.platform.loop.lifetimes(), client_.hooks.tutorial.QuestClose,
                             [this, generation] {
                                 if (generation == generation_) this->close();
                             });
            build(popup);
        },
        [this, generation] { closed(generation); });
    if (!frame) return;
    open_ = true;
    claiming_ = false;
    // Both flags start false, so a close that does not pass through close(), such as one made by
    // the frame itself, runs the close callback and not the list.
    backFlag_ = fallbackFlag_ = false;
    showList_ = std::move(showList);
    tab_ = tab;
    closeList_ = std::move(closeList);
    closeFrame_ = std::move(closeFrame);
}

// Records where to go next before the frame is closed, because closed reads these flags.
void QuestInfo::close(bool back, bool fallback) {
    if (!open_) return;
    backFlag_ = back;
    fallbackFlag_ = fallback;
    // Calls a copy: closing the frame can run closed, which clears the member, and a function must
    // not be destroyed during its own call.
    const auto closeFrame = closeFrame_;
    if (closeFrame) closeFrame();
}

// Ignores a second call and one from an earlier opening, so the callbacks run at most once for
// each opening.
void QuestInfo::closed(int generation) {
    if (generation != generation_ || !open_) return;
    open_ = false;
    closeFrame_ = nullptr;
    tooltip_.removeAll();
    // The callbacks are moved to locals and the members cleared before either is called, so a
    // callback that opens this popup again can store new ones without losing them here. The
    // explicit null is needed because a moved-from std::function has no specified content.
    const auto showList = std::move(showList_);
    const auto closeList = std::move(closeList_);
    showList_ = nullptr;
    closeList_ = nullptr;
    if (backFlag_) {
        if (showList) showList(tab_, fallbackFlag_);
    } else if (closeList) {
        closeList();
    }
}

// The pair of panels is centred on the stage: with a content width of 1000, panels 400 wide and a
// gap of 20, the left one starts at (1000 - 820) / 2 = 90 and the right one at 510. Boxes are
// inserted before the texts that lie on them.
void QuestInfo::build(control::BasePopup& frame) {
    const auto& selected = client_.var.selectedQuest;
    const auto& p = frame.getPos();
    const double W = client_.platform.loop.stage().contentWidth();
    const double left = (W - (2 * p.w + control::BasePopup::kPairGap)) / 2;
    const double right = left + p.w + control::BasePopup::kPairGap;

    // The completed flag comes from the selection, not from the user record. A quest without a
    // static row gets an empty object, so its rewards come out as 0 and the rest of the layout can
    // still be built.
    QuestEntry entry{progressOf(client_.masterData.User, selected.quest_id), selected.completed,
                     quests_.getQuest(selected.quest_id).value_or(json::object())};
    // questMission takes the quest id from the progress entry, so it is filled in when no entry
    // was found.
    if (!entry.progress.contains("Id")) entry.progress["Id"] = selected.quest_id;
    const int id = selected.quest_id;

    auto cutScene = client_.images.getCutScene(cls::utils::jsonInt32(entry.quest, "csid"));
    cutScene->setPosition(left + kInset + (kStoryWidth - cutScene->width()) / 2, p.y + kCutTop);
    frame.insert(cutScene);
    std::string story = client_.text.getDesc("SQ_STORY", id);
    // A completed quest has its closing text added under a rule; buildStory then scrolls down to
    // it.
    if (entry.completed) story += std::string("\n") + kRule + "\n" + client_.text.getDesc2("SQ_STORY", id);
    const platform::Rect storyArea{left + kInset, p.y + kStoryTop, kStoryWidth, p.h - kStoryTop - kInset};
    frame.insert(box(storyArea.x, storyArea.y, storyArea.width, storyArea.height, kBoxFill));
    buildStory(frame, storyArea, story, entry.completed);

    frame.insert(box(right + kInset, p.y + kTitleTop, p.w - 2 * kInset, kTitleHeight, kStripFill));
    title_ = frame.add(client_.labels.create({.text = client_.text.getName("SQ_STORY", id),
                                              .x = right + p.w / 2,
                                              .y = p.y + kTitleTop + 10,
                                              .size = cls::utils::H2,
                                              .align = cls::utils::Align::Center}));
    frame.insert(box(right + kInset, p.y + kMissionTop, p.w - 2 * kInset, kMissionHeight, kBoxFill));
    mission_ = frame.add(client_.labels.create({.text = questMission(client_.text, entry),
                                                .x = right + kInset + 10,
                                                .y = p.y + kMissionTop + 10,
                                                .size = kTextSize,
                                                .color = Colors::get("BuildingDesc1"),
                                                .width = p.w - 2 * kInset - 20,
                                                .height = kMissionHeight - 20}));
    // Centres a row of three tiles, 2 * 100 + 86 = 286 wide, on the right panel.
    buildRewards(frame, {right + (p.w - 2 * kTileStep - kTile) / 2, p.y + kTilesTop}, entry.quest);
    frame.insert(client_.labels.create({.text = "HINT",
                                        .x = right + kInset,
                                        .y = p.y + kHintTop,
                                        .size = kTextSize,
                                        .color = cls::utils::Rgb{220, 30, 30}}));
    hint_ = frame.add(client_.labels.create({.text = client_.text.getDesc2("SQ_QUEST", id),
                                             .x = right + kHintTextLeft,
                                             .y = p.y + kHintTop,
                                             .size = kTextSize,
                                             .color = Colors::get("BuildingDesc1"),
                                             .width = p.w - kHintTextLeft - kInset,
                                             .height = 0}));

    // The label and tapButton both follow the selection's flag: a completed quest offers the
    // claim, an open one the way back to the list.
    const bool completed = entry.completed;
    button_ = control::MyButton::create(
        client_.controls,
        completed ? control::MyButtonType::COMPENSATION : control::MyButtonType::GREEN_NORMAL,
        client_.text.getName("UI", completed ? "QUEST_COMPLETION" : "QUEST_LIST"));
    button_->setPosition(right + (p.w - button_->buttonWidth()) / 2,
                         p.y + p.h - button_->buttonHeight() - kButtonBottom);
    button_->addTapListener([this](const platform::TapEvent&) {
        tapButton();
        return true;
    });
    frame.insert(button_);
    // The frame puts its close button on a single panel's corner: it goes to the right panel's.
    if (control::MyButton* closeButton = frame.closeButton())
        closeButton->setX(right + p.w - control::BasePopup::kCloseInset);
    // Stays after the last insert, so that none of the panel contents covers the close button.
    frame.toFrontCloseButton();
}

void QuestInfo::buildStory(control::BasePopup& frame, platform::Rect area, const std::string& text,
                           bool completed) {
    storyList_ = platform::ScrollView::create(
        client_.platform.loop,
        {.width = area.width,
         .height = area.height,
         .horizontalScrollDisabled = true,
         .friction = libs::enum_::svParam::friction(client_.platform.device.platformName())});
    storyList_->setPosition(area.x, area.y);
    story_ = client_.labels.create({.text = text,
                                    .x = 10,
                                    .y = 10,
                                    .size = kStorySize,
                                    .color = Colors::get("BuildingDesc1"),
                                    .width = area.width - 20,
                                    .height = 0});
    storyList_->content().insert(story_);
    // The scroll height is the text's height plus its inset of 10 above and below: a text of 500
    // gives 520. It can only be set once the label exists.
    storyList_->setScrollSize(std::nullopt, story_->height() + 20);
    frame.insert(storyList_);
    // The value passed grows with the text, so a story of 500 passes 1000.
    if (completed) storyList_->scrollToBottom(static_cast<int64_t>(2 * story_->height()));
}

// Fills a grid of three columns and two rows. The five resources take the first five places, even
// with an amount of 0, and the sixth is for the extra reward.
void QuestInfo::buildRewards(control::BasePopup& frame, platform::Point at, const platform::Row& quest) {
    const QuestRewards rewards = questRewards(quest);
    struct Shown {
        const char* icon;
        double amount;
    };
    const Shown resources[] = {{"gold", rewards.gold},
                               {"lumber", rewards.lumber},
                               {"stone", rewards.stone},
                               {"ingot", rewards.iron},
                               {"stamina", rewards.stamina}};
    // Drops the tiles of the previous opening, since place only appends.
    tiles_.clear();
    // Index 4 lies in column 1 of row 1, so its tile is at at.x + 100 and at.y + 116.
    const auto tileAt = [&](std::size_t i) {
        return platform::Point{at.x + kTileStep * static_cast<double>(i % 3),
                               at.y + kTileRowStep * static_cast<double>(i / 3)};
    };
    // The icon is centred in its tile with a margin of (86 - 56) / 2 = 15. Without an amount the
    // tile gets no label and its label pointer stays null, which users of tiles_ must expect.
    const auto place = [&](std::size_t i, std::shared_ptr<platform::Image> icon,
                           std::optional<double> amount) {
        const platform::Point tile = tileAt(i);
        icon->setPosition(tile.x + (kTile - kTileIcon) / 2, tile.y + (kTile - kTileIcon) / 2);
        icon->setSize(kTileIcon, kTileIcon);
        frame.insert(icon);
        QuestRewardTile shown{icon, nullptr};
        if (amount)
            shown.amount = frame.add(client_.labels.create({.text = cls::utils::scalarText(*amount),
                                                            .x = tile.x + kTile / 2,
                                                            .y = tile.y + kTile + 2,
                                                            .size = kTextSize,
                                                            .color = Colors::get("BROWN"),
                                                            .align = cls::utils::Align::Center}));
        tiles_.push_back(shown);
    };
    // All six boxes go in before the icons, so that they lie beneath; the last one stays empty for
    // a quest with no extra reward.
    for (std::size_t i = 0; i < 6; ++i) {
        const platform::Point tile = tileAt(i);
        frame.insert(box(tile.x, tile.y, kTile, kTile, kBoxFill));
    }
    for (std::size_t i = 0; i < std::size(resources); ++i)
        place(i, client_.images.getResIcon(resources[i].icon), resources[i].amount);
    // questRewards sets gems or an item from one type field, never both, so one place is enough.
    if (rewards.gems) {
        place(5, client_.images.getResIcon("coin"), *rewards.gems);
    } else if (rewards.item) {
        place(5, client_.images.getItem(*rewards.item, kTileIcon, kTileIcon), std::nullopt);
        const int item = *rewards.item;
        // The last tile is the item just placed. The id is copied into the listener because
        // rewards ends with this function.
        tiles_.back().icon->addTapListener([this, item](const platform::TapEvent&) {
            tapItem(item);
            return true;
        });
    }
}

// For an open quest the button simply leads back to the list. For a completed one, claiming_
// blocks further taps while the request runs; it is released by an error reply or by the next
// open, not by success, which closes the popup.
void QuestInfo::tapButton() {
    if (claiming_ || !open_) return;
    if (!client_.var.selectedQuest.completed) {
        close(true, false);
        return;
    }
    claiming_ = true;
    button_->setDisable(true);
    const int generation = generation_;
    quests_.completeQuest(client_.var.selectedQuest.quest_id,
                          [this, generation](const libs::service::ServiceValue& value) {
                              // Decides whether the reply may touch this popup. The player may
                              // have closed it or opened another quest meanwhile, and then an
                              // error must not alert or enable the newer button.
                              const bool shown = open_ && generation == generation_;
                              if (const int code = replyCode(value); code != 0) {
                                  if (!shown) return;
                                  client_.baseFunction.alert(client_.text.getErrorMsg(code));
                                  claiming_ = false;
                                  button_->setDisable(false);
                                  return;
                              }
                              // From here on the claim has succeeded, so the map refresh, the
                              // sound and the new user record are applied even when the popup has
                              // gone. Only the close depends on it still being shown.
                              client_.var.selectedRegion().bRefreshMap = true;
                              client_.effects.play(ET::Q_END);
                              const json* user = cls::utils::jsonField(value.value(), "User");
                              client_.masterData.update(user ? *user : json());
                              // Runs after the record is updated, so the list it leads back to can
                              // read the new progress. The second argument sets the fallback flag
                              // that the list callback receives.
                              if (shown) close(true, true);
                          });
}

// An unknown item plays the sound but shows no tip. The level and amount are written into the
// local row.
void QuestInfo::tapItem(int itemId) {
    client_.effects.play(ET::SCROLLVIEW_SEL);
    auto item = items_.getItem(itemId);
    if (!item) return;
    (*item)["Level"] = 0;
    (*item)["amount"] = 1;
    if (auto tip = tooltip_.itemInfo(*item)) {
        // The tip is inserted in the stage root, not in the frame, so closing the frame does not
        // take it along; closed removes it through the tooltip object.
        client_.platform.loop.stage().root().insert(tip);
        tip->setPosition(tip->x() + kTooltipRight, tip->y() - kTooltipUp);
        tip->toFront();
    }
}

}  // namespace ui::popup
