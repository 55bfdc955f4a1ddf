#include "mrx6/development/handover/zahyou_rewrite.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "formats/handover_files.h"
#include "mrx6/common/name_lists.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/handover/files.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/development_seams.h"
#include "mrx6/shell/start_f.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/record_bytes.h"
#include "platform/files/text_file.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

std::map<int32_t, std::string> Syurui_Table;
std::map<int32_t, double> Syurui_Items;
std::function<void()> NestData_Handover = [] {};
std::function<void(const std::filesystem::path&)> Zahyou_Write_Check;

namespace zahyou_rewrite_detail {

constexpr std::string_view Copy_Name = "コピー座標.dat";

using formats::Double_At;
using formats::Double_Put;

// ---- The entries Ruza knows, by code: the number of operands after the code; -1 for no known entry.

int Operands_Of(double code) {
  if (code == Op::Start_Point || code == Op::Opening_Start) return 2;
  if (code == Op::Line || code == Op::Line_Curve_First || code == Op::Line_Curve_Last || code == Op::Line_Mark_End ||
      code == Op::Line_Mark_Start || code == Op::Line_Mark_Both || code == Op::Line_Seam)
    return 2;
  if (code == Op::Small_Hole) return 2;
  if (code == Op::Arc_CCW || code == Op::Arc_CW) return 4;
  if (code == Op::Circle) return 1;
  return -1;
}
bool Is_Start(double code) { return code == Op::Start_Point || code == Op::Opening_Start; }
bool Is_Arc(double code) { return code == Op::Arc_CCW || code == Op::Arc_CW; }

// The shapes whose arcs that pass 0 degrees are divided half a turn back: those whose arcs may turn past a
// half turn.
bool Half_Turn_Shape(const std::string& name) { return Family_Rows_Of(name).wide_arcs; }

// Reads the coordinate values one by one; the end of the file ends the reading.
class Value_Reader {
 public:
  explicit Value_Reader(std::string bytes) : bytes_(std::move(bytes)) {}
  // Where the next value starts.
  std::size_t At() const { return at_; }
  bool Next(double& v) {
    if (at_ + 8 > bytes_.size()) return false;
    v = Double_At(bytes_, at_);
    at_ += 8;
    return true;
  }

 private:
  std::string bytes_;
  std::size_t at_ = 0;
};

struct Rewriter {
  bool va_ziv = false;
  // The shape name of each part by its running number, and the shape of the part being written: the
  // arcs of some shapes are divided by it. The rewrite keeps it to itself; the shape the entry form
  // shows is the form's.
  const std::map<int32_t, std::string>* shapes = &Syurui_Table;
  std::string part_shape;
  std::string out;                 // the rewritten file
  bool first_line_marked = false;  // VA-ZIV: the first plain line after a start already carries 2048
  bool prev_continues = false;     // the last arc ran on into the next

  // Reads one piece after its 99 up to and including its 253; false when the file ended first.
  bool Read_Piece(Value_Reader& in, std::vector<double>& piece) {
    piece.clear();
    double v = 0;
    while (in.Next(v)) {
      if (v == Op::Piece_End) {
        piece.push_back(v);
        return true;
      }
      const int n = Operands_Of(v);
      if (n < 0) continue;  // values of no known entry are dropped
      if (va_ziv) {
        if (v == Op::Start_Point) {
          first_line_marked = false;
        } else if (v == Op::Line && !first_line_marked) {
          v = Op::Line_Mark_Start;
          first_line_marked = true;
        }
      }
      piece.push_back(v);
      for (int k = 0; k < n; ++k) {
        double operand = 0;
        if (!in.Next(operand)) return false;
        piece.push_back(operand);
      }
    }
    return false;
  }

