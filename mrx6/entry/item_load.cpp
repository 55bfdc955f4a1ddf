#include "mrx6/common/check_state.h"
#include "mrx6/entry/item_load.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/item_state.h"
#include "mrx6/common/item_working_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/size_block.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/family_hooks.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/entry/item_register.h"
#include "platform/files/error_log.h"
#include "mrx6/entry/item_rows.h"
#include "mrx6/entry/shape_recalc.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/figure_controls.h"
#include "mrx6/sketch/lang_spec.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tanpin_no.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

#define LOAD_SIZE_FIELD(n) Load_Size_Field{#n, &Load_Size_Type::n}
const std::array<Load_Size_Field, 52> Load_Size_Fields = {
    LOAD_SIZE_FIELD(W1),     LOAD_SIZE_FIELD(W2),     LOAD_SIZE_FIELD(W3),     LOAD_SIZE_FIELD(W4),
    LOAD_SIZE_FIELD(H1),     LOAD_SIZE_FIELD(H2),     LOAD_SIZE_FIELD(H3),     LOAD_SIZE_FIELD(H4),
    LOAD_SIZE_FIELD(L1),     LOAD_SIZE_FIELD(L2),     LOAD_SIZE_FIELD(L3),     LOAD_SIZE_FIELD(L4),
    LOAD_SIZE_FIELD(R1),     LOAD_SIZE_FIELD(R2),     LOAD_SIZE_FIELD(R3),     LOAD_SIZE_FIELD(R4),
    LOAD_SIZE_FIELD(R5),     LOAD_SIZE_FIELD(R6),     LOAD_SIZE_FIELD(R7),     LOAD_SIZE_FIELD(R8),
    LOAD_SIZE_FIELD(R9),     LOAD_SIZE_FIELD(R10),    LOAD_SIZE_FIELD(R11),    LOAD_SIZE_FIELD(R12),
    LOAD_SIZE_FIELD(F1),     LOAD_SIZE_FIELD(F2),     LOAD_SIZE_FIELD(F3),     LOAD_SIZE_FIELD(F4),
    LOAD_SIZE_FIELD(S1),     LOAD_SIZE_FIELD(S2),     LOAD_SIZE_FIELD(S3),     LOAD_SIZE_FIELD(C1),
    LOAD_SIZE_FIELD(C2),     LOAD_SIZE_FIELD(C3),     LOAD_SIZE_FIELD(C4),     LOAD_SIZE_FIELD(C5),
    LOAD_SIZE_FIELD(C6),     LOAD_SIZE_FIELD(C7),     LOAD_SIZE_FIELD(Sita1),  LOAD_SIZE_FIELD(Sita2),
    LOAD_SIZE_FIELD(Up),     LOAD_SIZE_FIELD(R1_Max), LOAD_SIZE_FIELD(R2_Max), LOAD_SIZE_FIELD(SitaR1),
    LOAD_SIZE_FIELD(SitaR2), LOAD_SIZE_FIELD(SitaR3), LOAD_SIZE_FIELD(SitaR4), LOAD_SIZE_FIELD(SitaR5),
    LOAD_SIZE_FIELD(SitaR6), LOAD_SIZE_FIELD(SitaR7), LOAD_SIZE_FIELD(SitaR8), LOAD_SIZE_FIELD(Sin_Fure),
};
#undef LOAD_SIZE_FIELD

Load_Size_Type Load_Size;
std::vector<double> Load_BoxValues;
int16_t Load_Stored_Names = 0;

