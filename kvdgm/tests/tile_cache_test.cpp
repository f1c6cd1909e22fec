// The least-recently-used tile cache with a fake tile and a counting owner.
#include "tile_cache.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "tile_names.h"

namespace kvdgm {
namespace {

struct FakeTile;

// Opens tiles for every a except those in `missing` (null) and `throwing`;
// counts opens and the tiles alive.
struct CountingOwner : TileOpener<FakeTile> {
    FakeTile* OpenTile(int a, int b) override;
    std::set<int> missing, throwing;
    std::vector<int> opened;
    int alive = 0;
    int mostAlive = 0;  // after a lookup
};

// Looks up (a, 0) and notes the tiles alive afterwards.
FakeTile* Query(TileCache<FakeTile>& cache, CountingOwner& owner, int a) {
    FakeTile* tile = cache.Lookup(a, 0);
    owner.mostAlive = std::max(owner.mostAlive, owner.alive);
    return tile;
}

struct FakeTile {
    FakeTile(CountingOwner& o, int a) : owner(o), a(a) { ++owner.alive; }
    ~FakeTile() { --owner.alive; }
    CountingOwner& owner;
    int a;
};

FakeTile* CountingOwner::OpenTile(int a, int) {
    opened.push_back(a);
    if (throwing.count(a)) throw std::runtime_error("tile " + std::to_string(a) + " broken");
    return missing.count(a) ? nullptr : new FakeTile(*this, a);
}

// Keys from the front of the list, with the failed ones negated.
std::vector<int> Order(const TileCache<FakeTile>& cache) {
    std::vector<int> keys;
    cache.ForEachEntry([&](int key, bool held) { keys.push_back(held ? key : -key); });
    return keys;
}

int KeyOfA(int a, int) {
    return a;
}

TEST(TileCache, HitMovesEntryToTheFrontAndKeepsTheOthersInOrder) {
    CountingOwner owner;
    TileCache<FakeTile> cache(12, &owner, KeyOfA);
    for (int a : {1, 2, 3, 4}) cache.Lookup(a, 0);
    EXPECT_EQ(Order(cache), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(cache.Lookup(3, 0)->a, 3);
    EXPECT_EQ(Order(cache), (std::vector<int>{3, 4, 2, 1}));
    cache.Lookup(3, 0);
    EXPECT_EQ(Order(cache), (std::vector<int>{3, 4, 2, 1}));
    EXPECT_EQ(owner.opened.size(), 4u);
}

TEST(TileCache, FailedOpenIsRememberedAndNotRetried) {
    CountingOwner owner;
    owner.missing = {7};
    owner.throwing = {8};
    TileCache<FakeTile> cache(12, &owner, KeyOfA);
    EXPECT_EQ(cache.Lookup(7, 0), nullptr);
    EXPECT_EQ(cache.Lookup(7, 0), nullptr);
    try {
        cache.Lookup(8, 0);
        ADD_FAILURE() << "no exception";
    } catch (const message_error& e) {
        EXPECT_STREQ(e.what(), "tile 8 broken");
    }
    EXPECT_EQ(cache.Lookup(8, 0), nullptr);
    EXPECT_EQ(owner.opened, (std::vector<int>{7, 8}));
    EXPECT_EQ(cache.openCount(), 0);
}

TEST(TileCache, ThirteenthTileClosesTheFirst) {
    CountingOwner owner;
    TileCache<FakeTile> cache(12, &owner, KeyOfA);
    for (int a = 1; a <= 13; ++a) Query(cache, owner, a);
    EXPECT_EQ(owner.alive, 12);
    EXPECT_EQ(Order(cache).back(), 2);
    Query(cache, owner, 1);  // reopened, closing 2
    EXPECT_EQ(owner.opened.size(), 14u);
    EXPECT_EQ(Order(cache).back(), 3);
    EXPECT_EQ(owner.mostAlive, 12);
}

// Failures at the back of a full cache must not let a thirteenth tile stay
// mapped: eviction goes on until a tile has been closed.
TEST(TileCache, FailuresAtTheBackDoNotLetTilesExceedTheLimit) {
    CountingOwner owner;
    owner.missing = {101, 102, 103};
    TileCache<FakeTile> cache(3, &owner, KeyOfA);
    for (int a : {101, 102, 103}) Query(cache, owner, a);
    for (int a = 1; a <= 3; ++a) Query(cache, owner, a);
    for (int a : {101, 102, 103}) Query(cache, owner, a);  // failures now at the front
    EXPECT_EQ(Order(cache), (std::vector<int>{-103, -102, -101, 3, 2, 1}));
    for (int a = 4; a <= 9; ++a) Query(cache, owner, a);
    EXPECT_EQ(owner.mostAlive, 3);
    EXPECT_EQ(owner.alive, 3);
    EXPECT_EQ(Order(cache), (std::vector<int>{9, 8, 7}));  // the failures were forgotten
    EXPECT_EQ(cache.openCount(), 3);
}

TEST(TileCache, NullOwnerIsRefused) {
    EXPECT_THROW(TileCache<FakeTile>(12, nullptr, KeyOfA), message_error);
}

TEST(TileKeys, LatitudeLongitudeAndUtm) {
    struct Case {
        int (*key)(int, int);
        int a, b, expected;
    } cases[] = {
        {LatLonKey, 52, 9, 52009},
        {LatLonKey, 52, -1, 52359},
        {LatLonKey, -1, 10, -1010},
        {LatLonKey, -1, -1, -1359},
        {UtmKey, 32547733, 5794636, 3250570},
        {UtmKey, 32547733, -1, 3250000},  // truncation: v = 0
        {UtmKey, 32547733, -100000, -3250010},
    };
    for (const Case& c : cases) EXPECT_EQ(c.key(c.a, c.b), c.expected) << c.a << " " << c.b;
}

TEST(TileNames, SrtmAndBt) {
    EXPECT_EQ(SrtmTileName(52, 9), "N52E009.hgt");
    EXPECT_EQ(SrtmTileName(-1, -1), "S01W001.hgt");
    EXPECT_EQ(SrtmTileName(10, 190), "N10W170.hgt");
    EXPECT_EQ(BtTileName(32547733, 5794636), "N3250570.bt");
    EXPECT_EQ(BtTileName(32547733, -5794636), "S3250570.bt");
}

}  // namespace
}  // namespace kvdgm
