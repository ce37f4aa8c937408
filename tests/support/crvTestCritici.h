#pragma once
#include <cstddef>

namespace crvTest {
// How many critical warnings the toolkit has printed during the running test so far.
// Each one fails the test at its end; a test that compares the count around a step
// says which step printed them.
size_t AvvisiCritici();
} // namespace crvTest
