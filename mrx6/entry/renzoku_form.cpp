/*
 * Builds the dialog's controls, fills one row per piece from the entry form and hands the run over
 * for registration. Renzoku_Rows is the shared store: the boxes show only the current page, and
 * row Page * 20 + k belongs to box k. Edits reach the rows through Enter, a tick, or 連続登録_保存,
 * which runs before a page change and before registration. 連続登録_項目表示 copies the other way and
 * overwrites whatever the boxes hold. Registration stores the shown page, checks the whole run,
 * then calls DataKaku_Save_Ren and unloads.
 */
#include "mrx6/entry/renzoku_form.h"

#include <algorithm>

#include "mrx6/common/form_captions.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/tanpin_no.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

// With at most 300 pieces the last page is 14, so the highest index the page arithmetic reaches is
// 14 * 20 + 19 = 299. Rows past the piece count must stay blank, since an empty Tanpin1 is what
// hides a row.
std::array<Renzoku_Row, 301> Renzoku_Rows;
int16_t Renzoku_Mekura = 0;

void Reset_Renzoku_State() {
  Renzoku_Rows = {};
  Renzoku_Mekura = 0;
}

namespace {

// Serves number 1 and the free text alike; number 2 takes digits only.
constexpr const char* Tanpin1_Keys = "0123456789abcdefghijklmnopqrstuyvwxyzABCDEFGHIJKLMNOPQRSTUYVWXYZ+-/";
constexpr const char* Tanpin2_Keys = "0123456789";

// In the order the dialog's English caption list assigns them.
constexpr Caption_Row k連続登録2_F_English[] = {
    Title("Consecutive registration"),
    Cap("Label3", "Opening"),
    Cap("Label7", "Opening"),
    Cap("Label1", 0, "Item"),
    Cap("Label1", 1, "Item"),
    Cap("Label2", "No"),
    Cap("Label5", "No"),
    Cap("Label6", 0, "Free text"),
    Cap("Label6", 1, "Free text"),
    Cap("CB_Copy", "It make all a No the same as 1"),
    Cap("Frame1", "Opening collective choice"),
    Cap("CB_Return", "Cancel"),
    Cap("CB_DXF_Make", "Consecutive registration"),
};

// A whole number as the dialog writes it: plain digits, no leading blank.
std::string Whole(double v) { return vb::CStr(v); }

// The item has openings when any entry of any face holds one.
bool Item_Has_Openings() {
  // Starts at face 1, so entries under index 0 do not count as openings.
  for (int16_t face = 1; face <= 7; ++face)
    for (const Kaikou_Rec& opening : Kaikou_List[face])
      if (opening.Men > 0) return true;
  return false;
}

void Select_All(vb::TextBox& box) {
  box.SelStart = 0;
  box.SelLength = static_cast<int32_t>(vb::Len(box.Text.get()));
}

}  // namespace

