// The trial-wedge front end's logic without its window: the window's input as texts, the
// ground profile built from the 20 ground rows, the input file (REVURI.DAT and .ksb, read
// in versions 0, 1 and 2), the answer REVURI writes back, and the texts the window shows.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace wdg {

// Hand-over files, spelled as their writers write them.
inline constexpr const char* kInputFile = "REVURI.DAT";
inline constexpr const char* kAnswerFile = "REVURI.ANS";
inline constexpr const char* kCalculator = "REVURI";
inline constexpr const char* kViewer = "ViewQEL2007";
inline constexpr const char* kViewerArgument = "/PDTOPEN";

inline constexpr int kConditionBoxes = 11;  // txt_jk(0) to txt_jk(10)
inline constexpr int kGroundRows = 20;      // txt_tkx/tky/tkj(0) to (19)
inline constexpr int kProfilePoints = 31;   // points 0 to 30; 0 to 29 are written

// Indices of the condition boxes txt_jk(i).
enum Box {
  kH = 0,
  kAlpha = 1,
  kDelta = 2,
  kPhi = 3,
  kGamma = 4,
  kGammaSub = 5,
  kHw = 6,
  kKh = 7,
  kB = 8,
  kGammaSat = 9,
  kPitch = 10,
};

// What the window holds: the texts of its boxes and the two option groups.
struct WedgeFields {
  std::string jk[kConditionBoxes];
  std::string tkx[kGroundRows], tky[kGroundRows], tkj[kGroundRows];
  int delta_option = 0;  // 0: opt_dlt(0) "入力値", 1: opt_dlt(1) delta = beta'
  int kh_option = 0;     // 0: Opt_kh(0) design coefficient, 1: Opt_kh(1) apparent one
};

// The window's texts at start.
WedgeFields DefaultFields();

// The cumulative ground profile REVURI works on: point 0 the heel, point 1 the wall top,
// points 2 to n+1 the ends of the n kept rows, point n+2 1000 m further out, then zeros.
struct GroundProfile {
  double x[kProfilePoints] = {};
  double y[kProfilePoints] = {};
  double q[kProfilePoints] = {};
  int n = 0;  // rows kept
};

// BuildGroundProfile: the profile from the 20 rows (rows with dX = dY = 0 skipped, a
// vertical row carrying no load) and from H, alpha and the delta option.
GroundProfile BuildGroundProfile(const WedgeFields& f);

// WriteWedgeFile: the whole input in the version-2 layout, numbers in the general number
// form (15 significant digits). Written to a temporary beside the file and renamed over
// it, so a failed write leaves the old file. False when the file cannot be written.
bool WriteWedgeFile(const std::filesystem::path& path, const WedgeFields& f,
                    const GroundProfile& profile);

// ReadWedgeFile: reads a file of version 0, 1 or 2 (a higher version as 2) into f, each
// value reformatted as the boxes show it; the profile in the file is read past. On a
// read error (short file, an item that is no number, "nan", "inf" or a number beyond the
// double range, a negative version) or a value CheckWedgeFields refuses, returns false
// with error naming the line and the item ("7 行目（内部摩擦角 φ）が数値として読めません。");
// f may then hold part of the file, so the caller applies it only on success.
bool ReadWedgeFile(const std::filesystem::path& path, WedgeFields& f, std::string* error = nullptr);

// The captions of the condition boxes txt_jk(i), as the window shows them.
const char* BoxCaption(int box);

// CheckWedgeFields: the first field of the window whose text cannot be used, in the
// window's order (the first column, Kh, the pitch, then the ground rows): no number (an
// empty box counts 0), negative where it cannot be, or out of its range: H above 0 up to
// 100 m, B 0 to 100 m, α and δ between -90 and 90 (not looked at with δ = β'), φ between
// 0 and 90, the unit weights 0 to 100 kN/m3, Hw 0 to 100 m, Kh 0 to 1, the pitch 0.1 to
// 10; a ground row's ⊿X 0 to 1000 m, ⊿Y -100 to 100 m, q 0 to 1000 kN/m2. box is the
// txt_jk index, or -1 with row (0-19) and col (0 ⊿X, 1 ⊿Y, 2 q) for a ground row.
struct WedgeProblem {
  int box = -1;
  int row = 0, col = 0;
  std::string message;
};
std::optional<WedgeProblem> CheckWedgeFields(const WedgeFields& f);

// SameInput: the two hold the same input (texts compared by their numbers when both are
// numbers, as the reformatting on leaving a box changes the text but not the value).
bool SameInput(const WedgeFields& a, const WedgeFields& b);

// The seven results of REVURI.ANS.
struct WedgeAnswer {
  double omega = 0, Pa = 0, Pah = 0, Pav = 0, W = 0, x = 0, y = 0, delta = 0;
};

// ReadWedgeAnswer: REVURI.ANS of the folder (the name REVURI writes). nullopt when it is
// missing or damaged.
std::optional<WedgeAnswer> ReadWedgeAnswer(const std::filesystem::path& folder);

// The text a box shows after it loses the focus: its numeric value as "###0.000", the
// pitch box as "###0.0"; a text that is not one number stays as typed (it is refused by
// CheckWedgeFields, not turned into 0).
std::string FormatBox(int box, const std::string& text);
std::string FormatValue(const std::string& text);

// The pitch box's check: 0.1 to 10 passes.
bool PitchAccepted(const std::string& text);
inline constexpr const char* kPitchMessage = "計算ピッチは0.1～10.0の範囲";

// The result view's value labels lbl_ans(i), i = 0 to 14, from the input texts (each as
// leaving its box shows it, FormatBox) and the answer.
struct ResultTexts {
  std::string ans[15];
};
ResultTexts BuildResultTexts(const WedgeFields& f, const WedgeAnswer& a);

// The cursor labels of the drawing: "X:" and the value as "####0.00", padded on the
// left to seven characters.
std::string CursorText(const char* axis, double value);

}  // namespace wdg
