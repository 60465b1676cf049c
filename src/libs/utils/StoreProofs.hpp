#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/service/ChargeService.hpp"
#include "libs/utils/ChargeCodes.hpp"
#include "platform/log/Logger.hpp"
#include "platform/store/Files.hpp"

namespace libs::utils {

// The proofs of store payments made through the native bridge (T store, Google Play) on their way to the
// game server. A proof is written to the device before its charge goes out and dropped only once the server
// has credited it or has told that it credited it before; any other answer keeps it, so a payment whose
// charge fails, or whose process ends before the reply, is charged again at the next opening of a gem
// purchase and at the next game entry. A proof the device cannot keep (a full disk) is held in memory and
// charged again the same way while the process lives, and each attempt tries to write it again. A proof the
// server refuses for good (ChargeCodes) is kept, marked refused, and charged no more. The file is owner-only,
// replaced atomically and never logged.
class StoreProofs {
  public:
    static constexpr const char* kFileName = "store-proofs.json";
    // The server's answer for a proof it has credited already.
    static constexpr int kAlreadyCredited = ChargeCodes::kAlreadyCredited;

    // Whom a charge credits.
    enum class Recipient { Oneself, Friend, Named };
    struct Proof {
        int storeType = 0;
        std::string account;
        Recipient recipient = Recipient::Oneself;
        int64_t friendId = 0;
        std::string name;
        std::string proof;
        std::string owner;     // the character and server that paid (ownerOf)
        bool refused = false;  // refused for good: kept, never charged again on its own
    };
    // Where a proof stands once its charge has been answered.
    enum class Standing { Dropped, KeptOnDevice, HeldInMemory, Refused };
    // The charge's reply as it came (kNoReplyCode when it did not decode).
    using Result =
        std::function<void(const Proof& proof, const libs::service::ServiceValue& reply, Standing standing)>;

    StoreProofs(platform::Files files, const libs::model::ModelContext& context);

    // The owner of a payment: the character on the server of that id (the server list's `Id`, which stays
    // when the server moves to another address).
    static std::string ownerOf(int64_t characterId, const std::string& serverId);

    // Keeps the proof, then sends its charge command; `result` gets the reply.
    void charge(Proof proof, Result result);
    // Sends the charge of every kept proof of one of these owners that is neither on its way already nor
    // refused for good.
    void chargeKept(const std::vector<std::string>& owners, const Result& result);
    // The account is left: a charge still on its way will never be answered (its reply is dropped), so its
    // proof is charged again at the next entry.
    void leaveGame() { onTheirWay_.clear(); }
    // Every proof not credited yet, on the device or in memory.
    std::vector<Proof> kept() const;
    bool heldInMemory(const std::string& proof) const;

    // The reply's code: its ECode, or kNoReplyCode.
    static int codeOf(const libs::service::ServiceValue& reply);

  private:
    void send(const Proof& proof, Result result);
    Standing settle(const Proof& proof, int code);
    // Marks the proof refused where it is kept.
    Standing refuse(const Proof& proof);
    // Writes the proof among the kept ones; false when the device could not keep it.
    bool keepOnDevice(const Proof& proof);
    std::vector<Proof> load() const;
    bool save(const std::vector<Proof>& proofs) const;

    platform::Files files_;
    libs::service::ChargeService charges_;
    std::vector<Proof> inMemory_;
    std::set<std::string> onTheirWay_;
    platform::Logger log_{"StoreProofs"};
};

}  // namespace libs::utils
