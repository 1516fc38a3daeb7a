// Engine setting files, read once at the start of a run (KESON, ARAYOKO.DAT,
// SETZANSU.DAT, MARUME.DAT, SETSHOSANM.DAT, KH_TRIAL.CAL, PDT_NO.DAT), and the two
// hand-over files FORMPOS.DAT and DT_PATH on the engine's side. A missing setting file
// is no error: its default applies.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr int kPageNoEntries = 64;

// EngineSettings: filled by read_setting_files, read-only afterwards.
struct EngineSettings {
  int keson = 1;                          // KESON: 0 the 1/3 centroid rule, other the 3/8 rule
  int arayoko = 0;                        // ARAYOKO.DAT: the way soil layers are gathered for k'
  int no_residual_water = 0;              // SETZANSU.DAT: 1 = no residual water pressure
  int marume_widen = 0;                   // MARUME.DAT line 2: 1 = roundings to 0.001 go to 0.01
  std::string ratio_term = "作用耐力比";  // SETSHOSANM.DAT line 1, at most 31 bytes
  int kh_trial_switch = 0;                // KH_TRIAL.CAL: 1 = run the seismic-coefficient trial
  double kh_trial_from = 0.0, kh_trial_to = 0.0, kh_trial_step = 0.0;
  std::array<int, kPageNoEntries> page_no = identity_page_numbers();  // chapter numbers

  static constexpr std::array<int, kPageNoEntries> identity_page_numbers() {
    std::array<int, kPageNoEntries> a{};
    for (int i = 0; i < kPageNoEntries; ++i) a[i] = i;
    return a;
  }
};

extern EngineSettings engine_settings;

// strip_newline: every line feed in the first length bytes of buf becomes a NUL, and
// buf[length - 1] is set to NUL. Returns 0.
int strip_newline(char* buf, int length);

// The decimal integer at the start of the first n bytes of text (blanks and a sign
// allowed, as atoi); 0 when there is none.
int leading_int(std::string_view text, std::size_t n = std::string_view::npos);
// The decimal real at the start of text (as atof); 0.0 when there is none or it is not
// finite.
double leading_double(std::string_view text);
// The same into value, false (value 0.0) for a start that reads as no finite number:
// "nan", "inf" or a number beyond the double range. Text without a number gives 0.0, true.
bool leading_finite(std::string_view text, double& value);

// Reads the seven setting files from folder into engine_settings, in the order of the
// run, each with its default when it is missing. Stops the run (mode.flg -1) only when
// KH_TRIAL.CAL switches the trial on with a coefficient that is no finite number.
void read_setting_files(const std::filesystem::path& folder = ".");

// FORMPOS.DAT as PLOX_V6 writes it: top, left, height and width of its main window in
// screen pixels. nullopt when the file does not open; a line that does not start with
// a number (or is missing) reads as 0.
struct FormPos {
  int top = 0, left = 0, height = 0, width = 0;
};
std::optional<FormPos> read_formpos(const std::filesystem::path& file = "FORMPOS.DAT");

// Where the 640 x 480 progress window goes: centred on PLOX_V6's window, or on the
// screen when FORMPOS.DAT was missing (integer division truncating toward zero, the sum
// taken in 64 bits and clamped to the int range).
struct WindowPlace {
  int x = 0, y = 0;
};
inline constexpr int kEngineWindowWidth = 640;
inline constexpr int kEngineWindowHeight = 480;
WindowPlace engine_window_place(const std::optional<FormPos>& form, int screen_width,
                                int screen_height);

// The first line of DT_PATH (the data file's path without extension); nullopt when the
// file does not open. A line longer than the engine's 511 bytes stops the run (mode.flg
// -1) with a message: cut, it would name files in another folder.
inline constexpr std::size_t kDtPathBytes = 511;
std::optional<std::string> read_dt_path(const std::filesystem::path& file = "DT_PATH");

// The chapter file name "%02d<stem>" of a report page or drawing from its page_no entry.
std::string chapter_file(int entry, std::string_view stem);

}  // namespace engine
