#include "engine/resources/WinCoursRessource.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/occupation/WinDispo.h"
#include "engine/meetings/SauvegardeCourant.h"
#include "foundation/calendar/Domaine.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include "tables/timetable/TableBrv_Salle.h"

bool RessourceNonSaturee(TypeGenreRessource AGenre, uint32_t ANumero) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (base == nullptr || ANumero == 0) return false;
    int32_t occurrences;
    if (AGenre == Professeur && base->XiProfesseur()->Existe(ANumero))
        occurrences = base->XiProfesseur()->GetArticleExistant(ANumero)->Contenu().NombreDOccurences;
    else if (AGenre == Salle && base->XiSalle()->Existe(ANumero))
        occurrences = base->XiSalle()->GetArticleExistant(ANumero)->Contenu().NombreDOccurences;
    else
        return false;
    TypeDomaine annee;
    annee.AjouterIntervalle(1, 52);
    const uint32_t cours = base->XiCours()->Courant().NumeroArticleCourant();
    return base->RequetesCoursDeRessource()->NombreMaxCoursParSemaine(AGenre, ANumero, cours, annee, false) <
           occurrences;
}

int32_t MatieresDuCours(uint32_t ANumeroCours, std::vector<uint32_t>& AMatieres) {
    AMatieres.clear();
    TBaseXiBrv* base = BaseXiMoteur();
    TypeCours cours;
    if (base == nullptr || !base->XiCours()->TryLireArticle(ANumeroCours, cours)) return 0;
    TSauvegardeCourant s(base->XiMatiere());
    if (cours.Parente == CoursFils) {
        AMatieres.push_back(cours.NumeroMatiere);
        return 1;
    }
    TypeDomaine annee;
    annee.AjouterIntervalle(1, 52);
    const TypeEnsembleCardinal profs =
        base->XiRelationCoursRessource()->NumerosRessourcesDuCoursParGenreSurDomaine(ANumeroCours, Professeur, annee);
    if (profs.Count() == 0) AMatieres.push_back(cours.NumeroMatiere);
    std::vector<uint32_t> duProf;
    for (uint32_t prof : profs) {
        duProf.clear();
        base->RequetesCoursDeRessource()->MatieresDuCours(ANumeroCours, Professeur, prof, false, annee, duProf);
        if (!duProf.empty()) AMatieres.push_back(duProf.front());
    }
    return int32_t(AMatieres.size());
}

bool CoursCourantDeLaMatiereCourante() {
    TBaseXiBrv* base = BaseXiMoteur();
    if (base == nullptr) return false;
    const TypeCours& cours = base->XiCours()->Courant().Contenu;
    if (cours.Parente == CoursFils) return true;
    const uint32_t matiere = base->XiMatiere()->GestionCourant()->NumeroArticleCourant();
    std::vector<uint32_t> matieres;
    MatieresDuCours(base->XiCours()->GestionCourant()->NumeroArticleCourant(), matieres);
    return std::find(matieres.begin(), matieres.end(), matiere) != matieres.end();
}

namespace {

// The resource's normal-teaching courses on each week and place of the span [APlace, APlace +
// ADuree), week by week (row w - 1 for week w), the course and the link left out apart.
std::vector<int32_t> CoursSurLesPlaces(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                       const TypeDomaine& ASemaines, uint32_t APlace, uint32_t ADuree,
                                       uint32_t ARelationExclue, uint32_t ACoursExclu, uint32_t APlaces) {
    std::vector<int32_t> comptes(size_t(52) * ADuree, 0);
    TXiCours* cours = ABase->XiCours();
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    auto compter = [&](TBaseXiBrv*, void*) {
        const TypeCours& c = cours->Courant().Contenu;
        const uint32_t numero = cours->GestionCourant()->NumeroArticleCourant();
        const uint32_t lien = liens->GestionCourant()->NumeroArticleCourant();
        if (c.Parente == CoursPere || c.Duree == 0 || numero == ACoursExclu ||
            (ARelationExclue != 0 && lien == ARelationExclue))
            return false;
        const uint32_t place = cours->PlaceEffective(c);
        if (place >= APlaces) return false;
        const uint32_t debut = std::max(place, APlace), fin = std::min(place + c.Duree, APlace + ADuree);
        if (debut >= fin) return false;
        const TypeDomaine semaines = c.DomaineCours * ASemaines * liens->Courant().Contenu.DomaineRelation;
        for (uint64_t bits = semaines.Semaines(); bits != 0; bits &= bits - 1) {
            const uint32_t w = uint32_t(std::countr_zero(bits));
            if (w < 1 || w > 52) continue;
            for (uint32_t p = debut; p < fin; ++p) ++comptes[size_t(w - 1) * ADuree + (p - APlace)];
        }
        return false;
    };
    TypeOptionsSemainesParcours options;
    options.SansFusion = true;
    ParcourirCoursDeRessourceParStatuts(ABase, AGenre, ANumero, {EnseignementNormal}, compter, nullptr, options,
                                        ASemaines);
    return comptes;
}

} // namespace

bool RessourceLibreSurPlacesDuCours(TypeGenreRessource AGenre, uint32_t ANumero, TypeGenrePeriode APeriode,
                                    bool ATesterMarques, uint32_t ARelationExclue, uint32_t ACoursExclu,
                                    const TypeDomaine& ADomaine, uint32_t ADuree, uint32_t APlace) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (base == nullptr || ANumero == 0) return true;
    const uint32_t places = base->ParametresGrille()->PlacesParSemaine();
    const TypeDomainesFrequences& f = base->ParametresAnnee()->DomainesFrequences();
    const TypeFrequencePlace frequence = APeriode == SemaineA ? QZ1 : APeriode == SemaineB ? QZ2 : H;
    const TypeDomaine semaines = ADomaine * f[frequence] * f[H] * CMasqueDomaine;
    const uint32_t duree = APlace < places ? std::min(ADuree, places - APlace) : 0;
    TSauvegardeCourant gardeCours(base->XiCours()), gardeLiens(base->XiRelationCoursRessource());
    bool libre = true;
    auto parRessource = [&](TBaseXiBrv* b, void* p) {
        const auto& r = *static_cast<TypeRessourceParcourue*>(p);
        const int32_t occurrences = std::max(r.NombreOccurrences, 1);
        if (APlace >= places) {
            // Not placed: the current course's links decide.
            if (occurrences >= 2 && !RessourceNonSaturee(r.Genre, r.Numero)) libre = false;
            return !libre;
        }
        const std::vector<int32_t> comptes =
            CoursSurLesPlaces(b, r.Genre, r.Numero, semaines, APlace, duree, ARelationExclue, ACoursExclu, places);
        if (std::any_of(comptes.begin(), comptes.end(), [&](int32_t n) { return n >= occurrences; })) libre = false;
        if (libre && ATesterMarques) {
            TTlxAnnuelRessource annuel(b, false);
            annuel.AjouterDisponibilitesDeRessourceNumeroDuGenre(r.Genre, r.Numero, false, semaines, ACoursExclu);
            for (uint64_t bits = semaines.Semaines(); bits != 0 && libre; bits &= bits - 1) {
                const uint32_t w = uint32_t(std::countr_zero(bits));
                for (uint32_t q = APlace; q < APlace + duree && libre; ++q)
                    if (annuel.GetDisponibilite(w, q) != 0) libre = false;
            }
        }
        return !libre;
    };
    ParcourirRessourceEtLieesNumero(base, AGenre, ANumero, parRessource, nullptr, AGenre == Salle, AGenre == Groupe,
                                    false, false);
    return libre;
}
