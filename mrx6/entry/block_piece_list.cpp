#include "mrx6/entry/block_piece_list.h"

#include <string_view>
#include <system_error>

#include "mrx6/common/msg_catalogue.h"
#include "mrx6/sketch/block_sketch.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/process/launch.h"
#include "platform/sheet/workbook.h"
#include "platform/text/cp932.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr int First_Row = 2, First_Column = 2, Field_Count = 15;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

void Tell(const std::string& what) { vb::MsgBox(what, vb::vbCritical + vb::vbOKOnly, "単品ﾘｽﾄ"); }

}  // namespace

std::filesystem::path Blk_Pin_Path() { return vb::HomeFolder() / "Blk_Pin_D.csv"; }
std::filesystem::path Blk_Pin_Book_Path() { return vb::HomeFolder() / "Blk_Pin_D.xlsx"; }

std::string Blk_Pin_Text() {
  std::string text;
  const int16_t count = Blk_Piece_Count;
  for (int16_t i = 1; i <= count && i < static_cast<int16_t>(Blk_Piece_List.size()); ++i) {
    const Blk_Piece_Rec& p = Blk_Piece_List[static_cast<std::size_t>(i)];
    std::string line = Quoted(p.Kind) + "," + Quoted(p.Blk_No1) + "," + vb::CStr(p.Blk_No2) + "," +
                       Quoted(p.Piece_No1) + "," + vb::CStr(p.Piece_No2);
    for (double v : {p.W1, p.H1, p.L1, p.L2, p.R1, p.R2, p.F1, p.F2, p.Sita1}) line += "," + vb::CStr(v);
    line += "," + vb::CStr(p.Suryo) + "\r\n";
    text += line;
  }
  return vb::ToCP932(text);
}

std::vector<std::string> Blk_Pin_Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  while (i <= line.size()) {
    std::string field;
    if (i < line.size() && line[i] == '"') {
      const std::size_t close = line.find('"', i + 1);
      const std::size_t end = close == std::string::npos ? line.size() : close;
      field = line.substr(i + 1, end - i - 1);
      i = line.find(',', end);
    } else {
      const std::size_t comma = line.find(',', i);
      field = vb::Trim(line.substr(i, comma == std::string::npos ? std::string::npos : comma - i));
      i = comma;
    }
    fields.push_back(field);
    if (i == std::string::npos) break;
    ++i;
  }
  return fields;
}

void Blk_Pin_Output() {
  const std::filesystem::path file = Blk_Pin_Path();
  try {
    vb::Write_File_Whole(file, Blk_Pin_Text());
  } catch (const vb::FileError& e) {
    Tell("Blk_Pin_D.csv を書き込めません: " + Msg_Error_Text(e));
    return;
  } catch (const std::filesystem::filesystem_error& e) {
    Tell("Blk_Pin_D.csv を書き込めません: " + std::string(e.what()));
    return;
  }

  const std::filesystem::path book_file = Blk_Pin_Book_Path();
  try {
    auto book = sheet::Workbook::Create();
    sheet::Worksheet& s = book->Sheet("Sheet1");
    const std::string text = vb::FromCP932(vb::ReadFileBytes(file));
    int row = First_Row - 1;
    for (std::size_t start = 0; start < text.size();) {
      std::size_t end = text.find("\r\n", start);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(start, end - start);
      start = end + 2;
      if (line.empty()) continue;
      ++row;
      const std::vector<std::string> fields = Blk_Pin_Fields(line);
      for (int c = 0; c < Field_Count && c < static_cast<int>(fields.size()); ++c)
        s.Set(row, First_Column + c, fields[static_cast<std::size_t>(c)]);
    }
    book->Save(book_file);
  } catch (const helmcam::Error& e) {
    Tell("単品ﾘｽﾄのﾌﾞｯｸを作れません: " + std::string(e.what()));
    return;
  }
  try {
    vb::Launch("xdg-open", {book_file.string()});
  } catch (const vb::LaunchError& e) {
    Tell("単品ﾘｽﾄを表示できません: " + std::string(e.what()));
  }
}

}  // namespace mrx6
