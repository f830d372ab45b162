#pragma once
// This product's letters sent: the recipient and the target are checked in the table of their
// kind (the base's genre associations of TypeGenreIndividuMessage); a kind outside the
// enumeration names no table, so a non-null number with it is refused. Kinds whose table the
// base does not hold leave their numbers unchecked.

#include "tables/schoollife/TableCP_LettreEnvoyee.h"

class TXiLettreEnvoyee : public TXiLettreEnvoyeeCP {
    TLX_CLASS(TXiLettreEnvoyee, TXiLettreEnvoyeeCP)
public:
    using TXiLettreEnvoyeeCP::TXiLettreEnvoyeeCP;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiLettreEnvoyee(Entetes(), FichiersExternes(), LettresTypes());
    }
    void DeclarerReferencements() override;

    using TXiLettreEnvoyeeCP::LettresDeLaCible;
    using TXiLettreEnvoyeeCP::LettresDuDestinataire;
    // The kind is checked first: ERangeError "Valeur hors limites" outside the enumeration.
    std::vector<uint32_t> LettresDuDestinataire(uint32_t ADestinataire, TypeGenreIndividuMessage AGenre);
    std::vector<uint32_t> LettresDeLaCible(uint32_t ACible, TypeGenreIndividuMessage AGenre);

    // The row's kinds read as the enumeration (their low byte).
    static TypeGenreIndividuMessage GenreDestinataireDe(const TypeLettreEnvoyeeCP& ALettre) {
        return TypeGenreIndividuMessage(uint8_t(ALettre._GenreDestinataire));
    }
    static TypeGenreIndividuMessage GenreCibleDe(const TypeLettreEnvoyeeCP& ALettre) {
        return TypeGenreIndividuMessage(uint8_t(ALettre._GenreCible));
    }
};
