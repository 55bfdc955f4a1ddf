// The shape and check names the program routes, as the build knows them: every shape the entry form
// knows, with the name of the input check that serves it, read from the families' descriptors when the
// build is configured (routed_names.h, written by cmake/routed_names.cmake). A shape or check name
// written as a literal in the code (a figure or a check registered by name) is looked up in it when the
// program is built: Routed_Shape("ｴﾙﾎﾞ") compiles, a misspelt name does not. At run time the dispatcher
// takes a shape's check from the shape's registered descriptor (mrx6/common/shape_family.h), so a family
// names its shapes' checks in its own descriptor and no shared table lists them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "mrx6/checks/routed_names.h"

namespace mrx6 {

// What a shape has once the program's start-up has installed the shape families: an input check, a
// sketch figure, a development. A routed shape is promised its check, its figure unless its descriptor
// row says it has none yet (sketch_figure), and its development when its family's development row
// names a procedure. The catalogue's test holds the families to it, and a sketch promised a figure that
// finds none tells the user instead of leaving the picture empty.
enum class Built : uint8_t {
  None = 0,
  C = 1,    // the check
  F = 2,    // the figure
  T = 4,    // the development (展開)
  CF = C | F,
  CT = C | T,
  FT = F | T,
  CFT = C | F | T,
};
constexpr bool Has(Built built, Built part) {
  return (static_cast<uint8_t>(built) & static_cast<uint8_t>(part)) == static_cast<uint8_t>(part);
}

constexpr bool Is_Routed_Shape(std::string_view shape_name) {
  for (const Routed_Name& routed : Routed_Names)
    if (shape_name == routed.shape) return true;
  return false;
}

constexpr bool Is_Routed_Check(std::string_view check_name) {
  for (const Routed_Name& routed : Routed_Names)
    if (check_name == routed.check) return true;
  return false;
}

// A shape name handed to the registries. Written as a literal it must be a shape some descriptor routes
// to its check, or the program does not build; a name computed at run time (the current Shape_Name, a
// name a test builds) is taken as it is.
class Routed_Shape {
 public:
  template <std::size_t N>
  consteval Routed_Shape(const char (&literal)[N]) : name_(literal, N - 1) {
    if (!Is_Routed_Shape(name_)) throw "no descriptor routes this shape name";
  }
  Routed_Shape(const std::string& name) : name_(name) {}
  Routed_Shape(std::string_view name) : name_(name) {}
  constexpr std::string_view name() const { return name_; }

 private:
  std::string_view name_;
};

// The same for the name of a check, which must be the check some descriptor routes a shape to.
class Routed_Check {
 public:
  template <std::size_t N>
  consteval Routed_Check(const char (&literal)[N]) : name_(literal, N - 1) {
    if (!Is_Routed_Check(name_)) throw "no descriptor routes a shape to this check";
  }
  Routed_Check(const std::string& name) : name_(name) {}
  Routed_Check(std::string_view name) : name_(name) {}
  constexpr std::string_view name() const { return name_; }

 private:
  std::string_view name_;
};

}  // namespace mrx6
