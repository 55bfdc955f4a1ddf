#include "mrx6/development/handover/files.h"
#include "mrx6/development/entered_item_fixture.h"
#include "mrx6/development/handover/slices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "mrx6/common/data_folders.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/settings_fixture.h"
#include "mrx6/development/install.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/record_bytes_fixture.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/db/connection.h"
#include "platform/dialogs/dialog_host.h"
#include "platform/dialogs/msgbox.h"
#include "platform/dialogs/scripted_dialog_host.h"
#include "platform/files/file_error.h"
#include "platform/files/text_file.h"

namespace mrx6 {
namespace {

using namespace std::string_literals;

// ---- Expected bytes, built here from the file layouts: a record is a zeroed image of its length with each
// ---- field put at its offset.

// CP932 bytes as written in the test (from the code page table), blank-padded to a 40-byte field.
std::string Golden_Text40(const std::string& cp932) {
  std::string out = cp932;
  out.resize(40, ' ');
  return out;
}
const std::string 東京工場_932 = "\x93\x8c\x8b\x9e\x8d\x48\x8f\xea";
const std::string 定尺_932 = "\x92\xe8\x8e\xda";
const std::string 角_932 = "\x8a\x70";
const std::string ﾀﾞｸﾄ_932 = "\xc0\xde\xb8\xc4";

struct Golden_Image {
  std::string bytes;
  explicit Golden_Image(std::size_t n) : bytes(n, '\0') {}
  Golden_Image& D(std::size_t at, double v) { return Put(at, Le_Double(v)); }
  Golden_Image& I(std::size_t at, int16_t v) { return Put(at, Le_Int16(v)); }
  Golden_Image& Put(std::size_t at, const std::string& b) {
    EXPECT_LE(at + b.size(), bytes.size());
    bytes.replace(at, b.size(), b);
    return *this;
  }
};

std::string Golden_Doubles(const std::vector<double>& values) {
  std::string out;
  for (double v : values) out += Le_Double(v);
  return out;
}
std::string Golden_Zeros(std::size_t doubles) { return std::string(8 * doubles, '\0'); }
const std::string End_255 = "\x00\x00\x00\x00\x00\xe0\x6f\x40"s;

std::string File_Bytes(const std::filesystem::path& p) { return vb::ReadFileBytes(p); }

// ---- The test item: two parts whose running numbers are n and n + 1.

void Put_Item_Stream(Tenkai_Item_Stream& s, std::array<double, Tenkai_Part_Slots>& last, int part,
                     const std::vector<double>& v, double last_index) {
  for (std::size_t j = 0; j < v.size(); ++j) s(part, static_cast<int>(j)) = v[j];
  last[static_cast<std::size_t>(part)] = last_index;
}

// The item streams and records of two developed parts, as the development core leaves them.
void Make_Handover_Item(double n) {
  Parts_Clear();
  Part_Count = {2, 2};
  Put_Item_Stream(Item_Zahyou, Item_Zahyou_Last, 1, {98, n, 99, 4, 0, 0, 1, 500, 0, 253, 254}, 10);
  Put_Item_Stream(Item_Zahyou, Item_Zahyou_Last, 2, {98, n + 1, 99, 4, 10, 10, 2, 5, 5, 0, 5, 253, 254}, 12);
  Put_Item_Stream(Item_Rib, Item_Rib_Last, 1, {98, n, 99, 4, 1, 2, 10, 300, 0, 253, 254}, 10);
  Put_Item_Stream(Item_Rib, Item_Rib_Last, 2, {98, n + 1, 254}, 2);
  // Fold lines keep their whole list: the last index lies at the end of the list (one 99 collapsed in part 2).
  Put_Item_Stream(Item_Ori, Item_Ori_Last, 1, {98, n, 99, 4, 0, 0, 20, 100, 0, 4, 10, 0, 10, 0, 50, 253, 254}, 5000);
  Put_Item_Stream(Item_Ori, Item_Ori_Last, 2, {98, n + 1, 99, 4, 98, 0, 30, 0, 4, 253, 254}, 4999);

  for (int p = 1; p <= 2; ++p) {
    Tenkai_Kind_Rec& k = Item_Kind[static_cast<std::size_t>(p)];
    k = {};
    k[0] = 99, k[1] = n + p - 1, k[2] = 3, k[3] = 0, k[4] = 12, k[5] = p, k[6] = n + p - 1, k[7] = 11;
    k[8] = 0.25, k[9] = 0.5 / p, k[10] = 0.75, k[19] = p == 1 ? 1 : 0, k[20] = 1, k[38] = 254;

    Tenkai_Marking_Rec& m = Item_Marking[static_cast<std::size_t>(p)];
    m = {};
    m.Mark = 99, m.Part_Total = n + p - 1, m.End_Mark = 254;
    Tenkai_Report_Rec& r = Item_Report[static_cast<std::size_t>(p)];
    r = {};
    r.現場名 = "東京工場", r.単品番号1 = "A-12", r.単品番号2 = 4 + p;
    r.W1 = 500, r.W2 = 500, r.H1 = 300, r.H2 = 250, r.Ita_Kind = p == 1 ? 2 : 1;

    Tenkai_Order_Rec& o = Item_Order[static_cast<std::size_t>(p)];
    o = {};
    o[0] = 99, o[1] = n + p - 1, o[2] = 0, o[129] = 254;
  }
  Tenkai_Marking_Rec& m = Item_Marking[1];
  m.Print[0].Text1 = "定尺";
  m.Print[0].X1 = 10, m.Print[0].Y1 = 20, m.Print[0].X2 = 30, m.Print[0].Y2 = -40, m.Print[0].Angle = 90;
  m.Print[0].Len1 = 2;
  m.Marking[8].Text1 = "ﾀﾞｸﾄ", m.Marking[8].Text2 = "定尺", m.Marking[8].Len1 = 4, m.Marking[8].Len2 = 2;
  m.ﾏｰｷﾝｸﾞ横 = 10, m.ﾏｰｷﾝｸﾞ縦 = 12, m.印刷表示横 = 3, m.印刷表示縦 = 4;
  m.Ref_Point[8] = {1.5, -2.5};
  m.ﾏｰｷﾝｸﾞ印字設定 = 2;
  // Piece 1 of the order: running sums 100, 200, third value 3.
  Item_Order[1][3 + 5] = 100, Item_Order[1][3 + 6] = 200, Item_Order[1][3 + 7] = 3, Item_Order[1][3 + 9] = 1;
}

// What one append of Make_Handover_Item(n) adds to each file, before the end mark.
std::map<std::string, std::string> Expected_Handover_Item(double n) {
  std::map<std::string, std::string> e;
  e["座標.dat"] = Golden_Doubles({98, n, 99, 4, 0, 0, 1, 500, 0, 253, 254}) +
                  Golden_Doubles({98, n + 1, 99, 4, 10, 10, 2, 5, 5, 0, 5, 253, 254});
  e["座標CAD.dat"] = e["座標.dat"];
  e["ﾘﾌﾞ線.dat"] = Golden_Doubles({98, n, 99, 4, 1, 2, 10, 300, 0, 253, 254}) + Golden_Doubles({98, n + 1, 254});
  // The first part: the move before the kind-2 fold (20) stays, the move before the plain line (10) goes with it;
  // indexes 17-5000 are zeros. The second part: the six values of the move and its kind-3 fold pass whole, operands
  // 98 and 4 included; indexes 11-4999 are zeros.
  e["折線.dat"] = Golden_Doubles({98, n, 99, 4, 0, 0, 20, 100, 0, 253, 254}) + Golden_Zeros(5000 - 17 + 1) +
                  Golden_Doubles({98, n + 1, 99, 4, 98, 0, 30, 0, 4, 253, 254}) + Golden_Zeros(4999 - 11 + 1);

  std::string kind, marking, report, order;
  for (int p = 1; p <= 2; ++p) {
    Golden_Image k(312);
    k.D(0, 99).D(8, n + p - 1).D(16, 3).D(24, 0).D(32, 12).D(40, p).D(48, n + p - 1).D(56, 11);
    k.D(64, 0.25).D(72, 0.5 / p).D(80, 0.75).D(152, p == 1 ? 1 : 0).D(160, 1).D(304, 254);
    kind += k.bytes;

    Golden_Image m(2434);
    m.D(0, 99).D(8, n + p - 1);
    for (std::size_t block : {16u, 1132u}) {
      for (std::size_t entry = 0; entry < 9; ++entry) m.Put(block + 124 * entry, std::string(80, ' '));
    }
    m.D(2248, 254);
    if (p == 1) {
      // Print entry 0, then marking entry 8 (block start 1132 + 124 x 8 = 2124).
      m.Put(16, Golden_Text40(定尺_932)).D(16 + 80, 10).D(16 + 88, 20).D(16 + 96, 30).D(16 + 104, -40).D(16 + 112, 90);
      m.I(16 + 120, 2).I(16 + 122, 0);
      m.Put(2124, Golden_Text40(ﾀﾞｸﾄ_932)).Put(2124 + 40, Golden_Text40(定尺_932)).I(2124 + 120, 4).I(2124 + 122, 2);
      m.D(2256, 10).D(2264, 12).D(2272, 3).D(2280, 4);
      m.D(2288 + 16 * 8, 1.5).D(2288 + 16 * 8 + 8, -2.5);
      m.I(2432, 2);
    }
    marking += m.bytes;

    Golden_Image r(128);
    r.Put(0, Golden_Text40(東京工場_932)).Put(40, Golden_Text40("A-12")).D(80, 4 + p);
    r.D(88, 500).D(96, 500).D(104, 300).D(112, 250).D(120, p == 1 ? 2 : 1);
    report += r.bytes;

    Golden_Image o(1040);
    o.D(0, 99).D(8, n + p - 1).D(16, 0).D(1032, 254);
    // Entry 1 lies at 24 + 40.
    if (p == 1) o.D(64, 100).D(72, 200).D(80, 3).D(88, 0).D(96, 1);
    order += o.bytes;
  }
  e["種類.dat"] = kind;
  e["種類CAD.dat"] = kind;
  e["ﾏｰｷﾝｸﾞ.dat"] = marking;
  e["展開帳票.dat"] = report;
  e["表示順.dat"] = order;
  return e;
}

class Tenkai_Handover_Files_Test : public testing::Tenkai_Home_Test {
 protected:
  void SetUp() override {
    Tenkai_Home_Test::SetUp();
    work_ = home_ / "TenkaiData" / "現場A";
    std::filesystem::create_directories(work_);
    Nest_Folder = work_.string();
  }

