#pragma once

#include <functional>
#include <string>
#include <vector>

#include "libs/model/HttpPoster.hpp"

namespace testsupport {

// Records posts and lets the test answer them in any order; each post tells whether it was answered.
struct FakePoster {
    struct Post {
        std::string url, body;
        libs::model::Headers headers;
        int64_t timeoutMs = 0;
        std::function<void(libs::model::PostReply)> done;
        bool answered = false;
    };
    std::vector<Post> posts;

    libs::model::HttpPoster poster() {
        return [this](const std::string& url, const std::string& body, const libs::model::Headers& headers,
                      int64_t timeoutMs, std::function<void(libs::model::PostReply)> done) {
            posts.push_back({url, body, headers, timeoutMs, std::move(done)});
        };
    }
    void answer(std::size_t index, const std::string& body, int status = 200) {
        reply(index, {false, status, body, ""});
    }
    void fail(std::size_t index) { reply(index, {true, 0, "", "timed out"}); }

  private:
    void reply(std::size_t index, libs::model::PostReply reply) {
        posts.at(index).answered = true;
        // The callback may post again, which moves `posts`: it is held outside while it runs.
        auto done = std::move(posts.at(index).done);
        done(std::move(reply));
        posts.at(index).done = std::move(done);
    }
};

}  // namespace testsupport
