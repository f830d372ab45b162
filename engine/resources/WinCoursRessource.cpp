#include "engine/resources/WinCoursRessource.h"

#include "engine/foundations/BaseMoteur.h"
#include "foundation/calendar/Domaine.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Cours.h"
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
