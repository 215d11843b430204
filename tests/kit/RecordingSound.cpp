/*
 * Keeps a history of sound requests and passes each one on to NullSoundService, so the base class
 * still handles it while tests query what was asked. The overrides record first and forward
 * second, which puts a request ahead of anything its forwarding might trigger. Entries start from
 * one helper that fills op, id and value.
 */
#include "kit/RecordingSound.h"

namespace kit {

namespace {
RecordingSound::Call call(const std::string& op, const std::string& id, double value = 0) {
    RecordingSound::Call c;
    c.op = op;
    c.id = id;
    // The meaning depends on op: a volume for "play" and "setVolume", the target for "fade".
    c.value = value;
    return c;
}
} // namespace

std::vector<RecordingSound::Call> RecordingSound::callsOf(const std::string& op, const std::string& id) const {
    std::vector<Call> out;
    // An empty id matches every sound, so callsOf("play", "") returns all plays.
    for (const auto& c : calls)
        if (c.op == op && (id.empty() || c.id == id)) out.push_back(c);
    return out;
}

int RecordingSound::count(const std::string& op, const std::string& id) const {
    return static_cast<int>(callsOf(op, id).size());
}

std::vector<std::string> RecordingSound::played() const {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.op == "play") out.push_back(c.id);
    return out;
}

void RecordingSound::registerSound(const std::string& id, const std::string& path, bool loop, bool permanent) {
    Call c = call("register", id);
    c.path = path;
    c.loop = loop;
    c.permanent = permanent;
    calls.push_back(c);
    NullSoundService::registerSound(id, path, loop, permanent);
}

void RecordingSound::unregisterSound(const std::string& id) {
    calls.push_back(call("unregister", id));
    NullSoundService::unregisterSound(id);
}

void RecordingSound::setVolume(const std::string& id, double volume) {
    calls.push_back(call("setVolume", id, volume));
    NullSoundService::setVolume(id, volume);
}

void RecordingSound::play(const std::string& id, double volume) {
    calls.push_back(call("play", id, volume));
    NullSoundService::play(id, volume);
}

void RecordingSound::stop(const std::string& id) {
    calls.push_back(call("stop", id));
    NullSoundService::stop(id);
}

void RecordingSound::fade(const std::string& id, double target, double seconds, std::function<void()> onDone) {
    Call c = call("fade", id, target);
    c.seconds = seconds;
    calls.push_back(c);
    // onDone is not part of the record, only handed to the base class.
    NullSoundService::fade(id, target, seconds, std::move(onDone));
}

void RecordingSound::muteAll(bool mute) {
    // Muting concerns no single sound, so the id is empty and value carries the switch: 1 for
    // mute, 0 for unmute.
    calls.push_back(call("mute", "", mute ? 1.0 : 0.0));
    NullSoundService::muteAll(mute);
}

} // namespace kit
