// Forced into every source of the service library and of its copy of the
// height library: that copy's exports stay internal, so that they do not
// clash with the height library itself when a process loads both.
#pragma once

#define KVDGM_API __attribute__((visibility("hidden")))
