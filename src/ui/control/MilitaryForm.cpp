/*
 * Shows a hero's troop formation as a grid of three columns by three rows and lets the player
 * rearrange it by dragging, by a two-tap exchange or through the selection screen. `fnUpdate`
 * picks the hero by id, `fnRefresh` checks the records, and `build` makes the cells anew with the
 * soldier counts of `countCells`. A move changes `milData_` first; `writeIds` then copies the ids
 * into the hero record, which is what `fnSetForm` sends. `milData_` is indexed by slot - 1 and has
 * to agree with each cell's `pos`. A cell's visible mark doubles as the state of the exchange.
 */
#include "ui/control/MilitaryForm.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "libs/service/QuestService.hpp"
#include "libs/utils/BaseFunction.hpp"

namespace ui::control {

using cls::utils::jsonInt;
using nlohmann::json;

namespace {

std::map<int, double> stockOf(const json& mil) {
    std::map<int, double> stock;
    if (!mil.is_array()) return stock;
    // Entries with the same Id are added up, so a type listed twice with 30 and 20 has a stock of
    // 50.
    for (const auto& entry : mil)
        if (entry.is_object())
            stock[static_cast<int>(jsonInt(entry, "Id"))] += static_cast<double>(jsonInt(entry, "Count"));
    return stock;
}

bool validFormation(const json* hero) {
    // `countCells` and `build` index the formation without further checks and rely on this test
    // having passed.
    return hero && hero->is_object() && hero->contains("MilFormed") && (*hero)["MilFormed"].is_array() &&
           (*hero)["MilFormed"].size() >= MilitaryForm::kSlots;
}

}  // namespace

std::array<std::optional<MilitaryForm::CellCount>, MilitaryForm::kSlots> MilitaryForm::countCells(
    const json& hero, const json& mil, const std::function<std::optional<double>(int type)>& popuValue) {
    std::array<std::optional<CellCount>, kSlots> counts{};
    const json& cells = hero["MilFormed"];
    std::map<int, double> stock = stockOf(mil);
    // Each cell may take an equal share of the hero's leadership, whatever the other cells hold.
    const double share = static_cast<double>(jsonInt(hero, "LeadershipMax")) / kCellShare;
    // Slots are served in ascending order from one common stock, so a type placed twice fills its
    // lower slot first. With a share of 100, p = 2 and a stock of 120, two cells get 50 each and a
    // third gets the remaining 20.
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const int type = static_cast<int>(jsonInt(cells[slot], "Id"));
        if (type == 0) continue;
        const std::optional<double> p = popuValue(type);
        if (!p || *p <= 0) {  // a type without a row takes no soldiers
            counts[slot] = CellCount{};
            continue;
        }
        // A reference into the map, so what this cell takes is gone for later slots of the same
        // type.
        double& left = stock[type];
        const double s = left > 0 ? left : 0;
        CellCount count;
        // A cell also counts as full when the stock falls short by no more than p soldiers. With a
        // share of 100 and p = 2 it needs 50, and 48 are enough, since (48 + 2) * 2 = 100. The
        // stock can go negative this way, which is why `s` is held at zero.
        if ((s + *p) * *p >= share) {
            count.soldiers = static_cast<int64_t>(std::ceil(share / *p));
            count.full = true;
            left -= share / *p;
        } else {
            count.soldiers = static_cast<int64_t>(std::ceil(s));
            left = 0;
        }
        // Computed from the rounded soldier count, so it can pass the share: a share of 100 with p
        // = 3 gives 34 soldiers and 102.
        count.uLS = static_cast<int64_t>(std::llround(static_cast<double>(count.soldiers) * *p));
        counts[slot] = count;
    }
    return counts;
}

std::shared_ptr<MilitaryForm> MilitaryForm::createFrom(Client& client, double x, double y) {
    std::shared_ptr<MilitaryForm> form(new MilitaryForm(client));
    // The position is set before `setSpecialBtn` is called below, because that passes the form's
    // own x and y to the hook.
    form->setPosition(x, y);
    for (int slot = 1; slot <= kSlots; ++slot) {
        const platform::Point at = fnGetTroopXY(slot);
        auto bg = platform::Shape::rect(at.x, at.y, kCell, kCell);
        bg->setFillColor(platform::Color::rgb255(60, 44, 30, 200));
        bg->setName(kCellBg);
        form->insert(bg);
        form->backgrounds_[static_cast<std::size_t>(slot - 1)] = bg;
    }
    // The left column's top, middle and bottom cells: slots 8, 7 and 9.
    form->setSpecialBtn("troopBg1", form->backgrounds_[7]);
    form->setSpecialBtn("troopBg2", form->backgrounds_[6]);
    form->setSpecialBtn("troopBg3", form->backgrounds_[8]);
    return form;
}

