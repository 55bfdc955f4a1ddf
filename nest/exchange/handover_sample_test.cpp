// The sample hand-over that MRX6 made for a small job (testdata/handover_sample, made by
// apps/ruza/make_handover_sample): a straight duct 500 x 300 x 1820 with ribs (SA-1), a straight duct
// 400 x 250 x 1000 of quantity 2 (SA-2), a chamber 600 x 400 x 800 closed at both ends (SA-3) and an
// elbow 400 x 250 with radii 150 and 550 (SA-4), all galvanised 0.5, in the job K-100 of 北空調 ordered
// by 南設備 for the site 北倉庫. Its Data.mdb is MRX6's own table layout.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "nest/exchange/handover_reader.h"
#include "nest/exchange/handover_test_fixture.h"
#include "nest/shape/shape_data.h"
#include "platform/files/text_file.h"
#include "platform/text/vb_string.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

fs::path SampleFolder() {
  const char* source = std::getenv("HELMCAM_SOURCE_DIR");
  return fs::path(source != nullptr ? source : ".") / "nest" / "exchange" / "testdata" / "handover_sample";
}

class HandoverSampleTest : public testing::HandoverReaderTest {
 protected:
  void SetUp() override {
    HandoverReaderTest::SetUp();
    for (const auto& entry : fs::directory_iterator(SampleFolder() / "handover")) {
      fs::copy_file(entry.path(), folder / entry.path().filename());
    }
    // DBAddress.dat names the job folder of this machine, padded to 200 characters as MRX6 writes it.
    const fs::path job = home / "Data" / "Main";
    fs::create_directories(job);
    fs::copy_file(SampleFolder() / "job" / "Data.mdb", job / "Data.mdb");
    std::string address = job.string();
    address.resize(200, ' ');
    Put("DBAddress.dat", address);
  }

  T_DuctPartsHeaderDataClass& Header(int i) { return *list.headers.Slots[static_cast<std::size_t>(i)]; }
};

TEST_F(HandoverSampleTest, EveryPlateAndPieceOfTheJobArrivesWithItsTextsAndAreas) {
  T_DuctDataClass reader(&list);
  ASSERT_FALSE(reader.Load(folder));
  EXPECT_EQ(LastSystemError, 0);

  // Plates: SA-1, SA-2, the chamber's body and its two end plates, the elbow.
  ASSERT_EQ(list.headers.HeaderCount, 6);
  struct Plate {
    int duct_id, kind, quantity, pieces, parts_number;
    double item_area, plasma_area;
  };
  const Plate plates[] = {
      {1, 1, 1, 4, 1, 3.12, 2.94},   // 定尺: four sides
      {2, 1, 2, 4, 2, 1.38, 1.3},    // 定尺, quantity 2
      {3, 54, 1, 4, 3, 2.56, 2.4},   // ﾁｬﾝﾊﾞｰ body
      {3, 34, 1, 1, 3, 2.56, 2.4},   // its end plates, one piece each
      {3, 34, 1, 1, 3, 2.56, 2.4},
      {4, 3, 1, 5, 4, 0.98, 0.9},    // ｴﾙﾎﾞ: top, bottom and the cheeks
  };
  for (int i = 1; i <= 6; ++i) {
    SCOPED_TRACE(i);
    const Plate& p = plates[i - 1];
    const T_DuctPartsHeaderDataClass& h = Header(i);
    EXPECT_EQ(h.DuctID, p.duct_id);
    EXPECT_EQ(h.DuctKindID, p.kind);
    EXPECT_EQ(h.Quantity, p.quantity);
    EXPECT_EQ(h.PieceCount, p.pieces);
    EXPECT_EQ(h.DuctPartsNumber, p.parts_number);  // 単品番号2 of the item row
    EXPECT_DOUBLE_EQ(h.ItemArea, p.item_area);
    EXPECT_DOUBLE_EQ(h.ItemPlasmaArea, p.plasma_area);
    EXPECT_EQ(h.Material, 1);
    EXPECT_EQ(h.Thickness, 1);
    EXPECT_EQ(h.Haze, 1);  // BP
    EXPECT_EQ(vb::Trim(h.GenbaName.Text()), "北倉庫");
    EXPECT_EQ(h.物件NO.Text(), "K-100");
    EXPECT_EQ(h.伝票NO.Text(), "D-5");
    EXPECT_EQ(h.客先名.Text(), "北空調");
    EXPECT_EQ(h.発注者.Text(), "南設備");
  }
  // The sides of SA-1: 500 x 1820 = 0.91 m² for top and bottom, 300 x 1820 = 0.546 → 0.55 for the sides.
  const T_DuctPartsHeaderDataClass& sa1 = Header(1);
  EXPECT_DOUBLE_EQ(sa1.Area[1], 0.91);
  EXPECT_DOUBLE_EQ(sa1.Area[2], 0.91);
  EXPECT_DOUBLE_EQ(sa1.Area[3], 0.55);
  EXPECT_DOUBLE_EQ(sa1.Area[4], 0.55);
  EXPECT_EQ(sa1.W1, 500);
  EXPECT_EQ(sa1.H1, 300);

  // Marking of SA-1: line 1 the size in centimetres, line 2 the label and the plate letter.
  EXPECT_EQ(sa1.CutMarkingText[1].Text1.Text(), "５０ｘ３０");
  EXPECT_EQ(sa1.CutMarkingText[1].Text2.Text(), "ＳＡ－１－Ｔ");
  EXPECT_EQ(sa1.CutMarkingText[3].Text1.Text(), "３０ｘ５０");
  EXPECT_EQ(sa1.CutMarkingText[4].Text2.Text(), "ＳＡ－１－Ｒ");
  EXPECT_EQ(sa1.CutMarkingText[1].Length2, 6);
  EXPECT_EQ(Header(6).CutMarkingText[3].Text2.Text(), "ＳＡ－４－Ｌ１");

  // One part per piece: 4 + 4 + 4 + 1 + 1 + 5.
  EXPECT_EQ(list.parts.PartsCount, 19);
  EXPECT_EQ(list.store.PartsCount, 19);
  EXPECT_EQ(reader.PiecesRead, 19);
}

