// For the tests that show a rule of the shared code follows a shape's row, not its name: the program's
// catalogue registered with one shape's rows changed. Header only, for the program's tests.
#pragma once
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"

namespace mrx6::testing {

// The program's catalogue registered with one shape's rows changed, as a descriptor that gave the shape
// those rows would register them; the program's own rows again when it goes.
class Catalogue_With_Row {
 public:
  Catalogue_With_Row(std::string_view shape, const std::function<void(Family_Shape&)>& change)
      : families_(MRX6_Catalogue().begin(), MRX6_Catalogue().end()) {
    for (Shape_Family& family : families_) {
      for (std::size_t k = 0; k < family.shapes.size(); ++k) {
        if (shape != family.shapes[k].name) continue;
        shapes_.assign(family.shapes.begin(), family.shapes.end());
        change(shapes_[k]);
        family.shapes = shapes_;
      }
    }
    Register_Shape_Families(families_);
  }
  ~Catalogue_With_Row() { Register_Shape_Families(MRX6_Catalogue()); }
  Catalogue_With_Row(const Catalogue_With_Row&) = delete;
  Catalogue_With_Row& operator=(const Catalogue_With_Row&) = delete;

 private:
  std::vector<Shape_Family> families_;
  std::vector<Family_Shape> shapes_;
};

}  // namespace mrx6::testing
