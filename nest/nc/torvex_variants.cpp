#include "nest/nc/torvex_variants.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "nest/model/sheet_model.h"
#include "nest/nc/nc_run_folders.h"
#include "nest/nc/torvex_offsets.h"
#include "nest/shape/part_table.h"
#include "nest/shell/machine_setting.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/ruza_folders.h"
#include "nest/shell/shell_utilities.h"
#include "platform/files/text_file.h"
#include "platform/text/error.h"

namespace nest {

namespace fs = std::filesystem;
namespace mo = machine_offset;
namespace to = torvex_offset;

// ---- type 2: the fixed folder ----

uint16_t T_NCDataBrenmore3Class::AssignNCNumber(bool /*advance*/, bool bind, bool /*clear*/) {
  // The older controller setup reads one fixed folder per machine, which is never emptied. The folder
  // number of the newer machines is the user's and stays as the user stored it.
  const uint16_t n = MachineSetting->Record().U16(mo::OldNCDataFolderNo);
  Sheet->FolderNumber = n;
  if (bind) ForceFolder(ProgramFolder(), false);
  return n;
}

void T_NCDataBrenmore3Class::LoadNCFile(vb::StringGrid& grid) {
  const int32_t width = ProgramHeaderInt(FirstLineFields, 4, NCFile);
  const int32_t height = ProgramHeaderInt(FirstLineFields, 5, NCFile);
  TableWidth = width;
  TableHeight = height;
  if (!BindProgramMachine()) return;
  if (FirstLineFields.size() < 13) return;
  FillGrid(grid, 101, true, false);
}

// ---- type 0: the older controller ----

T_NCDataBrenmore1Class::T_NCDataBrenmore1Class() : T_NCDataBrenmore2Class(false) {
  // The older controller takes no circle or arc codes.
  Handlers[kKindCircle] = nullptr;
  Handlers[kKindArc] = nullptr;
}

int32_t T_NCDataBrenmore1Class::ToPulses(double value, double rate) const {
  return static_cast<int32_t>(std::trunc(value * rate));
}

std::size_t T_NCDataBrenmore1Class::CounterField() const { return to::EntryOldNCNumber; }

bool T_NCDataBrenmore1Class::PausesAfterStep(uint32_t joint, uint32_t /*next_joint*/) const {
  return (joint & kJointCurveSegment) == 0;
}

void T_NCDataBrenmore1Class::DoMove(const DPoint& point) {
  RapidPending = true;
  RapidX = point.x;
  RapidY = point.y;
}

void T_NCDataBrenmore1Class::DoMoveTo(const DPoint& step) {
  RapidPending = true;
  RapidX += step.x;
  RapidY += step.y;
}

void T_NCDataBrenmore1Class::FlushRapid() {
  // The pending rapid is a point of the part; the move reaches it from where the head stands.
  PictureSink->DrawMove({RapidX, RapidY});
  const double dx = PartOriginX + RapidX - PositionX;
  const double dy = PartOriginY + RapidY - PositionY;
  AddMoveLine(ToPulses(dx, PulseRateX), ToPulses(dy, PulseRateY));
  AddLine("G1X 0 Y 0 F1371");
  PositionX += dx;
  PositionY += dy;
  RapidX = RapidY = 0;
  if (PauseAfterRapid) {
    AddLine("G4 T1");
    PauseAfterRapid = false;
  }
}

uint16_t T_NCDataBrenmore1Class::AssignNCNumber(bool /*advance*/, bool bind, bool clear) {
  // As type 2: the machine's own folder, the newer machines' number left as the user stored it.
  const uint16_t n = MachineSetting->Record().U16(mo::OldNCDataFolderNo);
  Sheet->FolderNumber = n;
  if (bind) ForceFolder(ProgramFolder(), clear);
  return n;
}

void T_NCDataBrenmore1Class::WriteInformationFile(const fs::path& program) {
  const RecordImage& m = MachineSetting->Record();
  const int32_t values[] = {m.U16(mo::OldNCDataFolderNo), m.U16(mo::MachineNCNumber), MachineSetting->MachineNumber(),
                            Sheet->Width,                 Sheet->Height,              Sheet->UsedWidth,
                            Sheet->UsedHeight,            Sheet->GetMaterialThicknessID(), Sheet->PartsCount,
                            Sheet->LastCut,               Sheet->ZeroReturn,          m.U16(mo::OriginCorner),
                            MachineType};
  std::string line = "(";
  for (const int32_t v : values) {
    char field[16];
    std::snprintf(field, sizeof field, "%4d,", v);
    line += field;
  }
  line += ")";
  FirstLineFields = {line};
  const fs::path path = program.string() + ".inf";
  try {
    vb::WriteTextFile(Written_At(path), line + "\r\n", vb::TextEncoding::CP932);
  } catch (const helmcam::Error&) {
    // The program beside it cannot be saved either; that failure is the one reported.
    return;
  }
  LogWords(93, 2, 11, 0, path.string());
}

void T_NCDataBrenmore1Class::OldProgramStart() {
  Measuring = HeadDown = MarkerSelected = RapidPending = false;
  RapidX = RapidY = 0;
  LineCounter = 0;
  AddLine("G1X 0 Y 0 F96000");
  AddLine("G4T50");
}

bool T_NCDataBrenmore1Class::MarkingProgram() {
  const RecordImage& m = MachineSetting->Record();
  NCLines.clear();
  PositionX = SheetOriginX + m.I16(to::MarkingTorchOffsetX);
  PositionY = SheetOriginY + m.I16(to::MarkingTorchOffsetY);
  StartPicture();
  // The older controller marks part names and ribs; it has no fold lines.
  int16_t mask = kNCPenMarking;
  if (m.Flag(to::MarkPartName)) mask |= kNCPenPartName;
  if (m.Flag(to::MarkRib)) mask |= kNCPenRib;
  WriteInformationFile(NCProgramPath(true));
  CuttingMode = false;
  OldProgramStart();
  const bool all_parts = m.Flag(to::MarkAllParts);
  bool marked = false;
  for (int32_t i = 1; i <= Sheet->PartsCount; ++i) {
    const ShapeRecord part = Sheet->GetParts(i);
    if (!part) continue;
    if (!IsPartsMirror(part) || all_parts) {
      WalkChain(part, mask);
      marked = true;
    }
    HeadState(false);
    ReleaseMarker();
  }
  // Nothing to mark: no marking program, and that is no failure.
  if (!marked) return false;
  AddLine("G27");
  AddLine("G27");
  PositionX = m.Double(mo::XOriginOffset);
  PositionY = m.Double(mo::YOriginOffset);
  HeadState(false);
  AddLine("G99");
  return SaveProgram(true);
}

bool T_NCDataBrenmore1Class::CuttingProgram() {
  NCLines.clear();
  PositionX = SheetOriginX;
  PositionY = SheetOriginY;
  StartPicture();
  WriteInformationFile(NCProgramPath(false));
  CuttingMode = true;
  OldProgramStart();
  for (int32_t i = 1; i <= Sheet->PartsCount; ++i) {
    const ShapeRecord part = Sheet->GetParts(i);
    if (!part) continue;
    PauseAfterRapid = true;
    part.SetU16(kPartCutOrder, static_cast<uint16_t>(i));
    WalkChain(part, kNCPenCut);
    HeadState(false);
    AddLine("G4 T2");
  }
  return FinishProgram(false);
}

bool T_NCDataBrenmore1Class::MakeNCData(bool /*group_change*/, bool /*first_of_run*/) {
  if (Sheet == nullptr || MachineSetting == nullptr || MainSetting == nullptr) return true;
  if (!SetupEntLoaded) {
    ErrorWords(93, 94, 0, 0, (AppFolder / "Setup.Ent").string());
    return true;
  }
  PrepareProgram();
  AssignNCNumber(false, true, false);
  SetFeedWord(MachineSetting->GetSheet(Sheet->Material, Sheet->Thickness).CutSpeed);
  if (TakeProgramName()) return true;
  if (MachineSetting->Record().Flag(to::AlternateMarking)) {
    // The older controller runs marking and cutting as two programs; it cannot alternate them.
    WarningWords(93, 94, 0, 0, Sheet->GetSheetName());
    return true;
  }
  FeedWord = "F96000";
  PauseAfterRapid = false;
  if (MarkingProgram()) return true;
  SetFeedWord(MachineSetting->GetSheet(Sheet->Material, Sheet->Thickness).CutSpeed);
  if (CuttingProgram()) return true;
  return WriteSetupEnt(ProgramFolder());
}

void T_NCDataBrenmore1Class::LoadNCFile(vb::StringGrid& grid) {
  const std::string companion = RemoveFileExt(NCFile) + ".inf";
  std::error_code ec;
  if (!fs::is_regular_file(companion, ec)) {
    LogWords(93, 2, 3, 0, companion);
    return;
  }
  const std::string text = vb::ReadTextFile(companion, vb::TextEncoding::CP932);
  const std::string first = text.substr(0, text.find_first_of("\r\n"));
  FirstLineFields = SplitDelimitedText(first);
  LogWords(93, 2, 10, 0, companion);
  TableWidth = ProgramHeaderInt(FirstLineFields, 4, companion);
  TableHeight = ProgramHeaderInt(FirstLineFields, 5, companion);
  if (!BindProgramMachine()) return;
  FillGrid(grid, 100, true, false);
}

}  // namespace nest
