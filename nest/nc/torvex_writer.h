// The writers of the Torvex plasma cutter with its second, marking head. `T_NCDataBrenmore2Class` (machine
// type 1, the new controller) walks the parts of a routed sheet in cutting order, emits one numbered NC
// line per machine action, draws the same moves on the 180 x 90 picture and saves the program with its
// companions: the picture, a temporary copy, the job line Location.txt and the machine parameter file
// Setup.Ent. `T_NCDataBrenmore3Class` (type 2) is the same writer with the fixed folder of the older
// controller setup; `T_NCDataBrenmore1Class` (type 0) writes the older controller's format
// (torvex_variants.h). The same object steps a written program for the NC viewer (torvex_reader.cpp).
//
// Every coordinate of a program is an increment from the head's current point in machine pulses, so a
// rounding that drifts or a sign that flips moves every later cut: the writer keeps the pulses it has
// emitted and re-synchronises its position to them at each part start.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "nest/nc/nc_front.h"
#include "nest/shape/shape_record.h"

namespace nest {

// The size of the machine parameter image of Setup.Ent.
constexpr std::size_t kSetupEntSize = 3840;
// NC numbers run from 1 to this.
constexpr uint16_t kLastNCNumber = 987;

// The pens a Torvex walk handles.
constexpr int16_t kNCPenCut = 0x8;
constexpr int16_t kNCPenMarking = 0x1000;
constexpr int16_t kNCPenPartName = 0x10;
constexpr int16_t kNCPenRib = 0x20;
constexpr int16_t kNCPenFoldLine = 0x40;

// What the writers ask of the sheet list above them: clearing the NC number counters of the current
// machine when a new folder starts (`TfrmDuctSheetList::ClearSheetCounters`), and every sheet it holds,
// so that a program name one of them still shows is not given again. Until the sheet list points them
// elsewhere the counters of the machine given are cleared and no other sheet is known.
struct TorvexWriterSeams {
  std::function<void(T_MachineSettingClass&)> ClearSheetCounters;
  std::function<void(const std::function<void(const T_DuctSheetDataClass&)>&)> ForEachSheet;
};
extern TorvexWriterSeams Torvex_Writer_Seams;

// The counters a new folder starts from: the machine-wide counter when the machine counts in it, else
// the new-controller counters of every sheet-table entry.
void ClearSheetCounters(T_MachineSettingClass& machine);

// A distance in machine pulses: value × rate rounded half away from zero.
int32_t PulseRound(double value, double rate);
// A pulse value as a program writes it: a blank before a value of zero or more, the minus sign alone
// before a negative one.
std::string PulseWord(int32_t pulses);
// The integer of field i of a program's first line as the string-to-integer routine reads it; anything
// else (a missing field too) is its conversion error.
int32_t ProgramHeaderInt(const std::vector<std::string>& fields, std::size_t i);
// The same of a first line read from `file`: the conversion error is a vb::FileError naming the file.
int32_t ProgramHeaderInt(const std::vector<std::string>& fields, std::size_t i, const std::filesystem::path& file);
// The letter of a program by the sheet's thickness index.
char ProgramLetter(int32_t thickness);
// The thickness index whose NC number counter a sheet of `thickness` counts on: the first index of its
// letter, so that two thicknesses of one letter never give one name twice.
int32_t CounterThickness(int32_t thickness);

class T_NCDataBrenmore2Class : public T_NCDataMachineClass {
 public:
  using Handler = int32_t (T_NCDataBrenmore2Class::*)(ShapeRecord);

  T_NCDataBrenmore2Class() : T_NCDataBrenmore2Class(true) {}
  ~T_NCDataBrenmore2Class() override = default;

  bool MakeNCData(bool group_change, bool first_of_run) override;
  void MoveTo(double x, double y) override;
  void LineTo(double dx, double dy) override;
  uint16_t AssignNCNumber(bool advance, bool bind, bool clear) override;
  void LoadNCFile(vb::StringGrid& grid) override;
  bool ExecuteToEnd() override;
  bool ExecuteLine() override;
  bool ExecuteParts() override;

