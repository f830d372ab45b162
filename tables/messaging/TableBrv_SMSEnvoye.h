#pragma once
// This product family's text messages sent: the kinds are TypeGenreIndividuMessage values, and
// the recipient and the target are checked in the table of their kind (the base's genre
// associations of TypeGenreIndividuMessage; 0 allowed). A kind outside the enumeration names
// no table, so a non-null number with it is refused; reading such a kind back as the
// enumeration raises ERangeError "Valeur hors limites".

#include "data/valuetypes/EnumerationsMessages.h"
#include "tables/messaging/TableCP_SMSEnvoye.h"

class TXiSMSEnvoye : public TXiSMSEnvoyeCP {
    TLX_CLASS(TXiSMSEnvoye, TXiSMSEnvoyeCP)
public:
    using TXiSMSEnvoyeCP::TXiSMSEnvoyeCP;

    TXiClientServeur_* CreerTableVide() const override { return new TXiSMSEnvoye(FSMSTypes); }
    void DeclarerReferencements() override;

    using TXiSMSEnvoyeCP::NumerosSMSEnvoyesADestinataire;
    using TXiSMSEnvoyeCP::NumerosSMSEnvoyesSurCible;
    // The kind is checked first: ERangeError "Valeur hors limites" outside the enumeration.
    std::vector<uint32_t> NumerosSMSEnvoyesADestinataire(uint32_t ADestinataire,
                                                         TypeGenreIndividuMessage AGenre);
    std::vector<uint32_t> NumerosSMSEnvoyesSurCible(uint32_t ACible, TypeGenreIndividuMessage AGenre);

    static TypeGenreIndividuMessage GenreDestinataire(const TypeSMSEnvoyeCP& ASMS);
    static TypeGenreIndividuMessage GenreCible(const TypeSMSEnvoyeCP& ASMS);
};
