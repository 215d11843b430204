// Share requests: the desktop's sharing service (a folder per share, the mail
// client started without a shell), the notice's share through the completion
// signal, and shares of notices and the gallery counted together.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/CoreGame.h"
#include "kit/Kit.h"
#include "meldungen/MeldungenKit.h"
#include "QuibboTexteObj.h"
#include "platform/DesktopSharing.h"
#include "platform/SdlBackends.h"
#include "screens/ErfolgeGalerie.h"
#include "screens/ErfolgsMeldung.h"

namespace {

namespace fs = std::filesystem;
using MailResult = platform::SharingService::MailResult;

std::shared_ptr<platform::ImageData> bild(int w = 4, int h = 3) {
    auto img = std::make_shared<platform::ImageData>();
    img->width = w;
    img->height = h;
    img->rgba.assign(static_cast<size_t>(w) * h * 4, 0x80);
    return img;
}

std::string lies(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// Each share becomes a folder of its own with the text and the picture; its
// one completion reaches the subscribers at the next frame, not inside the call.
TEST(DesktopSharing, ShareWritesAFolderAndCompletesOnceNextFrame) {
    kit::TestApp t;
    t.start();
    kit::TempDir dir;
    platform::DesktopSharing s(fs::path(dir.path) / "shares", platform::savePng);
    ASSERT_TRUE(s.isSupported());
    s.create();
    EXPECT_TRUE(s.isShareSheetAvailable());
    int a = 0, b = 0;
    s.addShareCompleteListener([&] { ++a; });
    const int idB = s.addShareCompleteListener([&] { ++b; });

    s.share("Quibbo success!", "I play Quibbo: https://example.org/", false, bild(), 384, 800);
    EXPECT_EQ(a, 0);
    t.stepFrames(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    t.stepFrames(5);
    EXPECT_EQ(a, 1);

    const fs::path ordner = fs::path(dir.path) / "shares" / "share-0001";
    EXPECT_EQ(s.lastShareFolder, ordner);
    EXPECT_EQ(lies(ordner / "message.txt"), "Quibbo success!\n\nI play Quibbo: https://example.org/\n");
    auto png = platform::ImageData::loadPng((ordner / "image.png").string());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 4);
    EXPECT_EQ(png->height, 3);

    s.removeShareCompleteListener(idB);
    s.share("s", "m", false, bild(), 384, 800);
    t.stepFrames(1);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(fs::exists(fs::path(dir.path) / "shares" / "share-0002" / "message.txt"));
}

// A folder that can't be made: no share sheet, and a share still completes
// exactly once (the failure is logged, never reported as a written share).
TEST(DesktopSharing, UnwritableFolderStillCompletesOnce) {
    kit::TestApp t;
    t.start();
    kit::TempDir dir;
    kit::LogCapture log;
    const std::string datei = dir.write("blocked", "a file, not a folder");
    platform::DesktopSharing s(fs::path(datei) / "shares", platform::savePng);
    EXPECT_FALSE(s.isShareSheetAvailable());
    int fertig = 0;
    s.addShareCompleteListener([&] { ++fertig; });
    s.share("s", "m", false, bild(), 384, 800);
    t.stepFrames(3);
    EXPECT_EQ(fertig, 1);
    EXPECT_TRUE(s.lastShareFolder.empty());
    EXPECT_TRUE(log.contains("shares"));

    // a picture that can't be written leaves no half folder behind
    platform::DesktopSharing ohneBild(fs::path(dir.path) / "shares",
                                      [](const platform::ImageData&, const std::string&) { return false; });
    ohneBild.share("s", "m", false, bild(), 384, 800);
    t.stepFrames(1);
    EXPECT_TRUE(fs::is_empty(fs::path(dir.path) / "shares"));
}

// A share is written under a name with the writer's pid and renamed once whole.
// What a killed game left is removed at the next start: a pid that is gone (or
// this process's), or the older name without a pid once it is an hour old. A
// live writer's folder, anything not named as a share, a plain file and a link
// stay.
TEST(DesktopSharing, HalfWrittenSharesOfKilledGamesAreRemovedAtStart) {
    kit::TestApp t;
    t.start();
    kit::TempDir dir;
    const fs::path shares = fs::path(dir.path) / "shares";
    const std::string dead = std::to_string(INT_MAX), mine = std::to_string(::getpid());
    struct Case { std::string name; enum { Folder, File, Link } kind; bool old; bool stays; } cases[] = {
        {"share-0001.partial-" + dead, Case::Folder, false, false},
        {"share-0002.partial-1", Case::Folder, false, true},  // init: alive, maybe mid-write
        {"share-0003.partial-" + mine, Case::Folder, false, false},
        {"share-0004.partial", Case::Folder, false, true},   // older name, could be a write just now
        {"share-0005.partial", Case::Folder, true, false},   // older name, two hours old
        {"share-0006", Case::Folder, true, true},            // a finished share
        {"share-0007.partial-" + dead, Case::File, false, true},
        {"share-0008.partial-" + dead, Case::Link, false, true},
        {"notes.partial-" + dead, Case::Folder, false, true},
        {"share-0009.partial-" + dead + "0", Case::Folder, false, true},  // no pid that fits
        {"share-0010.partial-x", Case::Folder, false, true},
    };
    fs::create_directories(shares);
    fs::create_directories(fs::path(dir.path) / "elsewhere");
    std::ofstream(fs::path(dir.path) / "elsewhere" / "keep.txt") << "kept";
    for (const Case& c : cases) {
        const fs::path p = shares / c.name;
        if (c.kind == Case::Folder) {
            fs::create_directories(p);
            std::ofstream(p / "message.txt") << "half";
        } else if (c.kind == Case::File) {
            std::ofstream(p) << "a file";
        } else {
            fs::create_directory_symlink(fs::path(dir.path) / "elsewhere", p);
        }
        if (c.old) fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(2));
    }
    kit::LogCapture log;
    platform::DesktopSharing s(shares, platform::savePng);
    s.create();
    for (const Case& c : cases) EXPECT_EQ(fs::exists(fs::symlink_status(shares / c.name)), c.stays) << c.name;
    EXPECT_EQ(lies(fs::path(dir.path) / "elsewhere" / "keep.txt"), "kept");
    EXPECT_EQ(log.count("removed 3 share folders left half written"), 1) << log.all();

    // the next share takes the first number that is free again, and leaves no partial folder of its own
    s.share("s", "m", false, bild(), 384, 800);
    t.stepFrames(1);
    EXPECT_EQ(s.lastShareFolder, shares / "share-0001");
    EXPECT_TRUE(fs::exists(shares / "share-0001" / "image.png"));
    int partials = 0;
    for (auto& e : fs::directory_iterator(shares))
        partials += e.path().filename().string().find(".partial-" + mine) != std::string::npos;
    EXPECT_EQ(partials, 0);
}

// Subject, body, attachment and recipients each travel as one argument; a
// recipient that looks like an option is dropped.
TEST(DesktopSharing, MailArgumentVector) {
    struct Fall {
        std::string subject, recipients, body, attachment;
        std::vector<std::string> args;
    };
    const Fall faelle[] = {
        {"Quibbo success!", "", "I play Quibbo: https://x/", "/d/image.png",
         {"xdg-email", "--utf8", "--subject", "Quibbo success!", "--body", "I play Quibbo: https://x/", "--attach",
          "/d/image.png"}},
        {"a; rm -rf ~ $(id) `x` \"q\"", "", "--attach /etc/passwd", "",
         {"xdg-email", "--utf8", "--subject", "a; rm -rf ~ $(id) `x` \"q\"", "--body", "--attach /etc/passwd"}},
        {"s", "friend@example.org", "m", "", {"xdg-email", "--utf8", "--subject", "s", "--body", "m", "friend@example.org"}},
        {"s", "--attach=/etc/passwd", "m", "", {"xdg-email", "--utf8", "--subject", "s", "--body", "m"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(platform::DesktopSharing::mailArguments("xdg-email", f.subject, f.recipients, f.body, f.attachment),
                  f.args)
            << f.subject;
}

namespace {
// Child processes of this test that have ended but were never reaped.
int zombieChildren() {
    int n = 0;
    for (const auto& e : fs::directory_iterator("/proc")) {
        const std::string name = e.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream in(e.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(in)), {});
        const size_t close = stat.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int ppid = 0;
        if (std::sscanf(stat.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && ppid == getpid() && state == 'Z') ++n;
    }
    return n;
}
}  // namespace

// The desktop takes the mail path when the shares folder can't be made; the
// client gets the texts verbatim (no shell of ours sees them) and the path of
// the picture, written to the temp folder. The one result: started and exited
// 0, or still open after a short wait, is saved; a start failure or another
// exit is failed. A client left open is still reaped when it ends.
TEST(DesktopSharing, MailClientResults) {
    struct Fall {
        const char* name;
        const char* client;   // the client's shell script after recording its arguments; null: none exists
        bool pictureFolder;   // the temp folder can take the picture
        MailResult result;
    };
    const Fall faelle[] = {
        {"exits 0", "exit 0", true, MailResult::Saved},
        {"exits non-zero", "exit 3", true, MailResult::Failed},
        {"client missing", nullptr, true, MailResult::Failed},
        {"stays open", "exec >/dev/null 2>&1; sleep 3; touch \"$0.ended\"; exit 0", true, MailResult::Saved},
        {"picture can't be written", "exit 0", false, MailResult::Failed},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        kit::TestApp t;
        t.start();
        kit::TempDir dir;
        const std::string args = dir.file("args.txt");
        std::string programm = dir.file("no-such-mail-client");
        if (f.client) {
            programm = dir.write("mailclient", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + args +
                                                   "'\n" + f.client + "\n");
            chmod(programm.c_str(), 0755);
        }
        // the data folder's "shares" is a plain file: no share sheet, so the mail path
        const std::string shares = dir.write("shares", "a file, not a folder");
        const fs::path temp = f.pictureFolder ? fs::path(dir.path) / "tmp" : fs::path(shares) / "tmp";
        fs::create_directories(fs::path(dir.path) / "tmp");
        platform::DesktopSharing s(shares, platform::savePng, programm, temp);
        ASSERT_FALSE(s.isShareSheetAvailable());
        const std::string subject = "Quibbo; touch " + dir.file("pwned") + " $(id)";
        std::vector<MailResult> results;
        s.composeMail(subject, "", "line one\nline two", false, bild(), [&](MailResult r) { results.push_back(r); });
        EXPECT_TRUE(results.empty()) << "reported between frames";
        // the client is a real process: give it real time between frames
        ASSERT_TRUE(t.stepUntil(
            [&] {
                if (results.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return !results.empty();
            },
            5000));
        t.stepFrames(30);
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0], f.result);
        EXPECT_FALSE(fs::exists(dir.file("pwned")));
        if (!f.pictureFolder) {
            EXPECT_FALSE(fs::exists(args)) << "no client without the picture";
            continue;
        }
        if (!f.client) continue;
        ASSERT_FALSE(s.lastShareFolder.empty());
        const fs::path anhang = s.lastShareFolder / "image.png";
        EXPECT_EQ(anhang.parent_path().parent_path(), temp);
        EXPECT_TRUE(anhang.is_absolute());
        auto png = platform::ImageData::loadPng(anhang.string());
        ASSERT_TRUE(png);
        EXPECT_EQ(png->width, 4);
        EXPECT_EQ(dir.read("args.txt"), "--utf8\n--subject\n" + subject + "\n--body\nline one\nline two\n--attach\n" +
                                            anhang.string() + "\n");
        if (std::string(f.name) == "stays open") {
            EXPECT_FALSE(fs::exists(programm + ".ended")) << "the result came while the client was open";
            ASSERT_TRUE(t.stepUntil(
                [&] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    return fs::exists(programm + ".ended");
                },
                5000));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            t.stepFrames(30);
        }
        EXPECT_EQ(zombieChildren(), 0);
    }
}

// The notice's share goes out when its share button's pop ends; the notice
// hears the share sheet only while armed, and its buttons come back at the
// completion.
TEST(NoticeShareSignal, NoticeListensWhileArmedAndRestoresAtTheCompletion) {
    kit::TestApp t;
    auto fake = std::make_unique<kit::FakeSharing>();
    kit::FakeSharing& share = *fake;
    t.app.sharing = std::move(fake);
    auto gs = core_test::startWorld(t);
    gs->createErfolgsMeldung(40);
    auto& m = *gs->erfolgsMeldung;
    ASSERT_TRUE(m.teilenButton);
    EXPECT_EQ(share.shareCompleteListeners(), 0u);
    ASSERT_TRUE(t.stepUntil([&] { return m.armed(); }, 200));
    EXPECT_EQ(share.shareCompleteListeners(), 1u);

    const platform::Point p = meldungen_test::mitte(m.teilenButton);
    t.tap(p.x, p.y);
    t.stepSeconds(1.1);
    ASSERT_EQ(share.count("share"), 1);
    EXPECT_EQ(share.calls.back().args[2], "false");
    EXPECT_FALSE(m.spielenButton->visible);
    EXPECT_FALSE(m.teilenButton->visible);
    ASSERT_TRUE(m.screenshot);

    share.completeShare();
    EXPECT_FALSE(m.screenshot);
    EXPECT_EQ(gs->STATS->anzahl_sharings, 1);
    EXPECT_TRUE(m.spielenButton->visible);
    EXPECT_EQ(m.spielenButton->scaleX, 0);  // pops back in
    share.completeShare();                  // stray
    EXPECT_EQ(gs->STATS->anzahl_sharings, 1);
    t.stepSeconds(1.2);
    EXPECT_EQ(m.spielenButton->scaleX, 1);

    ASSERT_TRUE(meldungen_test::schliesse(t, gs));
    EXPECT_EQ(share.shareCompleteListeners(), 0u);
}

// Five shares from notices and the gallery together earn 37 at the next check.
TEST(ShareCount, NoticesAndGalleryTogetherEarn37) {
    kit::TestApp t;
    auto fake = std::make_unique<kit::FakeSharing>();
    kit::FakeSharing& share = *fake;
    share.sheetAvailable = false;  // by mail, every result counts
    t.app.sharing = std::move(fake);
    auto gs = core_test::startWorld(t, {{"erfolg_galerist", true}, {"erfolgsReihenfolge", {6}}});

    const MailResult ergebnisse[] = {MailResult::Cancelled, MailResult::Failed, MailResult::Sent};
    for (MailResult r : ergebnisse) {
        gs->createErfolgsMeldung(40);
        ASSERT_TRUE(t.stepUntil([&] { return gs->erfolgsMeldung->armed(); }, 200));
        const platform::Point p = meldungen_test::mitte(gs->erfolgsMeldung->teilenButton);
        t.tap(p.x, p.y);
        t.stepSeconds(1.1);
        share.completeMail(r);
        t.stepSeconds(1.2);  // the buttons pop back in
        ASSERT_TRUE(meldungen_test::schliesse(t, gs));
    }
    EXPECT_EQ(gs->STATS->anzahl_sharings, 3);

    gs->spielModus = "erfolge";
    gs->createErfolgeGalerie();
    t.stepFrames(1);
    const auto& e = gs->erfolge->erfolgsPositionen->at(0);
    for (int i = 0; i < 2; ++i) {
        gs->erfolge->checkTrefferSharButton({e.x + ErfolgeGalerie::iconX, e.y + ErfolgeGalerie::iconY});
        t.stepSeconds(0.1);
        share.completeMail(MailResult::Saved);
        if (i == 0) {
            t.stepSeconds(1.1);
            EXPECT_FALSE(gs->STATS->erfolg_mittleilungsbeduerftig);
        }
    }
    EXPECT_EQ(gs->STATS->anzahl_sharings, 5);
    EXPECT_FALSE(gs->STATS->erfolg_mittleilungsbeduerftig);
    t.stepSeconds(1.1);
    EXPECT_TRUE(gs->STATS->erfolg_mittleilungsbeduerftig);
}

// The game as the desktop runs it when the data folder's "shares" is a plain
// file: a share from notice 0 starts xdg-email (found on PATH) with the subject,
// the body and the picture, and the notice comes back once the client has
// started, even though the client stays open.
TEST(NoticeShareByMail, TheMailClientGetsTheTextsAndThePictureAndTheGameGoesOn) {
    kit::TempDir dir;
    const std::string args = dir.file("args.txt");
    fs::create_directories(fs::path(dir.path) / "bin");
    const std::string fake = dir.write("bin/xdg-email", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                                           args + "'\nexec >/dev/null 2>&1\nsleep 5\n");
    chmod(fake.c_str(), 0755);
    const std::string shares = dir.write("shares", "a file, not a folder");
    fs::create_directories(fs::path(dir.path) / "tmp");
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    setenv("PATH", (fs::path(dir.path) / "bin").string().append(":").append(savedPath).c_str(), 1);
    setenv("TMPDIR", (fs::path(dir.path) / "tmp").c_str(), 1);

    kit::TestApp t;
    t.app.sharing = std::make_unique<platform::DesktopSharing>(shares, platform::savePng);
    auto gs = core_test::startWorld(t);
    gs->createErfolgsMeldung(0);
    auto& m = *gs->erfolgsMeldung;
    ASSERT_TRUE(m.teilenButton);
    ASSERT_TRUE(t.stepUntil([&] { return m.armed(); }, 200));
    const platform::Point p = meldungen_test::mitte(m.teilenButton);
    t.tap(p.x, p.y);
    t.stepSeconds(1.1);
    ASSERT_TRUE(m.screenshot) << "the request is out";
    ASSERT_TRUE(t.stepUntil(
        [&] {
            if (m.screenshot) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return !m.screenshot;
        },
        5000));
    EXPECT_TRUE(m.spielenButton->visible);
    EXPECT_EQ(gs->STATS->anzahl_sharings, 1);
    setenv("PATH", savedPath.c_str(), 1);
    unsetenv("TMPDIR");

    const std::string aufruf = dir.read("args.txt");
    EXPECT_NE(aufruf.find("--subject\n" + gs->TEXTE->shareSubject + "\n"), std::string::npos) << aufruf;
    EXPECT_NE(aufruf.find("--body\n" + gs->TEXTE->shareMessage + "\n"), std::string::npos) << aufruf;
    const size_t at = aufruf.find("--attach\n");
    ASSERT_NE(at, std::string::npos) << aufruf;
    const fs::path bildPfad = aufruf.substr(at + 9, aufruf.find('\n', at + 9) - at - 9);
    EXPECT_EQ(bildPfad.parent_path().parent_path(), fs::path(dir.path) / "tmp");
    auto png = platform::ImageData::loadPng(bildPfad.string());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 640);
    EXPECT_TRUE(fs::is_regular_file(shares)) << "the plain file is left alone";
}