連続登録2_F_Form::連続登録2_F_Form() {
  Caption = "連続登録";
  Width = 12600;
  Height = 8400;
  // Two blocks of ten rows side by side, 600 twips from row to row.
  for (int16_t k = 0; k < Rows_Per_Page; ++k) {
    const double left = k < 10 ? 120 : 6240;
    // Row 13, for example, is the fourth of the right block: left 6240, top 720 + 3 * 600 = 2520.
    const double top = 720 + (k % 10) * 600;
    L_Number[k].Move(left, top + 60, 495, 255);
    L_Number[k].Alignment = 1;
    CK_Kaikou[k].Move(left + 600, top + 60, 255, 255);
    L_Tanpin1[k].Caption = "単品番号1";
    L_Tanpin1[k].Move(left + 960, top - 180, 1095, 195);
    TB_Tanpin1[k].Move(left + 960, top, 1095, 375);
    TB_Tanpin2[k].Move(left + 2160, top, 855, 375);
    TB_Free[k].Move(left + 3120, top, 2655, 375);
  }
  // Each block's headings sit over its columns: openings, item number 1, item number 2, free text.
  struct Heading {
    vb::Label& label;
    const char* caption;
    double left, width;
  };
  // The offsets 300, 960, 2160 and 3120 follow the row boxes placed above; a column that moves
  // there has to move here in both blocks.
  const Heading headings[] = {
      {Label3, "開　口", 120 + 300, 660},       {Label1[0], "単品番号1", 120 + 960, 1095},
      {Label2, "単品番号2", 120 + 2160, 855},   {Label6[0], "自由文字", 120 + 3120, 2655},
      {Label7, "開　口", 6240 + 300, 660},      {Label1[1], "系統名", 6240 + 960, 1095},
      {Label5, "単品番号", 6240 + 2160, 855},   {Label6[1], "自由文字", 6240 + 3120, 2655},
  };
  for (const Heading& h : headings) {
    h.label.Caption = h.caption;
    h.label.Move(h.left, 240, h.width, 255);
  }
  CB_BeforeNext[0].Move(120, 6840, 1800, 495);
  CB_BeforeNext[1].Move(10320, 6840, 1800, 495);
  CB_Copy.Caption = "　単品番号を　　 全て1と同じにする";
  CB_Copy.Move(2160, 6840, 1800, 495);
  Frame1.Caption = "開口一括選択";
  Frame1.Move(4080, 6720, 2280, 735);  // wide enough for the English title
  CB_CKOnOFF[0].Caption = "OFF";
  CB_CKOnOFF[1].Caption = "ON";
  CB_CKOnOFF[0].Move(120, 240, 735, 375);
  CB_CKOnOFF[1].Move(960, 240, 735, 375);
  CB_DXF_Make.Caption = "連続登録";
  CB_DXF_Make.Move(6420, 6840, 1800, 495);
  CB_Return.Caption = "キャンセル";
  CB_Return.Move(8280, 6840, 1800, 495);
  TB_Continue_Num.Visible = false;

  Load = [this] { Form_Load(); };
  Unload = [this](int16_t& Cancel) { Form_Unload(Cancel); };
  CB_BeforeNext.Click = [this](int16_t Index) { CB_BeforeNext_Click(Index); };
  CB_Copy.Click = [this] { CB_Copy_Click(); };
  CB_CKOnOFF.Click = [this](int16_t Index) { CB_CKOnOFF_Click(Index); };
  CB_DXF_Make.Click = [this] { CB_DXF_Make_Click(); };
  CB_Return.Click = [this] { CB_Return_Click(); };
  CK_Kaikou.Click = [this](int16_t Index) { CK_Kaikou_Click(Index); };
  TB_Tanpin1.KeyPress = [this](int16_t Index, int16_t& KeyAscii) { TB_Tanpin1_KeyPress(Index, KeyAscii); };
  TB_Tanpin2.KeyPress = [this](int16_t Index, int16_t& KeyAscii) { TB_Tanpin2_KeyPress(Index, KeyAscii); };
  TB_Free.KeyPress = [this](int16_t Index, int16_t& KeyAscii) { TB_Free_KeyPress(Index, KeyAscii); };
  TB_Tanpin1.Click = [this](int16_t Index) { Row_Box_Click(TB_Tanpin1[Index]); };
  TB_Tanpin2.Click = [this](int16_t Index) { Row_Box_Click(TB_Tanpin2[Index]); };
  TB_Free.Click = [this](int16_t Index) { Row_Box_Click(TB_Free[Index]); };
}

// The rows have to exist before the page is drawn, because drawing reads Page, Page_Count and
// Renzoku_Rows.
void 連続登録2_F_Form::Form_Load() {
  Apply_Captions(*this, k連続登録2_F_English);
  連続登録_新規作成();
  連続登録_項目表示();
}

void Lang_連続登録2_F() { Apply_Captions(*連続登録2_F, k連続登録2_F_English); }

// Runs after a registration and after a cancel alike; on the cancel path it is what gives the
// entry form back to the user.
void 連続登録2_F_Form::Form_Unload(int16_t& /*Cancel*/) {
  // The entry form was held while the dialog was open.
  if (vb::Form* entry = Input_F.Peek()) entry->Enabled = true;
}

void 連続登録2_F_Form::連続登録_新規作成() {
  const double quantity = vb::Val(Input_F->Size[26].Text.get());
  // The cap of 1.0e6 comes before CLng because a larger text could overflow a 32-bit Long; the
  // clamp then does the real limiting. A quantity of 500 gives 300 pieces, and text without a
  // leading number gives 0.
  Piece_Count = static_cast<int16_t>(std::clamp<int32_t>(vb::CLng(std::min(quantity, 1.0e6)), 0, Max_Pieces));
  Page = 0;
  // Rounds up to whole pages. One piece over is 0.05 of a page, so 0.999 is enough: 20 pieces give
  // Int(1.999) = 1, 21 give Int(2.049) = 2, and 0 give 0.
  Page_Count = vb::CInt(vb::Int(Piece_Count / 20.0 + 0.999));

  const bool openings = Item_Has_Openings();
  // Clears the whole array, not just the rows about to be filled: leftovers of a longer earlier
  // run would still have a number 1 and would be drawn.
  Renzoku_Rows = {};
  const std::string nbr1 = Input_F->TB_TanpinNbr1.Text;
  // 2.0e9 stays below the Long limit of 2147483647, so the conversion cannot overflow on a long
  // digit string.
  const double nbr2 = vb::CLng(std::min(vb::Val(Input_F->TB_TanpinNbr2.Text.get()), 2.0e9));
  const std::string free_text = Input_F->TB_YobiNo.Text;
  for (int16_t i = 0; i < Piece_Count; ++i) {
    Renzoku_Row& row = Renzoku_Rows[i];
    row.No = i + 1;
    row.Tanpin1 = nbr1;
    row.Tanpin2 = nbr2 + i;
    row.Free = free_text;
    // Only the first piece starts with the openings; the user ticks others or uses the ON button.
    if (i == 0 && openings) row.Kaikou = -1;
  }
}

