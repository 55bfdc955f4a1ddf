#include "mrx6/shell/division_defaults.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/shell/spec_refresh.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <span>
#include <string>

#include "mrx6/common/check_state.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_satellites.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/spec_apply.h"
#include "mrx6/shell/spec_presets.h"
#include "mrx6/sketch/area_caption.h"
#include "mrx6/sketch/block_sketch.h"
#include "mrx6/sketch/lang_spec.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

int16_t Bunkatu_Type = 0, Bunkatu_Type2 = 0;
int16_t Bunkatu_Use = 0, Bunkatu_Use2 = 0;
int16_t Yoko_Hokyo_Need = 0;
int16_t YokoHo_Setting = 0;
std::vector<int16_t> TateHo_Num;
int32_t Choku_Len = 0;

namespace {

// The division choices of a division type: the counts offered (1 = 無) and the count shown.
struct Div_Choices {
  int16_t type;
  std::array<int8_t, 5> counts;
  int8_t n;
  int8_t shown;
};
constexpr Div_Choices Div_Types[] = {
    {0, {1}, 1, 1},
    {1, {1, 2, 3, 4, 5}, 5, 1},
    {3, {1, 3}, 2, 1},
    {5, {1, 2}, 2, 1},
    {6, {2, 3, 4, 5}, 4, 3},
};

// The place of `count` in the first division's list of the current division type; -1 where the list does
// not offer it.
int Div_Position(int count) {
  for (const Div_Choices& d : Div_Types) {
    if (d.type != Bunkatu_Type) continue;
    for (int i = 0; i < d.n; ++i)
      if (d.counts[static_cast<std::size_t>(i)] == count) return i;
  }
  return -1;
}

const std::string& Div_Word(int count) {
  switch (count) {
    case 2: return Word_Div2;
    case 3: return Word_Div3;
    case 4: return Word_Div4;
    case 5: return Word_Div5;
    default: return Word_Div_None;
  }
}

const Division_Rows& Division_Of_Shape() { return Family_Rows_Of(Shape_Name).division; }

// The joint text of end e (0-based), "" for an end Setu_Names does not hold.
std::string Setu_Name(std::size_t e) { return e < Setu_Names.size() ? Setu_Names[e] : std::string(); }
void Set_Setu_Name(std::size_t e, const std::string& text) {
  if (Setu_Names.size() <= e) Setu_Names.resize(e + 1);
  Setu_Names[e] = text;
}

// The first four steel-size limits only: the inner joints of split shapes.
std::span<const int16_t> Angle_Limits4() { return std::span<const int16_t>(Job_Angle_Size).first(4); }

void Select_Steel_Size(vb::ComboBox& combo, double size, std::span<const int16_t> limits) {
  const int16_t band = Spec_Band(size, limits);
  if (band >= 0) Select_Entry(combo, Job_Angle_Kubun[static_cast<std::size_t>(band)] - 1);
}

// One inner-joint row: joint combo `off`, steel size off + 1, steel material off + 2.
void Inner_Joint_Row(int16_t off, int16_t label, std::size_t g, double size) {
  auto& f = *Input_F;
  for (int16_t i = off; i <= off + 2; ++i) f.CB_Kuti[i].Visible = true;
  vb::ComboBox& joint = f.CB_Kuti[off];
  joint.Clear();
  Add_Word(joint, Word_TFD);
  Add_Word(joint, Word_FG);
  Add_Word(joint, Word_Op_TFD);
  f.L_Bunkatu[label].Visible = true;
  Select_Entry(joint, Bunkatu_Kouhou[g] - 1);
  // The inner joint becomes the joint of this end for the figures and checks.
  Set_Setu_Name(static_cast<std::size_t>(off / 3), Stored_Name(kJointMethods, joint));
  f.CB_Kuti[off + 2].Text = Job_Angle_Zai;
  Select_Steel_Size(f.CB_Kuti[off + 1], size, Angle_Limits4());
}

// Pieces of one division: the base length over the bend length of one piece, plus one. A bend length
// of 0 or below (a joint of neither kind, or an R曲長さ of 0 in the settings) means no division.
double Division_Pieces(double base_length, double bend_length) {
  if (bend_length <= 0) return 1;
  return std::trunc(base_length / bend_length) + 1;
}

int16_t Count_Of(double pieces) { return vb::CInt(std::clamp(pieces, -32768.0, 32767.0)); }

void Set_Yoko_Kind(int16_t position, const char* kind) {
  if (Auto_Input_ID != 0)
    Yoko_Hokyo_Kind = kind;
  else
    Select_Entry(Input_F->CB_Yoko_Ho, position);
}

bool TFD_Kind_End(const std::string& joint) {
  return joint == Stored_TFD || joint == Stored_TFD_FG || joint == Stored_In_TFD || joint == Stored_Don_TFD ||
         joint == Stored_KD_TFD;
}

}  // namespace

