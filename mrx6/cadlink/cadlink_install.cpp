#include "mrx6/cadlink/cadlink_install.h"

#include "mrx6/cadlink/cadlink_soft_f.h"

namespace mrx6 {

void CADLink_Install() {
  // The window's default instance registers its name when first reached.
  (void)CADLink_SOFT_F;
}

}  // namespace mrx6
