/*
 * Lays out a small dialog of three two-way choices and carries them between the option buttons and
 * the settings in memory. Loading the form puts the captions on, then calls 展開M2設定_Set with
 * "LOAD"; the save button calls the same method with "SAVE". The state shared with other code is
 * ハゼM2, 接続口M2 and M2表示, each -1 for the first button of its pair and 0 for the second.
 */
#include "mrx6/development/settings/m2_settei_f.h"

#include <cstdint>

#include "mrx6/common/form_captions.h"
#include "mrx6/development/settings/other_settings.h"

namespace mrx6 {

namespace {

// A switch onto its pair of option buttons, (0) for -1 and (1) for 0.
void M2_Choice_Load(vb::ControlArray<vb::OptionButton>& pair, int16_t value) {
  if (value == -1) pair[0].Value = true;
  if (value == 0) pair[1].Value = true;
}

// Only the first button is asked, so a pair with neither button chosen yields 0, the same as a
// chosen second button.
int16_t M2_Choice(vb::ControlArray<vb::OptionButton>& pair) { return pair[0].Value ? -1 : 0; }

using P = Caption_Property;

// Rows address a control by the name string and array index it is declared with, so renaming a
// control means renaming its row too.
constexpr Caption_Row k展開M2設定1_F_English[] = {
    Title("Expansion ㎡ set up"),
    Cap("Label2", 0, "Select whether to include expansion ㎡\r  ,seam ㎡,and connection port ㎡"),
    Cap("Frame1", "Seam ㎡"),
    Cap("OB_Haze_M2", 0, "Yes"),
    Cap("OB_Haze_M2", 1, "No"),
    Cap("Frame2", "Connection port ㎡"),
    Cap("OB_Setu_M2", 0, "Yes"),
    Cap("OB_Setu_M2", 1, "No"),
    Cap("Label2", 1, "Select whether to display ㎡ according\r  to plasma from plate"),
    Cap("OB_App_M2", 0, "Display"),
    Cap("OB_App_M2", 1, "No display"),
    Cap("CB_RePair", "Modification"),
    Set("CB_RePair", P::FontSize, 9),
    Cap("CB_Exit", "Return"),
};

}  // namespace

void Lang_展開M2設定1_F() { Apply_Captions(*展開M2設定1_F, k展開M2設定1_F_English); }

// The Japanese captions set here stay in place unless the English rows replace them during Load.
展開M2設定1_F_Form::展開M2設定1_F_Form() {
  Caption = "展開㎡設定";
  Move(0, 0, 5400, 4200);
  Label2[0].Caption = "展開㎡にハゼ㎡と接続口㎡を含むかの選択";
  Label2[0].Move(240, 120, 4800, 480);
  Frame1.Caption = "ハゼ㎡";
  Frame1.Move(240, 660, 2280, 900);
  OB_Haze_M2[0].Caption = "あり";
  OB_Haze_M2[0].Move(180, 300, 900, 300);
  OB_Haze_M2[1].Caption = "なし";
  OB_Haze_M2[1].Move(1200, 300, 900, 300);
  Frame2.Caption = "接続口㎡";
  Frame2.Move(2760, 660, 2280, 900);
  OB_Setu_M2[0].Caption = "あり";
  OB_Setu_M2[0].Move(180, 300, 900, 300);
  OB_Setu_M2[1].Caption = "なし";
  OB_Setu_M2[1].Move(1200, 300, 900, 300);
  Label2[1].Caption = "プラズマフォームの板別㎡表示の選択";
  Label2[1].Move(240, 1740, 4800, 480);
  Frame3.Move(240, 2220, 4800, 660);
  OB_App_M2[0].Caption = "表示";
  OB_App_M2[0].Move(180, 240, 1200, 300);
  OB_App_M2[1].Caption = "非表示";
  OB_App_M2[1].Move(1680, 240, 1200, 300);
  CB_RePair.Caption = "修　正";
  CB_RePair.Move(2160, 3120, 1380, 495);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(3660, 3120, 1380, 495);

  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
}

void 展開M2設定1_F_Form::展開M2設定_Set(const std::string& mode) {
  if (mode == "LOAD") {
    M2_Choice_Load(OB_Haze_M2, ハゼM2);
    M2_Choice_Load(OB_Setu_M2, 接続口M2);
    M2_Choice_Load(OB_App_M2, M2表示);
  } else if (mode == "SAVE") {
    ハゼM2 = M2_Choice(OB_Haze_M2);
    接続口M2 = M2_Choice(OB_Setu_M2);
    M2表示 = M2_Choice(OB_App_M2);
    // Comes after the three assignments, so that the values in memory are already the new ones
    // when they are stored.
    TenkaiSet_M2("SAVE");
  }
}

void 展開M2設定1_F_Form::Form_Load() {
  Lang_展開M2設定1_F();
  展開M2設定_Set("LOAD");
}

void 展開M2設定1_F_Form::CB_RePair_Click() { 展開M2設定_Set("SAVE"); }

void 展開M2設定1_F_Form::CB_Exit_Click() { vb::Unload(*this); }

}  // namespace mrx6
