#pragma once

#include <benchmark/benchmark.h>

// The drawing sizes that the benchmarks run at: for what must cost the same in any drawing, and for what may search it.

inline void LargeDrawings(benchmark::internal::Benchmark* sizes) {
  sizes->Arg(1'000)->Arg(10'000)->Arg(100'000)->UseRealTime()->Unit(benchmark::kMillisecond);
}

inline void SmallDrawings(benchmark::internal::Benchmark* sizes) {
  sizes->Arg(100)->Arg(1'000)->UseRealTime()->Unit(benchmark::kMicrosecond);
}
