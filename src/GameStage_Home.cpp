#include "GameStage.h"

void GameStage::createStartseite() {
    // built with the home screen and section flow
}

void GameStage::showLogo() {
    // built with the home screen and section flow
}

void GameStage::hideLogo() {
    // built with the home screen and section flow
}

void GameStage::removeStartseitenElements() {
    // built with the home screen and section flow
}

void GameStage::showBadge(const KreisPtr&, int) {
    // built with the home screen and section flow
}

void GameStage::hideBadge() {
    // built with the home screen and section flow
}

void GameStage::gotoGameSection(const KreisObjPtr&) {
    // built with the home screen and section flow
}

void GameStage::createTutorial() {
    // built with the home screen and section flow
}

void GameStage::showLevel() {
    // built with the home screen and section flow
}

void GameStage::createErfolgeGalerie() {
    // built with the home screen and section flow
}

void GameStage::showArena() {
    // built with the home screen and section flow
}

void GameStage::createArenaNavigation() {
    // built with the home screen and section flow
}

void GameStage::createGladiatorTracker() {
    // built with the home screen and section flow
}

void GameStage::backToHome() {
    // built with the home screen and section flow
}

void GameStage::backToArena() {
    // built with the home screen and section flow
}

void GameStage::removeAllKreise() {
    // built with the home screen and section flow
}

void GameStage::hideQuibboUndKreise() {
    // built with the home screen and section flow
}

void GameStage::showQuibboUndKreise() {
    // built with the home screen and section flow
}

platform::Point GameStage::getQuibboPosInTutorials() {
    // built with the home screen and section flow
    return {};
}
