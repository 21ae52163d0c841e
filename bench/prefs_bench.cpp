// Preference-store commits: the end-of-frame transaction for a frame that changed 1,000 keys and for one that
// changed a single key. The store lives on the real disk, in WAL mode with synchronous=NORMAL as in the game.
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

class StoreFixture {
public:
    explicit StoreFixture(int keys) {
        m_Dir = fs::temp_directory_path() / ("quarrix-prefs-bench-" + std::to_string(::getpid()));
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir);
        engine::Log::SetConsoleEcho(false);
        PlayerPrefs::Open((m_Dir / "prefs.sqlite").string());
        for (int i = 0; i < keys; ++i)
            m_Keys.push_back("Bench_" + std::to_string(i) + (i % 3 == 0 ? "Currency" : "__level"));
        // The keys already exist, as in a running game: commits update rows.
        Write(0);
        PlayerPrefs::Commit();
    }
    ~StoreFixture() {
        PlayerPrefs::Close();
        fs::remove_all(m_Dir);
    }
    // A mix of the three types, every value different from the last write.
    void Write(long round) {
        for (std::size_t i = 0; i < m_Keys.size(); ++i) {
            const auto v = static_cast<int>(round * 7 + static_cast<long>(i));
            switch (i % 3) {
            case 0:
                PlayerPrefs::SetFloat(m_Keys[i], static_cast<float>(v) * 0.5f);
                break;
            case 1:
                PlayerPrefs::SetInt(m_Keys[i], v);
                break;
            default:
                PlayerPrefs::SetString(m_Keys[i], "value " + std::to_string(v));
                break;
            }
        }
    }

private:
    fs::path m_Dir;
    std::vector<std::string> m_Keys;
};

void BM_FrameSetsAndCommits1000Keys(benchmark::State& state) {
    StoreFixture store(1000);
    long round = 1;
    for (auto _ : state) {
        store.Write(round++);
        if (!PlayerPrefs::Commit())
            state.SkipWithError("commit failed");
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameSetsAndCommits1000Keys)->Unit(benchmark::kMicrosecond);

void BM_CommitOf1000Keys(benchmark::State& state) {
    StoreFixture store(1000);
    long round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        store.Write(round++);
        state.ResumeTiming();
        if (!PlayerPrefs::Commit())
            state.SkipWithError("commit failed");
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_CommitOf1000Keys)->Unit(benchmark::kMicrosecond);

void BM_FrameCommitsOneKey(benchmark::State& state) {
    StoreFixture store(1000);
    int value = 0;
    for (auto _ : state) {
        PlayerPrefs::SetInt("Bench_1__level", ++value);
        if (!PlayerPrefs::Commit())
            state.SkipWithError("commit failed");
    }
}
BENCHMARK(BM_FrameCommitsOneKey)->Unit(benchmark::kMicrosecond);

// What a read costs: every game read goes to memory.
void BM_GetFloat(benchmark::State& state) {
    StoreFixture store(1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(PlayerPrefs::GetFloat("Bench_999Currency"));
}
BENCHMARK(BM_GetFloat);

} // namespace

BENCHMARK_MAIN();
