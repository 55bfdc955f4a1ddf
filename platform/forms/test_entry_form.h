// A small entry form for the forms tests: the shapes of the real entry form (size boxes on a picture,
// joint combos in a frame, option groups, check boxes), and a log of the handlers that ran.
#pragma once
#include <string>
#include <vector>

#include "platform/dialogs/msgbox.h"
#include "platform/forms/forms.h"

namespace vb::testing {

class EntryForm : public Form {
 public:
  PictureBox Pic1{this, "Pic1"};
  ControlArray<TextBox> Size{Pic1, "Size", {Range(0, 26), 99}};
  ControlArray<Label> LabelN{Pic1, "LabelN", {Range(0, 26), 99}};
  Frame F_Setu{this, "F_Setu"};
  ControlArray<ComboBox> CB_Kuti{F_Setu, "CB_Kuti", {Range(0, 11)}};
  ControlArray<CheckBox> CK_Mekura{this, "CK_Mekura", {Range(0, 3)}};
  Frame F_Muki{this, "F_Muki"};
  OptionButton OB_Left{F_Muki, "OB_Left"};
  OptionButton OB_Right{F_Muki, "OB_Right"};
  Frame F_Tate{this, "F_Tate"};
  OptionButton OB_Yoko{F_Tate, "OB_Yoko"};
  OptionButton OB_Up{F_Tate, "OB_Up"};
  ComboBox CB_Haze{this, "CB_Haze"};
  CommandButton CB_Out{this, "CB_Out"};
  CommandButton CB_Close{this, "CB_Close"};

  std::vector<std::string> log;
  int16_t cancel_unload = 0;  // what the Unload handler answers
  static inline int builds = 0;
  static inline int loads = 0;

  EntryForm() {
    ++builds;
    Caption = "形状入力";
    Pic1.Move(0, 0, 9000, 6000);
    for (auto& box : Size) box.Width = 800;
    CB_Haze.AddItem("ﾎﾞﾀﾝ");
    CB_Haze.AddItem("ﾊﾞﾗ");
    CB_Haze.AddItem("三井");
    for (auto& c : CB_Kuti) {
      c.AddItem("共板");
      c.AddItem("ｱﾝｸﾞﾙ");
      c.AddItem("差込");
    }
    Load = [this] { Form_Load(); };
    Unload = [this](int16_t& Cancel) { Cancel = cancel_unload; log.push_back("Unload"); };
    Activate = [this] { log.push_back("Activate"); };
    CB_Out.Click = [this] { CB_Out_Click(); };
    CB_Close.Click = [this] { CB_Close_Click(); };
    CK_Mekura.Click = [this](int16_t Index) { CK_Mekura_Click(Index); };
    CB_Kuti.Click = [this](int16_t Index) { CB_Kuti_Click(Index); };
    Size.Change = [this](int16_t Index) { log.push_back("Size_Change " + std::to_string(Index)); };
    Size.KeyPress = [this](int16_t Index, int16_t& KeyAscii) { Size_KeyPress(Index, KeyAscii); };
    OB_Left.Click = [this] { log.push_back("OB_Left"); };
    OB_Right.Click = [this] { log.push_back("OB_Right"); };
    OB_Up.Click = [this] { log.push_back("OB_Up"); };
    CB_Haze.Click = [this] { log.push_back("CB_Haze_Click " + CB_Haze.Text); };
    CB_Haze.Change = [this] { log.push_back("CB_Haze_Change " + CB_Haze.Text); };
  }

  void Form_Load() {
    ++loads;
    log.push_back("Load");
    LabelN[0].Caption = "W1";
  }

  void CB_Out_Click() {
    log.push_back("CB_Out " + Size[0].Text);
    if (Size[0].Text == "") MsgBox("サイズを入力して下さい。", vbOKOnly, "入力ｴﾗｰ");
  }

  // "戻る": unloads its own form and goes on, as the program's handlers do.
  void CB_Close_Click() {
    vb::Unload(*this);
    log.push_back("after Unload");
  }

  // Ticking a blanking plate picks the right-hand direction from inside this handler.
  void CK_Mekura_Click(int16_t Index) {
    log.push_back("CK_Mekura " + std::to_string(Index) + " begin");
    OB_Right.Value = true;
    log.push_back("CK_Mekura " + std::to_string(Index) + " end");
  }

  // Choosing 差込 on a joint combo falls back to 共板 from inside its own handler.
  void CB_Kuti_Click(int16_t Index) {
    log.push_back("CB_Kuti " + std::to_string(Index) + " " + CB_Kuti[Index].Text + " begin");
    if (CB_Kuti[Index].ListIndex == 2) CB_Kuti[Index].ListIndex = 0;
    log.push_back("CB_Kuti " + std::to_string(Index) + " " + CB_Kuti[Index].Text + " end");
  }

  // Size boxes take digits and one point; a comma is taken as the point; Enter is noted.
  void Size_KeyPress(int16_t Index, int16_t& KeyAscii) {
    if (KeyAscii == 13) {
      log.push_back("Enter " + std::to_string(Index));
      return;
    }
    if (KeyAscii == ',') KeyAscii = '.';
    const bool digit = KeyAscii >= '0' && KeyAscii <= '9';
    if (!digit && KeyAscii != '.' && KeyAscii != 8) KeyAscii = 0;
  }
};

inline auto& Test_F = DefaultInstance<EntryForm>("Test_F");

}  // namespace vb::testing
