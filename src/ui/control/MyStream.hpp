#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "libs/enum/StreamType.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/device/Random.hpp"
#include "platform/log/Logger.hpp"
#include "platform/time/Timers.hpp"

namespace ui::control {

// The background music: one track, a 10 s pause, another track, never the same track of a list twice in a
// row, each track fading out over its last 5 s. The town plays the common tracks (6 draws in 10) or those of
// the player's race; the region and world maps play the tracks of the shown region's background. Nothing
// plays while the option BGM is off. Track files are read from the documents directory.
class MyStream {
  public:
    static constexpr int kMusicChannel = 1;
    static constexpr int kPauseChannel = 2;
    static constexpr int64_t kFadeMs = 5000;
    static constexpr const char* kPauseFile = "res/audio/silence10s.mp3";
    static constexpr int kTownMap = 1;

    struct Context {
        platform::AudioDevice& device;
        platform::Timers& timers;
        platform::Random& random;
        std::function<bool()> bgmOn;                          // the option BGM
        std::function<int()> raceId;                          // the user's race, the town list key
        std::function<std::optional<int>()> fieldBackground;  // `bg` of the region on the region map
        std::function<int()> currentMap;                      // 1 town, 2 region, 3 world
    };

    explicit MyStream(Context context);
    ~MyStream();
    MyStream(const MyStream&) = delete;
    MyStream& operator=(const MyStream&) = delete;

    // Stops the track and the pause and cancels the fade; the next thing to play is a track.
    void init();
    // Starts the town music; false, doing nothing, while BGM is off.
    bool play_town();
    // Starts the field music of the shown region's background, or lets the running track of that background
    // play on; false, doing nothing, while BGM is off.
    bool play_field();
    // `init`, then forgets every last pick and the field background.
    void stop();
    // Starts the town music when on the town map, and unmutes the music channel.
    void on();
    // `stop`, and mutes the music channel.
    void off();

    bool isPauseNext() const { return delay_; }
    std::optional<int> fieldBackground() const { return nowid_; }

  private:
    enum class Side { Town, Field };
    using LastPicks = std::map<int, int>;  // list key -> 1-based index of the track picked last

    void pick(Side side, int list);
    void playPause(Side side);
    void complete(Side side, const platform::PlaybackEnd& end);
    void playInit(const platform::ClipPtr& track);
    void dispose();
    bool proceed(Side side) { return side == Side::Town ? play_town() : play_field(); }
    platform::PlaybackCallback completion(Side side);

    Context c_;
    bool delay_ = false;
    platform::ClipPtr pause_;
    LastPicks townPicks_, fieldPicks_;
    std::optional<int> nowid_;
    platform::ClipPtr handle_;
    platform::TimerHandle timer_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    platform::Logger log_{"MyStream"};
};

}  // namespace ui::control
