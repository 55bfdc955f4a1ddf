/*
 * Runs the Rebro reader end to end: small helpers build link XML as text, libzip packs it, and
 * Rebro_Read turns the archive into link rows that are compared column by column. The fixture
 * first writes the password file and fills the mapping database, so ids used in a member must
 * match the rows inserted there. Run passes the archive through the global CADLink_FileName;
 * results come back through the link table, CADLink_ErrList and the scripted dialogs. The last
 * test instead calls Rebro_Archive_Entry and Rebro_Member_Read directly on damaged input, with
 * lookups of its own in place of the database.
 */
#include "mrx6/cadlink/rebro_read.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <fstream>
#include <map>
#include <random>

#include "mrx6/cadlink/link_xml.h"

#include "mrx6/cadlink/cadewa_load.h"
#include "mrx6/cadlink/cadlink_fixture.h"
#include "mrx6/cadlink/cadlink_install.h"
#include "mrx6/cadlink/cadlink_soft_f.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/development/settings/nest_settings.h"

namespace mrx6 {
namespace {

constexpr const char* kPassword = "test-archive-pw";

using Entries = std::vector<std::pair<std::string, std::string>>;

// An archive as the Rebro export makes it, written with libzip: every entry encrypted with `password`
// by `method` (ZIP_EM_NONE for none).
void Make_Zip(const std::filesystem::path& file, const Entries& entries, const std::string& password,
              zip_uint16_t method) {
  int err = 0;
  // ZIP_TRUNCATE drops an archive already at this path. That matters because Archive always uses
  // one file name and a later test packs a second archive over the first.
  zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  // An ASSERT leaves this helper only, not the calling test: the test is marked as failed but goes
  // on with whatever file there is.
  ASSERT_NE(z, nullptr);
  for (const auto& [name, bytes] : entries) {
    // libzip does not copy this buffer and reads it only in zip_close, so `entries` has to live
    // until then. The last argument 0 leaves the bytes with the caller.
    zip_source_t* s = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    const zip_int64_t i = zip_file_add(z, name.c_str(), s, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(i, 0);
    if (method != ZIP_EM_NONE) {
      ASSERT_EQ(zip_file_set_encryption(z, static_cast<zip_uint64_t>(i), method, password.c_str()), 0);
    }
  }
  // Compression, encryption and writing happen here, so trouble with an entry added earlier may
  // show up only in this result.
  ASSERT_EQ(zip_close(z), 0);
}

// A value child: the first attribute names it, the second carries the value.
std::string V(const std::string& value) { return "<p n=\"x\" v=\"" + value + "\"/>"; }
// Values go in unescaped and in list order, as the reader goes by position. A value must hold no
// quote, ampersand or less-than sign; raw bytes such as the 8C of a later test pass through
// unchanged.
std::string Group(const std::vector<std::string>& values) {
  std::string s = "<g>";
  for (const std::string& v : values) s += V(v);
  return s + "</g>";
}
// The flag alone decides about the fifth group: openings given without it are dropped, and the
// flag with an empty list still writes an empty group.
std::string Parts(const std::vector<std::vector<std::string>>& groups, const std::vector<std::vector<std::string>>& openings = {},
                  bool with_openings = false) {
  std::string s = "  <Parts>";
  for (const auto& g : groups) s += Group(g);
  if (with_openings) {
    s += "<g>";
    // The lambda joins the values of one opening, which sit directly in their Hole element and not
    // in a further g element.
    for (const auto& o : openings) s += "<Hole>" + [&] {
      std::string t;
      for (const std::string& v : o) t += V(v);
      return t;
    }() + "</Hole>";
    s += "</g>";
  }
  return s + "</Parts>\n";
}
// Group 1: material, methods of ends 1-4, thickness, seam.
std::vector<std::string> Spec(const std::string& zai, const std::vector<std::string>& ends, const std::string& t,
                              const std::string& haze) {
  // The place in the list carries the meaning: index 1 is the material, 3 to 6 the ends, 7 the
  // thickness and 8 the seam, with dashes holding the places between. `ends` is indexed without a
  // check, so it needs four entries.
  return {"-", zai, "-", ends[0], ends[1], ends[2], ends[3], t, haze, "-"};
}

// Gives each test a home folder with the password file and a mapping database of six shapes, three
// methods and two materials. A test that needs a missing row picks an id left out here, such as
// shape 999, method 3 or material 7.
class RebroTest : public testing::CADLinkTest {
 protected:
  void SetUp() override {
    CADLinkTest::SetUp();
    // The line end is not part of the password: the archives are encrypted with kPassword alone.
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // reader opens it.
    std::ofstream(home_ / Rebro_Password_File) << kPassword << "\n";
    CADLink_Settings.CAD設定3 = 0;  // 開口あり
    // The inserts below go through Rebro_LinkDB_Con and so must stay between this call and the
    // matching "Close".
    Rebro_LinkDB_OpenClose("Open");
    Shape(1, 30001, 3, 2, {{RD_WA, 1}, {RD_WB, 1}, {RD_HA, 2}, {RD_HB, 2}, {RD_La, 3}});
    // One value may feed several dimensions: slot 1 goes to RD_R1 and RD_Lx, slot 6 to RD_HA and
    // RD_HB, slot 7 to RD_WA and RD_WB, so eight values fill eleven dimensions.
    Shape(100, 99950201, 8, 2, {{RD_R1, 1}, {RD_R2, 2}, {RD_NA, 3}, {RD_Nb, 4}, {RD_ra, 5}, {RD_HA, 6}, {RD_HB, 6},
                                {RD_WA, 7}, {RD_WB, 7}, {RD_Agari_B, 8}, {RD_Lx, 1}});
    // An end count of 0 means no method is looked up: the box in the first test keeps its ids 7, 8
    // and 9, though the method table has no such rows.
    Shape(200, 70002, 3, 0, {{RD_WA, 1}, {RD_HA, 2}, {RD_La, 3}});
    Shape(301, 99950301, 7, 2, {{RD_WA, 1}, {RD_HA, 2}, {RD_WB, 3}, {RD_HB, 4}, {RD_Lx, 5}, {RD_Ly, 6}, {RD_La, 7}});
    // Slot 120 lies far beyond the three values this row announces, so a member with this shape id
    // must be refused and not read past its list.
    Shape(120, 30001, 3, 2, {{RD_WA, 120}});
    Shape(206, 99950103, 5, 0, {{RD_WA, 1}, {RD_WB, 2}, {RD_Lx, 3}, {RD_La, 4}, {RD_HA, 5}, {RD_HB, 5}});
    // The last column is what gets stored. Method id 3 has no row on purpose.
    Rebro_LinkDB_Con.Execute("INSERT INTO Rebro_工法名 VALUES (1, '共板', 1), (2, 'FG', 2), (4, '共板', 4)");
    // Here the id and the stored number differ, so a skipped lookup shows: material 1 is stored as
    // 3, material 2 as 5.
    Rebro_LinkDB_Con.Execute("INSERT INTO Rebro_材質 VALUES (1, '亜鉛鉄板', 3), (2, 'ステンレス', 5)");
    Rebro_LinkDB_OpenClose("Close");
  }

  static void Shape(double id, double code, int N, int ends, std::initializer_list<std::pair<Rebro_Dim, int>> slots) {
    // The INSERT names no columns, so these seven values and the slots after them must follow the
    // column order of the table exactly.
    std::vector<db::Value> v = {id, "形状", "", code, N, ends, 0};
    // Slots count from 1, and a dimension not listed keeps 0. For shape 1, RD_La has slot 3 and
    // takes the third value, 1000 in the first test.
    std::array<int, RD_Count> s{};
    for (const auto& [k, n] : slots) s[k] = n;
    for (int n : s) v.emplace_back(n);
    // One mark per value: the string starts with the first, and the loop from 1 adds the rest.
    std::string marks = "?";
    for (size_t i = 1; i < v.size(); ++i) marks += ",?";
    Rebro_LinkDB_Con.Execute("INSERT INTO Rebro_形状名 VALUES (" + marks + ")", v);
  }

  // Each call writes the same path, so a second archive replaces the first and two of them cannot
  // be used side by side.
  std::filesystem::path Archive(const std::string& xml, zip_uint16_t method = ZIP_EM_AES_256,
                                const std::string& name = "RebroLinkToBrenmore.xml") {
    std::filesystem::path file = home_ / "in" / "link.RebroLinkToBrenmore";
    std::filesystem::create_directories(file.parent_path());
    Make_Zip(file, {{name, xml}}, kPassword, method);
    return file;
  }
  void Run(const std::filesystem::path& archive) {
    CADLink_FileName = archive.string();
    Rebro_Read();
  }
  // The Header element stands beside the members and must not count as one: six Parts give six
  // rows.
  static std::string Xml(const std::string& members) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n  <Header v=\"1\"/>\n" + members + "</root>\n";
  }

};

// Two of the six members are refused, yet there are six rows: a refused member keeps its row and
// number with code 0 and adds a line to CADLink_ErrList.
TEST_F(RebroTest, six_members_give_their_rows) {
  const std::string xml = Xml(
      // A straight duct with a rectangular opening on Rebro face 2 and a round one on face 1.
      Parts({{"SA", "1"}, Spec("1", {"1", "2", "0", "0"}, "0.8", "3"), {"1", "", ""}, {"400", "300", "1000"}},
            {{"2", "-", "1", "10", "20", "100", "50", "300", "200"}, {"1", "-", "2", "10", "100", "50", "150"}}, true) +
      // An elbow of 90 degrees, radius form, left hand; stainless 1.6 becomes 1.5.
      Parts({{"SA", "2"}, Spec("2", {"2", "2", "0", "0"}, "1.6", "2"), {"100", "RR", "L"},
             {"150", "450", "100", "200", "90", "250", "400", "0"}}) +
      // A box with openings on Rebro faces 2 and 3, then one of kind 3 and one after it; material 0.
      Parts({{"SB", "3"}, Spec("0", {"7", "8", "9", "0"}, "0.6", "4"), {"200", "", ""}, {"600", "500", "400"}},
            {{"2", "-", "1", "0", "0", "10", "20", "100", "80"},
             {"3", "-", "2", "5", "30", "40", "90"},
             {"1", "-", "3", "0", "0", "1", "1", "50", "50"},
             {"1", "-", "1", "0", "0", "1", "1", "60", "60"}},
            true) +
      // An S pipe that can be built: J 980, X 1050.5.
      Parts({{"SB", "4"}, Spec("1", {"4", "4", "0", "0"}, "0.8", "2"), {"301", "", ""},
             {"400", "200", "400", "200", "200", "200", "1000"}}) +
      // A shape id without a row, and a member with three groups only.
      Parts({{"SC", "5"}, Spec("1", {"1", "1", "0", "0"}, "0.5", "2"), {"999", "", ""}}) +
      Parts({{"SC", "6"}, Spec("1", {"1", "1", "0", "0"}, "0.5", "2"), {"1", "", ""}}));
  Run(Archive(xml));
  // Refused members raise no dialog; they show only in the error list.
  EXPECT_TRUE(dialogs.Transcript().empty());
  // A Rebro run carries the soft name "Revit"; CADLink_RebroFlag is what marks it as Rebro.
  EXPECT_EQ(CADLink_Soft, "Revit");
  EXPECT_EQ(CADLink_RebroFlag, "Rebro");
  const auto rows = LinkRowsByName();
  ASSERT_EQ(rows.size(), 6u);
  auto N = [&](size_t r, const std::string& c) { return rows[r].at(c).AsDouble(-12345); };
  auto S = [&](size_t r, const std::string& c) { return rows[r].at(c).AsString(); };
  // The allowance counts on both sides: the rectangular opening gives 300 + 2 × 10 = 320 and 200 +
  // 2 × 20 = 240, the round one 150 + 2 × 10 = 170 in column D. Rebro face 2 is stored as 4 while
  // face 1 stays 1, and seam 3 becomes 4.
  const std::pair<const char*, double> straight[] = {
      {"ID", 1}, {"Buzai_Code", 30001}, {"Keitou_No", 1}, {"Board_Thickness", 0.8}, {"Haze", 4}, {"Zai", 3},
      {"Windward_Shape_Fg1", 1}, {"Windward_Shape_Fg2", 2}, {"Windward_Shape_Fg4", 0}, {"WA", 400}, {"WB", 400},
      {"HA", 300}, {"HB", 300}, {"La", 1000}, {"Buzai_Agari_Fg1", 0}, {"Num", 1}, {"ra1", 0},
      {"Open_hole_Info_B01", 320}, {"Open_hole_Info_C01", 240}, {"Open_hole_Info_D01", 0},
      {"Open_hole_Size_A01", 4}, {"Open_hole_Size_B01", 100}, {"Open_hole_Size_C01", 50},
      {"Open_hole_Info_B02", 0}, {"Open_hole_Info_C02", 0}, {"Open_hole_Info_D02", 170},
      {"Open_hole_Size_A02", 1}, {"Open_hole_Size_B02", 100}, {"Open_hole_Size_C02", 50}};
  for (const auto& [c, v] : straight) EXPECT_EQ(N(0, c), v) << c;
  EXPECT_EQ(S(0, "Keitou_Name"), "SA");
  EXPECT_EQ(S(0, "Open_hole_Info_A01"), "2");
  EXPECT_EQ(S(0, "Open_hole_Info_A02"), "1");
  EXPECT_TRUE(rows[0].at("Open_hole_Info_A03").IsNull());
  // Lx and Ly are computed from the radius 150 and the straight ends: 150 + 200 = 350 and 150 +
  // 100 = 250. The 150 that slot 1 gives for RD_Lx is not what is stored.
  const std::pair<const char*, double> elbow[] = {
      {"Buzai_Code", 99950201}, {"Ri", 150}, {"Ro", 450}, {"Lx", 350}, {"Ly", 250}, {"Buzai_Fure_Size1", 350},
      {"Buzai_Fure_Fg1", 1}, {"Board_Thickness", 1.5}, {"Zai", 5}, {"R1", 150}, {"ra", 90},
      {"Windward_Shape_Fg1", 2}, {"Windward_Shape_Fg2", 2}, {"Haze", 2}};
  for (const auto& [c, v] : elbow) EXPECT_EQ(N(1, c), v) << c;
  // The shape row says 70002, but the member is stored as 99950001. Seam 4 becomes 3, the mirror
  // of the duct above; Rebro faces 2 and 3 become 5 and 6, and the round opening gives 90 + 2 × 5
  // = 100.
  const std::pair<const char*, double> box[] = {
      {"Buzai_Code", 99950001}, {"Zai", 0}, {"Haze", 3}, {"Windward_Shape_Fg1", 7}, {"Windward_Shape_Fg2", 8},
      {"Windward_Shape_Fg3", 9}, {"Open_hole_Size_A01", 5}, {"Open_hole_Info_B01", 100},
      {"Open_hole_Size_A02", 6}, {"Open_hole_Info_D02", 100}, {"Open_hole_Size_B02", 30}};
  for (const auto& [c, v] : box) EXPECT_EQ(N(2, c), v) << c;
  // The opening of kind 3 ends the list: the one after it is of kind 1 but is not stored either.
  EXPECT_TRUE(rows[2].at("Open_hole_Info_A03").IsNull());
  EXPECT_EQ(N(3, "Buzai_Code"), 99950301);
  EXPECT_EQ(N(3, "Windward_Shape_Fg1"), 4);
  // Without a shape row only the identity of the member is kept; even the thickness 0.5 given in
  // the XML stays 0.
  const std::pair<const char*, double> unknown[] = {{"ID", 5}, {"Buzai_Code", 0}, {"Keitou_No", 5}, {"Num", 1},
                                                     {"WA", 0}, {"Board_Thickness", 0}};
  for (const auto& [c, v] : unknown) EXPECT_EQ(N(4, c), v) << c;
  EXPECT_EQ(N(5, "Buzai_Code"), 0);
  EXPECT_EQ(S(5, "Keitou_Name"), "SC");
  // The first line names the missing mapping row, while the layout refusal has no such reason.
  // System name and number follow so that the member can be found in the drawing.
  EXPECT_EQ(CADLink_ErrList,
            (std::vector<std::string>{"不可　転送不可 データ異常 Link設定_Rebro.mdbのRebro_形状名に「999」がありません  SC  5",
                                      "不可　転送不可 データ異常  SC  6"}));

  // Traditional encryption reads alike; a second run starts at ID 1.
  Run(Archive(Xml(Parts({{"SD", "7"}, Spec("1", {"1", "2", "0", "0"}, "0.8", "2"), {"1", "", ""}, {"1", "2", "3"}})),
              ZIP_EM_TRAD_PKWARE));
  const auto again = LinkRowsByName();
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].at("ID").AsDouble(), 1);
  EXPECT_EQ(again[0].at("Keitou_No").AsDouble(), 7);
}

