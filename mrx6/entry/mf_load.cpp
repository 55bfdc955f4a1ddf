/*
 * Loads a stored item from the job database back into the InputMF_F form. DataMF_Load first has
 * Read_Item collect the main row and the detail row its kind calls for into an MF_Stored, so an
 * incomplete item is reported while the form is still unchanged. Restore_Form then replays the
 * item on the form in a fixed order: numbers, kind, materials, sizes, and last the details of its
 * group. The order matters because setting up the kind decides which frames are visible, and the
 * later steps fill visible controls only.
 */
#include "mrx6/entry/mf_load.h"

#include <array>
#include <string>
#include <string_view>

#include "mrx6/checks/maru_figure_call.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/inputmf_f_entry.h"
#include "mrx6/entry/mf_register.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/error.h"
#include "platform/text/text_fold.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// A type of its own lets DataMF_Load report missing or invalid item data, while other errors pass
// on to its caller.
class Incomplete_MF_Item : public helmcam::Error {
 public:
  using helmcam::Error::Error;
};

// Read_Item takes the columns by position: 0 to 12 are the named ones, and the size table's own
// columns start at 13. The joins are inner joins, so an id without its row in one of the lookup
// tables yields no row at all, and the item counts as incomplete.
constexpr const char* Main_Query =
    "SELECT Data_丸副_単体設定.ﾃﾞｰﾀID, Data_丸副_ｻｲｽﾞ.丸副入力ＩＤ, [Spec_形状名（丸副）].形状名, "
    "Data_丸副_単体設定.形状種類, Data_丸副_単体設定.単品No1, Data_丸副_単体設定.単品No2, Spec_ﾀﾞｸﾄ材質.材質名, "
    "Spec_板厚.板厚名, Spec_補強_材質.材質名, Spec_補強_ｻｲｽﾞ.鋼材ｻｲｽﾞ, Data_丸副_単体設定.接続ｼﾛ, Spec_分割数.分割数, "
    "Data_丸副_単体設定.数量, Data_丸副_ｻｲｽﾞ.* "
    "FROM (((((( Data_丸副_単体設定 INNER JOIN Data_丸副_ｻｲｽﾞ ON Data_丸副_ｻｲｽﾞ.丸副入力ＩＤ = Data_丸副_単体設定.丸副入力ID) "
    "INNER JOIN [Spec_形状名（丸副）] ON [Spec_形状名（丸副）].形状名ＩＤ = Data_丸副_単体設定.丸副名ID) "
    "INNER JOIN Spec_ﾀﾞｸﾄ材質 ON Spec_ﾀﾞｸﾄ材質.ﾀﾞｸﾄ材質ＩＤ = Data_丸副_単体設定.鉄板材質) "
    "INNER JOIN Spec_板厚 ON Spec_板厚.板厚ＩＤ = Data_丸副_単体設定.鉄板寸度) "
    "INNER JOIN Spec_補強_ｻｲｽﾞ ON Spec_補強_ｻｲｽﾞ.補強鋼材ｻｲｽﾞＩＤ = Data_丸副_単体設定.ｱﾝｸﾞﾙｻｲｽﾞ) "
    "INNER JOIN Spec_補強_材質 ON Spec_補強_材質.補強材質ＩＤ = Data_丸副_単体設定.ｱﾝｸﾞﾙ材質) "
    "INNER JOIN Spec_分割数 ON Spec_分割数.分割数ID = Data_丸副_単体設定.分割数ID "
    "WHERE Data_丸副_ｻｲｽﾞ.丸副入力ＩＤ = ?";

