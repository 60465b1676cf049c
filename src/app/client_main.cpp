/*
 * Starts the client and runs it until its event loop ends. Arguments, script and settings are
 * checked first, so a failure there ends the program with status 2 before SDL starts; status 1
 * means that SDL or the drawing surface could not be started. The loop is the hub after that:
 * input, timers, requests, the script player and the client are built round it and hold references
 * to one another, so the order of declarations is also the order of lifetimes. An optional frame
 * log observes the loop and wraps the transport.
 */
#include <malloc.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "Client.hpp"
#include "Main.hpp"
#include "app/ClientSettings.hpp"
#include "app/CommandLine.hpp"
#include "app/FrameLog.hpp"
#include "app/ReplyTimingTransport.hpp"
#include "libs/model/HttpPoster.hpp"
#include "platform/DesktopServices.hpp"
#include "platform/audio/SdlAudioDevice.hpp"
#include "platform/device/DeviceInfo.hpp"
#include "platform/input/InputScript.hpp"
#include "platform/input/SdlInput.hpp"
#include "platform/log/Logger.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/native/SdlTextInput.hpp"
#include "platform/net/CurlHttpTransport.hpp"
#include "platform/render/FontLibrary.hpp"
#include "platform/render/ImageLibrary.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/render/SdlRenderer.hpp"
#include "platform/render/SdlSession.hpp"
#include "platform/store/Directories.hpp"
#include "platform/store/Files.hpp"
#include "ui/Scenes.hpp"

namespace {

const platform::Logger& log() {
    static const platform::Logger logger("client");
    return logger;
}

// Reads the whole file in binary mode, so its bytes arrive unchanged. When the file cannot be
// opened, `out` keeps its old value.
bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

// Scripts and the quit time-out write their screenshots here.
class ScreenshotWriter {
  public:
    ScreenshotWriter(platform::EventLoop& loop, platform::SdlRenderer& renderer, std::string dir)
        : loop_(loop), renderer_(renderer), dir_(std::move(dir)) {}
    void write(const std::string& name) {
        // Without a screenshot directory each request is dropped quietly, so callers need not
        // check. With the directory "shots", the name "final" becomes "shots/final.png".
        if (dir_.empty()) return;
        const std::string path = (std::filesystem::path(dir_) / (name + ".png")).string();
        loop_.draw([&] {
            if (!platform::saveScreenshot(renderer_, path)) log().error("cannot write screenshot", path);
        });
    }

  private:
    platform::EventLoop& loop_;
    platform::SdlRenderer& renderer_;
    std::string dir_;
};

}  // namespace

