// Set-up of the grid estimator on a 2 x 2 partition: Create, Add and the
// assignment of the difference points to the polynomials of their cells.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "partition_fixture.h"
#include "plane_test_support.h"
#include "trafokern/kv_tr_model_grid.h"

namespace {

using model_test::kHalfCell;
using model_test::PartitionFiles;
using model_test::PolConfigLine;

// A smooth synthetic field: the target minus the source.
double Field(double x, double y, int component) {
    // The component shifts only the sine, so the three fields differ in x but share the y term; no
    // value exceeds 0.15 in size.
    return 0.1 * std::sin(x / 1500 + component) + 0.05 * std::cos(y / 2500);
}

// Points in a grid of steps over the 4000 x 4000 square, edges included.
std::string SourcePoints(const std::string& prefix, double offset) {
    std::ostringstream out;
    // 17 digits let each double survive the trip through the text file, so the source coordinates
    // read back are the ones TargetPoints used.
    out.precision(17);
    int k = 0;
    // k runs on through both loops, which keeps the names unique within a prefix. Offset 0 gives 9
    // x values and 6 y values, 54 points, six of them on x = 4000; offset 130 gives 8 by 6, 48
    // points, none on an outer edge.
    for (double x = offset; x <= 4000; x += 500)
        for (double y = offset; y <= 4000; y += 700)
            out << prefix << k++ << ' ' << x << ' ' << y << ' ' << 40 + x / 1000 << '\n';
    return out.str();
}

// The source plus the field, as "name x y z" or with three sigmas.
std::string TargetPoints(const std::string& source, bool sigmas) {
    std::istringstream in(source);
    std::ostringstream out;
    out.precision(17);
    std::string name;
    double x, y, z;
    // Stops at the first record that does not yield a name and three numbers, so the end of the
    // text ends the loop without an extra line.
    while (in >> name >> x >> y >> z) {
        out << name << ' ' << x + Field(x, y, 0) << ' ' << y + Field(x, y, 1) << ' '
            << z + Field(x, y, 2);
        if (sigmas) out << " 0.004 0.004 0.01";
        out << '\n';
    }
    return out.str();
}

struct Fixture {
    Fixture() {
        // The list owns the areas and deletes them. A model that has been given them must
        // therefore be destroyed first, which the tests get by declaring it after the fixture or
        // resetting it by hand.
        areas.DeleteContents(true);
        const PartitionFiles p = model_test::WritePartition(dir, "", 2, 2);
        polConfig = dir.Write("pol.cfg", PolConfigLine("A_0_0", p) + PolConfigLine("A_0_1", p) +
                                             PolConfigLine("A_1_0", p) + PolConfigLine("A_1_1", p));
        // The two areas cover the same square with different offsets and name prefixes; only the
        // south targets carry sigmas, so both line formats pass through the reader.
        const std::string s1 = SourcePoints("N", 0), s2 = SourcePoints("S", 130);
        const std::string config = "north " + dir.Write("s1.txt", s1) + " " +
                                   dir.Write("t1.txt", TargetPoints(s1, false)) + "\nsouth " +
                                   dir.Write("s2.txt", s2) + " " +
                                   dir.Write("t2.txt", TargetPoints(s2, true)) + "\n";
        EXPECT_EQ(ReadAreaConfigFile(dir.Write("areas.cfg", config), areas, false), 0);
    }
    TempDir dir;
    std::string polConfig;
    XFlaecheList areas;
};

// Runs f with the standard output captured (the partition reader reports).
template <class F>
std::string Quiet(F&& f) {
    // GoogleTest allows one stdout capture at a time, so calls must not be nested, and f has to
    // return normally for the capture to be closed below.
    testing::internal::CaptureStdout();
    f();
    return testing::internal::GetCapturedStdout();
}

TEST(TrModelSetupTest, CreateBuildsFourPolynomialsPerComponent) {
    Fixture f;
    CKvTrModelGrid model;
    auto kind = std::make_unique<CXPolynomArtNorm>();
    Quiet([&] { model.Create(f.polConfig, kind.get()); });
    CXPolynomGridRows* grid = model.GetPolynomGrid();
    ASSERT_TRUE(grid);
    ASSERT_TRUE(model.GetPolygonList());
    EXPECT_EQ(model.GetPolygonList()->GetPolygone()->GetCount(), 4u);
    // The grid's own basis kind, of the caller's kind.
    kind.reset();
    // The caller's kind is gone by now, so a grid that had merely kept that pointer would be left
    // with a dangling one.
    ASSERT_TRUE(grid->GetPolArt());
    EXPECT_EQ(grid->GetPolArt()->GetPolynomKind(), 0u);
    EXPECT_EQ(grid->GetNormierung(), kHalfCell);
    struct Expected {
        const char* name;
        double x0, y0;
    } cells[] = {
        {"A_0_0", 1000, 1000}, {"A_0_1", 3000, 1000}, {"A_1_0", 1000, 3000}, {"A_1_1", 3000, 3000}};
    for (XPolyWithParentStringMap* map :
         {&model.GetPolyMapX(), &model.GetPolyMapY(), &model.GetPolyMapZ()}) {
        ASSERT_EQ(map->size(), 4u);
        for (const Expected& e : cells) {
            SCOPED_TRACE(e.name);
            const auto found = map->find(e.name);
            ASSERT_NE(found, map->end());
            EXPECT_EQ(found->second->GetX0(), e.x0);
            EXPECT_EQ(found->second->GetY0(), e.y0);
            EXPECT_EQ(found->second->GetNormierung(), kHalfCell);
            EXPECT_EQ(found->second->GetPolynomArt(), grid->GetPolArt());
        }
    }
    EXPECT_EQ(grid->GetPolynomListX().GetCount(), 4u);
    EXPECT_EQ(model.CheckNormierung(grid), 1);  // 1000 against the default 100000
    int count = 0, largest = 0;
    // Four polynomials with four coefficients each make the 16.
    EXPECT_EQ(model.GuessNumberOfParams(grid->GetPolynomListZ(), count, largest), 16);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(largest, 4);
}

TEST(TrModelSetupTest, EveryDifferencePointLiesOnItsCellsPolynomial) {
    Fixture f;
    // Held by pointer so that it can be destroyed before the areas, further down.
    auto model = std::make_unique<CKvTrModelGrid>();
    Quiet([&] { model->Create(f.polConfig, nullptr); });
    model->Add(f.areas, true);
    for (CXFlaeche* area : f.areas) {
        ASSERT_TRUE(area->GetUserData());
        EXPECT_TRUE(static_cast<SFlaecheData*>(area->GetUserData())->freeShift);
    }
    XPolyWithParentList& list = model->GetPolynomGrid()->GetPolynomListY();
    // Attaches the working data: a list of points to each polynomial and a block to each point
    // that falls into a cell. UninitPolynome has to take it off again.
    model->InitPolynome(list);
    int observed = 0, total = 0;
    for (CXFlaeche* area : f.areas) {
        for (const auto& [name, d] : *area->GetPoints()) {
            ++total;
            const auto* block = static_cast<SPointData*>(d->GetUserData());
            const CXKvPoint* s = (*area->GetPointsSource())[name];
            // Points on x = 4000 or y = 4000 lie beyond the last cells.
            const bool inside = s->x() < 4 * kHalfCell && s->y() < 4 * kHalfCell;
            ASSERT_EQ(block != nullptr, inside) << name;
            if (!block) continue;
            ++observed;
            EXPECT_EQ(block->area, area);
            EXPECT_EQ(block->source, s);
            // The cell of the source point: floor(p / 2N) on both axes.
            const double col = std::floor(s->x() / (2 * kHalfCell));
            const double row = std::floor(s->y() / (2 * kHalfCell));
            EXPECT_EQ(block->polynom->GetX0(), (2 * col + 1) * kHalfCell) << name;
            EXPECT_EQ(block->polynom->GetY0(), (2 * row + 1) * kHalfCell) << name;
        }
    }
    // Counts the same assignment from the polynomials' side; a point listed twice or left out of
    // its list would make the sums differ.
    size_t listed = 0;
    for (CXPolyWithParent* p : list)
        listed += static_cast<SPolynomData*>(p->GetUserData())->points.GetCount();
    EXPECT_EQ(static_cast<int>(listed), observed);
    // Of the 54 + 48 = 102 points, the six on x = 4000 drop out, which leaves 96.
    EXPECT_LT(observed, total);
    EXPECT_GT(observed, total / 2);
    model->UninitPolynome(list);
    for (CXPolyWithParent* p : list) EXPECT_EQ(p->GetUserData(), nullptr);

    // The estimator goes first: the areas are left without user data.
    testing::internal::CaptureStderr();
    // Both steps run inside the capture: a model that left its data on an area would show up as
    // the searched message when the list deletes that area.
    model.reset();
    f.areas.Clear();
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("UserData not NULL"), std::string::npos);
}

