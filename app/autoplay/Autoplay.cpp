/*
 * Runs the day loop: one DayPlayer serves all days, so what it learns carries over, and each row
 * it fills goes to the DayReport until the days run out or a step fails.
 */
#include "app/autoplay/Autoplay.h"

#include <iostream>

#include "app/autoplay/DayPlayer.h"
#include "app/autoplay/DayReport.h"
#include "app/autoplay/Screen.h"

namespace autoplay {
int RunAutoplay(const AutoplayOptions& options, engine::ScriptRunner& automation, std::ostream& out,
                bool terminal) {
    Screen screen(automation);
    DayReport report(out, terminal, options.days, options.reportFile);
    DayPlayer player(screen, options.style, options.seed);
    screen.Frames(1);
    int status = 0;
    for (int day = 1; day <= options.days && status == 0; ++day) {
        DayRow row;
        row.day = day;
        if (!player.Play(row)) status = 1;
        // A day cut short is still added before the loop ends.
        if (!report.Add(row)) {
            std::cerr << "autoplay: cannot write the report " << options.reportFile << "\n";
            status = 1;
        }
    }
    report.Finish(player.startMoney(), NameOf(options.style));
    return status;
}

}  // namespace autoplay
