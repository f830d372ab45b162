#pragma once
// Keeps the UDP server from being flooded: each datagram asks AutoriserSignalerPresence
// first. Within one clock second the first datagram and FNombreSignalerPresenceParSecondeMaximum
// more pass; the next one passes too and starts a limitation period of
// FDelaiLimitationPourLesDemandesDePresenceEnSecondes whole seconds during which every
// datagram is refused. The moments of saturation (the 20 newest) are kept for the
// connection-monitoring report. The counter compares the seconds field only. A period whose
// start lies after now (the clock was set back since) runs from now.

#include "data/xi/Xi.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/TypeInfo.h"

#include <memory>
#include <unordered_map>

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

    bool AutoriserSignalerPresence() { return AutoriserSignalerPresence(0); }
    // The same with at least AMinimumParSeconde datagrams a second beyond the first, whatever
    // FNombreSignalerPresenceParSecondeMaximum says.
    bool AutoriserSignalerPresence(uint32_t AMinimumParSeconde);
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

// Datagrams of one source address taken per second, so that one source cannot use up what the
// presence limiter leaves for the others: each source has a bucket of twice its rate that
// refills at the rate. At most NombreSourcesSuivies sources are followed; when they are all
// followed, those idle long enough to have a full bucket are forgotten, and all are when that
// leaves more than half. A rate of 0 takes everything. Time is given by the caller, in milliseconds.
class TLimitationParSource {
public:
    static constexpr size_t NombreSourcesSuivies = 4096;

    explicit TLimitationParSource(uint32_t AParSeconde = 10) : FParSeconde(AParSeconde) {}

    // Counts one datagram of the source; false when it is over its rate.
    bool Autoriser(uint32_t AAdresse, int64_t AMaintenantMs);
    uint32_t ParSeconde() const { return FParSeconde; }
    void SetParSeconde(uint32_t AParSeconde) { FParSeconde = AParSeconde; }
    size_t NombreSources() const { return FSources.size(); }

private:
    struct TSeau {
        double Jetons;
        int64_t Derniere;
    };
    std::unordered_map<uint32_t, TSeau> FSources;
    uint32_t FParSeconde;
};
