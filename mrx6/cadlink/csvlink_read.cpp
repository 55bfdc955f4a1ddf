#include "mrx6/cadlink/csvlink_read.h"
#include "mrx6/cadlink/link_lines.h"
#include "mrx6/cadlink/link_mapping_db.h"

#include <cmath>

#include "mrx6/cadlink/cadewa_load.h"
#include "mrx6/cadlink/link_encoding.h"
#include "mrx6/cadlink/settei_csv.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/development/settings/nest_settings.h"
#include "platform/db/db_error.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_error.h"
#include "platform/files/text_file.h"
#include "platform/text/cp932.h"
#include "platform/text/error.h"
#include "platform/text/outside_text.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

// The number of a field; a number too large for a double is no number (NaN), which the member refuses.
double Number(const std::string& text) {
  if (text.empty() || !vb::IsNumeric(text)) return 0;
  const double v = vb::Val(text);
  return std::isfinite(v) ? v : std::nan("");
}

}  // namespace

std::optional<std::vector<std::string>> CSVLink_Split(std::string_view line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c != '"') {
        fields.back() += c;
      } else if (i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  if (quoted) return std::nullopt;
  return fields;
}

std::vector<CSVLink_Line> CSVLink_Lines(std::string_view bytes) {
  // A list saved from a spreadsheet is Shift_JIS or UTF-8 (often with its byte-order mark): each is read as
  // what it is. A file in another encoding has no line to read; the caller refuses it as a whole.
  const vb::OutsideText file = vb::SniffOutsideText(bytes);
  if (!vb::ReadableOutsideText(file)) return {};
  const std::vector<std::string_view> raw = Link_File_Lines(file.Body);
  std::vector<CSVLink_Line> out;
  for (size_t i = 1; i < raw.size() && !raw[i].empty(); ++i) {
    CSVLink_Line l;
    l.line = static_cast<int>(i) + 1;
    std::string text;
    try {
      text = vb::OutsideToUtf8(raw[i], file.Encoding);
    } catch (const helmcam::Error&) {
      l.error = "文字コードが正しくありません";
      out.push_back(std::move(l));
      continue;
    }
    std::optional<std::vector<std::string>> fields = CSVLink_Split(text);
    if (!fields) l.error = "引用符が閉じていません";
    else if (fields->size() > static_cast<size_t>(CSVLink_Max_Fields)) l.error = "項目数が101を超えています";
    else if ((*fields)[0].empty() || !vb::IsNumeric((*fields)[0])) l.error = "形状IDが数値ではありません";
    if (fields && l.error != "項目数が101を超えています") l.fields = std::move(*fields);
    out.push_back(std::move(l));
  }
  return out;
}

