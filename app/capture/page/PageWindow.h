#pragma once

class QWidget;
class UserExperienceCollection;

// What the capture page needs of the window that holds it; the window implements it, so the page
// never includes the window.
class PageWindow {
public:
    virtual ~PageWindow() = default;

    virtual QWidget* widget() = 0;
    // The window's central widget, which the page lays itself into.
    virtual QWidget* centralArea() const = 0;
    virtual bool isStarting() const = 0;
    virtual bool isClosing() const = 0;
    // The usage-data collector; null without the user's consent.
    virtual UserExperienceCollection* getUec() const = 0;
    virtual void updateAppUpgardeBtnState() = 0;
};