  // One item handed over as the callers do it: open, append, both counters up, close.
  void Hand_Over() {
    TenkaiFile_Open("OPEN");
    TenkaiFile_Append();
    Tenkai_Item_Seq += 1;
    Part_Serial += 1;
    TenkaiFile_Open("CLOSE");
  }
  // The files that items 1 and 3 handed over one by one leave, the files removed afterwards for the same
  // items to be handed over another way.
  std::map<std::string, std::string> Plain_Items_1_And_3() {
    Make_Handover_Item(1);
    Hand_Over();
    Make_Handover_Item(3);
    Hand_Over();
    auto plain = Snapshot();
    for (std::string_view name : Handover_File_Names) std::filesystem::remove(work_ / name);
    return plain;
  }
  std::map<std::string, std::string> Snapshot() const {
    std::map<std::string, std::string> s;
    for (std::string_view name : Handover_File_Names) {
      const auto p = work_ / name;
      s[std::string(name)] = std::filesystem::exists(p) ? File_Bytes(p) : "(missing)";
    }
    return s;
  }

  // File by file, without dumping their bytes on a difference.
  static void Expect_Same(const std::map<std::string, std::string>& now,
                          const std::map<std::string, std::string>& before) {
    for (const auto& [name, bytes] : before) EXPECT_TRUE(now.at(name) == bytes) << name << " changed";
  }

