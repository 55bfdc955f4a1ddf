// The option controls of InputMF_F: each records its choice where the sketches, the registration and the
// reports read it, switches the sub-kind where it picks one, and redraws (not while a kind button sets
// the form up: First_Pass is then "True" and the button draws once at its end).
#include <optional>

#include "mrx6/checks/maru_figure_call.h"
#include "mrx6/common/entry_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/inputmf_f_entry.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/lang_spec.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// The division count of a division word: 1 for 無, 2 to 6 for 2分割 to 6分割; nothing for any other text.
std::optional<int16_t> MF_Division_Count(const std::string& text) {
  // The position gives the count, so the order must stay: a match with Word_Div4 at k = 3 returns
  // 4. Pointers are kept so that the comparison reads the words as they are at the time of the
  // call.
  const std::string* words[] = {&Word_Div_None, &Word_Div2, &Word_Div3, &Word_Div4, &Word_Div5, &Word_Div6};
  for (int16_t k = 0; k < 6; ++k)
    if (text == *words[k]) return static_cast<int16_t>(k + 1);
  return std::nullopt;
}

// The whole row is repainted first, so at most one button ends up marked; an index without a
// button leaves none marked.
void MF_Paint_Row(vb::ControlArray<vb::CommandButton>& buttons, int16_t chosen) {
  for (vb::CommandButton& b : buttons) b.BackColor = MF_Button_Other;
  if (buttons.Exists(chosen)) buttons[chosen].BackColor = MF_Button_Chosen;
}

}  // namespace

// The two text boxes need LostFocus besides KeyPress: their key handlers do not draw, and the
// sketch is renewed when the box is left.
void InputMF_F_Entry::Wire_Options() {
  OB_Ana.Click = [this](int16_t i) { OB_Ana_Click(i); };
  CB_Ana_Point.Click = [this](int16_t i) { CB_Ana_Point_Click(i); };
  CB_Ana_Kazu.Click = [this] { CB_Ana_Kazu_Click(); };
  CB_Ana_Basyo.Click = [this] { CB_Ana_Basyo_Click(); };
  CB_Ana_Size.Click = [this](int16_t i) { CB_Ana_Size_Click(i); };
  TB_Ana_Pich.Click = [this] { TB_Ana_Pich_Click(); };
  TB_Ana_Pich.KeyPress = [this](int16_t& k) { TB_Ana_Pich_KeyPress(k); };
  TB_Ana_Pich.LostFocus = [this] { TB_Ana_Pich_LostFocus(); };
  CBs_Number.Click = [this](int16_t i) { CBs_Number_Click(i); };
  CBs_Asi.Click = [this](int16_t i) { CBs_Asi_Click(i); };
  CB_Sukima.Click = [this](int16_t i) { CB_Sukima_Click(i); };
  CB_Tepp_Zai.Click = [this] { CB_Tepp_Zai_Click(); };
  CB_Tepp_Size.Click = [this] { CB_Tepp_Size_Click(); };
  CB_Angle_Zai.Click = [this] { CB_Angle_Zai_Click(); };
  CB_Angle_Size.Click = [this] { CB_Angle_Size_Click(); };
  CB_Maru_Bun.Click = [this] { CB_Maru_Bun_Click(); };
  CB_Maru_Kouhou.Click = [this] { CB_Maru_Kouhou_Click(); };
  TB_Set_Siro.Click = [this] { TB_Set_Siro_Click(); };
  TB_Set_Siro.KeyPress = [this](int16_t& k) { TB_Set_Siro_KeyPress(k); };
  TB_Set_Siro.LostFocus = [this] { TB_Set_Siro_LostFocus(); };
  CB_Kisei_Kouhou.Click = [this](int16_t i) { CB_Kisei_Kouhou_Click(i); };
  CB_Fureki_Zai.Click = [this] { CB_Fureki_Zai_Click(); };
  CB_Fureki_L.Click = [this] { CB_Fureki_L_Click(); };
  CB_Hood_Kata.Click = [this] { CB_Hood_Kata_Click(); };
  CB_Hood_Kuchi.Click = [this] { CB_Hood_Kuchi_Click(); };
  CB_Hood_Siage.Click = [this] { CB_Hood_Siage_Click(); };
  CB_Hood_Bun.Click = [this] { CB_Hood_Bun_Click(); };
  OB_Ami_Zai.Click = [this](int16_t i) { OB_Ami_Zai_Click(i); };
  OB_Ami_Kata.Click = [this](int16_t i) { OB_Ami_Kata_Click(i); };
  OB_Ami_Kouhou.Click = [this](int16_t i) { OB_Ami_Kouhou_Click(i); };
  OB_Ami_Ho.Click = [this](int16_t i) { OB_Ami_Ho_Click(i); };
  CB_Kyan_Zai.Click = [this] { CB_Kyan_Zai_Click(); };
  CB_Kyan_Spec.Click = [this] { CB_Kyan_Spec_Click(); };
  CB_Kuti.Click = [this](int16_t i) { CB_Kuti_Click(i); };
}