namespace {

// The item of a list filled with the program's words whose stored word is `stored`, as the list shows it;
// `stored` itself when no item keeps it (a list of names, or a name the list lacks).
std::string Shown_Of_Stored(const vb::ComboBox& list, const std::string& stored) {
  for (int16_t i = 0; i < list.ListCount(); ++i)
    if (Stored_Word(list.ItemData(i)) == stored) return list.List(i);
  return stored;
}

struct Query_Text {
  const char* select;
  const char* from;
  const char* where;
};

// The four queries of a stored item, in the engine's own spelling (several column names appear in
// another character width than elsewhere; the database matches them regardless).
constexpr Query_Text Queries[4] = {
    {"SELECT Data_角_単体設定.ﾃﾞｰﾀＩＤ, Data_角_単体設定.入力ＩＤ, [Spec_形状名(角）].形状名, Data_角_単体設定.関連No, "
     "Spec_ﾀﾞｸﾄ材質.材質名, Data_角_単体設定.分割数, Data_角_単体設定.数量, Spec_ﾊｾﾞ.ﾊｾﾞ種類, Spec_ﾊｾﾞ_1.ﾊｾﾞ種類, "
     "Spec_ﾘﾌﾞ.ﾘﾌﾞ名称, Spec_ｼｰﾙ.ｼｰﾙ名称, Spec_内貼.内貼名称, Data_角_単体設定.単品番号1, Data_角_単体設定.単品番号2, "
     "Data_角_単体設定.横補強ﾌﾗｸﾞ, Spec_補強名称.補強名, Data_角_単体設定.縦補強ﾌﾗｸﾞ, Data_角_単体設定.ｶﾞｲﾄﾞﾌﾗｸﾞ, "
     "Data_角_単体設定.縦補強数, Data_角_単体設定.縦補強数1, Data_角_単体設定.縦補強数2, Data_角_単体設定.縦補強数3, "
     "Data_角_㎡数.㎡数, Data_角_単体設定.分割工法1, Data_角_単体設定.分割工法2, Data_角_単体設定.分割工法3, "
     "Data_角_単体設定.横補強仕様ﾌﾗｸﾞ, Data_角_単体設定.単品予備, Data_角_単体設定.チェック項目",
     "FROM (Spec_ﾊｾﾞ AS Spec_ﾊｾﾞ_1 INNER JOIN (Spec_補強名称 INNER JOIN (Spec_内貼 INNER JOIN (Spec_ｼｰﾙ INNER JOIN "
     "(Spec_ﾘﾌﾞ INNER JOIN (Spec_ﾊｾﾞ INNER JOIN (Spec_ﾀﾞｸﾄ材質 INNER JOIN ([Spec_形状名(角）] INNER JOIN "
     "Data_角_単体設定 ON [Spec_形状名(角）].形状名ＩＤ = Data_角_単体設定.形状名ID) ON Spec_ﾀﾞｸﾄ材質.ﾀﾞｸﾄ材質ＩＤ = "
     "Data_角_単体設定.ﾀﾞｸﾄ材質ＩＤ) ON Spec_ﾊｾﾞ.ﾊｾﾞID = Data_角_単体設定.ﾊｾﾞＩＤ) ON Spec_ﾘﾌﾞ.ﾘﾌﾞＩＤ = "
     "Data_角_単体設定.ﾘﾌﾞＩＤ) ON Spec_ｼｰﾙ.ｼｰﾙＩＤ = Data_角_単体設定.ｼｰﾙＩＤ) ON Spec_内貼.内貼ＩＤ = "
     "Data_角_単体設定.内貼ID) ON Spec_補強名称.補強ID = Data_角_単体設定.横補強名称) ON Spec_ﾊｾﾞ_1.ﾊｾﾞID = "
     "Data_角_単体設定.内ﾊｾﾞID) INNER JOIN Data_角_㎡数 ON Data_角_単体設定.入力ＩＤ = Data_角_㎡数.入力ＩＤ",
     "WHERE (((Data_角_単体設定.入力ＩＤ)="},
    {"SELECT [Data_角_単体設定].[ﾃﾞｰﾀＩＤ], [Data_角_単体設定].[入力ＩＤ], [Data_角_単体設定].[関連No], "
     "[Spec_板厚].[板厚名], Spec_板厚_1.板厚名, Spec_板厚_2.板厚名, Data_角_ｻｲｽﾞ.*, [Spec_天平地平].[天地名称], "
     "[Data_角_天平地平].[天平地平（W1)ｻｲｽﾞ], Spec_天平地平_1.天地名称, [Data_角_天平地平].[天平地平（W2)ｻｲｽﾞ], "
     "Spec_天平地平_2.天地名称, [Data_角_天平地平].[天平地平（W3)ｻｲｽﾞ], Spec_天平地平_3.天地名称, "
     "[Data_角_天平地平].[天平地平（W4)ｻｲｽﾞ], [Data_角_天平地平].[天板UP（1）], [Data_角_天平地平].[天板UP（2）], "
     "[Data_角_天平地平].[天板UP（3）], [Data_角_天平地平].[地板UP（1）], [Data_角_天平地平].[地板UP（2）], "
     "[Data_角_天平地平].[地板UP（3）], [Data_角_天平地平].[天板UP（4）], [Data_角_天平地平].[地板UP（4）]",
     "FROM Spec_板厚 AS Spec_板厚_2 INNER JOIN (Spec_板厚 AS Spec_板厚_1 INNER JOIN (Spec_板厚 INNER JOIN "
     "(Spec_天平地平 AS Spec_天平地平_3 INNER JOIN (Spec_天平地平 AS Spec_天平地平_2 INNER JOIN (Spec_天平地平 AS "
     "Spec_天平地平_1 INNER JOIN (Spec_天平地平 INNER JOIN ((Data_角_単体設定 INNER JOIN Data_角_ｻｲｽﾞ ON "
     "[Data_角_単体設定].[入力ＩＤ]=[Data_角_ｻｲｽﾞ].[入力ＩＤ]) INNER JOIN Data_角_天平地平 ON "
     "[Data_角_単体設定].[入力ＩＤ]=[Data_角_天平地平].[入力ＩＤ]) ON [Spec_天平地平].[天地ＩＤ]="
     "[Data_角_天平地平].[天平地平（W1)]) ON Spec_天平地平_1.天地ＩＤ=[Data_角_天平地平].[天平地平（W2)]) ON "
     "Spec_天平地平_2.天地ＩＤ=[Data_角_天平地平].[天平地平（W3)]) ON Spec_天平地平_3.天地ＩＤ="
     "[Data_角_天平地平].[天平地平（W4)]) ON [Spec_板厚].[板厚ＩＤ]=[Data_角_単体設定].[板厚ＩＤ1]) ON "
     "Spec_板厚_1.板厚ＩＤ=[Data_角_単体設定].[板厚ＩＤ2]) ON Spec_板厚_2.板厚ＩＤ=[Data_角_単体設定].[板厚ＩＤ3]",
     "WHERE (((Data_角_単体設定.入力ＩＤ)="},
    {"SELECT Data_角_接続口.入力ＩＤ, Spec_工法.工法名, Data_角_接続口.[1鋼材ｻｲｽﾞID], Data_角_接続口.[1鋼材材質ID], "
     "Data_角_接続口.[1閉止板], Spec_工法_1.工法名, Data_角_接続口.[2鋼材ｻｲｽﾞID], Data_角_接続口.[2鋼材材質ID], "
     "Data_角_接続口.[2閉止板], Spec_工法_2.工法名, Data_角_接続口.[3鋼材ｻｲｽﾞID], Data_角_接続口.[3鋼材材質ID], "
     "Data_角_接続口.[3閉止板], Spec_工法_3.工法名, Data_角_接続口.[4鋼材ｻｲｽﾞID], Data_角_接続口.[4鋼材材質ID], "
     "Data_角_接続口.[4閉止板]",
     "FROM Spec_工法 AS Spec_工法_3 INNER JOIN (Spec_工法 AS Spec_工法_2 INNER JOIN (Spec_工法 AS Spec_工法_1 INNER "
     "JOIN (Spec_工法 INNER JOIN Data_角_接続口 ON Spec_工法.工法ＩＤ = Data_角_接続口.[1工法ID]) ON "
     "Spec_工法_1.工法ＩＤ = Data_角_接続口.[2工法ID]) ON Spec_工法_2.工法ＩＤ = Data_角_接続口.[3工法ID]) ON "
     "Spec_工法_3.工法ＩＤ = Data_角_接続口.[4工法ID]",
     "WHERE (((Data_角_接続口.入力ＩＤ)= "},
    {"SELECT Data_角_単体設定.ﾃﾞｰﾀＩＤ, Data_角_単体設定.入力ＩＤ, Data_角_単体設定.関連No, Spec_向き.向き, "
     "Spec_二又ｴﾙﾎﾞ向き.二又ｴﾙﾎﾞ向き, Spec_二又ﾌﾚ設定.二又ﾌﾚ設定名称, Data_角_単体設定.BL分割数, Spec_工法.工法名, "
     "Data_角_単体設定.勾配向き, Spec_定尺板寸法.寸法名, Data_角_単体設定.二又ﾌﾚ設定ID, Data_角_単体設定.二又ｴﾙﾎﾞ向きID",
     "FROM Spec_工法 INNER JOIN (Spec_定尺板寸法 INNER JOIN (Spec_二又ﾌﾚ設定 INNER JOIN (Spec_二又ｴﾙﾎﾞ向き INNER JOIN "
     "(Spec_向き INNER JOIN Data_角_単体設定 ON Spec_向き.向きID = Data_角_単体設定.向きID) ON "
     "Spec_二又ｴﾙﾎﾞ向き.二又ｴﾙﾎﾞ向きID = Data_角_単体設定.二又ｴﾙﾎﾞ向きID) ON Spec_二又ﾌﾚ設定.二又ﾌﾚ設定ID = "
     "Data_角_単体設定.二又ﾌﾚ設定ID) ON Spec_定尺板寸法.定尺板寸法ＩＤ = Data_角_単体設定.定尺板寸法ID) ON "
     "Spec_工法.工法ＩＤ = Data_角_単体設定.BL分割接続工法",
     "WHERE (((Data_角_単体設定.入力ＩＤ)="},
};

// The same four queries with their inner joins one after another instead of nested in parentheses: the
// same columns in the same order and the same rows. SQLite prepares every parenthesised join as a
// sub-select of its own, which made preparing the sizes query alone cost more than reading a whole job's
// rows; the chain prepares in a fraction of that. Where a column name repeats, the nested form numbers
// the repeats and the chain does not, and with more than one row per item the two may put another row
// first: whatever these texts cannot answer alone is read again through the engine's own texts, so the
// user is told what those tell.
constexpr const char* Chained_From[4] = {
    "FROM Data_角_単体設定 INNER JOIN [Spec_形状名(角）] ON [Spec_形状名(角）].形状名ＩＤ = Data_角_単体設定.形状名ID "
    "INNER JOIN Spec_ﾀﾞｸﾄ材質 ON Spec_ﾀﾞｸﾄ材質.ﾀﾞｸﾄ材質ＩＤ = Data_角_単体設定.ﾀﾞｸﾄ材質ＩＤ "
    "INNER JOIN Spec_ﾊｾﾞ ON Spec_ﾊｾﾞ.ﾊｾﾞID = Data_角_単体設定.ﾊｾﾞＩＤ "
    "INNER JOIN Spec_ﾘﾌﾞ ON Spec_ﾘﾌﾞ.ﾘﾌﾞＩＤ = Data_角_単体設定.ﾘﾌﾞＩＤ "
    "INNER JOIN Spec_ｼｰﾙ ON Spec_ｼｰﾙ.ｼｰﾙＩＤ = Data_角_単体設定.ｼｰﾙＩＤ "
    "INNER JOIN Spec_内貼 ON Spec_内貼.内貼ＩＤ = Data_角_単体設定.内貼ID "
    "INNER JOIN Spec_補強名称 ON Spec_補強名称.補強ID = Data_角_単体設定.横補強名称 "
    "INNER JOIN Spec_ﾊｾﾞ AS Spec_ﾊｾﾞ_1 ON Spec_ﾊｾﾞ_1.ﾊｾﾞID = Data_角_単体設定.内ﾊｾﾞID "
    "INNER JOIN Data_角_㎡数 ON Data_角_単体設定.入力ＩＤ = Data_角_㎡数.入力ＩＤ",
    "FROM Data_角_単体設定 INNER JOIN Data_角_ｻｲｽﾞ ON [Data_角_単体設定].[入力ＩＤ]=[Data_角_ｻｲｽﾞ].[入力ＩＤ] "
    "INNER JOIN Data_角_天平地平 ON [Data_角_単体設定].[入力ＩＤ]=[Data_角_天平地平].[入力ＩＤ] "
    "INNER JOIN Spec_天平地平 ON [Spec_天平地平].[天地ＩＤ]=[Data_角_天平地平].[天平地平（W1)] "
    "INNER JOIN Spec_天平地平 AS Spec_天平地平_1 ON Spec_天平地平_1.天地ＩＤ=[Data_角_天平地平].[天平地平（W2)] "
    "INNER JOIN Spec_天平地平 AS Spec_天平地平_2 ON Spec_天平地平_2.天地ＩＤ=[Data_角_天平地平].[天平地平（W3)] "
    "INNER JOIN Spec_天平地平 AS Spec_天平地平_3 ON Spec_天平地平_3.天地ＩＤ=[Data_角_天平地平].[天平地平（W4)] "
    "INNER JOIN Spec_板厚 ON [Spec_板厚].[板厚ＩＤ]=[Data_角_単体設定].[板厚ＩＤ1] "
    "INNER JOIN Spec_板厚 AS Spec_板厚_1 ON Spec_板厚_1.板厚ＩＤ=[Data_角_単体設定].[板厚ＩＤ2] "
    "INNER JOIN Spec_板厚 AS Spec_板厚_2 ON Spec_板厚_2.板厚ＩＤ=[Data_角_単体設定].[板厚ＩＤ3]",
    "FROM Data_角_接続口 INNER JOIN Spec_工法 ON Spec_工法.工法ＩＤ = Data_角_接続口.[1工法ID] "
    "INNER JOIN Spec_工法 AS Spec_工法_1 ON Spec_工法_1.工法ＩＤ = Data_角_接続口.[2工法ID] "
    "INNER JOIN Spec_工法 AS Spec_工法_2 ON Spec_工法_2.工法ＩＤ = Data_角_接続口.[3工法ID] "
    "INNER JOIN Spec_工法 AS Spec_工法_3 ON Spec_工法_3.工法ＩＤ = Data_角_接続口.[4工法ID]",
    "FROM Data_角_単体設定 INNER JOIN Spec_向き ON Spec_向き.向きID = Data_角_単体設定.向きID "
    "INNER JOIN Spec_二又ｴﾙﾎﾞ向き ON Spec_二又ｴﾙﾎﾞ向き.二又ｴﾙﾎﾞ向きID = Data_角_単体設定.二又ｴﾙﾎﾞ向きID "
    "INNER JOIN Spec_二又ﾌﾚ設定 ON Spec_二又ﾌﾚ設定.二又ﾌﾚ設定ID = Data_角_単体設定.二又ﾌﾚ設定ID "
    "INNER JOIN Spec_定尺板寸法 ON Spec_定尺板寸法.定尺板寸法ＩＤ = Data_角_単体設定.定尺板寸法ID "
    "INNER JOIN Spec_工法 ON Spec_工法.工法ＩＤ = Data_角_単体設定.BL分割接続工法",
};

// Reading through the chained texts met what only the engine's own texts may answer.
class Read_As_Written : public helmcam::Error {
 public:
  using helmcam::Error::Error;
};

// Why an item cannot be loaded: a query without its row, or a value the load needs that is Null.
using Incomplete_Item = Item_Rows_Incomplete;

// A value the load converts: present, or the item cannot be loaded.
const db::Value& Need(int query, const db::Field& f) {
  const db::Value& v = f.Get();
  if (v.IsNull()) throw Incomplete_Item(query, Incomplete_Item::Problem::Empty, f.Name());
  return v;
}
// A number of the item's rows: a text there that is no number (a row written by hand or damaged) is an
// item that cannot be loaded, named by its column, never a database that cannot be read.
template <typename Convert>
auto Number_Of(int query, const db::Field& f, const db::Value& v, Convert convert) {
  try {
    return convert(v);
  } catch (const db::Error&) {
    throw Incomplete_Item(query, Incomplete_Item::Problem::Not_A_Number, f.Name(), v.AsString(""));
  }
}
std::string Need_Text(int query, const db::Field& f) { return Need(query, f).AsString(); }
double Need_Number(int query, const db::Field& f) {
  return Number_Of(query, f, Need(query, f), [](const db::Value& v) { return v.AsDouble(); });
}
int16_t Need_Int(int query, const db::Field& f) {
  return Number_Of(query, f, Need(query, f), [](const db::Value& v) { return v.AsInt16(); });
}
// A number that may be Null, which reads as 0.
double Number_Or_Zero(int query, const db::Field& f) {
  const db::Value& v = f.Get();
  return v.IsNull() ? 0 : Number_Of(query, f, v, [](const db::Value& x) { return x.AsDouble(); });
}
// A Yes/No column compared with True: Null counts as not set; a text there that is no flag is an item
// that cannot be loaded, as a number's is.
bool Flag(int query, const db::Field& f) {
  const db::Value& v = f.Get();
  return !v.IsNull() && Number_Of(query, f, v, [](const db::Value& x) { return x.AsBool(); });
}

// The box values by dimension symbol (Size_Map order) and the query-2 position each comes from; Sita2
// is read by its name.
struct Box_Source {
  int symbol;
  int position;
};
constexpr Box_Source Box_Sources[] = {
    {Sym::W1, 7},   {Sym::H1, 8},   {Sym::L1, 9},   {Sym::W2, 10},  {Sym::H2, 11},  {Sym::L2, 12},  {Sym::W3, 13},
    {Sym::H3, 14},  {Sym::L3, 15},  {Sym::W4, 16},  {Sym::H4, 17},  {Sym::L4, 18},  {Sym::F1, 31},  {Sym::F2, 32},
    {Sym::F3, 33},  {Sym::F4, 34},  {Sym::R1, 19},  {Sym::R2, 20},  {Sym::R3, 21},  {Sym::R4, 22},  {Sym::R5, 23},
    {Sym::R6, 24},  {Sym::R7, 25},  {Sym::R8, 26},  {Sym::R9, 27},  {Sym::R10, 28}, {Sym::R11, 29}, {Sym::R12, 30},
    {Sym::S1, 35},  {Sym::S2, 36},  {Sym::S3, 37},  {Sym::C1, 38},  {Sym::C2, 39},  {Sym::C3, 40},  {Sym::C4, 41},
    {Sym::C5, 42},  {Sym::C6, 43},  {Sym::C7, 44},  {Sym::Sita1, 45}, {Sym::UP, 46},
};

// Everything the load takes from the four queries, read and checked before the form is touched.
struct Stored_Item {
  // Query 1.
  std::string shape, material, quantity, haze, haze2, rib, nbr1, nbr2, hokyo_name, yobi;
  std::optional<std::string> lining;
  int16_t bunkatu = 0;
  bool yoko = false, tate = false, guide = false, check = false;
  double tate_su = 0;
  std::array<int16_t, 3> tate_list{};
  // The header's three per-panel counts as stored, whatever its flag (0 for a Null), and whether the
  // specification required the across reinforcement.
  std::array<int16_t, 3> tate_counts{};
  bool yoko_required = false;
  // Half the stored length of the item's vertical reinforcement piece (its 縦補強 row).
  double tate_length = 0;
  std::array<int16_t, 3> bunkatu_kouhou{};
  // Query 2.
  std::array<std::string, 3> thickness;
  std::array<double, Size_Symbol_Count> box{};
  Load_Size_Type sizes;
  double l1 = 0, c3 = 0, c4 = 0;
  std::array<std::string, 4> tenchi_name;
  std::array<double, 4> tenchi_value{};
  // The offsets registration stored, top and bottom, of output slots 1-4.
  std::array<double, 4> top_up{}, bottom_up{};
  // Query 3, ends 1-4.
  struct End {
    std::string kouhou;
    int16_t size_id = 0, zai_id = 0;
    bool mekura = false;
  };
  std::array<End, 4> ends;
  // Query 4.
  std::string muki, muki_tate, fure, choku;
  // The seal, the BL box's joint and the standard plate size as their tables name them.
  std::string seal, box_joint, plate_size;
  int16_t bl_bunkatu = 0, koubai = 0;
  double r_muki_id = 0;  // Null compares as not greater than 0
};

// The query of Kaku_Load_Query with the id bound rather than written in: one text per query for every
// item, so a job's loads prepare each query once. Chained, a query must give the item one row, the only
// row the engine's own text can put first.
std::string Bound_Query(int n, bool chained) {
  const Query_Text& q = Queries[n - 1];
  return std::string(q.select) + "\r" + (chained ? Chained_From[n - 1] : q.from) + "\r" + q.where + "?));";
}

void Open_Row(db::Recordset& rs, int n, double id, bool chained) {
  rs.Open(Data_Con, Bound_Query(n, chained), {id});
  if (chained && rs.RecordCount() > 1) throw Read_As_Written("query " + std::to_string(n) + " has more than one row");
  if (rs.Eof()) throw Incomplete_Item(n, Incomplete_Item::Problem::No_Row);
}

// The positions of the columns the load reads by name (the sizes table's columns stand where that
// table puts them), found once for rows read many times: -1 where no column has the very name, and the
// load then asks the record set by name as for rows read once.
struct Named_Columns {
  int yobi = -1, check = -1, sita2 = -1;
  std::array<int, Load_Size_Fields.size()> sizes = Unfound();

