/*
 * Tests the field reader and writer for KPF streams and the conversion between wide text and
 * UTF-8. The stream test reads prepared items into a small record and compares the status with
 * what the record then holds; the text test converts in both directions, with the edges of each
 * encoded length and with malformed input.
 */
#include <gtest/gtest.h>

#include "EkCommon/KpfFields.h"
#include "EkCommon/Text.h"
#include "tests/support/KpfStream.h"

namespace {

struct Label {
  // Reading and writing share this one list of fields, so their order cannot drift apart. A
  // version 1 stream has no radius, which then keeps its initial 1.
  static Gzad::ErrorStatus Fields(auto filer, auto& label) {
    if (filer.Version(2) >= 2) filer.Field(label.radius);
    // In the stream the count and items are narrower than the vector's elements or are checked by
    // width, which the rows below exercise.
    filer.template List<std::int16_t>(label.numbers);
    return filer.Status();
  }
  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) { return Fields(KpfReader(filer), *this); }
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const { return Fields(KpfWriter(filer), *this); }

  double radius = 1;
  std::vector<std::int32_t> numbers;
};

TEST(KpfFields, StopsAtTheFirstFailureAndNeverTrustsACount) {
  const struct {
    const char* name;
    Stream stream;
    Gzad::ErrorStatus status;
    double radius;
    std::size_t numbers;
  } cases[] = {
      {"current", {2, 5.0, std::int16_t{2}, 7, 8}, Gzad::eOk, 5, 2},
      {"older", {1, std::int16_t{1}, 7}, Gzad::eOk, 1, 1},
      {"newer", {3, 5.0, std::int16_t{1}, 7}, Gzad::eNewerVersion, 1, 0},
      {"negative count", {2, 5.0, std::int16_t{-1}}, Gzad::eNewerVersion, 5, 0},
      {"count too large", {2, 5.0, std::int16_t{32767}, 7}, Gzad::eEndOfFile, 5, 1},
      {"wrong width", {2, 5.0, 1, 7}, Gzad::eWrongItemType, 5, 0},
  };
  // In "count too large" the stream promises 32767 numbers but holds one: the read ends with
  // eEndOfFile and a list of size 1, so the count alone does not size the list.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Label label;
    EXPECT_EQ(Read(row.stream, label), row.status);
    EXPECT_EQ(label.radius, row.radius);
    EXPECT_EQ(label.numbers.size(), row.numbers);
  }

  StreamFiler filer;
  // 32768 is one more than a 16-bit signed count can hold, so writing must refuse it.
  EXPECT_EQ(Label{.numbers = std::vector<std::int32_t>(32768)}.kpfOutFields(&filer), Gzad::eInvalidInput);
}

TEST(Text, ConvertsUtf8AndReplacesWhatIsMalformed) {
  EXPECT_EQ(ek_text::ToUtf8(L"aØ€\U0001F3D7"), "a\xC3\x98\xE2\x82\xAC\xF0\x9F\x8F\x97");
  EXPECT_EQ(ek_text::FromUtf8("a\xC3\x98\xE2\x82\xAC\xF0\x9F\x8F\x97"), L"aØ€\U0001F3D7");
  EXPECT_EQ(ek_text::ToUtf8(std::wstring{wchar_t{0xD800}, wchar_t{-1}}), "\uFFFD\uFFFD");
  // The first and the last character of each length.
  const std::pair<std::int32_t, std::string_view> edges[] = {
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
  };
  for (const auto& [character, bytes] : edges) {
    EXPECT_EQ(ek_text::ToUtf8(std::wstring(1, static_cast<wchar_t>(character))), bytes) << std::hex << character;
    EXPECT_EQ(ek_text::FromUtf8(bytes), std::wstring(1, static_cast<wchar_t>(character))) << std::hex << character;
  }
  // Each sequence, even one of several bytes, must give a single replacement character: a lone
  // continuation byte, an overlong form, a cut-off character, a surrogate, a value above 10FFFF
  // and a byte that UTF-8 does not use.
  for (const char* malformed : {"\x80", "\xC0\xAF", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_EQ(ek_text::FromUtf8(malformed), L"\uFFFD");
  }
}

}  // namespace
