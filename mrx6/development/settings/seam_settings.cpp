/*
 * Loads and saves the seam margins, seam-cut sizes and size corrections, each through one walk
 * that serves both directions. The walk pairs the next stored row with an array element, so the
 * nesting of the loops is the row order of the table and must not change without the data. Tables
 * that belong to one member are walked in a single call: if one of them is too short, the load
 * fails as a whole and memory keeps its former values. Index 0 of the arrays is never walked.
 */
#include "mrx6/development/settings/seam_settings.h"

#include "mrx6/development/settings/db.h"

namespace mrx6 {

std::array<std::array<HazeSiro_Sides, 10>, 5> HazeSiro_Table{};
std::array<HazeCut_Rec, 3> HazeCut_Table{};
int16_t HazeCut_ZeroCut = 0;
std::array<std::array<std::array<Thickness_Row, 3>, 7>, 3> SizeHosei_Tyokkan{};
std::array<std::array<std::array<Thickness_Row, 3>, 4>, 3> SizeHosei_Box{};
std::array<std::array<Thickness_Row, 3>, 3> SizeHosei_KiguTan{};
std::array<std::array<Thickness_Row, 3>, 3> SizeHosei_Etc{};
std::array<std::array<Thickness_Row, 3>, 3> SizeHosei_Hopper{};
std::array<double, 8> ItaAtsu_Hosei{};
std::array<double, 8> ItaAtsu_Hosei_Kaikou{};
std::array<Thickness_Row, 3> LSun_Hosei{};

void TenkaiSet_HazeSiro(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    for (std::size_t m = 1; m <= 4; ++m) {
      w.Table("ﾊｾﾞｼﾛｻｲｽﾞ設定_" + Zai_Names[m], 18);
      for (std::size_t n = 1; n <= 9; ++n)
        for (std::size_t side = 1; side <= 2; ++side) {
          // The row within a material's table is 2(n - 1) + side, so class 8 on the W side is row
          // 16 of 18.
          w.Next_Row();
          w.Thickness(HazeSiro_Table[m][n][side]);
        }
    }
  });
}

void TenkaiSet_HazeCut(const std::string& mode) {
  using A = Tenkai_Walk::Access;
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    w.Table("ﾊｾﾞｶｯﾄ設定", 3);
    for (std::size_t side = 1; side <= 2; ++side) {
      HazeCut_Rec& r = HazeCut_Table[side];
      w.Next_Row();
      w.Dbl("Vノッチ ha1", r.Vノッチ_ha1);
      w.Dbl("Vノッチ ha2", r.Vノッチ_ha2);
      w.Dbl("コーナーカット　ha1", r.コーナーカット_ha1);
      w.Dbl("コーナーカット　ha2", r.コーナーカット_ha2);
      w.Dbl("勾配カット ha1", r.勾配カット_ha1);
      w.Bool("勾配斜めカット", r.勾配斜めカット);
      w.Dbl("勾配斜めカット　控え角度", r.勾配斜めカット_控え角度);
      w.Dbl("円弧勾配カット ha1", r.円弧勾配カット_ha1);
      w.Dbl("折線Ｖノッチ ha1", r.折線Ｖノッチ_ha1);
      w.Dbl("折線Ｖノッチ ha2", r.折線Ｖノッチ_ha2);
      w.Bool("落ち防止カット", r.落ち防止カット);
      w.Int("落ち防止カット 箇所", r.落ち防止カット_箇所);
      w.Dbl("落ち防止カット ha1", r.落ち防止カット_ha1);
      w.Dbl("落ち防止カット ha2", r.落ち防止カット_ha2);
      w.Dbl("落ち防止カット ha3", r.落ち防止カット_ha3);
      w.Dbl("ﾊｾﾞ抜きｶｯﾄ ha1", r.ﾊｾﾞ抜きｶｯﾄ_ha1);
      w.Dbl("ﾊｾﾞ抜きｶｯﾄ ha2", r.ﾊｾﾞ抜きｶｯﾄ_ha2);
      w.Bool("ハゼ回避カット", r.ハゼ回避カット);
      w.Dbl("ハゼ回避カット ha1", r.ハゼ回避カット_ha1);
      w.Dbl("ハゼ回避カット ha2", r.ハゼ回避カット_ha2);
      w.Dbl("Vノッチハゼ0 ha1", r.Vノッチハゼ0_ha1);
      w.Dbl("Vノッチハゼ0 ha2", r.Vノッチハゼ0_ha2);
      // Read_Only columns are loaded but skipped on SAVE, so a change made to them in memory never
      // reaches the table and the next LOAD replaces it.
      w.Dbl("短管かぶせシロ", r.短管かぶせシロ, A::Read_Only);
      w.Dbl("KNカット上限サイズ", r.KNカット上限サイズ, A::Read_Only);
    }
    // The third row holds one flag in the fold-line notch column.
    w.Next_Row();
    // The same column holds a notch size in rows 1 and 2, so the flag may be read only after
    // stepping to row 3.
    w.Int("折線Ｖノッチ ha1", HazeCut_ZeroCut);
  });
}

