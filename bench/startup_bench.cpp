// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts probe programs in turn, many times, and compares them with a bare Qt
// window: wall time from launch to the first completed paint of the main
// window, and the CPU time and peak resident memory of the process up to that
// paint.
//
//   startup_bench <kickora probe> <bare probe> [runs] [text floor probe]
//
// The probes print the steady-clock moment of their first paint, their
// window's size, their CPU time and their peak memory; the launch moment is
// taken here just before fork, on the same clock. The other probes are given
// the size Kickora's main window showed at, and every run checks that each
// window had it. The text floor probe, when given, shows how far any window
// with a menu and a line of text is from the bare one.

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
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.empty()) {
        std::fprintf(stderr, "%s failed (status %d)\n", program, status);
        std::exit(1);
    }
    std::istringstream fields(output);
    long long paintedNs = 0;
    int windowWidth = 0, windowHeight = 0;
    double cpuMs = 0;
    long peakKiB = 0;
    fields >> paintedNs >> windowWidth >> windowHeight >> cpuMs >> peakKiB;
    const long long launchedNs = std::chrono::nanoseconds(launched.time_since_epoch()).count();
    return {static_cast<double>(paintedNs - launchedNs) / 1e6, cpuMs, static_cast<double>(peakKiB) / 1024.0,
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

struct TSeries {
    std::vector<double> Wall, Cpu, Rss;
};
// Named, as clang-format 14 writes "TSeries::*values" and 19 "TSeries::* values".
using TMeasure = std::vector<double> TSeries::*;

// One row: each probe's median and quartiles, then each probe's ratio to the
// bare window (the last probe).
void PrintRow(const char* what, const std::vector<TSeries>& series, TMeasure values, const char* unit)
{
    std::printf("%-21s", what);
    std::vector<double> medians;
    for (const TSeries& s : series) {
        const TSummary summary = Summarize(s.*values);
        medians.push_back(summary.Median);
        std::printf(" %8.2f [%7.2f..%7.2f]", summary.Median, summary.Low, summary.High);
    }
    for (std::size_t i = 0; i + 1 < medians.size(); ++i) std::printf(" %7.3f", medians[i] / medians.back());
    std::printf("  %s\n", unit);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <kickora probe> <bare probe> [runs] [text floor probe]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 25;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    // Kickora first, the bare window last.
    std::vector<const char*> probes = {argv[1]};
    if (argc > 4) probes.push_back(argv[4]);
    probes.push_back(argv[2]);

    // Warm-up (page cache, font cache), and the size the others copy.
    const std::string size = RunOnce(probes[0]).WindowSize;
    const std::string width = size.substr(0, size.find(' '));
    const std::string height = size.substr(size.find(' ') + 1);
    for (std::size_t p = 1; p < probes.size(); ++p) RunOnce(probes[p], width, height);

    std::vector<TSeries> series(probes.size());
    for (int i = 0; i < runs; ++i)
        for (std::size_t turn = 0; turn < probes.size(); ++turn) {
            // Rotate which one goes first, so that none always follows another.
            const std::size_t p = (turn + static_cast<std::size_t>(i)) % probes.size();
            const TRun run = p == 0 ? RunOnce(probes[p]) : RunOnce(probes[p], width, height);
            if (run.WindowSize != size) {
                std::fprintf(stderr, "%s showed a %s window, not %s\n", probes[p], run.WindowSize.c_str(),
                             size.c_str());
                return 1;
            }
            series[p].Wall.push_back(run.WallMs);
            series[p].Cpu.push_back(run.CpuMs);
            series[p].Rss.push_back(run.PeakRssMiB);
        }

    std::printf("platform %s, %d runs each, windows of %s px; median [quartiles], then ratio to the bare window\n",
                platform ? platform : "(default)", runs, size.c_str());
    std::printf("%-21s %28s", "", "Kickora");
    if (probes.size() > 2) std::printf(" %28s", "text floor");
    std::printf(" %28s %7s", "bare window", "Kickora");
    if (probes.size() > 2) std::printf(" %7s", "floor");
    std::printf("\n");
    PrintRow("wall to first paint", series, &TSeries::Wall, "ms");
    PrintRow("CPU time", series, &TSeries::Cpu, "ms");
    PrintRow("peak resident memory", series, &TSeries::Rss, "MiB");
    return 0;
}
