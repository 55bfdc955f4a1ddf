/*
 * Turns the registered item into rows of its detail tables: callers pass sizes, resolved ids, the
 * item or its steel list, while area, openings and the CAD top/bottom settings come from module
 * state. The Save forms supply Data_Con and Nyuryoku_ID, so the header row must have set that id
 * before they run. Both top/bottom paths fill one intermediate record and share a single store
 * routine. No transaction is opened here, so a thrown lookup leaves the undoing to the caller's
 * rollback.
 */
#include "mrx6/entry/item_rows.h"

#include <array>
#include <string>

#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/entry/spec_id_resolve.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/area_caption.h"
#include "mrx6/sketch/lang_spec.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/db/recordset.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// Trailing blanks are cut first, so a padded name finds the same id as the bare one.
int16_t Tenchi_ID(const std::string& name) {
  return Item_Spec_ID("[Spec_天平地平]", "天地ＩＤ", "天地名称", vb::RTrim(name));
}

// The row of one item's top/bottom settings: per end whether it has a setting, its id and value, and the
// offsets of the four ends.
struct Tenchi_Values_Row {
  // False leaves both the id and value columns of that end unwritten; the offsets below are stored
  // regardless.
  std::array<bool, 4> set{};
  std::array<int16_t, 4> id{};
  std::array<double, 4> value{};
  std::array<double, 4> top{}, bottom{};
};

void Tenchi_Store(db::Connection& con, double key, const Tenchi_Values_Row& t) {
  db::Recordset rs;
  rs.OpenTableToAdd(con, "Data_角_天平地平");
  rs.AddNew();
  rs[0] = key;
  // End 3 (e = 2), for example, puts its id at position 5 and its value at position 6.
  for (int e = 0; e < 4; ++e) {
    if (!t.set[e]) continue;  // an end without a setting keeps the table's default
    rs[Tenchi_Row_Setting(e + 1)] = t.id[e];
    rs[Tenchi_Row_Setting(e + 1) + 1] = t.value[e];
  }
  // Only three ends fit this pattern: 9 + 3 would already be position 12, the first bottom offset,
  // so the fourth end is stored by name.
  for (int e = 0; e < 3; ++e) {
    rs[9 + e] = t.top[e];
    rs[12 + e] = t.bottom[e];
  }
  rs["天板UP（4）"] = t.top[3];
  rs["地板UP（4）"] = t.bottom[3];
  rs.Update();
  rs.Close();
}

}  // namespace

void Size_Row_Write(db::Connection& con, double id, const Item_Size& sizes) {
  db::Recordset rs;
  rs.OpenTableToAdd(con, "Data_角_ｻｲｽﾞ");
  rs.AddNew();
  rs[0] = id;
  // Position 0 is the key, hence p - 1: p = 3 takes the third entry, L1, and so stores slot 12,
  // not slot 2.
  for (int p = 1; p <= 51; ++p) rs[p] = sizes[Size_Row_Columns[p - 1].slot];
  rs["Sita2"] = sizes[39];
  rs.Update();
  rs.Close();
}

void Setu_Row_Write(db::Connection& con, double id, const Spec_ID_Set& ids) {
  db::Recordset rs;
  rs.OpenTableToAdd(con, "Data_角_接続口");
  rs.AddNew();
  rs[0] = id;
  // The ids are indexed from 0 but positions count ends from 1: e = 2 is end 3 and fills positions
  // 9 to 12.
  for (int e = 0; e < 4; ++e) {
    const Kuti_ID_Rec& k = ids.Kuti_IDs[static_cast<std::size_t>(e)];
    rs[Setu_Row_Position(e + 1, 0)] = k.Kouhou_ID;
    rs[Setu_Row_Position(e + 1, 1)] = k.Kouzai_Size_ID;
    rs[Setu_Row_Position(e + 1, 2)] = k.Kouzai_Zai_ID;
    rs[Setu_Row_Position(e + 1, 3)] = k.Mekura;
  }
  rs.Update();
  rs.Close();
}

