/*
 * Plays small files through the real SDL device, set to SDL's dummy driver so that no sound
 * hardware is needed. The fixture writes the files and sets the driver before a test opens its own
 * device; a test that needs output is skipped where none can be opened. Playbacks finish on the
 * mixer's thread, and the tests run the event loop until the end report has crossed over to it.
 * Failed loads, a missing driver and a second device must give null clips or a device without
 * output.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/SdlAudioDevice.hpp"
#include "platform/log/LogCapture.hpp"
#include "platform/loop/EventLoop.hpp"
#include "platform/store/TempDir.hpp"

namespace platform {
namespace {

// A mono 16-bit square wave of the given length.
void writeWav(const std::filesystem::path& file, int ms) {
    constexpr uint32_t kRate = 22050;
    // 40 ms give 22050 x 40 / 1000 = 882 samples. The product is made in 32 bits, which is enough
    // up to about 194 seconds.
    const uint32_t samples = kRate * static_cast<uint32_t>(ms) / 1000;
    std::vector<int16_t> data(samples);
    // The sign changes every 50 samples, so one period is 100 samples, about 220 Hz.
    for (uint32_t i = 0; i < samples; ++i) data[i] = (i / 50) % 2 ? 3000 : -3000;
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 8 + 16 for the format chunk
    // and 8 for the data header make 36. With 882 samples the data is 1764 bytes and the RIFF size
    // 1800.
    const uint32_t dataBytes = samples * 2, riffBytes = 36 + dataBytes, fmtBytes = 16, byteRate = kRate * 2;
    const uint16_t pcm = 1, mono = 1, align = 2, bits = 16;
    std::ofstream out(file, std::ios::binary);
    // Writes the value as it lies in memory, so the variable's type sets the field's width, and
    // the byte order is right on little-endian machines, as WAV expects.
    auto put = [&](const auto& value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); };
    out.write("RIFF", 4);
    put(riffBytes);
    out.write("WAVEfmt ", 8);
    put(fmtBytes);
    put(pcm);
    put(mono);
    put(kRate);
    put(byteRate);
    put(align);
    put(bits);
    out.write("data", 4);
    put(dataBytes);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(dataBytes));
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
  public:
    // Only the pointer to the name is kept, so it must outlive the object, as a literal does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* previous = std::getenv(name);
        // Copied into a string, because the text getenv points to may change with the next setenv.
        if (previous) previous_ = previous;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // An empty optional means that the variable was not set, which differs from set but empty;
        // it is then removed again.
        if (previous_)
            setenv(name_, previous_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, at the wrong moment.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    std::optional<std::string> previous_;
};

// The mixer runs on its own thread in real time, so these tests run the loop on the real clock and wait for
// the mixer's report with a generous time-out.
class SdlAudioDeviceTest : public ::testing::Test {
  protected:
    SdlAudioDeviceTest() {
        std::filesystem::create_directories(dir.path() / "res");
        writeWav(dir.path() / "res/short.wav", 40);
        // This file exists but cannot be decoded, which is a different failure from a file that is
        // absent.
        std::ofstream(dir.path() / "res/broken.mp3") << "not audio at all";
    }
    Files files() const {
        return Files(Directories{dir.path() / "res", dir.path() / "docs", dir.path() / "tmp"});
    }

    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};  // the output that needs no sound hardware
    testing::TempDir dir;
    RealClock clock;
    EventLoop loop{clock, 960, 640};
};

TEST_F(SdlAudioDeviceTest, AShortSoundPlaysToItsEndAndTheEndArrivesOnTheLoopThread) {
    auto audio = SdlAudioDevice::open(loop, files());
    if (!audio->available()) GTEST_SKIP() << "no audio output on this machine";
    const ClipPtr sound = audio->loadSound(DirectoryKind::Resource, "short.wav");
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(static_cast<double>(sound->durationMs()), 40, 2);

    std::vector<PlaybackEnd> ends;
    // Noted inside the handler and compared below with the test's thread, which runs the loop; a
    // handler called from the mixer's thread would differ.
    std::thread::id endThread;
    PlayOptions options;
    options.firstChannel = 3;
    options.onEnd = [&](const PlaybackEnd& end) {
        ends.push_back(end);
        endThread = std::this_thread::get_id();
    };
    ASSERT_EQ(audio->play(sound, options), 3);
    // Returns as soon as the end has arrived; the 5 s are used up only on failure.
    ASSERT_TRUE(loop.runUntil([&] { return !ends.empty(); }, 5000));
    EXPECT_TRUE(ends[0].completed);
    EXPECT_EQ(ends[0].channel, 3);
    EXPECT_EQ(endThread, std::this_thread::get_id());
    EXPECT_FALSE(audio->isPlaying(3));
}

TEST_F(SdlAudioDeviceTest, AStreamEndsOnTheChannelItWasStartedOnAndStoppingReportsNotCompleted) {
    auto audio = SdlAudioDevice::open(loop, files());
    if (!audio->available()) GTEST_SKIP() << "no audio output on this machine";
    const ClipPtr stream = audio->loadStream(DirectoryKind::Resource, "short.wav");
    ASSERT_NE(stream, nullptr);
    std::vector<PlaybackEnd> ends;
    PlayOptions options;
    options.channel = 1;
    options.onEnd = [&](const PlaybackEnd& end) { ends.push_back(end); };
    ASSERT_EQ(audio->play(stream, options), 1);
    ASSERT_TRUE(loop.runUntil([&] { return !ends.empty(); }, 5000));
    EXPECT_EQ(ends[0].channel, 1);
    EXPECT_TRUE(ends[0].completed);

    // Endless looping rules out a natural finish, so the second end can only come from the stop.
    options.loops = -1;
    ASSERT_EQ(audio->play(stream, options), 1);
    audio->stop(1);
    loop.runFrame();
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_FALSE(ends[1].completed);
}

TEST_F(SdlAudioDeviceTest, MissingAndUndecodableFilesGiveNoClip) {
    auto audio = SdlAudioDevice::open(loop, files());
    if (!audio->available()) GTEST_SKIP() << "no audio output on this machine";
    LogCapture logs;
    EXPECT_EQ(audio->loadSound(DirectoryKind::Resource, "absent.mp3"), nullptr);
    EXPECT_EQ(audio->loadSound(DirectoryKind::Resource, "broken.mp3"), nullptr);
    EXPECT_EQ(audio->loadStream(DirectoryKind::Documents, "t_europe01.mp3"), nullptr);
    EXPECT_TRUE(logs.contains("sound skipped", LogLevel::Warn));
}

TEST_F(SdlAudioDeviceTest, WithoutAnAudioDriverEveryCallFailsQuietly) {
    std::unique_ptr<SdlAudioDevice> audio;
    {
        // Hides the fixture's "dummy" while the device opens and puts it back when the block ends.
        ScopedEnv noDriver("SDL_AUDIODRIVER", "no-such-driver");
        audio = SdlAudioDevice::open(loop, files());
    }

    // Started after the device was opened, so the warning found below was logged by one of these
    // calls.
    LogCapture logs;
    EXPECT_FALSE(audio->available());
    EXPECT_EQ(audio->loadSound(DirectoryKind::Resource, "short.wav"), nullptr);
    EXPECT_EQ(audio->play(nullptr, {}), 0);
    audio->setVolume(1, 0.5);
    audio->fadeOut(1, 100);
    audio->stop(AudioDevice::kAllChannels);
    loop.runFrame();
    EXPECT_TRUE(logs.contains("no audio output", LogLevel::Warn));
}

TEST_F(SdlAudioDeviceTest, ASecondDeviceWhileOneIsOpenHasNoOutput) {
    auto first = SdlAudioDevice::open(loop, files());
    if (!first->available()) GTEST_SKIP() << "no audio output on this machine";
    auto second = SdlAudioDevice::open(loop, files());
    EXPECT_FALSE(second->available());
    // Closing the device that never had output must not shut down the audio the first one is
    // using, which the load below checks.
    second.reset();
    EXPECT_NE(first->loadSound(DirectoryKind::Resource, "short.wav"), nullptr);
}

}  // namespace
}  // namespace platform
