// A test fixture that points both hives at a fresh temporary folder and removes it after.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/registry/registry.h"

namespace vg::testing {

class TempHives : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's in place, so the pattern has to be a
        // writable string, and folder_ is taken from it only after the call has succeeded.
        std::string pattern = (std::filesystem::temp_directory_path() / "vg-hives-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        setHiveFolder(HKEY_CURRENT_USER, folder_ + "/user");
        setHiveFolder(HKEY_LOCAL_MACHINE, folder_ + "/machine");
    }
    void TearDown() override {
        setHiveFolder(HKEY_CURRENT_USER, "");
        setHiveFolder(HKEY_LOCAL_MACHINE, "");
        // With an error_code, a removal that fails does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    std::string userHiveFile() const { return folder_ + "/user/user.hive"; }
    std::string machineHiveFile() const { return folder_ + "/machine/machine.hive"; }

    // Derived fixtures build their paths from this, so it is usable only once SetUp has run.
    std::string folder_;
};

}  // namespace vg::testing
