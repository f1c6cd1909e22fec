// A small least-recently-used cache of open tiles. Not locked: the handle
// serialises every call.
#pragma once

#include <list>
#include <memory>
#include <stdexcept>

#include "message_error.h"

namespace kvdgm {

// What the cache asks to open a tile it does not hold.
template <class Tile>
class TileOpener {
  public:
    virtual ~TileOpener() = default;
    // The tile with corner indices (a, b), or null when it cannot be opened.
    virtual Tile* OpenTile(int a, int b) = 0;
};

template <class Tile>
class TileCache {
  public:
    using KeyFunction = int (*)(int a, int b);

    // Keeps at most limit tiles open; owner opens the missing ones.
    TileCache(int limit, TileOpener<Tile>* owner, KeyFunction key)
        : limit_(limit), owner_(owner), key_(key) {
        if (!owner) throw message_error("TileCache<>.Constructor called with NULL pointer");
        if (limit < 1) throw std::range_error("TileCache<> limit below 1");
    }

    // The tile of (a, b), or null when it failed to open, now or before (a
    // failure is never retried while it is remembered). A std::exception of
    // the opener is remembered as a failure and passed on with its text.
    Tile* Lookup(int a, int b) {
        const int key = key_(a, b);
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->key != key) continue;
            it->lastUse = ++useCounter_;
            if (it != entries_.begin()) entries_.splice(entries_.begin(), entries_, it);
            return it->tile.get();
        }
        std::unique_ptr<Tile> tile;
        try {
            tile.reset(owner_->OpenTile(a, b));
        } catch (const std::exception& e) {
            Insert(key, nullptr);
            throw message_error(e.what());
        }
        Tile* opened = tile.get();
        Insert(key, std::move(tile));
        if (opened) Admit();
        return opened;
    }

    // Tiles held open now.
    int openCount() const { return openCount_; }
    // Entries from the most recently used: their keys and whether they hold a
    // tile (for the tests).
    template <class Visit>
    void ForEachEntry(Visit visit) const {
        for (const Entry& e : entries_) visit(e.key, e.tile != nullptr);
    }

  private:
    struct Entry {
        int key;
        int lastUse;
        std::unique_ptr<Tile> tile;
    };

    void Insert(int key, std::unique_ptr<Tile> tile) {
        entries_.push_front(Entry{key, ++useCounter_, std::move(tile)});
    }

    // Counts the newly opened tile at the front. At a full cache, entries go
    // from the back until one holding a tile has gone, so no more than limit
    // tiles stay mapped; failures removed on the way are forgotten.
    void Admit() {
        if (openCount_ < limit_) {
            ++openCount_;
            return;
        }
        while (entries_.size() > 1) {
            const bool heldTile = entries_.back().tile != nullptr;
            entries_.pop_back();
            if (heldTile) return;
        }
    }

    int limit_;
    int useCounter_ = 0;
    int openCount_ = 0;
    std::list<Entry> entries_;
    TileOpener<Tile>* owner_;
    KeyFunction key_;
};

}  // namespace kvdgm
