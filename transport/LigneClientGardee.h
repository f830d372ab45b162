#pragma once
// The copy of a connection's row that a step of its handling works on (read from the table,
// changed, stored back). A row holds strings and the enciphered credentials: a fresh copy
// allocates each of them, where a copy into the row kept from the last step reuses their room.
// Steps nested a few deep each get a kept row of their own; one deeper gets a fresh one.
// Nothing of the session's keys, the challenge or its mask stays behind in a kept row once
// the step ends. Main thread only.

#include "transport/ClientsIP.h"

#include <optional>

class TLigneClientGardee {
public:
    TLigneClientGardee();
    ~TLigneClientGardee();
    TLigneClientGardee(const TLigneClientGardee&) = delete;
    TLigneClientGardee& operator=(const TLigneClientGardee&) = delete;
    TypeClientIP& Ligne() { return *FLigne; }

private:
    std::optional<TypeClientIP> FPropre;
    TypeClientIP* FLigne;
    int FRang = -1; // the kept row's, else -1 (FPropre)
};
