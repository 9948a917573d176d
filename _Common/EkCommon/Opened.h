#pragma once

#include <memory>
#include <utility>

#include "Tessary/GzDbDatabase.h"

// Holds a database object of class T open, and closes it at the latest when it is destroyed.
template <class T>
class Opened {
 public:
  Opened() = default;
  // Holds nothing when the object cannot be opened or is not a T.
  Opened(GzDbObjectId id, GzDb::OpenMode mode, bool openErased = false)
      : status_(gzdbOpenAs(object_, id, mode, openErased)) {}
  // Takes over an object that is open already; it may be null.
  explicit Opened(T* object) : object_(object), status_(object ? Gzad::eOk : Gzad::eNotOpen) {}

  Opened(Opened&& other) noexcept : object_(other.Release()), status_(other.status_) {}
  Opened& operator=(Opened&& other) noexcept {
    T* object = other.Release();
    Close();
    object_ = object;
    status_ = other.status_;
    return *this;
  }
  ~Opened() { Close(); }

  explicit operator bool() const { return object_ != nullptr; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  T* Get() const { return object_; }
  // The result of opening.
  Gzad::ErrorStatus Status() const { return status_; }

  void Close() {
    if (T* object = Release()) object->close();
  }
  // The caller closes the object from now on.
  T* Release() { return std::exchange(object_, nullptr); }

 private:
  T* object_ = nullptr;
  Gzad::ErrorStatus status_ = Gzad::eNotOpen;
};

// Stores a new object in a dictionary that is open for write, and holds it open. One that is refused is deleted.
template <class T>
Opened<T> StoreAt(GzDbDictionary& dictionary, std::wstring_view key, std::unique_ptr<T> object) {
  GzDbObjectId id;
  return Opened<T>(dictionary.setAt(key, object.get(), id) == Gzad::eOk ? object.release() : nullptr);
}

// May be null.
inline GzDbDatabase* WorkingDatabase() { return gzdbHostApplicationServices()->workingDatabase(); }
inline GzDbDatabase* OrWorkingDatabase(GzDbDatabase* database) { return database ? database : WorkingDatabase(); }

// The record of that name in one of a drawing's tables, or null. A null database means the working one.
template <class Table>
GzDbObjectId FindRecord(const GzDbDatabase* database, std::wstring_view name) {
  if (!database) database = WorkingDatabase();
  const Opened<Table> table(database ? database->symbolTableId(Table::desc()) : GzDbObjectId(), GzDb::kForRead);
  GzDbObjectId id;
  if (table) table->getAt(name, id);
  return id;
}
