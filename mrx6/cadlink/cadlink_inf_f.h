// CADLinkInf_F (CADLink設定): the shop's choices for reading CAD files into LINKBUZAI and for turning the
// rows into items. The window edits a copy: its option groups keep the chosen index, its boxes their text,
// and only 修正 moves them into the settings and the table 設定_CADLink. 戻る drops what was not stored.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/forms.h"

namespace mrx6 {

class CADLinkInf_F_Form : public vb::Form {
 public:
  CADLinkInf_F_Form();

  vb::Frame Frame_Heisi{this, "Frame_Heisi"};        // "閉止版選択"
  vb::ControlArray<vb::OptionButton> OB_Heisi_Kind{Frame_Heisi, "OB_Heisi_Kind", {1, 2}};
  vb::Frame Frame_Tomo{this, "Frame_Tomo"};          // "共板工法選択"
  vb::ControlArray<vb::OptionButton> OB_Tomo_Mimi{Frame_Tomo, "OB_Tomo_Mimi", {1, 2}};
  vb::Frame Frame_Teisyaku{this, "Frame_Teisyaku"};  // "定尺サイズ選択"
  vb::ControlArray<vb::OptionButton> OB_Teisyaku{Frame_Teisyaku, "OB_Teisyaku", {1, 2}};
  vb::Frame F_Teisyaku{Frame_Teisyaku, "F_Teisyaku"};  // the lengths, shown for 変換する
  // Even boxes the 共板 lengths 1-4, odd boxes the FG lengths 1-4, row by row.
  vb::ControlArray<vb::TextBox> TB_Teisyaku{F_Teisyaku, "TB_Teisyaku", {vb::Range(0, 7)}};
  // 0, 1 the column headings "共板" and "FG"; 2-4 the notes under the boxes.
  vb::ControlArray<vb::Label> Label1{F_Teisyaku, "Label1", {vb::Range(0, 4)}};
  vb::Frame Frame_Bunkatu{this, "Frame_Bunkatu"};    // "エルボ分割選択"
  vb::ControlArray<vb::OptionButton> OB_Bunkatu{Frame_Bunkatu, "OB_Bunkatu", {0, 1}};
  vb::Frame Frame_Kaikou{this, "Frame_Kaikou"};      // "開口データ作成選択"
  vb::ControlArray<vb::OptionButton> OB_Kaikou{Frame_Kaikou, "OB_Kaikou", {0, 1}};
  vb::Frame Frame_CADEWA{this, "Frame_CADEWA"};      // "CADEWAバージョン選択"
  vb::ControlArray<vb::OptionButton> OB_CADEWA{Frame_CADEWA, "OB_CADEWA", {0, 1}};
  vb::Frame Frame_PowerSP{this, "Frame_PowerSP"};    // "POWER-SP転送ファイル選択"
  vb::ControlArray<vb::OptionButton> OB_PowerSP{Frame_PowerSP, "OB_PowerSP", {0, 1}};
  vb::Frame Frame_Rebro{this, "Frame_Rebro"};        // "Rebroリンク用　設定"
  vb::TextBox TB_Rebro_Wait{Frame_Rebro, "TB_Rebro_Wait"};
  vb::Label Label2{Frame_Rebro, "Label2"};           // "「0」以上を入力して下さい"
  vb::CommandButton CB_RePair{this, "CB_RePair"};    // 修　正
  vb::CommandButton CB_Exit{this, "CB_Exit"};        // 戻　る

  // The chosen index of each option group while the window is open; a stored value that names no button
  // stays as it was stored until a button is chosen.
  int16_t Sel_Heisi_Kind = 0, Sel_Tomo_Mimi = 0, Sel_Teisyaku = 0, Sel_Bunkatu = 0, Sel_Kaikou = 0,
          Sel_CADEWA = 0, Sel_PowerSP = 0;

  // "LOAD": the settings into the controls; "SAVE": the controls into the settings and the table; any other
  // text does nothing.
  void CADLink設定_Set(const std::string& mode);

  void Form_Load();
  void CB_RePair_Click();
  void CB_Exit_Click();
  void OB_Heisi_Kind_Click(int16_t Index);
  void OB_Tomo_Mimi_Click(int16_t Index);
  void OB_Teisyaku_Click(int16_t Index);
  void OB_Bunkatu_Click(int16_t Index);
  void OB_Kaikou_Click(int16_t Index);
  void OB_CADEWA_Click(int16_t Index);
  void OB_PowerSP_Click(int16_t Index);
  void TB_Teisyaku_Click(int16_t Index);
  void TB_Teisyaku_KeyPress(int16_t Index, int16_t& KeyAscii);
};

inline auto& CADLinkInf_F = vb::DefaultInstance<CADLinkInf_F_Form>("CADLinkInf_F");

// The English captions of the window.
void Lang_CADLinkInf_F();

// Whether a straight short duct (member code 30001) is named 定尺 instead: with 変換する, both ends of the
// same joint method, FG (1 or 2) or 共板 (4), and a length equal to one of that method's standard lengths.
// A place left 0 is not a length.
bool CADLink_Teisyaku_Convert(int16_t method1, int16_t method2, double length);

}  // namespace mrx6
