/*
 * Runs the CPI check twice against the local server and counts requests: with no app id stored it
 * must post one form with exactly six keys, and with an id stored it must post nothing more.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "support/EndToEnd.hpp"

namespace {

// Cuts each field at its first '=', so "a=1&b=2" gives {a, b}.
std::set<std::string> formKeys(const std::string& body) {
    std::set<std::string> keys;
    std::stringstream fields(body);
    std::string field;
    while (std::getline(fields, field, '&')) keys.insert(field.substr(0, field.find('=')));
    return keys;
}

TEST(Attribution, TheFormReachesTheReceiverOnlyWhileNoAppIdIsStored) {
    testsupport::EndToEnd e2e;
    Client& client = e2e.client();
    client.application.server.cpiCheckOutUrl[0] =
        e2e.server().loginBase() + "AdPOPcorn/2/api/Mobile/MobileService.svc/AdPopcornCPICheck";
    client.cpiCheck.check();
    ASSERT_TRUE(e2e.runUntil([&] { return e2e.server().requestLog().size() == 1; }));
    const auto entry = e2e.server().requestLog().entries().at(0);
    EXPECT_EQ(entry.endpoint, "AdPopcornCPICheck");
    EXPECT_EQ(formKeys(entry.body),
              (std::set<std::string>{"appkey", "puid", "version", "activityid", "vendor", "signedvalue"}));

    client.auth.setAPPID("stored-app-id");
    client.cpiCheck.check();
    // No request is expected, so there is no condition to wait for.
    e2e.loop().advance(500);
    EXPECT_EQ(e2e.server().requestLog().size(), 1u);
}

}  // namespace