// The ends of a ready-made fitting with the names of their methods and angles, so they come back by
// name whatever order the combos list them in.
constexpr const char* Ends_Query =
    "SELECT E.丸副入力ID, "
    "M1.工法名, Z1.材質名, S1.鋼材ｻｲｽﾞ, E.C1工法, E.C1ｱﾝｸﾞﾙ材質, E.C1ｱﾝｸﾞﾙｻｲｽﾞ, "
    "M2.工法名, Z2.材質名, S2.鋼材ｻｲｽﾞ, E.C2工法, E.C2ｱﾝｸﾞﾙ材質, E.C2ｱﾝｸﾞﾙｻｲｽﾞ, "
    "M3.工法名, Z3.材質名, S3.鋼材ｻｲｽﾞ, E.C3工法, E.C3ｱﾝｸﾞﾙ材質, E.C3ｱﾝｸﾞﾙｻｲｽﾞ, "
    "M4.工法名, Z4.材質名, S4.鋼材ｻｲｽﾞ, E.C4工法, E.C4ｱﾝｸﾞﾙ材質, E.C4ｱﾝｸﾞﾙｻｲｽﾞ "
    "FROM Data_丸副_接続口 AS E "
    "INNER JOIN Spec_丸工法 AS M1 ON M1.丸工法ID = E.C1工法 INNER JOIN Spec_補強_材質 AS Z1 ON Z1.補強材質ＩＤ = E.C1ｱﾝｸﾞﾙ材質 "
    "INNER JOIN Spec_補強_ｻｲｽﾞ AS S1 ON S1.補強鋼材ｻｲｽﾞＩＤ = E.C1ｱﾝｸﾞﾙｻｲｽﾞ "
    "INNER JOIN Spec_丸工法 AS M2 ON M2.丸工法ID = E.C2工法 INNER JOIN Spec_補強_材質 AS Z2 ON Z2.補強材質ＩＤ = E.C2ｱﾝｸﾞﾙ材質 "
    "INNER JOIN Spec_補強_ｻｲｽﾞ AS S2 ON S2.補強鋼材ｻｲｽﾞＩＤ = E.C2ｱﾝｸﾞﾙｻｲｽﾞ "
    "INNER JOIN Spec_丸工法 AS M3 ON M3.丸工法ID = E.C3工法 INNER JOIN Spec_補強_材質 AS Z3 ON Z3.補強材質ＩＤ = E.C3ｱﾝｸﾞﾙ材質 "
    "INNER JOIN Spec_補強_ｻｲｽﾞ AS S3 ON S3.補強鋼材ｻｲｽﾞＩＤ = E.C3ｱﾝｸﾞﾙｻｲｽﾞ "
    "INNER JOIN Spec_丸工法 AS M4 ON M4.丸工法ID = E.C4工法 INNER JOIN Spec_補強_材質 AS Z4 ON Z4.補強材質ＩＤ = E.C4ｱﾝｸﾞﾙ材質 "
    "INNER JOIN Spec_補強_ｻｲｽﾞ AS S4 ON S4.補強鋼材ｻｲｽﾞＩＤ = E.C4ｱﾝｸﾞﾙｻｲｽﾞ "
    "WHERE E.丸副入力ID = ?";

// Position 1 is the kind's name and position 2 the length.
constexpr const char* Fureki_Query =
    "SELECT Data_丸副_ﾌﾚｷ.丸副入力ID, Spec_ﾌﾚｷ種類名.ﾌﾚｷ種類名, Data_丸副_ﾌﾚｷ.長さ FROM Data_丸副_ﾌﾚｷ "
    "INNER JOIN Spec_ﾌﾚｷ種類名 ON Spec_ﾌﾚｷ種類名.ﾌﾚｷ種類ID = Data_丸副_ﾌﾚｷ.ﾌﾚｷ種類ID WHERE Data_丸副_ﾌﾚｷ.丸副入力ID = ?";

