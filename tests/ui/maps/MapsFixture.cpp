/*
 * Drives a client by hand for the map tests: the constructor puts the recorder behind the client's
 * hooks and registers the map scenes, and from then on time moves only as far as a test advances
 * the loop. A test enters a scene, looks through the recorded posts, answers one and touches the
 * stage. Posts pile up over the whole test, so counts are best compared before and after a step.
 */
#include "ui/maps/MapsFixture.hpp"

#include "libs/enum/EffectType.hpp"

namespace mapstest {

MapsFixture::MapsFixture() {
    hud.install(client.hooks);
    shared = ui::registerMapScenes(client);
}

json MapsFixture::user(int64_t regions) {
    return {{"Id", 7},
            {"Name", "Ann"},
            {"RaceId", 0},
            {"Lv", 10},
            {"Coin", 50},
            {"Regions", regions},
            {"ExpRegionId", 255},
            {"ExpCnt", 0},
            {"ExpWarStatus", 0},
            {"Res", {{"War", 7.8}, {"WarMax", 20}}},
            {"QProgress", {{"QValues", json::array()}, {"Completed", json::array()}}},
            {"Dispatches", json::array()}};
}

void MapsFixture::go(void (libs::utils::MyLink::*goFunction)(), int64_t ms) {
    (client.myLink.*goFunction)();
    // An ms shorter than the fade stops the change halfway, which lets a test look at both maps.
    loop.advance(ms);
}

std::vector<std::string> MapsFixture::bodies() {
    std::vector<std::string> found;
    for (const auto& post : t.posts().posts) found.push_back(post.body);
    return found;
}

void MapsFixture::answer(const std::string& command, const json& reply) {
    auto& posts = t.posts().posts;
    // Runs from the newest post back; with three posts it tries 2, 1 and 0, and the test before
    // the decrement keeps the unsigned index from wrapping.
    for (std::size_t i = posts.size(); i-- > 0;) {
        // The comma ends the command's name, so a longer command with the same beginning does not
        // match.
        if (posts[i].body.rfind("c=" + command + ",", 0) == 0) {
            t.posts().answer(i, reply.dump());
            loop.advance(0);
            return;
        }
    }
    ADD_FAILURE() << "no post of " << command;
}

std::size_t MapsFixture::postsOf(const std::string& command) {
    std::size_t count = 0;
    for (const auto& body : bodies())
        if (body.rfind("c=" + command + ",", 0) == 0) ++count;
    return count;
}

void MapsFixture::tap(platform::Point at) {
    loop.postTouch(platform::TouchPhase::Began, 1, at.x, at.y);
    loop.postTouch(platform::TouchPhase::Ended, 1, at.x, at.y);
    loop.advance(0);
}

void MapsFixture::tapCentre(const platform::DisplayObject& object) {
    const platform::Rect r = object.contentBounds();
    tap({r.x + r.width / 2, r.y + r.height / 2});
}

int MapsFixture::scrollTicksOfADrag(const platform::DisplayObject& list) {
    auto& audio = t.platform().audio;
    // Earlier sounds are dropped, so the count covers this drag alone.
    audio.clearRecords();
    const platform::Rect box = list.contentBounds();
    const double x = box.x + box.width / 2, y = box.y + box.height / 2;
    loop.postTouch(platform::TouchPhase::Began, 1, x, y);
    for (int move = 1; move <= 6; ++move) loop.postTouch(platform::TouchPhase::Moved, 1, x, y - 20 * move);
    // The moves are handled before the release is posted, so what the release starts is not
    // counted.
    loop.advance(0);
    int ticks = 0;
    for (const auto& start : audio.starts())
        ticks += start.clip == *libs::enum_::EffectType::soundFile(libs::enum_::EffectType::SCROLLVIEW);
    loop.postTouch(platform::TouchPhase::Ended, 1, x, y - 120);
    loop.advance(0);
    return ticks;
}

}  // namespace mapstest
