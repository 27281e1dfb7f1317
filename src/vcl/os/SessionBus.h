// The desktop's session bus, over which Qt's accessibility bridge finds the
// accessibility bus and the game asks whether a screen reader runs.
#pragma once

namespace vcl {

// Opens the connection on a thread of its own, so that the first who needs
// it (Qt's accessibility bridge, at the first text a window is given) finds
// it open or on the way: with no bus named in the environment, opening it
// starts a program that finds one, which the game would otherwise wait for.
// Call once the application object exists; nothing happens where there is
// no D-Bus.
void openSessionBusAhead();

}  // namespace vcl
