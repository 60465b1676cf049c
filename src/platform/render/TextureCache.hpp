#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

struct SDL_Texture;

namespace platform {

// Textures by key, least recently used first out once their pixel memory passes the budget; one used in the
// frame being drawn stays, so that a frame needing more than the budget costs memory rather than making its
// textures again every frame. Each texture is tagged with the object it was made from, so a key whose source
// changed is made again rather than shown stale.
class TextureCache {
  public:
    explicit TextureCache(std::size_t budgetBytes) : budget_(budgetBytes) {}
    ~TextureCache() { clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture for this key and source, now the most recently used; null when absent or made from another
    // source.
    SDL_Texture* find(const std::string& key, const void* source = nullptr);
    // Takes ownership.
    void insert(const std::string& key, SDL_Texture* texture, const void* source = nullptr);
    // A new frame begins: the textures used so far may be evicted.
    void nextFrame() { ++frame_; }
    void clear();

    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }

  private:
    struct Entry {
        std::string key;
        SDL_Texture* texture;
        const void* source;
        std::size_t bytes;
        unsigned frame;  // the last one it was used in
    };
    void erase(std::list<Entry>::iterator it);

    std::size_t budget_;
    std::size_t bytes_ = 0;
    unsigned frame_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace platform
