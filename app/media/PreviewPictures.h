#pragma once

#include <QRect>
#include <QString>

class KivMediaGraph;

// The one picture slot over the preview: warning icons, the copy-protection picture and the
// snapshot flash, drawn by the controller's current graph.
class PreviewPictures {
public:
    // graph and starting are the controller's, read at every call: no picture while a graph starts.
    PreviewPictures(KivMediaGraph* const& graph, const bool& starting);

    void showWarningIcon(bool show, const QString& icon, const QRect& area);
    void updateWarningIcon(const QRect& rect);
    bool showMacrovisionWarningIcon(const QString& file);
    bool hideMacrovisionWarningIcon();
    void createImageOnVideo(const QRect& rect, const QString& file, float opacity);
    void updateImageOnVideo(const QRect& rect, float opacity);
    void removeImageOnVideo();
    // The icon square centred in a source's area: the smaller side, at most 512.
    static QRect warningIconSquare(const QRect& area);

    // A new graph starts without a picture.
    void forget() { m_imageShown = false; }
    bool shown() const { return m_imageShown; }
    // Tests mark the slot as taken.
    void setShownForTest(bool shown) { m_imageShown = shown; }

private:
    bool imageSlotUsable(const char* function) const;
    bool drawPictureFile(const QString& file, const QRect& rect, double alpha);

    KivMediaGraph* const& m_graph;
    const bool& m_graphStarting;
    bool m_imageShown = false;
};
