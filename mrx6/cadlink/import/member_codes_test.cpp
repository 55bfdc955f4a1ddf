// The member codes: the shape texts the list shows, the joint of two ends and the standard-length rule.
#include "mrx6/cadlink/import/member_codes.h"

#include <gtest/gtest.h>

#include "mrx6/cadlink/cadlink_fixture.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/development/settings/nest_settings.h"

namespace mrx6 {
namespace {

class MemberCodesTest : public testing::CADLinkTest {
 protected:
  void SetUp() override {
    CADLinkTest::SetUp();
    CADLink_Settings.定尺変換 = 2;
    CADLink_Settings.共板 = {0, 1820, 1500, 1000, 0};
    CADLink_Settings.FG = {0, 1800, 0, 0, 0};
  }
};

TEST_F(MemberCodesTest, ShapeTextsByCode) {
  const struct {
    double code;
    const char* text;
  } cases[] = {
      {10018, "ｴﾙﾎﾞ"},
      {10008, "ｴﾙﾎﾞ(ﾊｺﾞｲﾀ)"},
      {50015, "T管(R指定)"},
      {99950703, "２又_R-R立ち上げ"},
      {99950801, "チャンバー(ボックス)"},
      {20002, "ハリマキ両R転送不可"},
      {99950211, "角度エルボ　Ｒ値不可"},
      {99950512, "T管Fイズ不可"},
      {30010, "定尺"},
      {12345, "転送不可"},
      {0, "転送不可"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Buzai_ShapeName(c.code, "", 0), c.text);
  }
}

// Every code the import takes is one the list can name, but for two that the shop's code table has no
// shape text for.
TEST_F(MemberCodesTest, EveryAcceptedCodeHasAShapeText) {
  EXPECT_EQ(CADLink_Accepted_Codes().size(), 126u);
  for (double code : CADLink_Accepted_Codes()) {
    SCOPED_TRACE(code);
    if (code == 50201 || code == 10050401)
      EXPECT_EQ(Buzai_ShapeName(code, "", 0), "転送不可");
    else
      EXPECT_NE(Buzai_ShapeName(code, "", 0), "転送不可");
  }
  EXPECT_FALSE(CADLink_Accepted(99950801));  // taken as 70002 before the filter asks
  EXPECT_TRUE(CADLink_Accepted(70002));
  EXPECT_FALSE(CADLink_Accepted(20002));
}

TEST_F(MemberCodesTest, JointOfTwoEnds) {
  const struct {
    int16_t a, b;
    const char* joint;
  } cases[] = {{1, 2, ""}, {2, 2, "FG"}, {1, 1, "FG"}, {4, 4, "共板"}, {3, 3, ""}, {0, 0, ""}, {4, 2, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + "/" + std::to_string(c.b));
    std::string text = "x";
    Buzai_JointKind(text, c.a, c.b);
    EXPECT_EQ(text, c.joint);
  }
}

// A short straight duct of a standard length of its joint is listed as 定尺.
TEST_F(MemberCodesTest, StandardLengthOfAShortDuct) {
  EXPECT_EQ(Buzai_ShapeName(30001, "共板", 1000), "定尺");  // 共板3
  EXPECT_EQ(Buzai_ShapeName(30001, "FG", 1800), "定尺");
  EXPECT_EQ(Buzai_ShapeName(30001, "FG", 1000), "短管");    // a 共板 length, not an FG one
  EXPECT_EQ(Buzai_ShapeName(30001, "", 1000), "短管");      // ends 4 and 2: no common joint
  EXPECT_EQ(Buzai_ShapeName(30001, "共板", 1000.0001), "短管");
  EXPECT_EQ(Buzai_ShapeName(30001, "共板", 0), "短管");     // an unused place is no length
  EXPECT_EQ(Buzai_ShapeName(30002, "共板", 1000), "ﾎｯﾊﾟｰ");  // only the short duct
  CADLink_Settings.定尺変換 = 1;
  EXPECT_EQ(Buzai_ShapeName(30001, "共板", 1000), "短管");
}

TEST_F(MemberCodesTest, TheImportedDuctIsRenamed) {
  Link_Member.Windward_Shape_Fg1 = 4;
  Link_Member.Windward_Shape_Fg2 = 4;
  Link_Size.La = 1500;
  Shape_Name = "短管";
  Buzai_TeisyakuSet();
  EXPECT_EQ(Shape_Name, "定尺");
  Shape_Name = "短管";
  Link_Member.Windward_Shape_Fg2 = 1;
  Buzai_TeisyakuSet();
  EXPECT_EQ(Shape_Name, "短管");
}

}  // namespace
}  // namespace mrx6
