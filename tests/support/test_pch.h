// The headers that nearly every test includes, compiled once for all the tests that reach no Qt
// (tests/CMakeLists.txt): parsing GoogleTest alone was about half of a small test's compile.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
