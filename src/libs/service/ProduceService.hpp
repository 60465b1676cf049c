#pragma once

#include <functional>

#include "libs/model/BuildingModel.hpp"
#include "libs/service/GameService.hpp"

namespace libs::service {

// The specialty production.
class ProduceService : public GameService {
  public:
    explicit ProduceService(const libs::model::ModelContext& context) : model_(context) {}

    // Reply or code; a success reply carries `User`, `ItemId` (100 to 112) and `Amount`.
    void Produce(int siteId, ServiceCallback callback);
    // Sends the same command and hands the given object to the callback when any reply arrives.
    template <class Object>
    void ProduceIcon(int siteId, std::function<void(Object&)> callback, Object object) {
        send(model_, libs::model::BuildingModel::ProduceItem(siteId), Delivery::asItCame(),
             [callback = std::move(callback), object = std::move(object)](const ServiceValue&) mutable {
                 if (callback) callback(object);
             });
    }

  private:
    libs::model::BuildingModel model_;
};

}  // namespace libs::service
