// What the shapes have in the registries as they stand, against what their rows promise: the
// catalogue's test and the program's start-up test hold the families to the rows with it. Header only,
// for test executables.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/shape_routes.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/beam_wrap/run_entry.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/s_pipe/run_entry.h"

namespace mrx6::testing {

// The program's catalogue without the families of the given stems, in its order: the descriptors a
// start-up would register had those families' rows been left out.
inline std::vector<Shape_Family> Catalogue_Without(std::initializer_list<std::string_view> stems) {
  std::vector<Shape_Family> families;
  for (const Shape_Family& family : MRX6_Catalogue()) {
    bool left_out = false;
    for (std::string_view stem : stems) left_out = left_out || stem == family.stem;
    if (!left_out) families.push_back(family);
  }
  return families;
}

// A shape is developed when its development row names a registered procedure; a row whose every
// development runs both of its procedures (the divided wrap's elbow ends and U pipe, the three-piece S
// pipe's bends and hopper) needs both.
inline bool Developed(std::string_view shape) {
  const Tenkai_Row* row = Tenkai_Row_Of(shape);
  if (row == nullptr) return false;
  const bool p1 = row->proc != nullptr && Tenkai_Registered(row->proc);
  const bool p2 = row->proc2 != nullptr && Tenkai_Registered(row->proc2);
  if (row->entry == &Beam_Wrap_In_Three_Entry || row->entry == &S_Pipe_In_Three_Entry) return p1 && p2;
  return p1 || p2;
}

// What the program's catalogue promises a shape: its check when its descriptor row names one, its figure
// when it is routed and its descriptor row does not say it has none yet, its development when its
// family's development row names a procedure. Read from the program's descriptors, not the registered
// ones, so that a catalogue left without a family still owes that family's shapes their parts.
inline Built Promised(std::string_view shape) {
  uint8_t built = 0;
  for (const Family& family : MRX6_Catalogue()) {
    for (const Family_Shape& row : family.shapes) {
      if (shape != row.name || row.check == nullptr) continue;
      built |= static_cast<uint8_t>(Built::C);
      if (row.sketch_figure) built |= static_cast<uint8_t>(Built::F);
    }
    for (const Tenkai_Row& row : family.tenkai)
      for (const char* name : row.names)
        if (name != nullptr && shape == name && (row.proc != nullptr || row.proc2 != nullptr))
          built |= static_cast<uint8_t>(Built::T);
  }
  return static_cast<Built>(built);
}

inline Built Has_Now(std::string_view shape) {
  uint8_t built = 0;
  if (Route_Check(shape) != nullptr) built |= static_cast<uint8_t>(Built::C);
  if (Figure_Registered(shape)) built |= static_cast<uint8_t>(Built::F);
  if (Developed(shape)) built |= static_cast<uint8_t>(Built::T);
  return static_cast<Built>(built);
}

inline constexpr std::pair<Built, const char*> Built_Parts[] = {
    {Built::C, "check"}, {Built::F, "figure"}, {Built::T, "development"}};

// The family that gives a shape a part, by shape and part.
using Part_Owners = std::map<std::pair<std::string, Built>, std::string>;

// One line per difference, over the shapes the build routes in the order of their names: "<family>:
// <shape> has no <part>" for a part the rows promise and the registries lack (the family from `owners`,
// "no family" when none gives it), "<shape> has a <part> its row does not say" for one the rows leave out.
inline std::vector<std::string> Route_Faults(const Part_Owners& owners = {}) {
  std::vector<std::string> faults;
  for (const Routed_Name& routed : Routed_Names) {
    const char* name = routed.shape;
    const Built now = Has_Now(name);
    const Built promised = Promised(name);
    for (const auto& [part, word] : Built_Parts) {
      if (Has(promised, part) && !Has(now, part)) {
        const auto owner = owners.find({name, part});
        faults.push_back((owner == owners.end() ? std::string("no family") : owner->second) + ": " + name + " has no " + word);
      } else if (!Has(promised, part) && Has(now, part)) {
        faults.push_back(std::string(name) + " has a " + word + " its row does not say");
      }
    }
  }
  return faults;
}

}  // namespace mrx6::testing
