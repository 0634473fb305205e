// Runs a fuzz target once on each of its seeds, without libFuzzer: the
// test suite of a build checks every seed through the code as that build
// compiled it (assertions on in the checked builds).
//
//   fuzz_<name>_seeds FOLDER...

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> seeds;
    for (int i = 1; i < argc; ++i) {
        for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
            if (entry.is_regular_file()) seeds.push_back(entry.path());
        }
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "no seeds given\n");
        return 1;
    }
    // Read before the target moves into its own work folder.
    std::sort(seeds.begin(), seeds.end());
    std::vector<std::string> inputs;
    for (const std::filesystem::path& seed : seeds) {
        std::ifstream in(seed, std::ios::binary);
        inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            std::fprintf(stderr, "cannot read %s\n", seed.c_str());
            return 1;
        }
    }
    LLVMFuzzerInitialize(&argc, &argv);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        std::printf("%s\n", seeds[i].filename().c_str());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inputs[i].data()),
                               inputs[i].size());
    }
    std::printf("%zu seeds run\n", inputs.size());
    return 0;
}
