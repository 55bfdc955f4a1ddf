#include "platform/dxf/dxf_reader.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "platform/text/cp932.h"
#include "platform/text/error.h"
#include "platform/text/outside_text.h"

namespace dxf {

namespace {

// What a group code is read into.
constexpr uint8_t kGroupInteger = 0x01;
constexpr uint8_t kGroupDouble = 0x02;
constexpr uint8_t kGroupXList = 0x04;
constexpr uint8_t kGroupYList = 0x08;
constexpr uint8_t kGroupString = 0x10;
constexpr uint8_t kGroupCommand = 0x90;

// The group codes the reader keeps, and where each goes.
struct GroupRow {
  int32_t code;
  uint8_t kind;
  uint16_t slot;
};
constexpr GroupRow kGroupRows[] = {
    {0, kGroupCommand, 0}, {1, kGroupString, 1}, {2, kGroupString, 2},  {3, kGroupString, 3},
    {5, kGroupString, 4},  {6, kGroupString, 5}, {8, kGroupString, 6},  {62, kGroupString, 7},
    {10, kGroupXList, 0},  {20, kGroupYList, 0}, {11, kGroupDouble, 1}, {21, kGroupDouble, 3},
    {30, kGroupDouble, 4}, {31, kGroupDouble, 5}, {40, kGroupDouble, 6}, {41, kGroupDouble, 7},
    {50, kGroupDouble, 8}, {51, kGroupDouble, 9}, {70, kGroupInteger, 0}, {72, kGroupInteger, 1},
    {73, kGroupInteger, 2}, {90, kGroupInteger, 3},
};

constexpr double kMaxReasonable = 1e300;


std::string TrimBlanks(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return std::string(s.substr(b, e - b));
}

// Blanks around the number allowed, anything else is no number.
bool ToInteger(std::string_view text, int32_t& out) {
  const std::string t = TrimBlanks(text);
  if (t.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long v = std::strtol(t.c_str(), &end, 10);
  if (*end != '\0' || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
  out = static_cast<int32_t>(v);
  return true;
}

bool ToDouble(std::string_view text, double& out) {
  const std::string t = TrimBlanks(text);
  if (t.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  if (*end != '\0' || !std::isfinite(v) || std::fabs(v) > kMaxReasonable) return false;
  out = v;
  return true;
}

// A value no drawing has, as the file has it.
class ValueRefusedError : public std::runtime_error {
 public:
  ValueRefusedError(int32_t code, std::string value) : std::runtime_error("value"), Code(code), Value(std::move(value)) {}
  int32_t Code;
  std::string Value;
};

// A real of a group the reader keeps: a number, and within what a drawing holds.
double DrawingValue(int32_t code, const std::string& text) {
  double v = 0.0;
  if (!ToDouble(text, v)) throw std::runtime_error("number");
  if (std::fabs(v) > Reader::kMaxValue) throw ValueRefusedError(code, TrimBlanks(text));
  return v;
}

// A block's lines as the bytes of a block file: each line in CP932 where it can be, ended by CR LF. An
// INSERT reads its block back from these bytes as a file of them is read, so that a block's names and
// texts come out of it as they would from the disk.
std::string BlockFileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    try {
      bytes += vb::ToCP932(line);
    } catch (const vb::RuntimeError&) {  // a character CP932 lacks: the line is kept as it stands
      bytes += line;
    }
    bytes += "\r\n";
  }
  return bytes;
}

// A block's name as INSERT matches it: character by character without regard to case.
std::string FoldedName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

}  // namespace

std::vector<std::string> LoadDXFLines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string file_bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return DXFLinesOfBytes(file_bytes);
}

std::vector<std::string> DXFLinesOfBytes(std::string_view file_bytes) {
  std::vector<std::string> lines;
  // Drawings of older CAD are Shift_JIS, of newer ones UTF-8: names and texts are read as what they are.
  // A UTF-16 or UTF-32 file is no DXF: it has no lines (and ReadFile says so).
  const vb::OutsideText file = vb::SniffOutsideText(file_bytes);
  if (!vb::ReadableOutsideText(file)) return lines;
  const std::string_view bytes = file.Body;
  std::size_t start = 0;
  auto add = [&](std::size_t end) {
    const std::string_view raw(bytes.data() + start, end - start);
    try {
      lines.push_back(vb::OutsideToUtf8(raw, file.Encoding));
    } catch (const vb::RuntimeError&) {  // bytes that are not CP932: the line is kept as it stands
      lines.emplace_back(raw);
    }
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' || bytes[i] == '\n') {
      add(i);
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < bytes.size()) add(bytes.size());
  return lines;
}

Reader::Reader(EntitySink& sink) : sink_(sink) {
  for (const GroupRow& row : kGroupRows) {
    GroupEntry& e = Groups[static_cast<std::size_t>(row.code)];
    e.Kind = row.kind;
    e.Slot = row.slot;
  }
  XList.assign(1000, 0.0);
  YList.assign(1000, 0.0);
}

int32_t Reader::ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return 1;
  MainList = LoadDXFLines(path);
  CurrentList = &MainList;
  RefusedEncoding.clear();
  if (MainList.empty()) {
    std::ifstream in(path, std::ios::binary);
    std::string head(64, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    const vb::OutsideText text = vb::SniffOutsideText(head);
    if (!vb::ReadableOutsideText(text)) {
      RefusedEncoding = vb::OutsideEncodingName(text.Encoding);
      return 2;
    }
  }
  return ReadGroups();
}

Point Reader::At() const { return {XList[1], YList[1]}; }

Point Reader::Shifted(double x, double y) const {
  const Point shift = sink_.Shift();
  return {x + shift.x, y + shift.y};
}

void Reader::StoreGroup(int32_t code, const std::string& value) {
  GroupEntry& e = Groups[static_cast<std::size_t>(code)];
  switch (e.Kind) {
    case kGroupCommand:
      Strings[e.Slot] = value;
      Groups[10].Countdown = 1;
      Groups[20].Countdown = 1;
      break;
    case kGroupString:
      Strings[e.Slot] = value;
      break;
    case kGroupDouble:
      Doubles[e.Slot] = DrawingValue(code, value);
      break;
    case kGroupXList:
    case kGroupYList: {
      const double v = DrawingValue(code, value);
      if (e.Countdown > 0) {
        std::vector<double>& list = e.Kind == kGroupXList ? XList : YList;
        const Point shift = sink_.Shift();
        const double offset = e.Kind == kGroupXList ? shift.x : shift.y;
        const auto at = static_cast<std::size_t>(e.Countdown);
        if (list.size() <= at) list.resize(at + 1, 0.0);
        list[at] = v + offset;
        --e.Countdown;
      }
      break;
    }
    case kGroupInteger: {
      int32_t v = 0;
      if (!ToInteger(value, v)) throw std::runtime_error("number");
      Integers[e.Slot] = v;
      if (code == 90) {
        // Every vertex of a polyline has its place, as many as the rest of the file can hold: each takes
        // a code and a value for x and for y.
        const auto lines_left = static_cast<int64_t>(CurrentList->size()) - LineIndex;
        if (v > kMaxVertices || static_cast<int64_t>(v) * 4 > lines_left) throw ValueRefusedError(code, TrimBlanks(value));
        Groups[10].Countdown = std::max(v, 0);
        Groups[20].Countdown = std::max(v, 0);
      }
      break;
    }
    default:
      break;
  }
}

int32_t Reader::ReadGroups() {
  Handler = nullptr;
  Stop = false;
  SectionNamePending = false;
  InEntities = false;
  LineIndex = 0;
  SavedLineIndex = 0;
  BlockNumbers.clear();
  BlockBytes.clear();

  try {
    while (LineIndex < static_cast<int32_t>(CurrentList->size()) && !Stop) {
      int32_t code = 0;
      if (!ToInteger((*CurrentList)[static_cast<std::size_t>(LineIndex++)], code)) throw std::runtime_error("code");
      if (LineIndex >= static_cast<int32_t>(CurrentList->size())) throw std::runtime_error("end");
      const std::string value = (*CurrentList)[static_cast<std::size_t>(LineIndex++)];
      if (code >= 0 && code < kGroupCodes) StoreGroup(code, value);
      if (code == 0) {
        // The entity whose group codes have all been read is made now.
        if (InEntities) {
          if (Handler != nullptr) {
            const EntityHandler h = Handler;
            Handler = nullptr;
            if (!(this->*h)()) return 1;
          }
        } else if (Handler == &Reader::OnText) {
          Handler = nullptr;
          if (!OnText()) return 1;
        }
        Dispatch(value);
      } else if (code == 2 && SectionNamePending) {
        SectionNamePending = false;
        if (value == "ENTITIES") InEntities = true;
      }
    }
  } catch (const ValueRefusedError& e) {
    ReadNotice notice;
    notice.What = ReadNotice::Kind::ValueRefused;
    notice.Line = LineIndex;
    notice.Code = e.Code;
    notice.Value = e.Value;
    sink_.Report(notice);
  } catch (const std::runtime_error&) {
    ReadNotice notice;
    notice.What = ReadNotice::Kind::BrokenPair;
    notice.Line = LineIndex;
    sink_.Report(notice);
  }
  return 0;
}

void Reader::Dispatch(const std::string& command) {
  if (command == "LINE") {
    Handler = &Reader::OnLine;
  } else if (command == "VERTEX") {
    Handler = &Reader::OnVertex;
  } else if (command == "TEXT") {
    Handler = &Reader::OnText;
    Doubles[7] = 1.0;
    Doubles[8] = 0.0;
    // An omitted justification is the left one, not that of the text before.
    Integers[1] = 0;
  } else if (command == "CIRCLE") {
    Handler = &Reader::OnCircle;
  } else if (command == "ARC") {
    Handler = &Reader::OnArc;
  } else if (command == "LWPOLYLINE") {
    Handler = &Reader::OnLWPolyline;
    Integers[0] = 0;
  } else if (command == "POLYLINE") {
    Polyline = PolylineStage::First;
  } else if (command == "SEQEND") {
    Polyline = PolylineStage::End;
    Handler = &Reader::OnVertex;
  } else if (command == "INSERT") {
    OnInsert();
  } else if (command == "BLOCK") {
    OnBlock();
  } else if (command == "ENDBLK") {
    OnEndBlock();
  } else if (command == "SECTION") {
    SectionNamePending = true;
  } else if (command == "ENDSEC") {
    if (InEntities) sink_.EntitiesEnd();
    InEntities = false;
    SectionNamePending = false;
    Handler = nullptr;
  } else if (command == "VIEWPORT") {
    Stop = true;
  }
}

bool Reader::OnLine() { return sink_.Line(EntityLayer(), At(), Shifted(Doubles[1], Doubles[3])); }

bool Reader::OnCircle() { return sink_.Circle(EntityLayer(), At(), Doubles[6]); }

bool Reader::OnArc() { return sink_.Arc(EntityLayer(), At(), Doubles[6], Doubles[8], Doubles[9]); }

bool Reader::OnLWPolyline() {
  // The vertices stand in reverse order: the first read at index n, the last at 1.
  const int32_t n = std::min<int32_t>(Integers[3], static_cast<int32_t>(XList.size()) - 1);
  std::vector<Point> vertices;
  for (int32_t i = n; i >= 1; --i) vertices.push_back({XList[i], YList[i]});
  return sink_.LightweightPolyline(EntityLayer(), vertices, Integers[0]);
}

bool Reader::OnText() {
  TextEntity text;
  text.Insertion = At();
  text.Alignment = Shifted(Doubles[1], Doubles[3]);
  text.Height = Doubles[6];
  text.WidthFactor = Doubles[7];
  text.Rotation = Doubles[8];
  text.Justification = Integers[1];
  text.Text = Strings[1];
  return sink_.Text(EntityLayer(), text);
}

bool Reader::OnVertex() {
  const PolylineStage stage = Polyline;
  if (!sink_.Vertex(EntityLayer(), At(), stage)) return false;
  if (stage == PolylineStage::First) Polyline = PolylineStage::Next;
  return true;
}

void Reader::OnBlock() {
  BlockList.clear();
  std::string name;
  bool named = false;
  while (true) {
    if (LineIndex + 1 >= static_cast<int32_t>(MainList.size())) throw std::runtime_error("block");
    const std::string& code = MainList[static_cast<std::size_t>(LineIndex++)];
    const std::string& value = MainList[static_cast<std::size_t>(LineIndex++)];
    BlockList.push_back(code);
    BlockList.push_back(value);
    // The block's own name comes first; a later name is that of a block it inserts.
    if (code == "  2" && !named) {
      name = value;
      named = true;
    }
    if (value == "ENDBLK") break;
  }
  // The first block of a name is the one an INSERT of it finds. The blocks stay in memory for the read:
  // a file of each on the disk made a drawing of many blocks wait on the disk for nothing.
  BlockBytes.push_back(BlockFileBytes(BlockList));
  BlockNumbers.emplace(FoldedName(name), BlockBytes.size());
}

void Reader::ReadInsertGroups() {
  for (int32_t i = LineIndex; i + 1 < static_cast<int32_t>(CurrentList->size()); i += 2) {
    int32_t code = 0;
    if (!ToInteger((*CurrentList)[static_cast<std::size_t>(i)], code) || code == 0) return;
    const std::string& value = (*CurrentList)[static_cast<std::size_t>(i) + 1];
    double v = 0.0;
    switch (code) {
      case 2: Strings[2] = value; break;
      case 6: Strings[5] = value; break;
      case 8: Strings[6] = value; break;
      // A point that is no number is passed over; one beyond any drawing ends the file.
      case 10:
        if (ToDouble(value, v)) XList[1] = DrawingValue(code, value);
        break;
      case 20:
        if (ToDouble(value, v)) YList[1] = DrawingValue(code, value);
        break;
      default: {
        ReadNotice notice;
        notice.What = ReadNotice::Kind::InsertGroupSkipped;
        notice.Code = code;
        sink_.Report(notice);
        break;
      }
    }
  }
}

void Reader::OnInsert() {
  ReadInsertGroups();
  if (CurrentList == &BlockList) {
    // A block inside an inserted block is not followed: the block list and the way back to the main list
    // would both be lost. Reading goes on in the outer block.
    ReadNotice notice;
    notice.What = ReadNotice::Kind::InsertInBlock;
    notice.Name = Strings[2];
    sink_.Report(notice);
    return;
  }
  const auto it = BlockNumbers.find(FoldedName(Strings[2]));
  if (it == BlockNumbers.end()) return;
  BlockList = DXFLinesOfBytes(BlockBytes[it->second - 1]);
  CurrentList = &BlockList;
  SavedLineIndex = LineIndex;
  LineIndex = 0;
  sink_.Insert(EntityLayer(), At());
}

void Reader::OnEndBlock() {
  if (CurrentList != &BlockList) return;
  CurrentList = &MainList;
  LineIndex = SavedLineIndex;
}

}  // namespace dxf
