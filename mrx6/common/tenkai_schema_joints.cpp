#include "mrx6/common/tenkai_schema.h"

namespace mrx6 {

Tenkai_Schema_Group Tenkai_Schema_Joints() {
  return {{}, [](db::Connection&) {}};
}

}  // namespace mrx6
