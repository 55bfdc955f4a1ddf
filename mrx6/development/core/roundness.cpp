/*
 * Answers from the shape's family row; a name without a row gives 0.
 */
#include "mrx6/development/core/roundness.h"

#include "mrx6/common/shape_family.h"

namespace mrx6 {

int16_t Maru_Kei_Check(std::string_view shape) {
  const Family_Shape* row = Family_Shape_Of(shape);
  return row != nullptr && row->circular_section ? -1 : 0;
}

}  // namespace mrx6
