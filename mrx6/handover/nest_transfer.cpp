#include "mrx6/handover/nest_transfer.h"

#include <algorithm>
#include <cstddef>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/classify.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/handover/files.h"
#include "mrx6/development/handover/slices.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/marking/size.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/handover/zahyou_rewrite.h"
#include "mrx6/entry/entry_seams.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_load.h"
#include "mrx6/entry/item_settings_load.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/handover/nest_folders.h"
#include "mrx6/handover/nest_items.h"
#include "mrx6/shell/startup.h"
#include "platform/db/db_error.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

std::vector<std::string> NestItem_Skipped;
std::vector<std::string> NestItem_Skip_Reasons;

namespace {

bool English() { return UI_Language == "英語"; }

// The item as the user knows it: its two item numbers, or its id when its row is gone.
std::string Item_Name(double id) {
  const db::Value nbr1 =
      Data_Con.Scalar("SELECT 単品番号1 FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id});
  const db::Value nbr2 =
      Data_Con.Scalar("SELECT 単品番号2 FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id});
  if (nbr1.IsNull() && nbr2.IsNull()) return (English() ? "ID " : "入力ＩＤ ") + vb::CStr(id);
  return nbr1.AsString("") + " " + nbr2.AsString("");
}

void Tell_Failure(const std::string& why) {
  vb::MsgBox(English() ? "The items were not handed over to Ruza; none is marked as transferred.\n" + why
                       : "Ruzaへの転送ができませんでした。転送済みにした単品はありません。\n" + why,
             vb::vbOKOnly + vb::vbCritical, English() ? "Transfer error" : "転送エラー");
}

// Holds a flag at a value for as long as it lives, whatever way the scope is left.
class Flag_Scope {
 public:
  Flag_Scope(int16_t& flag, int16_t value) : flag_(flag) { flag_ = value; }
  ~Flag_Scope() { flag_ = 0; }
  Flag_Scope(const Flag_Scope&) = delete;
  Flag_Scope& operator=(const Flag_Scope&) = delete;

 private:
  int16_t& flag_;
};

// The item onto the open development files; the first part of the next item gets a number that no
// appended part has.
void Append_Item() {
  TenkaiFile_Append();
  Tenkai_Item_Seq += 1;
  Part_Serial += 1;
}

}  // namespace

void NestItem_Marking_Texts(double id) {
  db::Recordset rs;
  rs.Open(Data_Con,
          "SELECT s.単品番号1, s.単品番号2, s.単品予備, s.数量, g.現場名 FROM (Data_角_単体設定 AS s "
          "LEFT JOIN Data_ﾒｲﾝ_設定 AS m ON m.ﾃﾞｰﾀＩＤ = s.ﾃﾞｰﾀＩＤ) LEFT JOIN Spec_現場名 AS g ON g.物件名ID = m.物件名ID "
          "WHERE s.入力ＩＤ = ?",
          {id});
  if (rs.Eof()) return;
  const std::string nbr1 = rs["単品番号1"].AsString("");
  const std::string nbr2 = rs["単品番号2"].AsString("");
  if (Marking_Settings.系統名表示 == 0) {
    Marking_ItemText = nbr2;
    Item_TanpinNo1.clear();
    KeitouNo_Hyphen.clear();
  } else if (Marking_Settings.系統名表示 == 1) {
    Marking_ItemText = nbr1 + KeitouNo_Hyphen + nbr2;
    Item_TanpinNo1 = nbr1;
  }
  // The part set-up numbers the pieces of a split item with the same two separators.
  Marking_Sep1 = KeitouNo_Hyphen;
  Marking_Sep2 = ItaNo_Hyphen;
  Item_TanpinNo2 = vb::Val(nbr2);
  Free_Text = rs["単品予備"].AsString("");
  Item_GenbaName = rs["現場名"].AsString("");
  Item_Quantity = rs["数量"].AsDouble(0);
  Item_NyuryokuID = id;
}

void Handover_Connection_Sizes(const Item& item) {
  // Each item of a hand-over starts from none. An item with an inner common-plate end 1 or 2 is joined as a
  // straight duct is, whatever its shape, and takes the shape settings' connection sizes as those do.
  const bool inner = Tenkai_Setu_Names[1] == Stored_In_TFD || Tenkai_Setu_Names[2] == Stored_In_TFD;
  const bool sizes = inner || Joined_As_Duct(item.shape);
  Tyoku_SetuSize_Tomo = sizes ? KeijoBetu_Set.直管短管接続サイズ_共板 : int16_t{0};
  Tyoku_SetuSize_Sonota = sizes ? KeijoBetu_Set.直管短管接続サイズ_その他 : int16_t{0};
}

namespace {

// The stored item developed and appended to the open development files of Nest_Folder, raising the
// running part numbers: the parts appended, 0 when it could not be read or developed (nothing is appended
// then; Tenkai_Error_Text says why). Handover_Running is -1 for the development and 0 again afterwards. A
// file that cannot be written goes on to the caller as vb::FileError, the files as they were before the
// item.
int NestItem_Develop_Append(double id) {
  Nyuryoku_ID = id;
  // An item that cannot even be read must not carry the reason of the item before it.
  Tenkai_Error_Text.clear();
  // The item developed is the one its rows hold, whatever the entry form shows; an item whose rows are
  // incomplete is left out with the reason the load would tell, before anything else is touched.
  Item item;
  try {
    item = Item_Of_Stored(id);
  } catch (const Item_Rows_Incomplete& e) {
    Tenkai_Error_Text = Item_Rows_Incomplete_Text(e);
    return 0;
  }
  // The entry form is left as it is: the run's state beside the item (the ends' top and bottom offsets,
  // the hand, the divisions) comes from the item as stored, its openings from its opening rows.
  {
    Flag_Scope silent(Silent_Check, -1);
    Kaikou_Load(Nyuryoku_ID);
    Development_Run_State_Set(item);
    TenkaiSetting_Load(Nyuryoku_ID, item);
    Development_Item_Set(item);
    // The item's joints, plates, seams and numbers as the classification copies them, and its thickness
    // class: whatever item a form showed last.
    Setu_Info_Get(item);
    ItaAtsu_Code = Tenkai_ItaAtsu_Code = ItaAtsu_Code_Of(Tenkai_ItaAtsu[1]);
    Material_Classify_Item(item);
    Handover_Connection_Sizes(item);
  }
  NestItem_Marking_Texts(id);
  // As the development button: the first part. Each end is blanked or not with its joint as the item
  // stores it: the form's closing-plate boxes are not the item's, for a chamber's form ticks both of its
  // ends whatever the item was registered with.
  Tenkai_Bun_No = 1;
  Mekura_Ends_Set(item);
  // A fixture stub's end 1 is the stub itself: an inner ﾋｮｯﾄｺ for the ﾋｮｯﾄｺ stubs, else its joint method.
  const Stub_End stub = Family_Rows_Of(item.shape).stub_end;
  if (stub.inner_bend) {
    Mekura_End[1].Joint = std::string(Stored_In_Bend2);
  } else if (stub.own_joint) {
    Mekura_End[1].Joint = Tenkai_Setu_Names[1];
  }
  // What refuses this item alone leaves it out with its reason, the rest of the job handed over: a
  // development that cannot be finished, a part whose cut paths cannot be written (an arc without sweep),
  // parts the files cannot take. The files keep what they held before the item. A file or the database
  // that cannot be written ends the run.
  try {
    {
      Flag_Scope running(Handover_Running, -1);
      int16_t mode = 0;
      Tenkai_Call(mode);
    }
    if (!Tenkai_Error_Text.empty() || Part_Count[0] < 1) return 0;
    Zahyou_Item_Check();
    Append_Item();
  } catch (const Zahyou_Part_Error& e) {
    Tenkai_Error_Text = e.what();
    return 0;
  } catch (const Tenkai_Error& e) {
    Tenkai_Error_Text = e.what();
    return 0;
  } catch (const MathError&) {
    Tenkai_Error_Text = Tenkai_Msg_Text(Tenkai_Msg::Sizes_Not_Developable, {Tenkai_Shape});
    return 0;
  }
  return Part_Count[0];
}

// The hand-over develops stored items into files: it reads them as they are stored and develops them with
// the program's Japanese words, the language the data is kept in, so that Ruza gets the same files
// whatever language the screen shows. The user's words are back when it ends; the copies of a sliced
// run start inside it.
class Stored_Language_Scope {
 public:
  Stored_Language_Scope() {
    Lang_Words_Set("日本語");
    Load_Stored_Names = -1;
  }
  ~Stored_Language_Scope() {
    Load_Stored_Names = 0;
    Lang_Words_Set(UI_Language);
  }
  Stored_Language_Scope(const Stored_Language_Scope&) = delete;
  Stored_Language_Scope& operator=(const Stored_Language_Scope&) = delete;
};

// An item left out of a run: its id and the reason its development gave.
struct Left_Out {
  double id;
  std::string reason;
};

// The items a slice left out, each as its id, a tab and the reason, ended by a NUL (a reason may run over
// lines, never over a NUL).
std::string Left_Out_Text(const std::vector<Left_Out>& left) {
  std::string text;
  for (const Left_Out& l : left) text += vb::CStr(l.id) + '\t' + l.reason + '\0';
  return text;
}

void Left_Out_Take(const std::string& text, std::vector<Left_Out>& left) {
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\0', at);
    if (end == std::string::npos) end = text.size();
    const std::string entry = text.substr(at, end - at);
    const std::size_t tab = entry.find('\t');
    left.push_back({vb::Val(entry.substr(0, tab)), tab == std::string::npos ? std::string() : entry.substr(tab + 1)});
    at = end + 1;
  }
}

// Empties the work folder and the per-part shape table and develops every selected square entry in
// list order, a large selection on every core; an item that cannot be developed is named to the user and
// deselected, so that its flag stays unset. The number of items developed; a file that cannot be written
// goes on to the caller.
int32_t Develop_Selected() {
  NestItem_Skipped.clear();
  NestItem_Skip_Reasons.clear();
  NestData_Clear();
  Syurui_Table.clear();
  Syurui_Items.clear();
  const int32_t last = std::min<int32_t>(Nest_Item_LastKaku, static_cast<int32_t>(Nest_Item_List.size()) - 1);
  std::vector<double> ids;
  for (int32_t c = 0; c <= last; ++c)
    if (Nest_Item_List[static_cast<std::size_t>(c)].Selected == -1) ids.push_back(Nest_Item_List[static_cast<std::size_t>(c)].Key);
  std::vector<Left_Out> left;
  const Handover_Item_Step step = [&left](double id) {
    const int parts = NestItem_Develop_Append(id);
    if (parts == 0) left.push_back({id, Tenkai_Error_Text});
    return parts;
  };
  Handover_Slicing how;
  how.slice_notes = [&left] { return Left_Out_Text(left); };
  std::vector<Left_Out> from_slices;
  how.take_notes = [&from_slices](const std::string& text) { Left_Out_Take(text, from_slices); };
  {
    Stored_Language_Scope stored;
    Handover_Develop_Items(ids, step, how);
  }
  if (left.empty()) left = std::move(from_slices);
  // Every part under its own running number, for the coordinate rewrite: as the files hold them.
  Syurui_Read();
  for (const Left_Out& l : left) {
    NestItem_Skipped.push_back(Item_Name(l.id));
    NestItem_Skip_Reasons.push_back(l.reason);
    for (int32_t c = 0; c <= last; ++c) {
      Nest_Item_Rec& e = Nest_Item_List[static_cast<std::size_t>(c)];
      if (e.Key == l.id && e.Selected == -1) e.Selected = 0;
    }
  }
  // Each item with the reason its development gave, or why its rows could not be read.
  std::vector<std::pair<std::string, std::string>> named;
  for (std::size_t i = 0; i < NestItem_Skipped.size(); ++i) named.emplace_back(NestItem_Skipped[i], NestItem_Skip_Reasons[i]);
  Handover_Left_Out_Tell(named);
  return static_cast<int32_t>(ids.size() - left.size());
}

bool Flag_Developed() {
  try {
    NestFlag_Set(1);
  } catch (const db::Error& e) {
    Tell_Failure(Msg_Error_Text(e, Data_Con.path()));
    return false;
  }
  return true;
}

}  // namespace

bool Nest_Items_Handover_Unflagged() {
  try {
    if (Develop_Selected() == 0) return false;
    if (!Zahyou_Rewrite()) return false;  // it told the user why
  } catch (const Zahyou_Part_Error& e) {
    // The item whose cut paths cannot be written, named as the user knows it, with the reason.
    Tell_Failure(e.Item() != 0 ? Item_Name(e.Item()) + (English() ? ": " : "：") + e.what() : std::string(e.what()));
    return false;
  } catch (const helmcam::Error& e) {
    Tell_Failure(Msg_Error_Text(e));
    return false;
  }
  return true;
}

bool Nest_Items_Handover() { return Nest_Items_Handover_Unflagged() && Flag_Developed(); }

bool Nest_Items_Flag() { return Flag_Developed(); }

bool Nest_Items_Develop() {
  try {
    if (Develop_Selected() == 0) return false;
  } catch (const helmcam::Error& e) {
    Tell_Failure(Msg_Error_Text(e));
    return false;
  }
  return Flag_Developed();
}

void Nest_Items_Unflag() {
  try {
    NestFlag_Set(2);
  } catch (const db::Error& e) {
    Msg_Show_Failure(136, e, Data_Con.path());
  }
}

void Reset_Nest_Transfer_State() {
  NestItem_Skipped.clear();
  NestItem_Skip_Reasons.clear();
}

}  // namespace mrx6
