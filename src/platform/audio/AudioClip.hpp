#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// A sound is decoded whole into memory and may play on several channels at once; a stream is read from its
// file while it plays, and one stream plays at a time.
enum class ClipKind { Sound, Stream };

// Loaded audio. The device's own subclass holds the decoded data; the data is freed with the last handle.
class AudioClip {
  public:
    AudioClip(std::string name, ClipKind kind, int64_t durationMs)
        : name_(std::move(name)), kind_(kind), durationMs_(durationMs) {}
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    ClipKind kind() const { return kind_; }
    // Length of one pass; 0 when the decoder cannot tell.
    int64_t durationMs() const { return durationMs_; }

  private:
    std::string name_;
    ClipKind kind_;
    int64_t durationMs_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
