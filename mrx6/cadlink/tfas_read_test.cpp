/*
 * Tests the reader from its smallest steps up to whole files. The first tests call the type table,
 * the key and point lines, the geometry step, the openings and the division one at a time, mostly
 * on a Tfas_Member built in memory that Tfas_Geometry changes in place. The TfasFile tests write
 * blocks to text with Tfas_File and send them through Tfas_Parse, so they also cover numbering,
 * the error list and the step from one member to the next. A refused member is expected to stay in
 * the rows with code 0, and the members after it must still be read. The tests share no state, and
 * the random one has a fixed seed.
 */
#include "mrx6/cadlink/tfas_read.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "mrx6/cadlink/tfas_test_blocks.h"

namespace mrx6 {
namespace {

using testing::Tfas_Block;
using testing::Tfas_File;

// A type code is category × 1000 + subcode, so 3001 is the pair 3 and 1 that the file tests write.
// The two unknowns behave differently in a file: 9999 gives 0 and still makes a row, while 12000
// gives 999999 and makes none. The pair 11000 and 11001 pins the border between them.
TEST(TfasCodes, the_type_table_and_its_two_kinds_of_unknown) {
  const std::pair<double, double> rows[] = {{1001, 10010101}, {1004, 10010301}, {1052, 10011301}, {2003, 10020101},
                                            {3001, 30001},    {5052, 10050301}, {7006, 70006},    {8001, 10080101},
                                            {9999, 0},        {11000, 0},       {11001, 999999},  {12000, 999999}};
  for (const auto& [type, code] : rows) EXPECT_EQ(Tfas_CodeMap(type), code) << type;
}

// LB and ZA both end in Lx, so the order of the lines decides: 600 is stored first, then 650
// replaces it. LA goes to Ly, not to La; the geometry step moves it where a member needs it as a
// length.
TEST(TfasKeys, case_sensitive_keys_later_lines_win_and_work_values) {
  Tfas_Member m;
  for (const char* line : {"WA=400", "LA=500", "LB=600", "ZA=650", "RB=45", "RC=30", "NC=120", "DB=75", "RIB=90",
                           "wa=999", "XX=5", "HA"})
    Tfas_KeyValue(m, line);
  // Still 400 after the line "wa=999", because a key in the wrong case is ignored and not folded.
  EXPECT_EQ(m.row.size.WA, 400);
  EXPECT_EQ(m.row.size.Ly, 500);
  EXPECT_EQ(m.row.size.Lx, 650);  // ZA after LB
  EXPECT_EQ(m.row.size.ra, 45);
  EXPECT_EQ(m.row.size.Ri, 75);
  EXPECT_EQ(m.row.size.Ro, 90);
  EXPECT_EQ(m.RC, 30);
  EXPECT_EQ(m.NC, 120);
  // The line "HA" has no "=", so it stores nothing and the height keeps its initial 0.
  EXPECT_EQ(m.row.size.HA, 0);
}

TEST(TfasPoints, three_numbers_or_zero_and_nothing_else) {
  Tfas_Point p{};
  EXPECT_TRUE(Tfas_PointRead("1.5,-2,3", p));
  EXPECT_EQ(p, (Tfas_Point{1.5, -2, 3}));
  // The point still holds (1.5, -2, 3) here, so this also shows that "0" overwrites an earlier
  // value and does not merely leave the point alone.
  EXPECT_TRUE(Tfas_PointRead("0", p));
  EXPECT_EQ(p, (Tfas_Point{0, 0, 0}));
  for (const char* bad : {"1,,3", "nan,0,0", "1,2", "1,2,3,4", "abc", "", "1e999,0,0"})
    EXPECT_FALSE(Tfas_PointRead(bad, p)) << bad;
}

// Builds a member the way the reader would, through Tfas_KeyValue, so a wrong key mapping also
// shows up in the geometry tests. E3, E4 and V2 stay (0,0,0); a test that needs them sets them
// before it calls Tfas_Geometry.
Tfas_Member Member(double code, const std::vector<const char*>& keys, Tfas_Point P, Tfas_Point E2, Tfas_Point V1) {
  Tfas_Member m;
  m.row.data.Buzai_Code = code;
  for (const char* k : keys) Tfas_KeyValue(m, k);
  m.P = P;
  m.E2 = E2;
  m.V1 = V1;
  return m;
}

// The length comes from the vector base − end. With V1 along z, 0 − (−1200) gives 1200. With V1 =
// (1,1,0), on no single axis, the full distance is taken: √(300² + 400²) = 500.
TEST(TfasGeometry, axis_lengths_follow_the_first_direction_vector) {
  Tfas_Member up = Member(30001, {}, {0, 0, 0}, {0, 0, -1200}, {0, 0, 1});
  EXPECT_EQ(Tfas_Geometry(up), "");
  EXPECT_EQ(up.row.size.La, 1200);
  Tfas_Member slant = Member(30001, {}, {0, 0, 0}, {300, 400, 0}, {1, 1, 0});
  Tfas_Geometry(slant);
  EXPECT_EQ(slant.row.size.La, 500);
  Tfas_Member none = Member(30001, {}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0});
  Tfas_Geometry(none);
  EXPECT_EQ(none.row.size.La, 0);
  // When base and end coincide there is no end to rise to, so the flag is 0. That is distinct from
  // 3, which marks a real end lying level with the base.
  EXPECT_EQ(none.row.agari_fg[1], 0);
}

TEST(TfasGeometry, rise_of_an_end_below_and_level) {
  // D2 = (600, 0, 50): the end lies below the base, rise |400 − 200| − 100.
  Tfas_Member m = Member(30001, {"HA=400", "HB=200"}, {0, 0, 0}, {-600, 0, -50}, {1, 0, 0});
  Tfas_Geometry(m);
  EXPECT_EQ(m.row.agari_fg[1], 2);
  EXPECT_EQ(m.row.agari_size[1], 100);
  Tfas_Member level = Member(30001, {"HA=400", "HB=200"}, {0, 0, 0}, {-600, 0, 0}, {1, 0, 0});
  Tfas_Geometry(level);
  EXPECT_EQ(level.row.agari_fg[1], 3);
  EXPECT_EQ(level.row.agari_size[1], 0);
  // Here D2.z = 0 − 30 = −30, so the end lies above and the flag is 1. The rise is |400 − 200| − 2
  // × 30 = 140; the offset counts twice, as in the case below the base, where 2 × 50 is taken off.
  Tfas_Member above = Member(30001, {"HA=400", "HB=200"}, {0, 0, 0}, {-600, 0, 30}, {1, 0, 0});
  Tfas_Geometry(above);
  EXPECT_EQ(above.row.agari_fg[1], 1);
  EXPECT_EQ(above.row.agari_size[1], 140);
}

// At 90 degrees half a width of 300 comes off both lengths: 600 − 150 = 450 and 500 − 150 = 350,
// and NA is cleared. At 45 degrees the code moves on to 10010102 and the lengths stay as they were
// read, so code and lengths have to change together.
TEST(TfasGeometry, elbow_at_ninety_and_at_another_angle) {
  Tfas_Member right = Member(10010101, {"RA=90", "LB=600", "LA=500", "WA=300", "WB=300", "NA=50"}, {}, {}, {});
  EXPECT_EQ(Tfas_Geometry(right), "");
  EXPECT_EQ(right.row.data.Buzai_Code, 10010101);
  EXPECT_EQ(right.row.size.Lx, 450);
  EXPECT_EQ(right.row.size.Ly, 350);
  EXPECT_EQ(right.row.size.Ri, 350);
  EXPECT_EQ(right.row.size.NA, 0);
  Tfas_Member angled = Member(10010101, {"RA=45", "LB=600", "LA=500", "WA=300", "WB=300"}, {}, {}, {});
  Tfas_Geometry(angled);
  EXPECT_EQ(angled.row.data.Buzai_Code, 10010102);
  EXPECT_EQ(angled.row.size.Lx, 600);
  EXPECT_EQ(angled.row.size.Ly, 500);
}

// A silencer elbow is kept only at 90 degrees and with equal heights HA and HB. The two raised
// branches take their angle from different keys, RA for 10050301 and RC for 10050302.
TEST(TfasGeometry, refusals_of_silencer_elbows_and_raised_branches) {
  struct Row {
    double code;
    std::vector<const char*> keys;
    const char* reason;
  } rows[] = {
      {10010701, {"RA=60", "HA=300", "HB=300"}, " 消音エルボ 角度エラー"},
      {10010701, {"RA=90", "HA=300", "HB=250"}, " 消音エルボ Hサイズ異径エラー"},
      {10050301, {"RA=45"}, " 二又分岐(エルボ片立て) 角度エラー"},
      {10050302, {"RC=60"}, " 二又分岐(エルボ片立て) 角度エラー"},
      // No angle for the elbow solver: a division by tan 0 before, now a refused member.
      {10050101, {"WA=600", "WB=300", "SB=300"}, " データ異常"},
  };
  for (const Row& r : rows) {
    Tfas_Member m = Member(r.code, r.keys, {0, 0, 0}, {-500, 800, 0}, {1, 0, 0});
    // The reason begins with a blank because the reader joins it straight onto the name and
    // number, as in "不可 OP1 データ異常".
    EXPECT_EQ(Tfas_Geometry(m), r.reason) << r.code;
    EXPECT_EQ(m.row.data.Buzai_Code, 0) << r.code;
  }
  // Unlike the plain 90 degree elbow, which clears NA, the silencer elbow keeps both NA and NB.
  Tfas_Member kept = Member(10010701, {"RA=90", "HA=300", "HB=300", "NA=40", "NB=60"}, {}, {}, {});
  EXPECT_EQ(Tfas_Geometry(kept), "");
  EXPECT_EQ(kept.row.size.NA, 40);
  EXPECT_EQ(kept.row.size.Nb, 60);
}

// An angle that is not given counts as 90 for this branch, whereas a given 45 is refused. That
// differs from 10050101, where a missing angle refuses the member because the elbow solver cannot
// use it.
TEST(TfasGeometry, branch_5052_without_angles_passes_as_ninety) {
  Tfas_Member m = Member(10050301, {"WA=600", "WB=300", "HA=300"}, {0, 0, 0}, {-500, 800, 0}, {1, 0, 0});
  // Gives D3 = base − E3 = (−100, 900, 200), while D2 is (500, −800, 0). The lengths use absolute
  // values, so the −800 becomes L1 = 800 − 150 = 650.
  m.E3 = {100, -900, -200};
  EXPECT_EQ(Tfas_Geometry(m), "");
  EXPECT_EQ(m.row.data.Buzai_Code, 10050301);
  EXPECT_EQ(m.row.size.ra, 90);
  EXPECT_EQ(m.row.size.ra1, 90);
  EXPECT_EQ(m.row.size.RA2, 90);
  EXPECT_EQ(m.row.size.L2, 500 - 300);
  EXPECT_EQ(m.row.size.L1, 800 - 150);
  EXPECT_EQ(m.row.size.L4, 200);  // D3.z
  EXPECT_EQ(m.row.size.L3, 900 - 150);
}

TEST(TfasGeometry, the_angled_branch_solver) {
  // At 60 degrees: tan = √3, cos = 1/2, so X1 = (r + 2s)/√3 − c/2 and X2 = (s + 2r)/√3 − d/2.
  double L1 = 0, L2 = 0, r = 300, s = 200;
  ASSERT_TRUE(AngleElbow_Solve("角度エルボ 芯", 60, 100, 200, L1, L2, r, s));
  // The expected values below use the literals 300 and 200 and not r and s, because the solver has
  // overwritten both by now. The factor 2 is 1/cos 60°. In numbers X1 ≈ 354.15 and X2 ≈ 361.88,
  // which gives L1 ≈ 213.40 and L2 = 200.
  const double t = std::sqrt(3.0);
  const double X1 = (300 + 400) / t - 50, X2 = (200 + 600) / t - 100;
  EXPECT_NEAR(L1, (2 * X2 - X1) / t, 1e-9);
  EXPECT_NEAR(L2, (2 * X1 - X2) / t, 1e-9);
  // The offsets start at 1 and not at 0, so that a solver which wrote to them before it rejected
  // the angle would be noticed.
  double a = 0, b = 0, rr = 1, ss = 1;
  EXPECT_FALSE(AngleElbow_Solve("角度エルボ 芯", 0, 100, 200, a, b, rr, ss));
  EXPECT_EQ(rr, 1);
}

TEST(TfasGeometry, bends_hoppers_and_boxes) {
  Tfas_Member hopper = Member(70006, {"WA=600", "WB=400"}, {0, 0, 0}, {0, -80, 0}, {1, 0, 0});
  hopper.V2 = {0, 1, 0};
  Tfas_Geometry(hopper);
  EXPECT_EQ(hopper.row.data.Buzai_Code, 30002);
  // Half the width difference is (600 − 400) / 2 = 100, and the end offset of 80 leaves 20 on one
  // side. Ly is the rest, so that Lx + Ly always equals WA − WB = 200.
  EXPECT_EQ(hopper.row.size.Lx, 100 - 80);
  EXPECT_EQ(hopper.row.size.Ly, 200 - 20);
  Tfas_Member box = Member(70002, {"LA=700"}, {}, {}, {});
  Tfas_Geometry(box);
  // LA was stored in Ly by the key step. For a box the geometry step moves it to La and clears Ly,
  // so the value does not appear twice in the row.
  EXPECT_EQ(box.row.size.La, 700);
  EXPECT_EQ(box.row.size.Ly, 0);
  Tfas_Member round = Member(10080101, {"WA=500", "HA=300", "RI=100"}, {0, 0, 0}, {-200, 50, 0}, {1, 0, 0});
  Tfas_Geometry(round);
  // D2 is (200, −50, 0). Lx is the width less the radius RI and the x offset, 500 − 100 − 200 =
  // 200, and Ly is half the height less the y offset, 150 − 50 = 100.
  EXPECT_EQ(round.row.size.Lx, 500 - 100 - 200);
  EXPECT_EQ(round.row.size.Ly, 150 - 50);
}

TEST(TfasOpenings, the_field_table) {
  CADLink_Size_Rec size;
  size.WA = 400;
  size.HA = 300;
  size.La = 1000;
  const LinkOpening o = Tfas_Opening("0,250,100,0,0,0,1,0,150,200", size);
  EXPECT_EQ(o.Face, 0);
  EXPECT_EQ(o.Kind, "2");
  EXPECT_EQ(o.X, 250);
  // The place across the duct is measured from the centre line: 400 / 2 + 100 = 300, leaving 100
  // on the other side. X and X2 likewise add up to the length, 250 + 750 = 1000.
  EXPECT_EQ(o.Y, 300);
  EXPECT_EQ(o.X2, 750);
  EXPECT_EQ(o.Y2, 100);
  EXPECT_EQ(o.Size1, 150);
  EXPECT_EQ(o.Size2, 200);
  // A round opening on face 1 lies across the height and has no second size.
  const LinkOpening r = Tfas_Opening("1,100,0,-50,0,-1,0,0,125,99", size);
  EXPECT_EQ(r.Face, 1);
  EXPECT_EQ(r.Kind, "1");
  // Face 1 uses the height and the fourth field: 300 / 2 − 50 = 100, and 300 − 100 = 200 for the
  // other side.
  EXPECT_EQ(r.Y, 100);
  EXPECT_EQ(r.Y2, 200);
  EXPECT_EQ(r.Size2, 0);
  EXPECT_EQ(Tfas_Opening("", size).Kind, "2");
  EXPECT_EQ(Tfas_Opening("7", size).Kind, "");
}

// A remainder below the minimum joins the last piece: 3500 − 1740 leaves 1760, and cutting that
// again would leave only 20, so it stays whole. 4000 leaves 520 after two cuts, enough for a piece
// of its own. Full pieces cut off get code 30010 and the last one keeps 30001. Lengths are
// rounded, so 1739.6 becomes 1740.
TEST(TfasDivision, pieces_and_remainders) {
  struct Row {
    double La;
    std::vector<std::pair<double, double>> rows;  // member code, La
  } rows[] = {{4000, {{30010, 1740}, {30010, 1740}, {30001, 520}}},
              {3500, {{30010, 1740}, {30001, 1760}}},
              {1000, {{30001, 1000}}},
              {1739.6, {{30001, 1740}}},
              {1760, {{30001, 1760}}}};
  for (const Row& r : rows) {
    Tfas_Row m;
    m.data.Buzai_Code = 30001;
    m.size.La = r.La;
    m.openings[1].Size1 = 100;
    const std::vector<Tfas_Row> out = Tfas_Divide(m, {true, 1740, 100});
    ASSERT_EQ(out.size(), r.rows.size()) << r.La;
    for (size_t i = 0; i < out.size(); ++i) {
      EXPECT_EQ(out[i].data.Buzai_Code, r.rows[i].first) << r.La;
      EXPECT_EQ(out[i].size.La, r.rows[i].second) << r.La;
      // Only an uncut duct keeps its openings.
      EXPECT_EQ(out[i].openings[1].Size1, out.size() == 1 ? 100 : 0) << r.La;
    }
  }
  // A straight of more than 10,000 standard lengths is refused whole, never cut to what a list holds.
  Tfas_Row longest;
  longest.data.Buzai_Code = 30001;
  longest.size.La = 1740.0 * 10001;
  EXPECT_TRUE(Tfas_Divide(longest, {true, 1740, 100}).empty());
  // Exactly 10,000 standard lengths are still cut, so the limit includes that number; one more
  // length gives the empty result tested above.
  longest.size.La = 1740.0 * 10000;
  EXPECT_EQ(Tfas_Divide(longest, {true, 1740, 100}).size(), 10000u);
  EXPECT_FALSE(Tfas_Division_Valid({true, 0, 100}));
  // 0.4 is above zero but rounds to 0, so the check has to look at the rounded size.
  EXPECT_FALSE(Tfas_Division_Valid({true, 0.4, 100}));
  EXPECT_FALSE(Tfas_Division_Valid({true, -5, 100}));
  // With division off the size is never used for cutting, so a size of 0 must not block the run.
  EXPECT_TRUE(Tfas_Division_Valid({false, 0, 100}));
}

TEST(TfasFile, header_only_gives_no_rows) {
  EXPECT_TRUE(Tfas_Parse("HEADER\r\n", {}).rows.empty());
  EXPECT_TRUE(Tfas_Parse("", {}).rows.empty());
}

TEST(TfasFile, members_numbered_named_and_reset_per_member) {
  Tfas_Block a;
  a.type = {3, 1};
  a.keys = {"WA=400", "HA=300", "OP=0,250,100,0,0,0,1,0,150,200"};
  a.P = "0,0,0";
  a.E2 = "-1000,0,0";
  a.V1 = "1,0,0";
  a.windward = "1,1,1,1";
  Tfas_Block b;
  b.type = {3, 1};
  b.name = "SA-1";
  b.number = "7";
  b.keys = {"WA=200"};
  Tfas_Block c;  // unknown up to 11000: written as code 0 with its key values only
  c.type = {9, 999};
  c.keys = {"WA=250"};
  Tfas_Block d;  // unknown above 11000: not written
  d.type = {12, 0};
  Tfas_Block e;  // not a member
  e.kind = "X";
  const Tfas_Result r = Tfas_Parse(Tfas_File({a, b, c, d, e, a}), {false, 1740, 100});
  ASSERT_EQ(r.rows.size(), 4u);
  EXPECT_TRUE(r.errors.empty());
  const Tfas_Row& ra = r.rows[0];
  EXPECT_EQ(ra.data.Kei_Str1, "T");
  EXPECT_EQ(ra.data.Kei_Str2, "1");
  EXPECT_EQ(ra.data.Thick[1], 9999);
  EXPECT_EQ(ra.data.Num, 1);
  EXPECT_EQ(ra.data.Shape_FgA[1], 9999);
  EXPECT_EQ(ra.data.Shape_FgB[3], 9999);
  EXPECT_EQ(ra.size.La, 1000);
  EXPECT_EQ(ra.openings[1].Y, 300);
  const Tfas_Row& rb = r.rows[1];
  EXPECT_EQ(rb.data.Kei_Str1, "SA-1");
  EXPECT_EQ(rb.data.Kei_Str2, "7");
  // Nothing of the first member carries into the second: windward flags, openings, dimensions.
  EXPECT_EQ(rb.data.Shape_FgA[1], 0);
  EXPECT_EQ(rb.openings[1].Size1, 0);
  EXPECT_EQ(rb.size.HA, 0);
  EXPECT_EQ(r.rows[2].data.Buzai_Code, 0);
  EXPECT_EQ(r.rows[2].size.WA, 250);
  // The running number counts only written members without a number of their own. The first block
  // takes 1, the second brings its own 7, this one takes 2, the two unwritten blocks use up none,
  // and the last takes 3.
  EXPECT_EQ(r.rows[2].data.Kei_Str2, "2");
  EXPECT_EQ(r.rows[3].data.Kei_Str2, "3");
}

TEST(TfasFile, malformed_members_are_refused_and_the_run_goes_on) {
  Tfas_Block good;
  good.type = {3, 1};
  Tfas_Block eleven = good;
  eleven.name = "OP";
  // A member has ten opening places, 1 to 10, so the eleventh OP line refuses the whole member
  // instead of being dropped.
  for (int i = 0; i < 11; ++i) eleven.keys.push_back("OP=0,10,0,0,0,0,1,0,50,50");
  Tfas_Block bad_point = good;
  bad_point.name = "PT";
  bad_point.E2 = "1,,3";
  Tfas_Block nan_point = good;
  nan_point.name = "NAN";
  nan_point.P = "nan";
  Tfas_Block no_angle;
  no_angle.name = "RA";
  no_angle.type = {5, 1};
  no_angle.keys = {"WA=600", "WB=300", "SB=300", "RA=0"};
  no_angle.E2 = "-500,800,0";
  Tfas_Block text_type = good;
  text_type.type_text = {"abc", "1"};
  std::string file = Tfas_File({eleven, bad_point, nan_point, no_angle, text_type, good});
  // The last block cut short by the end of the file.
  Tfas_Block cut = good;
  cut.name = "CUT";
  const std::string cut_text = Tfas_File({cut});
  file += cut_text.substr(cut_text.find("\r\n") + 2, 60);
  const Tfas_Result r = Tfas_Parse(file, {false, 1740, 100});
  ASSERT_EQ(r.rows.size(), 7u);
  // The running number goes on across different names and counts refused members too. The gap
  // between 4 and 7 comes from the unknown type and the good member, which use up 5 and 6 without
  // an error.
  const std::vector<std::string> want = {"不可 OP1 データ異常", "不可 PT2 データ異常", "不可 NAN3 データ異常",
                                         "不可 RA4 データ異常", "不可 CUT7 データ異常"};
  EXPECT_EQ(r.errors, want);
  for (int i : {0, 1, 2, 3, 6}) EXPECT_EQ(r.rows[i].data.Buzai_Code, 0) << i;
  EXPECT_EQ(r.rows[4].data.Buzai_Code, 0);      // "abc" reads 0: type 1 is unknown
  EXPECT_EQ(r.rows[5].data.Buzai_Code, 30001);  // the run went on
}

TEST(TfasFile, division_applies_to_straight_ducts_read_from_the_file) {
  Tfas_Block a;
  a.type = {3, 1};
  a.E2 = "-4000,0,0";
  a.V1 = "1,0,0";
  const Tfas_Result on = Tfas_Parse(Tfas_File({a}), {true, 1740, 100});
  ASSERT_EQ(on.rows.size(), 3u);
  EXPECT_EQ(on.rows[2].size.La, 520);
  EXPECT_EQ(Tfas_Parse(Tfas_File({a}), {false, 1740, 100}).rows.size(), 1u);
  // A duct so long no division could be meant is refused instead of cut into millions of rows.
  a.E2 = "-1e12,0,0";
  const Tfas_Result huge = Tfas_Parse(Tfas_File({a}), {true, 1740, 100});
  ASSERT_EQ(huge.rows.size(), 1u);
  EXPECT_EQ(huge.rows[0].data.Buzai_Code, 0);
}

TEST(TfasFile, numbers_out_of_range_refuse_their_member_and_the_run_goes_on) {
  // A straight duct with an opening, and an angled branch for the elbow solver; each read whole first.
  Tfas_Block duct;
  duct.name = "D";
  duct.number = "1";
  duct.type = {3, 1};
  duct.keys = {"WA=400", "HA=300", "OP=0,250,100,0,0,0,1,0,150,200"};
  duct.E2 = "-1000,0,0";
  duct.V1 = "1,0,0";
  Tfas_Block branch;
  branch.name = "B";
  branch.number = "1";
  branch.type = {5, 1};
  branch.keys = {"WA=600", "WB=300", "SB=300", "RA=60"};
  branch.E2 = "-500,800,0";
  branch.V1 = "1,0,0";
  struct Case {
    const char* what;
    Tfas_Block block;
  };
  std::vector<Case> cases;
  // Takes the block by value, so the base blocks stay intact. The index depends on the order of
  // the keys above: 0 is WA in both blocks, 2 is OP in the duct and 3 is RA in the branch.
  auto with = [](Tfas_Block b, std::size_t key, const char* text) {
    b.keys[key] = text;
    return b;
  };
  // The angle solver divides by the sine of 10 degrees a length near 1e308: beyond a double.
  cases.push_back({"branch too wide to solve", with(with(branch, 0, "WA=1e308"), 3, "RA=10")});
  cases.push_back({"width beyond a double", with(duct, 0, "WA=1e400")});
  cases.push_back({"angle beyond a double", with(branch, 3, "RA=-1e309")});
  // Both numbers fit a double on their own, but half the width plus the offset is 5e307 + 1.5e308
  // = 2e308, above the largest double of about 1.797e308. The check must therefore look at results
  // and not just at input.
  cases.push_back({"opening place beyond the width", with(with(duct, 0, "WA=1e308"), 2, "OP=0,250,1.5e308,0,0,0,1,0,150,200")});
  cases.push_back({"opening size beyond a double", with(duct, 2, "OP=0,250,100,0,0,0,1,0,1e400,200")});
  Tfas_Block far = duct;
  // Again each coordinate is finite and only the difference, 2e308, overflows.
  far.P = "1e308,0,0";
  far.E2 = "-1e308,0,0";
  cases.push_back({"length beyond a double", far});
  Tfas_Block nan_point = duct;
  nan_point.E2 = "-1e400,0,0";
  cases.push_back({"point beyond a double", nan_point});

  // Reads the unchanged blocks first, so that a refusal below can only come from the one value
  // that was changed.
  for (const Tfas_Block& whole : {duct, branch}) {
    const Tfas_Result r = Tfas_Parse(Tfas_File({whole}), {false, 1740, 100});
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_TRUE(r.errors.empty()) << whole.name;
    EXPECT_NE(r.rows[0].data.Buzai_Code, 0) << whole.name;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool divide : {false, true}) {
      Tfas_Result r;
      ASSERT_NO_THROW(r = Tfas_Parse(Tfas_File({c.block, duct}), {divide, 1740, 100}));
      ASSERT_GE(r.rows.size(), 2u);
      EXPECT_EQ(r.rows[0].data.Buzai_Code, 0);
      const std::vector<std::string> want = {"不可 " + c.block.name + "1 データ異常"};
      EXPECT_EQ(r.errors, want);
      EXPECT_EQ(r.rows.back().data.Buzai_Code, 30001);  // the run went on
      // What is written of the refused member holds no number beyond a double.
      const Tfas_Row& refused = r.rows[0];
      for (double v : {refused.size.WA, refused.size.HA, refused.size.La, refused.size.ra, refused.size.L1,
                       refused.openings[1].Y, refused.openings[1].Size1})
        EXPECT_TRUE(std::isfinite(v));
    }
  }
}