MilitaryForm::MilitaryForm(Client& client)
    : client_(client),
      battles_(libs::model::ModelContext::of(client)),
      heroList_(libs::model::ModelContext::of(client), battles_) {}

void MilitaryForm::setSpecialBtn(const char* name, const std::shared_ptr<platform::DisplayObject>& target) {
    callHook(client_.hooks.setSpecialBtn, name, target, std::optional<std::pair<double, double>>{{x(), y()}});
}

nlohmann::json* MilitaryForm::heroData() {
    // The hero is looked up by id on every call because a server reply can replace the records.
    // Don't keep the returned pointer across an update of the master data.
    if (!heroId_) return nullptr;
    for (auto& hero : client_.masterData.Heroes)
        if (jsonInt(hero, "Id", -1) == *heroId_) return &hero;
    return nullptr;
}

nlohmann::json* MilitaryForm::fnGetMilForm() {
    json* hero = heroData();
    return validFormation(hero) ? &(*hero)["MilFormed"] : nullptr;
}

void MilitaryForm::fnUpdate(const json& hero) {
    // Just the id is taken from the argument; what gets shown is the record in the master data.
    // Without an Id no hero is chosen, and `fnRefresh` logs an error and leaves the cells on
    // screen as they were.
    heroId_ =
        hero.is_object() && hero.contains("Id") ? std::optional<int64_t>(jsonInt(hero, "Id")) : std::nullopt;
    fnRefresh();
}

void MilitaryForm::fnRefresh() {
    json* hero = heroData();
    if (!client_.masterData.User.is_object() || !validFormation(hero)) {
        log_.error("no user record, hero or formation to show");
        return;
    }
    build(*hero);
}

void MilitaryForm::build(json& hero) {
    // The exchange is ended while the old cells are still in `milData_`, since their marks are
    // what it has to stop and hide.
    endExchange();
    for (auto& cell : milData_)
        if (cell) cell->removeSelf();
    for (auto& sparkle : sparkles_) sparkle->removeSelf();
    sparkles_.clear();
    client_.hooks.tutorial.MilSelSlot = nullptr;

    // Counted for the whole formation before any cell is made, because the slots share one stock.
    // A type whose value is no number is passed on as nullopt and gets a default count.
    const auto counts = countCells(hero, client_.masterData.User.value("Mil", json::array()),
                                   [this](int type) -> std::optional<double> {
                                       const json p = heroList_.getPopuValue(type);
                                       if (!p.is_number()) return std::nullopt;
                                       return p.get<double>();
                                   });
    json& cells = hero["MilFormed"];
    for (int slot = 1; slot <= kSlots; ++slot) {
        const auto index = static_cast<std::size_t>(slot - 1);
        json& record = cells[index];
        if (!record.is_object())
            log_.warn("formation cell " + std::to_string(slot) + " is no record; shown empty", record);
        const int type = static_cast<int>(jsonInt(record, "Id"));
        // The dereference relies on `countCells` setting an entry for every slot with a nonzero
        // type, even one whose value is unknown.
        std::shared_ptr<Cell> cell = type ? filledCell(slot, type, *counts[index]) : emptyCell(slot);
        // The leadership used is kept in the hero's record too; an emptied slot loses the old
        // figure instead of keeping it.
        if (cell->uLS)
            record["uLS"] = *cell->uLS;
        else if (record.is_object())
            record.erase("uLS");
        if (client_.var.heroDebugMode)
            cell->insert(
                client_.labels.create({.text = std::to_string(slot), .x = 4, .y = 4, .size = kSlotSize}));
        const platform::Point at = fnGetTroopXY(slot);
        cell->setPosition(at.x, at.y);
        insert(cell);
        milData_[index] = cell;
        // Slots run upwards and the hook was cleared above, so the tutorial gets the lowest filled
        // slot.
        if (type && !client_.hooks.tutorial.MilSelSlot) {
            std::weak_ptr<MilitaryForm> self = std::static_pointer_cast<MilitaryForm>(shared_from_this());
            holdTutorialSlot(client_.platform.loop.lifetimes(), client_.hooks.tutorial.MilSelSlot,
                             [self, slot] {
                                 if (auto form = self.lock()) form->openSelection(slot);
                             });
        }
    }
    // Called when the new cells are in place, so a listener that reads `leadershipUsed` gets the
    // new total.
    if (_fnUseLeadership) _fnUseLeadership();
    recruitingQuest();
}

