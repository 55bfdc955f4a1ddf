// What the shapes have in the registries as they stand, against what their routing rows say: the
// catalogue's test and the program's start-up test hold the families to the rows with it. Header only,
// for test executables.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/shape_routes.h"
#include "mrx6/development/core/run.h"

namespace mrx6::testing {

// A shape is developed when its development row names a registered procedure; a row whose every
// development runs both of its procedures (the divided wrap's elbow ends and U pipe, the three-piece S
// pipe's bends and hopper) needs both.
inline bool Developed(std::string_view shape) {
  const Tenkai_Row* row = Tenkai_Row_Of(shape);
  if (row == nullptr) return false;
  const bool p1 = row->proc != nullptr && Tenkai_Registered(row->proc);
  const bool p2 = row->proc2 != nullptr && Tenkai_Registered(row->proc2);
  if (row->entry == Tenkai_Entry::Hari_Div || row->entry == Tenkai_Entry::SKan_3) return p1 && p2;
  return p1 || p2;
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

// One line per difference: "<family>: <shape> has no <part>" for a part the row promises and the
// registries lack (the family from `owners`, "no family" when none gives it), "<shape> has a <part> its
// row does not say" for one the row leaves out.
inline std::vector<std::string> Route_Faults(const Part_Owners& owners = {}) {
  std::vector<std::string> faults;
  for (const Route& route : Shape_Routes) {
    for (const char* name : route.names) {
      if (name == nullptr) continue;
      const Built now = Has_Now(name);
      for (const auto& [part, word] : Built_Parts) {
        if (Has(route.built, part) && !Has(now, part)) {
          const auto owner = owners.find({name, part});
          faults.push_back((owner == owners.end() ? std::string("no family") : owner->second) + ": " + name + " has no " + word);
        } else if (!Has(route.built, part) && Has(now, part)) {
          faults.push_back(std::string(name) + " has a " + word + " its row does not say");
        }
      }
    }
  }
  return faults;
}

}  // namespace mrx6::testing
