#include "mrx6/entry/item_settings_load.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/shell/entry_item.h"
#include "mrx6/shell/spec_refresh.h"
#include "platform/text/vb_number.h"
#include "platform/db/recordset.h"

namespace mrx6 {

namespace {

// The opening shapes by 開口形状ID 1-5.
constexpr const char* Kaikou_Shapes[] = {"四角", "丸", "ｵｰﾊﾞﾙ", "ｵｰﾊﾞﾙ横指定", "ｵｰﾊﾞﾙ縦指定"};

// The openings rows of every item of the current job at once, read when a job's items are loaded one
// after another, as the settings rows below: most items have no opening, and a job's development then
// asks the table once instead of once an item. Good while the database keeps its stamp.
// The rows of one table for every item of the current job (or of the span of loads) at once, and the
// state they were read in: good while the job and the database's stamp stay, and the span too.
struct Job_Rows_Kept {
  bool built = false;
  double job = 0;
  db::DataStamp stamp;
  std::optional<Item_Id_Span> span;
  db::Recordset rows;

  bool Good(const db::DataStamp& now, double current_job) const {
    return built && stamp == now && job == current_job && span == Loads_Ahead_Span;
  }
  // The rows read whole are good from now on.
  void Keep(const db::DataStamp& now, double current_job) {
    built = true;
    job = current_job;
    stamp = now;
    span = Loads_Ahead_Span;
  }
  void Clear_Rows() {
    built = false;
    job = 0;
    stamp = {};
    span.reset();
    if (rows.IsOpen()) rows.Close();
  }
  // The ids of the job's items the loads take, as a query, and its parameters.
  static std::string Job_Items(std::vector<db::Value>& params, double current_job) {
    params = {current_job};
    if (Loads_Ahead_Span) params.insert(params.end(), {Loads_Ahead_Span->low, Loads_Ahead_Span->high});
    return std::string("SELECT 入力ＩＤ FROM Data_角_単体設定 WHERE ﾃﾞｰﾀＩＤ = ?") +
           (Loads_Ahead_Span ? " AND 入力ＩＤ BETWEEN ? AND ?" : "");
  }
  // Reads the table's rows of the job's items, `after` ending the query, and gives the place of the
  // column `key` holding the item id.
  int Read(double current_job, const char* table, const char* key, const char* after) {
    std::vector<db::Value> params;
    const std::string items = Job_Items(params, current_job);
    rows.Open(Data_Con, std::string("SELECT * FROM ") + table + " WHERE " + key + " IN (" + items + ")" + after, params);
    const std::string name = rows[key].Name();
    int place = 0;
    while (rows.FieldName(place) != name) ++place;
    return place;
  }
};

struct Openings_Ahead : Job_Rows_Kept {
  std::unordered_map<double, std::vector<int64_t>> at;  // item id -> its rows' positions, in read order

