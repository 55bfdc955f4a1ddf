/*
 * Each case builds a Rebro_Data_Type in memory, passes it to Rebro_SizeAdjust or to one of the
 * check functions, and compares the changed record with worked-out values. The helper M supplies
 * the records, so no link file or mapping database takes part. Some functions leave results in
 * globals such as FureSize_W and Riser_SizeErr. Tests that read or set those end with
 * Reset_CADLink_State, and the fixture saves and restores the job's settings tables.
 */
#include "mrx6/cadlink/rebro_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mrx6/cadlink/cadlink_state_reset.h"
#include "mrx6/cadlink/rebro_checks.h"
#include "mrx6/common/name_lists.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/shell/job_header.h"

namespace mrx6 {
namespace {

// A member whose dimensions sit in slots 1, 2, ... in the order given.
Rebro_Data_Type M(const std::string& id, std::initializer_list<std::pair<Rebro_Dim, double>> dims,
                  const std::string& form = "", const std::string& katte = "") {
  Rebro_Data_Type d;
  d.Shape_ID = id;
  d.Form_Code = form;
  d.Katte = katte;
  d.Buzai_Code = 10001;
  // Numbering starts at 1 because slot 0 means "not mapped". {RD_R1, 100}, {RD_R2, 300} puts 100
  // in Param[1] and 300 in Param[2]; a dimension left out keeps slot 0 and reads 0. Tests that
  // index Param directly depend on this order.
  int slot = 1;
  for (const auto& [dim, v] : dims) {
    d.Slot[dim] = slot;
    d.Param[static_cast<size_t>(slot++)] = v;
  }
  return d;
}

// In the table the first form letter goes with Ri and the second with Ro: RL keeps the inner 100
// and drops the outer to 0. The code turns on the angle and on flatness: LL at 45 degrees gives
// 99950210 while HB equals HA (300) and the rise is 0, and 99950220 as soon as HB is 250 or the
// rise is 10. SR also needs NA to be 0 for 99950210.
TEST(RebroSizeAdjust, elbow_codes_and_radii_by_angle_form_and_flatness) {
  struct Case {
    double ra;
    const char* form;
    double HB, rise, NA;
    double code, Ri, Ro;
  } cases[] = {
      {90, "RR", 250, 0, 100, 10001, 100, 300},     {90, "LL", 250, 0, 100, 10001, 0, 0},
      {45, "LL", 300, 0, 100, 99950210, 0, 0},      {45, "LL", 250, 0, 100, 99950220, 0, 0},
      {45, "LL", 300, 10, 100, 99950220, 0, 0},     {45, "SR", 300, 0, 0, 99950210, 1, 300},
      {45, "SR", 300, 0, 100, 99950220, 1, 300},    {90, "SR", 300, 0, 100, 99950202, 100, 300},
      {90, "SR", 250, 0, 100, 99950220, 100, 300},  {90, "RL", 250, 0, 100, 99950220, 100, 0},
  };
  for (const Case& c : cases) {
    Rebro_Data_Type d = M("100", {{RD_R1, 100}, {RD_R2, 300}, {RD_NA, c.NA}, {RD_Nb, 0}, {RD_ra, c.ra}, {RD_HA, 300},
                                  {RD_HB, c.HB}, {RD_Agari_B, c.rise}, {RD_Lx, 7}, {RD_Ly, 8}},
                          c.form, "L");
    Rebro_SizeAdjust(d);
    const std::string at = std::string(c.form) + " " + std::to_string(c.ra) + " HB " + std::to_string(c.HB);
    EXPECT_EQ(d.Buzai_Code, c.code) << at;
    EXPECT_EQ(d.Ri, c.Ri) << at;
    EXPECT_EQ(d.Ro, c.Ro) << at;
    // The legs go to the work slots, whatever the mapping gave.
    EXPECT_EQ(d.Slot[RD_Lx], 50);
    EXPECT_EQ(d.Param[50], 100);      // Nb + R1
    EXPECT_EQ(d.Param[51], c.NA + 100);  // NA + R1
    // Lx was the ninth dimension given to M. Its 7 is still in element 9 because the call points
    // the slot at element 50 instead of overwriting the mapped one.
    EXPECT_EQ(d.Param[9], 7);
    EXPECT_EQ(d.Buzai_Fure_Fg1, 1);
  }
  // The shape id is matched as exact text: a leading zero or a trailing blank makes it a different
  // shape, and the member keeps its code and its unmapped legs.
  for (const char* id : {"0100", "100 ", "104", "107"}) {
    Rebro_Data_Type d = M(id, {{RD_R1, 100}, {RD_ra, 45}}, "LL");
    Rebro_SizeAdjust(d);
    EXPECT_EQ(d.Buzai_Code, 10001) << id;
    EXPECT_EQ(d.Slot[RD_Lx], 0) << id;
  }
}

TEST(RebroSizeAdjust, tee_pipes_map_their_form_and_refuse_what_cannot_be_built) {
  auto tee117 = [](double HC, double rise, double Lx) {
    Rebro_Data_Type d = M("117", {{RD_LX1, 80}, {RD_La, 500}, {RD_Lb, 600}, {RD_HA, 300}, {RD_HC, HC},
                                  {RD_Agari_B, rise}, {RD_Lx, Lx}},
                          "RR", "R");
    // Every end gets its own number so that an exchange can be followed. Element 0 is scratch and
    // starts at 0.
    d.End_Method = {0, 11, 12, 13, 14};
    Rebro_SizeAdjust(d);
    return d;
  };
  // HC equals HA and there is no rise, so the pipe gets the plain code. The form moves the 80 from
  // LX1 to R2, and the hand R exchanges La and Lb.
  const Rebro_Data_Type ok = tee117(300, 0, 50);
  EXPECT_EQ(ok.Buzai_Code, 99950501);
  EXPECT_EQ(ok.V(RD_R2), 80);
  // R2 was not mapped by M, and Set drops writes to slot 0, so the value can only arrive if the
  // dimension is first given a work slot.
  EXPECT_EQ(ok.Slot[RD_R2], 53);
  EXPECT_EQ(ok.V(RD_LX1), 0);
  EXPECT_EQ(ok.V(RD_La), 600);
  EXPECT_EQ(ok.V(RD_Lb), 500);
  // Ends 1 and 2 have changed places, and element 0 still holds the 11 that was parked there
  // during the exchange.
  EXPECT_EQ(ok.End_Method, (std::array<int16_t, 5>{11, 12, 11, 13, 14}));
  // HC 250 against HA 300 gives 99950510 when level and 99950511 with a rise of 10. A short Lx
  // takes precedence over both: 49 gives 99950512, while the 50 used above still passes.
  EXPECT_EQ(tee117(250, 0, 100).Buzai_Code, 99950510);
  EXPECT_EQ(tee117(250, 10, 100).Buzai_Code, 99950511);
  EXPECT_EQ(tee117(250, 10, 49).Buzai_Code, 99950512);

  Rebro_Data_Type both = M("116", {{RD_LX1, 80}, {RD_LY1, 90}, {RD_HA, 300}, {RD_HB, 300}, {RD_HC, 300},
                                   {RD_Lx, 60}, {RD_Ly, 70}},
                           "SR", "L");
  both.End_Method = {0, 11, 12, 13, 14};
  Rebro_SizeAdjust(both);
  EXPECT_EQ(both.Buzai_Code, 99950506);
  EXPECT_EQ(both.V(RD_L1), 80);
  EXPECT_EQ(both.V(RD_L2), 90);
  EXPECT_EQ(both.V(RD_R1), 0);
  // Three ends rotate here: 11, 12, 13 become 12, 13, 11, with the first one parked in element 0.
  // End 4 stays.
  EXPECT_EQ(both.End_Method, (std::array<int16_t, 5>{11, 12, 13, 11, 14}));
}

TEST(RebroSizeAdjust, offsets_quarter_turn_closing_plate_and_two_bends) {
  // A rise only: turned so that the rise becomes a horizontal offset.
  Rebro_Data_Type turn = M("108", {{RD_WA, 400}, {RD_HA, 200}, {RD_WB, 300}, {RD_HB, 200}, {RD_Lx, 0},
                                   {RD_Ly, 0}, {RD_Agari_B, 50}});
  Rebro_SizeAdjust(turn);
  EXPECT_EQ(turn.V(RD_WA), 200);
  EXPECT_EQ(turn.V(RD_HA), 400);
  EXPECT_EQ(turn.V(RD_WB), 200);
  EXPECT_EQ(turn.V(RD_HB), 300);
  // The rise of 50 arrives in both Ly and Lx, and the rise itself must then read 0 or it would be
  // counted again.
  EXPECT_EQ(turn.V(RD_Ly), 50);
  EXPECT_EQ(turn.V(RD_Lx), 50);
  EXPECT_EQ(turn.Buzai_Fure_Fg1, 1);
  EXPECT_EQ(turn.V(RD_Agari_B), 0);
  // This member has a horizontal offset of 30 besides its rise, and its width stays 400.
  Rebro_Data_Type plain = M("118", {{RD_WA, 400}, {RD_HA, 200}, {RD_Lx, 30}, {RD_Agari_B, 50}}, "", "L");
  Rebro_SizeAdjust(plain);
  EXPECT_EQ(plain.V(RD_WA), 400);
  EXPECT_EQ(plain.Buzai_Fure_Fg1, 1);

  // Both offsets change sign, whichever sign they had: 20 becomes -20 and -30 becomes 30.
  Rebro_Data_Type hopper = M("109", {{RD_WA, 300}, {RD_WB, 400}, {RD_Lx, 20}, {RD_Ly, -30}});
  Rebro_SizeAdjust(hopper);
  EXPECT_EQ(hopper.Buzai_Code, 99950101);
  EXPECT_EQ(hopper.V(RD_Lx), -20);
  EXPECT_EQ(hopper.V(RD_Ly), 30);

  // The method at end 1 picks the plate's code. These are the link file's own numbers, because the
  // reader calls Rebro_SizeAdjust before it maps methods to the program's ids.
  for (const auto& [method, code] : {std::pair{1, 10001.0}, {2, 99950602.0}, {5, 99950603.0}}) {
    Rebro_Data_Type plate = M("112", {});
    plate.End_Method[1] = static_cast<int16_t>(method);
    Rebro_SizeAdjust(plate);
    EXPECT_EQ(plate.Buzai_Code, code) << method;
  }

  // 102: legs 200/150 and 80/120; the form decides the radii.
  struct Case {
    const char* form;
    double R1, R2, R3, R4;
  } cases[] = {{"RR", 150, 250, 50, 100}, {"SR", 1, 250, 1, 100}, {"LR", 0, 100, 0, 100}};
  // With RR, R1 comes down from 300 to the shorter leg, 150, and R2 from 400 to 250, which is 150
  // plus NA 100. R3 at 50 is below both of its legs (80 and 120) and stays. SR sets the inner
  // radii to 1 and LR to 0, where R2 ends at 100.
  for (const Case& c : cases) {
    Rebro_Data_Type d = M("102", {{RD_Lx, 200}, {RD_Ly, 150}, {RD_LX1, 80}, {RD_LY1, 120}, {RD_NA, 100},
                                  {RD_WB, 400}, {RD_Nb, 200}, {RD_WC, 300}, {RD_R1, 300}, {RD_R2, 400},
                                  {RD_R3, 50}, {RD_R4, 100}},
                          c.form);
    Rebro_SizeAdjust(d);
    EXPECT_EQ(d.V(RD_R1), c.R1) << c.form;
    EXPECT_EQ(d.V(RD_R2), c.R2) << c.form;
    EXPECT_EQ(d.V(RD_R3), c.R3) << c.form;
    EXPECT_EQ(d.V(RD_R4), c.R4) << c.form;
  }

  // 101 with LX1 mapped to slot 0: the write is dropped, so WC (also at 0) still reads 0.
  Rebro_Data_Type side = M("101", {{RD_LY1, 100}, {RD_Nb, 50}}, "", "R");
  Rebro_SizeAdjust(side);
  EXPECT_EQ(side.Param[0], 0);
  EXPECT_EQ(side.V(RD_WC), 0);
  EXPECT_EQ(side.Buzai_Fure_Fg1, 0);
}

TEST(RebroSizeAdjust, two_way_riser_exchanges_branches_for_the_right_hand) {
  // LY1 is the value that decides the fit: Nb 150 + 200 makes WC's 350 and the check reads 0,
  // while 150 + 190 leaves 340 and it reads -1.
  auto riser = [](const char* katte, const char* form, double LY1) {
    Rebro_Data_Type d = M("103", {{RD_WB, 300}, {RD_WC, 350}, {RD_Nb, 150}, {RD_LY1, LY1}, {RD_L1, 600},
                                  {RD_HA, 250}, {RD_HC, 250}, {RD_Lx, 400}, {RD_Ly, 400}, {RD_LX1, 500},
                                  {RD_NA, 200}, {RD_R1, 100}, {RD_R2, 150}, {RD_R3, 120}, {RD_R4, 130}},
                          form, katte);
    Rebro_SizeAdjust(d);
    return d;
  };
  const Rebro_Data_Type r = riser("R", "DV", 200);
  EXPECT_EQ(Riser_SizeErr, 0);
  EXPECT_EQ(r.Buzai_Fure_Fg1, 30);
  EXPECT_EQ(r.V(RD_WB), 350);
  EXPECT_EQ(r.V(RD_WC), 300);
  EXPECT_EQ(r.V(RD_Lx), 500);
  EXPECT_EQ(r.V(RD_LX1), 400);
  // The exchange moves the LY1 just derived, 600 - 250 = 350, into Ly, so the derivation has to
  // come first.
  EXPECT_EQ(r.V(RD_Ly), 350);  // LY1 := L1 - HA before the exchange
  EXPECT_EQ(r.V(RD_R1), 120);
  EXPECT_EQ(r.V(RD_R3), 100);
  // A failed fit is only reported in Riser_SizeErr: the flag is still set, and the left hand keeps
  // its branches where they were.
  const Rebro_Data_Type l = riser("L", "UV", 190);
  EXPECT_EQ(Riser_SizeErr, -1);
  EXPECT_EQ(l.Buzai_Fure_Fg1, 21);
  EXPECT_EQ(l.V(RD_WB), 300);
  // The last call left -1 in a global, which later tests must not inherit.
  Reset_CADLink_State();
}

TEST(RebroFureSize, overall_width_height_and_offsets) {
  struct Case {
    double W1, W2, O, O2, W, O1r, O2r;
  } cases[] = {{300, 200, 50, 0, 300, 50, 0},    {300, 200, 100, 0, 300, 100, 0}, {300, 200, 150, 0, 350, 150, 0},
               {300, 200, -20, 40, 240, 0, 40},  {300, 200, 150, -10, 350, 150, 150},
               {200, 300, 150, -10, 350, 0, 0},  {200, 300, -20, 40, 240, 0, 0}, {300, 300, -20, 0, 320, 0, 0}};
  // With ends of 300 and 200, an offset up to 100 keeps the narrow end within the wide one and the
  // width stays 300; 150 reaches 150 + 200 = 350. FureSize_O1 and FureSize_O2 come out nonzero
  // only in rows where W1 is the larger.
  for (const Case& c : cases) {
    Rebro_FureSize(c.W1, c.W2, 200, 200, c.O, c.O2, 0);
    EXPECT_EQ(FureSize_W, c.W) << c.W1 << " " << c.O;
    EXPECT_EQ(FureSize_O1, c.O1r) << c.W1 << " " << c.O;
    EXPECT_EQ(FureSize_O2, c.O2r) << c.W1 << " " << c.O;
  }
  const std::tuple<double, double, double, double> heights[] = {
      {200, 200, -30, 230}, {200, 300, -30, 300}, {200, 300, 50, 300}, {200, 300, 150, 350}, {300, 200, 150, 350}};
  // Equal heights grow by the size of the rise whatever its sign, 200 and -30 giving 230. Unequal
  // ones give the taller height until the raised end passes it: 200 + 150 = 350.
  for (const auto& [H1, H2, V, want] : heights) {
    Rebro_FureSize(100, 100, H1, H2, 0, 0, V);
    EXPECT_EQ(FureSize_H, want) << H1 << " " << H2 << " " << V;
  }
  const std::tuple<double, double, double, double> ones[] = {{200, 200, -30, 170}, {200, 300, -30, 300},
                                                             {200, 300, 150, 350}, {300, 200, 50, 300}};
  // Here equal heights keep the sign of the rise, so 200 and -30 give 170, not 230. The X of 999
  // must not show in the height.
  for (const auto& [A, B, V, want] : ones) {
    Rebro_FureSize1(A, B, 999, V);
    EXPECT_EQ(FureSize_H, want) << A << " " << B << " " << V;
  }
  Reset_CADLink_State();
}

// ---- The checks.

TEST(RebroChecks, seam_codes_and_the_two_rise_tables) {
  // Seam codes 3 and 4 change places and 2 passes unchanged, so running the conversion twice would
  // undo it.
  for (const auto& [in, out] : {std::pair{3.0, 4.0}, {4.0, 3.0}, {2.0, 2.0}}) {
    Rebro_Data_Type d;
    d.Haze = in;
    Rebro_Haze_Conv(d);
    EXPECT_EQ(d.Haze, out);
  }
  // For 400 against 300, a rise of half the difference (50) gives flag 3, the full difference
  // (100) gives 1, 0 gives 2 and 30 gives 4. The two tables part on -30 (5 against 2), on the size
  // at full difference (100 against 0) and on the sign kept for -50. Sizes round halves to even:
  // 2.5 becomes 2 and 3.5 becomes 4.
  struct Case {
    double A, B, v;
    int fg1, size1, fg2, size2;
  } cases[] = {{400, 300, 50, 3, 50, 3, 50},    {400, 300, 100, 1, 100, 1, 0}, {400, 300, 30, 4, 30, 4, 30},
               {400, 300, -30, 5, 30, 2, 30},   {400, 300, 0, 2, 0, 2, 0},     {300, 300, 0, 0, 0, 0, 0},
               {300, 400, -50, 3, -50, 3, 50},  {400, 300, 2.5, 4, 2, 4, 2},   {400, 300, 3.5, 4, 4, 4, 4}};
  for (const Case& c : cases) {
    Rebro_Data_Type d;
    Rebro_Agari_Set(d, 1, c.A, c.B, c.v);
    Rebro_Agari_Set2(d, 2, c.A, c.B, c.v);
    EXPECT_EQ(d.Buzai_Agari_Fg[1], c.fg1) << c.v;
    EXPECT_EQ(d.Buzai_Agari_Size[1], c.size1) << c.v;
    EXPECT_EQ(d.Buzai_Agari_Fg[2], c.fg2) << c.v;
    EXPECT_EQ(d.Buzai_Agari_Size[2], c.size2) << c.v;
  }
  Rebro_Data_Type d;
  // 40000 does not fit the 16-bit size field, so the member is refused instead of being stored
  // with a wrapped size.
  EXPECT_THROW(Rebro_Agari_Set(d, 1, 0, 40000, 40000), Rebro_Member_Error);
}

// Puts known values into four global tables for each test and restores them in TearDown, which
// googletest also runs after a fatal assertion in the test body.
class RebroAllowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sizes_ = Job_Angle_Size;
    kinds_ = Job_Angle_Kubun;
    names_ = Siyo_Name_List[4];
    straight_ = TyokuSun_Ary;
    // Class limits for the larger side, each limit included: 450 is still class 0, 500 is class 1.
    // The class then selects the angle entry from Job_Angle_Kubun, so class 1 leads to entry 3.
    Job_Angle_Size = {450, 750, 1000, 1500, 2000};
    Job_Angle_Kubun = {1, 3, 4, 5, 6};
    Siyo_Name_List[4][1] = "L-25";
    Siyo_Name_List[4][3] = "L-30";
    TyokuSun_Ary[5][3] = 30;  // S pipe, 0.8t
    TyokuSun_Ary[4][3] = 25;  // angle elbow, 0.8t
  }
  void TearDown() override {
    Job_Angle_Size = sizes_;
    Job_Angle_Kubun = kinds_;
    Siyo_Name_List[4] = names_;
    TyokuSun_Ary = straight_;
  }
  std::array<int16_t, 5> sizes_, kinds_;
  std::array<std::string, Siyo_Name_Entries + 1> names_;
  std::array<Thickness_Row, TyokuSun_Rows + 1> straight_;
};

