#pragma once

#include <filesystem>
#include <string_view>

// Loads a command module, unless it is loaded already, and gives one of its commands by its global or local name, as
// the user would, on the working drawing. A module without a folder is sought in the host's module folder. What the
// command prints goes to the host's command line.
//
// Throws Failure that names the module or the command when the module does not load, when no command has that name,
// and when the command fails: when it throws, leaves an object open or breaks a rule of the host.
void RunModuleCommand(const std::filesystem::path& module, std::string_view command);
