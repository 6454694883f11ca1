#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "platform/Result.h"

class QLocalServer;

namespace paylode {

// How a second start hands its work to the running program instead of running beside it: the
// running program serves a local socket named after its data folder, and the second start sends
// it the list file it was given (or nothing) and ends once the running program has taken it.
//
// Only the holder of the instance lock serves, so a socket left at the name by a process that was
// killed is stale and is removed before listening.
class HandOverServer : public QObject {
    Q_OBJECT
public:
    // Listens at `socketPath`, a socket only this user may reach.
    static ResultOf<std::unique_ptr<HandOverServer>> Listen(const QString& socketPath);
    ~HandOverServer() override;

signals:
    // A second start handed over; `listPath` is the list file it was given, empty for none.
    // Sent once the second start has been answered, from the event loop.
    void Received(const QString& listPath);

private:
    explicit HandOverServer(std::unique_ptr<QLocalServer> server);
    void Accept();

    std::unique_ptr<QLocalServer> server_;
};

// The second start's side: hands `listPath` (empty for none) to the program serving
// `socketPath`. True once that program has taken it; false when none answers within
// `timeoutMs` (none serves there, or it is stuck), so the caller can tell the user instead.
bool HandOverTo(const QString& socketPath, const QString& listPath, int timeoutMs);

}  // namespace paylode
