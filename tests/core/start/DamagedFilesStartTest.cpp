// A start with a damaged stored file (cut short, not JSON, not an object, nested far too deep) reaches the
// login page, with the file kept aside.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Client.hpp"
#include "Main.hpp"
#include "support/FakePoster.hpp"
#include "support/HeadlessPlatform.hpp"
#include "ui/Login.hpp"
#include "ui/Scenes.hpp"

namespace {

// Wraps a single 1 in 200,000 objects, giving 1,000,000 + 1 + 200,000 characters. The braces
// balance, so the text is well-formed JSON and its depth is the sole thing wrong with it.
std::string deeplyNested() {
    std::string text;
    for (int i = 0; i < 200'000; ++i) text += R"({"a":)";
    return text + "1" + std::string(200'000, '}');
}

TEST(DamagedFilesStart, EachDamagedStoredFileStillReachesTheLoginPage) {
    const std::string deep = deeplyNested();
    for (const char* file : {"vkt_auth.txt", "options/checkData.json"})
        for (const std::string& content :
             {std::string(R"({"GUID": "g)"), std::string("\x01garbage"), std::string("[1, 2]"), deep}) {
            // The cut to 20 characters keeps the nested case from printing over a million
            // characters with a failure.
            SCOPED_TRACE(std::string(file) + " " + content.substr(0, 20));
            testsupport::HeadlessPlatform platform;
            platform.device.setEnvironment("simulator");
            const auto path = platform.directories.documentsDir / file;
            std::filesystem::create_directories(path.parent_path());
            // The temporary stream is flushed and closed at the end of this statement, so the
            // whole content is on disk before the client is built.
            std::ofstream(path, std::ios::binary) << content;
            testsupport::FakePoster poster;
            Client client(platform.context(poster.poster(), platform.fakeHttp),
                          testsupport::developmentSettings());
            ui::registerScenes(client);

            Main main(client);
            main.run();
            // Lets the scene change that the start asked for take place before the scene name is
            // read.
            platform.loop.advance(100);

            EXPECT_EQ(platform.loop.scenes().currentSceneName(), ui::Login::kSceneName);
        }
}

}  // namespace
