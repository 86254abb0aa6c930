/*
 * Runs the game as a child process and talks to it over two pipes, one line out and one line back
 * per command. The constructor forks and connects the pipes, Send gathers bytes in pending_ until
 * a whole answer line is there, and Finish closes the input and collects the exit code. The
 * process id and both descriptors are -1 while there is no game, so calls after a failed start or
 * a finished game fail at once instead of waiting.
 */
#include "tests/e2e/GameSession.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace e2e {

namespace {
// A long evening of frames is a single command; give it time under the sanitizers.
constexpr int kAnswerTimeoutMs = 300000;
}  // namespace

GameSession::GameSession(const std::string& folder, const std::vector<std::string>& extraArgs) {
    // A game that has ended must fail the next Send, not kill the test.
    ::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2];
    if (::pipe(in) != 0) return;
    if (::pipe(out) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return;
    }
    std::vector<std::string> args{NG_NIGHTGRILL_EXE, "--headless", "--data-dir", folder};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    args.insert(args.end(), {"--script", "-"});
    const std::string log = folder + "/err.txt";
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        const int err = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) ::dup2(err, STDERR_FILENO);
        // The child drops the original pipe ends after dup2; a leftover copy of in[1] would keep
        // its own stdin from ever reaching the end of input.
        for (int fd : {in[0], in[1], out[0], out[1]})
            ::close(fd);
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    if (pid_ < 0) {
        // No game: Send fails at once, and Finish has nothing to close.
        ::close(in[1]);
        ::close(out[0]);
        return;
    }
    toGame_ = in[1];
    fromGame_ = out[0];
}

GameSession::~GameSession() {
    Finish();
}

engine::OrderedJson GameSession::Send(const std::string& command) {
    const std::string line = command + "\n";
    if (toGame_ < 0 || ::write(toGame_, line.data(), line.size()) != ssize_t(line.size()))
        return "no answer: cannot write " + command;
    for (;;) {
        // One read may bring part of a line or more than a line; what follows the newline stays in
        // pending_ for the next Send.
        if (auto end = pending_.find('\n'); end != std::string::npos) {
            const std::string answer = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            auto value = engine::ParseJsonLimited(answer);
            return value ? *value : engine::OrderedJson("no answer: unparsable " + answer);
        }
        pollfd wait{fromGame_, POLLIN, 0};
        const int ready = ::poll(&wait, 1, kAnswerTimeoutMs);
        // A signal only interrupted the wait, so poll starts again with the full timeout.
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return "no answer in time to " + command;
        char chunk[4096];
        const ssize_t got = ::read(fromGame_, chunk, sizeof chunk);
        if (got <= 0) return "no answer: the game ended at " + command;
        pending_.append(chunk, static_cast<std::size_t>(got));
    }
}

std::string GameSession::Text(const std::string& path) {
    const engine::OrderedJson answer = Send("text " + path);
    return answer.is_object() && answer.value("ok", false) ? answer["text"].get<std::string>()
                                                           : std::string();
}

int GameSession::Finish() {
    if (pid_ <= 0) return -1;
    // The input is closed before waitpid, as its end is what tells the game to finish; the other
    // order could wait for ever.
    if (toGame_ >= 0) ::close(toGame_);
    toGame_ = -1;
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, 0);
    if (fromGame_ >= 0) ::close(fromGame_);
    fromGame_ = -1;
    pid_ = -1;
    // A game ended by a signal has no exit code and gives -1.
    return done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void GameSession::Kill() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
    Finish();
}

}  // namespace e2e
