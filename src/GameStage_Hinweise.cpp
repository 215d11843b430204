#include <algorithm>
#include <memory>
#include <string>

#include "GameStage.h"
#include "QuibboTexteObj.h"
#include "platform/App.h"

namespace {

platform::Juggler& juggler() { return platform::App::current().juggler; }

// A hint: black text centred in a fixed box, pivot at the box's centre,
// under every circle of the world layer.
platform::TextFieldPtr neuerHinweis(GameStage& gs, double w, double h, const std::string& text, double size) {
    auto feld = platform::TextField::create(w, h, text, "MoonFlowerBold", size, 0x000000);
    feld->hAlign = platform::HAlign::Center;
    feld->vAlign = platform::VAlign::Center;
    feld->touchable = false;
    feld->pivotX = w / 2;
    feld->pivotY = h / 2;
    gs.kreisContainer->addChildAt(feld, 0);
    return feld;
}

// Takes a hint out of the world and frees it, with whatever it still had running.
void entferneHinweis(platform::TextFieldPtr& slot) {
    // The slot is passed by reference, so the reset empties the stage's own field. An empty slot
    // is left as it is.
    if (!slot) return;
    juggler().removeTweens(slot.get());
    slot->removeFromParent(true);
    slot.reset();
}

// The height of a hint's lines that show something: the blank last line that
// closes most Chinese texts does not lift a hint, so every language stands at
// the same height above the cell.
double sichtbareHoehe(const platform::TextField& feld) {
    const auto& zeilen = feld.lines();
    if (zeilen.empty()) return 0;
    std::size_t leer = 0;
    for (auto it = zeilen.rbegin(); it != zeilen.rend(); ++it) {
        const bool blank = std::all_of(it->text.begin(), it->text.end(),
                                       [](char32_t c) { return c == U' ' || c == 0x3000 || c == 0xA0 || c == U'\t'; });
        if (!blank || leer + 1 == zeilen.size()) break;
        ++leer;
    }
    return feld.textHeight() * static_cast<double>(zeilen.size() - leer) / static_cast<double>(zeilen.size());
}

// The radius of the cell's black rim at rest, in world pixels (0 without a cell).
double randRadius(const GameStage& gs) {
    if (!gs.aktiveKreis) return 0;
    const double breite = gs.aktiveOutline && gs.aktiveOutline->texWidth() > 0 ? gs.aktiveOutline->texWidth() : 1024;
    return (gs.aktiveKreis->currentSkalierung + 0.05) * breite / 2;
}

// The least room between the next-gladiator hint's last line and the cell's rim.
constexpr double kAbstandZurZelle = 10;

// The cell's position in world coordinates, or the origin before there is a cell. It is read once
// at creation, so a hint does not follow the cell afterwards.
platform::Point zellenPunkt(const GameStage& gs) {
    if (!gs.aktiveKreis) return {0, 0};
    return {gs.aktiveKreis->x, gs.aktiveKreis->y};
}

}  // namespace

void GameStage::createHinweisGame(const std::string& hinweisTextUnten, const std::string& hinweisTextOben) {
    if (!kreisContainer) return;
    const platform::Point p = zellenPunkt(*this);
    entferneHinweis(hinweisLabel);
    hinweisLabel = neuerHinweis(*this, 300, 150, hinweisTextUnten, 40);
    hinweisLabel->x = p.x;
    hinweisLabel->y = p.y + 150;

    if (STATS && STATS->erfolg_pausemenu) return;
    entferneHinweis(hinweisLabel1);
    hinweisLabel1 = neuerHinweis(*this, 300, 200, hinweisTextOben, 40);
    hinweisLabel1->x = p.x;
    hinweisLabel1->y = p.y - 100 - sichtbareHoehe(*hinweisLabel1);
}

void GameStage::createHinweisArena(const std::string& hinweisTextUnten, const std::string& hinweisTextOben) {
    if (!kreisContainer) return;
    const platform::Point p = zellenPunkt(*this);
    entferneHinweis(hinweisLabel);
    hinweisLabel = neuerHinweis(*this, 520, 200, hinweisTextUnten, 60);
    hinweisLabel->x = p.x;
    hinweisLabel->y = p.y + 150;

    if ((STATS && STATS->erfolg_pausemenu) || hinweisTextOben.empty()) return;
    entferneHinweis(hinweisLabel1);
    hinweisLabel1 = neuerHinweis(*this, 500, 200, hinweisTextOben, 60);
    hinweisLabel1->x = p.x;
    hinweisLabel1->y = p.y - 50 - sichtbareHoehe(*hinweisLabel1);
}

void GameStage::createHinweisGalerie(const std::string& hinweisText) {
    if (!kreisContainer) return;
    if (STATS && STATS->erfolg_pausemenu) return;
    entferneHinweis(hinweisLabel1);
    hinweisLabel1 = neuerHinweis(*this, 300, 200, hinweisText, 40);
    // Placed relative to the world origin, not to the cell as the other hints are.
    hinweisLabel1->x = 0;
    hinweisLabel1->y = 150;
}

void GameStage::createHinweisNextGladiator() {
    if (!kreisContainer) return;
    const platform::Point p = zellenPunkt(*this);
    entferneHinweis(hinweisLabel1);
    hinweisLabel1 = neuerHinweis(*this, 600, 400, TEXTE ? TEXTE->nextGladiatorHinweis : std::string(), 80);
    hinweisLabel1->x = p.x;
    // lifted by its text height, and further where that would leave its last
    // line on the cell's rim (the hint lies under the cell)
    const double h = sichtbareHoehe(*hinweisLabel1);
    hinweisLabel1->y = p.y - std::max(h, randRadius(*this) + kAbstandZurZelle + h / 2);
    hinweisLabel1->setScale(0);
    juggler().tween(hinweisLabel1, 1, "easeOutElastic")->scaleTo(1).setDelay(0.25);
}

void GameStage::hideHinweis() {
    if (!hinweisLabel) return;
    // A second tap restarts the shrink; only the last one's end frees the hint,
    // and only if it still holds the lower slot.
    juggler().removeTweens(hinweisLabel.get());
    std::weak_ptr<GameStage> weak = weakSelf();
    // Held weakly so that this callback does not keep alive a hint that was replaced during the
    // 0.3 seconds of shrinking.
    std::weak_ptr<platform::TextField> weakHinweis = hinweisLabel;
    juggler().tween(hinweisLabel, 0.3, "easeInBack")->scaleTo(0).setOnComplete([weak, weakHinweis] {
        auto hinweis = weakHinweis.lock();
        if (!hinweis) return;
        hinweis->removeFromParent(true);
        if (auto gs = weak.lock(); gs && gs->hinweisLabel == hinweis) gs->hinweisLabel.reset();
    });
}
