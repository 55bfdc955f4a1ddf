// For the tests of other modules that drive the option and connection controls of Input_F from code and
// look at their own procedure alone: takes the entry form's handlers off those controls, so that a
// selection made from code starts no check pass, classification or seam work. Header only, for tests.
#pragma once
#include "mrx6/entry/input_f.h"

namespace mrx6::testing {

inline void Unwire_Ends_Options() {
  auto& f = *Input_F;
  for (vb::ControlArrayBase* a : std::initializer_list<vb::ControlArrayBase*>{
           &f.CB_Kuti, &f.CK_Mekura, &f.CBox_Tenchi, &f.CB_Tepp_Size, &f.OB_Muki, &f.OB_Uchibari, &f.TB_BunSita}) {
    a->Click = nullptr;
    a->LostFocus = nullptr;
  }
  f.TB_Tenchi.KeyPress = nullptr;
  for (vb::Control* c : std::initializer_list<vb::Control*>{
           &f.OB_Ho_Yoko_Ari, &f.OB_Ho_Yoko_Nasi, &f.OB_Ho_Tate_Ari, &f.OB_Ho_Tate_Nasi, &f.OB_Guide_Ari,
           &f.OB_Guide_Nasi, &f.CB_Yoko_Ho, &f.CB_Bunkatu, &f.CB_Bunkatu2, &f.CB_Lib, &f.CB_Haze, &f.CB_Haze2,
           &f.CB_Tepp_Zai, &f.CBox_R_Muki}) {
    c->Click = nullptr;
  }
}

}  // namespace mrx6::testing
