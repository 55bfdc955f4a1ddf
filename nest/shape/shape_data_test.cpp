/*
 * Exercises a shape store from outside: it appends records to parts, compares their raw bytes with
 * hand-written images and follows the links between records across memory blocks. The images come
 * from hex text, so numbers in them read low byte first. A part goes through NewPartsHeader,
 * BeginParts, the appended records and EndParts, after which its box fields can be read. Refusals
 * and failures are seen in the returned record, in LastSystemError and in MessageLog, where the
 * newest message stands first.
 */
#include "nest/shape/shape_data.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "nest/shape/shape_test_fixture.h"

namespace nest {
namespace {

using testing::ShapeTest;

// Bytes from hex text ("01 FF" or "01FF").
std::string Hex(std::string_view text) {
  std::string out;
  std::string digits;
  for (char c : text) {
    if (c != ' ') digits += c;
  }
  // Digits are taken in pairs after the blanks are gone, so "01 FF" and "01FF" give the same two
  // bytes; an odd last digit would be dropped.
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
    out += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
  }
  return out;
}

std::string ToHex(std::string_view bytes) {
  std::string out;
  char buf[4];
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::snprintf(buf, sizeof buf, "%02X", static_cast<unsigned char>(bytes[i]));
    out += buf;
    // A gap after every eighth byte makes it easier to find an offset in a failed comparison.
    if (i % 8 == 7) out += ' ';
  }
  return out;
}

// Doubles as they lie in a record (little-endian IEEE).
constexpr const char* d0_5 = "000000000000E03F";
constexpr const char* d1 = "000000000000F03F";
constexpr const char* d2 = "0000000000000040";
constexpr const char* d3 = "0000000000000840";
constexpr const char* d4 = "0000000000001040";
constexpr const char* d10 = "0000000000002440";
// Differs from d1 only in the sign, the top bit of the last byte: 3F becomes BF.
constexpr const char* dm1 = "000000000000F0BF";

// One expected value: its byte offset from the start of the record and its bytes as hex text in
// memory order.
struct Field {
  int offset;
  const char* hex;
};

// An image of `size` bytes, zero but for the given fields.
std::string Image(int size, std::initializer_list<Field> fields) {
  std::string out(static_cast<std::size_t>(size), '\0');
  for (const Field& f : fields) {
    const std::string bytes = Hex(f.hex);
    // Overwrites as many bytes as the hex text holds. A field must end within the image, or the
    // string would grow and no longer have the record's size.
    out.replace(static_cast<std::size_t>(f.offset), bytes.size(), bytes);
  }
  return out;
}

// The two link fields and, in a Parts record, the store field name places in memory, not values of the
// record: they are left out of the comparison.
std::string WithoutLinks(std::string image) {
  // The link fields take bytes 16 to 23, so an image needs at least 24 bytes, the size of the
  // smallest records here (End and Pointer).
  for (int i = 16; i < 24; ++i) image[static_cast<std::size_t>(i)] = '\0';
  if (!image.empty() && image[0] == 1) {
    for (int i = 36; i < 40; ++i) image[static_cast<std::size_t>(i)] = '\0';
  }
  return image;
}

// A store with an open part of pen 0x88 at position (1, 2), angle 3.
struct OpenPart {
  T_ShapeDataClass store;
  ShapeRecord part;
  OpenPart() {
    ShapeRecord t = store.NewPartsHeader();
    t.SetPen(0x88);
    t.SetDouble(56, 1.0);
    t.SetDouble(64, 2.0);
    t.SetDouble(232, 3.0);
    // Position and angle must be in the header before this call. The Parts image below expects
    // them a second time, at 72, 80 and 264, though nothing here writes those offsets.
    part = store.BeginParts(t);
  }
};

