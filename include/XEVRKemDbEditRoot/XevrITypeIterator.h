#pragma once

#include "Tessary/Gzad.h"

// Decides which items an iterator stops at.
template <class Item>
class GZ_API XevrIFilter {
 public:
  virtual bool Accept(Item* item) = 0;

 protected:
  ~XevrIFilter() = default;
};

// Walks the objects of one type, passing over those that a filter refuses.
template <class Item>
class GZ_API XevrITypeIterator {
 public:
  virtual ~XevrITypeIterator() = default;

  virtual XevrITypeIterator* First() = 0;
  virtual bool HasCurrent() = 0;
  virtual XevrITypeIterator* Next() = 0;
  // Only while HasCurrent. The item is valid until the next GetCurrent, First, Next or AddFilter.
  virtual Item* GetCurrent() = 0;
  virtual Item* GetCurrentItem() = 0;
  // The filter stays the caller's. Moves on at once as far as the filters demand.
  virtual XevrITypeIterator* AddFilter(XevrIFilter<Item>* filter) = 0;
  virtual void ClearFilters() = 0;
};
