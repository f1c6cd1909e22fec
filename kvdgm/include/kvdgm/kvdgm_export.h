// Marks what the height library exports; everything else stays internal.
#pragma once

// A program that carries the code compiled in defines it first as hidden.
#ifndef KVDGM_API
#define KVDGM_API __attribute__((visibility("default")))
#endif