TEST_F(RebroTest, openings_are_left_out_without_the_openings_setting_or_a_fifth_group) {
  const std::string member = Parts({{"SA", "1"}, Spec("1", {"1", "2", "0", "0"}, "0.8", "2"), {"1", "", ""},
                                    {"400", "300", "1000"}},
                                   {{"2", "-", "1", "10", "20", "100", "50", "300", "200"}}, true);
  // Put together by hand because Parts cannot add a group after the openings. With six groups the
  // fifth is not taken as openings, although it holds a Hole, and the member itself is still read.
  const std::string six = "  <Parts>" + Group({"SA", "2"}) + Group(Spec("1", {"1", "2", "0", "0"}, "0.8", "2")) +
                          Group({"1", "", ""}) + Group({"400", "300", "1000"}) +
                          "<g><Hole>" + V("2") + V("-") + V("1") + V("0") + V("0") + V("0") + V("0") + V("9") + V("9") +
                          "</Hole></g><g/></Parts>\n";
  Run(Archive(Xml(member + six)));
  auto rows = LinkRowsByName();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].at("Open_hole_Info_B01").AsDouble(), 320);
  EXPECT_TRUE(rows[1].at("Open_hole_Info_A01").IsNull());
  // A hopper with side plates: Rebro face 1 is face 1 and moved by the overall offset (Lx -50 turned to 50
  // as WA >= WB: width 400, first offset 50); face 2 has no face of its own and stays where it is.
  Run(Archive(Xml(Parts({{"SA", "3"}, Spec("1", {"1", "2", "0", "0"}, "0.8", "2"), {"206", "", ""},
                         {"400", "300", "-50", "800", "300"}},
                        {{"1", "-", "1", "0", "0", "100", "50", "200", "100"},
                         {"2", "-", "1", "0", "0", "100", "50", "200", "100"}},
                        true))));
  rows = LinkRowsByName();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].at("Buzai_Code").AsDouble(), 99950103);
  EXPECT_EQ(rows[0].at("Lx").AsDouble(), 50);
  EXPECT_EQ(rows[0].at("Open_hole_Size_A01").AsDouble(), 1);
  EXPECT_EQ(rows[0].at("Open_hole_Size_B01").AsDouble(), 150);
  EXPECT_EQ(rows[0].at("Open_hole_Size_A02").AsDouble(), 0);
  EXPECT_EQ(rows[0].at("Open_hole_Size_B02").AsDouble(), 100);
  // The member is the one that gave an opening in the first run, so only the setting can account
  // for its absence now.
  CADLink_Settings.CAD設定3 = 1;
  Run(Archive(Xml(member)));
  rows = LinkRowsByName();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(rows[0].at("Open_hole_Info_A01").IsNull());
}