TEST_F(ShapeTest, EveryKindOfRecordHasTheImageOfItsByteTable) {
  // `add` gets a store whose part is still open and returns the record to compare; `expected`
  // lists only the bytes that are not zero.
  struct Row {
    const char* name;
    int size;
    std::function<ShapeRecord(T_ShapeDataClass&)> add;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"Parts", 288, [](T_ShapeDataClass& s) { return s.CurrentParts; },
       Image(288, {{0, "01"}, {6, "8800"}, {10, "0100"}, {56, d1}, {64, d2}, {72, d1}, {80, d2}, {232, d3}, {264, d3}})},
      {"End", 24, [](T_ShapeDataClass& s) { return s.AddEnd(); }, Image(24, {{0, "02"}, {6, "FF7F"}, {10, "0100"}})},
      {"Pointer", 24,
       [](T_ShapeDataClass& s) {
         // The End is changed in place: the record fetched before ContinueChain afterwards shows
         // kind 3 instead of 2, with size and pen 0x7FFF as before.
         ShapeRecord end = s.AddEnd();
         s.ContinueChain();
         return end;
       },
       Image(24, {{0, "03"}, {6, "FF7F"}, {10, "0100"}})},
      {"Control", 32, [](T_ShapeDataClass& s) { return s.AddControl(128, 3, -2, 0x10); },
       Image(32, {{0, "04"}, {6, "1000"}, {10, "0100"}, {24, "80000000"}, {28, "0300"}, {30, "FEFF"}})},
      {"Move", 56, [](T_ShapeDataClass& s) { return s.AddMove({1, 2}, 0x800); },
       Image(56, {{0, "05"}, {2, "00080000"}, {6, "8800"}, {10, "0100"}, {24, d1}, {32, d2}, {40, d1}, {48, d2}})},
      {"MoveTo", 56, [](T_ShapeDataClass& s) { return s.AddMoveTo({-1, 0.5}, 0); },
       Image(56, {{0, "06"}, {6, "8800"}, {10, "0100"}, {24, dm1}, {32, d0_5}, {40, dm1}, {48, d0_5}})},
      {"Line", 88, [](T_ShapeDataClass& s) { return s.AddLine({1, 2}, {3, 4}, 2); },
       Image(88, {{0, "07"}, {2, "02000000"}, {6, "8800"}, {10, "0100"}, {24, d1}, {32, d2}, {40, d3}, {48, d4},
                  {56, d1}, {64, d2}, {72, d3}, {80, d4}})},
      {"LineTo", 56, [](T_ShapeDataClass& s) { return s.AddLineTo({10, 0}, 0x4002); },
       Image(56, {{0, "08"}, {2, "02400000"}, {6, "8800"}, {10, "0100"}, {24, d10}, {40, d10}})},
      {"Circle", 68, [](T_ShapeDataClass& s) { return s.AddCircle(1, 2, 0.5, 0x80000); },
       Image(68, {{0, "09"}, {2, "00000800"}, {6, "8800"}, {10, "0100"}, {24, d1}, {32, d2}, {40, d0_5}, {48, d1},
                  {56, d2}})},
      {"circle at the pen", 68, [](T_ShapeDataClass& s) { return s.AddCircleHere(4); },
       Image(68, {{0, "0A"}, {6, "8800"}, {10, "0100"}, {40, d4}})},
      {"Arc", 136,
       [](T_ShapeDataClass& s) {
         // The eighth value, 99, must not reach the record: the image leaves offset 80 zero. The
         // second copy from offset 88 on also passes over the fifth value, 0.5, and goes from 4
         // straight to 10 and -1.
         ArcRecord a{1, 2, 3, 4, 0.5, 10, -1, 99};
         return s.AddArc(a, 1);
       },
       Image(136, {{0, "0B"}, {2, "01000000"}, {6, "8800"}, {10, "0100"}, {24, d1}, {32, d2}, {40, d3}, {48, d4},
                   {56, d0_5}, {64, d10}, {72, dm1}, {88, d1}, {96, d2}, {104, d3}, {112, d4}, {120, d10},
                   {128, dm1}})},
      {"Box", 88, [](T_ShapeDataClass& s) { return s.AddBox({1, 2}, {3, 4}, 0); },
       Image(88, {{0, "0C"}, {6, "8800"}, {10, "0100"}, {24, d1}, {32, d2}, {40, d3}, {48, d4}, {56, d1}, {64, d2},
                  {72, d3}, {80, d4}})},
      {"Text", 104, [](T_ShapeDataClass& s) { return s.AddText({1, 2}, "AB", 5); },
       Image(104, {{0, "0E"}, {6, "8800"}, {10, "0100"}, {24, d1}, {32, d2}, {40, d1}, {48, d2}, {56, "05000000"},
                   {60, "0A00"}, {62, "0200"}, {64, "41004200"}})},
      // Size 10.7 is cut to 10; "AB" becomes full-width ＡＢ (82 60, 82 61).
      {"TextV", 134, [](T_ShapeDataClass& s) { return s.AddTextV({1, 2}, 0.5, 1.0, 10.7, 3.0, "AB"); },
       Image(134, {{0, "0F"}, {6, "8800"}, {10, "0100"}, {24, d1}, {32, d2}, {40, d3}, {48, d1}, {56, d2}, {64, d3},
                   {72, d0_5}, {80, d1}, {88, "0A00"}, {90, "0200"}, {94, "82608261"}})},
      // The 16-bit index -2 zero-extended.
      {"Pen", 40, [](T_ShapeDataClass& s) { return s.AddPen(-2); },
       Image(40, {{0, "10"}, {6, "8800"}, {10, "0100"}, {24, "FEFF0000"}})},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A fresh store for each row, so a record never depends on what an earlier row appended.
    OpenPart p;
    const ShapeRecord r = row.add(p.store);
    ASSERT_TRUE(r);
    EXPECT_EQ(r.Size(), row.size);
    EXPECT_EQ(ToHex(WithoutLinks(r.Image())), ToHex(WithoutLinks(row.expected)));
    // Records lie end to end: the next link leads to the byte behind the record.
    EXPECT_EQ(r.NextLink(), r.Link() + static_cast<uint32_t>(row.size));
  }
}

