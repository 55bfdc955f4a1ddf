/*
 * Checks the part model from single text fields up to a full stock file round trip. The fixture
 * resets the model state and registers the part services before each of its tests. The last test
 * builds a plate in one shape store, saves it, compares the file with a fixed text, loads it into
 * new lists and a second store, and compares the record chains. It then spoils numbers in the same
 * file to see the fallbacks.
 */
#include "nest/model/parts_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "nest/model/model_state_reset.h"
#include "nest/shell/name_tables.h"
#include "platform/text/cp932.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

// An unset or empty variable falls back to the test framework's temporary folder. The folder is
// created, so callers can write at once.
fs::path OutputDir() {
  const char* dir = std::getenv("HELMCAM_TEST_OUTPUT");
  fs::path p = dir && *dir ? fs::path(dir) : fs::path(::testing::TempDir());
  fs::create_directories(p);
  return p;
}

// Looks the number up by name, so most tests don't depend on the table's order. A missing name
// gives -1, which becomes 255 once cast to the header's byte.
int32_t DuctKindOf(std::string_view name) {
  for (std::size_t i = 0; i < ShapeKindNames.size(); ++i) {
    if (ShapeKindNames[i] == name) return static_cast<int32_t>(i);
  }
  return -1;
}

class PartsModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registration follows the reset, so the reset cannot undo it. The reset in TearDown keeps a
    // callback or other state from reaching the next test.
    Reset_Nest_Model_State();
    Register_Parts_Model_Services();
  }
  void TearDown() override { Reset_Nest_Model_State(); }
};

// A field holds CP932 up to its 0 byte; bytes that are no CP932 text (a lead byte without its trail)
// read as no text at all, never as half a name.
TEST(FixedText40, ReadsCP932ToItsEndAndNoTextFromBytesThatAreNone) {
  FixedText40 t;
  t.Set("系統A-1");
  EXPECT_EQ(t.Text(), "系統A-1");
  EXPECT_EQ(t.Bytes[7], '\0');  // 系 統 two bytes each, then A - 1
  t.Bytes = {};
  const char broken[] = "AB\x82";
  // Copies three bytes and leaves out the literal's own terminator. The rest of the field is
  // already 0, so the text read is exactly these three.
  std::copy(broken, broken + 3, t.Bytes.begin());
  EXPECT_EQ(t.Text(), "");
}

TEST_F(PartsModelTest, HeaderTextsComeFromTheNameTables) {
  T_DuctPartsHeaderDataClass h;
  h.SetMaterialThicknessID(15);
  EXPECT_EQ(h.Material, 1);
  EXPECT_EQ(h.Thickness, 5);
  EXPECT_EQ(h.GetMaterialName(), "亜鉛");
  EXPECT_EQ(h.GetThicknessCode(), "12");
  EXPECT_EQ(h.GetThicknessName(), "1.2");
  // Name and a space, then ID 15, then thickness code 12.
  EXPECT_EQ(h.GetMaterialThicknessText(), "亜鉛 1512");
  h.SetMaterialThicknessID(256 + 24);  // taken as a byte: 24
  EXPECT_EQ(h.MaterialThicknessID(), 24);
  h.DuctKindID = static_cast<uint8_t>(DuctKindOf("エルボ"));
  h.W1 = 300;
  h.H1 = 200;
  EXPECT_EQ(h.GetSizeText(), "300x200");
  // Same W1 and H1 as before, but a round kind uses W1 alone.
  h.DuctKindID = static_cast<uint8_t>(DuctKindOf("丸短管"));
  EXPECT_EQ(h.GetSizeText(), "300φ");
}

