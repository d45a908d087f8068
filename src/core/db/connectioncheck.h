#pragma once

namespace vornelda {

class Connection;

// Sends the server a statement that costs nothing, so a connection that was dropped while
// idle is re-established now rather than in the middle of the next command. False when the
// connection is closed or the server does not answer; never reports anything.
bool KeepConnectionAlive(Connection& connection);

} // namespace vornelda
