#pragma once

#include "libs/model/WorldModel.hpp"

namespace libs::service {

// What the world map, region information and navigation, hero dispatch and the field music read: a world
// model of its own. It sends nothing.
using WorldService = libs::model::WorldModel;

}  // namespace libs::service
