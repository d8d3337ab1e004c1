// Starts a program on the X display and watches it from outside, so the program needs no hook of its own: the time
// from the launch to its first top-level window being mapped (a MapNotify on the root window), the time to the last
// change of the screen before it settled (a DamageNotify on the root window: the first frame drawn whole), the CPU
// time it took to settle (no thread ran for a quiet interval), and its resident memory once settled. Then it ends the
// program with SIGTERM, which runs none of the program's own code, and prints one line:
//   pid=4321 mapped_ms=12.345 drawn_ms=23.456 cpu_ms=98.765 rss_kib=54321 hwm_kib=55555
//   StartupProbe [--quiet-ms N] [--timeout-ms N] -- program [arguments...]
// Times come from CLOCK_MONOTONIC, taken as the X server's events arrive, within tens of microseconds.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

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
// The time of something not seen yet: the monotonic clock starts long before any program does.
constexpr Clock::time_point Never{};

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

// What the X server tells of the screen: the root window reports every map of a top-level window and, through a
// damage object, every change of its pixels.
class TScreenWatch
{
public:
    TScreenWatch()
    {
        Connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(Connection))
            Fail("cannot open the X display (DISPLAY unset?)");
        // Kept from the program, which must start as it would from a desktop.
        fcntl(xcb_get_file_descriptor(Connection), F_SETFD, FD_CLOEXEC);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data->root;

        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(Connection, &xcb_damage_id);
        if (!damage || !damage->present)
            Fail("the X server has no DAMAGE extension");
        DamageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            Connection, xcb_damage_query_version(Connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        Check(xcb_damage_create_checked(Connection, xcb_generate_id(Connection), root,
                                        XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES));
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        Check(xcb_change_window_attributes_checked(Connection, root, XCB_CW_EVENT_MASK, &mask));
    }

    ~TScreenWatch() { xcb_disconnect(Connection); }

    // Waits up to the given time for the server's events and notes when they came.
    void Watch(int milliseconds)
    {
        pollfd readable{xcb_get_file_descriptor(Connection), POLLIN, 0};
        poll(&readable, 1, milliseconds);
        while (xcb_generic_event_t *event = xcb_poll_for_event(Connection)) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY && Mapped == Never &&
                !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect)
                Mapped = Clock::now();
            else if (type == DamageNotify)
                Drawn = Clock::now();
            std::free(event);
        }
        if (xcb_connection_has_error(Connection))
            Fail("lost the X connection");
    }

    Clock::time_point Mapped = Never;
    Clock::time_point Drawn = Never;

private:
    // Checked, so the server has taken each request before the program starts.
    void Check(xcb_void_cookie_t cookie)
    {
        if (xcb_generic_error_t *error = xcb_request_check(Connection, cookie)) {
            std::free(error);
            Fail("cannot watch the root window");
        }
    }

    xcb_connection_t *Connection = nullptr;
    uint8_t DamageNotify = 0;
};

} // namespace

int main(int argc, char **argv)
{
    const Options options = ReadOptions(argc, argv);
    TScreenWatch screen;

    pid_t pid = 0;
    const Clock::time_point launched = Clock::now();
    if (const int error = posix_spawnp(&pid, options.Command[0], nullptr, nullptr, options.Command, environ))
        Fail(std::string("cannot start ") + options.Command[0] + ": " + std::strerror(error));
    const Clock::time_point deadline = launched + std::chrono::milliseconds(options.TimeoutMs);
    const auto giveUp = [&](const std::string &why) {
        kill(pid, SIGKILL);
        Fail(why);
    };

    while (screen.Mapped == Never) {
        if (Clock::now() > deadline)
            giveUp("no window within the time allowed");
        if (Exited(pid))
            Fail("the program ended before it showed a window");
        screen.Watch(50);
    }

    // Settled: something is drawn, and neither has a thread run nor has the screen changed for a whole quiet
    // interval, so the first frame is complete and nothing is pending. A program that waits for a reply (from the
    // X server, from D-Bus) runs no thread either, hence the drawing too.
    std::uint64_t cpu = CpuNanoseconds(pid);
    Clock::time_point drawn = screen.Drawn;
    Clock::time_point quietSince = Clock::now();
    while (screen.Drawn == Never || Clock::now() - quietSince < std::chrono::milliseconds(options.QuietMs)) {
        if (Clock::now() > deadline)
            giveUp(screen.Drawn == Never ? "the program drew nothing" : "the program never settled");
        if (Exited(pid))
            Fail("the program ended before it settled");
        screen.Watch(10);
        const std::uint64_t now = CpuNanoseconds(pid);
        if (now != cpu || screen.Drawn != drawn) {
            cpu = now;
            drawn = screen.Drawn;
            quietSince = Clock::now();
        }
    }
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

    std::printf("pid=%d mapped_ms=%.3f drawn_ms=%.3f cpu_ms=%.3f rss_kib=%ld hwm_kib=%ld\n", static_cast<int>(pid),
                MillisecondsBetween(launched, screen.Mapped), MillisecondsBetween(launched, screen.Drawn), cpuMs, rss,
                hwm);
    return 0;
}
