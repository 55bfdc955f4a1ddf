// Sleeves and hoppers on the record types of the short pipe's codes 71, 31 and 32, with their own
// contents. Only the hagoita hopper takes openings.
#include "mrx6/transfers/writers/sleeve_hopper.h"

#include <cmath>
#include <string>

#include "mrx6/transfers/record_helpers.h"
#include "mrx6/transfers/transfer_run.h"
#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/frame.h"

namespace mrx6::mrx4 {

namespace {

// A sleeve with an inner-FG end goes as a short pipe: the end letter "A" and its two end values.
void Inp_SleeveTankan_71() {
  Inp_Rec rec = Kaku_Rec_Start("71", "71短 管");
  Flag(rec, 13, true);
  // This call and the next one come before End_Pair, End_Siro and Inp_ChokuSun are read; keep that
  // order in all four writers.
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  const std::string pair = End_Pair();
  char letter = 't';
  int16_t first = 0, second = 0;
  // The pair is the kind of end 1 followed by the kind of end 2. The allowance of the kind 5 end
  // goes first and the straight of the plain end second, so "51" and "15" fill offsets 16 and 18
  // alike; "55" has two allowances and no straight.
  if (pair == "51") letter = 'A', first = End_Siro(1), second = Inp_ChokuSun[2];
  else if (pair == "15") letter = 'A', first = End_Siro(2), second = Inp_ChokuSun[1];
  else if (pair == "55") letter = 'A', first = End_Siro(1), second = End_Siro(2);
  // A pair other than these three keeps the letter t and zeros at both 16 and 18.
  End_Letter(rec, letter);
  // Each field starts where the one before it ends, from 16 up to 88, so a changed length moves
  // all that follow. The plate count at 26 is the fixed text 4, whatever W1 + H1 is.
  Body_Put(rec, {
                    I16(16, "端1の値", first),
                    I16(18, "端2の値", second),
                    I16(20, "W1", Width_Of("W1")),
                    I16(22, "H1", Height_Of("H1")),
                    I16(24, "L1", Col("L1")),
                    Txt(26, 2, "4"),
                    I16(28, "数量", Col("数量")),
                    Nul(30, 16),
                    Chr2(46, Two_Blanks),
                    Chr2(48, Two_Blanks),
                    Chr2(50, Two_Blanks),
                    Chr2(52, Two_Blanks),
                    Nul(54, 34),
                });
  Inp_Rec_Put(rec);
}

// Any other sleeve goes as a hopper with two equal ends; its letter only for two inner shared flanges.
void Inp_SleeveHopper_31() {
  Inp_Rec rec = Kaku_Rec_Start("31", "31ホッパー");
  Flag(rec, 13, true);
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  // For any other pair End_Letter is not called, and the letter stays as Kaku_Rec_Start left it.
  if (End_Pair() == "66") End_Letter(rec, 'T');
  // Both ends take W1 and H1, and L1 goes out in full because the straights at 16 and 18 are zero.
  Body_Put(rec, {
                    I16(16, "0", 0),
                    I16(18, "0", 0),
                    I16(20, "W1", Width_Of("W1")),
                    I16(22, "H1", Height_Of("H1")),
                    I16(24, "W1", Width_Of("W1")),
                    I16(26, "H1", Height_Of("H1")),
                    I16(28, "0", 0),
                    I16(30, "0", 0),
                    I16(32, "L1", Col("L1") - 0 - 0),
                    I16(34, "端シロ", End_Siro(1)),
                    I16(36, "端シロ", End_Siro(2)),
                    Nul(38, 2),
                    I16(40, "0", 0),
                    I16(42, "0", 0),
                    I16(44, "数量", Col("数量")),
                    Nul(46, 42),
                });
  Inp_Rec_Put(rec);
}

// The hopper's letter by its end kinds, and whether it is written from end 2.
struct Hopper_Letter_Row {
  const char* pair;
  char letter;
  // Read only for the letters n and N. It puts the same kind first for both spellings of a pair:
  // kind 2 for "26" and "62", kind 6 for "16" and "61".
  bool reversed;
};
constexpr Hopper_Letter_Row Hopper_Letter_Rows[] = {
    {"11", 't', false}, {"22", 'a', false}, {"21", 'h', false}, {"12", 'H', false}, {"66", 'T', false},
    {"26", 'n', false}, {"62", 'n', true},  {"16", 'N', true},  {"61", 'N', false},
};

// Offset 12 marks the seam 1 only where a straight stands at an end.
void Seam_Flag(Inp_Rec& rec, int16_t at16, int16_t at18) { Flag(rec, 12, (at16 > 0 || at18 > 0) && Col_Is("ﾊｾﾞＩＤ", 1)); }

// Compares the joint method IDs themselves, not the end kinds that End_Pair gives; true only when
// each end is 8 or 9.
bool Both_Butt() {
  const std::string joints = Int_Text(Inp_Koho[1]) + Int_Text(Inp_Koho[2]);
  return joints == "88" || joints == "89" || joints == "98" || joints == "99";
}

void Inp_Hopper_31() {
  Inp_Rec rec = Kaku_Rec_Start("31", "31ホッパー");
  Flag(rec, 13, true);
  Flag(rec, 14, Col_Not("ﾘﾌﾞＩＤ", 0));
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  Inp_SpotSiro_Set();
  const std::string pair = End_Pair();
  // The row for a pair that the table lacks: letter t. Its null pair is never compared, as the
  // loop looks only at the table's rows.
  Hopper_Letter_Row row{nullptr, 't', false};
  for (const Hopper_Letter_Row& r : Hopper_Letter_Rows)
    if (pair == r.pair) {
      row = r;
      break;
    }
  End_Letter(rec, row.letter);
  // For letters other than n and N the direction comes from Butt_Swapped, not from the table.
  const bool reversed = row.letter == 'n' || row.letter == 'N' ? row.reversed : Butt_Swapped(row.letter, 2);
  // a is the end written first and b the other; all end-dependent fields below go through them, so
  // both ends swap together.
  const Item_End a{reversed ? 2 : 1}, b{reversed ? 1 : 2};
  // Needed before the body: the two straights decide the seam flag, fill 16 and 18, and are taken
  // off L1 at 32. With L1 400, 30 and 0 leave 370.
  const int16_t at16 = Larger_Col(a.S(), Straight_Of(a));
  const int16_t at18 = Larger_Col(b.S(), Straight_Of(b));
  Seam_Flag(rec, at16, at18);
  const bool wide_1 = Col("W1") >= Col("W2");
  // Seen from end 2 the offset is F2 and the sign turns round. With W1 500 and W2 400 it is +F1
  // from end 1 but −F2 from end 2. Equal widths count as end 1 being the wider.
  const double offset = reversed ? (wide_1 ? -Col("F2") : Col("F2")) : (wide_1 ? Col("F1") : -Col("F1"));
  Body_Put(rec, {
                    I16(16, a.S(), at16),
                    I16(18, b.S(), at18),
                    I16(20, a.W(), Width_Of(a.W().c_str())),
                    I16(22, a.H(), Height_Of(a.H().c_str())),
                    I16(24, b.W(), Width_Of(b.W().c_str())),
                    I16(26, b.H(), Height_Of(b.H().c_str())),
                    I16(28, "F", offset),
                    I16(30, "地板UP", reversed ? -Col("地板UP（1）") : Col("地板UP（1）")),
                    I16(32, "L1", Col("L1") - Int16_Of(static_cast<double>(at16) + at18, "直の和")),
                    I16(34, "端シロ", End_Siro(static_cast<int16_t>(a.e))),
                    I16(36, "端シロ", End_Siro(static_cast<int16_t>(b.e))),
                    I16(38, "接続口シロ", Port_Siro()),
                    I16(40, "スポットシロ", Col_Is("ﾊｾﾞＩＤ", 3) ? Spot_Siro : 0),
                    I16(42, "ドン付接続口", Both_Butt() ? SetuKuti_Tbl[3] : -1),
                    I16(44, "数量", Col("数量")),
                    Nul(46, 42),
                });
  Inp_Rec_Put(rec);
}

// The hagoita's end plates are cut in two when their developed length is above the split size.
void Inp_Hagoita_32() {
  Inp_Rec rec = Kaku_Rec_Start("32", "32ホッパー ／");
  Flag(rec, 13, true);
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  Inp_TumaBun_Set();
  const std::string pair = End_Pair();
  End_Letter(rec, pair == "22" || pair == "213" ? 'a' : 't');
  // This record is always written from end 2, so S2, W2 and H2 come before S1, W1 and H1. S2 is
  // taken as entered; only S1 is set against a straight, that of end 1.
  const int16_t at16 = Int16_Of(Col("S2"), "S2");
  const int16_t at18 = Larger_Col("S1", Inp_ChokuSun[1]);
  Seam_Flag(rec, at16, at18);
  // The length left between the two straights, already a 16-bit whole number; the same value goes
  // into the developed length and to offset 32.
  const int16_t length = Int16_Of(Col("L1") - Int16_Of(static_cast<double>(at16) + at18, "直の和"), "L1 (32)");
  const double f1 = Col("F1"), f2 = Col("F2");
  // W2, S2 on both sides and the two slanted edges, each the hypotenuse of its F and the length.
  // With W2 400, S2 30, F2 300, F1 0 and length 400 it is 400 + 60 + 500 + 400 = 1360.
  const double developed = Col("W2") + 2 * Col("S2") + std::sqrt(f2 * f2 + 1.0 * length * length) + std::sqrt(f1 * f1 + 1.0 * length * length);
  // A length equal to the split size still gives one plate.
  const bool two = Long_Of(developed, "ツマ板の長さ") > TumaBun_Size;
  // One plate writes 1 at 34 and zeros at 40, 42 and 86; two plates write 2, both joints and the
  // text 2. Both forms of the field at 86 are two bytes long, so the body ends at 88 either way.
  Body_Put(rec, {
                    I16(16, "S2", at16),
                    I16(18, "S1", at18),
                    I16(20, "W2", Width_Of("W2")),
                    I16(22, "H2", Height_Of("H2")),
                    I16(24, "W1", Width_Of("W1")),
                    I16(26, "H1", Height_Of("H1")),
                    I16(28, "F2", Col("W2") >= Col("W1") ? f2 : -f2),
                    I16(30, "地板UP", -Col("地板UP（1）")),
                    I16(32, "L1", length),
                    I16(34, "ツマ板枚数", two ? 2 : 1),
                    I16(36, "端シロ", End_Siro(1)),
                    I16(38, "接続口シロ", Port_Siro()),
                    I16(40, "繋ぎシロ１", two ? TumaBun_Tunagi[1] : 0),
                    I16(42, "繋ぎシロ２", two ? TumaBun_Tunagi[2] : 0),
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

void Register_Sleeve_Hopper_Writers() {
  // The writers are local to this source, so they are reached through these registered names.
  Register_MRX4_Writer("Inp_SleeveTankan_71", Inp_SleeveTankan_71);
  Register_MRX4_Writer("Inp_SleeveHopper_31", Inp_SleeveHopper_31);
  Register_MRX4_Writer("Inp_Hopper_31", Inp_Hopper_31);
  Register_MRX4_Writer("Inp_Hagoita_32", Inp_Hagoita_32);
}

}  // namespace mrx6::mrx4