void Bunkatu_Set() {
  if (Size_Entered == 0) Bunkatu_Su[0] = 1;
  for (const Div_Choices& d : Div_Types) {
    if (d.type != Bunkatu_Type) continue;
    vb::ComboBox& combo = Input_F->CB_Bunkatu;
    combo.Clear();
    for (int i = 0; i < d.n; ++i) Add_Word(combo, Div_Word(d.counts[static_cast<std::size_t>(i)]));
    combo.Text = Div_Word(d.shown);
    break;
  }
  Bunkatu_Use = Bunkatu_Type != 0 ? -1 : 0;
}

void Bunkatu_Set2() {
  if (Size_Entered == 0) Bunkatu_Su[1] = 1;
  vb::ComboBox& combo = Input_F->CB_Bunkatu2;
  if (Bunkatu_Type2 == 0) {
    combo.Clear();
    Add_Word(combo, Word_Div_None);
    combo.Text = Word_Div_None;
  }
  Bunkatu_Use2 = Bunkatu_Type2 != 0 ? -1 : 0;
}

void Bunkatu_Kuti_Set(int16_t mode, const Item_Size& s) {
  auto& f = *Input_F;
  const Division_Rows& rows = Division_Of_Shape();
  if (mode == -1 && !rows.own_count) {
    const std::array<double, 2> size =
        rows.inner_joint_sizes ? rows.inner_joint_sizes(s) : std::array<double, 2>{(s[0] + s[2]) / 2, 0};
    Inner_Joint_Row(6, 0, 0, size[0]);
    if (rows.split_pieces == 3) Inner_Joint_Row(9, 1, 1, size[1]);
  } else if (mode == 0) {
    for (int16_t i = 6; i <= 8; ++i) f.CB_Kuti[i].Visible = false;
    f.L_Bunkatu[0].Visible = false;
    // An item no longer divided has no inner joint: in a shape of two ends the end the division's joint
    // stood in for is empty again, as before the division was chosen, so that neither its consumables nor
    // its margins and straight are those of the joint chosen then (the list is filled anew when divided).
    if (Setu_Count <= 2) {
      f.CB_Kuti[6].Clear();
      if (Setu_Names.size() > 2) Setu_Names[2].clear();
    }
  }
  // The S-pipe and wrap splits are not developed; their area is not known.
  if (rows.split_undeveloped) {
    f.CB_Tenkai.Enabled = false;
    Show_No_Area();
  }
}

