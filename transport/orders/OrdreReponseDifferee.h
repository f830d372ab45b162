#pragma once
// An order whose reply may wait for work it hands to other threads (a large download's stream
// deflated off the loop's thread), so that the endpoint serves other connections meanwhile.
// An endpoint that can answer later says so before the order runs (PermettreReponseDifferee);
// once it ran, the order tells whether its reply waits (ReponseEnAttente). It then calls the
// endpoint's AFin once, on the loop's thread, when the work ended: with null, the reply is
// written from the order as usual; with an exception, that exception is answered. An order
// never told may not wait: it runs to the end as any other.

#include <exception>
#include <functional>

class IOrdreReponseDifferee {
public:
    using TFinReponse = std::function<void(std::exception_ptr AErreur)>;

    virtual ~IOrdreReponseDifferee() = default;
    virtual void PermettreReponseDifferee(TFinReponse AFin) = 0;
    virtual bool ReponseEnAttente() const = 0;
};
