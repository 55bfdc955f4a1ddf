// A round item as one MRX4 record from the current row of Tensou_Maru_Rs: every body value an MBF
// single, no end kinds, corrections or openings.
#include "mrx6/transfers/writers/round.h"

#include <string>

#include "mrx6/transfers/transfer_run.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/frame.h"

namespace mrx6::mrx4 {

namespace {

// A number column of the round item; Null stops the run naming the column.
double Maru(const char* column) {
  const db::Field f = Tensou_Maru_Rs[column];
  if (f.IsNull()) throw Transfer_Stop(std::string(column) + " がありません");
  return f.AsDouble();
}

// Starts the record for all five writers: it checks the number, then fills the head, the code at
// 8, the list label and the end letter, which lands at 11. The letter is '2' for each round shape,
// so unlike the square pipes nothing is worked out from end kinds.
Inp_Rec Maru_Rec_Start(const char* code, const char* label) {
  // The check comes before the head and the label, so a number outside 1 to MRX4_Max_Rec stops the
  // run before either is begun.
  if (Inp_RecNo < 1 || Inp_RecNo > MRX4_Max_Rec)
    throw Transfer_Stop("レコード番号 " + std::to_string(Inp_RecNo) + " は 1～151 の範囲にありません");
  // Inp_Code is shared state that outlives this call; it is set ahead of the head and label
  // helpers so that they run with this item's code in place.
  Inp_Code = code;
  Inp_Rec rec;
  Inp_Head_Maru(rec);
  rec.Text(8, 2, Inp_Code);
  ListEnt_Label(label);
  End_Letter(rec, '2');
  return rec;
}

// C1/2 at 36 and S1 at 48 repeat what stands before them, as MRX4 has always been sent them.
void Inp_MaruReducer_62() {
  Inp_Rec rec = Maru_Rec_Start("62", "62レジューサ");
  const double joint = Maru("接続ｼﾛ");
  // The entries cover 16 to 87 without a gap, four bytes for each single, so a field that is added
  // or widened has to be taken out of a Nul stretch. A Null column throws while this list is being
  // built, before Inp_Rec_Put is reached.
  Body_Put(rec, {
                    Nul(16, 8),
                    Mbf(24, Maru("C1")),
                    Mbf(28, Maru("C2")),
                    Mbf(32, Maru("C1") / 2),
                    Mbf(36, Maru("C1") / 2),
                    Mbf(40, Maru("L1")),
                    Mbf(44, Maru("S1") + joint),
                    Mbf(48, Maru("S1") + joint),
                    Txt(52, 4, "1"),
                    Mbf(56, 15.0),
                    Mbf(60, 0.0),
                    Mbf(64, 10.0),
                    Mbf(68, 10.0),
                    Mbf(72, Maru("数量")),
                    Nul(76, 12),
                });
  Inp_Rec_Put(rec);
}

// S2 stands before S1 here: with S1 50, S2 40 and 接続ｼﾛ 10, offset 36 gets 50 and offset 40 gets
// 60.
void Inp_MaruS_63() {
  Inp_Rec rec = Maru_Rec_Start("63", "63Ｓ 管");
  const double joint = Maru("接続ｼﾛ");
  Body_Put(rec, {
                    Nul(16, 8),
                    Mbf(24, Maru("C1")),
                    Mbf(28, Maru("F1")),
                    Mbf(32, Maru("L1")),
                    Mbf(36, Maru("S2") + joint),
                    Mbf(40, Maru("S1") + joint),
                    Mbf(44, 15.0),
                    Mbf(48, 0.0),
                    Mbf(52, 10.0),
                    Mbf(56, Maru("数量")),
                    Nul(60, 28),
                });
  Inp_Rec_Put(rec);
}

// 丸_T and 丸_Y are the same record.
void Inp_MaruT_64() {
  // L1 takes the joint allowance twice, S1 and F1 once each: with 接続ｼﾛ 10, L1 500 is sent as 520
  // and S1 50 as 60.
  Inp_Rec rec = Maru_Rec_Start("64", "64Ｔ 管");
  const double joint = Maru("接続ｼﾛ");
  Body_Put(rec, {
                    Nul(16, 8),
                    Mbf(24, Maru("C1")),
                    Mbf(28, Maru("C2")),
                    Mbf(32, Maru("L1") + 2 * joint),
                    Mbf(36, Maru("S1") + joint),
                    Mbf(40, Maru("F1") + joint),
                    Mbf(44, Maru("C1") / 2),
                    Mbf(48, 90.0),
                    Mbf(52, 15.0),
                    Mbf(56, 0.0),
                    Mbf(60, 0.0),
                    Mbf(64, Maru("数量")),
                    Nul(68, 20),
                });
  Inp_Rec_Put(rec);
}

// The joint allowance goes out as a value of its own at 32 and is added to no length. R1 may be 0,
// since only Null stops the run.
void Inp_MaruErubo_65() {
  Inp_Rec rec = Maru_Rec_Start("65", "65エルボ");
  Body_Put(rec, {
                    Nul(16, 8),
                    Mbf(24, Maru("C1")),
                    Mbf(28, Maru("R1")),
                    Mbf(32, Maru("接続ｼﾛ")),
                    Mbf(36, Maru("Sita")),
                    Mbf(40, Maru("分割数ID")),
                    Mbf(44, 15.0),
                    Mbf(48, 0.0),
                    Mbf(52, 10.0),
                    Mbf(56, Maru("数量")),
                    Nul(60, 28),
                });
  Inp_Rec_Put(rec);
}

// Reads only C1, L1 and 数量, so a Null 接続ｼﾛ does not stop a nipple.
void Inp_MaruNipple_94() {
  Inp_Rec rec = Maru_Rec_Start("94", "94ニップル");
  Body_Put(rec, {
                    Nul(16, 8),
                    Mbf(24, Maru("C1")),
                    Mbf(28, Maru("L1")),
                    Mbf(32, 90.0),
                    Nul(36, 16),
                    Mbf(52, 15.0),
                    Mbf(56, 0.0),
                    Nul(60, 4),
                    Mbf(64, Maru("数量")),
                    Nul(68, 20),
                });
  Inp_Rec_Put(rec);
}

}  // namespace

// The writers are local to this file and are reached only through these names, which the compiler
// does not check against the functions. Five names serve six shapes, because 丸_T and 丸_Y share
// Inp_MaruT_64.
void Register_Round_Writers() {
  Register_MRX4_Writer("Inp_MaruReducer_62", Inp_MaruReducer_62);
  Register_MRX4_Writer("Inp_MaruS_63", Inp_MaruS_63);
  Register_MRX4_Writer("Inp_MaruT_64", Inp_MaruT_64);
  Register_MRX4_Writer("Inp_MaruErubo_65", Inp_MaruErubo_65);
  Register_MRX4_Writer("Inp_MaruNipple_94", Inp_MaruNipple_94);
}

}  // namespace mrx6::mrx4
