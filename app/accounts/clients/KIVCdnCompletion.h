#pragma once

#include <functional>

// What a platform client calls once when its request is over: whether it succeeded, and the
// service's code.
using KIVCdnCompletion = std::function<void(bool ok, int code)>;
