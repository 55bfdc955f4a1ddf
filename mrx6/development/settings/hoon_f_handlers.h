// Hoon_F with its handlers: Enter and "*" move between its 22 boxes in a ring, a click selects a box's
// whole text, 修　正 changes nothing (the form keeps no settings), 戻　る unloads it and drops what was typed.
#pragma once
#include <cstdint>

#include "mrx6/development/settings/hoon_f.h"

namespace mrx6 {

class Hoon_F_Handlers : public Hoon_F_Form {
 public:
  Hoon_F_Handlers();

  void TB_Hoon_Click(int16_t Index);
  void TB_Hoon_KeyPress(int16_t Index, int16_t& KeyAscii);
  void CB_RePair_Click();
  void CB_Exit_Click();
};

// Has the form built with its handlers from now on.
void Hoon_F_Install();

}  // namespace mrx6
