// Main program of a scenario executable: runs the scenario named by the only
// argument and returns its exit code (2 for a wrong call).  A scenario that
// hangs is ended after 60 seconds, so that it fails instead of stopping the
// test run.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <span>

namespace test_support {

struct Scenario {
  const char* name;
  int (*run)();
};

inline int Run_Scenario_Main(int argc, char** argv, std::span<const Scenario> scenarios) {
  alarm(60);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SCENARIO\n", argc > 0 ? argv[0] : "scenarios");
    return 2;
  }
  for (const Scenario& scenario : scenarios)
    if (std::strcmp(argv[1], scenario.name) == 0) return scenario.run();
  std::fprintf(stderr, "unknown scenario %s\n", argv[1]);
  return 2;
}

}  // namespace test_support
