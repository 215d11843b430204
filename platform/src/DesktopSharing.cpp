#include "platform/DesktopSharing.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/StaleWriter.h"

namespace platform {

namespace {

constexpr double kMailPollMs = 100;

std::string fourDigits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", n);
    return buf;
}

std::filesystem::path tempFolder() {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::temp_directory_path(ec);
    return ec ? std::filesystem::path("/tmp") : p;
}

// The result of the mail client once it has ended (and is reaped), else nothing.
std::optional<SharingService::MailResult> ended(int pid, const std::string& program) {
    int status = 0;
    const pid_t r = waitpid(static_cast<pid_t>(pid), &status, WNOHANG);
    if (r != static_cast<pid_t>(pid) && !(r < 0 && errno != EINTR)) return std::nullopt;
    const bool ok = r > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!ok) logError("mail: " + program + " did not take the message");
    return ok ? SharingService::MailResult::Saved : SharingService::MailResult::Failed;
}

// Uses the steady clock, so changing the system time cannot shorten or stretch the wait.
double realMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

DesktopSharing::DesktopSharing(std::filesystem::path sharesDir_, PngWriter writePng, std::string mailProgram,
                               std::filesystem::path mailFolder_)
    : sharesDir(std::move(sharesDir_)),
      mailFolder(mailFolder_.empty() ? tempFolder() : std::move(mailFolder_)),
      writePng_(std::move(writePng)),
      mailProgram_(std::move(mailProgram)) {}

DesktopSharing::~DesktopSharing() = default;

void DesktopSharing::create() {
    std::error_code ec;
    std::filesystem::create_directories(sharesDir, ec);
    if (ec) logWarning(sharesDir.string() + ": cannot make the shares folder: " + ec.message());
    else removeStalePartials();
}

// A share is written into "share-NNNN.partial-<pid>" and renamed once complete; a
// game killed in between leaves that folder. It is removed once its process is
// gone (or is this one, which has written nothing yet); a live one may be another
// game's share in the making. An older build named it "share-NNNN.partial", without
// the pid: such a folder is removed once it is an hour old, far longer than a write.
void DesktopSharing::removeStalePartials() {
    namespace fs = std::filesystem;
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(sharesDir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const size_t mark = name.find(".partial");
        const std::string number = mark == std::string::npos ? "" : name.substr(0, mark);
        if (number.size() < 10 || number.rfind("share-", 0) != 0 ||
            number.find_first_not_of("0123456789", 6) != std::string::npos)
            continue;
        const std::string rest = name.substr(mark + 8);  // after ".partial"
        bool stale = false;
        if (rest.empty()) {
            std::error_code te;
            const auto age = fs::file_time_type::clock::now() - fs::last_write_time(it->path(), te);
            stale = !te && age > std::chrono::hours(1);
        } else if (rest[0] == '-') {
            stale = writerIsGone(rest.substr(1));
        }
        std::error_code se;
        if (!stale || !fs::is_directory(it->symlink_status(se))) continue;
        std::error_code rm;
        fs::remove_all(it->path(), rm);
        if (rm) logWarning(it->path().string() + ": cannot remove a share left half written: " + rm.message());
        else ++removed;
    }
    if (removed > 0)
        log(sharesDir.string() + ": removed " + std::to_string(removed) + " share folder" + (removed == 1 ? "" : "s") +
            " left half written by a game that ended mid-write");
}

bool DesktopSharing::isShareSheetAvailable() const {
    std::error_code ec;
    // create_directories returns false when the folder already exists, hence the check before it.
    // Asking can therefore create the folder as a side effect.
    if (std::filesystem::is_directory(sharesDir, ec)) return true;
    return std::filesystem::create_directories(sharesDir, ec) && !ec;
}

