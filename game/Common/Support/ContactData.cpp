/*
 * Judges whether a contact's value and url can be real by looking for host names reserved for
 * documentation and tests. NamesReservedHost lower-cases a text, cuts it into runs of host
 * characters and asks IsReservedHost about each run. One reserved run in either text makes
 * HasRealAddress false, while a text that holds no host at all does not count against the contact.
 */
#include "game/Common/Support/ContactData.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace game {

namespace {

bool EndsWith(std::string_view text, std::string_view end) {
    // The size test has to come first: for a shorter text the unsigned subtraction would wrap
    // round and substr would throw.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A host name reserved for documentation and tests, never a real one.
bool IsReservedHost(std::string_view host) {
    constexpr std::array<std::string_view, 3> kExampleDomains = {"example.com", "example.net",
                                                                 "example.org"};
    constexpr std::array<std::string_view, 4> kReservedEndings = {".example", ".test", ".invalid",
                                                                  ".localhost"};
    if (host == "localhost") return true;
    // The dot put in front lets only true subdomains match: "mail.example.com" does,
    // "myexample.com" does not.
    for (std::string_view domain : kExampleDomains)
        if (host == domain || EndsWith(host, "." + std::string(domain))) return true;
    return std::any_of(kReservedEndings.begin(), kReservedEndings.end(),
                       [host](std::string_view ending) { return EndsWith(host, ending); });
}

// Every dotted run of host characters in the text ("support@example.com" holds
// "example.com") and "localhost" are looked at, whatever the scheme around them.
bool NamesReservedHost(const std::string& text) {
    std::string lower(text);
    // The bytes pass as unsigned char because tolower is undefined for negative values other than
    // EOF, which non-ASCII text can give.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto isHostChar = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; };
    std::size_t start = 0;
    while (start < lower.size()) {
        while (start < lower.size() && !isHostChar(lower[start]))
            ++start;
        std::size_t end = start;
        while (end < lower.size() && isHostChar(lower[end]))
            ++end;
        std::string_view run(lower.data() + start, end - start);
        // A full stop that ends a sentence is also a host character, so "example.com." is trimmed
        // before the comparison.
        while (!run.empty() && run.back() == '.')
            run.remove_suffix(1);
        if (!run.empty() && IsReservedHost(run)) return true;
        start = end;
    }
    return false;
}

}  // namespace

bool ContactData::HasRealAddress() const {
    return !NamesReservedHost(value) && !NamesReservedHost(url);
}

}  // namespace game