TEST_F(RebroTest, a_bad_archive_leaves_the_table_and_says_why) {
  // This row makes a count of 1 meaningful in the loop below: a failed run that cleared the table
  // would leave 0 rows.
  One_Earlier_Row();
  const std::string good = Xml(Parts({{"SA", "1"}, Spec("1", {"1", "2", "0", "0"}, "0.8", "2"), {"1", "", ""}, {"1", "2", "3"}}));
  const std::filesystem::path dir = home_ / "in";
  std::filesystem::create_directories(dir / "sub");
  const std::filesystem::path not_zip = dir / "a.RebroLinkToBrenmore";
  std::ofstream(not_zip) << "<root/>";
  const std::filesystem::path wrong = dir / "b.RebroLinkToBrenmore";
  Make_Zip(wrong, {{"RebroLinkToBrenmore.xml", good}}, "another", ZIP_EM_AES_256);
  const std::filesystem::path missing = dir / "c.RebroLinkToBrenmore";
  // Neither name matches the link entry. From the archive's folder, "../x.xml" would land in the
  // home folder, which is why both places are checked for x.xml further down.
  Make_Zip(missing, {{"other.xml", good}, {"../x.xml", good}}, kPassword, ZIP_EM_AES_256);
  const std::filesystem::path huge = dir / "d.RebroLinkToBrenmore";
  Make_Zip(huge, {{"RebroLinkToBrenmore.xml", good}}, "", ZIP_EM_NONE);
  {
    // The headers of the stored entry declare about 4 GB.
    std::fstream f(huge, std::ios::in | std::ios::out | std::ios::binary);
    // Reading through istreambuf_iterator works on the buffer and leaves the stream's end-of-file
    // flag unset, so the seekp and write below still work.
    std::string bytes((std::istreambuf_iterator<char>(f)), {});
    // A zip states the unpacked size twice: 22 bytes into the local header and 24 bytes into the
    // central directory record. Both are changed so that they agree.
    for (const auto& [sig, at] : {std::pair<std::string, size_t>{"PK\x03\x04", 22}, {"PK\x01\x02", 24}}) {
      const size_t p = bytes.find(sig);
      ASSERT_NE(p, std::string::npos);
      f.seekp(static_cast<std::streamoff>(p + at));
      // Little-endian FFFFFFF0 is 4294967280, far above Rebro_Max_Entry_Bytes (268435456).
      // FFFFFFFF would not do, as zip uses it to point to a 64-bit size field.
      f.write("\xF0\xFF\xFF\xFF", 4);
    }
  }
  const std::filesystem::path no_root = dir / "e.RebroLinkToBrenmore";
  Make_Zip(no_root, {{"RebroLinkToBrenmore.xml", "<other/>"}}, kPassword, ZIP_EM_AES_256);
  // In Shift_JIS the lead byte 8C needs a second byte of at least 40 hex, and a blank is 20. In
  // UTF-8, 8C can only continue a character, and here it follows a plain S.
  const std::filesystem::path sjis = dir / "f.RebroLinkToBrenmore";
  // Neither UTF-8 nor Shift_JIS: a lead byte 8C before a blank.
  Make_Zip(sjis, {{"RebroLinkToBrenmore.xml", Xml(Parts({{"S\x8C ", "1"}, Spec("1", {"1", "2", "0", "0"}, "0.8", "2"),
                                                            {"1", "", ""}, {"1", "2", "3"}}))}},
           kPassword, ZIP_EM_AES_256);
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {sjis, "「" + sjis.string() + "」はShift_JIS (CP932) / UTF-8のファイルではありません。"},
      {not_zip, "Rebroリンクファイル（zip形式）ではありません。"},
      {wrong, "リンクファイルのパスワードが違います。"},
      {missing, "リンクファイルにRebroLinkToBrenmore.xmlがありません。"},
      {huge, "リンクファイルの内容が大きすぎます。"},
      {no_root, "Rebro対応xmlファイルではありません"},
      {dir / "none.RebroLinkToBrenmore", "リンクファイルがありません。"},
  };
  for (const auto& [file, message] : cases) {
    // The answer is queued before the run, with the text and title the dialog has to show.
    dialogs.Answer(vb::vbOK, message, "Rebroリンクエラー");
    Run(file);
    EXPECT_EQ(LinkRowsByName().size(), 1u) << message;
  }
  EXPECT_FALSE(std::filesystem::exists(home_ / "x.xml"));
  EXPECT_FALSE(std::filesystem::exists(dir / "x.xml"));
  // The link file in a folder of the archive is found all the same.
  Make_Zip(missing, {{"export/RebroLinkToBrenmore.xml", good}}, kPassword, ZIP_EM_AES_256);
  // The path is that of the archive refused above, now holding the link entry below export/.
  Run(missing);
  EXPECT_EQ(LinkRowsByName().size(), 1u);
  // The new member takes the place of the earlier row and is not added to it.
  EXPECT_EQ(LinkRowsByName()[0].at("ID").AsDouble(), 1);
}

