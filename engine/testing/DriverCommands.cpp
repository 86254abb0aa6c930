#include "engine/testing/DriverCommands.h"

#include "engine/testing/Driver.h"

namespace engine {

namespace {

using Command = ScriptRunner::Command;

void Succeed(const std::string& error) {
    if (!error.empty()) throw ScriptError(error);
}

const std::string& OnePath(const Command& c) {
    if (c.args.size() != 1) throw ScriptError("expects one PATH");
    return c.args[0];
}

}  // namespace

void RegisterDriverCommands(ScriptRunner& runner) {
    runner.Register("click",
                    [](const Command& c, OrderedJson&) { Succeed(Driver::Click(OnePath(c))); });
    runner.Register("key", [](const Command& c, OrderedJson&) {
        if (c.args.size() != 1) throw ScriptError("expects one key");
        Succeed(Driver::Key(c.args[0]));
    });
    runner.Register("type", [](const Command& c, OrderedJson&) {
        if (c.rest.empty()) throw ScriptError("expects the text to type");
        Succeed(Driver::Type(c.rest));
    });
    runner.Register("slide", [](const Command& c, OrderedJson&) {
        if (c.args.size() != 2) throw ScriptError("expects PATH and a value");
        Succeed(Driver::Slide(c.args[0], ScriptRunner::ParseNumber(c.args[1])));
    });
    runner.Register("text", [](const Command& c, OrderedJson& reply) {
        const std::string& path = OnePath(c);
        if (!Driver::Find(path)) throw ScriptError("not found");
        auto text = Driver::TextOf(path);
        if (!text) throw ScriptError("no text");
        reply["text"] = *text;
    });
    runner.Register("active", [](const Command& c, OrderedJson& reply) {
        reply["active"] = Driver::Active(OnePath(c));
    });
    runner.Register("tree", [](const Command& c, OrderedJson& reply) {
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
        reply["file"] = c.rest;
    });
}

}  // namespace engine
