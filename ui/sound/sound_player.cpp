#include "ui/sound/sound_player.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QUrl>

#include "settings/app_paths.h"
#include "settings/data_files.h"

namespace dw {

SoundPlayer::SoundPlayer(QObject* parent) : QObject(parent) {}

SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::Play(const std::filesystem::path& file) {
    effect_.reset();
    const QString name = QString::fromStdString(file.string());
    if (!QFileInfo(name).isFile()) return false;
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) return false;

    effect_ = std::make_unique<QSoundEffect>(output);
    QSoundEffect* effect = effect_.get();
    // The file loads in the background; it plays once it is ready. A file
    // that cannot be decoded goes to the error state and stays silent.
    connect(effect, &QSoundEffect::statusChanged, this, [effect] {
        if (effect->status() == QSoundEffect::Ready && !effect->isPlaying()) effect->play();
    });
    effect->setSource(QUrl::fromLocalFile(name));
    return true;
}

bool SoundPlayer::PlaySettingsFile(const std::string& soundFile) {
    if (soundFile.empty()) return false;
    return Play(FindDataFile(GetAppDirectory(), soundFile));
}

}  // namespace dw
