#include "nest/exchange/handover_reader.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "nest/exchange/handover_test_fixture.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/message_log.h"
#include "platform/files/record_bytes.h"
#include "platform/files/text_file.h"
#include "platform/text/cp932.h"
#include "platform/text/vb_string.h"

namespace nest {
namespace {

namespace fs = std::filesystem;
using testing::HandoverReaderTest;

// A 100 x 50 rectangle as one piece of plate 1.
const std::vector<double> kOnePiece = {98, 1, 99, 4, 0, 0, 1, 100, 0, 1, 0, 50, 1, -100, 0, 1, 0, -50, 253};

std::vector<double> Joined(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Rec {
  int kind;
  uint32_t joint;
  double x, y;
};

// The records of a part after its Parts record, up to its End: kind, joint word and the step or point.
std::vector<Rec> Chain(ShapeRecord part) {
  std::vector<Rec> out;
  for (ShapeRecord r = part.Next(); r && r.Kind() != kKindEnd; r = r.Next()) {
    double x = 0, y = 0;
    if (r.Kind() == kKindMove || r.Kind() == kKindLineTo || r.Kind() == kKindMoveTo) {
      x = r.Double(kStepX);
      y = r.Double(kStepY);
    }
    out.push_back({r.Kind(), r.JointWord(), x, y});
  }
  return out;
}

std::vector<Rec> Only(const std::vector<Rec>& chain, int kind) {
  std::vector<Rec> out;
  for (const Rec& r : chain) {
    if (r.kind == kind) out.push_back(r);
  }
  return out;
}

class HandoverErrorsTest : public HandoverReaderTest {};

// One broken hand-over per numbered error: the load fails with that code, and what it made before the
// failure is whole (every part it left has its End record).
TEST_F(HandoverErrorsTest, EachBrokenFileStopsTheLoadWithItsCodeAndLeavesNoOpenPart) {
  using Setup = std::function<void(HandoverReaderTest&)>;
  const auto geometry = [](const std::vector<double>& v) {
    return [v](HandoverReaderTest& t) { t.Put("座標.dat", Bytes(Joined(v, {255}))); };
  };
  struct Case {
    const char* name;
    Setup setup;
    int code;
    int parts_left;
    // What the line before the error's number says of the cause, where the number alone does not.
    const char* cause = nullptr;
  };
  const Case cases[] = {
      {"no DBAddress.dat", [](HandoverReaderTest& t) { fs::remove(t.folder / "DBAddress.dat"); }, 5, 0},
      {"empty DBAddress.dat", [](HandoverReaderTest& t) { t.Put("DBAddress.dat", ""); }, 5, 0},
      {"no Data.mdb there", [](HandoverReaderTest& t) { t.Put("DBAddress.dat", (t.home / "nowhere").string()); }, 6, 0},
      {"a table missing", [](HandoverReaderTest& t) { fs::remove_all(t.home / "Data"); t.PutJobDatabase({11}, false); },
       18, 0, "Data.mdb : Data_角_㎡数 : テーブルがありません"},
      {"no 種類.dat", [](HandoverReaderTest& t) { fs::remove(t.folder / "種類.dat"); }, 7, 0},
      {"501 plates", [](HandoverReaderTest& t) { t.PutKinds(std::vector<int>(501, 11)); }, 11, 0,
       "種類.dat : 501 : 板の種類が一度に読める 500 種類を超えています"},
      // A folder under a file's name is told as such, whether the file must be there or not.
      {"種類.dat a folder", [](HandoverReaderTest& t) { fs::remove(t.folder / "種類.dat"); fs::create_directory(t.folder / "種類.dat"); },
       7, 0, "種類.dat : ファイルではなくフォルダーです"},
      {"ﾏｰｷﾝｸﾞ.dat a folder", [](HandoverReaderTest& t) { fs::create_directory(t.folder / "ﾏｰｷﾝｸﾞ.dat"); }, 13, 0,
       "ﾏｰｷﾝｸﾞ.dat : ファイルではなくフォルダーです"},
      {"DBAddress.dat in no encoding", [](HandoverReaderTest& t) { t.Put("DBAddress.dat", "\x85\xff\xfe/Data"); }, 5, 0,
       "DBAddress.dat : フォルダー名が UTF-8 でも CP932 でもありません"},
      {"DBAddress.dat a folder",
       [](HandoverReaderTest& t) { fs::remove(t.folder / "DBAddress.dat"); fs::create_directory(t.folder / "DBAddress.dat"); },
       5, 0, "DBAddress.dat : ファイルではなくフォルダーです"},
      {"marking record start 300",
       [](HandoverReaderTest& t) {
         std::string m(formats::Marking_Record_Bytes, '\0');
         const double start = 300;
         std::memcpy(m.data(), &start, 8);
         t.Put("ﾏｰｷﾝｸﾞ.dat", m);
       },
       13, 0},
      {"more marking records than plates",
       [](HandoverReaderTest& t) { t.Put("ﾏｰｷﾝｸﾞ.dat", std::string(2 * formats::Marking_Record_Bytes, '\0')); }, 14, 0},
      {"display order starts with 5", [](HandoverReaderTest& t) { t.Put("表示順.dat", Bytes({5.0, 255.0})); }, 12, 0},
      {"no 座標.dat", [](HandoverReaderTest& t) { fs::remove(t.folder / "座標.dat"); }, 8, 0},
      {"unknown element kind", geometry(Joined(kOnePiece, {98, 1, 99, 12, 253})), 10, 0},
      {"a piece inside a piece", geometry({98, 1, 99, 4, 0, 0, 99, 253}), 10, 0},
      // Checked while the parts are built: the first piece stays, the second never opens.
      {"a header that 種類.dat did not make", geometry(Joined(kOnePiece, {98, 2, 99, 253})), 10, 1},
      // The rib lines fail inside the second piece: that piece is taken out again.
      {"unknown rib code",
       [](HandoverReaderTest& t) {
         t.Put("ﾘﾌﾞ線.dat", Bytes({4, 10, 10, 10, 20, 0, 253, 7, 0, 0}));
         t.Put("座標.dat", Bytes(Joined(Joined(kOnePiece, kOnePiece), {255})));
       },
       15, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_Nest_Exchange_State();
    testing::PartsListStandIn parts_list;
    fs::remove_all(folder);
    fs::create_directories(folder);
    PutJobDatabase({11});
    PutKinds({11});
    Put("座標.dat", Bytes(Joined(kOnePiece, {255})));
    c.setup(*this);

    T_DuctDataClass reader(&parts_list);
    EXPECT_TRUE(reader.Load(folder));
    EXPECT_EQ(LastSystemError, c.code);
    ASSERT_FALSE(MessageLog.empty());
    char line[32];
    std::snprintf(line, sizeof line, "システムエラー ( %02d )", c.code);
    EXPECT_EQ(MessageLog.front().Caption, line);
    if (c.cause != nullptr) {
      ASSERT_GE(MessageLog.size(), 2u);
      EXPECT_NE(MessageLog[1].Caption.find(c.cause), std::string::npos) << MessageLog[1].Caption;
    }
    EXPECT_EQ(parts_list.parts.PartsCount, c.parts_left);
    EXPECT_EQ(parts_list.store.PartsCount, c.parts_left);
    for (const T_DuctPartsDataClass* p : parts_list.parts.Slots) {
      if (p != nullptr) {
        EXPECT_NE(p->PartsRecord.U32(kPartEndLink), 0u);
      }
    }
    fs::remove_all(home / "Data");
  }
}

// A number no sheet holds (not a number, infinite, or beyond 100 km) anywhere a hand-over file gives a
// coordinate, a step, a size or an angle stops the load: the log names the file, the member and the reason
// before the file's system error, and no part is left.
TEST_F(HandoverErrorsTest, ANumberNoSheetHoldsStopsTheLoadNamingTheFileTheMemberAndWhy) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Value {
    double v;
    const char* text;
    const char* why;
  };
  const Value values[] = {{inf, "inf", "数値ではありません"},
                          {-inf, "-inf", "数値ではありません"},
                          {std::nan(""), "nan", "数値ではありません"},
                          {1e308, "1e+308", "100 km を超えています"},
                          {-100000001, "-100000001", "100 km を超えています"}};
  struct Place {
    const char* file;
    std::function<void(HandoverReaderTest&, double)> put;
    const char* member;
    int code;
  };
  const Place places[] = {
      // The first line's step x, the eighth Double of the stream.
      {"座標.dat",
       [](HandoverReaderTest& t, double v) {
         std::vector<double> g = Joined(kOnePiece, {255});
         g[7] = v;
         t.Put("座標.dat", Bytes(g));
       },
       "57 バイト目", 10},
      // The rib's second step y, the fifth Double.
      {"ﾘﾌﾞ線.dat", [](HandoverReaderTest& t, double v) { t.Put("ﾘﾌﾞ線.dat", Bytes({4, 10, 10, 10, v, 0, 253, 255})); },
       "33 バイト目", 15},
      {"ﾏｰｷﾝｸﾞ.dat",
       [](HandoverReaderTest& t, double v) {
         formats::Marking_Record r;
         r.Mark = 99;
         r.Marking[2].Angle = v;
         vb::RecordWriter w;
         formats::Marking_Record_Write(w, r);
         t.Put("ﾏｰｷﾝｸﾞ.dat", w.Image());
       },
       "1 : Marking(2).Angle", 13},
      {"表示順.dat",
       [](HandoverReaderTest& t, double v) {
         formats::Order_Record r{};
         r[formats::order::Mark] = 99;
         r[formats::Order_Entry(1) + 1] = v;  // the first entry's B
         r[formats::Order_Entry(1) + 4] = 1;  // present
         r[formats::order::End] = 254;
         vb::RecordWriter w;
         formats::Order_Record_Write(w, r);
         t.Put("表示順.dat", w.Image() + Bytes({255}));
       },
       "1 : 1.B", 12},
  };
  for (const Place& p : places) {
    for (const Value& value : values) {
      SCOPED_TRACE(std::string(p.file) + " " + value.text);
      Reset_Nest_Exchange_State();
      testing::PartsListStandIn parts_list;
      fs::remove_all(folder);
      fs::create_directories(folder);
      PutJobDatabase({11});
      PutKinds({11});
      Put("座標.dat", Bytes(Joined(kOnePiece, {255})));
      p.put(*this, value.v);

      T_DuctDataClass reader(&parts_list);
      EXPECT_TRUE(reader.Load(folder));
      EXPECT_EQ(LastSystemError, p.code);
      EXPECT_TRUE(Logged(std::string(p.file) + " : " + p.member + " = " + value.text + " : " + value.why));
      EXPECT_EQ(parts_list.parts.PartsCount, 0);
      fs::remove_all(home / "Data");
    }
  }
}

// A whole-number field of 種類.dat or 展開帳票.dat that is no number or beyond its field reads 0, as a
// damaged field always has, and the log now names the file, the record, the member and why; the load goes
// on.
TEST_F(HandoverReaderTest, AWholeNumberFieldBeyondItsFieldReadsZeroAndIsNamed) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* file;
    std::size_t at;  // the Double's index in the record
    double v;
    const char* logged;
  };
  const Case cases[] = {
      {"種類.dat", formats::kind::Quantity, 300, "種類.dat : 1 : Quantity = 300 : 項目の範囲を超えています"},
      {"種類.dat", formats::kind::Quantity, -1, "種類.dat : 1 : Quantity = -1 : 項目の範囲を超えています"},
      {"種類.dat", formats::kind::Part_No, inf, "種類.dat : 1 : Part_No = inf : 数値ではありません"},
      {"種類.dat", formats::kind::Material, std::nan(""), "種類.dat : 1 : Material = nan : 数値ではありません"},
      {"展開帳票.dat", (formats::report::W1 - formats::report::単品番号2) / 8 , 65536,
       "展開帳票.dat : 1 : W1 = 65536 : 項目の範囲を超えています"},
      {"展開帳票.dat", (formats::report::H2 - formats::report::単品番号2) / 8, -inf,
       "展開帳票.dat : 1 : H2 = -inf : 数値ではありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    Reset_Nest_Exchange_State();
    testing::PartsListStandIn parts_list;
    fs::remove_all(folder);
    fs::create_directories(folder);
    PutJobDatabase({11});
    PutKinds({11});
    Put("座標.dat", Bytes(Joined(kOnePiece, {255})));
    if (std::string(c.file) == "種類.dat") {
      std::string kinds = vb::ReadFileBytes(folder / "種類.dat");
      std::memcpy(kinds.data() + 8 * c.at, &c.v, 8);
      Put("種類.dat", kinds);
    } else {
      std::string report(formats::Report_Record_Bytes, ' ');
      const double sizes[6] = {0, 500, 400, 300, 200, 2};
      std::memcpy(report.data() + formats::report::単品番号2, sizes, sizeof sizes);
      std::memcpy(report.data() + formats::report::単品番号2 + 8 * c.at, &c.v, 8);
      Put("展開帳票.dat", report);
    }
    T_DuctDataClass reader(&parts_list);
    reader.Load(folder);
    EXPECT_TRUE(Logged(c.logged));
    ASSERT_GE(parts_list.headers.HeaderCount, 1);
    const T_DuctPartsHeaderDataClass& h = *parts_list.headers.Slots[1];
    if (c.at == formats::kind::Quantity && std::string(c.file) == "種類.dat") EXPECT_EQ(h.Quantity, 0);
    if (std::string(c.file) == "展開帳票.dat" && c.v == 65536) EXPECT_EQ(h.W1, 0);
    fs::remove_all(home / "Data");
  }

  // The job database's rows the same way: an area that is no number is none, a seam beyond its field 0.
  Reset_Nest_Exchange_State();
  testing::PartsListStandIn parts_list;
  fs::remove_all(folder);
  fs::create_directories(folder);
  PutJobDatabase({11});
  {
    db::Connection con;
    con.Open(home / "Data" / "Main" / "Data.mdb");
    con.Execute("UPDATE Data_角_㎡数 SET ㎡数 = 9e999");
    con.Execute("UPDATE Data_角_単体設定 SET ﾊｾﾞＩＤ = 300");
    con.Close();
  }
  PutKinds({11});
  Put("座標.dat", Bytes(Joined(kOnePiece, {255})));
  Put("展開帳票.dat", std::string(formats::Report_Record_Bytes, ' '));
  T_DuctDataClass reader(&parts_list);
  EXPECT_FALSE(reader.Load(folder));
  EXPECT_TRUE(Logged("Data.mdb : 11 : ㎡数 = inf : 数値ではありません"));
  EXPECT_TRUE(Logged("Data.mdb : 11 : ﾊｾﾞＩＤ = 300 : 項目の範囲を超えています"));
  ASSERT_GE(parts_list.headers.HeaderCount, 1);
  EXPECT_EQ(parts_list.headers.Slots[1]->ItemArea, 0);
  EXPECT_EQ(parts_list.headers.Slots[1]->ItemPlasmaArea, 0.75);
  EXPECT_EQ(parts_list.headers.Slots[1]->Haze, 0);
}

// A hand-over of the shop's Windows program names the job folder by a drive path, padded with blanks or
// ended by a line break; the folder lies under the home folder, without its drive, server or the
// program's own installation folder.
TEST_F(HandoverReaderTest, AWindowsPathInDBAddressIsTheFolderUnderTheHomeFolder) {
  const char* saved = std::getenv("HELMCAM_HOME");
  const std::string saved_home = saved ? saved : "";
  setenv("HELMCAM_HOME", home.c_str(), 1);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"drive path padded", [] {
         std::string a = "D:\\Data\\Main";
         a.resize(200, ' ');
         return a;
       }()},
      {"own installation folder, line break", "C:\\Program Files\\BRENMORE\\MRX6\\Data\\Main\r\n"},
      {"server share", "\\\\DUCTSERVER\\Data\\Main\\"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_Nest_Exchange_State();
    testing::PartsListStandIn parts_list;
    fs::remove_all(home / "Data");
    PutJobDatabase({11});
    PutKinds({11});
    Put("座標.dat", Bytes(Joined(kOnePiece, {255})));
    Put("DBAddress.dat", c.bytes);
    T_DuctDataClass reader(&parts_list);
    EXPECT_FALSE(reader.Load(folder));
    EXPECT_EQ(LastSystemError, 0);
    EXPECT_TRUE(Logged("展開データファイルを読み込みました。 ( " + (home / "Data" / "Main" / "Data.mdb").string() + " )"));
    EXPECT_EQ(parts_list.parts.PartsCount, 1);
  }
  if (saved) {
    setenv("HELMCAM_HOME", saved_home.c_str(), 1);
  } else {
    unsetenv("HELMCAM_HOME");
  }
}

TEST_F(HandoverReaderTest, TheNineHundredNinetyNinthPieceStopsTheLoad) {
  PutJobDatabase({11});
  PutKinds({11});
  std::vector<double> v = {98, 1};
  for (int k = 0; k < 999; ++k) {
    v.insert(v.end(), {99, 4, 0, 0, 1, 10, 0, 1, 0, 10, 1, -10, 0, 1, 0, -10, 253});
  }
  v.push_back(255);
  Put("座標.dat", Bytes(v));
  T_DuctDataClass reader(&list);
  EXPECT_TRUE(reader.Load(folder));
  EXPECT_EQ(LastSystemError, 9);
  EXPECT_EQ(list.parts.PartsCount, 998);
}

TEST_F(HandoverReaderTest, AHandOverOfOnlyTheEndMarkMakesNoPart) {
  PutJobDatabase({11});
  PutKinds({11});
  Put("座標.dat", Bytes({255}));
  T_DuctDataClass reader(&list);
  EXPECT_FALSE(reader.Load(folder));
  EXPECT_EQ(LastSystemError, 0);
  EXPECT_EQ(list.parts.PartsCount, 0);
  EXPECT_EQ(list.headers.HeaderCount, 1);
}

// The plate's texts and sizes from the files, its job from Data.mdb, one part per piece.
TEST_F(HandoverReaderTest, APlateGetsItsItemAndJobFromDataMdbAndItsPieceIsARectangle) {
  PutJobDatabase({11});
  PutKinds({11});
  std::string report(formats::Report_Record_Bytes, ' ');
  const std::string site = vb::ToCP932("北倉庫"), line = vb::ToCP932("SA-1");
  report.replace(0, site.size(), site);
  report.replace(40, line.size(), line);
  const double sizes[5] = {500.9, 400, 300, 200, 2};
  std::memcpy(report.data() + 88, sizes, sizeof sizes);
  Put("展開帳票.dat", report);
  Put("座標.dat", Bytes(Joined(kOnePiece, {255})));

  T_DuctDataClass reader(&list);
  ASSERT_FALSE(reader.Load(folder));
  ASSERT_EQ(list.headers.HeaderCount, 1);
  const T_DuctPartsHeaderDataClass& h = *list.headers.Slots[1];
  EXPECT_EQ(h.DuctID, 11);
  EXPECT_EQ(h.Quantity, 2);
  EXPECT_DOUBLE_EQ(h.ItemArea, 1.25);
  EXPECT_DOUBLE_EQ(h.ItemPlasmaArea, 0.75);
  EXPECT_EQ(h.PieceCount, 2);
  EXPECT_EQ(h.Material, 1);
  EXPECT_EQ(h.Thickness, 1);
  EXPECT_EQ(h.W1, 500);  // 500.9 taken toward zero
  EXPECT_EQ(h.H2, 200);
  EXPECT_EQ(h.NamingKind, 2);
  EXPECT_EQ(vb::Trim(h.GenbaName.Text()), "北倉庫");
  EXPECT_EQ(vb::Trim(h.KeitouName.Text()), "SA-1");
  // Item row: job 7, seam 3, item number 111, division count 2.
  EXPECT_EQ(h.JobID, 7);
  EXPECT_EQ(h.Haze, 3);
  EXPECT_EQ(h.DuctPartsNumber, 111);
  EXPECT_EQ(h.DivisionCount, 2);
  EXPECT_EQ(h.物件NO.Text(), "K-100");
  EXPECT_EQ(h.伝票NO.Text(), "D-5");
  EXPECT_EQ(h.客先名.Text(), "北空調");
  EXPECT_EQ(h.発注者.Text(), "南設備");
  EXPECT_EQ(reader.JobDeliveryDate, "2026/12/24");

  ASSERT_EQ(list.parts.PartsCount, 1);
  const T_DuctPartsDataClass& part = *list.parts.Slots[1];
  EXPECT_EQ(part.PartsNumber, 1);
  EXPECT_DOUBLE_EQ(part.Width, 100);
  EXPECT_DOUBLE_EQ(part.Height, 50);
  EXPECT_TRUE(Logged("展開データファイルを読み込みました。 ( " + (home / "Data" / "Main" / "Data.mdb").string() + " )"));
  EXPECT_TRUE(Logged("種類データファイルを読み込みました。 ( " + (folder / "種類.dat").string() + " )   001"));
}

TEST_F(HandoverReaderTest, APlateWithoutRowsGetsTheDefaultsAndTheAreaWarning) {
  PutJobDatabase({11});
  PutKinds({12});
  Put("展開帳票.dat", std::string(formats::Report_Record_Bytes, '\0'));
  // Not read once the last plate had no item row: its broken start would fail the load.
  Put("表示順.dat", Bytes({5.0}));
  Put("座標.dat", Bytes({255}));
  T_DuctDataClass reader(&list);
  ASSERT_FALSE(reader.Load(folder));
  const T_DuctPartsHeaderDataClass& h = *list.headers.Slots[1];
  EXPECT_EQ(h.MaterialThicknessID(), 11);
  EXPECT_EQ(h.PieceCount, 0);
  EXPECT_EQ(h.Haze, 1);
  EXPECT_EQ(h.DuctPartsNumber, 0);
  EXPECT_EQ(h.物件NO.Text(), "");
  EXPECT_TRUE(NoJobRow);
  EXPECT_TRUE(Logged("面積情報なし DuctID =     12"));
}

// A site name filling all 40 bytes with double-byte characters keeps 19 of them (38 bytes): the 20th would
// leave no room for the field's closing 0 byte and is not split. The display order fills entries 1 to 20
// from a record's entries at 3 + 5j; entry 1 is the first present one, the highest present entry the last.
TEST_F(HandoverReaderTest, LongTextsAreCutOnACharacterAndTheDisplayOrderIsTaken) {
  PutJobDatabase({11});
  PutKinds({11});
  std::string report(formats::Report_Record_Bytes, '\0');
  std::string site;
  for (int k = 0; k < 20; ++k) site += "倉";
  const std::string site_bytes = vb::ToCP932(site);
  report.replace(0, 40, site_bytes);
  Put("展開帳票.dat", report);
  std::vector<double> order(formats::Order_Record_Doubles, 0.0);
  order[0] = 99;
  order[129] = 254;
  const auto entry = [&](int j, double a, double flag) {
    const std::size_t at = 3 + 5 * static_cast<std::size_t>(j);
    order[at] = a;
    order[at + 3] = flag;
    order[at + 4] = 1;
  };
  entry(1, 10, 0);
  entry(4, 40, 2);
  order.push_back(255);
  Put("表示順.dat", Bytes(order));
  Put("座標.dat", Bytes({255}));

  T_DuctDataClass reader(&list);
  ASSERT_FALSE(reader.Load(folder));
  const T_DuctPartsHeaderDataClass& h = *list.headers.Slots[1];
  EXPECT_EQ(h.GenbaName.Text(), site.substr(0, 19 * 3));  // 19 characters of 3 UTF-8 bytes
  EXPECT_EQ(h.Order[1].Present, 1);
  EXPECT_EQ(h.Order[1].First, 1);
  EXPECT_EQ(h.Order[1].A, 10);
  EXPECT_EQ(h.Order[2].Present, 0);
  EXPECT_EQ(h.Order[4].Flag, 1);
  EXPECT_EQ(h.Order[4].Last, 1);
  EXPECT_EQ(h.Order[1].Last, 0);
  // Without ﾏｰｷﾝｸﾞ.dat the first plate gets text sizes of 1.
  EXPECT_EQ(h.MarkTextWidth, 1.0);
  EXPECT_EQ(h.PrintTextHeight, 1.0);
}

// ---- the geometry passes ----

class HandoverGeometryTest : public HandoverReaderTest {
 protected:
  void SetUp() override {
    HandoverReaderTest::SetUp();
    list.headers.Add(&reader);
    reader.HeaderCount = 1;
  }
  // Both passes over the elements of one piece of plate 1; the chain of the part made.
  std::vector<Rec> Build(const std::vector<double>& piece) {
    std::vector<double> v = Joined(Joined({98, 1, 99}, piece), {253, 255});
    EXPECT_FALSE(reader.RewriteGeometry(v));
    rewritten = v;
    EXPECT_FALSE(reader.BuildParts(v));
    EXPECT_EQ(list.parts.PartsCount, 1);
    return list.parts.Slots[1] != nullptr ? Chain(list.parts.Slots[1]->PartsRecord) : std::vector<Rec>{};
  }