void Choku_Size_Set() {
  const bool own_index = Teisyaku_Index >= 0 && Teisyaku_Index < static_cast<int16_t>(Teisyaku_List.size());
  auto length_of = [&](bool tfd) -> int16_t {
    const Teisyaku_Type& row = Teisyaku_List[static_cast<std::size_t>(Teisyaku_Index)];
    return tfd ? row.Kyo : row.FG;
  };
  vb::TextBox* box = nullptr;
  if (Input_Form_Name == "Input_F") {
    box = &Input_F->TB_Choku_Size;
    if (own_index) box->Text = vb::CStr(length_of(Input_F->CB_Kuti[0].ListIndex == 0));
  } else if (Input_Form_Name == "Input_Blk_K_F") {
    box = &Input_Blk_K_F->TB_Choku_Size;
    if (own_index) box->Text = vb::CStr(length_of(Input_Blk_K_F->CB_Kouhou.ListIndex == 0));
  }
  // The block's standard piece is its own division length; Choku_Len is the entry form's.
  if (box && own_index) {
    if (Input_Form_Name == "Input_Blk_K_F")
      Blk_ChokuSize = vb::CLng(vb::Val(box->Text));
    else
      Choku_Len = vb::CLng(vb::Val(box->Text));
  }
  if (box && Division_Of_Shape().standard_length) Sumi_Size.L1 = vb::Val(box->Text);
}

void Yoko_Hokyo_Set() {
  YokoHo_Setting = -1;
  struct Done {
    ~Done() { YokoHo_Setting = 0; }
  } done;
  for (int16_t kind : Bunkatu_Kouhou) {
    if (kind != 1) {
      Set_Yoko_Kind(0, "四方補強");
    } else {
      Set_Yoko_Kind(1, "Wﾊﾞﾗ補強");
      return;
    }
  }
  for (int16_t e = 0; e < Setu_Count; ++e) {
    if (!TFD_Kind_End(Setu_Name(static_cast<std::size_t>(e)))) {
      Set_Yoko_Kind(0, "四方補強");
    } else {
      Set_Yoko_Kind(1, "Wﾊﾞﾗ補強");
      return;
    }
  }
}

void Bunkatu_Kind_Set() {
  if (Bunkatu_Enable != -1) return;
  for (int16_t e = 0; e < Setu_Count; ++e) {
    const std::string joint = Setu_Name(static_cast<std::size_t>(e));
    if (joint == Stored_Kind_FG) {
      Bunkatu_Kouhou[0] = 2;
      return;
    }
    if (joint == Stored_Kind_TFD || joint == Stored_Op_TFD) Bunkatu_Kouhou[0] = 1;
  }
}

