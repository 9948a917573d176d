#pragma once

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

// What Ekad's benchmarks and their peer measure besides time, done one way for both so that their figures compare.

// The bytes that the C library's allocator has handed out and not yet taken back, in heap blocks and in mapped ones.
// What a library keeps in pools of its own, taken past this allocator, is not counted.
inline double HeapBytes() {
  const auto heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// A file of this process's own in the temporary folder, with the ending of its format. The caller removes it.
inline std::filesystem::path ScratchFile(std::string_view ending) {
  return std::filesystem::temp_directory_path() / ("ekad-bench-" + std::to_string(getpid()) + std::string(ending));
}