TEST(TrModelSetupTest, PointsWithoutSourceOrOnTwoPolynomials) {
    Fixture f;
    CKvTrModelGrid model;
    Quiet([&] { model.Create(f.polConfig, nullptr); });
    CXFlaeche* north = f.areas[0];
    model.Add(north, false);
    CXKvPoint stray("stray", 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // The point joins the differences but not the source points, so InitPolynome finds no
    // coordinates for it and throws 916.
    ASSERT_EQ(north->AddPoint(stray), 0);
    XPolyWithParentList& list = model.GetPolynomGrid()->GetPolynomListX();
    auto e = Thrown([&] { model.InitPolynome(list); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), 916);
    EXPECT_EQ(e->GetMessage(), "coord point not found");
    // The exception may come after some points were already attached, so the data is released
    // before the lists are used again.
    model.UninitPolynome(list);
    wxString name = "stray";
    CXKvPoint* added = north->GetPoint(name);
    // Erasing removes only the map entry, hence the pointer is fetched beforehand and the point
    // deleted by hand.
    north->GetPoints()->erase(name);
    delete added;

    // Two polynomials whose origins fall into one cell.
    auto lists = std::make_unique<CXPolynomGridRows>();
    XPolyWithParentList x, y, z;
    // Both 1000 and 1500 lie in the cell from 0 to 2000, on either axis, so the points of that
    // cell have two candidates.
    for (const double origin : {1000.0, 1500.0}) {
        for (XPolyWithParentList* l : {&x, &y, &z}) {
            auto* p = new CXPolyWithParent;
            p->SetX0Y0(origin, origin);
            p->SetNormierung(kHalfCell);
            p->SetName(origin == 1000 ? "first" : "second");
            l->Append(p);
        }
    }
    lists->ReadPolList(x, y, z);
    // The grid is used after these polynomials are deleted, so it must hold its own and not these
    // pointers.
    for (XPolyWithParentList* l : {&x, &y, &z}) {
        for (CXPolyWithParent* p : *l) delete p;
        l->Clear();
    }
    // The old grid is deleted before its pointer is replaced, and release() gives up the new one
    // so that it is not deleted twice.
    delete model.GetPolynomGrid();
    model.SetPolynomGrid(lists.release());
    XPolyWithParentList& shared = model.GetPolynomGrid()->GetPolynomListX();
    e = Thrown([&] { model.InitPolynome(shared); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetCode(), 904);
    EXPECT_EQ(e->GetMessage(), "point on more than one polynom");
    model.UninitPolynome(shared);
}

TEST(TrModelSetupTest, SampleOrders) {
    CKvTrModelGrid model;
    for (int n = 0; n <= 25; ++n) {
        SCOPED_TRACE(n);
        // Samples count from 1, so slot 0 stays unused. For n = 0 both inner loops are skipped.
        std::vector<int> seen(static_cast<size_t>(n + 1), 0);
        for (int c = 1; c <= n; ++c) {
            const int s = model.GetSampleNumber(n, c);
            ASSERT_GE(s, 1);
            ASSERT_LE(s, n);
            ++seen[static_cast<size_t>(s)];
        }
        // Each number turns up exactly once, so the order is a permutation of 1 to n and no sample
        // is skipped or repeated.
        for (int c = 1; c <= n; ++c) EXPECT_EQ(seen[static_cast<size_t>(c)], 1);
    }
    EXPECT_EQ(model.GetSampleNumber(14, 2), 12);
    EXPECT_EQ(model.GetSampleNumber(20, 20), 2);
    EXPECT_EQ(model.GetSampleNumber(8, 3), 3);
    // Every sample of the counts without a row lies on the line.
    double x1 = 100, y1 = 200, x2 = 500, y2 = -200;
    for (const int n : {1, 2, 8, 21}) {
        for (int c = 1; c <= n; ++c) {
            // Starting from NAN makes the range checks fail if a coordinate is never written.
            double x = NAN, y = NAN;
            model.GetConstrCoords(&x1, &y1, &x2, &y2, &x, &y, n, model.GetSampleNumber(n, c));
            // The position along the line is taken from x alone, which works because x1 and x2
            // differ; y must then agree. At t = 0.25 the point is (200, 100).
            const double t = (x - x1) / (x2 - x1);
            EXPECT_GE(t, 0.0);
            EXPECT_LE(t, 1.0);
            EXPECT_NEAR(y, y1 + t * (y2 - y1), 1e-12);
            // A single sample sits at the midpoint, here (300, 0).
            if (n == 1) {
                EXPECT_EQ(t, 0.5);
            }
        }
    }
}

}  // namespace