// ---- Flange holes and sub-kinds.

void InputMF_F_Entry::OB_Ana_Click(int16_t Index) {
  const bool holes = Index == 0;
  // Ana_Mode decides which pair of names the choice switches between. Any other value leaves
  // MF_FG_Name alone, but the redraw below still takes place.
  if (Ana_Mode == 1) {
    MF_FG_Name = holes ? "FG_穴有" : "FG_穴無";
    if (holes) {
      // Sets the frame 60 units above the lower edge of the sketch: a height of 6000 and a frame
      // of 1500 give a Top of 4440.
      F_Ana_Point.Top = static_cast<double>(Pic1.Height) - F_Ana_Point.Height - 60;
      F_Ana_Point.Left = F_FG_Ana.Width + 200;
    }
    F_Ana_Point.Visible = holes;
    L_Ana_Pich.Visible = holes;
    TB_Ana_Pich.Visible = holes;
  } else if (Ana_Mode == 2) {
    MF_FG_Name = holes ? "合丸FG_穴有" : "合丸FG_穴無";
  }
  if (First_Pass != vb::Text_True) {
    Byouga_Maru_Call();
    // The focus returns to the box the Enter or "*" search last reached, not to box 0 as in most
    // handlers here.
    Focus_Box(Box_Index);
  }
}

void InputMF_F_Entry::CB_Ana_Point_Click(int16_t) {
  // Either box stores both positions, so the index is not needed and the pair stays in step with
  // what is shown.
  FG_HolePosW = CB_Ana_Point[0].Text;
  FG_HolePosH = CB_Ana_Point[1].Text;
  Redraw_If_Not_First();
  Focus_Box_If_Not_First(0);
}

void InputMF_F_Entry::CB_Ana_Kazu_Click() {
  Redraw_If_Not_First();
  Focus_Box_If_Not_First(0);
}

void InputMF_F_Entry::CB_Ana_Basyo_Click() {
  // With nothing selected (ListIndex -1) neither line applies and the former place is kept.
  if (CB_Ana_Basyo.ListIndex == 0) FG_HolePlace = "縦";
  if (CB_Ana_Basyo.ListIndex == 1) FG_HolePlace = "横";
  Redraw_If_Not_First();
  Focus_Box_If_Not_First(0);
}

// The hole size does not cause a redraw; only the focus goes back to the first box.
void InputMF_F_Entry::CB_Ana_Size_Click(int16_t) { Focus_Box_If_Not_First(0); }

void InputMF_F_Entry::TB_Ana_Pich_Click() {
  // The pitch box takes over the colour mark, so the size box that had it must give it up.
  if (Size.Exists(Size_Index)) Size[Size_Index].BackColor = MF_Box_Grey;
  TB_Ana_Pich.BackColor = MF_Box_Current;
  TB_Ana_Pich.SelStart = 0;
  TB_Ana_Pich.SelLength = vb::Len(TB_Ana_Pich.Text.get());
  FG_HolePitch = vb::CInt(vb::Val(TB_Ana_Pich.Text.get()));
}

