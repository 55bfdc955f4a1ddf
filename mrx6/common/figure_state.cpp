/*
 * Holds the shared drawing state; a Drawn_Item_Held sets the drawn item and restores the previous
 * one when destroyed, so holds can nest.
 */
#include "mrx6/common/figure_state.h"

namespace mrx6 {

vb::Form* Target_Form = nullptr;
float Scale_BaseSize = 0;
double Hopper_PrintLength = 0;

namespace {
const Figure_Item* Drawn = nullptr;
}  // namespace

const Figure_Item* Drawn_Item() { return Drawn; }
// Only the address is kept: the item must outlive the holder.
Drawn_Item_Held::Drawn_Item_Held(const Figure_Item& item) : was_(Drawn) { Drawn = &item; }
Drawn_Item_Held::~Drawn_Item_Held() { Drawn = was_; }

void Reset_Figure_State() {
  Target_Form = nullptr;
  Scale_BaseSize = 0;
  Hopper_PrintLength = 0;
  Drawn = nullptr;
}

}  // namespace mrx6
