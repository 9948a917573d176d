#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "XEVTKemRoot/XevtBaseStyle.h"

// One place in a style document's list. It shares a style that is not saved yet with its copies, and names a saved one.
class GZ_API XevtStyleSlot {
 public:
  // Takes the new style over.
  explicit XevtStyleSlot(XevtBaseStyle* style);
  explicit XevtStyleSlot(GzDbObjectId stored);

  // Readable without being opened. Null once the style is erased or its drawing is gone.
  XevtBaseStyle* Get() const;

 private:
  friend class XevtStyleDoc;
  struct Shared;

  std::shared_ptr<Shared> shared_;
};

// The lists of styles, one for each kind, and the way through them.
class GZ_API XevtStyleUtil {
 public:
  virtual void SetDefaultStyles() = 0;
  // Makes the default style of a kind index for the caller to own; null for an unknown index.
  virtual void SetDefaultStyle(XevtBaseStyle** style, int kind) = 0;
  // Fills m_ObjectNames and m_nDictionaryType.
  virtual void SetObjectNames() = 0;
  // Selects the kind with that object number, and its first style.
  virtual void SetCurrentDesc(std::int32_t number) = 0;
  virtual void CreateStyle(std::int32_t number) = 0;
  virtual std::int32_t Num2Desc(int kind) = 0;
  virtual int GetDescCount() = 0;
  virtual ~XevtStyleUtil() = default;

  // Selects a style of the current kind by its user name. Without one, none is selected and the answer is false.
  bool SetCurrentStyl(const XEVTString& name);
  // The selected style, or null. Styles stay the document's.
  XevtBaseStyle* GetStyle() const;
  // The selected style, or null after the last; then selects the next.
  XevtBaseStyle* GetStyleNext();

  int GetCurrentDesc() const { return m_nCurrentDesc; }

 protected:
  // Null when the current kind has no list.
  const std::vector<XevtStyleSlot>* CurrentList() const;

  std::vector<std::vector<XevtStyleSlot>> m_Styles;  // By kind index.
  std::vector<XEVTString> m_ObjectNames;             // By kind index.
  int m_nCurrentDesc = 0;
  int m_nCurrentStyle = 0;
};

// The styles of one drawing: the one that was the working database at ReloadDictionary. They are stored in the system
// dictionary of m_nDictionaryType, in a sub-dictionary for each object name, under their user names.
class GZ_API XevtStyleDoc : public XevtStyleUtil {
 public:
  static constexpr std::int32_t kDictionaryInstance = 2;
  static constexpr wchar_t kDefaultStyleName[] = L"Standard";

  // Builds the lists from the drawing. A kind without stored styles gets an unsaved default named "Standard".
  // False when the dictionary is out of reach; the lists then hold the defaults.
  virtual bool ReadFromDictionary();
  bool ReloadDictionary();

  // Appends a new style, which the document takes over, to the current kind. Where the kind has a style of that name
  // already, an unsaved one is replaced; a saved one is overwritten in modify mode, and else the answer is false.
  bool AddStyle(XevtBaseStyle* style, const XEVTString& name);
  void SetModifyMode(bool modify) { modifyMode_ = modify; }
  // Stores every unsaved style, which keeps its address and gains an identity. False when one could not be stored.
  bool SaveToDictionary();

 protected:
  std::int32_t m_nDictionaryType = 0;
  bool m_bDefaultsOnly = false;

 private:
  GzDbDatabase* Database() const { return root_.database(); }

  GzDbObjectId root_;  // An object of the document's drawing.
  bool modifyMode_ = false;
  std::vector<XevtStyleSlot> replaced_;  // Callers may still hold these.
};