TEST(TfasFile, a_member_number_beyond_a_double_is_refused_and_the_cut_pieces_still_get_numbers) {
  // SA-4 of 4000 cut at 1740 gives three pieces; SA-5 is taken, so the later pieces are SA-6 and SA-7.
  Tfas_Block overflow;
  overflow.name = "SA";
  overflow.type = {3, 1};
  overflow.E2 = "-1000,0,0";
  overflow.V1 = "1,0,0";
  Tfas_Block cut = overflow;
  cut.number = "4";
  cut.E2 = "-4000,0,0";
  Tfas_Block taken = overflow;
  taken.number = "5";
  // "1D400" must be refused too, so a D is read as an exponent mark; taken as a plain 1, the
  // number would pass.
  for (const char* number : {"1e309", "-1e309", "1D400", "2e999999999999"}) {
    SCOPED_TRACE(number);
    overflow.number = number;
    for (const auto& order : {std::vector<Tfas_Block>{overflow, cut, taken}, std::vector<Tfas_Block>{cut, taken, overflow}}) {
      const Tfas_Result r = Tfas_Parse(Tfas_File(order), {true, 1740, 100});
      ASSERT_EQ(r.rows.size(), 5u);
      const std::vector<std::string> want = {std::string("不可 SA") + number + " データ異常"};
      EXPECT_EQ(r.errors, want);
      std::vector<std::string> numbers;
      for (const Tfas_Row& row : r.rows)
        if (row.data.Buzai_Code != 0) numbers.push_back(row.data.Kei_Str2);
      // SA-5 stands after the cut duct in the file, yet its number is already avoided. The numbers
      // in use must therefore be known for the whole file before any piece is numbered.
      const std::vector<std::string> kept = {"4", "6", "7", "5"};
      EXPECT_EQ(numbers, kept);
    }
  }
}

