// .psf partial-factor files: one table of H19 partial factors carried from one data set
// to another. The current layout (header "ZEK0002") is written; "ZEK0001" files of
// 13 sets and 3 situations are read as well.
#pragma once

#include <filesystem>

#include "model/design_model.h"

namespace dialogs {

inline constexpr const char* kPsfHeader = "ZEK0002";
inline constexpr const char* kPsfFilter = "部分係数ファイル (*.psf)|*.psf";

// WritePsfFile: the 26 lines of the current layout, numbers in the data file's general
// form. The file is written beside the target and put in place only when complete:
// false (an older file as it was, no half file) when it cannot be written.
bool WritePsfFile(const model::PsfH19Tables& p, const std::filesystem::path& path);

enum class PsfRead { Ok, NotPsf, Failed };
// ReadPsfFile: reads into a copy of the table and puts it in place only when the
// layout is complete. NotPsf: the first item does not start with "ZEK" (nothing read);
// Failed: the file cannot be opened, ends early or holds an item that is no number.
// The table is unchanged unless Ok.
PsfRead ReadPsfFile(model::PsfH19Tables& p, const std::filesystem::path& path);

}  // namespace dialogs