  T_DuctDataClass reader{&list};
  std::vector<double> rewritten;
};

TEST_F(HandoverGeometryTest, CollinearStepsBecomeOneLineAndTheFirstIsSkipped) {
  // 1 10 0 then 1 5 0 with flag 0x10 on the first: the first turns 199 and its flag goes to the merged line.
  std::vector<double> v = {4, 0, 0, 1 + 0x1000, 10, 0, 1, 5, 0, 1, 0, 20, 1, -15, 0, 1, 0, -20, 255};
  ASSERT_FALSE(reader.RewriteGeometry(v));
  EXPECT_EQ(v[3], 199 + 0x1000);
  EXPECT_EQ(v[6], 1 + 0x1000);
  EXPECT_EQ(v[7], 15);
  EXPECT_EQ(v[8], 0);
}

TEST_F(HandoverGeometryTest, ARectangleOpenByAHundredthIsClosedAndTheGapLogged) {
  // Ends at (0.01, 0): the last step (0, -50) becomes (-0.01, -50).
  const auto chain = Build({4, 0, 0, 1, 100, 0, 1, 0, 50, 1, -99.99, 0, 1, 0, -50});
  EXPECT_NEAR(rewritten[16], -0.01, 1e-12);
  EXPECT_DOUBLE_EQ(rewritten[17], -50);
  EXPECT_TRUE(Logged("座標差 x = 0.010000 , y = 0.000000"));
  const auto lines = Only(chain, kKindLineTo);
  ASSERT_EQ(lines.size(), 4u);
  double x = 0, y = 0;
  for (const Rec& r : lines) {
    x += r.x;
    y += r.y;
  }
  EXPECT_NEAR(x, 0, 1e-12);
  EXPECT_NEAR(y, 0, 1e-12);
}

TEST_F(HandoverGeometryTest, AContourStartingMidEdgeLosesItsFirstLineAndItsMoveAdvances) {
  // Starts at (50, 0) on the bottom edge and closes there with a step (50, 0) that continues the first.
  std::vector<double> v = {4, 50, 0, 1, 50, 0, 1, 0, 50, 1, -100, 0, 1, 0, -50, 1, 50, 0, 253, 255};
  ASSERT_FALSE(reader.RewriteGeometry(v));
  EXPECT_EQ(v[3], 199);
  EXPECT_DOUBLE_EQ(v[1], 100);  // the move advanced by the first step (50, 0)
  EXPECT_DOUBLE_EQ(v[2], 0);
  EXPECT_EQ(v[15], 1);
  EXPECT_DOUBLE_EQ(v[16], 100);  // the closing line took both halves
  EXPECT_DOUBLE_EQ(v[17], 0);
}

TEST_F(HandoverGeometryTest, CircleLeadInsFollowTheSingleLineLimit) {
  struct Case {
    double r;
    double move_x, move_y, step_x, step_y;
  };
  const Case cases[] = {
      // r 20: 40 mm is within the 50 mm limit: a single line of 2.5 mm along x from (80 - 2.5, 50).
      {20, 77.5, 50, 2.5, 0},
      // r 60: 0.1 x 60 = 6 capped to 4.3, 0.06 x 60 = 3.6 capped to 2.5; contour start (40, 50).
      {60, 37.5, 45.7, 2.5, 4.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    Reset_Nest_Exchange_State();
    for (T_DuctPartsDataClass*& p : list.parts.Slots) {
      if (p != nullptr) list.parts.Remove(p);
    }
    list.store.RemoveAll();
    const auto chain = Build({4, 100, 50, 6, c.r});
    ASSERT_GE(chain.size(), 4u);
    const auto moves = Only(chain, kKindMove);
    ASSERT_FALSE(moves.empty());
    EXPECT_DOUBLE_EQ(moves[0].x, c.move_x);
    EXPECT_DOUBLE_EQ(moves[0].y, c.move_y);
    const auto lines = Only(chain, kKindLineTo);
    ASSERT_FALSE(lines.empty());
    EXPECT_DOUBLE_EQ(lines[0].x, c.step_x);
    EXPECT_DOUBLE_EQ(lines[0].y, c.step_y);
    EXPECT_EQ(lines[0].joint, 0x402u);
    // The lead-out comes right after the circle: back by (-short, long).
    bool lead_out = false;
    for (const Rec& r : lines) lead_out = lead_out || (r.joint == 0x400u && r.x == -c.step_x && r.y == c.step_y);
    EXPECT_TRUE(lead_out);
  }
}

TEST_F(HandoverGeometryTest, APierceTakesItsSideFromTheNextTwoLines) {
  struct Case {
    double dx1, dy1, dx2, dy2;
    double move_x, move_y;
    bool lead_in;
  };
  const Case cases[] = {
      // (10, 0) then (0, -10): side 1, from the pierce point (20, 30) by (-4.3, -2.5).
      {10, 0, 0, -10, 15.7, 27.5, true},
      // (0, 10) then (0, 10) fits no side: the pierce point itself and no lead-in step.
      {0, 10, 0, 10, 20, 30, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx1);
    Reset_Nest_Exchange_State();
    for (T_DuctPartsDataClass*& p : list.parts.Slots) {
      if (p != nullptr) list.parts.Remove(p);
    }
    list.store.RemoveAll();
    const auto chain = Build({4, 0, 0, 1, 100, 0, 1, 0, 100, 1, -100, 0, 1, 0, -100, 5, 20, 30, 1, c.dx1, c.dy1, 1,
                              c.dx2, c.dy2, 4, 0, 0});
    const auto moves = Only(chain, kKindMove);
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[1].joint, 0x800u);
    EXPECT_DOUBLE_EQ(moves[1].x, c.move_x);
    EXPECT_DOUBLE_EQ(moves[1].y, c.move_y);
    std::vector<Rec> lead_in, lead_out;
    for (const Rec& r : Only(chain, kKindLineTo)) {
      if (r.joint == 0xC02u) lead_in.push_back(r);
      if (r.joint == 0xC00u) lead_out.push_back(r);
    }
    ASSERT_EQ(lead_in.size(), c.lead_in ? 1u : 0u);
    ASSERT_EQ(lead_out.size(), c.lead_in ? 1u : 0u);
    if (c.lead_in) {
      EXPECT_DOUBLE_EQ(lead_in[0].x, 4.3);
      EXPECT_DOUBLE_EQ(lead_in[0].y, 2.5);
      EXPECT_DOUBLE_EQ(lead_out[0].x, 4.3);  // side 1 leaves by (long, -short)
      EXPECT_DOUBLE_EQ(lead_out[0].y, -2.5);
    }
  }
}

// A 100 x 50 plate with corners of radius 10 as MRX6 hands it over: a move to (10, 0), then clockwise arcs
// (code 3: end offset, centre offset) and seam-edge sides (code 1 with flag 0x800) round the plate.
const std::vector<double> kRoundedPlate = {4, 10,  0,  3, -10, 10, 0,  10,  2049, 0,   30, 3,  10, 10, 10, 0,   2049, 80,
                                           0, 3,   10, -10, 0, -10, 2049, 0,  -30, 3, -10, -10, -10, 0, 2049, -80, 0};

// Each curve is cut once, along its steps; its Arc record only draws it, with the pen of a circle's steps
// (2183, no cut bit). On a laser machine too every step of a clockwise arc is kept, so the outline closes.
TEST_F(HandoverGeometryTest, EachCurveIsCutOnceAndTheOutlineStillCloses) {
  struct Case {
    const char* name;
    bool laser;
    std::vector<double> piece;
    DPoint move;
    int clockwise_arcs, counter_clockwise_arcs;
  };
  const std::vector<Case> cases = {
      {"rounded plate", false, kRoundedPlate, {10, 0}, 4, 0},
      {"rounded plate on a laser", true, kRoundedPlate, {10, 0}, 4, 0},
      // (0, 0) along +x, up 50, back 90 to (10, 50), then counter-clockwise round (10, 40) to (0, 40), down.
      {"counter-clockwise corner", false, {4, 0, 0, 1, 100, 0, 1, 0, 50, 1, -90, 0, 2, -10, -10, 0, -10, 1, 0, -40},
       {0, 0}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_Nest_Exchange_State();
    for (T_DuctPartsDataClass*& p : list.parts.Slots) {
      if (p != nullptr) list.parts.Remove(p);
    }
    list.store.RemoveAll();
    T_MachineSettingClass machine{1};
    machine.SetDefault();
    machine.Record().SetU16(machine_offset::MachineType, c.laser ? 3 : 1);
    CurrentMachineSetting = &machine;
    Build(c.piece);
    CurrentMachineSetting = nullptr;
    for (const LogItem& item : MessageLog) EXPECT_EQ(item.Caption.find("座標差"), std::string::npos) << item.Caption;

    ShapeRecord r = list.parts.Slots[1]->PartsRecord;
    while (r.Kind() != kKindMove) r = r.Next();
    EXPECT_EQ(r.Double(kStepX), c.move.x);
    EXPECT_EQ(r.Double(kStepY), c.move.y);
    DPoint sum, steps;  // all steps; the steps since the last arc
    bool announced = false;  // by a Control of code 512: a clockwise arc
    int clockwise = 0, counter_clockwise = 0;
    for (r = r.Next(); r.Kind() != kKindControl || r.I32(kControlCode) != 2; r = r.Next()) {
      if (r.Kind() == kKindControl && r.I32(kControlCode) == 512) {
        announced = true;
        steps = {};
      } else if (r.Kind() == kKindLineTo) {
        const bool curve = (r.JointWord() & 0x40) != 0;
        EXPECT_EQ(r.Pen(), 143);
        steps = curve ? DPoint{steps.x + r.Double(kStepX), steps.y + r.Double(kStepY)} : DPoint{};
        sum = {sum.x + r.Double(kStepX), sum.y + r.Double(kStepY)};
      } else if (r.Kind() == kKindArc) {
        // The arc's end offset is where its steps went.
        EXPECT_NEAR(steps.x, r.Double(kArcX), 1e-9);
        EXPECT_NEAR(steps.y, r.Double(kArcY), 1e-9);
        EXPECT_EQ(r.Pen(), 2183);
        (announced ? clockwise : counter_clockwise) += 1;
        announced = false;
        steps = {};
      }
    }
    EXPECT_NEAR(sum.x, 0.0, 1e-9);
    EXPECT_NEAR(sum.y, 0.0, 1e-9);
    EXPECT_EQ(clockwise, c.clockwise_arcs);
    EXPECT_EQ(counter_clockwise, c.counter_clockwise_arcs);
  }
}

}  // namespace
}  // namespace nest
