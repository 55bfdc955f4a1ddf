/*
 * Chooses one S/W allowance pair for the current item and writes it to shared state, and captions
 * the development window. TunagiHaze_Set gathers the candidate pairs from Tuma_Set and lets the
 * function named in the shape's descriptor choose among them; the four small pickers here have the
 * signature for that slot. Both setters look the shape up afresh through Development_Item(), so
 * the item must be in place before they run.
 */
#include "mrx6/development/core/joining_seam.h"

#include <string>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

// The rows of the current shape in its family's descriptor.
const Family_Shape& Joining_Rows() { return Family_Rows_Of(Development_Item().shape); }

}  // namespace

Seam_Allowance_Pair Centre_Joining_Seam(const Joining_Seam_Pairs& p) { return p.centre; }

Seam_Allowance_Pair Box_Corner_Joining_Seam(const Joining_Seam_Pairs& p) { return p.box_corner; }

Seam_Allowance_Pair Joining_Seam_By_Outer_Radius(const Joining_Seam_Pairs& p) {
  return Development_Item().sizes[Sym::R2] > 0 ? p.centre : p.corner;
}

Seam_Allowance_Pair Six_Face_Box_Joining_Seam(const Joining_Seam_Pairs& p) {
  // A taking outside 1-5 yields an empty pair, which TunagiHaze_Set stores like any other,
  // replacing the previous allowances.
  if (Box_ItaTori == 2 || Box_ItaTori == 4) return p.box_centre;
  if (Box_ItaTori == 1 || Box_ItaTori == 3 || Box_ItaTori == 5) return p.box_corner;
  return {};
}

void TunagiHaze_Set(int16_t target) {
  const Tuma_Rec& s = Tuma_Set;
  // Filled by position, S before W in each pair: the order must match the members of
  // Joining_Seam_Pairs, since a swap would still compile.
  const Joining_Seam_Pairs pairs{{s.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_S, s.一般繋ぎﾊｾﾞ_ｾﾝﾀｰ_W},    {s.一般繋ぎﾊｾﾞ_ｺｰﾅｰ_S, s.一般繋ぎﾊｾﾞ_ｺｰﾅｰ_W},
                                 {s.Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_S, s.Box繋ぎﾊｾﾞ_ｾﾝﾀｰ_W},      {s.Box繋ぎﾊｾﾞ_ｺｰﾅｰ_S, s.Box繋ぎﾊｾﾞ_ｺｰﾅｰ_W},
                                 {s.Box5面繋ぎﾊｾﾞ_ｾﾝﾀｰ_S, s.Box5面繋ぎﾊｾﾞ_ｾﾝﾀｰ_W}, {s.Box5面繋ぎﾊｾﾞ_ｺｰﾅｰ_S, s.Box5面繋ぎﾊｾﾞ_ｺｰﾅｰ_W}};
  // A shape whose descriptor names no picker takes the general corner pair.
  const Joining_Seam_Fn own = Joining_Rows().joining_seam;
  const Seam_Allowance_Pair pair = own != nullptr ? own(pairs) : pairs.corner;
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
  // The part number needs both a counted part and a shape marked as numbered; part 2 then adds "
  // 2本目".
  if (Part_Count[1] > 0 && Joining_Rows().numbered_parts) {
    suffix = "    " + vb::CStr(Tenkai_Bun_No) + Cap_Honme;
  }
  if (Hanten_Sentaku == -1) Purazuma_F->L_Mode.Caption = Cap_Ura + suffix;
  else if (Hanten_Sentaku == 0) Purazuma_F->L_Mode.Caption = Cap_Omote + suffix;
}

}  // namespace mrx6
