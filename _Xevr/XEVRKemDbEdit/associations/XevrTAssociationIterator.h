#pragma once

#include "XEVRKemDbEdit/framework/XevrTObjectIterators.h"

// The associations of type T in the working drawing, opened one at a time.
template <class T>
class XevrTAssociationIterator final : public XevrTObjectIterator<T, EkRootDictionary::kAssociations> {
 public:
  using XevrTObjectIterator<T, EkRootDictionary::kAssociations>::XevrTObjectIterator;

  // Gives back the current association and the sub-dictionary, so that either can be opened for write.
  void Close() { this->ReleaseAll(); }
};

// Their identities.
template <class T>
using XevrTAssociationIdIterator = XevrTObjectIdIterator<T, EkRootDictionary::kAssociations>;
