#pragma once
#include "gladiators/Gladiator.h"

// The row of constants of gladiator n (1 to 25), from the one table of all
// 25 rows in GladiatorParameter.cpp. A number without a row gets an empty row
// (nummer 0).
const Gladiator::Parameter& gladiatorParameter(int n);
