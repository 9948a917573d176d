#pragma once

#include <filesystem>
#include <ostream>
#include <string>

class Ekad;

// One run through all six modules, by their public interfaces. It writes only into the folder, and prints a line for
// each step. Like its steps, it throws Failure. The caller holds the folder as a SampleFolder, from before this call
// until the host is closed: the registry that this sets up there is closed with the host, which removes files of the
// folder.
void RunSample(Ekad& ekad, const std::filesystem::path& folder, std::ostream& out);

// The steps. They work on the working drawing, and each tells what it did.

// Sets up a new registry in the folder, and reads an option.
std::string SetUpOptions(const std::filesystem::path& folder);
// Loads the example command module and gives its command, with a new action log in the folder.
std::string RunCommand(const std::filesystem::path& folder);
// Makes an element with every factory that gives an editor, and edits one more.
std::string Reinforce();
// Merges the first two position numbers of the tablets.
std::string MergePositions();
// Draws a floor plan with every kind of symbol.
std::string DrawPlan();
// Stores a drawing-generation style and a template drawing, and copies a symbol style into another drawing.
std::string StoreStyles();
