/*
 * Builds and measures the labels of numbered symbols from a text record, whose height is a paper
 * length.
 */
#include "XEVTSymbolObj/tablets/LabelText.h"

#include "XEVTKemRoot/XevtTextStyle.h"

XEVTString WithNumberFont(const XEVTString& label, const XevtAStyleDescText& record) {
  return record.numberKind == EkEDescription::kCyrillic ? L"\\Fc204;" + label : label;
}

GzDbMText CentredLabel(const XEVTString& contents, const XevtAStyleDescText& record, double factor) {
  GzDbMText text;
  text.setContents(contents);
  text.setTextStyle(FindTextStyleId(record.textStyle));
  // A height of 5 with a factor of 50 gives 250 in the model.
  text.setTextHeight(record.height * factor);
  text.setAttachment(GzDb::kMiddleCenter);
  text.setColourIndex(static_cast<std::int16_t>(record.colour));
  return text;
}

// Measures at paper height and scales afterwards: extents of 12 by 5 with a factor of 50 give 600
// by 250.
GzGeVector2d LabelSize(const XEVTString& contents, const XevtAStyleDescText& record, double factor) {
  const GzGePoint2d onPaper = FindTextStyle(record.textStyle, record.height).extents(contents);
  return {onPaper.x * factor, onPaper.y * factor};
}
