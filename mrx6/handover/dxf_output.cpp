#include "mrx6/handover/dxf_output.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/shipped_files.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/shell/start_f.h"
#include "platform/dialogs/msgbox.h"
#include "platform/dxf/dxf_writer.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/text/error.h"

namespace mrx6 {

std::string DXF_FileName;

namespace {

namespace fs = std::filesystem;

// Parts and contours stand this far apart along x (drawing units, millimetres).
constexpr double Part_Gap = 300;
constexpr int32_t Cut_Colour = 7;
constexpr const char* Layer_Cut = "Cut";
constexpr const char* Layer_Arc = "Cut_Arc";

// The plain line and the line with the curve marks 256 (first segment of a curve), 512 (last), 1024,
// 2048 and 4096 added; other sums of marks are no line.
bool Is_Line_Kind(double code) {
  return code == 1 || code == 257 || code == 513 || code == 1025 || code == 2049 || code == 3073 || code == 4097;
}

// The cutting machine's controls 10 and 11 (the pierce before a small hole and its end), each with its one
// value, possibly with a line's marks added (10 + 2048 where the hole is a part's first contour). They draw
// nothing, but their value is no command: read as one, the 4 of a pierce would start the hole's outline
// at its first segment's code.
bool Is_Control(double code) {
  if (!(code >= 0 && code <= 0xFFFF) || code != std::floor(code)) return false;
  const auto bits = static_cast<uint32_t>(code);
  const uint32_t kind = bits & 0xFF, marks = bits & ~0xFFu;
  return (kind == 10 || kind == 11) && (marks & ~0x1F00u) == 0;
}

class Cut_Path_Reader {
 public:
  explicit Cut_Path_Reader(const std::vector<double>& values) : values_(values) {}
  double Next() {
    if (at_ >= values_.size()) throw vb::RuntimeError("座標.dat が終了コード 255 の前で終わっています");
    return values_[at_++];
  }
  // An operand: a coordinate, step or radius, which must be a number.
  double Operand() {
    const double v = Next();
    if (!std::isfinite(v)) throw vb::RuntimeError("座標.dat に数値でない値があります");
    return v;
  }

