#include "queries/eleves/RequetesEquipePedagogique.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/valuetypes/MatiereDureeParRessource.h"
#include "queries/cours/RequetesCours.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/eleves/RequetesRessource.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_Service.h"

TLX_CLASS_IMPL(TRequetesEquipePedagogique)

void TListeCoursProfDomaine::AjouterUnDomaineAuProfPourLeCours(uint32_t ACours, uint32_t AProfesseur,
                                                               const TypeDomaine& ADomaine) {
    FListeCours[ACours][AProfesseur].AjouterDomaine(ADomaine);
}

TypeDomaine TListeCoursProfDomaine::DomainePourLeProfesseurEtLeCours(uint32_t ACours, uint32_t AProfesseur) const {
    const auto cours = FListeCours.find(ACours);
    if (cours == FListeCours.end()) return {};
    const auto prof = cours->second.find(AProfesseur);
    return prof == cours->second.end() ? TypeDomaine() : prof->second;
}

void TRequetesEquipePedagogique::EquipePedagogiqueDeLaRessource(
    TypeGenreRessource AGenre, uint32_t ARessource, const TypeDomaine& ADomaine, bool AAvecProfsPrincipaux,
    bool AAvecClasseDeLaPartie, bool AAvecPartiesDeLaClasse, bool AAvecSemaines,
    TListeMatiereDureeParRessource* ADurees, TypeEnsembleStatut AStatuts, TypeCausesAnnulationCours,
    TypeEnsembleCardinal& AProfesseurs) {
    TypeEnsembleCardinal t;
    if (AAvecProfsPrincipaux && (AGenre == Classe || AGenre == PartieDivision)) {
        uint32_t classe = ARessource;
        if (AGenre == PartieDivision) {
            TypePartieDeClasse p;
            classe = FParties->TryLireArticle(ARessource, p) ? p.NumeroClasse : 0;
        }
        TypeClasse c;
        if (FClasses->TryLireArticle(classe, c)) {
            if (c.NumeroProfPrincipal) t.Add(c.NumeroProfPrincipal);
            if (c.NumeroProfPrincipal2) t.Add(c.NumeroProfPrincipal2);
        }
    }
    // Each teacher's weeks per course, so that a course reached through several linked
    // resources counts its weeks once.
    TListeCoursProfDomaine m;
    const bool avecH = AStatuts.Contains(EnseignementRemplacement) || AStatuts.Contains(EnseignementAnnule);

    TypeListeGenreRessourceEtNumero liees;
    FRessources->RessourcesLiees(AGenre, ARessource, AGenre == Classe && AAvecPartiesDeLaClasse,
                                 AGenre == PartieDivision && AAvecClasseDeLaPartie, false, false, liees);
    for (const TypeGenreRessourceEtNumero& r : liees) {
        const TypeEnsembleCardinal cours =
            FRelations->NumerosCoursDeLaRessource(r.Genre, r.Numero, AStatuts, ADomaine, {CoursPere}, false);
        for (uint32_t k : cours) {
            const TypeDomaine b = FRelations->DomaineDeLaRessourceDansLeCours(r.Genre, r.Numero, k, ADomaine);
            TypeTableauDeRessources ensembles;
            FCoursDeRessource->RessourcesDuCoursPourLaRessource(Professeur, true, ensembles, false, ADomaine, {},
                                                                r.Numero, r.Genre, k);
            const TypeDomaine h =
                avecH ? FSubstituts->DomaineCoursTouche(k, ADomaine, {cacAbsence, cacJourFerie}) : TypeDomaine();
            for (uint32_t p : ensembles[Professeur]) {
                if (!FProfesseurs->EstProfesseurNonReserve(p)) continue;
                if (!AAvecSemaines || !ADurees) {
                    t.Add(p);
                    continue;
                }
                const TypeDomaine z =
                    (b * FCours->GetDomaineCours(k)) - (m.DomainePourLeProfesseurEtLeCours(k, p) + h);
                if (z.EstVide()) continue;
                t.Add(p);
                m.AjouterUnDomaineAuProfPourLeCours(k, p, z);
                ADurees->AjouterUneMatiereAUneRessource(
                    p, FCoursDeRessource->MatiereDuCoursPourLaRessource(k, Professeur, p, z),
                    FCoursDeRessource->DureeDeLaRessourceDansLeCours(k, Professeur, -1, ADomaine, z,
                                                                     FRequetesCours->DureeDuCours(k), p));
            }
        }
    }

    FRessources->RessourcesLiees(AGenre, ARessource, false, AGenre == PartieDivision && AAvecClasseDeLaPartie,
                                 AGenre == PartieDivision, false, liees);
    for (const TypeGenreRessourceEtNumero& r : liees) {
        std::vector<uint32_t> services;
        if (r.Genre == Groupe)
            services = FServices->NumerosServicesDuGroupe(r.Numero, false);
        else if (AGenre == Classe)
            services = FServices->NumerosServicesDeLaClasse(r.Numero, AAvecPartiesDeLaClasse);
        for (uint32_t s : services) t.Add(FServices->ProfesseursDuService(s));
    }
    AProfesseurs = t;
}

