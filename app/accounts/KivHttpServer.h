#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

class KivoHttpServer;
struct KivoHttpAnswer;
struct KivoHttpRequest;

// The loopback listener that the browser's last request of a sign-in reaches. It listens on
// 127.0.0.1 only, forwards the query of a request to its own random path while a client waits
// (setMonitoring), and answers with the sign-in success page.
class KivHttpServer : public QObject {
    Q_OBJECT

public:
    static std::shared_ptr<KivHttpServer> getInstance();

    explicit KivHttpServer(QObject* parent = nullptr);
    ~KivHttpServer() override;

    // Listens on the port setting unless already listening; false, with a log line, when the
    // port cannot be bound. A bound port is kept for the run.
    bool ensureListening();
    bool isListening() const;
    quint16 port() const;
    // "http://127.0.0.1:<port>/<token>": the address a sign-in hands on as its state.
    QString stateAddress() const;

    void setMonitoring(bool monitoring);
    bool isMonitoring() const { return m_monitoring; }

    // The page the browser gets: the built-in success page.
    static QByteArray successPage();

Q_SIGNALS:
    // The query of a request to the state address; emitted on this object's thread.
    void urlChanged(const QString& query);

private:
    std::optional<KivoHttpAnswer> answer(const KivoHttpRequest& request);
    void forward(const QString& query);

    std::unique_ptr<KivoHttpServer> m_server;
    const QString m_token;
    std::atomic<bool> m_monitoring{false};
};
