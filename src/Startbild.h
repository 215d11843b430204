#pragma once
#include <memory>
#include <string>

#include "platform/Texture.h"

// Holder of one built-in start image: "highPendra", "normalPendra",
// "highOskabel" or "normalOskabel". Any other id, or a file that cannot be
// read (logged), leaves startImage null.
class Startbild {
public:
    explicit Startbild(const std::string& screenID);
    std::shared_ptr<platform::ImageData> startImage;
    // Releases the image.
    void killStartbild();
    // The file of a known screen id, relative to the asset folder ("" for an unknown id).
    static std::string fileFor(const std::string& screenID);
};
