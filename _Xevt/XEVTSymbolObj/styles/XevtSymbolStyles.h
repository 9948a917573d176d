#pragma once

// All eleven symbol styles.

#include "XEVTSymbolObj/styles/XevtSymbolStyleAxis.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyleCote.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyleDetailMark.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyleHole.h"
#include "XEVTSymbolObj/styles/XevtSymbolStylePlateMainDirection.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyleSection.h"
#include "XEVTSymbolObj/styles/XevtSymbolStyleVerticalSection.h"