  // One arc (code 2 or 3, end (a, b) and centre (c, d) relative to its start) or a full circle (code 6) as
  // segments appended to `seg`; the number of segments written.
  std::size_t Arc_Expand(std::vector<double>& seg, double a, double b, double c, double d, double code,
                         bool next_is_arc) {
    double from = 0, to = 360;
    std::string direction = "2";
    if (code == Op::Arc_CW) {
      from = Line_Angle(c, d, a, b, 3);
      to = Line_Angle(c, d, 0, 0, 3);
      direction = "3";
    } else if (code == Op::Arc_CCW) {
      from = Line_Angle(c, d, 0, 0, 2);
      to = Line_Angle(c, d, a, b, 2);
      if (to == 0) to = 360;
    }
    if (Half_Turn_Shape(part_shape) && from > to) from -= 180;
    if (code != Op::Circle && Arc_Turns_No_Angle(a, b, c, d, code)) {
      // Its chord, as one segment of the arc.
      Arc_Count = 2;
      Arc_DX[1] = a;
      Arc_DY[1] = b;
    } else {
      Arc_Divide(c, d, 0, 0, from, to, direction);
    }
    const auto n = static_cast<std::size_t>(Arc_Count) - 1;
    const bool circle = code == Op::Circle;
    for (std::size_t k = 1; k <= n; ++k) {
      double mark = Op::Line;
      if (k == 1) {
        mark = (!circle && prev_continues) ? Op::Line : Op::Line_Curve_First;
      } else if (k == n) {
        mark = (circle || !next_is_arc) ? Op::Line_Curve_Last : Op::Line;
      }
      seg.insert(seg.end(), {mark, Arc_DX[k], Arc_DY[k]});
    }
    if (!circle) prev_continues = next_is_arc;
    return n;
  }

  // Converts one piece (its values after the 99, ending with 253) and appends it to the file.
  void Piece_Write(const std::vector<double>& p) {
    std::vector<double> o;
    auto at = [&](std::size_t i) { return i < p.size() ? p[i] : 0.0; };
    bool circle_copied = false;  // the start before a circle copies it whole (最新制御盤)
    std::size_t last_start = 0;  // output position of the last start entry
    bool after_start = false;    // the entry before this one was a start entry
    prev_continues = false;
    std::size_t i = 0;
    while (i < p.size()) {
      const double code = p[i];
      if (code == Op::Piece_End) {
        o.push_back(code);
        break;
      }
      if (Is_Start(code)) {
        circle_copied = false;
        last_start = o.size();
        const bool circle_next = at(i + 3) == Op::Circle;
        if (Seigyoban_Kind == 0 && circle_next) {
          // The cut starts on the circle's rightmost point; the circle below moves it to the leftmost.
          o.insert(o.end(), {code, at(i + 1) + at(i + 4), at(i + 2)});
        } else {
          o.insert(o.end(), {code, at(i + 1), at(i + 2)});
          if (Seigyoban_Kind == 1 && circle_next) circle_copied = true;
        }
        after_start = true;
        i += 3;
        continue;
      }
      const bool was_after_start = after_start;
      after_start = false;
      if (Is_Arc(code)) {
        const bool next_is_arc = Is_Arc(at(i + 5));
        const std::size_t first = o.size();
        const std::size_t n = Arc_Expand(o, at(i + 1), at(i + 2), at(i + 3), at(i + 4), code, next_is_arc);
        // A lone arc of one segment is a plain line.
        if (!next_is_arc && n == 1) o[first] = Op::Line;
        i += 5;
      } else if (code == Op::Circle) {
        const double r = at(i + 1);
        if (circle_copied) {
          o.insert(o.end(), {code, r});
        } else {
          const bool small = 2 * r <= 201;
          const std::size_t first = o.size();
          if (small) o.insert(o.end(), {10.0, 4.0});
          const std::size_t seg = o.size();
          const std::size_t n = Arc_Expand(o, r, 0, -r, 0, Op::Circle, false);
          // Traced the other way round, from the leftmost point: the moves in reverse order, marks in place.
          for (std::size_t k = 0; k < n / 2; ++k) {
            std::swap(o[seg + 3 * k + 1], o[seg + 3 * (n - 1 - k) + 1]);
            std::swap(o[seg + 3 * k + 2], o[seg + 3 * (n - 1 - k) + 2]);
          }
          if (small) o.insert(o.end(), {11.0, 0.0});
          // Only a circle right after its start entry has that start on its rim; the start as read is
          // then the circle's centre.
          if (was_after_start) {
            o[last_start + 1] -= 2 * r;
            if (o[last_start] == Op::Start_Point) o[first] += 2048;
          }
        }
        i += 2;
      } else {
        // A line or a two-operand entry: the code and its two values.
        o.insert(o.end(), {code, at(i + 1), at(i + 2)});
        i += 3;
      }
    }
    for (double v : o) Double_Put(out, v);
  }