// The hole size table is joined six times under its own alias, once for each id column. The six
// sizes land at positions 4 to 9 in the order W1, H1, 足, 平板, position W1, position H1, which is
// also the order of MF_Stored::ana.
constexpr const char* FG_Query =
    "SELECT G.丸副入力ID, G.ﾎﾞﾙﾄ穴, G.ﾘﾍﾞｯﾄ穴, G.ﾎﾞﾙﾄ穴数, A1.ｻｲｽﾞ, A2.ｻｲｽﾞ, A3.ｻｲｽﾞ, A4.ｻｲｽﾞ, A5.ｻｲｽﾞ, A6.ｻｲｽﾞ, "
    "G.穴ﾋﾟｯﾁ, G.ﾎﾞﾙﾄ穴場所 FROM Data_丸副_ﾌﾗﾝｼﾞ類 AS G "
    "INNER JOIN Spec_穴ｻｲｽﾞ設定 AS A1 ON A1.穴ｻｲｽﾞID = G.[穴ｻｲｽﾞ（W1)] "
    "INNER JOIN Spec_穴ｻｲｽﾞ設定 AS A2 ON A2.穴ｻｲｽﾞID = G.[穴ｻｲｽﾞ（H1）] "
    "INNER JOIN Spec_穴ｻｲｽﾞ設定 AS A3 ON A3.穴ｻｲｽﾞID = G.[穴ｻｲｽﾞ(足）] "
    "INNER JOIN Spec_穴ｻｲｽﾞ設定 AS A4 ON A4.穴ｻｲｽﾞID = G.[穴ｻｲｽﾞ（平板）] "
    "INNER JOIN Spec_穴ｻｲｽﾞ設定 AS A5 ON A5.穴ｻｲｽﾞID = G.穴位置設定W1 "
    "INNER JOIN Spec_穴ｻｲｽﾞ設定 AS A6 ON A6.穴ｻｲｽﾞID = G.穴位置設定H1 WHERE G.丸副入力ID = ?";

constexpr const char* Hood_Query =
    "SELECT Data_丸副_ﾌｰﾄﾞ.丸副入力ＩＤ, Spec_ﾌｰﾄﾞ仕上.仕上名, Data_丸副_ﾌｰﾄﾞ.取出し数, Spec_分割数.分割数 FROM "
    "(Data_丸副_ﾌｰﾄﾞ INNER JOIN Spec_ﾌｰﾄﾞ仕上 ON Spec_ﾌｰﾄﾞ仕上.ﾌｰﾄﾞ仕上ID = Data_丸副_ﾌｰﾄﾞ.ﾌｰﾄﾞ仕上ID) "
    "INNER JOIN Spec_分割数 ON Spec_分割数.分割数ID = Data_丸副_ﾌｰﾄﾞ.分割数ID WHERE Data_丸副_ﾌｰﾄﾞ.丸副入力ＩＤ = ?";

// The joint table is joined twice, so the two joints come back as separate names at positions 3
// and 4.
constexpr const char* Kyan_Query =
    "SELECT K.丸副入力ＩＤ, Spec_ｷｬﾝﾊﾞｽ材質.材質名, Spec_ｷｬﾝﾊﾞｽ仕様.仕様名, J1.工法名, J2.工法名 FROM Data_丸副_ｷｬﾝﾊﾞｽ AS K "
    "INNER JOIN Spec_ｷｬﾝﾊﾞｽ材質 ON Spec_ｷｬﾝﾊﾞｽ材質.ｷｬﾝﾊﾞｽ材質ID = K.ｷｬﾝﾊﾞｽ材質ID "
    "INNER JOIN Spec_ｷｬﾝﾊﾞｽ仕様 ON Spec_ｷｬﾝﾊﾞｽ仕様.ｷｬﾝﾊﾞｽ仕様ID = K.ｷｬﾝﾊﾞｽ仕様ID "
    "INNER JOIN Spec_工法 AS J1 ON J1.工法ＩＤ = K.接合設定1ID INNER JOIN Spec_工法 AS J2 ON J2.工法ＩＤ = K.接合設定2ID "
    "WHERE K.丸副入力ＩＤ = ?";

constexpr const char* Ami_Query =
    "SELECT N.丸副入力ＩＤ, Z1.金網材質名, Z2.金網材質名, Spec_工法.工法名, Spec_金網補強形状.種類 FROM Data_丸副_金網 AS N "
    "INNER JOIN Spec_金網材質 AS Z1 ON Z1.金網材質ID = N.材質1ID INNER JOIN Spec_金網材質 AS Z2 ON Z2.金網材質ID = N.材質2ID "
    "INNER JOIN Spec_工法 ON Spec_工法.工法ＩＤ = N.工法ID "
    "INNER JOIN Spec_金網補強形状 ON Spec_金網補強形状.補強形状ID = N.補強形状ID WHERE N.丸副入力ＩＤ = ?";

