/*
 * Runs a chain of five lessons, each with a headline bubble, a teaser bubble and a task line that
 * pop in. Being added to the stage starts lesson 1; after that, game events arrive through
 * checkForFeedback while a frame handler reads the cell's position and checkSlaves. Either input
 * can end a lesson through versteckeLektion, whose last shrink removes the parts and builds the
 * next lesson. The field lektion selects which rules apply, and endetGerade_ blocks a second end
 * until baueLektion clears it. Tweens and delayed steps are owned by the object, so killAll and
 * the destructor can cancel them together.
 */
#include "screens/Tutorials.h"

#include <algorithm>
#include <cmath>

#include "GameStage.h"
#include "QuibboTexteObj.h"
#include "StatistikObject.h"
#include "platform/App.h"
#include "platform/Juggler.h"
#include "platform/Log.h"
#include "platform/Stage.h"

namespace {

platform::App& app() { return platform::App::current(); }
platform::Juggler& juggler() { return app().juggler; }

constexpr const char* kSchrift = "MoonFlowerBold";
constexpr double kKreisBreite = 1024;   // the circle texture's size when it is missing

// Where each lesson's input opens (s after its start): when the task line has
// popped in, in lesson 2 when the teaser has.
constexpr double kAufgabeDa = 2.5;
constexpr double kTeaserDa = 2;
// Lesson 4 ends this long after its feedback.
constexpr double kLektion4Ende = 4;
// The least room between a headline's letters and the teaser bubble's edge.
constexpr double kTeaserAbstand = 3;

// Takes a part off the display, frees it and forgets it.
template <class T>
void weg(std::shared_ptr<T>& feld) {
    // Takes the member by reference, so the reset empties the caller's field. An empty field is
    // skipped, which lets removeLektionsstuff run for lessons that have no markers.
    if (!feld) return;
    juggler().removeTweens(feld.get());
    feld->removeFromParent(true);
    feld.reset();
}


}  // namespace

Tutorials::Tutorials(std::shared_ptr<QuibboTexteObj> TEXTE_, platform::TexturePtr schwarzerKreisTexture_,
                     const std::shared_ptr<GameStage>& gameStage_)
    : kreisTextureSchwarz(std::move(schwarzerKreisTexture_)), TEXTE(std::move(TEXTE_)), gameStage(gameStage_) {
    // the lines and bubbles lie under the world; touches belong to the root
    touchable = false;
}

// The app may already be gone here, hence the hasCurrent tests. Removal goes by the raw owner
// pointer because self() cannot yield a shared pointer during destruction.
Tutorials::~Tutorials() {
    if (platform::App::hasCurrent() && app().stage) app().stage->removeFrameHandler(this);
    if (platform::App::hasCurrent()) juggler().removeByOwner(this);
}

// Works only while a shared_ptr owns the object, so nothing that schedules a tween can run from
// the constructor; the first lesson waits for onAddedToStage.
std::shared_ptr<Tutorials> Tutorials::self() { return std::static_pointer_cast<Tutorials>(shared_from_this()); }

double Tutorials::breite() const {
    auto gs = gameStage.lock();
    return gs ? gs->screenWidth : 0;
}

double Tutorials::hoehe() const {
    auto gs = gameStage.lock();
    return gs ? gs->screenHeight : 0;
}

// On an 800 x 1200 screen the markers sit at (550, 800), (600, 70) and (200, 700). Any number
// other than 1 or 2 gets the third place.
platform::Point Tutorials::zielPlatz(int nummer, double w, double h) {
    switch (nummer) {
        case 1: return {w / 2 + 150, h / 2 + 200};
        case 2: return {w / 2 + 200, 70};
        default: return {w / 2 - 200, h / 2 + 100};
    }
}

double Tutorials::headlineSize(const std::string& country, int lektion) {
    // Japanese is settled first: 45 in lesson 3, 50 in the others. Italian differs from the
    // default of 60 in lesson 4 alone.
    if (country == "ja") return lektion == 3 ? 45 : 50;
    if (country == "it" && lektion == 4) return 50;
    return 60;
}

double Tutorials::sublineSize(const std::string& country, int lektion) {
    // The whole && expression is the condition: 35 needs both Japanese and lesson 1, anything else
    // gives 40.
    return country == "ja" && lektion == 1 ? 35 : 40;
}

