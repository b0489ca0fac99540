#pragma once

#include "capture/devices/dialogs/DeviceDialogServices.h"
#include "capture/devices/dialogs/DeviceFormatLists.h"
#include "capture/devices/dialogs/VideoFormatLabels.h"

#include <QStringList>

class AVSource;
class QComboBox;
class QLineEdit;

// The capture-device source dialog's decode-format, resolution and frame-rate choices: each is
// taken into the edited record and refills the lists that follow from it; a second choice made
// while one is still being applied is set back or dropped.
class DeviceFormatChoice {
public:
    // What a choice needs of the dialog around it.
    class Host {
    public:
        virtual ~Host() = default;
        virtual bool isAddingSource() const = 0;
        // Every reaction of the dialog, suspended while a choice refills the lists.
        virtual void suspendReactions() = 0;
        virtual void resumeReactions() = 0;
        // A list set back from code reaches its own handler again afterwards.
        virtual void reconnectFormatList(QComboBox* list) = 0;
        // While editing, the record takes the form's device, title and placement and reaches the canvas.
        virtual void applyFormWhileEditing() = 0;
        virtual void refreshOkButton() = 0;
    };

    // The choices work on the lists' own widgets and disable the title while one is applied.
    DeviceFormatChoice(Host& host, const DeviceFormatLists::Widgets& widgets, QLineEdit* title, AVSource& edited,
                       DeviceFormatLists& lists, const VideoFormatLabels& labels);

    // Null until the dialog has its page; every choice is then ignored.
    void setServices(DeviceDialogServices* services) { m_services = services; }

    // Each choice logs under the signature of the dialog's handler that received it.
    void chooseResolution(const char* signature, int index);
    void chooseFramerate(const char* signature, int index);
    void chooseDecodeFormat(const char* signature, int index);
    void showDescription(VIDEO_FORMAT format);

private:
    // False when another choice is still being applied; a second choice of the same list is set back.
    bool takeGuard(const char* signature, int& own, QComboBox* box, int index);
    // The two numbers of a size or rate item whose choice may be applied; empty otherwise.
    QStringList takePairChoice(const char* signature, int& own, QComboBox* box, int index);
    void finishChoice(int& own, QComboBox* box, bool wasEnabled);
    // Disables the list and the title while a choice is applied; returns whether the list was enabled.
    bool beginChoice(QComboBox* box);
    bool refillAfterDecodeFormat(const char* signature, VIDEO_FORMAT format);
    void checkRt61DecodeAfterRate(const char* signature);
    KivGstVideoDevice editedDevice();

    Host& m_host;
    DeviceFormatLists::Widgets m_widgets;
    QLineEdit* m_title;
    AVSource& m_editedSource;
    DeviceFormatLists& m_lists;
    const VideoFormatLabels& m_labels;
    DeviceDialogServices* m_services = nullptr;
    // The index each list's choice is applying; -1 when none is under way.
    int m_changingDecodeFormatIndex = -1;
    int m_changingResolutionIndex = -1;
    int m_changingFramerateIndex = -1;
};
