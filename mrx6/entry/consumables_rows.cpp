/*
 * Turns the joints of an item's four ends, its reinforcement and its guide vane into consumable
 * counts and stores them as one database row. Syoumou_Row_Save drives the work: Needs_Of maps each
 * joint to what it calls for, and Syoumou_Count rounds a side length with Syoumou_Step and reads
 * the count from a size table. The results gather in the global Syoumou_Rec. The gasket settings,
 * reinforcement lengths, guide length and Nyuryoku_ID come from shared state, so they must already
 * belong to the same item when the save is called.
 */
#include "mrx6/entry/consumables_rows.h"

#include <array>
#include <cmath>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/item_working_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/spec_id_resolve.h"
#include "mrx6/shell/job_header.h"
#include "platform/db/recordset.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

Syoumou_Rec_Type Syoumou_Rec;

namespace {

struct Count_Table {
  std::string_view kind;
  std::string_view table;
  std::string_view column;
};
// Both rivet kinds read the same table and differ only in the column.
constexpr Count_Table Count_Tables[] = {
    {"BN", "Spec_ｻｲｽﾞ（BN）", "[個数]"},
    {"ｸﾘｯﾌﾟ", "Spec_ｻｲｽﾞ（ｸﾘｯﾌﾟ）", "[個数]"},
    {"ﾘﾍﾞｯﾄ100", "Spec_ｻｲｽﾞ（ﾘﾍﾞｯﾄ）", "[個数(100)]"},
    {"ﾘﾍﾞｯﾄ65", "Spec_ｻｲｽﾞ（ﾘﾍﾞｯﾄ）", "[個数(65)]"},
    {"ﾋﾞｽ", "Spec_ｻｲｽﾞ（ｽﾊﾟｲﾗﾙﾋﾞｽ）", "[個数]"},
};

enum class Bolts { None, Fixed, BySize };
enum class Gasket { None, Tomo, FG };

// What a joint of an end calls for; the first row whose words hold the joint decides.
struct Joint_Needs {
  Bolts bolts;
  // Needs_Of fills these by position, so reordering the fields would silently change the meaning
  // of its rows.
  bool packing, clip, corner, hex, rivet65, fg_size;
  Gasket gasket;
};

// The joint by its stored name: the words a list shows differ by language, the names do not.
Joint_Needs Needs_Of(std::string_view j) {
  auto is = [&](std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
      if (j == n) return true;
    return false;
  };
  if (is({Stored_TFD, Stored_In_TFD, Stored_Op_TFD})) return {Bolts::Fixed, true, true, true, false, false, false, Gasket::Tomo};
  if (is({Stored_FG, Stored_In_FG, Stored_Com_FG})) return {Bolts::BySize, true, false, false, false, true, false, Gasket::FG};
  if (is({Stored_TFD_FG})) return {Bolts::Fixed, true, true, true, false, true, true, Gasket::Tomo};
  if (is({Stored_Don_TFD, Stored_KD_TFD})) return {Bolts::None, false, true, true, true, true, true, Gasket::None};
  if (is({Stored_Don_FG, Stored_KD_FG})) return {Bolts::None, false, false, false, true, true, false, Gasket::None};
  // An unlisted joint is no error: it calls for nothing.
  return {Bolts::None, false, false, false, false, false, false, Gasket::None};
}

}  // namespace

double Syoumou_Step(double length) {
  // A length of zero takes this step too, so it still gets a table lookup.
  if (length <= 100) return 100;
  if (length > 2500) return 2500;
  // A hair above a step (a sum of sizes in floating point) still counts as that step.
  return 50 * std::ceil(length / 50 - 1e-9);
}

double Syoumou_Count(std::string_view kind, double length) {
  for (const Count_Table& t : Count_Tables) {
    if (t.kind != kind) continue;
    const double step = Syoumou_Step(length);
    const std::string table(t.table);
    db::Recordset rs;
    // Table and column names cannot be bound as parameters, so they come from the fixed list
    // above; only the step is bound.
    rs.Open(Data_Con,
            "SELECT " + table + ".[ｻｲｽﾞ], " + table + "." + std::string(t.column) + " FROM " + table + " WHERE " + table +
                ".[ｻｲｽﾞ] = ?",
            {step});
    if (rs.Eof()) throw Item_Record_Error(table + " にｻｲｽﾞ " + vb::CStr(step) + " の行がありません");
    // An empty count cell reads as 0, whereas a missing row throws.
    const double count = rs[1].AsDouble(0);
    rs.Close();
    return count;
  }
  return 0;
}