void InputMF_F_Entry::TB_Ana_Pich_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii == 13) Focus_Box(13);
}

void InputMF_F_Entry::TB_Ana_Pich_LostFocus() {
  TB_Ana_Pich.BackColor = MF_Box_Grey;
  Byouga_Maru_Call();
}

void InputMF_F_Entry::CBs_Number_Click(int16_t Index) {
  static constexpr const char* kinds[] = {"ﾌﾞﾗｹｯﾄ1", "ﾌﾞﾗｹｯﾄ2", "ﾌﾞﾗｹｯﾄ3", "L型", "ﾌﾞﾗｹｯﾄ4"};
  // Guards the array below. The numbers in the names do not follow the index: 3 is "L型" and 4 is
  // "ﾌﾞﾗｹｯﾄ4", so the array order must match the buttons.
  if (Index < 0 || Index > 4) return;
  MF_FG_Name = kinds[Index];
  MF_Choose(CB_Ana_Size[0], 0);
  MF_Choose(CB_Ana_Size[1], 1);
  InputMF_Reset();
  Byouga_Maru_Call();
  Select_Button_Blaket(Index);
  Set_SizeSlots(Sizes());
  Redraw_If_Not_First();
  Focus_Box_If_Not_First(0);
}

// Index 1 means four legs and any other index two. The four-legged kind hides the first hole-size
// box with its caption and shows LB_Label instead.
void InputMF_F_Entry::CBs_Asi_Click(int16_t Index) {
  const bool four = Index == 1;
  MF_FG_Name = four ? "ｳﾏ_4本足" : "ｳﾏ_2本足";
  CB_Ana_Size[0].Visible = !four;
  LB_Ana1.Visible = !four;
  LB_Name.Caption = four ? "足４本" : "足２本";
  LB_Name.Visible = true;
  LB_Label.Visible = four;
  MF_Choose(CB_Ana_Size[0], 0);
  MF_Choose(CB_Ana_Size[1], 1);
  InputMF_Reset();
  Select_Button_UmaNum(Index);
  Byouga_Maru_Call();
  Focus_Box(0);
}

void InputMF_F_Entry::CB_Sukima_Click(int16_t Index) {
  const bool four = Index == 1;
  MF_FG_Name = four ? "Wｱﾝｸﾞﾙ4分" : "Wｱﾝｸﾞﾙ3分";
  LB_Name.Caption = four ? "４分用" : "３分用";
  LB_Name.Visible = true;
  // The slots are set after the new name and before the redraw, so the sketch is drawn with the
  // slots already renewed.
  Set_SizeSlots(Sizes());
  Redraw_If_Not_First();
  Focus_Box_If_Not_First(0);
  Select_Button_WAngle(Index);
}

void InputMF_F_Entry::Select_Button_Blaket(int16_t Index) { MF_Paint_Row(CBs_Number, Index); }
void InputMF_F_Entry::Select_Button_WAngle(int16_t Index) { MF_Paint_Row(CB_Sukima, Index); }
void InputMF_F_Entry::Select_Button_UmaNum(int16_t Index) { MF_Paint_Row(CBs_Asi, Index); }

// ---- Plate, angle and round-fitting settings.

void InputMF_F_Entry::CB_Tepp_Zai_Click() {
  Redraw_If_Not_First();
  Focus_Box(13);
}

void InputMF_F_Entry::CB_Tepp_Size_Click() {
  Redraw_If_Not_First();
  Focus_Box(13);
}

void InputMF_F_Entry::CB_Angle_Zai_Click() {
  Redraw_If_Not_First();
  Focus_Box(13);
}

void InputMF_F_Entry::CB_Angle_Size_Click() {
  Redraw_If_Not_First();
  // The angle size is what FG_Kg looks up, so the weight label has to be worked out again here.
  FG_Kg(0);
  Focus_Box(13);
}

