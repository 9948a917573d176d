#pragma once

#include <cstdint>
#include <span>

#include "XEVRStyles/XevrStyles.h"
#include "XEVTKemRoot/XevtStyleDoc.h"

// A style document with one kind for each row of a style table. A number that is no kind selects nothing.
class GZ_API StylDescDoc : public XevtStyleDoc {
 public:
  struct Kind {
    GzRxClass* (*styleClass)();
    const wchar_t* name;
    std::int32_t number;
  };

  void SetDefaultStyles() override;
  void SetDefaultStyle(XevtBaseStyle** style, int kind) override;
  void SetObjectNames() override;
  void SetCurrentDesc(std::int32_t number) override;
  void CreateStyle(std::int32_t number) override;
  std::int32_t Num2Desc(int kind) override;
  int GetDescCount() override;

 protected:
  StylDescDoc(std::span<const Kind> kinds, std::int32_t dictionaryType);

 private:
  std::span<const Kind> kinds_;
};

class GZ_API StylDescDocBars final : public StylDescDoc {
 public:
  StylDescDocBars();
};

class GZ_API StylDescDocTables final : public StylDescDoc {
 public:
  StylDescDocTables();
};

// The description styles and the table styles of the working database; a document lives as long as its drawing.
// Never null: without a working database they hold the defaults.
GZ_API StylDescDocBars* DESC_BAR();
GZ_API StylDescDocTables* DESC_TAB();
