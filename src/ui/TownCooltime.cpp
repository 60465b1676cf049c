/*
 * Shows tappable icons over town sites whose cool time has run out and sends the matching command
 * when one is tapped. Each pass has two halves: planCooltimePass works out from the user record
 * which sites gain or lose an icon, without drawing anything, and cooltimeCallback applies that
 * plan to the map. icons_ holds the icon of each site, and a tap removes it before run sends the
 * command. A successful reply updates the master data, from which the next pass decides whether an
 * icon returns.
 */
#include "ui/TownCooltime.hpp"

#include <array>
#include <string>

#include "Client.hpp"
#include "cls/utils/JsonRead.hpp"
#include "libs/enum/BuildingType.hpp"
#include "libs/enum/CollectedType.hpp"
#include "libs/enum/CooltimeActType.hpp"
#include "libs/enum/EffectType.hpp"
#include "libs/service/ArrangeService.hpp"
#include "libs/service/DonateService.hpp"
#include "libs/service/ProduceService.hpp"
#include "libs/service/TownService.hpp"
#include "ui/TownMap.hpp"

namespace ui {

namespace {

namespace BT = libs::enum_::BuildingType;
namespace CT = libs::enum_::CooltimeActType;
namespace ET = libs::enum_::EffectType;
using cls::utils::jsonInt;
using cls::utils::jsonInt32;
using cls::utils::jsonNumber;

constexpr double kIconLeft = 50;
constexpr double kDonateRaise = 50;
constexpr double kInnerProduceRaise = 50;
constexpr int kFirstOuterSite = 16;
constexpr int kFirstSpecialty = 100;
constexpr std::array kSpecialtySounds{ET::S_SILK,       ET::S_WHEEL,  ET::S_IRON, ET::S_POWDER,
                                      ET::S_BOOK,       ET::S_GLASS,  ET::S_COAL, ET::S_DISTILLED,
                                      ET::S_FLAVOLRING, ET::S_SULFUR, ET::S_FUR,  ET::S_CARPET};

// Higher on the screen means a smaller y: a site at (300, 400) with height 60 and raise 50 gets
// its icon at (250, 290).
platform::Point above(const SiteSpot& spot, double raise) {
    return {spot.pos.x - kIconLeft, spot.pos.y - spot.height - raise};
}

// A building type named by a key of `CoolTimeProduce`; none for a key that is not a whole number.
std::optional<int> typeOfKey(const std::string& key) {
    // Nine digits are the limit because 999999999 still fits an int, so std::stoi cannot throw on
    // overflow. The digit check also rules out signs and spaces.
    if (key.empty() || key.size() > 9 || key.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoi(key);
}

// Shows the error text of a failed reply; true when it failed.
bool failed(Client& client, const libs::service::ServiceValue& value) {
    // A reply that is absent altogether counts as failed and shows the text of kNoReplyCode.
    // Callers must return on true, before they read value().
    if (!value.isCode() && !value.isAbsent()) return false;
    client.baseFunction.alert(
        client.text.getErrorMsg(value.isCode() ? value.code() : libs::service::kNoReplyCode));
    return true;
}

}  // namespace

std::optional<int> raceSound(int raceId) {
    if (raceId < 0 || raceId > 2) return std::nullopt;
    // Relies on the sounds of races 0, 1 and 2 having consecutive effect ids that start at
    // R_EUROPE.
    return ET::R_EUROPE + raceId;
}

std::optional<int> specialtySound(int itemId) {
    // The table follows item ids from 100 on: 100 gives S_SILK, 111 gives S_CARPET, and 99 or 112
    // gives none. Reordering the table changes which item plays which sound.
    const int index = itemId - kFirstSpecialty;
    if (index < 0 || index >= static_cast<int>(kSpecialtySounds.size())) return std::nullopt;
    return kSpecialtySounds[static_cast<std::size_t>(index)];
}

CooltimePass planCooltimePass(const nlohmann::json& user, int64_t elapsed, int arrangeLevel,
                              const std::function<std::optional<SiteSpot>(int buildingType)>& siteOf) {
    CooltimePass pass;
    // The slots carry no name of their own; their position tells what they are, so the order of
    // this array matters.
    const nlohmann::json& slots = cls::utils::jsonArray(user, "CoolTimeAct");
    for (std::size_t index = 0; index < slots.size(); ++index) {
        const int slot = static_cast<int>(index) + 1;  // entry i is slot i + 1
        if (slot != CT::Arrange && slot != CT::Donate) continue;
        const int building = slot == CT::Arrange ? BT::Warehouse : BT::religious(jsonInt32(user, "RaceId"));
        const auto spot = siteOf(building);
        if (!spot) continue;
        // `Remain` was counted when the user data was last updated, so the time elapsed since then
        // is taken off. With 30 remaining, the slot is ready at 30 elapsed and not yet at 29.
        const bool ready = jsonNumber(slots[index], "Remain") - static_cast<double>(elapsed) <= 0;
        // A ready Arrange slot of a user below arrangeLevel ends up in neither list, so an icon
        // already there is left alone.
        if (!ready)
            pass.remove.push_back(spot->siteId);
        else if (slot == CT::Donate)
            pass.show.push_back({spot->siteId, above(*spot, kDonateRaise), CooltimeAction::Donate});
        else if (jsonInt(user, "Lv") >= arrangeLevel)
            pass.show.push_back({spot->siteId, above(*spot, 0), CooltimeAction::Arrange});
    }
    for (const auto& [key, entry] : cls::utils::jsonObject(user, "CoolTimeProduce").items()) {
        const auto type = typeOfKey(key);
        const auto spot = type ? siteOf(*type) : std::nullopt;
        if (!spot) continue;
        // Ready here means less than 1 left, not 0 as above: with 30.5 remaining and 30 elapsed,
        // production is ready while an action slot would still wait. Sites below 16 get their icon
        // 50 higher.
        if (jsonNumber(entry, "Remain") - static_cast<double>(elapsed) < 1)
            pass.show.push_back({spot->siteId,
                                 above(*spot, spot->siteId < kFirstOuterSite ? kInnerProduceRaise : 0),
                                 CooltimeAction::Produce});
        else
            pass.remove.push_back(spot->siteId);
    }
    return pass;
}

// The services are shared because each reply callback keeps its own copy, which holds the service
// alive until the answer arrives, even if this object is gone by then.
TownCooltime::TownCooltime(Client& client, TownMap& map, Gain gain)
    : client_(client),
      map_(map),
      gain_(std::move(gain)),
      arrange_(std::make_shared<libs::service::ArrangeService>(libs::model::ModelContext::of(client))),
      donate_(std::make_shared<libs::service::DonateService>(libs::model::ModelContext::of(client))),
      produce_(std::make_shared<libs::service::ProduceService>(libs::model::ModelContext::of(client))) {}

// Clearing the flag tells replies still under way that the town's map is going, so they skip the
// floating gain. The icons are taken off one by one because they hang in the map's group.
TownCooltime::~TownCooltime() {
    *alive_ = false;
    for (auto& [site, icon] : icons_) icon.with([](platform::Image& image) { image.removeSelf(); });
}

void TownCooltime::cooltimeCallback() {
    const nlohmann::json& user = client_.masterData.User;
    if (!user.is_object()) return;
    const libs::service::TownService town(libs::model::ModelContext::of(client_));
    const int arrangeLevel = cls::utils::asInt(town.getReqLevel("Arrange"));
    const CooltimePass pass = planCooltimePass(user, client_.masterData.getTimeAfterLastUpdated(),
                                               arrangeLevel, [this](int type) -> std::optional<SiteSpot> {
                                                   const auto siteId = map_.getSiteId(type);
                                                   if (!siteId) return std::nullopt;
                                                   const TownSite& site = *map_.site(*siteId);
                                                   return SiteSpot{*siteId, site.pos(), site.area.height()};
                                               });
    // Removals come first, so a site that appears in both lists ends the pass with an icon.
    for (const int siteId : pass.remove) removeIcon(siteId);
    for (const CooltimeIcon& icon : pass.show)
        showCooltimeIcon(icon, [this](const CooltimeIcon& tapped) { run(tapped); });
}

void TownCooltime::showCooltimeIcon(const CooltimeIcon& icon,
                                    std::function<void(const CooltimeIcon&)> handler) {
    // A standing icon is kept with its first action and handler, so repeated passes do not stack
    // images on a site. An entry whose image is gone is replaced.
    if (icons_.count(icon.siteId) && icons_[icon.siteId]) return;
    auto image = map_.group()->add(
        client_.imageEx.newImage(kIconImage, icon.point.x, icon.point.y, kIconSize.width, kIconSize.height));
    image->addTapListener([this, icon, handler = std::move(handler)](const platform::TapEvent&) {
        removeIcon(icon.siteId);  // a second tap cannot send the command again
        handler(icon);
        return true;
    });
    icons_[icon.siteId] = image;
}

void TownCooltime::removeIcon(int siteId) {
    const auto found = icons_.find(siteId);
    if (found == icons_.end()) return;
    found->second.with([](platform::Image& image) { image.removeSelf(); });
    icons_.erase(found);
}

void TownCooltime::raiseIcons() {
    for (auto& [site, icon] : icons_) icon.with([](platform::Image& image) { image.toFront(); });
}

void TownCooltime::run(const CooltimeIcon& icon) {
    switch (icon.action) {
        case CooltimeAction::Arrange:
            arrange(icon);
            break;
        case CooltimeAction::Donate:
            donate();
            break;
        case CooltimeAction::Produce:
            produce(icon);
            break;
    }
}

void TownCooltime::arrange(const CooltimeIcon& icon) {
    Client& client = client_;
    // The callback works on copies and the client, not on this object. The user data and the sound
    // are handled even when the town has been removed; only the gain needs `alive`. The point is
    // copied because the icon is already gone when the reply comes.
    arrange_->Arrange([&client, service = arrange_, alive = alive_, gain = gain_,
                       point = icon.point](const libs::service::ServiceValue& value) {
        if (failed(client, value)) return;
        client.masterData.update(cls::utils::jsonObject(value.value(), "User"));
        client.effects.play(ET::ARRANGE);
        const nlohmann::json& reward = cls::utils::jsonObject(value.value(), "Reward");
        const auto reward_icon = libs::enum_::CollectedType::arrangeReward(jsonInt32(reward, "RType"));
        if (!*alive || !reward_icon) return;
        gain({.pos = point,
              .imgType = ui::control::GainIcon::of(*reward_icon),
              .amount = reward.value("V1", nlohmann::json())});
    });
}

// Needs no `alive` flag, since the result goes to a client hook and nothing of this object is
// used.
void TownCooltime::donate() {
    Client& client = client_;
    donate_->Donate([&client, service = donate_](const libs::service::ServiceValue& value) {
        if (failed(client, value)) return;
        client.masterData.update(cls::utils::jsonObject(value.value(), "User"));
        // Read after the update, so the sound follows the race in the fresh user data.
        if (const auto sound = raceSound(jsonInt32(client.masterData.User, "RaceId")))
            client.effects.play(*sound);
        callHook(client.hooks.resultDonate, cls::utils::jsonObject(value.value(), "Bless"));
    });
}

void TownCooltime::produce(const CooltimeIcon& icon) {
    Client& client = client_;
    produce_->Produce(icon.siteId, [&client, service = produce_, alive = alive_, gain = gain_,
                                    point = icon.point](const libs::service::ServiceValue& value) {
        if (failed(client, value)) return;
        const nlohmann::json& reply = value.value();
        const int item = jsonInt32(reply, "ItemId");
        // An item outside the specialty range plays no sound, but its gain is still shown.
        if (const auto sound = specialtySound(item)) client.effects.play(*sound);
        client.masterData.update(cls::utils::jsonObject(reply, "User"));
        if (!*alive) return;
        gain({.pos = point,
              .imgType = ui::control::GainIcon::item(item),
              .amount = reply.value("Amount", nlohmann::json())});
    });
}

}  // namespace ui
