#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "XEVRKemDbEdit/framework/EkEdFactory.h"
#include "XEVRReinf/XevrClasses.h"
#include "platform/reinforcement/Probes.h"
#include "tests/support/HostTest.h"

using EditorPtr = std::unique_ptr<EkIDataEditor>;
using DataIteratorPtr = std::unique_ptr<XevrITypeIterator<EkIData>>;
using IdIteratorPtr = std::unique_ptr<XevrITypeIterator<GzDbObjectId>>;
using Ids = std::vector<GzDbObjectId>;
using Lines = std::vector<std::string>;

// A host with the editing module loaded. A test also fails when it leaves anything borrowed or a bracket open.
// Kinds are named by type number: TypeNumberOf<XevrReSurface>().
class EditingTest : public HostTest {
 protected:
  static constexpr wchar_t kModule[] = L"XEVRKemDbEdit.kem";

  EditingTest();
  ~EditingTest() override;

  // Throws when the number has no factory.
  static EkIEdFactory& Factory(std::int32_t type);
  static EditorPtr NewEditor(std::int32_t type, std::int32_t mode = kModeWithEntity, std::int32_t argument = 0);
  // An editor after InitNew.
  static EditorPtr Begin(std::int32_t type, std::int32_t mode = kModeWithEntity, std::int32_t argument = 0);
  // Writes a new element whose object holds the mark.
  static GzDbObjectId Create(std::int32_t type, std::int32_t mode = kModeWithEntity, std::int32_t mark = 0);
  // An editor after SetObjectId and Open, whatever that gave.
  static EditorPtr Edit(std::int32_t type, GzDbObjectId id, GzDb::OpenMode open, std::int32_t mode = kModeWithEntity);

  // What the factory's identity iterator yields, and the marks of what its data iterator does.
  static Ids IdsOf(std::int32_t type);
  static std::vector<std::int32_t> MarksOf(std::int32_t type);

  // Values of a data interface that may be null: kMissing and the empty text for what is not there.
  static constexpr std::int32_t kMissing = INT32_MIN;
  static std::int32_t Integer(EkIData* data, std::int32_t attribute, std::int32_t item);
  static XEVTString Text(EkIData* data, std::int32_t attribute, std::int32_t item);
  // The mark is a value that any object can hold, by which a test knows it again.
  static std::int32_t Mark(EkIData* data);
  static void SetMark(EkIData* data, std::int32_t mark);
  // Current, default and selection.
  static std::vector<XEVTString> Representations(EkIData* entity);

  // The working drawing, seen from outside the module.
  static GzDbObjectId ObjectsDictionary();
  // Null when there is no such sub-dictionary.
  static GzDbObjectId TypeDictionary(const XEVTString& typeName);
  static GzDbObjectId StoreIn(GzDbObjectId dictionary, std::wstring_view key, std::unique_ptr<GzDbObject> object);
  static Ids ModelSpace();
  static const GzRxClass* ClassOf(GzDbObjectId id);
  // A layer is named after its category.
  static XEVTString LayerOf(GzDbObjectId entity);
  // What the entity's or object's first link names (object, boundary or entity), and an object's ear link. Both fail
  // the test when the link points into memory.
  static GzDbObjectId LinkOf(GzDbObjectId id);
  static GzDbObjectId EarOf(GzDbObjectId object);

  // Stores a new association, outside the dictionaries of the editing layer, that observes the object.
  static GzDbObjectId Observe(GzDbObjectId object, std::int32_t position);
  // Makes a new style of that class the default of its kind in the description-style document.
  static void SetDefaultDescrStyle(const GzRxClass* styleClass, const XEVTString& name, double textHeight);
  // The text height of the object's own style.
  static double OwnTextHeight(GzDbObject* object);

  // Runs the action in a new drawing with the first platform call failing, then the second, and so on until it runs
  // undisturbed. It may throw Gzad::eOutOfMemory. Each time, nothing may stay open or borrowed, nothing may leak, and
  // no stored link may point into memory. `prepare` runs before the failure is armed, `check` after it is disarmed.
  void SweepFailures(const std::function<void()>& prepare, const std::function<void()>& action,
                     const std::function<void()>& check);
};
