// A branch as two or three MRX4 records, one per paired piece. Every piece has its own record number,
// item number, list entry and thickness class; the group marker (the first piece's item number and
// "2#" or "3#") stands in every head where the opening marker would, and every list entry carries the
// item's 単品番号2 with "A", "B" or "C". The pieces are built first and written together, so a failure in
// any of them leaves none in the file.
#include "mrx6/transfers/writers/branch.h"

#include <cstring>
#include <string>
#include <vector>

#include "mrx6/transfers/record_helpers.h"
#include "mrx6/transfers/transfer_run.h"
#include "mrx6/transfers/transfer_settings.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/writers/frame.h"
#include "platform/text/vb_number.h"

namespace mrx6::mrx4 {

namespace {

enum class Fold { None, Two_Way, Three_Way };

// One piece: its code and label, its head's thickness class n, and the columns of its body.
struct Piece {
  const char* code;
  const char* label;
  int n;                 // thickness class of the head
  bool offset_pipe;      // code 55
  const char *fa, *fb, *r;  // elbow legs and radius
  int e;                 // branch end
  const char *s, *w, *h;
  int k;                 // correction class
  const char* u;         // bottom-plate rise column
  int p;                 // piece number
  char q, r2;            // the offset pipe's two characters
  Fold f;
};

int16_t Fold_Value(Fold f) { return f == Fold::Two_Way ? KaesiSiro_Tbl[0] : f == Fold::Three_Way ? KaesiSiro_Tbl[1] : 0; }

// The item's 単品番号2 followed by the piece's letter, cut to the entry's four characters.
void Mark_Entry(char letter) {
  const db::Field f = Tensou_Kaku_Rs["単品番号2"];
  if (f.IsNull()) throw Transfer_Stop("単品番号2 がありません");
  std::string text = (f.Get().type() == db::Value::Type::Text ? f.AsString() : vb::CStr(f.AsDouble())) + letter;
  text.resize(4, ' ');
  std::memcpy(ListEnt_Ary.at(static_cast<std::size_t>(Inp_RecNo)).Bytes.data() + 51, text.data(), 4);
}

Inp_Rec Build(const Piece& pc, const std::string& marker, char letter, double offset) {
  if (Inp_RecNo < 1 || Inp_RecNo > MRX4_Max_Rec)
    throw Transfer_Stop("レコード番号 " + std::to_string(Inp_RecNo) + " は 1～151 の範囲にありません");
  Inp_Code = pc.code;
  Inp_Rec rec;
  MRX変換_Head(rec, static_cast<int16_t>(pc.n));
  Mark_Entry(letter);
  rec.Text(8, 2, Inp_Code);
  if (!marker.empty()) rec.Text(3, 5, marker);  // the first piece's marker is its own number, set by Group
  Flag(rec, 13, true);
  Flag(rec, 12, Col_Not("ﾘﾌﾞＩＤ", 0));
  ListEnt_Label(pc.label);
  Inp_SetuKind_Set();
  Inp_ChokuSun_Set();
  End_Letter(rec, Pair_Letter(End_Pair()));
  const auto across = [&](const char* c) { return Col(c) + Hosei_S.at(static_cast<std::size_t>(pc.k)); };
  const auto up = [&](const char* c) { return Col(c) + Hosei_W.at(static_cast<std::size_t>(pc.k)); };
  const int16_t fold = Fold_Value(pc.f);
  const int16_t twenty = pc.f == Fold::None ? 0 : 20;
  const int16_t digit = static_cast<int16_t>(0x2000 + '0' + pc.p);  // the digit, then a blank
  if (pc.offset_pipe) {
    Body_Put(rec, {
                      I16(16, "0", 0),
                      I16(18, "0", 0),
                      I16(20, pc.s, across(pc.s)),
                      I16(22, "H1", up("H1")),
                      I16(24, pc.w, across(pc.w)),
                      I16(26, pc.h, up(pc.h)),
                      I16(28, pc.u, Col(pc.u)),
                      I16(30, "フレ", offset),
                      I16(32, "L1", Col("L1")),
                      I16(34, "端シロ", End_Siro(1)),
                      I16(36, "端シロ", End_Siro(3)),
                      I16(38, "数量", Col("数量")),
                      Chr2(40, digit),
                      Txt(42, 1, std::string(1, pc.q)),
                      Txt(43, 1, std::string(1, pc.r2)),
                      I16(44, "返しシロ", fold),
                      I16(46, "20", twenty),
                      I16(48, "-1", -1), I16(50, "-1", -1), I16(52, "-1", -1), I16(54, "-1", -1),
                      Nul(56, 32),
                  });
    return rec;
  }
  const int16_t at16 = Inp_LargerI2(Int16_Of(Col(pc.fa) - Col(pc.r), pc.fa), Inp_ChokuSun[1]);
  const int16_t at18 = Inp_LargerI2(Int16_Of(Col(pc.fb) - Col(pc.r), pc.fb), Inp_ChokuSun.at(static_cast<std::size_t>(pc.e)));
  Body_Put(rec, {
                    I16(16, pc.fa, at16),
                    I16(18, pc.fb, at18),
                    I16(20, pc.s, across(pc.s)),
                    I16(22, "H1", up("H1")),
                    I16(24, pc.w, across(pc.w)),
                    I16(26, pc.h, up(pc.h)),
                    I16(28, pc.u, Col(pc.u)),
                    I16(30, pc.fb, Col(pc.fb) - at18),
                    I16(32, pc.fa, Col(pc.fa) - at16),
                    I16(34, "端シロ", End_Siro(1)),
                    I16(36, "端シロ", End_Siro(static_cast<int16_t>(pc.e))),
                    I16(38, "数量", Col("数量")),
                    Chr2(40, digit),
                    Txt(42, 1, "1"),
                    Txt(43, 1, "0"),
                    I16(44, "返しシロ", fold),
                    I16(46, "20", twenty),
                    I16(48, "-1", -1), I16(50, "-1", -1), I16(52, "-1", -1), I16(54, "-1", -1),
                    Nul(56, 32),
                });
  return rec;
}

// Builds every piece at its own number, then writes them all.
void Group(const std::vector<Piece>& pieces, const std::vector<double>& offsets) {
  const int16_t first = Inp_RecNo;
  const std::string tag = pieces.size() == 3 ? "3#" : "2#";
  std::vector<Inp_Rec> recs;
  std::string marker;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) {
      ++Inp_RecNo;
      ListEnt_Set();
    }
    recs.push_back(Build(pieces[i], marker, static_cast<char>('A' + i), offsets[i]));
    if (i == 0) {
      marker = std::string(recs[0].Image().substr(0, 3)) + tag;
      recs[0].Text(3, 5, marker);
    }
  }
  Inp_RecNo = first;
  for (const Inp_Rec& rec : recs) Inp_Rec_Put(rec);
}

