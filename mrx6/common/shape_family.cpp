#include "mrx6/common/shape_family.h"

#include <vector>

namespace mrx6 {

namespace {

std::vector<Shape_Family> Registered;

}  // namespace

void Register_Shape_Families(std::span<const Shape_Family> families) {
  Registered.assign(families.begin(), families.end());
}

std::span<const Shape_Family> Shape_Families() { return Registered; }

const Shape_Family* Family_Of(std::string_view shape_name) {
  for (const Shape_Family& family : Registered)
    for (const Family_Shape& shape : family.shapes)
      if (shape_name == shape.name) return &family;
  return nullptr;
}

const Family_Shape* Family_Shape_Of(std::string_view shape_name) {
  for (const Shape_Family& family : Registered)
    for (const Family_Shape& shape : family.shapes)
      if (shape_name == shape.name) return &shape;
  return nullptr;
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

void Reset_Shape_Family_State() { Registered.clear(); }

}  // namespace mrx6
