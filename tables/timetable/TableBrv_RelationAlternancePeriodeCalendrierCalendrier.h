#pragma once
// Which calendar period an alternation covers in which calendar. The relations answer which
// weeks an alternation covers and which alternation stands for a period in a calendar. The
// initial relation (the empty alternation over the whole year, without calendar) cannot be
// deleted.

#include "foundation/calendar/Domaine.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/pattern/TablePattern.h"

#include <vector>

class TXiAlternance;
class TXiCalendrier;
class TXiPeriodeCalendrier;

enum TypeOrigineCreationRAPCC : uint8_t {
    OCRAPCC_Utilisateur,
    OCRAPCC_Vide,
    OCRAPCC_Pre_AltVidePeAnnuelle,
    OCRAPCC_Pre_AltVidePeriode,
    OCRAPCC_Expl_AltAnnuellesPeAnnuelle,
    OCRAPCC_Expl_Trimestrielles,
    OCRAPCC_Expl_Semestrielles,
    OCRAPCC_Expl_Hebdo
};
TLX_ENUM(TypeOrigineCreationRAPCC, OCRAPCC_Utilisateur, OCRAPCC_Vide, OCRAPCC_Pre_AltVidePeAnnuelle,
         OCRAPCC_Pre_AltVidePeriode, OCRAPCC_Expl_AltAnnuellesPeAnnuelle, OCRAPCC_Expl_Trimestrielles,
         OCRAPCC_Expl_Semestrielles, OCRAPCC_Expl_Hebdo)

struct TypeRelationAlternancePeriodeCalendrierCalendrier {
    uint32_t Ident;
    TypeOrigineCreationRAPCC OrigineCreation;
    uint32_t NumeroAlternance;
    uint32_t NumeroPeriodeCalendrier;
    uint32_t NumeroCalendrier; // 0: no calendar
};
TLX_RECORD(TypeRelationAlternancePeriodeCalendrierCalendrier, Ident, OrigineCreation, NumeroAlternance,
           NumeroPeriodeCalendrier, NumeroCalendrier)

// What NumerosPeriodesDuCalendrier does with the whole-year period.
enum TypeModePeriodesDuCalendrier : uint8_t {
    mpcSansAnneeCompleteSiAutres, // removed when the calendar has other periods
    mpcSansAnneeComplete,
    mpcToutes
};
TLX_ENUM(TypeModePeriodesDuCalendrier, mpcSansAnneeCompleteSiAutres, mpcSansAnneeComplete, mpcToutes)

class TXiRelationAlternancePeriodeCalendrierCalendrier_Base
    : public TXiClientServeur<TypeRelationAlternancePeriodeCalendrierCalendrier> {
    TLX_CLASS(TXiRelationAlternancePeriodeCalendrierCalendrier_Base,
              TXiClientServeur<TypeRelationAlternancePeriodeCalendrierCalendrier>)
public:
    using TypeRelation = TypeRelationAlternancePeriodeCalendrierCalendrier;

    TXiRelationAlternancePeriodeCalendrierCalendrier_Base(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers,
                                                          TXiPeriodeCalendrier* APeriodes);

    void DeclarerReferencements() override;

    TXiAlternance* Alternances() const { return FAlternances; }
    TXiCalendrier* Calendriers() const { return FCalendriers; }
    TXiPeriodeCalendrier* Periodes() const { return FPeriodes; }

    // Alternation, calendar, period.
    TIndexComparaison<TypeRelation>* IndexAlternanceCalendrierPeriode;
    // Calendar, period.
    TIndexComparaison<TypeRelation>* IndexCalendrierPeriode;
    // Period, calendar.
    TIndexComparaison<TypeRelation>* IndexPeriodeCalendrier;
    TIndexComparaison<TypeRelation>* IndexOrigine;

protected:
    TXiAlternance* FAlternances;
    TXiCalendrier* FCalendriers;
    TXiPeriodeCalendrier* FPeriodes;
};

class TXiRelationAlternancePeriodeCalendrierCalendrier : public TXiRelationAlternancePeriodeCalendrierCalendrier_Base {
    TLX_CLASS(TXiRelationAlternancePeriodeCalendrierCalendrier, TXiRelationAlternancePeriodeCalendrierCalendrier_Base)
public:
    using TXiRelationAlternancePeriodeCalendrierCalendrier_Base::TXiRelationAlternancePeriodeCalendrierCalendrier_Base;

