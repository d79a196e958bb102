#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

namespace orvel::ui {

// One running instance per user and desktop. A second start finds the first
// through a local socket, hands it the files it was given, asks it to come to
// the front and ends.
class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // The socket name: per user and display, or ORVEL_INSTANCE_NAME when set (tests).
    static QString DefaultName();
    // True when a running instance answered and was handed `files` (made
    // absolute here: the running instance works in another folder) and asked
    // to show itself.
    static bool HandOverToRunning(const QString& name, const QStringList& files = {}, int timeoutMs = 1000);

    explicit TSingleInstance(const QString& name, QObject* parent = nullptr);
    // Starts answering later starts; false when the name cannot be taken.
    bool Listen();

signals:
    // A later start asked this instance to restore and maximise its main window.
    void activationRequested();
    // ... and to open these files (absolute paths); emitted before activationRequested.
    void filesRequested(const QStringList& files);

private:
    QString FName;
    QLocalServer* FServer;
};

// The message a later start sends; the number the desktop has always used for it.
inline constexpr char kActivateMessage[] = "1135\n";
// Each file comes before it on a line of its own: this prefix, then the path
// as UTF-8 in Base64 (a path may hold any byte but NUL, line breaks included).
inline constexpr char kFileMessagePrefix[] = "1135 FILE ";

} // namespace orvel::ui
