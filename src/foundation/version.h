#pragma once
// The program's version numbers, fixed by the build (CMake's project version).

namespace kzm1::version {

inline constexpr int kMajor = KZM1_VERSION_MAJOR;
inline constexpr int kMinor = KZM1_VERSION_MINOR;
inline constexpr int kBuild = KZM1_VERSION_BUILD; // the non-release number

} // namespace kzm1::version
