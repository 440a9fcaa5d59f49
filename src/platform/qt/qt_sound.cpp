// Sound on Qt: one QSoundEffect that plays a waveform file without holding up the
// caller. A new sound replaces the one playing. Nothing here waits for a sound's end:
// without an audio server the effect never reports one.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include "platform/platform.h"

namespace platform {
namespace {

QSoundEffect* Effect() {
    // Made at the first sound, and owned by the application so that it goes with it.
    static QSoundEffect* effect = new QSoundEffect(QCoreApplication::instance());
    return effect;
}

}  // namespace

void PlaySound(const std::string& fileName) {
    QFileInfo file(QDir::current(), QString::fromStdString(fileName));
    QSoundEffect* effect = Effect();
    effect->stop();
    // A missing file plays nothing, and an unplayable one ends in the effect's error
    // state, which plays nothing either: neither is reported.
    if (!file.isFile()) return;
    QUrl source = QUrl::fromLocalFile(file.absoluteFilePath());
    if (effect->source() != source) effect->setSource(source);
    effect->play();
}

}  // namespace platform
