#include "nest/nc/laser_writer.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "nest/model/sheet_model.h"
#include "nest/nc/nc_run_folders.h"
#include "nest/shape/geometry.h"
#include "nest/shape/part_table.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/ui_words.h"
#include "platform/files/text_file.h"
#include "platform/forms/grids.h"
#include "platform/text/cp932.h"
#include "platform/text/error.h"

namespace nest {

namespace {

// A stroke of a vector-font text: its joint word and nothing else.
constexpr uint32_t kLaserStrokeJoint = 0x1000;
// Circles the viewer draws at a condition change and at a marker, in millimetres.
constexpr double kLaserViewerMarkRadius = 3.0;
constexpr int16_t kLaserViewerMarkPen = 17;

}  // namespace

bool LaserStepEndsRun(uint32_t joint, uint32_t next_joint) {
  constexpr uint32_t joined = kJointCurveSegment | kJointHandOverCurve;
  if (joint == kLaserStrokeJoint) return true;
  const bool ends = (joint & joined) == 0 || (next_joint & joined) == 0;
  // A step split for a micro-joint that was not placed runs on into the next piece of the same line.
  const bool split_without_joint =
      (next_joint & kJointEligible) != 0 && (next_joint & kJointSplit) != 0 && (next_joint & kJointMark) == 0;
  return ends && !split_without_joint;
}

T_NCDataBrenmore4Class::T_NCDataBrenmore4Class() {
  Handlers[kKindParts] = static_cast<Handler>(&T_NCDataBrenmore4Class::HandleLaserParts);
  Handlers[kKindArc] = static_cast<Handler>(&T_NCDataBrenmore4Class::HandleLaserArc);
  Handlers[kKindTextV] = static_cast<Handler>(&T_NCDataBrenmore4Class::HandleLaserTextV);
  Initialize();
}

void T_NCDataBrenmore4Class::Initialize() { ViewerMarkerPending = false; }

// ---- the program ----

bool T_NCDataBrenmore4Class::MakeNCData(bool group_change, bool first_of_run) {
  InkJetTexts.clear();
  LValueWarned = false;
  if (T_NCDataBrenmore2Class::MakeNCData(group_change, first_of_run)) return true;
  return SaveInkJetText();
}

void T_NCDataBrenmore4Class::BeforePasses() {
  if (MachineSetting->Record().Flag(laser_offset::SplitForMicroJoints)) Sheet->SplitLines();
}

void T_NCDataBrenmore4Class::StartingPass(bool marking_only) {
  // The side of the compensation starts unknown in every pass; only a pass that cuts also forgets that
  // a side was written, so that its first pierce always says its side.
  CompensationLeft = false;
  CompensationPending = false;
  if (!marking_only) CompensationWritten = false;
}

std::filesystem::path T_NCDataBrenmore4Class::InkJetTextPath() const {
  // Named after the program without the extension a maker may give it ("A1" also for "A1.dxf").
  return ProgramFolder() / (T_NCDataBrenmore2Class::ProgramName() + "_InkJetText.txt");
}

bool T_NCDataBrenmore4Class::SaveInkJetText() {
  std::string text;
  for (const std::string& line : InkJetTexts) text += line + "\r\n";
  // InkJetText.txt holds the texts of the program written last, as the ink-jet head reads them; each
  // program also keeps its own beside it, so that the texts of a run's earlier sheets are not lost when
  // a later sheet of the run replaces InkJetText.txt.
  for (const std::filesystem::path& path : {InkJetTextPath(), ProgramFolder() / "InkJetText.txt"}) {
    try {
      vb::WriteTextFile(Written_At(path), text, vb::TextEncoding::CP932);
    } catch (const helmcam::Error&) {
      ErrorWords(93, 5, 2, 0, path.string());
      return true;
    }
  }
  return false;
}

void T_NCDataBrenmore4Class::HeadState(bool down) {
  const bool was_down = HeadDown;
  T_NCDataBrenmore2Class::HeadState(down);
  // Every pierce of the cutting head settles the side anew at its first cut step.
  if (down && CuttingMode && !was_down) CompensationPending = true;
}

void T_NCDataBrenmore4Class::DoLineTo(const DPoint& step, uint32_t joint, uint32_t next_joint) {
  RaiseAndFlush();
  HeadState(true);
  if (CompensationPending) ApplyCompensation(joint);
  if ((joint & kJointMark) != 0) WriteLValue(step);
  T_NCDataBrenmore2Class::DoLineTo(step, joint, next_joint);
}

bool T_NCDataBrenmore4Class::PausesAfterStep(uint32_t joint, uint32_t next_joint) const {
  return LaserStepEndsRun(joint, next_joint);
}

bool T_NCDataBrenmore4Class::PassesOver(ShapeRecord r) const {
  return (static_cast<uint16_t>(r.Pen()) & kLaserPenHidden) != 0;
}

bool T_NCDataBrenmore4Class::WriteCompensation(bool left) {
  if (left) {
    if (CompensationLeft) return false;
    AddLine("G41");
    CompensationLeft = true;
  } else {
    if (!CompensationLeft && CompensationWritten) return false;
    AddLine("G42");
    CompensationLeft = false;
  }
  CompensationWritten = true;
  return true;
}

void T_NCDataBrenmore4Class::ApplyCompensation(uint32_t joint) {
  WriteCompensation((joint & kJointNotCut) == 0);
  CompensationPending = false;
}

int32_t T_NCDataBrenmore4Class::GetLValue(const DPoint& step) {
  const double length = GetPointLength(step);
  const int32_t material = Sheet != nullptr ? Sheet->Material : 0;
  const int32_t thickness = Sheet != nullptr ? Sheet->Thickness : 0;
  if (material > 8 || thickness < 1 || thickness > 8) {
    // The table has no block or column for this sheet: no condition rather than another sheet's.
    if (!LValueWarned) {
      LogWarning("レーザー条件表にない材質・板厚のためＬ値を0にしました。( " + std::to_string(material) + " , " +
                 std::to_string(thickness) + " )");
      LValueWarned = true;
    }
    return 0;
  }
  T_LaserSettingClass defaults;
  const T_LaserSettingClass* table = LaserSetting.get();
  if (table == nullptr) {
    defaults.SetDefault();
    table = &defaults;
  }
  const double value = table->GetFactor(material, thickness, length);
  const double rate = std::fabs(std::trunc(PulseRateX));
  return static_cast<int32_t>(std::trunc(rate * value));
}

void T_NCDataBrenmore4Class::WriteLValue(const DPoint& step) { AddLine("G11 L" + std::to_string(GetLValue(step))); }

void T_NCDataBrenmore4Class::AddInkJetText(ShapeRecord r) {
  const double x = PartOriginX + r.Double(kTextVX);
  const double y = PartOriginY + r.Double(kTextVY);
  const double angle = PartAngle + r.Double(kTextVAngle);
  const int16_t length = r.I16(kTextVLength);
  std::string bytes;
  if (length > 0) bytes.assign(reinterpret_cast<const char*>(r.Bytes()) + kTextVChars, static_cast<std::size_t>(length) * 2);
  const std::size_t zero = bytes.find('\0');
  if (zero != std::string::npos) bytes.resize(zero);
  char head[96];
  std::snprintf(head, sizeof head, "%d, %d, %f,", PulseRound(x, PulseRateX), PulseRound(y, PulseRateY), angle);
  InkJetTexts.push_back(std::string(head) + "\"" + vb::FromCP932(bytes) + "\"");
}

int32_t T_NCDataBrenmore4Class::HandleLaserParts(ShapeRecord r) {
  PartAngle = r.Double(kPartAngle);
  return HandleParts(r);
}

int32_t T_NCDataBrenmore4Class::HandleLaserArc(ShapeRecord r) {
  RaiseAndFlush();
  HeadState(true);
  // An arc that may hold a micro-joint takes the condition of its radius.
  if ((r.JointWord() & kJointEligible) != 0) WriteLValue({r.Double(kArcI), r.Double(kArcJ)});
  return HandleArc(r);
}

int32_t T_NCDataBrenmore4Class::HandleLaserTextV(ShapeRecord r) {
  if (MachineSetting != nullptr && MachineSetting->Record().Flag(laser_offset::TextMarking)) {
    AddInkJetText(r);
    return kWalkGoOn;
  }
  return HandleTextV(r);
}

// ---- the viewer ----

void T_NCDataBrenmore4Class::LoadNCFile(vb::StringGrid& grid) {
  TableWidth = ProgramHeaderInt(FirstLineFields, 4, NCFile);
  TableHeight = ProgramHeaderInt(FirstLineFields, 5, NCFile);
  if (!BindProgramMachine()) return;
  if (FirstLineFields.size() < 13) return;
  FillGrid(grid, MachineTypeNameWord(kMachineTypeLaser), false, true);
}

bool T_NCDataBrenmore4Class::TakeLetter(char letter, double value) {
  if (letter != 'L') return false;
  ReadL = value;
  return true;
}

bool T_NCDataBrenmore4Class::AcceptsM(int32_t m) { return m == 5; }

bool T_NCDataBrenmore4Class::ApplyOwnMove(int32_t g, double x, double y) {
  switch (g) {
    case 2: {
      if (x == 0 && y == 0) return false;
      if (ViewerStore != nullptr && !ViewerStore->ContinueChain()) {
        ViewerStore->AddPen(Status.MarkingTorchChanged ? 2 : 1);
        ArcRecord arc;
        arc.cx = Read.I;
        arc.cy = Read.J;
        arc.px = x;
        arc.py = y;
        arc.radius = GetLength(Read.I, Read.J);
        arc.start = std::atan2(Read.J, Read.I);
        arc.end = std::atan2(y, x);
        ViewerStore->AddArc(arc, 0);
        ViewerStore->AddEnd();
      }
      return true;
    }
    case 9: return true;
    case 11:
      if (ViewerStore != nullptr && !ViewerStore->ContinueChain()) {
        ViewerStore->AddPen(kLaserViewerMarkPen);
        ViewerStore->AddCircleHere(kLaserViewerMarkRadius);
        ViewerStore->AddEnd();
      }
      return true;
    case 12: ViewerMarkerPending = true; return true;
    case 41:
    case 42: Status.PartDirection = g; return true;
    default: return false;
  }
}

void T_NCDataBrenmore4Class::EndViewerLine() {
  if (!ViewerMarkerPending) return;
  ViewerStore->AddPen(kLaserViewerMarkPen);
  ViewerStore->AddCircleHere(kLaserViewerMarkRadius);
  ViewerMarkerPending = false;
}

}  // namespace nest
