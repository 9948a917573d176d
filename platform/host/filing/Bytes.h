#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// The encodings that the drawing file is made of. Counts and characters take seven bits to a byte, low bits first;
// fixed-width values are little-endian.
namespace stand_in {

static_assert(std::endian::native == std::endian::little);

inline void PutCount(std::string& bytes, std::uint64_t count) {
  for (; count >= 0x80; count >>= 7) bytes += static_cast<char>(count | 0x80);
  bytes += static_cast<char>(count);
}

inline void PutFixed(std::string& bytes, auto value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

inline void PutText(std::string& bytes, std::wstring_view text) {
  PutCount(bytes, text.size());
  for (const wchar_t c : text) PutCount(bytes, static_cast<std::uint32_t>(c));
}

// Takes values off the front of some bytes. Once they run out or make no sense, it has failed, and gives zeros.
class ByteSource {
 public:
  explicit ByteSource(std::string_view bytes = {}) : rest_(bytes) {}

  bool Failed() const { return failed_; }
  bool AtEnd() const { return rest_.empty(); }

  std::uint64_t Count() {
    std::uint64_t count = 0;
    for (int shift = 0; shift < 64 && !rest_.empty(); shift += 7) {
      const auto byte = static_cast<unsigned char>(rest_.front());
      rest_.remove_prefix(1);
      count |= std::uint64_t{byte & 0x7Fu} << shift;
      if (byte < 0x80) return count;
    }
    return Fail();
  }

  // A count of things that take at least a byte each, so it is safe to allocate by.
  std::size_t Length() {
    const std::uint64_t length = Count();
    return length <= rest_.size() ? length : Fail();
  }

  std::string_view Take(std::size_t size) {
    if (size > rest_.size()) size = Fail();
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
  }

  template <class T>
  T Fixed() {
    T value{};
    if (const std::string_view taken = Take(sizeof value); !failed_) std::memcpy(&value, taken.data(), sizeof value);
    return value;
  }

  std::wstring Text() {
    std::wstring text(Length(), L'\0');
    for (wchar_t& c : text) c = static_cast<wchar_t>(Count());
    return text;
  }

 private:
  std::size_t Fail() {
    failed_ = true;
    rest_ = {};
    return 0;
  }

  std::string_view rest_;
  bool failed_ = false;
};

}  // namespace stand_in
