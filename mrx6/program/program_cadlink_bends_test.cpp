// The CAD-link elbows, S-pipes and wraps in the program as it starts: each member read into LINKBUZAI,
// converted, and filled into the hidden entry form by its family; the boxes and slots the family leaves,
// the length it leaves for the seam check, and the members it refuses.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>

#include "mrx6/cadlink/cadlink_soft_f.h"
#include "mrx6/cadlink/fill/fill_frame.h"
#include "mrx6/cadlink/import/cadlink_f.h"
#include "mrx6/cadlink/import/cadlinkerr_f.h"
#include "mrx6/cadlink/import/import_run.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/development/settings/nest_settings.h"
#include "platform/picture/picture.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/program/cadlink_import_fixture.h"
#include "mrx6/program/changed_row_fixture.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {
namespace {

using Row = testing::Link_Row;

// What one family left of a member, before the common tail recomputes the item.
struct Filled {
  double code = 0;
  int16_t filled = 0;
  int32_t check_len = 0;
  int16_t check_kind = 0;
  std::array<double, Size_Symbol_Count> boxes{};
  std::array<double, 52> slots{};
  bool lining_50 = false, lining_25 = false;
  std::string seam2;
  int16_t dir = 0;
  Link_Size_Type size;
};

// The families the program registered, and what each left of its members: the observer below stands in
// the families' places, records what the member's family left, and leaves the rest of the filling to the
// program.
std::array<Fill_Family, 64> Registered{};
std::vector<Filled>* Seen_By_Family = nullptr;

void Family_Observed(int16_t& filled) {
  Filled f;
  f.code = CADLink_BuzaiCode;
  Registered.at(static_cast<std::size_t>(Fill_Group_Of(CADLink_BuzaiCode)))(filled);
  f.filled = filled;
  f.check_len = Haze_CheckLen;
  f.check_kind = Haze_CheckLenKind;
  for (int k = 0; k < Size_Symbol_Count; ++k) f.boxes[static_cast<std::size_t>(k)] = Box_Val(k);
  for (int k = 0; k < 52; ++k) f.slots[static_cast<std::size_t>(k)] = Slot(k);
  f.lining_50 = Input_F_E->OB_Uchibari[1].Value.get();
  f.lining_25 = Input_F_E->OB_Uchibari[0].Value.get();
  f.seam2 = Input_F_E->CB_Haze2.Text.get();
  f.size = Link_Size;
  f.dir = Link_Member.CADLink_DirFlag;
  if (Seen_By_Family) Seen_By_Family->push_back(f);
}

class CADLinkBendsTest : public testing::CADLinkImportTest {
 protected:
  void SetUp() override {
    CADLinkImportTest::SetUp();
    New_Job();
  }
  void TearDown() override {
    Seen_By_Family = nullptr;
    for (std::size_t g = 1; g < Registered.size(); ++g)
      if (Registered[g]) Fill_Register(static_cast<int16_t>(g), Registered[g]);
    Registered = {};
    CADLinkImportTest::TearDown();
  }

  // The members transferred by the program's own filling, what each member's family left recorded before
  // the filling goes on to register the item. A run that lists a member ends with the error list instead
  // of the end message.
  void Families(const std::vector<Row>& rows, bool all_taken = true) {
    Seen_By_Family = &seen;
    for (std::size_t g = 1; g < Registered.size(); ++g) {
      Registered[g] = Fill_Registered(static_cast<int16_t>(g));
      if (Registered[g]) Fill_Register(static_cast<int16_t>(g), Family_Observed);
    }
    if (all_taken) dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
    // Each member its own item number, as a system's members are: the job takes an item number once.
    std::vector<Row> numbered = rows;
    for (std::size_t i = 0; i < numbered.size(); ++i)
      for (auto& [column, value] : numbered[i])
        if (column == "Keitou_No") value = static_cast<int>(i + 1);
    Import(numbered);
  }

  static std::vector<std::vector<db::Value>> Rows(const char* columns) {
    return Rows_Of(std::string("SELECT ") + columns + " FROM Data_角_ｻｲｽﾞ ORDER BY 入力ＩＤ");
  }
  static int Items() { return Data_Con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(); }