void Syoumou_Row_Save(const Item& item, double q) {
  const Item_Size& sizes = item.sizes;
  const Item_Options& o = item.options;
  Syoumou_Rec_Type& r = Syoumou_Rec;
  // The counts below are added up with +=, so values left from the previous item must go first.
  r = {};
  bool row = false;

  std::array<double, 4> w{}, h{};
  for (int e = 0; e < 4; ++e) {
    w[e] = sizes[2 * e];
    h[e] = sizes[2 * e + 1];
  }
  // For these shapes the second end is counted with the first end's width and height.
  if (Family_Rows_Of(item.shape).one_size_consumables) {
    w[1] = sizes[0];
    h[1] = sizes[1];
  }

  for (int16_t e = 0; e < 4; ++e) {
    Joint_Needs n = Needs_Of(item.ends[static_cast<std::size_t>(e)].joint);
    if (e > 0) {  // bolts and gasket come from the first end only
      // Only the local copy changes, so the later row test does not see these needs on ends two to
      // four either.
      n.bolts = Bolts::None;
      n.packing = false;
    }
    if (n.bolts == Bolts::BySize) r.BN += Syoumou_Count("BN", w[e]) + Syoumou_Count("BN", h[e]);
    if (n.bolts == Bolts::Fixed) r.BN += 4;
    if (n.clip) r.Clip += Syoumou_Count("ｸﾘｯﾌﾟ", w[e]) + Syoumou_Count("ｸﾘｯﾌﾟ", h[e]);
    if (n.packing) {
      // The gasket runs round the end: 500 by 300 gives 1600.
      r.Packing += 2 * (w[e] + h[e]);
      std::string material, size;
      if (n.gasket == Gasket::Tomo) {
        material = Job_Pak_KyoZai;
        size = Job_Pak_KyoSize;
      } else if (n.gasket == Gasket::FG) {
        material = Job_Pak_FGZai;
        size = Job_Pak_FGSize[0];
      }
      r.Packing_Zai_ID = Item_Spec_ID("[Spec_ﾊﾟｯｷﾝ種類]", "ﾊﾟｯｷﾝ種類ID", "材質名", vb::RTrim(material));
      r.Packing_Size_ID = Item_Spec_ID("[Spec_ﾊﾟｯｷﾝｻｲｽﾞ]", "ﾊﾟｯｷﾝｻｲｽﾞID", "ｻｲｽﾞ", vb::RTrim(size));
    }
    if (n.hex) r.Hex += 4;
    if (n.corner) r.Corner += 4;
    if (n.rivet65) r.Rivet += Syoumou_Count("ﾘﾍﾞｯﾄ65", w[e]) + Syoumou_Count("ﾘﾍﾞｯﾄ65", h[e]);
    if (n.fg_size) {
      // Assigned, not added: with several such ends the last one's size is kept.
      r.FG_W = w[e];
      r.FG_H = h[e];
    }
    if (n.bolts != Bolts::None || n.clip || n.packing || n.hex || n.corner || n.rivet65 || n.fg_size) row = true;
  }

  // Reinforcement rivets count whatever the joints, but alone they write no row.
  if (o.along)
    r.Rivet += Syoumou_Count("ﾘﾍﾞｯﾄ100", Tate_Hokyo_Len[0] > 0 ? Tate_Hokyo_Len[0] : Tate_Hokyo_Loaded_Len);
  if (o.across)
    for (int16_t k = 0; k < Yoko_Hokyo_Su && k < static_cast<int16_t>(Yoko_Hokyo_List.size()); ++k)
      r.Rivet += Syoumou_Count("ﾘﾍﾞｯﾄ100", 2 * (Yoko_Hokyo_List[k].W + Yoko_Hokyo_List[k].H));

  if (o.guide) {
    r.Guide_H = h[0];
    r.Guide_L = Guide_Len;
    row = true;
  }
  // Syoumou_Rec keeps the worked-out values even when nothing is stored.
  if (!row) return;

  db::Recordset rs;
  rs.OpenTableToAdd(Data_Con, "Data_角_消耗品関連");
  rs.AddNew();
  rs["入力ID"] = Nyuryoku_ID;
  rs["数量"] = q;
  rs["ﾎﾞﾙﾄﾅｯﾄ"] = r.BN;
  // Each count is stored per piece and multiplied by the quantity: 4 bolts for 3 pieces give 4 and
  // 12.
  rs["ﾎﾞﾙﾄﾅｯﾄ合計数"] = q * r.BN;
  rs["ｸﾘｯﾌﾟ"] = r.Clip;
  rs["ｸﾘｯﾌﾟ合計数"] = q * r.Clip;
  rs["ﾊﾟｯｷﾝ"] = r.Packing;
  rs["ﾊﾟｯｷﾝ合計数"] = q * r.Packing;
  rs["ﾊﾟｯｷﾝ材質ID"] = r.Packing_Zai_ID;
  rs["ﾊﾟｯｷﾝｻｲｽﾞID"] = r.Packing_Size_ID;
  rs["ﾍｸｽ"] = r.Hex;
  rs["ﾍｸｽ合計数"] = q * r.Hex;
  rs["共板ｺｰﾅｰ"] = r.Corner;
  rs["共板ｺｰﾅｰ合計数"] = r.Corner * q;
  rs["ﾘﾍﾞｯﾄ"] = r.Rivet;
  rs["ﾘﾍﾞｯﾄ合計数"] = q * r.Rivet;
  rs["共板FG（W)"] = r.FG_W;
  rs["共板FG（H)"] = r.FG_H;
  rs["ｶﾞｲﾄﾞ（H)"] = r.Guide_H;
  rs["ｶﾞｲﾄﾞ（L)"] = r.Guide_L;
  rs.Update();
  rs.Close();
}

void Reset_Consumables_State() { Syoumou_Rec = {}; }

}  // namespace mrx6
