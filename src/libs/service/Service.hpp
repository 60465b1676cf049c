#pragma once

#include <string>

#include "libs/model/BaseModel.hpp"
#include "libs/service/ServiceValue.hpp"

namespace libs::service {

// The common form of the services: each request carries its own callback and shaping, so replies that arrive
// out of order, or after a retry, reach the request that sent them.
class Service {
  public:
    virtual ~Service() = default;

  protected:
    static void request(libs::model::BaseModel& model, const std::string& command,
                        const libs::model::CommandValues& values, ValueKind kind, ServiceCallback callback,
                        Shaper shaper = {});
};

}  // namespace libs::service