std::shared_ptr<MilitaryForm::Cell> MilitaryForm::filledCell(int slot, int type, const CellCount& count) {
    auto cell = Cell::create();
    cell->id = type;
    cell->pos = slot;
    cell->uLS = count.uLS;
    auto icon = client_.images.getTroop(type);
    icon->setSize(kCell, kCell);
    cell->insert(icon);
    // The second colour marks a cell whose stock did not suffice for its share.
    const auto colour =
        count.full ? libs::enum_::MyColorCode::get("TROOP_AMT") : libs::enum_::MyColorCode::get("error");
    auto label = client_.labels.create({.text = std::to_string(count.soldiers),
                                        .x = kCell - 8,
                                        .y = kCell - kCountSize - 8,
                                        .size = kCountSize,
                                        .color = colour,
                                        .align = cls::utils::Align::Right});
    cell->count = label;
    cell->insert(label);
    cell->blinkImg = newMark(*cell);
    // The cell holds this listener, so it is captured weakly; a strong pointer would make the cell
    // keep itself alive.
    cell->addTouchListener([this, weak = std::weak_ptr<Cell>(cell)](const platform::TouchEvent& event) {
        auto locked = weak.lock();
        return locked && onCellTouch(locked, event);
    });
    cell->addTapListener([this, weak = std::weak_ptr<Cell>(cell)](const platform::TapEvent&) {
        if (auto locked = weak.lock()) onFilledTap(locked);
        return true;
    });
    return cell;
}

std::shared_ptr<MilitaryForm::Cell> MilitaryForm::emptyCell(int slot) {
    auto cell = Cell::create();
    cell->pos = slot;
    auto target = platform::Shape::rect(0, 0, kCell, kCell);
    // Nearly transparent, so the empty cell looks bare while the shape still covers its full area.
    target->setAlpha(0.01);
    cell->insert(target);
    cell->blinkImg = newMark(*cell);
    cell->addTapListener([this, weak = std::weak_ptr<Cell>(cell)](const platform::TapEvent&) {
        if (auto locked = weak.lock()) onEmptyTap(locked);
        return true;
    });
    return cell;
}

std::shared_ptr<platform::DisplayObject> MilitaryForm::newMark(Cell& cell) {
    auto mark = platform::Shape::rect(2, 2, kCell - 4, kCell - 4);
    mark->setFillColor(platform::Color::rgb255(255, 230, 90, 90));
    mark->setName(kExchangeMark);
    // Visibility is read as state by the touch and tap handlers: a marked cell can't be dragged,
    // and a tap on it acts on the exchange.
    mark->setVisible(false);
    cell.insert(mark);
    return mark;
}

platform::Point MilitaryForm::fnGetTroopXY(int slot) {
    slot = std::clamp(slot, 1, kSlots);
    // Slots count from the right column to the left, three to a column, and within one they go
    // middle, top, bottom. Slot 5 has column 4 / 3 = 1 and row 4 % 3 = 1, so it lies at (kPitch,
    // 0).
    const double x = 2 * kPitch - kPitch * ((slot - 1) / 3);
    const int row = (slot - 1) % 3;  // 0 middle, 1 top, 2 bottom
    const double y = row == 0 ? kPitch : (row == 1 ? 0 : 2 * kPitch);
    return {x, y};
}

int MilitaryForm::fnGetTroopPos(double x, double y) {
    // The inverse of `fnGetTroopXY` for a free point. The clamp sends points beside the grid to
    // the nearest column: x = -5 gives 3 * 3 = 9, held at 6, the left column.
    const int base = std::clamp(3 * (2 - static_cast<int>(std::floor(x / kPitch))), 0, 6);
    y = std::max(y, 0.0);
    // A point at (0.5, 0.5) pitches has base 6 and row 2, hence slot 8, the top left cell. A y of
    // exactly one pitch still belongs to the top row.
    const int row = y <= kPitch ? 2 : (y <= 2 * kPitch ? 1 : 3);
    return base + row;
}

