/*
 * Turns a table of names and numbers into the lines a trace should hold, and checks the same table
 * against the live object maps. Each function walks the table row by row, so one table can serve
 * both checks.
 */
#include "tests/support/MapNames.h"

#include <gtest/gtest.h>

#include <string_view>

#include "platform/host/Probes.h"
#include "tests/support/Printers.h"

std::vector<std::string> TraceLinesOf(std::span<const MapName> names) {
  std::vector<std::string> lines;
  for (const MapName& pair : names) {
    lines.push_back(std::string(pair.call) + " " + probes::Word(pair.name) + " " + probes::Word(pair.number));
  }
  return lines;
}

void ExpectInMaps(std::span<const MapName> names) {
  for (const MapName& pair : names) {
    // A failed EXPECT does not end the loop, so each message has to carry the row it belongs to.
    SCOPED_TRACE(testing::Message() << pair.call << " " << probes::Word(pair.name) << " in context " << pair.context);
    const XEVTObjectMaps& maps = *GetObjectMaps(pair.context);
    // As a string_view, == compares characters; on the bare pointers it would compare addresses.
    const std::string_view call = pair.call;
    if (call == "RegisterObj") {
      EXPECT_EQ(maps.Obj2Num(pair.name), pair.number);
      EXPECT_EQ(maps.Num2Obj(pair.number), pair.name);
    } else if (call == "RegisterAttr") {
      EXPECT_EQ(maps.Att2Num(pair.name), pair.number);
      EXPECT_EQ(maps.Num2Att(pair.number), pair.name);
    } else if (call == "RegisterPar") {
      EXPECT_EQ(maps.Par2Num(pair.name), pair.number);
      EXPECT_EQ(maps.Num2Par(pair.number), pair.name);
    } else if (call == "RegisterDic") {
      EXPECT_EQ(maps.Num2Dic(pair.number), pair.name);
    } else {
      ADD_FAILURE() << "no such call";
    }
  }
}
