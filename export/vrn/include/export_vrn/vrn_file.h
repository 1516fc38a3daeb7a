// The VRN data file of the slope-stability program: the three forms 3200, 3300 and 3400,
// every comment and fixed line character for character, the variable lines from a
// VrnContent that each writer fills, the ground-block records, and the file-name rule
// shared by every VRN and .SDD name.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export_vrn/vrn_lists.h"

namespace vrn {

// How an export ended: every file written (and its closing message shown), or stopped by
// a refusal, a No, a name too long or a file that could not be written.
enum class VrnExportEnd { Done, Stopped };

enum class VrnForm : int16_t { V3200 = 3200, V3300 = 3300, V3400 = 3400 };

// Who writes the file: the seismic-coefficient trial, the Bishop rows, the straight-line
// sliding rows. Only the method line's comment and value and the fixed form of the
// seismic line depend on it; everything else comes from the content.
enum class VrnWriterKind { Trial, Bishop, Sliding };

// A K5-K10 value: a real, or nullopt for the fixed text "0.000000".
using VrnValue = std::optional<double>;

// One ground-block record (K1-K28).
struct VrnBlock {
  int16_t number = 0;                // K1
  int16_t slot = 0;                  // K2 "1,<slot>" (3300, 3400)
  int32_t colour = 0;                // K3 ARGB as a signed integer (3300, 3400)
  double x = 0, y = 0;               // K4 and K21: the reference point inside the block
  std::array<VrnValue, 6> values;    // K5-K10: γsat, γwet, γsub, cohesion gradient, c0, φ
  std::array<double, 2> extent_x{};  // K22 (3200)
  std::array<double, 2> extent_y{};  // K23 (3200)
  std::array<int16_t, 4> closing{};  // K24-K27
};

// The variable lines of one file; every other line is fixed by the form.
struct VrnContent {
  std::array<int16_t, 3> date{};  // L4 year, month, day
  std::array<int16_t, 3> time{};  // L5 hour, minute, second
  std::string title;              // L6, unchanged
  // L8 of the sliding writer: the seismic coefficient of an earthquake row
  // (W(kh, 0)), nullopt for "0.000000,0". The other writers write "0.000000,1".
  std::optional<double> seismic_kh;
  double surcharge_xmin = 0, surcharge_xmax = 0;  // L9, L10 (first load)
  double surcharge_q1 = 0, surcharge_q2 = 0;      // L11, L12
  double horizontal_x = 0;                        // L13 (third force; 3300, 3400)
  double horizontal_y = 0;                        // L14
  double horizontal_h = 0;                        // L15
  // L23: the required safety factor under the safety-factor method (W(F, 0.1));
  // nullopt for "1.000000,0.100000".
  std::optional<double> required_factor;
  int16_t rounding_rule = 0;                // L24 second item
  double water_weight = 0;                  // L27
  int16_t bishop_given = 1;                 // L40
  std::array<double, 3> centre_x{0, 0, 1};  // L41 min, max, step
  std::array<double, 3> centre_y{0, 0, 1};  // L42
  int16_t direction = 3;                    // L46
  int16_t pass_switch = 1;                  // L47
  double pass_x = 0, pass_y = 0;
  int16_t formula = 2;                      // L48
  std::array<int16_t, 2> line_given{2, 0};  // L60
  std::array<int16_t, 2> line_fixed{0, 0};  // L61
  std::array<double, 4> line_x{};           // L62
  std::array<double, 4> line_y{};           // L63
  int16_t line_formula = 2;                 // L66
  int16_t factor_method = 0;                // L74 method line; also picks L93
  std::array<VrnValue, 32> factors;         // F0-F31: nullopt for "1.000000"
  VrnPointList points;                      // L96
  VrnSegmentList segments;                  // L98
  std::vector<VrnBlock> blocks;             // L100
};

// A real of a list line: the general number form, a magnitude below 1E-10 as "0" (no
// rounding residue in exponent form reaches the reader).
std::string VrnNumber(double value);

// The file's lines (UTF-8, without line ends) in file order, the groups the form lacks
// left out.
std::vector<std::string> BuildVrnLines(VrnForm form, VrnWriterKind kind, const VrnContent& c);

// WriteVrnFile: the lines as CP932 with CR LF, written atomically (an existing file is
// replaced only by a complete one). False when the file cannot be written; no message.
bool WriteVrnFile(const std::string& path, VrnForm form, VrnWriterKind kind,
                  const VrnContent& content);

// VrnNameTooLong: whether a VRN or .SDD name (folder included) is longer than 255 bytes
// in CP932; such a name is refused with VrnNameTooLongMessage() (OK, no title).
bool VrnNameTooLong(std::string_view path);
std::string VrnNameTooLongMessage();
// Shows the refusal of a too-long name.
void ShowVrnNameTooLong();
// Shows that the file could not be written (exclamation, OK), naming it.
void ShowVrnWriteFailure(const std::string& path);

}  // namespace vrn