bool MilitaryForm::onCellTouch(const std::shared_ptr<Cell>& cell, const platform::TouchEvent& event) {
    auto& stage = client_.platform.loop.stage();
    if (event.phase == platform::TouchPhase::Began) {
        // One drag at a time; a marked cell refuses the touch because its tap is meant for the
        // exchange.
        if (cell->blinkImg->isVisible() || drag_) return false;
        auto layer =
            platform::Shape::rect(0, 0, client_.controls.contentWidth(), client_.controls.contentHeight());
        layer->setAlpha(0.01);
        std::weak_ptr<MilitaryForm> self = std::static_pointer_cast<MilitaryForm>(shared_from_this());
        // The layer spans the content area and takes the focus, so later events of this touch
        // arrive here and are passed back to this method for the same cell.
        layer->addTouchListener([self, weak = std::weak_ptr<Cell>(cell)](const platform::TouchEvent& e) {
            auto form = self.lock();
            auto locked = weak.lock();
            return form && locked && form->onCellTouch(locked, e);
        });
        stage.root().insert(layer);
        stage.setFocus(layer, event.id);
        drag_ = Drag{cell, {cell->x(), cell->y()}, {event.x, event.y}, layer};
        return true;
    }
    // Events without a drag, or for a cell other than the dragged one, are not consumed.
    if (!drag_ || drag_->cell.lock() != cell) return false;
    const platform::Point finger = stageToLocal({event.x, event.y});
    // Any phase other than a move ends the drag, not just the lifting of the finger.
    bool end = event.phase != platform::TouchPhase::Moved;
    if (!end) {
        cell->toFront();
        // The cell keeps its distance to the finger: its starting place is shifted by how far the
        // touch has travelled.
        cell->setPosition(drag_->place.x + event.x - drag_->start.x,
                          drag_->place.y + event.y - drag_->start.y);
        const double cx = cell->x() + kCell / 2, cy = cell->y() + kCell / 2;
        const double w = 3 * kPitch, h = 3 * kPitch;
        const auto outside = [&](double px, double py) { return px < 0 || py < 0 || px > w || py > h; };
        // Leaving the grid with the cell's centre or with the finger ends the drag at once, as if
        // it had been dropped there.
        end = outside(cx, cy) || outside(finger.x, finger.y);
    }
    if (end) {
        // Focus, layer and drag state are cleared before the move is carried out, so the next
        // touch can begin a new drag. The finger, not the cell's centre, decides the target slot.
        stage.releaseFocus(event.id);
        drag_->layer->removeSelf();
        drag_.reset();
        client_.effects.play(libs::enum_::EffectType::TROOP);
        fnSortMilForm(cell->pos, fnGetTroopPos(finger.x, finger.y), false);
    }
    return true;
}

void MilitaryForm::glide(const std::shared_ptr<Cell>& cell, int slot, double peakScale) {
    auto& transitions = client_.platform.loop.transitions();
    const platform::Point to = fnGetTroopXY(slot);
    const double ms = std::hypot(to.x - cell->x(), to.y - cell->y()) * kGlideMsPerPoint;
    // Time grows with distance, with at least 1 ms for a cell that is already there.
    const auto time = std::max<int64_t>(1, static_cast<int64_t>(ms));
    // Earlier motions of the cell are dropped first, so they can't compete with the new position
    // and scale.
    transitions.cancelFor(cell.get());
    transitions.to(cell, {.timeMs = time, .x = to.x, .y = to.y});
    std::weak_ptr<Cell> weak = cell;
    // The scale goes to its peak in the first half of the way and returns to 1 in the second: a
    // glide of 300 ms takes 150 ms for each.
    transitions.to(
        cell, {.timeMs = std::max<int64_t>(1, time / 2),
               .xScale = peakScale,
               .yScale = peakScale,
               .onComplete = [&transitions, weak, time] {
                   if (auto locked = weak.lock())
                       transitions.to(
                           locked, {.timeMs = std::max<int64_t>(1, time / 2), .xScale = 1.0, .yScale = 1.0});
               }});
}

