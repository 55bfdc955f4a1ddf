// The NC front and the base of the machine writers. Ruza writes the NC program of a nested sheet for one
// of five machine types; `T_NCDataClass` is the one way in: the sheet list has it write a sheet's program
// and the NC viewer has it load a written program for stepping. It makes one writer per machine type on
// first use and keeps it while Ruza runs, so a writer carries its NC number counters from sheet to sheet.
//
// Every writer derives from `T_NCDataMachineClass`: nine virtual operations (the writer interface), the
// objects each writer needs (the 180 x 90 picture saved beside a program with its store and sink, the
// program's lines, a loaded program's first-line fields, a sink that turns stroke texts into NC moves)
// and the state the viewer shows while a program is stepped.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nest/draw/draw_class.h"
#include "nest/shape/geometry.h"
#include "nest/shape/shape_data.h"
#include "platform/picture/picture.h"

namespace vb {
class ListBox;
class StringGrid;
class TextBox;
}  // namespace vb

namespace nest {

class T_DuctSheetDataClass;
class T_MachineSettingClass;
class T_NCDataMachineClass;

// The machine types, as the machine setting stores them.
constexpr int16_t kMachineTypeBrenmore1 = 0;  // old Torvex
constexpr int16_t kMachineTypeBrenmore2 = 1;  // new Torvex
constexpr int16_t kMachineTypeBrenmore3 = 2;  // new Torvex with the old folders
constexpr int16_t kMachineTypeLaser = 3;
constexpr int16_t kMachineTypeDXF = 4;
constexpr int32_t kMachineTypeCount = 5;

// The size of the picture saved beside each program, in pixels.
constexpr int32_t kNCPictureWidth = 180;
constexpr int32_t kNCPictureHeight = 90;
// The table the viewer assumes until a machine is bound.
constexpr int32_t kViewerTableWidth = 3600;
constexpr int32_t kViewerTableHeight = 1830;

// The sink the picture sink's vector font is pointed at while a writer draws a stroke text: every pen-up
// move and pen-down line of the strokes reaches the writer as its MoveTo and LineTo.
class T_NCDataVectorFontDrawClass : public T_DrawClass {
 public:
  explicit T_NCDataVectorFontDrawClass(T_NCDataMachineClass* writer) : Writer(writer) {}
  void MoveTo(double x, double y) override;
  void LineTo(double dx, double dy) override;

  T_NCDataMachineClass* Writer;
};

// What the viewer shows of the head while a program is stepped. The edit boxes are the viewer's, in the
// order the viewer hands them over.
enum ViewerEdit : int32_t {
  kEdit現在位置X,
  kEdit現在位置Y,
  kEdit切断距離,
  kEdit空走距離,
  kEditマーキング距離,
  kEdit移動速度,
  kEdit必要板サイズX,
  kEdit必要板サイズY,
  kEdit切断トーチ,
  kEditマーキングトーチ,
  kEdit部材方向,
  kViewerEditCount,
};

struct NCViewerStatus {
  int32_t PartDirection = 0;
  DPoint Point;
  DPoint Origin;
  double CurrentX = 0, CurrentY = 0;
  double RequiredSizeX = 0, RequiredSizeY = 0;
  double RapidDistance = 0;
  double CutDistance = 0;
  double MarkingDistance = 0;
  double FeedSpeed = 0;
  std::array<vb::TextBox*, kViewerEditCount> Edits{};
  bool CutTorchChanged = false;
  bool MarkingTorchChanged = false;
  bool CutTorchDown = false;
  bool MarkingTorchDown = false;
};

// Where a program being stepped stands. The writers keep what else they need in their own members.
struct NCRunState {
  int32_t LineIndex = 0;
  bool NewParts = true;
  bool Flag1 = false;
  bool Flag2 = false;
};

class T_NCDataMachineClass {
 public:
  T_NCDataMachineClass();
  virtual ~T_NCDataMachineClass();
  T_NCDataMachineClass(const T_NCDataMachineClass&) = delete;
  T_NCDataMachineClass& operator=(const T_NCDataMachineClass&) = delete;

