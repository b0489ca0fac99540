#pragma once

#include "core/types/KivGstDevice.h"

#include <array>
#include <cstddef>

// The sets of models that one feature or class of device covers, each held once.
namespace KivDeviceProducts {

template <std::size_t N>
struct Set {
    std::array<int, N> products;
    constexpr bool contains(int product) const
    {
        for (int p : products) {
            if (p == product)
                return true;
        }
        return false;
    }
};

inline constexpr Set<7> kInputSignal{{{1, 2, 3, 4, 5, 21, 25}}};
inline constexpr Set<2> kVrr{{{3, 25}}};
// RM22, RD48, RD47: the full-to-limited rule and the device clock.
inline constexpr Set<3> kYuvFullToLimited{{{2, 4, 5}}};
inline constexpr Set<2> kHdrToSdr{{{1, 3}}};
inline constexpr Set<5> kColorRange{{{1, 2, 3, 4, 5}}};
inline constexpr Set<3> kAutoColorRange{{{1, 2, 3}}};
inline constexpr Set<2> kRD4X{{{4, 5}}};
inline constexpr Set<6> kLed{{{1, 2, 3, 4, 5, 25}}};
inline constexpr Set<4> kHdrInfo{{{1, 3, 21, 25}}};
inline constexpr Set<9> kFirmwareVersion{{{1, 2, 3, 4, 5, 16, 22, 23, 24}}};
// Classification of attached devices.
inline constexpr Set<9> kWebcam{{{8, 9, 10, 16, 19, 20, 22, 23, 24}}};
inline constexpr Set<18> kMakerDevice{{{1, 2, 3, 4, 5, 6, 7, 9, 10, 15, 16, 19, 20, 21, 22, 23, 24, 25}}};
inline constexpr Set<8> kExternalAudio{{{9, 10, 16, 19, 20, 22, 23, 24}}};
inline constexpr Set<10> kNotExternalAudio{{{1, 2, 3, 4, 5, 6, 7, 15, 21, 25}}};

} // namespace KivDeviceProducts