// Each piece of the straight duct SA-1 wraps one face of the 500 x 300 x 1820 duct: its outline holds
// that face's two edges across the duct (500 for top and bottom, 300 for the sides) and its two edges
// of 1820 along it, and it is closed.
TEST_F(HandoverSampleTest, TheStraightDuctsPlatesWrapItsFacesAndAreClosed) {
  T_DuctDataClass reader(&list);
  ASSERT_FALSE(reader.Load(folder));
  const double across[] = {500, 500, 300, 300};
  for (int slot = 1; slot <= 4; ++slot) {
    SCOPED_TRACE(slot);
    const T_DuctPartsDataClass& part = *list.parts.Slots[static_cast<std::size_t>(slot)];
    ASSERT_EQ(part.Header, &Header(1));
    EXPECT_EQ(part.PartsNumber, slot);
    double x = 0, y = 0;
    int across_edges = 0, along_edges = 0;
    for (ShapeRecord r = part.PartsRecord.Next(); r && r.Kind() != kKindEnd; r = r.Next()) {
      if (r.Kind() != kKindLineTo || r.Pen() != 143) continue;  // the outline, not the rib lines
      const double dx = r.Double(kStepX), dy = r.Double(kStepY);
      x += dx;
      y += dy;
      if (std::fabs(dx) == across[slot - 1] && dy == 0) ++across_edges;
      if (std::fabs(dy) == 1820 && dx == 0) ++along_edges;
    }
    EXPECT_EQ(across_edges, 2);
    EXPECT_EQ(along_edges, 2);
    EXPECT_NEAR(x, 0, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
  }
}

// The whole part list store as its debug dump, against the dump kept beside the sample.
TEST_F(HandoverSampleTest, ThePartListStoreDumpsAsKept) {
  T_DuctDataClass reader(&list);
  ASSERT_FALSE(reader.Load(folder));
  std::vector<std::string> dump;
  list.store.DumpToList(dump);
  std::string text;
  for (const std::string& line : dump) text += line + "\n";
  const fs::path kept = SampleFolder() / "parts_dump.txt";
  const char* out = std::getenv("HELMCAM_TEST_OUTPUT");
  if (out != nullptr) vb::WriteFileBytes(fs::path(out) / "handover_sample_parts_dump.txt", text);
  ASSERT_TRUE(fs::exists(kept)) << "the dump is written to the test output folder for review";
  EXPECT_EQ(text, vb::ReadFileBytes(kept));
}

}  // namespace
}  // namespace nest
