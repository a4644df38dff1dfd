#pragma once

// Heap allocations made by the benchmark binary so far (it replaces the global operator new).
long long AllocationCount();