TEST_F(ShapeTest, AChainCrossesIntoTheNextBlockAndIsWalkedAcrossIt) {
  T_ShapeDataClass store;
  ShapeRecord t = store.NewPartsHeader();
  t.SetPen(0x8);
  ShapeRecord part = store.BeginParts(t);
  store.AddMove({0, 0}, 0);
  // After the Parts record (288) and the Move (56) a block has 65,192 bytes left; 1,163 steps of 56 bytes
  // leave 64, and the next step would leave 8 (< 24): it starts the second block.
  std::vector<ShapeRecord> steps;
  steps.reserve(1200);
  for (int i = 0; i < 1200; ++i) steps.push_back(store.AddLineTo({1, 0}, 2));
  // Index 1162 is the 1,163rd step, the last that still leaves the 24 bytes an End or Pointer
  // takes.
  const ShapeRecord last_in_first = steps[1162];
  const ShapeRecord first_in_second = steps[1163];
  EXPECT_EQ(last_in_first.Link() >> 16, part.Link() >> 16);
  EXPECT_EQ((last_in_first.Link() & 0xFFFF) + 56u, 65536u - 64u);
  EXPECT_NE(first_in_second.Link() >> 16, part.Link() >> 16);
  EXPECT_EQ(first_in_second.Link() & 0xFFFF, 0u);
  // The links join the two steps directly, in both directions, with no other record between them
  // at the block border.
  EXPECT_EQ(last_in_first.Next(), first_in_second);
  EXPECT_EQ(first_in_second.Prev(), last_in_first);
  store.EndParts();
  // The box walk saw every step: 1,200 steps of 1 from x = 0.
  EXPECT_DOUBLE_EQ(part.Double(kPartBoxMaxX), 1200.0);
  // The header was given no position, so the placed box and the relative box reach equally far.
  EXPECT_DOUBLE_EQ(part.Double(kPartRelMaxX), 1200.0);
}

TEST_F(ShapeTest, TheThousandthPartIsRefusedWithSystemError22) {
  T_ShapeDataClass store;
  ShapeRecord last;
  for (int i = 0; i < 999; ++i) {
    ShapeRecord t = store.NewPartsHeader();
    t.SetPen(0x8);
    last = store.BeginParts(t);
    store.EndParts();
  }
  EXPECT_EQ(store.PartsCount, 999);
  // Slots count from 1, so the last of 999 parts is found at 999.
  EXPECT_EQ(store.PartsAt(999), last);
  EXPECT_EQ(LastSystemError, 0);
  ShapeRecord t = store.NewPartsHeader();
  t.SetPen(0x8);
  ShapeRecord extra = store.BeginParts(t);
  ASSERT_TRUE(extra);  // in memory, out of the table
  EXPECT_EQ(LastSystemError, 22);
  EXPECT_EQ(LastLogLine(), "システムエラー ( 22 )");
  EXPECT_EQ(store.PartsCount, 999);
  // Slot number 0 stands for "not registered"; trying again with the same record does not help
  // while the table is full.
  EXPECT_EQ(store.RegisterParts(extra), 0);
}

TEST_F(ShapeTest, AFullMemoryLogs34Then20AndAddsNothing) {
  T_ShapeDataClass store;
  ShapeRecord t = store.NewPartsHeader();
  t.SetPen(0x8);
  store.BeginParts(t);
  int added = 0;
  while (store.AddLineTo({1, 0}, 0)) ++added;
  // 128 blocks: the first holds the Parts record and 1,164 steps (64 bytes left), each other 1,169 steps
  // (72 left; a 1,170th would leave 16).
  EXPECT_EQ(added, 1164 + 127 * 1169);
  ASSERT_GE(MessageLog.size(), 2u);
  // GetNewBlock logs 34 once its slots are used up, and 20 follows for the record that could not
  // be added, so 20 is the newer message and stands first.
  EXPECT_EQ(MessageLog[0].Caption, "システムエラー ( 20 )");
  EXPECT_EQ(MessageLog[1].Caption, "システムエラー ( 34 )");
}

