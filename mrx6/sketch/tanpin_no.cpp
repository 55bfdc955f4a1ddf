#include "mrx6/sketch/tanpin_no.h"

#include <optional>

#include "mrx6/common/current_job.h"
#include "mrx6/common/job_db.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/inputmf_f.h"
#include "platform/db/recordset.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

// The numeric value of a stored number 2: a number as it stands, a text by its leading number.
double Number_Value(const db::Value& v) {
  return v.type() == db::Value::Type::Text ? vb::Val(v.AsString()) : v.AsDouble();
}

// The last preset read, good while the job database keeps its stamp: a job's development resets the
// entry form for every item it loads, and the job's newest item stays the same throughout.
struct Preset_Kept {
  bool kept = false;
  db::DataStamp stamp;
  const char* sql = nullptr;
  double job = 0;
  std::optional<TanpinNo_Pair> pair;
};
Preset_Kept Last_Preset;

// Number 1 and number 2 + 1 of the first row of the query, or nothing when there is no row or either
// value is missing. The queries ask for that one row only: the entry form's reset runs this for every item
// loaded, and a job's other items are no business of it.
std::optional<TanpinNo_Pair> First_Row_Next(const char* sql, const char* nbr1_column, const char* nbr2_column) {
  const db::DataStamp stamp = Data_Con.Stamp();
  Preset_Kept& k = Last_Preset;
  if (k.kept && k.sql == sql && k.job == Bukken_ID && k.stamp == stamp) return k.pair;
  std::optional<TanpinNo_Pair> pair;
  db::Recordset rs;
  rs.Open(Data_Con, sql, {Bukken_ID});
  if (!rs.Eof()) {
    const db::Value nbr1 = rs[nbr1_column].Get();
    const db::Value nbr2 = rs[nbr2_column].Get();
    if (!nbr1.IsNull() && !nbr2.IsNull()) pair = TanpinNo_Pair{nbr1.AsString(), vb::CStr(Number_Value(nbr2) + 1)};
  }
  k = {true, stamp, sql, Bukken_ID, pair};
  return pair;
}

TanpinNo_Pair Or_Job_Default(std::optional<TanpinNo_Pair> pair) {
  return pair ? *pair : TanpinNo_Pair{Job_Keitou, "1"};
}

void Put_Boxes(vb::Form& form, const TanpinNo_Pair& pair) {
  form.ControlAs<vb::TextBox>("TB_TanpinNbr1").Text = pair.Nbr1;
  form.ControlAs<vb::TextBox>("TB_TanpinNbr2").Text = pair.Nbr2;
}

// True when the query's first row holds a non-empty number 1.
bool First_Row_Has(const std::string& sql, const std::vector<db::Value>& params, const char* nbr1_column) {
  db::Recordset rs;
  rs.Open(Data_Con, sql, params);
  return !rs.Eof() && !rs[nbr1_column].AsString("").empty();
}

}  // namespace

TanpinNo_Pair TanpinNo_Preset_Kaku() {
  TanpinNo_Pair pair = Or_Job_Default(First_Row_Next(
      "SELECT ﾃﾞｰﾀＩＤ, 入力ＩＤ, 単品番号1, 単品番号2 FROM Data_角_単体設定 "
      "WHERE ﾃﾞｰﾀＩＤ = ? AND ﾌﾞﾛｯｸID = 0 ORDER BY 入力ＩＤ DESC LIMIT 1",
      "単品番号1", "単品番号2"));
  if (!Tanpin_Prefix.empty()) pair.Nbr1 = Tanpin_Prefix;
  return pair;
}

TanpinNo_Pair TanpinNo_Preset_Blk() {
  return Or_Job_Default(First_Row_Next(
      "SELECT ﾃﾞｰﾀID, ﾌﾞﾛｯｸ入力ID, 単品No1, 単品No2 FROM Data_ﾌﾞﾛｯｸ_単体設定 "
      "WHERE ﾃﾞｰﾀID = ? ORDER BY ﾌﾞﾛｯｸ入力ID DESC LIMIT 1",
      "単品No1", "単品No2"));
}

TanpinNo_Pair TanpinNo_Preset_MF() {
  return Or_Job_Default(First_Row_Next(
      "SELECT ﾃﾞｰﾀID, 丸副名ID, 丸副入力ID, 単品No1, 単品No2 FROM Data_丸副_単体設定 "
      "WHERE ﾃﾞｰﾀID = ? ORDER BY 丸副名ID DESC, 丸副入力ID DESC LIMIT 1",
      "単品No1", "単品No2"));
}

void Next_TanpinNo_Kaku() {
  if (Auto_Input_ID != 0) return;
  Put_Boxes(*Input_F, TanpinNo_Preset_Kaku());
}

std::function<void()> Next_TanpinNo = Next_TanpinNo_Kaku;

void Reset_TanpinNo_State() {
  Next_TanpinNo = Next_TanpinNo_Kaku;
  Last_Preset = {};
}

void Next_TanpinNo_Blk() { Put_Boxes(*Input_Blk_K_F, TanpinNo_Preset_Blk()); }

void Next_TanpinNo_MF() { Put_Boxes(*InputMF_F, TanpinNo_Preset_MF()); }

// Every square item of the job counts, block-made ones included. The check answers the same whichever
// entry form is active, so only a real duplicate is ever reported. Registration stores number 2 of a
// square item as a number, so it is compared as a number: 5 typed as "05" or "5.0" is the same item.
bool Check_TanpinNo(std::string_view nbr1, double nbr2) {
  return First_Row_Has(
      "SELECT ﾃﾞｰﾀＩＤ, 単品番号1, 単品番号2 FROM Data_角_単体設定 "
      "WHERE ﾃﾞｰﾀＩＤ = ? AND 単品番号1 = ? AND 単品番号2 = ?",
      {Bukken_ID, nbr1, nbr2}, "単品番号1");
}

bool Check_TanpinNo_Blk(std::string_view nbr1, double nbr2) {
  return First_Row_Has(
      "SELECT ﾃﾞｰﾀID, 単品No1, 単品No2 FROM Data_ﾌﾞﾛｯｸ_単体設定 WHERE ﾃﾞｰﾀID = ? AND 単品No1 = ? AND 単品No2 = ?",
      {Bukken_ID, nbr1, nbr2}, "単品No1");
}

bool Check_TanpinNo_MF(std::string_view nbr1, double nbr2) {
  return First_Row_Has(
      "SELECT ﾃﾞｰﾀID, 単品No1, 単品No2 FROM Data_丸副_単体設定 WHERE ﾃﾞｰﾀID = ? AND 単品No1 = ? AND 単品No2 = ?",
      {Bukken_ID, nbr1, nbr2}, "単品No1");
}

}  // namespace mrx6
