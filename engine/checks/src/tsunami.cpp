// The tsunami push-wave check.
#include "engine_checks/tsunami.h"

namespace engine {

std::array<TsunamiWaveParams, kTsunamiCases> tsunami_params;
std::array<WavePressureProfile, kTsunamiCases> tsunami_profiles;
std::array<std::array<TsunamiWaveForce, kTsunamiPoints>, kTsunamiCases> tsunami_forces;
std::array<std::array<TsunamiUplift, kTsunamiPoints>, kTsunamiCases> tsunami_uplifts;
TsunamiWeightSums tsunami_weights_rec;
std::array<TsunamiBuoyancySums, kTsunamiCases> tsunami_buoyancy_rec;
TsunamiBlockChain tsunami_chain;
std::array<std::array<TsunamiOverturning, kTsunamiPoints>, kTsunamiCases> tsunami_overturning_rec;
TsunamiAnchorTension tsunami_anchor_rec;

int run_tsunami() {
  bool any = false;
  for (const auto& t : eng.tsunami.tide) any = any || t.tt_on == 1;
  if (!any) return 1;
  return 0;
}

}  // namespace engine