  void Clear() {
    Clear_Rows();
    at.clear();
  }
};
Openings_Ahead Openings_Read;
Load_Run Last_Openings_Load;

void Openings_Build(const db::DataStamp& stamp, double job) {
  Openings_Read.Clear();
  // Every item of the job has its place, its openings or none: an item not there is another job's.
  std::vector<db::Value> params;
  db::Recordset items;
  for (items.Open(Data_Con, Job_Rows_Kept::Job_Items(params, job), params); !items.Eof(); items.MoveNext())
    Openings_Read.at[items[0].AsDouble(0)];
  // In the order of storing, as the item's own query gives them.
  const int key_place = Openings_Read.Read(job, "Data_角_開口", "入力ＩＤ", " ORDER BY rowid");
  for (int64_t k = 0; !Openings_Read.rows.Eof(); Openings_Read.rows.MoveNext(), ++k)
    Openings_Read.at[Openings_Read.rows[key_place].AsDouble(0)].push_back(k);
  Openings_Read.Keep(stamp, job);
}

// One stored opening into the first free slot of its face.
void Take_Opening(db::Recordset& rs) {
  const int16_t face = rs[1].AsInt16(0);
  if (face < 1 || face > 7) return;
  auto& on_face = Kaikou_List[face];
  Kaikou_Rec* slot = nullptr;
  for (Kaikou_Rec& k : on_face)
    if (k.Men <= 0) {
      slot = &k;
      break;
    }
  if (slot == nullptr) return;  // a face holds ten openings
  Kaikou_Rec& k = *slot;
  k.Men = face;
  k.X = rs[2].AsDouble(0);
  k.Y = rs[3].AsDouble(0);
  k.X2 = rs[4].AsDouble(0);
  k.Y2 = rs[5].AsDouble(0);
  k.Keijyou_ID = rs[6].AsInt16(0);
  k.Keijyou = k.Keijyou_ID >= 1 && k.Keijyou_ID <= 5 ? Kaikou_Shapes[k.Keijyou_ID - 1] : "";
  k.W = rs[7].AsDouble(0);
  k.H = rs[8].AsDouble(0);
  if (rs[10].IsNull()) {
    k.Kijyun = 1;
    k.Kiten = 1;
  } else {
    k.Kijyun = rs[10].AsInt16();
    k.Kiten = rs[11].AsInt16(0);
  }
}

}  // namespace

void Kaikou_Load(double& id) {
  Kaikou_Rows_New();
  Kaikou_List_Erase();
  const db::DataStamp stamp = Data_Con.Stamp();
  const double job = Bukken_ID;
  bool ahead = Openings_Read.Good(stamp, job);
  if (Last_Openings_Load.Next(stamp, job) && !ahead) {
    Openings_Build(stamp, job);
    ahead = true;
  }
  // An item of the job is in the rows read ahead, with all its openings or none; another job's item is
  // read by its own query.
  if (ahead) {
    if (const auto it = Openings_Read.at.find(id); it != Openings_Read.at.end()) {
      for (const int64_t k : it->second) {
        Openings_Read.rows.MoveTo(k);
        Take_Opening(Openings_Read.rows);
      }
      return;
    }
  }
  db::Recordset rs;
  rs.Open(Data_Con, "SELECT * FROM Data_角_開口 WHERE 入力ＩＤ = ?", {id});
  for (; !rs.Eof(); rs.MoveNext()) Take_Opening(rs);
}

namespace {

// The columns of a settings row the load reads, and their names.
enum Setting_Column : int {
  C_FG_W1, C_FG_W2, C_FG_W3, C_FG_W4, C_Back_W1, C_Back_W2, C_Back_W3, C_Back_W4,
  C_Haze_S, C_Haze_W, C_UchiHaze_S, C_UchiHaze_W, C_Mimi_S, C_Mimi_W, C_FGCut_S, C_FGCut_W,
  C_TumaBun, C_TumaHaze_S, C_TumaHaze_W, C_Rakka, C_BoxHaze_S, C_BoxHaze_W, C_Tunagi_S, C_Tunagi_W,
  C_Tyoku_W1, C_Tyoku_W2, C_Tyoku_W3, C_Tyoku_W4, C_Teisyaku, C_Kigu,
  C_BoxHaze_S2, C_BoxHaze_W2, C_Tunagi_S2, C_Tunagi_W2, C_BoxItatori,
  C_KakuMaru_Itatori, C_KakuMaru_S, C_KakuMaru_W, C_KakuMaru_Arc, C_KakuMaru_Nipple, C_KakuMaru_Bore,
  C_KakuMaru_Overlap, C_KakuMaru_Hosei, C_Hopper2Mai,
  Setting_Column_Count
};
constexpr const char* Setting_Column_Names[Setting_Column_Count] = {
    "FGｼﾛ_W1", "FGｼﾛ_W2", "FGｼﾛ_W3", "FGｼﾛ_W4", "FG返しｼﾛ_W1", "FG返しｼﾛ_W2", "FG返しｼﾛ_W3", "FG返しｼﾛ_W4",
    "ﾊｾﾞｼﾛ_S", "ﾊｾﾞｼﾛ_W", "内ﾊｾﾞｼﾛ_S", "内ﾊｾﾞｼﾛ_W", "ﾐﾐ設定_S", "ﾐﾐ設定_W", "FGｶｯﾄ_S", "FGｶｯﾄ_W",
    "ﾂﾏ板分割数", "ﾂﾏ板ﾊｾﾞｼﾛ_S", "ﾂﾏ板ﾊｾﾞｼﾛ_W", "落下防止ﾊｾﾞ", "ﾎﾞｯｸｽﾊｾﾞｼﾛ_S", "ﾎﾞｯｸｽﾊｾﾞｼﾛ_W", "繋ぎﾊｾﾞｼﾛ_S", "繋ぎﾊｾﾞｼﾛ_W",
    "直寸法_W1", "直寸法_W2", "直寸法_W3", "直寸法_W4", "定尺板取り", "器具短管板取種類",
    "ﾎﾞｯｸｽﾊｾﾞｼﾛ_S_2", "ﾎﾞｯｸｽﾊｾﾞｼﾛ_W_2", "繋ぎﾊｾﾞｼﾛ_S_2", "繋ぎﾊｾﾞｼﾛ_W_2", "ボックス板取種類",
    "角丸板取種類", "角丸ﾊｾﾞｼﾛ_S", "角丸ﾊｾﾞｼﾛ_W", "角丸円弧ﾊｾﾞ", "角丸ﾆｯﾌﾟﾙｼﾛ", "角丸口径ﾏｲﾅｽ寸法",
    "角丸ﾆｯﾌﾟﾙ重ねｼﾛ", "角丸ﾆｯﾌﾟﾙ補正", "ホッパー2枚取パターン",
};

// Where each column stands in a record set of settings rows, -1 for a column the database lacks (an
// older one): the names are matched once per record set, not once per item.
using Column_Places = std::array<int, Setting_Column_Count>;
Column_Places Places_Of(db::Recordset& rs) {
  Column_Places places{};
  for (int c = 0; c < Setting_Column_Count; ++c) {
    places[static_cast<std::size_t>(c)] = -1;
    if (!rs.HasField(Setting_Column_Names[c])) continue;
    const std::string stored = rs[Setting_Column_Names[c]].Name();
    for (int i = 0; i < rs.FieldCount(); ++i)
      if (rs.FieldName(i) == stored) {
        places[static_cast<std::size_t>(c)] = i;
        break;
      }
  }
  return places;
}

// The current row of a record set of settings rows, its columns found by place.
struct Stored_Settings_Row {
  db::Recordset& rs;
  const Column_Places& places;
};

// Reads one column into a setting. Each column stands alone: a database without it (an older one), an
// empty value or a value that does not convert leaves the setting as it was, and the next column is read.
void Take(const Stored_Settings_Row& row, Setting_Column column, const std::function<void(const db::Field&)>& set) {
  const int place = row.places[static_cast<std::size_t>(column)];
  if (place < 0) return;
  const db::Field f = row.rs[place];
  if (f.IsNull()) return;
  try {
    set(f);
  } catch (const db::Error&) {
    // the stored value is no value of the setting's kind
  }
}
void Take(const Stored_Settings_Row& row, Setting_Column column, double& v) {
  Take(row, column, [&v](const db::Field& f) { v = f.AsDouble(); });
}
void Take(const Stored_Settings_Row& row, Setting_Column column, int16_t& v) {
  Take(row, column, [&v](const db::Field& f) { v = f.AsInt16(); });
}

// The settings rows of every item of the current job at once, read when a job's items are loaded one
// after another (a second load finds the job database as the first left it): a job's development reads
// the table once instead of once an item. Good while the database keeps its stamp; an item it lacks
// (another job's, one without a row or one with more than one) is read by its own query.
struct Settings_Ahead : Job_Rows_Kept {
  Column_Places places{};
  std::unordered_map<double, int64_t> at;  // item id -> row position, -1 when repeated

