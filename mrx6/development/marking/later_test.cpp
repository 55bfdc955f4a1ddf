/*
 * Checks the marking texts that the builders of several duct and box shapes give for one part,
 * plate by plate. Each case sets the global sizes, directions and division settings, calls the
 * builder and compares the whole list of texts with the expected one, so a plate too many, a plate
 * missing or a changed number fails. Unless a test sets other sizes, the expected positions rest
 * on W 400, H 200 and S2 300, and the part label is 12. The last test runs two builders through to
 * the stored record and reads line lengths and full-width characters from there.
 */
#include "mrx6/development/marking/later.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/development/marking/texts_fixture.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/core/elbow_state.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/shell/spec_refresh.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace {

// End 2 has a straight run of 50 and a flange return of 5; the neck ear is 20 and S9 = 15, S3 = 250.
// Top and bottom at S2/2 + S9 = 165, 50 + 5 up; end plates on the neck at 20 + 250/2 = 145, 5 up; the
// second piece of a divided end plate at H/2 + 8 = 108, 55 up.
TEST_F(Marking_Later_Test, SilencerElbowInOnePieceByDirectionAndDivision) {
  // Half of S3 plus the neck ear of 20 gives the end plates' 145. H stays 200, so the 108 of a
  // second piece shows that it is centred on H and not on S3.
  Tenkai_Size[3] = 250;
  Tenkai_Size[9] = 15;
  // The straight run and the flange return add up to the 55 of the top and bottom; the first end
  // plate pieces rise by the return alone, 5.
  TyokuSun_W2 = 50;
  FG_Siro[2].FG_Kaesi = 5;
  Sirent_NeckEar = 20;
  const Marking_Texts tenchi = {{1, Later_WH, "12-T", 165, 55, 0}, {2, Later_WH, "12-B", 165, 55, 0}};
  // Puts the top and bottom in front of the end plates. With tb false they are left out, but the
  // end plates still count from 3: a plate keeps its number when the ones before it are absent.
  auto with = [&](const Marking_Texts& rest, bool tb = true) {
    Marking_Texts all = tb ? tenchi : Marking_Texts{};
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  // The direction and division are globals, so they must be set when the case runs. Setting them
  // while the table is being built would leave every case with the values of the last row.
  auto case_of = [](const char* dir, int16_t div) {
    // Captured by value, because the inner lambda outlives the call to case_of that made it;
    // references to the parameters would dangle.
    return [dir, div] {
      Muki_LR = dir;
      TumaIta_Bunkatu = div;
      return SirentE_Texts();
    };
  };
  // The direction decides which end plate is divided: left divides R, right divides L. The two
  // pieces take numbers 3 and 4 and push the whole plate to 5, while an undivided pair is L 3 and
  // R 4.
  Check({
      {"left, end plate whole", case_of("左", 1), with({{3, Later_HW, "12-L", 145, 5, 0}, {4, Later_HW, "12-R", 145, 5, 0}})},
      {"left, end plate in two: the pieces take the right letter", case_of("左", 2),
       with({{3, Later_HW, "12-R1", 145, 5, 0}, {4, Later_HW, "12-R2", 108, 55, 0}, {5, Later_HW, "12-L", 145, 5, 0}})},
      {"right, end plate in two: the pieces take the left letter", case_of("右", 2),
       with({{3, Later_HW, "12-L1", 145, 5, 0}, {4, Later_HW, "12-L2", 108, 55, 0}, {5, Later_HW, "12-R", 145, 5, 0}})},
      {"no direction: end plates only", case_of("", 1),
       with({{3, Later_HW, "12-L", 145, 5, 0}, {4, Later_HW, "12-R", 145, 5, 0}}, false)},
      {"no direction, division 2: nothing", case_of("", 2), {}},
      {"division 3: top and bottom only", case_of("右", 3), tenchi},
  });
}

// Piece 1 below end 1's flange margin 30: W/2 = 200, H/2 + 7 = 107. Piece 2 below end 2's 35: S2/2 = 150,
// S3/2 + 7 = 137, in either direction.
TEST_F(Marking_Later_Test, SilencerElbowPiecesSitBelowTheirOwnFlange) {
  // S3 differs from H 200 so that the two ends can be told apart: side plates at 200/2 + 7 = 107
  // belong to piece 1, those at 260/2 + 7 = 137 to piece 2.
  Tenkai_Size[3] = 260;
  FG_Siro[1].FG_W = 30;
  FG_Siro[2].FG_W = 35;
  // The shift is fixed at 7 and reaches the side plates alone: the top and bottom of piece 1 stay
  // at 200, while its sides move from 100 to 107.
  auto piece = [](const char* dir, int16_t p) {
    return [dir, p] {
      Muki_LR = dir;
      return SirentE_Bun_Texts(p, 7);
    };
  };
  // One expected list serves both directions, which pins down that left and right make no
  // difference to piece 2.
  const Marking_Texts second = {{1, Later_WH, "12-T", 150, -35, 0}, {2, Later_WH, "12-B", 150, -35, 0},
                                {3, Later_HW, "12-L", 137, -35, 0}, {4, Later_HW, "12-R", 137, -35, 0}};
  // An empty direction drops plates 1 and 2 without renumbering the sides. For piece 3 neither a
  // height nor a flange margin applies, so the sides stand at 0/2 + 7 = 7 across and 0 up.
  Check({
      {"piece 1", piece("右", 1),
       {{1, Later_WH, "12-T", 200, -30, 0}, {2, Later_WH, "12-B", 200, -30, 0},
        {3, Later_HW, "12-L", 107, -30, 0}, {4, Later_HW, "12-R", 107, -30, 0}}},
      {"piece 2, left", piece("左", 2), second},
      {"piece 2, right", piece("右", 2), second},
      {"no direction: side plates only", piece("", 2), {{3, Later_HW, "12-L", 137, -35, 0}, {4, Later_HW, "12-R", 137, -35, 0}}},
      {"piece 3: no sizes, only the shift", piece("", 3), {{3, Later_HW, "12-L", 7, 0, 0}, {4, Later_HW, "12-R", 7, 0, 0}}},
  });
}

// S8 = -50 leans toward the narrower end 2: flanged stubs at 200 + 50; S52 = 20 moves their sides.
TEST_F(Marking_Later_Test, FixtureStubsByShapeAndPlateTaking) {
  // Negative on purpose: the expected 250 is 200 plus the amount of the lean, so a builder that
  // added the signed value would give 150.
  Tenkai_Size[8] = -50;
  // Moves the sides of the flanged stubs from 100 to 120; the unflanged stub in four plates has
  // its sides at 100, without this shift.
  Tenkai_Size[52] = 20;
  // The two flanged rows use takings 2 and 0 and expect the same four plates, so the taking must
  // not matter there. Without a flange it decides the count: 1 gives four plates, 2 gives two, 3
  // gives one and 4 gives none.
  auto stub = [](const char* shape, int16_t taking) {
    return [shape, taking] {
      Tenkai_Shape = shape;
      Kigu_Itadori = taking;
      return KiguTan_Texts();
    };
  };
  // Taken in one or two sheets the text stands past the first side face: 400/2 + 200.
  Check({
      {"flanged stub", stub("器具短管ﾌﾚ", 2),
       {{1, Later_WH, "12-T", 250, 0, 0}, {2, Later_WH, "12-B", 250, 0, 0}, {3, Later_HW, "12-L", 120, 0, 0}, {4, Later_HW, "12-R", 120, 0, 0}}},
      {"flanged stub with inner ears", stub("器具短管ﾌﾚ内ﾋｮｯﾄｺ", 0),
       {{1, Later_WH, "12-T", 250, 0, 0}, {2, Later_WH, "12-B", 250, 0, 0}, {3, Later_HW, "12-L", 120, 0, 0}, {4, Later_HW, "12-R", 120, 0, 0}}},
      {"four plates", stub("器具短管", 1),
       {{1, Later_WH, "12-T", 200, 0, 0}, {2, Later_WH, "12-B", 200, 0, 0}, {3, Later_HW, "12-L", 100, 0, 0}, {4, Later_HW, "12-R", 100, 0, 0}}},
      {"two sheets", stub("器具短管内ﾋｮｯﾄｺ", 2), {{1, Later_WH, "12-1", 400, 0, 0}, {2, Later_WH, "12-2", 400, 0, 0}}},
      {"one sheet: the part label alone", stub("器具短管", 3), {{1, Later_WH, "12", 400, 0, 0}}},
      {"plate taking out of range", stub("器具短管", 4), {}},
      {"not a stub", stub("ﾄﾞﾚﾝRR", 1), {}},
  });
}

// S8 = 30, S9 = 15, S10 = 40, S3 = 260.
TEST_F(Marking_Later_Test, LaterShapes) {
  Tenkai_Size[8] = 30;
  Tenkai_Size[9] = 15;
  Tenkai_Size[10] = 40;
  // Takes a plain function pointer, so it suits builders without parameters that read the division
  // from the global; builders with arguments need a lambda of their own.
  auto div = [](int16_t d, Marking_Texts (*f)()) {
    return [d, f] {
      TumaIta_Bunkatu = d;
      return f();
    };
  };
  // In four pieces the sign of S12 decides the plates. Above 0 an F plate takes number 3 and moves
  // T, K and B to 4, 5 and 6; at 0 they are 3, 4 and 5; below 0 just the two sides remain.
  auto sloped_box = [](int16_t d, double s12) {
    return [d, s12] {
      TumaIta_Bunkatu = d;
      Tenkai_Size[12] = s12;
      return KoubaiBox_Texts();
    };
  };
  auto silencer_box = [](int16_t d, const char* cut) {
    return [d, cut] {
      TumaIta_Bunkatu = d;
      return SirentE_Box_Texts(cut);
    };
  };
  // The four widths stay fixed and S31 alone selects the form: 0 for whole sides, 1 for sides in
  // two, 2 for neither. A divided piece is centred on its own width, 300/2 = 150 and 200/2 = 100.
  auto garari = [](double s31) {
    return [s31] {
      Tenkai_Size[31] = s31;
      return GarariBox_Texts(300, 200, 120, 140);
    };
  };
  const Marking_Texts tenchi = {{1, Later_WH, "12-T", 200, 0, 0}, {2, Later_WH, "12-B", 200, 0, 0}};
  // Copies the top and bottom before appending, so the shared list stays unchanged for the other
  // rows.
  auto plus = [&](const Marking_Texts& rest) {
    Marking_Texts all = tenchi;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  // The drain's three arguments are shifts: 200 + 10 = 210 for the top and bottom, 100 + 20 = 120
  // for the left side and 100 + 30 = 130 for the right.
  Check({
      {"drain", [] { return Doren_Texts(10, 20, 30); },
       {{1, Later_WH, "12-T", 210, 0, 0}, {2, Later_WH, "12-B", 210, 0, 0}, {3, Later_HW, "12-L", 120, 0, 0}, {4, Later_HW, "12-R", 130, 0, 0}}},
      // 200 + 15, plus the single seam 6 when the top and bottom are not cut; bottom 10 higher.
      {"silencer box, uncut, end plate in two", silencer_box(2, "カットなし"),
       {{1, Later_WH, "12-T", 221, 20, 0}, {2, Later_WH, "12-B", 221, 30, 0}, {3, Later_HW, "12-L1", 100, 30, 0},
        {4, Later_HW, "12-L2", 100, 30, 0}}},
      {"silencer box, cut, end plate whole", silencer_box(1, "ﾊｾﾞｶｯﾄ"),
       {{1, Later_WH, "12-T", 215, 20, 0}, {2, Later_WH, "12-B", 215, 30, 0}, {3, Later_HW, "12-L", 100, 30, 0}}},
      {"silencer box, other division", silencer_box(3, "カットなし"),
       {{1, Later_WH, "12-T", 221, 20, 0}, {2, Later_WH, "12-B", 221, 30, 0}}},
      {"sloped-end short pipe", [] { return TankanKoubai_Texts(); },
       {{1, Later_WH, "12-T", 206, 0, 0}, {2, Later_WH, "12-B", 206, 0, 0}, {3, Later_HW, "12-L", 108, 0, 0}, {4, Later_HW, "12-R", 105, 0, 0}}},
      {"frame in four pieces", [] { return Gakubuchi_Texts(0); },
       {Later_Own(1, "", "12-1", 150, -25), Later_Own(2, "", "12-2", 150, -25), Later_Own(3, "", "12-3", 130, -25),
        Later_Own(4, "", "12-4", 130, -25)}},
      // The second piece above the first: H + S10 + 30 = 270.
      {"frame in two pieces", [] { return Gakubuchi_Texts(1); },
       {Later_Own(1, "", "12-1", 150, -25), Later_Own(2, "", "12-2", 150, 270)}},
      {"frame of another taking", [] { return Gakubuchi_Texts(3); }, {}},
      {"Y pipe", [] { return YKan_Texts(); },
       {{1, Later_WH, "12-T", 236, 0, 0}, {2, Later_WH, "12-B", 236, 0, 0}, {3, Later_HW, "12-L", 108, 0, 0},
        {4, Later_HW, "12-F", 108, 0, 0}, {5, Later_HW, "12-R", 108, 0, 0}}},
      {"sloped box in four, S12 above 0", sloped_box(4, 100),
       {{1, Later_WH, "12-L", 200, 0, 0}, {2, Later_WH, "12-R", 200, 0, 0}, {3, Later_HW, "12-F", 100, 0, 0},
        {4, Later_HW, "12-T", 100, 0, 0}, {5, Later_HW, "12-K", 100, 0, 0}, {6, Later_HW, "12-B", 100, 0, 0}}},
      {"sloped box in four, S12 of 0", sloped_box(4, 0),
       {{1, Later_WH, "12-L", 200, 0, 0}, {2, Later_WH, "12-R", 200, 0, 0}, {3, Later_HW, "12-T", 100, 0, 0},
        {4, Later_HW, "12-K", 100, 0, 0}, {5, Later_HW, "12-B", 100, 0, 0}}},
      {"sloped box in four, S12 below 0", sloped_box(4, -1),
       {{1, Later_WH, "12-L", 200, 0, 0}, {2, Later_WH, "12-R", 200, 0, 0}}},
      {"sloped box in two", sloped_box(2, 100),
       {{1, Later_WH, "12-L", 200, 0, 0}, {2, Later_WH, "12-R", 200, 0, 0}, {3, Later_HW, "12-T", 100, 0, 0}, {4, Later_HW, "12-B", 100, 0, 0}}},
      {"sloped box in one", sloped_box(1, 100),
       {{1, Later_WH, "12-L", 200, 0, 0}, {2, Later_WH, "12-R", 200, 0, 0}, {3, Later_HW, "12-T", 100, 0, 0}}},
      {"hood", [] { return Hood_Texts(); }, plus({{3, Later_HW, "12-L", 100, 0, 0}})},
      // a + b + W/2: the part label and the separator, no letter.
      {"sloped closing plate", [] { return KoubaiHeisiban_Texts(12, 8); }, {{1, Later_WH, "12-", 220, 0, 0}}},
      {"transition short pipe, end plate in three", div(3, HenkeiTankan_Texts),
       plus({{3, Later_HW, "12-L", 100, 0, 0}, {4, Later_HW, "12-R 1", 100, 0, 0}, {5, Later_HW, "12-R 2", 100, 0, 0},
             {6, Later_HW, "12-R 3", 100, 0, 0}})},
      {"transition short pipe, end plate whole", div(1, HenkeiTankan_Texts),
       plus({{3, Later_HW, "12-L", 100, 0, 0}, {4, Later_HW, "12-R", 100, 0, 0}})},
      {"transition short pipe, other division", div(0, HenkeiTankan_Texts), plus({{3, Later_HW, "12-L", 100, 0, 0}})},
      {"louvre box, sides whole", garari(0),
       plus({{3, Later_HW, "12-L", 100, 0, 0}, {4, Later_HW, "12-R", 100, 0, 0}, {5, Later_HW, "12-F", 130, 0, 0}})},
      // Side pieces 300 and 200 wide, front pieces d = 140 first and c = 120 second.
      {"louvre box, sides in two", garari(1),
       plus({{3, Later_HW, "12-L 1", 150, 0, 0}, {4, Later_HW, "12-L 2", 100, 0, 0}, {5, Later_HW, "12-R 1", 150, 0, 0},
             {6, Later_HW, "12-R 2", 100, 0, 0}, {7, Later_HW, "12-F 1", 70, 0, 0}, {8, Later_HW, "12-F 2", 60, 0, 0}})},
      {"louvre box, other division", garari(2), tenchi},
      {"inner common plate faces", [] { return UchiTomoMen_Texts(); },
       plus({{3, Later_HW, "12-L", 100, 0, 0}, {4, Later_HW, "12-R", 100, 0, 0}})},
  });
}

// The caps are given their anchor, here (120, 80), and must return it unchanged. Both pieces of a
// divided square cap share that one point, so their labels alone tell them apart.
TEST_F(Marking_Later_Test, RainCapsAtTheGivenAnchor) {
  Tenkai_Size[0] = 500;
  Tenkai_Shape = "陣笠_角";
  // The size setting has more than two states: 1 appends the 500 from Tenkai_Size[0] to the label,
  // while 2 leaves the label bare.
  auto round = [](int16_t size_on) {
    return [size_on] {
      Marking_Settings.文字列2_サイズ = size_on;
      return JingasaMaru_Texts(120, 80);
    };
  };
  Check({
      {"round cap with the size in line 2", round(1), {Later_Own(1, "", "12 500", 120, 80)}},
      {"round cap, size on the bottom plate only", round(2), {Later_Own(1, "", "12", 120, 80)}},
      {"square cap in one plate", [] { return JingasaKaku_Texts(120, 80, 0); }, {{1, "陣笠_角", "12", 120, 80, 0}}},
      {"square cap in two pieces", [] { return JingasaKaku_Texts(120, 80, 1); },
       {{1, "陣笠_角", "12-1", 120, 80, 0}, {2, "陣笠_角", "12-2", 120, 80, 0}}},
      {"square cap, other piece flag", [] { return JingasaKaku_Texts(120, 80, 2); }, {}},
  });
}

// The variant boxes number their plates: 1 and 2 the body at L1/2 = 450, the end plates from 3 at H/2.
TEST_F(Marking_Later_Test, VariantBoxesNumberTheirPlates) {
  Tenkai_Size[12] = 900;
  // The field plates counts all texts of the case, the two body plates included.
  struct Variant {
    const char* what;
    bool u;
    int16_t taking;
    double s16, s17;
    int16_t plates;
  };
  // The extra end plate needs both S16 and S17 at 0. One row breaks this with S16 and another with
  // S17, so testing a single one of them would not pass. For equal taking the U box has one plate
  // more than the L box, 8 against 7 and 6 against 5.
  const Variant cases[] = {
      {"U, taking 4, S16 and S17 both 0: one more end plate", true, 4, 0, 0, 8},
      {"U, taking 4, S16 not 0", true, 4, 50, 0, 7},
      {"U, taking 3, S16 and S17 both 0", true, 3, 0, 0, 6},
      {"U, taking 3, S17 not 0", true, 3, 0, 30, 5},
      {"U, taking 2", true, 2, 0, 0, 4},
      {"U, taking 1", true, 1, 0, 0, 3},
      {"U, taking 5: body only", true, 5, 0, 0, 2},
      {"L, taking 4, S16 and S17 both 0", false, 4, 0, 0, 7},
      {"L, taking 3, S16 and S17 both 0", false, 3, 0, 0, 5},
  };
  for (const Variant& c : cases) {
    // All rows share one comparison below, so a failure would not show which row it came from
    // without this name.
    SCOPED_TRACE(c.what);
    Box_ItaTori = c.taking;
    Tenkai_Size[16] = c.s16;
    Tenkai_Size[17] = c.s17;
    Marking_Texts expected;
    // The expected list is built from the count alone, which also requires numbers without gaps. U
    // with taking 2 has four plates: 12-1 and 12-2 at 450, 12-3 and 12-4 at 100.
    for (int16_t n = 1; n <= c.plates; ++n) {
      expected.push_back({n, n <= 2 ? Later_WH : Later_HW, "12-" + std::to_string(n), n <= 2 ? 450.0 : 100.0, 0, 0});
    }
    EXPECT_EQ(c.u ? HenkeiBoxU_Texts() : HenkeiBoxL_Texts(), expected);
  }
}

// The BL boxes write their working sizes in centimetres: H 300, W 450, L1 1200 → 30ｘ120 and 30ｘ45.
TEST_F(Marking_Later_Test, BLBoxesWriteTheirSizesInCentimetres) {
  Sizes(450, 300, 400, 0);
  Tenkai_Size[12] = 1200;
  Tenkai_Size[13] = 700;
  // The width shows up in the size text and not in the positions: with 305 or 450 the top stays at
  // 1200/2 = 600 and the sides at 300/2 = 150. The taking is one less than the plate count, 5 for
  // six plates, and 6 leaves the top and bottom.
  auto split = [](int16_t taking, double w) {
    return [taking, w] {
      Box_ItaTori = taking;
      Tenkai_Size[0] = w;
      return BL6BoxBunri_Texts();
    };
  };
  // The kind is read from a size slot, hence the double. Kinds 1, 2 and 4 give as many texts as
  // their number, and 3 gives none.
  auto second = [](double kind) {
    return [kind] {
      Tenkai_Size[18] = kind;
      return BL6BoxBunri2_Texts();
    };
  };
  Check({
      {"five-face box of five plates", [] { return BL5Box_Texts(); },
       {Later_Own(1, "30ｘ120", "12-1", 600), Later_Own(2, "30ｘ120", "12-2", 600), Later_Own(3, "30ｘ45", "12-3", 225),
        Later_Own(4, "30ｘ45", "12-4", 225)}},
      // 305 mm is 30.5 cm.
      {"separated six-face box, six plates", split(5, 305),
       {Later_Own(1, "30.5ｘ120", "12-T", 600), Later_Own(2, "30.5ｘ120", "12-B", 600), Later_Own(3, "30.5ｘ120", "12-L", 150),
        Later_Own(4, "30.5ｘ120", "12-K", 150), Later_Own(5, "30.5ｘ120", "12-R", 150), Later_Own(6, "30.5ｘ120", "12-F", 150)}},
      {"separated six-face box, four plates", split(3, 450),
       {Later_Own(1, "45ｘ120", "12-T", 600), Later_Own(2, "45ｘ120", "12-B", 600), Later_Own(3, "45ｘ120", "12-L", 150),
        Later_Own(4, "45ｘ120", "12-R", 150)}},
      {"separated six-face box, three plates", split(2, 450),
       {Later_Own(1, "45ｘ120", "12-T", 600), Later_Own(2, "45ｘ120", "12-B", 600), Later_Own(3, "45ｘ120", "12-L", 150)}},
      {"separated six-face box, other taking", split(6, 450),
       {Later_Own(1, "45ｘ120", "12-T", 600), Later_Own(2, "45ｘ120", "12-B", 600)}},
      // The second part: S2 400 and L2 700 → 40ｘ70, texts at 700/2 across and 400/2 along.
      {"second part in one plate", second(1), {Later_Own(1, "40ｘ70", "12-", 350)}},
      {"second part in two", second(2), {Later_Own(1, "40ｘ70", "12", 350), Later_Own(2, "40ｘ70", "12-", 350)}},
      {"second part in four", second(4),
       {Later_Own(1, "40ｘ70", "12-L", 350), Later_Own(2, "40ｘ70", "12-T", 200), Later_Own(3, "40ｘ70", "12-R", 350),
        Later_Own(4, "40ｘ70", "12-B", 200)}},
      {"second part of kind 3", second(3), {}},
  });
}

// Stored through the record: the BL box keeps its own line 1 when the size setting is off (the free text
// keeps line 1 shown), and the frame's empty line 1 stores no characters.
TEST_F(Marking_Later_Test, OwnLineOneIsStoredAsItStands) {
  Marking_Values& s = Marking_Settings;
  // Storing an entry places it for plasma and for print, so both sets of scales are filled. They
  // affect coordinates alone, which this test does not compare.
  s.ﾏｰｷﾝｸﾞ横 = 1, s.ﾏｰｷﾝｸﾞ縦 = 1, s.ﾏｰｷﾝｸﾞ移動距離 = 10, s.ﾏｰｷﾝｸﾞ行間 = 5;
  s.印刷_表示横 = 1, s.印刷_表示縦 = 1, s.印刷_表示移動距離 = 10, s.印刷_表示行間 = 5;
  s.文字列1 = -1, s.文字列2 = -1, s.文字列2_サイズ = 0, s.文字列2_自由文字 = 1, s.ﾏｰｷﾝｸﾞ印字設定 = 1;
  Sizes(450, 300, 0, 0);
  Tenkai_Size[12] = 1200;
  Making_BL5Box();
  // Refers to the array inside the global record, so it also shows the entries stored after the
  // reset further down.
  const auto& m = Marking_Now.Marking;
  EXPECT_EQ(m[1].Len1, 6);
  // The stored field is padded to 40 characters, so just the counted ones are compared. The length
  // is taken before widening and matches because each of these characters widens to one.
  EXPECT_EQ(vb::Left(m[1].Text1, 6), "３０ｘ１２０");
  EXPECT_EQ(m[3].Len1, 5);
  EXPECT_EQ(vb::Left(m[3].Text1, 5), "３０ｘ４５");
  EXPECT_EQ(m[4].Len2, 4);  // 12-4
  // The box has four texts, so the next entry must stay unwritten.
  EXPECT_EQ(m[5].Len2, 0);

  // A builder overwrites just the entries of its own plates. Without this reset entry 3 would
  // still hold the box's 12-3, and the last check would find 4 characters instead of 0.
  Marking_Now = {};
  Making_Gakubuchi(1);
  EXPECT_EQ(m[1].Len1, 0);
  EXPECT_EQ(m[1].Len2, 4);
  EXPECT_EQ(m[2].Len2, 4);
  EXPECT_EQ(m[3].Len2, 0);
}

}  // namespace
}  // namespace mrx6
