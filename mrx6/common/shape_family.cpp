#include "mrx6/common/shape_family.h"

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

// The name looked up last and its place (nullptr when no family holds it). The steps of an item's
// development ask for the rows of the item's one shape again and again, so the same name is not hashed
// again; the index's places stay where they are until the families register again, which forgets it.
struct Last_Lookup {
  bool done = false;
  std::string name;
  const Registered_Shape* found = nullptr;
};
Last_Lookup Last_Looked_Up;

const Registered_Shape* Registered_Shape_Of(std::string_view shape_name) {
  Last_Lookup& last = Last_Looked_Up;
  if (last.done && shape_name == last.name) return last.found;
  const auto found = Registered_By_Name.find(shape_name);
  last.done = true;
  last.name.assign(shape_name);
  last.found = found == Registered_By_Name.end() ? nullptr : &found->second;
  return last.found;
}

}  // namespace

void Register_Shape_Families(std::span<const Shape_Family> families) {
  Registered.assign(families.begin(), families.end());
  Registered_By_Name.clear();
  Last_Looked_Up = {};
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
  Last_Looked_Up = {};
}

}  // namespace mrx6
