/*
 * Builds the popup panels that show the outcome of town and item actions. Each builder creates a
 * panel, which is already on the stage but transparent, reads the reply, adds its pictures and
 * labels, and calls open last to fade it in. Table rows come from the result and item services,
 * and wording comes from the text lookups behind name and desc. The reply decides only which texts
 * and pictures appear; no game data is changed here. The tile, detail and title helpers are
 * shared, and they place things relative to the panel's corner.
 */
#include "ui/control/ResultList.hpp"

#include "cls/utils/JsonRead.hpp"
#include "cls/utils/NumberText.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/utils/MyImage.hpp"

namespace ui::control {

using cls::utils::jsonField;
using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using cls::utils::Rgb;
namespace Color = libs::enum_::MyColorCode;

namespace {

constexpr double kPanelWidth = 392;
constexpr double kTallPanel = 496;
// The content box is 362 wide and its text starts 14 inside, so 362 - 2 * 14 = 334 leaves the same
// margin on the right.
constexpr double kTextWrap = 334;
constexpr double kTextSize = 22;
constexpr double kTileWidth = 88;
constexpr double kTileHeight = 100;
constexpr double kPictureLeft = 5;
constexpr double kPictureTop = 10;
// Shared by COMPOSITION and addDetailBlock, which swap the standard box for one of this height. In
// COMPOSITION it runs from 40 + 254 + 34 = 328 to 492, just inside the 496 high panel.
constexpr double kDetailBoxHeight = 164;
constexpr double kBigFrame = 254;
constexpr double kBigPicture = 200;
// The two ids for which V1 is itself an id to look up, in MTYPE for 7 and in ITEM for 8. DONATE
// compares them with the row's rewardid, PATROL with the reply's PatrolId.
constexpr int kTroopReward = 7;
constexpr int kItemReward = 8;
constexpr const char* kTileFrame = "res/image/ui/common/skill_bg.png";
constexpr const char* kBigFrameImage = "res/image/ui/common/pop_up_item_bg.png";

// Returns a reference into the record, or to one shared null if the key is not found, so callers
// can pass the result on without a check. The record has to outlive that reference, so don't call
// it on a temporary.
const nlohmann::json& field(const nlohmann::json& record, const char* key) {
    static const nlohmann::json none;
    const nlohmann::json* value = jsonField(record, key);
    return value ? *value : none;
}

// A key that is present but null counts as not given, so a null effect2 or fromLv acts like a
// missing one.
bool given(const nlohmann::json& record, const char* key) {
    const nlohmann::json* value = jsonField(record, key);
    return value && !value->is_null();
}

}  // namespace

// c_ is declared before the services in the class, so it is initialised first and they can be
// built from its models; the parameter has been moved from by then.
ResultList::ResultList(ResultListContext context)
    : c_(std::move(context)), results_(c_.models), items_(c_.models), common_(c_.models) {}

std::string ResultList::name(const std::string& type, const nlohmann::json& id,
                             const libs::model::TextValues& values) const {
    return c_.controls.text.getName(type, id, values);
}

std::string ResultList::desc(const std::string& type, const nlohmann::json& id,
                             const libs::model::TextValues& values) const {
    return c_.controls.text.getDesc(type, id, values);
}

std::shared_ptr<ResultPanel> ResultList::create(double width, double height) {
    return ResultPanel::create(c_.controls, c_.images, width, height);
}

// Relies on the standard box position, so the panel must still show its original box, as it does
// in DONATE and PATROL.
void ResultList::addBlessText(ResultPanel& panel, const std::string& text) const {
    const platform::Point p = panel.at(ResultPanel::kBoxX + 14, ResultPanel::kBoxY + 10);
    panel.add(c_.controls.labels.create({.text = text,
                                         .x = p.x,
                                         .y = p.y,
                                         .size = kTextSize,
                                         .color = Color::get("content"),
                                         .width = kTextWrap,
                                         .height = 213}));
}

// The reply's Id selects a result row, which supplies the cut scene and the rewardid. The reply's
// V1 and V2 become the values of the BLESS text. With rewardid 7 and V1 12, the text receives the
// MTYPE name of 12; with rewardid 3 it receives 12 itself.
std::shared_ptr<ResultPanel> ResultList::DONATE(const nlohmann::json& bless) {
    auto panel = create(kPanelWidth, kTallPanel);
    const auto row = results_.getBlessResult(jsonInt32(bless, "Id"));
    // A missing row becomes an empty object, so the reads below need no check. The conditional
    // yields a temporary, and binding it to a const reference keeps it alive until the method
    // ends.
    const nlohmann::json& row_ = row ? *row : nlohmann::json::object();
    panel->addCutScene(jsonInt32(row_, "csid"));
    // A copy, because a looked-up name may replace it below and the reply must stay as it is.
    nlohmann::json first = field(bless, "V1");
    // The fallback of -1 matches neither reward id, so without a rewardid V1 is shown as sent.
    const int64_t reward = jsonInt(row_, "rewardid", -1);
    if (reward == kTroopReward) first = name("MTYPE", first);
    if (reward == kItemReward) first = name("ITEM", first);
    addBlessText(*panel, desc("BLESS", field(row_, "rewardid"), {first, field(bless, "V2")}));
    panel->open();
    return panel;
}

// Here the reply's PatrolId drives everything: the row, the PATROL text and the kind of the first
// value. For 7 and 8 that value is a name looked up from V1, otherwise it is rwvalue1 as sent. The
// second value and the closing resultTxt line come from the row.
std::shared_ptr<ResultPanel> ResultList::PATROL(const nlohmann::json& patRet) {
    auto panel = create(kPanelWidth, kTallPanel);
    const int patrolId = jsonInt32(patRet, "PatrolId");
    const auto row = results_.getPatrolResult(patrolId);
    const nlohmann::json& row_ = row ? *row : nlohmann::json::object();
    panel->addCutScene(jsonInt32(row_, "csid"));
    nlohmann::json first = field(patRet, "rwvalue1");
    if (patrolId == kTroopReward) first = name("MTYPE", field(patRet, "V1"));
    if (patrolId == kItemReward) first = name("ITEM", field(patRet, "V1"));
    addBlessText(*panel, desc("PATROL", patrolId, {first, field(row_, "V2")}) + "\n" +
                             cls::utils::jsonText(row_, "resultTxt"));
    panel->open();
    return panel;
}

// With a 392 wide panel and top 60, the frame sits at x (392 - 88) / 2 = 152 and ends at y 160;
// the name starts at 166 and the description at 200. The returned bottom lets addDetailBlock stack
// its box below, and the returned labels let callers replace the texts.
ResultList::TileTexts ResultList::addItemTile(ResultPanel& panel, const nlohmann::json& itemId, bool texts,
                                              double top) const {
    const double left = (panel.panelWidth() - kTileWidth) / 2;
    const platform::Point p = panel.at(left, top);
    panel.add(c_.controls.images.newImage(kTileFrame, p.x, p.y, kTileWidth, kTileHeight));
    auto picture = panel.add(c_.images.getItem(itemId));
    picture->setPosition(p.x + kPictureLeft, p.y + kPictureTop);
    TileTexts tile;
    tile.bottom = top + kTileHeight;
    // Without texts, name and desc stay null, so only a caller that passed true may dereference
    // them.
    if (!texts) return tile;
    const platform::Point centre = panel.at(panel.panelWidth() / 2, tile.bottom + 6);
    tile.name = panel.add(c_.controls.labels.create({.text = name("ITEM", itemId),
                                                     .x = centre.x,
                                                     .y = centre.y,
                                                     .size = 24,
                                                     .color = Rgb{0, 0, 0},
                                                     .align = cls::utils::Align::Center}));
    const platform::Point d = panel.at((panel.panelWidth() - kTextWrap) / 2, tile.bottom + 40);
    tile.desc = panel.add(c_.controls.labels.create({.text = desc("ITEM", itemId),
                                                     .x = d.x,
                                                     .y = d.y,
                                                     .size = kTextSize,
                                                     .color = Color::get("content"),
                                                     .width = kTextWrap,
                                                     .height = 0}));
    return tile;
}

void ResultList::addTileAmount(ResultPanel& panel, const nlohmann::json& amount, double top) const {
    // A missing amount arrives as null and stops at the type check, before get<double>() could
    // throw on it. An amount of 1 prints nothing; 2 prints "2".
    if (!amount.is_number() || amount.get<double>() <= 1) return;
    // 70 below the top lies in the lower part of the 100 high tile, so top must be the value given
    // to addItemTile, and the tile is added first.
    const platform::Point p = panel.at(panel.panelWidth() / 2, top + 70);
    panel.add(c_.controls.labels.create({.text = cls::utils::scalarText(amount),
                                         .x = p.x,
                                         .y = p.y,
                                         .size = kTextSize,
                                         .align = cls::utils::Align::Center}));
}

// An ItemId of 0 marks a failed attempt and changes only the title; the tile is added in both
// cases.
std::shared_ptr<ResultPanel> ResultList::ALCHEMIZE(const nlohmann::json& result,
                                                   std::function<void()> after) {
    auto panel = create(kPanelWidth, 340);
    const bool failed = jsonInt(result, "ItemId") == 0;
    panel->lbTitle().update(name("UI", "BUTTON_ALCHEMY") + " " +
                            (failed ? desc("UI", "RESULT_FAILURE") : desc("UI", "RESULT_SUCCESS") + "!"));
    // The standard box spans 297 to 476 and would stick out of this 340 high panel. The tile's own
    // texts take its role.
    panel->rect().setVisible(false);
    addItemTile(*panel, field(result, "ItemId"), true);
    // The timer is not tied to the panel, so the callback still runs if the player closes the
    // panel within the delay. An empty function is allowed and is skipped when the timer fires.
    c_.controls.loop.timers().after(kAlchemyAfterMs, [after = std::move(after)] {
        if (after) after();
    });
    panel->open();
    return panel;
}

std::string ResultList::slotLine(const nlohmann::json& row) const {
    return name("UI", "TEXT_SPACING_SLAT") + " : " + name("HEROSLOT", jsonInt(row, "type"));
}

// effect1 is read unconditionally, while effect2 is appended after a comma only if the row has a
// non-null one.
std::string ResultList::effectLine(const nlohmann::json& row) const {
    std::string effect = desc("EFFECT", jsonInt(row, "effect1"));
    if (given(row, "effect2")) effect += ", " + desc("EFFECT", jsonInt(row, "effect2"));
    return name("UI", "TEXT_SPACING_EFFECT") + " : " + effect;
}

// A Result of 1 means success here, whereas ENCHANT takes 0 as success. The item's picture and
// name appear on failure too; the title and the box text are what differ.
std::shared_ptr<ResultPanel> ResultList::COMPOSITION(const nlohmann::json& result) {
    auto panel = create(kPanelWidth, kTallPanel);
    const bool success = jsonInt(result, "Result") == 1;
    const std::string status =
        success ? desc("UI", "RESULT_SUCCESSED") + "!" : desc("UI", "RESULT_FAILED") + "..";
    panel->lbTitle().update(desc("UI", "RESULT_COMPOSITION") + " " + status, Color::get("HeroName"));

    const double frameTop = 40;
    // The frame's left edge is (392 - 254) / 2 = 69, and the 200 wide picture is inset by (254 -
    // 200) / 2 = 27 on each side.
    const platform::Point f = panel->at((kPanelWidth - kBigFrame) / 2, frameTop);
    panel->add(c_.controls.images.newImage(kBigFrameImage, f.x, f.y, kBigFrame, kBigFrame));
    auto picture = panel->add(c_.images.getItem(field(result, "ItemId"), kBigPicture, kBigPicture));
    picture->setPosition(f.x + (kBigFrame - kBigPicture) / 2, f.y + (kBigFrame - kBigPicture) / 2);

    const auto row = items_.getItem(jsonInt32(result, "ItemId"));
    const nlohmann::json& row_ = row ? *row : nlohmann::json::object();
    const platform::Point n = panel->at(kPanelWidth / 2, frameTop + kBigFrame + 2);
    panel->add(c_.controls.labels.create({.text = cls::utils::jsonText(row_, "name", " "),
                                          .x = n.x,
                                          .y = n.y,
                                          .size = 24,
                                          .color = Color::get("HeroName"),
                                          .align = cls::utils::Align::Center}));
    const double boxTop = frameTop + kBigFrame + 34;
    // Swap the box before adding its text: replaceRect adds a new shape, which would otherwise
    // come after the label and cover it.
    panel->replaceRect(ResultPanel::kBoxX, boxTop, ResultPanel::kBoxWidth, kDetailBoxHeight);
    const std::string lines = success ? name("UI", "TEXT_WEAR_LEVER") + " : " +
                                            cls::utils::scalarText(jsonInt(row_, "lv")) + "\n" +
                                            slotLine(row_) + "\n" + effectLine(row_)
                                      : desc("UI", "RESULT_COMPOSITION_FAILED");
    const platform::Point t = panel->at(ResultPanel::kBoxX + 14, boxTop + 10);
    panel->add(c_.controls.labels.create({.text = lines,
                                          .x = t.x,
                                          .y = t.y,
                                          .size = kTextSize,
                                          .color = Color::get("HeroDesc1"),
                                          .width = kTextWrap,
                                          .height = 0}));
    panel->open();
    return panel;
}

std::shared_ptr<ResultPanel> ResultList::DECOMPOSITION(const nlohmann::json& result) {
    auto panel = create(kPanelWidth, 310);
    const int64_t itemId = jsonInt(result, "ItemId");
    // One level is enough to mark a downgrade, and it rules out success whatever the item id is.
    const bool levels = given(result, "fromLv") || given(result, "toLv");
    // Both ends of the range count. An ItemId of 8101 without levels succeeds, 8101 with a fromLv
    // fails, and so does 9000.
    const bool success = itemId >= kDecomposedFirst && itemId <= kDecomposedLast && !levels;
    panel->lbTitle().update(name("UI", "TEXT_DECOMPOSITION") + " " +
                            (success ? desc("UI", "RESULT_SUCCESSED") + "!" : desc("UI", "RESULT_FAILURE")));
    panel->rect().setVisible(false);
    const TileTexts tile = addItemTile(*panel, itemId, true);
    addTileAmount(*panel, field(result, "amount"));
    if (!success) {
        std::string failure;
        // Picks the reason in order: a non-zero id with levels is a downgrade, a non-zero id
        // without them is a material failure naming item and amount, and a zero id gets the
        // general message even if levels were sent.
        if (itemId != 0 && levels)
            failure =
                desc("MSG", "DECOMPOSE_FAIL_DOWNGRADE", {field(result, "fromLv"), field(result, "toLv")});
        else if (itemId != 0)
            failure = desc("MSG", "DECOMPOSE_FAIL_MATERIAL", {name("ITEM", itemId), field(result, "amount")});
        else
            failure = desc("MSG", "DECOMPOSE_FAIL");
        // Overwrites the item description that addItemTile wrote. The label exists because the
        // tile was built with texts.
        tile.desc->update(failure);
    }
    panel->open();
    return panel;
}

// Follows the outline of ALCHEMIZE, with 0 as the failed ItemId, but also prints the amount on the
// tile and has no delayed callback.
std::shared_ptr<ResultPanel> ResultList::ELIXIRMAKE(const nlohmann::json& result) {
    auto panel = create(kPanelWidth, 310);
    const bool failed = jsonInt(result, "ItemId") == 0;
    panel->lbTitle().update(
        desc("UI", "RESULT_ELIXIREMAKE") + " " +
            (failed ? desc("UI", "RESULT_FAILURE") : desc("UI", "RESULT_SUCCESSED") + "!"),
        Color::get("HeroName"));
    panel->rect().setVisible(false);
    addItemTile(*panel, field(result, "ItemId"), true);
    addTileAmount(*panel, field(result, "amount"));
    panel->open();
    return panel;
}

// Only a numeric zero forces "Lv.0"; a null, missing or non-numeric effect value falls through to
// the elixir's own level.
std::string ResultList::levelText(const nlohmann::json& elixirId, const nlohmann::json& effValue) const {
    const bool zero = effValue.is_number() && effValue.get<double>() == 0;
    return zero ? "Lv.0" : levelText(elixirId);
}

// The type check lets callers pass the null that field returns for an absent key without a table
// lookup. A row with enchantlv 3 gives "Lv.3" followed by the effect text in brackets.
std::string ResultList::levelText(const nlohmann::json& elixirId) const {
    const auto elixir = elixirId.is_number() ? items_.getElixir(cls::utils::asInt(elixirId)) : std::nullopt;
    if (!elixir) return "Lv.0";
    return "Lv." + cls::utils::scalarText(jsonInt(*elixir, "enchantlv")) + " (" +
           desc("EFFECT", jsonInt(*elixir, "effect")) + ")";
}

// Hides the panel's own title, which starts at a fixed x of 100, and adds a centred one that can
// wrap. The label is returned because callers need its height to place what follows.
std::shared_ptr<cls::utils::Label> ResultList::addCentredTitle(ResultPanel& panel,
                                                               const std::string& text) const {
    panel.lbTitle().setVisible(false);
    // On a 392 wide panel this is 21 from the left edge, and adding half the label width gives 21
    // + 175 = 196, the panel's centre.
    const platform::Point p = panel.at((panel.panelWidth() - 350) / 2, ResultPanel::kTitleY);
    return panel.add(c_.controls.labels.create({.text = text,
                                                .x = p.x + 175,
                                                .y = p.y,
                                                .size = ResultPanel::kTitleSize,
                                                .color = Color::get("HeroName"),
                                                .align = cls::utils::Align::Center,
                                                .width = 350,
                                                .height = 0}));
}

// Stacks everything from top downwards: the tile, then the box 12 below it, then the back button
// 10 below the box. A top of 58 puts the box at 170 to 334 and the button at 344. The box is
// replaced before the labels are added so that it lies behind them.
void ResultList::addDetailBlock(ResultPanel& panel, const nlohmann::json& itemId,
                                const std::string& levelLine, double top) const {
    const TileTexts tile = addItemTile(panel, itemId, false, top);
    const double boxTop = tile.bottom + 12;
    panel.replaceRect(ResultPanel::kBoxX, boxTop, ResultPanel::kBoxWidth, kDetailBoxHeight);
    const auto row = items_.getItem(cls::utils::asInt(itemId));
    const nlohmann::json& row_ = row ? *row : nlohmann::json::object();
    const platform::Point n = panel.at(panel.panelWidth() / 2, boxTop + 10);
    panel.add(c_.controls.labels.create({.text = cls::utils::jsonText(row_, "name", " "),
                                         .x = n.x,
                                         .y = n.y,
                                         .size = 26,
                                         .color = Color::get("HeroName"),
                                         .align = cls::utils::Align::Center}));
    const platform::Point t = panel.at(ResultPanel::kBoxX + 14, boxTop + 48);
    panel.add(c_.controls.labels.create({.text = slotLine(row_) + "\n" + effectLine(row_) + "\n" + levelLine,
                                         .x = t.x,
                                         .y = t.y,
                                         .size = kTextSize,
                                         .color = Color::get("HeroDesc1"),
                                         .width = kTextWrap,
                                         .height = 0}));
    auto back =
        panel.add(MyButton::create(c_.controls, MyButtonType::GREEN_NORMAL, name("UI", "BUTTON_BACK")));
    const platform::Point b =
        panel.at((panel.panelWidth() - back->buttonWidth()) / 2, boxTop + kDetailBoxHeight + 10);
    back->setPosition(b.x, b.y);
    // The panel owns the button and the button holds this listener, so a strong pointer would form
    // a cycle and the panel would never be freed.
    std::weak_ptr<ResultPanel> weak = std::static_pointer_cast<ResultPanel>(panel.shared_from_this());
    back->addTapListener([weak](const platform::TapEvent&) {
        if (auto self = weak.lock()) self->closeFunction();
        return true;
    });
}

// Result affects only the title. The item block is built the same way for 0 and for other values,
// and its level line drops to "Lv.0" when effValue is 0.
std::shared_ptr<ResultPanel> ResultList::USEELIXIR(const nlohmann::json& result) {
    auto panel = create(kPanelWidth, kTallPanel);
    auto title =
        addCentredTitle(*panel, jsonInt(result, "Result") == 0 ? desc("UI", "RESULT_ELIXIRUSE")
                                                               : desc("MSG", "ALCHEMY_ENCHANT_FAIL"));
    // The tile starts 10 below the title's actual height: a height of 34 gives 14 + 34 + 10 = 58,
    // and a taller, wrapped title pushes the whole block down.
    addDetailBlock(
        *panel, field(result, "ItemId"),
        name("UI", "TEXT_ELIXIR") + " : " + levelText(field(result, "elixirId"), field(result, "effValue")),
        ResultPanel::kTitleY + title->height() + 10);
    panel->open();
    return panel;
}

std::shared_ptr<ResultPanel> ResultList::USEELIXIRFAIL(const nlohmann::json& result) {
    auto panel = create(kPanelWidth, 280);
    panel->lbTitle().update(name("UI", "RESULT_ELIXIRUSE_FAIL"));
    panel->rect().setVisible(false);
    const nlohmann::json& itemId = field(result, "ItemId");
    const TileTexts tile = addItemTile(*panel, itemId, true);
    // ItemId serves as the key into the elixir table here, unlike in USEELIXIR, where the reply
    // has a separate elixirId.
    const auto elixir = itemId.is_number() ? items_.getElixir(cls::utils::asInt(itemId)) : std::nullopt;
    // Replaces the item description with the level step. An effValue_now of 3 and an enchantlv of
    // 5 end the text in "Lv.3-> Lv.5"; without an elixir row the second level is 0.
    tile.desc->update(desc("UI", "RESULT_ELIXIRUSE_FAIL") + " Lv." +
                      cls::utils::scalarText(field(result, "effValue_now")) + "->" + " Lv." +
                      cls::utils::scalarText(elixir ? jsonInt(*elixir, "enchantlv") : 0));
    panel->open();
    return panel;
}

// Result 0 means success. The item shown comes from the reply in both cases; itemRecord is read
// only after a failure, for its ElixirId, so it has to describe the same item.
std::shared_ptr<ResultPanel> ResultList::ENCHANT(const nlohmann::json& reply,
                                                 const nlohmann::json& itemRecord) {
    auto panel = create(kPanelWidth, kTallPanel);
    const bool success = jsonInt(reply, "Result") == 0;
    auto title = addCentredTitle(
        *panel, success ? desc("UI", "RESULT_ENCHANT_SUCCESS") : desc("UI", "RESULT_ENCHANT_FAIL"));
    // A failed enchant shows the elixir the item kept.
    const nlohmann::json& elixirId = success ? field(reply, "ElixirId") : field(itemRecord, "ElixirId");
    addDetailBlock(*panel, field(reply, "ItemId"), name("UI", "TEXT_ENCHANT") + " : " + levelText(elixirId),
                   ResultPanel::kTitleY + title->height() + 10);
    panel->open();
    return panel;
}

}  // namespace ui::control
