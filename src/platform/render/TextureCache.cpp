/*
 * Pairs a list in order of use with an index of iterators into it, so finding, refreshing and
 * dropping a texture need no walk through the list; the byte total changes with each insertion and
 * removal.
 */
#include "platform/render/TextureCache.hpp"

#include <SDL.h>

namespace platform {

namespace {

std::size_t bytesOf(SDL_Texture* texture) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}

}  // namespace

SDL_Texture* TextureCache::find(const std::string& key, const void* source) {
    const auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    const auto it = found->second;
    if (it->source != source) {
        erase(it);
        return nullptr;
    }
    // Splicing relinks the node without moving it, so the iterator held in index_ stays valid.
    entries_.splice(entries_.begin(), entries_, it);
    it->frame = frame_;
    return it->texture;
}

void TextureCache::insert(const std::string& key, SDL_Texture* texture, const void* source) {
    if (const auto found = index_.find(key); found != index_.end()) erase(found->second);
    // Stamped with the current frame, the newcomer itself ends the eviction loop below, so the
    // list cannot run empty there.
    entries_.push_front({key, texture, source, bytesOf(texture), frame_});
    index_[key] = entries_.begin();
    bytes_ += entries_.front().bytes;
    while (bytes_ > budget_ && entries_.back().frame != frame_) erase(std::prev(entries_.end()));
}

void TextureCache::erase(std::list<Entry>::iterator it) {
    SDL_DestroyTexture(it->texture);
    bytes_ -= it->bytes;
    // The key lives in the entry, so the index goes first.
    index_.erase(it->key);
    entries_.erase(it);
}

void TextureCache::clear() {
    for (Entry& entry : entries_) SDL_DestroyTexture(entry.texture);
    entries_.clear();
    index_.clear();
    bytes_ = 0;
}

}  // namespace platform
