/*
 * Checks the Revit reader at two levels. The geometry and rise tests call the core functions on
 * hand-built members and maps, without file or database. The RevitTest cases write an XML file,
 * run XML_Read against mapping rows inserted by SetUp, and then look at the table rows, the error
 * list and the dialogs. The last test feeds damaged text to the XML helpers the reader relies on.
 */
#include "mrx6/cadlink/revit_read.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>

#include "mrx6/cadlink/cadewa_load.h"
#include "mrx6/cadlink/cadlink_fixture.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/cadlink/link_xml.h"

namespace mrx6 {
namespace {

// Dimensions that are not named stay at slot 0, so they read 0 and writes to them are dropped.
XML_ShapeMap_Type Map(std::initializer_list<std::pair<XML_Slot, int>> slots) {
  XML_ShapeMap_Type map;
  for (const auto& [s, n] : slots) map.slot[s] = n;
  return map;
}

// Values fill the slots from 1 upwards, as the reader does. The code starts at 1 so that a test
// can see the geometry step set it to 0.
XML_Member_Type Member(const std::string& id, std::initializer_list<double> values) {
  XML_Member_Type m;
  m.shape_id = id;
  m.code = 1;
  int i = 1;
  for (double v : values) m.value[static_cast<size_t>(i++)] = v;
  return m;
}

TEST(XMLSizeAdjust, elbow_legs_come_from_the_radius_whatever_the_file_said) {
  // WA 1, WB 2, R1 3, NA 4, Nb 5, Lx 6, Ly 7
  XML_ShapeMap_Type map = Map({{XS_WA, 1}, {XS_WB, 2}, {XS_R1, 3}, {XS_NA, 4}, {XS_Nb, 5}, {XS_Lx, 6}, {XS_Ly, 7}});
  XML_Member_Type m = Member("3", {400, 300, 150, 100, 200, 999, 888});
  XML_Size_Adjust(m, map);
  EXPECT_EQ(m.Ri, 150);
  EXPECT_EQ(m.Ro, 450);
  EXPECT_EQ(m.V(map, XS_Lx), 350);
  EXPECT_EQ(m.V(map, XS_Ly), 250);
  EXPECT_EQ(m.value[6], 999);  // the file's values stay in their own slots
  // Lx and Ly have no slot in this map. Shape 5 has no inner radius, so Ro is just the narrower
  // width: min(400, 300) = 300.
  XML_ShapeMap_Type map5 = Map({{XS_WA, 1}, {XS_WB, 2}, {XS_R1, 3}, {XS_NA, 4}, {XS_Nb, 5}});
  XML_Member_Type sq = Member("5", {400, 300, 150, 100, 200});
  XML_Size_Adjust(sq, map5);
  EXPECT_EQ(sq.Ri, 0);
  EXPECT_EQ(sq.Ro, 300);
}

TEST(XMLSizeAdjust, shape_63_centres_the_branch_by_the_file_marks) {
  // WA 300, HA 400, R1 100; t1 = 101.5 and t2 = 203 across WA, 151.5 and 303 across HA.
  const std::pair<double, double> lx_cases[] = {{101.5, 150}, {203, 50}, {0, 250}, {7, 250}};
  for (const auto& [file, want] : lx_cases) {
    XML_ShapeMap_Type map = Map({{XS_WA, 1}, {XS_HA, 2}, {XS_R1, 3}, {XS_Lx, 4}, {XS_Ly, 5}, {XS_NA, 6}, {XS_NA63, 7}});
    // Slot 7 holds the 42 that XS_NA63 points to, and the step must copy it to NA in slot 6. Ly is
    // 303 in every case, the second mark for HA 400, so it always becomes half the radius, 50.
    XML_Member_Type m = Member("63", {300, 400, 100, file, 303, 0, 42});
    XML_Size_Adjust(m, map);
    EXPECT_EQ(m.V(map, XS_Lx), want) << file;
    EXPECT_EQ(m.V(map, XS_Ly), 50);
    EXPECT_EQ(m.V(map, XS_NA), 42);
    EXPECT_EQ(m.Ri, 100);
    EXPECT_EQ(m.Ro, 0);
  }
}

TEST(XMLSizeAdjust, offsets_transitions_and_the_shoe) {
  // 12: Lx = WB + Lx - WA; the member stays only when flat and without rise.
  auto transition = [](double HB, double rise) {
    XML_ShapeMap_Type map = Map({{XS_WA, 1}, {XS_HA, 2}, {XS_WB, 3}, {XS_HB, 4}, {XS_Lx, 5}, {XS_Agari, 6}});
    XML_Member_Type m = Member("12", {400, 300, 350, HB, 100, rise});
    // A code other than 0 shows whether the member was kept. Lx must come out as 350 + 100 - 400 =
    // 50 either way, since the refusal does not stop the sum.
    m.code = 12001;
    XML_Size_Adjust(m, map);
    EXPECT_EQ(m.V(map, XS_Lx), 50);
    return m.code;
  };
  EXPECT_EQ(transition(300, 0), 12001);
  // HB 250 against HA 300 is enough to lose the code; in the next case the heights agree and the
  // rise of 10 does it.
  EXPECT_EQ(transition(250, 0), 0);
  EXPECT_EQ(transition(300, 10), 0);

  XML_ShapeMap_Type map20 = Map({{XS_La, 1}, {XS_Lb, 2}, {XS_Lx, 3}, {XS_Ly, 4}, {XS_R1, 5}, {XS_R2, 6}});
  XML_Member_Type s20 = Member("20", {500, 600, 100, 0, 50, 30});
  XML_Size_Adjust(s20, map20);
  // Lx 100 together with a radius sets the code to 0, yet the lengths below are still worked out:
  // La is 500 + 50 and Lb is 600 + 30.
  EXPECT_EQ(s20.code, 0);
  EXPECT_EQ(s20.V(map20, XS_La), 550);
  EXPECT_EQ(s20.V(map20, XS_Lb), 630);
  EXPECT_EQ(s20.V(map20, XS_Lx), 150);
  EXPECT_EQ(s20.V(map20, XS_Ly), 130);
  EXPECT_EQ(s20.Ri, 50);
  EXPECT_EQ(s20.Ro, 30);
  // The same member with Lx 0 keeps its code, though the step then raises Lx to 50. This fails if
  // the check is made after the sum.
  XML_Member_Type flat20 = Member("20", {500, 600, 0, 0, 50, 30});
  XML_Size_Adjust(flat20, map20);
  EXPECT_EQ(flat20.code, 1);

  // 42: NA = WA - Nb = 250; R2 = R1 + min(NA, WB) = 40 + 250; R3 = Lx = Nb + R1, R4 = Ly = NA + R1.
  XML_ShapeMap_Type map42 = Map({{XS_WA, 1}, {XS_WB, 2}, {XS_WC, 3}, {XS_Nb, 4}, {XS_R1, 5}, {XS_R2, 6}, {XS_R3, 7},
                                 {XS_R4, 8}, {XS_Lx, 9}, {XS_Ly, 10}});
  XML_Member_Type s42 = Member("42", {400, 300, 200, 150, 40, 0, 11, 12, 13, 14});
  XML_Size_Adjust(s42, map42);
  // NA is not in this map; it is readable only because the step gives it a work slot. Lx and Ly
  // likewise no longer show the file's 13 and 14.
  EXPECT_EQ(s42.V(map42, XS_NA), 250);
  EXPECT_EQ(s42.V(map42, XS_R2), 290);
  EXPECT_EQ(s42.V(map42, XS_R3), 190);
  EXPECT_EQ(s42.V(map42, XS_Lx), 190);
  EXPECT_EQ(s42.V(map42, XS_R4), 290);
  EXPECT_EQ(s42.V(map42, XS_Ly), 290);

  // A write to a dimension mapped to slot 0 is dropped: slot 0 keeps reading 0 for every other one.
  XML_ShapeMap_Type none = Map({{XS_WA, 1}});
  XML_Member_Type offset = Member("11", {400});
  XML_Size_Adjust(offset, none);
  EXPECT_EQ(offset.value[0], 0);
  EXPECT_EQ(offset.V(none, XS_Lx), 0);
  EXPECT_EQ(offset.value[1], 400);
}

// All cases share a height difference of 100, so d = 50 is half of it, d = 100 the whole, and 30,
// -30 and 0 fall to the remaining branches.
TEST(XMLAgariSet, the_two_groups_of_shape_ids) {
  struct Case {
    double d;
    int other, elbow, size;
  } cases[] = {{50, 3, 3, 50}, {100, 1, 2, 100}, {30, 4, 7, 30}, {-30, 5, 6, 30}, {0, 2, 1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(XML_Agari_Set("30", 400, 300, c.d).flag, c.other) << c.d;
    EXPECT_EQ(XML_Agari_Set("5", 400, 300, c.d).flag, c.elbow) << c.d;
    EXPECT_EQ(XML_Agari_Set("5", 400, 300, c.d).size, c.size) << c.d;
  }
  EXPECT_EQ(XML_Agari_Set("30", 300, 300, 0).flag, 0);
  EXPECT_EQ(XML_Agari_Set("05", 400, 300, 100).flag, 1);  // compared as text: "05" is no elbow
  // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(XML_Agari_Set("30", 400, 300, 2.5).size, 2);
  EXPECT_EQ(XML_Agari_Set("30", 400, 300, 3.5).size, 4);
  // The largest 16-bit size is 32767, so 40000 cannot be returned and has to throw.
  EXPECT_THROW(XML_Agari_Set("30", 400, 300, 40000), helmcam::Error);
}

// ---- The run over a file, with a Link設定.mdb of the site's rows.

// One member element of the children's texts; "@open" stands for an itemOpening element.
std::string Item(const std::vector<std::string>& texts) {
  std::string s = "  <duct>\n";
  for (const std::string& t : texts)
    s += t == "@open" ? "    <itemOpening>77</itemOpening>\n" : "    <v>" + t + "</v>\n";
  return s + "  </duct>\n";
}

// Fills the mapping database with a few shapes, two connection methods and two materials, then
// runs XML_Read on files written by the test.
class RevitTest : public testing::CADLinkTest {
 protected:
  void SetUp() override {
    CADLinkTest::SetUp();
    XML_LinkDB_OpenClose("Open");
    // HA and HB share slot 2, so the heights are equal and the member has no rise.
    Shape(30, 30001, 3, 2, {{XS_WA, 1}, {XS_HA, 2}, {XS_HB, 2}, {XS_La, 3}});
    // Eight values and one connection. Slots 7 and 8 take the file's Lx and Ly, which the elbow
    // step must replace.
    Shape(3, 10003, 8, 1,
          {{XS_WA, 1}, {XS_WB, 2}, {XS_R1, 3}, {XS_NA, 4}, {XS_Nb, 5}, {XS_HA, 6}, {XS_HB, 6}, {XS_Lx, 7}, {XS_Ly, 8}});
    // HB is left without a slot and reads 0, so the heights differ. Two connections are needed for
    // the swap of ends.
    Shape(64, 64001, 2, 2, {{XS_WA, 1}, {XS_HA, 2}});
    Shape(12, 12001, 6, 0, {{XS_WA, 1}, {XS_HA, 2}, {XS_WB, 3}, {XS_HB, 4}, {XS_Lx, 5}, {XS_Agari, 6}});
    // A code below 0 ends the reading early, so a member of this shape needs neither values nor
    // material.
    Shape(7, -1, 2, 0, {{XS_WA, 1}});
    // N is beyond the last value slot, so the reader has to refuse the shape row itself.
    Shape(120, 30001, 120, 0, {});
    XML_LinkDB_Con.Execute("INSERT INTO CSV_工法名 VALUES ('共板', '共板', 1), ('FG', 'FG', 2)");
    XML_LinkDB_Con.Execute("INSERT INTO XML_材質 VALUES ('GI', '亜鉛鉄板', 3), ('SUS', 'ステンレス', 5)");
    // Closed again so that each run has to open the mapping database for itself.
    XML_LinkDB_OpenClose("Close");
  }

  // The first seven values stand in the order of the table's leading columns, and the slot numbers
  // follow in XML_Slot order, 33 values in all.
  static void Shape(double id, double code, int N, int C, std::initializer_list<std::pair<XML_Slot, int>> slots) {
    std::vector<db::Value> v = {id, "形状", "", code, N, C, 0};
    std::array<int, XS_Count> s{};
    for (const auto& [k, n] : slots) s[k] = n;
    for (int n : s) v.emplace_back(n);
    // Builds one placeholder per value from the length of `v`, so the statement keeps in step with
    // the number of slots.
    std::string marks = "?";
    for (size_t i = 1; i < v.size(); ++i) marks += ",?";
    XML_LinkDB_Con.Execute("INSERT INTO CSV_形状名 VALUES (" + marks + ")", v);
  }

  void Run(const std::string& xml) {
    const std::filesystem::path file = home_ / "link.xml";
    // Binary mode keeps the bytes as given, which the test with a broken character needs.
    std::ofstream(file, std::ios::binary) << xml;
    CADLink_FileName = file.string();
    XML_Read();
  }

};

// One run covers a straight duct, an elbow, the swapped ends of shape 64, an unknown shape and a
// transition that loses its code. The unknown shape has just six children, which is enough because
// its row is looked up before any value is read.
TEST_F(RevitTest, five_members_give_their_rows) {
  Run("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<export><informations>\n" +
      Item({"30", "-", "SA", "1", "-", "右", "400", "300", "1000", "not read", "@open", "@open", "0.8", "GI",
            "共板 端部", "FG"}) +
      Item({"3", "-", "SA", "2", "-", "左", "400", "300", "150", "100", "200", "250", "999", "888", "-", "1.0", "SUS",
            "FG"}) +
      Item({"64", "-", "EA", "3", "-", "上", "500", "250", "-", "0.6", "GI", "共板", "FG"}) +
      Item({"99", "-", "SB", "4", "-", "右"}) +
      Item({"12", "-", "SB", "5", "-", "右", "400", "300", "350", "250", "100", "0", "-", "1.2", "GI"}) +
      "</informations></export>\n");
  EXPECT_TRUE(dialogs.Transcript().empty());
  EXPECT_EQ(CADLink_Soft, "Revit");
  EXPECT_EQ(CADLink_RebroFlag, "");
  const auto rows = LinkRowsByName();
  ASSERT_EQ(rows.size(), 5u);
  auto N = [&](size_t r, const char* c) { return rows[r].at(c).AsDouble(-12345); };
  // A straight duct: openings passed over, connections by their first word, HB shares HA's slot.
  const std::pair<const char*, double> straight[] = {
      {"ID", 1}, {"Buzai_Code", 30001}, {"Keitou_No", 1}, {"Board_Thickness", 0.8}, {"Windward_Shape_Fg1", 1},
      {"Windward_Shape_Fg2", 2}, {"Windward_Shape_Fg3", 0}, {"Windward_Shape_Fg4", 0}, {"Zai", 3}, {"WA", 400},
      {"HA", 300}, {"HB", 300}, {"La", 1000}, {"Lx", 0}, {"Buzai_Agari_Fg1", 0}, {"Buzai_Fure_Fg1", 0}, {"Num", 1},
      {"Haze", 0}, {"ra1", 0}};
  for (const auto& [c, v] : straight) EXPECT_EQ(N(0, c), v) << c;
  EXPECT_EQ(rows[0].at("Keitou_Name").AsString(), "SA");
  // The two openings of this member are skipped, not stored, so the column stays null.
  EXPECT_TRUE(rows[0].at("Open_hole_Info_A01").IsNull());
  // The elbow: legs from the radius, the side 左.
  const std::pair<const char*, double> elbow[] = {
      {"ID", 2}, {"Buzai_Code", 10003}, {"Ri", 150}, {"Ro", 450}, {"Lx", 350}, {"Ly", 250}, {"Buzai_Fure_Size1", 350},
      {"R1", 150}, {"NA", 100}, {"Nb", 200}, {"Buzai_Fure_Fg1", 1}, {"Board_Thickness", 1.0}, {"Zai", 5},
      {"Windward_Shape_Fg1", 2}, {"Windward_Shape_Fg2", 0}, {"Buzai_Agari_Fg1", 0}};
  for (const auto& [c, v] : elbow) EXPECT_EQ(N(1, c), v) << c;
  // Shape 64 swaps ends 1 and 2; HB has no slot, so the rise reads flag 2.
  const std::pair<const char*, double> swapped[] = {{"Windward_Shape_Fg1", 2}, {"Windward_Shape_Fg2", 1},
                                                     {"Buzai_Fure_Fg1", 0}, {"Buzai_Agari_Fg1", 2},
                                                     {"Buzai_Agari_Size1", 0}, {"Zai", 3}};
  for (const auto& [c, v] : swapped) EXPECT_EQ(N(2, c), v) << c;
  // No shape row: code 0, its system, nothing else.
  const std::pair<const char*, double> unknown[] = {{"ID", 4}, {"Buzai_Code", 0}, {"Keitou_No", 4}, {"Num", 1},
                                                     {"WA", 0}, {"Board_Thickness", 0}, {"Zai", 0}};
  for (const auto& [c, v] : unknown) EXPECT_EQ(N(3, c), v) << c;
  EXPECT_EQ(rows[3].at("Keitou_Name").AsString(), "SB");
  // The refused transition keeps its dimensions.
  const std::pair<const char*, double> transition[] = {{"Buzai_Code", 0}, {"WA", 400}, {"HB", 250}, {"Lx", 50},
                                                        {"Buzai_Fure_Size1", 50}, {"Buzai_Agari_Fg1", 2},
                                                        {"Board_Thickness", 1.2}, {"Zai", 3}};
  for (const auto& [c, v] : transition) EXPECT_EQ(N(4, c), v) << c;
  // Only the unknown shape is listed. The transition also has code 0, but it was read in full and
  // counts as no error.
  EXPECT_EQ(CADLink_ErrList,
            (std::vector<std::string>{"不可　転送不可 データ異常 Link設定.mdbのCSV_形状名に「99」がありません  SB  4"}));

  // A second run starts at ID 1 and replaces the rows.
  Run("<informations>" + Item({"30", "-", "SC", "7", "-", "右", "1", "2", "3", "-", "0.5", "GI", "FG", "FG"}) +
      "</informations>");
  const auto again = LinkRowsByName();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].at("ID").AsDouble(), 1);
  EXPECT_EQ(again[0].at("Keitou_No").AsDouble(), 7);
  // The message about shape 99 from the first run must be gone, as each run that reaches its
  // members starts with an empty list.
  EXPECT_TRUE(CADLink_ErrList.empty());
}

// Each case fails before LINKBUZAI is opened, so the one row put there beforehand has to survive
// all of them.
TEST_F(RevitTest, a_file_that_cannot_be_read_leaves_the_table_and_says_why) {
  One_Earlier_Row();
  struct Case {
    std::string xml, message;
  } cases[] = {
      {"not xml at all <", "XMLファイルの形式が正しくありません。"},
      {"<root><other/></root>", "Revit対応xmlファイルではありません"},
  };
  for (const Case& c : cases) {
    dialogs.Answer(vb::vbOK, std::nullopt, "ファイル選択エラー");
    Run(c.xml);
    ASSERT_FALSE(dialogs.Transcript().empty());
    // Compares the beginning only, because the parser's own text follows the fixed message.
    EXPECT_EQ(dialogs.Transcript().back().prompt.rfind(c.message, 0), 0u) << dialogs.Transcript().back().prompt;
    EXPECT_EQ(LinkRowsByName().size(), 1u) << c.xml;
  }
  // Bytes that are neither UTF-8 nor Shift_JIS (a lead byte 8C before a blank) are refused, naming the file and
  // the encodings it could be in, instead of storing broken names. (A Shift_JIS export is read as Shift_JIS.)
  dialogs.Answer(vb::vbOK,
                 "「" + (home_ / "link.xml").string() + "」はShift_JIS (CP932) / UTF-8のファイルではありません。",
                 "ファイル選択エラー");
  // The blank after \x8C also ends the escape in the C++ literal; a hex digit in its place would
  // be read as part of it.
  Run("<informations>" + Item({"30", "-", "S\x8C ", "7", "-", "R", "1", "2", "3", "-", "0.5", "GI", "FG", "FG"}) +
      "</informations>");
  EXPECT_EQ(LinkRowsByName().size(), 1u);
  CADLink_FileName = (home_ / "missing.xml").string();
  dialogs.Answer(vb::vbOK, "XMLファイルがありません。", "ファイル選択エラー");
  XML_Read();
  EXPECT_EQ(LinkRowsByName().size(), 1u);
  // The source name is set before the file is loaded, so it stands even after a failed run.
  EXPECT_EQ(CADLink_Soft, "Revit");
}

// Each element breaks a different rule, apart from the negative code and the sound member 8. The
// second has nothing behind its openings: the skip runs to the end and the thickness is missing.
TEST_F(RevitTest, members_that_do_not_fit_their_layout_are_refused_one_by_one) {
  Run("<informations>\n"
      "  <duct><v>30</v><v>-</v></duct>\n" +                                                         // two children
      Item({"30", "-", "A", "2", "-", "右", "400", "300", "1000", "-", "@open", "@open"}) +          // openings only
      Item({"120", "-", "A", "3", "-", "右"}) +                                                      // N 120
      Item({"abc", "-", "A", "4", "-", "右"}) +                                                      // no number
      Item({"30", "-", "A", "5", "-", "右", "400", "300", "1000", "-", "0.8", "CU", "FG", "FG"}) +    // material
      Item({"30", "-", "A", "6", "-", "右", "400", "300", "1000", "-", "0.8", "GI", "FG", "XX"}) +    // method
      Item({"7", "-", "A", "7", "-", "右"}) +                                                        // code -1
      Item({"30", "-", "A", "8", "-", "右", "400", "300", "1000", "-", "0.8", "GI", "FG", "FG"}) +
      "  <informations/>\n</informations>");
  const auto rows = LinkRowsByName();
  // Eight ducts and the nested, empty informations element, which counts as a member because any
  // element in the list does.
  ASSERT_EQ(rows.size(), 9u);
  const double codes[] = {0, 0, 0, 0, 0, 0, -1, 30001, 0};
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(rows[i].at("Buzai_Code").AsDouble(), codes[i]) << i;
  EXPECT_EQ(rows[1].at("WA").AsDouble(), 0);  // a refused member carries no dimension
  EXPECT_EQ(rows[1].at("Keitou_Name").AsString(), "A");
  // Rows 1 to 6 and the last one. The member with code -1 is written without an entry.
  ASSERT_EQ(CADLink_ErrList.size(), 7u);
  // With two children there is no name, number or reason to show, so only the separating blanks
  // follow the fixed text.
  EXPECT_EQ(CADLink_ErrList[0], "不可　転送不可 データ異常    ");
  EXPECT_EQ(CADLink_ErrList[4], "不可　転送不可 データ異常 Link設定.mdbのXML_材質に「CU」がありません  A  5");
  EXPECT_EQ(CADLink_ErrList[5], "不可　転送不可 データ異常 Link設定.mdbのCSV_工法名に「XX」がありません  A  6");
  EXPECT_EQ(CADLink_ErrList[6], "不可　転送不可 データ異常    ");
}

// In the first elbow Lx is 1e308 + 1e308 while Ro stays finite; in the second Ro is 1e308 +
// 1.5e308 while Lx stays finite. So each of the two checks after the geometry step is reached. The
// next two members carry a width and a thickness that are too large by themselves.
TEST_F(RevitTest, numbers_whose_sizes_overflow_refuse_their_member) {
  // The elbow's Lx is the straight end and the radius, Ro the radius and the narrower width: finite
  // numbers whose sums are not. A number beyond a double is no size, not a size of 0.
  Run("<informations>\n" +
      Item({"3", "-", "A", "1", "-", "左", "400", "300", "1e308", "100", "1e308", "250", "0", "0", "-", "1.0", "SUS", "FG"}) +
      Item({"3", "-", "A", "2", "-", "左", "1.5e308", "1.5e308", "1e308", "100", "200", "250", "0", "0", "-", "1.0", "SUS", "FG"}) +
      Item({"30", "-", "A", "3", "-", "右", "1e400", "300", "1000", "-", "0.8", "GI", "FG", "FG"}) +
      Item({"30", "-", "A", "4", "-", "右", "400", "300", "1000", "-", "-1e309", "GI", "FG", "FG"}) +
      Item({"30", "-", "A", "5", "-", "右", "400", "300", "1000", "-", "0.8", "GI", "FG", "FG"}) +
      "</informations>");
  const auto rows = LinkRowsByName();
  ASSERT_EQ(rows.size(), 5u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(rows[i].at("Buzai_Code").AsDouble(), 0) << i;
  // The sound member after four refusals shows that nothing of them carries over.
  EXPECT_EQ(rows[4].at("Buzai_Code").AsDouble(), 30001);
  EXPECT_EQ(rows[4].at("WA").AsDouble(), 400);
  const std::vector<std::string> want = {"不可　転送不可 データ異常  A  1", "不可　転送不可 データ異常  A  2",
                                         "不可　転送不可 データ異常  A  3", "不可　転送不可 データ異常  A  4"};
  EXPECT_EQ(CADLink_ErrList, want);
}

// Both entities are declared in the file, and the external one points to a file that exists, so
// expanding either would change the name or the error text. Shape 99 is refused on purpose: name
// and number are then read again for the message.
TEST_F(RevitTest, entities_are_neither_expanded_nor_fetched) {
  const std::filesystem::path secret = home_ / "secret.txt";
  std::ofstream(secret) << "SECRET";
  Run("<?xml version=\"1.0\"?>\n<!DOCTYPE informations [\n  <!ENTITY e \"EXPANDED\">\n  <!ENTITY x SYSTEM \"file://" +
      secret.string() + "\">\n]>\n<informations>" + Item({"99", "-", "&e;", "&x;", "-", "右"}) + "</informations>");
  const auto rows = LinkRowsByName();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("Keitou_Name").AsString(), "&e;");
  ASSERT_EQ(CADLink_ErrList.size(), 1u);
  EXPECT_EQ(CADLink_ErrList[0].find("EXPANDED"), std::string::npos);
  EXPECT_EQ(CADLink_ErrList[0].find("SECRET"), std::string::npos);
}

// The fixed generator seed makes the 500 runs repeat exactly. Each run makes four edits to a small
// valid file and then parses it.
TEST(LinkXml, seeded_mutations_parse_or_refuse_without_fault) {
  const std::string seed = "<a:informations xmlns:a=\"u\"><m><v>3</v><![CDATA[x]]><v>SA</v><itemOpening/></m>"
                           "</a:informations>";
  std::mt19937 rng(109);
  for (int run = 0; run < 500; ++run) {
    std::string s = seed;
    for (int k = 0; k < 4; ++k) {
      // Edits replace or insert a byte and never remove one, so the size cannot become 0 here.
      const size_t at = rng() % s.size();
      if (rng() % 2) s[at] = static_cast<char>(rng() % 256);
      else s.insert(at, 1, "<>&/!["[rng() % 6]);
    }
    pugi::xml_document doc;
    std::string error;
    // A refused text must come with an error message, since the reader shows it to the user.
    if (!Link_Xml_Parse(s, doc, error)) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    // An edit may have damaged the element's name, so the list can be an empty node; walking it
    // must still work.
    const pugi::xml_node list = Link_Xml_Find(doc, "informations");
    for (const pugi::xml_node& c : Link_Xml_Children(list)) (void)Link_Xml_Text(c);
  }
  pugi::xml_document doc;
  std::string error;
  ASSERT_TRUE(Link_Xml_Parse(seed, doc, error));
  const std::vector<pugi::xml_node> m = Link_Xml_Children(Link_Xml_Find(doc, "informations").first_child());
  // The CDATA block counts as a child of its own, between the two "v" elements, and so takes up a
  // position. The list is found by its local name, without the "a:" prefix.
  ASSERT_EQ(m.size(), 4u);
  EXPECT_EQ(Link_Xml_Text(m[1]), "x");
  EXPECT_EQ(Link_Xml_LocalName(m[3]), "itemOpening");
}

}  // namespace
}  // namespace mrx6
