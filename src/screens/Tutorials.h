#pragma once
// The tutorial section's overlay: five lessons (the long press that opens the
// pause menu, moving by taps, capturing smaller circles, bouncing off a bigger
// one, catching a big one while its pulsation makes it small), then a success
// line and a hint to go home. Every lesson shows a headline bubble, a teaser
// bubble and a task line; the player's action swaps the task for a feedback
// line, and when the lesson is done its parts shrink away and the next one is
// built. GameStage puts it between the white background and the world layer
// and tears it down with killAll on the way home. It takes no touches.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/TextField.h"
#include "platform/Texture.h"

class GameStage;
class QuibboTexteObj;

class Tutorials : public platform::Sprite {
public:
    Tutorials(std::shared_ptr<QuibboTexteObj> TEXTE_, platform::TexturePtr schwarzerKreisTexture_,
              const std::shared_ptr<GameStage>& gameStage_);
    ~Tutorials() override;

    // One marker of lesson 2.
    struct WegPunkt {
        platform::ImagePtr bild;
        bool erreicht = false;
        int nummer = 0;
    };

    // Half the side of the square around a marker that the cell's centre must
    // be strictly inside (stage pixels, both axes).
    static constexpr double zielAbstand = 120;

    platform::TexturePtr kreisTextureSchwarz;   // the black disc of every bubble
    std::shared_ptr<QuibboTexteObj> TEXTE;
    std::weak_ptr<GameStage> gameStage;
    int lektion = 1;
    std::array<bool, 5> lektionenStatus{};      // entry n - 1: lesson n's feedback shown
    platform::SpritePtr mainBubble;             // headline bubble
    platform::SpritePtr subBubble;              // teaser bubble
    platform::SpritePtr aufgabe;                // task line (feedback, success line)
    platform::TextFieldPtr aufgabeText;         // the text inside the task line
    platform::SpritePtr hinweis;                // end hint, after lesson 5
    platform::ImagePtr zielmarkierung_1;
    platform::ImagePtr zielmarkierung_2;
    platform::ImagePtr zielmarkierung_3;
    std::vector<WegPunkt> wegPunkteArray;
    std::vector<int> reihenfolgeArray;          // marker numbers in the order reached
    bool hinweisGezeigt = false;
    bool onEnterFrameEventRunning = false;      // the per-frame check is attached

    // A player action reported by GameStage: "pausemenu", "gotoLektion2",
    // "abprallen", "waber"; any other id, or one outside its lesson, does nothing.
    void checkForFeedback(const std::string& id);
    // Tears the tutorial down; nothing of it runs or changes afterwards.
    void killAll();
    // The per-frame check of lessons 2, 3 and 5 (runs after the game's frame update).
    void startZielTracking();

    // The stage places of the parts, for a stage of w x h.
    static platform::Point mainBubblePlatz(double w) { return {w / 2 - 130, 200}; }
    static platform::Point subBubblePlatz(double w) { return {w / 2 + 120, 250}; }
    static platform::Point aufgabePlatz(double w, double h, int lektion) {
        return {w / 2, lektion == 1 ? h - 150 : h - 120};
    }
    static platform::Point zielPlatz(int nummer, double w, double h);
    // Font sizes by language and lesson.
    static double headlineSize(const std::string& country, int lektion);
    static double sublineSize(const std::string& country, int lektion);
    // The headline's size as drawn: headlineSize, made smaller (in steps of 2.5,
    // to three quarters at most) while the laid-out text in its 280 x 280 box
    // would reach under the teaser bubble, which is drawn over the headline's
    // bubble. Lays the text out with the registered font.
    static double headlineSizeClearOfTeaser(const std::string& country, int lektion, const std::string& headline);
    // Box, disc and text sizes of the two bubbles.
    static constexpr double kHeadlineBox = 280, kTeaserDisc = 250;

    bool abgebaut() const { return abgebaut_; }
    // A lesson's end has begun (its parts are shrinking away).
    bool endetGerade() const { return endetGerade_; }

protected:
    void onAddedToStage() override;

private:
    void onAdded();
    void createLektion1();
    void createLektion2();
    void createLektion3();
    void createLektion4();
    void createLektion5();
    void showFeedbackLektion1();
    void showFeedbackLektion2();
    void showFeedbackLektion3();
    void showFeedbackLektion4();
    void showFeedbackLektion5();
    void hideLektion1();
    void hideLektion2();
    void hideLektion3();
    void hideLektion4();
    void hideLektion5();
    void showErfolgTutorialEnde();
    void removeLektionsstuff();

    // The three parts of a lesson, built at scale 0 and popped in after 0.5, 1 and 1.5 s.
    void baueLektion(int n);
    void zeigeFeedback(int n);
    void versteckeLektion();
    platform::SpritePtr baueBubble(double durchmesser, double box, const std::string& text, double size,
                                   platform::Point platz);
    platform::SpritePtr baueZeile(double boxHoehe, const std::string& text, platform::Point platz,
                                  platform::TextFieldPtr* feld = nullptr);
    platform::TextFieldPtr baueText(double breite, double hoehe, const std::string& text, double size,
                                    unsigned color);
    // Scales a part to `auf`; `fertig` runs when it gets there (not after killAll).
    void skaliere(const platform::DisplayObjectPtr& teil, double auf, const std::string& kurve, double dauer,
                  double verzoegerung, std::function<void(Tutorials&)> fertig = nullptr);
    // A step of the tutorial after `sekunden`, cancelled by killAll.
    void spaeter(double sekunden, std::function<void(Tutorials&)> schritt);
    void setzeGameOver(bool wert);
    void bewegeZelle(platform::Point stagePunkt);
    void haengeZielTrackingAn();
    void haengeZielTrackingAb();
    void pruefeZielmarkierungen();
    void vergibZielErfolg();
    std::shared_ptr<Tutorials> self();
    double breite() const;
    double hoehe() const;

    bool hinzugefuegt_ = false;
    bool abgebaut_ = false;
    bool endetGerade_ = false;
};

using TutorialsPtr = std::shared_ptr<Tutorials>;