  std::vector<Filled> seen;
};

Row Member(double code, const Row& sizes) {
  Row r{{"Buzai_Code", code}, {"Keitou_Name", "SA"}, {"Keitou_No", 1}, {"Windward_Shape_Fg1", 4}, {"Windward_Shape_Fg2", 4}};
  r.insert(r.end(), sizes.begin(), sizes.end());
  return r;
}
// The same with its own number, for members that are registered side by side.
Row Member(double code, int number, const Row& sizes) {
  Row r{{"Buzai_Code", code}, {"Keitou_Name", "SA"}, {"Keitou_No", number}, {"Windward_Shape_Fg1", 4}, {"Windward_Shape_Fg2", 4}};
  r.insert(r.end(), sizes.begin(), sizes.end());
  return r;
}

using namespace Sym;

TEST_F(CADLinkBendsTest, ElbowsLeaveTheirLengthForTheSeamCheck) {
  Families({
      // 10006 keeps its radius as read. F1 and F2 take Ly and Lx; the centre line: π·150/2 = 235.62, plus
      // (200 − 150) + (300 − 150) = 435.62 → 436.
      Member(10006, {{"WA", 300}, {"WB", 300}, {"HA", 250}, {"HB", 250}, {"Lx", 300}, {"Ly", 200}, {"Ri", 150}, {"Ro", 450}}),
      // The variable elbow's legs come from La and Lb: 2π·200·45/360 = 157.08, plus 100 + 100 → 357.
      Member(10001, {{"WA", 300}, {"WB", 300}, {"HA", 250}, {"HB", 250}, {"La", 100}, {"Lb", 100}, {"Ri", 200}, {"ra", 45}}),
      // The taper elbow: after the exchange Lx 250, Ly 400; √(300² + 200²) = 360.555 + 100 + 50 → 511.
      Member(10010, {{"WA", 300}, {"WB", 300}, {"HA", 250}, {"HB", 250}, {"Lx", 400}, {"Ly", 250}, {"NA", 100},
                     {"Nb", 50}, {"Ro", 300}}),
  });
  ASSERT_EQ(seen.size(), 3u);
  const Filled& e = seen[0];
  EXPECT_EQ(e.filled, -1);
  EXPECT_EQ(e.boxes[F1], 200);
  EXPECT_EQ(e.boxes[F2], 300);
  EXPECT_EQ(e.size.Lx, 200);  // the exchange stays for the rest of the member
  EXPECT_EQ(e.boxes[R1], 150);
  EXPECT_EQ(e.boxes[R2], 450);
  EXPECT_EQ(e.slots[8], 200);
  EXPECT_EQ(e.slots[9], 300);
  EXPECT_EQ(e.slots[16], 150);
  EXPECT_EQ(e.slots[17], 450);
  EXPECT_EQ(e.check_len, 436);
  EXPECT_EQ(e.check_kind, 1);
  EXPECT_EQ(e.seam2, Input_F_E->CB_Haze.Text.get());

  const Filled& v = seen[1];
  EXPECT_EQ(v.filled, -1);
  EXPECT_EQ(v.check_len, 357);
  EXPECT_EQ(v.boxes[L1], 200);
  EXPECT_EQ(v.boxes[L2], 200);
  EXPECT_EQ(v.boxes[R1], 200);
  EXPECT_EQ(v.boxes[Sita1], 45);
  EXPECT_EQ(v.slots[8], 100);
  EXPECT_EQ(v.slots[9], 100);
  // L1 of the tangent lines, (Lb / cos 45° − La) / tan 45° = 200·√2 − 200, is the item's C1.
  EXPECT_NEAR(v.size.L1, 82.84, 0.01);

  const Filled& t = seen[2];
  EXPECT_EQ(t.filled, -1);
  EXPECT_EQ(t.check_len, 511);
  EXPECT_EQ(t.boxes[F1], 250);
  EXPECT_EQ(t.boxes[F2], 400);
  EXPECT_EQ(t.slots[28], 100);
  EXPECT_EQ(t.slots[29], 50);
  EXPECT_EQ(t.slots[17], 300);
}

TEST_F(CADLinkBendsTest, SilencerElbowsChooseTheirLining) {
  const Row sizes{{"WA", 400}, {"WB", 400}, {"HA", 300}, {"Lx", 600}, {"Ly", 700}, {"NA", 100}, {"Nb", 150}};
  auto with = [&](double code, double tw, double no) {
    Row r = Member(code, sizes);
    r.push_back({"TW", tw});
    r.push_back({"no", no});
    return r;
  };
  Families({with(10013, 50, 1), with(10013, 25, 0), with(10007, 0, 0)});
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_TRUE(seen[0].lining_50);
  EXPECT_TRUE(seen[1].lining_25);
  EXPECT_TRUE(seen[2].lining_25);  // no lining thickness: 25ｔ
  // The taper kind has no corner lengths; the slots take the sizes; the legs changed places in the conversion.
  EXPECT_EQ(seen[0].slots[31], 0);
  EXPECT_EQ(seen[0].boxes[C1], 0);
  EXPECT_EQ(seen[0].slots[28], 50);
  for (const Filled& f : seen) {
    EXPECT_EQ(f.filled, -1);
    EXPECT_EQ(f.slots[0], 400);
    EXPECT_EQ(f.slots[3], 300);  // HB is HA
    EXPECT_EQ(f.slots[8], 700);
    EXPECT_EQ(f.slots[9], 600);
    EXPECT_EQ(f.slots[12], 100);
    EXPECT_EQ(f.slots[13], 150);
  }
  // 10007's inner radius: the smaller of 600 − 100 and 700 − 150, less the lining 0 → 500.
  EXPECT_EQ(seen[2].size.Ri, 500);
}

TEST_F(CADLinkBendsTest, SPipesAndWraps) {
  Families({
      // Offset 150 towards side 1: the bends from Lb = 1000 − 100 − 100.
      Member(20001, {{"WA", 400}, {"WB", 400}, {"HA", 300}, {"HB", 300}, {"La", 1000}, {"NA", 100}, {"Nb", 100},
                     {"Buzai_Fure_Fg1", 1}, {"Buzai_Fure_Size1", 150}}),
      // No offset: the conversion refuses it, the family never sees it.
      Member(20001, {{"WA", 400}, {"WB", 400}, {"HA", 300}, {"HB", 300}, {"La", 1000}, {"NA", 100}, {"Nb", 100}}),
      Member(20011, {{"WA", 400}, {"WB", 400}, {"HA", 300}, {"HB", 300}, {"La", 1000}, {"NA", 100}, {"Nb", 100},
                     {"Buzai_Fure_Fg1", 1}, {"Buzai_Fure_Size1", 200}}),
      // The wrap's straight parts LX1 300, NC 500, LX2 200 → Ld 1000.
      Member(20003, {{"WA", 300}, {"WB", 300}, {"WC", 300}, {"HA", 400}, {"HB", 400}, {"HC", 400}, {"LX1", 300},
                     {"NC", 500}, {"LX2", 200}}),
  }, false);
  ASSERT_EQ(seen.size(), 3u);
  const Filled& r = seen[0];
  EXPECT_EQ(r.filled, -1);
  EXPECT_EQ(r.boxes[F1], 150);
  EXPECT_EQ(r.slots[13], 800);
  // Ri = (Lx² + Lb² − 2·WA·Lx) / (4·Lx) = (22500 + 640000 − 120000) / 600.
  EXPECT_NEAR(r.boxes[R1], 904.17, 0.01);
  EXPECT_EQ(r.slots[17], r.size.Ro);
  EXPECT_GT(r.slots[41], 0);
  EXPECT_EQ(r.slots[41], r.size.A1);
  EXPECT_EQ(r.slots[44], r.size.A4);
  // The S-pipe without an offset is refused by the conversion, the wrap by the transfer check: its ends
  // without offsets, 300 + 0, do not reach past the width 300 of its middle. The other two are items.
  EXPECT_EQ(CADLink_ErrList, (std::vector<std::string>{"不可　転送不可  SA  2", "不可　転送不可  SA  4"}));
  EXPECT_EQ(Items(), 2);

  const Filled& q = seen[1];
  EXPECT_EQ(q.filled, -1);
  EXPECT_EQ(q.slots[28], 0);
  EXPECT_EQ(q.slots[29], 0);
  EXPECT_EQ(q.slots[13], 1000);  // Lb = La after the tangent lengths
  EXPECT_EQ(q.boxes[C1], q.size.L1);

  const Filled& w = seen[2];
  EXPECT_EQ(w.filled, -1);
  EXPECT_EQ(w.size.Ld, 1000);
  EXPECT_EQ(w.boxes[L1], 300);
  EXPECT_EQ(w.boxes[L2], 500);
  EXPECT_EQ(w.boxes[L3], 200);
  EXPECT_EQ(w.boxes[W1], 400);  // widths and heights change places on a wrap
}

TEST_F(CADLinkBendsTest, EightDigitMembers) {
  Families({
      // √((400 − 100)² + (400 − 100)²) = 424.26, plus 100 + 100 → 624.
      Member(10010901, {{"WA", 300}, {"WB", 300}, {"HA", 250}, {"HB", 250}, {"Lx", 400}, {"Ly", 400}, {"NA", 100}, {"Nb", 100}}),
      // The straight ends become the corner lengths; S1 and S2 hold nothing.
      Member(99910103, {{"WA", 400}, {"WB", 400}, {"HA", 300}, {"HB", 300}, {"La", 1500}, {"NA", 150}, {"Nb", 200},
                        {"Lx", 100}}),
      // The direction flag from the first offset kind.
      Member(99950201, {{"WA", 300}, {"WB", 300}, {"HA", 250}, {"HB", 250}, {"Lx", 400}, {"Ly", 400}, {"Ri", 150},
                        {"Buzai_Fure_Fg1", 2}}),
      // A kind beyond a 16-bit flag: refused.
      Member(99950201, {{"WA", 300}, {"WB", 300}, {"HA", 250}, {"HB", 250}, {"Lx", 400}, {"Ly", 400}, {"Ri", 150},
                        {"Buzai_Fure_Fg1", 40000}}),
      // A long elbow keeps its true length past 16 bits: π·150/2 + (300 − 150) + (40000 − 150) = 40235.62.
      Member(10006, {{"WA", 300}, {"WB", 300}, {"HA", 250}, {"HB", 250}, {"Lx", 40000}, {"Ly", 300}, {"Ri", 150}}),
      // The wrap's first bend angle goes to slots 41 and 42.
      Member(10020201, {{"Lx", 200}, {"Ly", 150}, {"WA", 300}, {"WB", 300}, {"WC", 400}, {"La", 1000}, {"Lc", 800},
                        {"NA", 100}, {"Nb", 100}}),
      // The S-pipe with a straight middle is taken without an offset only.
      Member(10020101, {{"WA", 400}, {"WB", 400}, {"HA", 300}, {"HB", 300}, {"La", 1000}, {"NA", 100}, {"Nb", 100}}),
      Member(10020101, {{"WA", 400}, {"WB", 400}, {"HA", 300}, {"HB", 300}, {"La", 1000}, {"NA", 100}, {"Nb", 100},
                        {"Lx", 50}}),
  }, false);
  ASSERT_EQ(seen.size(), 8u);
  // Listed: the kind beyond a 16-bit flag and the S-pipe with an offset, which their families did not
  // take, and the wrap, whose widths 300, 300 and 400 the transfer check wants equal.
  EXPECT_EQ(CADLink_ErrList,
            (std::vector<std::string>{"不可　転送不可  SA  4", "不可　転送不可  SA  6", "不可　転送不可  SA  8"}));
  EXPECT_EQ(Items(), 5);
  EXPECT_EQ(seen[6].filled, -1);
  EXPECT_EQ(seen[6].slots[13], 0);
  EXPECT_EQ(seen[7].filled, 0);
  EXPECT_EQ(seen[0].filled, -1);
  EXPECT_EQ(seen[0].check_len, 624);
  const Filled& c = seen[1];
  EXPECT_EQ(c.filled, -1);
  EXPECT_EQ(c.slots[31], 150);
  EXPECT_EQ(c.slots[32], 150);
  EXPECT_EQ(c.slots[33], 200);
  EXPECT_EQ(c.slots[34], 200);
  EXPECT_EQ(c.slots[28], 0);
  EXPECT_EQ(c.slots[29], 0);
  EXPECT_EQ(c.size.NA, 0);
  EXPECT_EQ(c.slots[13], 1500);
  EXPECT_EQ(seen[2].filled, -1);
  EXPECT_EQ(seen[2].dir, 2);
  EXPECT_EQ(seen[3].filled, 0);  // not taken: the transfer check lists it as not transferable
  EXPECT_EQ(seen[4].check_len, 40236);
  const Filled& w = seen[5];
  EXPECT_EQ(w.filled, -1);
  EXPECT_EQ(w.slots[41], w.size.A2);
  EXPECT_EQ(w.slots[42], w.size.A2);
  EXPECT_EQ(w.slots[43], w.size.A3);
  EXPECT_EQ(w.slots[16], 1237.5);  // the second bend's inner radius
  EXPECT_EQ(w.slots[18], 462.5);   // R3: the first bend's
  EXPECT_EQ(w.slots[22], w.size.R7);
}

// Through the program's own filling: the members registered as items of the job and their sketches.
TEST_F(CADLinkBendsTest, RegisteredThroughTheListWindow) {
  CADLink_Settings.CAD設定2 = 1;
  Job_Length[3] = 250;
  const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
  const std::string dir = out && *out ? out : ".";
  int n = 0;
  CADLink_Fill = [&, real = CADLink_Fill] {
    real();
    if (Input_F.IsLoaded()) vb::WritePng(Input_F->Pic1, dir + "/cadlink_bend_" + std::to_string(++n) + ".png");
  };
  Import({
      Member(10006, 1, {{"WA", 600}, {"WB", 600}, {"HA", 300}, {"HB", 300}, {"Lx", 100}, {"Ly", 50}, {"Ri", 150}, {"Ro", 750}}),
      Member(10001, 2, {{"WA", 300}, {"WB", 300}, {"HA", 250}, {"HB", 250}, {"La", 100}, {"Lb", 100}, {"Ri", 200}, {"ra", 45}}),
      Member(20001, 3, {{"WA", 400}, {"WB", 400}, {"HA", 300}, {"HB", 300}, {"La", 1000}, {"NA", 100}, {"Nb", 100},
                     {"Buzai_Fure_Fg1", 1}, {"Buzai_Fure_Size1", 150}}),
      // No offset: refused by the conversion, listed with its number.
      Member(20001, 4, {{"WA", 400}, {"WB", 400}, {"HA", 300}, {"HB", 300}, {"La", 1000}, {"NA", 100}, {"Nb", 100}}),
      Member(20003, 5, {{"WA", 300}, {"WB", 300}, {"WC", 300}, {"HA", 400}, {"HB", 400}, {"HC", 400}, {"LX1", 300},
                     {"NC", 500}, {"LX2", 200}, {"Buzai_Fure_Size1", 100}, {"Buzai_Fure_Size2", 100}}),
  });
  EXPECT_EQ(CADLink_ErrList, std::vector<std::string>{"不可　転送不可  SA  4"});
  ASSERT_EQ(Items(), 4);
  ASSERT_EQ(CADLink_CheckList.size(), 4u);
  EXPECT_EQ(CADLink_CheckList[0].Texts[2], "ｴﾙﾎﾞ");
  EXPECT_EQ(CADLink_CheckList[1].Texts[2], "可変ｴﾙﾎﾞ_半径");
  EXPECT_EQ(CADLink_CheckList[2].Texts[2], "S管_R");
  const auto rows = Rows("W1, W2, F1, F2, R1, R2, L1, L2, L4, Sita1");
  ASSERT_EQ(rows.size(), 4u);
  // The elbow: legs exchanged; the largest side 600 over the pitch 250 gives Int(2.4) + 1 = 3 pieces of 30°.
  EXPECT_EQ(rows[0], (std::vector<db::Value>{600.0, 600.0, 50.0, 100.0, 150.0, 750.0, 0.0, 0.0, 0.0, 30.0}));
  // The variable elbow: its straight boxes show Ri; T4 = T1 / tan 22.5° = (500·√2 − 500) / 0.4142 = 500,
  // so Ro = min(500, 200 + 300).
  EXPECT_EQ(rows[1], (std::vector<db::Value>{300.0, 300.0, 100.0, 100.0, 200.0, 500.0, 200.0, 200.0, 0.0, 45.0}));
  // The S-pipe: Ri = (150² + 800² − 2·400·150) / 600, the middle 1000 − 100 − 100.
  EXPECT_EQ(rows[2][2], db::Value(150.0));
  EXPECT_NEAR(rows[2][4].AsDouble(), 904.17, 0.01);
  EXPECT_EQ(rows[2][6], db::Value(1000.0));
  EXPECT_EQ(rows[2][7], db::Value(800.0));
  // The wrap on its side: W1 from the CAD's HA, its straight parts 300, 500, 200 and their sum 1000.
  EXPECT_EQ(rows[3], (std::vector<db::Value>{400.0, 400.0, 100.0, 100.0, 0.0, 0.0, 300.0, 500.0, 1000.0, 0.0}));
  EXPECT_EQ(n, 4);  // a sketch of each registered member
}

// Whether the link divides an item by the job's pitch is the shape's row: the elbow of the list window's
// test (largest side 600, pitch 250) is 3 pieces of 30° with the elbow's row; with that rule taken off the
// row it is stored as the link not set to divide stores it, one piece.
TEST_F(CADLinkBendsTest, ThePitchDivisionFollowsTheShapesRow) {
  Job_Length[3] = 250;
  int number = 0;
  const auto stored = [&](int16_t setting, bool divides) {
    CADLink_Settings.CAD設定2 = setting;
    testing::Catalogue_With_Row rows("ｴﾙﾎﾞ", [divides](Family_Shape& r) { r.link_pitch_division = divides; });
    dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
    Import({Member(10006, ++number, {{"WA", 600}, {"WB", 600}, {"HA", 300}, {"HB", 300}, {"Lx", 100}, {"Ly", 50},
                              {"Ri", 150}, {"Ro", 750}})});
    EXPECT_EQ(Items(), number);
    return Rows("W1, R1, R2, Sita1").back();
  };
  // Undivided, the elbow is one piece and stores no piece angle.
  EXPECT_EQ(stored(0, true), (std::vector<db::Value>{600.0, 150.0, 750.0, 0.0}));
  EXPECT_EQ(stored(1, false), (std::vector<db::Value>{600.0, 150.0, 750.0, 0.0}));
  EXPECT_EQ(stored(1, true), (std::vector<db::Value>{600.0, 150.0, 750.0, 30.0}));
}

// Each member's piece angles are its own. The divided elbow of the list window's test (largest side 600,
// pitch 250: Int(600 / 250) + 1 = 3 pieces, the first 90 / 3 = 30°, the last 90 − 2·30 = 30°) is followed
// by an elbow that is one piece by its own data; that one stores no piece angle.
TEST_F(CADLinkBendsTest, AnUndividedElbowAfterADividedOneHasNoPieceAngles) {
  Job_Length[3] = 250;
  const Row divided{{"WA", 600}, {"WB", 600}, {"HA", 300}, {"HB", 300}, {"Lx", 100}, {"Ly", 50}, {"Ri", 150}, {"Ro", 750}};
  struct Case {
    const char* why;
    int16_t setting;  // CAD設定2 of the second run
    Row second;
  };
  const Case cases[] = {
      {"the link set not to divide", 0, divided},
      // Ends of 600 and 500: an elbow of unequal widths is not divided.
      {"unequal widths", 1, {{"WA", 600}, {"WB", 500}, {"HA", 300}, {"HB", 300}, {"Lx", 100}, {"Ly", 50}, {"Ri", 150}, {"Ro", 750}}},
      // R1 350 − the longer leg 100 = 250, at least 200: a wide radius is not divided.
      {"a wide radius", 1, {{"WA", 600}, {"WB", 600}, {"HA", 300}, {"HB", 300}, {"Lx", 100}, {"Ly", 50}, {"Ri", 350}, {"Ro", 950}}},
  };
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    CADLink_Settings.CAD設定2 = 1;
    dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
    Import({Member(10006, ++number, divided)});
    EXPECT_EQ(Rows("Sita1, Sita2").back(), (std::vector<db::Value>{30.0, 30.0}));
    CADLink_Settings.CAD設定2 = c.setting;
    dialogs.Answer(vb::vbOK, "CADデータの転送終了", "確認");
    Import({Member(10006, ++number, c.second)});
    ASSERT_EQ(Items(), number);
    EXPECT_EQ(Rows("Sita1, Sita2").back(), (std::vector<db::Value>{0.0, 0.0}));
  }
}

}  // namespace
}  // namespace mrx6
