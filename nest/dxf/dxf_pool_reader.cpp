// The import's reader: the platform's DXF reader hands over each entity of a drawing, and here it becomes
// records of the pool, on its own layer when the main settings tell layers apart and on one layer for all
// otherwise. Blocks are kept in Ruza's Temp folder while a drawing is read, and each drawing read lies
// clear of the ones read before it.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "nest/dxf/dxf_reader.h"
#include "nest/shell/main_setting.h"
#include "nest/shell/message_log.h"
#include "nest/shell/nest_main.h"
#include "platform/text/vb_string.h"

namespace nest {

std::string CurrentDXFFileName;
DXFPolylineState DXFPolyline;

namespace {

constexpr const char* kAllLayersName = "dxf_group";
constexpr int32_t kWordFile = 2;               // ファイル
constexpr int32_t kWordDXF = 81;               // DXF
constexpr int32_t kWordValueRefused = 193;     // に図面にない値があります。

DPoint D(const dxf::Point& p) { return {p.x, p.y}; }

bool SameFileName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

}  // namespace

T_DXFClass::T_DXFClass(T_DrawClass* sink) : pool_(std::make_unique<T_DXFPrimitive>(sink)), reader_(*this) {
  Reset();
}

T_DXFClass::~T_DXFClass() = default;

void T_DXFClass::Reset() {
  FileName.clear();
  PolylineFirstOnly = false;
  PolylineHasSegment = false;
  pool_->Reset();
}

int32_t T_DXFClass::ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return 1;
  FileName = path;
  CurrentDXFFileName = path.filename().string();
  T_DXFPrimitive& pool = *pool_;
  pool.Preview = true;
  const bool known = std::any_of(FileList.begin(), FileList.end(), [&](const std::filesystem::path& p) {
    return SameFileName(p.string(), path.string());
  });
  if (!known) FileList.push_back(path);
  // Each file lies right of and above the ones read before, by twice their extent.
  if (!pool.BoxIsReset()) {
    pool.FileOffset.x += 2.0 * std::trunc(std::fabs(pool.MaxX - pool.MinX));
    pool.FileOffset.y += 2.0 * std::trunc(std::fabs(pool.MaxY - pool.MinY));
  }
  pool.ResetBox();
  return reader_.ReadFile(path);
}

dxf::Point T_DXFClass::Shift() const { return {pool_->FileOffset.x, pool_->FileOffset.y}; }

void T_DXFClass::EntitiesEnd() {
  // The next file starts above what this one drew.
  if (!pool_->BoxIsReset()) pool_->FileOffset.y = pool_->MaxY;
}

void T_DXFClass::Report(const dxf::ReadNotice& notice) {
  switch (notice.What) {
    case dxf::ReadNotice::Kind::BrokenPair: {
      char text[64];
      std::snprintf(text, sizeof text, "DXF READ ERROR ( %d )", notice.Line);
      LogError(text);
      break;
    }
    case dxf::ReadNotice::Kind::InsertInBlock:
      WarningDetail("DXF INSERT", notice.Name);
      break;
    case dxf::ReadNotice::Kind::InsertGroupSkipped:
      WarningNumber("group_data_next_000_code_sarch", notice.Code);
      break;
    case dxf::ReadNotice::Kind::ValueRefused:
      // The file is damaged or made up: the user learns which file and which value.
      WarningWordsBox(kWordDXF, kWordFile, kWordValueRefused, 0,
                      FileName.string() + " : " + std::to_string(notice.Code) + " = " + notice.Value);
      break;
  }
}

void T_DXFClass::SelectEntityLayer(std::string_view layer) {
  const bool by_layer = MainSetting != nullptr && MainSetting->Record().Flag(main_offset::DXFReadLayers);
  pool_->SelectLayer(by_layer ? layer : std::string_view(kAllLayersName));
}

bool T_DXFClass::Line(std::string_view layer, const dxf::Point& from, const dxf::Point& to) {
  SelectEntityLayer(layer);
  if (pool_->NewLine(D(from), D(to)) == nullptr) {
    WarningNumber("SetLineData", 0);
    return false;
  }
  return true;
}

bool T_DXFClass::Circle(std::string_view layer, const dxf::Point& centre, double radius) {
  SelectEntityLayer(layer);
  if (pool_->NewCircle(D(centre), radius) == nullptr) {
    WarningNumber("SetCircleData", 0);
    return false;
  }
  return true;
}

