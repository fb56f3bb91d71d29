#pragma once

namespace engine {

class Director;

// Connects the engine's event log to what it records: its clock (simulated
// time), "input on/off", "default KEY = VALUE", "scene NAME" and "transition
// NAME SECONDS" when a scene starts running, and the log lines of androidLog,
// devLog and engineLog (to stderr while no engine exists).
void connectEventLog(Director& director);

}  // namespace engine
