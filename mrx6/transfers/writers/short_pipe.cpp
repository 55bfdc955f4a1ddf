// The short pipe 短管 (and a 定尺 cut by plasma, which arrives under that name) as one MRX4 record: a
// plain short pipe (code 71), or a short hopper when an end is an inner shared flange (code 31, four
// plates) or a joint end (code 32). The selection table of the run chooses the writer.
#include "mrx6/transfers/writers/short_pipe.h"

#include "mrx6/transfers/record_helpers.h"
#include "mrx6/transfers/transfer_run.h"
#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/frame.h"

namespace mrx6::mrx4 {

namespace {

// What an end value of a short pipe is made of.
enum class End_Value { Zero, Choku_1, Larger_E, E_1, E_2, Port };

int16_t Pipe_End_Value(End_Value v) {
  switch (v) {
    case End_Value::Choku_1: return Inp_ChokuSun[1];
    case End_Value::Larger_E: return Inp_LargerI2(End_Siro(1), End_Siro(2));
    case End_Value::E_1: return End_Siro(1);
    case End_Value::E_2: return End_Siro(2);
    case End_Value::Port: return Port_Siro();
    case End_Value::Zero: break;
  }
  return 0;
}

// Code 71 by the end-kind pair: the end letter, the values at 16 and 18, and whether the openings are
// written with the ends the other way round. A pair of no row takes the last.
struct Tankan_Row {
  const char* pair;
  char letter;
  End_Value first, second;
  int16_t reversal;
};
constexpr Tankan_Row Tankan_Rows[] = {
    {"11", 't', End_Value::Choku_1, End_Value::Zero, 0},
    {"22", 'a', End_Value::Larger_E, End_Value::Port, 0},
    {"21", 'h', End_Value::Larger_E, End_Value::Port, 0},
    {"12", 'h', End_Value::Larger_E, End_Value::Port, 1},
    {"52", 'm', End_Value::E_1, End_Value::Port, 1},
    {"25", 'm', End_Value::E_2, End_Value::Port, 0},
    {"51", 'M', End_Value::E_1, End_Value::Zero, 0},
    {"15", 'M', End_Value::E_2, End_Value::Zero, 1},
    {"55", 'A', End_Value::E_1, End_Value::E_2, 0},
    {nullptr, 't', End_Value::Zero, End_Value::Zero, 0},
};

// Code 31 by the end-kind pair: the end letter and the value at 34.
struct Hopper_Row {
  const char* pair;
  char letter;
  End_Value end;
};
constexpr Hopper_Row Hopper_Rows[] = {
    {"66", 'T', End_Value::Zero}, {"26", 'n', End_Value::E_1}, {"62", 'n', End_Value::E_2},
    {"16", 'N', End_Value::Zero}, {"61", 'N', End_Value::Zero}, {nullptr, 't', End_Value::Zero},
};

template <typename Row, std::size_t N>
const Row& Pipe_Row_Of(const Row (&rows)[N]) {
  const std::string pair = End_Pair();
  for (const Row& r : rows)
    if (r.pair == nullptr || pair == r.pair) return r;
  return rows[N - 1];
}

bool Spot_Welded() { return Col_Is("ﾊｾﾞＩＤ", 3); }

void Inp_Tankan_71() {
  Inp_Rec rec = Kaku_Rec_Start("71", "71短 管");
  Flag(rec, 13, true);
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  Inp_SpotSiro_Set();
  const Tankan_Row& row = Pipe_Row_Of(Tankan_Rows);
  End_Letter(rec, row.letter);
  // Spot-welded seams take the spot allowance in place of the first end value, whatever the ends.
  const double first = Spot_Welded() ? Spot_Siro * 300.0 : Pipe_End_Value(row.first);
  // The connection-port setting only when both ends are butt joints (8 or 9); one is not enough.
  const std::string joints = Int_Text(Inp_Koho[1]) + Int_Text(Inp_Koho[2]);
  const bool both_butt = joints == "88" || joints == "89" || joints == "98" || joints == "99";
  Body_Put(rec, {
                    I16(16, "端1の値", first),
                    I16(18, "端2の値", Pipe_End_Value(row.second)),
                    I16(20, "W1", Width_Of("W1")),
                    I16(22, "H1", Height_Of("H1")),
                    I16(24, "L1", Col("L1")),
                    Txt(26, 2, Int_Text(Inp_TankanKind)),
                    I16(28, "数量", Col("数量")),
                    Nul(30, 16),
                    Chr2(46, row.letter == 'a' ? Zero_Blank : Two_Blanks),
                    Chr2(48, Two_Blanks),
                    Chr2(50, Two_Blanks),
                    Chr2(52, Two_Blanks),
                    Nul(54, 14),
                    I16(68, "ドン付接続口", both_butt ? SetuKuti_Tbl[3] : -1),
                    Nul(70, 18),
                });
  Openings_Put(row.reversal);
  Inp_Rec_Put(rec);
}

// Code 31 takes no openings, though its head marks them "####H" when the item has some.
void Inp_TankanHopper_31() {
  Inp_Rec rec = Kaku_Rec_Start("31", "31ホッパー");
  Flag(rec, 13, true);
  Flag(rec, 14, Col_Not("ﾘﾌﾞＩＤ", 0));
  Inp_SetuKind_Set();
  Inp_SpotSiro_Set();
  const Hopper_Row& row = Pipe_Row_Of(Hopper_Rows);
  End_Letter(rec, row.letter);
  Body_Put(rec, {
                    I16(16, "0", 0),
                    I16(18, "0", 0),
                    I16(20, "W1", Width_Of("W1")),
                    I16(22, "H1", Height_Of("H1")),
                    I16(24, "W1", Width_Of("W1")),
                    I16(26, "H1", Height_Of("H1")),
                    I16(28, "0", 0),
                    I16(30, "0", 0),
                    I16(32, "L1", Col("L1")),
                    I16(34, "端の値", Pipe_End_Value(row.end)),
                    Nul(36, 2),
                    I16(38, "接続口シロ", Port_Siro()),
                    I16(40, "スポットシロ", Spot_Welded() ? Spot_Siro : 0),
                    Nul(42, 2),
                    I16(44, "数量", Col("数量")),
                    Nul(46, 42),
                });
  Inp_Rec_Put(rec);
}

void Inp_TankanHopper_32() {
  Inp_Rec rec = Kaku_Rec_Start("32", "32ホッパー ／");
  Flag(rec, 13, true);
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  Inp_TumaBun_Set();
  End_Letter(rec, End_Pair() == "22" ? 'a' : 't');
  // The end plate is cut in two when its developed length, as entered, exceeds the split size.
  const bool two = Long_Of(Col("W1") + 2 * Col("L1"), "W1 + 2 × L1") > TumaBun_Size;
  const int16_t e1 = End_Siro(1), e2 = End_Siro(2);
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
                    I16(34, "ツマ板枚数", two ? 2 : 1),
                    I16(36, "端シロ", e1 >= e2 ? e1 : e2),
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
  Openings_Put(Inp_Koho[1] == 13 ? 1 : 0);
  Inp_Rec_Put(rec);
}

}  // namespace

void Register_Short_Pipe_Writers() {
  Register_MRX4_Writer("Inp_Tankan_71", Inp_Tankan_71);
  Register_MRX4_Writer("Inp_TankanHopper_31", Inp_TankanHopper_31);
  Register_MRX4_Writer("Inp_TankanHopper_32", Inp_TankanHopper_32);
}

}  // namespace mrx6::mrx4