double Tutorials::headlineSizeClearOfTeaser(const std::string& country, int lektion, const std::string& headline) {
    // the teaser's centre seen from the headline box's top left corner
    const platform::Point teaser = {subBubblePlatz(0).x - mainBubblePlatz(0).x + kHeadlineBox / 2,
                                    subBubblePlatz(0).y - mainBubblePlatz(0).y + kHeadlineBox / 2};
    const double radius = kTeaserDisc / 2 + kTeaserAbstand;
    auto clear = [&](double size) {
        // Lays the headline out in a throwaway field at the trial size and tests each glyph's box
        // against the teaser's circle, widened by kTeaserAbstand.
        platform::TextField feld(kHeadlineBox, kHeadlineBox, headline, kSchrift, size);
        for (const auto& g : feld.layout()) {
            const double l = g.x, t = g.y;
            const double r = l + g.glyph->region.width * g.scale, b = t + g.glyph->region.height * g.scale;
            // Clamping the centre to the box gives the box's nearest point. For a box from 10 to
            // 30 on both axes and a centre at (50, 20) that is (30, 20), so the distance is 20; a
            // centre inside the box gives 0.
            const double dx = teaser.x - std::clamp(teaser.x, l, r), dy = teaser.y - std::clamp(teaser.y, t, b);
            if (std::hypot(dx, dy) < radius) return false;
        }
        return true;
    };
    // Shrinks in steps of 2.5 down to three quarters of the start at the lowest: from 60 it can
    // reach 45, from 50 it stops at 37.5. The last size is returned even if its letters still come
    // too near.
    const double start = headlineSize(country, lektion);
    double size = start;
    while (size - 2.5 >= start * 0.75 && !clear(size)) size -= 2.5;
    return size;
}

void Tutorials::onAddedToStage() {
    // Adding the object to the stage again must not restart lesson 1 over a running lesson, and
    // after killAll nothing may be built.
    if (hinzugefuegt_ || abgebaut_) return;
    hinzugefuegt_ = true;
    onAdded();
}

void Tutorials::onAdded() { createLektion1(); }

// ---------------------------------------------------------------- building

platform::TextFieldPtr Tutorials::baueText(double w, double h, const std::string& text, double size,
                                           unsigned color) {
    auto feld = platform::TextField::create(w, h, text, kSchrift, size, color);
    feld->hAlign = platform::HAlign::Center;
    feld->vAlign = platform::VAlign::Center;
    // With the pivot in the middle, a field left at (0, 0) is centred on its parent's origin, so
    // scaling the parent grows the text from its centre.
    feld->pivotX = w / 2;
    feld->pivotY = h / 2;
    feld->touchable = false;
    return feld;
}

platform::SpritePtr Tutorials::baueBubble(double durchmesser, double box, const std::string& text, double size,
                                          platform::Point platz) {
    auto bubble = platform::Sprite::create();
    auto scheibe = platform::Image::create(kreisTextureSchwarz);
    if (!kreisTextureSchwarz) platform::logError("Tutorials: no black circle texture; the bubbles show their text only");
    scheibe->pivotToCentre();
    // A missing texture has no usable width; the fallback keeps the division valid. At 1024 wide,
    // a 300 bubble scales its disc to about 0.293. The scale sits on the disc alone, so the text
    // keeps its font size.
    const double tw = scheibe->texWidth() > 0 ? scheibe->texWidth() : kKreisBreite;
    scheibe->setScale(durchmesser / tw);
    bubble->addChild(scheibe);
    bubble->addChild(baueText(box, box, text, size, 0xFFFFFF));
    bubble->x = platz.x;
    bubble->y = platz.y;
    // Starts at scale 0 and stays unseen until a later skaliere call brings it to 1.
    bubble->setScale(0);
    bubble->touchable = false;
    addChild(bubble);
    return bubble;
}

platform::SpritePtr Tutorials::baueZeile(double boxHoehe, const std::string& text, platform::Point platz,
                                         platform::TextFieldPtr* feld) {
    auto zeile = platform::Sprite::create();
    auto t = baueText(breite() - 60, boxHoehe, text, 50, 0x000000);
    zeile->addChild(t);
    // Hands the text field out separately so that zeigeFeedback can swap the wording while the
    // line's sprite, place and later shrink stay the same.
    if (feld) *feld = t;
    zeile->x = platz.x;
    zeile->y = platz.y;
    zeile->setScale(0);
    zeile->touchable = false;
    addChild(zeile);
    return zeile;
}