// Data_丸副_ｻｲｽﾞ positions 1-21 and the slot each goes back to.
constexpr std::string_view Size_Symbols[] = {"W1", "H1", "L1", "W2", "H2", "L2", "W3", "H3", "L3", "C1", "C2",
                                             "C3", "C4", "C5", "C6", "F1", "F2", "S1", "S2", "Sita1", "R1"};

// Searching backwards from position 0 can match at the very start only, which makes this a prefix
// test: ﾌｰﾄﾞ箱形 is a hood.
bool Is_Hood(const std::string& kind) { return kind.rfind("ﾌｰﾄﾞ", 0) == 0; }
bool Is_Fureki(const std::string& kind) { return kind == "ﾌﾚｷ一般" || kind == "ﾌﾚｷ消音"; }

// Everything the load puts on the form, read before the form is touched.
struct MF_Stored {
  // Numbers that go into text boxes, such as quantity and set_siro, are already kept as text here.
  std::string kind, nbr1, nbr2, tepp_zai, tepp_size, angle_zai, angle_size, bun, set_siro, quantity;
  // 1 to 4 once read; it picks the detail query and, in Restore_Form, the name variable that
  // receives the kind.
  int16_t group = 0;
  // In the order of Size_Symbols: sizes[0] is W1 and sizes[20] is R1.
  std::array<double, 21> sizes{};
  struct End {
    std::string method, zai, size;
    int16_t method_id = 0, zai_id = 0, size_id = 0;
  };
  // An id of 0 in an end means that nothing was chosen there, whatever name the join delivered.
  std::array<End, 4> ends{};
  std::string fureki, fureki_l;
  // As Restore_FG reads them, 1 selects the first option button and 0 the second.
  int16_t bolt = 0, rivet = 0;
  std::string ana_kazu, pitch, place;
  // Entries 0 and 1 are the W and H sides, 2 and 3 are 足 and 平板, 4 and 5 the hole positions.
  std::array<std::string, 6> ana{};
  std::string hood_siage, hood_kuchi, hood_bun;
  std::string kyan_zai, kyan_spec, kuti1, kuti2;
  std::string ami_zai1, ami_zai2, ami_kouhou, ami_ho;
};

std::string Text(db::Recordset& rs, int i) { return rs[i].AsString(""); }
// Passing through CStr gives a whole number without decimals, 12 as "12", which is how the boxes
// and combo lists are matched.
std::string Number(db::Recordset& rs, int i) { return vb::CStr(rs[i].AsDouble(0)); }

void Open_Row(db::Recordset& rs, const char* sql, double id, const char* what) {
  // The id is bound as a parameter rather than written into the SQL text.
  rs.Open(Data_Con, sql, {id});
  // The text in what names the missing row and ends up in the message the user sees.
  if (rs.Eof()) throw Incomplete_MF_Item(std::string(what) + " がありません");
}