void 連続登録2_F_Form::連続登録_項目表示() {
  for (int16_t k = 0; k < Rows_Per_Page; ++k) {
    const Renzoku_Row& row = Renzoku_Rows[Page * Rows_Per_Page + k];
    // Number 1 doubles as the in-use mark, so a row that lost it would disappear from the page.
    const bool shown = !row.Tanpin1.empty();
    for (vb::Control* c : std::initializer_list<vb::Control*>{&L_Number[k], &CK_Kaikou[k], &TB_Tanpin1[k],
                                                              &L_Tanpin1[k], &TB_Tanpin2[k], &TB_Free[k]})
      c->Visible = shown;
    if (!shown) continue;
    L_Number[k].Caption = Whole(row.No);
    CK_Kaikou[k].Value = row.Kaikou == -1 ? vb::vbChecked : vb::vbUnchecked;
    TB_Tanpin1[k].Text = row.Tanpin1;
    TB_Tanpin2[k].Text = Whole(row.Tanpin2);
    TB_Free[k].Text = row.Free;
  }
  const int32_t p = Page;
  CB_BeforeNext[0].Visible = p > 0;
  CB_BeforeNext[0].Caption = "← " + Whole(20 * p - 19) + " ～ " + Whole(20 * p);
  // The >= also covers a run of 0 pieces, where Page_Count - 1 is -1 and the forward button must
  // stay hidden.
  const bool last = p >= Page_Count - 1;
  CB_BeforeNext[1].Visible = !last;
  // Only the last page can be short. With 45 pieces, page 0 announces 21 to 40, while on page 1
  // the next page is the last and the caption ends at 45.
  const int32_t end = p + 1 == Page_Count - 1 ? Piece_Count : 20 * p + 40;
  CB_BeforeNext[1].Caption = Whole(20 * p + 21) + " ～ " + Whole(end) + " →";
}

// Counts visible row labels from the top, so it reflects the last drawing of the page. Rows in use
// are contiguous, which lets the count stop at the first hidden one.
int16_t 連続登録2_F_Form::Shown_Rows() const {
  int16_t k = 0;
  while (k < Rows_Per_Page && L_Number[k].Visible) ++k;
  return k;
}

// Works in two passes: all shown boxes are checked before the first row is written, so a refusal
// cannot leave the page half stored.
bool 連続登録2_F_Form::連続登録_保存() {
  const int16_t shown = Shown_Rows();
  // A box emptied and left without Enter has no number: the page stays until it gets one, rather than
  // the piece being registered as number 0 or with no number 1.
  for (int16_t k = 0; k < shown; ++k) {
    if (TB_Tanpin1[k].Text->empty()) {
      Msg_Text1 = "1";
      Msg_Show(72);
      TB_Tanpin1[k].SetFocus();
      Select_All(TB_Tanpin1[k]);
      return false;
    }
    // Val of an empty text is 0, so this catches blank and zero together. There is no upper limit
    // here, because numbers counted on from 998 legitimately reach 999 and beyond.
    if (vb::Val(TB_Tanpin2[k].Text.get()) < 1) {
      Msg_Show(89);
      TB_Tanpin2[k].SetFocus();
      Select_All(TB_Tanpin2[k]);
      return false;
    }
  }
  for (int16_t k = 0; k < shown; ++k) {
    Renzoku_Row& row = Renzoku_Rows[Page * Rows_Per_Page + k];
    row.Kaikou = CK_Kaikou[k].Value != vb::vbUnchecked ? -1 : 0;
    row.Tanpin2 = vb::Val(TB_Tanpin2[k].Text.get());
    row.Free = TB_Free[k].Text;
    row.Tanpin1 = TB_Tanpin1[k].Text;
  }
  return true;
}

