// Ekad's element benchmarks on the same data in Open CASCADE's document framework, with undo off. Where Ekad's figures
// go through its editors and iterators and the host's opening and closing of objects, these go through plain
// attribute access.
//
// An element is four labels, one under the label of each kind, as Ekad keeps each kind in a dictionary of its own:
//   boundary      its name, and its four points as twelve reals
//   ear           its name, and a reference to the entity
//   distribution  its name, eight reals, eight integers, a reference to the boundary, and one to the ear on a child
//   entity        a reference to the distribution, and the numbers of its layer, linetype and material, its colour
//                 and its line weight
// The names are the keys that Ekad gives its objects. Saving writes the framework's binary format and makes the file
// and its folder last, as Ekad's saving does.

#include <fcntl.h>
#include <unistd.h>

#include <BinLDrivers.hxx>
#include <TDF_ChildIterator.hxx>
#include <TDF_Reference.hxx>
#include <TDataStd_IntegerArray.hxx>
#include <TDataStd_Name.hxx>
#include <TDataStd_RealArray.hxx>
#include <TDocStd_Application.hxx>
#include <TDocStd_Document.hxx>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench/Measuring.h"
#include "bench/Sizes.h"

namespace {

constexpr int kCoordinates = 12;
constexpr int kValues = 8;
constexpr int kEntityValues = 5;

enum Kind { kBoundaries = 1, kEars, kDistributions, kEntities };

// The task continues "cannot ...".
void Require(bool done, const std::string& task) {
  if (!done) throw std::runtime_error("cannot " + task);
}

// The framework takes its memory manager from MMGT_OPT as it loads. Only the plain one, 0, which is also what an unset
// variable gives here, allocates each block through the C library, whose count Memory reads; the others keep pools of
// their own, which that count misses, and would time another allocator than Ekad's.
void RequirePlainMemoryManager() {
  const char* manager = std::getenv("MMGT_OPT");
  Require(manager == nullptr || std::string_view(manager) == "0",
          "measure with MMGT_OPT=" + std::string(manager ? manager : "") +
              ", whose memory manager the heap count misses: unset it, or set it to 0");
}

const Handle(TDocStd_Application) & Application() {
  static const Handle(TDocStd_Application) application = [] {
    RequirePlainMemoryManager();
    Handle(TDocStd_Application) made = new TDocStd_Application;
    BinLDrivers::DefineFormat(made);
    return made;
  }();
  return application;
}

Handle(TDocStd_Document) NewDocument() {
  Handle(TDocStd_Document) document;
  Application()->NewDocument("BinLOcaf", document);
  document->SetUndoLimit(0);
  return document;
}

void Close(Handle(TDocStd_Document) & document) {
  if (!document.IsNull()) Application()->Close(document);
  document.Nullify();
}

template <class Attribute>
Handle(Attribute) Find(const TDF_Label& label) {
  Handle(Attribute) attribute;
  Require(label.FindAttribute(Attribute::GetID(), attribute), "find an attribute");
  return attribute;
}

TDF_Label Follow(const TDF_Label& label) { return Find<TDF_Reference>(label)->Get(); }

template <class Array>
void Fill(const Handle(Array) & array, int value) {
  for (int i = array->Lower(); i <= array->Upper(); ++i) array->SetValue(i, value);
}

TDF_Label Add(const Handle(TDocStd_Document) & document, Kind kind, int number) {
  const TDF_Label label = document->Main().FindChild(kind).FindChild(number + 1);
  if (kind != kEntities) TDataStd_Name::Set(label, ("XEVR_" + std::to_string(number)).c_str());
  return label;
}

// Gives their entities.
std::vector<TDF_Label> AddElements(const Handle(TDocStd_Document) & document, std::int64_t count) {
  std::vector<TDF_Label> entities;
  entities.reserve(count);
  for (int number = 0; number < count; ++number) {
    const TDF_Label boundary = Add(document, kBoundaries, number);
    const TDF_Label ear = Add(document, kEars, number);
    const TDF_Label distribution = Add(document, kDistributions, number);
    const TDF_Label entity = Add(document, kEntities, number);
    const Handle(TDataStd_RealArray) points = TDataStd_RealArray::Set(boundary, 1, kCoordinates);
    for (int i = 0; i < kCoordinates; ++i) points->SetValue(i + 1, i % 3 == 0 ? number : i % 3 == 1 ? i / 3 : 0);
    Fill(TDataStd_RealArray::Set(distribution, 1, kValues), number);
    Fill(TDataStd_IntegerArray::Set(distribution, 1, kValues), number);
    Fill(TDataStd_IntegerArray::Set(entity, 1, kEntityValues), 1);
    TDF_Reference::Set(distribution, boundary);
    TDF_Reference::Set(distribution.FindChild(1), ear);
    TDF_Reference::Set(ear, entity);
    TDF_Reference::Set(entity, distribution);
    entities.push_back(entity);
  }
  return entities;
}

void ReadEveryElement(const Handle(TDocStd_Document) & document, std::int64_t count) {
  double sum = 0;
  for (TDF_ChildIterator distributions(document->Main().FindChild(kDistributions)); distributions.More();
       distributions.Next()) {
    sum += Find<TDataStd_RealArray>(distributions.Value())->Value(1);
  }
  Require(2 * sum == static_cast<double>(count * (count - 1)), "find every element");
}

void Sync(const std::filesystem::path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  Require(file >= 0 && fsync(file) == 0 && close(file) == 0, "make the file last");
  const int folder = open(path.parent_path().c_str(), O_RDONLY | O_CLOEXEC);
  Require(folder >= 0 && fsync(folder) == 0 && close(folder) == 0, "make the folder last");
}

void Save(const Handle(TDocStd_Document) & document, const std::filesystem::path& file) {
  Require(Application()->SaveAs(document, file.c_str()) == PCDM_SS_OK, "save " + file.string());
  Sync(file);
}

void Create(benchmark::State& state) {
  const std::int64_t count = state.range(0);
  Handle(TDocStd_Document) document;
  double bytes = 0;
  for ([[maybe_unused]] const auto round : state) {
    state.PauseTiming();
    Close(document);
    document = NewDocument();
    const double before = HeapBytes();
    state.ResumeTiming();
    AddElements(document, count);
    state.PauseTiming();
    bytes = HeapBytes() - before;
    state.ResumeTiming();
  }
  Close(document);
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["Memory"] = bytes / static_cast<double>(count);
}

// Follows the entity's references to the other three labels of its element, and changes a value of the distribution.
// Ekad's editor opens the entity, the distribution and the boundary for write, but never the ear; on closing it tells
// the reinforcement library and lets the changed distribution refresh itself, inside an update bracket, and closes the
// three.
void Edit(benchmark::State& state) {
  Handle(TDocStd_Document) document = NewDocument();
  const std::vector<TDF_Label> entities = AddElements(document, state.range(0));
  double value = 0;
  for ([[maybe_unused]] const auto round : state) {
    for (const TDF_Label& entity : entities) {
      const TDF_Label distribution = Follow(entity);
      Require(!Follow(distribution).IsNull() && !Follow(distribution.FindChild(1, false)).IsNull(), "open an element");
      Find<TDataStd_RealArray>(distribution)->SetValue(1, ++value);
    }
  }
  Close(document);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Iterate(benchmark::State& state) {
  Handle(TDocStd_Document) document = NewDocument();
  AddElements(document, state.range(0));
  for ([[maybe_unused]] const auto round : state) ReadEveryElement(document, state.range(0));
  Close(document);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Save(benchmark::State& state) {
  Handle(TDocStd_Document) document = NewDocument();
  AddElements(document, state.range(0));
  const std::filesystem::path file = ScratchFile(".cbfl");
  for ([[maybe_unused]] const auto round : state) Save(document, file);
  Close(document);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["File"] = static_cast<double>(std::filesystem::file_size(file)) / static_cast<double>(state.range(0));
  std::filesystem::remove(file);
}

void Load(benchmark::State& state) {
  Handle(TDocStd_Document) document = NewDocument();
  AddElements(document, state.range(0));
  const std::filesystem::path file = ScratchFile(".cbfl");
  Save(document, file);
  for ([[maybe_unused]] const auto round : state) {
    state.PauseTiming();
    Close(document);
    state.ResumeTiming();
    Require(Application()->Open(file.c_str(), document) == PCDM_RS_OK, "load " + file.string());
  }
  ReadEveryElement(document, state.range(0));
  Close(document);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  std::filesystem::remove(file);
}

BENCHMARK(Create)->Apply(LargeDrawings);
BENCHMARK(Edit)->Apply(LargeDrawings);
BENCHMARK(Iterate)->Apply(LargeDrawings);
BENCHMARK(Save)->Apply(LargeDrawings);
BENCHMARK(Load)->Apply(LargeDrawings);

}  // namespace