  static constexpr std::array<int, Load_Size_Fields.size()> Unfound() {
    std::array<int, Load_Size_Fields.size()> none{};
    none.fill(-1);
    return none;
  }

  static int Position(const db::Recordset& rs, std::string_view name) {
    for (int i = 0; i < rs.FieldCount(); ++i)
      if (rs.FieldName(i) == name) return i;
    return -1;
  }
  void Find(const db::Recordset& q1, const db::Recordset& q2) {
    yobi = Position(q1, "単品予備");
    check = Position(q1, "チェック項目");
    sita2 = Position(q2, "Sita2");
    for (std::size_t k = 0; k < Load_Size_Fields.size(); ++k) sizes[k] = Position(q2, Load_Size_Fields[k].name);
  }
};

// The field at a position found before, else the one of that name.
db::Field Named(db::Recordset& rs, int position, std::string_view name) { return position >= 0 ? rs[position] : rs[name]; }

// The four queries over every item of the current job at once, read when a job's items are loaded one
// after another (a second load finds the job database as the first left it): a job's development reads
// each query once instead of once an item. Good while the database keeps its stamp; an item it lacks
// (another job's, or one stored more than once in a part table) is read by its own queries.
struct Job_Rows_Ahead {
  bool built = false;
  double job = 0;
  db::DataStamp stamp;
  std::optional<Item_Id_Span> span;
  std::array<db::Recordset, 4> rows;
  std::array<std::unordered_map<double, int64_t>, 4> at;  // item id -> row position, -1 when repeated
  // Each row's item id and whether it is the item's only row, in the rows' order, and the row after the
  // one last taken. A job's items are mostly loaded in the order their rows come: the next item's row is
  // looked for there first, in rows read one after another, before the map, whose scattered nodes the
  // development between two loads has long pushed out of the cache.
  std::array<std::vector<std::pair<double, bool>>, 4> keys;
  std::array<std::size_t, 4> next{};
  Named_Columns columns;

