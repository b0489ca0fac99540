#pragma once

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

class KivoHttpServer;
struct KivoHttpAnswer;
struct KivoHttpRequest;

// The loopback listener that the browser's last request of a sign-in reaches. It listens on
// 127.0.0.1 only and only while a sign-in waits. Each sign-in gets a fresh state, which is also the
// listener's private path; the first request that brings it on that path is forwarded while a
// client waits (setMonitoring), and then the path and the listener close.
class KivHttpServer : public QObject {
    Q_OBJECT

public:
    static std::shared_ptr<KivHttpServer> getInstance();

    explicit KivHttpServer(QObject* parent = nullptr);
    ~KivHttpServer() override;

    // Listens on the port setting unless already listening; false, with a log line, when the
    // port cannot be bound.
    bool ensureListening();
    bool isListening() const;
    quint16 port() const;
    // Starts one sign-in: listens, makes a fresh state and forwards its redirect. The state,
    // "http://127.0.0.1:<port>/<token>", or empty when nothing could listen.
    QString beginSignIn();
    // The state of the sign-in that waits; empty when none does.
    QString stateAddress() const;

    // Off ends the sign-in: its state is forgotten and the listener closes.
    void setMonitoring(bool monitoring);
    bool isMonitoring() const { return m_monitoring; }

    // The page the browser gets: the built-in success page.
    static QByteArray successPage();

Q_SIGNALS:
    // The query of the sign-in's redirect; emitted on this object's thread.
    void urlChanged(const QString& query);

private:
    std::optional<KivoHttpAnswer> answer(const KivoHttpRequest& request);
    bool takeRedirect(const KivoHttpRequest& request);
    void forward(const QString& query);

    std::unique_ptr<KivoHttpServer> m_server;
    // The sign-in's state; read on the listener's thread.
    mutable QMutex m_lock;
    QString m_state;
    std::atomic<bool> m_monitoring{false};
};
