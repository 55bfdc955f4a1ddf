// The size conversion: the first step's reads, the rise sizes, the right-angle variable elbow, the
// selection of the family, the common last step, and members whose sizes cannot be worked out.
#include "mrx6/cadlink/import/size_conv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "mrx6/cadlink/import/member_codes.h"

namespace mrx6 {
namespace {

Link_Member_Type Member(double code) {
  Link_Member_Type m;
  m.CADLink_BuzaiCode = code;
  return m;
}

Link_Row Row(std::initializer_list<std::pair<const char*, double>> values) {
  Link_Row row;
  for (const auto& [column, v] : values) row.Set(column, v);
  return row;
}

// A rule registered for one test, and what stood there before put back after it.
class Registered {
 public:
  Registered(int16_t row, SizeConv_Rule rule) : row_(row), before_(SizeConv_Registered(row)) { SizeConv_Register(row, rule); }
  ~Registered() { SizeConv_Register(row_, before_); }
  Registered(const Registered&) = delete;
  Registered& operator=(const Registered&) = delete;

 private:
  int16_t row_;
  SizeConv_Rule before_;
};

TEST(SizeConv, FirstStepReads) {
  const SizeConv_Result r = Buzai_SizeConv(Member(30001), Row({{"WA", -400}, {"HA", 300}, {"Lx", -120}, {"Ly", 80}, {"ra", -30}}), 0);
  ASSERT_FALSE(r.Refused);
  const Link_Size_Type& s = r.Member.Link_Size;
  EXPECT_EQ(s.WA, 400);  // absolute read
  EXPECT_EQ(s.HA, 300);
  EXPECT_EQ(s.Lx, 0);    // positive read: a negative offset leaves the member
  EXPECT_EQ(s.Ly, 80);
  EXPECT_EQ(s.ra, 30);
  EXPECT_EQ(s.WB, 0);    // an empty column leaves the member
}

TEST(SizeConv, RiseSizesOfEndsThatRiseByTheHeights) {
  Link_Member_Type m = Member(30001);
  m.Buzai_Agari_Fg2 = 3;
  m.Buzai_Agari_Fg3 = 1;
  m.Buzai_Agari_Size3 = 80;
  const SizeConv_Result r = Buzai_SizeConv(m, Row({{"HA", 300}, {"HC", 450}, {"HD", 100}}), 0);
  EXPECT_EQ(r.Member.Buzai_Agari_Size2, 150);  // |300 - 450|
  EXPECT_EQ(r.Member.Buzai_Agari_Size3, 80);   // flag 1: the size as the run read it
}

TEST(SizeConv, RightAngleVariableElbowIsAnElbow) {
  const Link_Row row = Row({{"ra", 90}, {"Ri", 150}, {"La", 200}, {"Lb", 100}});
  const SizeConv_Result r = Buzai_SizeConv(Member(10001), row, 0);
  EXPECT_EQ(r.Member.CADLink_BuzaiCode, 10011);
  EXPECT_EQ(r.Member.Link_Size.Lx, 350);  // Ri + La
  EXPECT_EQ(r.Member.Link_Size.Ly, 250);  // Ri + Lb
  EXPECT_EQ(SizeConv_Row_Of(10011), 2);   // the elbow rules then run
  Link_Row bent = row;
  bent.Set("ra", 89.5);
  SizeConv_Install();
  const SizeConv_Result v = Buzai_SizeConv(Member(10001), bent, 0);
  EXPECT_EQ(v.Member.CADLink_BuzaiCode, 10001);
  EXPECT_EQ(SizeConv_Row_Of(10001), 3);
  // The variable-elbow rules ran: the legs from La and Lb, both radii Ri.
  EXPECT_EQ(v.Member.Link_Size.Lx, 200);
  EXPECT_EQ(v.Member.Link_Size.Ly, 100);
  EXPECT_EQ(v.Member.Link_Size.La, 150);
}

TEST(SizeConv, FamilySelection) {
  EXPECT_EQ(SizeConv_Row_Of(30010), 1);
  EXPECT_EQ(SizeConv_Row_Of(40004), 17);
  EXPECT_EQ(SizeConv_Row_Of(99950507), 24);
  EXPECT_EQ(SizeConv_Row_Of(12345), 0);
  EXPECT_EQ(SizeConv2_Row_Of(99950401), 4);
  EXPECT_EQ(SizeConv2_Row_Of(99950101), 0);  // a row-24 code the second reading does not hold
  EXPECT_EQ(SizeConv2_Row_Of(99950510), 0);
}

// The 9995 codes the second reading holds go there, not to their row's rules.
TEST(SizeConv, SecondReadingCodesSkipTheRowRules) {
  static int calls = 0;
  calls = 0;
  const Registered row24(24, [](SizeConv_Work& w) {
    ++calls;
    w.Plain_Read("Lx", w.S().Lx);
  });
  const SizeConv_Result hopper = Buzai_SizeConv(Member(99950101), Row({{"Lx", -70}}), 0);
  EXPECT_EQ(hopper.Member.Link_Size.Lx, -70);  // plain read, sign kept
  Buzai_SizeConv(Member(99950401), Row({}), 0);
  EXPECT_EQ(calls, 1);
  // A plain read of an empty column leaves the member as it was.
  const SizeConv_Result empty = Buzai_SizeConv(Member(99950101), Row({{"Lx", 120}, {"Ly", 5}}), 0);
  EXPECT_EQ(empty.Member.Link_Size.Lx, 120);
  SizeConv_Work w{Member(99950101), Row({}), 0, {}};
  w.S().Lx = 40;
  w.Plain_Read("Lx", w.S().Lx);
  EXPECT_EQ(w.S().Lx, 40);
}

TEST(SizeConv, CommonLastStep) {
  const struct {
    double code, ri, sb, ri_after, r3_after;
  } cases[] = {
      {50002, 200, 0, 150, 0},      // group 1: over 150 lowered by 50
      {50002, 150, 0, 150, 0},      // strictly over
      {50002, 150.5, 0, 100.5, 0},
      {50100, 400, 0, 400, 0},      // group 2 leaves it
      {40004, 160, 300, 110, 410},  // R3 = SB + the lowered Ri
      {40004, 100, 300, 100, 0},
      {10010101, 300, 0, 300, 0},
      {99950001, 220, 0, 220, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    Link_Size_Type s;
    s.Ri = c.ri;
    s.Ro = 75;
    s.SB = c.sb;
    Buzai_SizeConv_Last(s, c.code);
    EXPECT_EQ(s.Ri, c.ri_after);
    EXPECT_EQ(s.R3, c.r3_after);
    EXPECT_EQ(s.T3, c.ri_after);
    EXPECT_EQ(s.T4, 75);
  }
}

// A step without a defined value refuses the member instead of giving it sizes; the record read stays.
TEST(SizeConv, UndefinedStepsRefuseTheMember) {
  const Registered row20(20, [](SizeConv_Work& w) { w.S().La = SizeConv_Work::Div(w.S().WA, w.S().Lx); });
  Link_Member_Type m = Member(271201);
  m.Keitou_Name = "A";
  const SizeConv_Result zero = Buzai_SizeConv(m, Row({{"WA", 300}}), 1);
  EXPECT_TRUE(zero.Refused);
  EXPECT_EQ(zero.Member.Keitou_Name, "A");
  EXPECT_EQ(zero.Member.Link_Size.WA, 0);
  EXPECT_EQ(zero.Link_FureDir, 1);
  EXPECT_FALSE(Buzai_SizeConv(m, Row({{"WA", 300}, {"Lx", 100}}), 1).Refused);
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(Buzai_SizeConv(Member(30001), Row({{"WB", -inf}}), 0).Refused);
  // A NaN column is no value greater than 0: the member stays as it was.
  const SizeConv_Result nan = Buzai_SizeConv(Member(30001), Row({{"WB", std::nan("")}}), 0);
  EXPECT_FALSE(nan.Refused);
  EXPECT_EQ(nan.Member.Link_Size.WB, 0);
}

// Any member code, member fields and row, NaN, ±inf and empty columns included: the conversion returns,
// with finite sizes or a refusal.
TEST(SizeConv, SeededMutationsGiveFiniteSizesOrARefusal) {
  SizeConv_Install();
  std::mt19937 rng(3501);
  const auto codes = CADLink_Accepted_Codes();
  const double specials[] = {0, -0.0, 90, 150, 1e308, -1e308, std::nan(""), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
  const auto any = [&]() -> double {
    if (rng() % 3 == 0) return specials[rng() % std::size(specials)];
    return std::uniform_real_distribution<double>(-2000, 2000)(rng);
  };
  for (int run = 0; run < 3000; ++run) {
    Link_Member_Type m = Member(codes[rng() % codes.size()]);
    m.Buzai_Agari_Fg1 = rng() % 2 ? 3 : 0;
    m.Buzai_Agari_Fg2 = rng() % 2 ? 3 : 0;
    m.Buzai_Fure_Size1 = any();
    Link_Row row;
    for (int i = 0; i < Link_Conv_Column_Count; ++i)
      if (rng() % 4 != 0) row.At(i) = any();
    SCOPED_TRACE(m.CADLink_BuzaiCode);
    SizeConv_Result r;
    ASSERT_NO_THROW(r = Buzai_SizeConv(m, row, 0));
    if (r.Refused) continue;
    for (int k = 0; k < Link_Size_Count; ++k) ASSERT_TRUE(std::isfinite(Link_Size_At(r.Member.Link_Size, k))) << k;
  }
}

TEST(LinkSize, RecordOrder) {
  Link_Size_Type s;
  s.WA = 1;
  s.HA = 2;
  s.La = 3;
  s.Ri = 4;
  s.U24 = 5;
  s.ra = 6;
  s.T3 = 7;
  s.no = 8;
  const struct {
    int position;
    double value;
  } cases[] = {{0, 1}, {1, 2}, {12, 3}, {16, 4}, {24, 5}, {38, 6}, {49, 7}, {53, 8}};
  for (const auto& c : cases) EXPECT_EQ(Link_Size_At(s, c.position), c.value) << c.position;
  EXPECT_THROW(Link_Size_At(s, Link_Size_Count), vb::RuntimeError);
}

}  // namespace
}  // namespace mrx6
