#pragma once
// The main function of the widget benchmarks: the registered benchmarks inside a QApplication.
// `beforeExit` ends what the benchmarks kept between runs while the application still exists.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <functional>

inline int RunQtBenchmarks(int argc, char** argv, const std::function<void()>& beforeExit = {})
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (beforeExit)
        beforeExit();
    return 0;
}
