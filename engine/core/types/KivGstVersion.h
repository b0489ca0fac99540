#pragma once

// The engine's version, as its log and its start-up report give it.
namespace KivGstVersion {
inline constexpr const char* kText = "4.1.17.1";
}
