#include "platform/host/Reason.h"

#include <cctype>
#include <cstring>
#include <utility>

namespace stand_in {
namespace {

thread_local Reason last;

}  // namespace

std::string ErrorText(int error) {
  if (error == kNotARegularFile) return "not a regular file";
  std::string text = std::strerror(error);
  if (!text.empty()) text.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
  return text;
}

const Reason& LastReason() { return last; }

void ClearReason() { last = {}; }

void KeepReason(int error) { last = {error, ErrorText(error)}; }

void KeepReason(std::string words) { last = {0, std::move(words)}; }

}  // namespace stand_in
