#pragma once

#include "core/helpers/ElementDescriptor.h"

#include <QList>

// The system's sound server, where audio monitors play.
namespace SoundServer {

// Whether an audio output can be opened now; false when no server answers.
bool reachable();
// What takes a monitor's place without a server: the branch is consumed and plays nowhere.
QList<ElementDescriptor> absentMonitor();

} // namespace SoundServer