MF_Stored Read_Item(double id) {
  MF_Stored s;
  db::Recordset rs;
  Open_Row(rs, Main_Query, id, "単品・ｻｲｽﾞの行");
  s.kind = Text(rs, 2);
  s.group = vb::CInt(rs[3].AsDouble(0));
  // Restore_Form indexes a four-element array with group - 1, so any other value has to stop here.
  if (s.group < 1 || s.group > 4) throw Incomplete_MF_Item("形状種類 " + vb::CStr(s.group) + " は種類ではありません");
  s.nbr1 = Text(rs, 4);
  s.nbr2 = Number(rs, 5);
  s.tepp_zai = Text(rs, 6);
  s.tepp_size = Text(rs, 7);
  s.angle_zai = Text(rs, 8);
  s.angle_size = Text(rs, 9);
  s.set_siro = Number(rs, 10);
  s.bun = Text(rs, 11);
  s.quantity = Number(rs, 12);
  // Position 13 is the size table's first column, so the sizes start one later: p = 1 reads 14
  // into sizes[0], p = 21 reads 34 into sizes[20].
  for (int p = 1; p <= 21; ++p) s.sizes[static_cast<std::size_t>(p - 1)] = rs[13 + p].AsDouble(0);
  // The same recordset is opened again for the detail row. Group 1 has no detail query, and
  // neither has a group 4 kind outside the three tested below.
  rs.Close();

  // Group 2 keeps its details in two tables: these two kinds have a type and length, the others
  // four connection ends.
  if (s.group == 2 && Is_Fureki(s.kind)) {
    Open_Row(rs, Fureki_Query, id, "ﾌﾚｷの行");
    s.fureki = Text(rs, 1);
    s.fureki_l = Number(rs, 2);
  } else if (s.group == 2) {
    Open_Row(rs, Ends_Query, id, "接続口の行");
    for (int e = 0; e < 4; ++e) {
      MF_Stored::End& end = s.ends[static_cast<std::size_t>(e)];
      // Six columns belong to each end, after the id at position 0: end 0 starts at 1 and end 3 at
      // 19, so the last column read is 24. The three names come first, then their three ids.
      const int at = 1 + 6 * e;
      end.method = Text(rs, at);
      end.zai = Text(rs, at + 1);
      end.size = Text(rs, at + 2);
      end.method_id = vb::CInt(rs[at + 3].AsDouble(0));
      end.zai_id = vb::CInt(rs[at + 4].AsDouble(0));
      end.size_id = vb::CInt(rs[at + 5].AsDouble(0));
    }
  } else if (s.group == 3) {
    Open_Row(rs, FG_Query, id, "ﾌﾗﾝｼﾞ類の行");
    s.bolt = vb::CInt(rs[1].AsDouble(0));
    s.rivet = vb::CInt(rs[2].AsDouble(0));
    s.ana_kazu = Number(rs, 3);
    for (int i = 0; i < 6; ++i) s.ana[static_cast<std::size_t>(i)] = Text(rs, 4 + i);
    s.pitch = Text(rs, 10);
    s.place = Text(rs, 11);
  } else if (s.group == 4 && Is_Hood(s.kind)) {
    Open_Row(rs, Hood_Query, id, "ﾌｰﾄﾞの行");
    s.hood_siage = Text(rs, 1);
    s.hood_kuchi = Number(rs, 2);
    s.hood_bun = Text(rs, 3);
  } else if (s.group == 4 && s.kind == "ｷｬﾝﾊﾞｽ") {
    Open_Row(rs, Kyan_Query, id, "ｷｬﾝﾊﾞｽの行");
    s.kyan_zai = Text(rs, 1);
    s.kyan_spec = Text(rs, 2);
    s.kuti1 = Text(rs, 3);
    s.kuti2 = Text(rs, 4);
  } else if (s.group == 4 && s.kind == "金網") {
    Open_Row(rs, Ami_Query, id, "金網の行");
    s.ami_zai1 = Text(rs, 1);
    s.ami_zai2 = Text(rs, 2);
    s.ami_kouhou = Text(rs, 3);
    s.ami_ho = Text(rs, 4);
  }
  rs.Close();
  return s;
}

// Both sides are folded, so differences of width or case between stored text and list text do not
// prevent a match.
bool Same_Text(std::string_view a, std::string_view b) { return vb::FoldForCompare(a) == vb::FoldForCompare(b); }

// The list position of a text (width and case not counted); -1 when the list lacks it.
int16_t Position_Of(vb::ListControl& list, const std::string& text) {
  // A list filled with the program's words shows them in the user's language and keeps the stored
  // (Japanese) word behind each item: the stored name finds its item by that word first.
  for (int16_t i = 0; i < list.ListCount(); ++i)
    if (const std::string word = Stored_Word(list.ItemData(i)); !word.empty() && Same_Text(word, text)) return i;
  // The visible text is tried second, for lists without stored words behind their items.
  for (int16_t i = 0; i < list.ListCount(); ++i)
    if (Same_Text(list.List(i), text)) return i;
  return -1;
}

// A stored name into a combo as a user's choice of that entry, its handler included; a name the list
// does not hold goes in as the combo's text.
void Put(vb::ComboBox& combo, const std::string& text) {
  const int16_t at = Position_Of(combo, text);
  if (at >= 0) MF_Choose(combo, at);
  else combo.Text = text;
}

// The option of a group whose word the stored name is; none changes when no word matches.
void Choose_Option(vb::ControlArray<vb::OptionButton>& group, const std::string& name,
                   std::initializer_list<std::string_view> words) {
  // Counts along with words, so the words must be given in the order of the group's buttons: a
  // match on the second word sets group[1]. The first match ends the search.
  int16_t i = 0;
  for (std::string_view w : words) {
    if (Same_Text(name, w)) {
      group[i].Value = true;
      return;
    }
    ++i;
  }
}

