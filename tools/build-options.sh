# Sourced by tools/play.sh and tools/test.sh: the one configuration of build/
# that both use, so that either reuses everything the other built (test.sh
# builds all targets, play.sh the game and its placeholder art).
#
# Optimised without debug information (a quarter less compile time), warnings
# as errors. The sanitizer build of tools/test.sh --sanitize has a folder of its own.
build=build
flags=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DPAWSTRIKE_WERROR=ON)
