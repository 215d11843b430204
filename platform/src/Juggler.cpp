/*
 * Runs tweens and delayed calls in scheduling order, moved forward by the seconds passed to
 * advance. New work goes to entries_, or to pending_ while advance is looping, and sweep later
 * joins the two lists. Cancelling only marks an item; sweep drops it from the lists and releases
 * it, straight away outside advance and at the end of the loop inside it.
 */
#include "platform/Juggler.h"

#include <algorithm>

#include "platform/Log.h"

namespace platform {

namespace {
bool live(const TweenPtr& t) { return t && !t->isCancelled() && !t->isComplete(); }
bool live(const DelayedCallPtr& c) { return c && !c->isCancelled() && !c->isComplete(); }
} // namespace

TweenPtr Juggler::tween(std::shared_ptr<DisplayObject> target, double seconds, const std::string& transition) {
    // While advance loops, the new tween waits in pending_, so it gets none of the current step's
    // seconds and entries_ doesn't change under the loop.
    auto t = std::make_shared<Tween>(std::move(target), seconds, transition);
    (inAdvance_ ? pending_ : entries_).push_back(Entry{t, nullptr, seq_++});
    return t;
}

TweenPtr Juggler::tweenValue(double seconds, const std::string& transition) { return tween(nullptr, seconds, transition); }

DelayedCallPtr Juggler::delayedCall(double seconds, std::function<void()> fn, int repeatCount, Owner owner) {
    auto c = std::make_shared<DelayedCall>(seconds, std::move(fn), repeatCount);
    c->owner = owner;
    (inAdvance_ ? pending_ : entries_).push_back(Entry{nullptr, c, seq_++});
    return c;
}

namespace {
// Exactly one of the two pointers handed to pred is non-null, so pred must test each before using
// it.
template <class Pred>
void cancelWhere(std::vector<Juggler::Entry>& list, Pred pred) {
    for (auto& e : list) {
        if (e.tween && pred(e.tween.get(), nullptr)) e.tween->cancel();
        if (e.call && pred(nullptr, e.call.get())) e.call->cancel();
    }
}
} // namespace

void Juggler::removeTweens(const DisplayObject* target) {
    if (!target) return;
    auto pred = [target](const Tween* t, const DelayedCall*) { return t && t->targetKey() == target; };
    cancelWhere(entries_, pred);
    cancelWhere(pending_, pred);
    // Inside advance the sweep is left to advance itself, whose loop relies on entries_ keeping
    // its size and order.
    if (!inAdvance_) sweep();
}

void Juggler::removeByOwner(Owner owner) {
    if (!owner) return;  // unowned work is never cancelled as a group
    auto pred = [owner](const Tween* t, const DelayedCall* c) {
        return (t && t->owner == owner) || (c && c->owner == owner);
    };
    cancelWhere(entries_, pred);
    cancelWhere(pending_, pred);
    if (!inAdvance_) sweep();
}

bool Juggler::containsTweens(const DisplayObject* target) const {
    auto has = [target](const std::vector<Entry>& list) {
        return std::any_of(list.begin(), list.end(),
                           [target](const Entry& e) { return live(e.tween) && e.tween->targetKey() == target; });
    };
    return target && (has(entries_) || has(pending_));
}

void Juggler::advance(double seconds) {
    if (inAdvance_) {
        logWarning("Juggler: advance called from inside a callback; ignored");
        return;
    }
    inAdvance_ = true;
    elapsed_ += seconds;
    // Entries are in scheduling order; anything scheduled now goes to pending_.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry e = entries_[i];  // keeps the entry alive through its callback
        if (e.tween) {
            // Checked at its turn, because a callback earlier in this same loop may have cancelled
            // it.
            if (live(e.tween)) e.tween->advance(seconds);
        } else if (live(e.call)) {
            e.call->advance(seconds);
        }
    }
    // Cleared before the sweep, so work scheduled while ended items are released goes directly to
    // entries_.
    inAdvance_ = false;
    sweep();
}

void Juggler::sweep() {
    std::vector<Entry> ended;
    auto keep = [&](const Entry& e) { return e.tween ? live(e.tween) : live(e.call); };
    std::vector<Entry> kept;
    kept.reserve(entries_.size() + pending_.size());
    // Taking entries_ first and pending_ second keeps scheduling order. Both lists are settled
    // before the first release below.
    for (auto& e : entries_) (keep(e) ? kept : ended).push_back(std::move(e));
    for (auto& e : pending_) (keep(e) ? kept : ended).push_back(std::move(e));
    entries_ = std::move(kept);
    pending_.clear();
    // Free what ended (targets, closures) only now, outside every callback.
    for (auto& e : ended) {
        if (e.tween) e.tween->release();
        if (e.call) e.call->release();
    }
}

void Juggler::purge() {
    for (auto& e : entries_) {
        if (e.tween) e.tween->cancel();
        if (e.call) e.call->cancel();
    }
    for (auto& e : pending_) {
        if (e.tween) e.tween->cancel();
        if (e.call) e.call->cancel();
    }
    if (!inAdvance_) sweep();
}

// Counts live items rather than list sizes, since cancelled or completed ones stay listed until
// the next sweep.
size_t Juggler::activeCount() const {
    size_t n = 0;
    for (auto* list : {&entries_, &pending_})
        for (const auto& e : *list) n += e.tween ? live(e.tween) : live(e.call);
    return n;
}

} // namespace platform
