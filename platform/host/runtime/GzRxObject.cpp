#include "Tessary/GzRxObject.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "EkCommon/Text.h"
#include "platform/host/Probes.h"
#include "platform/host/runtime/ClassRecords.h"

void* GzHeapOperators::operator new(std::size_t size) noexcept {
  return probes::Refuses(probes::kAllocate) ? nullptr : ::operator new(size, std::nothrow);
}

void GzHeapOperators::operator delete(void* memory) noexcept { ::operator delete(memory); }

GzRxClass* GzRxObject::desc() { return stand_in::ClassRecords::Instance().Root(); }

GzRxClass* GzRxObject::isA() const { return desc(); }

GzRxClass::GzRxClass(std::wstring name, const GzRxClass* parent, Registration registration)
    : name_(std::move(name)), registration_(std::move(registration)) {
  if (parent) lineage_ = parent->lineage_;
  lineage_.push_back(this);
}

GzRxClass* newGzRxClass(const wchar_t* name, const wchar_t* parent, std::int32_t proxyFlags) {
  return newGzRxClass(name, parent, 0, 0, proxyFlags, nullptr, nullptr, nullptr);
}

GzRxClass* newGzRxClass(const wchar_t* name, const wchar_t* parent, std::int32_t drawingVersion,
                        std::int32_t maintenanceRelease, std::int32_t proxyFlags, GzRxClass::Constructor constructor,
                        const wchar_t* lqfName, const wchar_t* appName, GzRxClass::AppNameCallback appNameCallback) {
  stand_in::ClassRecords& records = stand_in::ClassRecords::Instance();
  const GzRxClass* parentRecord = name && parent ? records.Find(parent) : nullptr;
  if (!parentRecord) return nullptr;
  probes::Trace("newGzRxClass", name);
  return records.Add(name, parentRecord,
                     {drawingVersion, maintenanceRelease, proxyFlags, constructor, lqfName ? lqfName : L"",
                      appName ? appName : L"", appNameCallback});
}

void deleteGzRxClass(const GzRxClass* record) {
  stand_in::ClassRecords& records = stand_in::ClassRecords::Instance();
  if (record && records.Find(record->name()) == record) records.Dictionary().remove(record->name());
}

void gzrxAbort(const wchar_t* message) {
  std::fprintf(stderr, "%s\n", ek_text::ToUtf8(message ? message : L"").c_str());
  std::abort();
}