TEST_F(RebroAllowTest, end_allowances_by_method) {
  // The results are the table value plus 10: "L-30" gives 40 and "L-25" gives 35. Methods 4 and
  // 200 take the value from the straight-length row of the member code instead; with no row for
  // the code or the thickness only the 10 remains.
  EXPECT_EQ(Rebro_EndAllow(500, 300, 1, 30001, 0.8), 40);    // class 1 -> angle entry 3 "L-30"
  EXPECT_EQ(Rebro_EndAllow(400, 450, 1, 30001, 0.8), 35);    // class 0 -> entry 1 "L-25"
  EXPECT_EQ(Rebro_EndAllow(2100, 300, 1, 30001, 0.8), 0);    // beyond every class: entry 0, none
  EXPECT_EQ(Rebro_EndAllow(1200, 300, 1, 30001, 0.8), 0);    // entry 5 is empty
  EXPECT_EQ(Rebro_EndAllow(500, 300, 4, 99950301, 0.8), 40);
  EXPECT_EQ(Rebro_EndAllow(500, 300, 200, 99950210, 0.8), 35);
  EXPECT_EQ(Rebro_EndAllow(500, 300, 4, 30001, 0.8), 10);
  EXPECT_EQ(Rebro_EndAllow(500, 300, 4, 99950301, 2.0), 10);
  EXPECT_EQ(Rebro_EndAllow(500, 300, 2, 99950301, 0.8), 0);
}

