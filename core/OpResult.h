#pragma once
// What a document or clone flow reports to the user: the kind of outcome and what its message
// needs. The flows make one and hand it to their host's message function (ShowResult), which
// alone turns it into the overlay's text; none of them builds message text itself.
#include <string>
#include <utility>

namespace result {

enum class Kind {
    CloneLink, // the clone link failed: `code` is a clone result code, `port` the port number
    CloneFile, // a clone file could not be read or written: `code` is a clone file result code
    Refused,   // the flow refused before anything happened: `key` names the overlay's body text
    Succeeded, // the flow ended as the user should hear: `key` names the overlay's body text
    Filled,    // a text with a blank: `key` names the body, whose "%s" is `fill` (a file, a count)
};

} // namespace result

struct OpResult {
    result::Kind kind;
    int code = 0;
    int port = 0;
    const char* key = nullptr;
    std::string fill;

    static OpResult CloneLink(int code, int port) { return {result::Kind::CloneLink, code, port, nullptr, {}}; }
    static OpResult CloneFile(int code) { return {result::Kind::CloneFile, code, 0, nullptr, {}}; }
    static OpResult Refused(const char* key) { return {result::Kind::Refused, 0, 0, key, {}}; }
    static OpResult Succeeded(const char* key) { return {result::Kind::Succeeded, 0, 0, key, {}}; }
    static OpResult Filled(const char* key, std::string fill) { return {result::Kind::Filled, 0, 0, key, std::move(fill)}; }
};
