#include "XEVRKemDbEdit/framework/XevrIdIterator.h"

#include <utility>

GzDbObjectId* XevrIdIterator::GetCurrent() {
  current_ = HasCurrent() ? entries_->objectId() : GzDbObjectId();
  return &current_;
}

void XevrIdIterator::SetDictionary(const GzDbDictionary* dictionary) {
  dictionary_ = dictionary;
  Rewind();
}

void XevrIdIterator::Rewind() { entries_.reset(dictionary_ ? dictionary_->newIterator() : nullptr); }

void XevrIdIterator::Step() {
  if (HasCurrent()) entries_->next();
}

XevrTypeIdIterator::XevrTypeIdIterator(Opened<GzDbDictionary> dictionary)
    : XevrIdIterator(dictionary.Get()), held_(std::move(dictionary)) {}

XevrTypeIdIterator::XevrTypeIdIterator(EkRootDictionary root, const XEVTString& typeName)
    : XevrTypeIdIterator(OpenTypeDictionary(root, typeName)) {}

void XevrTypeIdIterator::ReleaseDictionary() {
  SetDictionary(nullptr);
  held_.Close();
}

Opened<GzDbDictionary> XevrTypeIdIterator::OpenTypeDictionary(EkRootDictionary root, const XEVTString& typeName) {
  const EkRootDictionaryScope parent(root);
  GzDbDictionary* dictionary = nullptr;
  if (parent.Get()) parent.Get()->getAt(typeName, dictionary, GzDb::kForRead);
  return Opened(dictionary);
}

Opened<GzDbDictionary> OpenSubDictionary(const GzDbDictionary* root, const XEVTString& typeName) {
  GzDbObjectId id;
  if (!root || root->getAt(typeName, id) == Gzad::eKeyNotFound) return {};
  return OpenSubDictionary(id, GzDb::kForRead);
}
