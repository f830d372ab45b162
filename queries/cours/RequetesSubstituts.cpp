#include "queries/cours/RequetesSubstituts.h"

#include "queries/calendrier/RequetesPlaces.h"
#include "queries/conseils/RequetesConseils.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

#include <cmath>

TLX_CLASS_IMPL(TRequetesSubstituts)

namespace {
constexpr TypeCausesAnnulationCours CCausesStockees{cacAbsence,    cacManuelle, cacPourFairePlace,
                                                    cacTemporaire, cacVarenta,  cacVarentaSuperposition};

bool Inclus(const TypeEnsembleCardinal& A, const TypeEnsembleCardinal& B) {
    return A <= B;
}
} // namespace

// Differences and kinds -----------------------------------------------------------------------

TypeDifferencesSubstitut TRequetesSubstituts::DifferencesSubstitut(uint32_t ASubstitut, const TypeDomaine& ADomaine) {
    TypeCours s;
    FCours->LireArticle(ASubstitut, s);
    const uint32_t normal = FSubstitutions->CoursNormalDuSubstitut(ASubstitut);
    if (!normal) return {dsSansCoursNormal};
    TypeCours n;
    FCours->LireArticle(normal, n);
    const TypeTableauDeRessources rs = FRelations->RessourcesDuCoursParGenre(ASubstitut, ADomaine);
    const TypeTableauDeRessources rn =
        FRelations->RessourcesDuCoursParGenre(normal, FSubstitutions->DomaineDuSubstitut(ASubstitut));

    TypeDifferencesSubstitut f;
    const int64_t nDebut = FCours->PlaceEffective(n), nFin = nDebut + int64_t(n.Duree) - 1;
    const int64_t sDebut = s.Place, sFin = sDebut + int64_t(s.Duree) - 1;
    if (s.Duree == n.Duree) f.Include(dsMemeDuree);
    if (sDebut == nDebut && sFin == nFin)
        f += {dsPlacesIdentiques, dsPlacesIncluses};
    else if (sDebut >= nDebut && sFin <= nFin)
        f.Include(dsPlacesIncluses);
    else if (sDebut <= nDebut && sFin >= nFin)
        f.Include(dsPlacesCouvrantes);
    if (s.DomaineCours <= n.DomaineCours) f.Include(dsSemainesIncluses);
    if (s.NumeroMatiere == n.NumeroMatiere) f.Include(dsMemeMatiere);

    if (rs[Classe] == rn[Classe] && rs[PartieDivision] == rn[PartieDivision]) {
        f += {dsMemesEleves, dsElevesInclus, dsElevesCommuns};
        if (rs[Professeur] == rn[Professeur] && rs[Salle] == rn[Salle])
            f += {dsRessourcesIdentiques, dsProfsInclus, dsMemesProfs, dsMemesSalles, dsSallesIncluses};
    }
    if (!f.Contains(dsMemesEleves) &&
        (rs[Groupe].Count() > 0 || rs[Classe].Count() > 0 || rs[PartieDivision].Count() > 0)) {
        if (Inclus(rs[Classe], rn[Classe]) && Inclus(rs[PartieDivision], rn[PartieDivision]))
            f += {dsElevesInclus, dsElevesCommuns};
        else if (rs[Classe].Intersects(rn[Classe]) || rs[PartieDivision].Intersects(rn[PartieDivision]))
            f.Include(dsElevesCommuns);
    }
    if (!f.Contains(dsRessourcesIdentiques)) {
        if (rs[Professeur] == rn[Professeur])
            f += {dsProfsInclus, dsMemesProfs};
        else if (rs[Professeur].Count() > 0 && Inclus(rs[Professeur], rn[Professeur]))
            f.Include(dsProfsInclus);
        if (rs[Salle] == rn[Salle])
            f += {dsMemesSalles, dsSallesIncluses};
        else if (rs[Salle].Count() > 0 && Inclus(rs[Salle], rn[Salle]))
            f.Include(dsSallesIncluses);
        if (rs[Professeur].Count() == rn[Professeur].Count()) {
            const TypeEnsembleCardinal communs = rs[Professeur] * rn[Professeur];
            if ((rs[Professeur] - communs).Count() == 1 && (rn[Professeur] - communs).Count() == 1)
                f.Include(dsUnProfChange);
        }
    }
    return f;
}

