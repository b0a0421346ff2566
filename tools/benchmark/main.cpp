/*
 * Runs the benchmarks, or, given `--probe` or `--idle` with two more arguments, serves as the
 * process for a single measurement.
 */
#include "platform/desktop/ui/GameWindow.h"
#include "tools/benchmark/Measure.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    desktop::GameWindow::prepare(true);
    // Qt sees only the program's name. It keeps a reference to the count, which must outlive
    // `application`.
    int noArguments = 1;
    const QGuiApplication application(noArguments, argv);
    if (argc == 4 && argv[1] == std::string_view("--probe"))
        return Measure::probe(argv[2], argv[3]);
    if (argc == 4 && argv[1] == std::string_view("--idle"))
        return Measure::idle(std::stoi(argv[2]), argv[3]);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
