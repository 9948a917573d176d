#include "XEVTOpt/XEVTUsrOpt.h"

#include <algorithm>

#include "EkCommon/Text.h"
#include "XEVTAppSet/XEVTConfig.h"
#include "XEVTAppSet/XEVTContext.h"
#include "XEVTDB/EkDbIterators.h"
#include "XEVTOpt/Language.h"
#include "XEVTOpt/OptionValue.h"

namespace {

// Moves the cursor to the first record of that name, if there is one.
template <class Record>
bool Seek(const std::vector<Record>& records, const CString& name, std::size_t& cursor) {
  const auto found = std::ranges::find(records, name, &Record::name);
  if (found == records.end()) return false;
  cursor = static_cast<std::size_t>(found - records.begin());
  return true;
}

}  // namespace

CString XEVTUsrOpt::GetPathAndFile(CString& first, CString& second, std::int32_t number) {
  CString answer = CFG()->GetPathAndFile(first.GetBuffer(), second.GetBuffer(), number);
  first.ReleaseBuffer();
  second.ReleaseBuffer();
  return answer;
}

CString XEVTUsrOpt::Att2Str(std::int32_t attribute) {
  return GetObjectMaps(XEVTContext::GetContext())->Num2Att(attribute).View();
}

CString XEVTUsrOpt::Par2Str(std::int32_t parameter) {
  return GetObjectMaps(XEVTContext::GetContext())->Num2Par(parameter).View();
}

XEVT_ATTR* XEVTUsrOpt::CurrentAttribute() {
  return attributeCursor_ < working_.size() ? &working_[attributeCursor_] : nullptr;
}

XEVT_PARAM* XEVTUsrOpt::CurrentParameter() {
  XEVT_ATTR* const attribute = CurrentAttribute();
  if (!attribute || parameterCursor_ >= attribute->parameters.size()) return nullptr;
  return &attribute->parameters[parameterCursor_];
}

void XEVTUsrOpt::ResetPrefAttributes() {
  attributeCursor_ = 0;
  parameterCursor_ = 0;
}

bool XEVTUsrOpt::EnumeratePrefAttrbutes(CString& name) {
  const XEVT_ATTR* const attribute = CurrentAttribute();
  if (!attribute) {
    ResetPrefAttributes();
    return false;
  }
  name = attribute->name;
  ++attributeCursor_;
  return true;
}

bool XEVTUsrOpt::EnumerateCurrentAttrParameters(CString& name) {
  const XEVT_PARAM* const parameter = CurrentParameter();
  if (!parameter) {
    parameterCursor_ = 0;
    return false;
  }
  name = parameter->name;
  ++parameterCursor_;
  return true;
}

bool XEVTUsrOpt::EnumerateAttrParameters(const CString& attribute, CString& name) {
  parameterCursor_ = 0;
  return SetCurrentAttribute(attribute) && EnumerateCurrentAttrParameters(name);
}

bool XEVTUsrOpt::EnumerateAttrParameters(std::int32_t attribute, CString& name) {
  return EnumerateAttrParameters(Att2Str(attribute), name);
}

bool XEVTUsrOpt::SetCurrentAttribute(const CString& name) {
  if (!Seek(working_, name, attributeCursor_)) return false;
  parameterCursor_ = 0;
  return true;
}

bool XEVTUsrOpt::SetCurrentAttribute(std::int32_t attribute) { return SetCurrentAttribute(Att2Str(attribute)); }

bool XEVTUsrOpt::SetCurrentParameter(const CString& name) {
  const XEVT_ATTR* const attribute = CurrentAttribute();
  return attribute && Seek(attribute->parameters, name, parameterCursor_);
}

bool XEVTUsrOpt::SetCurrentParameter(std::int32_t parameter) { return SetCurrentParameter(Par2Str(parameter)); }

bool XEVTUsrOpt::GetCurrentValue(std::uint32_t& type, XEVT_DATA& data, std::uint32_t& length) {
  const XEVT_PARAM* const parameter = CurrentParameter();
  if (!parameter) return false;
  type = parameter->type;
  length = parameter->length;
  std::copy_n(parameter->data.bytes, option_value::ByteCount(parameter->type, parameter->length), data.bytes);
  return true;
}