  std::filesystem::path work_;
};

TEST_F(Tenkai_Handover_Files_Test, EncodingAnchors) {
  // The builders above against hand-written IEEE 754 and two's complement bytes.
  EXPECT_EQ(Le_Double(255.0), End_255);
  EXPECT_EQ(Le_Double(99.0), "\x00\x00\x00\x00\x00\xc0\x58\x40"s);
  EXPECT_EQ(Le_Int16(-2), "\xfe\xff"s);
}

// Cleared files are absent: the first append creates them.
TEST_F(Tenkai_Handover_Files_Test, TwoPartItemAppendedTwiceAfterAClear) {
  Make_Handover_Item(7);
  Hand_Over();
  Make_Handover_Item(9);
  Hand_Over();
  // The append leaves the counters to its caller: each went up once per item.
  EXPECT_EQ(Tenkai_Item_Seq, 3);
  EXPECT_EQ(Part_Serial, 3);

  const auto first = Expected_Handover_Item(7), second = Expected_Handover_Item(9);
  for (std::string_view name : Handover_File_Names) {
    SCOPED_TRACE(std::string(name));
    const std::string file = File_Bytes(work_ / name);
    const std::string expected = first.at(std::string(name)) + second.at(std::string(name)) + End_255;
    ASSERT_EQ(file.size(), expected.size());
    EXPECT_TRUE(file == expected);
  }
  // Four records of each kind and one end mark.
  EXPECT_EQ(std::filesystem::file_size(work_ / "種類.dat"), 4 * 312 + 8);
  EXPECT_EQ(std::filesystem::file_size(work_ / "ﾏｰｷﾝｸﾞ.dat"), 4 * 2434 + 8);
  EXPECT_EQ(std::filesystem::file_size(work_ / "展開帳票.dat"), 4 * 128 + 8);
  EXPECT_EQ(std::filesystem::file_size(work_ / "表示順.dat"), 4 * 1040 + 8);
}

TEST_F(Tenkai_Handover_Files_Test, NoPartsRewritesOnlyTheEndMark) {
  Part_Count = {0, 0};
  Hand_Over();
  for (std::string_view name : Handover_File_Names) EXPECT_EQ(File_Bytes(work_ / name), End_255) << name;
  Make_Handover_Item(1);
  Hand_Over();
  const auto before = Snapshot();
  Part_Count = {0, 0};
  Hand_Over();
  Expect_Same(Snapshot(), before);
}

TEST_F(Tenkai_Handover_Files_Test, FoldFilter) {
  struct Case {
    const char* what;
    std::vector<double> list;
    std::vector<double> written;
  } cases[] = {
      {"a move before a plain line goes with it", {98, 1, 4, 5, 6, 10, 7, 8, 254}, {98, 1, 254}},
      {"a move before a kind-2 fold stays", {98, 1, 4, 5, 6, 20, 7, 8, 254}, {98, 1, 4, 5, 6, 20, 7, 8, 254}},
      {"a move before a kind-3 fold stays", {98, 1, 4, 5, 6, 30, 7, 8, 254}, {98, 1, 4, 5, 6, 30, 7, 8, 254}},
      {"the number after 98 is never a code", {98, 4, 99, 253, 254}, {98, 4, 99, 253, 254}},
      // After a fold entry the values go one by one: an operand 4 is a move and takes five more values.
      {"an operand 4 is taken as a move", {98, 1, 20, 3, 4, 0, 0, 10, 0, 254}, {98, 1, 20, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(work_ / "折線.dat");
    Parts_Clear();
    Part_Count = {1, 1};
    Put_Item_Stream(Item_Ori, Item_Ori_Last, 1, c.list, static_cast<double>(c.list.size() - 1));
    Hand_Over();
    EXPECT_TRUE(File_Bytes(work_ / "折線.dat") == Golden_Doubles(c.written) + End_255);
  }
}

// The append lands in all nine files or in none: a failure at any file (after its data and before its end
// mark) puts every file back as it was, whether the files held an item or were empty, and is raised.
TEST_F(Tenkai_Handover_Files_Test, AFailureAtAnyFileLeavesAllNineAsTheyWere) {
  for (bool filled : {true, false}) {
    for (std::string_view failing : Handover_File_Names) {
      SCOPED_TRACE(std::string(failing) + (filled ? " after an item" : " on empty files"));
      for (std::string_view name : Handover_File_Names) std::filesystem::remove(work_ / name);
      if (filled) {
        Make_Handover_Item(1);
        Hand_Over();
      } else {
        TenkaiFile_Open("OPEN");
        TenkaiFile_Open("CLOSE");
      }
      const auto before = Snapshot();
      Make_Handover_Item(3);
      int writes = 0;
      TenkaiFile_Write_Check = [&](const std::filesystem::path& p) {
        ++writes;
        if (p.filename() == failing) throw vb::FileError("Disk full", p);
      };
      TenkaiFile_Open("OPEN");
      EXPECT_THROW(TenkaiFile_Append(), vb::FileError);
      TenkaiFile_Open("CLOSE");
      TenkaiFile_Write_Check = nullptr;
      EXPECT_GE(writes, 1);
      Expect_Same(Snapshot(), before);
    }
  }
}

// Held, a job's appends reach the files only when they close, and then as the same appends unheld leave
// them; a write that fails on closing is raised by the close and leaves all nine as they were before the
// held appends.
TEST_F(Tenkai_Handover_Files_Test, HeldAppendsAreWrittenOnClosingOrNotAtAll) {
  const auto plain = Plain_Items_1_And_3();
  {
    const Handover_Writes_Held held;
    TenkaiFile_Open("OPEN");
    const auto opened = Snapshot();
    Make_Handover_Item(1);
    TenkaiFile_Append();
    Make_Handover_Item(3);
    TenkaiFile_Append();
    Expect_Same(Snapshot(), opened);
    // Two items of two parts: four 312-byte kind records and the end mark.
    EXPECT_EQ(TenkaiFile_Length(Handover_File::種類), 4 * 312 + 8);
    EXPECT_EQ(std::filesystem::file_size(work_ / "種類.dat"), 0u);
    TenkaiFile_Open("CLOSE");
  }
  Expect_Same(Snapshot(), plain);

  for (std::string_view failing : {Handover_File_Names[0], Handover_File_Names[8]}) {
    SCOPED_TRACE(std::string(failing));
    const auto before = Snapshot();
    const Handover_Writes_Held held;
    TenkaiFile_Open("OPEN");
    Make_Handover_Item(5);
    TenkaiFile_Append();
    Make_Handover_Item(7);
    TenkaiFile_Append();
    TenkaiFile_Write_Check = [&](const std::filesystem::path& p) {
      if (p.filename() == failing) throw vb::FileError("Disk full", p);
    };
    EXPECT_THROW(TenkaiFile_Open("CLOSE"), vb::FileError);
    TenkaiFile_Write_Check = nullptr;
    Expect_Same(Snapshot(), before);
  }
}

// A CAD copy goes on from its own end mark whatever its length beside the file it copies (the coordinate
// file is rewritten into the cut-path form before a transfer, a copy may be missing): held or not, both
// take the same items' bytes, each after its own old records.
TEST_F(Tenkai_Handover_Files_Test, EachCadCopyTakesTheItemsAfterItsOwnRecords) {
  for (const bool held_writes : {false, true}) {
    SCOPED_TRACE(held_writes ? "held" : "written item by item");
    for (std::string_view name : Handover_File_Names) std::filesystem::remove(work_ / name);
    Make_Handover_Item(1);
    Hand_Over();
    vb::WriteFileBytes(work_ / "座標.dat", Le_Double(98) + Le_Double(1) + Le_Double(254) + End_255);
    std::filesystem::remove(work_ / "種類CAD.dat");
    const auto old = Snapshot();
    {
      std::optional<Handover_Writes_Held> held;
      if (held_writes) held.emplace();
      TenkaiFile_Open("OPEN");
      Make_Handover_Item(7);
      TenkaiFile_Append();
      Make_Handover_Item(9);
      TenkaiFile_Append();
      TenkaiFile_Open("CLOSE");
    }
    const auto first = Expected_Handover_Item(7), second = Expected_Handover_Item(9);
    for (std::string_view name : Handover_File_Names) {
      SCOPED_TRACE(std::string(name));
      const std::string& before = old.at(std::string(name));
      const std::string kept = before == "(missing)" ? "" : before.substr(0, before.size() - 8);
      EXPECT_TRUE(File_Bytes(work_ / name) == kept + first.at(std::string(name)) + second.at(std::string(name)) + End_255);
    }
  }
}

// An item refused half-way through its records while the writes are held takes nothing with it: the
// items held before and after it reach the files as if it had never come.
TEST_F(Tenkai_Handover_Files_Test, AnItemRefusedAmongHeldAppendsLeavesTheOthersWhole) {
  const auto plain = Plain_Items_1_And_3();
  {
    const Handover_Writes_Held held;
    TenkaiFile_Open("OPEN");
    Make_Handover_Item(1);
    TenkaiFile_Append();
    Make_Handover_Item(5);
    Item_Report[2].単品番号1 = "A-\xF0\x9F\x98\x80";
    EXPECT_THROW(TenkaiFile_Append(), helmcam::Error);
    Make_Handover_Item(3);
    TenkaiFile_Append();
    TenkaiFile_Open("CLOSE");
  }
  Expect_Same(Snapshot(), plain);
}

// Whatever stops an append before or while it writes leaves the files as they were.
TEST_F(Tenkai_Handover_Files_Test, BadFilesAndItemsChangeNothing) {
  Make_Handover_Item(1);
  Hand_Over();
  const auto Expect_Unchanged = [&](const char* what, const std::function<void()>& spoil) {
    SCOPED_TRACE(what);
    Make_Handover_Item(3);
    spoil();
    const auto before = Snapshot();
    TenkaiFile_Open("OPEN");
    EXPECT_THROW(TenkaiFile_Append(), helmcam::Error);
    TenkaiFile_Open("CLOSE");
    Expect_Same(Snapshot(), before);
  };
  const std::string order = File_Bytes(work_ / "表示順.dat");
  Expect_Unchanged("a record file cut short of its end mark",
                   [&] { vb::WriteFileBytes(work_ / "表示順.dat", "\x01\x02\x03"); });
  vb::WriteFileBytes(work_ / "表示順.dat", order);
  Expect_Unchanged("a text the code page cannot hold", [] { Item_Report[2].単品番号1 = "A-\xF0\x9F\x98\x80"; });
  Expect_Unchanged("six parts", [] { Part_Count = {6, 6}; });
  Expect_Unchanged("a fold move past the end of the list", [] {
    constexpr int last = static_cast<int>(Tenkai_List_Size) - 1;
    Item_Ori(2, last - 2) = 4;
    Item_Ori_Last[2] = last;
  });

  // Without "OPEN" there is nothing to append to.
  const auto before = Snapshot();
  EXPECT_THROW(TenkaiFile_Append(), vb::FileError);
  Expect_Same(Snapshot(), before);
}

// With a store set, the append says where each running number went: the item made with n numbers its two
// parts n and n + 1 in every record that carries them.
TEST_F(Tenkai_Handover_Files_Test, TheRunningNumbersArePlacedWhereTheLayoutsSay) {
  Make_Handover_Item(1);
  Hand_Over();
  Handover_Counter_Places places;
  Handover_Counter_Sink = &places;
  Make_Handover_Item(7);
  Hand_Over();
  Handover_Counter_Sink = nullptr;
  // The second item starts on the first one's end mark: two parts before it in every record file.
  const std::map<std::string_view, std::vector<std::pair<int64_t, double>>> expected = {
      {"種類.dat", {{2 * 312 + 8, 7}, {2 * 312 + 48, 7}, {3 * 312 + 8, 8}, {3 * 312 + 48, 8}}},
      {"種類CAD.dat", {{2 * 312 + 8, 7}, {2 * 312 + 48, 7}, {3 * 312 + 8, 8}, {3 * 312 + 48, 8}}},
      {"ﾏｰｷﾝｸﾞ.dat", {{2 * 2434 + 8, 7}, {3 * 2434 + 8, 8}}},
      {"表示順.dat", {{2 * 1040 + 8, 7}, {3 * 1040 + 8, 8}}},
      {"展開帳票.dat", {}},
  };
  for (std::size_t k = 0; k < Handover_File_Count; ++k) {
    const std::string_view name = Handover_File_Names[k];
    SCOPED_TRACE(std::string(name));
    const std::string bytes = File_Bytes(work_ / name);
    std::vector<std::pair<int64_t, double>> got;
    for (const Handover_Counter_Place& p : places[k]) {
      got.emplace_back(p.at, p.value);
      // What the file holds there is the number.
      EXPECT_EQ(bytes.substr(static_cast<std::size_t>(p.at), 8), Le_Double(p.value));
    }
    if (const auto it = expected.find(name); it != expected.end()) {
      EXPECT_EQ(got, it->second);
    } else {
      // The coordinate, rib and fold lists: the number after each part's 98 header, 7 then 8.
      ASSERT_EQ(got.size(), 2u);
      EXPECT_EQ(got[0].second, 7);
      EXPECT_EQ(got[1].second, 8);
      EXPECT_EQ(bytes.substr(static_cast<std::size_t>(got[0].first) - 8, 8), Le_Double(98));
      EXPECT_EQ(bytes.substr(static_cast<std::size_t>(got[1].first) - 8, 8), Le_Double(98));
    }
  }
}

// A job's item step for the tests of the slices: `first` (by the item's id), then the two-part test item
// appended under the running numbers, the id noted in `stepped` of the process that stepped it.
Handover_Item_Step Two_Part_Step(std::vector<double>& stepped, std::function<void(double)> first) {
  return [&stepped, first = std::move(first)](double id) {
    first(id);
    stepped.push_back(id);
    Make_Handover_Item(Tenkai_Item_Seq);
    TenkaiFile_Append();
    Tenkai_Item_Seq += 2;
    Part_Serial += 2;
    return 2;
  };
}

// The runs the appends say they wrote are the file's bytes: in order and apart, every byte outside them +0,
// the first item's end mark written over by the second; the fold file's +0 rest of each list is left out.
// Appended item by item or held and written at the closing, the fold file's unwritten rests stay holes.
TEST_F(Tenkai_Handover_Files_Test, TheWrittenRunsHoldEveryByteTheFilesHold) {
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "held" : "item by item");
    for (std::string_view name : Handover_File_Names) std::filesystem::remove(work_ / name);
    Handover_Written_Runs runs;
    Handover_Runs_Sink = &runs;
    if (held) {
      const Handover_Writes_Held hold;
      TenkaiFile_Open("OPEN");
      for (double n : {1.0, 3.0}) {
        Make_Handover_Item(n);
        TenkaiFile_Append();
      }
      TenkaiFile_Open("CLOSE");
    } else {
      Make_Handover_Item(1);
      Hand_Over();
      Make_Handover_Item(3);
      Hand_Over();
    }
    Handover_Runs_Sink = nullptr;
    for (std::size_t k = 0; k < Handover_File_Count; ++k) {
      const std::string_view name = Handover_File_Names[k];
      SCOPED_TRACE(std::string(name));
      const std::string bytes = File_Bytes(work_ / name);
      std::string outside = bytes;
      int64_t end = 0, written = 0;
      for (const Handover_Run& run : runs[k]) {
        EXPECT_GT(run.at, end == 0 ? -1 : end);  // apart: two that met would be one
        end = run.at + run.length;
        written += run.length;
        outside.replace(static_cast<std::size_t>(run.at), static_cast<std::size_t>(run.length),
                        static_cast<std::size_t>(run.length), '\0');
      }
      EXPECT_EQ(end, static_cast<int64_t>(bytes.size()));  // the last run ends with the end mark
      EXPECT_EQ(outside, std::string(bytes.size(), '\0'));
      if (name == "折線.dat") EXPECT_LT(written * 4, static_cast<int64_t>(bytes.size()));
      else EXPECT_EQ(runs[k].size(), 1u);
    }
  }
}

// In one process the job is the plain loop of the step between the opening and the closing. Cut into
// slices side by side, the files are those of the plain loop (the numbers raised through the slices, what
// the files held kept before them), the caller's notes of each slice come back in item order and the
// numbers go on; a slice copy that ends without a result is an error naming its items, and the files
// keep what they held.
TEST_F(Tenkai_Handover_Files_Test, AJobDevelopsHereOrInSlicesThatLeaveNothingWhenTheyFail) {
  std::vector<double> stepped;
  const pid_t caller = ::getpid();
  const Handover_Item_Step step = Two_Part_Step(stepped, [caller](double id) {
    if (id == 23 && ::getpid() != caller) ::_exit(3);  // a slice copy that dies on its way
  });
  EXPECT_EQ(Handover_Develop_Items({11, 12, 13}, step, {1, {}, {}}), 6);
  EXPECT_EQ(stepped, (std::vector<double>{11, 12, 13}));
  EXPECT_EQ(Tenkai_Item_Seq, 7);
  const auto held = Snapshot();
  EXPECT_EQ(std::filesystem::file_size(work_ / "種類.dat"), 6 * 312 + 8);

  // The same three items again, once here and once in three slices after what the files held.
  const auto Copy_Files = [this](const std::filesystem::path& to) {
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(work_))
      std::filesystem::copy_file(entry.path(), to / entry.path().filename(), std::filesystem::copy_options::overwrite_existing);
  };
  const auto Restore_Files = [this](const std::filesystem::path& from) {
    for (const auto& entry : std::filesystem::directory_iterator(from))
      std::filesystem::copy_file(entry.path(), work_ / entry.path().filename(), std::filesystem::copy_options::overwrite_existing);
  };
  Copy_Files(work_.parent_path() / "held");
  EXPECT_EQ(Handover_Develop_Items({14, 15, 16}, step, {1, {}, {}}), 6);
  const auto here = Snapshot();
  Restore_Files(work_.parent_path() / "held");
  Tenkai_Item_Seq = Part_Serial = 7;
  stepped.clear();
  std::vector<std::string> notes;
  const Handover_Slicing sliced{3, [&stepped] { return "items " + std::to_string(stepped.size()); },
                                [&notes](const std::string& n) { notes.push_back(n); }};
  EXPECT_EQ(Handover_Develop_Items({14, 15, 16}, step, sliced), 6);
  Expect_Same(Snapshot(), here);
  EXPECT_EQ(Tenkai_Item_Seq, 13);
  EXPECT_EQ(Part_Serial, 13);
  EXPECT_TRUE(stepped.empty());  // each slice stepped in its own copy
  EXPECT_EQ(notes, (std::vector<std::string>{"items 1", "items 1", "items 1"}));

