#include "XEVTDB/EkDbIterators.h"

#include <cwchar>
#include <map>

#include "platform/host/Host.h"
#include "platform/product/options/OptionDescriptors.h"

namespace {

using Group = std::vector<EkDbAttributeDescriptor>;

struct Database {
  std::map<CString, std::shared_ptr<const Group>> groups;
  std::function<void()> beforeStep;
};

Database database;
const stand_in::Component kComponent(nullptr, [] { database = {}; });

void MoveTo(std::size_t& position, std::size_t target) {
  if (database.beforeStep) database.beforeStep();
  position = target;
}

}  // namespace

void stand_in::DescribeOptions(XEVTCONTEXT_TYPE context, const std::wstring& group, Group attributes) {
  XEVTObjectMaps& maps = *GetObjectMaps(context);
  for (const EkDbAttributeDescriptor& attribute : attributes) {
    maps.RegisterAttr(attribute.name, attribute.number);
    for (const EkDbVarDescriptor& parameter : attribute.parameters) maps.RegisterPar(parameter.name, parameter.number);
  }
  database.groups[group] = std::make_shared<const Group>(std::move(attributes));
}

void stand_in::BeforeEachDescriptorStep(std::function<void()> action) { database.beforeStep = std::move(action); }

void CDBException::GetErrorMessage(wchar_t* buffer, std::uint32_t capacity) const {
  if (capacity > 0) buffer[message_.View().copy(buffer, capacity - 1)] = 0;
}

EkDbAttributeIterator::EkDbAttributeIterator(const CString& group) {
  const auto found = database.groups.find(group);
  attributes_ = found != database.groups.end() ? found->second : std::make_shared<const Group>();
}

void EkDbAttributeIterator::First() { MoveTo(position_, 0); }
void EkDbAttributeIterator::Next() { MoveTo(position_, position_ + 1); }
bool EkDbAttributeIterator::IsEnd() const { return position_ >= attributes_->size(); }
std::int32_t EkDbAttributeIterator::GetNumber() const { return Entry().number; }
const EkDbAttributeDescriptor& EkDbAttributeIterator::Entry() const { return attributes_->at(position_); }

void EkDbVarIterator::First() { MoveTo(position_, 0); }
void EkDbVarIterator::Next() { MoveTo(position_, position_ + 1); }
bool EkDbVarIterator::IsEnd() const { return attribute_.IsEnd() || position_ >= attribute_.Entry().parameters.size(); }
std::int32_t EkDbVarIterator::GetNumber() const { return Entry().number; }
DATA_TYPE EkDbVarIterator::GetType() const { return Entry().type; }
CString EkDbVarIterator::GetDefValue() const { return Entry().defaultValue; }
bool EkDbVarIterator::GetDefBoolValue() const { return GetDefLongValue() != 0; }
const EkDbVarDescriptor& EkDbVarIterator::Entry() const { return attribute_.Entry().parameters.at(position_); }

std::int32_t EkDbVarIterator::GetDefLongValue() const {
  return static_cast<std::int32_t>(std::wcstol(Entry().defaultValue.c_str(), nullptr, 10));
}
