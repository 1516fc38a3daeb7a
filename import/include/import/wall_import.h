// The wall body (blocks A-T, block numbers, shape catalogue) of a Morvane data file:
// its text file .CJ3 ("#壁体構成" section in the data-file layout) or an older block
// file .CB2 (companion .CJ2) or .CBK (companion .CJK).
#pragma once

#include <string>

#include "model/design_model.h"

namespace importer {

// ImportWallComposition: a path whose last character is "3" by ReadWallSectionText,
// any other by ReadWallOldFormat. The file is read into a freshly reset copy of `m`
// that replaces `m` only when the wall body was read whole; otherwise one box names
// the file and the line (title "Morvaneの壁体構成インポート") and `m` is unchanged.
bool ImportWallComposition(model::DesignModel& m, const std::string& path);

// The two readers, on a model the caller has reset. False with the reason (file and
// line) in `error`; the model then holds what was read.
bool ReadWallSectionText(model::DesignModel& m, const std::string& path, std::string* error);
bool ReadWallOldFormat(model::DesignModel& m, const std::string& path, std::string* error);

}  // namespace importer
