#pragma once

#include <filesystem>
#include <ostream>

// Lists what a drawing file holds, by class. Throws Failure.
void Show(const std::filesystem::path& file, std::ostream& out);
