// A child process that writes the store every frame is killed at random moments; the store must come back intact
// with everything committed before the last completed frame.
#include "EngineTest.h"

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/prefs/PlayerPrefs.h"

#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// Different cycle lengths leave keys of very different age in the store: after frame 100, integer
// slot 37 was last written in frame 37, string slot 4 in frame 100.
constexpr int kIntKeys = 64;
constexpr int kFloatKeys = 16;
constexpr int kStringKeys = 8;

std::string IntKey(int i) {
    return "int_" + std::to_string(i);
}
std::string FloatKey(int i) {
    return "float_" + std::to_string(i);
}
std::string StringKey(int i) {
    return "text_" + std::to_string(i);
}
// The tail of 0 to 199 dots changes the value's length from frame to frame; frame 450 gets 50
// dots.
std::string Text(int frame) {
    return "frame " + std::to_string(frame) + std::string(static_cast<std::size_t>(frame % 200), '.');
}

// Frame f writes the frame counter, one of each rotating key, and replaces "only_<f-1>" by "only_<f>".
void WriteFrame(int f) {
    PlayerPrefs::SetInt("frame", f);
    PlayerPrefs::SetInt(IntKey(f % kIntKeys), f);
    PlayerPrefs::SetFloat(FloatKey(f % kFloatKeys), static_cast<float>(f) * 0.1f);
    PlayerPrefs::SetString(StringKey(f % kStringKeys), Text(f));
    // Deleting one key and adding the next belong to one frame, so a frame committed by halves
    // would show up as a wrong set of "only_" keys.
    PlayerPrefs::DeleteKey("only_" + std::to_string(f - 1));
    PlayerPrefs::SetInt("only_" + std::to_string(f), f);
}

// The latest frame in 1..last that wrote slot `slot` of `count`, or 0 when none did.
int LastWriter(int last, int slot, int count) {
    if (last < 1)
        return 0;
    // Steps back from last to the nearest frame with frame % count == slot. For last 70, slot 10,
    // count 64 the distance is 60 and the result 10. For last 5 the remainder is -5, adding 64
    // makes the distance 59, and the negative candidate becomes 0. The added count is needed
    // because % keeps the sign in C++.
    const int candidate = last - ((last - slot) % count + count) % count;
    return candidate >= 1 ? candidate : 0;
}

// Recomputes from the frame number alone what the store must hold, so no separate record of the
// writes is needed.
void ExpectStateOfFrame(int f) {
    EXPECT_EQ(PlayerPrefs::GetInt("frame"), f);
    for (int i = 0; i < kIntKeys; ++i) {
        const int writer = LastWriter(f, i, kIntKeys);
        EXPECT_EQ(PlayerPrefs::HasKey(IntKey(i)), writer != 0) << IntKey(i);
        if (writer) {
            EXPECT_EQ(PlayerPrefs::GetInt(IntKey(i)), writer) << IntKey(i);
        }
    }
    for (int i = 0; i < kFloatKeys; ++i) {
        const int writer = LastWriter(f, i, kFloatKeys);
        if (writer) {
            // Exact equality is intended: the expected value comes from the same expression
            // WriteFrame used.
            EXPECT_EQ(PlayerPrefs::GetFloat(FloatKey(i)), static_cast<float>(writer) * 0.1f) << FloatKey(i);
        }
    }
    for (int i = 0; i < kStringKeys; ++i) {
        const int writer = LastWriter(f, i, kStringKeys);
        if (writer) {
            EXPECT_EQ(PlayerPrefs::GetString(StringKey(i)), Text(writer)) << StringKey(i);
        }
    }
    if (f >= 1) {
        EXPECT_EQ(PlayerPrefs::GetInt("only_" + std::to_string(f)), f);
        EXPECT_FALSE(PlayerPrefs::HasKey("only_" + std::to_string(f - 1)));
    }
}

// Runs in the forked process and must not return, or the child would carry on with the parent's
// test loop. It leaves through _exit, which skips the exit handlers inherited from the parent.
[[noreturn]] void RunChild(const std::string& path, int reportFd) {
    PlayerPrefs::Open(path);
    int frame = PlayerPrefs::GetInt("frame");
    auto report = [reportFd](int value) {
        if (::write(reportFd, &value, sizeof value) != static_cast<ssize_t>(sizeof value))
            ::_exit(3);
    };
    // The first report goes out before any write and tells the parent which frame was found on
    // opening.
    report(frame);
    // Bounds the child's life in case the parent never kills it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        WriteFrame(++frame);
        engine::FrameLoop::Step(1.0f / 90.0f); // the real end-of-frame commit
        // Sent after the step, so a reported number stands for a frame whose commit has finished.
        report(frame);
    }
    ::_exit(0);
}

std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string verdict = "<cannot open>";
    // Without the create flag a missing file is an error, not a new empty database. Write access
    // lets SQLite recover a journal left by the killed process.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        else
            verdict = sqlite3_errmsg(db);
        // The text from the column dies with the statement, which is why verdict holds a copy by
        // now.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return verdict;
}

class PlayerPrefsKillTest : public engine::testing::EngineTest {};

TEST_F(PlayerPrefsKillTest, KilledWriterLosesAtMostTheFrameInFlight) {
    const fs::path dir = fs::path(engine::Application::engineDataPath()) / "prefs-kill";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "prefs.sqlite").string();
    // The child must not inherit an open connection to the file.
    PlayerPrefs::Close();

    // Printed with any failure, so the same sequence of waiting times can be used again.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> waitMicros(0, 40000);

    int previous = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            RunChild(path, fds[1]);
        }
        ::close(fds[1]);

        // Wait until the child has opened the store, then kill it after a random time.
        int last = -1;
        pollfd pfd{fds[0], POLLIN, 0};
        ASSERT_EQ(::poll(&pfd, 1, 10000), 1) << "the child never reported";
        ASSERT_EQ(::read(fds[0], &last, sizeof last), static_cast<ssize_t>(sizeof last));
        EXPECT_EQ(last, previous) << "the child did not see the state the last round left";
        std::this_thread::sleep_for(std::chrono::microseconds(waitMicros(random)));
        // SIGKILL cannot be caught, so the child gets no chance to flush or close anything.
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own with status " << status;
        // Every frame reported before the kill had finished its commit.
        int value = 0;
        // Drains the reports still in the pipe. The parent closed its own write end, so with the
        // child dead the read finally returns 0 and the loop ends.
        while (::read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value))
            last = value;
        ::close(fds[0]);

        // Checked before PlayerPrefs opens the file, so the verdict is about what the kill left
        // behind.
        ASSERT_EQ(IntegrityCheck(path), "ok");
        log.Clear();
        PlayerPrefs::Open(path);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
        EXPECT_TRUE(PlayerPrefs::isPersistent());
        const int stored = PlayerPrefs::GetInt("frame");
        // The frame in flight may have committed just before the kill, but not later ones.
        EXPECT_GE(stored, last);
        // If 57 was the last report, 57 or 58 may be stored: frame 58 can have committed without
        // being reported.
        EXPECT_LE(stored, last + 1);
        ExpectStateOfFrame(stored);
        PlayerPrefs::Close();
        previous = stored;
        // Later rounds build on this store, so going on after a failure would just repeat it.
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_GT(previous, 20) << "the children hardly wrote anything";
    fs::remove_all(dir);
}

} // namespace