void InputMF_F_Entry::CB_Maru_Bun_Click() {
  // Text that is no division word keeps the former count. CB_Hood_Bun_Click writes the same
  // Bun_Count[0], so the last of the two choices counts.
  if (const auto n = MF_Division_Count(CB_Maru_Bun.Text)) Bun_Count[0] = *n;
  Redraw_If_Not_First();
  Focus_Box(13);
}

// The visibility of F_Angle matters beyond the display: while the frame is shown, CB_Err_Check_MF
// demands an angle material and size. Any other text changes neither the method nor the frame.
void InputMF_F_Entry::CB_Maru_Kouhou_Click() {
  const std::string text = CB_Maru_Kouhou.Text;
  if (text == "差込") {
    Kouhou_Name = "差込";
    F_Angle.Visible = false;
  } else if (text == "FG") {
    Kouhou_Name = "FG";
    F_Angle.Visible = true;
  }
  Redraw_If_Not_First();
  Focus_Box(13);
}

void InputMF_F_Entry::TB_Set_Siro_Click() {
  if (Size.Exists(Size_Index)) Size[Size_Index].BackColor = MF_Box_Grey;
  TB_Set_Siro.BackColor = MF_Box_Current;
  TB_Set_Siro.SelStart = 0;
  TB_Set_Siro.SelLength = vb::Len(TB_Set_Siro.Text.get());
}

void InputMF_F_Entry::TB_Set_Siro_KeyPress(int16_t& KeyAscii) {
  // The allowance follows the text as it stands before the key; Enter therefore takes the whole value.
  Set_Siro = vb::CInt(vb::Val(TB_Set_Siro.Text.get()));
  if (KeyAscii == 13) Focus_Box(13);
}

void InputMF_F_Entry::TB_Set_Siro_LostFocus() {
  TB_Set_Siro.BackColor = MF_Box_Grey;
  Byouga_Maru_Call();
}

void InputMF_F_Entry::CB_Kisei_Kouhou_Click(int16_t Index) {
  const bool fg = CB_Kisei_Kouhou[Index].Text.get() == Word_Kind_FG;
  CB_Kisei_Angle_Zai[Index].Visible = fg;
  CB_Kisei_Angle_Size[Index].Visible = fg;
  // Boxes that have just appeared get a preset, because a visible empty one would be refused by
  // CB_Err_Check_MF. Choosing the flange method again also puts both back to these presets.
  if (fg) {
    MF_Choose(CB_Kisei_Angle_Zai[Index], 0);
    MF_Choose(CB_Kisei_Angle_Size[Index], 1);
  }
}

void InputMF_F_Entry::CB_Fureki_Zai_Click() {
  // Slot 0 remembers the choice for "ﾌﾚｷ一般" and slot 1 the choice for every other kind, so the two
  // do not overwrite each other. CB_Cancel_Click puts both back to -1.
  Fureki_Zai_Memo[MF_Kisei_Name == "ﾌﾚｷ一般" ? 0 : 1] = CB_Fureki_Zai.ListIndex;
  // A nonzero Fureki_Setting keeps the focus where it is; only the choice is remembered.
  if (Fureki_Setting == 0) Size[0].SetFocus();
}

void InputMF_F_Entry::CB_Fureki_L_Click() {
  Fureki_L_Memo[MF_Kisei_Name == "ﾌﾚｷ一般" ? 0 : 1] = CB_Fureki_L.ListIndex;
  if (Fureki_Setting == 0) Size[0].SetFocus();
}

// ---- Hood.

void InputMF_F_Entry::CB_Hood_Kata_Click() {
  MF_Hood_Name = CB_Hood_Kata.Text;
  // Set before the list is refilled: CB_Hood_Kuchi_Click moves the focus only when this is not a
  // first pass, so a Click raised by the refill does not take it away.
  First_Pass = vb::Text_True;
  CB_Hood_Kuchi.Clear();
  CB_Hood_Kuchi.AddItem("1");
  // "ﾌｰﾄﾞ山形" offers only "1". Since the list is rebuilt and set to "1" for each shape, a "3"
  // picked for another shape cannot remain.
  if (MF_Hood_Name != "ﾌｰﾄﾞ山形") {
    CB_Hood_Kuchi.AddItem("2");
    CB_Hood_Kuchi.AddItem("3");
  }
  CB_Hood_Kuchi.Text = "1";
  Set_SizeSlots(Sizes());
  // The first choice only prepares the lists and slots; once Hood_Ready is 1, later choices also
  // draw and move the focus.
  if (Hood_Ready == 1) {
    Byouga_Maru_Call();
    Focus_Box(0);
  }
  Hood_Ready = 1;
}

