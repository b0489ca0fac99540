#include "settings/DialogProfileDelete.h"

#include "settings/QualityProfileTargets.h"

#include <QLabel>
#include <QPushButton>

namespace {

QLabel* profileDeleteLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& style)
{
    auto* out = new QLabel(parent);
    out->setObjectName(QLatin1String(name));
    out->setGeometry(geometry);
    out->setStyleSheet(style);
    return out;
}

QPushButton* profileDeleteButton(QWidget* parent, const char* name, const QString& text, int x)
{
    auto* out = new QPushButton(text, parent);
    out->setObjectName(QLatin1String(name));
    out->setGeometry(x, 128, 100, 28);
    out->setFocusPolicy(Qt::NoFocus);
    return out;
}

} // namespace

DialogProfileDelete::DialogProfileDelete(QWidget* parent)
    : KivDialog(parent)
{
    setObjectName(QStringLiteral("DialogProfileDelete"));
    setFixedSize(526, 171);
    setStyleSheet(QStringLiteral("QDialog{background-color:#151515;} QLabel{color:#a1a1a1;}"));
    profileDeleteLabel(this, "labelTitlebar", QRect(0, 0, 526, 34), QStringLiteral("background-color:#1c1c1c;"));
    profileDeleteLabel(this, "textTitle", QRect(16, 0, 400, 34), QStringLiteral("color:#ffffff;"))->setText(tr("LAB_DELETE_PROFILE"));
    profileDeleteLabel(this, "labelSplitLine_1", QRect(0, 34, 526, 1), QStringLiteral("background-color:#3a3a3a;"));
    profileDeleteLabel(this, "labelContent", QRect(0, 35, 526, 136), QStringLiteral("background-color:#292929;"));
    auto* icon = new QWidget(this);
    icon->setObjectName(QStringLiteral("widgetIcon"));
    icon->setGeometry(24, 56, 40, 40);
    icon->setStyleSheet(QStringLiteral("background-image:url(:/images/component_pic_warning.png);"));
    textWarningMessage = profileDeleteLabel(this, "textWarningMessage", QRect(80, 50, 420, 56), QString());
    textWarningMessage->setWordWrap(true);
    textWarningMessage->setText(tr("LAB_SURETO_DELETE_PROFILE"));
    profileDeleteLabel(this, "labelSplitLine_2", QRect(0, 116, 526, 1), QStringLiteral("background-color:#3a3a3a;"));
    auto* cancel = profileDeleteButton(this, "btnCancel", tr("LAB_CANCEL"), 296);
    auto* remove = profileDeleteButton(this, "btnDelete", tr("LAB_DELETE_CONFIRM"), 406);
    auto* handle = new QWidget(this);
    handle->setObjectName(QStringLiteral("widget"));
    handle->setGeometry(0, 0, 526, 34);
    mTitleBar = handle;
    connect(remove, &QPushButton::clicked, this, &DialogProfileDelete::on_btnDelete_clicked);
    connect(cancel, &QPushButton::clicked, this, &DialogProfileDelete::on_btnCancel_clicked);
}

DialogProfileDelete::~DialogProfileDelete() = default;

// The name replaces the question's marker once: a name holding "%1" is shown as it is.
void DialogProfileDelete::prepare(ProfileDeleteTarget* page, int kind, const QString& name)
{
    mPage = page;
    mKind = kind;
    QString question = tr("LAB_SURETO_DELETE_PROFILE");
    // A language without this text must still name what goes.
    if (!question.contains(QLatin1String("%1")))
        question += QStringLiteral(" \"%1\"");
    textWarningMessage->setText(question.arg(name));
}

void DialogProfileDelete::setDeleteVideoCategory(ProfileDeleteTarget* page, QString name)
{
    prepare(page, VideoCategory, name);
}

void DialogProfileDelete::setDeleteRecordQuality(ProfileDeleteTarget* page, QString name)
{
    prepare(page, RecordQuality, name);
}

void DialogProfileDelete::setDeleteStreamingQuality(ProfileDeleteTarget* page, QString name)
{
    prepare(page, StreamingQuality, name);
}

void DialogProfileDelete::on_btnDelete_clicked()
{
    if (mPage && mKind == StreamingQuality)
        mPage->removeCurrentStreamingQuality();
    else if (mPage && mKind == RecordQuality)
        mPage->removeCurrentRecordQuality();
    else if (mPage && mKind == VideoCategory)
        mPage->removeCurrentVideoCategory();
    close();
}

void DialogProfileDelete::on_btnCancel_clicked()
{
    close();
}