  void Clear() {
    built = false;
    job = 0;
    stamp = {};
    span.reset();
    for (db::Recordset& rs : rows)
      if (rs.IsOpen()) rs.Close();
    for (auto& m : at) m.clear();
    for (auto& k : keys) k.clear();
    next = {};
    columns = {};
  }
};
Job_Rows_Ahead Rows_Ahead;
Load_Run Last_Load;

// The column of each query that holds the item id.
constexpr int Query_Key_Column[4] = {1, 1, 0, 1};

void Rows_Ahead_Build(const db::DataStamp& stamp, double job) {
  Rows_Ahead.Clear();
  const std::string within = Loads_Ahead_Span ? " AND 入力ＩＤ BETWEEN ? AND ?" : "";
  std::vector<db::Value> params{job};
  if (Loads_Ahead_Span) params.insert(params.end(), {Loads_Ahead_Span->low, Loads_Ahead_Span->high});
  const std::string job_items = "(SELECT 入力ＩＤ FROM Data_角_単体設定 WHERE ﾃﾞｰﾀＩＤ = ?" + within + ")";
  for (int n = 0; n < 4; ++n) {
    const Query_Text& q = Queries[n];
    const std::string where = n == 2 ? "WHERE Data_角_接続口.入力ＩＤ IN " + job_items
                                     : "WHERE Data_角_単体設定.ﾃﾞｰﾀＩＤ = ?" +
                                           (Loads_Ahead_Span ? " AND Data_角_単体設定.入力ＩＤ BETWEEN ? AND ?" : std::string());
    db::Recordset& rs = Rows_Ahead.rows[static_cast<std::size_t>(n)];
    rs.Open(Data_Con, std::string(q.select) + "\r" + Chained_From[n] + "\r" + where, params);
    auto& at = Rows_Ahead.at[static_cast<std::size_t>(n)];
    auto& keys = Rows_Ahead.keys[static_cast<std::size_t>(n)];
    for (int64_t k = 0; !rs.Eof(); rs.MoveNext(), ++k) {
      const double id = rs[Query_Key_Column[n]].AsDouble(0);
      keys.emplace_back(id, true);
      const auto [it, fresh] = at.emplace(id, k);
      if (!fresh) it->second = -1;
    }
    for (auto& [id, once] : keys) once = at.at(id) >= 0;
  }
  Rows_Ahead.columns.Find(Rows_Ahead.rows[0], Rows_Ahead.rows[1]);
  Rows_Ahead.built = true;
  Rows_Ahead.job = job;
  Rows_Ahead.stamp = stamp;
  Rows_Ahead.span = Loads_Ahead_Span;
}

// The row of query n for the item: in the job's rows read ahead when they hold it once, else read into
// `own` by the item's own query.
db::Recordset& Item_Row(db::Recordset& own, int n, double id, bool ahead) {
  if (ahead) {
    const auto q = static_cast<std::size_t>(n - 1);
    const auto& keys = Rows_Ahead.keys[q];
    std::size_t& next = Rows_Ahead.next[q];
    int64_t position = -1;
    if (next < keys.size() && keys[next].first == id) {
      if (keys[next].second) position = static_cast<int64_t>(next);
    } else if (const auto it = Rows_Ahead.at[q].find(id); it != Rows_Ahead.at[q].end()) {
      position = it->second;
    }
    if (position >= 0) {
      db::Recordset& rs = Rows_Ahead.rows[q];
      rs.MoveTo(position);
      next = static_cast<std::size_t>(position) + 1;
      return rs;
    }
  }
  Open_Row(own, n, id, true);
  return own;
}

// Everything the load takes from the item's row of each query.
Stored_Item Take_Item(db::Recordset& q1, db::Recordset& q2, db::Recordset& q3, db::Recordset& q4,
                      const Named_Columns& at = {}) {
  Stored_Item s;
  s.shape = Shape_Of_Stored_Name(Need_Text(1, q1[2]));
  s.material = Need_Text(1, q1[4]);
  s.bunkatu = Need_Int(1, q1[5]);
  s.quantity = vb::CStr(Need_Number(1, q1[6]));
  s.haze = Need_Text(1, q1[7]);
  s.haze2 = Need_Text(1, q1[8]);
  s.rib = Need_Text(1, q1[9]);
  s.seal = vb::RTrim(q1[10].AsString(""));
  if (!q1[11].IsNull()) s.lining = q1[11].AsString();
  s.nbr1 = Need_Text(1, q1[12]);
  s.nbr2 = Need_Text(1, q1[13]);
  s.yoko = Flag(1, q1[14]);
  if (s.yoko) s.hokyo_name = Need_Text(1, q1[15]);
  s.tate = Flag(1, q1[16]);
  s.guide = Flag(1, q1[17]);
  if (s.tate) {
    s.tate_su = Need_Number(1, q1[18]);
    // The header row holds three counts; a larger stored number still counts those three.
    for (int j = 0; j < 3 && j < s.tate_su; ++j) s.tate_list[j] = Need_Int(1, q1[19 + j]);
  }
  for (int j = 0; j < 3; ++j) s.tate_counts[j] = static_cast<int16_t>(Number_Or_Zero(1, q1[19 + j]));
  for (int k = 0; k < 3; ++k) s.bunkatu_kouhou[k] = Need_Int(1, q1[23 + k]);
  s.yoko_required = Flag(1, q1[26]);
  s.yobi = Named(q1, at.yobi, "単品予備").AsString("");  // the query names the column: a database without it fails there
  s.check = Flag(1, Named(q1, at.check, "チェック項目"));

  for (int k = 0; k < 3; ++k) s.thickness[k] = Need_Text(2, q2[3 + k]);
  for (const Box_Source& b : Box_Sources) s.box[b.symbol] = Need_Number(2, q2[b.position]);
  s.box[Sym::Sita2] = Need_Number(2, Named(q2, at.sita2, "Sita2"));
  for (std::size_t k = 0; k < Load_Size_Fields.size(); ++k) {
    const Load_Size_Field& f = Load_Size_Fields[k];
    s.sizes.*f.field = Need_Number(2, Named(q2, at.sizes[k], f.name));
  }
  s.l1 = s.box[Sym::L1];
  s.c3 = s.box[Sym::C3];
  s.c4 = s.box[Sym::C4];
  for (int i = 0; i < 4; ++i) {
    s.tenchi_name[i] = Need_Text(2, q2[59 + 2 * i]);
    s.tenchi_value[i] = Need_Number(2, q2[60 + 2 * i]);
  }
  // Items stored before the offsets were kept have none: they read as no shift.
  for (int i = 0; i < 3; ++i) {
    s.top_up[i] = Number_Or_Zero(2, q2[67 + i]);
    s.bottom_up[i] = Number_Or_Zero(2, q2[70 + i]);
  }
  s.top_up[3] = Number_Or_Zero(2, q2[73]);
  s.bottom_up[3] = Number_Or_Zero(2, q2[74]);

  for (int i = 0; i < 4; ++i) {
    Stored_Item::End& e = s.ends[i];
    e.kouhou = Need_Text(3, q3[1 + 4 * i]);
    e.size_id = Need_Int(3, q3[2 + 4 * i]);
    e.zai_id = Need_Int(3, q3[3 + 4 * i]);
    e.mekura = Flag(3, q3[4 + 4 * i]);
  }

  s.muki = Need_Text(4, q4[3]);
  s.muki_tate = Need_Text(4, q4[4]);
  s.fure = Need_Text(4, q4[5]);
  s.bl_bunkatu = Need_Int(4, q4[6]);
  s.box_joint = vb::RTrim(q4[7].AsString(""));
  s.plate_size = vb::RTrim(q4[9].AsString(""));
  s.koubai = Need_Int(4, q4[8]);
  if (Family_Rows_Of(s.shape).load.standard_length) s.choku = Need_Text(4, q4[9]);
  s.r_muki_id = Number_Or_Zero(4, q4[11]);  // 二又ｴﾙﾎﾞ向きID
  return s;
}

// The item through the chained texts: from the job's rows read ahead when a load came before in the same
// job and database state, else by its own queries.
Stored_Item Read_Item(double id) {
  const db::DataStamp stamp = Data_Con.Stamp();
  const double job = Bukken_ID;
  bool ahead = Rows_Ahead.built && Rows_Ahead.stamp == stamp && Rows_Ahead.job == job &&
               Rows_Ahead.span == Loads_Ahead_Span;
  if (Last_Load.Next(stamp, job) && !ahead) {
    Rows_Ahead_Build(stamp, job);
    ahead = true;
  }
  std::array<db::Recordset, 4> own;
  db::Recordset& q1 = Item_Row(own[0], 1, id, ahead);
  db::Recordset& q2 = Item_Row(own[1], 2, id, ahead);
  db::Recordset& q3 = Item_Row(own[2], 3, id, ahead);
  db::Recordset& q4 = Item_Row(own[3], 4, id, ahead);
  // The positions found in the rows read ahead hold for those rows only.
  Named_Columns at;
  if (&q1 == &Rows_Ahead.rows[0]) {
    at.yobi = Rows_Ahead.columns.yobi;
    at.check = Rows_Ahead.columns.check;
  }
  if (&q2 == &Rows_Ahead.rows[1]) {
    at.sita2 = Rows_Ahead.columns.sita2;
    at.sizes = Rows_Ahead.columns.sizes;
  }
  return Take_Item(q1, q2, q3, q4, at);
}

// The item by its own queries in the engine's spelling.
Stored_Item Read_Item_As_Written(double id) {
  std::array<db::Recordset, 4> q;
  for (int n = 1; n <= 4; ++n) Open_Row(q[static_cast<std::size_t>(n - 1)], n, id, false);
  return Take_Item(q[0], q[1], q[2], q[3]);
}

// The item by the chained texts, read ahead in a run of loads; an incomplete item, a database that
// cannot be read, or rows the chained texts leave in doubt are read again by the engine's own texts, which
// say which in their words.
Stored_Item Read_Stored(double id) {
  try {
    return Read_Item(id);
  } catch (const helmcam::Error&) {
    return Read_Item_As_Written(id);
  }
}

// The piece length of an item's vertical reinforcement is stored for both sides of the duct; the length
// the accessory list and the rivets count is one side's.
double Stored_Tate_Length(double id) {
  db::Recordset rs;
  rs.Open(Data_Con,
          "SELECT R.Lｻｲｽﾞ FROM Data_角_補強 AS R INNER JOIN Spec_補強名称 AS K ON K.補強ID = R.補強ID "
          "WHERE R.入力ＩＤ = ? AND K.補強名 = ?",
          {id, std::string("縦補強")});
  return rs.Eof() ? 0.0 : rs[0].AsDouble(0) / 2;
}

// A number as a box shows it: general format, no leading blank.
std::string Box_Text(double v) { return vb::CStr(v); }

// Selects item `index` of a list; an index the list does not hold leaves it as it is.
void Select(vb::ListControl& list, int index) {
  if (index >= -1 && index < list.ListCount()) list.ListIndex = static_cast<int16_t>(index);
}

void Restore_Tenchi(Input_F_Form&, int16_t i, const Stored_Item& s) {
  Restore_Tenchi_Box(i, s.tenchi_name[i], s.tenchi_value[i]);
}

// The first half: the shape, the header values the option handlers need, the slot map and the sizes.
void Header_And_Sizes(Item_Size& sizes, const Stored_Item& s) {
  Input_F_Form& f = *Input_F;
  sizes.fill(0);
  Shape_Name = s.shape;
  {
    // The buttons set the shape up; the figure they would draw, of the shape's default sizes, would be
    // drawn again from the stored sizes before anyone could see it.
    const Figures_Held held;
    Shape_Reselect();
  }
  Size_Value.fill(0);
  Print_Setu_Texts = {};
  Item_Length.assign(2, 0.0);
  TateHo_Num.clear();

  Bunkatu_Kouhou = s.bunkatu_kouhou;
  BL_Bunkatu[0] = s.bl_bunkatu;
  Guide_Ari = s.guide ? -1 : 0;
  Bunkatu_Su[0] = s.bunkatu;
  Muki_LR = s.muki;
  Shape_Name = s.shape;  // whatever the pressed buttons left there, the stored name stands
  Fure_Kind = s.fure;
  if (!Fure_Kind.empty()) f.CBox_Fure.Text = Fure_Kind;
  Muki_Tate = s.muki_tate;
  if (s.r_muki_id > 0) Select(f.CBox_R_Muki, static_cast<int>(s.r_muki_id) - 1);
  Muki_LR2 = Muki_LR;
  Rib_Ari = s.rib == "無" ? 0 : -1;

  Set_SizeSlots(f.Sizes());
  Load_BoxValues.assign(static_cast<std::size_t>(std::max<int16_t>(Size_Last, -1) + 1), 0.0);
  for (int k = 0; k < Size_Symbol_Count; ++k) {
    const int16_t box = Size_Map[k];
    if (box != Spare_Box && box >= 0 && box < static_cast<int16_t>(Load_BoxValues.size())) Load_BoxValues[box] = s.box[k];
  }
  Load_Size = s.sizes;
}

// The load's rules of the shape as it now stands: a pressed button may turn the shape into another of
// its family (the hopper's split buttons do).
const Load_Rules& Rules_Now() { return Family_Rows_Of(Shape_Name).load; }
const Entry_Hooks& Hooks_Now() { return Entry_Hooks_Of(Shape_Name); }

// The second half: the boxes, ends and options in the order of an entry by hand, then the figure.
void Restore_Form(Item_Size& sizes, const Stored_Item& s) {
  Input_F_Entry& f = *Input_F_E;
  for (int16_t i = 0; i <= Size_Last; ++i) {
    f.Size[i].Text = Box_Text(Load_BoxValues[i]);
    Size_Index = i;
    NumSet_Call(sizes);
  }
  Size_Index = 0;
  f.Size[26].Text = s.quantity;
  // No figure has shown a frame yet: each end takes its stored setting, and the ends stored with one read
  // as shown until the item is drawn, where the figure shows the frames of its sizes. An end stored
  // without a setting had no frame or none chosen, which read the same.
  struct Stored_Settings_Read {
    ~Stored_Settings_Read() { Tenchi_Stored.fill(false); }
  } until_drawn;
  for (int16_t i = 0; i < 4; ++i) {
    Restore_Tenchi(f, i, s);
    Tenchi_Stored[i] = s.tenchi_name[i] != "なし";  // the list's own name, whatever the language
  }
  NumSet_Call(sizes);

  std::array<double, 4> legs{};
  const Load_Size_Type& z = Load_Size;
  legs[0] = Max_Of(z.W1, z.H1);
  legs[1] = Max_Of(z.W2, z.H2);
  legs[2] = Max_Of(z.W3, z.H3);
  legs[3] = Max_Of(z.W4, z.H4);
  if (legs[1] == 0 && Setu_Count == 2) legs[1] = legs[0];
  Leg_MaxSize = legs;

  // The size checks above ran silent and drew nothing, so the largest size and the reinforcement spans
  // the completion's 仕様 refresh reads would still be those of the shape's default sketch: a stored item
  // with reinforcement would lose it when a smaller default sketch fell under the 仕様's limit, and a
  // modification would store it without. They are worked out from the stored sizes first, by the part
  // of the shape's figure that gives them where it has one, else by drawing the sketch of the stored
  // sizes; the item is drawn once the options it reads are restored.
  if (!kaku_records::Shape_Sizes(sizes)) Shape_Recalc(sizes);
  Tenchi_Stored.fill(false);  // from here the frames the figure showed are read, as for the user

  int16_t plus = 43;
  f.Size_KeyPress(22, plus);

  if (f.CB_Bunkatu.Visible) {
    Select(f.CB_Bunkatu, Rules_Now().division_from_two ? s.bunkatu - 2 : s.bunkatu - 1);
    if (s.bunkatu >= 2 && Rules_Now().lining_lengths) {
      const int16_t c3 = Size_Map[Sym::C3], c4 = Size_Map[Sym::C4];
      if (c3 < static_cast<int16_t>(Load_BoxValues.size())) Load_BoxValues[c3] = s.c3;
      if (c4 < static_cast<int16_t>(Load_BoxValues.size())) Load_BoxValues[c4] = s.c4;
      f.Size[c3].Text = Box_Text(s.c3);
      f.Size[c4].Text = Box_Text(s.c4);
      NumSet_Call(sizes);
    }
  }

  for (int16_t i = 0; i < 4; ++i) {
    const Stored_Item::End& e = s.ends[i];
    const auto joint = static_cast<int16_t>(3 * i);
    // The joint lists show the program's words in the user's language; the stored name is the Japanese
    // word behind an item, which the end takes as shown, as a user's choice of it would.
    const std::string shown = Shown_Of_Stored(f.CB_Kuti[joint], e.kouhou);
    if (e.kouhou != "なし") {
      f.CB_Kuti[joint].Text = shown;
      f.CB_Kuti_Click(joint);
    }
    if (e.size_id > 0) Select(f.CB_Kuti[static_cast<int16_t>(joint + 1)], e.size_id - 1);
    if (e.zai_id > 0) Select(f.CB_Kuti[static_cast<int16_t>(joint + 2)], e.zai_id - 1);
    Kuti_Steel_Loaded[static_cast<std::size_t>(i)] = e.size_id > 0 || e.zai_id > 0;
    if (e.mekura) f.CK_Mekura[i].Value = vb::vbChecked;
    Mekura_End[i + 1].Blanked = e.mekura;
    Mekura_End[i + 1].Joint = e.kouhou;
  }
  // The completion above chose the division joints by the ends the form showed before the stored joints
  // were put back (a 共板 kind where the item's ends are FG); the item's own are those it was stored with.
  Bunkatu_Kouhou = s.bunkatu_kouhou;

  f.TB_TanpinNbr1.Text = s.nbr1;
  f.TB_TanpinNbr2.Text = s.nbr2;
  f.TB_YobiNo.Text = s.yobi;
  f.CK_R.Value = s.check ? vb::vbChecked : vb::vbUnchecked;
  f.CB_Tepp_Zai.Text = s.material;

  for (int16_t k = 0; k < 3; ++k)
    if (f.CB_Tepp_Size[k].Visible) f.CB_Tepp_Size[k].Text = s.thickness[k];
  for (int k = 0; k < 3; ++k) Tenkai_ItaAtsu[k + 1] = s.thickness[k];
  Tenkai_ItaAtsu_Code = ItaAtsu_Code_Of(Tenkai_ItaAtsu[1]);
  ItaAtsu_Code = Tenkai_ItaAtsu_Code;

  // The seam lists show the seams' words in the form's language; the item holds their stored names.
  Show_Stored_Padded(f.CB_Haze, s.haze);
  Haze_Name = s.haze;
  if (f.CB_Haze2.Visible) Show_Stored_Padded(f.CB_Haze2, s.haze2);
  f.CB_Lib.Text = s.rib;
  Rib_Ari = s.rib == "無" ? 0 : -1;

  if (s.yoko) {
    f.OB_Ho_Yoko_Ari.Value = true;
    // Setting the text chooses the entry without its Click, and the Click is what sets the kind the side
    // pieces are listed under: the loaded item's kind is set here, and its list shows it.
    Yoko_Hokyo_Kind = s.hokyo_name;
    f.CB_Yoko_Ho.Text = Yoko_Hokyo_Kind;
    Yoko_Hokyo_Siyo[0] = -1;
    Yoko_Hokyo_Len = Load_Size.L1;
  } else {
    f.OB_Ho_Yoko_Nasi.Value = true;
  }
  if (s.tate) {
    f.OB_Ho_Tate_Ari.Value = true;
    Tate_Hokyo = -1;
    Tate_Hokyo_Su = vb::CInt(s.tate_su);
    // The stored counts replace whatever the check runs of the load computed from the sizes on the form.
    TateHo_Num.assign(s.tate_list.begin(), s.tate_list.begin() + std::clamp<int>(vb::CInt(s.tate_su), 0, 3));
    Tate_Hokyo_Loaded_Len = s.tate_length;
  } else {
    f.OB_Ho_Tate_Nasi.Value = true;
    Tate_Hokyo_Loaded_Len = 0;
  }
  if (s.guide) f.OB_Guide_Ari.Value = true;
  else f.OB_Guide_Nasi.Value = true;

  if (Rules_Now().standard_length) {
    f.CB_Choku_Size.Text = s.choku;
    f.TB_Choku_Size.Text = Box_Text(s.l1);
  }
  if (f.F_Muki.Visible) {
    if (Muki_LR == "右") f.OB_Muki[0].Value = true;
    else if (Muki_LR == "左") f.OB_Muki[1].Value = true;
  }

  Koubai_Muki = s.koubai;
  if (Koubai_Muki < 9 && Koubai_Muki >= 0) {
    if (auto incline = Hooks_Now().incline) {
      incline(f, Koubai_Muki);
    } else {
      f.CB_Incline_Click(Koubai_Muki);
    }
  }

  if (auto split = Hooks_Now().split) split(f);

  if (f.F_Uchibari.Visible && s.lining) {
    if (*s.lining == "50t") f.OB_Uchibari[1].Value = true;
    else if (*s.lining == "25t") f.OB_Uchibari[0].Value = true;
  }
  if (f.F_BunSita.Visible) {
    BunSita_Kakudo = {Load_Size.Sita1, Load_Size.Sita2};
    f.TB_BunSita[0].Text = Box_Text(BunSita_Kakudo[0]);
    f.TB_BunSita[1].Text = Box_Text(BunSita_Kakudo[1]);
    sizes[38] = BunSita_Kakudo[0];
    sizes[39] = BunSita_Kakudo[1];
    NumSet_Call(sizes);
  }
  if (Rules_Now().end_plate_split) TumaLong_Split = {Load_Size.L1, Load_Size.L2};
  const Entry_Load_Item loaded{f, Load_Size, Load_BoxValues, s.tenchi_name, s.tenchi_value};
  if (auto offsets = Hooks_Now().offsets) offsets(loaded);

  Option_Changed = -1;
  Shape_Recalc(sizes);

  if (auto offsets = Hooks_Now().offsets_after_redraw) offsets(loaded);

  Size_Index = 26;
  f.Size[0].BackColor = vb::RGB(224, 224, 224);
  f.Size[26].SelStart = 0;
  f.Size[26].SelLength = static_cast<int32_t>(vb::Len(f.Size[26].Text.get()));
  f.Size[26].BackColor = vb::RGB(75, 235, 240);
  f.CB_Out.Caption = Cap_Syusei;
  if (UI_Language == "英語" && Load_Stored_Names != -1) Lang_Spec_All();
}

}  // namespace

