#include "GameStage.h"

void GameStage::createErfolgsMeldung(int) {
    // built with the notice queues
}

void GameStage::createNextErfolgsMeldung(int) {
    // built with the notice queues
}

void GameStage::backFromErfolgsMeldung() {
    // built with the notice queues
}

void GameStage::backFromErfolgsMeldungToHome() {
    // built with the notice queues
}

void GameStage::createErfolgsMeldungStream(int) {
    // built with the notice queues
}

void GameStage::createNextErfolgsMeldungStream(int) {
    // built with the notice queues
}

void GameStage::backFromErfolgsMeldungStream() {
    // built with the notice queues
}

void GameStage::galerieRefreshCheck() {
    // built with the notice queues
}

void GameStage::createArenaSiegMeldung(int) {
    // built with the notice queues
}
