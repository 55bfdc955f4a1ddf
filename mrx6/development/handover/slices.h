// A job's items developed and handed over on several cores: the items are cut into slices in item order,
// each slice developed by a copy of this process (fork; the development state is the program's global
// state, mirrored into the entry form, so one process develops one item at a time), and the slices'
// hand-over files are joined in item order into the files of Nest_Folder.
//
// A copy starts with everything the caller had loaded: the job, the settings, the entry form. It opens
// the databases again read only (the caller holds their reading lock until every copy has ended), talks
// to no window, writes the slice's nine files into a private folder with the places of the running
// numbers in them, and ends. A copy that would have to ask the user something leaves the whole job to
// this process, where the user is there to answer.
//
// The running numbers (Tenkai_Item_Seq, Part_Serial) go on from item to item by the parts each item
// has, which only its development tells: the first slice counts from the job's numbers, the others
// from numbers far from every list code, raised afterwards by what the slices before them counted. An
// item whose true numbers take a value the storing of the lists compares (1, 99, 254) is developed again
// with them, alone, in its slice's copy once the slice learns them; when a slice cannot say where all its
// numbers stand, the whole job is developed in this process. The files are those of one run whatever the
// number of slices.
//
//   const int64_t parts = Handover_Develop_Items(ids, Develop_And_Hand_Over, {});
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/error.h"

namespace mrx6 {

// One item of the job: loaded, developed and appended to the open hand-over files (TenkaiFile_Append),
// the running numbers raised after it, as one run does item after item. The number of parts it
// appended (0 for an item the caller leaves out); a failure that ends the run is an exception whose
// text says which item and why.
using Handover_Item_Step = std::function<int(double id)>;

struct Handover_Slicing {
  int slices = 0;  // 0: as many as the machine and the job's size make worth it; 1: here
  // What the caller keeps of a slice's items besides the files (the items it left out, say): taken in
  // the slice's copy after its last item and given back here, slice after slice in item order, once
  // the slices have all developed. In one process the caller's state is simply there.
  std::function<std::string()> slice_notes;
  std::function<void(const std::string&)> take_notes;
};

// A slice's copy ended without its result (it crashed, or could not write it): the text names the
// slice's items and how the copy ended.
class Handover_Slice_Error : public helmcam::Error {
 public:
  using helmcam::Error::Error;
};

// The number of slices a job of `items` items is cut into: `asked` when given, else one a core, but
// never so many that a slice has fewer items than it takes to start its copy and join its files.
int Handover_Slice_Count(std::size_t items, int asked);

// Develops and appends `ids` in order to the hand-over files of Nest_Folder (opened and closed here),
// with the running numbers raised item after item: the files end as the step run over the items one
// after another between TenkaiFile_Open "OPEN" and "CLOSE" leaves them. Cut into slices, the first
// failing item in item order ends the run with that item's own text and the files keep what they
// held; the joined files are written beside and moved into place. In this process (one slice, or a
// job database or settings database in the middle of a transaction, whose changes only this
// connection sees) the run is that plain loop. The number of parts handed over.
int64_t Handover_Develop_Items(const std::vector<double>& ids, const Handover_Item_Step& step,
                               const Handover_Slicing& how);

}  // namespace mrx6
