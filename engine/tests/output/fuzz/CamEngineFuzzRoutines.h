#pragma once

#include "output/camengine/Assistant.h"

// The camera bridge the fuzzed routines answer from.
CMIO::DPA::KIVVideo::Server::Assistant& fuzzAssistant();
