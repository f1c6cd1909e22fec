// Marks what the German grid data library exports; everything else stays internal.
#pragma once

#define TRAFOKERNDATA_API __attribute__((visibility("default")))