 private:
  const std::vector<double>& values_;
  std::size_t at_ = 0;
};

struct Layout_State {
  dxf::Point current;
  double offset = 0, reach = 0, margin = 0;
};

// One drawing command (start points, the line kinds, circles and points) or a control passed over with its
// value; false when `code` is none.
bool Draw_Command(double code, Cut_Path_Reader& in, Layout_State& s, dxf::Writer& w) {
  if (code == 4) {
    const double x = in.Operand(), y = in.Operand();
    s.current = {x + s.offset, y};
    s.reach = s.offset;
    s.margin = x > 0 ? x : 0;
  } else if (code == 5) {
    const double x = in.Operand(), y = in.Operand();
    s.current = {x + s.offset, y};
  } else if (Is_Line_Kind(code)) {
    const double dx = in.Operand(), dy = in.Operand();
    const dxf::Point end{s.current.x + dx, s.current.y + dy};
    if (code == 257) w.Layer = Layer_Arc;
    if (end.x > s.reach) s.reach = end.x;
    w.Line(s.current, end, Cut_Colour);
    s.current = end;
    if (code == 513) w.Layer = Layer_Cut;
  } else if (code == 6) {
    const double r = in.Operand();
    // Circles always lie on the cut layer, also inside a curve.
    const std::string layer = w.Layer;
    w.Layer = Layer_Cut;
    w.Circle(s.current, r, Cut_Colour);
    w.Layer = layer;
    s.reach = s.current.x + r;
    s.margin = 0;
    s.current = {s.current.x + r, 0};
  } else if (code == 8) {
    const double x = in.Operand(), y = in.Operand();
    s.current = {x + s.offset, y};
    const std::string layer = w.Layer;
    w.Layer = Layer_Cut;
    w.Circle(s.current, 3, Cut_Colour);
    w.Layer = layer;
  } else if (Is_Control(code)) {
    in.Operand();
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::vector<double> Cut_Path_Values(std::string_view bytes) {
  std::vector<double> values(bytes.size() / 8);
  for (std::size_t i = 0; i < values.size(); ++i) {
    uint64_t bits = 0;
    for (int b = 7; b >= 0; --b) bits = (bits << 8) | static_cast<unsigned char>(bytes[i * 8 + static_cast<std::size_t>(b)]);
    std::memcpy(&values[i], &bits, sizeof bits);
  }
  return values;
}

std::vector<std::string> DXF_Drawing_Lines(const std::vector<std::string>& template_lines,
                                           const std::vector<double>& cut_path) {
  dxf::Writer w;
  w.Reals = dxf::Writer::RealStyle::BasicStr;
  w.Layer = Layer_Cut;
  bool eof_line = false;
  for (const std::string& line : template_lines) {
    if (line == "EOF") {
      eof_line = true;
      break;
    }
    w.AppendLines({line});
  }
  if (!eof_line) throw vb::RuntimeError("DXFBefore.dxf に EOF の行がありません");

  Cut_Path_Reader in(cut_path);
  Layout_State s;
  for (;;) {
    const double code = in.Next();
    if (code == 255) break;
    if (code == 98) {
      in.Next();  // the part number
      in.Next();  // the opener 99 of the part's first contour
      if (s.reach > 0) s.reach = s.reach + Part_Gap + s.margin;
      s.offset = s.reach;
      // The value after them is the part's first drawing command.
      const double first = in.Next();
      if (first == 255) break;
      Draw_Command(first, in, s, w);
    } else if (code == 99) {
      if (s.reach > 0) s.reach = s.reach + Part_Gap;
      s.offset = s.reach;
    } else {
      // Contour and part ends (253, 254) and values that are no command are passed over.
      Draw_Command(code, in, s, w);
    }
  }
  w.EndFile();
  return w.Lines();
}

bool DXF_Name_Usable(std::string_view name) {
  if (name.empty() || name == "." || name.find("..") != std::string_view::npos) return false;
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) return false;
  }
  return true;
}

void DXF_Folder_Make() {
  const fs::path folder = vb::HomeFolder() / "DXF";
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return;
  fs::create_directories(folder, ec);
  if (ec) throw vb::FileError("DXFフォルダを作成できません", folder, ec.value());
}

bool DXF_Output() {
  const fs::path work = Nest_Folder.empty() ? vb::HomeFolder() : fs::path(Nest_Folder);
  const fs::path output = vb::HomeFolder() / "DXF" / (DXF_FileName + ".dxf");
  std::error_code ec;
  try {
    DXF_Folder_Make();
    // The work folder's own template first (a saved folder may carry a shop's own header), else the
    // installation's, copied home on first use.
    fs::path header = work / "DXFBefore.dxf";
    if (!fs::is_regular_file(header, ec)) header = Shipped_File_At_Home("DXFBefore.dxf");
    if (header.empty()) throw vb::FileError("DXFBefore.dxf がありません", work / "DXFBefore.dxf");
    const std::vector<std::string> lines =
        DXF_Drawing_Lines(dxf::ReadTextLines(header), Cut_Path_Values(vb::ReadFileBytes(work / "座標.dat")));
    // Beside its name, flushed and swapped in: a kill or a full disk leaves the drawing before whole.
    dxf::WriteTextLines(output, lines);
  } catch (const helmcam::Error& e) {
    Nest_DXF_Flag = 0;
    vb::MsgBox(std::string("DXFファイルを作成できませんでした。\r") + Msg_Error_Text(e), vb::vbOKOnly + vb::vbCritical,
               "DXF出力エラー");
    return false;
  }
  Nest_DXF_Flag = 0;
  vb::MsgBox("DXF出力終了", vb::vbOKOnly, "");
  return true;
}

void Reset_DXF_Output_State() { DXF_FileName.clear(); }

}  // namespace mrx6
