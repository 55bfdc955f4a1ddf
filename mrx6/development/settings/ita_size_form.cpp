#include "mrx6/development/settings/ita_size_form.h"

#include <filesystem>
#include <system_error>

#include "mrx6/common/data_folders.h"
#include "mrx6/development/settings/settings_dialog.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/shell/spec_editor_support.h"

namespace mrx6 {

namespace {

constexpr const char* ItaSize_Materials[7] = {"亜鉛鉄板",   "ガルバリウム", "ＳＵＳ",  "塩ビ　片面",
                                              "塩ビ　両面", "1.6ｔ鋼板",    "自由寸法"};
constexpr int16_t ItaSize_Last_Box = 13;

}  // namespace

展開切断板サイズ_F_Form::展開切断板サイズ_F_Form() {
  Caption = "切断板サイズ設定";
  Move(0, 0, 4500, 4650);  // the buttons 240 twips above the foot of the inner area
  L_Head.Caption = "";
  L_Head.Move(120, 120, 1500, 300);
  L_X.Caption = "X軸";
  L_X.Move(1740, 120, 1100, 300);
  L_Y.Caption = "Ｙ軸";
  L_Y.Move(2940, 120, 1100, 300);
  for (int16_t k = 0; k < 7; ++k) {
    const double top = 480 + 420.0 * k;
    L_Zai[k].Caption = ItaSize_Materials[k];
    L_Zai[k].Move(120, top, 1500, 300);
    TB_TenkaiTB[static_cast<int16_t>(2 * k)].Move(1740, top, 1100, 330);
    TB_TenkaiTB[static_cast<int16_t>(2 * k + 1)].Move(2940, top, 1100, 330);
  }
  CB_RePair.Caption = "修　正";
  CB_RePair.Move(1740, 3480, 1100, 420);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(2940, 3480, 1100, 420);

  Load = [this] { Form_Load(); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  TB_TenkaiTB.Click = [this](int16_t i) { TB_TenkaiTB_Click(i); };
  TB_TenkaiTB.KeyPress = [this](int16_t i, int16_t& k) { TB_TenkaiTB_KeyPress(i, k); };
}

void 展開切断板サイズ_F_Form::展開切断板サイズ設定_Set(const std::string& mode) {
  if (mode == "LOAD") {
    for (std::size_t k = 1; k <= 7; ++k) {
      const auto box = static_cast<int16_t>(2 * (k - 1));
      TB_TenkaiTB[box].Text = Box_Text(ItaSize_Table[k].X);
      TB_TenkaiTB[static_cast<int16_t>(box + 1)].Text = Box_Text(ItaSize_Table[k].Y);
    }
  } else if (mode == "SAVE") {
    for (std::size_t k = 1; k <= 7; ++k) {
      const auto box = static_cast<int16_t>(2 * (k - 1));
      ItaSize_Table[k].X = Box_Number(TB_TenkaiTB[box].Text);
      ItaSize_Table[k].Y = Box_Number(TB_TenkaiTB[static_cast<int16_t>(box + 1)].Text);
    }
    TenkaiSet_ItaSize("SAVE");
  }
}

void 展開切断板サイズ_F_Form::Form_Load() {
  展開切断板サイズ設定_Set("LOAD");
  Select_All(TB_TenkaiTB[0]);
}

void 展開切断板サイズ_F_Form::CB_RePair_Click() {
  展開切断板サイズ設定_Set("SAVE");
  // The hand-over writes the file again from the table; a file that is already gone is no fault.
  std::error_code ignored;
  std::filesystem::remove(ItaSize_Dat_Path(), ignored);
}

void 展開切断板サイズ_F_Form::CB_Exit_Click() { vb::Unload(*this); }

void 展開切断板サイズ_F_Form::TB_TenkaiTB_Click(int16_t Index) { Select_All(TB_TenkaiTB[Index]); }

void 展開切断板サイズ_F_Form::TB_TenkaiTB_KeyPress(int16_t Index, int16_t& KeyAscii) {
  Box_Ring_KeyPress(TB_TenkaiTB, Index, KeyAscii, ItaSize_Last_Box);
}

}  // namespace mrx6
