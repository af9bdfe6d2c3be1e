// Starts a terminal program on a pseudo-terminal of 80 x 25 and measures it
// as a user would see it; what the program writes is passed on to this
// probe's own standard output (run it inside tmux to have a terminal draw it):
//   startup_ms   from the start of the process to its first complete screen:
//                the last byte written before the output first goes quiet
//                for 150 ms
//   key_ms       median time from a typed "1" to the first byte of the echo
//                (the program then gets a Backspace)
//   idle_cpu     per cent of one core used while left alone (--idle SECONDS)
//   exit_ms      from Ctrl+C to the process end
//   peak_rss_kb  the process's peak resident memory
// Usage: terminal_probe [--idle SECONDS] [--keys N] [--output FILE] -- PROGRAM [ARGS...]
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto Quiet = std::chrono::milliseconds(150);

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "terminal_probe: %s\n", what);
    std::exit(2);
}

int master = -1;

// Reads what the program writes until `until` or, with a quiet time, until
// nothing came for that long; passes it on. Returns when the last byte came
// (or the start, if none came).
Clock::time_point Drain(Clock::time_point until, Clock::duration quiet = Clock::duration::max()) {
    Clock::time_point lastByte = Clock::now();
    bool any = false;
    char buffer[4096];
    for (;;) {
        const Clock::time_point now = Clock::now();
        Clock::time_point wake = until;
        if (quiet != Clock::duration::max() && any) {
            wake = std::min(wake, lastByte + quiet);
        }
        if (now >= wake) {
            return lastByte;
        }
        pollfd output{master, POLLIN, 0};
        const int timeout =
            static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(wake - now).count());
        if (::poll(&output, 1, timeout) <= 0) {
            continue;
        }
        const ssize_t count = ::read(master, buffer, sizeof buffer);
        if (count <= 0) {
            return lastByte;  // the program has ended
        }
        lastByte = Clock::now();
        any = true;
        [[maybe_unused]] const ssize_t written =
            ::write(STDOUT_FILENO, buffer, static_cast<std::size_t>(count));
    }
}

long CpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t afterName = text.rfind(')');
    if (afterName == std::string::npos) {
        return 0;
    }
    // Fields after the name: state is field 3; utime and stime are 14 and 15.
    std::vector<std::string> fields;
    std::size_t position = afterName + 2;
    while (position < text.size()) {
        const std::size_t end = std::min(text.find(' ', position), text.size());
        fields.push_back(text.substr(position, end - position));
        position = end + 1;
    }
    return fields.size() > 12 ? std::stol(fields[11]) + std::stol(fields[12]) : 0;
}

void Type(const char* text) {
    [[maybe_unused]] const ssize_t written = ::write(master, text, std::strlen(text));
}

}  // namespace

int main(int argc, char* argv[]) {
    int idleSeconds = 0;
    int keys = 0;
    std::string output;
    int first = 1;
    for (; first < argc && std::strcmp(argv[first], "--") != 0; ++first) {
        if (std::strcmp(argv[first], "--idle") == 0 && first + 1 < argc) {
            idleSeconds = std::atoi(argv[++first]);
        } else if (std::strcmp(argv[first], "--keys") == 0 && first + 1 < argc) {
            keys = std::atoi(argv[++first]);
        } else if (std::strcmp(argv[first], "--output") == 0 && first + 1 < argc) {
            output = argv[++first];
        } else {
            Fail(
                "usage: terminal_probe [--idle SECONDS] [--keys N] [--output FILE] -- PROGRAM "
                "[ARGS...]");
        }
    }
    if (first + 1 >= argc) {
        Fail("no program given");
    }

    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    const Clock::time_point start = Clock::now();
    const pid_t pid = ::forkpty(&master, nullptr, nullptr, &size);
    if (pid < 0) {
        Fail("cannot make a pseudo-terminal");
    }
    if (pid == 0) {
        ::execvp(argv[first + 1], argv + first + 1);
        std::_Exit(127);
    }

    const Clock::time_point firstScreen = Drain(start + std::chrono::seconds(10), Quiet);
    const double startupMs = Milliseconds(firstScreen - start);

    double idleCpu = -1;
    if (idleSeconds > 0) {
        const long before = CpuTicks(pid);
        const Clock::time_point idleStart = Clock::now();
        Drain(idleStart + std::chrono::seconds(idleSeconds));
        const long after = CpuTicks(pid);
        idleCpu = 100.0 * static_cast<double>(after - before) /
                  static_cast<double>(::sysconf(_SC_CLK_TCK)) /
                  std::chrono::duration<double>(Clock::now() - idleStart).count();
    }

    std::vector<double> echoes;
    for (int i = 0; i < keys; ++i) {
        const Clock::time_point typed = Clock::now();
        Type("1");
        pollfd echo{master, POLLIN, 0};
        if (::poll(&echo, 1, 1000) > 0) {
            echoes.push_back(Milliseconds(Clock::now() - typed));
        }
        Drain(Clock::now() + std::chrono::seconds(1), Quiet);
        Type("\x7f");
        Drain(Clock::now() + std::chrono::seconds(1), Quiet);
    }
    double keyMs = -1;
    if (!echoes.empty()) {
        std::sort(echoes.begin(), echoes.end());
        keyMs = echoes[echoes.size() / 2];
    }

    const Clock::time_point interrupted = Clock::now();
    Type("\x03");
    int status = 0;
    rusage usage{};
    Drain(interrupted + std::chrono::seconds(5));
    if (::wait4(pid, &status, 0, &usage) != pid) {
        Fail("lost the program");
    }
    const double exitMs = Milliseconds(Clock::now() - interrupted);

    char line[256];
    std::snprintf(
        line, sizeof line,
        "startup_ms=%.1f key_ms=%.1f idle_cpu=%.2f exit_ms=%.1f peak_rss_kb=%ld status=%d\n",
        startupMs, keyMs, idleCpu, exitMs, usage.ru_maxrss,
        WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    if (output.empty()) {
        std::fputs(line, stderr);
    } else {
        std::ofstream(output) << line;
    }
    return 0;
}
