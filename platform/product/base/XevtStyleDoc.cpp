#include "XEVTKemRoot/XevtStyleDoc.h"

#include <algorithm>
#include <utility>

#include "XEVTAppSet/XEVTSTDictionary.h"
#include "platform/host/Probes.h"
#include "platform/product/SubDictionary.h"

struct XevtStyleSlot::Shared {
  XevtBaseStyle* style = nullptr;
  std::unique_ptr<XevtBaseStyle> unsaved;
  GzDbObjectId id;
};

namespace {

auto Named(const XEVTString& name) {
  return [&name](const XevtStyleSlot& slot) { return slot.Get() && slot.Get()->GetUserName() == name; };
}

GzDbObjectId StyleDictionary(GzDbDatabase* database, std::int32_t type) {
  const Opened<GzDbDictionary> dictionary(
      XEVTGetDict(XEVTSTDictionary::desc(), type, GzDb::kForRead, XevtStyleDoc::kDictionaryInstance, database));
  return dictionary ? dictionary->objectId() : GzDbObjectId();
}

// Appends the stored styles of one kind; false when some are out of reach.
bool ReadKind(const GzDbDictionary& kinds, const XEVTString& objectName, std::vector<XevtStyleSlot>& list) {
  GzDbObjectId id;
  if (kinds.getAt(objectName, id) != Gzad::eOk) return true;
  const Opened<GzDbDictionary> styles(id, GzDb::kForRead);
  if (!styles) return false;
  bool complete = true;
  for (GzDbDictionaryIterator entry(*styles); !entry.done(); entry.next()) {
    const XevtStyleSlot slot(entry.objectId());
    if (slot.Get()) list.push_back(slot);
    complete &= slot.Get() != nullptr;
  }
  return complete;
}

}  // namespace

XevtStyleSlot::XevtStyleSlot(XevtBaseStyle* style) : shared_(std::make_shared<Shared>()) {
  shared_->style = style;
  shared_->unsaved.reset(style);
}

XevtStyleSlot::XevtStyleSlot(GzDbObjectId stored) : shared_(std::make_shared<Shared>()) {
  const Opened<XevtBaseStyle> style(stored, GzDb::kForRead);
  if (!style) return;
  style->keepReadable();
  shared_->style = style.Get();
  shared_->id = stored;
}

XevtBaseStyle* XevtStyleSlot::Get() const {
  return shared_->unsaved || (shared_->id.isValid() && !shared_->id.isErased()) ? shared_->style : nullptr;
}

const std::vector<XevtStyleSlot>* XevtStyleUtil::CurrentList() const {
  return static_cast<std::size_t>(m_nCurrentDesc) < m_Styles.size() ? &m_Styles[m_nCurrentDesc] : nullptr;
}

bool XevtStyleUtil::SetCurrentStyl(const XEVTString& name) {
  probes::Trace("SetCurrentStyl", name.View());
  const std::vector<XevtStyleSlot>* list = CurrentList();
  if (!list) return false;
  const auto slot = std::ranges::find_if(*list, Named(name));
  m_nCurrentStyle = slot == list->end() ? -1 : static_cast<int>(slot - list->begin());
  return m_nCurrentStyle >= 0;
}

XevtBaseStyle* XevtStyleUtil::GetStyle() const {
  const std::vector<XevtStyleSlot>* list = CurrentList();
  return list && static_cast<std::size_t>(m_nCurrentStyle) < list->size() ? (*list)[m_nCurrentStyle].Get() : nullptr;
}

XevtBaseStyle* XevtStyleUtil::GetStyleNext() {
  const std::vector<XevtStyleSlot>* list = CurrentList();
  while (list && static_cast<std::size_t>(m_nCurrentStyle) < list->size()) {
    if (XevtBaseStyle* style = (*list)[m_nCurrentStyle++].Get()) return style;
  }
  return nullptr;
}

bool XevtStyleDoc::ReloadDictionary() {
  const GzDbDatabase* database = WorkingDatabase();
  root_ = database ? database->namedObjectsDictionaryId() : GzDbObjectId();
  return ReadFromDictionary();
}

bool XevtStyleDoc::ReadFromDictionary() {
  m_Styles.assign(m_ObjectNames.size(), {});
  m_nCurrentStyle = 0;
  m_bDefaultsOnly = false;
  const Opened<GzDbDictionary> kinds(StyleDictionary(Database(), m_nDictionaryType), GzDb::kForRead);
  bool complete = static_cast<bool>(kinds);
  for (std::size_t kind = 0; kind < m_Styles.size(); ++kind) {
    if (kinds) complete &= ReadKind(*kinds, m_ObjectNames[kind], m_Styles[kind]);
    if (!m_Styles[kind].empty()) continue;
    XevtBaseStyle* style = nullptr;
    SetDefaultStyle(&style, static_cast<int>(kind));
    if (style) m_Styles[kind].emplace_back(style).Get()->SetUserName(kDefaultStyleName);
  }
  return complete;
}

bool XevtStyleDoc::AddStyle(XevtBaseStyle* style, const XEVTString& name) {
  const XevtStyleSlot added(style);
  if (!style || name.IsEmpty() || !CurrentList()) return false;
  style->SetUserName(name);

  std::vector<XevtStyleSlot>& list = m_Styles[m_nCurrentDesc];
  const auto present = std::ranges::find_if(list, Named(name));
  if (present == list.end()) {
    list.push_back(added);
    return true;
  }
  if (present->shared_->unsaved) {
    replaced_.push_back(std::exchange(*present, added));
    return true;
  }
  if (!modifyMode_) return false;
  const Opened<XevtBaseStyle> stored(present->shared_->id, GzDb::kForWrite);
  return stored && stored->copyFrom(*style) == Gzad::eOk;
}

bool XevtStyleDoc::SaveToDictionary() {
  const GzDbObjectId kinds = StyleDictionary(Database(), m_nDictionaryType);
  const auto save = [kinds](const XEVTString& objectName, XevtStyleSlot::Shared& slot) {
    const Opened<GzDbDictionary> styles(stand_in::SubDictionary(kinds, objectName), GzDb::kForWrite);
    if (!styles || styles->setAt(slot.style->GetUserName(), slot.style, slot.id) != Gzad::eOk) return false;
    const Opened<XevtBaseStyle> stored(slot.unsaved.release());
    stored->keepReadable();
    return true;
  };

  bool complete = true;
  for (std::size_t kind = 0; kind < std::min(m_Styles.size(), m_ObjectNames.size()); ++kind) {
    for (const XevtStyleSlot& slot : m_Styles[kind]) {
      if (slot.shared_->unsaved) complete &= save(m_ObjectNames[kind], *slot.shared_);
    }
  }
  return complete;
}
