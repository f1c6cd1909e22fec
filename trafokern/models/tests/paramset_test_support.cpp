/*
 * Builds the stages of a parameter set and hands them over, through release(), to a set that
 * NewSet assembles. Every call makes new objects with the same values, so a test can alter its
 * own, or run a second one by hand and compare results.
 */
#include "paramset_test_support.h"

#include "polynom_grid_test_support.h"
#include "stoch_part_test_support.h"

namespace paramset_test {

std::unique_ptr<CXLuskSysDtm> NewSystem() {
    auto system = std::make_unique<CXLuskSysDtm>("BESSEL");
    system->Set7P(kSevenParameters);
    return system;
}

std::unique_ptr<CXPolynomGridRows> NewGrid() {
    auto grid = std::make_unique<CXPolynomGridRows>();
    grid_test::Fill(*grid, 3899500, 699500, 500, grid_test::Block(2, 2), 2, 2,
                    [](int c, int col, int row, int k) {
                        // The sum is an integer, hence whole millimetres: c = 1, col = 1, row = 0,
                        // k = 2 gives 695, or 0.695. Unequal factors make exchanged indices show
                        // up.
                        return 0.001 * (100 * c + 370 * col - 530 * row + 110 * k + 5);
                    });
    return grid;
}

void Configure(CXTrStochPart& part) {
    part.SetDistance(1000);
    part.SetKorrelationLen(300);
    part.SetYFactor(1);
}

std::unique_ptr<CXTrStochPartComp> NewPart() {
    auto part = std::make_unique<CXTrStochPartComp>();
    SStochasticPartV2 record =
        stoch_test::Record({{0, 3900400, 699800, 5000450, 0.02, -0.01, 0.005},
                            {1, 3900900, 699900, 5000450, -0.03, 0.02, 0.01},
                            {2, 3900500, 700300, 5000450, 0.01, 0.04, -0.02},
                            {3, 3901000, 700350, 5000450, 0.05, 0.00, 0.03},
                            {4, 3900700, 700100, 5000450, -0.02, -0.03, 0.0},
                            {5, 3900250, 700150, 5000450, 0.00, 0.01, 0.015}});
    part->SetSStochPart(&record);
    Configure(*part);
    return part;
}

std::unique_ptr<CXTrVeskar> NewSet() {
    auto set = std::make_unique<CXTrVeskar>();
    set->SetReferenceSystem(NewSystem().release());
    set->SetPolynomGrid(NewGrid().release());
    set->SetStochPart(NewPart().release());
    return set;
}

std::vector<CXKvPoint> TestPoints() {
    std::vector<CXKvPoint> points;
    for (int i = 0; i < 10; ++i) {
        const double dx = -350.0 + 75.0 * i + 0.125;
        // As 7 and 10 have no common factor, i * 7 % 10 takes each value from 0 to 9 once. The y
        // offsets thus spread from -300 to 249 out of step with x; i = 3 gives -239.
        const double dy = -300.0 + 61.0 * ((i * 7) % 10);
        points.emplace_back(wxString::Format("P%d", i), 3900000.0 + dx, 700000.0 + dy,
                            5000000.0 + 3.0 * i, 0.01, 0.02, 0.03, 0.1, 0.2, 0.3);
    }
    return points;
}

}  // namespace paramset_test
