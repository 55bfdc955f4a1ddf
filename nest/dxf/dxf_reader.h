// DXF drawings read into a pool of primitive records, and the parts built from them. The platform's
// reader (platform/dxf) takes the text form of a drawing; what flat cutting parts need of it goes into the
// pool: lines, polylines of straight segments, circles, arcs, one-line texts, blocks reached by INSERT and
// the layer of each entity. Several files read one after another go into one pool, each shifted clear of
// the ones before. The part builder (dxf_part_builder.cpp) chains the loose lines and arcs of the pool into
// outlines, finds which outline lies in which, lists every outermost outline as a part with a numbered
// preview, and writes each part into a shape store with the joint bits the cutting route expects.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nest/draw/draw_class.h"
#include "nest/shape/geometry.h"
#include "nest/shape/shape_data.h"
#include "platform/dxf/dxf_reader.h"

namespace vb {
class ListView;
}

namespace nest {

// The names of the three layer roles: cut, mark, not used, in the user's language.
extern std::array<std::string, 3> DXFRoleNames;
void InitDXFRoleNames();

// Record kinds of the pool.
constexpr uint16_t kDXFMove = 1;
constexpr uint16_t kDXFLineTo = 2;
constexpr uint16_t kDXFLine = 3;
constexpr uint16_t kDXFCircle = 4;
constexpr uint16_t kDXFArc = 5;
constexpr uint16_t kDXFText = 6;

// Record flags.
constexpr uint16_t kDXFInUse = 0x0001;
constexpr uint16_t kDXFLinked = 0x0100;
constexpr uint16_t kDXFLinkedToo = 0x0200;
constexpr uint16_t kDXFMadeChained = 0x0400;
constexpr uint16_t kDXFHead = 0x1000;
constexpr uint16_t kDXFWritten = 0x4000;

// Layer roles.
constexpr int16_t kRoleCut = 0;
constexpr int16_t kRoleMark = 1;
constexpr int16_t kRoleNotUsed = 2;

constexpr int32_t kDXFRecordSlots = 20000;
constexpr int32_t kDXFLayers = 32;
// The pen table of the preview: the drawing sink's own pens, then one per layer.
constexpr int32_t kDXFPenTableEntries = kPenTableEntries + kDXFLayers;
constexpr int32_t kDXFLayerPenBase = kPenTableEntries;

struct T_DXFLayer {
  std::string Name;
  int16_t Index = 0;
  int16_t Role = kRoleCut;
  PenEntry* Pen = nullptr;
};

// A polygon made from a chain's points in whole units. A whole point (x, y) lies in it when the middle of
// the unit square above and right of it does, by the winding rule, so the squares inside are counted
// once whatever way the outline runs.
class DXFRegion {
 public:
  explicit DXFRegion(std::vector<IPoint> points) : points_(std::move(points)) {}
  bool Contains(const IPoint& p) const;
  // The number of whole points that lie in the region.
  double InsideCount() const;
  const std::vector<IPoint>& Points() const { return points_; }

 private:
  std::vector<IPoint> points_;
};

class T_DXFPrimitive;

class T_DXFPrimitiveData {
 public:
  std::string Name;
  int16_t Index = 0;
  DPoint First, Second, Centre;
  double Radius = 0.0, StartAngle = 0.0, EndAngle = 0.0, Sweep = 0.0;
  uint16_t Flags = 0;
  uint16_t Kind = 0;
  int16_t Role = kRoleCut;
  uint16_t LayerIndex = 0;
  uint32_t OutputJointBits = 0;
  T_DXFPrimitiveData* Previous = nullptr;
  T_DXFPrimitiveData* Next = nullptr;
  T_DXFPrimitiveData* Owner = nullptr;
  T_DXFLayer* Layer = nullptr;
  ShapeRecord PartsRecord;
  int32_t ListItem = -1;
  std::shared_ptr<DXFRegion> Region;
  uint8_t Direction = 0;  // 0 counter-clockwise, 1 clockwise
  uint8_t Hole = 0;
  std::string Text;
  std::string FileName;

  bool InUse() const { return (Flags & kDXFInUse) != 0; }
  bool IsHead() const { return (Flags & kDXFHead) != 0; }
  void Clear();
  void Reverse();
  // The region of this head's chain (made anew; shared by every record of the chain); none for an open
  // chain or one of 2 points or fewer. `points` receives the polygon's points.
  std::shared_ptr<DXFRegion> GetRegion(std::vector<IPoint>* points = nullptr);
  bool IsInside(const DXFRegion& region);
  void SetOwner(T_DXFPrimitiveData* owner);
  void LineToLineTo();
  bool MarkCorners();
  bool IsArcPiece() const;
  bool WriteRecord(T_ShapeDataClass& store, bool preview);
};

// One row of the parts list: the outline's head.
class T_DXFPrimitive {
 public:
  explicit T_DXFPrimitive(T_DrawClass* sink);
  ~T_DXFPrimitive();
  T_DXFPrimitive(const T_DXFPrimitive&) = delete;
  T_DXFPrimitive& operator=(const T_DXFPrimitive&) = delete;

  void Reset();
  T_DXFPrimitiveData* NewPrimitive();
  void FreePrimitive(T_DXFPrimitiveData* record);
  T_DXFPrimitiveData* NewMove(const DPoint& point);
  T_DXFPrimitiveData* NewLineTo(const DPoint& step);
  T_DXFPrimitiveData* NewLine(const DPoint& a, const DPoint& b);
  T_DXFPrimitiveData* NewCircle(const DPoint& centre, double radius);
  T_DXFPrimitiveData* NewArc(const DPoint& centre, double radius, double start, double end);
  T_DXFPrimitiveData* NewText(const DPoint& position, const DPoint& cell, double rotation, std::string_view text);
  void ExtendBounds(const DPoint& p);
  // The records in use, in slot order.
  std::vector<T_DXFPrimitiveData*> RecordsInUse() const;
  std::vector<T_DXFPrimitiveData*> HeadsInUse() const;

