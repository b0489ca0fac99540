#include "support/AppTestEnvironment.h"
#include "support/HeadlessWayland.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// How the program meets a Wayland desktop: as its own client, or as an X client through Xwayland
// while WAYLAND_DISPLAY is set as well.
struct ClientMode {
    const char* name;
    const char* platform;
    bool throughXwayland;
};

const ClientMode kClientModes[] = {
    {"WaylandClient", "wayland", false},
    {"XClientThroughXwayland", "xcb", true},
};

void PrintTo(const ClientMode& mode, std::ostream* out) { *out << mode.name; }

class WaylandSessionTest : public testing::TestWithParam<ClientMode> {
protected:
    void SetUp() override
    {
        const QString missing = HeadlessWayland::missingPiece();
        if (!missing.isEmpty())
            GTEST_SKIP() << "no Wayland desktop to run on: " << missing.toStdString();
        const QString failure = mDesktop.start();
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        QSettings common(env.settingsFile("common_setting"), QSettings::NativeFormat);
        common.setValue("check_License_agressment_version", 1);
        common.sync();
        AppTestEnvironment::writeFile(env.settingsFile("log_level"), "debug_info_warning_critical");
    }

    void TearDown() override
    {
        if (mProgram.state() == QProcess::NotRunning)
            return;
        mProgram.kill();
        mProgram.waitForFinished();
    }

    void startProgram(const ClientMode& mode)
    {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert("HOME", env.root() + "/home");
        variables.insert("XDG_CONFIG_HOME", env.configFolder());
        variables.insert("XDG_DATA_HOME", env.dataFolder());
        variables.insert("XDG_RUNTIME_DIR", env.root() + "/runtime");
        variables.insert("TMPDIR", env.tempFolder());
        variables.insert("LANG", "C");
        variables.remove("LC_ALL");
        variables.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        variables.insert("QT_QPA_PLATFORM", mode.platform);
        variables.insert("WAYLAND_DISPLAY", mDesktop.socket());
        if (mode.throughXwayland)
            variables.insert("DISPLAY", mDesktop.xDisplay());
        else
            variables.remove("DISPLAY");
        variables.insert("BREVANT_NOVA_TEST_ANSWERS", "mainwindow=close-when:" + closeTrigger());
        mProgram.setProcessEnvironment(variables);
        mProgram.setProcessChannelMode(QProcess::MergedChannels);
        mProgram.setStandardOutputFile(env.root() + "/output.log");
        mProgram.start(QStringLiteral(BREVANT_NOVA_PROGRAM), QStringList());
        ASSERT_TRUE(mProgram.waitForStarted(10000));
    }

    // Waits (boundedly) for the log to hold the text, or for the program to end first.
    bool waitForLog(const QString& text)
    {
        QDeadlineTimer deadline(60000);
        while (!log().contains(text)) {
            if (deadline.hasExpired() || mProgram.state() == QProcess::NotRunning)
                return false;
            QThread::msleep(50);
        }
        return true;
    }

    int closeProgram()
    {
        AppTestEnvironment::writeFile(closeTrigger(), "");
        if (!mProgram.waitForFinished(60000))
            return -1;
        return mProgram.exitStatus() == QProcess::NormalExit ? mProgram.exitCode() : -1;
    }

    QString closeTrigger() const { return env.root() + "/close-main-window"; }
    QString log() const { return QString::fromUtf8(AppTestEnvironment::readFile(env.dataFolder() + "/Brevant Nova/logs/BrevantNova.log")); }
    QString output() const { return QString::fromLocal8Bit(AppTestEnvironment::readFile(env.root() + "/output.log")); }

    // Declared first: the program ends before its desktop does.
    HeadlessWayland mDesktop;
    AppTestEnvironment env;
    QProcess mProgram;
};

} // namespace

// The preview's GL output draws into the window on the display Qt's window lives on, whichever
// display the environment names first, and the program keeps running until it is closed.
TEST_P(WaylandSessionTest, TheProgramRunsWithItsPreviewUntilClosed)
{
    startProgram(GetParam());
    ASSERT_TRUE(waitForLog("run graph ok"))
        << "exit status " << mProgram.exitStatus() << "\n" << log().toStdString() << output().toStdString();
    // A preview on the wrong display ended the program within a second of its first frame; one
    // whose window was never shown stopped its stream, and then the close, at the first frame.
    QThread::msleep(4000);
    ASSERT_EQ(mProgram.state(), QProcess::Running) << log().toStdString() << output().toStdString();
    EXPECT_EQ(closeProgram(), 0) << log().toStdString() << output().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Desktop, WaylandSessionTest, testing::ValuesIn(kClientModes),
                         [](const testing::TestParamInfo<ClientMode>& info) { return std::string(info.param.name); });
