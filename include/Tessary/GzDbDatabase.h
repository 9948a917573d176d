#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tessary/GzDbDictionary.h"
#include "Tessary/GzDbSymbolTable.h"

namespace stand_in {
class DrawingFile;
}

// A drawing: owns every object stored in it. A new one has the block "*Model_Space", the layer "0", the line type
// "Continuous", and a text style and a dimension style "Standard".
class GZ_API GzDbDatabase {
 public:
  GzDbDatabase();
  GzDbDatabase(const GzDbDatabase&) = delete;
  GzDbDatabase& operator=(const GzDbDatabase&) = delete;
  // When this is the working database, there is none afterwards.
  ~GzDbDatabase();

  // The whole drawing, or a failure and null. An object whose class is unknown or newer becomes a GzDbProxyObject.
  static Gzad::ErrorStatus load(const std::filesystem::path& file, std::unique_ptr<GzDbDatabase>& drawing);
  // Replaces the file in one step, or leaves it as it was. eInUse while an object is open for write.
  Gzad::ErrorStatus saveAs(const std::filesystem::path& file) const;

  // Opens the table of that class: GzDbBlockTable, GzDbLayerTable and so on.
  template <class Table>
  Gzad::ErrorStatus getSymbolTable(Table*& table, GzDb::OpenMode mode) const {
    return gzdbOpenAs(table, symbolTableId(Table::desc()), mode);
  }
  GzDbObjectId symbolTableId(const GzRxClass* tableClass) const;

  // The root of all dictionaries.
  GzDbObjectId namedObjectsDictionaryId() const;
  GzDbObjectId modelSpaceId() const;
  GzDbObjectId defaultLayerId() const;
  GzDbObjectId continuousLinetypeId() const;
  GzDbObjectId standardTextStyleId() const;
  GzDbObjectId currentDimStyleId() const;
  // The root dictionary's entry of that key; null in a new drawing.
  static constexpr std::wstring_view kCurrentMaterial = L"CURRENT_MATERIAL";
  GzDbObjectId currentMaterialId() const;

  // Every object that is not erased, in the order of storing.
  std::vector<GzDbObjectId> objectIds() const;

  // Numeric settings by name, saved with the drawing.
  double variable(std::wstring_view name, double fallback) const;
  void setVariable(std::wstring_view name, double value);

  bool orthoMode() const { return variable(L"ORTHO", 0) != 0; }
  void setOrthoMode(bool on) { setVariable(L"ORTHO", on); }
  double ltscale() const { return variable(L"LTSCALE", 1); }
  void setLtscale(double scale) { setVariable(L"LTSCALE", scale); }

 private:
  friend class stand_in::DrawingFile;
  friend class stand_in::ObjectAccess;
  struct Empty {};

  explicit GzDbDatabase(Empty);
  bool hasFixedObjects() const;

  std::vector<std::unique_ptr<GzDbObject>> objects_;  // By handle less one; null where the file had a gap.
  std::map<std::wstring, double, std::less<>> variables_;
};

// Stands for an object that was loaded while its class was unknown, or known in an older version only. It keeps the
// object's bytes, and is saved as that object.
class GZ_API GzDbProxyObject : public GzDbObject {
  GZ_DECLARE_CLASS(GzDbProxyObject);

  GzDbProxyObject(std::wstring className, std::string bytes)
      : className_(std::move(className)), bytes_(std::move(bytes)) {}

  const std::wstring& originalClassName() const { return className_; }
  const std::string& bytes() const { return bytes_; }

 private:
  std::wstring className_;
  std::string bytes_;
};

// For those who keep something per drawing.
class GZ_API GzDbDatabaseReactor {
 public:
  virtual ~GzDbDatabaseReactor() = default;
  // The drawing's objects are still there.
  virtual void databaseToBeDestroyed(GzDbDatabase* database) = 0;
};

class GZ_API GzDbHostApplicationServices {
 public:
  // May be null. Not owned.
  GzDbDatabase* workingDatabase() const { return working_; }
  void setWorkingDatabase(GzDbDatabase* database) { working_ = database; }

  // Reactors are not owned, and hear of every drawing.
  void addReactor(GzDbDatabaseReactor* reactor);
  void removeReactor(GzDbDatabaseReactor* reactor);

 private:
  friend class GzDbDatabase;

  GzDbDatabase* working_ = nullptr;
  std::vector<GzDbDatabaseReactor*> reactors_;
};

// Never null.
GZ_API GzDbHostApplicationServices* gzdbHostApplicationServices();
