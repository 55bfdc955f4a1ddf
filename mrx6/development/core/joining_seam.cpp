#include "mrx6/development/core/joining_seam.h"

#include <string>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/forms/purazuma_f.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

// The rows of the current shape in its family's descriptor.
const Family_Shape& Joining_Rows() { return Family_Rows_Of(Shape_Name); }

struct Seam_Pair {
  double S = 0, W = 0;
};

// Centre when the outer radius is above 0, corner at 0; a negative radius keeps the pair.
void By_Outer_Radius(Seam_Pair& pair, const Seam_Pair& centre, const Seam_Pair& corner) {
  const double outer_r = Input_Size[Sym::R2];
  if (outer_r > 0) pair = centre;
  else if (outer_r == 0) pair = corner;
}

}  // namespace

void TunagiHaze_Set(int16_t target) {
  const Tuma_Rec& s = Tuma_Set;
  const Seam_Pair centre{s.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_S, s.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_W};
  const Seam_Pair corner{s.一般繋ぎﾊｾﾞ_ｺｰﾅｰ_S, s.一般繋ぎﾊｾﾞ_ｺｰﾅｰ_W};
  const Seam_Pair box_centre{s.Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_S, s.Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_W};
  const Seam_Pair box_corner{s.Box繋ぎﾊｾﾞ_ｺｰﾅｰ_S, s.Box繋ぎﾊｾﾞ_ｺｰﾅｰ_W};
  const Seam_Pair box5_centre{s.Box5面繋ぎﾊｾﾞ_ｾﾝﾀｰ_S, s.Box5面繋ぎﾊｾﾞ_ｾﾝﾀｰ_W};
  const Seam_Pair box5_corner{s.Box5面繋ぎﾊｾﾞ_ｺｰﾅｰ_S, s.Box5面繋ぎﾊｾﾞ_ｺｰﾅｰ_W};
  Seam_Pair pair = corner;
  switch (Joining_Rows().joining_seam) {
    case Joining_Seam::Elbow:
      if (Tenkai_Setu_Names[2] == Word_Close) pair = corner;
      else By_Outer_Radius(pair, centre, corner);
      break;
    case Joining_Seam::Centre: pair = centre; break;
    case Joining_Seam::Paddle:
      if (TumaIta_Bunkatu == 2) pair = corner;       // 2角
      else if (TumaIta_Bunkatu == 3) pair = centre;  // 2中
      break;
    case Joining_Seam::Branch: By_Outer_Radius(pair, centre, corner); break;
    case Joining_Seam::Box5:
      if (Box_ItaTori == 2 || Box_ItaTori == 4) pair = box5_centre;
      else if (Box_ItaTori == 1 || Box_ItaTori == 3 || Box_ItaTori == 5 || Box_ItaTori == 6) pair = box5_corner;
      else pair = {};
      break;
    case Joining_Seam::Box6:
      if (Box_ItaTori == 2 || Box_ItaTori == 4) pair = box_centre;
      else if (Box_ItaTori == 1 || Box_ItaTori == 3 || Box_ItaTori == 5) pair = box_corner;
      else pair = {};
      break;
    case Joining_Seam::Box_Corner: pair = box_corner; break;
    case Joining_Seam::Corner: break;
  }
  TunagiHazeSiro_S = TumaHazeSiro_S = pair.S;
  TunagiHazeSiro_W = TumaHazeSiro_W = pair.W;
  if (target == 1) {
    Purazuma_F->TB_Box_TunagiHaze[0].Text = vb::CStr(pair.S);
    Purazuma_F->TB_Box_TunagiHaze[1].Text = vb::CStr(pair.W);
  } else if (target == 2) {
    Purazuma_F->TB_TunagiH_Siro[0].Text = vb::CStr(pair.S);
    Purazuma_F->TB_TunagiH_Siro[1].Text = vb::CStr(pair.W);
  }
}

void Face_Caption_Set() {
  std::string suffix;
  if (Part_Count[1] > 0 && Joining_Rows().numbered_parts) {
    suffix = "    " + vb::CStr(Tenkai_Bun_No) + Cap_Honme;
  }
  if (Hanten_Sentaku == -1) Purazuma_F->L_Mode.Caption = Cap_Ura + suffix;
  else if (Hanten_Sentaku == 0) Purazuma_F->L_Mode.Caption = Cap_Omote + suffix;
}

}  // namespace mrx6
