// SPDX-License-Identifier: GPL-3.0-or-later
// Replays a corpus through a harness without a fuzzing engine: every file
// named on the command line, or held in a folder named there, is one input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

void Esegui(const std::filesystem::path& file)
{
    std::ifstream flusso(file, std::ios::binary);
    const std::vector<char> byte{std::istreambuf_iterator<char>(flusso), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(byte.data()), byte.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    int eseguiti = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path percorso(argv[i]);
        if (std::filesystem::is_directory(percorso)) {
            for (const auto& voce : std::filesystem::directory_iterator(percorso))
                if (voce.is_regular_file()) {
                    Esegui(voce.path());
                    ++eseguiti;
                }
        } else {
            Esegui(percorso);
            ++eseguiti;
        }
    }
    std::printf("%d input eseguiti\n", eseguiti);
    return eseguiti > 0 ? 0 : 1;
}