TEST_F(PartsModelTest, SuffixNameAndKey) {
  T_DuctPartsHeaderDataClass h;
  T_DuctPartsDataClass p(&h);
  p.SetPartsNumber(1);
  h.NamingKind = 1;
  // In order: the last of two separators wins, no separator, a separator with nothing after it, no
  // text at all, and a separator in first place.
  struct Case {
    const char* text2;
    const char* suffix;
  } cases[] = {{"ＡＢ　Ｃ－Ｄ", "Ｄ"}, {"ＡＢＣ", ""}, {"ＡＢ　Ｃ－", ""}, {"", ""}, {"－ＸＹ", "ＸＹ"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text2);
    h.CutMarkingText[1].Text2.Set(c.text2);
    EXPECT_EQ(p.GetPartsSuffix(), c.suffix);
  }
  h.NamingKind = 3;
  // Under this naming kind the marking text plays no part: it still holds "－ＸＹ" from the last
  // case, yet pieces 1 and 3 get no suffix.
  for (uint8_t n : {1, 2, 3}) {
    p.SetPartsNumber(n);
    EXPECT_EQ(p.GetPartsSuffix(), n == 2 ? "Ｎ" : "") << int(n);
  }
  p.SetPartsNumber(2);
  // The spaces around this text and after the next one must be gone from the name and key, since
  // the getters trim.
  h.KeitouName.Set(" Ａ－１ ");
  h.GenbaName.Set("現場 ");
  h.DuctPartsNumber = 12;
  h.SetMaterialThicknessID(11);
  h.DuctKindID = static_cast<uint8_t>(DuctKindOf("直管"));
  EXPECT_EQ(p.GetPartsName(), "Ａ－１ 12_Ｎ");
  // Read as "亜鉛 ", ID 11, code 05, 現場, Ａ－１, item number 12, 直管, then the underscore and suffix.
  EXPECT_EQ(p.GetPartsKey(), "亜鉛 1105現場Ａ－１12直管_Ｎ");
  // Set by hand because the header's Quantity is 0, so the part began with nothing left to place.
  p.Remaining = 3;
  EXPECT_EQ(p.GetCountText(), " 3 :  0");
  p.PlaceOnSheet();
  EXPECT_EQ(p.GetCountText(), " 2 :  1");
  EXPECT_TRUE(p.IsOnSheet());
}

TEST_F(PartsModelTest, JobTextsNeedADuctIDAndLongTextsAreCutOnACharacterBoundary) {
  T_DuctPartsHeaderDataClass h;
  T_DuctPartsDataClass p(&h);
  h.伝票NO.Set("V-1");
  h.客先名.Set("客先");
  // Both fields hold text already, but DuctID is still 0, so nothing shows until it is set below.
  EXPECT_EQ(p.Get伝票NO(), "");
  EXPECT_EQ(p.Get客先名(), "");
  h.DuctID = 7;
  EXPECT_EQ(p.Get伝票NO(), "V-1");
  EXPECT_EQ(p.Get客先名(), "客先");
  // 20 double-byte characters are 40 bytes: 19 of them (38 bytes) fit in 39; "a" + 20 makes 39 exactly.
  const std::string twenty = "一二三四五六七八九十一二三四五六七八九十";
  h.GenbaName.Set(twenty);
  EXPECT_EQ(h.GenbaName.Text(), "一二三四五六七八九十一二三四五六七八九");
  h.GenbaName.Set("a" + twenty);
  EXPECT_EQ(h.GenbaName.Text(), "a一二三四五六七八九十一二三四五六七八九");
  // Even with all 39 bytes taken, the 40th is still the ending 0.
  EXPECT_EQ(h.GenbaName.Bytes[39], '\0');
}

