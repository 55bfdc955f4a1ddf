// The joints of the ends, the plate thickness, the seams and the material of an imported item on the
// entry form, and its line in the seam check list.
#include <cmath>

#include "mrx6/cadlink/fill/fill_frame.h"
#include "mrx6/cadlink/fill/fill_parts.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/cadlink/import/member_codes.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

// The joint word of a CAD joint code; nullptr for 9999, which keeps the end's joint.
const std::string* Joint_Word(double code) {
  // Codes are doubles matched by exact equality. Any code the chain doesn't name falls through to
  // Word_TFD at the end, so a new joint needs its own line above that return.
  if (code == 1 || code == 2) return &Word_FG;
  if (code == 4) return CADLink_Settings.CAD設定1 == 2 ? &Word_Op_TFD : &Word_TFD;
  if (code == 6) return &Word_Don_FG;
  if (code == 14) return &Word_In_S;
  if (code == 15) return &Word_Free_Seam;
  if (code == 16) return &Word_In_W;
  if (code == 20) return &Word_TFD_FG;
  if (code == 66 || code == 200) return &Word_Don_TFD;
  if (code == 100) return &Word_Close;
  if (code == 101) return &Word_Metz;
  if (code == 102) return &Word_In_FG;
  if (code == 103) return &Word_Com_FG;
  if (code == 104) return &Word_In_TFD;
  if (code == 9999) return nullptr;
  return &Word_TFD;
}

// An index outside the list leaves the selection as it was, so callers may pass a 1-based number
// less one: 0 becomes -1 and selects nothing.
void Select_Index(vb::ListControl& list, int index) {
  if (index >= 0 && index < list.ListCount()) list.ListIndex = static_cast<int16_t>(index);
}

}  // namespace

void CADLink_KutiSet() {
  Input_F_Entry& f = *Input_F_E;
  const double codes[4] = {Link_Member.Windward_Shape_Fg1, Link_Member.Windward_Shape_Fg2,
                           Link_Member.Windward_Shape_Fg3, Link_Member.Windward_Shape_Fg4};
  for (int i = 0; i < 4; ++i) {
    // A code of zero or below keeps the joint the shape gave this end, as 9999 does.
    if (!(codes[i] > 0)) continue;
    const std::string* word = Joint_Word(codes[i]);
    if (!word) continue;
    // The combos of the four ends stand three apart: 0, 3, 6 and 9.
    vb::ComboBox& combo = f.CB_Kuti[static_cast<int16_t>(3 * i)];
    // A word missing from the first 19 entries leaves index at 0, so the end gets the first joint
    // of its list.
    int16_t index = 0;
    for (int16_t k = 0; k <= 18 && k < combo.ListCount(); ++k)
      if (combo.List(k) == *word) {
        index = k;
        break;
      }
    Select_Index(combo, index);
  }
}

void CADLink_TeppSizeSet() {
  const double t = Link_Member.Board_Thickness;
  if (t == 9999) return;
  Input_F_Entry& f = *Input_F_E;
  constexpr double kThickness[] = {0.5, 0.6, 0.8, 1.0, 1.2, 1.5, 1.6, 2.3};
  // A thickness outside the table, such as 0.7, keeps index 0 and takes the first entry of each
  // combo.
  int index = 0;
  bool known = false;
  for (int k = 0; k < 8; ++k)
    if (t == kThickness[k]) {
      index = k;
      known = true;
    }
  // Index 6 is 1.6, which also selects the sixth material. The tail calls CADLink_ZaiSet
  // afterwards, so a material given by the member replaces this one.
  if (index == 6) Select_Index(f.CB_Tepp_Zai, 5);
  // The thickness by its place in the standard list of eight; a job whose list is shorter or ordered
  // otherwise finds a known thickness by its text.
  const auto select = [&](vb::ComboBox& combo) {
    // In a list of 0.6 and 0.8, a thickness of 0.8 is found by text at entry 1, where its table
    // place 2 would select nothing.
    if (known)
      for (int16_t k = 0; k < combo.ListCount(); ++k)
        if (vb::Val(combo.List(k)) == t) {
          combo.ListIndex = k;
          return;
        }
    Select_Index(combo, index);
  };
  select(f.CB_Tepp_Size[0]);
  const double c = CADLink_BuzaiCode;
  if (Code_In({50001, 50002, 50011, 50012, 50100, 50111, 50401, 50402, 10050101, 10050201, 10050202, 10050301, 10050302,
               10055101, 99950701, 99950702, 99950703},
              c))
    select(f.CB_Tepp_Size[1]);
  if (c == 40001 || c == 40011) {
    select(f.CB_Tepp_Size[1]);
    select(f.CB_Tepp_Size[2]);
  }
}

void CADLink_HazeSet(int16_t haze, int16_t flag) {
  Input_F_Entry& f = *Input_F_E;
  Select_Index(f.CB_Haze, haze - 1);
  if (flag == -1) {
    f.F_Haze2.Visible = true;
    f.CB_Haze2.Visible = true;
    Select_Index(f.CB_Haze2, haze - 1);
    // The tail zeroes this number before the call, so it stays 0 for a member without a second
    // seam.
    CADLink_Haze2No = haze;
  }
}

void CADLink_ZaiSet(int16_t zai) { Select_Index(Input_F_E->CB_Tepp_Zai, zai - 1); }

// The row is read back from the form, so joints, plate, seams and material must be set first. The
// tail adds it before 登録, so a member the form then refuses still has its row.
void CADLink_CheckListAdd(int16_t flag) {
  Input_F_Entry& f = *Input_F_E;
  CADLink_Check_Rec r;
  r.Texts = {f.TB_TanpinNbr1.Text.get(),
             f.TB_TanpinNbr2.Text.get(),
             Shape_Name,
             f.CB_Kuti[0].Text.get(),
             f.CB_Kuti[3].Text.get(),
             f.CB_Tepp_Size[0].Text.get(),
             f.CB_Haze.Text.get(),
             vb::CStr(HazeSiro_S),
             vb::CStr(HazeSiro_W),
             flag == -1 ? f.CB_Haze2.Text.get() : std::string(),
             flag == -1 ? vb::CStr(UchiHazeSiro_S) : std::string(),
             flag == -1 ? vb::CStr(UchiHazeSiro_W) : std::string(),
             f.CB_Tepp_Zai.Text.get()};
  // Halves round to even in the default rounding mode, so 2.5 gives 2. The range is tested before
  // the cast because converting an out-of-range double is undefined; such a quantity is stored as
  // 0.
  const double quantity = std::nearbyint(vb::Val(f.Size[26].Text.get()));
  r.Num = quantity >= -32768 && quantity <= 32767 ? static_cast<int16_t>(quantity) : 0;
  CADLink_CheckList.push_back(r);
  CADLink_CheckCount = static_cast<double>(CADLink_CheckList.size());
}

}  // namespace mrx6
