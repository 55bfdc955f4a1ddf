// Entry-form state that the common modules read and write. The entry form's handlers in mrx6/entry set
// most of it, but the figure layer, the slot map, the form reset, the message catalogue and the
// specification presets, all below the entry, read it, so it lives here, in the lowest library that
// reads it. It is kept in blocks, one header each; a file includes the blocks it uses, so a change to
// one block rebuilds only their users. This header gathers every block.
#pragma once
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_frame_state.h"