void TenkaiSet_SizeHosei(const std::string& mode) {
  static const char* const tables[] = {"", "ﾀﾞｸﾄｻｲｽﾞの寸法補正値_BP", "ﾀﾞｸﾄｻｲｽﾞの寸法補正値_三井ﾊｾﾞ"};
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    for (std::size_t t = 1; t <= 2; ++t) {
      w.Table(tables[t], 24);
      // Takes the next two rows as sides 1 and 2 of one group. Each call advances the walk, so the
      // order of the calls below decides which rows a group gets.
      auto pair = [&w](std::array<Thickness_Row, 3>& sides) {
        for (std::size_t side = 1; side <= 2; ++side) {
          w.Next_Row();
          w.Thickness(sides[side]);
        }
      };
      // Six straight groups fill rows 1-12, three box kinds 13-18, and the last three pairs 19-24.
      // The 5面 W side is thus 12 + 2 + 2 = row 16.
      for (std::size_t g = 1; g <= 6; ++g) pair(SizeHosei_Tyokkan[t][g]);
      for (std::size_t k = 1; k <= 3; ++k) pair(SizeHosei_Box[t][k]);
      pair(SizeHosei_KiguTan[t]);
      pair(SizeHosei_Etc[t]);
      pair(SizeHosei_Hopper[t]);
    }
  });
}

void TenkaiSet_ItaAtsuHosei(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    w.Table("板厚別寸法補正", 7);
    for (std::size_t row = 1; row <= 7; ++row) {
      // The row number is the thickness number, and both corrections of a thickness share that
      // row.
      w.Next_Row();
      w.Dbl("補正値", ItaAtsu_Hosei[row]);
      w.Dbl("補正値（開口）", ItaAtsu_Hosei_Kaikou[row]);
    }
  });
}

void TenkaiSet_LSunHosei(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    w.Table("L寸ｻｲｽﾞの補正値", 2);
    for (std::size_t row = 1; row <= 2; ++row) {
      w.Next_Row();
      w.Thickness(LSun_Hosei[row]);
    }
  });
}

// Only the copies in memory are zeroed; the tables keep their values until a member is called with
// SAVE.
void Reset_Tenkai_Seam_Settings_State() {
  HazeSiro_Table = {};
  HazeCut_Table = {};
  HazeCut_ZeroCut = 0;
  SizeHosei_Tyokkan = {};
  SizeHosei_Box = {};
  SizeHosei_KiguTan = {};
  SizeHosei_Etc = {};
  SizeHosei_Hopper = {};
  ItaAtsu_Hosei = {};
  ItaAtsu_Hosei_Kaikou = {};
  LSun_Hosei = {};
}

}  // namespace mrx6
