#pragma once

#include <functional>
#include <vector>

#include "Tessary/GzDbDatabase.h"

// Every database class whose objects the running host can make, by name.
std::vector<const GzRxClass*> FiledClasses();

// The steps of the sample that fill the working drawing.
std::vector<std::function<void()>> SampleSteps();

// Shows a default object of each filed class, then each object of the drawing.
void ForEachSpecimen(const GzDbDatabase& drawing, const std::function<void(const GzDbObject&)>& visit);