  Restore_Files(work_.parent_path() / "held");
  Tenkai_Item_Seq = Part_Serial = 7;
  try {
    Handover_Develop_Items({21, 22, 23, 24}, step, {2, {}, {}});
    ADD_FAILURE() << "no slice developed";
  } catch (const Handover_Slice_Error& e) {
    EXPECT_STREQ(e.what(), "The development of items 2 to 4 ended without a result (exit status 3)");
  }
  EXPECT_TRUE(stepped.empty());
  EXPECT_EQ(Tenkai_Item_Seq, 7);
  Expect_Same(Snapshot(), held);
  for (const auto& entry : std::filesystem::directory_iterator(work_))
    EXPECT_NE(entry.path().extension(), ".new") << entry.path();
}

// The join takes a slice's running numbers only where they stand as the slice said: a slice whose file
// holds other bytes there (here written over in the copy once its items are in) fails the run, the first
// slice with its numbers as they are as well as a later one with its numbers raised, and the files keep
// what they held.
TEST_F(Tenkai_Handover_Files_Test, ASliceWhoseNumbersAreNotWhereItSaysFailsTheJoin) {
  std::vector<double> stepped;
  const Handover_Item_Step step = Two_Part_Step(stepped, [](double) {});
  EXPECT_EQ(Handover_Develop_Items({11}, step, {1, {}, {}}), 2);
  const auto held = Snapshot();
  const struct {
    double item;  // the item of the slice written over
    const char* file;
  } cases[] = {{12, "種類.dat"}, {14, "折線.dat"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Tenkai_Item_Seq = Part_Serial = 3;
    stepped.clear();
    const pid_t caller = ::getpid();
    const Handover_Slicing sliced{3,
                                  [&] {
                                    const std::filesystem::path file = std::filesystem::path(Nest_Folder) / c.file;
                                    if (::getpid() != caller && stepped == std::vector<double>{c.item})
                                      vb::WriteFileBytes(file, std::string(std::filesystem::file_size(file) - 8, 'x') + End_255);
                                    return std::string();
                                  },
                                  [](const std::string&) {}};
    try {
      Handover_Develop_Items({12, 13, 14}, step, sliced);
      ADD_FAILURE() << "the slices joined";
    } catch (const Handover_Slice_Error& e) {
      const std::string text = e.what();
      EXPECT_EQ(text.rfind("The slice files of ", 0), 0u) << text;
      EXPECT_TRUE(text.ends_with(" do not match their numbers")) << text;
    }
    EXPECT_EQ(Tenkai_Item_Seq, 3);
    Expect_Same(Snapshot(), held);
    for (const auto& entry : std::filesystem::directory_iterator(work_))
      EXPECT_NE(entry.path().extension(), ".new") << entry.path();
  }
}

// The 4 KiB blocks of a file that hold data but only zeros: blocks the disk takes for nothing, as the
// holes beside them read the same zeros.
std::vector<off_t> Stored_Zero_Blocks(const std::filesystem::path& file) {
  std::vector<off_t> zero_blocks;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {-1};
  const off_t size = ::lseek(fd, 0, SEEK_END);
  for (off_t pos = 0; pos < size;) {
    const off_t begin = ::lseek(fd, pos, SEEK_DATA);
    if (begin < 0) break;
    const off_t end = ::lseek(fd, begin, SEEK_HOLE);
    for (off_t b = begin; b < end; b += 4096) {
      std::string block(static_cast<std::size_t>(std::min<off_t>(4096, end - b)), '\0');
      if (::pread(fd, block.data(), block.size(), b) == static_cast<ssize_t>(block.size()) &&
          block.find_first_not_of('\0') == std::string::npos)
        zero_blocks.push_back(b);
    }
    pos = end;
  }
  ::close(fd);
  return zero_blocks;
}

// A slice's fold list ends in zeros that reach into a block of the joined file of their own: the join
// leaves that block a hole, and the files are those of one process all the same.
TEST_F(Tenkai_Handover_Files_Test, TheJoinLeavesBlocksOfZerosAsHoles) {
  {
    // A file system that stores every block it is given (no holes) has nothing to show here.
    const std::filesystem::path probe = work_ / "probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    const bool holes = ::pwrite(fd, "x", 1, 1 << 20) == 1 && ::lseek(fd, 0, SEEK_DATA) > 0;
    ::close(fd);
    std::filesystem::remove(probe);
    if (!holes) GTEST_SKIP() << "the test folder's file system keeps no holes";
  }
  std::vector<double> stepped;
  const Handover_Item_Step step = Two_Part_Step(stepped, [](double) {});
  const std::vector<double> items = {11, 12, 13, 14, 15, 16};
  EXPECT_EQ(Handover_Develop_Items(items, step, {1, {}, {}}), 12);
  const auto here = Snapshot();
  for (std::string_view name : Handover_File_Names) std::filesystem::remove(work_ / name);
  Tenkai_Item_Seq = Part_Serial = 1;
  EXPECT_EQ(Handover_Develop_Items(items, step, {3, {}, {}}), 12);
  Expect_Same(Snapshot(), here);
  for (std::string_view name : Handover_File_Names)
    EXPECT_EQ(Stored_Zero_Blocks(work_ / name), std::vector<off_t>{}) << name;
}

// A slice whose item would ask the user leaves the whole job to this process, where the question is
// answered; a job database in the middle of a transaction holds changes only its own connection sees, so
// that job is developed here too.
TEST_F(Tenkai_Handover_Files_Test, AQuestionOrAnOpenTransactionKeepsTheJobInThisProcess) {
  std::vector<double> stepped;
  const Handover_Item_Step step = Two_Part_Step(stepped, [](double id) {
    if (id == 33) vb::MsgBox("ask", vb::vbOKOnly);
  });
  vb::ScriptedDialogHost dialogs;
  vb::ScopedDialogHost guard(dialogs);
  dialogs.Answer(vb::vbOK, "ask");
  EXPECT_EQ(Handover_Develop_Items({31, 32, 33, 34}, step, {2, {}, {}}), 8);
  EXPECT_EQ(stepped, (std::vector<double>{31, 32, 33, 34}));
  EXPECT_EQ(dialogs.Transcript().size(), 1u);
  EXPECT_EQ(Tenkai_Item_Seq, 9);

  const std::filesystem::path job = work_.parent_path() / "Data.mdb";
  db::Connection& con = Data_Con;
  con.Open(job, db::OpenMode::Create);
  {
    db::Transaction pending(con);
    stepped.clear();
    EXPECT_EQ(Handover_Develop_Items({41, 42}, step, {2, {}, {}}), 4);
    EXPECT_EQ(stepped, (std::vector<double>{41, 42}));
  }
  con.Close();
}

// An image written over a file's end mark leaves out only whole 4 KiB blocks of zeros past the old end, on
// the file's own block boundaries, never the last: what is written, laid over zeros, is the image.
TEST(Tenkai_Handover_Write_Image, OnlyWholeZeroBlocksPastTheEndAreLeftOut) {
  struct Case {
    int64_t at, length;
    std::size_t size;
    std::vector<std::pair<int64_t, std::size_t>> writes;  // offset in the file, bytes
  };
  // Zeros everywhere but the first 16 bytes and the last 8 (a part header ... an end mark).
  const std::vector<Case> cases = {
      {0, 0, 100, {{0, 100}}},                                  // shorter than a block
      {0, 0, 3 * 4096 + 8, {{0, 4096}, {3 * 4096, 8}}},         // blocks 1 and 2 left out
      {4088, 4096, 3 * 4096, {{4088, 8 + 4096}, {3 * 4096, 4088}}},  // the first whole block holds the number
      {0, 1 << 20, 3 * 4096 + 8, {{0, 3 * 4096 + 8}}},          // all within the old length
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    std::string image(c.size, '\0');
    image.replace(0, 16, Le_Double(98) + Le_Double(7));
    image.replace(c.size - 8, 8, End_255);
    std::vector<std::pair<int64_t, std::size_t>> writes;
    std::string file(static_cast<std::size_t>(c.at) + c.size, '\0');
    Handover_Write_Image(image, c.at, c.length, [&](int64_t offset, std::string_view bytes) {
      writes.emplace_back(offset, bytes.size());
      file.replace(static_cast<std::size_t>(offset), bytes.size(), bytes);
    });
    EXPECT_EQ(writes, c.writes);
    EXPECT_TRUE(file.substr(static_cast<std::size_t>(c.at)) == image);
  }
}

// An image held without its zero runs is written as the whole image would be, write for write, whether
// a run covers whole blocks (left out unread), parts of blocks (read with the bytes beside them) or bytes
// within the file's old length (written as zeros).
TEST(Tenkai_Handover_Write_Image, AnImageHeldWithoutItsZeroRunsIsWrittenAsTheWholeImage) {
  struct Case {
    const char* what;
    int64_t at, length;
    std::vector<Handover_Run> zeros;  // in the whole image
    std::size_t size;                 // of the whole image
  };
  const std::vector<Case> cases = {
      {"no runs", 0, 0, {}, 3 * 4096 + 8},
      {"a run over two whole blocks", 0, 0, {{16, 3 * 4096 - 16}}, 3 * 4096 + 8},
      {"a run ending inside a block of data", 0, 0, {{16, 4096 + 100}}, 3 * 4096 + 8},
      {"two runs meeting data inside one block", 0, 0, {{16, 4096}, {4096 + 40, 2 * 4096}}, 4 * 4096 + 8},
      {"runs within the old length", 4088, 6 * 4096, {{4088 + 16, 4096}, {3 * 4096, 4096}}, 5 * 4096},
      {"a run at the very start", 4096, 4096, {{0, 2 * 4096}}, 3 * 4096 + 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Data everywhere outside the runs (a 1 in every eighth byte), an end mark last.
    std::string image(c.size, '\0');
    for (std::size_t i = 0; i < c.size; i += 8) image[i] = 1;
    for (const Handover_Run& run : c.zeros)
      image.replace(static_cast<std::size_t>(run.at), static_cast<std::size_t>(run.length),
                    static_cast<std::size_t>(run.length), '\0');
    image.replace(c.size - 8, 8, End_255);
    std::string bytes;
    int64_t at = 0;
    for (const Handover_Run& run : c.zeros) {
      bytes += image.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(run.at - at));
      at = run.at + run.length;
    }
    bytes += image.substr(static_cast<std::size_t>(at));
    std::vector<std::pair<int64_t, std::string>> whole, held;
    Handover_Write_Image(image, c.at, c.length,
                         [&](int64_t offset, std::string_view b) { whole.emplace_back(offset, std::string(b)); });
    Handover_Write_Image(bytes, c.zeros, c.at, c.length,
                         [&](int64_t offset, std::string_view b) { held.emplace_back(offset, std::string(b)); });
    EXPECT_TRUE(held == whole);
    EXPECT_EQ(held.size(), whole.size());
  }
}

// One process for a small job, one slice a core for a large one, but never a slice smaller than it takes
// to start its copy; a number asked for stands, up to one item a slice.
TEST(Tenkai_Handover_Slices, SliceCount) {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  EXPECT_EQ(Handover_Slice_Count(0, 0), 1);
  EXPECT_EQ(Handover_Slice_Count(79, 0), 1);
  EXPECT_EQ(Handover_Slice_Count(80, 0), std::min(cores, 2));
  EXPECT_EQ(Handover_Slice_Count(100000, 0), cores);
  EXPECT_EQ(Handover_Slice_Count(300, 4), 4);
  EXPECT_EQ(Handover_Slice_Count(3, 8), 3);
  EXPECT_EQ(Handover_Slice_Count(300, 1), 1);
}

TEST_F(Tenkai_Handover_Files_Test, ModeWordsAreExact) {
  for (const char* word : {"open", "Open", "OPEN ", ""}) {
    TenkaiFile_Open(word);
    EXPECT_FALSE(std::filesystem::exists(work_ / "座標.dat")) << word;
  }
  EXPECT_EQ(TenkaiFile_Path(Handover_File::表示順), work_ / "表示順.dat");
  // Paths follow the folder at every call.
  const auto other = home_ / "other";
  Nest_Folder = other.string();
  TenkaiFile_Open("close");
  EXPECT_EQ(TenkaiFile_Path(Handover_File::座標), other / "座標.dat");
}

// With no work folder the files would land at the root: no path is built and the open is refused.
TEST_F(Tenkai_Handover_Files_Test, EmptyWorkFolderBuildsNoPath) {
  Nest_Folder = "";
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(work_);
  EXPECT_THROW(TenkaiFile_Open("OPEN"), vb::FileError);
  EXPECT_THROW(TenkaiFile_Append(), vb::FileError);
  std::filesystem::current_path(cwd);
  for (int16_t k = 0; k < 9; ++k) {
    EXPECT_TRUE(TenkaiFile_Path(static_cast<Handover_File>(k)).empty());
    EXPECT_FALSE(std::filesystem::exists(work_ / Handover_File_Names[static_cast<std::size_t>(k)])) << k;
  }
}

// A file that cannot be opened closes the others and removes those this open created.
TEST_F(Tenkai_Handover_Files_Test, OpenFailureRemovesWhatItCreated) {
  vb::WriteFileBytes(work_ / "座標.dat", End_255);
  std::filesystem::create_directory(work_ / "折線.dat");
  EXPECT_THROW(TenkaiFile_Open("OPEN"), vb::FileError);
  EXPECT_EQ(File_Bytes(work_ / "座標.dat"), End_255);
  for (const char* name : {"座標CAD.dat", "種類.dat", "種類CAD.dat", "ﾏｰｷﾝｸﾞ.dat", "ﾘﾌﾞ線.dat"}) {
    EXPECT_FALSE(std::filesystem::exists(work_ / name)) << name;
  }
  EXPECT_THROW(TenkaiFile_Append(), vb::FileError);
}

// A 40-byte text keeps what fits and never half a character: the cut falls before a double-byte character
// that would cross byte 40, and a blank fills the byte.
TEST_F(Tenkai_Handover_Files_Test, FortyByteTexts) {
  std::string x20, k21;
  for (int k = 0; k < 21; ++k) k21 += "角";
  for (int k = 0; k < 20; ++k) x20 += "角";
  std::string k20_932, k19_932;
  for (int k = 0; k < 20; ++k) k20_932 += 角_932;
  for (int k = 0; k < 19; ++k) k19_932 += 角_932;
  Make_Handover_Item(1);
  Part_Count = {1, 1};
  const struct {
    const char* what;
    std::string text;
    std::string field;
  } texts[] = {
      {"twenty-one kanji keep twenty", k21, k20_932},
      {"one byte then twenty kanji: the twentieth would cross byte 40", "x" + x20, "x" + k19_932 + " "},
      {"half-width katakana are one byte each", "ﾀﾞｸﾄ", Golden_Text40(ﾀﾞｸﾄ_932)},
      {"an empty text is forty blanks", "", std::string(40, ' ')},
  };
  for (const auto& c : texts) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(work_ / "展開帳票.dat");
    Item_Report[1].現場名 = c.text;
    Item_Report[1].単品番号1 = c.text;
    Hand_Over();
    const std::string file = File_Bytes(work_ / "展開帳票.dat");
    ASSERT_EQ(file.size(), 128u + 8u);
    EXPECT_TRUE(file.substr(0, 40) == c.field);
    EXPECT_TRUE(file.substr(40, 40) == c.field);
  }
}

// The append lets the part marking adjust the records first, the small-duct rule before the second line:
// a straight duct 60 long with a wrapped end hides line 1 of its plates 1 and 2 and moves line 2 to 0.
TEST_F(Tenkai_Handover_Files_Test, MarkingAdjustedBeforeItIsWritten) {
  Register_Shape_Families(MRX6_Catalogue());
  Tenkai_Settings_Install();
  Make_Handover_Item(1);
  Entered_Shape("定尺");
  Entered_Sizes[Sym::L1] = 60;
  Word_Close = "ｸﾞﾙ巻き";
  Entered_Joint(1, Word_Close);
  Entered_Joint(2, "FG");
  for (std::size_t n : {1u, 2u}) Item_Marking[1].Print[n].Len1 = 3, Item_Marking[1].Print[n].Y2 = 7;
  std::string calls;
  Marking_SmallSize_Adjust = [&, real = Marking_SmallSize_Adjust] {
    calls += "small ";
    real();
  };
  Marking_Moji2_Adjust = [&, real = Marking_Moji2_Adjust] {
    calls += "moji2";
    real();
  };
  Hand_Over();
  EXPECT_EQ(calls, "small moji2");
  // Print entries of 124 bytes from byte 16: Y2 at 104, length of line 1 at 120.
  const std::string file = File_Bytes(work_ / "ﾏｰｷﾝｸﾞ.dat");
  for (std::size_t n : {1u, 2u}) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(file.substr(16 + 124 * n + 120, 2) == Le_Int16(0));
    EXPECT_TRUE(file.substr(16 + 124 * n + 104, 8) == std::string(8, '\0'));
  }
  EXPECT_TRUE(file.substr(16 + 120, 2) == Le_Int16(2));  // entry 0 keeps its line
}

