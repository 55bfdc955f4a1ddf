/*
 * Fills the job chooser's list and turns the selected rows into the id array an extract depends
 * on. The constructor lays out the controls and wires the events; loading the form then fills the
 * list from a joined query and Row_IDs in step with it, so that a row's index leads back to its
 * job. Copy_Keep_IDs is shared with the database management form, which takes a zero in its first
 * element to mean that no job is chosen.
 */
#include "mrx6/common/datacopy_form.h"

#include <algorithm>
#include <array>
#include <string>

#include "mrx6/common/data_copy.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/list_heads.h"
#include "mrx6/common/msg_catalogue.h"
#include "platform/db/recordset.h"
#include "platform/text/cp932.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// The headings left to right: the element, its design caption, its left edge.
struct Heading {
  int index;
  const char* caption;
  double left;
};
// Ordered left to right, not by index: the constructor hands the labels to Heads_Side_By_Side in
// this order.
constexpr Heading kHeadings[] = {{0, "物件番号", 240}, {1, "現場名", 2280}, {3, "階", 5640},
                                 {4, "系統", 6480},     {2, "日付", 7440},   {6, "仕様", 8880}};

constexpr std::array kDataCopy_F_English{
    Title("Selection of the housing to copy"),
    Cap("Label1", 0, "Property No."),
    Cap("Label1", 1, "Site Name"),
    Cap("Label1", 3, "Floor"),
    Cap("Label1", 4, "System"),
    Cap("Label1", 2, "Date"),
    Cap("Label1", 6, "Spec"),
    Cap("CB_Load", "Select"),
    Cap("CB_Exit", "Return"),
};

// A stored date as the list shows it: 2024/09/30 (the time of day of a date-only value left out).
std::string Date_Text(const std::string& stored) {
  std::string d = stored;
  // The size test comes first so that d[4] and d[7] exist; text of another shape is returned
  // unchanged. 2024-09-30 14:05:00 keeps its time and becomes 2024/09/30 14:05:00.
  if (d.size() >= 10 && d[4] == '-' && d[7] == '-') {
    d[4] = d[7] = '/';
    if (d.size() == 10 || d.substr(10) == " 00:00:00" || d.substr(10) == "T00:00:00") d.resize(10);
  }
  return d;
}

}  // namespace

DataCopy_F_Form::DataCopy_F_Form() {
  Caption = "コピーする物件の選択";
  Move(0, 0, 11400, 6900);  // the buttons 255 twips above the foot of the inner area
  for (const Heading& h : kHeadings) {
    Label1[h.index].Caption = h.caption;
    Label1[h.index].Move(h.left, 120, 1200, 255);
  }
  List_Data.MultiSelect = 2;
  List_Data.Move(120, 420, 11040, 5100);
  std::vector<vb::Label*> heads;
  for (const Heading& h : kHeadings) heads.push_back(&Label1[h.index]);
  Heads_Side_By_Side(heads, 120 + 11040);
  CB_Load.Caption = "選　択";
  CB_Load.Move(7800, 5640, 1500, 495);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(9480, 5640, 1500, 495);

  Load = [this] { Form_Load(); };
  CB_Load.Click = [this] { CB_Load_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
}

void Lang_DataCopy_F() { Apply_Captions(*DataCopy_F, kDataCopy_F_English); }

void DataCopy_F_Form::Form_Load() {
  Lang_DataCopy_F();
  List_Data.Clear();
  Row_IDs.clear();
  db::Recordset rs;
  // With inner joins, a job lacking its site, system, client or specification record is not
  // listed. The loop reads the fields by position, so the column order matters.
  rs.Open(Data_Con,
          "SELECT M.ﾃﾞｰﾀＩＤ, M.物件No, G.現場名, M.階, K.系統名, M.日付, C.客先名, S.仕様名 "
          "FROM (((Data_ﾒｲﾝ_設定 AS M "
          "INNER JOIN Spec_現場名 AS G ON M.物件名ID = G.物件名ID) "
          "INNER JOIN Spec_系統名 AS K ON M.系統ID = K.系統ＩＤ) "
          "INNER JOIN Spec_客先名 AS C ON M.客先名ID = C.客先名ＩＤ) "
          "INNER JOIN 仕様_総合設定 AS S ON M.仕様ＩＤ = S.ID "
          "ORDER BY M.ﾃﾞｰﾀＩＤ DESC");
  for (; !rs.Eof(); rs.MoveNext()) {
    const std::string row = vb::CutToBytes(rs[1].AsString("") + vb::Space(15), 30) + "\t" + vb::Space(15) +
                            vb::CutToBytes(rs[2].AsString("") + vb::Space(30), 60) + "\t" + vb::Space(10) +
                            rs[3].AsString("") + "\t" + vb::Space(3) + rs[4].AsString("") + "\t" + vb::Space(5) +
                            Date_Text(rs[5].AsString("")) + "\t" + vb::Space(5) + rs[7].AsString("");
    List_Data.AddItem(row);
    Row_IDs.push_back(rs[0].AsDouble());
  }
  rs.Close();
  if (List_Data.ListCount() > 0) {
    List_Data.ListIndex = 0;
  } else {
    Msg_Show(1);
  }
  // Loading drops an earlier choice. The extra element keeps index 0 valid even when the list is
  // empty.
  Copy_Keep_IDs.assign(Row_IDs.size() + 1, 0);
}

void DataCopy_F_Form::CB_Load_Click() {
  Copy_Keep_IDs.assign(Row_IDs.size() + 1, 0);
  std::size_t next = 0;
  // With Row_IDs {9, 8, 7} and rows 0 and 2 selected, the result is {9, 7, 0, 0}.
  for (int16_t i = 0; i < List_Data.ListCount(); ++i)
    if (List_Data.Selected(i)) Copy_Keep_IDs[next++] = Row_IDs[static_cast<std::size_t>(i)];
  // Nothing was selected: the form stays open for another try.
  if (Copy_Keep_IDs[0] == 0) {
    Msg_Show(17);
    return;
  }
  // Copied before Unload, so that the folder name does not depend on the closed form's members.
  const std::optional<std::string> copy = Copy_After_Choice;
  vb::Unload(*this);
  if (copy) DB_Copy(*copy, true);
}

void DataCopy_F_Form::CB_Exit_Click() {
  const bool waited = Copy_After_Choice.has_value();
  vb::Unload(*this);
  if (waited) Msg_Show(37);
}

}  // namespace mrx6
