#pragma once

#include "capture/CaptureSceneTestAccess.h"
#include "capture/page/MainPage.h"
#include "support/WhenShown.h"

#include <QApplication>
#include <QList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// The capture page with the widgets the source operations use, recording what the source dialogs
// hand it: each edit, and each add, which it answers as told.
class SourcesTestPage : public MainPage {
public:
    SourcesTestPage();

    void editAVSource(AVSource& source) override
    {
        if (!recordEdits)
            return MainPage::editAVSource(source);
        edits.append(source);
    }
    bool addAVSourceToMultipleMode(AVSource source) override
    {
        adds.append(source);
        return acceptAdds;
    }

    // The scene, as the page holds it, and its rows rebuilt from it.
    void setSources(const QList<AVSource>& sources);
    QList<AVSource>& sources() { return CaptureSceneTestAccess::records(scene()); }
    QWidget* root() const { return m_root.get(); }
    template <typename T>
    T* widget(const char* name) const
    {
        return m_root->findChild<T*>(QLatin1String(name));
    }
    void selectRow(int row);

    QList<AVSource> edits;
    QList<AVSource> adds;
    bool acceptAdds = true;
    bool recordEdits = true;

private:
    std::unique_ptr<QWidget> m_root;
};

// A record of a kind with an engine id and a z-order.
AVSource makeSource(int type, int id, int zOrder, const QString& title);

template <typename T>
void whenModal(std::function<void(T*)> act)
{
    WhenShown::modal<T>(std::move(act));
}

