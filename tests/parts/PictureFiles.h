// The picture tests that read files: the program folder of the build, whose
// function library reads BMP and JPEG files, for each test, and a folder
// for the files the tests write.
#pragma once

#include <dlfcn.h>

#include <gtest/gtest.h>

#include "editor/model/SharedFunctionLibrary.h"
#include "platform/Paths.h"
#include "platform/TempFolder.h"

class PictureFiles : public ::testing::Test {
protected:
    // The libraries the function library brings in stay in place while the
    // tests load and unload copies of it.
    static void SetUpTestSuite()
    {
        static void* kept = ::dlopen((std::string(VELT_BIN_DIR) + "/function.so").c_str(), RTLD_NOW | RTLD_NODELETE);
        ASSERT_NE(kept, nullptr);
    }

    void SetUp() override { UseProgramFolder(VELT_BIN_DIR); }

    void TearDown() override
    {
        platform::SetProgramDirForTesting("");
        ReloadSharedFunctionLibrary();
    }

    static void UseProgramFolder(const std::string& folder)
    {
        platform::SetProgramDirForTesting(folder);
        ReloadSharedFunctionLibrary();
    }

    testing_support::TempFolder files;
};
