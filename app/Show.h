#pragma once

#include <filesystem>
#include <ostream>

class Ekad;
class GzDbDatabase;

// Lists what a drawing holds, by class. Throws Failure.
void ListClasses(const GzDbDatabase& drawing, std::ostream& out);

// Opens the drawing, lists it, and with a file for the picture draws its symbols there. A picture that would replace
// the drawing itself, under any name, is refused before anything is written. Throws Failure.
void ShowDrawing(Ekad& ekad, const std::filesystem::path& drawing, const std::filesystem::path& picture,
                 std::ostream& out);
