/*
 * Imports a Rebro link archive: the XML entry is taken out of the zip in memory, parsed, and each
 * Parts element becomes one row of LINKBUZAI. Rebro_Read drives the steps and opens the databases
 * only after the archive and its XML have proved readable. Read_Member fills one record and
 * refuses bad data by throwing Rebro_Member_Error, which Rebro_Member_Read turns into a false
 * result. A refused member is still written and is also listed for the user. The mapping tables
 * are queried through Rebro_LinkDB_Con, which must stay open for as long as members are read.
 */
#include "mrx6/cadlink/rebro_read.h"

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <system_error>

#include "mrx6/cadlink/cadewa_load.h"
#include "mrx6/cadlink/link_encoding.h"
#include "mrx6/cadlink/link_mapping_db.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/cadlink/link_xml.h"
#include "mrx6/cadlink/rebro_checks.h"
#include "mrx6/common/shipped_files.h"
#include "mrx6/development/settings/nest_settings.h"
#include "platform/db/db_error.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_error.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/process/suite_layout.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

db::Connection Rebro_LinkDB_Con;

namespace {

using db::ColumnDef;
using db::ColumnType;

constexpr const char* Rebro_Title = "Rebroリンクエラー";
// 512 MiB, the limit handed to the file loader for the archive as a whole; the unpacked entry has
// its own limit.
constexpr std::uintmax_t Rebro_Max_Archive_Bytes = 512u << 20;

// Cuts at the first CR or LF, so a line end after the password does not become part of it. A text
// without a line end is used whole.
std::string First_Line(const std::filesystem::path& file) {
  std::string text = vb::ReadTextFile(file);
  const auto end = text.find_first_of("\r\n");
  if (end != std::string::npos) text.resize(end);
  return text;
}

// Discards instead of closing with zip_close, because the archive is only read and has no changes
// to write back.
struct Zip_Discard {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct Zip_File_Close {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// Compares only the part after the last slash of either kind, so the entry may lie in a folder of
// the archive. The name itself must match exactly.
bool Is_Link_Entry(std::string_view name) {
  const size_t slash = name.find_last_of("/\\");
  return (slash == std::string_view::npos ? name : name.substr(slash + 1)) == Rebro_Entry_Name;
}

// Code 0 in the exception stands for data that cannot be trusted: Rebro_Member_Read then keeps
// nothing but the member's name and number. Empty text is refused here, not read as 0.
double Rebro_Number(const std::string& text) {
  if (text.empty() || !vb::IsNumeric(text)) throw Rebro_Member_Error{0};
  const double v = vb::Val(text);
  if (!std::isfinite(v)) throw Rebro_Member_Error{0};
  return v;
}

// A number such as 40000 is finite but does not fit 16 bits. The conversion error is turned into a
// member refusal, so one bad member does not end the import.
int16_t Rebro_Whole(const std::string& text) {
  const double v = Rebro_Number(text);
  try {
    return vb::CInt(v);
  } catch (const helmcam::Error&) {
    throw Rebro_Member_Error{0};
  }
}

bool Opening_Finite(const Rebro_Opening& o) {
  for (double v : {o.Width, o.Height, o.Diameter, o.X, o.Y, o.Add_W, o.Add_H})
    if (!std::isfinite(v)) return false;
  return true;
}

// A member whose numbers, or the sizes worked out from them, are beyond a double is refused as one the
// reader cannot trust.
void Check_Finite(const Rebro_Data_Type& d) {
  // The whole array is tested, not just the values from the file, because Rebro_SizeAdjust also
  // puts derived sizes into work elements of it.
  for (double v : d.Param)
    if (!std::isfinite(v)) throw Rebro_Member_Error{0};
  for (double v : {d.Ri, d.Ro, d.Haze, d.Board_Thickness})
    if (!std::isfinite(v)) throw Rebro_Member_Error{0};
  for (const Rebro_Opening& op : d.Kaikou)
    if (!Opening_Finite(op)) throw Rebro_Member_Error{0};
}

// The faces of the program by the Rebro face number 1-6, per member code.
int16_t Face_Of(double code, int f) {
  // Indexed by face number less one, with 0 for a face the member does not have. Rebro face 2 is
  // the program's face 4 on a 30001 member, 5 on a 70002 member and none on a 99950103 member.
  static const int16_t duct[] = {1, 4, 3, 2, 0, 0};
  static const int16_t box[] = {1, 5, 6, 2, 3, 4};
  static const int16_t hopper[] = {1, 0, 5, 2, 3, 4};
  // The number comes straight from the file and may be 0 or negative, so the range is tested
  // before it is used as an index.
  if (f < 1 || f > 6) return 0;
  if (code == 30001) return duct[f - 1];
  if (code == 70002 || code == 99950801) return box[f - 1];
  if (code == 99950103) return hopper[f - 1];
  return 0;
}

// Fills d step by step and throws as soon as something cannot be read, so after a refusal d holds
// what was read up to that point. The order of the steps matters: geometry works on the file's own
// method numbers, and the checks work on the mapped ones.
void Read_Member(const std::vector<pugi::xml_node>& groups, const Rebro_Lookups& lookups, Rebro_Data_Type& d) {
  auto children = [&](size_t g) {
    if (g >= groups.size()) throw Rebro_Member_Error{0};
    return Link_Xml_Children(groups[g]);
  };
  // A missing child or attribute refuses the member. An attribute that is present but empty is
  // returned as it is, which the text fields accept and the number fields do not.
  auto value = [](const std::vector<pugi::xml_node>& nodes, size_t c) {
    std::string v;
    if (c >= nodes.size() || !Link_Xml_Attribute(nodes[c], 1, v)) throw Rebro_Member_Error{0};
    return v;
  };
  const std::vector<pugi::xml_node> g0 = children(0), g1 = children(1), g2 = children(2);
  // The name and number are read before anything that can fail on a value, because the list of
  // refused members identifies a member by them.
  d.Keitou_Name = value(g0, 0);
  d.Keitou_No = value(g0, 1);
  d.Zai_Text = value(g1, 1);
  // Ends 1 to 4 come from children 3 to 6 of the group. Element 0 is left at 0 as scratch for the
  // exchanges in Rebro_SizeAdjust.
  for (size_t e = 1; e <= 4; ++e) d.End_Method[e] = Rebro_Whole(value(g1, 2 + e));
  d.Board_Thickness = Rebro_Number(value(g1, 7));
  d.Haze = Rebro_Number(value(g1, 8));
  d.Shape_ID = value(g2, 0);
  d.Form_Code = value(g2, 1);
  d.Katte = value(g2, 2);

  const std::optional<Rebro_ShapeRow> row = lookups.shape(Rebro_Number(d.Shape_ID));
  if (!row) throw Rebro_Member_Error{0, Link_Mapping_Missing(Rebro_LinkDB_Name, "Rebro_形状名", d.Shape_ID)};
  // The result is used as an index into Param without another test, so the range is enforced here:
  // 100.4 becomes 100, and 101 refuses the member.
  auto slot_number = [](double v) {
    if (!std::isfinite(v)) throw Rebro_Member_Error{0};
    const double r = std::nearbyint(v);  // halves to the even number
    if (r < 0 || r > Rebro_Params - 1) throw Rebro_Member_Error{0};
    return static_cast<int>(r);
  };
  // N is held to 100 by the same rule, so the last value read goes to Param[100], the end of the
  // array.
  const int N = slot_number(row->N);
  for (int s = 0; s < RD_Count; ++s) d.Slot[s] = slot_number(row->slot[s]);
  const double end_count = row->End_Count;
  d.Buzai_Code = row->code;
  // A shape whose row has no positive code ends here normally: it is written with that code and no
  // dimensions, and it is not listed as an error. The negated form also catches a code that is not
  // a number.
  if (!(d.Buzai_Code > 0)) return;

  const std::vector<pugi::xml_node> g3 = children(3);
  // Values are stored one element further on, the first in Param[1], because element 0 has to stay
  // 0 for unmapped dimensions.
  for (int k = 0; k < N; ++k) d.Param[static_cast<size_t>(k + 1)] = Link_Lead_Measure(value(g3, static_cast<size_t>(k)));
  // Openings are read only when the member has exactly five groups. Those beyond the eleven the
  // record can hold are ignored.
  if (groups.size() == 5) {
    const std::vector<pugi::xml_node> g4 = children(4);
    for (size_t j = 0; j < g4.size() && j < d.Kaikou.size(); ++j) {
      const std::vector<pugi::xml_node> o = Link_Xml_Children(g4[j]);
      Rebro_Opening& op = d.Kaikou[j];
      // Uses the code from the shape row. Rebro_SizeAdjust may replace that code later, and
      // Face_Of would then no longer find the member's table.
      op.Face = Face_Of(d.Buzai_Code, Rebro_Whole(value(o, 0)));
      const int16_t kind = Rebro_Whole(value(o, 2));
      // The file numbers the kinds the other way round: its 1 is rectangular, stored as 2, and its
      // 2 is round, stored as 1. Allowances count on both sides, so a width of 300 with an
      // allowance of 5 is stored as 310 with Add_W 10. For another kind the sizes stay 0.
      if (kind == 1) {
        op.Kind = 2;
        op.Add_W = 2 * Rebro_Number(value(o, 3));
        op.Add_H = 2 * Rebro_Number(value(o, 4));
        op.X = Rebro_Number(value(o, 5));
        op.Y = Rebro_Number(value(o, 6));
        op.Width = Rebro_Number(value(o, 7)) + op.Add_W;
        op.Height = Rebro_Number(value(o, 8)) + op.Add_H;
      } else if (kind == 2) {
        op.Kind = 1;
        op.Add_W = 2 * Rebro_Number(value(o, 3));
        op.X = Rebro_Number(value(o, 4));
        op.Y = Rebro_Number(value(o, 5));
        op.Diameter = Rebro_Number(value(o, 6)) + op.Add_W;
      }
      // Each number may be finite and their sums not: an opening that large is no opening of a member.
      if (!Opening_Finite(op)) throw Rebro_Member_Error{0};
    }
  }
  Rebro_Haze_Conv(d);
  // Has to run before the methods are mapped, since it chooses some codes by the file's method
  // numbers, and before the rises are set, since it can exchange heights and change the code.
  Rebro_SizeAdjust(d);
  // Methods and material: the ends the shape row names are mapped together, so each needs its row.
  if (end_count == 1 || end_count == 2 || end_count == 3) {
    for (size_t e = 1; e <= static_cast<size_t>(end_count); ++e) {
      const std::optional<int16_t> id = lookups.method(d.End_Method[e]);
      if (!id) throw Rebro_Member_Error{0, Link_Mapping_Missing(Rebro_LinkDB_Name, "Rebro_工法名", vb::CStr(d.End_Method[e]))};
      d.End_Method[e] = *id;
    }
  }
  const double zai = Rebro_Number(d.Zai_Text);
  if (const std::optional<int16_t> id = lookups.material(zai)) d.Zai_ID = *id;
  else if (zai != 0) throw Rebro_Member_Error{0, Link_Mapping_Missing(Rebro_LinkDB_Name, "Rebro_材質", d.Zai_Text)};  // material 0 is "no material", told by its own code

  auto V = [&](Rebro_Dim x) { return d.V(x); };
  const double code = d.Buzai_Code;
  // Two-way members keep the rise of branch B in entry 2 and that of C in entry 1. A 99950703
  // member has a single rise, and its hand decides the entry and which height it is measured
  // against; with neither L nor R no rise is set.
  if (code == 99950701 || code == 99950702) {
    Rebro_Agari_Set2(d, 2, V(RD_HA), V(RD_HB), V(RD_Agari_B));
    Rebro_Agari_Set2(d, 1, V(RD_HA), V(RD_HC), V(RD_Agari_C));
  } else if (code == 99950703) {
    if (d.Katte == "L") Rebro_Agari_Set2(d, 1, V(RD_HA), V(RD_HB), V(RD_Agari_B));
    else if (d.Katte == "R") Rebro_Agari_Set2(d, 2, V(RD_HA), V(RD_HC), V(RD_Agari_B));
  } else {
    Rebro_Agari_Set(d, 1, V(RD_HA), V(RD_HB), V(RD_Agari_B));
  }
  // The sizes as worked out from the member's numbers are checked before the member's own checks, whose
  // refusals keep the member's values, and once more after the last of them has moved its openings.
  Check_Finite(d);
  Rebro_Code_Check(d);
  Rebro_Zai_Check(d);
  // Reads the code afresh: if the checks have just replaced it with a refusal, the openings stay
  // as the file gave them.
  if (d.Buzai_Code == 99950103) Rebro_Kaikou_Adjust(d);
  Check_Finite(d);
}

// A failed query gives the same empty result as an absent row, so the member is refused as lacking
// its mapping row and the import goes on.
std::optional<Rebro_ShapeRow> Rebro_Shape_Row(double id) try {
  db::Recordset rs;
  rs.Open(Rebro_LinkDB_Con, "SELECT Rebro_ID, Rebro形状名, * FROM Rebro_形状名 WHERE Rebro_ID = ?", {db::Value(id)});
  if (rs.Eof()) return std::nullopt;
  // The query names two columns ahead of the star, which moves every table column on by two: the
  // member code, at index 3 in the table, is read at 5, and the first slot, at index 7, is read at
  // 9.
  auto at = [&](int i) { return Link_MappingDB_Number(rs, i); };
  Rebro_ShapeRow row;
  row.code = at(5);
  row.N = at(6);
  row.End_Count = at(7);
  for (int s = 0; s < RD_Count; ++s) row.slot[s] = at(9 + s);
  return row;
} catch (const db::Error&) {
  return std::nullopt;
}

// Also called for refused members. A bare record has all its slots at 0, so every dimension then
// reads 0 and needs no special case. Sizes go through V, which follows slots that were redirected
// to work elements.
void Rebro_Write(const Rebro_Data_Type& d, double row_no) {
  std::vector<std::pair<std::string, db::Value>> c = {
      {"ID", row_no},
      {"Buzai_Code", d.Buzai_Code},
      {"Keitou_Name", d.Keitou_Name},
      {"Keitou_No", Link_Lead_Number(d.Keitou_No)},
      {"Board_Thickness", d.Board_Thickness},
      {"Windward_Shape_Fg1", d.End_Method[1]},
      {"Windward_Shape_Fg2", d.End_Method[2]},
      {"Windward_Shape_Fg3", d.End_Method[3]},
      {"Windward_Shape_Fg4", 0},
      {"Buzai_Fure_Fg1", d.Buzai_Fure_Fg1},
      {"Buzai_Fure_Fg2", 0},
      {"Buzai_Fure_Fg3", 0},
      {"Buzai_Fure_Size1", d.V(RD_Lx)},
      {"Buzai_Fure_Size2", 0},
      {"Buzai_Fure_Size3", 0},
  };
  for (int i = 1; i <= 3; ++i) {
    // The record's rises are taken from entries 1 and 2, so the third pair of columns is always 0.
    // A size is written only together with a flag; without one it is replaced by 0.
    const bool set = i <= 2 && d.Buzai_Agari_Fg[static_cast<size_t>(i)] > 0;
    c.emplace_back("Buzai_Agari_Fg" + std::to_string(i), set ? d.Buzai_Agari_Fg[static_cast<size_t>(i)] : 0);
    c.emplace_back("Buzai_Agari_Size" + std::to_string(i), set ? d.Buzai_Agari_Size[static_cast<size_t>(i)] : 0);
  }
  c.emplace_back("Num", 1);
  c.emplace_back("Haze", d.Haze);
  c.emplace_back("Zai", d.Zai_ID);
  const std::pair<const char*, Rebro_Dim> dims[] = {
      {"WA", RD_WA}, {"WB", RD_WB}, {"WC", RD_WC}, {"HA", RD_HA}, {"HB", RD_HB}, {"HC", RD_HC}, {"La", RD_La},
      {"Lb", RD_Lb}, {"Lc", RD_Lc}, {"L1", RD_L1}, {"L2", RD_L2}, {"L3", RD_L3}, {"L4", RD_L4}, {"Lx", RD_Lx},
      {"Ly", RD_Ly}, {"LX1", RD_LX1}, {"LY1", RD_LY1}, {"NA", RD_NA}, {"Nb", RD_Nb}};
  for (const auto& [name, dim] : dims) c.emplace_back(name, d.V(dim));
  c.emplace_back("Ri", d.Ri);
  c.emplace_back("Ro", d.Ro);
  const std::pair<const char*, Rebro_Dim> radii[] = {{"R1", RD_R1}, {"R2", RD_R2}, {"R3", RD_R3}, {"R4", RD_R4},
                                                      {"ra", RD_ra}};
  for (const auto& [name, dim] : radii) c.emplace_back(name, d.V(dim));
  c.emplace_back("ra1", 0);
  // The opening columns are filled only under this setting. Nine openings are written at most, and
  // the first one with neither width nor diameter ends the list, so the openings after a gap are
  // left out.
  if (CADLink_Settings.CAD設定3 == 0) {
    static const db::TableDef def = LinkBuzai_Def();
    for (int n = 1; n <= 9; ++n) {
      const Rebro_Opening& o = d.Kaikou[static_cast<size_t>(n - 1)];
      if (o.Width == 0 && o.Diameter == 0) break;
      // Each opening takes four columns in the first block and three in the second: for n = 3 they
      // start 8 and 6 columns past the block starts.
      const size_t i = static_cast<size_t>(LinkBuzai_OpenInfo_Pos + 4 * (n - 1));
      const size_t s = static_cast<size_t>(LinkBuzai_OpenSize_Pos + 3 * (n - 1));
      // The kind column holds the kind's digit as text, as the other readers write it.
      c.emplace_back(def.columns[i].name, std::to_string(o.Kind));
      // A round opening uses only the last of the three size columns, a rectangular one the first
      // two; the rest are set to 0 explicitly.
      if (o.Kind == 1) {
        c.emplace_back(def.columns[i + 1].name, 0);
        c.emplace_back(def.columns[i + 2].name, 0);
        c.emplace_back(def.columns[i + 3].name, o.Diameter);
      } else if (o.Kind == 2) {
        c.emplace_back(def.columns[i + 1].name, o.Width);
        c.emplace_back(def.columns[i + 2].name, o.Height);
        c.emplace_back(def.columns[i + 3].name, 0);
      }
      c.emplace_back(def.columns[s].name, o.Face);
      c.emplace_back(def.columns[s + 1].name, o.X);
      c.emplace_back(def.columns[s + 2].name, o.Y);
    }
  }
  LinkBuzai_AddValues(c);
}

}  // namespace

// A password file that cannot be found or read is not reported here. If the entry does need a
// password, the trouble shows when Rebro_Archive_Entry opens it.
std::string Rebro_ZipPassword() {
  // The home folder's copy, made from the installation's at the first use like every shipped file.
  try {
    const std::filesystem::path file = Shipped_File_At_Home(Rebro_Password_File);
    if (!file.empty()) return First_Line(file);
  } catch (const vb::FileError&) {
  }
  return {};
}

bool Rebro_Archive_Entry(std::string_view archive, const std::string& password, std::string& xml,
                         std::string& error) {
  zip_error_t ze;
  zip_error_init(&ze);
  // The 0 leaves the buffer with the caller: libzip reads straight from it, so archive must stay
  // alive and unchanged until the zip handle is gone.
  zip_source_t* src = zip_source_buffer_create(archive.data(), archive.size(), 0, &ze);
  if (src == nullptr) {
    error = "リンクファイルを開けません。";
    zip_error_fini(&ze);
    return false;
  }
  // On success the zip handle takes over src and frees it. On failure src still belongs to this
  // function, which is why only the branch below frees it.
  std::unique_ptr<zip_t, Zip_Discard> zip(zip_open_from_source(src, ZIP_RDONLY, &ze));
  if (!zip) {
    zip_source_free(src);
    zip_error_fini(&ze);
    error = "Rebroリンクファイル（zip形式）ではありません。";
    return false;
  }
  zip_error_fini(&ze);
  const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
  zip_int64_t found = -1;
  // The first matching entry wins. Raw names are asked for so that libzip does not convert their
  // encoding before the comparison.
  for (zip_int64_t i = 0; i < count && found < 0; ++i) {
    const char* name = zip_get_name(zip.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
    if (name != nullptr && Is_Link_Entry(name)) found = i;
  }
  if (found < 0) {
    error = std::string("リンクファイルに") + Rebro_Entry_Name + "がありません。";
    return false;
  }
  zip_stat_t st;
  zip_stat_init(&st);
  // libzip fills in only what it knows, so the declared size may be used only when its valid bit
  // is set.
  if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(found), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
    error = "リンクファイルが壊れています。";
    return false;
  }
  if (st.size > Rebro_Max_Entry_Bytes) {
    error = "リンクファイルの内容が大きすぎます。";
    return false;
  }
  // A method the library cannot undo is refused before the entry is opened: the library's own refusal
  // of it leaves the reading chain it had begun behind.
  if (((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && zip_encryption_method_supported(st.encryption_method, 0) == 0) ||
      ((st.valid & ZIP_STAT_COMP_METHOD) && zip_compression_method_supported(st.comp_method, 0) == 0)) {
    error = "リンクファイルを展開できません。";
    return false;
  }
  // Declared after zip, so it is destroyed first and the entry is closed before its archive is
  // discarded.
  std::unique_ptr<zip_file_t, Zip_File_Close> file(
      zip_fopen_index_encrypted(zip.get(), static_cast<zip_uint64_t>(found), 0, password.c_str()));
  if (!file) {
    const int code = zip_error_code_zip(zip_get_error(zip.get()));
    error = code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_NOPASSWD ? "リンクファイルのパスワードが違います。"
                                                                  : "リンクファイルを展開できません。";
    return false;
  }
  // The entry is read as it comes, block by block, never sized by the size it declares: an archive of a
  // few bytes that declares a huge entry costs only what it really holds. One byte more than declared is
  // asked for, so an entry that holds more than it declared is refused.
  const size_t wanted = static_cast<size_t>(st.size) + 1;
  std::string block(std::size_t{64} << 10, '\0');
  xml.clear();
  for (;;) {
    // The amount asked for never drops to 0, because the loop ends as soon as xml reaches wanted;
    // a result of 0 therefore means the end of the entry.
    const zip_int64_t n = zip_fread(file.get(), block.data(), std::min(block.size(), wanted - xml.size()));
    if (n < 0) {
      const int code = zip_error_code_zip(zip_file_get_error(file.get()));
      // With the traditional zip encryption some wrong passwords pass the test at opening and are
      // noticed only when the checksum of the unpacked data fails, so a CRC error is reported as a
      // wrong password too.
      error = code == ZIP_ER_CRC || code == ZIP_ER_WRONGPASSWD ? "リンクファイルのパスワードが違います。"
                                                              : "リンクファイルを展開できません。";
      xml.clear();
      return false;
    }
    if (n == 0) break;
    xml.append(block.data(), static_cast<size_t>(n));
    if (xml.size() == wanted) break;
  }
  // Catches both directions: for a declared size of 1000, 999 bytes is too short, and 1001, where
  // reading stops, is too long.
  if (xml.size() != st.size) {
    error = "リンクファイルが壊れています。";
    xml.clear();
    return false;
  }
  return true;
}

// Returns false for a refused member but always leaves d fit for Rebro_Write. Only
// Rebro_Member_Error is handled here; other exceptions pass through to the caller.
bool Rebro_Member_Read(const std::vector<pugi::xml_node>& groups, const Rebro_Lookups& lookups, Rebro_Data_Type& d,
                       std::string* reason) {
  d = {};
  try {
    Read_Member(groups, lookups, d);
    return true;
  } catch (const Rebro_Member_Error& e) {
    if (reason) *reason = e.reason;
    // A refusal with a code keeps the values read so far under that code. Without one they cannot
    // be trusted, and a fresh record with just the name and number takes their place.
    if (e.code != 0) {
      d.Buzai_Code = e.code;
    } else {
      Rebro_Data_Type bare;
      bare.Keitou_Name = d.Keitou_Name;
      bare.Keitou_No = d.Keitou_No;
      d = bare;
    }
    return false;
  }
}

std::filesystem::path Rebro_LinkDB_Path() { return vb::HomeFolder() / Rebro_LinkDB_Name; }

std::vector<db::TableDef> Rebro_LinkDB_Defs() {
  // Rebro_形状名 is read by position: Rebro_ID, Rebro形状名, then the row's own columns, so the member
  // code is the table's fourth column and the slot numbers start at its eighth.
  db::TableDef shape{"Rebro_形状名",
                     {ColumnDef("Rebro_ID", ColumnType::Double), ColumnDef("Rebro形状名", ColumnType::Text),
                      ColumnDef("備考", ColumnType::Text), ColumnDef("部材コード", ColumnType::Double),
                      ColumnDef("値数", ColumnType::Long), ColumnDef("端部数", ColumnType::Long),
                      ColumnDef("予備", ColumnType::Long)}};
  // The order must follow Rebro_Dim entry by entry, because Rebro_Shape_Row reads the slots by
  // position. The numbered spares show the match: 予備28 is entry 19 counted from 0, read at 9 + 19
  // = 28.
  const char* slots[] = {"WA位置", "HA位置", "LA位置", "WB位置", "HB位置", "LB位置", "WC位置", "HC位置",
                         "LC位置", "LX位置", "LY位置", "LX1位置", "LY1位置", "R1位置", "R2位置", "R3位置",
                         "R4位置", "NA位置", "NB位置", "予備28", "立上りB位置", "立上りC位置", "角度位置",
                         "角度2位置", "L1位置", "L2位置", "L3位置", "L4位置", "予備37", "予備38"};
  for (const char* s : slots) shape.columns.emplace_back(s, ColumnType::Double);
  return {
      shape,
      {"Rebro_工法名", {ColumnDef("Rebro_ID", ColumnType::Double), ColumnDef("MRX6_工法名", ColumnType::Text),
                        ColumnDef("工法ID", ColumnType::Long)}},
      {"Rebro_材質", {ColumnDef("RebroID", ColumnType::Double), ColumnDef("MRX6_材質", ColumnType::Text),
                      ColumnDef("材質ID", ColumnType::Long)}},
  };
}

void Rebro_LinkDB_OpenClose(const std::string& mode) {
  if (mode == "Open") {
    Link_MappingDB_Open(Rebro_LinkDB_Con, Rebro_LinkDB_Path(), Rebro_LinkDB_Defs());
  } else if (mode == "Close") {
    Rebro_LinkDB_Con.Close();
  }
}

void Rebro_Read() {
  CADLink_Soft = "Revit";
  CADLink_RebroFlag = "Rebro";
  // Everything that can fail with the file is done before LINKBUZAI is touched, so the rows of the last
  // import stay when the archive cannot be read.
  std::string archive, xml, error;
  if (!Link_Load_File(CADLink_FileName, Rebro_Max_Archive_Bytes, "リンクファイル", Rebro_Title, archive)) return;
  if (!Rebro_Archive_Entry(archive, Rebro_ZipPassword(), xml, error)) {
    vb::MsgBox(error, vb::vbOKOnly, Rebro_Title);
    return;
  }
  archive.clear();
  pugi::xml_document doc;
  bool wrong_encoding = false;
  if (!Link_Xml_Parse(xml, doc, error, wrong_encoding)) {
    vb::MsgBox(wrong_encoding ? Link_Encoding_Message(CADLink_FileName, error)
                              : "リンクファイルのXMLの形式が正しくありません。" + error,
               vb::vbOKOnly, Rebro_Title);
    return;
  }
  const pugi::xml_node root = Link_Xml_Find(doc, "root");
  if (!root) {
    vb::MsgBox("Rebro対応xmlファイルではありません", vb::vbOKOnly, Rebro_Title);
    return;
  }
  Rebro_LinkDB_OpenClose("Open");
  // Returning here still leaves the rows of the last import alone, because LINKBUZAI is opened
  // only after the mapping database.
  if (!Rebro_LinkDB_Con.IsOpen()) {
    vb::MsgBox(std::string(Rebro_LinkDB_Name) + "を開けません。", vb::vbOKOnly, "ファイルエラー");
    return;
  }
  LinkBuzai_OpenClose("OPEN");
  // The mapping connection is a global and would stay open after the return, so it is closed here
  // first.
  if (!BuzaiDB_Open) {
    Rebro_LinkDB_OpenClose("Close");
    return;
  }
  CADLink_ErrClear();
  // The lookups are handed over as functions, so reading a member does not itself depend on a
  // database. These run their queries on the open mapping connection.
  const Rebro_Lookups lookups{
      Rebro_Shape_Row,
      [](double id) { return Link_MappingDB_Id(Rebro_LinkDB_Con, "SELECT 工法ID FROM Rebro_工法名 WHERE Rebro_ID = ?", id); },
      [](double id) { return Link_MappingDB_Id(Rebro_LinkDB_Con, "SELECT 材質ID FROM Rebro_材質 WHERE RebroID = ?", id); }};
  double row_no = 1;
  for (const pugi::xml_node& node : Link_Xml_Children(root)) {
    // Compares the name without its namespace prefix; children of the root with another name are
    // skipped and use up no row number.
    if (Link_Xml_LocalName(node) != "Parts") continue;
    Rebro_Data_Type d;
    std::string reason;
    if (!Rebro_Member_Read(Link_Xml_Children(node), lookups, d, &reason))
      CADLink_ErrAdd("不可　転送不可 データ異常" + (reason.empty() ? "" : " " + reason) + "  " + d.Keitou_Name + "  " +
                     d.Keitou_No);
    // Written whether or not the member was accepted, so row numbers run without gaps and each
    // refused member keeps its place among the rows.
    Rebro_Write(d, row_no);
    row_no += 1;
  }
  Rebro_LinkDB_OpenClose("Close");
  LinkBuzai_OpenClose("CLOSE");
  // Shown after both databases are closed, so neither is held open while the user reads the list.
  // The display function may be unset, hence the second test.
  if (!CADLink_ErrList.empty() && CADLink_ShowErrList) CADLink_ShowErrList();
}

void Reset_Rebro_Read_State() { Rebro_LinkDB_Con.Close(); }

}  // namespace mrx6
