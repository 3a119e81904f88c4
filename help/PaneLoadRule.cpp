/*
 * Decides per load request whether the help pane reloads, and records the page and help file it
 * last loaded so that repeated requests for the same page in a docked pane do nothing.
 */
#include "help/PaneLoadRule.h"

bool PaneLoadRule::Request(HelpState& state, const std::string& helpFile, bool printing, bool docked,
                           bool channelWindowActive)
{
    // The skip returns before the docked state is recorded, so the swallowed request leaves every
    // other field unchanged.
    if (state.skipNextLoad) {
        state.skipNextLoad = false;
        return false;
    }
    // Docked state is recorded at every request, loading or not, so a pane that was floating at
    // the previous request always loads.
    const bool load = !printing && (!dockedAtLastLoad_ || state.currentPage != shown_ || helpFile != shownFile_);
    if (load) {
        shown_ = state.currentPage;
        shownFile_ = helpFile;
        if (!channelWindowActive)
            state.mainWindowPage = state.currentPage;
    }
    dockedAtLastLoad_ = docked;
    return load;
}

void PaneLoadRule::Shown(HelpState& state, const std::string& page)
{
    shown_ = page;
    state.currentPage = page;
}