void Restore_Tenchi_Box(int16_t i, const std::string& name, double value) {
  auto& f = *Input_F;
  f.CBox_Tenchi[i].Text = Shown_Of_Stored(f.CBox_Tenchi[i], name);
  if (value > 0) {
    f.TB_Tenchi[i].Visible = true;
    f.TB_Tenchi[i].Text = vb::CStr(value);
  } else {
    f.TB_Tenchi[i].Visible = false;
  }
}

std::string Kaku_Load_Query(int n, double id) {
  const Query_Text& q = Queries[n - 1];
  return std::string(q.select) + "\r" + q.from + "\r" + q.where + vb::CStr(id) + "));";
}

std::string Kaku_Chained_Query(int n) { return Bound_Query(n, true); }

bool Load_Run::Next(const db::DataStamp& stamp, double job) {
  const bool in_a_row = Loads_Ahead_Span || (last_ && last_->first == stamp && last_->second == job);
  last_ = std::pair{stamp, job};
  return in_a_row;
}

namespace {

// Each loaded size field with the item slot its column of Data_角_ｻｲｽﾞ fills, matched by name once: both
// tables are fixed, and a job's hand-over loads every item.
const std::vector<std::pair<double Load_Size_Type::*, std::size_t>>& Load_Field_Slots() {
  static const auto slots = [] {
    std::vector<std::pair<double Load_Size_Type::*, std::size_t>> pairs;
    for (const Load_Size_Field& field : Load_Size_Fields)
      for (const Size_Column& column : Size_Row_Columns)
        if (column.name == field.name) pairs.emplace_back(field.field, static_cast<std::size_t>(column.slot));
    return pairs;
  }();
  return slots;
}

}  // namespace