void Tenchi_Row_Write(db::Connection& con, double id, const Item& item) {
  Tenchi_Values_Row t;
  // The names are looked up before the row is begun. An end without a setting and without an amount
  // keeps the table's default, which is that very row (none, 0).
  for (std::size_t e = 0; e < 4; ++e) {
    const Item_End& end = item.ends[e];
    // "なし" with an amount of 5 still counts as a setting and is stored with the id of "なし"; only
    // "なし" with 0 is skipped.
    t.set[e] = end.top_bottom != "なし" || end.top_bottom_amount != 0;
    if (!t.set[e]) continue;
    t.id[e] = Tenchi_ID(end.top_bottom);
    t.value[e] = end.top_bottom_amount;
  }
  for (std::size_t e = 0; e < 4; ++e) {
    t.top[e] = item.ends[e].top_offset;
    t.bottom[e] = item.ends[e].bottom_offset;
  }
  Tenchi_Store(con, id, t);
}

void Size_Row_Save(const Item_Size& sizes) { Size_Row_Write(Data_Con, Nyuryoku_ID, sizes); }
void Setu_Row_Save(const Spec_ID_Set& ids) { Setu_Row_Write(Data_Con, Nyuryoku_ID, ids); }
void Tenchi_Row_Save(const Item& item) { Tenchi_Row_Write(Data_Con, Nyuryoku_ID, item); }

// Here the name alone decides whether an end has a setting: an empty name drops the end's value
// even when it is not 0, unlike Tenchi_Row_Write.
void Tenchi_Row_Save_CAD() {
  Tenchi_Values_Row t;
  for (int e = 0; e < 4; ++e) {
    const CADLink_Tenchi_Rec& c = CADLink_Tenchi[e];
    t.set[e] = !c.Name.empty();
    if (t.set[e]) {
      // A non-zero word number takes precedence over the name for the lookup, but the name must
      // still be non-empty to get here.
      t.id[e] = Tenchi_ID(c.Word != 0 ? Stored_Word(c.Word) : c.Name);
      t.value[e] = c.Value;
    }
    t.top[e] = c.Top;
    t.bottom[e] = c.Bottom;
  }
  Tenchi_Store(Data_Con, Nyuryoku_ID, t);
}

// Builds the steel length in metres for the kind and multiplies it by the size's weight per metre.
// Kind 6 with w = 1000, h = 500 and a corrected flange width of 40 gives 2 * 0.5 + 1 + 2 * 0.04 =
// 2.08 m; at 2 kg per m that is 4.16 kg.
double Hokyo_Weight(int16_t kind, int16_t size_id, double w, double h, double l) {
  db::Recordset rs;
  rs.Open(Data_Con,
          "SELECT Spec_補強_ｻｲｽﾞ.補強鋼材ｻｲｽﾞＩＤ, Spec_補強_ｻｲｽﾞ.幅, Spec_補強_ｻｲｽﾞ.重量 FROM Spec_補強_サイズ "
          "WHERE Spec_補強_ｻｲｽﾞ.補強鋼材ｻｲｽﾞＩＤ = ?",
          {size_id});
  if (rs.Eof()) throw Item_Record_Error("Spec_補強_ｻｲｽﾞ に鋼材ｻｲｽﾞID " + vb::CStr(size_id) + " がありません");
  const double a = (rs["幅"].AsDouble(0) + FG_Hosei) / 1000;  // flange width, m
  const double g = rs["重量"].AsDouble(0);                     // kg per m
  rs.Close();
  w /= 1000;
  h /= 1000;
  l /= 1000;
  double length = 0;
  switch (kind) {
    case 6: length = 2 * h + w + 2 * a; break;
    case 7: length = 2 * w + h + 2 * a; break;
    case 8: length = w + h + a; break;
    case 10: length = l; break;
    case 1: case 2: case 3: case 4: case 5: case 9: case 11: case 12: length = 2 * (w + h + 2 * a); break;
    // An unlisted kind weighs 0, but its size id must still exist, because the lookup above has
    // already run.
    default: return 0;
  }
  return length * g;
}

