/*
 * Carries a type tag fixed at construction and leaves visibility and size to the subclass that
 * knows the target.
 */
#pragma once

#include <QSize>

// The preview target a graph draws into.
class KivGstRenderer {
public:
    enum TYPE {
        TYPE_QWIDGET = 0,
    };

    explicit KivGstRenderer(TYPE type) : mType(type) {}
    virtual ~KivGstRenderer() = default;
    virtual void setVisible(bool visible) = 0;
    virtual QSize getSize() = 0;

    TYPE getType() const { return mType; }

protected:
    TYPE mType;
};
