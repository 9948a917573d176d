#pragma once

#include <string>
#include <utility>

#include "XEVRKemDbEdit/framework/EkItemCreator.h"

// Writes a new association into the sub-dictionary of its type, under "XEVR_<instance name>"; where that name is empty
// or the key is taken, under "XEVR__<number>". One that is never written is deleted with the creator.
template <class T>
class EkTAssociationCreator final : public EkTObjectCreator<T> {
 private:
  GzDbObjectId Create() override {
    Opened<GzDbDictionary> dictionary = this->OpenTypeDictionary(EkRootDictionary::kAssociations);
    if (!dictionary) return {};
    const XEVTString instance = this->GetItem()->GetInstanceName();
    std::wstring key = std::wstring(L"XEVR_").append(instance.View());
    if (instance.IsEmpty() || dictionary->has(key)) key = this->FreeKey(*dictionary, L"XEVR__");
    return this->Store(std::move(dictionary), key);
  }
};