TEST_F(ShapeTest, ABlockWithoutMemoryLogs33And34And20) {
  // Set before the store exists, so that even its first block fails. Read from the oldest message,
  // the log shows the failure rising: 33 from the block, 34 from GetNewBlock, 20 for the record.
  FailBlockAllocation = true;
  T_ShapeDataClass store;
  EXPECT_FALSE(store.AddLineTo({1, 0}, 0));
  ASSERT_EQ(MessageLog.size(), 3u);
  EXPECT_EQ(MessageLog[2].Caption, "システムエラー ( 33 )");
  EXPECT_EQ(MessageLog[1].Caption, "システムエラー ( 34 )");
  EXPECT_EQ(MessageLog[0].Caption, "システムエラー ( 20 )");
}

TEST_F(ShapeTest, ContinueChainTurnsTheEndIntoAPointerOnce) {
  OpenPart p;
  p.store.AddMove({0, 0}, 0);
  p.store.AddLineTo({5, 0}, 0);
  p.store.EndParts();
  // False is the answer of the call that did turn the End into a Pointer. The second call finds a
  // Pointer at Head, returns true and reports error 44.
  EXPECT_FALSE(p.store.ContinueChain());
  EXPECT_EQ(p.store.Head.Kind(), kKindPointer);
  EXPECT_TRUE(p.store.ContinueChain());
  EXPECT_EQ(LastSystemError, 44);
  // More steps and a new End: the box walk passes the Pointer.
  p.store.AddLineTo({0, 7}, 0);
  p.store.EndParts();
  // Steps are relative: (0,0) goes to (5,0) and then to (5,7). A walk that stopped at the Pointer
  // would leave the highest y at 0.
  EXPECT_DOUBLE_EQ(p.part.Double(kPartRelMaxX), 5.0);
  EXPECT_DOUBLE_EQ(p.part.Double(kPartRelMaxY), 7.0);
}

TEST_F(ShapeTest, AWalkHandlesOnlyRecordsOfItsPenMaskLayerAndVisiblePen) {
  OpenPart p;
  T_ShapeDataClass& s = p.store;
  s.AddMove({0, 0}, 0);
  s.AddLineTo({10, 0}, 0);  // pen 0x88
  // Bit 3 of this pen lies inside the box mask 0x8F, so bit 15 alone keeps the step out.
  s.CurrentPen = static_cast<int16_t>(0x8008);  // bit 15: hidden from every walk
  s.AddLineTo({0, 50}, 0);
  s.CurrentPen = 0x100;  // outside the box mask 0x8F
  s.AddLineTo({0, 60}, 0);
  // Back to a pen the mask accepts, so that only the layer can exclude the next step.
  s.CurrentPen = 0x8;
  s.LayerMask = 2;  // a record of layer 2, walked with layer mask 1
  s.AddLineTo({0, 70}, 0);
  s.LayerMask = 1;
  s.AddLineTo({0, 5}, 0);
  s.EndParts();
  // Position (1, 2): only the steps (10, 0) and (0, 5) count.
  EXPECT_DOUBLE_EQ(p.part.Double(kPartBoxMinX), 1.0);
  // From (1, 2) the two counted steps lead to (11, 2) and (11, 7). Steps passed over do not move
  // the point either, and the part's angle of 3 does not turn the box.
  EXPECT_DOUBLE_EQ(p.part.Double(kPartBoxMaxX), 11.0);
  EXPECT_DOUBLE_EQ(p.part.Double(kPartBoxMaxY), 7.0);

  // A mask that matches no primitive still stops at the End record.
  s.SelectTable(kTableBox);
  // The End's pen 0x7FFF shares bit 14 with this mask; none of the pens used for the steps has
  // that bit.
  EXPECT_EQ(s.WalkParts(p.part, 0x4000), kWalkEnd);
  EXPECT_EQ(s.Handled.Kind(), kKindEnd);
}

TEST_F(ShapeTest, AKindAbove16EndsTheWalkWithSystemError19) {
  OpenPart p;
  ShapeRecord bad = p.store.AddLineTo({1, 0}, 0);
  p.store.EndParts();
  // Kind 16 (Pen) is the highest in the image table. The kind is changed only after EndParts,
  // because EndParts walks the part for its box and would meet the bad record first.
  bad.SetKind(17);
  p.store.SelectTable(kTableBox);
  EXPECT_EQ(p.store.WalkParts(p.part, kPenAll), kWalkError);
  EXPECT_EQ(LastSystemError, 19);
}

