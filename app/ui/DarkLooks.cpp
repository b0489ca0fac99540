/*
 * Supplies dark style sheets for push buttons and menus, and puts the button sheet on those
 * buttons under a root that no sheet between button and root already addresses.
 */
#include "ui/DarkLooks.h"

#include <QPushButton>
#include <QWidget>

namespace {

// Whether a style sheet on the way from the button up to the root speaks of push buttons or of it.
bool styled(const QPushButton* button, const QWidget* root)
{
    const QString name = QLatin1Char('#') + button->objectName();
    for (const QWidget* level = button; level; level = level->parentWidget()) {
        const QString sheet = level->styleSheet();
        // The button's own sheet counts whatever it says, a parent's only if its text holds
        // QPushButton or the button's #name. Without the test for an empty name, a lone # would
        // match any colour such as #1D1D1D.
        if (!sheet.isEmpty() && (level == button || sheet.contains(QLatin1String("QPushButton"))
                                 || (!button->objectName().isEmpty() && sheet.contains(name))))
            return true;
        // The root's own sheet is still looked at, but nothing above it.
        if (level == root)
            break;
    }
    return false;
}

} // namespace

namespace DarkLooks {

QString buttonSheet()
{
    return QStringLiteral("QPushButton{color:#A1A1A1;background-color:#1D1D1D;border:1px solid #474747;border-radius:2px;}"
                          "QPushButton:hover:!pressed{background-color:#47391F;border-color:#ff9900;}"
                          "QPushButton:hover:pressed{background-color:#2A2A2A;border-color:black;}"
                          "QPushButton:disabled{color:#5E5E5E;background-color:#262626;border-color:#323232;}");
}

QString menuSheet()
{
    return QStringLiteral("QMenu{background-color:#1e1f1f;color:#a1a1a1;font-size:12pt;padding:3px;border:1px solid #474747;}"
                          "QMenu::item{background-color:transparent;padding:3px 24px;}"
                          "QMenu::item:selected{color:#ffaa00;border:1px solid #ffaa00;background-color:#1F1F1F;}"
                          "QMenu::item:disabled{color:#5E5E5E;}"
                          "QMenu::separator{height:2px;background-color:#474747;margin:5px;}");
}

void styleBareButtons(QWidget* root)
{
    // Nested buttons are found at every depth. A second call changes nothing on buttons styled
    // here, since their own sheet is no longer empty.
    for (QPushButton* button : root->findChildren<QPushButton*>()) {
        if (!styled(button, root))
            button->setStyleSheet(buttonSheet());
    }
}

} // namespace DarkLooks
