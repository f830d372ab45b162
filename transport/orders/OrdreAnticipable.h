#pragma once
// An order whose next one a client is expected to send (the next piece of a transfer): once
// its reply has left, the server may run that next order, and the one that follows it, and
// build their replies ahead, for the transport to prepare
// (TCommunicationTcpServeur::PreparerReponseOrdreReseau). Nothing built ahead leaves unless the
// order that comes, run in its turn, answers with the same bytes.

#include <memory>

class TOrdreReseau;

class IOrdreAnticipable {
public:
    virtual ~IOrdreAnticipable() = default;
    // The order expected next, null when none is worth building ahead.
    virtual std::unique_ptr<TOrdreReseau> OrdreSuivant() const = 0;
    // Once that next order ran: whether its reply is worth preparing (it may shape itself to
    // what the client will ask, as a last piece shorter than the others).
    virtual bool ReponseAnticipable() { return true; }
    // Once run: whether its reply has the same bytes as the one of AAnticipe, the order run
    // ahead (same order, same state read again), so that the frame prepared for it may leave.
    virtual bool MemeReponseQue(const TOrdreReseau& AAnticipe) const = 0;
};