// Runs to the end of the run, across pages, and leaves earlier rows alone. With five pieces
// numbered from 5, row 2 set to 10 gives 5, 6, 10, 11, 12.
void 連続登録2_F_Form::連続登録_連番Up(int16_t row, double value) {
  for (int16_t i = row; i < Piece_Count; ++i) Renzoku_Rows[i].Tanpin2 = value + (i - row);
}

void 連続登録2_F_Form::Page_ONOFF_Select(int16_t Index) {
  // Must come before Page changes, since saving uses Page to find the rows the boxes belong to.
  if (!連続登録_保存()) return;
  Page = static_cast<int16_t>(Index == 0 ? Page - 1 : Page + 1);
  // The inner max keeps the upper bound from falling below 0 when there are no pages; std::clamp
  // requires ordered bounds.
  Page = std::clamp<int16_t>(Page, 0, static_cast<int16_t>(std::max(Page_Count - 1, 0)));
  連続登録_項目表示();
}

void 連続登録2_F_Form::CB_BeforeNext_Click(int16_t Index) { Page_ONOFF_Select(Index); }

void 連続登録2_F_Form::Focus_Next(vb::ControlArray<vb::TextBox>& boxes, int16_t k) {
  // The test on k comes first so that index 20, which does not exist, is not touched. After the
  // last visible row the focus returns to the first row of the same page.
  const int16_t next = k < Rows_Per_Page - 1 && boxes[static_cast<int16_t>(k + 1)].Visible ? k + 1 : 0;
  boxes[next].SetFocus();
  Select_All(boxes[next]);
}

void 連続登録2_F_Form::TB_Tanpin2_KeyPress(int16_t Index, int16_t& KeyAscii) {
  KeyAscii = Key_Filter(KeyAscii, Tanpin2_Keys);
  if (KeyAscii != vb::vbKeyReturn) return;
  const double v = vb::Val(TB_Tanpin2[Index].Text.get());
  // Limits the typed value to 1 to 998; the numbers counted on from it are not limited.
  if (v > 0 && v < 999) {
    連続登録_連番Up(static_cast<int16_t>(Page * Rows_Per_Page + Index), v);
    // Needed to show the new numbers below this row. It also puts stored values back into boxes
    // whose text was typed but not confirmed with Enter.
    連続登録_項目表示();
    Focus_Next(TB_Tanpin2, Index);
  } else {
    Msg_Show(89);
    TB_Tanpin2[Index].SetFocus();
    Select_All(TB_Tanpin2[Index]);
  }
}

void 連続登録2_F_Form::TB_Tanpin1_KeyPress(int16_t Index, int16_t& KeyAscii) {
  KeyAscii = Key_Filter(KeyAscii, Tanpin1_Keys);
  if (KeyAscii != vb::vbKeyReturn) return;
  // A row without number 1 would vanish from the page and go to the writer without a number.
  if (TB_Tanpin1[Index].Text->empty()) {
    Msg_Text1 = "1";
    Msg_Show(72);
    Select_All(TB_Tanpin1[Index]);
    return;
  }
  // Stores this row alone and needs no redraw, as no other row depends on number 1.
  Renzoku_Rows[Page * Rows_Per_Page + Index].Tanpin1 = TB_Tanpin1[Index].Text;
  Focus_Next(TB_Tanpin1, Index);
}

void 連続登録2_F_Form::TB_Free_KeyPress(int16_t Index, int16_t& KeyAscii) {
  KeyAscii = Key_Filter(KeyAscii, Tanpin1_Keys);
  if (KeyAscii != vb::vbKeyReturn) return;
  // Unlike the two numbers, the free text may be empty.
  Renzoku_Rows[Page * Rows_Per_Page + Index].Free = TB_Free[Index].Text;
  Focus_Next(TB_Free, Index);
}

void 連続登録2_F_Form::Row_Box_Click(vb::TextBox& box) { Select_All(box); }

void 連続登録2_F_Form::CK_Kaikou_Click(int16_t Index) {
  // Stored at once, so a later redraw keeps the tick even though the page has not been saved.
  Renzoku_Rows[Page * Rows_Per_Page + Index].Kaikou = CK_Kaikou[Index].Value != vb::vbUnchecked ? -1 : 0;
}

void 連続登録2_F_Form::CB_CKOnOFF_Click(int16_t Index) {
  // Covers the pieces on every page, not just the shown one.
  for (int16_t i = 0; i < Piece_Count; ++i) Renzoku_Rows[i].Kaikou = Index == 1 ? -1 : 0;
  連続登録_項目表示();
}

