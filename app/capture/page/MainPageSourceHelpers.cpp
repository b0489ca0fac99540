// What the source operations share: the bounded wait for an engine report.
#include "capture/page/MainPage.h"

namespace {

constexpr int kHelperSourceWaitMs = 10000;

} // namespace

bool MainPage::waitForSourceStatus(bool checkGraph) { return m_graphWaits.waitForReport(m_waitingForSource, checkGraph, kHelperSourceWaitMs); }
