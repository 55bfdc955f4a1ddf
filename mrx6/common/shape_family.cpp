#include "mrx6/common/shape_family.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace mrx6 {

namespace {

std::vector<Shape_Family> Registered;

// Where a shape name is registered: its family and its row. The development looks its shape's rows up at
// nearly every step of every item, so the names are indexed once when the families are registered; a name
// two families hold keeps the first one's place, as the catalogue's order gives.
struct Registered_Shape {
  const Shape_Family* family = nullptr;
  const Family_Shape* shape = nullptr;
};
std::unordered_map<std::string_view, Registered_Shape> Registered_By_Name;

// The names looked up lately and their places (nullptr when no family holds the name). The steps of an
// item's development ask for the rows of the item's shape, and of the plates it closes with, again and
// again, so a name asked lately is not hashed again; the index's places stay where they are until the
// families register again, which forgets them.
struct Recent_Lookup {
  bool done = false;
  std::string name;
  const Registered_Shape* found = nullptr;
};
std::array<Recent_Lookup, 4> Recent_Lookups;
std::size_t Next_Recent_Lookup = 0;

void Forget_Recent_Lookups() {
  Recent_Lookups = {};
  Next_Recent_Lookup = 0;
}

const Registered_Shape* Registered_Shape_Of(std::string_view shape_name) {
  for (const Recent_Lookup& recent : Recent_Lookups)
    if (recent.done && shape_name == recent.name) return recent.found;
  const auto found = Registered_By_Name.find(shape_name);
  Recent_Lookup& slot = Recent_Lookups[Next_Recent_Lookup];
  Next_Recent_Lookup = (Next_Recent_Lookup + 1) % Recent_Lookups.size();
  slot.done = true;
  slot.name.assign(shape_name);
  slot.found = found == Registered_By_Name.end() ? nullptr : &found->second;
  return slot.found;
}

}  // namespace

void Register_Shape_Families(std::span<const Shape_Family> families) {
  Registered.assign(families.begin(), families.end());
  Registered_By_Name.clear();
  Forget_Recent_Lookups();
  for (const Shape_Family& family : Registered)
    for (const Family_Shape& shape : family.shapes)
      if (shape.name != nullptr) Registered_By_Name.try_emplace(shape.name, Registered_Shape{&family, &shape});
}

std::span<const Shape_Family> Shape_Families() { return Registered; }

const Shape_Family* Family_Of(std::string_view shape_name) {
  const Registered_Shape* found = Registered_Shape_Of(shape_name);
  return found == nullptr ? nullptr : found->family;
}

const Family_Shape* Family_Shape_Of(std::string_view shape_name) {
  const Registered_Shape* found = Registered_Shape_Of(shape_name);
  return found == nullptr ? nullptr : found->shape;
}

const Family_Shape& Family_Rows_Of(std::string_view shape_name) {
  static constexpr Family_Shape kNone{};
  const Family_Shape* shape = Family_Shape_Of(shape_name);
  return shape == nullptr ? kNone : *shape;
}

std::string_view Shape_Of_Stored_Name(std::string_view stored_name) {
  if (Family_Shape_Of(stored_name) != nullptr) return stored_name;
  for (const Shape_Family& family : Registered)
    for (const Family_Shape& shape : family.shapes)
      if (shape.master_name != nullptr && stored_name == shape.master_name) return shape.name;
  return stored_name;
}

std::string_view Master_Name_Of(std::string_view shape_name) {
  const Family_Shape* shape = Family_Shape_Of(shape_name);
  return shape != nullptr && shape->master_name != nullptr ? std::string_view(shape->master_name) : shape_name;
}

void Reset_Shape_Family_State() {
  Registered.clear();
  Registered_By_Name.clear();
  Forget_Recent_Lookups();
}

}  // namespace mrx6
