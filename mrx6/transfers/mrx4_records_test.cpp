/*
 * Checks the record bytes against literal images: the 16-byte heads, a whole list entry, and the
 * item file as it lies on disk. The fixture supplies the database and its items; each test places
 * the recordset on a row, sets Inp_RecNo and then calls the functions, which read both as shared
 * state.
 */
#include "mrx6/transfers/mrx4_records.h"

#include <gtest/gtest.h>

#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/transfers_fixture.h"
#include "platform/text/cp932.h"

namespace mrx6::mrx4 {
namespace {

using namespace std::string_literals;

class MRX4RecordsTest : public testing::TransfersTest {
 protected:
  // Returns with Tensou_Kaku_Rs standing on the item, the row from which the head and list entry
  // functions read.
  void Open_Item(double id) {
    Tensou_Sets_Open();
    for (Tensou_Kaku_Rs.MoveFirst(); !Tensou_Kaku_Rs.Eof(); Tensou_Kaku_Rs.MoveNext())
      if (Tensou_Kaku_Rs["入力ＩＤ"].AsDouble() == id) return;
    FAIL() << "item " << id << " is not in the set";
  }
  static std::string Head_Of(const Inp_Rec& rec) { return std::string(rec.Image().substr(0, 16)); }
};

TEST_F(MRX4RecordsTest, HeadsCarryNumberMarkerSeamFlagsAndThicknessCode) {
  const struct {
    bool opening;
    int seam;
    int thickness;
    int16_t selector;
    int16_t rec_no;
    // The s suffix keeps the NULs inside the text. The literals are split after \0 because digits
    // following directly would be read as part of the octal escape.
    std::string head;
  } cases[] = {
      {true, 2, 7, 1, 1, "001####H\0\0m\0" "0007"s},
      {false, 1, 6, 1, 12, "012#####\0\0b\0" "000\0"s},  // 1.5t has no code
      {false, 3, 1, 1, 151, "151#####\0\0b\0" "0002"s},
      {false, 1, 5, 0, 2, "002#####\0\0b\0" "000\0"s},   // no selector, no code
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.head);
    Tensou_Zai_ID = 1;
    // Chosen to agree with the case's thickness id: 7 and 6 take ">=6", 5 and 1 take "<=5".
    Tensou_Ita_Jouken = c.thickness > 5 ? ">=6" : "<=5";
    Data_Con.Execute("DELETE FROM Data_角_単体設定");
    const double id = Square("短管");
    Set("Data_角_単体設定", "開口ﾌﾗｸﾞ", c.opening, id);
    Set("Data_角_単体設定", "ﾊｾﾞＩＤ", c.seam, id);
    Set("Data_角_単体設定", "板厚ＩＤ1", c.thickness, id);
    Open_Item(id);
    Inp_RecNo = c.rec_no;
    Inp_Rec rec;
    MRX変換_Head(rec, c.selector);
    EXPECT_EQ(Head_Of(rec), c.head);
  }
  const std::pair<int, char> codes[] = {{0, '\0'}, {1, '2'}, {2, '3'}, {3, '4'}, {4, '5'}, {5, '6'}, {6, '\0'}, {7, '7'}, {8, '\0'}};
  for (auto [id, code] : codes) EXPECT_EQ(Thickness_Code(id), code) << id;

  // A round item: always "#####" and "b"; 鉄板寸度 3 gives "4".
  Round("丸_ｴﾙﾎﾞ");
  Tensou_Sets_Open();
  Inp_RecNo = 3;
  Inp_Rec rec;
  Inp_Head_Maru(rec);
  EXPECT_EQ(Head_Of(rec), "003#####\0\0b\0" "0004"s);
}

TEST_F(MRX4RecordsTest, ListEntriesCutTheSiteByWholeCharactersAndStampTheClock) {
  // 73 blanks, 16 bytes of date and 167 NULs make up the 256 bytes.
  EXPECT_EQ(std::string(ListEnt_Rec().Image()), std::string(73, ' ') + "2000/01/01/00:00" + std::string(167, '\0'));

  // "A" and 24 full-width characters are 49 bytes: the cut keeps "A" and 23 of them (47 bytes) and a blank.
  std::string site = "A";
  for (int i = 0; i < 24; ++i) site += "東";
  Data_Con.Execute("UPDATE Spec_現場名 SET 現場名 = ?", {site});
  const double id = Square("短管", 0, "SB", 12);
  // The largest quantity accepted; it must come out as the single byte FF.
  Set("Data_角_単体設定", "数量", 255, id);
  Open_Item(id);
  ListEnt_Clock = [] {
    std::tm t{};
    // Month 11 is December, and the hour 9 and minute 5 show the zero padding.
    t.tm_year = 2026 - 1900, t.tm_mon = 11, t.tm_mday = 20, t.tm_hour = 9, t.tm_min = 5;
    return t;
  };
  Inp_RecNo = 2;
  ListEnt_Set();
  ListEnt_Label("71短 管");
  std::string expected_site = "A";
  for (int i = 0; i < 23; ++i) expected_site += "東";
  // The fields add up to 48 + 3 + 4 + 18 + 16 + 1 = 90 bytes, which leaves 166 NULs.
  const std::string expected = vb::ToCP932(expected_site) + " " + "SB " + "12  " + vb::ToCP932("71短 管") + std::string(18 - 7, ' ') +
                               "2026/12/20/09:05" + "\xFF" + std::string(166, '\0');
  EXPECT_EQ(std::string(ListEnt_Ary[2].Image()), expected);
  // The neighbouring entry must keep its initial contents.
  EXPECT_EQ(std::string(ListEnt_Ary[1].Image()), std::string(ListEnt_Rec().Image()));

  // 1e9 is far beyond a 16-bit integer, so it has to be refused before any rounding.
  for (double q : {256.0, -1.0, 1e9}) EXPECT_THROW(ListEnt_Quantity(q), Transfer_Stop) << q;
  ListEnt_Quantity(0.5);  // halves to even: 0
  EXPECT_EQ(ListEnt_Ary[2].Bytes[89], '\0');
}

TEST_F(MRX4RecordsTest, RecordsGoToTheirNumberAndNeverBeyond151) {
  const std::filesystem::path file = Src() / "Inpfile.ent";
  std::filesystem::create_directories(Src());
  Inp_File_Open(file.string());
  Inp_Rec rec;
  rec.Int16(16, -2);
  rec.Single(18, 90.0F);  // 00 00 34 87
  // "東" takes two bytes in CP932, so two NULs fill the width of 4.
  rec.Text(22, 4, "東", '\0');
  // Starting at 2 shows that the number sets the position: the file becomes 512 bytes long, with
  // record 1 all zero.
  Inp_RecNo = 2;
  Inp_Rec_Put(rec);
  EXPECT_EQ(Inp_RecNo, 3);
  Inp_RecNo = 152;
  EXPECT_THROW(Inp_Rec_Put(rec), Transfer_Stop);
  // Closed before the file is read back; the size check then also shows that the refused put at
  // 152 added nothing.
  Inp_File_Close();
  const std::string bytes = Bytes(file);
  ASSERT_EQ(bytes.size(), 512U);
  EXPECT_EQ(bytes.substr(0, 256), std::string(256, '\0'));
  // -2 is stored low byte first, as FE FF.
  EXPECT_EQ(bytes.substr(256 + 16, 10), "\xFE\xFF\x00\x00\x34\x87"s + vb::ToCP932("東") + "\0\0"s);
  EXPECT_THROW(rec.Int16(255, 1), helmcam::Error);
}

}  // namespace
}  // namespace mrx6::mrx4
