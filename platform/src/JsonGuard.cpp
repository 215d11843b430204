#include "platform/JsonGuard.h"

#include <set>
#include <vector>

namespace platform {

namespace {

// Walks the text once: counts the depth and remembers the keys of each open
// object, and hands every event on to the library's own builder of the value.
// The first fault stops the walk before anything deeper is built.
class GuardedBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    GuardedBuilder(nlohmann::json& value, int maxDepth, std::set<std::string>* topLevelDuplicates)
        : dom_(value), maxDepth_(maxDepth), topLevelDuplicates_(topLevelDuplicates) {}
    std::string fault;

    bool null() override { return dom_.null(); }
    bool boolean(bool b) override { return dom_.boolean(b); }
    bool number_integer(number_integer_t i) override { return dom_.number_integer(i); }
    bool number_unsigned(number_unsigned_t u) override { return dom_.number_unsigned(u); }
    bool number_float(number_float_t d, const string_t& s) override { return dom_.number_float(d, s); }
    bool string(string_t& s) override { return dom_.string(s); }
    bool binary(binary_t& b) override { return dom_.binary(b); }
    bool start_object(std::size_t n) override {
        keys_.emplace_back();
        isObject_.push_back(true);
        return deeper() && dom_.start_object(n);
    }
    bool key(string_t& k) override {
        if (!keys_.back().insert(k).second) {
            if (topLevelDuplicates_) {
                if (isObject_.size() == 1) topLevelDuplicates_->insert(k);
                return true;
            }
            fault = "the key \"" + shortened(k) + "\" occurs twice in one object";
            return false;
        }
        return dom_.key(k);
    }
    bool end_object() override {
        keys_.pop_back();
        isObject_.pop_back();
        return dom_.end_object();
    }
    bool start_array(std::size_t n) override {
        isObject_.push_back(false);
        return deeper() && dom_.start_array(n);
    }
    bool end_array() override {
        isObject_.pop_back();
        return dom_.end_array();
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        fault = e.what();
        return false;
    }

private:
    bool deeper() {
        if (static_cast<int>(isObject_.size()) > maxDepth_) {
            fault = "nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        return true;
    }
    static std::string shortened(const std::string& s) { return s.size() > 40 ? s.substr(0, 40) + "..." : s; }
    nlohmann::detail::json_sax_dom_parser<nlohmann::json> dom_;
    int maxDepth_;
    std::set<std::string>* topLevelDuplicates_;
    std::vector<std::set<std::string>> keys_;
    std::vector<bool> isObject_;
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
