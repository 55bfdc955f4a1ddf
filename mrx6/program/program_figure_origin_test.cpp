#include "mrx6/sketch/figure_origin.h"

#include <vector>

#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/catalogue_fixture.h"
#include "mrx6/program/shape_rows_fixture.h"
#include "mrx6/sketch/figure_test_fixture.h"

namespace mrx6 {
namespace {

using testing::FigureTest;

class Origin : public testing::With_Shape_Rows<testing::FigureTest> {
 protected:
  void SetUp() override {
    With_Shape_Rows::SetUp();
    Figure_Base_X = 2000;
    Figure_Base_Y = 5000;
    Print_Base_X = 1250;
    Print_Base_Y = 7000;
  }
  // The origin placed for a shape, as an offset from the base of the mode.
  static std::pair<double, double> Offset(const char* shape) {
    Shape_Name = shape;
    Figure_Origin_X = -1;
    Figure_Origin_Y = -1;
    Figure_Origin(0);
    if (Print_Mode == "True") return {Figure_Origin_X - Print_Base_X, Figure_Origin_Y - Print_Base_Y};
    return {Figure_Origin_X - Figure_Base_X, Figure_Origin_Y - Figure_Base_Y};
  }
};

using Offsets = std::pair<double, double>;

TEST_F(Origin, EntryFormOffsetsPerShape) {
  Shape_Name = "ｴﾙﾎﾞ";
  Figure_Origin(0);
  EXPECT_EQ(Figure_Origin_X, 2300);
  EXPECT_EQ(Figure_Origin_Y, 4400);

  const struct {
    const char* shape;
    Offsets expected;
  } cases[] = {
      {"定尺", {0, 0}},
      {"丸Oﾋﾟﾝｷｰ", {0, 0}},
      {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", {0, -500}},
      {"ﾄﾞﾚﾝRR", {300, -1700}},
      {"ﾌｰﾄﾞ箱形", {0, 1000}},
      {"丸FG", {1000, 300}},
      {"丸両角度短管", {500, -800}},
      {"T管", {0, -500}},
      {"ｸﾛｽ管", {600, -500}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    EXPECT_EQ(Offset(c.shape), c.expected);
  }

  // The inner-TFD face figure stands 2000 right, unless the opening entry lays out its faces.
  UtiTomoMen_Kaikou = 0;
  EXPECT_EQ(Offset("内共板面指定"), Offsets(2000, 0));
  UtiTomoMen_Kaikou = 1;
  EXPECT_EQ(Offset("内共板面指定"), Offsets(0, 0));
}

TEST_F(Origin, LeftAloneWithoutARule) {
  Figure_Origin_X = 123;
  Figure_Origin_Y = 456;
  Shape_Name = "角ﾌﾞﾛｯｸ_直管";  // block figures set their own origin
  Figure_Origin(0);
  EXPECT_EQ(Figure_Origin_X, 123);
  EXPECT_EQ(Figure_Origin_Y, 456);
  Shape_Name = "ｴﾙﾎﾞ";
  Print_Mode = "";  // after a report run, before an entry form sets "False"
  Figure_Origin(0);
  EXPECT_EQ(Figure_Origin_X, 123);
  EXPECT_EQ(Figure_Origin_Y, 456);
}

TEST_F(Origin, PrintedOffsetsThatDependOnTheItem) {
  Print_Mode = "True";
  EXPECT_EQ(Offset("ｴﾙﾎﾞ"), Offsets(0, -150));
  EXPECT_EQ(Offset("ﾎｯﾊﾟｰ"), Offsets(-280, 15));

  Muki_LR = "左";
  const struct {
    double ps0;
    double dx;
  } left[] = {{300, 500}, {301, 0}, {1000, 0}, {1001, -100}};
  for (const auto& c : left) {
    SCOPED_TRACE(c.ps0);
    Print_Size[0] = c.ps0;
    EXPECT_EQ(Offset("２又_R-S"), Offsets(c.dx, 20));
  }
  Muki_LR = "右";
  Print_Size[0] = 700;
  EXPECT_EQ(Offset("２又_R-S"), Offsets(-150, 20));

  Print_Size[15] = 999;
  EXPECT_EQ(Offset("ﾊﾘﾏｷ_両角"), Offsets(-300, 350));
  Print_Size[15] = 1000;
  EXPECT_EQ(Offset("ﾊﾘﾏｷ_両角"), Offsets(-500, 350));

  Print_Size[2] = 300;
  EXPECT_EQ(Offset("ﾎｯﾊﾟｰR"), Offsets(-100, -150));
  Print_Size[2] = 301;
  EXPECT_EQ(Offset("ﾎｯﾊﾟｰR"), Offsets(-100, -50));

  Print_Size[0] = 200;
  Print_Size[38] = 45;
  EXPECT_EQ(Offset("３又"), Offsets(120, 70));
  Print_Size[38] = 90;
  EXPECT_EQ(Offset("３又"), Offsets(160, 50));
  EXPECT_EQ(Offset("２又_KR-KR"), Offsets(250, -100));
  Muki_LR = "左";
  EXPECT_EQ(Offset("２又_KR-S"), Offsets(450, 20));
  Print_Size[38] = 60;
  EXPECT_EQ(Offset("２又_R-C"), Offsets(100, 20));
}

// Printed shapes without an origin of their own used to keep the previous item's: the next sheet's
// sketch then stood wherever the item before it had put it. Every printed item now gets its own.
TEST_F(Origin, PrintedItemNeverInheritsThePreviousOrigin) {
  Print_Mode = "True";
  Shape_Name = "広角ｴﾙﾎﾞ";
  Figure_Origin(0);  // (-500, -400) from the base
  EXPECT_EQ(Offset("T管"), Offsets(-100, -100));      // as the T family
  EXPECT_EQ(Offset("ｸﾛｽ管"), Offsets(0, -200));       // as the cross family
  EXPECT_EQ(Offset("ﾃｰﾊﾟｰｴﾙﾎﾞ"), Offsets(0, 0));       // no offset: the sheet's base
  Print_Size[0] = 200;
  Print_Size[38] = 100;
  EXPECT_EQ(Offset("３又"), Offsets(120, 70));        // an angle other than 90 as a sloped branch
  Muki_LR = "";
  EXPECT_EQ(Offset("２又_R-S"), Offsets(500, 20));     // no side: as "左"
}

// A shape's origin is its descriptor's: with the elbow's and the hopper's families left out of the
// catalogue the entry form leaves an elbow's origin where it stands and a printed round-cornered hopper
// stands at the sheet's base; registered again, the elbow stands 300 right and 600 up of the entry form's
// base and the hopper's stored size 2 of 300 puts it 100 left and 150 up of the sheet's.
TEST_F(Origin, TheShapesDescriptorRowPlacesItsSketch) {
  const std::vector<Shape_Family> without = testing::Catalogue_Without({"elbow", "hopper"});
  for (const bool registered : {false, true}) {
    SCOPED_TRACE(registered);
    Register_Shape_Families(registered ? MRX6_Catalogue() : std::span<const Shape_Family>(without));
    Print_Mode = "False";
    EXPECT_EQ(Offset("ｴﾙﾎﾞ"), registered ? Offsets(300, -600) : Offsets(-1 - 2000, -1 - 5000));
    Print_Mode = "True";
    Print_Size[2] = 300;
    EXPECT_EQ(Offset("ﾎｯﾊﾟｰR"), registered ? Offsets(-100, -150) : Offsets(0, 0));
  }
}

}  // namespace
}  // namespace mrx6
