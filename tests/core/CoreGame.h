#pragma once
// Small helpers for the game-core tests: the real root on a test app.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "ErfolgsKatalog.h"
#include "GameStage.h"
#include "KreisBau.h"
#include "StatistikObject.h"
#include "kit/TestApp.h"
#include "platform/Stage.h"

namespace core_test {

// A stored record that says "not the first start" (achievement 0 held), plus
// extras. Unless the extras give an earned order, the record lists every
// achievement whose flag it sets, lowest first, as a saved record would.
inline std::string gespeichert(nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json j = {{"erfolg_gekauft", true}};
    j.update(extra);
    if (!j.contains("erfolgsReihenfolge")) {
        nlohmann::json reihe = nlohmann::json::array();
        for (int n = 0; n < erfolgskatalog::kAnzahl; ++n) {
            auto it = j.find(erfolgskatalog::flagName(n));
            if (it != j.end() && *it == true) reihe.push_back(n);
        }
        j["erfolgsReihenfolge"] = reihe;
    }
    return j.dump();
}

inline void seedRecord(kit::TestApp& t, const std::string& text) {
    t.store.seed(StatistikObject::storeName, StatistikObject::storeKey, text);
}

inline nlohmann::json storedRecord(kit::TestApp& t) {
    auto text = t.store.get(StatistikObject::storeName, StatistikObject::storeKey);
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

// Starts the framework with a fresh GameStage as root (constructor, onAdded, init).
inline std::shared_ptr<GameStage> startRoot(kit::TestApp& t, int w = 640, int h = 960) {
    auto root = GameStage::create();
    t.start(root, w, h);
    return root;
}

// A later start (achievement 0 held) stepped until the world exists.
inline std::shared_ptr<GameStage> startWorld(kit::TestApp& t, nlohmann::json extra = nlohmann::json::object()) {
    seedRecord(t, gespeichert(std::move(extra)));
    auto root = startRoot(t);
    t.stepUntil([&] { return root->aktiveKreis != nullptr; }, 120);
    return root;
}

// A plain circle of rest scale `rest` in the world layer, made as every creator makes one.
inline KreisPtr makeKreis(const std::shared_ptr<GameStage>& gs, double rest, double x = 0, double y = 0) {
    KreisBauplan plan;
    plan.position = {x, y};
    plan.randSkalierung = rest + 0.05;
    plan.koerperSkalierung = plan.ruheSkalierung = rest;
    return makeCircle(*gs, plan)->kreis;
}

}  // namespace core_test