constexpr const char* Elbow1 = "51抱き合わせエルボ1";
constexpr const char* Elbow2 = "52抱き合わせエルボ2";
constexpr const char* Offset1 = "55抱き合わせフレ管1";

// The offset of a two-way offset pipe by 二又ﾌﾚ設定ID; `flat` is the setting that gives none.
double Two_Way_Offset(int flat) {
  const double d = Col("W3") - Col("S2");
  if (Col_Is("二又ﾌﾚ設定ID", flat)) return 0;
  if (Col_Is("二又ﾌﾚ設定ID", 3)) return d / 2;
  return d;
}

void Inp_Nimata_RR_51() {
  Group({{"51", Elbow1, 1, false, "F1", "F2", "R1", 2, "S1", "W2", "H2", 1, "地板UP（1）", 1, 0, 0, Fold::Two_Way},
         {"52", Elbow2, 2, false, "F3", "F4", "R3", 3, "S2", "W3", "H3", 2, "地板UP（2）", 2, 0, 0, Fold::None}},
        {0, 0});
}

void Inp_Nimata_RS_51() {
  Group({{"51", Elbow1, 1, false, "F1", "F2", "R1", 2, "S1", "W2", "H2", 1, "地板UP（1）", 1, 0, 0, Fold::Two_Way},
         {"55", Offset1, 2, true, nullptr, nullptr, nullptr, 0, "S2", "W3", "H3", 2, "地板UP（2）", 2, '1', '0', Fold::None}},
        {0, Two_Way_Offset(1)});
}

// The elbow of the other hand: class 1 for its head, class 2 for its corrections, its branch at end 3.
void Inp_Nimata_RS_52() {
  Group({{"52", Elbow2, 1, false, "F1", "F2", "R1", 3, "S1", "W2", "H2", 2, "地板UP（1）", 2, 0, 0, Fold::None},
         {"55", Offset1, 2, true, nullptr, nullptr, nullptr, 0, "S2", "W3", "H3", 2, "地板UP（2）", 1, '2', '0', Fold::Two_Way}},
        {0, Two_Way_Offset(2)});
}

void Inp_Sanmata_51() {
  Group({{"51", Elbow1, 1, false, "F1", "F2", "R1", 2, "S1", "W2", "H2", 1, "地板UP（1）", 1, 0, 0, Fold::Three_Way},
         {"52", Elbow2, 2, false, "F3", "F4", "R3", 3, "S3", "W3", "H3", 2, "地板UP（2）", 3, 0, 0, Fold::Three_Way},
         {"55", Offset1, 3, true, nullptr, nullptr, nullptr, 0, "S2", "W4", "H4", 3, "地板UP（3）", 2, '1', '2', Fold::None}},
        {0, 0, (Col("W4") - Col("S2")) / 2});
}

}  // namespace

void Register_Branch_Writers() {
  Register_MRX4_Writer("Inp_Nimata_RR_51", Inp_Nimata_RR_51);
  Register_MRX4_Writer("Inp_Nimata_RS_51", Inp_Nimata_RS_51);
  Register_MRX4_Writer("Inp_Nimata_RS_52", Inp_Nimata_RS_52);
  Register_MRX4_Writer("Inp_Sanmata_51", Inp_Sanmata_51);
}

}  // namespace mrx6::mrx4
