#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/Ekad.h"

// Feeds arbitrary bytes to everything that reads what others wrote. A fault shows as a report of the sanitizers, or as
// a Failure that is thrown.
class FuzzTargets {
 public:
  FuzzTargets();

  // Each names a target: "drawing", "record", "interchange" or "number".
  void Run(std::string_view target, std::string_view input);
  // Sound inputs to start from.
  std::vector<std::string> Seeds(std::string_view target);

 private:
  // The body of a drawing file, behind its checksum. What loads is drawn, edited and saved again.
  void Drawing(std::string_view body);
  // A byte that chooses a class, then one of its objects in the drawing or the interchange format. What is read is
  // used.
  void Record(std::string_view input, bool interchange);
  // A byte that chooses the number kind, then UTF-8 that a user typed as a number.
  static void Number(std::string_view input);

  std::vector<std::string> DrawingSeeds();
  std::vector<std::string> RecordSeeds(bool interchange);

  Ekad ekad_;  // Its drawing is the sample's.
  std::vector<const GzRxClass*> classes_;
};
