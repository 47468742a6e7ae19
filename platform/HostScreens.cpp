/*
 * Opens the host's screens and services through HostApi, mostly with log lines around or before
 * the call. The store screens first run the builder held in s_buildStoreList, so
 * setStoreListBuilder has to be called earlier for the list to be rebuilt.
 */
#include "platform/HostScreens.h"

#include "engine/services/Platform.h"

namespace Zem {

namespace {

void (*s_buildStoreList)() = nullptr;

// A host call between its two log lines.
template <typename Call>
void logged(const char* name, Call call) {
    logString(name);
    call();
    // Written only once the call has returned, so a name in the log without its "end" line marks a
    // call that did not come back.
    logString(createStringFromFormat("end %s", name).c_str());
}

// A log line, then the host call.
void said(const char* line, void (*call)()) {
    // A plain function pointer fits only host methods without arguments or result, so
    // submitResult, which has six arguments, writes its log line itself.
    logString(line);
    call();
}

}  // namespace

void setStoreListBuilder(void (*build)()) { s_buildStoreList = build; }

void presentStoreUI(int tab, void*) {
    logged("presentStoreUI", [tab] {
        // With no builder set the rebuild is skipped and the store still opens.
        if (s_buildStoreList) s_buildStoreList();
        HostApi::startStoreView(tab);
    });
}

void presentStoreUIByItemId(int item) {
    logged("presentStoreUI", [item] {
        if (s_buildStoreList) s_buildStoreList();
        HostApi::startStoreViewWithItemId(item);
    });
}

void presentPlayerEditUI(int view) {
    logged("presentPlayerEditUI", [view] { HostApi::startPlayerView(view); });
}

void presentStartUI() { logged("presentStartUI", HostApi::startFirstView); }
void getRemoteCoin() { HostApi::getRemoteCoin(); }
void qqInvite() { logged("qqInvite", HostApi::qqInvite); }
void omWeixin() { logged("omWeixin", HostApi::omWeixin); }
void getWXReward() { logged("getWXReward", HostApi::getWXReward); }
void showExit() { HostApi::showExitAlert(); }

void exitGame() { said("ExitGame", HostApi::exitGame); }
void onCMCCMoreGame() { said("ExitGame", HostApi::onCMCCMoreGame); }
void enter91BBS() { said("enter91BBS", HostApi::enter91BBS); }
void feedback91() { said("feedback91", HostApi::feedback91); }
// Spelled Toolbar here but ToolBar in HostApi and in the host's method name.
void show91Toolbar() { said("show91Toolbar", HostApi::show91ToolBar); }
void hide91Toolbar() { said("hide91Toolbar", HostApi::hide91ToolBar); }
void show91Pause() { said("show91Pause", HostApi::show91Pause); }

void submitResult(int myValue, float myTime, bool myWon, int otherValue, float otherTime, bool otherWon) {
    logString("submitResult");
    HostApi::submit(myValue, myTime, myWon, otherValue, otherTime, otherWon);
}

}  // namespace Zem
