#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Tessary/GzDbObject.h"

class GzDbEntity;

// A named entry of one of the drawing's tables. The name is given before the record is added.
class GZ_API GzDbSymbolTableRecord : public GzDbObject {
  GZ_DECLARE_CLASS(GzDbSymbolTableRecord);

  const wchar_t* name() const { return name_.c_str(); }
  // eAlreadyStored once the record is in a table.
  Gzad::ErrorStatus setName(std::wstring_view name);

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 private:
  std::wstring name_;
};

// A block: owns entities, in the order of appending.
class GZ_API GzDbBlockTableRecord : public GzDbSymbolTableRecord {
  GZ_DECLARE_CLASS(GzDbBlockTableRecord);

  static constexpr std::wstring_view kModelSpace = L"*Model_Space";

  // The block is stored and open for write. The drawing then owns the entity, which the caller closes. On failure the
  // identity is null and the entity is still the caller's.
  Gzad::ErrorStatus appendGzDbEntity(GzDbObjectId& id, GzDbEntity* entity);
  // Those that are not erased.
  std::vector<GzDbObjectId> entityIds() const;

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 private:
  std::vector<GzDbObjectId> entities_;
};

class GZ_API GzDbLayerTableRecord : public GzDbSymbolTableRecord {
  GZ_DECLARE_CLASS(GzDbLayerTableRecord);
};

class GZ_API GzDbDimStyleTableRecord : public GzDbSymbolTableRecord {
  GZ_DECLARE_CLASS(GzDbDimStyleTableRecord);
};

class GZ_API GzDbLinetypeTableRecord : public GzDbSymbolTableRecord {
  GZ_DECLARE_CLASS(GzDbLinetypeTableRecord);

  // One period of the pattern: dashes are positive lengths, gaps negative. Empty for a continuous line.
  const std::vector<double>& dashes() const { return dashes_; }
  void setDashes(std::vector<double> dashes);

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 private:
  std::vector<double> dashes_;
};

class GZ_API GzDbTextStyleTableRecord : public GzDbSymbolTableRecord {
  GZ_DECLARE_CLASS(GzDbTextStyleTableRecord);

  const wchar_t* font() const { return font_.c_str(); }
  void setFont(std::wstring_view font);
  // The font is a file of shapes, not of letters: its name ends in ".shp".
  bool isShapeFile() const { return font_.ends_with(L".shp"); }

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 private:
  std::wstring font_;
};

// Owns records of one class by name, without regard to case. Erased records are left out of everything.
class GZ_API GzDbSymbolTable : public GzDbObject {
  GZ_DECLARE_CLASS(GzDbSymbolTable);

  // eKeyNotFound for a missing name; on failure the result is null.
  Gzad::ErrorStatus getAt(std::wstring_view name, GzDbObjectId& id, bool findErased = false) const;
  template <class Record>
  Gzad::ErrorStatus getAt(std::wstring_view name, Record*& record, GzDb::OpenMode mode, bool openErased = false) const {
    record = nullptr;
    GzDbObjectId id;
    const Gzad::ErrorStatus status = getAt(name, id, openErased);
    return status == Gzad::eOk ? gzdbOpenAs(record, id, mode, openErased) : status;
  }
  bool has(std::wstring_view name) const;
  // In the order of their names.
  std::vector<GzDbObjectId> recordIds() const;

  // As GzDbDictionary::setAt, under the record's name.
  Gzad::ErrorStatus add(GzDbObjectId& id, GzDbSymbolTableRecord* record);

  Gzad::ErrorStatus kpfInFields(GzDbKpfFiler* filer) override;
  Gzad::ErrorStatus kpfOutFields(GzDbKpfFiler* filer) const override;

 protected:
  virtual const GzRxClass* recordClass() const = 0;
  Gzad::ErrorStatus subEraseOwned(GzDbObjectId owned, bool erasing) override;

 private:
  struct Entry {
    std::wstring name;
    GzDbObjectId id;
  };

  std::vector<Entry>::const_iterator position(std::wstring_view name) const;
  void enter(std::wstring_view name, GzDbObjectId id);

  std::vector<Entry> entries_;
};

#define GZ_DECLARE_TABLE(Table)                                              \
  class GZ_API Table : public GzDbSymbolTable {                              \
    GZ_DECLARE_CLASS(Table);                                                 \
    using Record = Table##Record;                                            \
                                                                             \
   protected:                                                                \
    const GzRxClass* recordClass() const override { return Record::desc(); } \
  }

GZ_DECLARE_TABLE(GzDbBlockTable);
GZ_DECLARE_TABLE(GzDbLayerTable);
GZ_DECLARE_TABLE(GzDbLinetypeTable);
GZ_DECLARE_TABLE(GzDbTextStyleTable);
GZ_DECLARE_TABLE(GzDbDimStyleTable);

#undef GZ_DECLARE_TABLE
