// The shape of an option set: its records as the descriptors give them, and their second copy.

#include <algorithm>
#include <iterator>

#include "EkCommon/Text.h"
#include "XEVTAppSet/XEVTContext.h"
#include "XEVTDB/EkDbIterators.h"
#include "XEVTOpt/Applications.h"
#include "XEVTOpt/OptionValue.h"
#include "XEVTOpt/XEVTUsrOpt.h"

namespace {

XEVT_PARAM DefaultOf(const EkDbVarIterator& descriptor) {
  XEVT_PARAM parameter{.name = XEVTUsrOpt::Par2Str(descriptor.GetNumber()), .type = descriptor.GetType()};
  switch (parameter.type) {
    case kTypeInteger:
    case kTypeChoice:
    case kTypeLong:
      option_value::StoreInteger(parameter, descriptor.GetDefLongValue());
      break;
    case kTypeFlag:
      option_value::StoreInteger(parameter, descriptor.GetDefBoolValue());
      break;
    case kTypeReal:
    case kTypeText:
    case kTypeLength:
    case kTypeAngle:
    case kTypeArea:
    case kTypePath:
      option_value::StoreText(parameter, ek_text::ToUtf16(descriptor.GetDefValue()));
      break;
    default:
      break;
  }
  return parameter;
}

}  // namespace

void XEVTUsrOpt::GetDefaults() {
  ResetAttrVect();
  try {
    EkDbAttributeIterator attributes(ApplicationOf(XEVTContext::GetContext()).DescriptorGroup());
    for (attributes.First(); !attributes.IsEnd(); attributes.Next()) {
      saved_.push_back(working_.emplace_back(XEVT_ATTR{Att2Str(attributes.GetNumber()), {}}));
      EkDbVarIterator parameters(attributes);
      for (parameters.First(); !parameters.IsEnd(); parameters.Next()) {
        saved_.back().parameters.push_back(working_.back().parameters.emplace_back(DefaultOf(parameters)));
      }
    }
  } catch (CDBException* failure) {
    wchar_t message[255];
    failure->GetErrorMessage(message, std::size(message));
    failure->Delete();
  }
}

void XEVTUsrOpt::ResetAttrVect() {
  working_.clear();
  saved_.clear();
}

void XEVTUsrOpt::Copy(std::vector<XEVT_ATTR>& destination, const std::vector<XEVT_ATTR>& source) {
  for (std::size_t at = 0; at < std::min(destination.size(), source.size()); ++at) {
    XEVT_ATTR& to = destination[at];
    const XEVT_ATTR& from = source[at];
    to.name = from.name;
    std::copy_n(from.parameters.begin(), std::min(to.parameters.size(), from.parameters.size()), to.parameters.begin());
  }
}

void XEVTUsrOpt::LoadInContext(XEVTCONTEXT_TYPE context) {
  const XEVTContext scope(context);
  GetDefaults();
  LoadProfile(GetCurrentProfileName());
}