TEST_F(ShapeTest, APartOfCurvesAndBoxesOnlyHasAnEmptyBox) {
  OpenPart p;
  p.store.AddCircle(0, 0, 5, 0);
  p.store.AddArc(ArcRecord{5, 0, 10, 0, 5, 180, 0, 180}, 0);
  p.store.AddBox({0, 0}, {3, 3}, 0);
  p.store.EndParts();
  // A minimum above the maximum marks the empty box: these are starting values that no point has
  // narrowed.
  EXPECT_EQ(p.part.Double(kPartBoxMinX), 100000000.0);
  EXPECT_EQ(p.part.Double(kPartBoxMaxX), -100000000.0);
}

TEST_F(ShapeTest, TextsKeepTwentyCharacters) {
  OpenPart p;
  const std::string text25 = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  ShapeRecord text = p.store.AddText({0, 0}, text25, 0);
  EXPECT_EQ(text.I16(62), 20);
  EXPECT_EQ(text.Image().substr(64, 4), Hex("41004200"));
  // The 20th character starts 19 * 2 = 38 bytes into the text and ends at offset 104, the size of
  // a Text record.
  EXPECT_EQ(text.Image().substr(64 + 38, 2), Hex("5400"));  // the 20th, "T"
  ShapeRecord textv = p.store.AddTextV({0, 0}, 1, 1, 10, 0, text25);
  EXPECT_EQ(textv.I16(90), 20);
  EXPECT_EQ(textv.Image().substr(94 + 38, 2), Hex("8273"));  // full-width Ｔ
}

TEST_F(ShapeTest, InsertLineToLinksTheNewStepIntoAnyChain) {
  OpenPart p;
  ShapeRecord first = p.store.AddLineTo({1, 0}, 0);
  ShapeRecord second = p.store.AddLineTo({0, 1}, 0);
  p.store.EndParts();
  // Set on the predecessor alone, so the 3 found in the inserted step below must have been taken
  // over from it.
  first.SetSubLayer(3);
  ShapeRecord inserted = p.store.InsertLineTo({2, 2}, 0x10000, first);
  ASSERT_TRUE(inserted);
  EXPECT_EQ(first.Next(), inserted);
  EXPECT_EQ(inserted.Next(), second);
  EXPECT_EQ(second.Prev(), inserted);
  EXPECT_EQ(inserted.Prev(), first);
  EXPECT_EQ(inserted.SubLayer(), 3);
  EXPECT_EQ(inserted.Pen(), 0x88);
  // This value needs more than 16 bits, so it shows that the joint word is kept at its full width.
  EXPECT_EQ(inserted.JointWord(), 0x10000u);
}

TEST_F(ShapeTest, ClearEmptiesTheTableAndStartsAgainAtTheFirstBlock) {
  OpenPart p;
  // Kept as a number, because the part's memory is handed out again after Clear.
  const uint32_t first_link = p.part.Link();
  p.store.AddLineTo({1, 0}, 0);
  p.store.EndParts();
  p.store.Clear();
  EXPECT_EQ(p.store.PartsCount, 0);
  for (int slot = 1; slot <= 999; ++slot) ASSERT_FALSE(p.store.PartsAt(slot));
  ShapeRecord again = p.store.BeginParts(p.store.NewPartsHeader());
  EXPECT_EQ(again.Link(), first_link);
  EXPECT_EQ(p.store.PartsAt(1), again);
}

TEST_F(ShapeTest, FindNextPartsVisitsThePartsOfAPenInSlotOrder) {
  T_ShapeDataClass s;
  std::vector<ShapeRecord> parts;
  for (int16_t pen : {0x8, 0x100, 0x8}) {
    ShapeRecord t = s.NewPartsHeader();
    t.SetPen(pen);
    parts.push_back(s.BeginParts(t));
    s.EndParts();
  }
  // An empty record starts the search at the first slot; a found part continues it behind that
  // part. Slot 2 has pen 0x100 and is passed over, and an empty result ends the search.
  ShapeRecord p = s.FindNextParts({}, 0x8);
  EXPECT_EQ(p, parts[0]);
  p = s.FindNextParts(p, 0x8);
  EXPECT_EQ(p, parts[2]);
  EXPECT_FALSE(s.FindNextParts(p, 0x8));
}

}  // namespace
}  // namespace nest