  void Run(std::string bytes) {
    Value_Reader in(std::move(bytes));
    std::vector<double> piece;
    double v = 0;
    bool ended = false;
    int32_t part = 0;  // the number of the part being read
    while (in.Next(v)) {
      if (v == Op::Piece_Start) {
        if (!Read_Piece(in, piece)) break;  // a piece cut off by the end of the file is dropped
        Double_Put(out, Op::Piece_Start);
        try {
          Piece_Write(piece);
        } catch (const Zahyou_Part_Error&) {
          throw;
        } catch (const vb::FileError&) {
          throw;
        } catch (const helmcam::Error& e) {
          const auto item = Syurui_Items.find(part);
          throw Zahyou_Part_Error(item != Syurui_Items.end() ? item->second : 0, e.what());
        }
      } else if (v == Op::Piece_End || v == Op::List_End || v == Op::File_End) {
        Double_Put(out, v);
        if (v == Op::File_End) {
          ended = true;
          break;
        }
      } else if (v == Op::Part_Head) {
        double n = 0;
        if (!in.Next(n)) break;
        Double_Put(out, Op::Part_Head);
        Double_Put(out, n);
        part = static_cast<int32_t>(std::lround(n));
        const auto found = shapes->find(part);
        part_shape = found != shapes->end() ? found->second : std::string();
      }
    }
    if (!ended) Double_Put(out, Op::File_End);
  }
};

std::string Kind_Shape(const Tenkai_Kind_Rec& k) {
  const double id = k[formats::kind::Shape_ID];
  return (id >= 0 && id <= Kei_Name_Max) ? Kei_Name_List[static_cast<std::size_t>(id)] : std::string();
}

// Where each part of a coordinate stream starts: the byte of its header (98) and its running number, the
// pieces between read entry by entry as the rewrite reads them, so that an operand of 98 is no header.
struct Part_Span {
  std::size_t at = 0;
  int32_t number = 0;
};

// The parts of the stream in order, and where its end mark (or its end) stands.
std::vector<Part_Span> Part_Spans(const std::string& bytes, std::size_t& end) {
  std::vector<Part_Span> spans;
  Value_Reader in(bytes);
  Rewriter reader;
  std::vector<double> piece;
  double v = 0;
  end = bytes.size();
  for (std::size_t at = in.At(); in.Next(v); at = in.At()) {
    if (v == Op::Piece_Start) {
      if (!reader.Read_Piece(in, piece)) break;
    } else if (v == Op::File_End) {
      end = at;
      break;
    } else if (v == Op::Part_Head) {
      double n = 0;
      if (!in.Next(n)) break;
      spans.push_back({at, static_cast<int32_t>(std::lround(n))});
    }
  }
  return spans;
}

// The byte ranges of the parts of a rib or fold stream, found by their headers (98 and the running number
// of each part in turn); false when a header is missing.
bool Stream_Ranges(const std::string& bytes, const std::vector<int32_t>& numbers, std::vector<std::size_t>& starts) {
  starts.clear();
  std::size_t at = 0;
  for (int32_t n : numbers) {
    while (at + 16 <= bytes.size() && !(Double_At(bytes, at) == Op::Part_Head && Double_At(bytes, at + 8) == n)) at += 8;
    if (at + 16 > bytes.size()) return false;
    starts.push_back(at);
    at += 16;
  }
  return true;
}

// The image without the parts marked in `drop`, part k standing from starts[k] to starts[k + 1] and the
// last up to `end`; what stands before the first part and from `end` on is kept.
std::string Without_Parts(const std::string& bytes, const std::vector<std::size_t>& starts, std::size_t end,
                          const std::vector<bool>& drop) {
  std::string out = bytes.substr(0, starts.empty() ? end : starts.front());
  for (std::size_t k = 0; k < starts.size(); ++k) {
    const std::size_t to = k + 1 < starts.size() ? starts[k + 1] : end;
    if (!drop[k]) out.append(bytes, starts[k], to - starts[k]);
  }
  out.append(bytes, end, std::string::npos);
  return out;
}

// Whether a record file holds one record a part and its end mark.
bool One_Record_A_Part(const std::string& bytes, std::size_t record, std::size_t parts) {
  return bytes.size() == parts * record + formats::End_Mark_Bytes;
}

// The fixed records of a record file without those marked in `drop`; false unless it holds one record a
// part and its end mark.
bool Records_Without(const std::string& bytes, std::size_t record, const std::vector<bool>& drop, std::string& out) {
  if (!One_Record_A_Part(bytes, record, drop.size())) return false;
  out.clear();
  for (std::size_t k = 0; k < drop.size(); ++k)
    if (!drop[k]) out.append(bytes, k * record, record);
  out.append(bytes, drop.size() * record, std::string::npos);
  return true;
}

// An item of the VA-ZIV files the rewrite cannot write, with its reason.
struct Item_Left_Out {
  std::string name, reason;
};

// The VA-ZIV files are appended item by item from the development window, after any change of the
// settings: before anything is rewritten every part is tried as the rewrite will write it, and an item
// with a part that cannot be written is taken out of all nine files together (Ruza pairs their records by
// position), so that the rest is handed over. An item is a part with index 0 (Double 5 of the kind record:
// an item that is not split) or 1, and the parts with rising indexes from 2 that follow it. Files whose
// parts cannot be paired with their records leave the first such part's error to the caller, as the
// rewrite would.
// The items left out; `zahyou` is then the coordinate stream without them, empty when none is left.
std::vector<Item_Left_Out> Leave_Out_Failing(const std::filesystem::path& folder, std::string& zahyou) {
  std::size_t end = 0;
  const std::vector<Part_Span> spans = Part_Spans(zahyou, end);
  std::vector<std::string> reasons(spans.size());
  std::optional<Zahyou_Part_Error> first;
  for (std::size_t k = 0; k < spans.size(); ++k) {
    const std::size_t to = k + 1 < spans.size() ? spans[k + 1].at : end;
    Rewriter check;
    check.va_ziv = true;
    try {
      check.Run(zahyou.substr(spans[k].at, to - spans[k].at));
    } catch (const Zahyou_Part_Error& e) {
      reasons[k] = e.what();
      if (!first) first = e;
    }
  }
  if (!first) return {};

  auto read = [&](formats::Handover_File f) {
    const std::filesystem::path path = folder / formats::Handover_File_Name(f);
    return std::filesystem::exists(path) ? vb::ReadFileBytes(path) : std::string();
  };
  using formats::Handover_File;
  const std::string kinds = read(Handover_File::種類);
  const std::string reports = read(Handover_File::展開帳票);
  if (!One_Record_A_Part(kinds, formats::Kind_Record_Bytes, spans.size()) ||
      !One_Record_A_Part(reports, formats::Report_Record_Bytes, spans.size()))
    throw *first;

  // The parts of each item fall together; the item's name is that of its report record, else its shape
  // and running part number (the development window appends items without their numbers).
  std::vector<bool> drop(spans.size(), false);
  std::vector<Item_Left_Out> left;
  std::vector<int32_t> numbers;
  for (std::size_t k = 0; k < spans.size(); ++k) numbers.push_back(spans[k].number);
  for (std::size_t first_part = 0; first_part < spans.size();) {
    const formats::Kind_Record head = formats::Kind_Record_Read(kinds, first_part * formats::Kind_Record_Bytes);
    std::size_t past = first_part + 1;
    double index = head[formats::kind::Part_Index];
    while (past < spans.size()) {
      const double next = formats::Kind_Record_Read(kinds, past * formats::Kind_Record_Bytes)[formats::kind::Part_Index];
      if (!(next >= 2 && next > index)) break;
      index = next;
      ++past;
    }
    std::string reason;
    for (std::size_t k = first_part; k < past && reason.empty(); ++k) reason = reasons[k];
    if (!reason.empty()) {
      for (std::size_t k = first_part; k < past; ++k) drop[k] = true;
      const formats::Report_Record r = formats::Report_Record_Read(reports, first_part * formats::Report_Record_Bytes);
      const std::string nbr1 = vb::FieldText(vb::RecordReader(r.単品番号1).Text(static_cast<int32_t>(formats::Text_Bytes)));
      std::string name = nbr1.empty() && r.単品番号2 == 0 ? Kind_Shape(head) + " " + vb::CStr(spans[first_part].number)
                                                           : nbr1 + " " + vb::CStr(r.単品番号2);
      left.push_back({std::move(name), reason});
    }
    first_part = past;
  }

  // Every file is made anew before any is written: one that cannot be paired leaves all of them as they were.
  std::map<Handover_File, std::string> images;
  std::vector<std::size_t> starts;
  for (const Part_Span& s : spans) starts.push_back(s.at);
  // 座標.dat itself is written by the rewrite, from the stream without them.
  std::string kept = Without_Parts(zahyou, starts, end, drop);
  {
    const std::string cad = read(Handover_File::座標CAD);
    std::size_t cad_end = 0;
    const std::vector<Part_Span> cad_spans = Part_Spans(cad, cad_end);
    if (cad_spans.size() != spans.size()) throw *first;
    std::vector<std::size_t> cad_starts;
    for (const Part_Span& s : cad_spans) cad_starts.push_back(s.at);
    images[Handover_File::座標CAD] = Without_Parts(cad, cad_starts, cad_end, drop);
  }
  for (Handover_File f : {Handover_File::ﾘﾌﾞ線, Handover_File::折線}) {
    const std::string bytes = read(f);
    if (!Stream_Ranges(bytes, numbers, starts)) throw *first;
    const std::size_t mark = bytes.size() >= 8 && Double_At(bytes, bytes.size() - 8) == Op::File_End ? bytes.size() - 8 : bytes.size();
    images[f] = Without_Parts(bytes, starts, std::max(mark, starts.back()), drop);
  }
  const std::pair<Handover_File, std::size_t> records[] = {
      {Handover_File::種類, formats::Kind_Record_Bytes},       {Handover_File::種類CAD, formats::Kind_Record_Bytes},
      {Handover_File::ﾏｰｷﾝｸﾞ, formats::Marking_Record_Bytes}, {Handover_File::展開帳票, formats::Report_Record_Bytes},
      {Handover_File::表示順, formats::Order_Record_Bytes}};
  for (const auto& [f, size] : records)
    if (!Records_Without(read(f), size, drop, images[f])) throw *first;
  // Nothing left to hand over: nothing is written.
  if (std::find(drop.begin(), drop.end(), false) == drop.end()) {
    zahyou.clear();
    return left;
  }
  // Ruza pairs the files' records by position, so every image is written whole beside its file before any
  // takes its file's place: a full disk or a folder that cannot be written leaves the whole old set.
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> staged;
  try {
    for (const auto& [f, image] : images) {
      const std::filesystem::path file = folder / formats::Handover_File_Name(f);
      staged.emplace_back(vb::Temporary_Beside(file), file);
      vb::Write_Scratch_File(staged.back().first, image);
    }
  } catch (...) {
    std::error_code ignored;
    for (const auto& [temporary, file] : staged) std::filesystem::remove(temporary, ignored);
    throw;
  }
  for (const auto& [temporary, file] : staged) vb::Swap_Into_Place(temporary, file);
  zahyou = std::move(kept);
  return left;
}

std::vector<std::pair<std::string, std::string>> Named(const std::vector<Item_Left_Out>& left) {
  std::vector<std::pair<std::string, std::string>> named;
  for (const Item_Left_Out& l : left) named.emplace_back(l.name, l.reason);
  return named;
}

bool Rewrite(bool va_ziv) {
  if (Seigyoban_Kind != 0 && Seigyoban_Kind != 1) {
    vb::MsgBox("制御盤の種類が正しくないため、座標データを変換できません。", vb::vbOKOnly);
    return false;
  }
  const std::string_view name = formats::Handover_File_Name(formats::Handover_File::座標);
  if (Nest_Folder.empty()) throw vb::FileError("No work folder for the coordinate file", name);
  const std::filesystem::path folder(Nest_Folder);
  const std::filesystem::path target = folder / name;
  // The copy an older run left beside the file goes; the new file is written beside its name, flushed and
  // swapped in.
  std::error_code ignored;
  std::filesystem::remove(folder / Copy_Name, ignored);

  std::string bytes = vb::ReadFileBytes(target);
  std::vector<Item_Left_Out> left;
  if (va_ziv) {
    left = Leave_Out_Failing(folder, bytes);
    if (!left.empty() && bytes.empty()) {
      Handover_Left_Out_Tell(Named(left));
      return false;
    }
  }
  Rewriter w;
  w.va_ziv = va_ziv;
  w.Run(std::move(bytes));
  vb::Write_File_Whole(target, w.out, [](const std::filesystem::path& copy) {
    if (Zahyou_Write_Check) Zahyou_Write_Check(copy);
  });
  NestData_Handover();
  if (!left.empty()) Handover_Left_Out_Tell(Named(left));
  return true;
}

void Kind_Enter(const Tenkai_Kind_Rec& k) {
  const std::string name = Kind_Shape(k);
  Syurui_Table[static_cast<int32_t>(std::lround(k[formats::kind::Part_No]))] = name;
  Syurui_Items[static_cast<int32_t>(std::lround(k[formats::kind::Part_No]))] = k[formats::kind::Input_ID];
}

}  // namespace zahyou_rewrite_detail