// A double counts on by one only up to 2^53 either side of zero: a cut duct numbered beyond that (or -1e16,
// where the next number rounds back to itself) would number its pieces for ever. Such a member is refused
// where its number is read, cut or not, and the members around it are cut and numbered as before.
TEST(TfasFile, a_member_number_beyond_counting_is_refused_and_no_numbering_runs_for_ever) {
  Tfas_Block run;  // SA-4 of 4000 cut at 1740: three pieces, numbered 4, 6 and 7 beside the SA-5
  run.name = "SA";
  run.type = {3, 1};
  run.number = "4";
  run.E2 = "-4000,0,0";
  run.V1 = "1,0,0";
  Tfas_Block taken = run;
  taken.number = "5";
  taken.E2 = "-1000,0,0";
  // 9007199254740992 is 2^53 itself and is refused as well, so the limit is exclusive.
  // 9007199254740993 has no double of its own and rounds to the same value.
  const char* numbers[] = {"9007199254740993", "-9007199254740993", "9007199254740992", "-1e16", "-1e20",
                           "1e308", "-1e308", "-1.797e308", "-92233720368547758092"};
  for (const char* number : numbers) {
    // The second length, 1000, is shorter than one piece and is never cut, which shows that the
    // refusal does not depend on the division.
    for (const char* length : {"-4000,0,0", "-1000,0,0"}) {
      SCOPED_TRACE(std::string(number) + " over " + length);
      Tfas_Block far = run;
      far.number = number;
      far.E2 = length;
      const Tfas_Result r = Tfas_Parse(Tfas_File({far, run, taken}), {true, 1740, 100});
      const std::vector<std::string> want = {std::string("不可 SA") + number + " データ異常"};
      EXPECT_EQ(r.errors, want);
      ASSERT_EQ(r.rows.size(), 5u);  // the refused member whole, SA-4's three pieces, SA-5
      EXPECT_EQ(r.rows[0].data.Buzai_Code, 0);
      std::vector<std::string> got;
      for (const Tfas_Row& row : r.rows) got.push_back(row.data.Kei_Str2);
      // A refused row keeps its number exactly as the file wrote it, not as a number read and
      // printed again.
      const std::vector<std::string> kept = {number, "4", "6", "7", "5"};
      EXPECT_EQ(got, kept);
    }
  }
}