    // What AlternanceDeLaPeriode answers when no single alternation stands for the period.
    static constexpr uint32_t AucuneAlternanceUnique = 2147483647;

    TXiClientServeur_* CreerTableVide() const override {
        return new TXiRelationAlternancePeriodeCalendrierCalendrier(FAlternances, FCalendriers, FPeriodes);
    }
    TypeModeIndexation FiltreIndex(const TypeRelation& ARecord) override;
    // The empty alternation over the whole-year period, without calendar.
    void RemplirArticleDefaut(TypeRelation& ARecord) override;
    // Never the initial relation (which may be modified).
    bool EstSupprimable(uint32_t ANumero) override;
    void Vider() override;

    // The registered initial relation, kept out of transactions; 0 until registered.
    uint32_t NumeroRelationVide() const { return FNumeroRelationVide; }
    void SetNumeroRelationVide(uint32_t ANumero) { FNumeroRelationVide = ANumero; }
    // The initial relation of a new base, once the empty alternation and the whole-year period
    // are registered; reused when it exists; registered.
    uint32_t CreerRelationVide();

    // 0 when none.
    uint32_t ChercherRelationAPCC(uint32_t AAlternance, uint32_t ACalendrier, uint32_t APeriode);
    std::vector<uint32_t> NumerosRelationsDeLAlternance(uint32_t AAlternance);
    std::vector<uint32_t> NumerosRelationsDeLAlternanceDansLeCalendrier(uint32_t AAlternance, uint32_t ACalendrier);
    uint32_t NombreRelationsDeLAlternanceDansLeCalendrier(uint32_t AAlternance, uint32_t ACalendrier);
    std::vector<uint32_t> NumerosRelationsDuCalendrier(uint32_t ACalendrier);
    std::vector<uint32_t> NumerosRelationsDeLaPeriodeDansLeCalendrier(uint32_t APeriode, uint32_t ACalendrier);
    std::vector<uint32_t> NumerosRelationsDeLaPeriode(uint32_t APeriode);
    bool ExisteRelationPeriodeCalendrier(uint32_t APeriode, uint32_t ACalendrier);
    // Found in the filtered index; 0 for user-made relations or when none.
    uint32_t NumeroRelationDeLOrigine(TypeOrigineCreationRAPCC AOrigine);

    // The weeks of the periods the alternation is related to, in every calendar, within weeks
    // 1 to 52. Raises EExceptionArticleInexistant when a period is missing.
    TypeDomaine DomaineDeLAlternance(uint32_t AAlternance);
    // The periods related in the calendar, with or without the whole-year period (AMode).
    TypeEnsembleCardinal NumerosPeriodesDuCalendrier(uint32_t ACalendrier, TypeModePeriodesDuCalendrier AMode);
    uint32_t NombrePeriodesDuCalendrier(uint32_t ACalendrier, TypeModePeriodesDuCalendrier AMode);
    // The calendars (0 for none) of the period's relations.
    TypeEnsembleCardinal NumerosCalendriersDeLaPeriode(uint32_t APeriode);
    // The calendar's periods (all) related in no other calendar.
    TypeEnsembleCardinal PeriodesPropresAuCalendrier(uint32_t ACalendrier);
    // The alternations related to the period in the calendar that, in that calendar, cover
    // this period alone; in the order of the period's relations.
    std::vector<uint32_t> AlternancesPropresALaPeriode(uint32_t APeriode, uint32_t ACalendrier);
    // The alternation that stands for the period in the calendar: the only one of its own;
    // the predefined H when the period has the same own alternations as the whole year
    // without calendar; otherwise AucuneAlternanceUnique.
    uint32_t AlternanceDeLaPeriode(uint32_t APeriode, uint32_t ACalendrier);
    // The lowest-numbered period of the calendar (whole year removed when it has others) that
    // holds the week; 0 when none.
    uint32_t PeriodeDuCalendrierContenantSemaine(uint32_t ACalendrier, uint32_t ASemaine);

private:
    uint32_t FNumeroRelationVide = 0;
};
