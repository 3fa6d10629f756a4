/*
 * Makes a test's folder from the tag, the process id and the running test's name, and deletes it
 * on destruction.
 */
#include "support/TempFolder.h"

#include <fstream>
#include <system_error>
#include <unistd.h>

#include <gtest/gtest.h>

TempFolder::TempFolder(const std::string& tag) : TempFolder(tag, std::filesystem::temp_directory_path()) {}

TempFolder::TempFolder(const std::string& tag, const std::filesystem::path& under)
{
    std::string name = "kolvarin-" + tag + "-" + std::to_string(::getpid());
    if (const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info())
        name += std::string("-") + test->test_suite_name() + "-" + test->name();
    // Parameterised tests have '/' in their names, which would nest folders.
    for (char& c : name)
        if (c == '/') c = '_';
    path_ = under / name;
    std::error_code ec;
    // Clears what an earlier process with the same id left behind.
    std::filesystem::remove_all(path_, ec);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder()
{
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempFolder::Touch(const std::string& name, const std::string& content) const
{
    std::ofstream(path_ / name, std::ios::binary) << content;
}
