// The town's cool-time icon asks for a production and gets itself back whatever the reply.

#include "libs/service/ProduceService.hpp"
#include "protocol/services/ServiceFixture.hpp"

namespace {

struct ProduceIconTest : services_test::ServiceFixture {};

TEST_F(ProduceIconTest, TheObjectComesBackForAnyReply) {
    libs::service::ProduceService produce(context);
    std::vector<std::string> seen;
    const auto back = [&](std::string& icon) { seen.push_back(icon); };
    // All three requests are open at once, so each has to keep its own object until its reply
    // comes.
    produce.ProduceIcon<std::string>(9, back, "refused");
    produce.ProduceIcon<std::string>(9, back, "undecodable");
    produce.ProduceIcon<std::string>(9, back, "produced");
    EXPECT_EQ(fake.posts[0].body, "c=ProduceItem,9");
    fake.answer(0, R"({"ECode":-7058})");
    fake.answer(1, "<html>");
    fake.answer(2, R"({"ECode":0,"ItemId":103,"Amount":1})");
    // The answers were given in sending order, so the objects return in that order, for an error
    // code and an undecodable body just as for a success.
    EXPECT_EQ(seen, (std::vector<std::string>{"refused", "undecodable", "produced"}));
}

}  // namespace
