#include "libs/utils/StoreProofs.hpp"

#include <algorithm>

#include "cls/utils/JsonRead.hpp"

namespace libs::utils {

using nlohmann::json;

namespace {

// Where a kept file that no longer parses is set aside before the next proof is kept.
constexpr const char* kUnreadableName = "store-proofs.unreadable.json";

json toJson(const StoreProofs::Proof& proof) {
    return {{"storeType", proof.storeType},
            {"account", proof.account},
            {"recipient", static_cast<int>(proof.recipient)},
            {"friendId", proof.friendId},
            {"name", proof.name},
            {"proof", proof.proof},
            {"owner", proof.owner},
            {"refusals", proof.refusals}};
}

std::optional<StoreProofs::Proof> fromJson(const json& entry) {
    using cls::utils::jsonInt;
    using cls::utils::jsonInt32;
    using cls::utils::jsonText;
    StoreProofs::Proof proof{.storeType = jsonInt32(entry, "storeType"),
                             .account = jsonText(entry, "account"),
                             .recipient = StoreProofs::Recipient::Oneself,
                             .friendId = jsonInt(entry, "friendId"),
                             .name = jsonText(entry, "name"),
                             .proof = jsonText(entry, "proof"),
                             .owner = jsonText(entry, "owner"),
                             .refusals = jsonInt32(entry, "refusals")};
    const int recipient = jsonInt32(entry, "recipient", -1);
    if (proof.proof.empty() || recipient < 0 || recipient > static_cast<int>(StoreProofs::Recipient::Named))
        return std::nullopt;
    proof.recipient = static_cast<StoreProofs::Recipient>(recipient);
    return proof;
}

}  // namespace

StoreProofs::StoreProofs(platform::Files files, const libs::model::ModelContext& context)
    : files_(std::move(files)), charges_(context) {}

int StoreProofs::codeOf(const libs::service::ServiceValue& reply) {
    if (reply.isCode()) return reply.code();
    return cls::utils::jsonInt32(reply.value(), "ECode", libs::service::kNoReplyCode);
}

void StoreProofs::charge(Proof proof, Result result) {
    std::vector<Proof> proofs = load();
    const bool known = std::any_of(proofs.begin(), proofs.end(),
                                   [&proof](const Proof& kept) { return kept.proof == proof.proof; });
    if (!known) {
        proofs.push_back(proof);
        save(proofs);
    }
    send(proof, std::move(result));
}

void StoreProofs::chargeKept(const std::string& owner, const Result& result) {
    for (const Proof& proof : load())
        if (proof.owner == owner && !onTheirWay_.contains(proof.proof)) send(proof, result);
}

std::vector<StoreProofs::Proof> StoreProofs::kept() const {
    return load();
}

void StoreProofs::send(const Proof& proof, Result result) {
    onTheirWay_.insert(proof.proof);
    auto done = [this, proof, result = std::move(result)](const libs::service::ServiceValue& reply) {
        onTheirWay_.erase(proof.proof);
        const int code = codeOf(reply);
        log_.debug("store proof charged", {{"storeType", proof.storeType}, {"code", code}});
        settle(proof, code);
        if (result) result(proof, reply);
    };
    switch (proof.recipient) {
        case Recipient::Oneself:
            charges_.coinCharge2(proof.storeType, proof.account, proof.proof, std::move(done));
            break;
        case Recipient::Friend:
            charges_.coinChargeFriend(proof.storeType, proof.account, proof.friendId, proof.proof,
                                      std::move(done));
            break;
        case Recipient::Named:
            charges_.coinChargeName(proof.storeType, proof.account, proof.name, proof.proof, std::move(done));
            break;
    }
}

void StoreProofs::settle(const Proof& proof, int code) {
    if (code == libs::service::kNoReplyCode) return;  // no answer: the proof stays for the next try
    std::vector<Proof> proofs = load();
    const auto it = std::find_if(proofs.begin(), proofs.end(),
                                 [&proof](const Proof& kept) { return kept.proof == proof.proof; });
    if (it == proofs.end()) return;
    if (code == 0 || code == kAlreadyCredited || ++it->refusals >= kKeptRefusals) proofs.erase(it);
    save(proofs);
}

std::vector<StoreProofs::Proof> StoreProofs::load() const {
    std::vector<Proof> proofs;
    const auto text = files_.read(platform::DirectoryKind::Documents, kFileName);
    if (!text) return proofs;
    const json entries = json::parse(*text, nullptr, false);
    if (!entries.is_array()) {
        log_.warn("the kept store proofs do not parse; they are set aside");
        if (!files_.exists(platform::DirectoryKind::Documents, kUnreadableName))
            files_.write(platform::DirectoryKind::Documents, kUnreadableName, *text);
        return proofs;
    }
    for (const json& entry : entries)
        if (auto proof = fromJson(entry)) proofs.push_back(std::move(*proof));
    return proofs;
}

void StoreProofs::save(const std::vector<Proof>& proofs) const {
    if (proofs.empty()) {
        files_.remove(platform::DirectoryKind::Documents, kFileName);
        return;
    }
    json entries = json::array();
    for (const Proof& proof : proofs) entries.push_back(toJson(proof));
    if (!files_.write(platform::DirectoryKind::Documents, kFileName, entries.dump()))
        log_.error("the store proofs could not be kept");
}

}  // namespace libs::utils
