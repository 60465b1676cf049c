/*
 * Gathers the decisions that hang on the store type as free functions without state of their own
 * beyond a shared logger. Unlisted types get a neutral answer: review type 0, vendor "unknown", no
 * store page.
 */
#include "libs/factory/StoreTypeFactory.hpp"

#include "platform/bridge/NativeBridge.hpp"
#include "platform/log/Logger.hpp"
#include "platform/native/NativeUi.hpp"

namespace libs::factory::StoreTypeFactory {

namespace {

// Built on first use and then shared, so it doesn't depend on the start-up order of other static
// objects.
const platform::Logger& log() {
    static const platform::Logger logger("StoreTypeFactory");
    return logger;
}

}  // namespace

int getReviewType(int storeType) {
    const int type = storeType == kTStore ? 2 : 0;
    log().debug("review type", {{"storeType", storeType}, {"type", type}});
    return type;
}

std::string getCPIVendor(int storeType) {
    switch (storeType) {
        case kAppStore:
            return "appstore";
        case kTStore:
            return "tstore";
        case kOlleh:
            return "olleh";
        case kUplus:
            return "uplus";
        case kGooglePlay:
            return "google";
        default:
            return "unknown";
    }
}

bool isGoogleMarket(int storeType) {
    return storeType == kGooglePlay;
}

bool isTStoreMarket(int storeType) {
    return storeType == kTStore;
}

void goMarket(int storeType, const MarketIds& ids, platform::NativeBridge* nativeCode,
              platform::NativeUi& ui) {
    if (isTStoreMarket(storeType)) {
        // A null bridge ends the T store case here; it does not fall through to the Google Play
        // address.
        if (nativeCode) nativeCode->tstoreCheck(ids.tstoreAppId);
    } else if (isGoogleMarket(storeType)) {
        ui.openUrl("market://details?id=" + ids.googleAppId);
    }
}

}  // namespace libs::factory::StoreTypeFactory