void Hokyo_Rows_Save(const Item_Steel& steel, const Spec_ID_Set& ids, double quantity) {
  if (steel.accessories.empty()) return;
  db::Recordset rs;
  rs.OpenTableToAdd(Data_Con, "Data_角_補強");
  // Pieces and ids are paired by index, so both lists must keep the same order. The first unnamed
  // piece ends the list, and pieces beyond the id slots are not stored.
  for (std::size_t i = 0; i < steel.accessories.size() && i < ids.Hokyo_IDs.size(); ++i) {
    const Accessory_Rec& a = steel.accessories[i];
    if (a.Name.empty()) break;
    const Hokyo_ID_Rec& h = ids.Hokyo_IDs[i];
    rs.AddNew();
    rs[0] = Nyuryoku_ID;
    rs[1] = h.Hokyo_ID;
    rs[2] = h.Kouzai_Size_ID;
    rs[3] = h.Kouzai_Zai_ID;
    rs[9] = h.Hokyo_Muki_ID;
    rs[4] = a.Flag != 0;
    rs[5] = a.W;
    rs[6] = a.H;
    rs[7] = a.L;
    rs[8] = a.Extra;
    // The count covers the whole quantity while the weight below is for one piece: 2 pieces per
    // item and quantity 3 store 6.
    rs[10] = a.Count * quantity;
    rs[11] = Hokyo_Weight(h.Hokyo_ID, h.Kouzai_Size_ID, a.W, a.H, a.L);
    rs.Update();
  }
  rs.Close();
}

void Heibei_Row_Save() {
  db::Recordset rs;
  rs.OpenTableToAdd(Data_Con, "Data_角_㎡数");
  rs.AddNew();
  rs[0] = Nyuryoku_ID;
  rs[1] = Area_To_Store();
  // An item that could not be developed has no plasma area: a 0 would read as a plate that costs nothing,
  // and the area of its sizes before a correction is not the area of these.
  rs["ﾌﾟﾗｽﾞﾏ㎡数"] = Plasma_Heibei_NG == -1 ? db::Value(db::Null) : db::Value(Plasma_Heibei);
  rs.Update();
  rs.Close();
}

// Also updates Keijyou_ID in the shared Kaikou_List, not just the database.
void Kaikou_Rows_Write(db::Connection& con, double id) {
  // The shape ids of every named opening first, whether its face is set or not.
  for (int f = 1; f <= 7; ++f)
    for (Kaikou_Rec& k : Kaikou_List[f]) {
      // An opening without a shape name keeps the id it has. Kaikou_Load leaves the name empty for
      // ids outside 1-5, so such an id is written back unchanged.
      const std::string shape = vb::RTrim(k.Keijyou);
      if (!shape.empty()) k.Keijyou_ID = Item_Spec_ID("[Spec_開口形状]", "開口形状ID", "形状", shape);
    }
  db::Recordset rs;
  rs.OpenTableToAdd(con, "Data_角_開口");
  for (int f = 1; f <= 7; ++f)
    for (const Kaikou_Rec& k : Kaikou_List[f]) {
      // A face number of 0 or less marks a free slot.
      if (k.Men <= 0) continue;
      rs.AddNew();
      rs[0] = id;
      rs[1] = k.Men;
      rs[2] = k.X;
      rs[3] = k.Y;
      rs[4] = k.X2;
      rs[5] = k.Y2;
      rs[6] = k.Keijyou_ID;
      rs[7] = k.W;
      rs[8] = k.H;
      // Only when both are 0 does the pair become 1 and 1, the same values the loader gives a row
      // whose first of the two is null; 0 and 2 are stored as they are.
      const bool unset = k.Kijyun == 0 && k.Kiten == 0;
      rs[10] = unset ? int16_t{1} : k.Kijyun;
      rs[11] = unset ? int16_t{1} : k.Kiten;
      if (Kaikou_On == -1) rs[9] = true;
      rs.Update();
    }
  rs.Close();
}

void Kaikou_Rows_Save() { Kaikou_Rows_Write(Data_Con, Nyuryoku_ID); }

}  // namespace mrx6
