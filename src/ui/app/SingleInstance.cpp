/*
 * Keeps one running instance per user and display through a QLocalServer whose name DefaultName
 * builds from the environment. A later start calls HandOverToRunning, which sends a line for each
 * file (the prefix, then the absolute path as Base64 UTF-8) and then the activate line. For each
 * connection, the listening instance collects the valid file lines. On the activate line it emits
 * filesRequested with what it has collected, if anything, and then activationRequested. When a
 * listen fails because the name is taken but nobody answers on it, Listen removes the name and
 * listens again.
 */
#include "SingleInstance.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>

namespace orvel::ui {

namespace {

// A later start sends a few paths; a peer that sends more is not one of ours.
constexpr int kMaxFilesPerStart = 1000;
// No line may be longer than this; see the check after the read loop.
constexpr qint64 kMaxMessageLine = 64 * 1024;

} // namespace

QString TSingleInstance::DefaultName() {
    // A set ORVEL_INSTANCE_NAME is used as it stands, with no user or display added.
    const QString overridden = qEnvironmentVariable("ORVEL_INSTANCE_NAME");
    if (!overridden.isEmpty()) return overridden;
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) user = QStringLiteral("user");
    // One instance per desktop: the same user on another display runs another.
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
    // Any character but letters, digits, dot, underscore and hyphen becomes an underscore. With
    // USER unset and DISPLAY ":0", the name ends in "-user-_0".
    display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return QStringLiteral("orvel-rur-oviviro-") + user + QLatin1Char('-') + display;
}

bool TSingleInstance::HandOverToRunning(const QString& name, const QStringList& files, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(name);
    // If nothing answers within the timeout, the result is false and no message is sent.
    if (!socket.waitForConnected(timeoutMs)) return false;
    QByteArray message;
    for (const QString& file : files)
        message += kFileMessagePrefix + QFileInfo(file).absoluteFilePath().toUtf8().toBase64() + '\n';
    // The activate line comes last, so the receiver has every file before it emits.
    message += kActivateMessage;
    socket.write(message);
    // True once the bytes are written within the timeout; no reply is awaited.
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return sent;
}

TSingleInstance::TSingleInstance(const QString& name, QObject* parent)
    : QObject(parent), FName(name), FServer(new QLocalServer(this)) {
    // Restricts the socket to the user who started this instance.
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FServer, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = FServer->nextPendingConnection()) {
            // Each accepted socket deletes itself when the peer disconnects.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            // Each connection has its own list, shared with its readyRead handler, so files from
            // two starts are never mixed.
            auto files = std::make_shared<QStringList>();
            connect(socket, &QLocalSocket::readyRead, this, [this, socket, files] {
                // Only the known messages are acted on; anything else is ignored.
                while (socket->canReadLine()) {
                    const QByteArray line = socket->readLine(kMaxMessageLine);
                    if (line == kActivateMessage) {
                        // std::exchange hands over the list and empties it, so a second activate
                        // on the same connection does not resend the files.
                        if (!files->isEmpty()) emit filesRequested(std::exchange(*files, {}));
                        emit activationRequested();
                    } else if (line.startsWith(kFileMessagePrefix) && line.endsWith('\n') &&
                               files->size() < kMaxFilesPerStart) {
                        const QByteArray encoded =
                            line.mid(qsizetype(sizeof kFileMessagePrefix) - 1).chopped(1);
                        const auto decoded =
                            QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
                        const QString path = decoded ? QString::fromUtf8(*decoded) : QString();
                        // A path that fails to decode, is empty or is relative is dropped.
                        if (!path.isEmpty() && QFileInfo(path).isAbsolute()) *files << path;
                    }
                }
                // A line longer than any path is no message of ours.
                if (socket->bytesAvailable() > kMaxMessageLine) socket->abort();
            });
        }
    });
}

bool TSingleInstance::Listen() {
    if (FServer->listen(FName)) return true;
    // A socket left behind by an instance that crashed: nobody answers on it.
    if (FServer->serverError() == QAbstractSocket::AddressInUseError && !HandOverToRunning(FName, {}, 200)) {
        QLocalServer::removeServer(FName);
        return FServer->listen(FName);
    }
    // Any other error, or a live instance on the name, means this start cannot listen.
    return false;
}

} // namespace orvel::ui
