// Forced into every source of a copy of the height library that another
// deliverable carries compiled in: the copy's exports stay internal, so that
// they do not clash with the height library itself in a process that loads
// both.
#pragma once

#define KVDGM_API __attribute__((visibility("hidden")))
