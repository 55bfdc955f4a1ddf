// 展開マーキング設定_F (マーキング設定): what the marking texts of the developed parts say and how large and
// where they are drawn, over the marking settings in memory (Marking_Settings and the plate letters and
// separators beside it). "修　正" stores the dialog and shows what was stored; "戻　る" drops the edits. The
// frames show only the choices that still mean something: without letters on the plasma there is no
// system name and no line choice, and the plate choice of line 1 stands only while line 1 shows anything.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

class 展開マーキング設定_F_Form : public vb::Form {
 public:
  展開マーキング設定_F_Form();

  vb::Frame Frame1{this, "Frame1"};  // マーキング文字
  // (0) 系統名 here; (1) サイズ and (2) 自由文字 in F_2_Inf.
  vb::ControlArray<vb::CheckBox> CK_Marking{Frame1, "CK_Marking", {vb::Range(0, 2)}};
  vb::Frame Frame7{Frame1, "Frame7"};  // プラズマ印字　設定
  vb::ControlArray<vb::CheckBox> CK_Marking_App{Frame7, "CK_Marking_App", {1, 2}};  // 文字, リブ
  // ①系統名 +  ②サイズ, ①系統名のみ, なし.
  vb::ControlArray<vb::OptionButton> OB_Marking{Frame1, "OB_Marking", {vb::Range(0, 2)}};
  vb::Frame F_2_Inf{Frame1, "F_2_Inf"};      // ②サイズ　設定
  vb::Frame F_SizeApp{F_2_Inf, "F_SizeApp"};  // 表示板設定
  vb::ControlArray<vb::OptionButton> OB_Size_App{F_SizeApp, "OB_Size_App", {0, 1}};  // すべて, 地板のみ

  vb::Frame Frame3{this, "Frame3"};  // 各種フォントサイズ設定
  // (0) 幅, (1) 高さ of 印字・画面表示; (2), (3) of 印刷.
  vb::ControlArray<vb::TextBox> TB_FontSize{Frame3, "TB_FontSize", {vb::Range(0, 3)}};
  vb::ControlArray<vb::TextBox> TB_AppSize{Frame3, "TB_AppSize", {0, 1}};      // A by row
  vb::ControlArray<vb::TextBox> TB_SpaceSize{Frame3, "TB_SpaceSize", {0, 1}};  // B by row
  // The grid's heads and rows, its notes and those beside it, the plate names and the ㎡ note.
  vb::ControlArray<vb::Label> Label3{this, "Label3", {vb::Range(0, 19)}};
  vb::ControlArray<vb::Label> Label1{this, "Label1", {7}};  // 小数点第1位まで反映

  vb::Frame Frame4{this, "Frame4"};  // マーキング文字設定
  // 天板, 地板, 左板, 右板, 前板, 後板, ツマ.
  vb::ControlArray<vb::TextBox> TB_strMoji{Frame4, "TB_strMoji", {vb::Range(0, 6)}};
  vb::Frame Frame5{Frame4, "Frame5"};  // 系統番号ハイフン
  vb::Frame Frame8{Frame4, "Frame8"};  // 板番号ハイフン
  // (0) なし, (1) あり in Frame5; (2) なし, (3) あり in Frame8.
  vb::ControlArray<vb::OptionButton> OB_MojiKind{this, "OB_MojiKind", {vb::Range(0, 3)}};

  vb::Frame Frame2{this, "Frame2"};                                        // ㎡計算仕様
  vb::ControlArray<vb::CheckBox> CK_M2App{Frame2, "CK_M2App", {0, 1}};    // ハゼ㎡, 接続口㎡

  vb::CommandButton CB_RePair{this, "CB_RePair"};
  vb::CommandButton CB_Exit{this, "CB_Exit"};

  // "LOAD": the controls from the settings in memory; "SAVE": the controls into memory, then the row is
  // written (TenkaiSet_Marking "SAVE"). Any other mode does nothing.
  void 展開マーキング設定_Set(const std::string& Mode);
  // Focus to a box with its whole text selected: "マーキング文字" TB_strMoji, "フォントサイズ" TB_FontSize,
  // "行間　A" TB_AppSize, "行間　B" TB_SpaceSize; any other kind does nothing.
  void Move_TextBox_Marking(const std::string& Kind, int16_t Index);

  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
  void CK_Marking_Click(int16_t Index);
  void CK_Marking_App_Click(int16_t Index);
  void OB_Marking_Click(int16_t Index);
  void Box_Click(vb::TextBox& box);
  void Box_KeyPress(vb::TextBox& box, int16_t& KeyAscii);

 private:
  void SizeApp_Refresh();
};

inline auto& 展開マーキング設定_F = vb::DefaultInstance<展開マーキング設定_F_Form>("展開マーキング設定_F");

// English captions of the dialog (UI language "英語" only).
void Lang_展開マーキング設定_F();

}  // namespace mrx6