// 板ｻｲｽﾞ.dat in the home folder, written by the main menu's hook: row 0 zero, rows 1-7 the sheet sizes, 128
// bytes whatever was there before.
TEST_F(Tenkai_Handover_Files_Test, SheetSizeFile) {
  Tenkai_Settings_Install();
  vb::WriteFileBytes(ItaSize_Dat_Path(), std::string(300, 'x'));
  for (std::size_t row = 1; row <= 7; ++row) ItaSize_Table[row] = {1219.0 + static_cast<double>(row), 2438.0};
  ItaSize_Table[7] = {-12.5, 0.5};
  Menu_Hooks.ItaSize_Save();
  EXPECT_EQ(ItaSize_Dat_Path(), home_ / "板ｻｲｽﾞ.dat");
  Golden_Image expected(128);
  for (std::size_t row = 1; row <= 6; ++row)
    expected.D(16 * row, 1219.0 + static_cast<double>(row)).D(16 * row + 8, 2438.0);
  expected.D(112, -12.5).D(120, 0.5);
  EXPECT_TRUE(File_Bytes(ItaSize_Dat_Path()) == expected.bytes);
  EXPECT_EQ(File_Bytes(ItaSize_Dat_Path()).substr(16 * 7, 16),
            "\x00\x00\x00\x00\x00\x00\x29\xc0\x00\x00\x00\x00\x00\x00\xe0\x3f"s);

  // Missing before: written all the same; nothing left beside it.
  std::filesystem::remove(ItaSize_Dat_Path());
  ItaSize_Save();
  EXPECT_EQ(std::filesystem::file_size(ItaSize_Dat_Path()), 128u);
  EXPECT_FALSE(std::filesystem::exists(home_ / "板ｻｲｽﾞ.dat.new"));
}

}  // namespace
}  // namespace mrx6
