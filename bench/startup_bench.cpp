// Starts two probe programs in turn, many times, and compares them: wall time
// from launch to the first completed paint of the main window, CPU time and
// peak resident memory of the whole process.
//
//   startup_bench <kickora probe> <bare probe> [runs]
//
// The probes print the steady-clock moment of their first paint; the launch
// moment is taken here just before fork, on the same clock.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct TRun {
    double WallMs;
    double CpuMs;
    double PeakRssMiB;
};

double Milliseconds(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; }

TRun RunOnce(const char* program)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) std::exit(2);
    const auto launched = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);

    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty()) {
        std::fprintf(stderr, "%s failed (status %d)\n", program, status);
        std::exit(1);
    }
    const long long paintedNs = std::stoll(output);
    const long long launchedNs = std::chrono::nanoseconds(launched.time_since_epoch()).count();
    return {static_cast<double>(paintedNs - launchedNs) / 1e6, Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

struct TSummary {
    double Median, Low, High;  // median, first and third quartile
};

TSummary Summarize(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) { return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5)]; };
    return {at(0.5), at(0.25), at(0.75)};
}

void PrintRow(const char* what, const std::vector<double>& kickora, const std::vector<double>& bare, const char* unit)
{
    const TSummary k = Summarize(kickora);
    const TSummary b = Summarize(bare);
    std::printf("%-22s %9.2f [%7.2f..%7.2f] %9.2f [%7.2f..%7.2f] %7.3f  %s\n", what, k.Median, k.Low, k.High, b.Median, b.Low,
                b.High, k.Median / b.Median, unit);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <kickora probe> <bare probe> [runs]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 25;
    const char* platform = std::getenv("QT_QPA_PLATFORM");

    RunOnce(argv[1]);  // warm-up: page cache, font cache
    RunOnce(argv[2]);
    std::vector<double> wall[2], cpu[2], rss[2];
    for (int i = 0; i < runs; ++i)
        for (int which = 0; which < 2; ++which) {
            // Alternate which one goes first, so neither always follows the other.
            const int probe = (i % 2 == 0) ? which : 1 - which;
            const TRun run = RunOnce(argv[1 + probe]);
            wall[probe].push_back(run.WallMs);
            cpu[probe].push_back(run.CpuMs);
            rss[probe].push_back(run.PeakRssMiB);
        }

    std::printf("platform %s, %d runs each; median [quartiles]\n", platform ? platform : "(default)", runs);
    std::printf("%-22s %30s %30s %7s\n", "", "Kickora", "bare window", "ratio");
    PrintRow("wall to first paint", wall[0], wall[1], "ms");
    PrintRow("CPU time", cpu[0], cpu[1], "ms");
    PrintRow("peak resident memory", rss[0], rss[1], "MiB");
    return 0;
}
