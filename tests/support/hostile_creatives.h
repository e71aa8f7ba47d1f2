#pragma once

#include <string>

#include "base/math.h"

namespace fennick {

/// A PNG that states `size`, of RGB pixels that are all black: a zlib stream of zeros, a thousandth of what it decodes
/// to, so that 20000 by 20000 pixels take about a megabyte.
std::string ZeroPng(glm::ivec2 size);

/// A JPEG of about 200 bytes that states `size`, coded as the frame marker `frame` says (0xC9, arithmetic, unless
/// told), with a scan of a few bytes: the decoder makes up the rest.
std::string MadeUpJpeg(glm::ivec2 size, unsigned char frame = 0xC9);

/// A progressive arithmetic JPEG that states `size`, of `scans` scans of a few bytes each: each is a pass over the
/// whole picture, so that a small file keeps the decoder busy.
std::string ManyScanJpeg(glm::ivec2 size, int scans);

/// A MOV whose every frame is a `ZeroPng` of `size`, and whose track says so.
std::string PngCodedMov(glm::ivec2 size, int frames);

/// A PNG of smooth colours, as a real picture would be.
std::string GradientPng(glm::ivec2 size);

/// The most memory that the process has held since the last `Reset`, above what it held then.
class PeakMemory {
public:
    PeakMemory() { Reset(); }
    void Reset();
    /// In megabytes.
    double GetRise() const;
    /// The most that the process has held since it started, or since the last `Reset` of any of these.
    static double GetHighest();

private:
    double start = 0;
};

}  // namespace fennick