void Restore_Ends(InputMF_F_Entry& f, const MF_Stored& s) {
  for (int16_t i = 0; i < 4; ++i) {
    const MF_Stored::End& e = s.ends[static_cast<std::size_t>(i)];
    // Id 0 clears the selection instead of looking up the joined name. A method the list lacks
    // clears it too, since Position_Of then gives -1.
    if (e.method_id == 0) f.CB_Kisei_Kouhou[i].ListIndex = -1;
    else f.CB_Kisei_Kouhou[i].ListIndex = Position_Of(f.CB_Kisei_Kouhou[i], e.method);
    // An id of 0 leaves the combo as the kind's set-up put it.
    if (e.zai_id > 0) Put(f.CB_Kisei_Angle_Zai[i], e.zai);
    if (e.size_id > 0) Put(f.CB_Kisei_Angle_Size[i], e.size);
  }
}

void Restore_FG(InputMF_F_Entry& f, const MF_Stored& s) {
  // Setting up the kind has already chosen the visible frames; a hidden one is skipped here and in
  // the tests below.
  if (f.F_FG_Ana.Visible) {
    for (auto [caption, flag] : {std::pair{"ﾎﾞﾙﾄ穴", s.bolt}, std::pair{"ﾘﾍﾞｯﾄ穴", s.rivet}}) {
      // The one frame serves both hole kinds, and its caption tells which flag applies: with
      // ﾘﾍﾞｯﾄ穴 shown, the bolt flag is passed over.
      if (f.F_FG_Ana.Caption.get() != caption) continue;
      if (flag == 1) f.OB_Ana[0].Value = true;
      if (flag == 0) f.OB_Ana[1].Value = true;
    }
  }
  if (f.F_Ana_Kazu.Visible) Put(f.CB_Ana_Kazu, s.ana_kazu);
  if (f.F_Ana_Size.Visible) {
    // The same two combos serve two pairs of sizes, told apart by their labels: CB_Ana_Size[0]
    // gets ana[0] under W側 but ana[2] under 足.
    if (f.LB_Ana1.Caption.get() == "W側" && f.CB_Ana_Size[0].Visible) Put(f.CB_Ana_Size[0], s.ana[0]);
    if (f.LB_Ana2.Caption.get() == "H側" && f.CB_Ana_Size[1].Visible) Put(f.CB_Ana_Size[1], s.ana[1]);
    if (f.LB_Ana1.Caption.get() == "足" && f.CB_Ana_Size[0].Visible) Put(f.CB_Ana_Size[0], s.ana[2]);
    if (f.LB_Ana2.Caption.get() == "平板" && f.CB_Ana_Size[1].Visible) Put(f.CB_Ana_Size[1], s.ana[3]);
  }
  if (f.F_Ana_Point.Visible) {
    if (f.CB_Ana_Point[0].Visible) Put(f.CB_Ana_Point[0], s.ana[4]);
    if (f.CB_Ana_Point[1].Visible) Put(f.CB_Ana_Point[1], s.ana[5]);
  }
  if (f.TB_Ana_Pich.Visible) {
    f.TB_Ana_Pich.Text = s.pitch;
    // The shared pitch is set along with the box. Val turns an empty text into 0, which CInt can
    // then take.
    FG_HolePitch = vb::CInt(vb::Val(s.pitch));
  }
  if (f.F_Ana_Basyo.Visible) {
    if (s.place == "縦") f.CB_Ana_Basyo.ListIndex = 0;
    if (s.place == "横") f.CB_Ana_Basyo.ListIndex = 1;
  }
}

// A stored joint name (the Japanese word in either language) that is a flange.
bool Is_Flange_Joint(const std::string& name) {
  return name == Japanese_Word(Word_FG) || name == Japanese_Word(Word_Com_FG) || name == Japanese_Word(Word_Don_FG);
}