int main(int argc, char** argv) {
    // Only the character type category follows the environment. Number formatting stays in the "C"
    // locale, so the C functions keep reading and printing a decimal point whatever the user's
    // language.
    std::setlocale(LC_CTYPE, "");
    // Pictures are decoded on worker threads and freed on the loop. With glibc's sliding threshold, once the
    // first large picture is freed the later ones go into the threads' heaps and stay there when freed (a
    // battle and the maps left some 35 MB behind); a fixed threshold hands each picture's memory back.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    const app::CommandLineResult parsed = app::parseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), app::commandLineUsage());
        return 2;
    }
    // A reference into `parsed`, which lives until main returns, so callbacks made further down
    // may use the options too.
    const app::CommandLine& options = parsed.options;
    if (options.help) {
        std::fputs(app::commandLineUsage(), stdout);
        return 0;
    }

    std::vector<platform::ScriptStep> script;
    if (!options.scriptFile.empty()) {
        std::string source;
        if (!readFile(options.scriptFile, source)) {
            std::fprintf(stderr, "cannot read script %s\n", options.scriptFile.c_str());
            return 2;
        }
        auto result = platform::parseInputScript(source);
        if (!result.error.empty()) {
            std::fprintf(stderr, "%s: %s\n", options.scriptFile.c_str(), result.error.c_str());
            return 2;
        }
        script = std::move(result.steps);
    }

    const auto settings = app::loadClientSettings(CLIENT_SETTINGS_FILE, options.serverUrl);
    if (!settings) return 2;

    std::string sdlError;
    // Listing the screens passes the same flag as a headless run. The session is declared outside
    // the block below, so it is destroyed after the renderer and everything else built there.
    const auto sdl = platform::SdlSession::start(options.headless || options.listScreens, sdlError);
    if (!sdl) {
        std::fprintf(stderr, "cannot start SDL: %s\n", sdlError.c_str());
        return 1;
    }
    int status = 0;
    {
        platform::DeviceInfo device = platform::DeviceInfo::desktop();
        const platform::ContentConfig content = platform::selectContent(device.model());
        platform::Directories dirs = platform::Directories::desktop();
        // Set before `dirs` is passed on, so that the file access and the client built from it
        // below see this directory.
        dirs.staticDataDir = CLIENT_STATIC_DATA_DIR;
        platform::createWritableDirectories(dirs);

        platform::RealClock clock;
        platform::EventLoop loop(clock, content.size.width, content.size.height);
        platform::FontLibrary fonts;
        platform::ImageLibrary images(
            {dirs.resourceDir, dirs.documentsDir, dirs.temporaryDir, CLIENT_STANDIN_ART_DIR});
        std::unique_ptr<platform::SdlRenderer> renderer =
            options.headless ? platform::SdlRenderer::headless(fonts, content.size, options.windowSize)
                             : platform::SdlRenderer::openWindow(
                                   fonts, content.size, {.title = "client", .size = options.windowSize});
        if (!renderer) {
            std::fprintf(stderr, "cannot open the %s\n", options.headless ? "headless surface" : "window");
            status = 1;
        } else {
            // The suffix depends on the screen's scale, which is known only once the renderer
            // exists.
            images.setVariantSuffix(content.imageSuffixAt(renderer->screen().scale()));
            loop.setRenderer(renderer.get());
            platform::SdlInput input(loop, [&](platform::Point p) { return renderer->windowToLogical(p); });
            // The pump reports false when the program should end, and this turns that into a
            // normal quit of the loop, so the code after loop.run() still runs.
            loop.setInputPump([&] {
                if (!input.pump()) loop.quit();
            });
            // Only a run with a window waits for SDL events; a headless loop gets no waiter.
            if (!options.headless) loop.setInputWaiter(platform::SdlInput::waitForEvent);
            ScreenshotWriter screenshots(loop, *renderer, options.screenshotDir);
            platform::InputScriptPlayer player(loop, std::move(script),
                                               [&](const std::string& name) { screenshots.write(name); });
            app::FrameLog frameLog(options.frameLogFile);
            // A closed log is an error only when a path was given. Without one it stays closed,
            // and isOpen() then keeps the timing hooks below from being installed.
            if (!options.frameLogFile.empty() && !frameLog.isOpen()) {
                std::fprintf(stderr, "cannot write the frame log %s\n", options.frameLogFile.c_str());
                return 2;
            }
            // The time-out only asks the loop to quit, so the final screenshot is still written.
            if (options.quitAfterMs) loop.timers().after(*options.quitAfterMs, [&] { loop.quit(); });

            platform::CurlHttpTransport http(loop, platform::Files(dirs));
            // The player asks the real transport, not the timing wrapper, whether requests are
            // under way. The frame log's PENDING column uses the same answer.
            player.setHold([&http] { return http.busy(); });
            // With a frame log, every request's reply is timed there.
            app::ReplyTimingTransport timedHttp(http, frameLog);
            // The cast gives both branches a common type: the two transports are different
            // classes, and the conditional operator would not convert one to the other by itself.
            platform::HttpTransport& transport =
                frameLog.isOpen() ? static_cast<platform::HttpTransport&>(timedHttp) : http;
            platform::DesktopServices services(
                loop, fonts, settings->extra.value("desktop", nlohmann::json::object()), dirs.documentsDir);
            player.setKeyboard(&services.nativeUi);
            platform::SdlTextInput textInput(services.nativeUi);
            input.setEventFilter([&](const SDL_Event& event) { return textInput.handle(event); });
            services.nativeUi.setExitHook([&] { loop.quit(); });
            services.notifications.setDeliveryListener([&](const platform::ScheduledNotification& due) {
                loop.postNotification(due.request.custom);
            });
            // The client gets a reference to the device, so the device is declared first and
            // destroyed after it.
            auto audio = platform::SdlAudioDevice::open(loop, platform::Files(dirs));
            Client client(
                PlatformContext{loop, fonts, images, device, dirs, libs::model::posterFor(transport),
                                transport, services.nativeUi, services.notifications, services.purchases,
                                *audio, services.messenger, &services.bridge},
                *settings);
            ui::registerScenes(client);
            // What the observer has already written. It is called after every stretch of work, so
            // these turn lasting states into single lines. A change that starts in the stretch at
            // 1000, comes into view in the one at 1200 and ends in the one at 1500 gives "change
            // 1000", "shown 1200" and "scene NAME 1500".
            std::string loggedScene;
            bool loggedChanging = false, loggedShown = false;
            if (frameLog.isOpen()) {
                // Written before the observer is installed, so the line that relates the two
                // clocks comes ahead of the first work line.
                frameLog.clock(loop.nowMs());
                loop.setWorkObserver([&](int64_t start, int64_t end, bool drew) {
                    frameLog.work(start, end, drew, http.busy());
                    const bool changing = loop.scenes().isChanging();
                    // True only in the stretch where a change is first seen. Clearing
                    // `loggedShown` here lets the new change write its own "shown" line.
                    if (changing && !loggedChanging) {
                        frameLog.sceneChange(start);
                        loggedShown = false;
                    }
                    if (changing && !loggedShown && loop.scenes().enteringShown()) {
                        frameLog.sceneShown(start);
                        loggedShown = true;
                    }
                    loggedChanging = changing;
                    const std::string& scene = loop.scenes().currentSceneName();
                    // The argument also stores the name, so the scene is written once until it
                    // differs again. The stored name starts empty, so the first named scene is
                    // logged as well.
                    if (scene != loggedScene) frameLog.scene(loggedScene = scene, start);
                });
                player.setMarker([&](const std::string& name) { frameLog.mark(name, loop.nowMs()); });
            }
            Main main(client);  // binds the openers of what it owns (the tutorial's topic list)
            // The list is made only after the scenes are registered and Main has bound its
            // openers, since it would lack them otherwise. Returning here skips the loop and the
            // final screenshot, while the destructors still run in order.
            if (options.listScreens) {
                std::fputs(ui::screenList(client).c_str(), stdout);
                return 0;
            }
            // The start event is posted before the loop runs, so it is already waiting when the
            // loop begins.
            loop.postSystem(platform::SystemEventType::Start);
            main.run();
            loop.run();
            // Taken once the loop has returned, while the renderer and the client are still alive.
            screenshots.write("final");
        }
    }
    return status;
}