CSVLink_Member CSVLink_Fill(const std::vector<std::string>& given, const std::optional<CSVLink_Mapping>& map,
                            std::string& error) {
  error.clear();
  CSVLink_Member m;
  m.data.Num = 1;
  std::vector<std::string> f = given;
  f.resize(CSVLink_Max_Fields);
  m.data.Kei_Str1 = f[2];
  m.data.Kei_Str2 = f[3];
  if (!map) return m;
  m.data.Buzai_Code = map->code;
  m.data.Material[1] = map->material;
  m.data.Thick[1] = map->thickness;
  m.data.Haze = map->seam;
  m.data.Shape_FgA[1] = static_cast<int16_t>(map->method1 - 1);
  m.data.Shape_FgB[1] = static_cast<int16_t>(map->method2 - 1);
  f[CSVLink_Field_Base] = "0";
  // F(p) of a shape-row place: the field's text; V(p): its number.
  bool bad = false;
  auto F = [&](int place) -> std::string {
    const double p = map->places[place];
    const double at = CSVLink_Field_Base + p;
    if (p != std::floor(p) || at < CSVLink_Field_Base || at >= CSVLink_Max_Fields) {
      if (!bad) error = "位置" + vb::CStr(p) + "が項目数を超えています";
      bad = true;
      return "";
    }
    const std::string& text = f[static_cast<size_t>(at)];
    if (!text.empty() && !vb::IsNumeric(text)) {
      if (!bad) error = "位置" + vb::CStr(p) + "の寸法が数値ではありません";
      bad = true;
    }
    return text;
  };
  // Sizes, lengths, the radius and the angle are never below 0: a member giving one is refused, not drawn
  // inside out. The rise alone carries a sign (which end stands higher).
  auto not_a_number = [&](int place) {
    if (!bad) error = "位置" + vb::CStr(map->places[place]) + "の寸法が数値ではありません";
    bad = true;
  };
  auto V = [&](int place) {
    const double v = Number(F(place));
    if (std::isnan(v)) {
      not_a_number(place);
      return 0.0;
    }
    if (v < 0 && place != CSVLink_Rise_Place) {
      if (!bad) error = "位置" + vb::CStr(map->places[place]) + "の寸法が負の値です";
      bad = true;
    }
    return v;
  };
  // A length worked out as a sum: numbers each finite whose sum is not are no size either.
  auto sum = [&](int place, double a, double b) {
    const double v = a + b;
    if (std::isfinite(v)) return v;
    not_a_number(place);
    return 0.0;
  };
  CADLink_Size_Rec& s = m.size;
  s.WA = V(4), s.HA = V(5), s.La = V(6), s.WB = V(7), s.HB = V(8), s.Lb = V(9), s.WC = V(10), s.HC = V(11), s.Lc = V(12);
  s.Ri = V(17);
  s.ra = V(24);
  const double code = map->code;
  if (code == 99930002) {
    m.fure_fg[1] = 4;
    s.Lx = V(13);
  }
  if (code == 99930002 || code == 99910001 || code == 99910011) {
    m.agari_fg[1] = 2;
    m.agari_size[1] = V(23);
    if (F(8) == F(5)) m.agari_fg[1] = 0;
  }
  if (code == 99910011) {
    s.Lx = sum(13, V(13), V(17));
    s.Ly = sum(14, V(14), V(17));
    s.Ro = sum(17, V(17), Min_Of(V(4), V(7)));
  } else if (code == 99910001) {
    s.La = V(13);
    s.Lb = V(14);
    s.Ro = sum(17, V(17), Min_Of(V(4), V(7)));
  }
  if (bad) m.data.Buzai_Code = 0;
  return m;
}

namespace {

std::optional<CSVLink_Mapping> Map_Line(const std::vector<std::string>& given) {
  std::vector<std::string> f = given;
  f.resize(CSVLink_Max_Fields);
  db::Recordset rs;
  rs.Open(SetteiCSV_Con,
          "SELECT s.CSVID, s.ID, m.CSV_材質板厚, m.MRX6_材質, m.材質ID, m.MRX6_板厚, m.板厚ID, h.CSV_はぜ名, h.ID, "
          "k1.CSV_工法名, p1.工法ＩＤ, k2.CSV_工法名, p2.工法ＩＤ, s.* "
          "FROM CSV_形状名 s, CSV_材質板厚 m, CSV_はぜ名 h, CSV_工法名 k1, Spec_工法 p1, CSV_工法名 k2, Spec_工法 p2 "
          "WHERE s.CSVID = ? AND m.CSV_材質板厚 = ? AND h.CSV_はぜ名 = ? AND k1.CSV_工法名 = ? "
          "AND p1.工法名 = k1.MRX6_工法名 AND k2.CSV_工法名 = ? AND p2.工法名 = k2.MRX6_工法名",
          {db::Value(vb::Val(f[0])), db::Value(f[4]), db::Value(f[5]), db::Value(f[6]), db::Value(f[10])});
  if (rs.Eof()) return std::nullopt;
  CSVLink_Mapping map;
  auto at = [&](int i) { return rs[i].Get().AsDouble(0); };
  map.code = at(1);
  map.material = at(4);
  map.thickness = at(5);
  map.seam = at(8);
  map.method1 = at(10);
  map.method2 = at(12);
  // Only the places from 4 on hold positions; a place that holds no number gives no dimension.
  for (int j = 4; j < SetteiCSV_Shape_Columns && 13 + j < rs.FieldCount(); ++j) {
    try {
      map.places[j] = at(13 + j);
    } catch (const helmcam::Error&) {
      map.places[j] = 0;
    }
  }
  return map;
}

bool Has_Row(const char* sql, const db::Value& key) {
  db::Recordset rs;
  rs.Open(SetteiCSV_Con, sql, {key});
  return !rs.Eof();
}

// Which key of a line the mapping lacks, the first in the order the query joins them.
std::string Missing_Mapping(const std::vector<std::string>& given) {
  std::vector<std::string> f = given;
  f.resize(CSVLink_Max_Fields);
  if (!Has_Row("SELECT CSVID FROM CSV_形状名 WHERE CSVID = ?", db::Value(vb::Val(f[0]))))
    return Link_Mapping_Missing(SetteiCSV_Name, "CSV_形状名", f[0]);
  if (!Has_Row("SELECT CSV_材質板厚 FROM CSV_材質板厚 WHERE CSV_材質板厚 = ?", db::Value(f[4])))
    return Link_Mapping_Missing(SetteiCSV_Name, "CSV_材質板厚", f[4]);
  if (!Has_Row("SELECT CSV_はぜ名 FROM CSV_はぜ名 WHERE CSV_はぜ名 = ?", db::Value(f[5])))
    return Link_Mapping_Missing(SetteiCSV_Name, "CSV_はぜ名", f[5]);
  for (const std::string& word : {f[6], f[10]}) {
    db::Recordset rs;
    rs.Open(SetteiCSV_Con, "SELECT MRX6_工法名 FROM CSV_工法名 WHERE CSV_工法名 = ?", {db::Value(word)});
    if (rs.Eof()) return Link_Mapping_Missing(SetteiCSV_Name, "CSV_工法名", word);
    const std::string name = rs[0].Get().AsString("");
    if (!Has_Row("SELECT 工法名 FROM Spec_工法 WHERE 工法名 = ?", db::Value(name)))
      return Link_Mapping_Missing(SetteiCSV_Name, "Spec_工法", name);
  }
  return std::string(SetteiCSV_Name) + "に対応する行がありません";
}

}  // namespace

