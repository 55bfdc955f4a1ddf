#include "mrx6/development/catalogue.h"
#include "mrx6/development/silencer_elbow/silencer_elbow.h"

namespace mrx6 {

// The silencer elbows are checked and drawn with the elbows (Install_Elbow); their development is here.
void Install_Silencer_Elbow() { Register_Tenkai_SirentE(); }

}  // namespace mrx6