void Tutorials::skaliere(const platform::DisplayObjectPtr& teil, double auf, const std::string& kurve, double dauer,
                         double verzoegerung, std::function<void(Tutorials&)> fertig) {
    if (!teil) return;
    // from the scale it has when the tween starts (a pop-in's part waits at 0)
    auto tw = juggler().tween(teil, dauer, kurve);
    // Ownership by this object is what lets removeByOwner cancel the tween in killAll and the
    // destructor.
    tw->scaleTo(auf).setDelay(verzoegerung).setOwner(this);
    if (fertig) {
        // The callback holds a weak pointer, so a waiting tween does not keep the tutorial alive,
        // and the abgebaut_ test stops a step that would otherwise build on a dismantled tutorial.
        std::weak_ptr<Tutorials> weak = self();
        tw->setOnComplete([weak, fertig = std::move(fertig)] {
            auto t = weak.lock();
            if (t && !t->abgebaut_) fertig(*t);
        });
    }
}

void Tutorials::spaeter(double sekunden, std::function<void(Tutorials&)> schritt) {
    std::weak_ptr<Tutorials> weak = self();
    juggler().delayedCall(sekunden, [weak, schritt = std::move(schritt)] {
        auto t = weak.lock();
        if (t && !t->abgebaut_) schritt(*t);
    }, 1, this);
}

void Tutorials::setzeGameOver(bool wert) {
    if (auto gs = gameStage.lock()) gs->gameOver = wert;
}

void Tutorials::bewegeZelle(platform::Point stagePunkt) {
    if (auto gs = gameStage.lock()) gs->moveKreisToPosition(stagePunkt);
}

void Tutorials::baueLektion(int n) {
    // Reopens the lesson for feedback and for one ending; without this, the flag set by the
    // previous lesson's end would block both.
    endetGerade_ = false;
    auto gs = gameStage.lock();
    const std::string country = gs ? gs->country : "";
    // The catalogue keys are formed from the number, so lesson 2 reads tutorial_2_Headline,
    // tutorial_2_Subline and tutorial_2_Copy.
    const std::string stamm = "tutorial_" + std::to_string(n) + "_";
    const std::string headline = TEXTE ? TEXTE->get(stamm + "Headline") : "";
    const std::string subline = TEXTE ? TEXTE->get(stamm + "Subline") : "";
    const std::string copy = TEXTE ? TEXTE->get(stamm + "Copy") : "";
    const double w = breite(), h = hoehe();

    mainBubble = baueBubble(300, kHeadlineBox, headline, headlineSizeClearOfTeaser(country, n, headline), mainBubblePlatz(w));
    subBubble = baueBubble(kTeaserDisc, 230, subline, sublineSize(country, n), subBubblePlatz(w));
    aufgabe = baueZeile(n == 1 ? 170 : 120, copy, aufgabePlatz(w, h, n), &aufgabeText);

    // Each pop-in lasts 1 s, so the three finish at 1.5, 2 and 2.5 s. kTeaserDa and kAufgabeDa
    // match the last two; change these delays and those constants together.
    skaliere(mainBubble, 1, "easeOutElastic", 1, 0.5);
    skaliere(subBubble, 1, "easeOutElastic", 1, 1);
    skaliere(aufgabe, 1, "easeOutElastic", 1, 1.5);
}

void Tutorials::createLektion1() {
    lektion = 1;
    // The stage's gameOver flag holds input back while the parts pop in; the delayed step clears
    // it 2.5 s after the start.
    setzeGameOver(true);
    baueLektion(1);
    bewegeZelle({breite() / 2, hoehe() / 2});
    spaeter(kAufgabeDa, [](Tutorials& t) { t.setzeGameOver(false); });
}

