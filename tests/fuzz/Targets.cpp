#include "tests/fuzz/Targets.h"

#include <algorithm>
#include <memory>

#include "EkCommon/Opened.h"
#include "EkCommon/Text.h"
#include "XEVRKemDbEditRoot/EkIEdFactory.h"
#include "XEVRReinf/EkTTabletAsCtrlBase.h"
#include "XEVTSymbolObj/numbering/XevtASymbolTablet.h"
#include "XEVTSymbolObj/numbering/XevtNumerationGenerator.h"
#include "XEVTSymbolObj/numbering/XevtSymbolUtil.h"
#include "XeVTCore/XevtDbScope.h"
#include "app/Failure.h"
#include "platform/host/LqfStream.h"
#include "platform/host/Probes.h"
#include "platform/host/filing/ByteFiler.h"
#include "platform/host/filing/DrawingFile.h"
#include "platform/host/graphics/Svg.h"
#include "tests/fuzz/FiledObjects.h"

using stand_in::ByteFiler;
using stand_in::ByteSource;
using stand_in::DrawingFile;

namespace {

// Each group is its code, a byte for the type of its value, and the value. A subclass marker is one of the names that
// the reader asks for, which no fuzzer would guess, so the next byte just says whether it is there.
class FuzzedGroups final : public GzDbLqfFiler {
 public:
  explicit FuzzedGroups(std::string_view bytes) : in_(bytes) {}

  GzDbLqfItem readItem() override {
    if (stream_.Unread() == 0 && !in_.AtEnd()) stream_.writeItem(NextGroup());
    return stream_.readItem();
  }
  void pushBackItem() override { stream_.pushBackItem(); }
  bool atSubclassData(std::wstring_view) override { return in_.Fixed<char>() != 0; }
  void writeItem(const GzDbLqfItem&) override { stream_.setError(Gzad::eUnsupported); }
  Gzad::ErrorStatus filerStatus() const override { return stream_.filerStatus(); }
  void setError(Gzad::ErrorStatus status, std::wstring_view message, std::int32_t number) override {
    stream_.setError(status, message, number);
  }
  const std::wstring& errorMessage() const override { return stream_.errorMessage(); }

 private:
  GzDbLqfItem NextGroup() {
    const auto code = in_.Fixed<std::int16_t>();
    switch (in_.Fixed<std::uint8_t>() % 7) {
      case 0:
        return {code, in_.Fixed<std::int32_t>()};
      case 1:
        return {code, in_.Fixed<std::int16_t>()};
      case 2:
        return {code, in_.Fixed<double>()};
      case 3:
        return {code, in_.Text()};
      case 4:
        return {code, in_.Fixed<GzGePoint3d>()};
      case 5:
        return {code, GzDbObjectId::fromRaw(in_.Fixed<std::int32_t>())};
      default:
        return {code, in_.Fixed<char>() != 0};
    }
  }

  ByteSource in_;
  stand_in::LqfStream stream_;
};

void Draw(GzDbEntity& entity) {
  stand_in::Recorder recorder;
  recorder.Draw(entity);
  stand_in::ToSvg(recorder.Primitives());
  GzDbExtents extents;
  entity.getGeomExtents(extents);
  GzDbEntityArray pieces;
  entity.explode(pieces);
  for (const GzDbEntity* piece : pieces) delete piece;
}

// What a user does to an entity on the screen.
void Handle(GzDbEntity& entity) {
  constexpr std::size_t kMostGrips = 16;
  Draw(entity);
  GzGePoint3dArray points;
  GzDbIntArray modes, ids;
  entity.getGripPoints(points, modes, ids);
  for (int grip = 0; grip <= static_cast<int>(std::min(points.size(), kMostGrips)); ++grip) {
    entity.moveGripPointsAt({grip}, {30, -40, 0});
  }
  entity.getStretchPoints(points);
  entity.moveStretchPointsAt({0}, {1, 2, 0});
  for (const GzDb::OsnapMode mode : {GzDb::kOsModeEnd, GzDb::kOsModeMid, GzDb::kOsModePerp, GzDb::kOsModeNear}) {
    for (const GzGsMarker marker : {1, 2}) entity.getOsnapPoints(mode, marker, {1, 1, 0}, {}, {}, points, ids);
  }
  entity.transformBy(GzGeMatrix3d::mirroring({}, {1, 1, 0}));
  Draw(entity);
}

// Lets every factory walk its objects, and try its editor or its merge on the first few candidates.
void Edit(const std::vector<GzDbObjectId>& entities) {
  for (const auto& [type, factory] : EkEdFactoryMapSingleton::Instance()) {
    std::vector<GzDbObjectId> ids;
    if (const std::unique_ptr<XevrITypeIterator<GzDbObjectId>> walk{factory->CreateIdIterator()}) {
      for (walk->First(); walk->HasCurrent(); walk->Next()) ids.push_back(*walk->GetCurrent());
    }
    if (const std::unique_ptr<EkIAssociationCtrl> control{factory->CreateAssociationCtrl()}) {
      control->GetPositionData();
      if (ids.size() >= 2) control->Merge(ids.front(), ids.back());
    }
    const std::unique_ptr<EkIDataEditor> editor(ids.empty() ? nullptr : factory->CreateEditor(0, 0));
    if (!editor) continue;
    for (const GzDbObjectId entity : entities) {
      editor->SetObjectId(entity);
      if (!editor->Open(GzDb::kForWrite)) continue;
      editor->GetObjectW()->assertWriteEnabled();
      editor->RefreshObject();
      editor->Close(true);
    }
    editor->InitNew();
    editor->AppendToDatabase();
  }
}

}  // namespace

