/*
 * Reads all events of one type through the shared static-database query path.
 */
#include "libs/model/EventModel.hpp"

namespace libs::model {

platform::Rows EventModel::getEventData(int otype) const {
    return select({.from = "t_SDEvent", .equal = {{"otype", otype}}});
}

}  // namespace libs::model
