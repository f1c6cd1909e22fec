// Marks what the core library exports; everything else stays internal.
#pragma once

#define TRAFOKERN_API __attribute__((visibility("default")))