void Bunkatu_Defaults_Set(const Item_Size& sizes) {
  auto& f = *Input_F;
  const auto& s = sizes;
  const double long_side = Job_Length[2];
  const Division_Rows& rows = Division_Of_Shape();

  // Division counts.
  if (!rows.own_count) Bunkatu_Su[0] = 1;
  if (Bunkatu_Enable == -1) {
    std::array<double, 3> bend{};
    for (std::size_t g = 0; g < 3; ++g)
      bend[g] = Bunkatu_Kouhou[g] == 1 ? Job_Length[3] : Bunkatu_Kouhou[g] == 2 ? Job_Length[4] : 0;
    if (MaxSize_List[0] > long_side) {
      const bool same_w = s[0] == s[2];
      if (rows.by_bend)
        Bunkatu_Su[0] = rows.by_bend(same_w ? Count_Of(Division_Pieces(Bunkatu_Len[0], bend[0])) : 1, s);
      if (Bunkatu_Su[0] > 5) Bunkatu_Su[0] = 5;
    }
    if (rows.count_shown) {
      Select_Entry(f.CB_Bunkatu, Bunkatu_Su[0] - 1);
    } else if (!rows.split && !rows.own_count) {
      // The completion sets the count anew; the list shows it, so that the division the item is stored
      // with (the list's word) is the one its sizes were worked out for. A list left on a division chosen
      // before the completion stored that division with the sizes of an undivided item.
      if (const int at = Div_Position(Bunkatu_Su[0]); at >= 0) Select_Entry(f.CB_Bunkatu, at);
    }
    if (Bunkatu_Len[1] != 0) {
      int16_t count = 1;
      if (MaxSize_List[1] > long_side) {
        const double cap = (Fure_Kind == "外ﾌﾚ" && rows.outer_flare_two) ? 2 : 5;
        count = Count_Of(std::min(Division_Pieces(Bunkatu_Len[1], bend[1]), cap));
      }
      Bunkatu_Su[1] = count;
      Select_Entry(f.CB_Bunkatu2, count - 1);
    }
  }

  // Split shapes.
  if (rows.split) {
    const std::string first = Setu_Name(0);
    if (first == Stored_Kind_FG)
      Bunkatu_Kouhou[0] = 2;
    else if (first == Stored_Kind_TFD || first == Stored_Op_TFD)
      Bunkatu_Kouhou[0] = 1;
    f.L_Bunkatu[1].Visible = false;
    f.CB_Kuti[9].Visible = false;
    Bunkatu_Kouhou[1] = Bunkatu_Kouhou[0];
    if (rows.split_pieces > 0) Bunkatu_Su[0] = rows.split_pieces;
    if (Bunkatu_Su[0] > 1) Bunkatu_Kuti_Set(-1, s);
  }

  // Horizontal reinforcement.
  // Yoko_Hokyo_Siyo records that the job's 仕様 requires the reinforcement (the header keeps it as
  // 横補強仕様ﾌﾗｸﾞ): the item's size is above the 仕様's limit. It is this item's own: a shape or job
  // without the reinforcement has none required, whatever the item before it needed.
  Yoko_Hokyo_Requirement_Set();
  if (Job_Hokyo_Yoko == -1 && YokoHo_Enable == -1) {
    if (YokoHo_Span > Yoko_Hokyo[1]) f.OB_Ho_Yoko_Ari.Value = true;
    Yoko_Hokyo_Set();
  }

  // Vertical reinforcement, per panel the fewest pieces whose limit the panel does not exceed.
  if (Job_Hokyo_Tate[0] == -1 && TateHo_Enable == -1) {
    const auto panels = static_cast<std::size_t>(vb::CLng(std::max(0.0, TateHo_Count)));
    TateHo_Num.assign(panels, 0);
    for (std::size_t l = 0; l < panels; ++l) {
      const double len = l < TateHo_Len.size() ? TateHo_Len[l] : 0;
      for (int16_t h = 0; h < 3; ++h)
        if (len <= Job_TateHokyo_Tei[static_cast<std::size_t>(h)]) {
          TateHo_Num[l] = h;
          break;
        }
      if (TateHo_Num[l] > 0) f.OB_Ho_Tate_Ari.Value = true;
    }
  }

  // Guide vanes and divisions do not go together.
  if (Bunkatu_Su[0] > 1) f.OB_Guide_Nasi.Value = true;
}

void Yoko_Hokyo_Requirement_Set() {
  Yoko_Hokyo_Need = 0;
  Yoko_Hokyo_Siyo[0] = 0;
  if (Job_Hokyo_Yoko == -1 && YokoHo_Enable == -1 && MaxSize_List[0] > Job_YokoHokyo[0]) {
    Yoko_Hokyo_Need = -1;
    Yoko_Hokyo_Siyo[0] = -1;
    if (Bunkatu_Su[0] > 0) YokoHo_Span = Bunkatu_Len[0] / Bunkatu_Su[0];
  }
}

int16_t TateHo_Num_Of(std::size_t panel) { return panel < TateHo_Num.size() ? TateHo_Num[panel] : int16_t{0}; }

void Reset_Division_Defaults_State() {
  Bunkatu_Type = Bunkatu_Type2 = 0;
  Bunkatu_Use = Bunkatu_Use2 = 0;
  Yoko_Hokyo_Need = 0;
  YokoHo_Setting = 0;
  TateHo_Num.clear();
  Choku_Len = 0;
}

}  // namespace mrx6