// Each of the first seven members breaks a different rule, and the eighth follows them to show
// that a refusal does not stop the run.
TEST_F(RebroTest, members_that_do_not_fit_their_layout_are_refused_one_by_one) {
  const auto spec = Spec("1", {"1", "2", "0", "0"}, "0.8", "2");
  const std::string xml = Xml(
      "  <Parts><g>" + V("SA") + V("1") + "</g><g><p/></g><g/><g/></Parts>\n" +  // a child without attributes
      Parts({{"SA", "2"}, spec, {"120", "", ""}, {"1", "2", "3"}}) +                // slot 120
      Parts({{"SA", "3"}, Spec("1", {"1", "3", "0", "0"}, "0.8", "2"), {"1", "", ""}, {"1", "2", "3"}}) +  // method 3
      Parts({{"SA", "4"}, Spec("7", {"1", "2", "0", "0"}, "0.8", "2"), {"1", "", ""}, {"1", "2", "3"}}) +  // material 7
      Parts({{"SA", "5"}, Spec("x", {"1", "2", "0", "0"}, "0.8", "2"), {"1", "", ""}, {"1", "2", "3"}}) +  // Zai text
      Parts({{"SA", "6"}, spec, {"abc", "", ""}, {"1", "2", "3"}}) +               // shape id
      Parts({{"SA", "7"}, spec, {"1", "", ""}, {"1", "2"}}) +                      // too few values
      Parts({{"SA", "8"}, spec, {"1", "", ""}, {"12.5mm", "ab", "3"}}));
  Run(Archive(xml));
  const auto rows = LinkRowsByName();
  ASSERT_EQ(rows.size(), 8u);
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(rows[i].at("Buzai_Code").AsDouble(), 0) << i;
  EXPECT_EQ(rows[1].at("Keitou_No").AsDouble(), 2);
  EXPECT_EQ(rows[7].at("Buzai_Code").AsDouble(), 30001);
  EXPECT_EQ(rows[7].at("WA").AsDouble(), 12.5);  // the leading number of the text
  // A size text without a leading number counts as 0 and the member is still written, whereas the
  // texts "abc" for the shape id and "x" for the material refuse theirs.
  EXPECT_EQ(rows[7].at("HA").AsDouble(), 0);
  ASSERT_EQ(CADLink_ErrList.size(), 7u);
  // Only the first and last lines are compared; both are layout refusals, so no mapping row is
  // named between the fixed text and the member.
  EXPECT_EQ(CADLink_ErrList[0], "不可　転送不可 データ異常  SA  1");
  EXPECT_EQ(CADLink_ErrList[6], "不可　転送不可 データ異常  SA  7");
}

