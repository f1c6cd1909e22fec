// The point as a value, its geometry helpers and the containers.
#include "trafokern/kv_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "point_test_streams.h"
#include "trafokern/kv_exception.h"
#include "trafokern/kv_point_geod.h"
#include "trafokern/kv_point_list.h"

namespace {

// Only the addresses matter: two distinct pointers show that the two user data slots are not mixed
// up.
int g_tag1, g_tag2;

// Sets every member checked below to something other than its default, so that both a lost copy
// and a missed reset show.
CXKvPoint Decorated() {
    CXKvPoint p("A", 1, 2, 3, 4, 5, 6, 7, 8, 9);
    p.set_objkey(12);
    p.SetStochFlag(true);
    p.SetChanged(true);
    p.SetUserData(&g_tag1);
    p.SetSecondUserData(&g_tag2);
    return p;
}

void ExpectDefaultsBesideCoordinate(const CXKvPoint& p) {
    EXPECT_EQ(p.get_objkey(), -1);
    EXPECT_FALSE(p.GetStochFlag());
    EXPECT_FALSE(p.GetChanged());
    EXPECT_EQ(p.GetUserData(), nullptr);
    EXPECT_EQ(p.GetSecondUserData(), nullptr);
}

TEST(KvPoint, DefaultIsAllZeroUnlikeACoordinate) {
    const CXKvPoint p;
    // The deviations are 0 here too, while a CXKvKoord built without values starts with 0.001.
    EXPECT_EQ(ValuesOf(p), Values{});
    EXPECT_EQ(p.GetName(), "");
    ExpectDefaultsBesideCoordinate(p);
}

TEST(KvPoint, CopiesTakeEverythingThePointerFormOnlyCoordinateAndName) {
    const CXKvPoint original = Decorated();
    const Values values = {1, 2, 3, 4, 5, 6, 7, 8, 9};

    const CXKvPoint copy(original);
    CXKvPoint assigned;
    assigned = original;
    // The cast gives both list elements the same pointer type, which the deduction of the
    // initializer list needs.
    for (const CXKvPoint* p : {&copy, static_cast<const CXKvPoint*>(&assigned)}) {
        EXPECT_EQ(ValuesOf(*p), values);
        EXPECT_EQ(p->GetName(), "A");
        EXPECT_EQ(p->get_objkey(), 12);
        EXPECT_TRUE(p->GetStochFlag());
        EXPECT_TRUE(p->IsStoch());
        EXPECT_TRUE(p->GetChanged());
        EXPECT_EQ(p->GetUserData(), &g_tag1);
        EXPECT_EQ(p->GetSecondUserData(), &g_tag2);
    }

    CXKvPoint source = Decorated();
    // Passing the address selects another constructor than the copy above: key, flags and user
    // data fall back to their defaults. A null pointer is accepted and gives an all-zero point.
    const CXKvPoint fromPointer(&source);
    EXPECT_EQ(ValuesOf(fromPointer), values);
    EXPECT_EQ(fromPointer.GetName(), "A");
    ExpectDefaultsBesideCoordinate(fromPointer);
    EXPECT_EQ(ValuesOf(CXKvPoint(static_cast<CXKvPoint*>(nullptr))), Values{});

    CXKvPoint reset = Decorated();
    // Resets only what stands beside the coordinate; the nine values and the name survive.
    reset.InitVariables();
    EXPECT_EQ(ValuesOf(reset), values);
    EXPECT_EQ(reset.GetName(), "A");
    ExpectDefaultsBesideCoordinate(reset);
}

TEST(KvPoint, GetVxByIndexAndItsErrors) {
    const CXKvPoint p = Decorated();
    for (int i = 0; i < 9; ++i) EXPECT_EQ(p.get_vX(i), i + 1);
    const struct {
        std::function<void()> call;
        const char* message;
    } errors[] = {
        {[&] { p.get_vX(-1); }, "BUG, CXKvPoint::get_vX() invalid index !"},
        {[&] { p.get_vX(9); }, "BUG, CXKvPoint::get_vX() invalid index !"},
        {[&] { p.get_vX(static_cast<double*>(nullptr)); },
         "BUG, CXKvPoint::get_vX() called with NULL pointer !"},
    };
    for (const auto& e : errors) {
        try {
            e.call();
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no exception for " << e.message;
        } catch (CXKvException* thrown) {
            // The exception arrives as a raw pointer that the catcher must delete; the owner does
            // so even if a check fails.
            const std::unique_ptr<CXKvException> owned(thrown);
            EXPECT_EQ(thrown->GetCode(), 1);
            EXPECT_EQ(thrown->GetMessage(), e.message);
        }
    }
}

TEST(KvPoint, Dms2RadTakesTheSignFromAnyComponent) {
    const struct {
        double d, m, s, degrees;
    } cases[] = {
        {52, 30, 0, 52.5},           {-52, 30, 36, -52.51}, {-0.0, 30, 0, -0.5},
        {0, -30, 15, -(30.25 / 60)}, {0, 0, -3.6, -0.001},  {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        double rad;
        // The magnitudes are added up and the sign applied to the sum: -52, 30, 36 gives -(52 +
        // 0.5 + 0.01) = -52.51. A minus on minutes or seconds counts as well, and so does the sign
        // bit of -0.0, which keeps -0.0, 30, 0 at -0.5.
        CXKvPoint::dms2rad(rad, c.d, c.m, c.s);
        EXPECT_NEAR(rad, Rad(c.degrees), 1e-15) << c.d << " " << c.m << " " << c.s;
    }
}

TEST(KvPoint, ThetaIsAPseudoAngleOfTheDirection) {
    const CXKvPoint from("O", 10, 20, 0, 0, 0, 0, 0, 0, 0);
    const struct {
        double dx, dy, theta;
    } cases[] = {
        {1, 0, 0},     {1, 1, 45},   {0, 1, 90},   {-1, 1, 135}, {-1, 0, 180},
        {-1, -1, 225}, {0, -1, 270}, {1, -1, 315}, {3, 1, 22.5}, {0, 0, 0},
    };
    for (const auto& c : cases) {
        const CXKvPoint to("T", 10 + c.dx, 20 + c.dy, 0, 0, 0, 0, 0, 0, 0);
        // Theta grows with the direction without being the true angle. For (3, 1) it is 90 * 1 /
        // (3 + 1) = 22.5, where the real angle is about 18.4 degrees; multiples of 45 agree.
        // Coincident points give 0 instead of dividing by zero.
        EXPECT_DOUBLE_EQ(from.Theta(to), c.theta) << c.dx << " " << c.dy;
    }
}

TEST(KvPointGeod, AzimutPolarPointAndUndulation) {
    CXKvPointGeod a("A", 0, 0, 5, 0, 0, 0, 0, 0, 0);
    const CXKvPointGeod b("B", 1, 1, 0, 0, 0, 0, 0, 0, 0);
    const CXKvPointGeod west("W", 0, -2, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(a.GetAzimut(&b), M_PI / 4);
    // The azimuth runs from the x axis towards y and comes out signed, so this direction is -90
    // degrees and not 270.
    EXPECT_DOUBLE_EQ(a.GetAzimut(&west), -M_PI / 2);
    EXPECT_EQ(a.GetNNUndulation(), 0);
    a.SetNNUndulation(47.11);

    CXKvPointGeod copy(a);
    // Moves the point itself by distance 2 at 30 degrees: x gains 2 cos 30 and y gains 2 sin 30 =
    // 1. Height and undulation stay.
    copy.PolarAnh2D(M_PI / 6, 2);
    EXPECT_DOUBLE_EQ(copy.x(), std::sqrt(3.0));
    EXPECT_DOUBLE_EQ(copy.y(), 1);
    EXPECT_EQ(copy.z(), 5);
    EXPECT_EQ(copy.GetNNUndulation(), 47.11);
    EXPECT_EQ(a.x(), 0);
}

// Counts its destruction, reached through the list's CXKvPoint pointers.
class CountedPoint : public CXKvPoint {
  public:
    explicit CountedPoint(int& deleted) : m_deleted(deleted) {}
    ~CountedPoint() override { ++m_deleted; }

  private:
    // Held by reference, so the counter must be declared before the points and outlive them.
    int& m_deleted;
};

TEST(KvPointList, DeletesItsPointsOnlyWhenItOwnsThem) {
    int deleted = 0;
    // Lives on the stack; a list that deleted it would corrupt memory. The block below covers both
    // ways of letting go, Clear and the list's destructor.
    CountedPoint kept(deleted);
    {
        XKvPointList borrowed;
        borrowed.Append(&kept);
        borrowed.Clear();
        borrowed.Append(&kept);
    }
    EXPECT_EQ(deleted, 0);

    XKvPointList owning;
    owning.DeleteContents(true);
    CXKvPoint* first = new CountedPoint(deleted);
    owning.Append(first);
    owning.Append(new CountedPoint(deleted));
    owning.Append(new CountedPoint(deleted));
    // Takes the point out of the list and deletes it, so first dangles from here on.
    owning.DeleteObject(first);
    EXPECT_EQ(deleted, 1);
    int visited = 0;
    for (XKvPointList::compatibility_iterator node = owning.GetFirst(); node;
         node = node->GetNext())
        ++visited;
    EXPECT_EQ(visited, 2);
    owning.Clear();
    // Clear deletes the two points still listed; the one removed before is not deleted twice.
    EXPECT_EQ(deleted, 3);
}

TEST(KvPointList, MapsFindPointsWithoutOwningThem) {
    CXKvPoint a("A", 1, 2, 3, 0, 0, 0, 0, 0, 0);
    XKvPointMap byName;
    XKvPointMapInt byNumber;
    byName[a.GetName()] = &a;
    byNumber[7] = &a;
    // Looking up a key that is absent would insert a null pointer, as usual for operator[] on a
    // map.
    EXPECT_EQ(byName["A"], &a);
    EXPECT_EQ(byNumber[7], &a);
    byName.clear();
    byNumber.clear();
    EXPECT_EQ(a.x(), 1);
}

}  // namespace