void Restore_Hoka(InputMF_F_Entry& f, const MF_Stored& s) {
  if (Is_Hood(s.kind)) {
    Put(f.CB_Hood_Siage, s.hood_siage);
    Put(f.CB_Hood_Kuchi, s.hood_kuchi);
    Put(f.CB_Hood_Bun, s.hood_bun);
  } else if (s.kind == "ｷｬﾝﾊﾞｽ") {
    Put(f.CB_Kyan_Zai, s.kyan_zai);
    Put(f.CB_Kyan_Spec, s.kyan_spec);
    Put(f.CB_Kuti[0], s.kuti1);
    Put(f.CB_Kuti[1], s.kuti2);
    // Grown before the two writes below; a longer list keeps its length.
    if (Setu_Names.size() < 2) Setu_Names.resize(2);
    Setu_Names[0] = s.kuti1;
    Setu_Names[1] = s.kuti2;
    // One flange joint of the two is enough to show the angle frame. Restore_Form fills that
    // frame's combos after this call, when it may have just become visible.
    const bool angle = Is_Flange_Joint(s.kuti1) || Is_Flange_Joint(s.kuti2);
    f.F_Angle.Visible = angle;
    Byouga_Maru_Call();
  } else if (s.kind == "金網") {
    // The stored names are the Japanese words in either language.
    Choose_Option(f.OB_Ami_Zai, s.ami_zai1, {Japanese_Word(Word_SUS), Japanese_Word(Word_Iron)});
    Choose_Option(f.OB_Ami_Kata, s.ami_zai2, {"ｸﾘﾝﾌﾟ", "防虫", "防鳥"});
    // The method before the reinforcement: the method shows or hides the angle frame, the
    // reinforcement of a 共板 net then shows it again.
    Choose_Option(f.OB_Ami_Kouhou, s.ami_kouhou, {Japanese_Word(Word_Kind_TFD), Japanese_Word(Word_Kind_FG)});
    Choose_Option(f.OB_Ami_Ho, s.ami_ho, {"なし", "縦-1", "縦-2", "十字"});
  }
}

// The stored hood shape in place of the hood button's ﾌｰﾄﾞ箱形: its combo entry, slot map and sketch.
void Restore_Hood_Shape(InputMF_F_Entry& f, const std::string& kind) {
  // The set-up has already produced the stored shape, so nothing needs replacing.
  if (MF_Hood_Name == kind) return;
  const int16_t at = Position_Of(f.CB_Hood_Kata, kind);
  if (at >= 0) {
    // Choosing the entry runs the combo's handler as for a user, so nothing more is done here.
    MF_Choose(f.CB_Hood_Kata, at);
    return;
  }
  // A name the list lacks has no entry whose handler could run, so the name, the slot map and the
  // sketch are brought up to date by hand.
  f.CB_Hood_Kata.Text = kind;
  MF_Hood_Name = kind;
  Set_SizeSlots(f.Sizes());
  Byouga_Maru_Call();
}

// Silent_Check for the time of a scope, given back as it was.
class Silent_Scope {
 public:
  // The earlier value is put back by the destructor, so it returns even when the restore throws.
  // Copying is ruled out because a second destructor would write the value again at another time.
  Silent_Scope() : kept_(Silent_Check) { Silent_Check = -1; }
  ~Silent_Scope() { Silent_Check = kept_; }
  Silent_Scope(const Silent_Scope&) = delete;
  Silent_Scope& operator=(const Silent_Scope&) = delete;

 private:
  int16_t kept_;
};

