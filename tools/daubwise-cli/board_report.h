// What the engine sees, written out for a person: the read command's output.
#pragma once

#include <ostream>

#include "engine/razurer_idoru_board.h"

namespace dw::cli {

// Takes the board's lock while it writes.
void WriteBoardReport(std::ostream& out, CRazurerIdoruBoard& board);

}  // namespace dw::cli