// A double ends near 1.8e308. SA 1 reaches 300 + 2 × 1e308, SA 2 1.5e308 + 2 × 2e307 = 1.9e308,
// the second opening of SA 3 1 + 2 × 1e308, and the elbow SA 4 1e308 + 1e308.
TEST_F(RebroTest, numbers_whose_sizes_overflow_refuse_their_member) {
  const auto spec = Spec("1", {"1", "2", "0", "0"}, "0.8", "2");
  const std::vector<std::string> duct = {"1", "", ""};
  const std::vector<std::string> sizes = {"400", "300", "1000"};
  // Each number alone is finite; the opening's width is the width and twice the allowance, the elbow's
  // lengths the straight end and the radius.
  const std::string xml = Xml(
      Parts({{"SA", "1"}, spec, duct, sizes}, {{"2", "-", "1", "1e308", "0", "100", "50", "300", "200"}}, true) +
      Parts({{"SA", "2"}, spec, duct, sizes}, {{"2", "-", "1", "2e307", "0", "100", "50", "1.5e308", "200"}}, true) +
      Parts({{"SA", "3"}, spec, duct, sizes}, {{"1", "-", "2", "0", "100", "50", "1e308"}, {"1", "-", "2", "1e308", "0", "0", "1"}}, true) +
      Parts({{"SA", "4"}, Spec("2", {"2", "2", "0", "0"}, "1.6", "2"), {"100", "RR", "L"},
             {"1e308", "450", "100", "1e308", "90", "250", "400", "0"}}) +
      // A size beyond a double is no size, not a size of 0.
      Parts({{"SA", "5"}, spec, duct, {"1e400", "300", "1000"}}) +
      Parts({{"SA", "6"}, spec, duct, sizes}, {{"2", "-", "1", "0", "0", "nan", "50", "300", "200"}}, true) +
      Parts({{"SA", "7"}, spec, duct, sizes}, {{"2", "-", "1", "10", "20", "100", "50", "300", "200"}}, true));
  Run(Archive(xml));
  const auto rows = LinkRowsByName();
  ASSERT_EQ(rows.size(), 7u);
  // One bad opening refuses the whole member, not just itself: the first opening of SA 3 is finite
  // and still does not save it.
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(rows[i].at("Buzai_Code").AsDouble(), 0) << i;
  const std::vector<std::string> want = {"不可　転送不可 データ異常  SA  1", "不可　転送不可 データ異常  SA  2",
                                         "不可　転送不可 データ異常  SA  3", "不可　転送不可 データ異常  SA  4",
                                         "不可　転送不可 データ異常  SA  5", "不可　転送不可 データ異常  SA  6"};
  EXPECT_EQ(CADLink_ErrList, want);
  EXPECT_EQ(rows[6].at("Buzai_Code").AsDouble(), 30001);
  EXPECT_EQ(rows[6].at("Open_hole_Info_B01").AsDouble(), 320);  // 300 and twice the allowance of 10
}

