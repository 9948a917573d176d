#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Tessary/GzRxObject.h"

// What tests can see and disturb in the stand-in platform. Switched off, a probe costs one comparison.
namespace probes {

// Database objects that are open, and that exist, stored or not.
GZ_API std::int64_t OpenObjects();
GZ_API std::int64_t LiveObjects();

// Breaches of the host's rules, such as changing an object that is not open for write. Taking empties the list.
GZ_API void ReportMisuse(std::string_view what, const GzRxObject* object = nullptr);
GZ_API std::vector<std::string> TakeMisuse();

// The platform calls that can be made to fail; they combine with `|`.
enum Call : std::uint32_t {
  kAllocate = 1 << 0,    // `new` of a host object gives null.
  kOpen = 1 << 1,        // Opening an object, or upgrading it.
  kInsert = 1 << 2,      // Storing in a dictionary or a table.
  kAppend = 1 << 3,      // Appending an entity.
  kErase = 1 << 4,       // Erasing an object.
  kWrite = 1 << 5,       // A step in writing the drawing file.
  kLoadModule = 1 << 6,  // Loading a product module by name.
  kConvert = 1 << 7,     // Converting a length to another unit.
  kSync = 1 << 8,        // Making a file that was written last on the disk.
  kAnyCall = ~0u,
};

// Makes the n-th of the coming calls of these kinds fail, counting from 1, and no other.
GZ_API void FailNth(std::uint32_t calls, std::int64_t n);
// Disarms FailNth, and tells whether its call was reached.
GZ_API bool StopFailing();

// From StartTrace on, the platform notes its calls, a line each: the call's name and its subjects, such as
// "open XevrReSurface write". TakeTrace gives the lines so far and goes on with an empty list.
GZ_API void StartTrace();
GZ_API std::vector<std::string> TakeTrace();
GZ_API void StopTrace();

// The rest is for the platform's own use.

GZ_API extern std::uint32_t failingCalls;
GZ_API extern bool tracing;

GZ_API bool CountDown();
GZ_API void AddTraceLine(std::string line);
GZ_API std::string Word(std::wstring_view text);
GZ_API std::string Word(const GzRxObject* object);  // Its class name.
inline std::string Word(const wchar_t* text) { return Word(std::wstring_view(text ? text : L"null")); }
inline std::string Word(std::string_view text) { return std::string(text); }
inline std::string Word(std::integral auto number) { return std::to_string(number); }

// Whether this call is the one that has to fail.
inline bool Refuses(Call call) { return (failingCalls & call) != 0 && CountDown(); }

template <class... Subjects>
void Trace(const char* call, const Subjects&... subjects) {
  if (tracing) [[unlikely]] {
    std::string line = call;
    (line.append(" ").append(Word(subjects)), ...);
    AddTraceLine(std::move(line));
  }
}

}  // namespace probes
