#include "mrx6/development/catalogue.h"
#include "mrx6/development/s90/s90.h"

namespace mrx6 {

// The S90's entry check and sketch belong to the S pipes' later shapes; this family adds its development.
void Install_S90() { Register_Tenkai_S90(); }

}  // namespace mrx6
