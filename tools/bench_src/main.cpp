#include <sys/resource.h>

#include "base/error.h"
#include "bench.h"
#include "cold_start.h"
#include "platform/preferences.h"

namespace fennick {
namespace {

constexpr double kMegabyte = 1e6;

constexpr std::pair<std::string_view, void (*)(Bench&)> kScenes[] = {
    {"startup", BenchStartup}, {"playroom", BenchPlayroom}, {"chase", BenchChase},     {"office", BenchOffice},
    {"house", BenchHouse},     {"trips", BenchTrips},       {"digging", BenchDigging}, {"promotion", BenchPromotion},
};

double PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / kMegabyte;
}

double FolderMegabytes(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return static_cast<double>(bytes) / kMegabyte;
}

bool Measure(const std::vector<std::string_view>& chosen) {
    for (const std::string_view name : chosen) {
        if (std::ranges::none_of(kScenes, [name](const auto& scene) { return scene.first == name; })) {
            throw Error("there is no scene '{}' to measure", name);
        }
    }
    Bench bench;
    for (const auto& [name, measure] : kScenes) {
        if (!chosen.empty() && std::ranges::count(chosen, name) == 0) continue;
        Preferences::DeleteAll();
        measure(bench);
    }
    bench.Report("peak_memory_mb", std::max(PeakMemoryMegabytes(), bench.earlierPeakMegabytes), 250);
    bench.Report("content_mb", FolderMegabytes(bench.options.contentFolder), 30);
    return !bench.overBudget && !Bench::HasFailure();
}

}  // namespace
}  // namespace fennick

int main(int argc, char** argv) {
    try {
        if (argc == 3 && argv[1] == std::string_view(fennick::ColdStart::kOption)) {
            fennick::ColdStart::RunFirstFrame(argv[2]);
            return 0;
        }
        return fennick::Measure({argv + 1, argv + argc}) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
