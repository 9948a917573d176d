#include "platform/host/Probes.h"

#include <utility>

#include "EkCommon/Text.h"
#include "platform/host/database/ObjectAccess.h"

namespace probes {
namespace {

// A broken loop must not fill the memory with reports.
constexpr std::size_t kMostMisuse = 100;

std::vector<std::string> misuse;
std::vector<std::string> trace;
std::int64_t callsUntilFailure = 0;
bool failed = false;

}  // namespace

std::uint32_t failingCalls = 0;
bool tracing = false;

std::int64_t OpenObjects() { return stand_in::ObjectAccess::openObjects; }

std::int64_t LiveObjects() { return stand_in::ObjectAccess::liveObjects; }

void ReportMisuse(std::string_view what, const GzRxObject* object) {
  if (misuse.size() < kMostMisuse) misuse.push_back(object ? Word(object) + ": " + Word(what) : Word(what));
}

std::vector<std::string> TakeMisuse() { return std::exchange(misuse, {}); }

void FailNth(std::uint32_t calls, std::int64_t n) {
  failingCalls = calls;
  callsUntilFailure = n;
  failed = false;
}

bool StopFailing() {
  failingCalls = 0;
  return std::exchange(failed, false);
}

bool CountDown() {
  if (--callsUntilFailure != 0) return false;
  failingCalls = 0;
  failed = true;
  return true;
}

void StartTrace() {
  trace.clear();
  tracing = true;
}

std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

void StopTrace() { tracing = false; }

void AddTraceLine(std::string line) { trace.push_back(std::move(line)); }

std::string Word(std::wstring_view text) { return ek_text::ToUtf8(text); }

std::string Word(const GzRxObject* object) {
  if (!object) return "null";
  const GzRxClass* record = object->isA();
  return record ? Word(record->name()) : "unregistered";
}

}  // namespace probes
