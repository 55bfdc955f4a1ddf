/*
 * Moves the joint margins, straight lengths, edge finishes and inner plate patterns between the
 * in-memory records and their tables. Each TenkaiSet function gives Tenkai_Member one walk over
 * tables, rows and columns, and that same walk serves LOAD and SAVE. Rows are found by position,
 * so the loops must run in the order of the table rows. A mode other than those two words leaves
 * records and tables alone.
 */
#include "mrx6/development/settings/joint_settings.h"

#include "mrx6/development/settings/db.h"

namespace mrx6 {

std::array<std::array<Siro_Kind_Rows, Setu_Kinds + 1>, 5> Siro_Setu_Ary{};
std::array<std::array<Siro_Kind_Rows, Angle_Kinds + 1>, 5> Siro_Angle_Ary{};
std::array<Thickness_Row, TyokuSun_Rows + 1> TyokuSun_Ary{};
SetuKuti_Rec SetuKuti{};
std::array<Naikyou_Rec, 5> Naikyou_Ary{};
std::array<double, 9> Naikyou_Men_Work{};

// The hooks start as empty lambdas, not empty std::function objects, because calling an empty one
// throws.
std::function<void()> TyokuSun_Set = [] {};
std::function<void()> Naikyou_Set = [] {};
std::function<void()> Naikyou_Pattern_Get = [] {};

void TenkaiSet_SetuSize(const std::string& mode) {
  // All eight tables belong to one walk, so a short last table also keeps the earlier ones from
  // being loaded.
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    for (std::size_t zai = 1; zai <= 4; ++zai) {
      // Two rows per kind make 16; kind 7, row 2 is table row (7 - 1) * 2 + 2 = 14.
      w.Table("ｼﾛ_接合種類別設定_" + Zai_Names[zai], Setu_Kinds * 2);
      for (std::size_t kind = 1; kind <= Setu_Kinds; ++kind)
        for (std::size_t row = 1; row <= 2; ++row) {
          w.Next_Row();
          w.Thickness(Siro_Setu_Ary[zai][kind][row]);
        }
    }
    for (std::size_t zai = 1; zai <= 4; ++zai) {
      w.Table("ｼﾛ_ｱﾝｸﾞﾙ別設定_" + Zai_Names[zai], Angle_Kinds * 2);
      for (std::size_t kind = 1; kind <= Angle_Kinds; ++kind)
        for (std::size_t row = 1; row <= 2; ++row) {
          w.Next_Row();
          Thickness_Row& values = Siro_Angle_Ary[zai][kind][row];
          // Starts at 1 because entry 0 is only a placeholder; 75 mm angles are entry 6, column
          // S1.
          for (std::size_t c = 1; c < Angle_Columns.size(); ++c) w.Dbl(Angle_Columns[c], values[c]);
        }
    }
  });
}

void TenkaiSet_TyokuSun(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    w.Table("接合部形状別直寸法設定", TyokuSun_Rows);
    for (std::size_t row = 1; row <= TyokuSun_Rows; ++row) {
      w.Next_Row();
      w.Thickness(TyokuSun_Ary[row]);
    }
  });
}

void TenkaiSet_SetuKuti(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    SetuKuti_Rec& s = SetuKuti;
    w.Table("接続口基本設定", 1);
    w.Next_Row();
    // Int columns round halves to even on loading: 2.5 and 1.5 both become 2.
    w.Int("接合部カットパターン", s.接合部カットパターン);
    w.Int("接合部カットパターン　S", s.接合部カットパターン_S);  // the blank is U+3000
    w.Int("接合部カットパターン　W", s.接合部カットパターン_W);
    w.Int("内共板設定", s.内共板設定);
    w.Int("勾配部分のカット設定", s.勾配部分のカット設定);
    w.Dbl("Wハゼミミ長さ（半分）", s.Wハゼミミ長さ_半分);
    w.Int("FGカット S", s.FGカット_S);
    w.Int("FGカット W", s.FGカット_W);
    w.Dbl("ﾄﾞﾝ付カット幅", s.ﾄﾞﾝ付カット幅);
    w.Dbl("接続口カット幅", s.接続口カット幅);
    w.Dbl("差込ｶｯﾄ_Ha1", s.差込ｶｯﾄ_Ha1);
    w.Dbl("差込ｶｯﾄ_Ha2", s.差込ｶｯﾄ_Ha2);
    w.Dbl("ﾊｾﾞ差ミミフラグ", s.ﾊｾﾞ差ミミフラグ);
    w.Dbl("ドン付キザミHa", s.ドン付キザミHa);
    w.Dbl("ドン付キザミHb", s.ドン付キザミHb);
    w.Dbl("ドン付キザミ最低寸法", s.ドン付キザミ最低寸法);
  });
}

namespace {

void Naikyou_Men_Refresh() {
  const Naikyou_Rec& out = Naikyou_Ary[3];
  const Naikyou_Rec& in = Naikyou_Ary[4];
  // Row 4 gives only three sizes; both margins come from row 3.
  Naikyou_Men_Work = {out.Size1, out.Size2, out.Size3, out.Size4, in.Size1, in.Size2, in.Size3,
                      out.FG_Siro, out.Kaesi_Siro};
}

}  // namespace

// If the walk throws, the refresh at the end is skipped and the face values stay as they were.
void TenkaiSet_Naikyou(const std::string& mode) {
  Tenkai_Member(mode, [](Tenkai_Walk& w) {
    // The row names (ﾊﾟﾀｰﾝ) belong to the file: only the version upgrade writes them.
    w.Table("内共板詳細設定", 4);
    for (std::size_t row = 1; row <= 4; ++row) {
      w.Next_Row();
      Naikyou_Rec& r = Naikyou_Ary[row];
      w.Dbl("ﾌﾗﾝｼﾞｼﾛ", r.FG_Siro);
      w.Dbl("返しｼﾛ", r.Kaesi_Siro);
      w.Dbl("size1", r.Size1);
      w.Dbl("size2", r.Size2);
      w.Dbl("Size3", r.Size3);
      w.Dbl("Size4", r.Size4);
    }
  });
  // Whatever the mode, the face-specified plates see the in-memory rows.
  Naikyou_Men_Refresh();
}

void Reset_Tenkai_Joint_Settings_State() {
  Siro_Setu_Ary = {};
  Siro_Angle_Ary = {};
  TyokuSun_Ary = {};
  // Zeros, not the 1s a fresh file holds in its choice columns, so a LOAD has to follow before the
  // choices mean anything.
  SetuKuti = {};
  Naikyou_Ary = {};
  Naikyou_Men_Work = {};
  TyokuSun_Set = [] {};
  Naikyou_Set = [] {};
  Naikyou_Pattern_Get = [] {};
}

}  // namespace mrx6