namespace {

// The name of the row `id` of a specification table, right-trimmed; empty for no id or no row.
std::string Spec_Name_Of(std::string_view table, std::string_view id_column, std::string_view name_column,
                         int16_t id) {
  if (id <= 0) return std::string();
  db::Recordset rs;
  rs.Open(Data_Con,
          "SELECT " + std::string(name_column) + " FROM " + std::string(table) + " WHERE " + std::string(id_column) + " = ?",
          {id});
  return rs.Eof() ? std::string() : vb::RTrim(rs[0].AsString(""));
}

}  // namespace

Item Item_Of_Stored(double id) {
  const Stored_Item s = Read_Stored(id);
  Input_F_Form& f = *Input_F;
  Item item;
  item.shape = s.shape;
  for (const auto& [field, slot] : Load_Field_Slots()) item.sizes[slot] = s.sizes.*field;
  for (int16_t i = 0; i < 4; ++i) {
    const Stored_Item::End& e = s.ends[static_cast<std::size_t>(i)];
    Item_End& end = item.ends[static_cast<std::size_t>(i)];
    if (e.kouhou != "なし") end.joint = e.kouhou;
    const vb::ComboBox& steel = f.CB_Kuti[static_cast<int16_t>(3 * i + 1)];
    if (e.size_id > 0 && e.size_id <= steel.ListCount()) end.steel_size = steel.List(static_cast<int16_t>(e.size_id - 1));
    end.row.joint = end.joint;
    end.row.steel_size = Spec_Name_Of("[Spec_補強_ｻｲｽﾞ]", "補強鋼材ｻｲｽﾞID", "鋼材ｻｲｽﾞ", e.size_id);
    end.row.steel_material = Spec_Name_Of("[Spec_補強_材質]", "補強材質ID", "材質名", e.zai_id);
    end.steel_material = end.row.steel_material;
    end.blanked = e.mekura;
    end.row.blanked = e.mekura;
    end.top_bottom = s.tenchi_name[static_cast<std::size_t>(i)];
    end.top_bottom_amount = s.tenchi_value[static_cast<std::size_t>(i)];
    end.top_offset = s.top_up[static_cast<std::size_t>(i)];
    end.bottom_offset = s.bottom_up[static_cast<std::size_t>(i)];
  }
  for (std::size_t k = 0; k < 3; ++k)
    if (s.thickness[k] != "なし") item.thicknesses[k] = s.thickness[k];
  item.material = s.material;
  item.seam = vb::RTrim(s.haze);
  item.inner_seam = vb::RTrim(s.haze2);
  item.rib = s.rib;
  item.quantity = vb::CInt(vb::Val(s.quantity));
  item.number1 = s.nbr1;
  item.number2 = s.nbr2;
  Item_Options& o = item.options;
  o.across = s.yoko;
  o.across_kind = s.hokyo_name;
  o.along = s.tate;
  o.along_count = vb::CInt(s.tate_su);
  o.along_panel_counts = s.tate_counts;
  o.across_required = s.yoko_required;
  o.guide = s.guide;
  o.division_joints = s.bunkatu_kouhou;
  o.slope = s.koubai;
  o.spare_number = s.yobi;
  o.checked = s.check;
  o.direction = s.muki;
  o.branch_elbow_direction = s.muki_tate;
  o.flange_kind = s.fure;
  o.divisions = s.bunkatu;
  o.box_divisions = s.bl_bunkatu;
  if (s.lining) o.lining = vb::RTrim(*s.lining);
  if (!s.box_joint.empty()) o.box_joint = s.box_joint;
  if (Family_Rows_Of(item.shape).standard_length_id) o.plate_size = s.plate_size;
  if (!s.seal.empty()) item.seal = s.seal;
  for (const Item_End& e : item.ends)
    if (!e.steel_material.empty()) {
      item.flange_material = e.steel_material;
      break;
    }
  return item;
}

