#pragma once

#include <cstddef>
#include <cstdint>

#include "EkCommon/ClassRegistration.h"
#include "EkCommon/KpfFields.h"
#include "XEVXDbBase/XevxDbObject.h"
#include "XEVXStyles/XevxTdNumbers.h"

// What the classes of the template drawings have in common. Only the template drawing and its dictionary are stored in
// a drawing; the others are members of them. Their values are for the formwork application to interpret, so a member
// without a meaning here is named for its type and its position.
//
// In the drawing format each files its base's data, a 16-bit version and its members. Reading ends at the first
// failure, at whatever depth, and returns it: eNewerVersion for newer data. What older data lacks keeps its value
// unless the class says otherwise. In the interchange format they file nothing, and succeed.
#define XEVX_DECLARE_TD_CLASS(Class)                                                           \
 private:                                                                                      \
  static void Fields(auto& filer, auto& self);                                                 \
  EK_DECLARE_FILED_CLASS(Class);                                                               \
  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;                                 \
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;                          \
  Gzad::ErrorStatus lqfInFields(GzDbLqfFiler* /*filer*/) override { return Gzad::eOk; }        \
  Gzad::ErrorStatus lqfOutFields(GzDbLqfFiler* /*filer*/) const override { return Gzad::eOk; } \
  static_assert(true)

// The same for an XevxDbObject. A new one has the fields that RegisterFields gave the class as the module started, and
// offers them as the attribute kAttFields. Any other attribute is what the class's FindMember gives.
#define XEVX_DECLARE_TD_OBJECT(Class)                                     \
 private:                                                                 \
  EkIAttribute* FindMember(std::int32_t attribute);                       \
  XEVX_DECLARE_TD_CLASS(Class);                                           \
  static XevxDbObjectInfo m_DbInfoObject;                                 \
  static void RegisterFields();                                           \
  XevxDbObjectInfo& GetObjectInfo() const override;                       \
  const wchar_t* GetName() const override;                                \
  EkIAttribute* GetAttribute(std::int32_t attribute, int index) override; \
  Class();                                                                \
  Class(const Class&) = default

// These two follow the definition of the class's Fields.
#define XEVX_DEFINE_TD_CLASS(Class, Parent, name)                    \
  Gzad::ErrorStatus Class::kpfInFields(GzDbKpfFiler* filer) {        \
    assertWriteEnabled();                                            \
    KpfReader reader(filer, Parent::kpfInFields(filer));             \
    Fields(reader, *this);                                           \
    return reader.Status();                                          \
  }                                                                  \
  Gzad::ErrorStatus Class::kpfOutFields(GzDbKpfFiler* filer) const { \
    assertReadEnabled();                                             \
    KpfWriter writer(filer, Parent::kpfOutFields(filer));            \
    Fields(writer, *this);                                           \
    return writer.Status();                                          \
  }                                                                  \
  EK_DEFINE_FILED_CLASS(Class, Parent, xevx_td::Quoted(name).c_str(), L"XevxStyles")

#define XEVX_DEFINE_TD_OBJECT(Class, object)                                           \
  XevxDbObjectInfo Class::m_DbInfoObject;                                              \
  Class::Class() { Init(m_DbInfoObject); }                                             \
  XevxDbObjectInfo& Class::GetObjectInfo() const { return m_DbInfoObject; }            \
  const wchar_t* Class::GetName() const { return xevx_td::ObjectName(object.number); } \
  EkIAttribute* Class::GetAttribute(std::int32_t attribute, int index) {               \
    if (attribute == xevx_td::kAttFields) return this;                                 \
    EkIAttribute* member = FindMember(attribute);                                      \
    return member ? member : XevxDbObject::GetAttribute(attribute, index);             \
  }                                                                                    \
  XEVX_DEFINE_TD_CLASS(Class, XevxDbObject, object.name)

namespace xevx_td {

// The quote characters are part of every interchange name.
XEVTString Quoted(const wchar_t* name);
// What the formwork application's object maps call that number.
const wchar_t* ObjectName(std::int32_t number);

// One row of the order in which slots are filed.
struct FiledSlot {
  std::size_t slot;
  std::int16_t sinceVersion;
};

template <class Records>
bool MultiplyAll(Records& records, double factor) {
  bool multiplied = true;
  for (auto& record : records) multiplied &= record.MultipleValues(factor);
  return multiplied;
}

}  // namespace xevx_td