  void Clear() {
    Clear_Rows();
    at.clear();
  }
};
Settings_Ahead Ahead;
Load_Run Last_Settings_Load;

void Ahead_Build(const db::DataStamp& stamp, double job) {
  Ahead.Clear();
  const int key_place = Ahead.Read(job, "Data_角_展開設定", "入力ID", "");
  Ahead.places = Places_Of(Ahead.rows);
  for (int64_t k = 0; !Ahead.rows.Eof(); Ahead.rows.MoveNext(), ++k) {
    const auto [it, fresh] = Ahead.at.emplace(Ahead.rows[key_place].AsDouble(0), k);
    if (!fresh) it->second = -1;
  }
  Ahead.Keep(stamp, job);
}

void Apply_Settings(const Stored_Settings_Row& rs) {
  for (int n = 1; n <= 4; ++n) Take(rs, static_cast<Setting_Column>(C_FG_W1 + n - 1), FG_Siro[n].FG_W);
  for (int n = 1; n <= 4; ++n) Take(rs, static_cast<Setting_Column>(C_Back_W1 + n - 1), FG_Siro[n].FG_Kaesi);
  Take(rs, C_Haze_S, HazeSiro_S);
  Take(rs, C_Haze_W, HazeSiro_W);
  Take(rs, C_UchiHaze_S, UchiHazeSiro_S);
  Take(rs, C_UchiHaze_W, UchiHazeSiro_W);
  Take(rs, C_Mimi_S, Mimi_Set[1]);
  Take(rs, C_Mimi_W, Mimi_Set[2]);
  Take(rs, C_FGCut_S, FG_Cut[1]);
  Take(rs, C_FGCut_W, FG_Cut[2]);
  Take(rs, C_TumaBun, TumaIta_Bunkatu);
  Take(rs, C_TumaHaze_S, TumaHazeSiro_S);
  Take(rs, C_TumaHaze_W, TumaHazeSiro_W);
  Take(rs, C_Rakka, [](const db::Field& f) { Rakka_Haze = f.AsBool() ? -1 : 0; });
  Take(rs, C_BoxHaze_S, BoxHazeSiro_S);
  Take(rs, C_BoxHaze_W, BoxHazeSiro_W);
  Take(rs, C_Tunagi_S, TunagiHazeSiro_S);
  Take(rs, C_Tunagi_W, TunagiHazeSiro_W);
  Take(rs, C_Tyoku_W1, TyokuSun_W1);
  Take(rs, C_Tyoku_W2, TyokuSun_W2);
  Take(rs, C_Tyoku_W3, TyokuSun_W3);
  Take(rs, C_Tyoku_W4, TyokuSun_W4);
  // The column holds the plate division of the one-stroke round elbow as well: both read it.
  Take(rs, C_Teisyaku, [](const db::Field& f) { Teisyaku_Itadori = Maru_Bun = f.AsInt16(); });
  Take(rs, C_Kigu, [](const db::Field& f) { Kigu_Itadori = Jingasa_Itadori = f.AsInt16(); });
  // The second copies of the box and joining seam allowances win when the database has them.
  bool second = false;
  Take(rs, C_BoxHaze_S2, [&second](const db::Field&) { second = true; });
  if (second) {
    Take(rs, C_BoxHaze_S2, BoxHazeSiro_S);
    Take(rs, C_BoxHaze_W2, BoxHazeSiro_W);
    Take(rs, C_Tunagi_S2, TunagiHazeSiro_S);
    Take(rs, C_Tunagi_W2, TunagiHazeSiro_W);
  }
  Take(rs, C_BoxItatori, [](const db::Field& f) { Box_ItaTori = BLBox_Itadori = f.AsInt16(); });
  // No square-to-round takes no plate at all: an empty, zero or unreadable kind is one plate.
  KakuMaru_Set.Itadori = 0;
  Take(rs, C_KakuMaru_Itatori, [](const db::Field& f) {
    if (vb::Val(f.AsString()) != 0) KakuMaru_Set.Itadori = f.AsInt16();
  });
  Take(rs, C_KakuMaru_S, KakuMaru_Set.Haze_S);
  Take(rs, C_KakuMaru_W, KakuMaru_Set.Haze_W);
  Take(rs, C_KakuMaru_Arc, KakuMaru_Set.Arc_Haze);
  Take(rs, C_KakuMaru_Nipple, KakuMaru_Set.Nipple_Siro);
  Take(rs, C_KakuMaru_Bore, KakuMaru_Set.Bore_Minus);
  Take(rs, C_KakuMaru_Overlap, KakuMaru_Set.Nipple_Overlap);
  Take(rs, C_KakuMaru_Hosei, KakuMaru_Set.Nipple_Hosei);
  Take(rs, C_Hopper2Mai, Hopper2Mai_Pattern);
}

}  // namespace

namespace {

// The settings row of item `id` of shape `shape`, whose ends are joined with `joints` (stored names, end
// 1 first); `classify` classifies the item afresh where it has none.
void Settings_Load(double id, const std::string& shape, const std::array<std::string, 4>& joints,
                   const std::function<void()>& classify) {
  const db::DataStamp stamp = Data_Con.Stamp();
  const double job = Bukken_ID;
  bool ahead = Ahead.Good(stamp, job);
  if (Last_Settings_Load.Next(stamp, job) && !ahead) {
    Ahead_Build(stamp, job);
    ahead = true;
  }
  // The item's row: in the job's rows read ahead when they hold it once, else read by its own query.
  db::Recordset own;
  Column_Places own_places{};
  std::optional<Stored_Settings_Row> found;
  if (ahead) {
    if (const auto it = Ahead.at.find(id); it != Ahead.at.end() && it->second >= 0) {
      Ahead.rows.MoveTo(it->second);
      found.emplace(Stored_Settings_Row{Ahead.rows, Ahead.places});
    }
  }
  if (!found) {
    own.Open(Data_Con, "SELECT * FROM Data_角_展開設定 WHERE 入力ID = ?", {id});
    if (!own.Eof()) {
      own_places = Places_Of(own);
      found.emplace(Stored_Settings_Row{own, own_places});
    }
  }
  if (!found) {
    // An item stored without its settings row (or whose row was lost) must not be developed with the
    // previous item's margins and plate takings: it is classified afresh from what the form now shows.
    Item_Development_Values_Clear();
    classify();
  } else {
    Apply_Settings(*found);
    // A ﾒｯﾂ end stores its set-back as its return margin, which the development writes there once it has
    // developed the end; it develops from the set-back the classification gives and no return margin, as
    // when the item was registered. Taken back as a return margin it was booked again: the item loaded
    // and registered again stored a smaller plasma area than it had.
    for (std::size_t end = 1; end <= joints.size(); ++end)
      if (joints[end - 1] == Stored_Metz) FG_Siro[end].FG_Kaesi = 0;
  }
  if (KakuMaru_Set.Itadori == 0) KakuMaru_Set.Itadori = 1;
  HazeSiro_S_Org = HazeSiro_S;
  HazeSiro_W_Org = HazeSiro_W;
  UchiHazeSiro_S_Org = UchiHazeSiro_S;
  UchiHazeSiro_W_Org = UchiHazeSiro_W;
  // Read back from the column the settings row stores it in: the T and Y pipes' seam margin in the seam
  // width S, any other shape's in the return margin W4.
  if (Family_Rows_Of(shape).setting_row.seam_margin_column) Maru_Haze_TY = HazeSiro_S;
  else if (found) Take(*found, C_Back_W4, Maru_Haze_TY);
}

}  // namespace

namespace {
std::array<std::string, 4> Joints_Of(const Item& item) {
  std::array<std::string, 4> out;
  for (std::size_t end = 0; end < out.size(); ++end) out[end] = item.ends[end].joint;
  return out;
}
}  // namespace

void TenkaiSetting_Load(double& id) {
  Settings_Load(id, Shape_Name, Joints_Of(Item_Of_Entry_Form(*Input_F)), Classify_Entry_Item);
}

void TenkaiSetting_Load(double id, const Item& item) {
  Settings_Load(id, item.shape, Joints_Of(item), [&item] {
    if (Kei_Classify) Kei_Classify(item);
  });
}

void Reset_Item_Settings_Load_State() {
  Ahead.Clear();
  Last_Settings_Load.Reset();
  Openings_Read.Clear();
  Last_Openings_Load.Reset();
}

}  // namespace mrx6
