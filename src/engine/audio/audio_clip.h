#pragma once

#include <filesystem>

#include "engine/scene/assets.h"

namespace fennick {

/// The sound in content/sounds/<address>.ogg. Loading reads only its length; it is decoded when it is first heard.
class AudioClip : public Asset {
public:
    static std::unique_ptr<AudioClip> Load(const std::string& address);

    /// In seconds.
    float GetLength() const { return length; }
    const std::filesystem::path& GetFile() const { return file; }

private:
    std::filesystem::path file;
    float length = 0;
};

}  // namespace fennick
