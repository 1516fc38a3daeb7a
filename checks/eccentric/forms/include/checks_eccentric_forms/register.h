// Registers the eccentric-load windows with the main window's commands.
#pragma once

namespace checks_eccentric {

// ResultWindows().harbors and .fishing_port: frmHarbors and frmFishingPort on the program
// folder's VXMHSK.DAT.
void RegisterEccentricLoadWindows();

}  // namespace checks_eccentric
