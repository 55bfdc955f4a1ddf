#include "mrx6/cadlink/import/cadlinkerr_f.h"

#include <charconv>

#include "mrx6/cadlink/cadlink_soft_f.h"
#include "mrx6/cadlink/daitec_inf_f.h"
#include "mrx6/cadlink/fill/fill_frame.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/cadlink/import/member_codes.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/msg_catalogue.h"

namespace mrx6 {

namespace {

// The number as the shortest text that reads back as the same number (12, 3.5).
std::string Shortest(double v) {
  char buffer[32];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, r.ptr);
}

// The size rule of the member code: true when the CAD sizes cannot make the shape.
bool Size_Rule_Fails(double c, const Link_Size_Type& s) {
  if (c == 20001) return s.Lx >= s.La;
  if (c == 10020201) return s.WA != s.WB || s.WB != s.WC;
  if (c == 20003 || c == 10020301) return s.WA + s.Lx <= s.WC || s.WB + s.Ly <= s.WC;
  if (c == 20011) return s.La - (s.L1 + s.L3) < 50;
  if (Code_In({50004, 50015, 50017, 50018, 10050401, 10050501, 10050601, 10050701}, c)) return s.HA != s.HB || s.HB != s.HC;
  return false;
}

constexpr Caption_Row kCADLinkERR_F_English[] = {
    Title("CADLink errors"),
    Cap("Label1", 0, "不可 ... not transferred by CADLink"),
    Cap("Label1", 1, "警告 ... transferred by CADLink,"),
    Cap("Label1", 2, "but not as the transferred data says"),
};

}  // namespace

std::string CADLink_ErrEntry(const std::string& kind) {
  return kind + "  " + Link_Member.Keitou_Name + "  " + Shortest(Link_Member.Keitou_No);
}

void CADLink_ErrAdd_Member(const std::string& kind) { CADLink_ErrAdd(CADLink_ErrEntry(kind)); }

std::string CADLink_With_Reason(const std::string& kind) {
  std::string reason;
  for (const char c : Msg_Held) {
    const bool blank = c == '\r' || c == '\n' || c == ' ';
    if (blank && (reason.empty() || reason.back() == ' ')) continue;
    reason += blank ? ' ' : c;
  }
  while (!reason.empty() && reason.back() == ' ') reason.pop_back();
  return reason.empty() ? kind : kind + " " + reason;
}

void CADLink_TransCheck(int16_t& flag) {
  const double c = CADLink_BuzaiCode;
  const Link_Size_Type& s = Link_Size;
  // A member that no filling family took cannot be transferred either.
  const bool by_rule = flag != -1 || Size_Rule_Fails(c, s);
  bool bad = by_rule;
  if (Code_In({50001, 50011, 50100, 50111}, c) && Slot(Sym::L1) != s.La) CADLink_ErrAdd_Member("警告　入力Ｌサイズ");
  if (Code_In({50004, 50015, 50017, 50018, 10050401, 10050501, 10050601, 10050701}, c) && (!(s.La > 0) || !(s.Lb > 0))) {
    CADLink_ErrAdd_Member("不可　入力Ｌサイズ");
    flag = 0;
  }
  if (Next_Size_Index != 99) {
    CADLink_ErrAdd_Member("不可　入力サイズ");
    bad = true;
  }
  if (bad || Regist_NG == -1) {
    // Refused by the entry form's own check: its message says why.
    CADLink_ErrAdd_Member(by_rule ? std::string("不可　転送不可") : CADLink_With_Reason("不可　転送不可"));
    flag = 0;
  }
}

CADLinkERR_F_Form::CADLinkERR_F_Form() {
  Caption = "CADLink エラー";
  Move(0, 0, 7200, 6000);
  Label1[0].Caption = "不可 ・・・　CADLink転送がされていません";
  Label1[0].Move(240, 180, 6600, 270);
  Label1[1].Caption = "警告 ・・・　CADLink転送はされますが、";
  Label1[1].Move(240, 480, 6600, 270);
  Label1[2].Caption = "転送データ通りではありません";
  Label1[2].Move(1500, 760, 5340, 270);
  L_CADLinkERR.Move(240, 1140, 6600, 3600);
  CB_OK.Caption = "OK";
  CB_OK.Move(2760, 4920, 1560, 450);

  Load = [this] { Form_Load(); };
  CB_OK.Click = [this] { CB_OK_Click(); };
}

void Lang_CADLinkERR_F() { Apply_Captions(*CADLinkERR_F, kCADLinkERR_F_English); }

void CADLinkERR_F_Form::Form_Load() {
  Lang_CADLinkERR_F();
  // Every entry up to the first empty one; the list has no fixed room.
  for (const std::string& entry : CADLink_ErrList) {
    if (entry.empty()) break;
    L_CADLinkERR.AddItem(entry);
  }
}

void CADLinkERR_F_Form::CB_OK_Click() {
  vb::Unload(*this);
  // After a reader's run the list of the members read follows; after an import run neither window is up.
  if (DAITEC_Inf_F.IsLoaded() && DAITEC_Inf_F->Visible) {
    DAITEC_Inf_F->Hide();
    CADLink_SOFT_F->CADLink_転送();
  }
  if (CADLink_SOFT_F.IsLoaded() && CADLink_SOFT_F->Visible) CADLink_SOFT_F->CADLink_転送();
}

}  // namespace mrx6
