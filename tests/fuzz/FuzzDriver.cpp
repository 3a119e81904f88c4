// Deterministic stand-in for a coverage-guided fuzzer: feeds every file of the seed corpus,
// then seeded random mutations of the seeds (bit flips, byte changes, cuts, splices,
// insertions) and purely random inputs to LLVMFuzzerTestOneInput. Any crash or sanitizer
// report fails the run; the same seed always produces the same inputs.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Provided by the fuzz target linked with this driver. Its return value is ignored here.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

// Paths are sorted so the seed order, and with it every random choice, is the same on each run.
// The error_code overload makes a missing or unreadable folder give no seeds instead of throwing.
std::vector<Bytes> ReadCorpus(const std::string& dir)
{
    std::vector<Bytes> seeds;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return seeds;
}

Bytes Mutate(Bytes input, const std::vector<Bytes>& seeds, std::mt19937& rng)
{
    // pick(n) is uniform in [0, n-1]. For n == 0 it returns 0, so no distribution is built with n
    // - 1 wrapped around to the largest size_t.
    auto pick = [&](size_t n) { return n == 0 ? size_t{0} : std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    // Applies 1 to 4 mutations in a row to the same copy.
    const int steps = 1 + static_cast<int>(pick(4));
    for (int i = 0; i < steps; ++i) {
        switch (pick(6)) {
        case 0: // flip a bit
            if (!input.empty()) input[pick(input.size())] ^= static_cast<uint8_t>(1u << pick(8));
            break;
        case 1: // replace a byte, favouring the characters parsers care about
            if (!input.empty()) {
                static const uint8_t interesting[] = {'\n', '\r', '#', '\t', '0', '9', 'A', 'F', 'f',
                                                      '{', '}', '(', ')', '|', '%', '$', '@', 0, 0xFF};
                // Half the time one of the listed bytes, otherwise any byte value.
                input[pick(input.size())] = pick(2) ? interesting[pick(sizeof interesting)]
                                                    : static_cast<uint8_t>(pick(256));
            }
            break;
        case 2: // cut the tail
            // The new length is anywhere from 0 to the current size, so the input may become
            // empty.
            input.resize(pick(input.size() + 1));
            break;
        case 3: // erase a range
            if (!input.empty()) {
                size_t from = pick(input.size());
                // Removes 1 to 16 bytes, clamped to the end.
                input.erase(input.begin() + static_cast<long>(from),
                            input.begin() + static_cast<long>(std::min(input.size(), from + pick(16) + 1)));
            }
            break;
        case 4: // splice in part of another seed
            if (!seeds.empty()) {
                const Bytes& other = seeds[pick(seeds.size())];
                size_t from = pick(other.size() + 1);
                // `from` lies in 0..size and `len` in 0..size-from, so the copied range stays
                // inside `other`, and it may be empty.
                size_t len = pick(other.size() - from + 1);
                input.insert(input.begin() + static_cast<long>(pick(input.size() + 1)),
                             other.begin() + static_cast<long>(from),
                             other.begin() + static_cast<long>(from + len));
            }
            break;
        default: // duplicate a range
            if (!input.empty()) {
                size_t from = pick(input.size());
                size_t len = std::min(input.size() - from, pick(64) + 1);
                // Copied out first because inserting a vector's own range into itself can
                // reallocate and invalidate the source iterators.
                Bytes part(input.begin() + static_cast<long>(from), input.begin() + static_cast<long>(from + len));
                input.insert(input.begin() + static_cast<long>(pick(input.size() + 1)), part.begin(), part.end());
            }
            break;
        }
    }
    return input;
}

} // namespace

int main(int argc, char** argv)
{
    long runs = 10000;
    std::vector<Bytes> seeds;
    for (int i = 1; i < argc; ++i) {
        // atol returns 0 for text that isn't a number, and then only the seeds run.
        if (std::strncmp(argv[i], "--runs=", 7) == 0)
            runs = std::atol(argv[i] + 7);
        else {
            // Every other argument is a corpus folder, and several folders add up.
            auto more = ReadCorpus(argv[i]);
            seeds.insert(seeds.end(), more.begin(), more.end());
        }
    }
    // Each seed is fed once as it is, before any mutation.
    for (const Bytes& seed : seeds)
        LLVMFuzzerTestOneInput(seed.data(), seed.size());

    // A fixed seed, so the generated inputs repeat from run to run.
    std::mt19937 rng(20261212);
    for (long run = 0; run < runs; ++run) {
        Bytes input;
        // One run in 8, or every run when there are no seeds, feeds random bytes of length 0 to
        // 511 instead of a mutated seed.
        if (!seeds.empty() && run % 8 != 0) {
            input = Mutate(seeds[rng() % seeds.size()], seeds, rng);
        } else {
            input.resize(rng() % 512);
            for (auto& b : input) b = static_cast<uint8_t>(rng());
        }
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    // Reaching this line means no input stopped the process. The exit code is 0 whatever the
    // target returned.
    std::printf("%zu seeds and %ld generated inputs ran without a finding\n", seeds.size(), runs);
    return 0;
}