void MilitaryForm::fnSortMilForm(int from, int to, bool forced) {
    from = std::clamp(from, 1, kSlots);
    to = std::clamp(to, 1, kSlots);
    auto a = milData_[static_cast<std::size_t>(from - 1)];
    auto b = milData_[static_cast<std::size_t>(to - 1)];
    // Both cells must exist, so nothing is moved before the first `build`.
    if (!a || !b) return;
    a->pos = to;
    // On an occupied target or in an exchange the cell returns to its old place and glides from
    // there. Dropped on an empty cell, or back on its own slot, it snaps into place.
    if ((from != to && b->id != 0) || forced) {
        const platform::Point home = fnGetTroopXY(from);
        a->setPosition(home.x, home.y);
        glide(a, to, kGrow);
    } else {
        const platform::Point at = fnGetTroopXY(to);
        a->setPosition(at.x, at.y);
    }
    b->pos = from;
    if (from != to) {
        glide(b, from, kShrinkTo);
    } else {
        const platform::Point at = fnGetTroopXY(from);
        b->setPosition(at.x, at.y);
    }
    // The array follows the new `pos` values here. `writeIds` reads the cells by index, so it has
    // to come after the swap.
    std::swap(milData_[static_cast<std::size_t>(from - 1)], milData_[static_cast<std::size_t>(to - 1)]);
    client_.var.selectedHero.bApplyTroops = false;
    writeIds();
    formationQuest(to);
}

void MilitaryForm::writeIds() {
    json* cells = fnGetMilForm();
    if (!cells) return;
    for (std::size_t slot = 0; slot < kSlots; ++slot)
        if (milData_[slot]) (*cells)[slot]["Id"] = milData_[slot]->id;
}

namespace {

// The rows of the quests in progress (not yet completed) of a type, in list order.
std::vector<json> questsInProgress(const Client& client, const libs::service::QuestService& quests,
                                   int qtype) {
    std::vector<json> rows;
    const json& progress = client.masterData.User.value("QProgress", json::object());
    const json values = progress.value("QValues", json::array());
    const json completed = progress.value("Completed", json::array());
    if (!values.is_array()) return rows;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // `Completed` runs parallel to `QValues` by index. Where it is shorter, the quest counts
        // as open: three values with [true, false] leave the second and third.
        if (completed.is_array() && i < completed.size() && completed[i].is_boolean() &&
            completed[i].get<bool>())
            continue;
        const auto row = quests.getQuest(static_cast<int>(jsonInt(values[i], "Id")));
        if (row && jsonInt(*row, "qtype") == qtype) rows.push_back(*row);
    }
    return rows;
}

}  // namespace

void MilitaryForm::formationQuest(int to) {
    // Slots 7 to 9 are the left column; a move to any other slot has no bearing on this quest.
    if (to < 7) return;
    const libs::service::QuestService quests(libs::model::ModelContext::of(client_));
    if (questsInProgress(client_, quests, kFormationQuestType).empty()) return;
    std::weak_ptr<MilitaryForm> self = std::static_pointer_cast<MilitaryForm>(shared_from_this());
    // Here the formation is sent right after the move, and the cells are rebuilt once the reply
    // has updated the records.
    fnSetForm([self](const json&) {
        if (auto form = self.lock()) form->fnRefresh();
    });
}

void MilitaryForm::recruitingQuest() {
    const libs::service::QuestService quests(libs::model::ModelContext::of(client_));
    const auto rows = questsInProgress(client_, quests, kRecruitQuestType);
    if (rows.empty()) return;
    // If several such quests are open, the first one in the list sets the troop type to look for.
    const int wanted = static_cast<int>(jsonInt(rows.front(), "v1"));
    const bool held = std::any_of(milData_.begin(), milData_.end(),
                                  [wanted](const auto& cell) { return cell && cell->id == wanted; });
    // While the wanted type is in no cell, the filled cells get a sparkle and the button is
    // withdrawn from the hook. Once it is placed, the hook gets the button instead.
    if (!held) {
        setSpecialBtn("recruitingBtn", nullptr);
        for (const auto& cell : milData_) {
            if (!cell || cell->id == 0 || !client_.hooks.questHelperEffect) continue;
            auto sparkle = client_.hooks.questHelperEffect(kCell / 2, kCell / 2);
            if (!sparkle) continue;
            sparkle->setScale(kQuestSparkleScale, kQuestSparkleScale);
            cell->insert(sparkle);
            // Remembered so that the next `build` can remove them.
            sparkles_.push_back(sparkle);
        }
    } else {
        setSpecialBtn("recruitingBtn", _recruitingBtn.lock());
    }
    // The helper is called last, when the special button has been set for the present state.
    callHook(client_.hooks.questHelperNew);
}