FuzzTargets::FuzzTargets() : classes_(FiledClasses()) {
  Require(classes_.size() <= 256, "choose among so many classes with one byte");
  for (const auto& step : SampleSteps()) step();
}

void FuzzTargets::Run(std::string_view target, std::string_view input) {
  if (target == "drawing") {
    Drawing(input);
  } else if (target == "number") {
    Number(input);
  } else {
    Require(target == "record" || target == "interchange", "find that target");
    Record(input, target == "interchange");
  }
  for (const std::string& misuse : probes::TakeMisuse()) throw Failure(misuse);
  Require(probes::OpenObjects() == 0, "close every object");
}

void FuzzTargets::Drawing(std::string_view body) {
  std::unique_ptr<GzDbDatabase> drawing, again;
  if (DrawingFile::Decode(body, drawing) != Gzad::eOk) return;
  const XevtDbScope working(drawing.get());
  const auto entities = Opened<GzDbBlockTableRecord>(drawing->modelSpaceId(), GzDb::kForRead)->entityIds();
  for (const GzDbObjectId id : entities) {
    if (const Opened<GzDbEntity> entity{id, GzDb::kForWrite}) {
      Draw(*entity);
      entity->assertWriteEnabled();
    }
  }
  Edit(entities);

  std::string saved;
  Require(DrawingFile::Encode(*drawing, saved) == Gzad::eOk, "save what was loaded");
  Require(DrawingFile::Decode(saved, again) == Gzad::eOk, "load what was saved");
}

void FuzzTargets::Record(std::string_view input, bool interchange) {
  if (input.empty()) return;
  const GzRxClass* record = classes_[static_cast<unsigned char>(input.front()) % classes_.size()];
  const std::unique_ptr<GzDbObject> object(GzDbObject::cast(record->create()));
  input.remove_prefix(1);

  FuzzedGroups groups(input);
  const Gzad::ErrorStatus status =
      interchange ? object->lqfInFields(&groups) : ByteFiler(input, &ekad_.Drawing()).ReadObject(*object);
  if (status != Gzad::eOk) return;
  if (GzDbEntity* entity = GzDbEntity::cast(object.get())) Handle(*entity);
  Require(std::unique_ptr<GzDbObject>(object->clone()) != nullptr, "file what was read, and read it again");
}

void FuzzTargets::Number(std::string_view input) {
  if (input.empty()) return;
  const std::int32_t kind = static_cast<unsigned char>(input.front()) % 10 - 1;
  const XEVTString typed = ek_text::FromUtf8(input.substr(1));

  XEVTString text;
  std::int32_t number = 0, again = 0;
  if (XevtNumerationGenerator::NumberToLong(kind, typed, number) &&
      XevtNumerationGenerator::LongToNumber(kind, number, text)) {
    Require(XevtNumerationGenerator::NumberToLong(kind, text, again) && again == number, "read a number back");
  }
  XevtNumerationGenerator::GetNextNumber(kind, typed, text);
  XevtNumerationGenerator::CompareNumbers(kind, typed, text, number);
  XevtSymbolUtil::Format(typed, number, kind, {});
  XevtSymbolUtil::FormatNext(number, kind, {});

  XevtAStyleDescText record;
  XevtASymbolTablet tablet;
  tablet.Initialize(nullptr, &record, L"FUZZ");
  tablet.SetNumberKind(kind);
  tablet.SetNumber(typed.c_str());
  tablet.SetDirectNumber(typed.c_str(), kind, tablet.GetNumber());
}

std::vector<std::string> FuzzTargets::Seeds(std::string_view target) {
  if (target == "drawing") return DrawingSeeds();
  if (target == "number") return {"\0012147483647", "\2FXSHRXW", "\3zz", "\4MCMXCIV", "\5\uFFC0\uFFDF", "\1A-12"};
  return RecordSeeds(target == "interchange");
}

std::vector<std::string> FuzzTargets::DrawingSeeds() {
  std::vector<std::string> seeds;
  for (const auto& step : SampleSteps()) {
    GzDbDatabase drawing;
    const XevtDbScope working(&drawing);
    step();
    Require(DrawingFile::Encode(drawing, seeds.emplace_back()) == Gzad::eOk, "file a drawing");
  }
  return seeds;
}

std::vector<std::string> FuzzTargets::RecordSeeds(bool interchange) {
  // Few classes write interchange data, so all start from what every reader begins with: a marker and version 1.
  constexpr std::string_view kFirstLevel("\1\x5A\0\0\1\0\0\0", 8);
  std::vector<std::string> seeds;
  ForEachSpecimen(ekad_.Drawing(), [&](const GzDbObject& object) {
    std::string seed(1, static_cast<char>(std::ranges::find(classes_, object.isA()) - classes_.begin()));
    if (interchange) {
      seed.append(kFirstLevel).append(kFirstLevel);
    } else {
      Require(ByteFiler(seed, &ekad_.Drawing()).WriteObject(object) == Gzad::eOk, "file an object");
    }
    if (std::ranges::find(seeds, seed) == seeds.end()) seeds.push_back(seed);
  });
  return seeds;
}