TEST_F(PartsModelTest, ListsRefuseTheSlotPastTheirCapacityAndCountGroupsInOrder) {
  T_DuctPartsHeaderListClass headers;
  for (int i = 1; i <= 500; ++i) ASSERT_NE(headers.AddLocal(), nullptr) << i;
  // Slots count from 1, so the last header sits at index 500 and carries that number.
  EXPECT_EQ(headers.Slots[500]->SlotNumber, 500);
  EXPECT_EQ(headers.AddLocal(), nullptr);
  EXPECT_EQ(headers.HeaderCount, 500);

  T_DuctPartsListClass parts;
  T_DuctPartsHeaderDataClass* zinc = headers.Slots[1];
  zinc->SetMaterialThicknessID(11);
  zinc->Quantity = 2;
  T_DuctPartsHeaderDataClass* sus = headers.Slots[2];
  sus->SetMaterialThicknessID(24);
  // The part of group 24 goes in first, yet group 11 has to come out first below: the order
  // follows the codes, not the slots.
  parts.Add(sus);
  parts.Add(zinc);
  T_DuctPartsDataClass* third = parts.Add(zinc);
  // Comes from the header's Quantity of 2 when the part is made.
  EXPECT_EQ(third->Remaining, 2);
  EXPECT_EQ(parts.CountGroups(), 2);
  int32_t m = 0, t = 0;
  parts.GetGroup(1, m, t);
  EXPECT_EQ(m * 10 + t, 11);
  parts.GetGroup(2, m, t);
  EXPECT_EQ(m * 10 + t, 24);
  // Three parts are in, so this fills slots 4 to 999, and the next Add has to fail.
  for (int i = 4; i <= 999; ++i) ASSERT_NE(parts.Add(zinc), nullptr) << i;
  EXPECT_EQ(parts.Add(zinc), nullptr);
  EXPECT_EQ(parts.PartsCount, 999);
  parts.Remove(third);
  EXPECT_EQ(parts.PartsCount, 998);
  // Only slot 3 is free after the removal, so the new part must land there.
  EXPECT_EQ(parts.Add(zinc), parts.Slots[3]);
}

