#pragma once

#include <vector>

// The list in which the host hands several values over.
template <class T>
using GzArray = std::vector<T>;
