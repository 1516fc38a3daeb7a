/*
 * Prints the sliding check as a page file and a drawings file. WriteSlidingReport opens both,
 * walks the 16 tide and situation pairs in heading order and calls WriteSlidingCaseReport for each
 * loaded row of a selected pair. That method writes the headings, then .PFM lines each followed by
 * its numbered fields, and ends with the figure. The numbers are taken from the stored results, so
 * CalcStraightSliding must have run for the same rows and method beforehand.
 */
#include "checks_sliding/sliding_report.h"

#include <algorithm>
#include <cstdio>

#include "model/fixed_text.h"

namespace sliding {
namespace {

using model::Field;
using model::Num;

// Folds every other value into 2, so the branches below agree with those of the calculation.
int Method(const SlidingRecords& src) {
  const int method = src.header.Method;
  return method == 0 || method == 1 ? method : 2;
}

std::string TideText(const model::DesignModel& m, int t) {
  return m.TideLevelNames[t] + Num(m.TideLevels[t], 7, 3, 1) + "m ";
}

std::string SituationText(const model::DesignModel& m, int s, int method) {
  return model::SituationName(m, s, method);
}

}  // namespace

// The chapter number is padded to two digits: chapter 7 with ".PDT" gives "07SUBERIL.PDT".
std::string SlidingPageName(const model::DesignModel& m, const std::string& ext) {
  char nn[16];
  std::snprintf(nn, sizeof nn, "%02d", static_cast<int>(m.ChapterNumbers[19]));
  return std::string(nn) + "SUBERIL" + ext;
}

// Case 5 with surcharge 1 gives "B_SBR51.PZK". The surcharge digit keeps the two rows of one case
// apart.
std::string SlidingFigureName(const SlidingCase& c) {
  return "B_SBR" + std::to_string(c.CaseNo) + std::to_string(c.Surcharge) + ".PZK";
}

// Writes one row of the check. `new_group` marks the first row under a new main heading,
// `not_first` any row after the report's first. Field numbers start again after each .PFM line, so
// fields must stay behind the line they belong to.
void WriteSlidingCaseReport(plat::TextWriter& page, plat::TextWriter& drawings,
                            const model::DesignModel& m, const SlidingRecords& src, int i,
                            bool new_group, bool not_first) {
  const SlidingCase& c = src.rows[i];
  const SlidingResult& r = src.results[i];
  const SlidingInputs& in = src.inputs;
  const int method = Method(src);
  // A case number is tide * 4 + situation: case 6 is tide 1, situation 2. The clamps keep both
  // inside the four-entry tables.
  const int t = std::clamp<int>(c.CaseNo / 4, 0, 3), s = std::clamp<int>(c.CaseNo % 4, 0, 3);
  const bool situation_first = m.HeadingOrder == 1;
  const bool heading1 = m.HeadingPrint == 1;
  const std::string tide = TideText(m, t), situation = SituationText(m, s, method);

  if (new_group && heading1) {
    page.WriteLine("$M1 " + (situation_first ? situation : tide));
    page.WriteLine(not_first ? "$1  1行.PFM" : "$0  1行.PFM");
  }
  // With group headings on, the case heading moves down a level, from $M1 to $M2.
  std::string heading = std::string("$M") + (heading1 ? "2" : "1") + " ";
  heading += situation_first ? situation + " " + tide : tide + situation + " ";
  // The surcharge wording appears only when the case has two rows to tell apart.
  if (c.RowCount == 2)
    heading +=
        c.Surcharge == 0 ? " 壁体上の上載荷重を考慮しない場合" : " 壁体上の上載荷重を考慮した場合";
  page.WriteLine(heading);
  // Directly below a group heading the spacer takes $0. Without group headings only the first case
  // of the report does; the others take $1.
  const bool first_spacer = heading1 ? new_group : !not_first;
  page.WriteLine(first_spacer ? "$0  1行.PFM" : "$1  1行.PFM");

  page.WriteLine("$0  VXB_SB13.PFM");
  Field(page, 1, Num(r.h, 6, 3));
  Field(page, 2, Num(r.L3, 6, 3));
  Field(page, 3, Num(r.AlphaDeg, 6, 3));
  // Without a step the printed lengths are numbered one lower: L2 instead of L3 here, and L1
  // instead of L2 in field 11 below.
  page.WriteLine(r.StepFlag == 0 ? "04  L2 " : "04  L3 ");

  page.WriteLine(r.StepFlag == 1 ? "$0  VXB_SB02.PFM    " : "$0  VXB_SB03.PFM    ");
  Field(page, 1, Num(r.b1, 6, 3));
  Field(page, 2, Num(r.L1, 6, 3));
  Field(page, 3, Num(r.h2, 6, 3));
  Field(page, 4, Num(r.L2, 6, 3));
  Field(page, 5, Num(r.h, 6, 3));
  Field(page, 6, Num(r.MoundArea, 7, 3));
  Field(page, 7, Num(in.GammaSub, 6, 3));
  Field(page, 8, Num(r.MoundWeight, 8, 3));
  Field(page, 9, Num(r.V, 9, 3));
  Field(page, 10, Num(r.SumW, 9, 3));
  page.WriteLine(r.StepFlag == 0 ? "11  L1 " : "11  L2 ");

  // With a block, its own weight is printed first and the sum then follows on a different .PFM
  // line. The four sum fields after the branch serve both cases, so each branch must end with its
  // sum line.
  if (r.BlockWeight > 0.0001) {
    page.WriteLine("$0  VXB_SB09.PFM    ");
    Field(page, 1, Num(r.BlockWidth, 6, 3));
    Field(page, 2, Num(r.BlockHeight, 6, 3));
    Field(page, 3, Num(in.BlockGammaSub, 5, 2));
    Field(page, 4, Num(r.BlockWeight, 7, 3));
    page.WriteLine("$0  VXB_SB08.PFM    ");
  } else {
    page.WriteLine("$0  VXB_SB07.PFM    ");
  }
  Field(page, 1, Num(r.V, 9, 3));
  Field(page, 2, Num(r.MoundWeight, 8, 3));
  Field(page, 3, Num(r.BlockWeight, 7, 3));
  Field(page, 4, Num(r.SumW, 9, 3));

  // Only situation 1, the earthquake, has inertia forces. In the others CalcRow sets them to 0, so
  // SumH equals H and H alone is printed.
  if (s != 1) {
    page.WriteLine("$0  VXB_SB04.PFM    ");
    Field(page, 1, Num(r.H, 8, 3));
  } else {
    page.WriteLine("$0  VXB_SB05.PFM    ");
    Field(page, 2, Num(r.MoundArea, 7, 3));
    Field(page, 3, Num(in.GammaSat, 6, 3));
    Field(page, 4, Num(in.Kh, 4, 2));
    Field(page, 5, Num(r.MoundInertia, 7, 3));
    // Depends on the inertia, not the weight: a block with Kh = 0 has weight but takes the branch
    // without block inertia.
    if (r.BlockInertia > 0.0001) {
      page.WriteLine("$0  VXB_SB12.PFM    ");
      Field(page, 1, Num(r.BlockWidth, 6, 3));
      Field(page, 2, Num(r.BlockHeight, 6, 3));
      Field(page, 3, Num(in.BlockGammaSat, 5, 2));
      Field(page, 4, Num(in.Kh, 4, 2));
      Field(page, 5, Num(r.BlockInertia, 7, 3));
      page.WriteLine("$0  VXB_SB11.PFM    ");
    } else {
      page.WriteLine("$0  VXB_SB10.PFM    ");
    }
    Field(page, 1, Num(r.H, 8, 3));
    Field(page, 2, Num(r.MoundInertia, 7, 3));
    Field(page, 3, Num(r.BlockInertia, 7, 3));
    Field(page, 4, Num(r.SumH, 8, 3));
  }

  // Opens the final comparison with the four fields the methods share; each branch then adds its
  // own fields, which must follow this call.
  auto common = [&](const char* pfm) {
    page.WriteLine(std::string("$0  ") + pfm + "    ");
    Field(page, 1, Num(r.SumW, 9, 3));
    Field(page, 2, Num(r.AlphaDeg, 6, 3));
    Field(page, 3, Num(r.SumH, 8, 3));
    Field(page, 4, Num(in.Phi, 6, 3));
  };
  if (method == 0) {
    common("VXB_SB06.PFM");
    Field(page, 5, Num(r.F, 6, 3));
    // Same rule as SlidingVerdict, on the rounded value: F = 1.200 against Fa = 1.20 is OK.
    page.WriteLine(r.F >= r.Fa ? "06   ≧  " + Num(r.Fa, 4, 2) + "  ..... OK"
                               : "06   ＜  " + Num(r.Fa, 4, 2) + "  ..... OUT");
  } else if (method == 1) {
    common("VXB_SB14.PFM");
    Field(page, 5, Num(r.FactorH19, 4, 2));
    Field(page, 6, Num(r.ResistH19, 9, 3));
    Field(page, 7, Num(r.ActionH19, 9, 3));
    Field(page, 8, Num(r.RatioH19, 6, 3));
    page.WriteLine(r.RatioH19 >= 1.0 ? "09   ≧  1.0  ..... OK" : "09   ＜  1.0  ..... OUT");
  } else {
    common("VXB_SB15.PFM");
    Field(page, 6, Num(r.ResistH30, 9, 3));
    Field(page, 7, Num(r.ActionH30, 9, 3));
    Field(page, 8, Num(r.RatioH30, 6, 3));
    Field(page, 5, Num(r.GammaS, 4, 2));
    Field(page, 10, Num(r.GammaR, 4, 2));
    Field(page, 11, Num(r.FactorM, 4, 2));
    // The comparison is the reverse of H19, because this ratio is action over resistance: 0.960 is
    // OK, 1.001 is OUT.
    page.WriteLine(r.RatioH30 <= 1.0 ? "09   ≦  1.0  ..... OK" : "09   ＞  1.0  ..... OUT");
    page.WriteLine("20  " + m.ResistanceRatioTerm);
  }

  // The page and the drawing must carry the same name, so it is built once and used for both.
  const std::string figure = SlidingFigureName(c);
  page.WriteLine("$0" + std::string(18, ' ') + figure);
  DrawSlidingFigure(drawings, src, i, figure);
}

// Returns the names of the files that could not be committed; an empty list means both were
// written. The files are committed separately, so one can fail while the other is replaced.
std::vector<std::string> WriteSlidingReport(const std::filesystem::path& folder,
                                            const model::DesignModel& m,
                                            const SlidingRecords& src) {
  const std::string pza_name = SlidingPageName(m, ".PZA");
  const std::string pdt_name = SlidingPageName(m, ".PDT");
  plat::TextWriter pza, pdt;
  pza.Open(folder / pza_name, plat::TextWriter::Mode::AtomicNoSync);
  pdt.Open(folder / pdt_name, plat::TextWriter::Mode::AtomicNoSync);

  pdt.WriteLine("直線すべり");
  std::string head;
  for (int16_t v : src.CheckedDate) head += Num(v, 4, 0);
  for (int16_t v : src.CheckedTime) head += Num(v, 4, 0);
  pdt.WriteLine(head + std::string(8, ' ') + src.header.FileName);
  pdt.WriteLine("$M0 直線すべりに対する検討");
  pdt.WriteLine("$0  1行.PFM");

  const int count = std::clamp<int>(src.count, 0, kSlidingRows);
  const bool situation_first = m.HeadingOrder == 1;
  // No tide or situation has the number -1, so the first selected pair opens a group.
  int last_key = -1;
  bool not_first = false;
  for (int k = 0; k < 16; ++k) {
    // The outer heading changes every four steps. At k = 6 this gives situation 1 with tide 2 when
    // the situation leads, otherwise tide 1 with situation 2.
    const int t = situation_first ? k % 4 : k / 4;
    const int s = situation_first ? k / 4 : k % 4;
    if (m.CaseSelection[t][s] != 1) continue;
    const int key = situation_first ? s : t;
    bool new_group = key != last_key;
    last_key = key;
    const int case_no = t * 4 + s;
    // Rows are picked by case number, so the report follows the heading order whatever order they
    // were loaded in; rows of the same case keep their loaded order.
    for (int i = 0; i < count; ++i) {
      if (src.rows[i].CaseNo != case_no) continue;
      WriteSlidingCaseReport(pdt, pza, m, src, i, new_group, not_first);
      new_group = false;
      not_first = true;
    }
  }
  pdt.WriteLine("$E");
  pza.WriteLine("$E");

  std::vector<std::string> failed;
  if (!pza.Commit()) failed.push_back(pza_name);
  if (!pdt.Commit()) failed.push_back(pdt_name);
  return failed;
}

}  // namespace sliding
