#include "platform/JsonGuard.h"

#include <set>
#include <vector>

namespace platform {

namespace {

// Walks the text once and builds the value as it goes, through the library's
// public event interface only: counts the depth, remembers the keys of each open
// object, and stops at the first fault before anything deeper is built.
class GuardedBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    GuardedBuilder(nlohmann::json& value, int maxDepth, std::set<std::string>* topLevelDuplicates)
        : root_(value), maxDepth_(maxDepth), topLevelDuplicates_(topLevelDuplicates) {}
    std::string fault;

    bool null() override { return place(nullptr); }
    bool boolean(bool b) override { return place(b); }
    bool number_integer(number_integer_t i) override { return place(i); }
    bool number_unsigned(number_unsigned_t u) override { return place(u); }
    bool number_float(number_float_t d, const string_t&) override { return place(d); }
    bool string(string_t& s) override { return place(std::move(s)); }
    bool binary(binary_t& b) override { return place(nlohmann::json::binary(std::move(b))); }
    bool start_object(std::size_t) override { return open(nlohmann::json::object()); }
    bool start_array(std::size_t) override { return open(nlohmann::json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& k) override {
        if (!open_.back().keys.insert(k).second) {
            if (!topLevelDuplicates_) {
                fault = "the key \"" + shortened(k) + "\" occurs twice in one object";
                return false;
            }
            if (open_.size() == 1) topLevelDuplicates_->insert(k);
        }
        // A repeat's value goes to its own key (the last occurrence wins), never elsewhere.
        slot_ = &(*open_.back().value)[k];
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) override {
        fault = e.what();
        return false;
    }

private:
    struct Open {
        nlohmann::json* value;       // the array or object being filled
        std::set<std::string> keys;  // an object's keys so far
    };

    // Puts a value where the text has it: the whole value, the next element of the
    // open array, or the open object's last key. Returns where it went.
    nlohmann::json* put(nlohmann::json v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        nlohmann::json& into = *open_.back().value;
        if (into.is_array()) {
            into.push_back(std::move(v));
            return &into.back();
        }
        *slot_ = std::move(v);
        return slot_;
    }
    bool place(nlohmann::json v) {
        put(std::move(v));
        return true;
    }
    bool open(nlohmann::json empty) {
        if (static_cast<int>(open_.size()) + 1 > maxDepth_) {
            fault = "nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        // Only the innermost open value grows, so the pointers to the outer ones stay valid.
        open_.push_back(Open{put(std::move(empty)), {}});
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }
    static std::string shortened(const std::string& s) { return s.size() > 40 ? s.substr(0, 40) + "..." : s; }

    nlohmann::json& root_;
    int maxDepth_;
    std::set<std::string>* topLevelDuplicates_;
    std::vector<Open> open_;
    nlohmann::json* slot_ = nullptr;  // the value of the open object's last key
};

} // namespace

std::optional<nlohmann::json> parseGuardedJson(const std::string& text, std::string& fault, int maxDepth,
                                               std::set<std::string>* topLevelDuplicates) {
    nlohmann::json value;
    GuardedBuilder builder(value, maxDepth, topLevelDuplicates);
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text, &builder);
    } catch (const std::exception& e) {
        builder.fault = e.what();
    }
    if (!ok) {
        fault = builder.fault.empty() ? "not JSON" : builder.fault;
        return std::nullopt;
    }
    return value;
}

} // namespace platform
