// The sound module: one QSoundEffect that plays a waveform file without holding up the
// caller. A new sound replaces the one playing. Nothing here waits for a sound's end:
// without an audio server the effect never reports one.
#include <QCoreApplication>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

#include "platform/qt/qt_sound_module.h"

namespace {

QSoundEffect* Effect() {
    // Made at the first sound, and owned by the application so that it goes with it.
    static QSoundEffect* effect = new QSoundEffect(QCoreApplication::instance());
    return effect;
}

void Play(const char* path) {
    try {
        QSoundEffect* effect = Effect();
        effect->stop();
        if (!*path) return;
        // An unplayable file ends in the effect's error state, which plays nothing and is
        // not reported.
        QUrl source = QUrl::fromLocalFile(QString::fromUtf8(path));
        if (effect->source() != source) effect->setSource(source);
        effect->play();
    } catch (...) {
        // Out of memory: no sound, as for any sound that cannot play.
    }
}

const QuirbelSoundModule kModule = {Play};

}  // namespace

extern "C" const QuirbelSoundModule* quirbel_sound_module(int version) {
    return version == platform::qt::kSoundModuleVersion ? &kModule : nullptr;
}