  // Files and numbering.
  // The sheet's NC number counter advanced (987 wraps to 1); the counter keeps it.
  uint16_t NextNCNumber();
  // The sheet's NC number and program name: the counter advanced past every number whose name another
  // sheet with NC data still shows in this folder. True, with the counter as it was and after a message
  // naming both sheets, when every number of the letter is taken.
  bool TakeProgramName();
  // The sheet with NC data other than this writer's sheet that shows the program name `stem` (without a
  // maker's extension) in this sheet's folder; none when it is free.
  const T_DuctSheetDataClass* ProgramNameHolder(const std::string& stem) const;
  // The sheet with NC data other than this writer's sheet whose program (or marking program) stands in
  // this sheet's program folder; none when no sheet records a program there.
  const T_DuctSheetDataClass* ProgramFolderHolder() const;
  // True, after a message naming the folder and a sheet whose program stands in it, when the program
  // folder would be started anew for the run while a sheet with NC data still records a program there.
  bool RefusesFolderInUse();
  // Whether starting the program folder anew for a run empties it.
  virtual bool EmptiesProgramFolder() const { return true; }
  // The field of a sheet-table entry that holds this controller's counter.
  virtual std::size_t CounterField() const;
  // Where the sheet's counter stands in the machine record.
  std::size_t CounterOffset() const;
  // What follows the program name of a marking program's temporary copy.
  virtual std::string TemporaryMarkingSuffix() const { return "P"; }
  virtual std::string ProgramName() const;
  std::filesystem::path ProgramFolder() const;
  // Starts the program folder anew for the run, keeping the job line when the run stays in the folder
  // (`same_folder`); a writer whose folder is never emptied leaves it.
  virtual void StartProgramFolder(bool same_folder);
  std::filesystem::path NCProgramPath(bool marking) const;
  // Makes the folder of the temporary copy.
  std::filesystem::path TemporaryCopyPath(bool marking) const;
  // True on failure (after an error message).
  bool SaveNCLines(const std::filesystem::path& path);
  // Whether a saved program is left read-only (the older controller's).
  virtual bool LeavesProgramsReadOnly() const { return false; }
  bool WriteSetupEnt(const std::filesystem::path& folder);
  // How the home folder's Setup.Ent was found when it was last read.
  enum class SetupEntFound { Loaded, Missing, Empty, Unreadable };
  // Reads the home folder's Setup.Ent into the image (first writing Ruza's own image there where the
  // writer has one and the file is missing); SetupEntLoaded tells whether the image holds it.
  SetupEntFound LoadSetupEnt();
  // Setup.Ent read anew for the run; a writer without it refuses the run.
  Refusal PrepareRun() override;
  bool RefusedTheRun() const override { return FolderInUse; }
  std::string InformationLine() const;
  std::string LocationLine() const;

  // Program text.
  // One numbered line of the program (a writer that writes no NC codes drops them).
  virtual void AddLine(const std::string& command);
  void AddMoveLine(int32_t px, int32_t py);
  void SetFeedWord(int32_t cut_speed);
  // A distance in pulses as this controller takes it.
  virtual int32_t ToPulses(double value, double rate) const;
  virtual void HeadState(bool down);
  void ReleaseMarker();
  virtual void FlushRapid();
  void RaiseAndFlush();

  // The walk.
  int32_t WalkChain(ShapeRecord part, int16_t mask);
  int32_t HandleParts(ShapeRecord r);
  int32_t HandleEnd(ShapeRecord r);
  int32_t HandleGoOn(ShapeRecord r);
  int32_t HandleMove(ShapeRecord r);
  int32_t HandleMoveTo(ShapeRecord r);
  int32_t HandleLineTo(ShapeRecord r);
  int32_t HandleCircle(ShapeRecord r);
  int32_t HandleArc(ShapeRecord r);
  int32_t HandleTextV(ShapeRecord r);
  virtual void DoMove(const DPoint& point);
  virtual void DoMoveTo(const DPoint& step);
  // A cut or marking step: every straight step of a program goes through here, the last cut's too.
  virtual void DoLineTo(const DPoint& step, uint32_t joint, uint32_t next_joint);
  // Records a walk leaves out whatever their pen.
  virtual bool PassesOver(ShapeRecord) const { return false; }
  void DrawStrokeText(ShapeRecord r);
  void TakeExtent(double x, double y);
  // What the older controller does differently.
  virtual bool ShowsShapeError() const { return true; }
  virtual bool DrawsEmptyTexts() const { return false; }
  virtual bool LastCutPauses() const { return true; }
  virtual bool Resynchronises() const { return true; }
  // Whether a cut step is followed by the pause line "G1X 0 Y 0 F1371".
  virtual bool PausesAfterStep(uint32_t joint, uint32_t next_joint) const;

