#include "queries/eleves/RequetesClasse.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"

TLX_CLASS_IMPL(TRequetesClasse)

TDateTime TRequetesClasse::DateApresConseil(uint32_t AClasse, TypePeriodeNotationOfficielle APeriode,
                                            TDateTime AParDefaut) {
    TypeRelationPeriodeNotationClasse r;
    const uint32_t relation = FRelationsClasse->NumeroDeRelation(AClasse, FPeriodes->GetPeriodeOfficielle(APeriode));
    if (!FRelationsClasse->TryLireArticle(relation, r) || r.DateConseilSaisie == 0) return AParDefaut;
    const TDateTime apresLaFin = FAnnee->DerniereDate() + 1.0;
    TDateTime jour = r.DateConseilSaisie + 1.0;
    if (jour < FAnnee->PremiereDate() || jour > FAnnee->DerniereDate()) return apresLaFin;
    while (!FPlaces->EstDateOuvree(true, jour) && jour < apresLaFin) jour = jour + 1.0;
    return jour;
}

TDateTime TRequetesClasse::DateSaisieOrientationParDefaut(uint32_t AClasse, TypeDateSaisieOrientation AGenre) {
    const TDateTime premiere = FAnnee->PremiereDate(), derniere = FAnnee->DerniereDate();
    TypeClasse c;
    if (!FClasses->TryLireArticle(AClasse, c)) return premiere;
    auto F = [&](TypePeriodeNotationOfficielle p) { return FAnnee->GetDateFinPeriodeNotation(p); };
    auto E = [&](TypePeriodeNotationOfficielle p, TDateTime AParDefaut) {
        return DateApresConseil(AClasse, p, AParDefaut);
    };
    switch (c.GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
        switch (AGenre) {
        case DSO_Debut1iereDemandeFamille: return F(PremierTrimestre);
        case DSO_Fin1iereDemandeFamille:
        case DSO_Debut2iemeDemandeFamille: return F(SecondTrimestre);
        case DSO_Fin2iemeDemandeFamille: return F(TroisiemeTrimestre);
        case DSO_Avis: return E(SecondTrimestre, F(SecondTrimestre));
        case DSO_Decision: return E(TroisiemeTrimestre, F(TroisiemeTrimestre));
        }
        break;
    case TypeGenreNotation::Semestrielle:
        switch (AGenre) {
        case DSO_Debut1iereDemandeFamille: return premiere;
        case DSO_Fin1iereDemandeFamille:
        case DSO_Debut2iemeDemandeFamille: return F(PremierSemestre);
        case DSO_Fin2iemeDemandeFamille: return F(SecondSemestre);
        case DSO_Avis: return E(PremierSemestre, F(PremierSemestre) - 1.0);
        case DSO_Decision: return E(SecondSemestre, F(SecondSemestre));
        }
        break;
    case TypeGenreNotation::Annuelle:
        switch (AGenre) {
        case DSO_Debut1iereDemandeFamille:
        case DSO_Fin1iereDemandeFamille:
        case DSO_Avis: return TDateTime(0.0);
        case DSO_Debut2iemeDemandeFamille: return premiere;
        case DSO_Fin2iemeDemandeFamille: return derniere;
        case DSO_Decision: return E(PeriodeContinue, derniere);
        }
        break;
    default: break;
    }
    return premiere;
}
