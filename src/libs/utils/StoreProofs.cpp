/*
 * Keeps payment proofs in a JSON file, sends their charges and settles each by its reply. charge
 * stores a proof first, in the file or failing that in inMemory_; send then marks it in
 * onTheirWay_ and picks the command by recipient, and the reply comes back through settle. The
 * file is read again at each use, so kept, settle and refuse work on its current content merged or
 * matched with inMemory_. The proof's text is its identity throughout: two entries with the same
 * text count as one.
 */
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
            {"refused", proof.refused}};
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
                             .refused = entry.value("refused", false) == true};
    // A missing recipient reads as -1 and the entry is dropped, so a damaged entry is not credited
    // to Oneself by default. The range check has to come before the cast below; a new Recipient
    // placed after Named needs the upper bound moved.
    const int recipient = jsonInt32(entry, "recipient", -1);
    if (proof.proof.empty() || recipient < 0 || recipient > static_cast<int>(StoreProofs::Recipient::Named))
        return std::nullopt;
    proof.recipient = static_cast<StoreProofs::Recipient>(recipient);
    return proof;
}

// The returned predicate refers to its argument rather than copying it, so use it only while that
// proof is alive.
auto sameProof(const StoreProofs::Proof& proof) {
    return [&proof](const StoreProofs::Proof& kept) { return kept.proof == proof.proof; };
}

}  // namespace

StoreProofs::StoreProofs(platform::Files files, const libs::model::ModelContext& context)
    : files_(std::move(files)), charges_(context) {}

// Character 42 on server "7" gives "42@server 7". The text is written with the proof and
// chargeKept compares it whole, so with another format the proofs already on a device would match
// no owner.
std::string StoreProofs::ownerOf(int64_t characterId, const std::string& serverId) {
    return std::to_string(characterId) + "@server " + serverId;
}

// A reply that is a bare code is taken as it is; one with a body is read for its ECode.
int StoreProofs::codeOf(const libs::service::ServiceValue& reply) {
    if (reply.isCode()) return reply.code();
    return cls::utils::jsonInt32(reply.value(), "ECode", libs::service::kNoReplyCode);
}

void StoreProofs::charge(Proof proof, Result result) {
    if (onTheirWay_.contains(proof.proof)) return;  // its reply is awaited already
    const std::vector<Proof> held = kept();
    // A proof already held, in the file or in memory, is not stored twice but is still sent.
    if (std::none_of(held.begin(), held.end(), sameProof(proof)) && !keepOnDevice(proof)) {
        log_.error("a store proof could not be kept on the device; it is held until credited");
        inMemory_.push_back(proof);
    }
    send(proof, std::move(result));
}

void StoreProofs::chargeKept(const std::vector<std::string>& owners, const Result& result) {
    // kept() returns a copy, so send may take a proof out of inMemory_ while this loop runs.
    for (const Proof& proof : kept())
        if (std::find(owners.begin(), owners.end(), proof.owner) != owners.end() && !proof.refused &&
            !onTheirWay_.contains(proof.proof))
            send(proof, result);
}

std::vector<StoreProofs::Proof> StoreProofs::kept() const {
    std::vector<Proof> proofs = load();
    for (const Proof& held : inMemory_) {
        // A proof in both places is listed once, with the file's fields, and counts as refused if
        // either copy says so. That matters when the mark reached only memory: false in the file
        // and true in memory give true, and chargeKept passes it over.
        const auto onDevice = std::find_if(proofs.begin(), proofs.end(), sameProof(held));
        if (onDevice == proofs.end())
            proofs.push_back(held);
        else
            onDevice->refused = onDevice->refused || held.refused;
    }
    return proofs;
}

bool StoreProofs::heldInMemory(const std::string& proof) const {
    return std::any_of(inMemory_.begin(), inMemory_.end(),
                       [&proof](const Proof& held) { return held.proof == proof; });
}

bool StoreProofs::keepOnDevice(const Proof& proof) {
    // A kept file that cannot be read now is never written over.
    if (files_.exists(platform::DirectoryKind::Documents, kFileName) &&
        !files_.read(platform::DirectoryKind::Documents, kFileName))
        return false;
    // A file that was read but did not parse gives an empty list here, after load has set its text
    // aside, so the save below starts a new list.
    std::vector<Proof> proofs = load();
    if (std::any_of(proofs.begin(), proofs.end(), sameProof(proof))) return true;
    proofs.push_back(proof);
    return save(proofs);
}

