#pragma once
// The calendars of a base: created with their yearly links, renamed, ranked, deleted with their
// classes, courses and publications handed to the next calendar and their own periods and links
// removed; the periods of a standard calendar rebuilt; the weekly calendar's periods following
// the frequencies; and a new period cut out of an existing one.

#include "declarations/calendar/ServicesCalendrier.h"
#include "services/ServiceBrivel.h"

#include <utility>
#include <vector>

// The 16 colours of new periods, entry 1 first.
inline constexpr TColor PaletteCouleursPeriodes[16] = {0xFFCCFF, 0xFFFFCC, 0x00FF00, 0xCC66FF, 0xFF9933, 0x0066CC,
                                                       0xFFFF00, 0x996600, 0x99CCFF, 0x008080, 0x800000, 0x330099,
                                                       0x33CC99, 0xFF0099, 0x999966, 0x77AABB};

// The colour of a new period of weeks ADomaine among the periods of a calendar (their weeks
// and colours in increasing number): the least used of entries 7 to 16 that is neither the
// colour of the period just before nor just after the weeks nor AExclue; 0 when none is left.
TColor CouleurPourNouvellePeriode(std::span<const std::pair<TypeDomaine, TColor>> APeriodes, const TypeDomaine& ADomaine,
                                  TColor AExclue);
// The label of the new part (ANouvellePartie) or of the rest of a split period: "A" / "B" after
// a final digit, "1" / "2" otherwise, without leading "_".
String LibellePeriodeScindee(const String& ALibelle, bool ANouvellePartie);
// The abbreviation: "E" gives the last two characters of the split label, any other follows
// the label's rule.
String AbreviationPeriodeScindee(const String& AAbreviation, const String& ALibelleScinde, bool ANouvellePartie);

class TServiceCalendrier : public TServiceBrivel, public virtual IServiceCalendrier {
    TLX_CLASS(TServiceCalendrier, TServiceBrivel)
    TLX_INTERFACES(IServiceCalendrier)
public:
    using TServiceBrivel::TServiceBrivel;
    void DeclarerProxies() override;

    void Creer(const String& ALibelle, TypeModeleCalendrier AModele, uint32_t ARang, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroCalendrier, const String& ALibelle) override;
    void ModifierRang(uint32_t ANumeroCalendrier, uint32_t ARang) override;
    void ReinitialiserDeModele(TypeModeleCalendrier AModeleCalendrier, const TDateTime& APremiereDate, const TDateTime& ADerniereDate,
                               const TDomaineDynArray& ADomainesFrequences) override;
    void MettreAJourHebdomadaireSurChangementFrequences() override;
    void Supprimer(uint32_t ANumeroCalendrier) override;
    void ScinderNouvellePeriode(uint32_t ACalendrier, const String& ALibelle, const TypeDomaine& ADomaine,
                                uint32_t& APeriodeCreee) override;

private:
    TypeCalendrier Lire(uint32_t ANumeroCalendrier) const;
    // The calendar's periods other than the whole year, in increasing number.
    std::vector<uint32_t> PeriodesHorsAnnee(uint32_t ACalendrier) const;
    TColor CouleurDansCalendrier(uint32_t ACalendrier, const TypeDomaine& ADomaine) const;
    void DonnerCalendrierAuxCours(uint32_t ACalendrier, uint32_t ARemplacant);
};
