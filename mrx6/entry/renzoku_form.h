// 連続登録2_F (連続登録): registers the item on Input_F as n separate pieces of quantity 1, each with its
// own item number, free text and choice of the item's openings. One row per piece, twenty rows a page
// (two blocks of ten side by side); the square-item writer registers the rows.
//
// The dialog is modal: while it is open Input_F is disabled, so the pieces are exactly the item the
// dialog was opened on and exactly its n rows. Before anything is registered every row's number is
// checked as a single registration checks it: number 1 not empty, number 2 not empty or 0, and no number
// already in the job or twice in the run (both accepted with the control panel 最新制御盤).
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "mrx6/common/figure_state.h"  // Item_Size
#include "platform/forms/form.h"

namespace mrx6 {

// One piece of a consecutive registration.
struct Renzoku_Row {
  double No = 0;           // row number, i + 1
  std::string Tanpin1;     // item number 1
  double Tanpin2 = 0;      // item number 2, a whole number
  int16_t Kaikou = 0;      // -1: the piece takes the item's openings
  std::string Free;        // free text
};
// The pieces of the run (rows 0 to n - 1 in use; n is at most 300). Kept after the dialog closes until
// it opens again.
extern std::array<Renzoku_Row, 301> Renzoku_Rows;
// -1 when a closing-plate box of Input_F was ticked as 登録 opened the dialog.
extern int16_t Renzoku_Mekura;

void Reset_Renzoku_State();

class 連続登録2_F_Form : public vb::Form {
 public:
  static constexpr int16_t Rows_Per_Page = 20;
  static constexpr int16_t Max_Pieces = 300;

  連続登録2_F_Form();

  // Row k of the page.
  vb::ControlArray<vb::Label> L_Number{this, "L_Number", {vb::Range(0, 19)}};
  vb::ControlArray<vb::CheckBox> CK_Kaikou{this, "CK_Kaikou", {vb::Range(0, 19)}};
  vb::ControlArray<vb::TextBox> TB_Tanpin1{this, "TB_Tanpin1", {vb::Range(0, 19)}};
  vb::ControlArray<vb::Label> L_Tanpin1{this, "L_Tanpin1", {vb::Range(0, 19)}};
  vb::ControlArray<vb::TextBox> TB_Tanpin2{this, "TB_Tanpin2", {vb::Range(0, 19)}};
  vb::ControlArray<vb::TextBox> TB_Free{this, "TB_Free", {vb::Range(0, 19)}};

  vb::ControlArray<vb::CommandButton> CB_BeforeNext{this, "CB_BeforeNext", {0, 1}};  // previous, next page
  vb::CommandButton CB_Copy{this, "CB_Copy"};
  vb::Frame Frame1{this, "Frame1"};  // "開口一括選択"
  vb::ControlArray<vb::CommandButton> CB_CKOnOFF{Frame1, "CB_CKOnOFF", {0, 1}};  // "OFF", "ON"
  vb::CommandButton CB_DXF_Make{this, "CB_DXF_Make"};  // "連続登録"
  vb::CommandButton CB_Return{this, "CB_Return"};      // "キャンセル"
  // Column headings over the left block of rows, then over the right one.
  vb::ControlArray<vb::Label> Label1{this, "Label1", {0, 1}};  // "単品番号1", "系統名"
  vb::Label Label2{this, "Label2"};                              // "単品番号2"
  vb::Label Label3{this, "Label3"};                              // "開　口"
  vb::ControlArray<vb::Label> Label6{this, "Label6", {0, 1}};  // "自由文字", "自由文字"
  vb::Label Label5{this, "Label5"};                              // "単品番号"
  vb::Label Label7{this, "Label7"};                              // "開　口"
  vb::TextBox TB_Continue_Num{this, "TB_Continue_Num"};

  // The size block of the entry form whose item the pieces copy; the entry form hands it before it shows
  // the dialog.
  std::shared_ptr<Item_Size> Entry_Sizes;
  // The dialog's state: current page (0-based), pieces, pages.
  int16_t Page = 0;
  int16_t Piece_Count = 0;
  int16_t Page_Count = 0;

  void Form_Load();
  void Form_Unload(int16_t& Cancel);
  // Builds the rows from Input_F.
  void 連続登録_新規作成();
  // Shows the current page from the rows.
  void 連続登録_項目表示();
  // Takes the shown page back into the rows; false (message shown, rows untouched, focus on the box)
  // when a shown row's number is missing.
  bool 連続登録_保存();
  // Item numbers 2 from row `row` on become value, value + 1, ...
  void 連続登録_連番Up(int16_t row, double value);
  // Page buttons: 0 back, 1 forward.
  void Page_ONOFF_Select(int16_t Index);

  void CB_BeforeNext_Click(int16_t Index);
  void CB_Copy_Click();
  void CB_CKOnOFF_Click(int16_t Index);
  void CB_DXF_Make_Click();
  void CB_Return_Click();
  void CK_Kaikou_Click(int16_t Index);
  void TB_Tanpin1_KeyPress(int16_t Index, int16_t& KeyAscii);
  void TB_Tanpin2_KeyPress(int16_t Index, int16_t& KeyAscii);
  void TB_Free_KeyPress(int16_t Index, int16_t& KeyAscii);
  void Row_Box_Click(vb::TextBox& box);

 private:
  // True when every row of the run may be registered; otherwise the first faulty row is shown, its box
  // focused and the refusal shown.
  bool Run_Numbers_Valid();
  void Show_Row_Box(int16_t row, vb::ControlArray<vb::TextBox>& boxes);
  void Focus_Next(vb::ControlArray<vb::TextBox>& boxes, int16_t k);
  int16_t Shown_Rows() const;
};

inline auto& 連続登録2_F = vb::DefaultInstance<連続登録2_F_Form>("連続登録2_F");

// The dialog in English when UI_Language is "英語"; nothing otherwise. The dialog's load runs it.
void Lang_連続登録2_F();

}  // namespace mrx6
