#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace orvel::ui {

// One running instance per user and desktop. A second start finds the first
// through a local socket, asks it to come to the front and ends.
class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // The socket name: per user and display, or ORVEL_INSTANCE_NAME when set (tests).
    static QString DefaultName();
    // True when a running instance answered and was asked to show itself.
    static bool HandOverToRunning(const QString& name, int timeoutMs = 1000);

    explicit TSingleInstance(const QString& name, QObject* parent = nullptr);
    // Starts answering later starts; false when the name cannot be taken.
    bool Listen();

signals:
    // A later start asked this instance to restore and maximise its main window.
    void activationRequested();

private:
    QString FName;
    QLocalServer* FServer;
};

// The message a later start sends; the number the desktop has always used for it.
inline constexpr char kActivateMessage[] = "1135\n";

} // namespace orvel::ui