  // Passes.
  void PrepareProgram();
  void StartPicture();
  virtual void ProgramStart();
  // Called just before a pass starts: the marking pass of the marking-first order, or a pass that cuts.
  virtual void StartingPass(bool marking_only) { (void)marking_only; }
  // Called once the program has its name, before the first pass.
  virtual void BeforePasses() {}
  bool MarkingPass();
  bool CuttingPass();
  bool AlternatingPass();
  // The end of the cutting and alternating passes: cut length, last cut, then the program end and the
  // saved program; true on failure.
  bool FinishProgram(bool release_marker);
  virtual void LastCut();
  // Zero return, end move, head up and "G99".
  virtual void ProgramEnd();
  // The line list saved as the program, its picture and its temporary copy; true on failure.
  virtual bool SaveProgram(bool marking);
  void WriteLocation(bool first_of_run);
  int16_t MarkingMask() const;

  std::array<Handler, 17> Handlers{};
  ShapeRecord Cursor;
  double MaxX = 0, MaxY = 0, MinX = 0, MinY = 0;
  double SheetOriginX = 0, SheetOriginY = 0;
  double PartOriginX = 0, PartOriginY = 0;
  double RapidX = 0, RapidY = 0;
  double PositionX = 0, PositionY = 0;
  double CutLength = 0;
  int32_t PulseTotalX = 0, PulseTotalY = 0;
  int16_t PenMask = 0;
  std::string FeedWord;
  bool RapidPending = false;
  bool CuttingMode = false;
  bool HeadDown = false;
  bool Measuring = false;
  bool MarkerSelected = false;
  bool PauseAfterRapid = false;
  std::vector<uint8_t> SetupEnt;
  // Whether the parameter image was loaded; a writer without it writes no programs.
  bool SetupEntLoaded = false;
  // The last sheet was refused for its program folder, which sheets of an earlier run still use.
  bool FolderInUse = false;
  // The run's first sheet writes Location.txt.
  bool FirstOfRun = false;

  // The reader's state: the last value of each address letter and the flags of the run state.
  struct ReaderValues {
    double F = 0, G = 0, I = 0, J = 0, M = 0, N = 0, T = 0, X = 0, Y = 0;
  } Read;
  // The simulated head's point before the last move (its current point is the status point).
  DPoint Previous;
  // The loaded program names no machine of Ruza's: it is not stepped.
  bool ProgramRefused = false;
  // Differences of the older controller's viewer.
  virtual bool IsOldFormat() const { return false; }

 protected:
  // `default_image`: whether a missing Setup.Ent in the home folder is first written from Ruza's own
  // (all zero) image before it is loaded.
  explicit T_NCDataBrenmore2Class(bool default_image);
  bool WritesDefaultSetupEnt = true;

  int32_t Execute(int32_t stop_mask);
  bool ReadLine(const std::string& line, int32_t& status);
  void ApplyMove(int32_t g, double x, double y);
  void ApplyM(int32_t m);
  // What a writer reads beyond the Torvex words: an address letter and its value, an M code, a G code
  // (a G2 or G3 first, before the Torvex drawing), and the end of a drawn line; false (or nothing) leaves
  // it to the Torvex reader, which reports what it does not know.
  virtual bool TakeLetter(char letter, double value) { return (void)letter, (void)value, false; }
  virtual bool AcceptsM(int32_t m) { return (void)m, false; }
  virtual bool ApplyOwnMove(int32_t g, double x, double y) { return (void)g, (void)x, (void)y, false; }
  virtual void EndViewerLine() {}
  void DrawViewerLine(const DPoint& move);
  bool LeavesTable(const DPoint& from, const DPoint& to) const;
  void FillGrid(vb::StringGrid& grid, int16_t name_word, bool show_zero_return, bool show_texts);
  // Binds the machine the loaded program names; false (after a warning) when it names none.
  bool BindProgramMachine();
};

void Reset_Torvex_Writer_State();

}  // namespace nest
