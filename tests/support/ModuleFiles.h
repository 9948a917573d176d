#pragma once

#include <string>
#include <utility>
#include <vector>

// Copies of the bytes of a module file whose ELF header names another processor: by another machine, another class
// and another byte order, named "machine", "class" and "order".
std::vector<std::pair<std::string, std::string>> ForOtherProcessors(const std::string& module);
