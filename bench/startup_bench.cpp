// Starts two probe programs in turn, many times, and compares them: wall time
// from launch to the first completed paint of the main window, CPU time and
// peak resident memory of the whole process.
//
//   startup_bench <kickora probe> <bare probe> [runs]
//
// The probes print the steady-clock moment of their first paint and their
// window's size; the launch moment is taken here just before fork, on the same
// clock. The bare probe is given the size Kickora's main window showed at, and
// every run checks that both windows had it.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TRun {
    double WallMs;
    double CpuMs;
    double PeakRssMiB;
    std::string WindowSize;  // "<width> <height>"
};

double Milliseconds(const timeval& t)
{
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

TRun RunOnce(const char* program, const std::string& width = {}, const std::string& height = {})
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) std::exit(2);
    const auto launched = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        if (width.empty())
            execl(program, program, static_cast<char*>(nullptr));
        else
            execl(program, program, width.c_str(), height.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);

    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty()) {
        std::fprintf(stderr, "%s failed (status %d)\n", program, status);
        std::exit(1);
    }
    std::istringstream fields(output);
    long long paintedNs = 0;
    int windowWidth = 0, windowHeight = 0;
    fields >> paintedNs >> windowWidth >> windowHeight;
    const long long launchedNs = std::chrono::nanoseconds(launched.time_since_epoch()).count();
    return {static_cast<double>(paintedNs - launchedNs) / 1e6,
            Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime), static_cast<double>(usage.ru_maxrss) / 1024.0,
            std::to_string(windowWidth) + " " + std::to_string(windowHeight)};
}

struct TSummary {
    double Median, Low, High;  // median, first and third quartile
};

TSummary Summarize(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) {
        return values[static_cast<std::size_t>(std::lround(q * static_cast<double>(values.size() - 1)))];
    };
    return {at(0.5), at(0.25), at(0.75)};
}

void PrintRow(const char* what, const std::vector<double>& kickora, const std::vector<double>& bare, const char* unit)
{
    const TSummary k = Summarize(kickora);
    const TSummary b = Summarize(bare);
    std::printf("%-22s %9.2f [%7.2f..%7.2f] %9.2f [%7.2f..%7.2f] %7.3f  %s\n", what, k.Median, k.Low, k.High, b.Median,
                b.Low, b.High, k.Median / b.Median, unit);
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

    // Warm-up (page cache, font cache), and the size the bare window copies.
    const std::string size = RunOnce(argv[1]).WindowSize;
    const std::string width = size.substr(0, size.find(' '));
    const std::string height = size.substr(size.find(' ') + 1);
    RunOnce(argv[2], width, height);
    std::vector<double> wall[2], cpu[2], rss[2];
    for (int i = 0; i < runs; ++i)
        for (int which = 0; which < 2; ++which) {
            // Alternate which one goes first, so neither always follows the other.
            const int probe = (i % 2 == 0) ? which : 1 - which;
            const TRun run = probe == 0 ? RunOnce(argv[1]) : RunOnce(argv[2], width, height);
            if (run.WindowSize != size) {
                std::fprintf(stderr, "%s showed a %s window, not %s\n", argv[1 + probe], run.WindowSize.c_str(),
                             size.c_str());
                return 1;
            }
            wall[probe].push_back(run.WallMs);
            cpu[probe].push_back(run.CpuMs);
            rss[probe].push_back(run.PeakRssMiB);
        }

    std::printf("platform %s, %d runs each, windows of %s px; median [quartiles]\n", platform ? platform : "(default)",
                runs, size.c_str());
    std::printf("%-22s %30s %30s %7s\n", "", "Kickora", "bare window", "ratio");
    PrintRow("wall to first paint", wall[0], wall[1], "ms");
    PrintRow("CPU time", cpu[0], cpu[1], "ms");
    PrintRow("peak resident memory", rss[0], rss[1], "MiB");
    return 0;
}
