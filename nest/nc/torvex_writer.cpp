/*
 * Turns a nested sheet into a numbered NC program and draws the matching picture as it goes.
 * MakeNCData sets up the sheet, then runs either a marking pass followed by a cutting pass or one
 * alternating pass, both writing into the same list of lines. Each pass walks the record chain of
 * a part through a handler table, and the handlers end in DoMove, DoLineTo and the curve codes.
 * Those share the head state, a pending rapid, the position in millimetres and the totals in
 * emitted pulses, so the order of calls matters. PrepareProgram must come before ProgramStart,
 * which uses its origins and pulse rates. The passes and MakeNCData return true on failure.
 */
#include "nest/nc/torvex_writer.h"

#include <cmath>

#include "nest/model/sheet_model.h"
#include "nest/nc/torvex_offsets.h"
#include "nest/shape/geometry.h"
#include "nest/shape/part_table.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/ruza_folders.h"

namespace nest {

namespace mo = machine_offset;
namespace to = torvex_offset;

namespace {

// Start value for the extents, used with opposite signs: the maxima begin at minus this and the
// minima at plus this, so the first point taken, say X 50, becomes both minimum and maximum.
constexpr double kExtentStart = 100000000.0;

}  // namespace

// Rounds to the nearest whole pulse, halves away from zero, by shifting half a pulse outward
// before truncating. 0.19 at rate 10 is 1.9, becomes 2.4 and gives 2; -0.19 gives -2, so a step
// and its reverse cancel exactly.
int32_t PulseRound(double value, double rate) {
  const double pulses = value * rate;
  return static_cast<int32_t>(std::trunc(pulses < 0 ? pulses - 0.5 : pulses + 0.5));
}

// A number that is not negative gets a blank where the minus sign would stand: 5 gives " 5" and -5
// gives "-5".
std::string PulseWord(int32_t pulses) { return pulses >= 0 ? " " + std::to_string(pulses) : std::to_string(pulses); }

T_NCDataBrenmore2Class::T_NCDataBrenmore2Class(bool default_image)
    : SetupEnt(kSetupEntSize, 0), WritesDefaultSetupEnt(default_image) {
  using W = T_NCDataBrenmore2Class;
  // The table is indexed by record kind, and WalkChain passes over a kind whose entry is null. A
  // derived writer can therefore drop a code by clearing its entry after this constructor has run.
  // Kinds bound to HandleGoOn are accepted but write nothing.
  Handlers[kKindParts] = &W::HandleParts;
  Handlers[kKindEnd] = &W::HandleEnd;
  Handlers[kKindPointer] = &W::HandleGoOn;
  Handlers[kKindControl] = &W::HandleGoOn;
  Handlers[kKindMove] = &W::HandleMove;
  Handlers[kKindMoveTo] = &W::HandleMoveTo;
  Handlers[kKindLine] = &W::HandleGoOn;
  Handlers[kKindLineTo] = &W::HandleLineTo;
  Handlers[kKindCircle] = &W::HandleCircle;
  Handlers[kKindArc] = &W::HandleArc;
  Handlers[kKindBox] = &W::HandleGoOn;
  Handlers[kKindBoxHere] = &W::HandleGoOn;
  Handlers[kKindTextV] = &W::HandleTextV;
  // A missing file of the older controller is said once before a run (PrepareRun), not here.
  if (LoadSetupEnt() == SetupEntFound::Unreadable) LogSystemError(16);
}

// ---- program text ----

void T_NCDataBrenmore2Class::AddLine(const std::string& command) {
  // Counted up before use, so a counter reset to 0 makes the next line "DN 1". Text pushed
  // straight into NCLines, as the information line is, takes no number.
  ++LineCounter;
  NCLines.push_back("DN " + std::to_string(LineCounter) + " " + command);
}

void T_NCDataBrenmore2Class::AddMoveLine(int32_t px, int32_t py) {
  AddLine("G1X" + PulseWord(px) + " Y" + PulseWord(py) + " " + FeedWord);
}

// A cut speed of 14 gives "F56000". The word stays in force for every later AddMoveLine, rapids
// included, until it is set again.
void T_NCDataBrenmore2Class::SetFeedWord(int32_t cut_speed) { FeedWord = "F" + std::to_string(cut_speed * 4000); }

int32_t T_NCDataBrenmore2Class::ToPulses(double value, double rate) const { return PulseRound(value, rate); }

// Writes codes only when the state changes, so callers may ask for a raised head at any time
// without adding lines. The codes depend on CuttingMode: a head lowered in one mode has to be
// raised before the mode is switched, or it would be raised with the other tool's codes.
void T_NCDataBrenmore2Class::HeadState(bool down) {
  if (CuttingMode) {
    if (down) {
      if (HeadDown) return;
      for (const char* line : {"M04", "G4T50", "M10", "G4T0"}) AddLine(line);
      // Measuring goes on with the cutting head alone, which keeps marking strokes out of
      // CutLength.
      HeadDown = Measuring = true;
    } else if (HeadDown) {
      for (const char* line : {"M20", "G4T50", "M08", "G4T50"}) AddLine(line);
      HeadDown = Measuring = false;
    }
    return;
  }
  if (down) {
    if (HeadDown) return;
    // The marker is selected at the first stroke that needs it and stays selected over the
    // following strokes. A part without marks thus gets neither M40 nor, since the passes test
    // MarkerSelected, a release after it.
    if (!MarkerSelected) {
      AddLine("M40");
      AddLine("G4T50");
      MarkerSelected = true;
    }
    AddLine("M01");
    AddLine("G4T50");
    HeadDown = true;
  } else if (HeadDown) {
    AddLine("M02");
    AddLine("G4T50");
    HeadDown = false;
  }
}

// Writes its lines without looking at the state and does not raise the head, so HeadState(false)
// belongs before it.
void T_NCDataBrenmore2Class::ReleaseMarker() {
  AddLine("M80");
  AddLine("G4T50");
  MarkerSelected = false;
}

void T_NCDataBrenmore2Class::FlushRapid() {
  const int32_t px = ToPulses(RapidX, PulseRateX);
  const int32_t py = ToPulses(RapidY, PulseRateY);
  AddMoveLine(px, py);
  // The rapid's pulses are emitted like any other, so they count in the totals a part start
  // re-synchronises to.
  PulseTotalX += px;
  PulseTotalY += py;
  PositionX += RapidX;
  PositionY += RapidY;
  RapidX = RapidY = 0;
  // The flag is used up by the first rapid after it was set, so the later rapids of the same part
  // get no pause.
  if (PauseAfterRapid) {
    AddLine("G4 T1");
    PauseAfterRapid = false;
  }
}

// The extents gather over all strokes of the sheet, marks as well as cuts, because they are reset
// in PrepareProgram and not between passes. LastCut places its line from them.
void T_NCDataBrenmore2Class::TakeExtent(double x, double y) {
  MaxX = std::max(MaxX, x);
  MaxY = std::max(MaxY, y);
  MinX = std::min(MinX, x);
  MinY = std::min(MinY, y);
}

// ---- the walk ----

int32_t T_NCDataBrenmore2Class::WalkChain(ShapeRecord part, int16_t mask) {
  PenMask = mask;
  int32_t result = kWalkGoOn;
  for (Cursor = part; Cursor; Cursor = Cursor.Next()) {
    const uint8_t kind = Cursor.Kind();
    // This test must precede the table lookup, since the kind is used directly as an index into
    // Handlers.
    if (kind > kLastKind) {
      LogSystemError(24);
      if (ShowsShapeError()) ShowShapeError(part, 24);
      return kWalkError;
    }
    const Handler handler = Handlers[kind];
    if (handler != nullptr && (Cursor.Pen() & mask) != 0 && !PassesOver(Cursor)) result = (this->*handler)(Cursor);
    if ((result & kWalkGoOn) == 0) break;
  }
  return result;
}

// Sets the origin that the part's moves are measured from. The pending rapid makes the first
// stroke raise the head and write a rapid before anything is drawn.
int32_t T_NCDataBrenmore2Class::HandleParts(ShapeRecord r) {
  PictureSink->SetCurrentParts(r);
  PartOriginX = r.Double(kPartX);
  PartOriginY = r.Double(kPartY);
  RapidPending = true;
  if (!Resynchronises()) return kWalkGoOn;
  // The head is where the emitted pulses put it, not where the unrounded millimetres say: the rounding
  // of earlier moves must not drift into this part.
  PositionX = PulseTotalX / PulseRateX;
  PositionY = PulseTotalY / PulseRateY;
  PulseTotalX = static_cast<int32_t>(std::trunc(PositionX * PulseRateX));
  PulseTotalY = static_cast<int32_t>(std::trunc(PositionY * PulseRateY));
  return kWalkGoOn;
}

int32_t T_NCDataBrenmore2Class::HandleEnd(ShapeRecord) { return kWalkEnd; }
int32_t T_NCDataBrenmore2Class::HandleGoOn(ShapeRecord) { return kWalkGoOn; }

// The point is relative to the part, while the rapid is stored as the distance from the head. With
// the part at 100, the point at 10 and the head at 30, RapidX becomes 80. Nothing is written yet:
// a second move before a stroke replaces the first, and a move with no stroke after it leaves no
// line.
void T_NCDataBrenmore2Class::DoMove(const DPoint& point) {
  PictureSink->DrawMove(point);
  RapidPending = true;
  RapidX = PartOriginX + ZeroSmall(point.x) - PositionX;
  RapidY = PartOriginY + ZeroSmall(point.y) - PositionY;
}

// Adds to the rapid already waiting, so a move followed by relative steps comes out as a single
// line.
void T_NCDataBrenmore2Class::DoMoveTo(const DPoint& step) {
  PictureSink->DrawMoveTo(step);
  RapidPending = true;
  RapidX += step.x;
  RapidY += step.y;
}

// The head must go up before the rapid is written, or the tool would mark or cut along the way.
// Without a pending rapid the head stays down and the next stroke joins the last one.
void T_NCDataBrenmore2Class::RaiseAndFlush() {
  if (!RapidPending) return;
  HeadState(false);
  FlushRapid();
  RapidPending = false;
}

// Draws one relative stroke. The position advances by the exact millimetres and the totals by the
// rounded pulses, and the two drift apart: three steps of 0.14 at rate 10 write 1 pulse each, so
// the position says 0.42 while the pulses stand for 0.3. HandleParts brings the position back to
// the pulses when the writer resynchronises.
void T_NCDataBrenmore2Class::DoLineTo(const DPoint& step, uint32_t joint, uint32_t next_joint) {
  RaiseAndFlush();
  HeadState(true);
  const int32_t px = ToPulses(step.x, PulseRateX);
  const int32_t py = ToPulses(step.y, PulseRateY);
  AddMoveLine(px, py);
  PulseTotalX += px;
  PulseTotalY += py;
  if (PausesAfterStep(joint, next_joint)) AddLine("G1X 0 Y 0 F1371");
  if (Measuring) CutLength += GetLength(step.x, step.y);
  PictureSink->SetPenIndex(1);
  PictureSink->DrawLineTo(step);
  PositionX += step.x;
  PositionY += step.y;
  TakeExtent(PositionX, PositionY);
}

bool T_NCDataBrenmore2Class::PausesAfterStep(uint32_t joint, uint32_t next_joint) const {
  // Consecutive segments of one circle or arc run on without the pause between straight cuts.
  return (joint & kJointCurveSegment) == 0 || (next_joint & kJointCurveSegment) == 0;
}

int32_t T_NCDataBrenmore2Class::HandleMove(ShapeRecord r) {
  DoMove({r.Double(kStepX), r.Double(kStepY)});
  return kWalkGoOn;
}

int32_t T_NCDataBrenmore2Class::HandleMoveTo(ShapeRecord r) {
  DoMoveTo({r.Double(kStepX), r.Double(kStepY)});
  return kWalkGoOn;
}

int32_t T_NCDataBrenmore2Class::HandleLineTo(ShapeRecord r) {
  const ShapeRecord next = r.Next();
  // The last record of a chain has no successor; joint word 0 stands for a straight neighbour, so
  // the pause line is written after it.
  DoLineTo({r.Double(kStepX), r.Double(kStepY)}, r.JointWord(), next ? next.JointWord() : 0);
  return kWalkGoOn;
}

// A full circle ends where it began, hence the zero end point and the unchanged position and pulse
// totals. The centre is an offset from the head.
int32_t T_NCDataBrenmore2Class::HandleCircle(ShapeRecord r) {
  RaiseAndFlush();
  HeadState(true);
  const double cx = r.Double(kCircleX), cy = r.Double(kCircleY), radius = r.Double(kCircleRadius);
  const bool x_mirrored = MachineSetting->Record().Flag(mo::XMirrored);
  // Mirroring X reverses the sense of rotation, so the circle code changes with it.
  AddLine(std::string(x_mirrored ? "G3X 0 Y 0" : "G2X 0 Y 0") + "I" + PulseWord(ToPulses(cx, PulseRateX)) + " J" +
          PulseWord(ToPulses(cy, PulseRateY)) + " ");
  // Two opposite corners of the circle's bounding box are enough. With the head at X 50, the
  // centre 10 further on and radius 10, X runs from 50 to 70.
  TakeExtent(PositionX + cx - radius, PositionY + cy - radius);
  TakeExtent(PositionX + cx + radius, PositionY + cy + radius);
  PictureSink->SetPenIndex(1);
  PictureSink->DrawCircleAt(cx, cy, radius);
  return kWalkGoOn;
}

// End point and centre are both offsets from the arc's start. Unlike a full circle, an arc leaves
// the head elsewhere, so the pulse totals and the position both move on by the end point.
int32_t T_NCDataBrenmore2Class::HandleArc(ShapeRecord r) {
  RaiseAndFlush();
  HeadState(true);
  const int32_t px = ToPulses(r.Double(kArcX), PulseRateX);
  const int32_t py = ToPulses(r.Double(kArcY), PulseRateY);
  AddLine("G2X" + PulseWord(px) + "Y" + PulseWord(py) + "I" + PulseWord(ToPulses(r.Double(kArcI), PulseRateX)) +
          " J" + PulseWord(ToPulses(r.Double(kArcJ), PulseRateY)) + " ");
  PulseTotalX += px;
  PulseTotalY += py;
  PictureSink->SetPenIndex(1);
  PictureSink->DrawArc(r);
  PositionX += r.Double(kArcX);
  PositionY += r.Double(kArcY);
  TakeExtent(PositionX, PositionY);
  return kWalkGoOn;
}

int32_t T_NCDataBrenmore2Class::HandleTextV(ShapeRecord r) {
  if (r.I16(kTextVLength) < 1 && !DrawsEmptyTexts()) return kWalkGoOn;
  DrawStrokeText(r);
  return kWalkGoOn;
}

void T_NCDataBrenmore2Class::DrawStrokeText(ShapeRecord r) {
  // The strokes come back through MoveTo and LineTo as NC moves; the picture draws them there.
  T_VectorFontClass* font = PictureSink->VectorFont.get();
  if (font == nullptr) return;
  T_DrawClass* keep = font->Sink;
  font->Sink = VectorFontSink.get();
  PictureSink->DrawPartsVectorText(r);
  // The font belongs to the picture. Left on the NC sink, texts drawn later would also become
  // moves in the program.
  font->Sink = keep;
}

void T_NCDataBrenmore2Class::MoveTo(double x, double y) { DoMove({x, y}); }

// Next joint 0 makes PausesAfterStep true here, so each letter stroke is followed by the zero
// move, like a straight cut.
void T_NCDataBrenmore2Class::LineTo(double dx, double dy) { DoLineTo({dx, dy}, kNCPenMarking, 0); }

// ---- passes ----

int16_t T_NCDataBrenmore2Class::MarkingMask() const {
  const RecordImage& m = MachineSetting->Record();
  int16_t mask = kNCPenMarking;
  if (m.Flag(to::MarkPartName)) mask |= kNCPenPartName;
  if (m.Flag(to::MarkRib)) mask |= kNCPenRib;
  if (m.Flag(to::MarkFoldLine)) mask |= kNCPenFoldLine;
  return mask;
}

void T_NCDataBrenmore2Class::StartPicture() {
  PictureSink->ClearCanvas();
  PictureSink->FitZoom(Sheet->Width, Sheet->Height);
  PictureSink->SetPenIndex(8);
  PictureSink->DrawBoxXY(0, 0, Sheet->Width, Sheet->Height);
}

// Begins a new program and its picture. CutLength and the extents are left alone; they belong to
// the sheet and are reset in PrepareProgram.
void T_NCDataBrenmore2Class::ProgramStart() {
  Measuring = HeadDown = MarkerSelected = RapidPending = CuttingMode = false;
  PositionX = SheetOriginX;
  PositionY = SheetOriginY;
  PulseTotalX = static_cast<int32_t>(std::trunc(PositionX * PulseRateX));
  PulseTotalY = static_cast<int32_t>(std::trunc(PositionY * PulseRateY));
  NCLines.clear();
  StartPicture();
  // Pushed without AddLine, so the information line stands first and unnumbered and the opening
  // rapid becomes "DN 1".
  NCLines.push_back(InformationLine());
  LineCounter = 0;
  AddLine("G1X 0 Y 0 F96000");
}

// Writes the marks of all parts but does not save: CuttingPass adds its lines to the same program.
bool T_NCDataBrenmore2Class::MarkingPass() {
  ProgramStart();
  const int16_t mask = MarkingMask();
  const bool all_parts = MachineSetting->Record().Flag(to::MarkAllParts);
  for (int32_t i = 1; i <= Sheet->PartsCount; ++i) {
    const ShapeRecord part = Sheet->GetParts(i);
    if (!part) continue;
    // A part lying the other way up than its header shows its back: its marks would be on the wrong face.
    if (IsPartsMirror(part) == IsHeaderMirror(part) || all_parts) {
      WalkChain(part, mask);
      if (LastSystemError != 0) return true;
    }
    if (MarkerSelected) {
      HeadState(false);
      ReleaseMarker();
    }
  }
  return false;
}

// Must follow MarkingPass and does not call ProgramStart, because that would clear the marks
// already written. Position and pulse totals carry on from where marking left the head.
bool T_NCDataBrenmore2Class::CuttingPass() {
  CuttingMode = true;
  MarkerSelected = false;
  RapidPending = false;
  for (int32_t i = 1; i <= Sheet->PartsCount; ++i) {
    const ShapeRecord part = Sheet->GetParts(i);
    if (!part) continue;
    PauseAfterRapid = true;
    // The order is the part's index on the sheet. An index without a part is skipped and leaves a
    // gap: parts at 1 and 3 get 1 and 3.
    part.SetU16(kPartCutOrder, static_cast<uint16_t>(i));
    WalkChain(part, kNCPenCut);
    if (LastSystemError != 0) return true;
    HeadState(false);
    AddLine("G4 T2");
  }
  return FinishProgram(false);
}

// Marks and cuts each part before going on to the next, all in one program. CuttingMode changes
// twice per part, and the marker is raised and released before it turns to cutting.
bool T_NCDataBrenmore2Class::AlternatingPass() {
  ProgramStart();
  const bool all_parts = MachineSetting->Record().Flag(to::MarkAllParts);
  for (int32_t i = 1; i <= Sheet->PartsCount; ++i) {
    const ShapeRecord part = Sheet->GetParts(i);
    if (!part) continue;
    PauseAfterRapid = true;
    part.SetU16(kPartCutOrder, static_cast<uint16_t>(i));
    // Built afresh for each part, because the next step may take the name bit out of it.
    int16_t mask = MarkingMask();
    // A part lying the other way up keeps its rib and fold lines but not its name.
    if (IsPartsMirror(part) != IsHeaderMirror(part) && !all_parts) mask = static_cast<int16_t>(mask & ~kNCPenPartName);
    CuttingMode = false;
    WalkChain(part, mask);
    if (LastSystemError != 0) return true;
    if (MarkerSelected) {
      HeadState(false);
      ReleaseMarker();
    }
    CuttingMode = true;
    WalkChain(part, kNCPenCut);
    if (LastSystemError != 0) return true;
    HeadState(false);
    AddLine("G4 T2");
  }
  return FinishProgram(true);
}

// Cuts the sheet off beyond the outermost stroke. With the largest X at 110 and a distance of 5
// the line lies at X 115; on a machine mirrored in X it lies the same distance below the smallest
// X.
void T_NCDataBrenmore2Class::LastCut() {
  const RecordImage& m = MachineSetting->Record();
  // Gives the extents a real value even when no stroke was made; otherwise the line would be
  // placed from the huge start values.
  TakeExtent(PositionX, PositionY);
  const bool x_mirrored = m.Flag(mo::XMirrored), y_mirrored = m.Flag(mo::YMirrored);
  const double distance = m.I16(mo::LastCutDistance);
  PartOriginX = x_mirrored ? MinX - distance : MaxX + distance;
  PartOriginY = y_mirrored ? MachineSetting->GetSheet(Sheet->Material, Sheet->Thickness).Height : 0.0;
  // No part record leads into this cut, so the picture's part origin and pen have to be set by
  // hand.
  PictureSink->PartX = PictureSink->PenX = PartOriginX;
  PictureSink->PartY = PictureSink->PenY = PartOriginY;
  const double y_sign = m.Double(mo::YSign);
  if (LastCutPauses()) AddLine("G4 T00");
  // Two strokes start from the same point: the first covers the lower allowance, then the head
  // returns and cuts the sheet height plus the upper allowance. A height of 1830 with an allowance
  // of 10 makes the second stroke 1840 long.
  DoMove({0, 0});
  DoLineTo({0, m.I16(mo::LastCutLower) * y_sign}, 0, 0);
  DoMove({0, 0});
  DoLineTo({0, (Sheet->Height + m.I16(mo::LastCutUpper)) * y_sign}, 0, 0);
  HeadState(false);
  if (LastCutPauses()) AddLine("G4 T00");
}

void T_NCDataBrenmore2Class::ProgramEnd() {
  const RecordImage& m = MachineSetting->Record();
  if (Sheet->ZeroReturn) {
    AddLine("G27");
    AddLine("G27");
    // After the zero return the head stands at the machine's origin offset, so the tracked
    // position is set to it.
    PositionX = m.Double(mo::XOriginOffset);
    PositionY = m.Double(mo::YOriginOffset);
  }
  const int16_t end_x = m.I16(mo::MoveAfterCutX), end_y = m.I16(mo::MoveAfterCutY);
  // The closing move is relative to where the head stands, and is left out when both distances are
  // zero.
  if (end_x != 0 || end_y != 0) {
    AddMoveLine(ToPulses(end_x, PulseRateX), ToPulses(end_y, PulseRateY));
    AddLine("G1X 0 Y 0 F1371");
  }
  HeadState(false);
  AddLine("G99");
}

bool T_NCDataBrenmore2Class::FinishProgram(bool release_marker) {
  // Taken before LastCut, whose strokes also add to CutLength, so the sheet's figure leaves the
  // last cut out. The factor turns millimetres into metres: 2500 becomes 2.5.
  Sheet->CutLength = CutLength * 0.001;
  if (Sheet->LastCut) LastCut();
  HeadState(false);
  if (release_marker) ReleaseMarker();
  ProgramEnd();
  return SaveProgram(false);
}

void T_NCDataBrenmore2Class::PrepareProgram() {
  const RecordImage& m = MachineSetting->Record();
  CutLength = 0;
  PulseRateX = m.Double(mo::PulseRateX);
  PulseRateY = m.Double(mo::PulseRateY);
  MaxX = MaxY = -kExtentStart;
  MinX = MinY = kExtentStart;
  // On a mirrored axis the head starts at the far edge: a sheet 3600 wide starts at X 3600 instead
  // of 0.
  SheetOriginX = m.Flag(mo::XMirrored) ? Sheet->Width : 0.0;
  SheetOriginY = m.Flag(mo::YMirrored) ? Sheet->Height : 0.0;
  PictureSink->FitZoom(Sheet->Width, Sheet->Height);
}

bool T_NCDataBrenmore2Class::MakeNCData(bool group_change, bool first_of_run) {
  // Cleared before the early returns, so a refusal of an earlier sheet is not carried over to this
  // one.
  FolderInUse = false;
  if (Sheet == nullptr || MachineSetting == nullptr || MainSetting == nullptr) return true;
  if (!SetupEntLoaded) {
    // Without the controller's parameter image the program could not be run safely at the machine.
    ErrorWords(93, 94, 0, 0, (AppFolder / "Setup.Ent").string());
    return true;
  }
  PrepareProgram();
  // The programs go to the folder the NC file settings show, a sheet made again after its release too:
  // the folder of its earlier programs may hold another run's by now, and the number shown is the user's,
  // which no sheet's old number overwrites.
  Sheet->FolderNumber = MainSetting->Record().U16(main_offset::NewNCDataFolderNo);
  AssignNCNumber(group_change, true, false);
  const bool starts_folder = group_change || first_of_run;
  // Asked only when a folder is begun, and before TakeProgramName and StartProgramFolder, so a
  // refusal here comes before the folder is started anew.
  if (starts_folder && RefusesFolderInUse()) return true;
  if (TakeProgramName()) return true;
  // The folder starts anew only once the sheet has its name: a sheet refused leaves the folder as it was.
  if (starts_folder) StartProgramFolder(!group_change);
  SetFeedWord(MachineSetting->GetSheet(Sheet->Material, Sheet->Thickness).CutSpeed);
  BeforePasses();
  if (MachineSetting->Record().Flag(to::AlternateMarking)) {
    StartingPass(false);
    if (AlternatingPass()) return true;
  } else {
    // A sheet made earlier may have left the flag set; marking rapids in this mode get no pause.
    PauseAfterRapid = false;
    // Marking runs at the same feed as the opening rapid. The cut speed must be set again before
    // CuttingPass, or the cuts would run at this feed.
    FeedWord = "F96000";
    StartingPass(true);
    if (MarkingPass()) return true;
    SetFeedWord(MachineSetting->GetSheet(Sheet->Material, Sheet->Thickness).CutSpeed);
    StartingPass(false);
    if (CuttingPass()) return true;
  }
  WriteLocation(first_of_run);
  return WriteSetupEnt(ProgramFolder());
}

}  // namespace nest
