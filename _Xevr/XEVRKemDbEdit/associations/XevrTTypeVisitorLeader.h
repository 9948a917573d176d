#pragma once

#include <vector>

#include "XEVRKemDbEditRoot/XevrITypeIterator.h"

template <class T>
class XevrIVisitor {
 public:
  virtual void Reset() = 0;
  virtual void Visit(T* item) = 0;

 protected:
  ~XevrIVisitor() = default;
};

// Leads visitors over the items of an iterator, in the order of adding. It owns neither them nor the iterator.
template <class T>
class XevrTTypeVisitorLeader {
 public:
  explicit XevrTTypeVisitorLeader(XevrITypeIterator<T>* items) : items_(items) {}

  virtual void AddVisitor(XevrIVisitor<T>* visitor) { visitors_.push_back(visitor); }
  virtual void ClearVisitors() { visitors_.clear(); }

  // Resets the visitors, then shows them every item from the first.
  virtual void Visit() {
    ResetVisitors();
    for (items_->First(); items_->HasCurrent(); items_->Next()) VisitItem(items_->GetCurrent());
  }

  virtual void ResetVisitors() {
    for (XevrIVisitor<T>* visitor : visitors_) visitor->Reset();
  }

  virtual void VisitItem(T* item) {
    for (XevrIVisitor<T>* visitor : visitors_) visitor->Visit(item);
  }

 private:
  XevrITypeIterator<T>* items_;
  std::vector<XevrIVisitor<T>*> visitors_;
};
