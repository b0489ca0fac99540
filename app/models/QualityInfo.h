#pragma once

#include <QString>

// A record quality preset: eight display texts ("1920x1080", "60.0 Mbps", "256 kbps", ...);
// the label of a factory preset is a label key, translated only when shown.
struct RecordQualityInfo {
    QString label;
    QString fileFormat;
    QString resolution;
    QString videoBitrate;
    QString audioBitrate;
    QString profile;
    QString iFrame;
    QString fps;

    bool operator==(const RecordQualityInfo&) const = default;
};

// A stream quality profile of one streaming account, with the same eight texts.
struct CdnStreamingQualityInfo {
    QString label;
    QString fileFormat;
    QString resolution;
    QString videoBitrate;
    QString audioBitrate;
    QString h264Profile;
    QString iFrame;
    QString fps;

    bool operator==(const CdnStreamingQualityInfo&) const = default;
};

// The quality of an RD4X-family or RM22 card's own encoder for the current input, built by the
// capture page; the file format text comes first, the card's quality level (0 to 2) last.
struct RecordQualityRd4xInfo {
    QString fileFormat;
    QString resolution;
    QString videoBitrate;
    QString audioBitrate;
    QString fps;
    int quality = 0;

    bool operator==(const RecordQualityRd4xInfo&) const = default;
};

struct RecordQualityRm22Info {
    QString fileFormat;
    QString resolution;
    QString videoBitrate;
    QString audioBitrate;
    QString fps;
    int quality = 0;

    bool operator==(const RecordQualityRm22Info&) const = default;
};
