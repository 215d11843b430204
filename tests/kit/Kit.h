#pragma once
// The test kit in one include.
#include "kit/FakeCrossPromotion.h"
#include "kit/FakeSharing.h"
#include "kit/Fixtures.h"
#include "kit/LogCapture.h"
#include "kit/RecordingSound.h"
#include "kit/ScriptedRandom.h"
#include "kit/TestApp.h"
