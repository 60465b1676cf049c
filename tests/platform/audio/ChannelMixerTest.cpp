/*
 * Drives a recording audio device of eight channels on a hand-moved clock, so that channel choice,
 * fades and end reports can be checked without sound or real waiting. Tests start playbacks, let
 * finishPlayback() play the part of the output reporting an end, and then run a frame, because end
 * handlers are called from the event loop and not from the call that caused the end. Channels
 * count from 1, and a play() that returns 0 has started nothing. Ends that tests ask for through
 * recordEnd() gather in one list, in order of arrival.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/RecordingAudioDevice.hpp"
#include "platform/log/LogCapture.hpp"
#include "platform/loop/EventLoop.hpp"

namespace platform {
namespace {

class ChannelMixerTest : public ::testing::Test {
  protected:
    ClipPtr sound(const std::string& name) { return audio.loadSound(DirectoryKind::Resource, name); }
    ClipPtr stream(const std::string& name) { return audio.loadStream(DirectoryKind::Documents, name); }
    // The handler captures the fixture and adds to its list; the caller still has to choose a
    // channel.
    PlayOptions recordEnd() {
        PlayOptions options;
        options.onEnd = [this](const PlaybackEnd& end) { ends.push_back(end); };
        return options;
    }

    ManualClock clock;
    EventLoop loop{clock, 960, 640};
    // Built on the loop, which is built on the clock, so the three must stay declared in this
    // order.
    RecordingAudioDevice audio{loop, 8};
    std::vector<PlaybackEnd> ends;
};

TEST_F(ChannelMixerTest, EffectsTakeTheFirstFreeChannelFromTheOneAsked) {
    const ClipPtr click = sound("click.mp3");
    PlayOptions fromThree;
    fromThree.firstChannel = 3;
    EXPECT_EQ(audio.play(click, fromThree), 3);
    EXPECT_EQ(audio.play(click, fromThree), 4);
    // Once the frame has run, channel 3 is free again and is preferred to 5, as the search starts
    // over from the channel asked for.
    audio.finishPlayback(3);
    loop.runFrame();
    EXPECT_EQ(audio.play(click, fromThree), 3);
    for (int channel = 5; channel <= 8; ++channel) EXPECT_EQ(audio.play(click, fromThree), channel);
    // Every channel from 3 is busy: the effect is dropped, nothing is stopped.
    EXPECT_EQ(audio.play(click, fromThree), 0);
    // Two starts, one on the freed channel and four on 5 to 8 make 7; the dropped effect leaves no
    // trace.
    EXPECT_EQ(audio.starts().size(), 7u);
    for (int channel = 3; channel <= 8; ++channel) EXPECT_TRUE(audio.isPlaying(channel));
}

TEST_F(ChannelMixerTest, EndsArriveOnTheNextFrameWithHowThePlaybackEnded) {
    const ClipPtr track = stream("t_common01.mp3");
    PlayOptions onOne = recordEnd();
    // A fixed channel, unlike firstChannel, is used as it is, without a search.
    onOne.channel = 1;
    ASSERT_EQ(audio.play(track, onOne), 1);
    audio.finishPlayback(1);
    EXPECT_TRUE(ends.empty()) << "the output's report waits for the loop";
    loop.runFrame();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].channel, 1);
    EXPECT_EQ(ends[0].clip, "t_common01.mp3");
    EXPECT_TRUE(ends[0].completed);
    EXPECT_FALSE(audio.isPlaying(1));

    ASSERT_EQ(audio.play(track, onOne), 1);
    audio.stop(1);
    audio.finishPlayback(1);  // a report racing the stop
    // The stop's own report waits for the loop as well, so the list has not grown yet.
    EXPECT_EQ(ends.size(), 1u);
    // The second frame would bring out a duplicate. The playback must be reported once, and as
    // stopped, although the output claimed a finish afterwards.
    loop.runFrame();
    loop.runFrame();
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_FALSE(ends[1].completed);
}

TEST_F(ChannelMixerTest, ReplacingAPlaybackEndsItAsStopped) {
    PlayOptions onTwo = recordEnd();
    onTwo.channel = 2;
    audio.play(sound("a.mp3"), onTwo);
    // A busy channel that is asked for by number is taken over, not refused.
    audio.play(sound("b.mp3"), onTwo);
    loop.runFrame();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].clip, "a.mp3");
    EXPECT_FALSE(ends[0].completed);
    EXPECT_TRUE(audio.isPlaying(2));
}

TEST_F(ChannelMixerTest, OnlyOneStreamPlaysAtATime) {
    PlayOptions onOne = recordEnd(), onTwo = recordEnd();
    onOne.channel = 1;
    onTwo.channel = 2;
    audio.play(stream("track.mp3"), onOne);
    audio.play(sound("click.mp3"), {.channel = 3});
    // The first stream is stopped although it plays on another channel: the limit is on streams,
    // not on channels.
    audio.play(stream("silence10s.mp3"), onTwo);
    loop.runFrame();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].channel, 1);
    EXPECT_FALSE(ends[0].completed);
    EXPECT_TRUE(audio.isPlaying(2));
    EXPECT_TRUE(audio.isPlaying(3)) << "sounds play beside a stream";
}

TEST_F(ChannelMixerTest, AnEndHandlerCanStartTheNextPlaybackOnItsChannel) {
    int tracks = 0;
    // A std::function, because the end handler has to call the very function that creates it. It
    // is captured by reference and so must outlive the playbacks.
    std::function<void()> next = [&] {
        PlayOptions options;
        options.channel = 1;
        options.onEnd = [&](const PlaybackEnd& end) {
            // Without this check the stop at the end of the test would start yet another track.
            if (end.completed) next();
        };
        if (audio.play(stream("track.mp3"), options)) ++tracks;
    };
    next();
    for (int i = 0; i < 3; ++i) {
        audio.finishPlayback(1);
        loop.runFrame();
    }
    // The first start plus one for each of the three finishes.
    EXPECT_EQ(tracks, 4);
    EXPECT_TRUE(audio.isPlaying(1));
    audio.stop(1);
    loop.runFrame();
    EXPECT_EQ(tracks, 4);
}

TEST_F(ChannelMixerTest, FadesFollowTheLoopClock) {
    PlayOptions onOne = recordEnd();
    onOne.channel = 1;
    audio.play(stream("track.mp3"), onOne);
    audio.fadeTo(1, 0, 1000);
    // After 496 of 1000 ms a fade from 1 to 0 stands at 0.504, within the tolerance.
    loop.advance(496);
    EXPECT_NEAR(audio.outputVolume(1), 0.5, 0.01);
    loop.advance(600);
    EXPECT_EQ(audio.volume(1), 0);
    EXPECT_TRUE(audio.isPlaying(1)) << "a volume fade leaves the playback running";

    audio.setVolume(1, 0.8);
    EXPECT_DOUBLE_EQ(audio.outputVolume(1), 0.8);
    // Unlike fadeTo(), this ends the playback when it reaches silence, reports it as not completed
    // and leaves the channel's volume at 0.
    audio.fadeOut(1, 400);
    loop.advance(400);
    EXPECT_FALSE(audio.isPlaying(1));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FALSE(ends[0].completed);
    EXPECT_EQ(audio.volume(1), 0);
}

TEST_F(ChannelMixerTest, FadeInRisesToTheChannelVolumeAndStoppingEndsIt) {
    audio.setVolume(4, 0.6);
    audio.play(sound("click.mp3"), {.channel = 4, .fadeInMs = 200});
    EXPECT_DOUBLE_EQ(audio.outputVolume(4), 0);
    // The fade is a factor on top of the channel's volume: 96 / 200 x 0.6 = 0.288.
    loop.advance(96);
    EXPECT_NEAR(audio.outputVolume(4), 0.3, 0.02);
    audio.stop(4);
    EXPECT_DOUBLE_EQ(audio.volume(4), 0.6) << "the channel keeps the volume it was given";
}

TEST_F(ChannelMixerTest, PausedChannelsAreNeitherPlayingNorFree) {
    audio.play(sound("a.mp3"), {.channel = 3});
    audio.pause(AudioDevice::kAllChannels);
    EXPECT_FALSE(audio.isPlaying(3));
    EXPECT_TRUE(audio.isPaused(3));
    // A paused sound still holds its channel, so the search from 3 moves on to 4.
    EXPECT_EQ(audio.freeChannel(3), 4);
    audio.rewind(3);
    EXPECT_TRUE(audio.isPaused(3)) << "rewinding keeps the pause";
    audio.resume(3);
    EXPECT_TRUE(audio.isPlaying(3));
    EXPECT_EQ(audio.starts().size(), 2u) << "the rewind started the sound again";
}

TEST_F(ChannelMixerTest, SoundsAreLoadedOnceAndMissingOnesAreSkippedWithOneLogLine) {
    LogCapture logs;
    audio.setMissing("res/audio/EFFECT/07.mp3");
    EXPECT_EQ(sound("res/audio/EFFECT/01.mp3"), sound("res/audio/EFFECT/01.mp3"));
    EXPECT_EQ(sound("res/audio/EFFECT/07.mp3"), nullptr);
    EXPECT_EQ(sound("res/audio/EFFECT/07.mp3"), nullptr);
    // Four requests make two loads: the missing file is remembered too, and is neither tried nor
    // logged again.
    EXPECT_EQ(audio.loads().size(), 2u);
    // A null clip is accepted and starts nothing, so the result of a failed load can be passed
    // straight on.
    EXPECT_EQ(audio.play(nullptr, {}), 0);
    int skipped = 0;
    for (const auto& line : logs.lines()) skipped += line.message.find("sound skipped") != std::string::npos;
    EXPECT_EQ(skipped, 1);

    EXPECT_NE(stream("t_arab01.mp3"), stream("t_arab01.mp3")) << "every stream is its own";
    // A name that leads out of its folder gives no clip.
    EXPECT_EQ(audio.loadSound(DirectoryKind::Resource, "../outside.mp3"), nullptr);
}

TEST_F(ChannelMixerTest, WithoutOutputEveryCallIsALoggedNoOp) {
    LogCapture logs;
    audio.disableOutput();
    EXPECT_FALSE(audio.available());
    EXPECT_EQ(sound("a.mp3"), nullptr);
    // The clip is made by hand because loading gives null here; the refusal thus comes from the
    // missing output and not from a null clip.
    EXPECT_EQ(audio.play(std::make_shared<AudioClip>("a.mp3", ClipKind::Sound, 10), {}), 0);
    audio.stop(AudioDevice::kAllChannels);
    audio.fadeOut(1, 100);
    loop.advance(200);
    EXPECT_TRUE(audio.starts().empty());
    int warnings = 0;
    for (const auto& line : logs.lines())
        warnings += line.message.find("no audio output") != std::string::npos;
    // Several calls were made, but the warning is logged once.
    EXPECT_EQ(warnings, 1);
}

TEST_F(ChannelMixerTest, ChannelsOutOfRangeAreRefused) {
    // With eight channels 9 does not exist, and the sound is not moved to another one.
    EXPECT_EQ(audio.play(sound("a.mp3"), {.channel = 9}), 0);
    audio.setVolume(0, 0.5);
    audio.setVolume(-1, 0.5);
    EXPECT_EQ(audio.volume(9), 0);
    EXPECT_TRUE(audio.starts().empty());
}

}  // namespace
}  // namespace platform
