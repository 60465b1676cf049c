#pragma once

#include <functional>
#include <string>
#include <vector>

#include "libs/model/HttpPoster.hpp"

namespace testsupport {

// Records posts and lets the test answer them in any order.
struct FakePoster {
    struct Post {
        std::string url, body;
        libs::model::Headers headers;
        int64_t timeoutMs = 0;
        std::function<void(libs::model::PostReply)> done;
    };
    std::vector<Post> posts;

    libs::model::HttpPoster poster() {
        return [this](const std::string& url, const std::string& body, const libs::model::Headers& headers,
                      int64_t timeoutMs, std::function<void(libs::model::PostReply)> done) {
            posts.push_back({url, body, headers, timeoutMs, std::move(done)});
        };
    }
    void answer(std::size_t index, const std::string& body, int status = 200) {
        posts.at(index).done({false, status, body, ""});
    }
    void fail(std::size_t index) { posts.at(index).done({true, 0, "", "timed out"}); }
};

}  // namespace testsupport