void InputMF_F_Entry::CB_Hood_Kuchi_Click() { Focus_Box_If_Not_First(0); }
void InputMF_F_Entry::CB_Hood_Siage_Click() { Focus_Box_If_Not_First(0); }

void InputMF_F_Entry::CB_Hood_Bun_Click() {
  if (const auto n = MF_Division_Count(CB_Hood_Bun.Text)) Bun_Count[0] = *n;
  Focus_Box_If_Not_First(0);
}

// ---- Wire net.

void InputMF_F_Entry::OB_Ami_Zai_Click(int16_t) { Focus_Box_If_Not_First(0); }
void InputMF_F_Entry::OB_Ami_Kata_Click(int16_t) { Focus_Box_If_Not_First(0); }

void InputMF_F_Entry::OB_Ami_Kouhou_Click(int16_t Index) {
  Kouhou_Name = Index == 0 ? "共板" : "FG";
  // CB_Maru_Kouhou_Click writes Kouhou_Name too, so the wire net keeps its own copy of the method
  // in Ami_Kouhou.
  Ami_Kouhou = Kouhou_Name;
  F_Angle.Visible = Index != 0;
  Redraw_If_Not_First();
  Focus_Box_If_Not_First(0);
}

void InputMF_F_Entry::OB_Ami_Ho_Click(int16_t Index) {
  static constexpr const char* shapes[] = {"なし", "縦-1", "縦-2", "十字"};
  if (Index < 0 || Index > 3) return;
  Ami_Hokyo = shapes[Index];
  // With "共板" the angle frame is needed only for a reinforcement, index 1 to 3. With "FG" it is
  // left alone, as OB_Ami_Kouhou_Click has already shown it.
  if (Kouhou_Name == "共板") F_Angle.Visible = Index != 0;
  Redraw_If_Not_First();
  Focus_Box_If_Not_First(0);
}

// ---- Canvas.

void InputMF_F_Entry::CB_Kyan_Zai_Click() { Focus_Box_If_Not_First(0); }

void InputMF_F_Entry::CB_Kyan_Spec_Click() {
  // Stored before the slots are set and the sketch is redrawn, so both steps run with the new
  // choice in place.
  Kyan_Spec = CB_Kyan_Spec.Text;
  Set_SizeSlots(Sizes());
  Redraw_If_Not_First();
  Focus_Box_If_Not_First(0);
}

void InputMF_F_Entry::CB_Kuti_Click(int16_t Index) {
  // The list may still be too short for the second joint. Growing it keeps a name already stored;
  // Index has to be 0 or 1.
  if (Setu_Names.size() < 2) Setu_Names.resize(2);
  Setu_Names[static_cast<std::size_t>(Index)] = Stored_Name(CB_Kuti[Index]);
  // Angle steel is needed as soon as one joint is a flange joint (FG, 相FG, ﾄﾞﾝ付FG).
  for (int16_t k = 0; k <= 1; ++k) {
    // The test goes by position in the list, so reordering the entries would change which joints
    // bring up the angle frame.
    const int16_t at = CB_Kuti[k].ListIndex;
    if (at == 1 || at == 2 || at == 5) {
      F_Angle.Visible = true;
      // Without leaving the loop, a second joint of another type would hide the frame again:
      // positions 2 and 0 must end with it visible.
      break;
    }
    F_Angle.Visible = false;
  }
  Redraw_If_Not_First();
  Focus_Box_If_Not_First(0);
}

}  // namespace mrx6
