#include "trafokerndata/grids_de_dhhn92_initializer.h"

#include <new>

#include "trafokern/kv_exception.h"
#include "trafokerndata/grids_de_dhhn92.h"

CXGridsDEDhhn92Initializer::CXGridsDEDhhn92Initializer() = default;

CXGridsDEDhhn92Initializer::~CXGridsDEDhhn92Initializer() = default;

double CXGridsDEDhhn92Initializer::GetHeightShift_BREM() {
    return GetDhhn85Shift();
}
double CXGridsDEDhhn92Initializer::GetHeightShift_HAMB() {
    return GetDhhn85Shift();
}
double CXGridsDEDhhn92Initializer::GetHeightShift_SLHO() {
    return GetDhhn92Shift();
}

void CXGridsDEDhhn92Initializer::initialize() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        CXGridsDE* grid = nullptr;
        try {
            grid = new CXGridsDEDhhn92(0);
        } catch (const std::bad_alloc&) {
            throw new CXKvException("not enough memory", 2000);
        }
        LoadGrid(static_cast<Slot>(slot), grid);
    }
}