TypeGenreSubstitut TRequetesSubstituts::GenreDeSubstitut(TypeDifferencesSubstitut F) {
    if (F.Contains(dsSansCoursNormal)) return gsSansCoursNormal;
    if (TypeDifferencesSubstitut{dsPlacesIncluses, dsSemainesIncluses, dsRessourcesIdentiques, dsMemeMatiere} <= F)
        return F.Contains(dsPlacesIdentiques) ? gsIdentique : gsReduit;
    if (TypeDifferencesSubstitut{dsRessourcesIdentiques, dsMemeMatiere} <= F)
        return F.Contains(dsMemeDuree) ? gsDeplace : gsDeplaceAutreDuree;
    if (TypeDifferencesSubstitut{dsPlacesIdentiques, dsPlacesIncluses, dsMemeDuree, dsSemainesIncluses,
                                 dsProfsInclus, dsElevesInclus, dsSallesIncluses} <= F)
        return gsInclus;
    if (F.Contains(dsElevesInclus))
        return F.Contains(dsPlacesIdentiques) ? gsMemesElevesMemesPlaces : gsMemesElevesAutresPlaces;
    return gsAutre;
}

bool TRequetesSubstituts::EstSubstitutDeGenre(uint32_t ASubstitut, const TypeDomaine& ADomaine,
                                              TypeGenresSubstitut AGenres) {
    TypeCours s;
    FCours->LireArticle(ASubstitut, s);
    if (s.StatutCours != EnseignementRemplacement) return false;
    return AGenres.Contains(GenreDeSubstitut(DifferencesSubstitut(ASubstitut, ADomaine)));
}

bool TRequetesSubstituts::SubstitutInclusDansCoursNormal(uint32_t ASubstitut, const TypeDomaine& ADomaine) {
    return TypeDifferencesSubstitut{dsPlacesIncluses, dsSemainesIncluses, dsProfsInclus, dsMemeMatiere,
                                    dsElevesInclus, dsSallesIncluses} <= DifferencesSubstitut(ASubstitut, ADomaine);
}

bool TRequetesSubstituts::SubstitutDepasseCoursNormal(uint32_t ASubstitut) {
    TypeCours s, n;
    if (!FCours->TryLireArticle(ASubstitut, s) ||
        !FCours->TryLireArticle(FSubstitutions->CoursNormalDuSubstitut(ASubstitut), n))
        return false;
    const int64_t nDebut = FCours->PlaceEffective(n);
    return !(s.DomaineCours <= n.DomaineCours) || int64_t(s.Place) < nDebut ||
           nDebut + int64_t(n.Duree) < int64_t(s.Place) + int64_t(s.Duree);
}

TypeEnsembleCardinal TRequetesSubstituts::ProfsRemplacesDuSubstitut(uint32_t ASubstitut,
                                                                     const TypeDomaine& ADomaine) {
    const uint32_t normal = FSubstitutions->CoursNormalDuSubstitut(ASubstitut);
    if (!normal) return {};
    return FRelations->NumerosRessourcesDuCoursParGenreSurDomaine(normal, Professeur,
                                                                  FSubstitutions->DomaineDuSubstitut(ASubstitut)) -
           FRelations->NumerosRessourcesDuCoursParGenreSurDomaine(ASubstitut, Professeur, ADomaine);
}