TEST_F(RebroAllowTest, s_pipe_and_two_way_checks) {
  auto s_pipe = [](double WB, double Lx) {
    Rebro_Data_Type d = M("", {{RD_WA, 400}, {RD_HA, 200}, {RD_WB, WB}, {RD_HB, 200}, {RD_Lx, Lx}, {RD_Ly, 200},
                               {RD_La, 1000}});
    d.Buzai_Code = 99950301;
    d.End_Method = {0, 4, 4, 0, 0};
    d.Board_Thickness = 0.8;
    Rebro_Code_Check(d);
    return d.Buzai_Code;
  };
  // Both ends take 40, so a length of 1000 leaves 920. A different end width or a missing offset
  // refuses the pipe whatever its length.
  EXPECT_EQ(s_pipe(400, 200), 99950301);  // J 920, X 908
  EXPECT_EQ(s_pipe(300, 200), 99950311);
  EXPECT_EQ(s_pipe(400, 0), 99950311);
  Rebro_Data_Type drum = M("", {{RD_Lx, 100}, {RD_Ly, 0}});
  drum.Buzai_Code = 99950302;
  Rebro_Code_Check(drum);
  EXPECT_EQ(drum.Buzai_Code, 99950312);

  auto two_way = [](double code, double Nb, double WC, double ra, double ra2) {
    Rebro_Data_Type d = M("", {{RD_Nb, Nb}, {RD_WC, WC}, {RD_ra, ra}, {RD_ra2, ra2}});
    d.Buzai_Code = code;
    Rebro_Code_Check(d);
    return d.Buzai_Code;
  };
  // With Nb 100, a WC of 104 is refused and 105 passes. An angle other than 90 takes precedence
  // over that gap, and for 99950702 the gap is not tested at all.
  EXPECT_EQ(two_way(99950701, 100, 104, 90, 90), 99950710);
  EXPECT_EQ(two_way(99950701, 100, 105, 90, 90), 99950701);
  EXPECT_EQ(two_way(99950701, 100, 105, 45, 90), 99950711);
  EXPECT_EQ(two_way(99950701, 100, 100, 45, 90), 99950711);
  EXPECT_EQ(two_way(99950702, 100, 100, 90, 89.9), 99950711);
  EXPECT_EQ(two_way(99950702, 100, 100, 90, 90), 99950702);
}

