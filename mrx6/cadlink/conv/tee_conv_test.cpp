// The square-to-round, T-pipe, cross-pipe and hopper rows of the conversion, of the first, the later and
// the eight-digit codes; empty length and offset columns keep the first step's value.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "mrx6/cadlink/conv/conv_fixture.h"

namespace mrx6 {
namespace {

class TeeConvTest : public testing::ConvTest {
 protected:
  static SizeConv_Result Run(double code, std::initializer_list<std::pair<const char*, double>> columns) {
    Link_Member_Type m;
    m.CADLink_BuzaiCode = code;
    m.Windward_Shape_Fg2 = 4;
    return Convert(m, columns);
  }
  static Link_Size_Type Sizes(double code, std::initializer_list<std::pair<const char*, double>> columns) {
    const SizeConv_Result r = Run(code, columns);
    EXPECT_FALSE(r.Refused) << code;
    return r.Member.Link_Size;
  }
};

TEST_F(TeeConvTest, SquareToRound) {
  const struct {
    double code;
    bool has_length;
    double la, l1, ri;
  } cases[] = {
      {80001, true, 350, 50, 300},     // La 400 − Nb 50; Ri the round end's diameter
      {60111, true, 350, 50, 300},
      {80001, false, -50, 50, 300},    // no length column: 0 − 50
      {10080101, true, 350, 50, 250},  // the radius column, the diameter not read
      {99910201, true, 350, 50, 250},
      {99950401, true, 400, 50, 120},  // R1, and the length not reduced
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const Link_Size_Type s = c.has_length
                                 ? Sizes(c.code, {{"Db", 300}, {"Nb", 50}, {"La", 400}, {"Ri", 250}, {"R1", 120}})
                                 : Sizes(c.code, {{"Db", 300}, {"Nb", 50}, {"Ri", 250}, {"R1", 120}});
    EXPECT_EQ(s.La, c.la);
    EXPECT_EQ(s.L1, c.l1);
    EXPECT_EQ(s.Ri, c.ri);
  }
  // The radius is reset before it is read: a negative column gives 0, not the first step's absolute value.
  EXPECT_EQ(Sizes(10080101, {{"Ri", -100}, {"La", 800}, {"Nb", 150}}).Ri, 0);
  EXPECT_EQ(Sizes(10080101, {{"Ri", -100}, {"La", 800}, {"Nb", 150}}).La, 650);
  EXPECT_EQ(Sizes(80001, {{"Ri", 250}}).Ri, 0);
  EXPECT_EQ(Sizes(99910201, {{"La", 800}}).La, 800);  // no Nb: nothing taken off
}

TEST_F(TeeConvTest, TeesByTheirBranchLegs) {
  const Link_Size_Type s = Sizes(50004, {{"WA", 300}, {"WB", 500}, {"WC", 400}, {"x1", 200}, {"y1", -150}, {"x2", 100},
                                         {"y2", 250}, {"R1", 80}, {"R2", 90}});
  EXPECT_EQ(s.WC, 300);  // the CAD's end A is the branch
  EXPECT_EQ(s.WA, 500);
  EXPECT_EQ(s.WB, 400);
  EXPECT_EQ(s.Lx, 200);
  EXPECT_EQ(s.La, 150);  // absolute
  EXPECT_EQ(s.Ly, 100);
  EXPECT_EQ(s.Lb, 250);
  EXPECT_EQ(s.Lc, 700);  // 250 + 150 + 300
  EXPECT_EQ(s.Ri, 150);  // min(200, 150)
  EXPECT_EQ(s.Ro, 100);  // min(100, 250)
  const Link_Size_Type r = Sizes(50015, {{"WA", 300}, {"x1", 200}, {"y1", -150}, {"R1", 80}, {"R2", 90}});
  EXPECT_EQ(r.Ri, 80);
  EXPECT_EQ(r.Ro, 90);
}

TEST_F(TeeConvTest, TeesWithStraightSides) {
  for (double code : {50018.0, 50017.0}) {
    SCOPED_TRACE(code);
    const Link_Size_Type s =
        Sizes(code, {{"WA", 300}, {"WB", 400}, {"WC", 500}, {"Lc", 1000}, {"La", 2000}, {"Lb", -600}, {"R1", 120}});
    EXPECT_EQ(s.WB, 300);
    EXPECT_EQ(s.WC, 400);
    EXPECT_EQ(s.WA, 500);
    EXPECT_EQ(s.Lx, 750);   // 1000 − 500 / 2
    EXPECT_EQ(s.Ly, 850);   // 1000 − 300 / 2
    EXPECT_EQ(s.Lc, 2000);
    EXPECT_EQ(s.Lb, 400);   // |−600| − 400 / 2
    EXPECT_EQ(s.Ro, 120);
    EXPECT_EQ(s.La, 1200);  // 2000 − (400 + 400)
  }
  const Link_Size_Type e = Sizes(50018, {{"WA", 300}, {"WB", 400}, {"WC", 500}, {"La", 2000}});
  EXPECT_EQ(e.Lx, 0);  // no Lc column: no legs
  EXPECT_EQ(e.Lb, 0);
  EXPECT_EQ(e.La, 1600);
}

TEST_F(TeeConvTest, LaterAndEightDigitTees) {
  const auto row = std::initializer_list<std::pair<const char*, double>>{
      {"WA", 600}, {"WB", 400}, {"WC", 300}, {"y1", -500}, {"y2", 700}, {"L2", -50}, {"Ri", 40}, {"Ro", 90}};
  for (double code : {10050501.0, 10050701.0, 10050601.0}) {
    SCOPED_TRACE(code);
    const Link_Size_Type s = Sizes(code, row);
    EXPECT_EQ(s.WB, 600);
    EXPECT_EQ(s.WC, 400);
    EXPECT_EQ(s.WA, 300);
    EXPECT_EQ(s.La, 500);
    EXPECT_EQ(s.Lb, 700);
    EXPECT_EQ(s.Lc, 1600);  // 700 + 500 + 400
    EXPECT_EQ(s.Ri, 0);
    EXPECT_EQ(s.Ro, code == 10050701 ? 0 : 90);
    EXPECT_EQ(s.L2, code == 10050601 ? 0 : 50);
  }
  const Link_Size_Type t = Sizes(99910301, {{"La", -600}, {"Lb", 200}, {"WC", 300}, {"Ri", -70}});
  EXPECT_EQ(t.La, 600);
  EXPECT_EQ(t.Lc, 1100);  // 200 + 600 + 300
  EXPECT_EQ(t.Ri, 70);
  const Link_Size_Type r = Sizes(99950505, {{"R1", -150}, {"R2", 0}, {"Ro", 80}, {"L1", -20}, {"La", 100}, {"WC", 50}});
  EXPECT_EQ(r.Ri, 150);
  EXPECT_EQ(r.Ro, 80);  // R2 0: the first step's
  EXPECT_EQ(r.L1, 20);
  EXPECT_EQ(r.Lc, 150);
}

TEST_F(TeeConvTest, FirstTeeAndCrossPipes) {
  const Link_Size_Type t = Sizes(50302, {{"La", 300}, {"Lb", 400}, {"WC", 250}, {"NA", 150}});
  EXPECT_EQ(t.Lc, 950);  // 400 + 300 + 250
  EXPECT_EQ(t.L1, 150);
  EXPECT_EQ(t.NA, 0);
  const Link_Size_Type n = Sizes(50301, {{"NA", -20}});
  EXPECT_EQ(n.L1, 0);
  EXPECT_EQ(n.NA, 0);

  const Link_Size_Type x = Sizes(111001, {{"Ri", 200}, {"Ro", 300}, {"HA", 250}, {"HB", 400}, {"Lx", 100}, {"Ly", -40}});
  EXPECT_EQ(x.L1, 200);
  EXPECT_EQ(x.R3, 300);
  EXPECT_EQ(x.L3, 300);
  EXPECT_EQ(x.HB, 250);
  EXPECT_EQ(x.HC, 250);
  EXPECT_EQ(x.Ro, 0);
  EXPECT_EQ(x.R4, 0);
  EXPECT_EQ(x.LX1, 100);
  EXPECT_EQ(x.LY1, 0);  // the first step left Ly 0
  EXPECT_EQ(Sizes(111002, {{"Ri", 200}}).L3, 0);
  EXPECT_EQ(Sizes(111003, {{"Ld", 1500}, {"Lc", 600}, {"WC", 350}}).Ld, 550);
  EXPECT_EQ(Sizes(111003, {{"Ld", -1500}, {"Lc", 600}, {"WC", 350}}).Ld, -2450);  // the sign kept
  EXPECT_EQ(Sizes(111003, {{"Lc", 600}, {"WC", 350}}).Ld, 0);  // no length column: not refused
}

TEST_F(TeeConvTest, CrossPipes) {
  const Link_Size_Type s = Sizes(40006, {{"WA", 500}, {"WB", 300}, {"WD", 400}, {"HA", 250}, {"Lc", 600}, {"La", 1200},
                                         {"Lb", 900}, {"Le", 800}, {"Ld", 700}, {"R1", 70}, {"R2", 60}, {"x1", 11},
                                         {"x2", 12}});
  EXPECT_EQ(s.WB, 400);
  EXPECT_EQ(s.WC, 300);
  EXPECT_EQ(s.WD, 500);  // end D as wide as end A
  EXPECT_EQ(s.La, 400);  // 600 − 400 / 2
  EXPECT_EQ(s.Lb, 400);  // 1200 − 400 − 400
  EXPECT_EQ(s.Lc, 750);  // 900 − 300 / 2
  EXPECT_EQ(s.Lx, 550);  // 800 − 500 / 2
  EXPECT_EQ(s.Ly, 450);
  EXPECT_EQ(s.Ld, 150);  // 1200 − 300 − 750
  EXPECT_EQ(s.R3, 70);
  EXPECT_EQ(s.Ri, 60);
  EXPECT_EQ(s.L3, 11);
  EXPECT_EQ(s.L1, 12);
  EXPECT_EQ(s.HB, 250);
  EXPECT_EQ(s.HC, 250);
  EXPECT_EQ(s.Ro, 0);
  EXPECT_EQ(s.R4, 0);
  EXPECT_EQ(s.LX1, 550);
  EXPECT_EQ(s.LY1, 450);
  // No length column La: the last part keeps the first step's Ld, and the run goes on.
  EXPECT_EQ(Sizes(40005, {{"WA", 500}, {"WD", 400}, {"Lc", 600}, {"Ld", 700}}).Ld, 700);

  const auto later = std::initializer_list<std::pair<const char*, double>>{
      {"WA", 500}, {"WB", 300}, {"WC", 400}, {"WD", 200}, {"HA", 250}, {"Lc", 1000}, {"La", 2000}, {"Lb", 900},
      {"Le", 800}, {"Ld", 700}};
  for (double code : {10040201.0, 10040301.0, 10040401.0}) {
    SCOPED_TRACE(code);
    const Link_Size_Type c = Sizes(code, later);
    EXPECT_EQ(c.WB, 200);
    EXPECT_EQ(c.WC, 300);
    EXPECT_EQ(c.WD, 400);
    EXPECT_EQ(c.La, 900);  // 1000 − 200 / 2
    EXPECT_EQ(c.Lb, 900);  // 2000 − 200 − 900
    EXPECT_EQ(c.Lc, 750);  // 900 − 300 / 2
    EXPECT_EQ(c.Lx, 550);
    EXPECT_EQ(c.Ly, 450);
    EXPECT_EQ(c.Ld, 950);  // 2000 − 300 − 750
    EXPECT_EQ(c.LX1, 550);
    EXPECT_EQ(c.LY1, 450);
    EXPECT_EQ(c.HC, 250);
  }
  // Column Lc empty: La keeps the first step's 2000, so Lb = 2000 − 200 − 2000.
  EXPECT_EQ(Sizes(10040301, {{"WA", 500}, {"WB", 300}, {"WC", 400}, {"WD", 200}, {"La", 2000}, {"Lb", 900}}).Lb, -200);
}

TEST_F(TeeConvTest, Hoppers) {
  const SizeConv_Result p = Run(10070101, {{"Lb", 300}, {"NA", 250}});
  EXPECT_EQ(p.Member.Link_Size.Nb, 300);
  EXPECT_EQ(p.Member.Link_Size.NA, 0);
  EXPECT_EQ(p.Member.Windward_Shape_Fg2, 100);  // end 2 wraps round
  for (double code : {99950101.0, 99950103.0}) {
    SCOPED_TRACE(code);
    const Link_Size_Type s = Sizes(code, {{"Lx", -70}, {"Ly", 40}});
    EXPECT_EQ(s.Lx, -70);  // the sign kept
    EXPECT_EQ(s.Ly, 40);
    const Link_Size_Type e = Sizes(code, {{"Lx", 90}});
    EXPECT_EQ(e.Lx, 90);
    EXPECT_EQ(e.Ly, 0);  // an empty offset keeps the first step's
  }
}

}  // namespace
}  // namespace mrx6
