#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nest/nesting/nesting_test_fixture.h"
#include "nest/shell/progress_form.h"
#include "platform/dialogs/msgbox.h"
#include "platform/forms/runtime.h"

namespace nest {
namespace {

using testing::NestingTest;

// Five copies of 500 x 250 (a 489 x 239 piece plus the 10 mm margin and 1 mm) on a usable 1000 x 500.
// Upright, four fill the first sheet and the fifth needs 500 mm of a second: 1500 in all. Turned, the
// four stand side by side at 250 mm and the fifth takes 250: 1250, kept as more than 5 mm shorter. The
// narrowest-width copies are 249 x 499 (no extra millimetre): 996 + 249 = 1245, only 5 mm shorter and
// so not kept; the standing pass gives 1250 again, of the same area, and is not kept either.
constexpr const char* kTurnedFive =
    "sheet used 1000 x 500, 4 copies\n"
    "  copy 1 piece 1 at 0,0 angle 90\n"
    "  copy 2 piece 1 at 250,0 angle 90\n"
    "  copy 3 piece 1 at 500,0 angle 90\n"
    "  copy 4 piece 1 at 750,0 angle 90\n";
constexpr const char* kTurnedFiveSecond =
    "sheet used 250 x 500, 1 copies\n"
    "  copy 5 piece 1 at 0,0 angle 90\n";

class PassesTest : public NestingTest {
 protected:
  T_DuctPartsDataClass* FivePieces() {
    SetSheet(1010, 510, 10);
    T_DuctPartsDataClass* p = AddPiece(AddHeader(), 1, 489, 239, 239, 489, 90);
    p->Remaining = 5;
    Load(p, 5);
    return p;
  }
  void SetMethod(bool standard) {
    machine.Record().SetFlag(machine_offset::NestingStandard, standard);
    machine.Record().SetFlag(machine_offset::NestingSameDirection, !standard);
  }
};

TEST_F(PassesTest, BestPassIsTheShortestByMoreThanFiveMillimetres) {
  FivePieces();
  engine->Run();
  ASSERT_EQ(delivered.size(), 2u);
  EXPECT_EQ(delivered[0], kTurnedFive);
  EXPECT_EQ(delivered[1], kTurnedFiveSecond);
  EXPECT_EQ(engine->BestLength, 1250);
  EXPECT_EQ(engine->BestArea, 1000 * 500 + 250 * 500);
  EXPECT_EQ(engine->MinUnplaced, 0);
  EXPECT_EQ(frmProgress->ProgressBar_Sub.Max, 750);
  EXPECT_EQ(frmProgress->ProgressBar_Sub.Position, 376);

  // The same parts and settings give the same sheets again.
  const std::vector<std::string> first = delivered;
  delivered.clear();
  engine->ResetAll();
  SetSheet(1010, 510, 10);
  T_DuctPartsDataClass* p = parts.Slots[1];
  p->Remaining = 5;
  p->Placed = 0;
  Load(p, 5);
  engine->Run();
  EXPECT_EQ(delivered, first);
}

TEST_F(PassesTest, ScoringKeepsAPassOnlyWhenClearlyBetter) {
  SetSheet(1010, 510, 10);
  struct Case {
    int32_t length, area, unplaced;
    bool kept;
  };
  const Case cases[] = {
      {2996, 4000000, 0, false},  // 4 mm shorter: not enough
      {2995, 4000000, 0, false},  // exactly 5 mm shorter: not enough
      {2994, 6000000, 0, true},   // 6 mm shorter wins whatever its area
      {3000, 4900000, 0, true},   // as long and smaller
      {3000, 5000000, 0, false},  // as long and as large
      {3001, 1000000, 0, false},
      {1000, 1000000, 1, false},  // a pass that left a copy out never counts
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.length << " / " << k.area);
    engine->ResetSheets();
    engine->BestLength = 3000;
    engine->BestArea = 5000000;
    engine->MinUnplaced = 9999;
    ASSERT_FALSE(engine->NewSheet());
    T_AntSheetClass* sheet = engine->CurrentSheet;
    engine->PassLength = k.length;
    engine->PassArea = k.area;
    EXPECT_EQ(engine->Evaluate(k.unplaced), k.kept);
    EXPECT_EQ(sheet->UseState, k.kept ? 2 : 0);
    EXPECT_EQ(engine->BestLength, k.kept ? k.length : 3000);
    EXPECT_EQ(engine->MinUnplaced, k.unplaced);
  }
}

class CancelOnEvents : public vb::FormsHost {
 public:
  void DoEvents() override { NestingCancel = true; }
};

TEST_F(PassesTest, CancelGivesEveryPieceBackAndDeliversNothing) {
  T_DuctPartsDataClass* p = FivePieces();
  EXPECT_EQ(p->Remaining, 0);
  CancelOnEvents host;
  vb::SetFormsHost(&host);
  engine->Run();
  vb::SetFormsHost(nullptr);
  EXPECT_TRUE(NestingCancel);
  EXPECT_TRUE(delivered.empty());
  EXPECT_EQ(p->Remaining, 5);
  EXPECT_EQ(p->Placed, 0);
  EXPECT_EQ(frmProgress->ProgressBar_Sub.Position, 2);
}

TEST_F(PassesTest, APieceThatNeverFitsGivesEveryPieceBack) {
  SetMethod(false);
  SetSheet(1010, 510, 10);
  T_DuctPartsHeaderDataClass* h = AddHeader();
  T_DuctPartsDataClass* tall = AddPiece(h, 1, 300, 600, 300, 600, 0);  // 311 x 611 upright only
  T_DuctPartsDataClass* small = AddPiece(h, 2, 100, 100);
  Load(tall);
  Load(small);
  dialogs.Answer(vb::vbOK, "すべての部品が、配置されませんでした。");
  engine->Run();
  EXPECT_TRUE(delivered.empty());
  EXPECT_EQ(tall->Remaining, 1);
  EXPECT_EQ(tall->Placed, 0);
  EXPECT_EQ(small->Remaining, 1);
  EXPECT_EQ(small->Placed, 0);
  EXPECT_EQ(engine->MinUnplaced, 1);
  // One pass pair for each of 125 combinations after the first position.
  EXPECT_EQ(frmProgress->ProgressBar_Sub.Position, 126);
}

TEST_F(PassesTest, TooFewFreeSheetSlotsDeliversNothing) {
  T_DuctPartsDataClass* p = FivePieces();
  free_sheets = 1;
  dialogs.Answer(vb::vbOK, "シートの上限を超えたので、ネスティングを中止します。");
  engine->Run();
  EXPECT_TRUE(delivered.empty());
  EXPECT_EQ(p->Remaining, 5);
  EXPECT_EQ(p->Placed, 0);
}

TEST_F(PassesTest, StandingPassIsSkippedWhenAnUprightCopyIsTooTall) {
  SetSheet(1010, 510, 10);
  // 600 x 300 becomes 611 x 311, stands 311 x 611: taller than 500, so only the lying passes count.
  T_DuctPartsDataClass* p = AddPiece(AddHeader(), 1, 600, 300, 300, 600, 90);
  Load(p);
  engine->Run();
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0], "sheet used 611 x 311, 1 copies\n  copy 1 piece 1 at 0,0 angle 0\n");
  engine->UnplaceAll();
  engine->StandAll();
  EXPECT_TRUE(engine->AnyTooTall());
}

