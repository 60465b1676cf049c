/*
 * Sends a command whose reply handler owns its callback, kind and shaper, so requests share no
 * state and can overlap.
 */
#include "libs/service/Service.hpp"

namespace libs::service {

void Service::request(libs::model::BaseModel& model, const std::string& command,
                      const libs::model::CommandValues& values, ValueKind kind, ServiceCallback callback,
                      Shaper shaper) {
    model.call(command, values,
               [kind, callback = std::move(callback),
                shaper = std::move(shaper)](const libs::model::CustomEvent& e) {
                   // Without a callback the reply is not shaped either.
                   if (callback) callback(shapeReply(kind, e.data, shaper));
               });
}

}  // namespace libs::service
