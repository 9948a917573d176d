#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>

#include "EkCommon/KpfFields.h"
#include "XevrDgStyle/XevrDgEnums.h"

// What the parts of a drawing-generation style and their records have in common. They are plain values that live and
// are filed inside the style. Their fields are for the product's drawing generation to interpret; a field without a
// meaning here is named for its type and its position in the record.
//
// Each files a 16-bit version and then its fields. Reading ends at the first failure, at whatever depth, and returns
// it: eNewerVersion for newer data. ScaleObject multiplies those lengths that follow the job's unit, and does not use
// its flag. GetAllGzDbObjectIds adds every identity, null ones too.
#define XEVR_DG_DECLARE_RECORD()                                     \
 private:                                                            \
  static void Fields(auto& filer, auto& self);                       \
                                                                     \
 public:                                                             \
  virtual Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer);        \
  virtual Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const; \
  virtual bool ScaleObject(double factor, bool flag);                \
  virtual void GetAllGzDbObjectIds(std::set<GzDbObjectId>& ids)

// Follows the definition of the class's Fields.
#define XEVR_DG_DEFINE_FILING(Class)                                 \
  Gzad::ErrorStatus Class::kpfInFields(GzDbKpfFiler* filer) {        \
    KpfReader reader(filer);                                         \
    Fields(reader, *this);                                           \
    return reader.Status();                                          \
  }                                                                  \
  Gzad::ErrorStatus Class::kpfOutFields(GzDbKpfFiler* filer) const { \
    KpfWriter writer(filer);                                         \
    Fields(writer, *this);                                           \
    return writer.Status();                                          \
  }                                                                  \
  static_assert(true)

// The whole of a part, which holds nothing but its XevrDgElementRecords.
#define XEVR_DG_DEFINE_PART(Class, version, order)                                                    \
  void Class::Fields(auto& filer, auto& self) {                                                       \
    filer.Version(version);                                                                           \
    for (const XevrDgEnums::ElementType type : order) filer.Field(*self.records_.Find(type));         \
  }                                                                                                   \
  bool Class::ScaleObject(double factor, bool flag) { return records_.ScaleObject(factor, flag); }    \
  void Class::GetAllGzDbObjectIds(std::set<GzDbObjectId>& ids) { records_.GetAllGzDbObjectIds(ids); } \
  XEVR_DG_DEFINE_FILING(Class)

// A fixed number of records that are scaled and searched together.
template <class Record, std::size_t kCount>
struct XevrDgRecords : std::array<Record, kCount> {
  // The first record stands in for an index that is out of range.
  const Record& AtOrFirst(std::int32_t index) const { return (*this)[Has(index) ? index : 0]; }
  Record& AtOrFirst(std::int32_t index) { return (*this)[Has(index) ? index : 0]; }

  bool ScaleObject(double factor, bool flag) {
    bool scaled = true;
    for (Record& record : *this) scaled &= record.ScaleObject(factor, flag);
    return scaled;
  }

  void GetAllGzDbObjectIds(std::set<GzDbObjectId>& ids) {
    for (Record& record : *this) record.GetAllGzDbObjectIds(ids);
  }

 private:
  static bool Has(std::int32_t index) { return static_cast<std::size_t>(index) < kCount; }
};

// One record for each element type.
template <class Record>
struct XevrDgElementRecords : XevrDgRecords<Record, XevrDgEnums::kWallFirst.size()> {
  // Null for a value that is not one of the element types.
  const Record* Find(XevrDgEnums::ElementType type) const {
    const std::size_t index = std::ranges::find(XevrDgEnums::kWallFirst, type) - XevrDgEnums::kWallFirst.begin();
    return index < this->size() ? &(*this)[index] : nullptr;
  }
  Record* Find(XevrDgEnums::ElementType type) { return const_cast<Record*>(std::as_const(*this).Find(type)); }
};
