#pragma once

#include <cstdint>
#include <type_traits>

#include "XEVRKemDbEdit/framework/XevrTObjectIterators.h"
#include "XEVRKemDbEditRoot/EkIEdFactory.h"

// The factory that offers nothing.
class EkEdFactory : public EkIEdFactory {
 public:
  EkIDataEditor* CreateEditor(std::int32_t /*mode*/, std::int32_t /*argument*/) override { return nullptr; }
  XevrITypeIterator<EkIData>* CreateDataIterator(std::int32_t /*openMode*/) override { return nullptr; }
  XevrITypeIterator<GzDbObjectId>* CreateIdIterator() override { return nullptr; }
  EkIAssociationCtrl* CreateAssociationCtrl() override { return nullptr; }
};

// The editor modes that most families serve.
inline constexpr std::int32_t kModeWithEntity = 0;
inline constexpr std::int32_t kModeWithoutEntity = 2;

// Offers an editor in every mode. One whose constructor takes a number gets the caller's argument.
template <class Editor>
struct EkInAnyMode {
  static EkIDataEditor* Create(std::int32_t /*mode*/, [[maybe_unused]] std::int32_t argument) {
    if constexpr (std::is_constructible_v<Editor, std::int32_t>) {
      return new Editor(argument);
    } else {
      return new Editor;
    }
  }
};

// Offers an editor in one mode.
template <std::int32_t Mode, class Editor>
struct EkInMode {
  static EkIDataEditor* Create(std::int32_t mode, std::int32_t argument) {
    return mode == Mode ? EkInAnyMode<Editor>::Create(mode, argument) : nullptr;
  }
};

// The factory of the objects of one class: their two iterators, and the editor of the first offer that fits the mode.
template <class Object, class... Offers>
class EkTEdFactory : public EkEdFactory {
 public:
  // The class under whose type number the factory is registered.
  using Key = Object;

  EkIDataEditor* CreateEditor(std::int32_t mode, std::int32_t argument) override {
    EkIDataEditor* editor = nullptr;
    ((editor = editor ? editor : Offers::Create(mode, argument)), ...);
    return editor;
  }

  XevrITypeIterator<EkIData>* CreateDataIterator(std::int32_t openMode) override {
    return new XevrTBaseClassIterator<XevrTObjectIterator<Object>, EkIData>(static_cast<GzDb::OpenMode>(openMode));
  }

  XevrITypeIterator<GzDbObjectId>* CreateIdIterator() override { return new XevrTObjectIdIterator<Object>; }
};
