/*
 * Runs the table as one loop on the calling thread: wait until a frame is due or a click comes,
 * then paint and publish, until a signal asks for the end. HTTP requests are answered on the
 * server's own threads meanwhile.
 */
#include "practice/web/serve_app.h"

#include <cstdio>

#include "platform/steady_clock.h"
#include "practice/table_watch.h"
#include "practice/web/table_server.h"

namespace dw::practice {

int RunPracticeServer(const TableOptions& options, const std::filesystem::path& refereeFile,
                      int port) {
    HandleEndSignals();
    SteadyClock wallClock;
    TableServer server(wallClock, options);
    TableWatch watch(refereeFile);
    const TableServer::TallyChanged tallyChanged = [&watch](const RefereeTally& tally,
                                                            const Referee& referee) {
        watch.TallyChanged(tally, referee);
    };
    // The first frame and the referee file are there before the address is.
    server.NextFrame(tallyChanged);

    const int bound = server.Start(port);
    // Returns before Finish, so no tally is printed.
    if (bound == 0) {
        std::fprintf(stderr, "daubwise-practice: cannot serve on 127.0.0.1 port %d\n", port);
        return 2;
    }
    std::printf("daubwise-practice: the practice table is at http://127.0.0.1:%d/\n", bound);
    // Flushed because a piped stdout would hold the address back.
    std::fflush(stdout);

    while (!EndRequested()) {
        server.WaitForFrameDue();
        server.NextFrame(tallyChanged);
    }
    server.Stop();
    return watch.Finish(server.Tally());
}

}  // namespace dw::practice
