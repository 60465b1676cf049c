/*
 * Lists what can be built on a site and sends the build order. getBuildable passes the decoded
 * reply, or nothing, to shapeBuildable, which pairs the reply's entries with descriptions for the
 * user's race. Those descriptions come from BuildingType::getInfo, which reads its texts through
 * the adapter made by textSource. The race is read from the master data at the time of the call,
 * so a later change of user data is picked up.
 */
#include "libs/service/BuildingListService.hpp"

#include "cls/utils/JsonRead.hpp"
#include "libs/enum/BuildingType.hpp"
#include "libs/utils/MyText.hpp"
#include "ui/MasterData.hpp"

namespace libs::service {

using libs::model::BuildingModel;
namespace BuildingType = libs::enum_::BuildingType;

namespace {

// The lambda keeps a reference to text, so the returned TextSource must not outlive it. Name goes
// to getName and any other field to getDesc.
libs::enum_::TextSource textSource(const libs::utils::MyText& text) {
    return libs::enum_::TextSource([&text](libs::enum_::TextField field, std::string_view type,
                                           std::string_view id, std::span<const std::string> values) {
        const libs::model::TextValues filled(values.begin(), values.end());
        const std::string typeText(type);
        const nlohmann::json idText = std::string(id);
        return field == libs::enum_::TextField::Name ? text.getName(typeText, idText, filled)
                                                     : text.getDesc(typeText, idText, filled);
    });
}

}  // namespace

BuildingListService::BuildingListService(const libs::model::ModelContext& context)
    : model_(context), masterData_(context.masterData), text_(context.text) {}

BuildingType::BuildingInfo BuildingListService::getInfo(int buildingType) const {
    return BuildingType::getInfo(buildingType, cls::utils::jsonInt32(masterData_.User, "RaceId"),
                                 textSource(text_));
}

nlohmann::json BuildingListService::shapeBuildable(const std::optional<nlohmann::json>& reply) const {
    // An absent reply is treated as an empty object, so the code below needs no second path and
    // ECode falls back to kNoReplyCode.
    const nlohmann::json& record = reply ? *reply : nlohmann::json::object();
    nlohmann::json table = {{"ECode", cls::utils::jsonInt(record, "ECode", kNoReplyCode)},
                            {"Buildable", nlohmann::json::array()}};
    // Effect is copied when the reply has it; otherwise the table has no such key, so readers must
    // test for it.
    if (const nlohmann::json* effect = cls::utils::jsonField(record, "Effect")) table["Effect"] = *effect;
    const int race = cls::utils::jsonInt32(masterData_.User, "RaceId");
    const libs::enum_::TextSource texts = textSource(text_);
    for (const nlohmann::json& entry : cls::utils::jsonArray(record, "Buildable")) {
        // An entry without a BType is described as None instead of being dropped, so the table
        // keeps the reply's count and order. Two entries in the reply give two rows, with the
        // original entry under data.
        const int type = cls::utils::jsonInt32(entry, "BType", BuildingType::None);
        const BuildingType::BuildingInfo info = BuildingType::getInfo(type, race, texts);
        table["Buildable"].push_back(
            {{"id", info.id}, {"name", info.name}, {"desc", info.desc}, {"img", info.img}, {"data", entry}});
    }
    return table;
}

void BuildingListService::getBuildable(int siteId, ServiceCallback callback) {
    // The lambda captures this for shapeBuildable, so the service must still exist when the reply
    // arrives.
    send(model_, BuildingModel::getBuildable(siteId), Delivery::asItCame(),
         [this, callback = std::move(callback)](const ServiceValue& reply) {
             // The command is sent even without a callback; just the shaping is skipped.
             if (!callback) return;
             const std::optional<nlohmann::json> decoded =
                 reply.isAbsent() ? std::nullopt : std::optional<nlohmann::json>(reply.value());
             callback(ServiceValue(shapeBuildable(decoded)));
         });
}

void BuildingListService::build(int siteId, int buildingType, ServiceCallback callback) {
    send(model_, BuildingModel::build(siteId, buildingType),
         Delivery::shapedOrCode([](const nlohmann::json& reply) {
             const nlohmann::json& user = cls::utils::jsonObject(reply, "User");
             // The array check comes first because operator[] on a const json object requires the
             // key to exist. A reply without a Buildings array yields kNoReplyCode.
             return hasFields(user, {{"Buildings", ReplyField::Type::Array}}) ? user["Buildings"]
                                                                              : nlohmann::json(kNoReplyCode);
         }),
         std::move(callback));
}

}  // namespace libs::service
