/*
 * Moves the round-duct settings between two tables and the shared variables that the developments
 * read. Each member describes its table once, as a walk over rows and columns, and the mode
 * decides whether that walk reads or writes. Code branches on the direction only where the two
 * differ, as with sizes written as whole numbers. Rows are taken strictly in stored order, so the
 * loops and the position of every row step define which record a value belongs to.
 */
#include "mrx6/development/settings/round_settings.h"

#include <cmath>

#include "mrx6/common/development_state.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

std::array<std::array<Thickness_Row, 17>, 8> Maru_HazeSiro{};
Maru_Duct_Values Maru_Duct;
int16_t Maru_Marking_Mode = 0;
Maru_Cut_Values Maru_Cut;
std::array<Maru_RCut_Rec, 5> Maru_RCut{};

namespace {

constexpr const char* Max_Size_Columns[5] = {"05tMax_Size", "06tMax_Size", "08tMax_Size", "10tMax_Size",
                                             "12tMax_Size"};
constexpr const char* Cut_Width_Columns[7] = {"", "切幅05t", "切幅06t", "切幅08t", "切幅10t", "切幅12t", "切幅16t"};

void Maru_Row1(Tenkai_Walk& w) {
  Maru_Duct_Values& d = Maru_Duct;
  // Saving floors the size first, so a typed 600.9 goes to the table as 600 while memory keeps
  // 600.9 until the next LOAD. These indexes start at 0, those of the cut widths below at 1.
  for (std::size_t i = 0; i < 5; ++i) {
    // The largest sizes are whole numbers in the table; memory keeps what was typed.
    if (w.Loading())
      w.Dbl(Max_Size_Columns[i], RoundMax_Size[i]);
    else
      w.Write(Max_Size_Columns[i], vb::CLng(std::floor(RoundMax_Size[i])));
  }
  w.Int("接合部カット", d.接合部カット);
  for (std::size_t k = 1; k <= 6; ++k) w.Dbl(Cut_Width_Columns[k], d.切幅[k]);
  w.Int("重ねシロ線", d.重ねシロ線);
  w.Int("R・RTﾊｾﾞ形式", d.R_RTﾊｾﾞ形式);
  w.Dbl("T管開口補正ｻｲｽﾞ", d.T管開口補正ｻｲｽﾞ);
  w.Dbl("Y管開口補正ｻｲｽﾞ", d.Y管開口補正ｻｲｽﾞ);
  w.Dbl("丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定", d.丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定);
  w.Dbl("丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ", d.丸ｴﾙﾎﾞ板取りﾊﾟﾀｰﾝ);
  w.Dbl("丸T・Y管繋ぎ部ﾊﾟﾀｰﾝ設定", d.丸T_Y管繋ぎ部ﾊﾟﾀｰﾝ設定);
}

}  // namespace

void TenkaiSet_MaruDuct(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    w.Table("丸ダクト設定", 24);
    // Rows 1-16: per material 接合ﾊｾﾞ S, W, then 繋ぎﾊｾﾞ S, W.
    for (std::size_t p = 1; p <= 8; ++p)
      for (std::size_t s = 1; s <= 2; ++s) {
        w.Next_Row();
        // The single settings stand only in the first record, so they must be walked before the
        // next row step.
        if (p == 1 && s == 1) Maru_Row1(w);
        // The table row is 2(p - 1) + s: p = 5, s = 2 is row 10, the W side of material 3's 接合ﾊｾﾞ.
        w.Thickness(Maru_HazeSiro[s][p]);
      }
    // Rows 17-24: per material the take-off seams of T and Y pipes.
    for (std::size_t n = 1; n <= 8; ++n) {
      w.Next_Row();
      // n = 3 is table row 19 and lands in index 11, the T-pipe seam of material 2.
      w.Thickness(Maru_HazeSiro[1][n + 8]);
    }
  });
  // This runs after the walk so that it sees the loaded value, and it also refreshes the mode
  // after a SAVE. A setting of 2.7 gives 2.
  Maru_Marking_Mode = vb::CInt(std::floor(Maru_Duct.丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定));
}

namespace {

constexpr const char* RCut_Sides[5] = {"", "S側上", "S側下", "W側上", "W側下"};

}  // namespace

void TenkaiSet_MaruCut(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    Maru_Cut_Values& c = Maru_Cut;
    w.Table("丸ダクトカット設定", 2);
    w.Next_Row();
    w.Int("重ねシロハゼカットパターン", c.重ねシロハゼカットパターン);
    w.Int("重ねシロVカット_W", c.重ねシロVカット_W);
    w.Int("重ねシロVカット_H", c.重ねシロVカット_H);
    w.Int("重ねシロコーナーカットS_W", c.重ねシロコーナーカットS_W);
    w.Int("重ねシロコーナーカットW_W", c.重ねシロコーナーカットW_W);
    w.Int("センターカットパターン", c.センターカットパターン);
    w.Int("センターカットVカット_W", c.センターカットVカット_W);
    w.Int("センターカットVカット_H", c.センターカットVカット_H);
    w.Int("丸ダクト入力方法", MaruInput_Pattern);
    w.Int("オーバル板取りパターン", c.オーバル板取りパターン);
    for (std::size_t r = 1; r <= 2; ++r) {
      // Band 1 shares the first record with the single settings above, so only band 2 steps to a
      // new row.
      if (r == 2) w.Next_Row();
      for (std::size_t k = 1; k <= 4; ++k) {
        Maru_RCut_Rec& side = Maru_RCut[k];
        const std::string name = RCut_Sides[k];
        // The pattern has no band index, so a save puts the same value into both rows.
        w.Int("R管等重ねシロカットパターン_" + name, side.カットパターン);
        w.Int("R管等重ねシロコーナーカットW_" + name, side.コーナーカットW[r]);
        // The V cut and the band limit are one setting each: read into every side, written from side 1.
        if (w.Loading()) {
          w.Int("R管等重ねシロVカット_W", side.Vカット_W);
          w.Int("R管等重ねシロVカット_H", side.Vカット_H);
          w.Dbl("R管等重ねシロコーナーカットW上限サイズ", side.上限サイズ[r]);
        }
      }
      if (!w.Loading()) {
        Maru_RCut_Rec& first = Maru_RCut[1];
        w.Int("R管等重ねシロVカット_W", first.Vカット_W);
        w.Int("R管等重ねシロVカット_H", first.Vカット_H);
        w.Write("R管等重ねシロコーナーカットW上限サイズ", vb::CLng(first.上限サイズ[r]));
      }
    }
  });
}

// Clears memory only. RoundMax_Size and MaruInput_Pattern, which the members above also fill, are
// left as they are.
void Reset_Tenkai_Round_Settings_State() {
  Maru_HazeSiro = {};
  Maru_Duct = {};
  Maru_Marking_Mode = 0;
  Maru_Cut = {};
  Maru_RCut = {};
}

}  // namespace mrx6
