#pragma once

// What the shared library shows of itself; everything else stays inside it.
#if defined(PAPERFRAME_BUILDING)
#define PAPERFRAME_EXPORT __attribute__((visibility("default")))
#else
#define PAPERFRAME_EXPORT
#endif
