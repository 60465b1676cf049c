#pragma once

namespace libs::enum_ {

// The one-time reward events sent with "GetReward".
struct EventType {
    // reviewType: the store-type functions' review type of the build's store type.
    explicit constexpr EventType(int reviewType) : Review(reviewType) {}

    int Review;
    static constexpr int PlusFriend = 1;
};

}  // namespace libs::enum_
