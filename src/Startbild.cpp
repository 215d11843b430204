/*
 * Turns a known screen id into a PNG path and loads the image on construction, logging an error
 * when a known id yields none.
 */
#include "Startbild.h"

#include "platform/Log.h"

std::string Startbild::fileFor(const std::string& screenID) {
    if (screenID == "highPendra" || screenID == "normalPendra" || screenID == "highOskabel" ||
        screenID == "normalOskabel")
        return "startbilder/" + screenID + ".png";
    return "";
}

Startbild::Startbild(const std::string& screenID) {
    const std::string file = fileFor(screenID);
    // An unknown id ends here without a log line.
    if (file.empty()) return;
    startImage = platform::ImageData::loadPng(platform::assetPath(file));
    if (!startImage) platform::logError("Startbild: start image \"" + screenID + "\" is missing; starting without it");
}

void Startbild::killStartbild() { startImage.reset(); }
