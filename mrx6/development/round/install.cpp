#include "mrx6/development/catalogue.h"
#include "mrx6/development/round/round.h"

namespace mrx6 {

void Install_Round() { Register_Tenkai_MaruErubo(); }

}  // namespace mrx6
