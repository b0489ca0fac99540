#pragma once

// The processors this process may run on (its affinity mask), not the machine's: a decoder left to
// count for itself starts a thread, and a frame held by each, for every processor of the machine.
namespace KivUsableProcessors {

// How many processors the process may use; 0 when the mask cannot be read.
int count();

} // namespace KivUsableProcessors