void Tutorials::createLektion2() {
    lektion = 2;
    setzeGameOver(true);
    baueLektion(2);
    spaeter(kTeaserDa, [](Tutorials& t) { t.setzeGameOver(false); });

    auto gs = gameStage.lock();
    const double w = breite(), h = hoehe();
    platform::ImagePtr* felder[3] = {&zielmarkierung_1, &zielmarkierung_2, &zielmarkierung_3};
    wegPunkteArray.clear();
    for (int i = 0; i < 3; ++i) {
        const std::string name = "zielmarkierung_" + std::to_string(i + 1);
        platform::TexturePtr tex = gs && gs->guiAtlas ? gs->guiAtlas->getTexture(name) : nullptr;
        // A marker without a texture still gets its place and its entry in wegPunkteArray, so the
        // lesson can be completed.
        if (!tex) platform::logError("Tutorials: no texture \"" + name + "\" in the interface atlas; the marker is invisible");
        auto bild = platform::Image::create(tex);
        bild->pivotToCentre();
        const platform::Point p = zielPlatz(i + 1, w, h);
        bild->x = p.x;
        bild->y = p.y;
        bild->setScale(0);
        bild->touchable = false;
        addChild(bild);
        skaliere(bild, 1, "easeOutElastic", 1, 1.5 + 0.1 * i);
        *felder[i] = bild;
        // The list keeps its own reference to the image along with the marker's number, which
        // later records the order of visits.
        wegPunkteArray.push_back({bild, false, i + 1});
    }
    reihenfolgeArray.clear();
    haengeZielTrackingAn();
    bewegeZelle({w / 2, h / 2});
}

void Tutorials::createLektion3() {
    setzeGameOver(true);
    lektion = 3;
    baueLektion(3);
    spaeter(kAufgabeDa, [](Tutorials& t) {
        // The circles are made right before input opens, so they appear only once the task line
        // has finished popping in.
        if (auto gs = t.gameStage.lock()) gs->createTutorialKreise("lektion3");
        t.setzeGameOver(false);
    });
    hinweisGezeigt = false;
    haengeZielTrackingAn();
    auto gs = gameStage.lock();
    // The cell goes to the x of the last touch end at half the height, or to the middle if the
    // stage object is gone.
    bewegeZelle({gs ? gs->lastTouchEnd.x : breite() / 2, hoehe() / 2});
}

void Tutorials::createLektion4() {
    setzeGameOver(true);
    hinweisGezeigt = false;
    lektion = 4;
    baueLektion(4);
    spaeter(kAufgabeDa, [](Tutorials& t) {
        if (auto gs = t.gameStage.lock()) gs->createTutorialKreise("lektion4");
        t.setzeGameOver(false);
    });
    // attached through lesson 5; it tests nothing in this lesson
    haengeZielTrackingAn();
}

void Tutorials::createLektion5() {
    hinweisGezeigt = false;
    lektion = 5;
    baueLektion(5);
    // input stays as lesson 4 left it; the check attached there goes on
    haengeZielTrackingAn();
}

// ---------------------------------------------------------------- feedback

void Tutorials::zeigeFeedback(int n) {
    // once the lesson is on its way out, its task line stays as the end left it
    if (endetGerade_ || !aufgabe) return;
    const std::string text = TEXTE ? TEXTE->get("tutorial_" + std::to_string(n) + "_Hinweis") : "";
    // The old wording is taken out first, or both texts would lie on top of each other in the same
    // sprite.
    if (aufgabeText) {
        aufgabeText->removeFromParent(true);
        aufgabeText.reset();
    }
    const double boxHoehe = (n == 1 || n == 4) ? 120 : 170;
    aufgabeText = baueText(breite() - 60, boxHoehe, text, 50, 0x000000);
    aufgabe->addChild(aufgabeText);
    aufgabe->setScale(0);
    // A task line still popping in has its tween removed, so that the old and the new tween do not
    // both drive its scale.
    juggler().removeTweens(aufgabe.get());
    skaliere(aufgabe, 1, "easeOutElastic", 1, 0.25);
}

void Tutorials::showFeedbackLektion1() { zeigeFeedback(1); }
void Tutorials::showFeedbackLektion2() { zeigeFeedback(2); }
void Tutorials::showFeedbackLektion3() { zeigeFeedback(3); }
void Tutorials::showFeedbackLektion4() { zeigeFeedback(4); }
void Tutorials::showFeedbackLektion5() { zeigeFeedback(5); }

