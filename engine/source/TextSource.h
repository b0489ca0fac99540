#pragma once

#include "core/types/KivGstFrameRate.h"
#include "core/param/KivGstMarqueeParam.h"
#include "core/param/KivGstTextParam.h"
#include "source/Source.h"

#include <QList>
#include <QMutex>

class ElementDescriptor;

// Text drawn by GStreamer's text overlay on a transparent picture of the source's placement
// size. In marquee mode the graph calls move once per output frame and the text crosses the
// area at the marquee speed, leaves it completely and enters again.
class TextSource : public Source {
public:
    TextSource(int id, bool marquee, KivGstFrameRate frameRate, bool isMultipleOutput,
               bool isDecodeSource);
    ~TextSource() override;

    void setTextParam(const KivGstTextParam& param);
    KivGstTextParam getTextParam();
    // A negative speed is refused and the old settings stay.
    bool setMarqueeParam(const KivGstMarqueeParam& param);
    KivGstMarqueeParam getMarqueeParam();
    bool isMarqueeMode() const { return mMarquee; }
    // One scrolling step at the graph's output frame rate.
    void move(KivGstFrameRate& frameRate);

    void updateFontDesc(const KivGstTextParam& param);
    void updateText(const QString& text);
    void updateTextColor(unsigned int color);
    void updateOutline(bool outline, unsigned int color);
    void updateHorizontalAlignment(KivGstTextParam::HORIZONTAL_ALIGNMENT alignment);
    void updateVerticalAlignment(KivGstTextParam::VERTICAL_ALIGNMENT alignment);
    void setDisplaySize(int width, int height);
    void setTextPosition(int x, int y);

    bool removeGraph(GstElement* pipeline) override;

    // The font description that the overlay gets for these settings.
    static QString fontDescription(const KivGstTextParam& param);

protected:
    bool onCreateGraph(GstElement** out) override;
    bool onDecodeSource(GstElement* input) override;

private:
    QList<ElementDescriptor> chainDescription(int width, int height) const;
    void applyAllSettings();
    QSize displaySize();

    GstElement* mTextOverlay = nullptr;
    bool mMarquee;
    KivGstFrameRate mFrameRate;
    KivGstTextParam mTextParam;
    // Guards the marquee settings, which the streaming thread reads at every step.
    QMutex mMarqueeLock;
    KivGstMarqueeParam mMarqueeParam;
    quint32 mStep = 0;
};