Item_Rows_Incomplete::Item_Rows_Incomplete(int query, Problem problem, std::string column, std::string value)
    : helmcam::Error("query " + std::to_string(query) +
                     (problem == Problem::No_Row ? std::string(" has no row")
                      : problem == Problem::Empty ? ": " + column + " is empty"
                                                  : ": " + column + " holds \"" + value + "\", which is not a number")),
      query_(query),
      problem_(problem),
      column_(std::move(column)),
      value_(std::move(value)) {}

std::string Item_Rows_Incomplete_Text(const Item_Rows_Incomplete& e) {
  const bool english = UI_Language == "英語";
  // The tables each query reads the item from, as the file holds them.
  static constexpr const char* Query_Tables[4] = {"Data_角_単体設定, Data_角_㎡数", "Data_角_ｻｲｽﾞ, Data_角_天平地平",
                                                  "Data_角_接続口", "Data_角_単体設定"};
  const int q = e.Query() >= 1 && e.Query() <= 4 ? e.Query() : 1;
  const std::string file = Data_Con.path().filename().string();
  std::string why;
  switch (e.What_Is_Wrong()) {
    case Item_Rows_Incomplete::Problem::No_Row:
      why = english ? "Its row in " + std::string(Query_Tables[q - 1]) + " of " + file +
                          " (or a specification row it names) is missing."
                    : file + " の " + Query_Tables[q - 1] + " にこの単品の行（またはその行が指す仕様の行）がありません。";
      break;
    case Item_Rows_Incomplete::Problem::Empty:
      why = english ? "Its " + e.Column() + " is empty." : e.Column() + " が空です。";
      break;
    case Item_Rows_Incomplete::Problem::Not_A_Number:
      why = english ? "Its " + e.Column() + " holds \"" + e.Value() + "\", which is not a number."
                    : e.Column() + " に数値でない値「" + e.Value() + "」があります。";
      break;
  }
  vb::Error_Log_Write("MRX6", e.what());
  return (english ? "This item cannot be loaded: its stored data is incomplete.\n"
                  : "この単品は読み込めません。登録データが不完全です。\n") +
         why;
}

