#pragma once

#include <ostream>

class GzDbDatabase;

// Lists what a drawing holds, by class. Throws Failure.
void ListClasses(const GzDbDatabase& drawing, std::ostream& out);
