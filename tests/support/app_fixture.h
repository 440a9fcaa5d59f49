// Runs the program's start-up on the headless platform, in a scratch program folder
// that is not the current directory.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/startup.h"
#include "jokes/jokes.h"
#include "platform/headless/headless.h"
#include "search/search.h"
#include "sound/sound.h"
#include "support/reset_program.h"
#include "support/scratch_dir.h"

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        programDir = scratch.path() + "/program";
        std::filesystem::create_directory(programDir);
        std::filesystem::create_directory(scratch.path() + "/elsewhere");
        std::filesystem::current_path(scratch.path() + "/elsewhere");
        FreshProgram();
        // Nothing censored unless a test says otherwise.
        Write("censor.dat", "\" 0\"\r\n");
    }
    // The program as a new process has it before start-up, in its folder. A test that
    // starts the program more than once calls it before each start.
    void FreshProgram() {
        testing_support::ResetProgram();
        platform::headless::SetExecutableDir(programDir);
    }
    // Starts the program where no box is due: any box fails the test, with its text.
    void StartQuietly() {
        Start();
        for (const auto& box : Boxes()) ADD_FAILURE() << "unexpected box: " << box.text;
    }
    void Write(const std::string& name, const std::string& bytes) { scratch.Write("program/" + name, bytes); }
    std::string Read(const std::string& name) { return scratch.Read("program/" + name); }
    void Start() { platform::headless::RunStart(app::Main); }
    // Every file of the program folder with its bytes.
    std::map<std::string, std::string> Snapshot() {
        std::map<std::string, std::string> files;
        for (auto& entry : std::filesystem::directory_iterator(programDir))
            files[entry.path().filename()] = Read(entry.path().filename());
        return files;
    }
    const std::vector<platform::headless::ShownBox>& Boxes() { return platform::headless::Boxes(); }

    testing_support::ScratchDir scratch;
    std::string programDir;
};
