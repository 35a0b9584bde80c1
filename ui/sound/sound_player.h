// Plays a WAV file once without waiting: the start-up sound and the Test
// button of Program Options. A missing or broken file, or a machine without
// an audio output, plays nothing and reports nothing.
#pragma once

#include <QObject>
#include <QSoundEffect>
#include <filesystem>
#include <memory>
#include <string>

namespace dw {

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    // Starts playing `file` and returns at once. A sound still playing is
    // stopped. Returns false when nothing will play because the file is not
    // there or no audio output exists; a file that turns out not to be a
    // playable WAV ends silently later.
    bool Play(const std::filesystem::path& file);

    // The sound file as the settings name it: empty plays nothing, a
    // relative name is taken below the executable's folder.
    bool PlaySettingsFile(const std::string& soundFile);

    // For tests: the effect now loading or playing, if any.
    const QSoundEffect* Current() const { return effect_.get(); }

private:
    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace dw