TEST_F(RebroAllowTest, angle_elbow_limits_and_legs) {
  double La = 0, Lb = 0;
  // La and Lb go in as 0 and are written by the call: the first leg plus the second times the root
  // of 2, about 241.42. The factor r2 - 1 in E_A is the tangent of half of 45 degrees, giving
  // about 224.26.
  const Rebro_ElbowLimits e = Rebro_ElbowCalc(300, 300, La, Lb, 45, 100, 100);
  const double r2 = std::sqrt(2.0);
  EXPECT_NEAR(La, 100 + 100 * r2, 1e-9);
  EXPECT_NEAR(Lb, 100 + 100 * r2, 1e-9);
  EXPECT_NEAR(e.E_A, (300 + La) * (r2 - 1), 1e-9);
  // A straight piece and a right angle are refused by an exception that carries the member code,
  // so reaching the line after the call is itself the failure.
  for (double ra : {0.0, 90.0}) {
    try {
      Rebro_ElbowCalc(300, 300, La, Lb, ra, 100, 100);
      ADD_FAILURE() << ra;
    } catch (const Rebro_Member_Error& err) {
      EXPECT_EQ(err.code, 99950211);
    }
  }
  // Legs of 100 against allowances of 35 fit; the row carries L1 and L2 in Lx and Ly.
  Rebro_Data_Type d = M("", {{RD_WA, 300}, {RD_HA, 200}, {RD_WB, 300}, {RD_HB, 200}, {RD_La, 0}, {RD_Lb, 0},
                             {RD_ra, 45}, {RD_L1, 100}, {RD_L2, 90}});
  d.Buzai_Code = 99950210;
  d.End_Method = {0, 4, 4, 0, 0};
  d.Board_Thickness = 0.8;
  Rebro_Code_Check(d);
  EXPECT_EQ(d.Buzai_Code, 99950210);
  EXPECT_EQ(d.V(RD_Lx), 100);
  EXPECT_EQ(d.V(RD_Ly), 90);
  EXPECT_NEAR(d.V(RD_La), 100 + 90 * r2, 1e-9);
  // L1 was the eighth dimension given to M, hence element 8. The slots of Lx and Ly are cleared
  // because the first check filled them, and the second has to start with them unmapped again.
  d.Param[8] = 30;  // L1 below the allowance 35
  d.Slot[RD_Lx] = d.Slot[RD_Ly] = 0;
  Rebro_Code_Check(d);
  EXPECT_EQ(d.Buzai_Code, 99950211);
}

