#pragma once
// An order whose successor its sender knows (the next piece of an upload): once the order has
// left and while its reply is awaited, the client's endpoint builds the successor's frame and
// enciphers it ahead on another thread (TCommunicationTcpServeur::PreparerOrdreReseau). The
// frame prepared leaves only when the order sent next has exactly the same clear bytes (known
// from the orders themselves, or compared); the wire still carries one order, then its reply.

#include <memory>

class TOrdreReseau;

class IOrdrePreparable {
public:
    virtual ~IOrdrePreparable() = default;
    // The order the sender will send next, null when none.
    virtual std::unique_ptr<TOrdreReseau> OrdreSuivantEnvoye() const = 0;
    // Whether this order writes exactly the bytes of APrepare, an order OrdreSuivantEnvoye gave
    // (same class, same fields, same bytes read): its prepared frame then leaves as it is.
    virtual bool MemesOctetsQue(const TOrdreReseau& APrepare) const = 0;
};
