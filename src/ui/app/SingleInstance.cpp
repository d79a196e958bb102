#include "SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>

namespace orvel::ui {

QString TSingleInstance::DefaultName() {
    const QString overridden = qEnvironmentVariable("ORVEL_INSTANCE_NAME");
    if (!overridden.isEmpty()) return overridden;
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) user = QStringLiteral("user");
    // One instance per desktop: the same user on another display runs another.
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) display = qEnvironmentVariable("DISPLAY");
    display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return QStringLiteral("orvel-rur-oviviro-") + user + QLatin1Char('-') + display;
}

bool TSingleInstance::HandOverToRunning(const QString& name, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(kActivateMessage);
    const bool sent = socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return sent;
}

TSingleInstance::TSingleInstance(const QString& name, QObject* parent)
    : QObject(parent), FName(name), FServer(new QLocalServer(this)) {
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FServer, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = FServer->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                // Only the one known message is acted on; anything else is ignored.
                while (socket->canReadLine())
                    if (socket->readLine() == kActivateMessage) emit activationRequested();
            });
        }
    });
}

bool TSingleInstance::Listen() {
    if (FServer->listen(FName)) return true;
    // A socket left behind by an instance that crashed: nobody answers on it.
    if (FServer->serverError() == QAbstractSocket::AddressInUseError && !HandOverToRunning(FName, 200)) {
        QLocalServer::removeServer(FName);
        return FServer->listen(FName);
    }
    return false;
}

} // namespace orvel::ui