void Syurui_Read() {
  using namespace zahyou_rewrite_detail;
  if (Nest_Folder.empty()) return;
  const std::filesystem::path path =
      std::filesystem::path(Nest_Folder) / formats::Handover_File_Name(formats::Handover_File::種類);
  if (!std::filesystem::exists(path)) return;
  const std::string bytes = vb::ReadFileBytes(path);
  for (std::size_t at = 0; at + formats::Double_Bytes <= bytes.size(); at += formats::Kind_Record_Bytes) {
    if (Double_At(bytes, at) == Op::File_End) break;
    if (at + formats::Kind_Record_Bytes > bytes.size()) break;
    Kind_Enter(formats::Kind_Record_Read(bytes, at));
  }
}

void Zahyou_Item_Check() {
  using namespace zahyou_rewrite_detail;
  // A panel kind that cannot be written refuses the whole rewrite, with its own message.
  if (Seigyoban_Kind != 0 && Seigyoban_Kind != 1) return;
  std::map<int32_t, std::string> shapes;
  std::string bytes;
  for (int p = 1; p <= Part_Count[0] && p < static_cast<int>(Tenkai_Part_Slots); ++p) {
    const auto part = static_cast<std::size_t>(p);
    shapes[static_cast<int32_t>(std::lround(Item_Kind[part][formats::kind::Part_No]))] = Kind_Shape(Item_Kind[part]);
    const int last = static_cast<int>(std::min(Item_Zahyou_Last[part], static_cast<double>(Item_Zahyou.Reach(p) - 1)));
    const Tenkai_Item_Stream& zahyou = Item_Zahyou;
    for (int j = 0; j <= last; ++j) Double_Put(bytes, zahyou(p, j));
  }
  Rewriter w;
  w.shapes = &shapes;
  w.Run(std::move(bytes));
}

void Handover_Left_Out_Tell(const std::vector<std::pair<std::string, std::string>>& items) {
  if (items.empty()) return;
  const bool english = UI_Language == "英語";
  std::string names;
  for (const auto& [name, reason] : items) {
    names += "\n" + name;
    if (!reason.empty()) names += (english ? ": " : "：") + reason;
  }
  vb::MsgBox((english ? "These items could not be developed and are not handed over:" : "次の単品は展開できないため転送しません。") +
                 names,
             vb::vbOKOnly + vb::vbExclamation, english ? "Transfer" : "転送");
}

bool Zahyou_Rewrite() { return zahyou_rewrite_detail::Rewrite(false); }
bool Zahyou_Rewrite_Nest() { return zahyou_rewrite_detail::Rewrite(true); }

void Reset_Tenkai_Zahyou_Rewrite_State() {
  Syurui_Table.clear();
  Syurui_Items.clear();
  NestData_Handover = [] {};
  Zahyou_Write_Check = nullptr;
}

}  // namespace mrx6
