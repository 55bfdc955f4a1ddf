// The cross pipe, the chamber and the louvre chamber as one MRX4 record each. The chamber and the
// louvre chamber with a joint take their openings.
#include "mrx6/transfers/writers/cross_chamber.h"

#include "mrx6/transfers/record_helpers.h"
#include "mrx6/transfers/transfer_run.h"
#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/frame.h"

namespace mrx6::mrx4 {

namespace {

// The straight of a cross-pipe side: the largest of 0, two differences and the side's straight length.
int16_t Cross_Side(const char* l, const char* r, const char* l2, const char* r2, int side) {
  // Starting from 0 keeps a radius longer than its leg from giving a negative straight: 100 − 200
  // is passed over.
  int16_t most = 0;
  // Inp_ChokuSun is read here, so Inp_ChokuSun_Set must have run for this item. With L1 − R1 =
  // 100, L3 − R3 = 150 and a straight of 30, the result is 150.
  for (const int16_t candidate : {Int16_Of(Col(l) - Col(r), l), Int16_Of(Col(l2) - Col(r2), l2), Inp_ChokuSun[static_cast<std::size_t>(side)]})
    if (most < candidate) most = candidate;
  return most;
}

// Each leg is written as a straight and a remainder that add up to its length. L1 and L3 share m1:
// with L1 = 300, L3 = 250 and m1 = 150, column 48 gets 150 and column 28 gets 100.
void Inp_Cross_E1() {
  Inp_Rec rec = Kaku_Rec_Start("E1", "E1クロス管");
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  // Inp_Cross_SetuCode reads the end kinds, so Inp_SetuKind_Set has to come first. The cross pipe
  // takes its letter from that code instead of from End_Pair.
  End_Letter(rec, Pair_Letter(Inp_Cross_SetuCode()));
  const int16_t m1 = Cross_Side("L1", "R1", "L3", "R3", 1);
  const int16_t m2 = Cross_Side("F1", "R1", "F1", "R2", 2);
  const int16_t m3 = Cross_Side("F2", "R3", "F2", "R4", 3);
  const int16_t m4 = Cross_Side("L2", "R2", "L2", "R4", 4);
  Body_Put(rec, {
                    I16(16, "M3", m3),
                    I16(18, "M1", m1),
                    I16(20, "W3", Width_Of("W3")),
                    I16(22, "H3", Height_Of("H3")),
                    I16(24, "W1", Width_Of("W1")),
                    I16(26, "W1", Width_Of("W1")),
                    I16(28, "L3", Col("L3") - m1),
                    I16(30, "F2", Col("F2") - m3),
                    I16(32, "L2", Col("L2") - m4),
                    I16(34, "M4", m4),
                    I16(36, "端シロ", End_Siro(3)),
                    I16(38, "端シロ", End_Siro(1)),
                    I16(40, "端シロ", End_Siro(4)),
                    I16(42, "数量", Col("数量")),
                    I16(44, "F2", Col("F2") - m3),
                    I16(46, "W2", Width_Of("W2")),
                    I16(48, "L1", Col("L1") - m1),
                    I16(50, "F1", Col("F1") - m2),
                    I16(52, "M2", m2),
                    I16(54, "端シロ", End_Siro(2)),
                    Nul(56, 32),
                });
  // Written last, so a Null column that stops the run while the body is built leaves no record for
  // this item.
  Inp_Rec_Put(rec);
}

// The chamber by its end-kind pair: letter, the value at 16, the openings' reversal.
struct Chamber_Row {
  const char* pair;
  char letter;
  int value;  // 0 nothing, 1 the straight of end 1, 2 the larger allowance
  // Handed to Openings_Put; with 1, an opening on face 3 goes out on face 4.
  int16_t reversal;
};
// "21" and "12" share letter and value and differ only in the reversal, so neither row can stand
// for both.
constexpr Chamber_Row Chamber_Rows[] = {
    {"11", 't', 1, 0}, {"22", 'a', 2, 0}, {"21", 'h', 2, 0}, {"12", 'h', 2, 1}, {"52", 't', 0, 1}, {"15", 't', 0, 1},
};

void Inp_Chamber_71() {
  Inp_Rec rec = Kaku_Rec_Start("71", "71短 管");
  Flag(rec, 13, true);
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  Inp_SpotSiro_Set();
  // The fallback for a pair the table lacks: letter 't', nothing at column 16, openings not
  // reversed. Its null pair is never compared.
  Chamber_Row row{nullptr, 't', 0, 0};
  // No break is needed, since the pairs in the table are distinct and at most one row matches.
  for (const Chamber_Row& r : Chamber_Rows)
    if (End_Pair() == r.pair) row = r;
  End_Letter(rec, row.letter);
  double first = row.value == 1 ? Inp_ChokuSun[1] : row.value == 2 ? Inp_LargerI2(End_Siro(1), End_Siro(2)) : 0;
  // Overrides whatever the row chose, so it must follow the line above. It also needs
  // Inp_SpotSiro_Set to have run: an allowance of 3 gives 900.
  if (Col_Is("ﾊｾﾞＩＤ", 3)) first = Spot_Siro * 300.0;
  Body_Put(rec, {
                    I16(16, "端の値", first),
                    Nul(18, 2),
                    I16(20, "W1", Width_Of("W1")),
                    I16(22, "H1", Height_Of("H1")),
                    I16(24, "L1", Col("L1")),
                    Txt(26, 2, "4"),
                    I16(28, "数量", Col("数量")),
                    Nul(30, 16),
                    Chr2(46, row.letter == 'a' ? Zero_Blank : Two_Blanks),
                    Chr2(48, Two_Blanks),
                    Chr2(50, Two_Blanks),
                    Chr2(52, Two_Blanks),
                    Nul(54, 34),
                });
  // The openings follow the same row as the letter, so a changed pair must keep both in step.
  Openings_Put(row.reversal);
  Inp_Rec_Put(rec);
}

void Inp_GarariChamber_31() {
  Inp_Rec rec = Kaku_Rec_Start("31", "31ホッパー");
  Flag(rec, 13, true);
  Flag(rec, 14, Col_Not("ﾘﾌﾞＩＤ", 0));
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  Inp_SpotSiro_Set();
  // Kept in a variable because the letter also decides column 42: 'a' and 'H' put −8 there, the
  // others leave it nul.
  const char letter = Pair_Letter(End_Pair());
  End_Letter(rec, letter);
  // Both straights come off L1 at column 32: S1 = 40 against a smaller straight at end 1, and 30
  // at end 2, turn 500 into 430.
  const int16_t at16 = Larger_Col("S1", Inp_ChokuSun[1]), at18 = Inp_ChokuSun[2];
  // Set apart from flags 13 and 14 because it depends on the straights just worked out: it needs
  // one above 0 at either end as well as ﾊｾﾞＩＤ 1.
  Flag(rec, 12, (at16 > 0 || at18 > 0) && Col_Is("ﾊｾﾞＩＤ", 1));
  Body_Put(rec, {
                    I16(16, "S1", at16),
                    I16(18, "端2の直", at18),
                    I16(20, "W1", Width_Of("W1")),
                    I16(22, "H1", Height_Of("H1")),
                    I16(24, "W2", Width_Of("W2")),
                    I16(26, "H2", Height_Of("H2")),
                    I16(28, "W1 − (W2 + S2)", Col("W1") - (Col("W2") + Col("S2"))),
                    I16(30, "地板UP", Col("地板UP（1）")),
                    I16(32, "L1", Col("L1") - Int16_Of(static_cast<double>(at18) + at16, "直の和")),
                    I16(34, "端シロ", End_Siro(1)),
                    I16(36, "端シロ", End_Siro(2)),
                    Nul(38, 2),
                    I16(40, "スポットシロ", Col_Is("ﾊｾﾞＩＤ", 3) ? Spot_Siro : 0),
                    letter == 'a' || letter == 'H' ? I16(42, "-8", -8) : Nul(42, 2),
                    I16(44, "数量", Col("数量")),
                    Nul(46, 42),
                });
  Inp_Rec_Put(rec);
}

// Runs the opposite way to the 31 record: W2 and H2 come before W1 and H1, and S2 and 天板UP change
// sign, so S2 = 25 is written as −25. The straight goes to column 18, with a fixed 0 at 16.
void Inp_GarariChamber_32() {
  Inp_Rec rec = Kaku_Rec_Start("32", "32ホッパー ／");
  Flag(rec, 13, true);
  Flag(rec, 14, Col_Not("ﾘﾌﾞＩＤ", 0));
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  Inp_TumaBun_Set();
  const std::string pair = End_Pair();
  // A pair can have three characters, as "213" does, so the whole string is compared. Every other
  // pair gets 't'.
  End_Letter(rec, pair == "22" || pair == "213" ? 'a' : 't');
  const int16_t at18 = Larger_Col("S1", Inp_ChokuSun[1]);
  // Strictly greater, so a length equal to the split stays in one plate: 400 + 2 × 300 = 1000
  // against 1000 gives one, against 999 two. Inp_TumaBun_Set must run first. The result also
  // governs columns 40, 42 and 86, which stay nul for one plate.
  const bool two = Long_Of(Col("W2") + 2 * Col("L1"), "W2 + 2 × L1") > TumaBun_Size;
  Body_Put(rec, {
                    I16(16, "0", 0),
                    I16(18, "S1", at18),
                    I16(20, "W2", Width_Of("W2")),
                    I16(22, "H2", Height_Of("H2")),
                    I16(24, "W1", Width_Of("W1")),
                    I16(26, "H1", Height_Of("H1")),
                    I16(28, "S2", -Col("S2")),
                    I16(30, "天板UP", -Col("天板UP（1）")),
                    I16(32, "L1", Col("L1") - at18),
                    I16(34, "ツマ板枚数", two ? 2 : 1),
                    I16(36, "端シロ", End_Siro(1)),
                    Nul(38, 2),
                    two ? I16(40, "繋ぎシロ１", TumaBun_Tunagi[1]) : Nul(40, 2),
                    two ? I16(42, "繋ぎシロ２", TumaBun_Tunagi[2]) : Nul(42, 2),
                    I16(44, "数量", Col("数量")),
                    Chr2(46, Two_Blanks),
                    Chr2(48, Two_Blanks),
                    Chr2(50, Two_Blanks),
                    Chr2(52, Two_Blanks),
                    Nul(54, 32),
                    two ? Txt(86, 2, "2") : Nul(86, 2),
                });
  Openings_Put(0);
  Inp_Rec_Put(rec);
}

}  // namespace

// Valid only after Inp_SetuKind_Set. One end of kind 1 is enough for its half: kinds 3, 1, 1, 3 at
// ends 1 to 4 give "12", and no kind 1 at all gives "22".
std::string Inp_Cross_SetuCode() {
  auto plain = [](int a, int b) { return Inp_SetuKind[static_cast<std::size_t>(a)] == 1 || Inp_SetuKind[static_cast<std::size_t>(b)] == 1; };
  return std::string(plain(2, 3) ? "1" : "2") + (plain(1, 4) ? "1" : "2");
}

// The writers are local to this source, so the registry is the way to reach them. The strings must
// match the names in the descriptor rows exactly.
void Register_Cross_Chamber_Writers() {
  Register_MRX4_Writer("Inp_Cross_E1", Inp_Cross_E1);
  Register_MRX4_Writer("Inp_Chamber_71", Inp_Chamber_71);
  Register_MRX4_Writer("Inp_GarariChamber_31", Inp_GarariChamber_31);
  Register_MRX4_Writer("Inp_GarariChamber_32", Inp_GarariChamber_32);
}

}  // namespace mrx6::mrx4
