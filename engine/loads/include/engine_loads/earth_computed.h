// The computed earth pressure (earth mode 0): the active coefficient and failure angle of
// every layer end by the seismic Coulomb wedge, the conversion of strip surcharges and of
// an embankment into one uniform load through the failure wedge, and in the level-1
// earthquake the apparent seismic coefficient below the residual water level.
#pragma once

namespace engine {

// The steep-wall answer of the case in hand: 0 not asked, 1 go on with 0.0, 2 go on with
// the formula's value, 3 cancelled. Cleared by earth_case when a case starts. The range
// answer of the whole run is earth_warning_answered (run_driver.h).
extern int steep_wall_answer;

// ka_active: the active coefficient for the angles in radians (β ground, φ, δ wall
// friction, ψ wall back, θ seismic). 0 computed; 1 forced to 0.0 by an answer. A No or
// Cancel ends the run (exit code 1, no mode.flg).
int ka_active(double beta, double phi, double delta, double psi, double theta, double& ka);

// failure_angle: the angle of the active failure plane from the horizontal, radians.
// Always 0; out of range gives 0.0 once the user agreed. Ends the run when the tangent
// term reaches 90°.
int failure_angle(double beta, double phi, double delta, double psi, double theta,
                  double& omega);

// earth_persistent: Ka, ω (degrees) and W at both ends of every layer of every check point
// in a situation without earthquake. Returns 0.
int earth_persistent(int tide, int situation);

// wedge_surcharge: the uniform load W at end k of layer j of check point i and the X
// where the failure wedge reaches the top action point's level. Returns 0.
int wedge_surcharge(int i, int j, int k, double& w, double& wedge_x, int tide, int situation);

// earth_seismic: the level-1 earthquake, with the iterated W. Returns 0.
int earth_seismic(int tide, int situation);

// apparent_seismic: k of layer j (end k) under the surcharge w: kh above rwl, the
// apparent coefficient below it. record writes the merged layer / water pressure used.
int apparent_seismic(int i, int j, int k, double w, double& kout, bool record, double rwl);
int kprime_arai_yokoi(int i, int j, int k, double w, double& kprime, bool record);
int kprime_second(int i, int j, int k, double w, double& kprime, double rwl);

// wedge_surcharge_seismic: W and the wedge X with the iteration's failure angles.
int wedge_surcharge_seismic(int i, int j, int k, double& w, double& wedge_x, int tide,
                            int situation);

}  // namespace engine
