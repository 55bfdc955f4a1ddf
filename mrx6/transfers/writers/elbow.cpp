// The 90-degree elbow ｴﾙﾎﾞ as MRX4 records: with both radii (code 11), an inner corner (12), an outer
// corner (13), both corners (14), or, cut into more than three pieces, as angle-specified elbows of
// code 18, whole or split into its straight end pieces and its middle pieces; and the variable-angle
// elbow with an inner corner (12). No elbow record takes openings.
#include "mrx6/transfers/writers/elbow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "mrx6/common/numeric.h"
#include "mrx6/transfers/record_helpers.h"
#include "mrx6/transfers/transfer_run.h"
#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/frame.h"

namespace mrx6::mrx4 {

namespace {

// The pi the split end pieces past end 1 are measured with, as MRX4 has always received them.
constexpr double Pi_7 = 3.141592;

// The larger of a straight part F − R1 and a straight length of the settings.
int16_t Elbow_Straight(const Item_End& end, int16_t setting) {
  return Inp_LargerI2(Int16_Of(Col(end.F()) - Col("R1"), (end.F() + " − R1").c_str()), setting);
}

// The split method of the curved part: "a" through an angle, "t" through a straight.
bool Split_By_Angle() { return Col_Is("分割工法1", 2); }

void Inp_Erubo_11() {
  Inp_Rec rec = Kaku_Rec_Start("11", "11エルボ");
  Flag(rec, 12, Col_Not("ﾘﾌﾞＩＤ", 0));
  Flag(rec, 13, true);
  Flag(rec, 14, Col_Is("内ﾊｾﾞID", 2));
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  Inp_TumaBun_Set();
  const char letter = Pair_Letter(End_Pair_Reversed());
  End_Letter(rec, letter);
  const bool swapped = Butt_Swapped(letter, 1);
  const Item_End a{swapped ? 1 : 2}, b{swapped ? 2 : 1};  // a is written first, at 20
  const int16_t at16 = Elbow_Straight(b, Inp_ChokuSun[a.e]);
  const int16_t at18 = Elbow_Straight(a, Inp_ChokuSun[b.e]);
  const int16_t at54 = Long_Of(std::min(Col("W1"), Col("W2")) + Col("R1"), "W + R1") > Col("R2") ? Int16_Of(Col("R2"), "R2") : 0;
  // The outer plate of a one-piece curve without a radius of its own is cut in two when longer than the
  // split size. Its curve is taken as R2 × π / 4, as MRX4 has always been sent it.
  bool outer_two = false;
  if (at54 == 0 && Col_Is("分割数", 1)) {
    const double r2 = Col("R2");
    const double length = r2 * 3.141592 / 4 + (Col("W1") + Col("F1") - r2) + (Col("W2") + Col("F2") - r2);
    outer_two = Long_Of(length, "外板の長さ") > TumaBun_Size;
  }
  const int16_t angle = Col_Is("分割数", 2) ? 45 : Col_Is("分割数", 3) ? 30 : 0;
  const bool by_angle = Split_By_Angle();
  Body_Put(rec, {
                    I16(16, "端の直", at16),
                    I16(18, "端の直", at18),
                    I16(20, a.W(), Width_Of(a.W().c_str())),
                    I16(22, a.H(), Height_Of(a.H().c_str())),
                    I16(24, b.W(), Width_Of(b.W().c_str())),
                    I16(26, b.H(), Height_Of(b.H().c_str())),
                    I16(28, "UP", Plate_Rise(swapped)),
                    I16(30, a.F(), Col(a.F()) - at18),
                    I16(32, b.F(), Col(b.F()) - at16),
                    I16(34, "端シロ", End_Siro(a.e)),
                    I16(36, "端シロ", End_Siro(b.e)),
                    I16(38, "接続口シロ", Port_Siro()),
                    I16(40, "数量", Col("数量")),
                    Txt(42, 2, outer_two ? "2" : "1"),
                    I16(44, "繋ぎシロ１", TumaBun_Tunagi[1]),
                    I16(46, "繋ぎシロ２", TumaBun_Tunagi[2]),
                    Nul(48, 6),
                    I16(54, "R2", at54),
                    Txt(56, 2, Col_Int_Text("分割数")),
                    I16(58, "分割角度", angle),
                    I16(60, "分割角度", angle),
                    Txt(62, 2, by_angle ? "a" : "t"),
                    I16(64, "分割寸法", by_angle ? Inp_BunAngle_Get().value_or(0) : Inp_ChokuSun[1]),
                    I16(66, "分割方法", by_angle ? -1 : -2),
                    Nul(68, 20),
                });
  Inp_Rec_Put(rec);
}

// ---- Code 18.

// The head of one code-18 record and its label, with the end kinds and straight lengths it reads.
Inp_Rec Inp_BunPiece_Head() {
  Inp_Rec rec = Kaku_Rec_Start("18", "18角度指定エルボ２");
  Flag(rec, 12, Col_Not("ﾘﾌﾞＩＤ", 0));
  Flag(rec, 13, true);
  Flag(rec, 14, Col_Is("内ﾊｾﾞID", 2));
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  End_Letter(rec, Pair_Letter(End_Pair()));
  return rec;
}

// The body of a code-18 record: the piece angle 90 / 分割数 and the centre-line tangent length X of
// half a piece, measured with the given pi.
void Bun_Body(Inp_Rec& rec, double at16, double at18, double rise, double pi, double quantity) {
  const double pieces = Col("分割数");
  const double theta = 90 / pieces;
  const int16_t x = Int16_Of(std::tan(pi * theta / 2 / 180) * (Col("W1") / 2 + Col("R1")), "X");
  Body_Put(rec, {
                    I16(16, "端の直", at16),
                    I16(18, "端の直", at18),
                    I16(20, "W1", Width_Of("W1")),
                    I16(22, "H1", Height_Of("H1")),
                    I16(24, "W2", Width_Of("W2")),
                    I16(26, "H2", Height_Of("H2")),
                    I16(28, "UP", rise),
                    I16(30, "X", x - Inp_ChokuSun[1]),
                    I16(32, "X", x - Inp_ChokuSun[2]),
                    Mbf(34, theta),
                    I16(38, "端シロ", End_Siro(2)),
                    I16(40, "端シロ", End_Siro(1)),
                    Nul(42, 2),
                    I16(44, "分割数 × 数量", quantity),
                    Nul(46, 42),
                });
}

void Inp_Erubo_Bun_18() {
  Inp_Rec rec = Inp_BunPiece_Head();
  const double quantity = Col("分割数") * Col("数量");
  ListEnt_Quantity(quantity);
  Bun_Body(rec, Inp_ChokuSun[1], Inp_ChokuSun[2], Plate_Rise(false), PI, quantity);
  Inp_Rec_Put(rec);
}

// The straight parts become end pieces of their own, listed one each; the middle record carries the
// remaining pieces of all the elbows.
void Inp_Erubo_BunPiece_18() {
  int end_pieces = 0;
  if (Col("F1") != Col("R1")) {
    Inp_Rec rec = Inp_BunPiece_Head();
    ListEnt_Quantity(1);
    Bun_Body(rec, (Col("F1") - Col("R1")) + Inp_ChokuSun[1], Inp_ChokuSun[2], 0, PI, Col("数量"));
    ++Tensou_Extra_Count;
    Inp_Rec_Put(rec);
    ++end_pieces;
  }
  if (Col("F2") != Col("R1")) {
    ListEnt_Set();
    Inp_Rec rec = Inp_BunPiece_Head();
    ListEnt_Quantity(1);
    Bun_Body(rec, Inp_ChokuSun[1], (Col("F2") - Col("R1")) + Inp_ChokuSun[2], 0, Pi_7, Col("数量"));
    ++Tensou_Extra_Count;
    Inp_Rec_Put(rec);
    ++end_pieces;
  }
  ListEnt_Set();
  Inp_Rec rec = Inp_BunPiece_Head();
  const double quantity = (Col("分割数") - end_pieces) * Col("数量");
  ListEnt_Quantity(quantity);
  Bun_Body(rec, Inp_ChokuSun[1], Inp_ChokuSun[2], 0, Pi_7, quantity);
  Inp_Rec_Put(rec);
}

// ---- Codes 12, 13 and 14.

// The head of both inner-corner writers: the inner seam 1 at 12, the rib at 14; the end kinds.
Inp_Rec UchiKaku_Head() {
  Inp_Rec rec = Kaku_Rec_Start("12", "12内角エルボ");
  Flag(rec, 12, Col_Is("内ﾊｾﾞID", 1));
  Flag(rec, 13, true);
  Flag(rec, 14, Col_Not("ﾘﾌﾞＩＤ", 0));
  Inp_SetuKind_Set();
  return rec;
}

void Inp_UchiKakuErubo_12() {
  Inp_Rec rec = UchiKaku_Head();
  const char letter = Pair_Letter(End_Pair_Reversed());
  End_Letter(rec, letter);
  const bool swapped = Butt_Swapped(letter, 1);
  const Item_End a{swapped ? 1 : 2}, b{swapped ? 2 : 1};
  Body_Put(rec, {
                    Nul(16, 4),
                    I16(20, a.W(), Width_Of(a.W().c_str())),
                    I16(22, a.H(), Height_Of(a.H().c_str())),
                    I16(24, b.W(), Width_Of(b.W().c_str())),
                    I16(26, a.F(), Col(a.F())),
                    I16(28, b.F(), Col(b.F())),
                    I16(30, "R2", Col("R2")),
                    I16(32, "角度", 90),
                    I16(34, "端シロ", End_Siro(a.e)),
                    I16(36, "端シロ", End_Siro(b.e)),
                    I16(38, "接続口シロ", Port_Siro()),
                    I16(40, "数量", Col("数量")),
                    I16(42, b.H(), Height_Of(b.H().c_str())),
                    I16(44, "UP", Plate_Rise(swapped)),
                    Nul(46, 42),
                });
  Inp_Rec_Put(rec);
}

// The variable-angle elbow lists end 1 first in its normal orientation, and takes its letter from the
// pair as it stands.
void Inp_KahenUchiKaku_12() {
  Inp_Rec rec = UchiKaku_Head();
  const char letter = Pair_Letter(End_Pair());
  End_Letter(rec, letter);
  const bool swapped = Butt_Swapped(letter, 1);
  const Item_End a{swapped ? 2 : 1}, b{swapped ? 1 : 2};
  Body_Put(rec, {
                    Nul(16, 4),
                    I16(20, a.W(), Width_Of(a.W().c_str())),
                    I16(22, a.H(), Height_Of(a.H().c_str())),
                    I16(24, b.W(), Width_Of(b.W().c_str())),
                    I16(26, b.C() + " + " + b.F(), Col(b.C()) + Col(b.F())),
                    I16(28, a.C() + " + " + a.F(), Col(a.C()) + Col(a.F())),
                    I16(30, "R2", Col("R2")),
                    I16(32, "Sita1", Col("Sita1")),
                    I16(34, "端シロ", End_Siro(a.e)),
                    I16(36, "端シロ", End_Siro(b.e)),
                    I16(38, "接続口シロ", Port_Siro()),
                    I16(40, "数量", Col("数量")),
                    I16(42, b.H(), Height_Of(b.H().c_str())),
                    Nul(44, 44),
                });
  Inp_Rec_Put(rec);
}

// One orientation only; H1 is not written.
void Inp_SotoKakuErubo_13() {
  Inp_Rec rec = Kaku_Rec_Start("13", "13外角エルボ");
  Flag(rec, 13, true);
  Flag(rec, 14, Col_Is("内ﾊｾﾞID", 2));
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  Inp_TumaBun_Set();
  End_Letter(rec, Pair_Letter(End_Pair_Reversed()));
  const Item_End one{1}, two{2};
  const int16_t at16 = Elbow_Straight(one, Inp_ChokuSun[2]);
  const int16_t at18 = Elbow_Straight(two, Inp_ChokuSun[1]);
  bool outer_two = false;
  if (Col_Is("分割数", 1))
    outer_two = Long_Of(Col("W1") + Col("F1") + Col("W2") + Col("F2"), "外板の長さ") > TumaBun_Size;
  const bool by_angle = Split_By_Angle();
  Body_Put(rec, {
                    I16(16, "端の直", at16),
                    I16(18, "端の直", at18),
                    I16(20, "W2", Width_Of("W2")),
                    I16(22, "H2", Height_Of("H2")),
                    I16(24, "W1", Width_Of("W1")),
                    I16(26, "F2", Col("F2") - at18),
                    I16(28, "F1", Col("F1") - at16),
                    Nul(30, 2),
                    I16(32, "端シロ", End_Siro(2)),
                    I16(34, "端シロ", End_Siro(1)),
                    Nul(36, 2),
                    I16(38, "数量", Col("数量")),
                    Nul(40, 2),
                    Txt(42, 2, outer_two ? "2" : "1"),
                    I16(44, "繋ぎシロ１", TumaBun_Tunagi[1]),
                    I16(46, "繋ぎシロ２", TumaBun_Tunagi[2]),
                    Txt(48, 1, Col_Int_Text("分割数")),
                    Nul(49, 1),
                    Txt(50, 2, by_angle ? "a" : "t"),
                    I16(52, "分割寸法", by_angle ? Inp_BunAngle_Get().value_or(0) : Inp_ChokuSun[1]),
                    Nul(54, 34),
                });
  Inp_Rec_Put(rec);
}

// Listed as "13内外角エルボ": MRX4 lists the inner-and-outer corner elbow under 13.
void Inp_UchiSotoKakuErubo_14() {
  Inp_Rec rec = Kaku_Rec_Start("14", "13内外角エルボ");
  Flag(rec, 12, Col_Is("内ﾊｾﾞID", 1));
  Flag(rec, 13, true);
  Inp_SetuKind_Set();
  const char letter = Pair_Letter(End_Pair_Reversed());
  End_Letter(rec, letter);
  const bool swapped = Butt_Swapped(letter, 1);
  const Item_End a{swapped ? 1 : 2}, b{swapped ? 2 : 1};
  Body_Put(rec, {
                    Nul(16, 4),
                    I16(20, a.W(), Width_Of(a.W().c_str())),
                    I16(22, a.H(), Height_Of(a.H().c_str())),
                    I16(24, b.W(), Width_Of(b.W().c_str())),
                    I16(26, a.F(), Col(a.F())),
                    I16(28, b.F(), Col(b.F())),
                    Nul(30, 8),
                    I16(38, "数量", Col("数量")),
                    I16(40, "接続口シロ", Port_Siro()),
                    Nul(42, 46),
                });
  Inp_Rec_Put(rec);
}

}  // namespace

void Register_Elbow_Writers() {
  Register_MRX4_Writer("Inp_Erubo_11", Inp_Erubo_11);
  Register_MRX4_Writer("Inp_Erubo_Bun_18", Inp_Erubo_Bun_18);
  Register_MRX4_Writer("Inp_Erubo_BunPiece_18", Inp_Erubo_BunPiece_18);
  Register_MRX4_Writer("Inp_UchiKakuErubo_12", Inp_UchiKakuErubo_12);
  Register_MRX4_Writer("Inp_KahenUchiKaku_12", Inp_KahenUchiKaku_12);
  Register_MRX4_Writer("Inp_SotoKakuErubo_13", Inp_SotoKakuErubo_13);
  Register_MRX4_Writer("Inp_UchiSotoKakuErubo_14", Inp_UchiSotoKakuErubo_14);
}

}  // namespace mrx6::mrx4
