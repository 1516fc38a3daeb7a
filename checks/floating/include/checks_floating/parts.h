// Floating check of a caisson: the part lists that hold the weights and centroids of the
// body, mat, fills, load and displaced water, their totals, the state of one check and
// the operations every calculation shares (summing, totals, draught, displaced volume,
// water-plane inertia).
//
// Coordinates: x across the caisson from its sea-side end (the toe of the sea-side
// footing for footing types 1-4, the outer face of the sea-side wall otherwise), y up
// from the caisson's underside. Lengths m, unit weights kN/m3, weights kN. Every
// rounding is the model's funRound to 0.001, mode 0 (r3).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace model {
struct DesignModel;
}

namespace floating {

inline constexpr int kListParts = 65;       // parts 0-64 of a FloatingPartList
inline constexpr int kBufferEntries = 101;  // entries 0-100 of a FloatingPartBuffer
inline constexpr int kRoomGroups = 21;      // room groups of a FloatingResult

// One group of parts (body, mat, ballast, stabiliser, load or displaced water).
// Entries at and beyond count are never read.
struct FloatingPartList {
  FloatingPartList();
  int16_t count = 0;
  std::array<std::string, kListParts> name1, name2;
  std::array<double, kListParts> a{}, b{}, c{};
  std::array<double, kListParts> x{}, y{};
  std::array<int16_t, kListParts> pieces{};
  // 1 box, 2 prism (haunch), 3 corner piece; negative: a deduction.
  std::array<int16_t, kListParts> divisor{};
  std::array<double, kListParts> unitWeight{}, volume{}, weight{}, momentY{}, momentX{};
  double totalVolume = 0, totalWeight = 0, totalMomentY = 0, totalMomentX = 0;
  double gx = 0, gy = 0;
};

// One part before it enters a list (merged with equal ones by AddOrMergePart).
struct FloatingPartEntry {
  std::string name1, name2;
  double a = 0, b = 0, c = 0;
  double x = 0, y = 0;
  int16_t pieces = 0;
  int16_t divisor = 1;
  int16_t kind = 0;  // 0-12
  double sumX = 0;
  int16_t merged = 0;
};

struct FloatingPartBuffer {
  int16_t count = 0;
  std::array<FloatingPartEntry, kBufferEntries> entry;
};

// The six groups k: 0 caisson body, 1 ballast, 2 stabiliser 1, 3 stabiliser 2, 4 mat,
// 5 arbitrary load.
struct FloatingTotals {
  std::array<std::string, 6> name;
  std::array<double, 6> weight{}, x{}, y{}, momentX{}, momentY{};
  double totalWeight = 0, totalMomentY = 0, totalMomentX = 0;
  double gx = 0, gy = 0;
};

// The state of the floating check, owned by the caller and passed to each calculation.
struct FloatingCase {
  FloatingPartList body, mat, ballast, stabiliser1, stabiliser2;
  // Fill settings.
  int16_t fillColumn = 0;  // room column (1-based, across) holding the ballast; 0 none
  double ballastThickness = 0, ballastUnitWeight = 0;
  int16_t halfRoomSide = 0;  // one room column: 1 the sea-side half, 2 the land-side half
  double stabiliser1Thickness = 0, stabiliser1UnitWeight = 0;
  double stabiliser2Thickness = 0, stabiliser2UnitWeight = 0;
  double tolerance = 0;  // allowed |Gx - Cx| (m)
  double pitch = 0.01;   // step of the thickness search (m)
  FloatingPartList extraLoad;  // count 0, name1[0] and the totals only
  double meanRoomCentreX = 0;
  std::array<double, 11> roomCentreX{};
};

// The stability quantities of one calculation stage, handed to its report.
struct FloatingResult {
  double inertia = 0;  // I used for GM (after the free-surface deduction)
  double displacedVolume = 0, draft = 0, kb = 0, kg = 0, gm = 0;
  double gmRequired = 0;  // 0.05 d
  double heelAngle = 0;   // rad
  double freeboard = 0, freeboardAllowed = 0;
  double installMargin = 0, installMarginAllowed = 0, moundDepth = 0;
  int16_t freeSurfaceApplied = 0;
  double inertiaGross = 0, freeSurfaceSum = 0;
  int16_t roomGroupCount = 0;
  std::array<double, kRoomGroups> roomX{}, roomY{}, roomOffsetX{}, roomOffsetY{};
  std::array<int16_t, kRoomGroups> roomPieces{};
  std::array<double, kRoomGroups> roomOwnInertia{}, roomOffset{}, roomTransfer{};
  std::array<double, kRoomGroups> roomInertia{};
};

// The twelve values a calculation hands back to the dialog: 0 GM, 1 0.05 d, 2 d, 3 Gx,
// 4 Gy, 5 Cx, 6 Cy, 7 ballast, 8 stabiliser 1, 9 stabiliser 2 thickness, 10 freeboard,
// 11 installation margin.
using FloatingOutputs = std::array<double, 12>;

// The dialog's sixteen numbers: 0 ballast thickness, 1 its unit weight, 2 stabiliser 1
// thickness (0: searched), 3 its unit weight, 4 allowed |Gx - Cx|, 5 pitch, 6 mat
// thickness, 7 mat unit weight, 8 stabiliser 2 thickness, 9 its unit weight, 10 freeboard
// allowance, 11 installation-margin allowance, 12 mound water depth at installation,
// 13 arbitrary load weight (kN), 14 its X, 15 its Y.
using FloatingInputs = std::array<double, 16>;
// 0 ballast, 1 stabiliser 1, 2 stabiliser 2, 3 arbitrary load.
using FloatingInputNames = std::array<std::string, 4>;

// ClearPartList: count 0, every entry empty with divisor 1, totals 0.
void ClearPartList(FloatingPartList& list);

// AddOrMergePart: drops an entry whose c is below 0.0001; merges it into the first
// entry of the same kind whose a, b, c and y lie within 0.0001 (pieces and x summed);
// else appends it. False when it would need entry 102 (nothing added).
bool AddOrMergePart(FloatingPartBuffer& buffer, const FloatingPartEntry& entry);

// SumPartList: volume = r3(a b c / divisor * pieces), weight = r3(volume * unitWeight),
// x and y rounded in place, moments r3(weight * arm); totals are sums of the rounded
// values, gx and gy r3 of their quotients (0 for a list without weight).
void SumPartList(const model::DesignModel& m, FloatingPartList& list);

// SumFloatingTotals: the six lists (summed before; extraLoad carries its totals) into
// totals. With a mat of weight every other group stands the mat thickness higher.
void SumFloatingTotals(const model::DesignModel& m, const FloatingPartList& body,
                       const FloatingPartList& ballast, const FloatingPartList& stabiliser1,
                       FloatingTotals& totals, const FloatingPartList& mat,
                       const FloatingPartList& stabiliser2, const FloatingPartList& extraLoad);

// CalcDraft: (W - deduction [- matDeduction when matOption != 0]) / (B L γw); 0 when
// B L γw is 0. Not rounded.
double CalcDraft(double W, double deduction, double matDeduction, double B, double L,
                 double gammaW, int16_t matOption);

// BuildBuoyancyParts: appends the displaced volume at draught d (caisson box and the
// footings; with matOption 1 and a mat of weight, the mat under the footings) to list.
void BuildBuoyancyParts(const model::DesignModel& m, int slot, FloatingPartList& list, double d,
                        const FloatingPartList& mat, int16_t matOption);

// CalcWaterplaneInertia: r3(larger side * smaller side^3 / 12).
double CalcWaterplaneInertia(const model::DesignModel& m, double B, double L);

// ResetFillSettings: no ballast column, all thicknesses and unit weights 0, tolerance
// 0, pitch 0.01.
void ResetFillSettings(FloatingCase& fc);

// ClearFloatingCase: how both calculations start, the body, stabiliser 1, stabiliser 2,
// ballast and mat lists cleared in this order, then ResetFillSettings.
void ClearFloatingCase(FloatingCase& fc);

// SetFillInputs: the fills as the dialog gives them (inputs 0-3, 8 and 9); a unit weight
// below 0.0001 in size takes its default, 22.6 for ballast and stabiliser 2, 18.0 for
// stabiliser 1.
void SetFillInputs(FloatingCase& fc, const FloatingInputs& in);
// SetSearchInputs: the allowed |Gx - Cx| (input 4, default 0.005) and the search pitch
// (input 5, default 0.01), a value below 0.0001 in size taking the default.
void SetSearchInputs(FloatingCase& fc, const FloatingInputs& in);

// r3: the model's funRound(v, 0.001, 0).
double R3(const model::DesignModel& m, double v);

}  // namespace floating