  // The writer interface, in slot order.
  // Prepares for a new program.
  virtual void Initialize() {}
  // Writes the program of the bound sheet from its cutting route, with its companions and picture; true
  // on failure.
  virtual bool MakeNCData(bool group_change, bool first_of_run);
  // A rapid move (pen up) to a point relative to the current part.
  virtual void MoveTo(double /*x*/, double /*y*/) {}
  // A cutting or marking move by a step.
  virtual void LineTo(double /*dx*/, double /*dy*/) {}
  // Fills the viewer's grid with the loaded program's header values.
  virtual void LoadNCFile(vb::StringGrid& /*grid*/) {}
  // Step the loaded program to its end, by one line, or to the end of the current part; true when the
  // program ended.
  virtual bool ExecuteToEnd();
  virtual bool ExecuteLine();
  virtual bool ExecuteParts();
  // Takes the sheet's NC data number, file name and folder; the NC folder number.
  virtual uint16_t AssignNCNumber(bool advance, bool bind, bool clear);
  // Readies the writer for a run: the machine files it writes with every program are read anew, so that
  // a file the shop put in place since the last run is taken. Why none of its programs can be written,
  // in the user's language, with the file it concerns; empty text when they can.
  struct Refusal {
    std::string Text;
    std::string File;
  };
  virtual Refusal PrepareRun() { return {}; }
  // Whether the sheet just refused was refused for what every later sheet of its run shares, so that
  // the run stops at it.
  virtual bool RefusedTheRun() const { return false; }

  // The viewer's common operations.
  void UseDefaultMachine();
  void MirrorPoint(const DPoint& point, DPoint& out) const;
  void RestartView();
  void ClearViewerStatus();
  void ShowViewerStatus();
  void ClearRunState();

  int16_t MachineType = 0;
  T_DuctSheetDataClass* Sheet = nullptr;
  T_MachineSettingClass* MachineSetting = nullptr;
  vb::Picture PictureBitmap;
  vb::Picture* PictureCanvas = &PictureBitmap;
  std::unique_ptr<T_ShapeDataClass> PictureStore;
  std::unique_ptr<T_DrawClass> PictureSink;
  std::vector<std::string> NCLines;
  std::vector<std::string> FirstLineFields;
  std::unique_ptr<T_NCDataVectorFontDrawClass> VectorFontSink;
  std::string NCFile;
  T_ShapeDataClass* ViewerStore = nullptr;
  T_DrawClass* ViewerSink = nullptr;
  vb::ListBox* ViewerListBox = nullptr;
  NCViewerStatus Status;
  NCRunState Run;
  int32_t TableWidth = kViewerTableWidth;
  int32_t TableHeight = kViewerTableHeight;
  double PulseRateX = 0;
  double PulseRateY = 0;

  // The writers' line counter, shared by every writer and reset when a writer is made.
  static int32_t LineCounter;
};

// Makes the writer of one machine type.
using NCWriterMaker = std::function<std::unique_ptr<T_NCDataMachineClass>(int16_t type)>;

class T_NCDataClass {
 public:
  T_NCDataClass();
  ~T_NCDataClass();
  T_NCDataClass(const T_NCDataClass&) = delete;
  T_NCDataClass& operator=(const T_NCDataClass&) = delete;

  // The writer of a machine type 0..4, made on first use; none for any other type.
  T_NCDataMachineClass* GetMachineWriter(int16_t type);
  // Writes the sheet's NC program with the writer of its machine type; true on failure.
  bool MakeNCData(T_DuctSheetDataClass* sheet, bool group_change, bool first_of_run);
  // Before a run on the machine: its writer readied (PrepareRun); when the writer can write no program,
  // a warning box says why, once for the run, and the result is true (nothing is to be made).
  bool RefusesRun(T_MachineSettingClass* machine);
  // Loads the program beside a picture (or other companion) into the list box; the writer bound to it, or
  // none when the program cannot be found.
  T_NCDataMachineClass* LoadNCFile(const std::string& path, vb::ListBox& list_box);
  // The writer of the machine type a program's first line names.
  T_NCDataMachineClass* GetWriterForFirstLine(std::string_view first_line);

  std::array<std::unique_ptr<T_NCDataMachineClass>, kMachineTypeCount> Writers;
  std::array<int16_t, kMachineTypeCount> TypeNameWords{};
  T_NCDataMachineClass* CurrentWriter = nullptr;
  std::vector<std::string> Lines;
  // How a writer is made; every writer of the front comes from here.
  NCWriterMaker MakeWriter;
};

// The UI word that names a machine type in messages (0 for a type outside 0..4).
int16_t MachineTypeNameWord(int16_t type);

// A line split as a delimited text: commas separate fields, and outside double quotes so do blanks and
// control characters; double quotes group (a doubled quote inside stands for one).
std::vector<std::string> SplitDelimitedText(std::string_view line);

// The writer of each machine type as Ruza makes it.
std::unique_ptr<T_NCDataMachineClass> MakeMachineWriter(int16_t type);

void Reset_NC_Front_State();

}  // namespace nest
