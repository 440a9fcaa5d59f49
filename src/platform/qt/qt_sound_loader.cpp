// Sound on Qt: PlaySound through the sound module, loaded at the first sound there is to
// play. Without the module the program plays nothing, as for a missing laugh file.
#include <QDir>
#include <QFileInfo>

#include "platform/platform.h"
#include "platform/qt/qt_module.h"
#include "platform/qt/qt_sound_module.h"

namespace platform {
namespace {

// The module once asked for by `load`; nullptr before that and when it cannot be loaded.
const QuirbelSoundModule* SoundModule(bool load) {
    static bool tried = false;
    static const QuirbelSoundModule* module = nullptr;
    if (load && !tried) {
        tried = true;
        auto entry =
            reinterpret_cast<qt::SoundModuleEntry>(qt::ModuleEntry(QUIRBEL_SOUND_MODULE, qt::kSoundModuleEntry));
        if (entry) module = entry(qt::kSoundModuleVersion);
        if (entry && !module) qt::ReportUnloadable(QUIRBEL_SOUND_MODULE, "it was built for another version of the program");
    }
    return module;
}

}  // namespace

void PlaySound(const std::string& fileName) {
    QFileInfo file(QDir::current(), QString::fromStdString(fileName));
    // A missing file stops the sound playing and plays nothing; before the first sound
    // there is nothing to stop, and no need of the module.
    const bool playable = file.isFile();
    if (const QuirbelSoundModule* module = SoundModule(playable))
        module->play(playable ? file.absoluteFilePath().toUtf8().constData() : "");
}

}  // namespace platform
