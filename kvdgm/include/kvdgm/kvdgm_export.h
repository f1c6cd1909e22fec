// Marks what the height library exports; everything else stays internal.
#pragma once

#define KVDGM_API __attribute__((visibility("default")))
