// A job's items developed and handed over on several cores: the items are cut into slices in item order,
// each slice developed by a process of the caller's own program of its own (the development state is the
// program's global state, mirrored into the entry form, so one process develops one item at a time),
// and the slices' hand-over files are joined in item order into the files of Nest_Folder.
//
// A slice's process starts as the program does, with the caller's arguments and the slice option
// "--develop-slice=<folder>": its start-up opens the job database and the development settings by
// itself, then hands the folder to Handover_Slice_Run with the same item step the caller gave. The
// folder holds the slice's items and its first running numbers; the process writes the slice's nine
// files there, the places of the running numbers in them and its result.
//
// The running numbers (Tenkai_Item_Seq, Part_Serial) go on from item to item by the parts each item
// has, which only its development tells: the first slice counts from the job's numbers, the others
// from numbers far from every list code, raised afterwards by what the slices before them counted. A
// slice whose true numbers take a value the storing of the lists compares (1, 99, 254) is developed
// again with them; when a slice cannot say where all its numbers stand, the whole job is developed in
// this process. The files are those of one run whatever the number of slices.
//
//   Handover_Slicing how{program, {"--items=1000"}, 0};
//   const int64_t parts = Handover_Develop_Items(ids, Develop_And_Hand_Over, how);
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/error.h"

namespace mrx6 {

// One item of the job: loaded, developed and appended to the open hand-over files (TenkaiFile_Append),
// the running numbers raised after it, as one run does item after item. A failure is an exception
// whose text says which item and why.
using Handover_Item_Step = std::function<void(double id)>;

struct Handover_Slicing {
  std::filesystem::path program;  // the caller's own program, started once a slice
  std::vector<std::string> args;  // its arguments, before the slice option
  int slices = 0;                 // 0: as many as the machine and the job's size make worth it; 1: here
};

inline constexpr std::string_view Handover_Slice_Option = "--develop-slice=";

// A slice's process ended without its result (it could not start up, or it crashed): the text names the
// slice's items and how the process ended.
class Handover_Slice_Error : public helmcam::Error {
 public:
  using helmcam::Error::Error;
};

// The slice folder the start-up's arguments name; empty when none does.
std::filesystem::path Handover_Slice_Folder(int argc, char** argv);

// The number of slices a job of `items` items is cut into: `asked` when given, else one a core, but
// never so many that a slice has fewer items than it takes to start its process.
int Handover_Slice_Count(std::size_t items, int asked);

// Develops and appends `ids` in order to the hand-over files of Nest_Folder (opened and closed here),
// with the running numbers raised item after item: the files end as the step run over the items one
// after another between TenkaiFile_Open "OPEN" and "CLOSE" leaves them. Cut into slices, the first
// failing item in item order ends the run with that item's own text and the files keep what they
// held; the joined files are written beside and moved into place. In this process (one slice) the
// run is that plain loop. The number of parts handed over.
int64_t Handover_Develop_Items(const std::vector<double>& ids, const Handover_Item_Step& step,
                               const Handover_Slicing& how);

// The slice process's work after its start-up: the slice of `folder` developed with `step`. Its exit
// status: 0 when the slice's result is written, whatever it says.
int Handover_Slice_Run(const std::filesystem::path& folder, const Handover_Item_Step& step);

}  // namespace mrx6