void Restore_Form(const MF_Stored& s) {
  InputMF_F_Entry& f = InputMF_F_E();
  // The form is driven as a user would drive it, but silently: the steel items' and hoods' checks show
  // nothing and the gable hood completes no part, so the stored sizes come back as they were stored.
  const Silent_Scope silent;
  // The numbers first: the group buttons refuse to set a kind up while either box is empty.
  f.TB_TanpinNbr1.Text = s.nbr1;
  f.TB_TanpinNbr2.Text = s.nbr2;
  // All four names are cleared before one is set, so a kind left from the previous item cannot
  // stand beside the new one.
  MF_Maru_Name.clear();
  MF_Kisei_Name.clear();
  MF_FG_Name.clear();
  MF_Hood_Name.clear();
  std::string* kinds[] = {&MF_Maru_Name, &MF_Kisei_Name, &MF_FG_Name, &MF_Hood_Name};
  *kinds[s.group - 1] = s.kind;
  // Needs the kind's name set above, and must run before the steps that ask which frames are
  // visible.
  MF_Kind_Restore();
  // Runs ahead of the sizes, because a change of hood shape can change Size_Map, which assigns
  // them to their boxes.
  if (s.group == 4 && Is_Hood(s.kind)) Restore_Hood_Shape(f, s.kind);

  if (f.F_Teppan.Visible) {
    f.CB_Tepp_Zai.Text = s.tepp_zai;
    f.CB_Tepp_Size.Text = s.tepp_size;
  }
  if (f.F_Angle.Visible) {
    f.CB_Angle_Zai.Text = s.angle_zai;
    f.CB_Angle_Size.Text = s.angle_size;
  }
  for (int p = 1; p <= 21; ++p) {
    // Goes from symbol to slot to box: for p = 1 the symbol is W1, and sizes[0] goes to the box
    // Size_Map holds for it. A box number the form does not have is passed over.
    const int16_t box = Size_Map[static_cast<std::size_t>(Size_Symbol_Index(Size_Symbols[p - 1]))];
    if (f.Size.Exists(box)) f.Size[box].Text = vb::CStr(s.sizes[static_cast<std::size_t>(p - 1)]);
  }
  f.Size[13].Text = s.quantity;
  // 43 is the character code of "+"; the quantity box's key handler is run as though that key had
  // been pressed there.
  int16_t plus = 43;
  f.Size_KeyPress(13, plus);
  // Redraws with Size_Index on each box in turn, as if the user had moved through them all, and
  // leaves it at Size_Last.
  for (int16_t i = 0; i <= Size_Last; ++i) {
    Size_Index = i;
    Byouga_Maru_Call();
  }
  // True for group 1 alone, the one group whose kind is kept in MF_Maru_Name.
  if (!MF_Maru_Name.empty()) {
    First_Pass = vb::Text_False;
    Byouga_Maru_Call();
  }

  switch (s.group) {
    case 1:
      if (f.TB_Set_Siro.Visible) {
        f.TB_Set_Siro.Text = s.set_siro;
        Set_Siro = vb::CInt(vb::Val(s.set_siro));  // as the box's keys keep it for the sketch
      }
      if (f.F_Maru_Bun.Visible) Put(f.CB_Maru_Bun, s.bun);
      break;
    case 2:
      if (Is_Fureki(s.kind)) {
        Put(f.CB_Fureki_Zai, s.fureki);
        Put(f.CB_Fureki_L, s.fureki_l);
      } else {
        Restore_Ends(f, s);
      }
      break;
    case 3: Restore_FG(f, s); break;
    // Group 4 is what remains here, since Read_Item refuses numbers outside 1 to 4.
    default: Restore_Hoka(f, s); break;
  }
  // Filled a second time because the group's step may have made the frame visible, as a ｷｬﾝﾊﾞｽ
  // with a flange joint does, or changed its combos through their handlers.
  if (f.F_Angle.Visible) {
    f.CB_Angle_Zai.Text = s.angle_zai;
    f.CB_Angle_Size.Text = s.angle_size;
  }
  f.CB_Out.Caption = Cap_Syusei;
}

}  // namespace

// Gives true once the item is on the form, and false after telling the user that its stored data
// is incomplete. The id is passed on for reading and not changed here.
bool DataMF_Load(double& id) {
  MF_Stored stored;
  try {
    stored = Read_Item(id);
  } catch (const Incomplete_MF_Item& e) {
    const bool english = UI_Language == "英語";
    // The sentence follows the interface language, while the detail added from the exception is
    // Japanese in both.
    vb::MsgBox(english ? "This item cannot be loaded: its stored data is incomplete.\n" + std::string(e.what())
                       : "この単品は読み込めません。登録データが不完全です。\n" + std::string(e.what()),
               vb::vbOKOnly + vb::vbExclamation, english ? "Data select error" : "データ選択エラー");
    return false;
  }
  Restore_Form(stored);
  return true;
}

}  // namespace mrx6
