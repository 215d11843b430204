#pragma once
#include <memory>

#include "gladiators/Gladiator.h"

class GameStage;

// Makes gladiator `number` (1 to 25) and lays its formation out around the
// cell. Null, with a log line, for a number without a class.
std::shared_ptr<Gladiator> createGladiator(int number, const std::shared_ptr<GameStage>& gs);

// The keyframe table of gladiator `number`, or null (the arena icons read it).
const KeyframeTabelle* gladiatorKeyframes(int number);