bool DataKaku_Load(Item_Size& sizes, double& id) {
  Stored_Item stored;
  try {
    stored = Read_Stored(id);
  } catch (const Incomplete_Item& e) {
    // An item whose rows are incomplete is refused before anything on the form changes. A database
    // that cannot be read is no incomplete item: its error goes on up to be shown as it is.
    vb::MsgBox(Item_Rows_Incomplete_Text(e), vb::vbOKOnly + vb::vbExclamation,
               UI_Language == "英語" ? "Data select error" : "データ選択エラー");
    return false;
  }
  // An item loaded to be turned into data is shown to no one: its sketch's figures still run, for they
  // place the boxes and compute the sizes the load reads back, but draw nothing, and its boxes get no
  // captions. Nor do the form's resets preset the item-number boxes from the job's newest item: the
  // stored item's own numbers replace them before anything reads them, and the preset would only look
  // at the job's database.
  struct Shown_To_No_One {
    Sketch_Unseen sketch{Load_Stored_Names == -1};
    vb::PictureBox& pic = Input_F->Pic1;
    bool recording = pic.Recording;
    std::function<void()> preset;
    Shown_To_No_One() {
      if (Load_Stored_Names != -1) return;
      pic.Recording = false;
      preset = std::exchange(Next_TanpinNo, [] {});
    }
    ~Shown_To_No_One() {
      pic.Recording = recording;
      if (preset) Next_TanpinNo = std::move(preset);
    }
    Shown_To_No_One(const Shown_To_No_One&) = delete;
    Shown_To_No_One& operator=(const Shown_To_No_One&) = delete;
  } unseen;
  if (stored.tate) stored.tate_length = Stored_Tate_Length(id);
  Header_And_Sizes(sizes, stored);
  Restore_Form(sizes, stored);
  return true;
}

void Reset_Item_Load_State() {
  Loads_Ahead_Span.reset();
  Load_Stored_Names = 0;
  Rows_Ahead.Clear();
  Last_Load.Reset();
  Load_Size = {};
  Load_BoxValues.clear();
  Tenkai_ItaAtsu = {};
  Tenkai_ItaAtsu_Code = 0;
  ItaAtsu_Code = 0;
  BunSita_Kakudo = {};
}

}  // namespace mrx6
