// The sound module: one QSoundEffect that plays a waveform file without holding up the
// caller. A new sound replaces the one playing. Nothing here waits for a sound's end:
// without an audio server the effect never reports one.
#include <QCoreApplication>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/qt/qt_held_messages.h"
#include "platform/qt/qt_sound_module.h"

namespace {

// Qt Multimedia's notices while it starts (from Qt 6.10: the FFmpeg version it runs on, and that
// no PipeWire server answered before it turned to PulseAudio), and libvdpau's line when FFmpeg
// finds no video decoder of the graphics card's, tell the user nothing: they stay off standard
// error, as Qt's other notices do. Qt's warnings are held and go out as they would have.
void HoldAllButNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtInfoMsg) platform::qt::HeldMessages().push_back({type, context.category, message});
}

QSoundEffect* MakeEffect() {
    QtMessageHandler previous = qInstallMessageHandler(HoldAllButNotices);
    // The libraries' own lines go straight to the file: standard error is /dev/null meanwhile.
    std::fflush(stderr);
    int kept = ::dup(STDERR_FILENO);
    int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (kept >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    // Owned by the application so that it goes with it.
    auto* effect = new QSoundEffect(QCoreApplication::instance());
    std::fflush(stderr);
    if (kept >= 0 && null >= 0) ::dup2(kept, STDERR_FILENO);
    if (null >= 0) ::close(null);
    if (kept >= 0) ::close(kept);
    qInstallMessageHandler(previous);
    platform::qt::SendHeldMessages(previous);
    return effect;
}

QSoundEffect* Effect() {
    static QSoundEffect* effect = MakeEffect();  // at the first sound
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
