// Parts, a machine and an engine for the nesting tests: parts are made with their size and narrowest-width
// box, the machine's sheet table gets the entry the test asks for, and the sheet list's seams collect what
// the engine delivers as text.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "nest/draw/draw_class.h"
#include "nest/model/parts_model.h"
#include "nest/nesting/nesting_engine.h"
#include "nest/nesting/nesting_state_reset.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/shell_test_fixture.h"

namespace nest::testing {

class NestingTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Reset_Nest_Nesting_State();
    Register_Parts_Model_Services();
    Register_Draw_Services();
    NestingSeams = Nesting_Seams{};
    machine.SetDefault();
    engine = std::make_unique<T_AutoNestingClass>();
    engine->MachineSetting = &machine;
    NestingSeams.FreeSheetCount = [this] { return free_sheets; };
    NestingSeams.AddNestedSheet = [this](T_AntSheetClass* s) {
      delivered.push_back(DescribeSheet(*s));
      return false;
    };
  }
  void TearDown() override {
    engine.reset();
    NestingSeams = Nesting_Seams{};
    Reset_Nest_Nesting_State();
    ShellTest::TearDown();
  }

  // The sheet-table entry of material 1, thickness 1.
  void SetSheet(uint16_t width, uint16_t height, uint16_t margin) {
    SheetEntry e = machine.GetSheet(1, 1);
    e.Width = width;
    e.Height = height;
    e.PartsSpace = margin;
    machine.SetSheet(1, 1, e);
    engine->SetSheetSize(1, 1);
  }

  // A header of material 1, thickness 1; `owner` stands for the hand-over reader (null: a stock part).
  T_DuctPartsHeaderDataClass* AddHeader(int32_t duct_kind = 1, bool handed_over = true) {
    T_DuctPartsHeaderDataClass* h = handed_over ? headers.Add(reinterpret_cast<T_DuctDataClass*>(&reader_stand_in))
                                                : headers.AddLocal();
    h->Material = 1;
    h->Thickness = 1;
    h->DuctKindID = static_cast<uint8_t>(duct_kind);
    h->DuctID = 1000 + h->SlotNumber;
    h->Quantity = 1;
    return h;
  }

  // A piece of `w` × `h` whose narrowest width is `nw` with the height `nh` at it (turned by `na`).
  T_DuctPartsDataClass* AddPiece(T_DuctPartsHeaderDataClass* header, uint8_t number, double w, double h,
                                 double nw = 0, double nh = 0, double na = 90) {
    T_DuctPartsDataClass* p = parts.Add(header);
    p->SetPartsNumber(number);
    p->Width = w;
    p->Height = h;
    records.push_back(std::make_unique<RecordBuffer>(static_cast<std::size_t>(RecordSize(kKindParts))));
    ShapeRecord r = records.back()->Record();
    r.SetKind(kKindParts);
    r.SetDouble(kPartMinWidth, nw > 0 ? nw : std::min(w, h));
    r.SetDouble(kPartMinWidthHeight, nh > 0 ? nh : std::max(w, h));
    r.SetDouble(kPartMinWidthAngle, na);
    p->PartsRecord = r;
    ++header->PieceCount;
    return p;
  }

  // Loads `count` pieces of the part as the part list does: the copy number, then the piece counted.
  void Load(T_DuctPartsDataClass* p, int32_t count = 1) {
    for (int32_t i = 0; i < count; ++i) {
      p->CopyNumber = static_cast<int16_t>(p->Placed + 1);
      ASSERT_FALSE(engine->AddParts(p));
      p->PlaceOnSheet();
    }
  }

  // One line per copy placed on the sheet: the copy slot, piece number, position and angle; the first
  // line gives the sheet's used size and count.
  static std::string DescribeSheet(T_AntSheetClass& s) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "sheet used %d x %d, %d copies\n", s.UsedX, s.UsedY, s.PlacedCount);
    std::string text = buf;
    for (T_AntPartsClass* c = s.FirstParts(); c != nullptr; c = s.NextParts()) {
      std::snprintf(buf, sizeof buf, "  copy %d piece %d at %d,%d angle %g%s\n", c->Slot,
                    c->Parts != nullptr ? c->Parts->PartsNumber : 0, c->X, c->Y, c->Angle,
                    c->Mirrored != 0 ? " mirrored" : "");
      text += buf;
    }
    return text;
  }

  std::string TopLog() const { return MessageLog.empty() ? std::string() : MessageLog.front().Caption; }

  int reader_stand_in = 0;
  T_MachineSettingClass machine{1};
  T_DuctPartsHeaderListClass headers;
  T_DuctPartsListClass parts;
  std::vector<std::unique_ptr<RecordBuffer>> records;
  std::unique_ptr<T_AutoNestingClass> engine;
  int32_t free_sheets = 999;
  std::vector<std::string> delivered;
};

}  // namespace nest::testing