// With an App, fn runs from a timer after the caller has returned, so a completion does not arrive
// in the middle of the request. Without one it runs before later returns, and callers must cope
// with both orders.
void DesktopSharing::later(std::function<void(DesktopSharing&)> fn) {
    if (!App::hasCurrent()) {
        fn(*this);
        return;
    }
    std::weak_ptr<int> alive = alive_;
    DesktopSharing* service = this;  // reached only while alive_ lives
    App::current().setTimeout(0, [alive, service, fn = std::move(fn)] {
        if (!alive.expired()) fn(*service);
    });
}

void DesktopSharing::reportMail(std::function<void(MailResult)> onResult, MailResult r) {
    later([onResult = std::move(onResult), r](DesktopSharing&) {
        if (onResult) onResult(r);
    });
}

std::filesystem::path DesktopSharing::writeShare(const std::string& prefix, const std::string& subject,
                                                 const std::string& message, const ImageData* image) {
    std::error_code ec;
    std::filesystem::create_directories(sharesDir, ec);
    if (ec) {
        logError(sharesDir.string() + ": cannot make the shares folder: " + ec.message());
        return {};
    }
    // the first free number; the files are written into a ".partial-<pid>" folder
    // that is renamed once complete, so a share folder is never half written (and
    // one left by a killed game is known as such at the next start)
    const std::string partialMark = ".partial-" + std::to_string(::getpid());
    std::filesystem::path folder;
    for (int n = 1; n < 100000; ++n) {
        std::filesystem::path p = sharesDir / (prefix + "-" + fourDigits(n));
        std::filesystem::path partial = p, older = p;
        partial += partialMark;
        older += ".partial";
        if (!std::filesystem::exists(p, ec) && !std::filesystem::exists(partial, ec) &&
            !std::filesystem::exists(older, ec)) {
            folder = p;
            break;
        }
    }
    if (folder.empty()) {
        logError(sharesDir.string() + ": no free name for a share");
        return {};
    }
    std::filesystem::path partial = folder;
    partial += partialMark;
    if (!std::filesystem::create_directory(partial, ec) || ec) {
        logError(partial.string() + ": cannot make the folder: " + ec.message());
        return {};
    }
    bool ok = true;
    {
        std::ofstream out(partial / "message.txt", std::ios::binary);
        out << subject << "\n\n" << message << "\n";
        out.flush();
        if (!out) {
            logError((partial / "message.txt").string() + ": cannot write");
            ok = false;
        }
    }
    if (ok && image) {
        if (!writePng_ || !writePng_(*image, (partial / "image.png").string())) {
            logError((partial / "image.png").string() + ": the picture was not written");
            ok = false;
        }
    } else if (ok) {
        logWarning(partial.string() + ": a share without a picture");
    }
    if (ok) {
        std::filesystem::rename(partial, folder, ec);
        if (ec) {
            logError(folder.string() + ": cannot finish the share folder: " + ec.message());
            ok = false;
        }
    }
    if (!ok) {
        std::filesystem::remove_all(partial, ec);
        return {};
    }
    return folder;
}

std::filesystem::path DesktopSharing::writeMailPicture(const ImageData& image) {
    // mkdtemp: a name nobody can guess or take first, readable by this user only
    std::string folder = (mailFolder / "quibbo-mail-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        logError(mailFolder.string() + ": cannot make a folder for the mail's picture: " + std::strerror(errno));
        return {};
    }
    const std::filesystem::path picture = std::filesystem::path(folder) / "image.png";
    if (!writePng_ || !writePng_(image, picture.string())) {
        logError(picture.string() + ": the mail's picture was not written");
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        return {};
    }
    return picture;
}

void DesktopSharing::share(const std::string& subject, const std::string& message, bool flag,
                           std::shared_ptr<ImageData> image, int w, int h) {
    (void)flag; (void)w; (void)h;  // a folder has no sheet to size or options to set
    const std::filesystem::path folder = writeShare("share", subject, message, image.get());
    if (!folder.empty()) {
        lastShareFolder = folder;
        log("share written to " + folder.string());
    }
    // one completion for every request, written or not
    later([](DesktopSharing& s) { s.fireShareComplete(); });
}

