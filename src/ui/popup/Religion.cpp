/*
 * Each refresh writes the texts of the user's race, clears the old costs and asks the server for a
 * new quote. The quote's reply fills the cost lines and arms or blocks the button; a tap then goes
 * to perform, which sends the rite, stores the returned records and closes the screen. Two pieces
 * of state tie these steps together: armed_ decides whether a tap counts, and entry_ tells replies
 * of the current refresh from older ones.
 */
#include "ui/popup/Religion.hpp"

#include <array>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/enum/MyColorCode.hpp"
#include "ui/popup/ActionScreenLayout.hpp"

namespace ui::popup {

namespace {

namespace ET = libs::enum_::EffectType;
using cls::utils::jsonInt;

// The position in this table is the race number, so the order of the rows matters.
constexpr std::array<Rite, 3> kRites{{
    {51, "BUTTONDATA_RELIGION_0", "TEXT_MISSA", ET::R_EUROPE},
    {52, "BUTTONDATA_RELIGION_1", "TEXT_WORSHIP", ET::R_ARAB},
    {53, "BUTTONDATA_RELIGION_2", "TEXT_SACRIFICE", ET::R_CHINA},
}};

const std::vector<control::CostKey> kCostKeys{
    {"Stamina", "stamina"}, {"Lumber", "lumber"}, {"Stone", "stone"}, {"Iron", "ingot"}, {"Gold", "gold"}};

using action_layout::kInset;
constexpr double kDescTop = 60, kEffectTop = 130, kCostTop = 196;
constexpr double kMessageTop = 340, kButtonBottom = 24;

}  // namespace

std::optional<Rite> riteOf(int raceId) {
    // Tested as a signed number before the cast, because a negative race would otherwise turn into
    // a huge index. With three rites 2 passes and 3 does not.
    if (raceId < 0 || raceId >= static_cast<int>(kRites.size())) return std::nullopt;
    return kRites[static_cast<std::size_t>(raceId)];
}

Religion::Religion(Client& client)
    : PopupScene(client.controls, "DONATE", {}),
      client_(client),
      service_(libs::model::ModelContext::of(client)) {}

void Religion::buildContent(control::BasePopup& frame, const platform::SceneParams&) {
    const auto& p = frame.getPos();
    const auto& labels = client_.labels;
    title_ = action_layout::addTitle(client_, frame, "");
    // Each text gets the height up to the next block: 130 - 60 = 70 here and 196 - 130 = 66 for
    // the effect.
    desc_ = action_layout::addDescription(client_, frame, kDescTop, kEffectTop - kDescTop);
    effect_ = action_layout::addDescription(client_, frame, kEffectTop, kCostTop - kEffectTop);
    costs_ = std::make_unique<control::CostLines>(client_.controls, client_.images, frame,
                                                  platform::Point{p.x + kInset, p.y + kCostTop}, kCostKeys);
    // The callback can run when the content is gone, hence the check. It repeats the whole
    // refresh, including a new quote.
    frame.insert(client_.magicGem.newStaminaBtn({p.x, p.y}, [this] {
        if (control::BasePopup* shown = content()) refresh(*shown, {});
    }));
    message_ = frame.add(labels.create({.text = "",
                                        .x = p.x + kInset,
                                        .y = p.y + kMessageTop,
                                        .size = cls::utils::H3,
                                        .color = libs::enum_::MyColorCode::get("error"),
                                        .width = p.w - 2 * kInset,
                                        .height = 0}));
    // The button can look enabled while armed_ is still false, so the flag is tested here and not
    // the look. The blank label is replaced in refresh.
    rite_ = action_layout::addActionButton(client_, frame, " ", kButtonBottom, [this] {
        if (armed_) perform();
    });
}

void Religion::refresh(control::BasePopup& frame, const platform::SceneParams&) {
    frame.refreshBuilding();
    const nlohmann::json& user = client_.masterData.User;
    riteInfo_ = riteOf(static_cast<int>(jsonInt(user, "RaceId")));
    // A race without a rite borrows the first one, so the texts below always have a record to
    // read; perform uses the same fallback for the sound.
    const Rite rite = riteInfo_.value_or(kRites[0]);
    const std::string name = client_.text.getName("UI", rite.name);
    title_->update(client_.text.getName("UI", rite.title));
    desc_->update(client_.text.getName("UI", "RELIGION_EFFECT_DESC", {name}));
    rite_->update(name);

    // The selected religious building at its level; opened for another building, the race's at level 1.
    const nlohmann::json& building = client_.var.selectedBuilding.data;
    const nlohmann::json* id = cls::utils::jsonField(building, "id");
    // The type is tested first because get would throw on a string. A user of race 1 with building
    // 52 selected at level 7 sees the effect of level 7; with building 53 selected, that of level
    // 1.
    const bool selected = id && id->is_number() && id->get<double>() == rite.building;
    const int level = selected ? static_cast<int>(jsonInt(building, "MainLv", 1)) : 1;
    effect_->update(client_.text.getName("UI", "TEXT_EFFECT") + " : " +
                    service_.getReligionEffect(rite.building, level).value_or(""));
    // The message and costs of an earlier quote must not stand beside the new texts while the
    // reply is awaited.
    message_->update("");
    costs_->clear();
    // Shown enabled from the entry on, it takes a tap only once a quote without error has come.
    rite_->setDisable(false);
    armed_ = false;
    quote();
}

// Changes the flag and the button's look together; refresh sets them apart on purpose until the
// quote arrives.
void Religion::arm(bool armed) {
    armed_ = armed;
    rite_->setDisable(!armed);
}

void Religion::quote() {
    // The counter is raised and captured in one step. After two refreshes the replies hold 1 and
    // 2, and only the one holding 2 may change the screen.
    service_.getResourceReligion([this, entry = ++entry_](const libs::service::ServiceValue& value) {
        if (entry != entry_) return;
        const nlohmann::json& stock = cls::utils::jsonObject(client_.masterData.User, "Res");
        // An error code, an absent value or anything but an object blocks the rite, and the empty
        // object given to the cost lines leaves no price from before.
        if (value.isCode() || value.isAbsent() || !value.value().is_object()) {
            message_->update(client_.text.getName("UI", "RELIGION_BLESSING_DESC"));
            arm(false);
            costs_->show(nlohmann::json::object(), stock);
            return;
        }
        message_->update("");
        // A true result from the cost lines keeps the rite blocked even though the quote itself
        // succeeded.
        arm(!costs_->show(cls::utils::jsonObject(value.value(), "Res"), stock));
    });
}

void Religion::perform() {
    arm(false);  // one rite at a time
    // Read before the request, since a refresh during the wait may replace riteInfo_.
    const int sound = riteInfo_.value_or(kRites[0]).sound;
    service_.religion([this, sound, entry = entry_](const libs::service::ServiceValue& value) {
        if (client_.baseFunction.alertFailure(value)) {
            // entry_ is not raised for the rite itself. If a refresh has come in between, its own
            // quote decides about arming, so this failure must not arm the button.
            if (entry == entry_) arm(true);
            return;
        }
        client_.effects.play(sound);
        client_.masterData.update(value.value());
        close();
    });
}

void Religion::goBack() {
    client_.myLink.goTownFade();
}

}  // namespace ui::popup
