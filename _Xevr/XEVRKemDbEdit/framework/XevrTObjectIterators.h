#pragma once

#include "XEVRKemDbEdit/framework/EkBaseManipulator.h"
#include "XEVRKemDbEdit/framework/EkItemClass.h"
#include "XEVRKemDbEdit/framework/XevrIdIterator.h"

// The objects in the sub-dictionary of T, opened one at a time: every GetCurrent gives back the previous item and opens
// the current one anew. An entry that does not open as a T yields a default T, whose identity is null.
template <class T>
class XevrTTypeDictionaryIterator : public XevrIteratorBase<T> {
 public:
  // The root dictionary is needed only here, and may be null.
  XevrTTypeDictionaryIterator(const GzDbDictionary* root, GzDb::OpenMode mode)
      : ids_(OpenSubDictionary(root, TypeNameOf<T>())), mode_(mode) {}

  bool HasCurrent() final { return ids_.HasCurrent(); }
  T* GetCurrent() final { return OpenCurrent(); }

  // Gives back the current item and the sub-dictionary; there are no items afterwards.
  void ReleaseAll() {
    CloseCurrent();
    ReleaseDictionary();
  }
  // Closes the sub-dictionary alone; there are no items afterwards.
  void ReleaseDictionary() { ids_.ReleaseDictionary(); }

 private:
  void Rewind() final { ids_.First(); }
  void Step() final { ids_.Next(); }

  T* OpenCurrent() {
    holder_.SetObjectId(*ids_.GetCurrent());
    T* item = holder_.OpenItem(mode_);
    return item ? item : &defaultItem_;
  }
  void CloseCurrent() { holder_.CloseObjects(); }

  XevrTypeIdIterator ids_;
  T defaultItem_;
  GzDb::OpenMode mode_;
  EkTElementItemManipulator<T> holder_;  // Last, so that the item is closed before its dictionary.
};

// The objects of type T in the working drawing.
template <class T, EkRootDictionary Root = EkRootDictionary::kObjects>
class XevrTObjectIterator : public XevrTTypeDictionaryIterator<T> {
 public:
  explicit XevrTObjectIterator(GzDb::OpenMode mode)
      : XevrTTypeDictionaryIterator<T>(EkRootDictionaryScope(Root).Get(), mode) {}
};

// Their identities.
template <class T, EkRootDictionary Root = EkRootDictionary::kObjects>
class XevrTObjectIdIterator : public XevrTypeIdIterator {
 public:
  XevrTObjectIdIterator() : XevrTypeIdIterator(Root, TypeNameOf<T>()) {}
};

// Shows the items of an iterator of class `Inner` as their base class, and has filters of its own for that class.
template <class Inner, class Base>
class XevrTBaseClassIterator final : public XevrIteratorBase<Base> {
 public:
  explicit XevrTBaseClassIterator(GzDb::OpenMode mode) : inner_(mode) {}

  bool HasCurrent() override { return inner_.HasCurrent(); }
  Base* GetCurrent() override { return inner_.GetCurrent(); }

 private:
  void Rewind() override { inner_.First(); }
  void Step() override { inner_.Next(); }

  Inner inner_;
};