void Tutorials::checkForFeedback(const std::string& id) {
    if (abgebaut_) return;
    if (id == "pausemenu") {
        // The status slot is the lesson number minus one. It limits the feedback to one showing,
        // however often the event comes.
        if (lektion == 1 && !lektionenStatus[0]) {
            lektionenStatus[0] = true;
            showFeedbackLektion1();
        }
    } else if (id == "gotoLektion2") {
        if (lektion == 1) hideLektion1();
    } else if (id == "abprallen") {
        if (lektion == 4 && !lektionenStatus[3]) {
            lektionenStatus[3] = true;
            showFeedbackLektion4();
            spaeter(kLektion4Ende, [](Tutorials& t) { t.hideLektion4(); });
        }
    } else if (id == "waber") {
        if (lektion == 5 && !lektionenStatus[4]) {
            lektionenStatus[4] = true;
            showFeedbackLektion5();
        }
    }
}

// ---------------------------------------------------------------- ending

void Tutorials::versteckeLektion() {
    // a lesson ends once, however often its last action comes
    if (endetGerade_ || abgebaut_) return;
    endetGerade_ = true;
    // pop-ins still running give way to the shrink, so nothing pops back in
    for (const auto& teil : {mainBubble, subBubble, aufgabe})
        if (teil) juggler().removeTweens(teil.get());
    // The shrinks end at 0.5, 0.6 and 0.7 s. The task line's is the last, so it carries the step
    // to the next lesson; without a task line a 0.7 s delay takes its place.
    skaliere(mainBubble, 0, "easeInBack", 0.5, 0);
    skaliere(subBubble, 0, "easeInBack", 0.5, 0.1);
    auto weiter = [](Tutorials& t) {
        t.removeLektionsstuff();
        switch (t.lektion) {
            case 1: t.createLektion2(); break;
            case 2: t.createLektion3(); break;
            case 3: t.createLektion4(); break;
            case 4: t.createLektion5(); break;
            default: t.showErfolgTutorialEnde(); break;
        }
    };
    if (aufgabe) {
        skaliere(aufgabe, 0, "easeInBack", 0.5, 0.2, weiter);
    } else {
        spaeter(0.7, weiter);
    }
}

// None of these five checks its own number: versteckeLektion ends whichever lesson lektion names.
// Callers must test lektion first, as checkForFeedback does.
void Tutorials::hideLektion1() { versteckeLektion(); }
void Tutorials::hideLektion2() { versteckeLektion(); }
void Tutorials::hideLektion3() { versteckeLektion(); }
void Tutorials::hideLektion4() { versteckeLektion(); }
void Tutorials::hideLektion5() { versteckeLektion(); }

void Tutorials::removeLektionsstuff() {
    weg(aufgabe);
    // The field is a child of aufgabe and leaves the display with it, so only the reference is
    // dropped here.
    aufgabeText.reset();
    weg(mainBubble);
    weg(subBubble);
    weg(zielmarkierung_1);
    weg(zielmarkierung_2);
    weg(zielmarkierung_3);
    // The entries share ownership of the marker images, so they must go too before the images can
    // be freed.
    wegPunkteArray.clear();
}

void Tutorials::showErfolgTutorialEnde() {
    const double w = breite(), h = hoehe();
    // Reuses the aufgabe field, so removeLektionsstuff clears this line as well. endetGerade_ is
    // still set from lesson 5, which keeps late feedback from replacing the text.
    aufgabe = baueZeile(120, TEXTE ? TEXTE->tutorial_success_copy : "", {w / 2, h - 120}, &aufgabeText);
    skaliere(aufgabe, 1, "easeOutElastic", 1, 0);
    hinweis = baueZeile(120, TEXTE ? TEXTE->afterTutorialHinweis : "", {w / 2, 120});
    skaliere(hinweis, 1, "easeOutElastic", 1, 1);
}

// ---------------------------------------------------------------- per-frame check

void Tutorials::haengeZielTrackingAn() {
    if (abgebaut_) return;
    platform::Stage* s = stage();
    // Falls back to the app's stage when this object is not on the display list.
    if (!s && platform::App::hasCurrent()) s = app().stage.get();
    if (!s) return;
    std::weak_ptr<Tutorials> weak = self();
    s->addFrameHandler(this, platform::FrameOrder::Screens, [weak] {
        if (auto t = weak.lock()) t->startZielTracking();
    });
    onEnterFrameEventRunning = true;
}