TEST(RebroChecks, material_and_hopper_openings) {
  struct Case {
    const char* zai;
    double thickness, code, after;
  } cases[] = {{"0", 0.8, 99950001, 0.8}, {"2", 1.6, 30001, 1.5}, {"2", 1.2, 30001, 1.2}, {"3", 1.6, 30001, 1.6}};
  // Material 0 replaces the member code. Only material 2 at 1.6 has its thickness changed, to 1.5;
  // the same 1.6 under material 3 stays.
  for (const Case& c : cases) {
    Rebro_Data_Type d;
    d.Buzai_Code = 30001;
    d.Zai_Text = c.zai;
    d.Board_Thickness = c.thickness;
    Rebro_Zai_Check(d);
    EXPECT_EQ(d.Buzai_Code, c.code) << c.zai;
    EXPECT_EQ(d.Board_Thickness, c.after) << c.zai;
  }
  Rebro_Data_Type bad;
  bad.Zai_Text = "GI";
  EXPECT_THROW(Rebro_Zai_Check(bad), Rebro_Member_Error);

  // Rebro_Kaikou_Adjust reads this global, so it is set by hand here: the opening on face 1 moves
  // from X 100 to 115.
  FureSize_O1 = 15;
  Rebro_Data_Type h = M("", {{RD_La, 800}});
  h.Kaikou[0] = {2, 300, 200, 0, 1, 100, 50, 0, 0};
  // Face 0 ends the pass, so the opening after this one is left untouched by the first call.
  h.Kaikou[1] = {2, 300, 200, 0, 0, 100, 50, 0, 0};
  h.Kaikou[2] = {2, 300, 200, 0, 3, 100, 50, 0, 0};
  Rebro_Kaikou_Adjust(h);
  EXPECT_EQ(h.Kaikou[0].X, 115);
  EXPECT_EQ(h.Kaikou[0].Y, 50);
  EXPECT_EQ(h.Kaikou[2].X, 100);
  EXPECT_EQ(h.Kaikou[2].Width, 300);
  // With a face on the middle opening the pass reaches the third. On face 3 the opening is turned:
  // X takes the old Y of 50, Y becomes La 800 - 100 = 700, and width and height change places.
  h.Kaikou[1].Face = 3;
  Rebro_Kaikou_Adjust(h);
  EXPECT_EQ(h.Kaikou[2].X, 50);
  EXPECT_EQ(h.Kaikou[2].Y, 700);
  EXPECT_EQ(h.Kaikou[2].Width, 200);
  EXPECT_EQ(h.Kaikou[2].Height, 300);
  Reset_CADLink_State();
}

}  // namespace
}  // namespace mrx6