bool T_DXFClass::Arc(std::string_view layer, const dxf::Point& centre, double radius, double start, double end) {
  SelectEntityLayer(layer);
  return pool_->NewArc(D(centre), radius, start, end) != nullptr;
}

bool T_DXFClass::LightweightPolyline(std::string_view layer, const std::vector<dxf::Point>& vertices, int32_t flags) {
  SelectEntityLayer(layer);
  // Each piece runs from the later vertex to the one before it, from the last vertex toward the first.
  const auto n = static_cast<int32_t>(vertices.size());
  for (int32_t i = n - 1; i >= 1; --i) {
    if (pool_->NewLine(D(vertices[static_cast<std::size_t>(i)]), D(vertices[static_cast<std::size_t>(i) - 1])) == nullptr) return false;
  }
  // Closed only when the flags say closed and nothing else.
  if (n >= 2 && flags == 1) {
    if (pool_->NewLine(D(vertices.front()), D(vertices.back())) == nullptr) return false;
  }
  return true;
}

bool T_DXFClass::Text(std::string_view layer, const dxf::TextEntity& text) {
  SelectEntityLayer(layer);
  DPoint position = D(text.Insertion);
  const double h = text.Height;
  const double w = h * text.WidthFactor;
  if (text.Justification == 1) {
    // A centred text: its characters, each a cell as wide as the width factor makes it, about the
    // alignment point.
    const auto c = static_cast<double>(vb::Len(text.Text));
    position = {text.Alignment.x - c * w * 0.5, text.Alignment.y};
  }
  return pool_->NewText(position, {w, h}, text.Rotation, text.Text) != nullptr;
}

bool T_DXFClass::Vertex(std::string_view layer, const dxf::Point& at, dxf::PolylineStage stage) {
  SelectEntityLayer(layer);
  T_DXFPrimitive& pool = *pool_;
  DXFPolylineState& pl = DXFPolyline;
  DPoint v = D(at);
  switch (stage) {
    case dxf::PolylineStage::First: {
      T_DXFPrimitiveData* move = pool.NewMove(v);
      if (move == nullptr) return false;
      pl.FirstVertex = v;
      pl.PreviousVertex = v;
      pl.FirstRecord = pl.LastRecord = move;
      pl.Closed = false;
      PolylineFirstOnly = true;
      PolylineHasSegment = false;
      return true;
    }
    case dxf::PolylineStage::End:
      if (pl.Closed) return true;
      if (PolylineFirstOnly && !PolylineHasSegment) {
        pool.FreePrimitive(pl.FirstRecord);
        PolylineFirstOnly = false;
        return true;
      }
      // Every polyline ends closed back to its first vertex.
      v = pl.FirstVertex;
      PolylineFirstOnly = false;
      PolylineHasSegment = false;
      [[fallthrough]];
    case dxf::PolylineStage::Next: {
      if (IsSamePoint(v, pl.FirstVertex)) pl.Closed = true;
      T_DXFPrimitiveData* step = pool.NewLineTo({v.x - pl.PreviousVertex.x, v.y - pl.PreviousVertex.y});
      if (step == nullptr) return false;
      pool.ExtendBounds(v);
      step->Previous = pl.LastRecord;
      pl.LastRecord->Next = step;
      pl.PreviousVertex = v;
      if (pl.Closed) {
        step->Next = pl.FirstRecord;
        pl.FirstRecord->Previous = step;
      } else {
        pl.LastRecord = step;
        PolylineHasSegment = true;
      }
      return true;
    }
    default:
      WarningNumber("group_data_vertex", static_cast<int32_t>(stage));
      return true;
  }
}

void T_DXFClass::Insert(std::string_view layer, const dxf::Point& at) {
  SelectEntityLayer(layer);
  pool_->NewMove(D(at));
}

void AddXcopyLines(const T_DXFClass& reader, std::vector<std::string>& list, std::string_view destination) {
  for (const std::filesystem::path& p : reader.FileList) {
    list.push_back("xcopy " + p.string() + " " + std::string(destination) + p.filename().string() + " /i /y");
  }
}

void Reset_DXF_Reader_State() {
  for (std::string& s : DXFRoleNames) s.clear();
  CurrentDXFFileName.clear();
  DXFPolyline = {};
}

}  // namespace nest