std::vector<uint32_t> TRequetesSubstituts::SubstitutsDuCours(uint32_t ANormal, const TypeDomaine& ADomaine,
                                                             uint8_t AOptions) {
    std::vector<uint32_t> resultat;
    for (uint32_t lien : FSubstitutions->NumerosRelationsDuCoursNormal(ANormal)) {
        TypeRelationCoursSubstitut r;
        if (!FSubstitutions->TryLireArticle(lien, r) || r.Domaine.EstDisjoint(ADomaine)) continue;
        if (AOptions) {
            TypeCours s;
            if (!FCours->TryLireArticle(r.NumeroCoursSubstitut, s)) continue;
            if ((AOptions & ssSansReduits) && EstSubstitutReduit(r.NumeroCoursSubstitut, ADomaine)) continue;
            if ((AOptions & ssSansPermanences) && s.StatutCours == EnseignementPermanence) continue;
        }
        resultat.push_back(r.NumeroCoursSubstitut);
    }
    return resultat;
}

bool TRequetesSubstituts::SubstitutsVerifient(uint32_t ANormal, const TypeDomaine& ADomaine, bool ATous,
                                              uint32_t APlace, bool APermanences) {
    bool resultat = false;
    for (uint32_t n : SubstitutsDuCours(ANormal, ADomaine, ssSansReduits)) {
        TypeCours s;
        if (!FCours->TryLireArticle(n, s)) continue;
        if (APlace != CToutePlace && !(APlace >= s.Place && uint64_t(APlace) < uint64_t(s.Place) + s.Duree))
            continue;
        bool compte;
        if (APermanences) {
            compte = s.StatutCours == EnseignementPermanence;
        } else {
            const TypeDifferencesSubstitut f = DifferencesSubstitut(n, ADomaine);
            compte = f.Contains(dsMemesEleves) && f.Contains(dsProfsInclus) && !f.Contains(dsRessourcesIdentiques);
        }
        if (compte) {
            resultat = true;
            if (!ATous) return true;
        } else if (ATous) {
            return false;
        }
    }
    return resultat;
}

bool TRequetesSubstituts::SubstitutsSontPermanences(uint32_t ANormal, const TypeDomaine& ADomaine, bool ATous,
                                                    uint32_t APlace) {
    return SubstitutsVerifient(ANormal, ADomaine, ATous, APlace, true);
}

bool TRequetesSubstituts::SubstitutsRemplacentProfs(uint32_t ANormal, const TypeDomaine& ADomaine, bool ATous,
                                                    uint32_t APlace) {
    return SubstitutsVerifient(ANormal, ADomaine, ATous, APlace, false);
}

// Affected weeks ------------------------------------------------------------------------------

TypeDomaine TRequetesSubstituts::DomaineCoursTouche(uint32_t ACours, const TypeDomaine& ADomaine,
                                                    TypeCausesAnnulationCours ACauses) {
    TypeDomaine r;
    // Every cause ends intersected with the domain: an empty one asks nothing.
    if (ADomaine.EstVide()) return r;
    if (!(ACauses * CCausesStockees).Empty())
        for (uint32_t n : FAnnulations->NumerosAnnulationsDuCours(ACours)) {
            TypeAnnulationCours a;
            if (FAnnulations->TryLireArticle(n, a) && ACauses.Contains(a.GenreCauseAnnulation))
                r.AjouterDomaine(a.DomaineAnnulation);
        }
    if (ACauses.Contains(cacSubstitut))
        for (uint32_t n : FSubstitutions->NumerosRelationsDuCoursNormal(ACours)) {
            TypeRelationCoursSubstitut s;
            if (FSubstitutions->TryLireArticle(n, s)) r.AjouterDomaine(s.Domaine);
        }
    if (ACauses.Contains(cacSessionConseil)) r.AjouterDomaine(FSessionsConseil->DomaineCoursAnnuleParSessions(ACours));
    if (ACauses.Contains(cacConseilDeClasse)) r.AjouterDomaine(FConseils->DomaineCoursGeneParConseils(ACours, ADomaine));
    if (ACauses.Contains(cacJourFerie)) {
        TypeCours c;
        if (FCours->TryLireArticle(ACours, c) && c.StatutCours == EnseignementNormal)
            r.AjouterDomaine(FPlaces->SemainesFerieesDeLaPlace(FCours->PlaceEffective(c), c.DomaineCours));
    }
    return r * ADomaine;
}

