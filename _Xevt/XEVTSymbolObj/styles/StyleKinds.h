#pragma once

#include <array>
#include <cstdint>
#include <span>

class GzRxClass;
class GzRxObject;
class XevtBaseStyle;

// One of the kinds of style that a drawing stores.
struct StyleKind {
  // Attribute numbers of records; 0, which no record has, fills the rest.
  using Attributes = std::array<std::int32_t, 2>;

  // The records that refer to the drawing's tables, and that a copy into another drawing adjusts.
  struct References {
    Attributes textStyleNames{};
    Attributes linetypeNames{};
    Attributes linetypeIds{};
  };

  std::int32_t number;
  GzRxClass* (*desc)();
  XevtBaseStyle* (*create)();
  const wchar_t* dataKey;  // Of the kind's XevtSymbolData in the style dictionary.
  References references;
};

// By kind index.
std::span<const StyleKind> StyleKinds();
// Null for an unknown index, and for an object that is not such a style.
const StyleKind* StyleKindAt(int index);
const StyleKind* StyleKindOf(const GzRxObject* object);
