// Turns the mapping of data files off for the whole test program, before any
// test loads a model.
#include "data_file.h"

namespace {

const bool kMappingOff = [] {
    DataFile::SetMappingAllowed(false);
    return true;
}();

}  // namespace
