#include "engine/resources/WinCoursRessource.h"

#include "engine/foundations/BaseMoteur.h"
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
