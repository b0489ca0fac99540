#pragma once

#include "capture/page/MainPage.h"

// Holds the capture page in the changing state for one operation of multiple mode and returns it
// to the state before, exactly once, on whichever path the operation leaves.
class ChangingStateScope {
public:
    explicit ChangingStateScope(MainPage* page, bool busyCursor = true)
        : m_page(page)
    {
        m_page->changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_CHANGING, busyCursor);
    }
    ~ChangingStateScope() { release(); }
    ChangingStateScope(const ChangingStateScope&) = delete;
    ChangingStateScope& operator=(const ChangingStateScope&) = delete;

    void release()
    {
        if (!m_page)
            return;
        MainPage* page = m_page;
        m_page = nullptr;
        page->changeState(PREVIEW_MODE_MULTIPLE, page->getLastUiState(), true);
    }

private:
    MainPage* m_page;
};
