// A folder of its own for one test: unique to the process and the running test, created
// empty, removed with everything in it when the object goes.
#pragma once

#include <filesystem>
#include <string>

class TempFolder {
public:
    explicit TempFolder(const std::string& tag);
    // The same folder made under another one (another file system, say) in place of the
    // system's temporary folder.
    TempFolder(const std::string& tag, const std::filesystem::path& under);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The folder as the program writes folders: with a trailing '/'.
    std::string Slashed() const { return path_.string() + "/"; }
    // Creates (or overwrites) a file in the folder.
    void Touch(const std::string& name, const std::string& content = "x") const;

private:
    std::filesystem::path path_;
};
