#include "KivTestLoadedLibraries.h"

#include <gtest/gtest.h>

namespace {

// Every test program, whatever main it has, keeps its libraries once its last test has run.
class KeepLibrariesToTheEnd : public testing::Environment {
public:
    void TearDown() override { KivTestLoadedLibraries::keepToTheEnd(); }
};

[[maybe_unused]] testing::Environment* const kKeepLibraries =
    testing::AddGlobalTestEnvironment(new KeepLibrariesToTheEnd);

} // namespace
