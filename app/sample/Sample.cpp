/*
 * Runs the sample's steps in a fixed order and prints a line for each. The steps up to Command
 * come before the drawing is saved, so whatever they stored in it goes through the file as well.
 * The picture is made after the reopening. Last come the host's own checks, which fail the run
 * even when every step has passed.
 */
#include "app/sample/Sample.h"

#include <iomanip>

#include "EkCommon/Opened.h"
#include "app/Ekad.h"
#include "app/Failure.h"
#include "app/sample/Folder.h"
#include "platform/host/Probes.h"
#include "platform/host/filing/DrawingFile.h"

namespace {

// Encodes in memory, so that two states of a drawing can be compared byte for byte.
std::string Contents(const GzDbDatabase& drawing) {
  std::string body;
  Require(stand_in::DrawingFile::Encode(drawing, body) == Gzad::eOk, "file the drawing");
  return body;
}

std::string SaveAndReopen(Ekad& ekad, const std::filesystem::path& file) {
  // Taken before the reopening, after which Drawing() no longer stands for the state to compare
  // with.
  const std::string saved = Contents(ekad.Drawing());
  RequireFile(ekad.Drawing().saveAs(file), file);
  ekad.Open(file);

  const std::vector<GzDbObjectId> ids = ekad.Drawing().objectIds();
  for (const GzDbObjectId id : ids) {
    Require(!Opened<GzDbProxyObject>(id, GzDb::kForRead), "read every object of the saved drawing");
  }
  Require(Contents(ekad.Drawing()) == saved, "get the same drawing back from its file");
  return "saved " + std::to_string(ids.size()) + " objects in " + file.string() +
         ", opened it again and got the same drawing back";
}

}  // namespace

void RunSample(Ekad& ekad, const std::filesystem::path& folder, std::ostream& out) {
  const auto report = [&out](const char* step, const std::string& outcome) {
    // The width holds for the step name only. "Reinforcement" has 13 letters, so two blanks still
    // part it from the outcome.
    out << std::left << std::setw(15) << step << outcome << '\n';
  };
  report("Options", SetUpOptions(folder));
  report("Reinforcement", Reinforce());
  report("Positions", MergePositions());
  report("Plan", DrawPlan());
  report("Styles", StoreStyles());
  report("Command", RunCommand(folder));
  report("Drawing", SaveAndReopen(ekad, folder / SampleFolder::kDrawing));
  const std::filesystem::path picture = folder / SampleFolder::kPicture;
  ekad.WriteSvg(picture);
  report("Picture", "drew the symbols of the plan and the cut into " + picture.string());

  // The first report is thrown, so only an empty list lets the run go on.
  for (const std::string& misuse : probes::TakeMisuse()) throw Failure(misuse);
  Require(probes::OpenObjects() == 0, "close every object");
}
