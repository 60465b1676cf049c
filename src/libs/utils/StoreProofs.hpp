#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "libs/service/ChargeService.hpp"
#include "platform/log/Logger.hpp"
#include "platform/store/Files.hpp"

namespace libs::utils {

// The proofs of store payments made through the native bridge (T store, Google Play) on their way to the
// game server. A proof is written to the device before its charge goes out and removed only once the server
// has credited it, has told that it credited it before, or has refused it kKeptRefusals times; so a payment
// whose charge fails, or whose process ends before the reply, is charged again at the next opening of a gem
// purchase and at the next start. The file is owner-only, replaced atomically and never logged.
class StoreProofs {
  public:
    static constexpr const char* kFileName = "store-proofs.json";
    // The server's answer for a proof it has credited already.
    static constexpr int kAlreadyCredited = -7022;
    static constexpr int kKeptRefusals = 3;

    // Whom a charge credits.
    enum class Recipient { Oneself, Friend, Named };
    struct Proof {
        int storeType = 0;
        std::string account;
        Recipient recipient = Recipient::Oneself;
        int64_t friendId = 0;
        std::string name;
        std::string proof;
        std::string owner;  // the character and server that paid
        int refusals = 0;
    };
    // The charge's reply as it came (kNoReplyCode when it did not decode).
    using Result = std::function<void(const Proof& proof, const libs::service::ServiceValue& reply)>;

    StoreProofs(platform::Files files, const libs::model::ModelContext& context);

    // Keeps the proof, then sends its charge command; `result` gets the reply.
    void charge(Proof proof, Result result);
    // Sends the charge of every kept proof of that owner that is not on its way already.
    void chargeKept(const std::string& owner, const Result& result);
    std::vector<Proof> kept() const;

    // The reply's code: its ECode, or kNoReplyCode.
    static int codeOf(const libs::service::ServiceValue& reply);

  private:
    void send(const Proof& proof, Result result);
    void settle(const Proof& proof, int code);
    std::vector<Proof> load() const;
    void save(const std::vector<Proof>& proofs) const;

    platform::Files files_;
    libs::service::ChargeService charges_;
    std::set<std::string> onTheirWay_;
    platform::Logger log_{"StoreProofs"};
};

}  // namespace libs::utils