void Tutorials::haengeZielTrackingAb() {
    if (platform::App::hasCurrent() && app().stage) app().stage->removeFrameHandler(this);
    onEnterFrameEventRunning = false;
}

void Tutorials::startZielTracking() {
    if (abgebaut_) return;
    auto gs = gameStage.lock();
    if (!gs) return;
    switch (lektion) {
        case 2:
            pruefeZielmarkierungen();
            break;
        case 3:
            // The hint belongs to a count of exactly 1. If the count is first seen at 3, the
            // lesson ends without it.
            if (gs->checkSlaves == 1 && !hinweisGezeigt) {
                hinweisGezeigt = true;
                showFeedbackLektion3();
            }
            if (gs->checkSlaves == 3) {
                haengeZielTrackingAb();
                hideLektion3();
            }
            break;
        case 5:
            // Here hinweisGezeigt marks the ending itself, so the achievement is requested at most
            // once per run of the lesson.
            if (gs->checkSlaves == 4 && !hinweisGezeigt) {
                hinweisGezeigt = true;
                hideLektion5();
                haengeZielTrackingAb();
                if (gs->STATS && !gs->STATS->erfolg_gelehrter) gs->erteileErfolg(5);  // notice 1 s later
            }
            break;
        default:
            break;
    }
}

void Tutorials::pruefeZielmarkierungen() {
    auto gs = gameStage.lock();
    if (!gs) return;
    const platform::Point p = gs->getQuibboPosInTutorials();
    for (auto& punkt : wegPunkteArray) {
        if (punkt.erreicht || !punkt.bild) continue;
        // The hit area is a square, not a circle: were zielAbstand 50, offsets of 49 on both axes
        // would count although the distance is about 69.
        if (!(std::abs(punkt.bild->x - p.x) < zielAbstand && std::abs(punkt.bild->y - p.y) < zielAbstand)) continue;
        punkt.erreicht = true;
        reihenfolgeArray.push_back(punkt.nummer);
        // Input opens at 2 s, but the third marker's pop-in runs until 2.7 s. A marker reached
        // early must lose that tween before it shrinks.
        juggler().removeTweens(punkt.bild.get());
        skaliere(punkt.bild, 0, "easeInBack", 1, 0);
        // The list grows by one per marker, so sizes 1 and 3 are each met once, even if two
        // markers are reached in one frame. The lesson's parts are removed 0.7 s later, not here,
        // so the loop's array stays intact.
        if (reihenfolgeArray.size() == 3) {
            haengeZielTrackingAb();
            hideLektion2();
            vergibZielErfolg();
        }
        if (reihenfolgeArray.size() == 1) showFeedbackLektion2();
    }
}

void Tutorials::vergibZielErfolg() {
    auto gs = gameStage.lock();
    if (!gs || !gs->STATS || reihenfolgeArray.size() != 3) return;
    const std::vector<int>& r = reihenfolgeArray;
    // Visiting 1, 2, 3 or the exact reverse earns achievement 3, and 3, 1, 2 earns achievement 4.
    // Other orders, such as 2, 1, 3, earn nothing, and one already held is not granted again.
    const bool geradeaus = r == std::vector<int>{1, 2, 3} || r == std::vector<int>{3, 2, 1};
    const bool umweg = r == std::vector<int>{3, 1, 2};
    if (geradeaus && !gs->STATS->erfolg_reihenfolge) gs->erteileErfolg(3);
    else if (umweg && !gs->STATS->erfolg_pfadfinder) gs->erteileErfolg(4);
}

// ---------------------------------------------------------------- tear-down

void Tutorials::killAll() {
    if (abgebaut_) return;
    // Set before anything is taken down, so later events, frame checks and lesson endings return
    // at once. It also makes a second call do nothing.
    abgebaut_ = true;
    haengeZielTrackingAb();
    // every pending pop-in, shrink, lesson step and the end of lesson 4
    if (platform::App::hasCurrent()) juggler().removeByOwner(this);
    weg(hinweis);
    removeLektionsstuff();
    reihenfolgeArray.clear();
    // the atlas keeps the texture; other circles use it
    kreisTextureSchwarz.reset();
}