bool XEVTUsrOpt::SetCurrentValue(std::uint32_t type, XEVT_DATA data, std::uint32_t length) {
  XEVT_PARAM* const parameter = CurrentParameter();
  const std::size_t byteCount = option_value::ByteCount(type, length);
  if (!parameter || byteCount > sizeof(XEVT_DATA)) return false;
  parameter->type = type;
  parameter->length = length;
  parameter->data = {};
  std::copy_n(data.bytes, byteCount, parameter->data.bytes);
  return true;
}

bool XEVTUsrOpt::GetParameterValue(const CString& attribute, const CString& parameter, std::uint32_t& type,
                                   XEVT_DATA& data, std::uint32_t& length) {
  return SetCurrentAttribute(attribute) && SetCurrentParameter(parameter) && GetCurrentValue(type, data, length);
}

bool XEVTUsrOpt::GetParameterValue(std::int32_t attribute, std::int32_t parameter, std::uint32_t& type, XEVT_DATA& data,
                                   std::uint32_t& length) {
  return GetParameterValue(Att2Str(attribute), Par2Str(parameter), type, data, length);
}

bool XEVTUsrOpt::SetParameterValue(const CString& attribute, const CString& parameter, std::uint32_t type,
                                   XEVT_DATA data, std::uint32_t length) {
  return SetCurrentAttribute(attribute) && SetCurrentParameter(parameter) && SetCurrentValue(type, data, length);
}

bool XEVTUsrOpt::SetParameterValue(std::int32_t attribute, std::int32_t parameter, std::uint32_t type, XEVT_DATA data,
                                   std::uint32_t length) {
  return SetParameterValue(Att2Str(attribute), Par2Str(parameter), type, data, length);
}

bool XEVTUsrOpt::GetParameterValue(std::int32_t attribute, std::int32_t parameter, CString& text) {
  return SetAttr(attribute) && GetVal(parameter, text);
}

bool XEVTUsrOpt::GetParameterValue(std::int32_t attribute, std::int32_t parameter, std::int32_t& value) {
  return SetAttr(attribute) && GetVal(parameter, value);
}

bool XEVTUsrOpt::SetParameterValue(std::int32_t attribute, std::int32_t parameter, const CString& text) {
  return SetAttr(attribute) && SetVal(parameter, text);
}

bool XEVTUsrOpt::SetParameterValue(std::int32_t attribute, std::int32_t parameter, std::int32_t value) {
  return SetAttr(attribute) && SetInteger(parameter, value);
}

bool XEVTUsrOpt::GetVal(std::int32_t parameter, CString& text) {
  if (!SetCurrentParameter(parameter) || CurrentParameter()->type != kTypeText) return false;
  text = option_value::TextOf(*CurrentParameter());
  return true;
}

bool XEVTUsrOpt::GetVal(std::int32_t parameter, std::int32_t& value) {
  if (!SetCurrentParameter(parameter) || !option_value::IsInteger(CurrentParameter()->type)) return false;
  value = CurrentParameter()->data.integer;
  return true;
}

bool XEVTUsrOpt::SetVal(std::int32_t parameter, const CString& text) {
  const std::u16string units = ek_text::ToUtf16(text);
  if (!SetCurrentParameter(parameter) || units.size() > option_value::kMostCharacters) return false;
  CurrentParameter()->type = kTypeText;
  option_value::StoreText(*CurrentParameter(), units);
  return true;
}

bool XEVTUsrOpt::SetVal(std::int32_t parameter, std::int32_t value) {
  if (!SetInteger(parameter, value)) return false;
  PropagateLanguage(parameter, value);
  return true;
}

bool XEVTUsrOpt::SetInteger(std::int32_t parameter, std::int32_t value) {
  return SetCurrentParameter(parameter) && SetCurrentValue(kTypeLong, {.integer = value}, sizeof(value));
}

void XEVTUsrOpt::Register(XEVTOptionsUser* user) {
  if (!user || std::ranges::find(users_, user) != users_.end()) return;
  user->context_ = XEVTContext::GetContext();
  users_.push_back(user);
}

void XEVTUsrOpt::Unregister(XEVTOptionsUser* user) { std::erase(users_, user); }

void XEVTUsrOpt::ReinitRegisteredUsers() {
  const std::size_t count = users_.size();
  for (std::size_t at = 0; at < std::min(count, users_.size()); ++at) users_[at]->Reinit();
}
