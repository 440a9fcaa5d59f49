// Start-up runs its steps in order; a step that fails is reported and the next step
// runs, so that the window comes up whatever went wrong before it.
#include "app/startup.h"

#include <unistd.h>

#include <cerrno>

#include "app/choose_folders.h"
#include "app/main_form.h"
#include "censor/censor.h"
#include "jokes/jokes.h"
#include "jokes/random.h"
#include "platform/failure.h"
#include "platform/platform.h"
#include "sound/sound.h"

namespace app {
namespace {

void ReportInMain(const platform::Failure& f) {
    platform::MessageBox(
        platform::Fill(platform::Tr("Error in Main: %1 %2"), {platform::Tr(f.what()), std::to_string(f.number())}));
}

// Runs one step of start-up; a failure in it is reported as "Error in Main: ".
void Step(const std::function<void()>& step) {
    try {
        step();
    } catch (const platform::Failure& f) {
        ReportInMain(f);
    } catch (const std::exception&) {
        ReportInMain(platform::Failure(platform::ErrorCode::Unexpected));
    }
}

void MakeOwnDirectoryCurrent() {
    if (::chdir(platform::ExecutableDir().c_str()) != 0) throw platform::FailureFromErrno(errno);
}

}  // namespace

void Main() {
    platform::SetApplication(ProgramName(), ProgramVersion());
    Step(MakeOwnDirectoryCurrent);
    Step(ChooseFolders);
    Step(CreateMainForm);
    Step(sound::ReadSoundSetting);
    Step(censor::GetCensorship);
    Step([] { jokes::Randomize(); });
    Step(jokes::CountJokes);
    Step(jokes::PickRandomJoke);
    Step(jokes::LoadJoke);
    Step(platform::ShowMainWindow);
    Step([] {
        if (sound::SoundOn != 0) sound::PlayLaugh(jokes::CurrentJoke);
    });
    Step([] { platform::SetFocus(platform::Control::DummyText); });
}

std::string ProgramName() { return "Quirbel"; }
std::string ProgramVersion() { return QUIRBEL_VERSION; }

void FileExit_Click() { platform::EndProgram(0); }
void Form_Unload() { platform::EndProgram(0); }

std::function<void()> Outermost(std::function<void()> command) {
    return [command = std::move(command)] {
        try {
            command();
        } catch (const std::exception& e) {
            platform::MessageBox(platform::Tr(e.what()));
            platform::EndProgram(1);
        }
    };
}

}  // namespace app