  // Layers.
  void SelectLayer(std::string_view name);
  void FillLayerList();
  bool RaiseLayerRole(int32_t row);
  bool LowerLayerRole(int32_t row);
  void ApplyLayerRoles();

  // The part builder.
  void LinkChains();
  void LinkRole(int16_t role);
  void ClassifyChains();
  bool InsertArcStart(T_DXFPrimitiveData* arc);
  void ConvertLines();
  void MarkInnerStarts();
  void FillPartsList();
  void AddPreviewPart(T_DXFPrimitiveData* head);
  void SelectPart(T_DXFPrimitiveData* head);
  int32_t WritePart(T_ShapeDataClass& store, T_DXFPrimitiveData* base);
  void WriteChain(T_DXFPrimitiveData* head, T_ShapeDataClass& store, bool preview);

  int32_t RecordCount = 0;
  int32_t LayerCount = 0;
  std::array<std::unique_ptr<T_DXFPrimitiveData>, kDXFRecordSlots> Records;
  T_ShapeDataClass* PreviewStore = nullptr;
  T_DrawClass* Sink = nullptr;
  vb::ListView* PartsListView = nullptr;
  vb::ListView* LayerListView = nullptr;
  // Layers 0..31, and the one that takes every layer name past the 32nd (role "not used", in no list).
  std::array<T_DXFLayer, kDXFLayers + 1> Layers;
  std::array<PenEntry, kDXFPenTableEntries> Pens{};
  int16_t CurrentRole = kRoleCut;
  int16_t PartCounter = 0;
  uint16_t CurrentLayerIndex = 0;
  DPoint CurrentPoint;
  DPoint FileOffset;
  double MinX = kBoxReset, MinY = kBoxReset, MaxX = -kBoxReset, MaxY = -kBoxReset;
  bool Preview = false;
  bool LayerOverflowWarned = false;
  // The rows of the parts list and of the layer list: the head and the layer each row stands for.
  std::vector<T_DXFPrimitiveData*> PartRows;
  std::vector<T_DXFLayer*> LayerRows;

  bool BoxIsReset() const { return MinX > MaxX; }
  void ResetBox();

 private:
  void ResetPens();
  void ShowLayerRole(int32_t row);
  std::unique_ptr<T_ShapeDataClass> own_store_;
};

// The import's reader: a drawing read by the platform's reader into the pool.
class T_DXFClass : private dxf::EntitySink {
 public:
  explicit T_DXFClass(T_DrawClass* sink);
  ~T_DXFClass() override;
  T_DXFClass(const T_DXFClass&) = delete;
  T_DXFClass& operator=(const T_DXFClass&) = delete;

  void Reset();
  // 1 when there is no such file or the pool is full, 2 for a file in an encoding no DXF has (RefusedEncoding
  // names it), else 0 (also after a read error, which is logged).
  int32_t ReadFile(const std::filesystem::path& path);
  const std::string& RefusedEncoding() const { return reader_.RefusedEncoding; }

  // The part builder (dxf_part_builder.cpp).
  void BuildParts();
  void ClearWritten();
  int16_t OutputPart(T_ShapeDataClass& store, T_DXFPrimitiveData* head);
  double GetPartArea(T_DXFPrimitiveData* head);
  void DumpDebug();

  T_DXFPrimitive& Pool() { return *pool_; }

  bool PolylineFirstOnly = false;
  bool PolylineHasSegment = false;
  std::vector<std::filesystem::path> FileList;
  std::filesystem::path FileName;

 private:
  // The entities of the drawing, made records of the pool on the entity's layer.
  void SelectEntityLayer(std::string_view layer);
  bool Line(std::string_view layer, const dxf::Point& from, const dxf::Point& to) override;
  bool Circle(std::string_view layer, const dxf::Point& centre, double radius) override;
  bool Arc(std::string_view layer, const dxf::Point& centre, double radius, double start, double end) override;
  bool LightweightPolyline(std::string_view layer, const std::vector<dxf::Point>& vertices, int32_t flags) override;
  bool Text(std::string_view layer, const dxf::TextEntity& text) override;
  bool Vertex(std::string_view layer, const dxf::Point& at, dxf::PolylineStage stage) override;
  void Insert(std::string_view layer, const dxf::Point& at) override;
  void EntitiesEnd() override;
  void Report(const dxf::ReadNotice& notice) override;
  dxf::Point Shift() const override;

  std::unique_ptr<T_DXFPrimitive> pool_;
  dxf::Reader reader_;
};

// "xcopy <path> <destination><file name> /i /y" for every file the reader has read.
void AddXcopyLines(const T_DXFClass& reader, std::vector<std::string>& list, std::string_view destination);

// The reader's module state: the current file's name without folder, stamped into every record made,
// and the POLYLINE being read.
extern std::string CurrentDXFFileName;
struct DXFPolylineState {
  DPoint FirstVertex;
  DPoint PreviousVertex;
  T_DXFPrimitiveData* FirstRecord = nullptr;
  T_DXFPrimitiveData* LastRecord = nullptr;
  bool Closed = false;
};
extern DXFPolylineState DXFPolyline;

// The part builder's module state: the origin of the part being written, the records written, and
// whether the next step written starts the outline.
extern DPoint DXFPartOrigin;
extern int32_t DXFWrittenCount;
extern bool DXFFirstSegment;

void Reset_DXF_Reader_State();
void Reset_DXF_Part_Builder_State();

}  // namespace nest
