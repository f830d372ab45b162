#pragma once
// Calendar periods: named sets of weeks (a trimester, a semester, the whole year). The
// whole-year period is predefined and can be neither modified nor deleted.

#include "foundation/calendar/Domaine.h"
#include "foundation/text/TypesAffichage.h"
#include "tables/pattern/TablePattern.h"

#include <span>

enum TypeOrigineCreationPeriodeCalendrier : uint8_t {
    OCPC_Utilisateur,
    OCPC_Pre_AnneeComplete,
    OCPC_Expl_Trimestriel, // the periods of the example calendars, several of each
    OCPC_Expl_Semestriel,
    OCPC_Expl_Hebdo
};
TLX_ENUM(TypeOrigineCreationPeriodeCalendrier, OCPC_Utilisateur, OCPC_Pre_AnneeComplete, OCPC_Expl_Trimestriel,
         OCPC_Expl_Semestriel, OCPC_Expl_Hebdo)

struct TypePeriodeCalendrier {
    uint32_t Ident;
    TypeOrigineCreationPeriodeCalendrier OrigineCreation;
    String Libelle;
    TypeDomaine DomainePeriode;
    String Abreviation;
    String LibelleRacine; // the root of the names derived from the period
    TColor Couleur;
    bool EstCloturee;
};
TLX_RECORD(TypePeriodeCalendrier, Ident, OrigineCreation, Libelle, DomainePeriode, Abreviation, LibelleRacine,
           Couleur, EstCloturee)

class TXiPeriodeCalendrier_Base : public TXiClientServeur<TypePeriodeCalendrier> {
    TLX_CLASS(TXiPeriodeCalendrier_Base, TXiClientServeur<TypePeriodeCalendrier>)
public:
    TXiPeriodeCalendrier_Base();

    TIndexComparaison<TypePeriodeCalendrier>* IndexDomaineLibelle;
    TIndexComparaison<TypePeriodeCalendrier>* IndexDomaine;
    TIndexComparaison<TypePeriodeCalendrier>* IndexLibelle;
    TIndexComparaison<TypePeriodeCalendrier>* IndexOrigine;
};

class TXiPeriodeCalendrier : public TXiPeriodeCalendrier_Base {
    TLX_CLASS(TXiPeriodeCalendrier, TXiPeriodeCalendrier_Base)
public:
    // The colour of a new period: red CC, green 66.
    static constexpr TColor CouleurParDefaut = 0x0066CC;

    TypeModeIndexation FiltreIndex(const TypePeriodeCalendrier& ARecord) override;
    void RemplirArticleDefaut(TypePeriodeCalendrier& ARecord) override;
    // Never the whole-year period.
    bool EstModifiable(uint32_t ANumero) override;
    bool EstSupprimable(uint32_t ANumero) override;
    void Vider() override;

    // The registered whole-year period, kept out of transactions; 0 until registered.
    uint32_t NumeroPeriodeAnneeComplete() const { return FNumeroPeriodeAnneeComplete; }
    bool EstPeriodeAnneeComplete(uint32_t ANumero) const {
        return ANumero != 0 && ANumero == FNumeroPeriodeAnneeComplete;
    }
    void SetNumeroPeriodeAnneeComplete(uint32_t ANumero) { FNumeroPeriodeAnneeComplete = ANumero; }
    // The whole-year period of a new base ("  Année Complète", weeks 1 to 52), reused when it
    // exists; registered.
    uint32_t CreerPeriodeAnneeComplete();

    // 0 when none.
    uint32_t ChercherPeriode(const TypeDomaine& ADomaine, const String& ALibelle);
    // The period exists and holds the week (never one above 55).
    bool EstSemaineDeLaPeriode(uint32_t APeriode, uint32_t ASemaine) const;
    // The period exists and its first week is ASemaine.
    bool PeriodeCommenceEnSemaine(uint32_t APeriode, uint32_t ASemaine) const;
    // The union of the weeks of the periods that exist, within weeks 1 to 52.
    TypeDomaine DomaineDesPeriodes(std::span<const uint32_t> APeriodes) const;

private:
    uint32_t FNumeroPeriodeAnneeComplete = 0;
};
