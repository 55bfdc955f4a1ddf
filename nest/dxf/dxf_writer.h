// Parts and sheets written as DXF drawings (R12 text, through the platform's writer) for the shop's CAD. The writer walks each part's
// record chain with one handler per record kind and writes one entity per drawn record: lines and steps
// as LINE, circles as CIRCLE, boxes as closed LWPOLYLINE, marking texts as TEXT or as the strokes of
// Ruza's vector font. Arcs stay out (their line chains are not written either: only records of the cut,
// marking and rib pens are). The parts chosen in the part list go out in rows of copies, one copy per
// piece still to cut; a sheet goes out with its parts where they lie. Every file starts with the header
// template DXFHeader.txt that start-up writes into Ruza's folder, and is saved in the DXF folder of the
// main settings in CP932 with CR LF line ends.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nest/draw/draw_class.h"
#include "nest/draw/vector_font.h"
#include "nest/shape/geometry.h"
#include "nest/shape/shape_record.h"
#include "platform/dxf/dxf_writer.h"

namespace nest {

class T_DXFOutClass;
class T_DuctSheetDataClass;

// The header template: HEADER, TABLES (line types, text styles, layers) and an empty BLOCKS section of a
// DXF R12 drawing, one text line per entry, ending with "ENDSEC". Its extents and limits are a large
// sheet-metal table (5046 x 3564 mm), the line-type scale 6 suits millimetre drawings of that size, and its
// layers are the one the entities use (_0-0_) and the ADD_LINE layer of the shops' CAD templates.
std::vector<std::string> DXFHeaderLines();
// Writes the template as DXFHeader.txt is kept: CP932 with CR LF (a FileError when it cannot be written).
void WriteDXFHeaderFile(const std::filesystem::path& file);

// The sink the vector font draws marking texts into: every pen-up move and stroke reaches the writer.
class T_DXFOutVectorFontDrawClass : public T_DrawClass {
 public:
  explicit T_DXFOutVectorFontDrawClass(T_DXFOutClass* writer) : Writer(writer) {}
  void MoveTo(double x, double y) override;
  void LineTo(double dx, double dy) override;

  T_DXFOutClass* Writer;
};

class T_DXFOutClass {
 public:
  using Handler = int32_t (T_DXFOutClass::*)(ShapeRecord);

  T_DXFOutClass();
  ~T_DXFOutClass();
  T_DXFOutClass(const T_DXFOutClass&) = delete;
  T_DXFOutClass& operator=(const T_DXFOutClass&) = delete;

  // Starts a new file: the header template's lines, then the ENTITIES section. A header that cannot be
  // read is a FileError.
  void BeginFile(const std::filesystem::path& header);
  void LoadHeader(const std::filesystem::path& header);
  void WriteEntitiesStart();
  // One row of copies of a part, one per piece still to cut, 10 mm apart; the next row goes above it.
  void WritePartsCopies(ShapeRecord part);
  // Every placed part of the sheet at its own position.
  void WriteSheet(T_DuctSheetDataClass& sheet);
  // Ends the file and saves it in the DXF folder; false, with nothing saved, when that folder does not
  // exist (the caller tells the user). A file that cannot be written is a FileError.
  bool SaveFile(const std::string& file_name);
  bool SaveDefault() { return SaveFile(GetDefaultFileName()); }
  void WriteEnd();
  static std::string GetDefaultFileName() { return "NestDXF.dxf"; }
  // The DXF folder of the main settings as a path (empty when none is set).
  static std::filesystem::path GetDXFFolder();

  // Walks one part's drawn records (pen mask 0x38): 1 when it ran to its End, 8 after a record kind it
  // does not know.
  int32_t WalkParts(ShapeRecord part, int16_t mask = 0x38);

  // The vector font's pen: a move to a point of the part, a stroke by a step.
  void FontMoveTo(double x, double y);
  void FontLineTo(double dx, double dy);

  const std::vector<std::string>& Lines() const { return Output.Lines(); }

  // Record handlers by kind.
  int32_t OnParts(ShapeRecord r);
  int32_t OnEnd(ShapeRecord r);
  int32_t OnNothing(ShapeRecord r);
  int32_t OnMove(ShapeRecord r);
  int32_t OnMoveTo(ShapeRecord r);
  int32_t OnLine(ShapeRecord r);
  int32_t OnLineTo(ShapeRecord r);
  int32_t OnCircle(ShapeRecord r);
  int32_t OnCircleHere(ShapeRecord r);
  int32_t OnBox(ShapeRecord r);
  int32_t OnBoxHere(ShapeRecord r);
  int32_t OnTextV(ShapeRecord r);
  int32_t OnPen(ShapeRecord r);

  std::array<Handler, kLastKind + 1> Handlers{};
  ShapeRecord Cursor;
  // Every entity on layer _0-0_, line type CONTINUOUS.
  dxf::Writer Output;
  std::vector<std::string> Header;
  DPoint Origin, PenPoint, RowPoint;
  std::vector<std::string> LineTypeNames;
  std::vector<std::string> LayerNames;
  std::unique_ptr<T_DXFOutVectorFontDrawClass> FontSink;
  std::unique_ptr<T_VectorFontClass> Font;
  ShapeRecord Parts;
  int32_t LayerIndex = 0;
  int32_t LineTypeIndex = 0;
  int32_t CurrentPen = 0;

 private:
  void WriteLine(const DPoint& a, const DPoint& b, int32_t pen);
  void WriteClosedBox(const std::array<DPoint, 4>& corners);
};

// The one writer of Ruza, made with the main window; the part list and the sheets write DXF through it.
extern std::unique_ptr<T_DXFOutClass> DXFWriter;
// The writer, made on first use.
T_DXFOutClass& GetDXFWriter();
// Start-up writes the header template into Ruza's folder when it is missing.
void Install_DXF_Writer();

void Reset_DXF_Writer_State();

}  // namespace nest
