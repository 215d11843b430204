#include "platform/JsonGuard.h"

#include <set>
#include <vector>

namespace platform {

namespace {

// Walks the text once, building nothing: counts the depth and remembers the keys
// of each open object.
class Pruefer : public nlohmann::json_sax<nlohmann::json> {
public:
    Pruefer(int maxDepth, std::set<std::string>* topLevelDuplicates)
        : maxDepth_(maxDepth), topLevelDuplicates_(topLevelDuplicates) {}
    std::string fault;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        keys_.emplace_back();
        isObject_.push_back(true);
        return deeper();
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
        return true;
    }
    bool end_object() override {
        keys_.pop_back();
        isObject_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        isObject_.push_back(false);
        return deeper();
    }
    bool end_array() override {
        isObject_.pop_back();
        return true;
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
    int maxDepth_;
    std::set<std::string>* topLevelDuplicates_;
    std::vector<std::set<std::string>> keys_;
    std::vector<bool> isObject_;
};

} // namespace

std::optional<nlohmann::json> parseGuardedJson(const std::string& text, std::string& fault, int maxDepth,
                                               std::set<std::string>* topLevelDuplicates) {
    Pruefer pruefer(maxDepth, topLevelDuplicates);
    bool ok = false;
    try {
        ok = nlohmann::json::sax_parse(text, &pruefer);
    } catch (const std::exception& e) {
        pruefer.fault = e.what();
    }
    if (!ok) {
        fault = pruefer.fault.empty() ? "not JSON" : pruefer.fault;
        return std::nullopt;
    }
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        fault = "not JSON";
        return std::nullopt;
    }
    return value;
}

} // namespace platform