void StoreProofs::send(const Proof& proof, Result result) {
    // The copy in memory goes only after the device holds the proof, so there is no moment at
    // which neither has it.
    if (heldInMemory(proof.proof) && keepOnDevice(proof)) std::erase_if(inMemory_, sameProof(proof));
    // Marked before the command goes out: were a reply delivered within the call, marking
    // afterwards would leave the proof on its way with nothing to clear it.
    onTheirWay_.insert(proof.proof);
    // The proof is captured by copy because the reference belongs to the caller's argument or
    // loop, which may be gone when the reply comes.
    auto done = [this, proof, result = std::move(result)](const libs::service::ServiceValue& reply) {
        onTheirWay_.erase(proof.proof);
        const int code = codeOf(reply);
        log_.debug("store proof charged", {{"storeType", proof.storeType}, {"code", code}});
        // Settled before the caller hears of it, so a callback that asks kept() sees the new
        // state; the mark is already cleared too, so it may charge the proof again.
        const Standing standing = settle(proof, code);
        if (result) result(proof, reply, standing);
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

// Three outcomes: refused for good marks the proof, credited removes it from both places, and any
// other code, kNoReplyCode included unless ChargeCodes classes it otherwise, changes nothing and
// only reports where the proof is held.
StoreProofs::Standing StoreProofs::settle(const Proof& proof, int code) {
    if (ChargeCodes::refusedForGood(code)) return refuse(proof);
    if (!ChargeCodes::credited(code))  // not credited: kept for the next try
        return heldInMemory(proof.proof) ? Standing::HeldInMemory : Standing::KeptOnDevice;
    std::erase_if(inMemory_, sameProof(proof));
    std::vector<Proof> proofs = load();
    if (std::erase_if(proofs, sameProof(proof)) > 0) save(proofs);
    return Standing::Dropped;
}

StoreProofs::Standing StoreProofs::refuse(const Proof& proof) {
    log_.warn("a store proof was refused for good; it is kept and charged no more",
              {{"storeType", proof.storeType}});
    for (Proof& held : inMemory_)
        if (held.proof == proof.proof) held.refused = true;
    std::vector<Proof> proofs = load();
    for (Proof& kept : proofs)
        if (kept.proof == proof.proof) kept.refused = true;
    // The file is rewritten only when it holds this proof. If that write fails and memory has no
    // copy, a marked one is added there, and kept() lets its mark override the file's older entry.
    if (std::any_of(proofs.begin(), proofs.end(), sameProof(proof)) && !save(proofs) &&
        !heldInMemory(proof.proof)) {
        Proof refused = proof;
        refused.refused = true;
        inMemory_.push_back(refused);  // the mark lives while the process does
    }
    return Standing::Refused;
}

std::vector<StoreProofs::Proof> StoreProofs::load() const {
    std::vector<Proof> proofs;
    const auto text = files_.read(platform::DirectoryKind::Documents, kFileName);
    if (!text) return proofs;
    // Parsing without exceptions turns bad text into a discarded value, which is not an array, so
    // broken text and valid JSON of another shape take the same path below.
    const json entries = json::parse(*text, nullptr, false);
    if (!entries.is_array()) {
        log_.warn("the kept store proofs do not parse; they are set aside");
        // Text set aside earlier is not overwritten by a later unreadable file.
        if (!files_.exists(platform::DirectoryKind::Documents, kUnreadableName))
            files_.write(platform::DirectoryKind::Documents, kUnreadableName, *text);
        return proofs;
    }
    for (const json& entry : entries)
        if (auto proof = fromJson(entry)) proofs.push_back(std::move(*proof));
    return proofs;
}

bool StoreProofs::save(const std::vector<Proof>& proofs) const {
    // An empty list is stored as no file at all, and the result is then that of the removal.
    if (proofs.empty()) return files_.remove(platform::DirectoryKind::Documents, kFileName);
    json entries = json::array();
    for (const Proof& proof : proofs) entries.push_back(toJson(proof));
    if (files_.write(platform::DirectoryKind::Documents, kFileName, entries.dump())) return true;
    log_.error("the store proofs could not be kept");
    return false;
}

}  // namespace libs::utils
