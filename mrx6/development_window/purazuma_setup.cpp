#include "mrx6/development_window/purazuma_setup.h"

#include <functional>
#include <initializer_list>
#include <utility>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/window_panel.h"
#include "mrx6/development_window/purazuma_f_window.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/joining_seam.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/development/core/purazuma_f.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr vb::Color Chosen = Purazuma_Chosen_Color;



std::string Text_Of(double v) { return vb::CStr(v); }

// A combo holding exactly these entries, entry `index` selected (none when out of the list).
void Combo_Fill(vb::ComboBox& combo, std::initializer_list<const char*> entries, int index) {
  combo.Clear();
  for (const char* e : entries) combo.AddItem(e);
  combo.ListIndex = static_cast<int16_t>(index >= 0 && index < combo.ListCount() ? index : -1);
}

// A control array's Click handler taken away while the preset fills it, and given back after.
class Click_Off {
 public:
  explicit Click_Off(vb::ControlArray<vb::ComboBox>& group) : group_(group), click_(std::move(group.Click)) {
    group_.Click = nullptr;
  }
  ~Click_Off() { group_.Click = std::move(click_); }
  Click_Off(const Click_Off&) = delete;
  Click_Off& operator=(const Click_Off&) = delete;

 private:
  vb::ControlArray<vb::ComboBox>& group_;
  std::function<void(int16_t)> click_;
};

// The window with its handlers: the highlights and the Enter chain are the window's own.
Purazuma_F_Window& Window() {
  auto* w = dynamic_cast<Purazuma_F_Window*>(&static_cast<Purazuma_F_Form&>(*Purazuma_F));
  if (w == nullptr) throw vb::RuntimeError("Purazuma_F is set up before its handlers are installed");
  return *w;
}


double Setup_TyokuSun(int n) {
  switch (n) {
    case 1: return TyokuSun_W1;
    case 2: return TyokuSun_W2;
    case 3: return TyokuSun_W3;
    default: return TyokuSun_W4;
  }
}

void Box_Frames(Purazuma_F_Window& f, Window_Step_Fn kind, const Size_View& sizes) {
  f.F_Box.Visible = true;
  for (vb::Frame* fr : {&f.F_6Box, &f.F_5Box, &f.F_BL5Box, &f.F_BL6Box, &f.F_HBox, &f.F_Ubox, &f.F_Lbox})
    fr->Visible = false;
  f.F_Box_Tunagi.Visible = true;
  f.CB_Box_Rakka.Visible = true;
  kind(f, sizes);
  f.TB_Box_Haze[0].Text = Text_Of(BoxHazeSiro_S);
  f.TB_Box_Haze[1].Text = Text_Of(BoxHazeSiro_W);
  f.TB_Box_TunagiHaze[0].Text = Text_Of(TunagiHazeSiro_S);
  f.TB_Box_TunagiHaze[1].Text = Text_Of(TunagiHazeSiro_W);
  if (Rakka_Haze == -1) {
    f.CB_Box_Rakka.BackColor = Chosen;
    f.CB_Box_Rakka.Caption = "落下防止ハゼあり";
  } else if (Rakka_Haze == 0) {
    f.CB_Box_Rakka.BackColor = vb::vbButtonFace;
    f.CB_Box_Rakka.Caption = "落下防止ハゼなし";
  }
}

// The round frames belong to the items of the round palette: a square item keeps the frame its shape
// gave it whichever palette the entry form shows meanwhile (a stored item handed over, the 3D preparation).
void Round_Frames(Purazuma_F_Window& f, const Family_Shape& item, const Window_Setup& dev, const Size_View& sizes) {
  for (vb::Frame* fr : {&f.F_Maru, &f.F_Maru_Ver2, &f.F_Maru_Ver3, &f.F_Maru_Ver4, &f.F_Maru_ItaBun, &f.F_MaruOval})
    fr->Visible = false;
  if (!item.circular_entry) return;
  f.F_Public.Visible = false;
  if (dev.round != nullptr) dev.round(f, sizes);
  else Round_Seam_Frame(f, true);
}

void End_Plate_Lengths(Purazuma_F_Window& f, const Family_Shape& item, const Window_Setup& dev,
                       const Size_View& sizes) {
  f.F_TumaLong.Visible = false;
  for (int16_t k = 0; k <= 3; ++k) f.L_Tuma[k].Visible = false;
  f.L_TumaLong_Size[0].Caption = "";
  f.L_TumaLong_Size[1].Caption = "";
  if (dev.end_lengths != nullptr) dev.end_lengths(f, sizes);
  if (item.fork_parts != nullptr) f.F_TumaLong.Visible = false;

  f.F_TumaBun_L.Visible = false;
  if (dev.split_lengths) {
    const bool branch = item.window.bent_legs;
    if (branch || Development_Item().sizes[Sym::R2] > 1) {
      f.TB_TumaLong_Num.Text = Text_Of(Round_Off(TumaLong_Split[0], -2));
      f.L_TumaLong_Size[2].Caption = Text_Of(Round_Off(TumaLong_Split[1], -2));
      if (!branch) f.F_TumaBun_L.Visible = TumaIta_Bunkatu != 1;
    }
  }
}

}  // namespace

