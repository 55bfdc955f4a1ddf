// The shape palettes of Input_F: the common shape-button sequence, the kind sequence, the highlight
// methods, and the few kind buttons whose steps are their own (sloped elbows, hopper splits, S-pipe and
// wrap kinds, straight kinds, branch sides). The per-button values are the tables of palette_tables.h.
#include <algorithm>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/entry/palette_tables.h"
#include "mrx6/entry/shape_pads.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/entry_item.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

using namespace palette;

namespace {

// Background given to the first size box when a sequence puts the focus there itself; Face_Yellow
// below is the colour of an inner face that has not been chosen.
constexpr vb::Color Box_Current = vb::RGB(75, 235, 240);
constexpr vb::Color Face_Yellow = vb::RGB(255, 255, 0);

// Turns a control id from the palette tables into the control on this form. The tables hold ids,
// so one table row serves whichever form is passed in. None ends at Pic1, which is why Place and
// Eval skip None before they call this.
vb::Control& Of(Form& f, Ctl c) {
  switch (c) {
    case F_Choku: return f.F_Choku;
    case F_EruTeper: return f.F_EruTeper;
    case F_Muki: return f.F_Muki;
    case F_SotoR: return f.F_SotoR;
    case F_Haze2: return f.F_Haze2;
    case F_S_Erubo: return f.F_S_Erubo;
    case F_Uchibari: return f.F_Uchibari;
    case F_KhenEru: return f.F_KhenEru;
    case F_Doren: return f.F_Doren;
    case F_HopHago: return f.F_HopHago;
    case Itabun0: return f.F_Hopper_Itabun[0];
    case Itabun1: return f.F_Hopper_Itabun[1];
    case F_Box: return f.F_Box;
    case F_HBox: return f.F_HBox;
    case F_S: return f.F_S;
    case F_S_90: return f.F_S_90;
    case F_Mekura: return f.F_Mekura;
    case F_KiriIta: return f.F_KiriIta;
    case F_Tsuba: return f.F_Tsuba;
    case F_KiguTan: return f.F_KiguTan;
    case F_Hood: return f.F_Hood;
    case F_TKan: return f.F_TKan[0];
    case F_Garari_K: return f.F_Garari_K;
    case F_Incline: return f.F_Incline;
    case F_IncL: return f.F_IncLine_Erubo_L;
    case F_Erubo_K: return f.F_Erubo_K;
    case F_Heisi_K: return f.F_Heisi_K;
    case F_Food: return f.F_Food;
    case F_Jingasa: return f.F_Jingasa;
    case F_Maru_Nipple: return f.F_Maru_Nipple;
    case F_Maru_Erubo: return f.F_Maru_Erubo;
    case F_Maru_Skan: return f.F_Maru_Skan;
    case F_Maru_Ykan: return f.F_Maru_Ykan;
    case F_Maru_RTkan: return f.F_Maru_RTkan;
    case L_Bunkatu2: return f.L_Bunkatu[2];
    case None: break;
    // Every id without a case of its own is read as a caution label, by its distance from LB0: LB0
    // + 6 gives LB_Caution[6]. A new id in Ctl therefore needs a case above, or it would index the
    // labels with a meaningless number.
    default: return f.LB_Caution[static_cast<int>(c) - static_cast<int>(LB0)];
  }
  return f.Pic1;  // not reached: the tables name no other control
}

// Works out one coordinate as a constant, plus the sketch's size if pic is set, plus k times the
// size of each named control. With top set it uses heights, otherwise widths. Constant -50, pic
// set and one term of -1 for F_Muki gives Pic1.Height - F_Muki.Height - 50, a frame standing 50
// above the sketch's bottom edge.
double Eval(Form& f, const Coord& c, bool top) {
  double v = c.c + (c.pic ? (top ? f.Pic1.Height : f.Pic1.Width) : 0.0);
  for (const Term& t : c.terms) {
    // None marks a term slot the rule does not use.
    if (t.ctl == None) continue;
    vb::Control& x = Of(f, t.ctl);
    v += t.k * (top ? x.Height : x.Width);
  }
  return v;
}

// Shows each control a rule list names and moves those whose rule has a position. A rule under
// Cond::Mrx is passed over unless MRX_Flag is -1, and its control then keeps the visibility it
// had. Eval reads only heights and widths, so moving one control does not shift the ones placed
// after it.
void Place(Form& f, const Frames& frames) {
  for (const Place_Rule& r : frames) {
    if (r.ctl == None) continue;
    if (r.cond == Cond::Mrx && MRX_Flag != -1) continue;
    vb::Control& x = Of(f, r.ctl);
    x.Visible = true;
    if (r.move) {
      const double top = Eval(f, r.top, true);
      const double left = Eval(f, r.left, false);
      x.Top = top;
      x.Left = left;
    }
  }
}

// Bit c of the mask stands for the control whose Ctl value is c; bit 0 is not looked at. The
// controls are shown where they already stand, so a frame that also needs moving has to go through
// Place. The 64-bit one matters: shifting a plain int that far would be undefined.
void Show_Mask(Form& f, uint64_t mask) {
  for (int c = 1; c < 64; ++c)
    if (mask & (uint64_t{1} << c)) Of(f, static_cast<Ctl>(c)).Visible = true;
}

// Marks one button of a row as chosen, the way a radio group would. The whole row goes back to its
// base colour first and the chosen one is painted last; the other way round would wipe the mark.
// With last 4 and index 2, buttons 0 to 4 are reset, then 2 is coloured. The index is not compared
// with last, so callers pass one the array holds.
void Highlight(Form& f, Hl h, int16_t index) {
  if (h == Hl::None) return;
  const Highlight_Row& row = Highlights[static_cast<int>(h)];
  auto& buttons = f.*row.array;
  for (int16_t i = 0; i <= row.last; ++i) buttons[i].BackColor = row.base;
  buttons[index].BackColor = row.chosen;
}

// True means the caller must stop: an item number box is empty and the user has been told. The
// focus goes to the first box whichever of the two is empty. Run_Button asks this before it
// changes anything; Run_Kind does not ask at all.
bool Item_Number_Missing(Form& f) {
  if (!f.TB_TanpinNbr2.Text->empty() && !f.TB_TanpinNbr1.Text->empty()) return false;
  // Shape reselection: a stored item is laid out before its numbers are restored; nobody is
  // there to answer the question while the program drives the form.
  if (Silent_Check == -1) return false;
  // The message comes before the focus move, so the cursor is in the box once the user has
  // answered.
  Msg_Show(1000);
  f.TB_TanpinNbr1.SetFocus();
  return true;
}

// Sets the division lists of a shape. The setters take no argument, so the type has to be in its
// global before each call. Div::None leaves the division as it stands, which is not the same as
// type 0: a caller that wants the previous shape's division gone must pass 0, 0, Set12, as the
// sloped elbows do.
void Divisions(int8_t t1, int8_t t2, Div div) {
  if (div == Div::None) return;
  Bunkatu_Type = t1;
  Bunkatu_Set();
  if (div == Div::Set12) {
    Bunkatu_Type2 = t2;
    Bunkatu_Set2();
  }
}

// Moves to the first entry box only if the rule of the button allows it. Auto keeps the focus
// still while Auto_Input_ID is not 0, Visible while the form is hidden, CADLink while such a run
// is on; Always moves regardless.
void Focus_Step(Form& f, Focus rule) {
  bool move = false;
  switch (rule) {
    case Focus::Auto: move = Auto_Input_ID == 0; break;
    case Focus::Always: move = true; break;
    case Focus::Visible: move = f.Visible; break;
    case Focus::CADLink: move = CADLink_Running == 0; break;
  }
  if (move) f.Move_First_TB(0);
}

// Chooses a direction option; its click handler runs when the choice changes.
void Choose_Muki(Form& f, int16_t option, bool set_lr) {
  // Written before the option changes, so a click handler started by the next line already finds
  // the new side. Option 0 is 右 and option 1 is 左. Without set_lr the text keeps its earlier
  // value.
  if (set_lr) Muki_LR = option == 0 ? "右" : "左";
  f.OB_Muki[option].Value = true;
}

// Applies the starting direction a table row asks for. Syoki_Muki of -1 means right, option 0; the
// Syoki_S rules take the opposite option, so the same setting gives option 1 there. The LR
// variants also write Muki_LR, and None clears both the options and the direction texts.
void Muki_Preset(Form& f, Muki m) {
  const bool right = Syoki_Muki == -1;
  switch (m) {
    case Muki::None: Direction_None(f); return;
    case Muki::Syoki: Choose_Muki(f, right ? 0 : 1, false); return;
    case Muki::Syoki_LR: Choose_Muki(f, right ? 0 : 1, true); return;
    case Muki::Syoki_S: Choose_Muki(f, right ? 1 : 0, false); return;
    case Muki::Syoki_S_LR: Choose_Muki(f, right ? 1 : 0, true); return;
    case Muki::Left: Choose_Muki(f, 1, false); return;
    case Muki::Right_LR: Choose_Muki(f, 0, true); return;
  }
}

// Shows the slope buttons a sloped shape offers and presses its preset one.
void Slope_Preset(Form& f, const Slope& s) {
  // A row without a button array has no slope, and Koubai_Muki is then left alone.
  if (s.array == nullptr) return;
  // Hiding comes before showing because both may concern the same array. For the sloped flat elbow
  // hide_incline is 0xFF, which hides all eight, and show is 0xEE, binary 1110 1110, which brings
  // back 1, 2, 3, 5, 6 and 7.
  for (int16_t i = 0; i <= 7; ++i)
    if (s.hide_incline & (1 << i)) f.CB_Incline[i].Visible = false;
  auto& buttons = f.*s.array;
  for (int16_t i : buttons.Indexes())
    if (s.show & (1 << i)) buttons[i].Visible = true;
  // Setting Value presses the button from code. Koubai_Muki is written after it, so the preset
  // slope stands whatever the click handler did to it.
  buttons[s.press].Value = true;
  Koubai_Muki = s.press;
}

// The branch sides a T or cross pipe starts with; in first-pass state their handler changes nothing.
void Branch_Sides(Form& f, uint16_t flags) {
  // Rows without one of these flags are no branch pipes and leave the side options untouched.
  if (!(flags & (Sides_T | Sides_Cross))) return;
  f.F_TDire[0].Caption = "     R1     ";
  f.F_TDire[1].Caption = (flags & Sides_T) ? "     R2     " : "     R3     ";
  // As OB_TKanL_Click reads them, option 0 is R and option 1 is ﾃｰﾊﾟｰ. A T pipe therefore starts
  // with ﾃｰﾊﾟｰ on the left and R on the right, a cross pipe with ﾃｰﾊﾟｰ on both.
  f.OB_TKanR[(flags & Sides_T) ? 0 : 1].Value = true;
  f.OB_TKanL[1].Value = true;
}

// The common shape-button sequence with the values of one palette or pad button.
void Run_Button(Form& f, const Button_Row& b) {
  // Leaves before any state is touched, so a refused click keeps the shape on screen as it was.
  if (Item_Number_Missing(f)) return;
  // Raised before the reset and lowered only after the slope preset, so all the direction and
  // slope choices of this sequence are made while it is up.
  if (b.flags & Lock_Muki) f.Muki_Lock = 1;
  // In a silent run the program that drives the form has already named the shape, and that name
  // must survive. The ends below still come from the button's own name.
  if (Silent_Check == 0) Shape_Name = b.name;
  Set_Shape_Ends(b.name);
  InputF_Reset();
  // These controls are hidden after the reset, so whatever state the reset gives them does not
  // last for a round shape.
  if (b.flags & Round) {
    f.Frame1[1].Visible = false;
    f.CB_Haze.Visible = false;
    f.Frame1[3].Visible = false;
    f.CB_Lib.Visible = false;
  }
  f.Syoki_Set();
  if (b.flags & ItaTori_Zero) Box_ItaTori = 0;
  if (b.flags & Hopper_Clear) {
    // Flags and highlights go back together. Hopper_Split builds the shape name from both flags,
    // so a flag left at -1 would bring an old split into the next name while its button looked
    // unpressed.
    f.Hopper_Tenbun = f.Hopper_Tumabun = 0;
    Highlight(f, Hl::Hopper_Tenbun, 0);
    Highlight(f, Hl::Hopper_Tumabun, 0);
  }
  Highlight(f, b.hl, b.hl_index);
  Divisions(b.t1, b.t2, b.div);
  Place(f, b.frames);
  Branch_Sides(f, b.flags);
  // Direction before slope: the frames are already in place, and the slope button is pressed with
  // the direction known.
  Muki_Preset(f, b.muki);
  if (b.flags & Uchibari_25) f.OB_Uchibari[0].Value = true;
  Slope_Preset(f, b.slope);
  if (b.flags & Lock_Muki) f.Muki_Lock = 0;
  if (b.flags & Entered_Zero) Size_Entered = 0;
  // The check runs once ends, division, direction and slope all belong to the new shape; run
  // earlier, it would judge a mixture of the old shape and the new one.
  NumSet_Call(f.Sizes());
  if (b.flags & Size0_Focus) {
    f.Size[0].SetFocus();
    f.Size[0].BackColor = Box_Current;
  }
  Focus_Step(f, b.focus);
  // Enabled as the last step, so that neither the check nor the focus move can switch it off
  // again.
  if (b.flags & Kaikou_After) f.CB_Kaikou.Enabled = true;
}

// The enum value is the row number, so the order of Btn and the order of Square_Buttons have to
// stay the same. Round_Buttons and Maru depend on each other in the same way.
void Run_Square(Form& f, Btn b) { Run_Button(f, Square_Buttons[static_cast<int>(b)]); }
void Run_Round(Form& f, Maru b) { Run_Button(f, Round_Buttons[static_cast<int>(b)]); }

// Settings some kinds need in place when the reset runs. It is called after Set_Shape_Ends, so the
// end count of 1 written here replaces the count taken from the shape's table.
void Before_Reset_Extra(Kind_Extra extra) {
  if (extra == BL_Preset || extra == BL_One_End) BL_Bunkatu = {1, 1};
  if (extra == One_End || extra == BL_One_End) Setu_Count = 1;
  if (extra == BL_Split) {
    Bunkatu_Type = 6;
    Bunkatu_Set();
    // Has to follow Bunkatu_Set, which puts the count back to 1.
    Bunkatu_Su[0] = 3;
    Setu_Count = 1;
  }
}

// The kind sequence of a kind button of one family.
void Run_Kind(Form& f, Fam family, int16_t index) {
  const Kind_Family& fam = Families[static_cast<int>(family)];
  // An index outside the family's rows is dropped before any state changes.
  if (index < 0 || index >= fam.count) return;
  const Kind_Row& row = fam.rows[index];
  if (fam.flags & ItaTori_First) Box_ItaTori = 0;
  if (fam.flags & Box_Start) {
    Bunkatu_Type = 0;
    Setu_Count = 0;
  }
  // Unlike Run_Button, the name is set in a silent run too, because pressing a kind button is what
  // selects the kind.
  Shape_Name = row.name;
  // The table decides when the row is coloured: here, ahead of both resets, or further down
  // between InputF_Reset and Syoki_Set.
  if (fam.when == Hl_When::Before_Reset) Highlight(f, fam.hl, index);
  if (fam.flags & Hopper_Splits) {
    Highlight(f, Hl::Hopper_Tenbun, 0);
    Highlight(f, Hl::Hopper_Tumabun, 0);
  }
  // A kind without this mark keeps the end names and the end count that are already set.
  if (row.ends) Set_Shape_Ends(row.name);
  Before_Reset_Extra(row.extra);
  InputF_Reset();
  if (fam.when == Hl_When::Between_Resets) Highlight(f, fam.hl, index);
  f.Syoki_Set();
  // A family can borrow the frame list of its palette button, so a layout shared by the button and
  // its kinds is kept in one place. It is a reference into the tables, not a copy.
  const Frames& frames =
      (fam.flags & Frames_Of_Button) ? Square_Buttons[static_cast<int>(fam.button)].frames : fam.frames;
  // Normally the frames appear before the division is set; families with Frames_After_Check get
  // them only once the check has run, further down.
  if (!(fam.flags & Frames_After_Check)) Place(f, frames);
  // A kind that needs either of the two Itabun frames gets the whole layout of the hopper button,
  // positions included. The rest of its show mask is not used then, since Show_Mask can only show
  // controls and not move them.
  if (row.show & (Bit(Itabun0) | Bit(Itabun1))) {
    Place(f, Square_Buttons[static_cast<int>(Btn::Hopper)].frames);
  } else {
    Show_Mask(f, row.show);
  }
  // F_Box_BL has no id in Of, so the tables cannot reach it and it is hidden by hand.
  if (fam.flags & Box_Start) f.F_Box_BL.Visible = false;
  Divisions(row.t1, row.t2, row.div);
  if (row.extra == Kuti_Hide) Bunkatu_Kuti_Set(0, f.Sizes());
  if (fam.flags & Hopper_Splits) f.Hopper_Tenbun = f.Hopper_Tumabun = 0;
  NumSet_Call(f.Sizes());
  if (fam.flags & Frames_After_Check) Place(f, frames);
  if (fam.flags & Kaikou_After_Check) f.CB_Kaikou.Enabled = true;
  // These two flags replace the family's focus rule, and the hood flag wins if both are set. The
  // hood's box takes the focus even in an automatic run.
  if (fam.flags & Hood_Focus) {
    f.Size[0].SetFocus();
    f.Size[0].BackColor = Box_Current;
  } else if (fam.flags & Heisi_Focus) {
    // Driven from code the closing plate asks nothing: the item-number message of the hand-entered
    // path would stop an import run for a question nobody can answer.
    if (Auto_Input_ID == 0) {
      f.Move_First_TB(0);
      f.CB_Kaikou.Enabled = true;
    }
  } else {
    Focus_Step(f, fam.focus);
  }
}

// The sloped elbow's frames for the left/right direction in use, and its preset slope.
void Sloped_Elbow_Slope(Form& f, bool upright) {
  const double P = f.Pic1.Height;
  // Muki_LR has to be set before this runs, since it selects the frame and buttons below. An
  // upright elbow uses one frame at the right edge for both sides; the other kind has a separate
  // frame for left and right, at the lower left.
  if (upright) {
    f.CB_Incline[0].Visible = false;
    f.CB_Incline[1].Visible = false;
    // With no side chosen the plain slope buttons are hidden and nothing takes their place;
    // Koubai_Muki keeps its value.
    if (Muki_LR != "左" && Muki_LR != "右") return;
    f.F_IncLine_Erubo_KT.Top = P - f.F_IncLine_Erubo_KT.Height - 2000;
    f.F_IncLine_Erubo_KT.Left = f.Pic1.Width - f.F_IncLine_Erubo_KT.Width - 50;
    f.F_IncLine_Erubo_KT.Visible = true;
    for (vb::CommandButton& b : f.CB_Incline_Ekt) b.Visible = true;
    // The first slope button is pressed and Koubai_Muki set after it, in the same order as in
    // Slope_Preset.
    f.CB_Incline_Ekt[0].Value = true;
    Koubai_Muki = 0;
    return;
  }
  for (int16_t i = 0; i <= 5; ++i) f.CB_Incline[i].Visible = false;
  const bool left = Muki_LR == "左";
  if (!left && Muki_LR != "右") return;
  vb::Frame& frame = left ? f.F_IncLine_Erubo_L : f.F_IncLine_Erubo_R;
  auto& buttons = left ? f.CB_Incline_E : f.CB_Incline_ER;
  frame.Top = P - frame.Height - 50;
  frame.Left = 50;
  frame.Visible = true;
  for (vb::CommandButton& b : buttons) b.Visible = true;
  buttons[0].Value = true;
  Koubai_Muki = 0;
}

// Handles both split rows of the hopper. Each row owns one flag, -1 for split and 0 for not, and
// the name follows from the pair. Pressing button 1 of the top and bottom row while Hopper_Tumabun
// is -1 gives Hopper_Split_Names[2]; pressing its button 0 afterwards gives Hopper_Split_Names[1].
// The form is not reset, only the size slots and the check are run again.
void Hopper_Split(Form& f, bool top_bottom, int16_t index) {
  int16_t& own = top_bottom ? f.Hopper_Tenbun : f.Hopper_Tumabun;
  own = index == 1 ? -1 : 0;
  const bool tb = f.Hopper_Tenbun == -1, tuma = f.Hopper_Tumabun == -1;
  Shape_Name = tb ? (tuma ? Hopper_Split_Names[2] : Hopper_Split_Names[0])
                  : (tuma ? Hopper_Split_Names[1] : HopHago_Kinds[0].name);
  // Follows the button just pressed and not the combined state, so button 0 of either row shows
  // this frame even while the other row is split.
  f.F_Tate_Ho.Visible = index == 0;
  Highlight(f, top_bottom ? Hl::Hopper_Tenbun : Hl::Hopper_Tumabun, index);
  Set_SizeSlots(f.Sizes());
  NumSet_Call(f.Sizes());
}

// The inner joints of a split S-pipe or wrap: 共板 kind when end 1 is joined by 共板, else FG.
void Split_Joints(Item_Size& sizes) {
  // The stored name is compared, not the word shown in the box, which depends on the user's
  // language. The empty test protects the access to element 0. Both inner joints get the same
  // method.
  Bunkatu_Kouhou[0] = (!Setu_Names.empty() && Setu_Names[0] == Stored_Kind_TFD) ? 1 : 2;
  Bunkatu_Kouhou[1] = Bunkatu_Kouhou[0];
  Bunkatu_Kuti_Set(-1, sizes);
  // Set before the check so that it treats the item as a first pass. The callers have already run
  // the check once; it is repeated here because the joints have changed.
  First_Pass = vb::Text_True;
  NumSet_Call(sizes);
}

// Position of a name in a table, or -1 if it is not there. The comparison is exact and the first
// match counts. The length comes from the array type, so a table can grow without a change here.
// The overload below does the same for rows that have a name member.
template <std::size_t N>
int16_t Index_Of(const char* const (&names)[N], const std::string& name) {
  for (std::size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<int16_t>(i);
  return -1;
}
template <class Kind, std::size_t N>
int16_t Index_Of(const Kind (&kinds)[N], const std::string& name) {
  for (std::size_t i = 0; i < N; ++i)
    if (name == kinds[i].name) return static_cast<int16_t>(i);
  return -1;
}

}  // namespace

// Gives the shape fresh, empty end names and its end count. ends.last is the highest index, not a
// length: last 2 makes three names. The joints of the previous shape are discarded, so this has to
// come before anything that fills them.
void palette::Set_Shape_Ends(std::string_view shape) {
  const Entry_Ends& ends = Family_Rows_Of(shape).entry_ends;
  Setu_Names.assign(static_cast<std::size_t>(ends.last + 1), std::string());
  Setu_Count = ends.count;
}

// The right frame's buttons run 天, 地, 右, 左.
void palette::Plain_Inner_Faces(Form& f) {
  // Swaps the last two names for the right frame only: its button 2 shows Tomo_Men_Names[3] and
  // its button 3 shows Tomo_Men_Names[2], while the left frame follows the table order.
  static constexpr int16_t Right_Order[] = {0, 1, 3, 2};
  for (int16_t i = 0; i <= 3; ++i) {
    f.CB_L_SelectMen[i].BackColor = Face_Yellow;
    f.CB_L_SelectMen[i].Caption = Tomo_Men_Names[static_cast<std::size_t>(i)];
    f.CB_R_SelectMen[i].BackColor = Face_Yellow;
    f.CB_R_SelectMen[i].Caption = Tomo_Men_Names[static_cast<std::size_t>(Right_Order[i])];
  }
  // The chosen faces are cleared along with the colours, so no choice remains behind a button that
  // looks unchosen.
  UchiTomo_Men_L = {};
  UchiTomo_Men_R = {};
}

// Highlight methods.
void Input_F_Entry::Select_Button_Tyoku(int16_t i) { Highlight(*this, Hl::Tyoku, i); }
// These methods only recolour a row. They change neither the shape nor the sizes and run no check,
// so they can be called in the middle of a reset sequence.
void Input_F_Entry::Select_Button_Erubo(int16_t i) { Highlight(*this, Hl::Erubo, i); }
void Input_F_Entry::Select_Button_Doren(int16_t i) { Highlight(*this, Hl::Doren, i); }
void Input_F_Entry::Select_Button_EruboK(int16_t i) { Highlight(*this, Hl::EruboK, i); }
void Input_F_Entry::Select_Button_FEruboK(int16_t i) { Highlight(*this, Hl::FEruboK, i); }
void Input_F_Entry::Select_Button_Hopper(int16_t i) { Highlight(*this, Hl::Hopper, i); }
void Input_F_Entry::Select_Button_Hopper_Tenbun(int16_t i) { Highlight(*this, Hl::Hopper_Tenbun, i); }
void Input_F_Entry::Select_Button_Hopper_Tumabun(int16_t i) { Highlight(*this, Hl::Hopper_Tumabun, i); }
void Input_F_Entry::Select_Button_Garari(int16_t i) { Highlight(*this, Hl::Garari, i); }
void Input_F_Entry::Select_Button_KakudoE(int16_t i) { Highlight(*this, Hl::KakudoE, i); }
void Input_F_Entry::Select_Button_Hari(int16_t i) { Highlight(*this, Hl::Hari, i); }
void Input_F_Entry::Select_Button_2Mata(int16_t i) { Highlight(*this, Hl::Mata2, i); }
void Input_F_Entry::Select_Button_SirentE(int16_t i) { Highlight(*this, Hl::SirentE, i); }
void Input_F_Entry::Select_Button_Box(int16_t i) { Highlight(*this, Hl::Box, i); }
void Input_F_Entry::Select_Button_HBox(int16_t i) { Highlight(*this, Hl::HBox, i); }
void Input_F_Entry::Select_Button_Heisiban(int16_t i) { Highlight(*this, Hl::Heisiban, i); }
void Input_F_Entry::Select_Button_Heisiban_K(int16_t i) { Highlight(*this, Hl::Heisiban_K, i); }
void Input_F_Entry::Select_Button_Kiriita(int16_t i) { Highlight(*this, Hl::Kiriita, i); }
void Input_F_Entry::Select_Button_Sleeb(int16_t i) { Highlight(*this, Hl::Sleeb, i); }
void Input_F_Entry::Select_Button_KiguTan(int16_t i) { Highlight(*this, Hl::KiguTan, i); }
void Input_F_Entry::Select_Button_SKan(int16_t i) { Highlight(*this, Hl::SKan, i); }
void Input_F_Entry::Select_Button_Food(int16_t i) { Highlight(*this, Hl::Food, i); }
void Input_F_Entry::Select_Button_Jingasa(int16_t i) { Highlight(*this, Hl::Jingasa, i); }
void Input_F_Entry::Select_Button_M_Erubo(int16_t i) { Highlight(*this, Hl::M_Erubo, i); }
void Input_F_Entry::Select_Button_M_Skan(int16_t i) { Highlight(*this, Hl::M_Skan, i); }
void Input_F_Entry::Select_Button_M_Ykan(int16_t i) { Highlight(*this, Hl::M_Ykan, i); }
void Input_F_Entry::Select_Button_M_RTkan(int16_t i) { Highlight(*this, Hl::M_RTkan, i); }
void Input_F_Entry::Select_Button_M_Nipple(int16_t i) { Highlight(*this, Hl::M_Nipple, i); }
void Input_F_Entry::Select_Button_Inc1(int16_t i) { Highlight(*this, Hl::Inc1, i); }
void Input_F_Entry::Select_Button_Inc2(int16_t i) { Highlight(*this, Hl::Inc2, i); }
void Input_F_Entry::Select_Button_Inc3(int16_t i) { Highlight(*this, Hl::Inc3, i); }
void Input_F_Entry::Select_Button_Inc4(int16_t i) { Highlight(*this, Hl::Inc4, i); }

// Square palette, the sleeve button and the pads' handlers.
void Input_F_Entry::CB_Tyoku_Click() { Run_Square(*this, Btn::Tyoku); }
void Input_F_Entry::CBb_Erubo_Click() { Run_Square(*this, Btn::Erubo); }
void Input_F_Entry::CBb_S_Erubo_Click() { Run_Square(*this, Btn::S_Erubo); }
void Input_F_Entry::CB_FErubo_Click() { Run_Square(*this, Btn::FErubo); }
void Input_F_Entry::CBb_Doren_Click() { Run_Square(*this, Btn::Doren); }
void Input_F_Entry::CB_Hopper_Click() { Run_Square(*this, Btn::Hopper); }
void Input_F_Entry::CBF_Box_Click() { Run_Square(*this, Btn::Box); }
void Input_F_Entry::CBb_HBox_Click() { Run_Square(*this, Btn::HBox); }
void Input_F_Entry::CBb_S_Click() { Run_Square(*this, Btn::S); }
void Input_F_Entry::CBb_Hari_Click() { Run_Square(*this, Btn::Hari); }
void Input_F_Entry::CB_Kakumaru_Click() { Run_Square(*this, Btn::Kakumaru); }
void Input_F_Entry::CBF_Mekura_Click() { Run_Square(*this, Btn::Mekura); }
void Input_F_Entry::CBb_KiriIta_Click() { Run_Square(*this, Btn::KiriIta); }
void Input_F_Entry::CB_Sleeb_Click() { Run_Square(*this, Btn::Sleeb); }
void Input_F_Entry::CBb_KiguTan_Click() { Run_Square(*this, Btn::KiguTan); }
void Input_F_Entry::CBb_Hood_Click() { Run_Square(*this, Btn::Hood); }
void Input_F_Entry::CBb_S_90_Click() { Run_Square(*this, Btn::S_90); }
void Input_F_Entry::CB_TKan_Click() { Run_Square(*this, Btn::TKan); }
void Input_F_Entry::CB_Cross_Click() { Run_Square(*this, Btn::Cross); }
void Input_F_Entry::CB_Cyanba_Click() { Run_Square(*this, Btn::Cyanba); }
void Input_F_Entry::CB_Garari_Click() { Run_Square(*this, Btn::Garari); }
void Input_F_Entry::CB_Tyoku_K_Click() { Run_Square(*this, Btn::Tyoku_K); }
void Input_F_Entry::CBb_Erubo_K_Click() { Run_Square(*this, Btn::Erubo_K); }
void Input_F_Entry::CBb_S_K_Click() { Run_Square(*this, Btn::S_K); }
void Input_F_Entry::CB_Hopper_K_Click() { Run_Square(*this, Btn::Hopper_K); }
void Input_F_Entry::CBb_K_Box_Click() { Run_Square(*this, Btn::K_Box); }
void Input_F_Entry::CBb_Mekura_K_Click() { Run_Square(*this, Btn::Mekura_K); }

// The flag is raised before the pad opens, so a kind button pressed from there already sees it;
// CB_Erubo_K_Click asks its question because of it.
void Input_F_Entry::CBb_Koubai_Click() {
  Koubai_New_Entry = -1;
  Btn1_F->Show();
}
void Input_F_Entry::CBb_Sonota_Click() { Btn2_F->Show(); }

// Kind buttons that follow the kind sequence.
void Input_F_Entry::CB_EruTeper_Click(int16_t i) { Run_Kind(*this, Fam::EruTeper, i); }
void Input_F_Entry::CBs_S_Erubo_Click(int16_t i) { Run_Kind(*this, Fam::S_Erubo, i); }
void Input_F_Entry::CB_KhenEru_Click(int16_t i) { Run_Kind(*this, Fam::KhenEru, i); }
void Input_F_Entry::CB_Doren_Click(int16_t i) { Run_Kind(*this, Fam::Doren, i); }
void Input_F_Entry::CB_HopHago_Click(int16_t i) { Run_Kind(*this, Fam::HopHago, i); }
void Input_F_Entry::CB_Box_Click(int16_t i) { Run_Kind(*this, Fam::Box, i); }
void Input_F_Entry::CBs_HBox_Click(int16_t i) { Run_Kind(*this, Fam::HBox, i); }
void Input_F_Entry::CB_Garari_K_Click(int16_t i) { Run_Kind(*this, Fam::Garari, i); }
void Input_F_Entry::CB_Mekura_Click(int16_t i) { Run_Kind(*this, Fam::Mekura, i); }
void Input_F_Entry::CBs_KiriIta_Kaku_Click(int16_t i) { Run_Kind(*this, Fam::KiriIta, i); }
void Input_F_Entry::CB_Tsuba_Click(int16_t i) { Run_Kind(*this, Fam::Tsuba, i); }
void Input_F_Entry::CBs_Hood_Click(int16_t i) { Run_Kind(*this, Fam::Hood, i); }
void Input_F_Entry::CB_kigu_Click(int16_t i) { Run_Kind(*this, Fam::Kigu, i); }
void Input_F_Entry::CBs_Food_Click(int16_t i) { Run_Kind(*this, Fam::Food, i); }
void Input_F_Entry::CBs_Jingasa_Click(int16_t i) { Run_Kind(*this, Fam::Jingasa, i); }
void Input_F_Entry::CB_Heisi_K_Click(int16_t i) { Run_Kind(*this, Fam::Heisi_K, i); }
void Input_F_Entry::CB_Maru_Erubo_Kei_Click(int16_t i) { Run_Kind(*this, Fam::M_Erubo, i); }
void Input_F_Entry::CB_Maru_Nipple_Kei_Click(int16_t i) { Run_Kind(*this, Fam::M_Nipple, i); }
void Input_F_Entry::CB_Maru_RTkan_Kei_Click(int16_t i) { Run_Kind(*this, Fam::M_RTkan, i); }
void Input_F_Entry::CB_Maru_Ykan_Kei_Click(int16_t i) { Run_Kind(*this, Fam::M_Ykan, i); }
void Input_F_Entry::CB_Maru_Skan_Kei_Click(int16_t i) { Run_Kind(*this, Fam::M_Skan, i); }

// Round palette (the index is not read).
void Input_F_Entry::CB_Maru_Nipple_Click(int16_t) { Run_Round(*this, Maru::Nipple); }
void Input_F_Entry::CB_Maru_RKan_Click(int16_t) { Run_Round(*this, Maru::RKan); }
void Input_F_Entry::CB_Maru_Erubo_Click(int16_t) { Run_Round(*this, Maru::Erubo); }
void Input_F_Entry::CB_Maru_SKan_Click(int16_t) { Run_Round(*this, Maru::SKan); }
void Input_F_Entry::CB_Maru_IkeiErubo_Click(int16_t) { Run_Round(*this, Maru::IkeiErubo); }
void Input_F_Entry::CB_Maru_IkeiSkan_Click(int16_t) { Run_Round(*this, Maru::IkeiSkan); }
void Input_F_Entry::CB_Maru_TKan_Click(int16_t) { Run_Round(*this, Maru::TKan); }
void Input_F_Entry::CB_Maru_YKan_Click(int16_t) { Run_Round(*this, Maru::YKan); }
void Input_F_Entry::CB_Maru_RTKan_Click(int16_t) { Run_Round(*this, Maru::RTKan); }
void Input_F_Entry::CB_Maru_CrossKan_Click(int16_t) { Run_Round(*this, Maru::CrossKan); }
void Input_F_Entry::CB_Maru_WRTYB_Click(int16_t) { Run_Round(*this, Maru::WRTYB); }
void Input_F_Entry::CB_Maru_WRE_Click(int16_t) { Run_Round(*this, Maru::WRE); }
void Input_F_Entry::CB_Maru_Pinky_Click(int16_t) { Run_Round(*this, Maru::Pinky); }
void Input_F_Entry::CB_Maru_FG_Click(int16_t) { Run_Round(*this, Maru::FG); }
void Input_F_Entry::CB_Maru_HKan_Click(int16_t) { Run_Round(*this, Maru::HKan); }
void Input_F_Entry::CB_Maru_Ocollar_Click(int16_t) { Run_Round(*this, Maru::Ocollar); }
void Input_F_Entry::CB_Maru_Opinky_Click(int16_t) { Run_Round(*this, Maru::Opinky); }
void Input_F_Entry::CB_Maru_WOT_Click(int16_t) { Run_Round(*this, Maru::WOT); }
void Input_F_Entry::CB_Maru_RB_Click(int16_t) { Run_Round(*this, Maru::RB); }

// Kind buttons with steps of their own.

void Input_F_Entry::CB_Erubo_K_Click(int16_t Index) {
  // Asked before anything changes: answer 2 leaves the current shape, highlight and sizes alone.
  // Button 0 raises the flag itself, so going from it to button 1 brings up the question too.
  if (Index == 1 && Koubai_New_Entry == -1) {
    Msg_Show(87);
    if (Msg_Answer == 2) return;
  }
  if (Index == 0) Koubai_New_Entry = -1;
  Shape_Name = Erubo_K_Names[Index == 0 ? 0 : 1];
  Select_Button_EruboK(Index);
  InputF_Reset();
  // No division, as the palette's 勾配_ｴﾙﾎﾞ button sets: left alone, the lists kept the shape before's
  // division, which the item stored.
  Divisions(0, 0, Div::Set12);
  Syoki_Set();
  const double P = Pic1.Height;
  const double slope_w = Index == 0 ? F_IncLine_Erubo_L.Width : F_IncLine_Erubo_KT.Width;
  F_Erubo_K.Top = P - F_Erubo_K.Height - 50;
  F_Erubo_K.Left = slope_w + 250;
  F_Erubo_K.Visible = true;
  F_Muki.Top = P - F_Muki.Height - 50;
  // F_Erubo_K starts at slope_w + 250, so the direction frame stands 350 to the right of its edge
  // whatever the widths are. With slope_w 3000 and F_Erubo_K 2000 wide, that frame ends at 5250
  // and this one starts at 5600.
  F_Muki.Left = slope_w + 400 + F_Erubo_K.Width + 200;
  F_Muki.Visible = true;
  vb::Label& note = LB_Caution[Index == 0 ? 6 : 7];
  // The note stands just under the direction frame's top, but no lower than the sketch's bottom edge
  // lets its two lines show whole.
  note.Top = std::min(P - F_Muki.Height + 270, P - note.Height);
  note.Left = F_IncLine_Erubo_L.Width + 400 + F_Erubo_K.Width + 200 + F_Muki.Width + (Index == 0 ? 300 : 150);
  note.Visible = true;
  F_Haze2.Visible = true;
  // Must come before the slope step, which picks its frame by the Muki_LR written here.
  Choose_Muki(*this, Syoki_Muki == -1 ? 0 : 1, true);
  Sloped_Elbow_Slope(*this, Index == 1);
  NumSet_Call(Sizes());
  if (Auto_Input_ID == 0) Move_First_TB(0);
}

// Sloped flat elbow kinds. The ends are set from the new name before the reset, and the direction
// is chosen before the slope. Any index other than 0 takes the second name.
void Input_F_Entry::CBs_FErubo_K_Click(int16_t Index) {
  Shape_Name = FErubo_K_Names[Index == 0 ? 0 : 1];
  Set_Shape_Ends(Shape_Name);
  InputF_Reset();
  // No division, as for the other sloped elbows: left alone, the lists kept the shape before's division,
  // which the item stored (分割数 3 after a BL box divided in three).
  Divisions(0, 0, Div::Set12);
  Syoki_Set();
  Select_Button_FEruboK(Index);
  const double P = Pic1.Height;
  F_FErubo_K.Top = P - F_FErubo_K.Height - 50;
  F_FErubo_K.Left = F_Incline.Width + 250;
  F_FErubo_K.Visible = true;
  F_Muki.Top = P - F_Muki.Height - 50;
  F_Muki.Left = F_Incline.Width + 400 + F_FErubo_K.Width + 200;
  F_Muki.Visible = true;
  F_Incline.Top = P - F_Incline.Height - 50;
  F_Incline.Left = 50;
  F_Incline.Visible = true;
  // The caution's place reads the designed widths of two frames this shape keeps hidden.
  LB_Caution[6].Top = P - F_Muki.Height + 150;
  LB_Caution[6].Left = F_IncLine_Erubo_L.Width + 400 + F_Erubo_K.Width + 200 + F_Muki.Width + 300;
  LB_Caution[6].Visible = true;
  F_Haze2.Visible = true;
  Choose_Muki(*this, Syoki_Muki == -1 ? 0 : 1, true);
  // Every direction but straight up and down.
  Slope_Preset(*this, {&Input_F_Entry::CB_Incline, 0xFF, 0xEE, 2});
  NumSet_Call(Sizes());
  if (Auto_Input_ID == 0) Move_First_TB(0);
}

// Both split rows share Hopper_Split; the bool tells it which of the two flags the click belongs
// to.
void Input_F_Entry::CB_Tenbun_Click(int16_t Index) { Hopper_Split(*this, true, Index); }
void Input_F_Entry::CB_TumaBun_Click(int16_t Index) { Hopper_Split(*this, false, Index); }

void Input_F_Entry::CBs_S_Click(int16_t Index) {
  if (Index < 0 || Index > 7) return;
  Shape_Name = S_Names[Index];
  // The part count is written here so the two resets run with it, and once more after the division
  // step.
  if (Index == 5) Bunkatu_Su[0] = 2;
  if (Index == 6) Bunkatu_Su[0] = 3;
  const bool split = Index == 5 || Index == 6;
  InputF_Reset();
  Syoki_Set();
  const double P = Pic1.Height;
  F_Muki.Top = P - F_S.Height - 200;
  F_Muki.Left = F_S.Width + 250;
  F_Muki.Visible = true;
  // S-pipes start with the option opposite to the one Syoki_Muki names, and Muki_LR is not written
  // directly here.
  Muki_Preset(*this, Muki::Syoki_S);
  Set_SizeSlots(Sizes());
  if (split) F_Haze2.Visible = true;
  Select_Button_SKan(Index);
  F_S.Visible = true;
  // One kind keeps the division that the resets leave; the others are put back to type 0.
  if (Index != S_Own_Division) {
    Bunkatu_Type = 0;
    Bunkatu_Set();
  }
  // The division step puts the count back to 1; a split S-pipe keeps the parts its kind gives it.
  if (Index == 5) Bunkatu_Su[0] = 2;
  if (Index == 6) Bunkatu_Su[0] = 3;
  NumSet_Call(Sizes());
  // A split pipe gets inner joints and a second check; the others pass 0, for no inner joints.
  if (split) {
    Split_Joints(Sizes());
  } else {
    Bunkatu_Kuti_Set(0, Sizes());
  }
  if (Auto_Input_ID == 0) Move_First_TB(0);
}

// One button array serves two families, and the shape in force when it is pressed decides which.
// If the shape is in neither table, the name stays and only the steps after the branches run.
void Input_F_Entry::CBs_Keijo_Click(int16_t Index) {
  const double P = Pic1.Height;
  if (Index_Of(S90_Names, Shape_Name) >= 0) {
    if (Index >= 0 && Index <= 2) Shape_Name = S90_Names[Index];
    InputF_Reset();
    Syoki_Set();
    F_S_90.Visible = true;
    F_Muki.Visible = true;
  } else if (Index_Of(Hari_Kinds, Shape_Name) >= 0) {
    if (Index >= 0 && Index <= 4) Shape_Name = Hari_Kinds[Index].name;
    if (Index == 4) Bunkatu_Su[0] = 3;
    Select_Button_Hari(Index);
    InputF_Reset();
    Syoki_Set();
    // Looked up by name and not by Index, because an Index outside the table leaves the current
    // kind in force. The name came from this table, so it is found there.
    const Hari_Kind& kind = Hari_Kinds[Index_Of(Hari_Kinds, Shape_Name)];
    // A negative note number means the kind has no caution to show.
    if (kind.note >= 0) {
      vb::Label& label = LB_Caution[kind.note];
      label.Top = P - label.Height;
      label.Left = Pic1.Width - label.Width - 2500;
      label.Visible = true;
    }
    Bunkatu_Type = kind.division;
    Bunkatu_Set();
    // As for the split S-pipes: the division step must not take the three parts back.
    if (Index == 4) Bunkatu_Su[0] = 3;
    F_S_90.Visible = true;
  }
  NumSet_Call(Sizes());
  if (Index == 4) {
    Split_Joints(Sizes());
  } else {
    Bunkatu_Kuti_Set(0, Sizes());
  }
  if (Auto_Input_ID == 0) Move_First_TB(0);
}

// Straight kinds, plain or sloped, told apart by the current shape name. Only the plain family has
// a highlight row. The steps that follow look at the name again, so they act on the kind just
// chosen.
void Input_F_Entry::CBs_Choku_Click(int16_t Index) {
  if (Index_Of(Koubai_Choku_Names, Shape_Name) >= 0) {
    if (Index == 0 || Index == 1) Shape_Name = Koubai_Choku_Names[Index];
  } else if (Index_Of(Choku_Names, Shape_Name) >= 0 && Index >= 0 && Index <= 4) {
    Shape_Name = Choku_Names[Index];
    Select_Button_Tyoku(Index);
  }
  InputF_Reset();
  Syoki_Set();
  // Only the first two buttons decide this flag; the others leave it as it was.
  if (Index == 0) Teijaku_Flag = 1;
  if (Index == 1) Teijaku_Flag = 0;
  F_Choku.Visible = true;
  const double P = Pic1.Height;
  if (Index == 0) {
    // Lines up the bottom edges of the two frames, 200 above the sketch's bottom. With P 8000,
    // F_Choku 1000 high and F_Choku_Size 1500 high, the top is 6800 - 500 = 6300 and the bottom
    // 7800.
    F_Choku_Size.Top = (P - F_Choku.Height - 200) - (F_Choku_Size.Height - F_Choku.Height);
    F_Choku_Size.Left = F_Choku.Left + F_Choku.Width + 200;
    F_Choku_Size.Visible = true;
  }
  if (Index_Of(Koubai_Choku_Names, Shape_Name) >= 0) {
    F_Incline.Visible = true;
    // Mask 0x11 is binary 0001 0001, so only slope buttons 0 and 4 are offered, exactly the two
    // the sloped flat elbow leaves out. Button 0 is pressed.
    Slope_Preset(*this, {&Input_F_Entry::CB_Incline, 0xFF, 0x11, 0});
  }
  if (Shape_Name == Choku_Names[Choku_Faces]) {
    // Clears eight size values before the item is classified, so none from the previous shape
    // counts for this one.
    for (int k = 16; k <= 23; ++k) Sizes()[static_cast<std::size_t>(k)] = 0;
    F_L_UchitomoMen.Move(4200, 1620);
    F_R_UchitomoMen.Move(9300, 1620);
    F_L_UchitomoMen.Visible = true;
    F_R_UchitomoMen.Visible = true;
    Plain_Inner_Faces(*this);
    // The shortest length the check takes is what the item's two ends' flanges take. The ends start at
    // their own joints (共板 at both; no specification preset sets them at "+"), and the item is classified
    // with them before its first pass: an end without a joint kept the flange margin the last item's end
    // had, and after a 短管 joined ﾊｾﾞ抜き this item refused the 60 its own ends take ("110以上"). Until
    // "+" chooses the thickness its ends have no margin yet; "+" runs the check on the ones they take.
    // The copies hold the stored names; the boxes show the words of the user's language.
    for (int16_t end = 0; end < 2 && static_cast<std::size_t>(end) < Setu_Names.size(); ++end) {
      // Each end has three boxes in CB_Kuti, so end 0 uses box 0 and end 1 uses box 3. The word is
      // set only if the box's list offers it; otherwise the box keeps its text.
      const std::string shown = Shown_Word(Setu_Names[static_cast<std::size_t>(end)]);
      if (CB_Kuti[3 * end].FindItem(shown) >= 0) CB_Kuti[3 * end].Text = shown;
    }
    // Classifying the item may change this button, so its state is saved and put back: whether the
    // item can be developed is not decided by this step.
    const bool developable = CB_Tenkai.Enabled;
    Classify_Entry_Item();
    CB_Tenkai.Enabled = developable;
  }
  if (Shape_Name == Choku_Names[Choku_Sloped_End]) F_Haze2.Visible = true;
  NumSet_Call(Sizes());
  if (Auto_Input_ID == 0) Move_First_TB(0);
}

// Takes over the standard length picked in the list. If the text matches no entry,
// Choku_Size_Index keeps its last value and the steps below still run with it.
void Input_F_Entry::CB_Choku_Size_Click() {
  for (int16_t i = 0; i <= 5; ++i)
    if (std::string(CB_Choku_Size.Text) == Choku_Size_Names[static_cast<std::size_t>(i)]) Choku_Size_Index = i;
  Choku_Size_Set();
  if (Target_Form == this && Auto_Input_ID == 0) Size[Size_Index].SetFocus();
  // The item counted as complete with the old length. Dropping the mark makes the 3D, development
  // and opening buttons refuse it until it is completed again.
  if (Figure_Ready == -1) Figure_Ready = 0;
  NumSet_Call(Sizes());
}

void Input_F_Entry::OB_TKanL_Click(int16_t) {
  // While First_Pass is not False the options are being set by code, as Branch_Sides does, and the
  // shape must not be renamed or reset under the running sequence.
  if (First_Pass != vb::Text_False) return;
  const std::string left = OB_TKanL[1].Value ? "ﾃｰﾊﾟｰ" : (OB_TKanL[0].Value ? "R" : "");
  const std::string right = OB_TKanR[1].Value ? "ﾃｰﾊﾟｰ" : (OB_TKanR[0].Value ? "R" : "");
  // Equal sides are written once with 両 in front, different ones as left then right. R and R give
  // 両R; R on the left and ﾃｰﾊﾟｰ on the right give Rﾃｰﾊﾟｰ.
  const std::string middle = left == right ? "両" : left;
  if (Shape_Name.find(T_Pipe) != std::string::npos) {
    Shape_Name = T_Pipe + middle + right;
  } else if (Shape_Name.find(Cross_Pipe) != std::string::npos) {
    Shape_Name = Cross_Pipe + middle + right;
  }
  InputF_Reset();
  Syoki_Set();
  F_TKan[0].Visible = true;
  if (Shape_Name.find(T_Pipe) != std::string::npos) F_Haze2.Visible = true;
  Set_SizeSlots(Sizes());
  NumSet_Call(Sizes());
  if (Auto_Input_ID == 0) Move_First_TB(0);
}
// The handler reads both option arrays afresh and ignores the index, so either side can use it.
void Input_F_Entry::OB_TKanR_Click(int16_t Index) { OB_TKanL_Click(Index); }

// Leaves the item without a direction. The three texts are cleared after the options, so nothing
// an option's handler writes into them remains.
void palette::Direction_None(Form& f) {
  f.OB_Muki[0].Value = false;
  f.OB_Muki[1].Value = false;
  Muki_LR = Muki_LR2 = Muki_LR3 = "";
}

}  // namespace mrx6