// A group whose kinds all have quantity 0 loads no copy: each method (and the standing pass after the
// standard one) nests it to nothing, without a sheet or a box, and the engine nests the next group as ever.
TEST_F(PassesTest, AGroupWithNoCopyLoadedNestsToNothing) {
  const struct {
    const char* name;
    bool standard, standing;
  } methods[] = {{"standard", true, false}, {"standard and standing", true, true}, {"same direction", false, false}};
  for (const auto& m : methods) {
    SCOPED_TRACE(m.name);
    engine->ResetAll();
    delivered.clear();
    SetMethod(m.standard);
    machine.Record().SetFlag(machine_offset::NestingStanding, m.standing);
    SetSheet(1010, 510, 10);
    T_DuctPartsHeaderDataClass* h = AddHeader();
    h->Quantity = 0;
    T_DuctPartsDataClass* p = AddPiece(h, 1, 489, 239);
    p->Remaining = 0;
    Load(p, p->Remaining);
    engine->Run();
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(engine->MinUnplaced, 0);
    EXPECT_EQ(p->Placed, 0);
    EXPECT_EQ(p->Remaining, 0);

    // The next group, five copies, nests on the same engine: four on the first sheet, one on a second.
    engine->ResetAll();
    SetSheet(1010, 510, 10);
    T_DuctPartsDataClass* five = AddPiece(AddHeader(), 1, 489, 239, 239, 489, 90);
    five->Remaining = 5;
    Load(five, 5);
    engine->Run();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(five->Remaining, 0);
  }
}

}  // namespace
}  // namespace nest