void MilitaryForm::onEmptyTap(const std::shared_ptr<Cell>& cell) {
    if (cell->blinkImg->isVisible()) {
        // A second tap on the chosen empty cell cancels the exchange.
        if (_exchangePos == cell->pos) endExchange();
        return;
    }
    _exchangePos = cell->pos;
    auto& base = client_.baseFunction;
    // Filled cells are marked as candidates, and those already blinking are left alone. Other
    // empty cells lose their mark, so tapping a second empty cell moves the target there.
    for (const auto& other : milData_) {
        if (!other || other == cell) continue;
        if (other->id != 0 && !other->blinkImg->isVisible()) {
            other->blinkImg->setVisible(true);
            base.blinkObject(other->blinkImg, kExchangeBlinks);
        } else if (other->id == 0) {
            base.blinkObject(other->blinkImg, libs::utils::stop);
            other->blinkImg->setVisible(false);
        }
    }
    cell->blinkImg->setVisible(true);
    base.blinkObject(cell->blinkImg, kExchangeBlinks);
}

void MilitaryForm::onFilledTap(const std::shared_ptr<Cell>& cell) {
    if (!cell->blinkImg->isVisible()) {
        openSelection(cell->pos);
        return;
    }
    // A marked cell moves to the chosen empty slot. The flag blocks a second move while this one
    // is being carried out, and `endExchange` lowers it again.
    if (_milMovingSort || !_exchangePos) return;
    _milMovingSort = true;
    fnSortMilForm(cell->pos, *_exchangePos, true);
    endExchange();
}

void MilitaryForm::endExchange() {
    for (const auto& cell : milData_) {
        if (!cell) continue;
        client_.baseFunction.blinkObject(cell->blinkImg, libs::utils::stop);
        // Blinking can stop at any point, so the alpha is set back for the mark's next use.
        cell->blinkImg->setAlpha(1);
        cell->blinkImg->setVisible(false);
    }
    _exchangePos.reset();
    _milMovingSort = false;
}

void MilitaryForm::openSelection(int slot) {
    // The ids on screen are written to the record first, because the selection starts from a copy
    // of that record.
    writeIds();
    json* cells = fnGetMilForm();
    if (!cells) return;
    // The copy is shared with the callback: what the selection changes in it reaches the hero's
    // record when the callback runs, and from there just the ids are taken over.
    auto choice = std::make_shared<json>(*cells);
    std::weak_ptr<MilitaryForm> self = std::static_pointer_cast<MilitaryForm>(shared_from_this());
    client_.myLink.goMilitarySelect(choice, slot, [self, choice] {
        auto form = self.lock();
        if (!form) return;
        // The hero record as it stands now: a reply may have replaced the one the selection was opened for.
        if (json* now = form->fnGetMilForm())
            for (std::size_t cell = 0; cell < kSlots && cell < choice->size(); ++cell)
                (*now)[cell]["Id"] = (*choice)[cell].value("Id", json(0));
        form->fnRefresh();
        form->client_.var.selectedHero.bApplyTroops = false;
    });
}

void MilitaryForm::fnSetForm(std::function<void(const json& reply)> continuation,
                             std::function<void()> failed) {
    json* hero = heroData();
    json* cells = fnGetMilForm();
    // With no hero or no proper formation nothing is sent, and neither `continuation` nor `failed`
    // is called.
    if (!hero || !cells) return;
    // The reply handler captures the client instead of the form, so the master data is updated
    // even if the form has been closed meanwhile.
    Client& client = client_;
    heroList_.form(static_cast<int>(jsonInt(*hero, "Id")),
                   libs::service::HeroListService::formationIds(*cells),
                   [&client, continuation, failed](const libs::service::ServiceValue& value) {
                       if (value.isCode() || !value.value().is_object()) {
                           client.baseFunction.alert(client.text.getErrorMsg(value.value()));
                           if (failed) failed();
                           return;
                       }
                       json reply = value.value();
                       client.masterData.update(reply.value("User", json()));
                       if (reply.contains("Heroes") && reply["Heroes"].is_array()) {
                           client.masterData.updateHeroes(reply["Heroes"]);
                           // The reply is sorted as well as the master data, so a continuation
                           // that walks its heroes finds them in sorted order.
                           libs::utils::HeroSort(reply["Heroes"]);
                           libs::utils::HeroSort(client.masterData.Heroes);
                       }
                       if (continuation) continuation(reply);
                   });
}

int64_t MilitaryForm::leadershipUsed() const {
    int64_t used = 0;
    // Sums the figures the cells got in the last `build`; empty cells have none. Moving a cell
    // doesn't change the total, as the figure travels with it.
    for (const auto& cell : milData_)
        if (cell && cell->uLS) used += *cell->uLS;
    return used;
}

}  // namespace ui::control
