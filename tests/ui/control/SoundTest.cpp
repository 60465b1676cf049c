/*
 * Runs the music player and the effect bank against a recording audio device and a manual clock,
 * so that starts, loads and volumes can be read back without sound. The player keeps its tracks on
 * channel 1 and a pause clip on channel 2; the end of the one starts the other, and the tests
 * drive this cycle by ending a channel's playback. It reads its settings through callbacks onto
 * the fixture's fields, so a test changes a field and the next call sees the new value. The
 * effects take the channels from 3 on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "libs/enum/EffectType.hpp"
#include "libs/enum/StreamType.hpp"
#include "platform/audio/RecordingAudioDevice.hpp"
#include "platform/loop/EventLoop.hpp"
#include "ui/control/MyEffect.hpp"
#include "ui/control/MyStream.hpp"

namespace {

namespace StreamType = libs::enum_::StreamType;
using ui::control::MyEffect;
using ui::control::MyStream;

bool inList(std::span<const libs::enum_::Track> tracks, const std::string& file) {
    for (const auto& track : tracks)
        if (track.file == file) return true;
    return false;
}

// The members stand in the order in which they need each other: the loop takes the clock, the
// device takes the loop, and the player, declared last, is destroyed first, while all that its
// context refers to still exists.
struct SoundTest : ::testing::Test {
    platform::ManualClock clock;
    platform::EventLoop loop{clock, 960, 640};
    platform::RecordingAudioDevice audio{loop};
    // The fixed seed makes the track choices the same on each run.
    platform::Random random{11};
    bool bgm = true;
    int race = 1;
    std::optional<int> background = 0;
    int currentMap = 1;
    std::unique_ptr<MyStream> music;

    void SetUp() override {
        music = std::make_unique<MyStream>(MyStream::Context{.device = audio,
                                                             .timers = loop.timers(),
                                                             .random = random,
                                                             .bgmOn = [this] { return bgm; },
                                                             .raceId = [this] { return race; },
                                                             .fieldBackground = [this] { return background; },
                                                             .currentMap = [this] { return currentMap; }});
    }

    // The clips started on a channel, in order.
    std::vector<std::string> started(int channel) const {
        std::vector<std::string> clips;
        for (const auto& start : audio.starts())
            if (start.channel == channel) clips.push_back(start.clip);
        return clips;
    }
    // The latest clip on the music channel, even if it has ended. At least one must have been
    // started, because back() on an empty vector is undefined.
    std::string playing() const { return started(MyStream::kMusicChannel).back(); }
    // Ends the channel's playback as if it had played to its end, and delivers the end.
    void finish(int channel) {
        audio.finishPlayback(channel);
        loop.advance(0);
    }
};

TEST_F(SoundTest, TrackPauseAndADifferentTrack) {
    ASSERT_TRUE(music->play_town());
    ASSERT_EQ(started(1).size(), 1u);
    const std::string first = playing();
    // The town's track may come from either of two lists, the one for 3 or the one for the race,
    // which is 1 here.
    EXPECT_TRUE(inList(StreamType::town(3), first) || inList(StreamType::town(race), first));
    EXPECT_EQ(audio.loads().back(), first);
    EXPECT_TRUE(audio.isPlaying(1));

    finish(1);
    EXPECT_TRUE(music->isPauseNext());
    EXPECT_EQ(started(2), std::vector<std::string>{MyStream::kPauseFile});
    EXPECT_EQ(started(1).size(), 1u);

    // The pause ends: another track, never the one before from the same list.
    std::string last = first;
    // Each round begins with the pause playing: ending it starts the next track, and ending that
    // track brings back the pause for the following round.
    for (int i = 0; i < 20; ++i) {
        finish(2);
        const std::string next = playing();
        const bool sameList = (inList(StreamType::town(3), next) && inList(StreamType::town(3), last)) ||
                              (inList(StreamType::town(race), next) && inList(StreamType::town(race), last));
        if (sameList) {
            EXPECT_NE(next, last);
        }
        last = next;
        finish(1);
    }
}

TEST_F(SoundTest, TheFadeIsArmedFiveSecondsBeforeTheEnd) {
    // The length is set on all tracks because the choice is random, and before play_town() because
    // the fade's start is derived from it: 60'000 - 5'000 = 55'000 ms.
    for (const auto& track : StreamType::allTracks()) audio.setDuration(std::string(track.file), 60'000);
    music->play_town();
    EXPECT_DOUBLE_EQ(audio.volume(1), 1);
    loop.advance(54'999);
    EXPECT_DOUBLE_EQ(audio.volume(1), 1);
    // The clock is now at 57'500 ms, 2'500 into a fade of 5'000, so half the volume is left. The
    // tolerance covers a fade that starts a frame late: 16 ms change the volume by only 0.0032.
    loop.advance(2'501);
    EXPECT_NEAR(audio.volume(1), 0.5, 0.01);
    loop.advance(2'516);  // the fade starts with the frame that runs its timer
    EXPECT_DOUBLE_EQ(audio.volume(1), 0);
    EXPECT_TRUE(audio.isPlaying(1));  // the fade does not end the track: its end does
    finish(1);
    finish(2);
    EXPECT_DOUBLE_EQ(audio.volume(1), 1);  // the next track restores the volume

    // A track shorter than the fade starts fading at once.
    music->init();
    for (const auto& track : StreamType::allTracks()) audio.setDuration(std::string(track.file), 3'000);
    music->play_town();
    // The fade keeps its length of 5'000 ms even here, so 1'000 ms take away a fifth of the
    // volume: 1 - 0.2 = 0.8.
    loop.advance(1'000);
    EXPECT_NEAR(audio.volume(1), 0.8, 0.01);
}

TEST_F(SoundTest, BgmOffMakesEveryCallANoOp) {
    bgm = false;
    EXPECT_FALSE(music->play_town());
    EXPECT_FALSE(music->play_field());
    music->on();
    EXPECT_TRUE(audio.starts().empty());
    EXPECT_FALSE(music->fieldBackground());
    EXPECT_FALSE(music->isPauseNext());
}

TEST_F(SoundTest, AStoppedTrackDoesNotContinueTheCycle) {
    music->play_town();
    music->init();
    // Gives an end caused by init() the chance to be delivered; it must not count as a track that
    // played to its end, or the pause would start on channel 2.
    loop.advance(0);
    EXPECT_FALSE(audio.isPlaying(1));
    EXPECT_TRUE(started(2).empty());
    EXPECT_FALSE(music->isPauseNext());
}

TEST_F(SoundTest, FieldMusicFollowsTheRegionsBackground) {
    currentMap = 2;
    background = 1;
    music->play_field();
    const std::string first = playing();
    EXPECT_TRUE(inList(StreamType::field(1), first));
    EXPECT_EQ(music->fieldBackground(), 1);

    // Same background while a track plays: it runs on.
    music->play_field();
    EXPECT_EQ(started(1).size(), 1u);

    // A field track ends: the pause, then another track of the same background.
    finish(1);
    EXPECT_EQ(started(2).size(), 1u);
    finish(2);
    EXPECT_TRUE(inList(StreamType::field(1), playing()));
    EXPECT_NE(playing(), first);

    // Another background restarts with a track of its list.
    background = 2;
    music->play_field();
    // The third start on the channel, after the first track and the one that followed the pause.
    // The new background replaces the running track at once, with no pause pending.
    EXPECT_EQ(started(1).size(), 3u);
    EXPECT_TRUE(inList(StreamType::field(2), playing()));
    EXPECT_EQ(music->fieldBackground(), 2);
    EXPECT_FALSE(music->isPauseNext());

    // Stop forgets the background.
    music->stop();
    EXPECT_FALSE(music->fieldBackground());
    EXPECT_FALSE(audio.isPlaying(1));

    // A background without a list plays nothing.
    background = 7;
    music->play_field();
    EXPECT_EQ(started(1).size(), 3u);
}

TEST_F(SoundTest, OnAndOff) {
    currentMap = 3;
    music->off();
    // Nothing plays yet, but off() still sets the volume to 0, so the following on() has something
    // to undo.
    EXPECT_DOUBLE_EQ(audio.volume(1), 0);
    music->on();  // on the world map: only unmutes
    EXPECT_DOUBLE_EQ(audio.volume(1), 1);
    EXPECT_TRUE(audio.starts().empty());
    currentMap = 1;
    // With currentMap back at 1, on() also starts a track, so the next off() has to stop it as
    // well as mute it.
    music->on();
    EXPECT_TRUE(audio.isPlaying(1));
    music->off();
    EXPECT_FALSE(audio.isPlaying(1));
    EXPECT_DOUBLE_EQ(audio.volume(1), 0);
}

TEST_F(SoundTest, AMissingTrackOrNoAudioDevicePlaysNothing) {
    for (const auto& track : StreamType::allTracks()) audio.setMissing(std::string(track.file));
    // The result does not tell whether a clip started: it is true here although no file can be
    // loaded, and false when the music is switched off.
    EXPECT_TRUE(music->play_town());
    EXPECT_TRUE(audio.starts().empty());

    platform::RecordingAudioDevice silent{loop};
    silent.disableOutput();
    MyEffect effects(silent);
    effects.play(libs::enum_::EffectType::C_YES);
    effects.off();
    EXPECT_TRUE(silent.starts().empty());
}

TEST_F(SoundTest, EffectsPlayFromChannelThreeAndMuteWithoutTheMusic) {
    MyEffect effects(audio);
    EXPECT_TRUE(audio.loads().empty());  // each sound is decoded when first played
    effects.play(libs::enum_::EffectType::C_OPEN);
    // The second play of the same sound reuses the loaded clip, which is why there are two loads
    // for three starts. It goes to channel 4, as nothing has ended the first one on channel 3.
    effects.play(libs::enum_::EffectType::C_OPEN);
    effects.playDovik();
    EXPECT_EQ(audio.loads().size(), 2u);
    ASSERT_EQ(audio.starts().size(), 3u);
    EXPECT_EQ(audio.starts()[0].channel, 3);
    EXPECT_EQ(audio.starts()[0].clip, "res/audio/EFFECT/33.mp3");
    EXPECT_EQ(audio.starts()[1].channel, 4);
    EXPECT_EQ(audio.starts()[2].clip, "res/publisher/dovik.mp3");
    // Neither 0 nor 56 starts anything, so the count stays at 3.
    effects.play(0);
    effects.play(56);
    EXPECT_EQ(audio.starts().size(), 3u);

    // A volume that is neither 0 nor 1 would show if off() or on() touched the music channel.
    audio.setVolume(1, 0.7);
    effects.off();
    EXPECT_DOUBLE_EQ(audio.volume(1), 0.7);
    // Channels count from 1, so the loop includes channelCount(). It starts at 2: the channel of
    // the pause clip is muted together with the effects.
    for (int channel = 2; channel <= audio.channelCount(); ++channel)
        EXPECT_DOUBLE_EQ(audio.volume(channel), 0);
    effects.on();
    EXPECT_DOUBLE_EQ(audio.volume(2), 1);
    EXPECT_DOUBLE_EQ(audio.volume(1), 0.7);
}

}  // namespace
