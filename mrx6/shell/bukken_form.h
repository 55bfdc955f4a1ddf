// Set_Bukken_F (物件仕様): the job header form. 新規物件 on the main menu opens it to create a job,
// 物件仕様修正 to change the current job's header. Its save button checks the entries, turns the chosen
// spec sets into the current-job values, stores the header (DataMain_Save) and closes; 閉じる closes
// without saving. Shown modeless and unloaded whenever it closes, so every opening starts afresh.
#pragma once
#include <cstdint>
#include <string>

#include "platform/forms/form.h"

namespace mrx6 {

class Set_Bukken_F_Form : public vb::Form {
 public:
  Set_Bukken_F_Form();

  // Boxes of the Enter ring, in ring position order 0-18 (the date boxes are 11-13).
  // The entries' labels: Label1 0-20 (17-19 in the suppliers' frame) and LB_K 1, 2, 6 and 8 for the
  // materials and the gasket set.
  vb::ControlArray<vb::Label> Label1{this, "Label1", {vb::Range(0, 20)}};
  vb::ControlArray<vb::Label> LB_K{this, "LB_K", {1, 2, 6, 8}};
  vb::TextBox TB_BNum{this, "TB_BNum"};  // 物件No
  vb::Label L_Denpyo{this, "L_Denpyo"};
  vb::TextBox TB_Denpyo{this, "TB_Denpyo"};  // 伝票番号, shown with the 伝票番号 job list only
  vb::ComboBox CBox_Place{this, "CBox_Place"};  // 現場名 (Spec_現場名)
  vb::Label L_Sikibetu{this, "L_Sikibetu"};
  vb::TextBox TB_Sikibetu{this, "TB_Sikibetu"};  // 単品記号名, becomes Tanpin_Prefix
  vb::TextBox TB_Floor{this, "TB_Floor"};  // 階
  vb::ComboBox CB_AirType{this, "CB_AirType"};  // 系統名, new jobs only
  vb::ComboBox CB_Tepp_Zai{this, "CB_Tepp_Zai"};  // 鉄板材質
  vb::ComboBox CB_Lib{this, "CB_Lib"};  // リブ
  vb::ComboBox CBox_YourN{this, "CBox_YourN"};  // 客先名
  vb::ComboBox CBox_Company{this, "CBox_Company"};  // 自社名
  vb::ComboBox CB_OrderName{this, "CB_OrderName"};  // 発注者
  vb::ControlArray<vb::TextBox> TB_Nouki{this, "TB_Nouki", {vb::Range(0, 2)}};  // 納期 year, month, day
  vb::ComboBox CBox_Nouki{this, "CBox_Nouki"};  // 納品時間
  vb::ComboBox CBox_NouhinP{this, "CBox_NouhinP"};  // 納品場所
  vb::Frame F_Order{this, "F_Order"};
  vb::ComboBox CBox_OrderKaku{F_Order, "CBox_OrderKaku"};  // 角ﾀﾞｸﾄ 発注先
  vb::ComboBox CBox_OrderFG{F_Order, "CBox_OrderFG"};  // フランジ 発注先
  vb::ComboBox CBox_OrderMaruF{F_Order, "CBox_OrderMaruF"};  // 副資材 発注先

  // Spec choices.
  vb::ControlArray<vb::ComboBox> CB_Siyo{this, "CB_Siyo", {0, 1}};  // 仕様名, その他設定
  vb::ComboBox CB_Angle_Zai{this, "CB_Angle_Zai"};
  vb::ComboBox CB_Angle_Color{this, "CB_Angle_Color"};
  vb::ComboBox CB_Syo_Zai{this, "CB_Syo_Zai"};
  vb::ComboBox CB_Pak{this, "CB_Pak"};
  vb::Frame Frame1{this, "Frame1"};  // 補強設定
  vb::ControlArray<vb::CheckBox> Chk_Ho{Frame1, "Chk_Ho", {vb::Range(0, 2)}};  // 横, 縦, ﾀｲﾛｯﾄ (never shown)
  vb::CheckBox Chk_Yojo{this, "Chk_Yojo"};
  vb::Frame F_Siel{this, "F_Siel"};  // ｼｰﾙ設定
  vb::ControlArray<vb::Label> LB_Siel{F_Siel, "LB_Siel", {0, 1}};  // "材質", "箇所"
  vb::ComboBox CB_Siel_Zai{F_Siel, "CB_Siel_Zai"};
  vb::ControlArray<vb::CheckBox> Chk_Siel{F_Siel, "Chk_Siel", {vb::Range(0, 2)}};
  vb::CheckBox Chk_MRX{this, "Chk_MRX"};  // never shown; carries MRXﾌﾗｸﾞ through an edit
  vb::CommandButton CB_Input{this, "CB_Input"};  // 登  録 / 修  正
  vb::CommandButton CB_Close{this, "CB_Close"};
  vb::Frame F_App{this, "F_App"};  // MRX6表示設定
  vb::ControlArray<vb::OptionButton> OB_App{F_App, "OB_App", {0, 1}};
  vb::CheckBox CK_Place_App{this, "CK_Place_App"};

  // The job's stored system name, read by the edit load; an edit keeps it.
  std::string Stored_Keitou;

  void Form_Load();
  void Siyou_SyuseiSet();
  bool Siyo_Output_M();
  void Move_Focus(int16_t position, int16_t& KeyAscii);
  void CB_Input_Click();
  void CB_Close_Click();
  void CK_Place_App_Click();
  void OB_App_Click(int16_t Index);
  void Chk_MRX_Click();
  // The box of Enter-ring position 0-18.
  vb::Control& Ring_Box(int16_t position);

 private:
  // On in new-job mode after loading: a choice in the 仕様 lists moves the focus to the save button.
  bool jump_ = false;
  void Jump();
};

inline auto& Set_Bukken_F = vb::DefaultInstance<Set_Bukken_F_Form>("Set_Bukken_F");

// The job header form's English captions, run first by its load; in Japanese it leaves the design.
void Lang_Set_Bukken_F();

}  // namespace mrx6
