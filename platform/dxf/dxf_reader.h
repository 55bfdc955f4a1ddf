// DXF drawings read from their text form: a group code line, then its value line. The reader keeps what
// flat drawings need (LINE, LWPOLYLINE, POLYLINE with its VERTEX and SEQEND, CIRCLE, ARC, one-line TEXT,
// the layer of each, blocks reached by INSERT) and hands every entity to a sink once all its groups are
// read; what the entities become is the sink's. Real-world files are taken as CAD programs write them:
// blanks around numbers, CP932 texts (a line that is no CP932 stays as read), CR LF or LF, vertices past
// the count of a polyline left out, a VIEWPORT ending the drawing. A broken pair ends the reading of the
// file and is reported with the line reached; what was read before it stays. So does a value no drawing
// has: a vertex count that the rest of the file cannot hold (each vertex takes four lines) or beyond
// kMaxVertices, so that nothing is made ready for vertices that cannot come, or a coordinate, size or
// angle beyond kMaxValue, which a part's whole-millimetre points could not hold.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/dxf/dxf_writer.h"

namespace dxf {

// The fields of a TEXT entity: its first point, its alignment point (groups 11 and 21, used by a
// justified text), the height, the width factor, the rotation in degrees and the horizontal
// justification (group 72: 0 left, 1 centre, ...).
struct TextEntity {
  Point Insertion;
  Point Alignment;
  double Height = 0.0;
  double WidthFactor = 1.0;
  double Rotation = 0.0;
  int32_t Justification = 0;
  std::string Text;
};

// What the reader met that it could not take as written.
struct ReadNotice {
  enum class Kind {
    // A line that is no group code, a value that is no number, a pair or block cut short: the reading
    // of the file ends. Line is the index of the next line to read.
    BrokenPair,
    // An INSERT inside an inserted block is not followed (Name: the block asked for).
    InsertInBlock,
    // A group of an INSERT that the reader does not take (Code).
    InsertGroupSkipped,
    // A value no drawing has (Code, and Value as the file has it): a vertex count beyond what the rest
    // of the file holds or beyond kMaxVertices, a real beyond kMaxValue. The reading of the file ends;
    // Line as for a broken pair.
    ValueRefused,
  };
  Kind What = Kind::BrokenPair;
  int32_t Line = 0;
  int32_t Code = 0;
  std::string Value;
  std::string Name;
};

// Where a POLYLINE's reading stands when a vertex is handed over: no POLYLINE begun, its first VERTEX,
// a further VERTEX, or its SEQEND (at the point last read).
enum class PolylineStage : int32_t { None = -1, First = 0, End = 1, Next = 2 };

// Where the entities go. Every call names the entity's layer (group 8, as last read). An entity call that
// returns false stops the file: the read then returns 1.
class EntitySink {
 public:
  virtual ~EntitySink() = default;
  virtual bool Line(std::string_view layer, const Point& from, const Point& to) = 0;
  virtual bool Circle(std::string_view layer, const Point& centre, double radius) = 0;
  // Angles in degrees, counter-clockwise from the start to the end, as the file has them.
  virtual bool Arc(std::string_view layer, const Point& centre, double radius, double start, double end) = 0;
  // The vertices in the order of the file, as many as the entity's count (group 90) says; its flags
  // (group 70).
  virtual bool LightweightPolyline(std::string_view layer, const std::vector<Point>& vertices, int32_t flags) = 0;
  virtual bool Text(std::string_view layer, const TextEntity& text) = 0;
  // A VERTEX of a POLYLINE, or its SEQEND. The stage moves from First to Next once the first vertex is
  // taken.
  virtual bool Vertex(std::string_view layer, const Point& at, PolylineStage stage) = 0;
  // An INSERT whose block was found: the block's entities follow at their own coordinates.
  virtual void Insert(std::string_view layer, const Point& at) = 0;
  // The ENTITIES section has ended.
  virtual void EntitiesEnd() = 0;
  virtual void Report(const ReadNotice& notice) = 0;
  // What is added to every coordinate read (the insertion point of an INSERT excepted).
  virtual Point Shift() const { return {}; }
};

class Reader {
 public:
  // The most vertices one polyline may have: far beyond any drawn part, well within memory.
  static constexpr int32_t kMaxVertices = 1000000;
  // The largest coordinate, size or angle taken: 100 km in millimetres, far beyond any sheet or drawing.
  static constexpr double kMaxValue = 1e8;

  explicit Reader(EntitySink& sink);

  // Reads a file into the sink: 1 when there is no such file or the sink stopped it, 2 for a file in an
  // encoding no DXF has (UTF-16, UTF-32; RefusedEncoding names it), else 0 (also after a broken pair, which
  // is reported).
  int32_t ReadFile(const std::filesystem::path& path);
  std::string RefusedEncoding;
  // Reads the group pairs of the lines loaded.
  int32_t ReadGroups();

 private:
  using EntityHandler = bool (Reader::*)();
  static constexpr int32_t kGroupCodes = 1072;
  // What a group code is read into, and where the next x or y of a vertex goes (codes 10 and 20 only;
  // counts down to 1).
  struct GroupEntry {
    uint8_t Kind = 0;
    int32_t Countdown = 0;
    uint16_t Slot = 0;
  };

  void StoreGroup(int32_t code, const std::string& value);
  void Dispatch(const std::string& command);
  Point At() const;
  Point Shifted(double x, double y) const;
  std::string_view EntityLayer() const { return Strings[6]; }
  bool OnLine();
  bool OnCircle();
  bool OnArc();
  bool OnLWPolyline();
  bool OnText();
  bool OnVertex();
  void OnInsert();
  void OnBlock();
  void OnEndBlock();
  void ReadInsertGroups();

  EntitySink& sink_;
  std::array<GroupEntry, kGroupCodes> Groups{};
  std::vector<std::string>* CurrentList = nullptr;
  std::vector<std::string> MainList;
  std::vector<std::string> BlockList;
  // The number (1..) of the first block of each name, by its name folded to lower case, and the bytes
  // of each block in order, as a file of it would hold them.
  std::unordered_map<std::string, std::size_t> BlockNumbers;
  std::vector<std::string> BlockBytes;
  std::array<int32_t, 4> Integers{};
  std::array<double, 10> Doubles{};
  // Vertex coordinates, entries 1.. used; they grow with the vertex count of a polyline.
  std::vector<double> XList;
  std::vector<double> YList;
  std::array<std::string, 8> Strings;
  EntityHandler Handler = nullptr;
  PolylineStage Polyline = PolylineStage::None;
  int32_t LineIndex = 0;
  int32_t SavedLineIndex = 0;
  bool Stop = false;
  bool SectionNamePending = false;
  bool InEntities = false;
};

// The lines of a DXF file as the reader takes them: UTF-8 text from a file in UTF-8 (with or without its
// byte-order mark), else CP932 text, a line that is no CP932 as it stands; CR LF, CR or LF ends a line. A
// file that cannot be opened, or is in UTF-16 or UTF-32, has no lines.
std::vector<std::string> LoadDXFLines(const std::filesystem::path& path);
// The same for the bytes of such a file.
std::vector<std::string> DXFLinesOfBytes(std::string_view file_bytes);

}  // namespace dxf