// Copies number 2, free text and openings choice of piece 1 to all pieces; each keeps its own
// number 1. On the first page the boxes are read, as they may hold unconfirmed text; from other
// pages the stored row 0 is used, saved when its page was left. Pieces that then share both
// numbers are refused at registration unless Seigyoban_Kind is non-zero.
void 連続登録2_F_Form::CB_Copy_Click() {
  Renzoku_Row first = Renzoku_Rows[0];
  if (Page == 0) {
    first.Tanpin2 = vb::Val(TB_Tanpin2[0].Text.get());
    first.Free = TB_Free[0].Text;
    first.Kaikou = CK_Kaikou[0].Value != vb::vbUnchecked ? -1 : 0;
    // An emptied first box would hand every piece the number 0.
    if (first.Tanpin2 < 1) {
      Msg_Show(89);
      TB_Tanpin2[0].SetFocus();
      Select_All(TB_Tanpin2[0]);
      return;
    }
  }
  for (int16_t i = 0; i < Piece_Count; ++i) {
    Renzoku_Rows[i].Tanpin2 = first.Tanpin2;
    Renzoku_Rows[i].Free = first.Free;
    Renzoku_Rows[i].Kaikou = first.Kaikou;
  }
  連続登録_項目表示();
}

// Turns to the row's page before focusing: row 27 is box 7 of page 1. The redraw discards unsaved
// boxes, so the shown page must have been stored first, as CB_DXF_Make_Click does.
void 連続登録2_F_Form::Show_Row_Box(int16_t row, vb::ControlArray<vb::TextBox>& boxes) {
  const int16_t page = static_cast<int16_t>(row / Rows_Per_Page);
  if (page != Page) {
    Page = page;
    連続登録_項目表示();
  }
  vb::TextBox& box = boxes[static_cast<int16_t>(row % Rows_Per_Page)];
  box.SetFocus();
  Select_All(box);
}

bool 連続登録2_F_Form::Run_Numbers_Valid() {
  const bool modifying = Input_F->CB_Out.Caption == Cap_Syusei;
  for (int16_t i = 0; i < Piece_Count; ++i) {
    const Renzoku_Row& row = Renzoku_Rows[i];
    // 連続登録_保存 checks only the shown page; this loop also covers pages the user never opened.
    if (row.Tanpin1.empty() || row.Tanpin2 < 1) {
      const bool first = row.Tanpin1.empty();
      Msg_Text1 = first ? "1" : "2";
      Msg_Show(72);
      Show_Row_Box(i, first ? TB_Tanpin1 : TB_Tanpin2);
      return false;
    }
    // The control panel 最新制御盤 takes repeated numbers; otherwise each piece needs a number of its own.
    if (Seigyoban_Kind != 0) continue;
    // While modifying, the job's existing numbers are not consulted, but duplicates within the run
    // are still refused.
    bool taken = !modifying && Check_TanpinNo(row.Tanpin1, row.Tanpin2);
    // Comparing with earlier rows only makes the later of two equal rows the one reported: numbers
    // 5, 6, 5 point to row 3.
    for (int16_t j = 0; j < i && !taken; ++j)
      taken = Renzoku_Rows[j].Tanpin1 == row.Tanpin1 && Renzoku_Rows[j].Tanpin2 == row.Tanpin2;
    if (taken) {
      Msg_Show(74);
      Show_Row_Box(i, TB_Tanpin2);
      return false;
    }
  }
  return true;
}

// The order matters: the check reads the rows, so the shown page is stored first, and both can
// still return with the dialog open and nothing registered.
void 連続登録2_F_Form::CB_DXF_Make_Click() {
  if (!Entry_Sizes) throw vb::RuntimeError("連続登録2_F was shown with no size block of the entry form");
  if (!連続登録_保存()) return;
  if (!Run_Numbers_Valid()) return;
  // The writer registers as many rows as the quantity box gives: exactly the dialog's pieces.
  Input_F->Size[26].Text = Whole(Piece_Count);
  Input_F->Enabled = true;
  // The rows are not passed as an argument; they stay in Renzoku_Rows, which must be complete by
  // now. No result is examined, so the dialog closes once the call returns.
  DataKaku_Save_Ren(*Entry_Sizes, Renzoku_Mekura);
  vb::Unload(*this);
}

// Skips the save, so unconfirmed text is dropped; Renzoku_Rows itself is not cleared.
void 連続登録2_F_Form::CB_Return_Click() { vb::Unload(*this); }

}  // namespace mrx6
