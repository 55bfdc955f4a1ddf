/*
 * Makes the square-to-round transition available to the program by registering its checks, its
 * figure and its development in turn.
 */
#include "mrx6/checks/square_to_round_check.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/square_to_round/square_to_round.h"
#include "mrx6/figures/fitting_store_figures.h"

namespace mrx6 {

void Install_Square_To_Round() {
  Register_Square_To_Round_Checks();
  Register_Square_To_Round_Figure();
  Register_Tenkai_Kakumaru();
}

}  // namespace mrx6