void Purazuma_Setup_Run() {
  Purazuma_F_Window& f = Window();
  // The item the development was handed: the rows of its shape, and of the shape its part was developed
  // as; its joints and the boxes the entry form showed for it.
  const Item& developed = Development_Item();
  const Family_Shape& shape = Family_Rows_Of(developed.shape);
  const Window_Setup& item = shape.window;
  const Window_Setup& dev = Family_Rows_Of(Tenkai_Shape).window;
  auto joint = [&developed](int16_t end) -> const std::string& {
    return developed.ends[static_cast<std::size_t>(end - 1)].joint;
  };
  // What the window shows is decided by the item developed: its steps are handed its sizes as entered.
  Item_Size entered = developed.sizes;
  const Size_View sizes{entered};

  // Values whatever the shape.
  // The window names each end's joint by the word the user's language shows for it.
  for (int16_t n = 0; n <= 3; ++n) f.L_SetuName[n].Caption = Shown_Word(joint(static_cast<int16_t>(n + 1)));
  f.TB_Haze_Siro[0].Text = Text_Of(HazeSiro_S);
  f.TB_Haze_Siro[1].Text = Text_Of(HazeSiro_W);
  f.TB_Haze_Siro[2].Visible = false;
  f.TB_Haze_Siro[3].Visible = false;
  if (developed.layout.inner_seam_shown) {
    f.TB_Haze_Siro[2].Visible = true;
    f.TB_Haze_Siro[3].Visible = true;
    f.TB_Haze_Siro[2].Text = Text_Of(UchiHazeSiro_S);
    f.TB_Haze_Siro[3].Text = Text_Of(UchiHazeSiro_W);
  }
  for (int16_t n = 1; n <= 4; ++n) {
    f.TB_FG_Siro[n - 1].Text = Text_Of(FG_Siro[n].FG_W);
    f.TB_FG_Kaesi[n - 1].Text = Text_Of(FG_Siro[n].FG_Kaesi);
    f.TB_FG_TyokuSun[n - 1].Text = Text_Of(Setup_TyokuSun(n));
  }
  f.F_TumaBun.Visible = false;
  if (Teisyaku_Itadori > 4) {
    f.F_ItaTori.Visible = false;
    f.F_TumaBun.Visible = true;
  } else if (Teisyaku_Itadori != 0) {
    f.F_ItaTori.Visible = true;
    for (int16_t k = 1; k <= 3; ++k) f.CB_TyokuIta[k].Visible = true;
    f.TyokuKind_Select(static_cast<int16_t>(Teisyaku_Itadori - 1));
  } else {
    f.F_ItaTori.Visible = false;
  }
  // Ears and flange cuts: the S side's buttons come first in each group, the W side's after them, and
  // each side keeps its own choice lit. The lists show the item's settings without their selection
  // handling: it would store the same values and develop again, and every run numbers the parts anew.
  {
    const Click_Off mimi_quiet(f.CB_Mimi), cut_quiet(f.CB_FGCut);
    Combo_Fill(f.CB_Mimi[0], {"ミミなし", "ミミ付"}, Mimi_Set[1] - 1);
    Combo_Fill(f.CB_Mimi[1], {"ミミなし", "ミミ付", "ミミ半分"}, Mimi_Set[2] - 1);
    Combo_Fill(f.CB_FGCut[0], {"なし", "あり"}, FG_Cut[1] - 1);
    Combo_Fill(f.CB_FGCut[1], {"なし", "あり"}, FG_Cut[2] - 1);
  }
  f.MimiInf_Select(static_cast<int16_t>(Mimi_Set[1] - 1));
  f.MimiInf_Select(static_cast<int16_t>(Mimi_Set[2] + 1));
  f.FGCutInf_Select(static_cast<int16_t>(FG_Cut[1] - 1));
  f.FGCutInf_Select(static_cast<int16_t>(FG_Cut[2] + 1));
  f.TB_TunagiH_Siro[0].Text = Text_Of(TumaHazeSiro_S);
  f.TB_Bunkatu_Siro[0].Text = Text_Of(TumaHazeSiro_S);
  f.TB_TunagiH_Siro[1].Text = Text_Of(TumaHazeSiro_W);
  f.TB_Bunkatu_Siro[1].Text = Text_Of(TumaHazeSiro_W);
  if (Tenkai_Line_Show == -1) {
    f.CB_TenkaiLine.BackColor = Chosen;
    f.CB_TenkaiLine.Caption = "展開線表示";
  } else if (Tenkai_Line_Show == 0) {
    f.CB_TenkaiLine.BackColor = vb::vbButtonFace;
    f.CB_TenkaiLine.Caption = "展開線非表示";
  }
  for (vb::Frame* fr : {&f.F_Public, &f.F_Box, &f.F_SEruboBun, &f.F_BLBun, &f.F_BLSep, &f.F_BLBun_Num, &f.F_KBox_Bun,
                        &f.F_Kakumaru})
    fr->Visible = false;
  f.F_SetuCut.Visible = true;

  // The main frame by shape.
  if (item.box_frame != nullptr) Box_Frames(f, item.box_frame, sizes);
  else if (item.frame != nullptr) item.frame(f, sizes);
  else f.F_Public.Visible = true;

  // End-plate division.
  f.F_Tuma_BunNum2.Visible = false;
  f.F_Tuma_BunNum3.Visible = false;
  const int16_t division = item.end_plate_rule != nullptr
                               ? item.end_plate_rule({Development_Division_Count(developed), Part_Count[1],
                                                     joint(2) == Stored_Close})
                               : item.end_plates;
  if (division == 1) {
    f.F_TumaBun.Visible = true;
    f.TumaIta_Bun_Select(static_cast<int16_t>(TumaIta_Bunkatu - 1));
  } else if (division == 2) {
    f.F_TumaBun.Visible = true;
    f.F_Tuma_BunNum2.Visible = true;
    f.TumaIta_Bun2_Select(static_cast<int16_t>(TumaIta_Bunkatu - 1));
  } else if (division == 3) {
    f.F_TumaBun.Visible = true;
    f.F_Tuma_BunNum3.Visible = true;
    f.TumaIta_Bun3_Select(static_cast<int16_t>(TumaIta_Bunkatu - 1));
  }

  // Part buttons and branch margins.
  f.F_BunNum.Visible = false;
  f.F_23Mata.Visible = false;
  if (item.parts != nullptr) item.parts(f, sizes);

  // Joint rows.
  for (int16_t n = 3; n <= 4; ++n) {
    if (developed.layout.joint_shown[static_cast<std::size_t>(n - 1)]) {
      f.L_Kind[n - 1].Visible = true;
      f.L_SetuName[n - 1].Visible = true;
      f.TB_FG_Siro[n - 1].Visible = true;
      f.TB_FG_Kaesi[n - 1].Visible = true;
    } else {
      f.TB_FG_Siro[n - 1].Visible = false;
      f.TB_FG_Kaesi[n - 1].Visible = false;
      f.TB_FG_TyokuSun[n - 1].Visible = false;
    }
  }
  for (int16_t n = 1; n <= 4; ++n)
    f.TB_FG_TyokuSun[n - 1].Visible = Setup_TyokuSun(n) > 0 && joint(n) == Stored_TFD;
  for (int16_t n = 1; n <= 4; ++n) {
    const std::string& method = joint(n);
    if (method == Stored_In_TFD || method == Stored_Close) {
      f.TB_FG_Siro[n - 1].Visible = false;
      f.TB_FG_Kaesi[n - 1].Visible = false;
    } else if (method == Stored_Metz) {
      f.TB_FG_Kaesi[n - 1].Visible = false;
    }
  }
  if (item.bare_ends_1_2)
    for (int16_t n = 0; n <= 1; ++n) {
      f.TB_FG_Siro[n].Visible = false;
      f.TB_FG_Kaesi[n].Visible = false;
      f.TB_FG_TyokuSun[n].Visible = false;
    }
  if (Part_Count[1] > 1 && shape.fork_parts == nullptr) f.L_Kind[2].Caption = "分①";
  if (item.second_division) f.L_Kind[3].Caption = "分②";
  // The first box to edit along the window's Enter chain, from end 1's flange margin on.
  if (f.Visible) f.Move_TextBox("FGｼﾛ", 0);

  // Further frames by the shape the development ran under.
  for (vb::Frame* fr : {&f.F_Hopper_Haze, &f.F_KiguTan_Ita, &f.F_BunKatu, &f.F_Gaku, &f.F_Jingasa_Kaku, &f.F_Jingasa})
    fr->Visible = false;
  Face_Caption_Set();
  if (dev.option != nullptr) dev.option(f, sizes);
  Round_Frames(f, shape, dev, sizes);
  End_Plate_Lengths(f, shape, dev, sizes);
  // Last, so that another UI language relabels what was just set.
  Lang_Purazuma_F();
  // An item that could not be developed leaves an empty drawing: the user is told why.
  Tenkai_Error_Tell();
}

}  // namespace mrx6