// The archive's name without its extension is that of the shop folder Data, so unpacking into a
// folder named after the archive, or clearing one, would hit the job file.
TEST_F(RebroTest, the_button_reads_an_archive_named_like_a_shop_folder_and_deletes_nothing) {
  CADLink_Install();
  const std::filesystem::path data = home_ / "Data";
  std::filesystem::create_directories(data / "Main");
  std::ofstream(data / "Main" / "Data.mdb") << "job";
  const std::filesystem::path file = home_ / "Data.RebroLinkToBrenmore";
  Make_Zip(file, {{"RebroLinkToBrenmore.xml",
                   Xml(Parts({{"SA", "1"}, Spec("1", {"1", "2", "0", "0"}, "0.8", "2"), {"1", "", ""}, {"1", "2", "3"}}))}},
           kPassword, ZIP_EM_AES_256);
  const std::filesystem::path short_name = home_ / "a.RebroLinkToBrenmore";
  std::filesystem::copy_file(file, short_name);
  for (const std::filesystem::path& f : {file, short_name}) {
    dialogs.AnswerOpenFile(f.string());
    CADLink_SOFT_F->CB_Rebro.Click();
    // One row after each click: the second archive replaces the member of the first.
    EXPECT_EQ(LinkRowsByName().size(), 1u);
  }
  EXPECT_TRUE(std::filesystem::exists(data / "Main" / "Data.mdb"));
  EXPECT_TRUE(std::filesystem::exists(file));
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(home_)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  // The exact listing also catches leftovers: a temporary or unpacked file in the home folder
  // would add a name. The order is by bytes, with capitals before small letters.
  EXPECT_EQ(names, (std::vector<std::string>{"BUZAI.MDB", "Data", "Data.RebroLinkToBrenmore", "Link設定_Rebro.mdb",
                                             "a.RebroLinkToBrenmore", Rebro_Password_File}));
}

