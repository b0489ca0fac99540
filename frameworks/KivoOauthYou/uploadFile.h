#pragma once

#include <QString>

// The description of one video upload.
class uploadFile {
public:
    uploadFile() = default;
    uploadFile(const QString& filename, const QString& title, const QString& description, const QString& category,
               const QString& keywords, const QString& priacy)
        : mFilename(filename), mTitle(title), mDescription(description), mCategory(category), mKeywords(keywords)
        , mPriacy(priacy)
    {
    }

    QString filename() const { return mFilename; }
    void setFilename(const QString& value) { mFilename = value; }
    QString title() const { return mTitle; }
    void setTitle(const QString& value) { mTitle = value; }
    QString description() const { return mDescription; }
    void setDescription(const QString& value) { mDescription = value; }
    QString category() const { return mCategory; }
    void setCategory(const QString& value) { mCategory = value; }
    QString keywords() const { return mKeywords; }
    void setKeywords(const QString& value) { mKeywords = value; }
    QString priacy() const { return mPriacy; }
    void setPriacy(const QString& value) { mPriacy = value; }

private:
    QString mFilename;
    QString mTitle;
    QString mDescription;
    QString mCategory;
    QString mKeywords;
    QString mPriacy;
};
