// Writes the bearing-capacity factor table sj_keisu: Nγ and Nq for every whole degree
// from 0 to 40, by the same formulas and rounding as CalcSjKeisu (rounding rule B).
// Usage: make_sj_keisu <output file>
//
// Layout (what GetSjKeisu reads): a heading line, then one stream of records whose
// fields are 4, 8 and 6 characters wide (angle, Nγ, Nq). Each record stands on a line
// of its own, and the CR LF ending a line counts toward the 4 characters of the next
// record's angle: the first record's angle is 4 characters wide, every later one 2.
#include <cstdio>
#include <memory>

#include "model/design_model.h"
#include "platform/cp932.h"
#include "platform/textfile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sj_keisu <output file>\n");
    return 2;
  }
  auto m = std::make_unique<model::DesignModel>();
  model::InitAllData(*m);
  plat::TextWriter out;
  if (!out.Open(argv[1], plat::TextWriter::Mode::Atomic)) return 1;
  out.WriteLine("φ   Ｎγ    Ｎｑ");
  for (int phi = 0; phi <= 40; ++phi) {
    double ng = 0, nq = 0;
    model::CalcSjKeisu(*m, phi, ng, nq);
    out.WriteLine(plat::CFormat(phi == 0 ? "%4d%8.2f%6.2f" : "%2d%8.2f%6.2f", phi, ng, nq));
  }
  return out.Commit() ? 0 : 1;
}
