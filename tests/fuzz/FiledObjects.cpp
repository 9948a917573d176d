#include "tests/fuzz/FiledObjects.h"

#include "EkCommon/ClassRegistration.h"
#include "EkCommon/Opened.h"
#include "app/sample/Sample.h"

std::vector<const GzRxClass*> FiledClasses() {
  std::vector<const GzRxClass*> classes;
  for (const std::wstring& name : GzRxDictionary::cast(gzrxSysRegistry()->at(GzRx::kClassDictionary))->names()) {
    const GzRxClass* record = ek_class::Find(name.c_str());
    if (record->isDerivedFrom(GzDbObject::desc()) && record->registration().constructor) classes.push_back(record);
  }
  return classes;
}

std::vector<std::function<void()>> SampleSteps() { return {Reinforce, DrawPlan, StoreStyles}; }

void ForEachSpecimen(const GzDbDatabase& drawing, const std::function<void(const GzDbObject&)>& visit) {
  for (const GzRxClass* record : FiledClasses()) {
    const std::unique_ptr<GzDbObject> object(GzDbObject::cast(record->create()));
    visit(*object);
  }
  for (const GzDbObjectId id : drawing.objectIds()) visit(*Opened<GzDbObject>(id, GzDb::kForRead));
}
