#include "bench/alloc_count.h"

// The counting operator new and delete, for the frame benchmarks to show that a running frame makes none.
#include "tests/support/counting_new.h"

long long AllocationCount() { return g_heapAllocations.load(); }
