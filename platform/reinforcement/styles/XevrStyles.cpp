#include "XEVRStyles/XevrStyles.h"

#include "platform/host/Host.h"
#include "platform/reinforcement/Definitions.h"

GZ_DEFINE_CLASS(XevrStyle, XevtBaseStyle);
XEVR_DEFINE_FILING(XevrStyle, XevtBaseStyle, filer.Version(stand_in::kReinforcementVersion), filer.Field(textHeight_));

XEVR_DESCRIPTION_STYLES(XEVR_DEFINE_TYPE)
XEVR_TABLE_STYLES(XEVR_DEFINE_TYPE)

namespace {

void RegisterTypeNames() {
  XEVR_DESCRIPTION_STYLES(XEVR_REGISTER_TYPE)
  XEVR_TABLE_STYLES(XEVR_REGISTER_TYPE)
}

const stand_in::Component kComponent(RegisterTypeNames, nullptr);

}  // namespace

XevrStyle& XevrStyle::operator=(const XevrStyle& source) {
  XevrStyle::operator=(static_cast<const XevtBaseStyle&>(source));
  return *this;
}

XevrStyle& XevrStyle::operator=(const XevtBaseStyle& source) {
  XevtBaseStyle::operator=(source);
  if (const XevrStyle* style = cast(&source)) textHeight_ = style->textHeight_;
  return *this;
}

void XevrStyle::SetTextHeight(double height) {
  assertWriteEnabled();
  textHeight_ = height;
}
