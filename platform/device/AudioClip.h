#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace qm {

// A sound by name with the file it plays from. A missing clip (no file) plays silence.
// The length is known for WAV files and for silent test clips; 0 means unknown.
class AudioClip {
public:
    // A clip from the resources by path without extension ("Sounds/Click").
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
    static std::shared_ptr<AudioClip> FromFile(std::string name, std::string filePath);
    // No sound, a given length (tests, placeholders).
    static std::shared_ptr<AudioClip> Silent(std::string name, double lengthSeconds);

    AudioClip(std::string name, std::string filePath, double lengthSeconds);

    const std::string& Name() const { return name_; }
    const std::string& FilePath() const { return filePath_; }
    // No file to play (silent clips made with Silent() are not missing).
    bool IsMissing() const { return filePath_.empty() && !silent_; }
    double Length() const { return length_; }
    void SetLength(double seconds) { length_ = seconds; }
    // Drops the sound data: the clip plays silence from then on.
    void Unload() {
        filePath_.clear();
        silent_ = false;
    }

private:
    std::string name_;
    std::string filePath_;
    double length_ = 0;
    bool silent_ = false;
};

}  // namespace qm