void TRequetesEquipePedagogique::EquipePedagogiqueDeLEleve(uint32_t AEleve, const TypeDomaine& ADomaine,
                                                           bool AAvecProfsPrincipaux, bool AAvecSemaines,
                                                           uint8_t AGenreAppartenance,
                                                           TListeMatiereDureeParRessource* ADurees,
                                                           TypeEnsembleStatut AStatuts, TypeCausesAnnulationCours ACauses,
                                                           TypeEnsembleCardinal& AProfesseurs) {
    AProfesseurs.Clear();
    TDateTime d1, d2;
    FAnnee->DatesDuDomaine(ADomaine, d1, d2);
    for (TypeGenreRessource g : {Groupe, Classe, PartieDivision}) {
        TypeEnsembleCardinal ressources;
        FEleves->RessourcesDeLEleve(ressources, g, AEleve, d1, d2, AGenreAppartenance);
        for (uint32_t r : ressources) {
            TypeDomaine semaines;
            FEleves->DomaineDeLEleveDansLaRessource(semaines, AEleve, g, r, d1, d2, true, AGenreAppartenance);
            TypeEnsembleCardinal equipe;
            EquipePedagogiqueDeLaRessource(g, r, semaines, AAvecProfsPrincipaux, false, false, AAvecSemaines, ADurees,
                                           AStatuts, ACauses, equipe);
            AProfesseurs.Add(equipe);
        }
    }
}

void TRequetesEquipePedagogique::EquipePedagogiqueDesClasses(std::span<const uint32_t> AClasses,
                                                             const TypeDomaine& ADomaine, bool AAvecProfsPrincipaux,
                                                             bool AAvecParties, uint32_t AProfesseurExclu,
                                                             TypeEnsembleStatut AStatuts,
                                                             TypeEnsembleCardinal& AProfesseurs) {
    AProfesseurs.Clear();
    for (uint32_t c : AClasses) {
        TypeEnsembleCardinal equipe;
        EquipePedagogiqueDeLaRessource(Classe, c, ADomaine, AAvecProfsPrincipaux, false, AAvecParties, false, nullptr,
                                       AStatuts, {}, equipe);
        for (uint32_t p : equipe)
            if (p != AProfesseurExclu) AProfesseurs.Add(p);
    }
}

void TRequetesEquipePedagogique::EquipePedagogiqueDeLaClasse(uint32_t AClasse, bool AAvecProfsPrincipaux,
                                                             bool AAvecParties, TypeEnsembleStatut AStatuts,
                                                             TypeEnsembleCardinal& AProfesseurs) {
    EquipePedagogiqueDeLaRessource(Classe, AClasse, CDomainePlein, AAvecProfsPrincipaux, false, AAvecParties, false,
                                   nullptr, AStatuts, {}, AProfesseurs);
}
