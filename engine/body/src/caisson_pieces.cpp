// Caisson pieces: the concrete body of the whole caisson, then one piece per fill layer.
#include <algorithm>
#include <cmath>

#include "engine_body/caisson_pieces.h"

namespace engine {

namespace {

// Turns one caisson into weight pieces: the concrete members go into a single piece, then each
// counted fill layer gets a piece of its own. The cell centres found while listing the concrete
// place the fill, so that listing comes first. With clip 0 the full unit weights apply, otherwise
// the difference of the two stored weights; the level itself plays no part.
constexpr double kEps = 0.0001;

}  // namespace

int build_caisson(int slot, const EngineBlock& block, PieceSet& set, double /*level*/, int clip) {
  const CaissonPart& c = block.caisson;
  CaissonMemberList list;
  CellCentres cc;
  list_caisson_members(slot, list, c.height, 0.0, cc);
  const double body_gamma = clip == 0 ? c.gamma[0] : c.gamma[0] - c.gamma[1];

  // The fill layers first: they are complete before any piece is written.
  const int layers = std::max(0, std::min(c.fill_count, kFillLayers));
  std::array<MemberWorkList, kFillLayers> work;
  for (int i = 0; i < layers; ++i) {
    const double gamma =
        clip == 0 ? c.fill_saturated[i] : c.fill_saturated[i] - c.fill_submerged[i];
    list_caisson_fill(slot, i, cc, gamma, work[i]);
    average_positions(work[i]);
  }

  WallPiece& body = next_piece(set, slot);
  int n = 0;
  for (int i = 0; i < list.count; ++i) {
    MemberEntry m = list_member(list, i);
    if (m.multiplier == 0 || std::fabs(member_volume(m)) < kEps) continue;
    m.gamma = body_gamma;
    // Tested with n + 1 before the write, since n is the index about to be filled.
    check_piece_elements(slot, n + 1);
    member_element(body.element[n++], m, c.place_x, c.place_y, true);
  }
  body.count = n;
  body.infill_switch = 0;
  member_piece(body, slot, c.name, c.psf_class, 0, c.length_per_metre, c.length);
  ++set.count;

  const bool band = c.band_sw != 0;
  for (int i = 0; i < layers; ++i) {
    WallPiece& p = next_piece(set, slot);
    n = 0;
    // Walking the kinds in rising order keeps elements of one kind together; without band_sw, the
    // flag is set on the first of its kind alone.
    for (int kind = 0; kind <= 12; ++kind) {
      bool first = true;
      for (int e = 0; e < work[i].count; ++e) {
        const MemberEntry& m = work[i].entry[e];
        if (m.member_kind != kind || std::fabs(member_volume(m)) < kEps) continue;
        check_piece_elements(slot, n + 1);
        member_element(p.element[n++], m, c.place_x, c.place_y, band || first);
        first = false;
      }
    }
    p.count = n;
    member_piece(p, slot, c.fill_name[i], c.fill_psf_class[i], 1, c.length_per_metre, c.length);
    ++set.count;
  }
  return 0;
}

}  // namespace engine