std::vector<std::string> DesktopSharing::mailArguments(const std::string& program, const std::string& subject,
                                                       const std::string& recipients, const std::string& body,
                                                       const std::string& attachment) {
    std::vector<std::string> args{program, "--utf8", "--subject", subject, "--body", body};
    if (!attachment.empty()) {
        args.push_back("--attach");
        args.push_back(attachment);
    }
    if (!recipients.empty()) {
        if (recipients[0] == '-') logWarning("mail: a recipient that looks like an option was dropped");
        else args.push_back(recipients);
    }
    return args;
}

void DesktopSharing::composeMail(const std::string& subject, const std::string& second, const std::string& message,
                                 bool flag, std::shared_ptr<ImageData> image,
                                 std::function<void(MailResult)> onResult) {
    (void)flag;

    std::string attachment;
    if (image) {
        std::filesystem::path picture = writeMailPicture(*image);
        if (picture.empty()) {
            reportMail(onResult, MailResult::Failed);
            return;
        }
        std::error_code ec;
        if (std::filesystem::path absolutePath = std::filesystem::absolute(picture, ec); !ec) picture = absolutePath;
        lastShareFolder = picture.parent_path();
        attachment = picture.string();
    } else {
        logWarning("mail: a mail without a picture");
    }

    const std::vector<std::string> args = mailArguments(mailProgram_, subject, second, message, attachment);
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int err = posix_spawnp(&pid, mailProgram_.c_str(), nullptr, nullptr, argv.data(), environ);
    if (err != 0) {
        logError("mail: cannot start " + mailProgram_ + ": " + std::strerror(err));
        reportMail(onResult, MailResult::Failed);
        return;
    }
    log("mail: " + mailProgram_ + " started");
    watchMail(static_cast<int>(pid), std::move(onResult));
}

// Polls the mail client between frames. It exits 0 once the message waits in
// the player's mail program (saved there, not known to be sent); any other
// exit is a failure. A client still running after mailWaitMs of real time has
// the message open: that counts as saved, so the player never waits longer.
// The poll goes on after the result until the process is reaped.
void DesktopSharing::watchMail(int pid, std::function<void(MailResult)> onResult) {
    auto reported = std::make_shared<bool>(false);
    auto poll = std::make_shared<std::function<void()>>();
    std::weak_ptr<int> alive = alive_;
    const double deadline = realMs() + mailWaitMs;
    const std::string program = mailProgram_;
    std::weak_ptr<std::function<void()>> weakPoll = poll;
    auto report = [reported, onResult, alive](MailResult r) {
        if (*reported) return;
        *reported = true;
        if (r == MailResult::Saved) log("mail: handed to the mail program");
        else logError("mail: failed");
        if (onResult && !alive.expired()) onResult(r);
    };
    *poll = [pid, report, deadline, program, weakPoll] {
        if (auto r = ended(pid, program)) {
            report(*r);
            return;
        }
        if (realMs() >= deadline) report(MailResult::Saved);
        if (!App::hasCurrent()) return;
        if (auto self = weakPoll.lock()) App::current().setTimeout(kMailPollMs, [self] { (*self)(); });
    };
    if (!App::hasCurrent()) {
        // no clock to poll with: wait for the client here, at most mailWaitMs
        for (;;) {
            if (auto r = ended(pid, program)) {
                report(*r);
                return;
            }
            if (realMs() >= deadline) break;
            usleep(static_cast<useconds_t>(kMailPollMs * 1000));
        }
        report(MailResult::Saved);
        // the client still open is reaped by a thread of its own when it ends
        std::thread([pid] { waitpid(static_cast<pid_t>(pid), nullptr, 0); }).detach();
        return;
    }
    // the timer's closure holds the poll; the poll holds itself only weakly
    App::current().setTimeout(kMailPollMs, [poll] { (*poll)(); });
}

} // namespace platform