TEST(TfasFile, seeded_mutations_never_throw_and_give_finite_rows) {
  Tfas_Block a;
  a.type = {5, 2};
  a.keys = {"WA=600", "WB=300", "WC=300", "SB=300", "RA=60", "RC=45", "OP=1,100,0,0,0,1,0,0,100,0"};
  a.E2 = "-500,800,-20";
  a.E3 = "400,-700,10";
  a.V1 = "1,0,0";
  const std::string seed = Tfas_File({a, a});
  // The standard fixes the output of mt19937 for a given seed, so a failing run can be repeated
  // exactly.
  std::mt19937 rng(140);
  for (int run = 0; run < 400; ++run) {
    std::string s = seed;
    for (int k = 0; k < 6; ++k) {
      const size_t at = rng() % s.size();
      // Replacing, deleting or inserting a byte can also hit a line break, which shifts every
      // later line of the file against the 38-line grid. Six deletions at most cannot empty the
      // text, so the modulo by its size never divides by zero.
      switch (rng() % 3) {
        case 0: s[at] = static_cast<char>(rng() % 256); break;
        case 1: s.erase(at, 1); break;
        // The literal has 16 characters that matter to the format: digits, separators, signs and
        // line breaks. The modulo has to match that count, or the closing zero byte could be
        // picked or characters left out.
        default: s.insert(at, 1, "0123456789,=-.\r\n"[rng() % 16]);
      }
    }
    const Tfas_Result r = Tfas_Parse(s, {true, 1740, 100});
    for (const Tfas_Row& row : r.rows) {
      for (double v : {row.size.La, row.size.L1, row.size.L2, row.size.L3, row.size.L4, row.agari_size[1]})
        ASSERT_TRUE(std::isfinite(v));
    }
  }
}

}  // namespace
}  // namespace mrx6
