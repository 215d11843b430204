#include "GameStage.h"

void GameStage::createHinweisGame(const std::string&, const std::string&) {
    // built with the in-world hints
}

void GameStage::createHinweisArena(const std::string&, const std::string&) {
    // built with the in-world hints
}

void GameStage::createHinweisGalerie(const std::string&) {
    // built with the in-world hints
}

void GameStage::createHinweisNextGladiator() {
    // built with the in-world hints
}

void GameStage::hideHinweis() {
    // built with the in-world hints
}
