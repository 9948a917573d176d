#include "platform/reinforcement/styles/OwnStyle.h"

#include <algorithm>

#include "XEVRStyles/XevrStyles.h"

namespace stand_in {
namespace {

constexpr std::int16_t kNoStyle = 0;

template <class Style>
std::shared_ptr<XevtBaseStyle> Make() {
  return std::make_shared<Style>();
}

struct Kind {
  GzRxClass* (*styleClass)();
  std::shared_ptr<XevtBaseStyle> (*make)();
  std::int16_t number;
};

#define XEVR_KIND(Class, Parent, name, number) {Class::desc, Make<Class>, number},
constexpr Kind kKinds[] = {XEVR_DESCRIPTION_STYLES(XEVR_KIND)};

const Kind* KindOf(const GzRxClass* styleClass) {
  const Kind* kind = std::ranges::find(kKinds, styleClass, [](const Kind& row) { return row.styleClass(); });
  return kind == std::end(kKinds) ? nullptr : kind;
}

}  // namespace

std::shared_ptr<XevtBaseStyle> MakeOwnStyle(const GzRxClass* styleClass) {
  const Kind* kind = KindOf(styleClass);
  return kind ? kind->make() : nullptr;
}

void FileOwnStyle(KpfReader& reader, std::shared_ptr<XevtBaseStyle>& style) {
  std::int16_t number = kNoStyle;
  reader.Field(number);
  if (!reader.Ok()) return;
  if (number == kNoStyle) return style.reset();
  const Kind* kind = std::ranges::find(kKinds, number, &Kind::number);
  if (kind == std::end(kKinds)) return reader.Fail(Gzad::eDamagedData);
  style = kind->make();
  reader.Field(*style);
}

void FileOwnStyle(KpfWriter& writer, const std::shared_ptr<XevtBaseStyle>& style) {
  if (!style) return writer.Field(kNoStyle);
  writer.Field(KindOf(style->isA())->number, *style);
}

}  // namespace stand_in