TEST_F(PartsModelTest, StockFileNamesStayInTheirStockFolder) {
  struct Case {
    const char* part;
    const char* safe;
  } cases[] = {{"エルボ", "エルボ"}, {"a/b\\c", "a_b_c"}, {"..", "_"}, {"x..y", "x_y"}, {"", "_"},
               {".", "_"},        {"A:B*C?D\"E<F>G|H", "A_B_C_D_E_F_G_H"}, {"tab\there\x7f", "tab_here_"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    EXPECT_EQ(StockFileNamePart(c.part), c.safe);
  }

  const fs::path stock = OutputDir() / "stock";
  // Cleared first, so the folder check below can only pass if GetStockFileName made the folders.
  fs::remove_all(stock);
  T_DuctPartsHeaderDataClass h;
  h.SetMaterialThicknessID(11);
  h.DuctKindID = static_cast<uint8_t>(DuctKindOf("エルボ"));
  h.W1 = 300;
  h.H1 = 200;
  T_DuctPartsDataClass p(&h);
  p.SetPartsNumber(1);
  // Nothing stands between the last underscore and the ending, because this naming kind gives no
  // suffix.
  EXPECT_EQ(p.GetStockFileName(stock), stock / "亜鉛" / "05" / "亜鉛_05_エルボ_300x200_.nst");
  EXPECT_TRUE(fs::is_directory(stock / "亜鉛" / "05"));

  // A suffix from a marking text that climbs out of the folder stays a name inside it.
  h.NamingKind = 1;
  // The suffix starts after the "－", so everything that could climb is in it.
  h.CutMarkingText[1].Text2.Set("Ａ－../../x/y");
  const fs::path name = p.GetStockFileName(stock);
  EXPECT_EQ(name.parent_path(), stock / "亜鉛" / "05");
  // "../../x/y": separators "_", then each ".." one "_": "____x_y", after the "_" before the suffix.
  EXPECT_EQ(name.filename(), "亜鉛_05_エルボ_300x200_____x_y.nst");

  // The naming kind is still 1, but a round kind ends its file name with the piece number and not
  // a suffix.
  h.DuctKindID = static_cast<uint8_t>(DuctKindOf("丸短管"));
  p.SetPartsNumber(2);
  EXPECT_EQ(p.GetStockFileName(stock).filename(), "亜鉛_05_丸短管_300φ_2.nst");
}

// A plate of 200 x 100 with a round hole of radius 20 and a marking text, built in a store.
ShapeRecord BuildPlate(T_ShapeDataClass& store, T_DuctPartsDataClass& part) {
  ShapeRecord tmpl = store.NewPartsHeader();
  tmpl.SetPen(0x8F);
  // The template carries the handle that leads from the record to the part. Setting PartsRecord at
  // the end makes the way back, without which SaveToStockFile writes no shape.
  tmpl.SetU32(kPartData, PartsDataHandle(&part));
  ShapeRecord rec = store.BeginParts(tmpl);
  store.AddMove({0, 0}, 0);
  // The four line offsets add up to zero in x and y, so the outline closes. Only the second side,
  // of length 100, is also marked kJointEligible.
  store.AddLineTo({200, 0}, kJointCutLine);
  store.AddLineTo({0, 100}, kJointCutLine | kJointEligible);
  store.AddLineTo({-200, 0}, kJointCutLine);
  store.AddLineTo({0, -100}, kJointCutLine);
  store.AddMove({60, 50}, 0);
  store.AddCircle(0, 0, 20, kJointCutLine);
  store.AddTextV({110, 40}, 1, 1, 16, 0, "A-1");
  store.EndParts();
  part.PartsRecord = rec;
  return rec;
}

// Joins the record images from the first up to and including End, and reads no link after that.
// What depends on where a chain lives is zeroed, so chains from two stores can be compared as
// bytes.
std::string ChainImages(ShapeRecord first) {
  std::string out;
  for (ShapeRecord r = first; r; r = r.Kind() == kKindEnd ? ShapeRecord() : r.Next()) {
    std::string image = r.Image();
    std::fill(image.begin() + kRecPrev, image.begin() + kRecNext + 4, '\0');  // links are rebuilt on load
    if (r.Kind() == kKindParts) {
      // The end link, and the range from the part handle through the store field, also differ
      // between a saved and a loaded chain.
      std::fill(image.begin() + kPartEndLink, image.begin() + kPartEndLink + 4, '\0');
      std::fill(image.begin() + kPartData, image.begin() + kPartStore + 4, '\0');
    }
    out += image;
  }
  return out;
}

TEST_F(PartsModelTest, AStockFileOfAPartWithAHoleAndATextReadsBackIntoTheSameChain) {
  T_ShapeDataClass store;
  T_DuctPartsHeaderListClass headers;
  T_DuctPartsListClass parts;
  T_DuctPartsHeaderDataClass* h = headers.AddLocal();
  h->SetMaterialThicknessID(23);
  h->DuctKindID = static_cast<uint8_t>(DuctKindOf("切板角"));
  h->W1 = 200;
  h->H1 = 100;
  h->DuctPartsNumber = 3;
  h->DuctID = 41;
  h->GenbaName.Set("東雲現場");
  h->KeitouName.Set("SA-1");
  h->伝票NO.Set("D-9");
  // The 200 by 100 plate is 0.02; the hole of radius 20 takes 1256.64 square units, which is
  // 0.00125664 on this scale.
  h->Area[1] = 0.02 - 0.00125664;
  h->CutMarkingText[1].Text1.Set("ＳＡ－１");
  h->CutMarkingText[1].Text2.Set("３　Ａ");
  T_DuctPartsDataClass* part = parts.Add(h);
  part->SetPartsNumber(1);
  part->Width = 200;
  part->Height = 100;
  const ShapeRecord rec = BuildPlate(store, *part);

  const fs::path file = OutputDir() / "stock_plate.nst";
  part->SaveToStockFile(file);
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  const std::string text = vb::FromCP932(bytes);
  const std::string golden =
      "[Header]\r\nGenbaName=東雲現場\r\nKeitouName=SA-1\r\n伝票NO=D-9\r\n物件NO=\r\n客先名=\r\n発注者=\r\n"
      "DuctPartsNumber=3\r\nMaterialThicknessID=23\r\nHaze=0\r\nDuctKindID=37\r\nDivisionCount=0\r\n"
      "W1=200\r\nH1=100\r\nW2=0\r\nH2=0\r\nArea=0.01874336\r\nDuctID=41\r\nCutMarkingData1=ＳＡ－１\r\n"
      "CutMarkingData2=３　Ａ\r\n[Parts]\r\nFBranchID=1\r\nW=200\r\nH=100\r\n[Shape]\r\nData=";
  // The expected text has 37 written in it, so a change in the table's order shows up here and not
  // as a puzzling text difference.
  ASSERT_EQ(DuctKindOf("切板角"), 37);
  // Compares only the length of the expected text, as the shape data follows directly after
  // "Data=".
  EXPECT_EQ(text.substr(0, golden.size()), golden);
  EXPECT_EQ(bytes.substr(0, 8), "[Header]");
  EXPECT_NE(bytes.find(vb::ToCP932("東雲現場")), std::string::npos);  // CP932 on disk

  // The Shape value is the chain's record images in hexadecimal: Parts, Move, 4 LineTo, Move, Circle,
  // TextV and End.
  const std::string hex = text.substr(golden.size(), text.find("\r\n", golden.size()) - golden.size());
  // Two digits for each byte: the images add up to 850 bytes, so 1700 digits.
  EXPECT_EQ(hex.size(), 2u * (288 + 56 + 4 * 56 + 56 + 68 + 134 + 24));

  T_ShapeDataClass loaded_store;
  T_DuctPartsHeaderListClass headers2;
  T_DuctPartsListClass parts2;
  T_DuctPartsDataClass* back = LoadStockParts(file, loaded_store, headers2, parts2);
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(back->PartsRecord);
  EXPECT_EQ(back->PartsNumber, 1);
  // A loaded part is one piece, although the saved header's Quantity was 0.
  EXPECT_EQ(back->Remaining, 1);
  EXPECT_EQ(back->Width, 200);
  EXPECT_EQ(back->GetPartsName(), "SA-1 3_");
  EXPECT_EQ(back->GetPartsKey(), part->GetPartsKey());
  EXPECT_EQ(back->Get伝票NO(), "D-9");
  EXPECT_EQ(back->GetArea(), h->Area[1]);
  EXPECT_EQ(back->GetCutMarkingText2(), "３　Ａ");
  EXPECT_EQ(back->Header->owner, nullptr);
  // The handle in the loaded record must lead to the new part and not to the one that was saved.
  EXPECT_EQ(PartsDataOfHandle(back->PartsRecord.U32(kPartData)), back);
  EXPECT_EQ(ChainImages(back->PartsRecord), ChainImages(rec));

  // The same file with its numbers beyond what their fields hold: each reads as unreadable (the
  // blank part's value), never inf, NaN or a size wrapped into its field.
  std::string beyond = text;
  // Each value is just outside its field: 70000 is above 65535, -1 is below 0, 256 is above 255,
  // and 1e400 is too large for a double. If a text to replace were missing, replace would throw
  // and the test would fail, not pass unnoticed.
  for (const auto& [from, to] : std::initializer_list<std::pair<std::string, std::string>>{
           {"W1=200", "W1=70000"}, {"H1=100", "H1=-1"}, {"DuctKindID=37", "DuctKindID=256"},
           {"Area=0.01874336", "Area=1e400"}, {"W=200", "W=inf"}, {"H=100", "H=nan"}})
    beyond.replace(beyond.find(from), from.size(), to);
  const fs::path bad = OutputDir() / "stock_plate_beyond.nst";
  // The text was decoded to UTF-8 for the edits, so it is turned back into CP932. Binary mode
  // keeps the line ends as they are.
  std::ofstream(bad, std::ios::binary) << vb::ToCP932(beyond);
  T_ShapeDataClass store3;
  T_DuctPartsHeaderListClass headers3;
  T_DuctPartsListClass parts3;
  T_DuctPartsDataClass* read = LoadStockParts(bad, store3, headers3, parts3);
  ASSERT_NE(read, nullptr);
  // The zeros are what the cleared header and the new part held before the file was read.
  EXPECT_EQ(read->Header->W1, 0);
  EXPECT_EQ(read->Header->H1, 0);
  EXPECT_EQ(read->Header->DuctKindID, 0);
  EXPECT_EQ(read->GetArea(), 0);
  EXPECT_EQ(read->Width, 0);
  EXPECT_EQ(read->Height, 0);
}

}  // namespace
}  // namespace nest
