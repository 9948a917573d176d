#include "XEVRStyles/StylDescDoc.h"

#include <algorithm>
#include <map>

#include "EkCommon/Opened.h"
#include "platform/host/Host.h"
#include "platform/host/Probes.h"

namespace {

constexpr std::int32_t kDescriptionStylesDictionary = 5;
constexpr std::int32_t kTableStylesDictionary = 6;

#define XEVR_KIND(Class, Parent, name, number) {Class::desc, name, number},
constexpr StylDescDoc::Kind kDescriptionKinds[] = {XEVR_DESCRIPTION_STYLES(XEVR_KIND)};
constexpr StylDescDoc::Kind kTableKinds[] = {XEVR_TABLE_STYLES(XEVR_KIND)};

// One document for each drawing, read when it is first asked for.
template <class Document>
class Documents final : public GzDbDatabaseReactor {
 public:
  Document* OfWorkingDatabase() {
    const auto [entry, added] = documents_.try_emplace(WorkingDatabase());
    if (added) entry->second.ReloadDictionary();
    return &entry->second;
  }

  void Start() { gzdbHostApplicationServices()->addReactor(this); }
  void Stop() {
    gzdbHostApplicationServices()->removeReactor(this);
    documents_.clear();
  }

  void databaseToBeDestroyed(GzDbDatabase* database) override { documents_.erase(database); }

 private:
  std::map<const GzDbDatabase*, Document> documents_;
};

Documents<StylDescDocBars> descriptionStyles;
Documents<StylDescDocTables> tableStyles;

const stand_in::Component kComponent(
    [] {
      descriptionStyles.Start();
      tableStyles.Start();
    },
    [] {
      descriptionStyles.Stop();
      tableStyles.Stop();
    });

}  // namespace

StylDescDoc::StylDescDoc(std::span<const Kind> kinds, std::int32_t dictionaryType) : kinds_(kinds) {
  m_nDictionaryType = dictionaryType;
  StylDescDoc::SetObjectNames();
}

void StylDescDoc::SetDefaultStyles() {
  m_Styles.assign(kinds_.size(), {});
  for (const Kind& kind : kinds_) CreateStyle(kind.number);
}

void StylDescDoc::SetDefaultStyle(XevtBaseStyle** style, int kind) {
  const bool known = kind >= 0 && kind < GetDescCount();
  *style = known ? XevtBaseStyle::cast(kinds_[kind].styleClass()->create()) : nullptr;
}

void StylDescDoc::SetObjectNames() {
  m_ObjectNames.clear();
  for (const Kind& kind : kinds_) m_ObjectNames.emplace_back(kind.name);
}

void StylDescDoc::SetCurrentDesc(std::int32_t number) {
  probes::Trace("SetCurrentDesc", number);
  const auto kind = std::ranges::find(kinds_, number, &Kind::number);
  m_nCurrentDesc = kind == kinds_.end() ? -1 : static_cast<int>(kind - kinds_.begin());
  m_nCurrentStyle = 0;
}

void StylDescDoc::CreateStyle(std::int32_t number) {
  SetCurrentDesc(number);
  XevtBaseStyle* style = nullptr;
  SetDefaultStyle(&style, m_nCurrentDesc);
  AddStyle(style, kDefaultStyleName);
}

std::int32_t StylDescDoc::Num2Desc(int kind) { return kind >= 0 && kind < GetDescCount() ? kinds_[kind].number : -1; }

int StylDescDoc::GetDescCount() { return static_cast<int>(kinds_.size()); }

StylDescDocBars::StylDescDocBars() : StylDescDoc(kDescriptionKinds, kDescriptionStylesDictionary) {}

StylDescDocTables::StylDescDocTables() : StylDescDoc(kTableKinds, kTableStylesDictionary) {}

StylDescDocBars* DESC_BAR() { return descriptionStyles.OfWorkingDatabase(); }

StylDescDocTables* DESC_TAB() { return tableStyles.OfWorkingDatabase(); }
