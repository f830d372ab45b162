#pragma once
// Birth data of pupils. The record has no serialised form of its own: the stored layouts of
// the tables that hold it carry its fields.

#include "foundation/rtl/DateTime.h"

#include <cstdint>

struct IFormatter;

struct TypeInfoNaissance {
    TDateTime Date;
    uint32_t NumeroVilleNaissance = 0; // town of birth
    uint32_t NumeroPaysNat = 0;        // country of nationality
    uint32_t NumeroPaysNaissance = 0;  // country of birth
    bool Sexe = false;

    // Write and read nothing.
    void Serialiser(IFormatter*) const {}
    void Deserialiser(IFormatter*) {}
    friend bool operator==(const TypeInfoNaissance&, const TypeInfoNaissance&) = default;
};
TLX_RECORD(TypeInfoNaissance, Date, NumeroVilleNaissance, NumeroPaysNat, NumeroPaysNaissance, Sexe)