TEST_F(RebroTest, seeded_mutations_of_the_archive_and_the_link_file_are_refused_or_read) {
  const std::string xml =
      Xml(Parts({{"SA", "1"}, Spec("1", {"1", "2", "0", "0"}, "0.8", "3"), {"100", "SR", "L"},
                 {"150", "450", "100", "200", "45", "250", "400", "10"}},
                {{"2", "-", "1", "10", "20", "100", "50", "300", "200"}}, true));
  const std::filesystem::path file = Archive(xml, ZIP_EM_TRAD_PKWARE);
  std::ifstream in(file, std::ios::binary);
  const std::string seed((std::istreambuf_iterator<char>(in)), {});
  // The fixed seed makes a failure repeatable. The archive loop draws six numbers per run whatever
  // the bytes are, so the XML changes in the second loop do not depend on the archive.
  std::mt19937 rng(111);
  for (int run = 0; run < 300; ++run) {
    std::string s = seed;
    // Up to three bytes change; a place may be hit twice or receive the value it already had.
    for (int k = 0; k < 3; ++k) s[rng() % s.size()] = static_cast<char>(rng() % 256);
    std::string out, error;
    const bool ok = Rebro_Archive_Entry(s, kPassword, out, error);
    // Success and a cause exclude each other: a refusal without a message fails here, and so does
    // a message beside a success.
    EXPECT_EQ(ok, error.empty());
  }
  const Rebro_Lookups lookups{
      [](double id) -> std::optional<Rebro_ShapeRow> {
        Rebro_ShapeRow row;
        row.code = id == 100 ? 99950210 : 30001;
        row.N = 8;
        row.End_Count = 2;
        // The remainder by 9 gives 0 to 8, so no slot goes beyond the eight values of row.N and
        // refusals come from the damaged XML.
        for (int s = 0; s < RD_Count; ++s) row.slot[s] = s % 9;
        return row;
      },
      [](double) -> std::optional<int16_t> { return int16_t{1}; },
      [](double) -> std::optional<int16_t> { return int16_t{3}; }};
  for (int run = 0; run < 300; ++run) {
    std::string s = xml;
    for (int k = 0; k < 3; ++k) {
      // The place is drawn from the current length, which shrinks with each erased character.
      const size_t at = rng() % s.size();
      // The sixteen characters favour damaged numbers and tags over plain noise, so that many
      // texts get past the parser and reach the member reader.
      if (rng() % 2) s[at] = "0123456789-.<>/x"[rng() % 16];
      else s.erase(at, 1);
    }
    pugi::xml_document doc;
    std::string error;
    if (!Link_Xml_Parse(s, doc, error)) continue;
    // The element name is not checked here, so Header is passed on like a member, and with no
    // groups it has to be refused as well.
    for (const pugi::xml_node& node : Link_Xml_Children(Link_Xml_Find(doc, "root"))) {
      Rebro_Data_Type d;
      if (!Rebro_Member_Read(Link_Xml_Children(node), lookups, d)) {
        // A refused member must not keep the code of its shape row, such as 99950210 or 30001.
        EXPECT_TRUE(d.Buzai_Code == 0 || d.Buzai_Code == 99950211);
      }
    }
  }
}

}  // namespace
}  // namespace mrx6
