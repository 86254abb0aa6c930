/*
 * Binds the names of script commands to Driver calls. Each handler checks its arguments, calls the
 * Driver, then fills the reply or throws a ScriptError, which ScriptRunner::RunLine turns into a
 * reply with "ok" false and the error text. Commands split by words read `args`, while those whose
 * argument may hold spaces read `rest`.
 */
#include "engine/testing/DriverCommands.h"

#include <filesystem>

#include <sys/statvfs.h>

#include "engine/data/AtomicFile.h"
#include "engine/testing/Driver.h"

namespace engine {

namespace {

using Command = ScriptRunner::Command;

// Turns the Driver's convention, where "" means done, into the exception that handlers report
// failure with.
void Succeed(const std::string& error) {
    if (!error.empty()) throw ScriptError(error);
}

// Words are split at white space, so a path containing a space arrives as two arguments and is
// refused. The reference returned lives as long as `c`.
const std::string& OnePath(const Command& c) {
    if (c.args.size() != 1) throw ScriptError("expects one PATH");
    return c.args[0];
}

// A PNG ends with its IEND chunk; a write cut short by a full disk does not.
bool IsWholePng(const std::string& file) {
    static const std::string kEnd("IEND\xAE\x42\x60\x82", 8);
    const std::optional<std::string> bytes = ReadWholeFile(file);
    // A file that can't be read counts as not whole, as does one holding nothing beyond the
    // ending.
    return bytes && bytes->size() > kEnd.size() && bytes->ends_with(kEnd);
}

// Why a file could not be written whole, as far as the folder tells.
std::string WhyNotWritten(const std::string& file) {
    // Made absolute first because a bare file name has an empty parent path, which statvfs could
    // not look up.
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    struct statvfs space {};
    // f_bavail counts the blocks open to unprivileged processes, so space reserved for root
    // doesn't hide a full disk. If statvfs itself fails, the general message below is used.
    if (::statvfs(folder.c_str(), &space) == 0 && space.f_bavail == 0)
        return "no space left on the device";
    return "the image was not written whole";
}

}  // namespace

// Registering a name the runner already holds replaces its handler.
void RegisterDriverCommands(ScriptRunner& runner) {
    runner.Register("click",
                    [](const Command& c, OrderedJson&) { Succeed(Driver::Click(OnePath(c))); });
    runner.Register("key", [](const Command& c, OrderedJson&) {
        if (c.args.size() != 1) throw ScriptError("expects one key");
        Succeed(Driver::Key(c.args[0]));
    });
    runner.Register("type", [](const Command& c, OrderedJson&) {
        if (c.rest.empty()) throw ScriptError("expects the text to type");
        // `rest` keeps the spacing between words, which joining `args` would lose; white space at
        // either end is already trimmed.
        Succeed(Driver::Type(c.rest));
    });
    runner.Register("slide", [](const Command& c, OrderedJson&) {
        if (c.args.size() != 2) throw ScriptError("expects PATH and a value");
        // ParseNumber throws on anything but a finite decimal; the 0 to 1 range is checked by
        // Slide.
        Succeed(Driver::Slide(c.args[0], ScriptRunner::ParseNumber(c.args[1])));
    });
    runner.Register("text", [](const Command& c, OrderedJson& reply) {
        // Looked up here, not through the path overload, so that "not found" and "no text" stay
        // separate errors.
        const GameObject* o = Driver::Find(OnePath(c));
        if (!o) throw ScriptError("not found");
        auto text = Driver::TextOf(*o);
        if (!text) throw ScriptError("no text");
        reply["text"] = *text;
    });
    runner.Register("active", [](const Command& c, OrderedJson& reply) {
        // No match is an answer of false, not an error.
        reply["active"] = Driver::Active(OnePath(c));
    });
    runner.Register("count", [](const Command& c, OrderedJson& reply) {
        reply["count"] = Driver::Count(OnePath(c));
    });
    runner.Register("tree", [](const Command& c, OrderedJson& reply) {
        // Tree gives null for an unmatched path, so that case is made an error first; an empty
        // path lists every root.
        if (!c.rest.empty() && !Driver::Find(c.rest)) throw ScriptError("not found");
        reply["tree"] = Driver::Tree(c.rest);
    });
    runner.Register("clipboard", [](const Command&, OrderedJson& reply) {
        reply["clipboard"] = Driver::ClipboardText();
    });
    runner.Register("urls", [](const Command&, OrderedJson& reply) {
        reply["urls"] = Driver::TakeOpenedURLs();
    });
    runner.Register("screenshot", [](const Command& c, OrderedJson& reply) {
        if (c.rest.empty()) throw ScriptError("expects a FILE");
        Succeed(Driver::Screenshot(c.rest));
        if (!IsWholePng(c.rest)) {
            std::error_code error;
            // The error_code overload doesn't throw on a failed removal, so the script still gets
            // the error about the image.
            std::filesystem::remove(c.rest, error);
            throw ScriptError("cannot write " + c.rest + ": " + WhyNotWritten(c.rest));
        }
        reply["file"] = c.rest;
    });
}

}  // namespace engine
