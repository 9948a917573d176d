#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "XEVRKemDbEdit/framework/EkItemClass.h"
#include "XEVRKemDbEdit/framework/EkScopes.h"

// Owns one new object, the pending one, until it is written into the drawing or deleted.
class EkItemCreator {
 public:
  // Makes nothing without a working database. Throws Gzad::eOutOfMemory.
  void NewItem();
  // Writes and closes the object. When that fails it stays pending, and the identity is null, as it is with nothing
  // pending. Throws Gzad::eOutOfMemory when a missing sub-dictionary cannot be made.
  GzDbObjectId AppendItem() { return item_ ? Create() : GzDbObjectId(); }
  void DeleteItem() { item_.reset(); }

  // Both are null when nothing is pending.
  GzDbObject* GetItem() const { return item_.get(); }
  EkIData* GetItemData() const { return class_.dataOf(item_.get()); }

 protected:
  explicit EkItemCreator(const EkItemClass& itemClass) : class_(itemClass) {}
  ~EkItemCreator() = default;

  // An object is pending.
  virtual GzDbObjectId Create() = 0;

  // The steps of Create.

  // The sub-dictionary of the pending object's type, made if it is missing, open for write. May hold nothing.
  Opened<GzDbDictionary> OpenTypeDictionary(EkRootDictionary root) const;
  // The prefix and the first number, counting down from the number of entries, that give a free key.
  static std::wstring FreeKey(const GzDbDictionary& dictionary, std::wstring_view prefix);
  // Closes the dictionary, then the object.
  GzDbObjectId Store(Opened<GzDbDictionary> dictionary, std::wstring_view key);

  GzDbObjectId StoreAmongObjects();
  // For an entity.
  GzDbObjectId AppendToModelSpace();

 private:
  const EkItemClass& class_;
  std::unique_ptr<GzDbObject> item_;
};

template <class T>
class EkTItemCreator : public EkItemCreator {
 public:
  EkTItemCreator() : EkItemCreator(kItemClass<T>) {}

  T* GetItem() const { return static_cast<T*>(EkItemCreator::GetItem()); }
};

// Writes into the sub-dictionary of the object's type, under a key "XEVR_<number>".
template <class T>
class EkTObjectCreator : public EkTItemCreator<T> {
 protected:
  GzDbObjectId Create() override { return this->StoreAmongObjects(); }
};

// Appends to the model space of the working database, on the layer of the entity's category.
template <class E>
class EkTEntityCreator : public EkTObjectCreator<E> {
 protected:
  GzDbObjectId Create() override { return this->AppendToModelSpace(); }
};
