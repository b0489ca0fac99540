#pragma once

#include <exception>

namespace ZuririVEV {

// Thrown when the augmented-reality avatar feature, which this build lacks, is asked for.
class KivGstArNotEnabledException : public std::exception {
public:
    const char* what() const noexcept override { return "AR feature is not enabled"; }
};

} // namespace ZuririVEV
