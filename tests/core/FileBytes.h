#pragma once
// The bytes of a file a test wrote, for comparing files byte for byte.

#include <gtest/gtest.h>

#include <string>

#include "core/AtomicFile.h"

namespace zazeri::testing {

inline std::string FileBytes(const std::string& path) {
    std::string bytes;
    std::string error;
    EXPECT_TRUE(ReadWholeFile(path, &bytes, &error)) << error;
    return bytes;
}

}  // namespace zazeri::testing
