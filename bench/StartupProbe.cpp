// Starts a program on the X display and watches it from outside, so the program needs no hook of its own: the time
// from the launch to its first top-level window being mapped (a MapNotify on the root window), the CPU time it took
// to settle (no thread ran for a quiet interval), and its resident memory once settled. Then it ends the program with
// SIGTERM, which runs none of the program's own code, and prints one line:
//   pid=4321 mapped_ms=12.345 cpu_ms=98.765 rss_kib=54321 hwm_kib=55555
//   StartupProbe [--quiet-ms N] [--timeout-ms N] -- program [arguments...]
// Times come from CLOCK_MONOTONIC; the map is seen when the X server reports it, within tens of microseconds.
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Options
{
    int QuietMs = 300;
    int TimeoutMs = 30000;
    char **Command = nullptr;
};

[[noreturn]] void Fail(const std::string &message)
{
    std::fprintf(stderr, "StartupProbe: %s\n", message.c_str());
    std::exit(2);
}

Options ReadOptions(int argc, char **argv)
{
    Options options;
    int at = 1;
    for (; at < argc && std::string_view(argv[at]) != "--"; ++at) {
        const std::string_view name = argv[at];
        if (at + 1 >= argc)
            Fail("missing value after " + std::string(name));
        const int value = std::atoi(argv[++at]);
        if (name == "--quiet-ms")
            options.QuietMs = value;
        else if (name == "--timeout-ms")
            options.TimeoutMs = value;
        else
            Fail("unknown option " + std::string(name));
    }
    if (at + 1 >= argc)
        Fail("usage: StartupProbe [--quiet-ms N] [--timeout-ms N] -- program [arguments...]");
    options.Command = argv + at + 1;
    return options;
}

double MillisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The CPU time of every thread of the process, in nanoseconds: the first field of each thread's schedstat. Threads
// that ended take their time with them, which does no harm where only a change of the figure counts.
std::uint64_t CpuNanoseconds(pid_t pid)
{
    std::uint64_t total = 0;
    std::error_code error;
    for (const auto &task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        std::uint64_t onCpu = 0;
        if (schedstat >> onCpu)
            total += onCpu;
    }
    return total;
}

// A "Name:   1234 kB" line of /proc/PID/status, in KiB.
long StatusKib(pid_t pid, std::string_view name)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':')
            return std::atol(line.c_str() + name.size() + 1);
    }
    return -1;
}

bool Exited(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

// Waits for the first top-level window to be mapped; the root window reports every map of its children.
std::optional<Clock::time_point> WaitForMap(xcb_connection_t *connection, pid_t pid, Clock::time_point deadline)
{
    const int fd = xcb_get_file_descriptor(connection);
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect;
            std::free(event);
            if (mapped)
                return Clock::now();
        }
        if (xcb_connection_has_error(connection))
            Fail("lost the X connection");
        if (Exited(pid))
            Fail("the program ended before it showed a window");
        pollfd readable{fd, POLLIN, 0};
        poll(&readable, 1, 50);
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    const Options options = ReadOptions(argc, argv);

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        Fail("cannot open the X display (DISPLAY unset?)");
    // Kept from the program, which must start as it would from a desktop.
    fcntl(xcb_get_file_descriptor(connection), F_SETFD, FD_CLOEXEC);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the server has taken the mask before the program starts.
    if (xcb_generic_error_t *error = xcb_request_check(
            connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(error);
        Fail("cannot watch the root window");
    }

    pid_t pid = 0;
    const Clock::time_point launched = Clock::now();
    if (const int error = posix_spawnp(&pid, options.Command[0], nullptr, nullptr, options.Command, environ))
        Fail(std::string("cannot start ") + options.Command[0] + ": " + std::strerror(error));

    const Clock::time_point deadline = launched + std::chrono::milliseconds(options.TimeoutMs);
    const std::optional<Clock::time_point> mapped = WaitForMap(connection, pid, deadline);
    if (!mapped) {
        kill(pid, SIGKILL);
        Fail("no window within the time allowed");
    }

    // Settled: no thread has run for a whole quiet interval, so the first frame is drawn and nothing is pending.
    std::uint64_t cpu = CpuNanoseconds(pid);
    Clock::time_point quietSince = Clock::now();
    while (Clock::now() - quietSince < std::chrono::milliseconds(options.QuietMs)) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            Fail("the program never settled");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::uint64_t now = CpuNanoseconds(pid);
        if (now != cpu) {
            cpu = now;
            quietSince = Clock::now();
        }
    }
    if (Exited(pid))
        Fail("the program ended before it settled");
    const long rss = StatusKib(pid, "VmRSS");
    const long hwm = StatusKib(pid, "VmHWM");

    kill(pid, SIGTERM);
    // The child's CPU time as the kernel sums it over every thread, those that have ended included.
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const double cpuMs =
        (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    xcb_disconnect(connection);

    std::printf("pid=%d mapped_ms=%.3f cpu_ms=%.3f rss_kib=%ld hwm_kib=%ld\n", static_cast<int>(pid),
                MillisecondsBetween(launched, *mapped), cpuMs, rss, hwm);
    return 0;
}
