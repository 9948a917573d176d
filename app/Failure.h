#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Tessary/Gzad.h"

// Ends the program. Its text is the one line that the user sees, which names what failed and says why.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The task continues "cannot ...".
inline void Require(bool done, std::string_view task) {
  if (!done) throw Failure("cannot " + std::string(task));
}

// Fails with the file's name and the reason, taken from the system where the platform got one.
void RequireFile(Gzad::ErrorStatus status, const std::filesystem::path& file);

// Prints one line on the standard error, its control characters escaped, and gives the status to end with.
int Complain(std::string_view line, int status = 1);

// What the exception being handled says: the text of a standard exception or of a status, and of anything else
// that was thrown, its type. Only for a handler.
std::string Thrown();

// Does the work of a subcommand. A Failure, or anything else thrown, becomes one line and status 1, and so does
// output that did not reach the standard output.
int Reporting(const std::function<void()>& work);
