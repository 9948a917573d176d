#pragma once

#include "Tessary/Gzad.h"

class GzDbDatabase;

// Makes a database the working one for as long as the scope lives. Scopes nest.
class GZ_API XevtDbScope {
 public:
  explicit XevtDbScope(GzDbDatabase* database);
  XevtDbScope(const XevtDbScope&) = delete;
  XevtDbScope& operator=(const XevtDbScope&) = delete;
  ~XevtDbScope();

 private:
  GzDbDatabase* previous_;
};

// Names the two drawings of a copy that is under way. Scopes nest, and leave the working database alone.
class GZ_API XevtDoubleDbScope {
 public:
  XevtDoubleDbScope(GzDbDatabase* source, GzDbDatabase* destination);
  XevtDoubleDbScope(const XevtDoubleDbScope&) = delete;
  XevtDoubleDbScope& operator=(const XevtDoubleDbScope&) = delete;
  ~XevtDoubleDbScope();

  // Those of the innermost scope; outside any, the working database twice.
  static void getStat(GzDbDatabase*& source, GzDbDatabase*& destination);

 private:
  GzDbDatabase* source_;
  GzDbDatabase* destination_;
  const XevtDoubleDbScope* outer_;
};
