// VXMRES.DAT typed from the engine's layout of the file: head line, then per case its
// number, tide level, check points, six stability lines per point, infill, the values
// before the anchor tension, the eccentricity and the bearing lines.
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/textfile.h"

namespace results_test {

// One check of sliding and overturning, each a value with its limit. The defaults pass: 1.5 and
// 2.0 against 1.2.
struct StabilityLine {
  double slide = 1.5, slide_limit = 1.2, turn = 2.0, turn_limit = 1.2;
  // 0 passes. The window tests expect code 2 to show "---" with no verdict, 4 to show "---" with
  // OUT, and 5 to keep its value with OUT.
  int slide_code = 0, turn_code = 0;
};

// One load case whose defaults give passing stability checks, so a test sets only what it is
// about. ground_types starts empty and has to be filled to match FileSpec::sections.
struct CaseSpec {
  int number = 0;
  double level = 1.5, rwl = 0.5;
  std::string tide = "H.W.L.";
  int variants = 1;                        // every check point's variant count
  // Lines come in pairs, one per variant: the window takes 0 and 1 for the safety factor method, 4
  // and 5 for H30.
  std::array<StabilityLine, 6> lines{};    // of every check point
  int infill = 0;
  int anchor = 0;                          // anchor flag of the first point
  double before_slide = 1.1;
  double e = 0.25, e_bound = 0.5;
  int e_code = 0, e_switch = 0;
  int bearing_variants = 1;
  std::vector<int> ground_types;           // engine types 1..6, one per section
  std::vector<double> point_y;             // levels of the check points (else -2 i)
  double wall_level = -8.0, ground_level = -10.0;
  std::array<int, 2> infill_switch{1, 1};  // per column
  bool pullout_formed = true;              // false: the engine's 0 of a check without action
  int ground_code = 0;                     // the last item of a ground line
};

// What goes into the head line, plus the cases. points and sections hold for every case, as the
// head states them once.
struct FileSpec {
  int points = 2;
  int sections = 1;
  int standard = 1;                        // engine standard: 1 port, 2 fishing, 3 road/river
  int bearing2 = 0, stability2 = 0, method = 0, road_mode = 0, eccentric = 0;
  std::string title = "試験断面";
  std::vector<CaseSpec> cases;
};

// Passes f straight to snprintf, so it may contain at most four conversions, all for doubles.
inline std::string Fmt(const char* f, double a, double b, double c, double d) {
  char buf[200];
  std::snprintf(buf, sizeof buf, f, a, b, c, d);
  return buf;
}

// Five values in the same widths as the zeros string in VxmresLines, so a filled and an empty
// group are interchangeable in a ground line.
inline std::string Group(double a, double b, double c, double d, double e) {
  char buf[200];
  std::snprintf(buf, sizeof buf, "%8.3f,%8.3f,%8.3f,%8.3f,%8.3f", a, b, c, d, e);
  return buf;
}

// Returns the lines instead of writing them, so that a test can replace single lines before it
// calls WriteLines.
inline std::vector<std::string> VxmresLines(const FileSpec& f) {
  std::vector<std::string> out;
  char buf[400];
  // The file counts the standard from 0, so port, 1 here, is written as 0.
  std::snprintf(buf, sizeof buf, "%4d,%4d,%4d,%4d,%4d,%4d,%4d,%4d,\"%s\"", f.points, f.sections,
                f.standard - 1, f.bearing2, f.stability2, f.method, f.road_mode, f.eccentric,
                f.title.c_str());
  out.push_back(buf);
  const std::string zeros = "   0.000,   0.000,   0.000,   0.000,   0.000";
  for (const CaseSpec& c : f.cases) {
    std::snprintf(buf, sizeof buf, "%4d", c.number);
    out.push_back(buf);
    std::snprintf(buf, sizeof buf, "%8.3f,%8.3f,\"%s\"", c.level, c.rwl, c.tide.c_str());
    out.push_back(buf);
    for (int i = 0; i < f.points; ++i) {
      const double y = i < static_cast<int>(c.point_y.size()) ? c.point_y[i] : -2.0 * i;
      std::snprintf(buf, sizeof buf, "%8.3f,%8.3f,%4d", 1.0 * i, y, c.variants);
      out.push_back(buf);
    }
    for (int i = 0; i < f.points; ++i)
      for (const StabilityLine& l : c.lines) {
        std::string s = Fmt("%8.3f,%8.3f,%8.3f,%8.3f", l.slide, l.slide_limit, l.turn, l.turn_limit);
        // Standard 3 lines end after the four numbers, without the two codes.
        if (f.standard != 3) {
          std::snprintf(buf, sizeof buf, ",%4d,%4d", l.slide_code, l.turn_code);
          s += buf;
        }
        out.push_back(s);
      }
    std::snprintf(buf, sizeof buf, "%4d", c.infill);
    out.push_back(buf);
    // Without infill these lines are absent altogether, so a reader must go by the flag just
    // written.
    if (c.infill == 1)
      for (int i = 0; i < f.points; ++i)
        for (int v = 0; v < 2; ++v) {
          // After the switch come three pairs of value and limit, which the window picks by
          // method: 1.3 against 1.2 for method 0, 0.8 against 1.0 for 1, 0.7 against 1.0 for 2. A
          // check not formed zeroes the values but keeps the limits.
          std::snprintf(buf, sizeof buf, "%4d,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f",
                        c.infill_switch[v], c.pullout_formed ? 1.3 + v : 0.0, 1.2,
                        c.pullout_formed ? 0.8 : 0.0, 1.0, c.pullout_formed ? 0.7 : 0.0, 1.0);
          out.push_back(buf);
        }
    for (int i = 0; i < f.points; ++i)
      for (int v = 0; v < 2; ++v)
        out.push_back(Fmt("%8.3f,%8.3f,%8.3f,%8.3f", c.before_slide, 1.2, 1.4, 1.2) + "," +
                      std::to_string(i == 0 ? c.anchor : 0));
    for (int i = 0; i < f.points; ++i)
      for (int v = 0; v < 2; ++v) {
        std::snprintf(buf, sizeof buf, "%8.3f,%8.3f,%d,%d", c.e, c.e_bound, c.e_code, c.e_switch);
        out.push_back(buf);
      }
    // Some window tests find the bearing block by this exact text, such as "   1", followed by a
    // line starting "  -8.000", so the widths matter.
    std::snprintf(buf, sizeof buf, "%4d", c.bearing_variants);
    out.push_back(buf);
    // Both variants are written even when the count above is 1. Adding v makes them
    // distinguishable: 300 and 301 here, 250 and 251 in the ground lines.
    for (int v = 0; v < 2; ++v) {
      std::snprintf(buf, sizeof buf, "%8.3f,%8.3f,%8.3f,%8.3f,%8.3f", c.wall_level, 300.0 + v, 150.0,
                    500.0, 6.0);
      out.push_back(buf);
    }
    for (int type : c.ground_types)
      for (int v = 0; v < 2; ++v) {
        const std::string g = Group(c.ground_level, 600.0, 250.0 + v, 120.0, 8.0);
        const std::string g2 = Group(-14.0, 400.0, 200.0, 100.0, 10.0);
        std::string line;
        // The line opens with type - 1, followed by three groups of five: sandy, clayey, improved.
        // Type 2 fills the first two, with g2 as the lower layer at -14 under g at -10. Type 6,
        // rock, uses the first group's place, and the window shows it in a column group of its
        // own.
        switch (type) {
          case 1: line = "0," + g + "," + zeros + "," + zeros; break;
          case 2: line = "1," + g + "," + g2 + "," + zeros; break;
          case 3: line = "2," + zeros + "," + g + "," + zeros; break;
          case 4: line = "3," + g + "," + zeros + "," + g2; break;
          case 5: line = "4," + zeros + "," + zeros + "," + g; break;
          case 6: line = "5," + g + "," + zeros + "," + zeros; break;
        }
        std::snprintf(buf, sizeof buf, ",%8d", c.ground_code);
        out.push_back(line + buf);
      }
  }
  return out;
}

// Writes the lines as the system's text file (CP932, CR LF).
inline void WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  plat::TextWriter w;
  // Tests write the same path repeatedly, so a call has to replace what the last one left.
  w.Open(path);
  for (const std::string& l : lines) w.WriteLine(l);
  w.Commit();
}

}  // namespace results_test
