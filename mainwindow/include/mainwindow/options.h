// The option files of the program folder: switches by presence, rounding and chapter
// numbers and the report term by content. Read once by the main window's load.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "model/design_model.h"

namespace mainwindow {

inline constexpr int kChapterEntries = 65;

struct ProgramOptions {
  int16_t side_wall = 0;                                   // -1 when ECOHSLIT.DAT exists
  int16_t head_band = 0;                                   // -1 when KSNHACHI.DAT exists
  int16_t inclined_plane = 0;                              // -1 when KNTLVROT.DAT exists
  int16_t caisson_zero_size = 0;                           // 1 when SETKSNZR.DAT exists
  int16_t wide_caisson = 0;                                // 1 when SETKSNMX.DAT exists
  std::string report_term = "作用耐力比";                  // first line of SETSHOSANM.DAT
  int16_t rounding_switch = 0;                             // MARUME.DAT, second line
  std::array<int16_t, kChapterEntries> chapter_numbers{};  // PDT_NO.DAT
  bool kh_trial = false;                                   // KH_TRIAL.DAT exists
  bool liquefaction = false;                               // SETEKIDO.DAT exists
  bool force_reduction = false;                            // SETDTTEI.DAT exists
  bool dimension_trial = false;                            // SP_TRIAL.DAT exists
};

// Reads the twelve option files of folder in their order. A file that cannot be read
// counts as absent; a MARUME.DAT of fewer than two lines gives 0; an empty
// SETSHOSANM.DAT keeps the default term; lines of PDT_NO.DAT beyond 65 are ignored.
ProgramOptions ReadProgramOptions(const std::filesystem::path& folder);

// The first n characters of a UTF-8 text (the setting files' lines are read by characters,
// not bytes).
std::string LeftChars(const std::string& s, int n);

// The leading number of the first 8 characters of a line, rounded half to even (0 when
// there is none).
int16_t OptionNumber(const std::string& line);

// Copies the options the model keeps (option flags, report term, rounding switch and
// the chapter numbers it has room for).
void ApplyOptionsToModel(const ProgramOptions& o, model::DesignModel& m);

}  // namespace mainwindow