void CSVLink_Read() {
  // The mapping database first: without it nothing is read and the rows of the last import stay.
  SetteiCSV_OpenClose("Open");
  if (!SetteiCSV_Opened) {
    Msg_Show(137);
    return;
  }
  std::string bytes;
  try {
    bytes = vb::ReadFileBytes(CADLink_FileName);
  } catch (const vb::FileError&) {
    SetteiCSV_OpenClose("Close");
    vb::MsgBox("CADLinkファイルがありません。", vb::vbOKOnly, "CADLinkエラー");
    return;
  }
  // Refused once, before the rows of the last import are touched, rather than line by line for a cause
  // that is not the lines'.
  if (const vb::OutsideText text = vb::SniffOutsideText(bytes); !vb::ReadableOutsideText(text)) {
    SetteiCSV_OpenClose("Close");
    vb::MsgBox(Link_Outside_Encoding_Message(CADLink_FileName, vb::OutsideEncodingName(text.Encoding)), vb::vbOKOnly,
               "CADLinkエラー");
    return;
  }
  CADLink_Soft = "Revit";
  LinkBuzai_OpenClose("OPEN");
  if (!BuzaiDB_Open) {
    SetteiCSV_OpenClose("Close");
    return;
  }
  LinkBuzai_NextID = 1;
  CADLink_ErrClear();
  KeitouNo_Warned = 0;
  // The rows of a CSV link carry no openings; the shop's setting is only switched for this run.
  const int16_t kaikou = CADLink_Settings.CAD設定3;
  CADLink_Settings.CAD設定3 = 1;
  for (const CSVLink_Line& line : CSVLink_Lines(bytes)) {
    std::string error = line.error;
    CSVLink_Member m;
    if (error.empty()) {
      std::optional<CSVLink_Mapping> map;
      try {
        map = Map_Line(line.fields);
        // A line the mapping does not know is refused by name: the site adds that row and reads again.
        if (!map) error = Missing_Mapping(line.fields);
      } catch (const db::Error&) {
        error = "設定CSV.mdbを読めません";
      }
      if (error.empty()) m = CSVLink_Fill(line.fields, map, error);
    }
    if (!error.empty()) {
      std::string none;
      m = CSVLink_Fill(line.fields, std::nullopt, none);
      CADLink_ErrAdd("不可 " + std::to_string(line.line) + "行目 " + error);
    }
    CADLink_Data_Inf = m.data;
    CADLink_Size_Inf = m.size;
    Fure_Fg = m.fure_fg;
    Fure_Size = m.fure_size;
    Agari_Fg = m.agari_fg;
    Agari_Size = m.agari_size;
    LinkBuzai_AddRow();
  }
  CADLink_Settings.CAD設定3 = kaikou;
  SetteiCSV_OpenClose("Close");
  LinkBuzai_OpenClose("CLOSE");
  if (!CADLink_ErrList.empty() && CADLink_ShowErrList)
    CADLink_ShowErrList();
  else
    vb::MsgBox("CADデータの転送終了", vb::vbOKOnly, "確認");
}

}  // namespace mrx6
