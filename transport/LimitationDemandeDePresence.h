#pragma once
// Keeps the UDP server from being flooded: each datagram asks AutoriserSignalerPresence
// first. Within one clock second the first datagram and FNombreSignalerPresenceParSecondeMaximum
// more pass; the next one passes too and starts a limitation period of
// FDelaiLimitationPourLesDemandesDePresenceEnSecondes whole seconds during which every
// datagram is refused. The moments of saturation (the 20 newest) are kept for the
// connection-monitoring report. The counter compares the seconds field only.

#include "data/xi/Xi.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/TypeInfo.h"

#include <memory>

template <class T>
class TIndexComparaison;

struct TypeEvenementLimitationDemandeDePresence {
    TDateTime HeureEvenement = 0; // when a limitation period began
};
TLX_RECORD(TypeEvenementLimitationDemandeDePresence, HeureEvenement)

// The moments, newest first.
class TXiEvenementLimitationDemandeDePresence : public TXi {
    TLX_CLASS(TXiEvenementLimitationDemandeDePresence, TXi)
public:
    TXiEvenementLimitationDemandeDePresence();
    std::vector<uint32_t> NumerosParDate() const;
    TDateTime Heure(uint32_t ANumero) const {
        return static_cast<const TypeEvenementLimitationDemandeDePresence*>(RecordDe(ANumero))->HeureEvenement;
    }

private:
    TIndexComparaison<TypeEvenementLimitationDemandeDePresence>* FParDate;
};

class TClassLimitationDemandeDePresence : public TObject {
    TLX_CLASS(TClassLimitationDemandeDePresence, TObject)
public:
    static constexpr uint32_t NombreEvenementsGardes = 20;

    TClassLimitationDemandeDePresence();
    ~TClassLimitationDemandeDePresence() override;

    bool AutoriserSignalerPresence();
    // Each moment, newest first, as short date and time followed by ";".
    String ProduireChainePourAffichageEvenementLimitationDemandeDePresence() const;
    // The moments as an HTML table; empty when none is recorded.
    String ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence() const;

    uint32_t FNombreSignalerPresenceParSecondeMaximum = 5;
    uint32_t FDelaiLimitationPourLesDemandesDePresenceEnSecondes = 10;
    uint32_t FNombreSignalerPresenceDansSecondeCourante = 0;
    uint16_t FSecondeCourantePourSignalerPresence = 0;
    bool FSignalerPresenceEnLimitation = false;
    TDateTime FDateSortieLimitationSignalerPresence;
    const TXiEvenementLimitationDemandeDePresence& Evenements() const { return *FTableEvenementLimitationDemandeDePresence; }

private:
    std::unique_ptr<TXiEvenementLimitationDemandeDePresence> FTableEvenementLimitationDemandeDePresence;
};