TypeDomaine TRequetesSubstituts::DomaineCoursEntreDates(uint32_t ACours, TDateTime AD1, TDateTime AD2) {
    TypeDomaine r;
    TypeCours c;
    if (!FCours->TryLireArticle(ACours, c)) return r;
    const uint32_t place = FCours->PlaceEffective(c);
    const double premier = std::trunc(double(AD1));
    for (uint32_t w = 1; w <= 52; ++w) {
        if (!c.DomaineCours.Contient(w)) continue;
        const double jour = double(FPlaces->DateDeLaPlaceCours(place, w));
        if (jour >= premier && jour <= double(AD2)) r.AjouterSemaine(w);
    }
    return r;
}

TypeDomaine TRequetesSubstituts::DomaineAnnulationEntreDates(uint32_t AAnnulation, TDateTime AD1, TDateTime AD2) {
    TypeAnnulationCours a;
    if (!FAnnulations->TryLireArticle(AAnnulation, a)) return {};
    return DomaineCoursEntreDates(a.NumeroCours, AD1, AD2) * a.DomaineAnnulation;
}

void TRequetesSubstituts::DomainesTouchesEntreDates(TypeAssociationCoursDomaine* AM1,
                                                    TypeAssociationCoursDomaine* AM2,
                                                    TypeAssociationCoursDomaine* AM3,
                                                    TypeCausesAnnulationCours ACauses, TDateTime AD1, TDateTime AD2) {
    std::vector<uint32_t> cours;
    if (AM1 || AM3) {
        FCours->TousLesNumeros(cours);
        std::sort(cours.begin(), cours.end());
    }
    if (AM1)
        for (uint32_t n : cours) {
            const TypeStatutCours st = FCours->GetStatutCours(n);
            if (st == EnseignementRemplacement || st == EnseignementAnnule || st == EnseignementPermanence)
                (*AM1)[n].AjouterDomaine(DomaineCoursEntreDates(n, AD1, AD2));
        }
    if (AM3)
        for (uint32_t n : cours) {
            TypeCours c;
            if (!FCours->TryLireArticle(n, c) || c.StatutCours != EnseignementNormal || c.Parente == CoursPere)
                continue;
            const TypeDomaine entre = DomaineCoursEntreDates(n, AD1, AD2);
            const TypeDomaine b = DomaineCoursTouche(n, entre, {cacSubstitut}) * entre;
            if (b.EstVide()) continue;
            for (uint32_t lien : FSubstitutions->NumerosRelationsDuCoursNormal(n)) {
                TypeRelationCoursSubstitut r;
                if (!FSubstitutions->TryLireArticle(lien, r) || r.Domaine.EstDisjoint(b)) continue;
                // A one-week substitution stands for the whole substitute.
                (*AM3)[r.NumeroCoursSubstitut].AjouterDomaine(
                    r.Domaine.NombreSemaines() < 2 ? FCours->GetDomaineCours(r.NumeroCoursSubstitut) : r.Domaine * b);
            }
        }
    if (AM2) {
        std::vector<uint32_t> annulations;
        FAnnulations->TousLesNumeros(annulations);
        std::sort(annulations.begin(), annulations.end());
        for (uint32_t n : annulations) {
            TypeAnnulationCours a;
            if (FAnnulations->TryLireArticle(n, a) && ACauses.Contains(a.GenreCauseAnnulation))
                (*AM2)[n].AjouterDomaine(DomaineAnnulationEntreDates(n, AD1, AD2));
        }
    }
}
