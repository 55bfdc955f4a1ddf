#include "mrx6/development/catalogue.h"
#include "mrx6/development/sloped_pipe/sloped_pipe.h"

namespace mrx6 {

// The sloped short piece is a straight piece of the entry form, checked and drawn with the straight pieces
// (Install_Straight); its development is here.
void Install_Sloped_Pipe() { Register_Tenkai_Sloped_Pipe(); }

}  // namespace mrx6
