/*
 * Carries six small settings tables between the database and the global variables defined here,
 * one function per table. Each function gives Tenkai_Member the mode and a walk that pairs column
 * names with variables, so "LOAD" and "SAVE" share a single column list. Within a walk, Table
 * comes first, and Next_Row comes before the columns of each row.
 */
#include "mrx6/development/settings/other_settings.h"

#include "mrx6/development/settings/set_frame.h"

namespace mrx6 {

std::array<EnkoBun_Rec, 11> EnkoBun_Tbl{};

void TenkaiSet_EnkoBun(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    w.Table("設定_円弧分割数", 10);
    // Row i goes to element i, so element 0 stays zero and must not be searched as a band.
    for (int i = 1; i <= 10; ++i) {
      w.Next_Row();
      EnkoBun_Rec& r = EnkoBun_Tbl[static_cast<std::size_t>(i)];
      w.Int("分割数", r.分割数);
      w.Dbl("最大サイズ", r.最大サイズ);
      w.Dbl("丸ダクト分割数", r.丸ダクト分割数);
    }
  });
}

std::array<int16_t, 14> Print_Defaults{};
int16_t Hanten_Sentaku = 0;
double リブサイズ = 0;
int16_t リブ_ハゼ = 0;
int16_t ハゼM2 = 0, 接続口M2 = 0, M2表示 = 0;
int16_t 落ち防止カット = 0;

namespace {

// Paired with Print_Defaults by position: entry 13, 表示㎡, fills Print_Defaults[13]. The mixture of
// full-width and half-width brackets belongs to the column names.
constexpr const char* Print_Default_Columns[14] = {
    "単品図(角）", "単品図（丸・副資材）", "単品図（ブロック）", "角ダクト㎡ リスト", "丸ダクト リスト",
    "フランジ リスト", "定尺 リスト", "単品図（開口詳細）", "消耗品リスト（角・FG）",
    "消耗品リスト（丸・副資材）", "角ダクト㎡ リスト(プラズマ㎡)", "角ダクト㎡ リスト(比較)", "定尺ダクト除く",
    "表示㎡"};

}  // namespace

void TenkaiSet_PrintSyoki(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    w.Table("印刷初期値", 1);
    w.Next_Row();
    for (std::size_t i = 0; i < Print_Defaults.size(); ++i) w.Int(Print_Default_Columns[i], Print_Defaults[i]);
  });
}

void TenkaiSet_Setudan(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    w.Table("展開切断情報", 1);
    w.Next_Row();
    w.Bool("反転選択", Hanten_Sentaku);
  });
}

void TenkaiSet_Rib(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    w.Table("設定_リブ", 1);
    w.Next_Row();
    w.Dbl("リブサイズ", リブサイズ);
    w.Bool("リブ_ハゼ", リブ_ハゼ);
  });
}

void TenkaiSet_M2(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    w.Table("設定_㎡", 1);
    w.Next_Row();
    // Yes is held as -1, so test these against 0, not 1.
    w.Bool("ハゼ㎡", ハゼM2);
    w.Bool("接続口㎡", 接続口M2);
    w.Bool("㎡表示", M2表示);
  });
}

void TenkaiSet_HenkeiBox(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    w.Table("設定_変形ボックス", 1);
    w.Next_Row();
    w.Bool("落ち防止カット", 落ち防止カット);
  });
}

void Reset_Tenkai_Other_Settings_State() {
  EnkoBun_Tbl = {};
  Print_Defaults = {};
  Hanten_Sentaku = 0;
  リブサイズ = 0;
  リブ_ハゼ = 0;
  ハゼM2 = 接続口M2 = M2表示 = 0;
  落ち防止カット = 0;
}

}  // namespace mrx6
