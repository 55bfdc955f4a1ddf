#include "mrx6/development/settings/hoon_f_handlers.h"

#include "mrx6/shell/spec_editor_support.h"

namespace mrx6 {

namespace {

constexpr int16_t Last_Box = 21;

}  // namespace

Hoon_F_Handlers::Hoon_F_Handlers() {
  TB_Hoon.Click = [this](int16_t i) { TB_Hoon_Click(i); };
  TB_Hoon.KeyPress = [this](int16_t i, int16_t& k) { TB_Hoon_KeyPress(i, k); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
}

void Hoon_F_Handlers::TB_Hoon_Click(int16_t Index) { Select_All(TB_Hoon[Index]); }

// Enter goes on to the next box and is left to the box; "*" goes back and is taken. Both wrap round.
void Hoon_F_Handlers::TB_Hoon_KeyPress(int16_t Index, int16_t& KeyAscii) {
  if (KeyAscii == vb::vbKeyReturn) {
    Focus_Select_All(TB_Hoon[Index == Last_Box ? 0 : Index + 1]);
  } else if (KeyAscii == '*') {
    KeyAscii = 0;
    Focus_Select_All(TB_Hoon[Index == 0 ? Last_Box : Index - 1]);
  }
}

void Hoon_F_Handlers::CB_RePair_Click() {}

void Hoon_F_Handlers::CB_Exit_Click() { vb::Unload(*this); }

void Hoon_F_Install() { Hoon_F.Build_As<Hoon_F_Handlers>(); }

}  // namespace mrx6
