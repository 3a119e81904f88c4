// A full read and a full write of the radio's memory through a pseudo-terminal, with the test
// radio sending at the real line speed, through the program's serial port and Qt timers.
// Reports the measured time beside the time the bytes exchanged need on the wire, and beside
// that time plus the protocol's own waits.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <vector>

#include "clone/indCloneMan.h"
#include "platform/ui/QtTimerBackend.h"
#include "support/CloneRig.h"
#include "support/MapComPortOverrides.h"
#include "support/MessageCapture.h"
#include "support/PtyRadioLink.h"
#include "support/TestOverlay.h"

namespace {

const AddressRange WholeRadio[] = {{0x0000, 0x7D7F}};
const AddressRange WriteRange[] = {{0x0200, 0x7D7F}};

// The waits every operation makes on a cable without echo: three speed changes of the set-up
// script (300 ms, then 100 ms of settling each), the opening at the clone speed (100 ms) and an
// echo probe that hears nothing back (a rest and two windows of 100 ms).
constexpr double ProtocolWaitS = 3 * (0.3 + 0.1) + 0.1 + 3 * 0.1;

void Transfer(benchmark::State& state, bool write)
{
    const bool highSpeed = state.range(0) != 0;
    ScopedLanguage language;
    MessageCapture messages;
    QtTimerBackend backend;
    for (auto _ : state) {
        TestRadio radio;
        radio.FillPattern(0x29);
        PtyRadioLink link(radio, true);
        MapComPortOverrides overrides({{1, link.Path()}});
        CloneLinkSettings settings{1, highSpeed, ""};
        indCloneMan manager([&] { return link.MakePort(overrides); },
                            [&] { return settings; });
        manager.SetModel(0x5064, 0);
        manager.SetImageSize(cmcEeprom::ImageSize);
        manager.SetReadHook([](dst_CDrv_Result&) {});
        int code = -1;
        const auto done = [&code](dst_CDrv_Result& result) { code = result.result; };

        const auto start = std::chrono::steady_clock::now();
        if (write) {
            cmcEeprom image;
            image.Resize(cmcEeprom::ImageSize);
            const std::vector<uint8_t> bytes = ImagePattern(TestRadio::MemorySize, 0x52);
            image.WriteBlock(0, bytes.data(), TestRadio::MemorySize);
            manager.Write(image, WriteRange, done);
        } else {
            manager.Read(WholeRadio, done);
        }
        QDeadlineTimer deadline(600000);
        QTimer wake; // the loop looks at the deadline even when nothing else happens
        wake.start(50);
        while (manager.IsBusy() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double measured =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(measured);
        if (code != clonecode::Success) {
            std::printf("%s failed with code %d\n", write ? "write" : "read", code);
            state.SkipWithError("the transfer failed");
            break;
        }
        const double wire = link.WireSeconds();
        state.counters["measured_s"] = measured;
        state.counters["wire_s"] = wire;
        state.counters["overhead"] = measured / wire;
        state.counters["overhead_with_waits"] = measured / (wire + ProtocolWaitS);
        state.counters["bytes_to_radio"] = static_cast<double>(link.BytesFromPc());
        state.counters["bytes_from_radio"] = static_cast<double>(link.BytesToPc());
        std::printf("%s at %s: measured %.2f s, wire time %.2f s (%.2fx), with the waits %.2f s "
                    "(%.3fx)\n",
                    write ? "write" : "read", highSpeed ? "38400" : "9600", measured, wire,
                    measured / wire, wire + ProtocolWaitS, measured / (wire + ProtocolWaitS));
    }
}

void BM_CloneRead(benchmark::State& state)
{
    Transfer(state, false);
}

void BM_CloneWrite(benchmark::State& state)
{
    Transfer(state, true);
}

BENCHMARK(BM_CloneRead)->Arg(1)->Arg(0)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_CloneWrite)->Arg(1)->Arg(0)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
