/*
 * Turns VXMRES.DAT into a DisplayResults record: a header, then case blocks until the file ends.
 * The header comes first because its point count, section count and codes decide how many items
 * each block holds and how they are taken. Each block names its own case number and fills that
 * case's points, wall-bottom reaction and bearing sections, and it may also raise flags in the
 * shared header. A count or number out of range throws Damage through Check, which ReadItemFile
 * turns into a damaged outcome with a line number.
 */
#include <cmath>

#include "item_file.h"
#include "model/hand_back_text.h"
#include "model/verdict_codes.h"
#include "results/display_records.h"

namespace results {
namespace {

// Slack for the road/river comparisons: with a sliding limit of 1.2, a value of 1.19995 still
// passes, while 1.1998 falls short by 0.0002 and is OUT.
constexpr double kTolerance = 0.0001;

// Road/river results carry no codes: the window judges them itself.
void JudgeRoadRiver(PointResult& p, int j, int16_t by_d) {
  p.SlidingMark[j] = p.SlidingLimit[j] - p.Sliding[j] >= kTolerance ? kOut : kOk;
  if (by_d == 0) {
    // The magnitude replaces the signed value in the record, so the window later shows the same
    // number that was judged here.
    p.Overturning[j] = std::fabs(p.Overturning[j]);
    p.OverturningMark[j] = p.Overturning[j] - p.OverturningLimit[j] >= kTolerance ? kOut : kOk;
  } else {
    // d must exceed its bound strictly: at the bound it fails.
    p.OverturningMark[j] = p.Overturning[j] - p.OverturningLimit[j] >= kTolerance ? kOk : kOut;
  }
}

// The items are read strictly in file order, so these assignments cannot be rearranged.
void ReadGroup(plat::ItemReader& r, GroundGroup& g) {
  g.Level = r.Dbl();
  g.Allowable = r.Dbl();
  g.P1 = r.Dbl();
  g.P2 = r.Dbl();
  g.Width = r.Dbl();
}

void ReadCase(plat::ItemReader& r, DisplayResults& d) {
  ResultHeader& h = d.Header;
  const int c = r.Int();
  // The number indexes Cases, Points, Reactions and Sections below, so it must be checked before
  // the first of them is touched.
  Check(c >= 0 && c < kCaseCount, "case number out of 0 to 15: " + std::to_string(c), r);
  DisplayCase& dc = d.Cases[c];
  // A repeated case would overwrite the first block and mix the two, so it counts as damage.
  Check(dc.Present == 0, "case " + std::to_string(c) + " appears twice", r);
  dc.Present = 1;
  dc.TideLevel = r.Dbl();
  dc.ResidualWaterLevel = r.Dbl();
  dc.TideName = model::UserTextOfItem(r.Str());
  auto& pts = d.Points[c];
  const int n = h.PointCount;
  for (int i = 0; i < n; ++i) {
    pts[i].X = r.Dbl();
    pts[i].Y = r.Dbl();
    pts[i].VariantCount = r.Int();
    // The header's two-row flag is raised when a point has two variants, even if the file's header
    // gave 0; nothing here lowers it again.
    if (pts[i].VariantCount == 2) h.TwoRow[1] = 1;
  }
  for (int i = 0; i < n; ++i) {
    PointResult& p = pts[i];
    // The six slots are three design methods of two variants each, indexed 2 * method + variant:
    // method 2 with its second variant is slot 5.
    for (int j = 0; j < 6; ++j) {
      p.Sliding[j] = r.Dbl();
      p.SlidingLimit[j] = r.Dbl();
      p.Overturning[j] = r.Dbl();
      p.OverturningLimit[j] = r.Dbl();
      // Road/river blocks hold four items per slot and the others six. Reading the two codes here
      // would shift every item after them.
      if (h.StandardCode == 2) {
        JudgeRoadRiver(p, j, h.OverturningByD);
      } else {
        p.SlidingMark[j] = r.Int();
        p.OverturningMark[j] = r.Int();
      }
      // The note explains a "---" for want of an action, not a resistance of zero or below.
      for (int code : {p.SlidingMark[j], p.OverturningMark[j]})
        if (code > 1 && !model::VerdictFailsByResistance(code)) dc.UncomputablePresent = 1;
    }
  }
  // The pull-out items follow only when this flag is 1; otherwise the anchor items come next.
  dc.InfillPresent = r.Int();
  if (dc.InfillPresent == 1) {
    for (int i = 0; i < n; ++i) {
      for (int v = 0; v < 2; ++v) {
        PointResult& p = pts[i];
        p.InfillFlag = r.Int();
        p.InfillFlags[v] = p.InfillFlag;
        for (int g = 0; g < 3; ++g) {
          // The file runs variant by variant with the methods inside, while the record keeps the
          // two variants of a method together: variant 1 of method 2 goes to slot 1 + 2 * 2 = 5.
          p.PullOut[v + 2 * g] = r.Dbl();
          p.PullOutLimit[v + 2 * g] = r.Dbl();
        }
      }
    }
  }
  for (int i = 0; i < n; ++i) {
    PointResult& p = pts[i];
    for (int v = 0; v < 2; ++v) {
      // The file holds one method's values here. For method 2 they go to slots 4 and 5, where the
      // window looks them up; otherwise to 0 and 1.
      const int s = h.DesignMethod == 2 ? v + 4 : v;
      p.SlidingBeforeAnchor[s] = r.Dbl();
      p.SlidingLimitBeforeAnchor[s] = r.Dbl();
      p.OverturningBeforeAnchor[s] = r.Dbl();
      p.OverturningLimitBeforeAnchor[s] = r.Dbl();
      p.AnchorFlag = r.Int();
    }
    if (p.AnchorFlag == 1) dc.AnchorPresent = 1;
  }
  for (int i = 0; i < n; ++i) {
    PointResult& p = pts[i];
    for (int v = 0; v < 2; ++v) {
      p.Eccentricity[v] = r.Dbl();
      p.EccentricityLimitValue[v] = r.Dbl();
      p.EccentricityMark[v] = WholeInt16(r, "eccentricity code");
      p.EccentricityLimitSwitch[v] = r.Int();
    }
  }
  // The reaction is stored apart from the points, but under the same case number.
  WallBaseReaction& w = d.Reactions[c];
  w.VariantCount = r.Int();
  if (w.VariantCount == 2) h.TwoRow[0] = 1;
  // Both variants are present in the file whatever VariantCount says, so both are read to keep the
  // position right.
  for (int v = 0; v < 2; ++v) {
    w.Level[v] = r.Dbl();
    w.P1[v] = r.Dbl();
    w.P2[v] = r.Dbl();
    w.AllowableToePressure[v] = r.Dbl();
    w.Width[v] = r.Dbl();
  }
  for (int k = 0; k < h.SectionCount; ++k) {
    for (int v = 0; v < 2; ++v) {
      BearingSection& b = d.Sections[c][k][v];
      b.SectionType = r.Int();
      // The type decides which ground group comes first in the items that follow, so an unknown
      // one cannot be read on.
      Check(b.SectionType >= 0 && b.SectionType <= 5,
            "ground type out of 0 to 5: " + std::to_string(b.SectionType), r);
      // Type 5 has rock where the other types have sandy ground. The flag raised here gives the
      // bearing grid its fourth column group for every case.
      if (b.SectionType > 4) {
        ReadGroup(r, b.Rock);
        ReadGroup(r, b.Clayey);
        ReadGroup(r, b.Improved);
        b.Sandy = GroundGroup{};
        h.RockGroundFlag = 1.0;
      } else {
        ReadGroup(r, b.Sandy);
        ReadGroup(r, b.Clayey);
        ReadGroup(r, b.Improved);
      }
      b.SectionCode = r.Int();
    }
  }
}

}  // namespace

ReadOutcome ReadDisplayResults(const std::filesystem::path& folder, DisplayResults& out) {
  return ReadItemFile(folder, "VXMRES.DAT", out, [](plat::ItemReader& r, DisplayResults& d) {
    ResultHeader& h = d.Header;
    h.PointCount = r.Int();
    // Both counts are checked as soon as they are read, because they bound the loops over
    // fixed-size arrays in ReadCase.
    Check(h.PointCount >= 0 && h.PointCount <= kMaxPoints,
          "check-point count out of 0 to 15: " + std::to_string(h.PointCount), r);
    h.SectionCount = r.Int();
    Check(h.SectionCount >= 0 && h.SectionCount <= kMaxSections,
          "section count out of 0 to 5: " + std::to_string(h.SectionCount), r);
    h.StandardCode = r.Int();
    // These two flags are starting values; ReadCase may still raise them from the variant counts.
    h.TwoRow[0] = r.Int();
    h.TwoRow[1] = r.Int();
    h.DesignMethod = r.Int();
    h.OverturningByD = r.Int();
    h.EccentricityCheck = r.Int();
    h.DataTitle = model::UserTextOfItem(r.Str());  // the title as the engine's pages print it
    while (!r.AtEof()) ReadCase(r, d);
  });
}

std::string DamagedFileMessage(const ReadOutcome& outcome) {
  // Names the file without its folder and the damaged line, then asks for the calculation to be
  // run again.
  return "計算結果ファイルが正しくありません。\r\n [" + outcome.path.filename().string() +
         "]  " + std::to_string(outcome.line) + " 行目\r\n\r\n" + "計算を実行し直してください。";
}

}  // namespace results
