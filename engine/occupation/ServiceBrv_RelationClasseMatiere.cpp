#include "engine/occupation/ServiceBrv_RelationClasseMatiere.h"

#include "declarations/courses/ServicesContraintesMatieres.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_RelationClasseMatiere.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <vector>

bool SupprimerRelationsClasseMatiere(TBaseXiBrv* ABase, std::span<const uint32_t> ARelations) {
    if (ARelations.empty()) return true;
    try {
        ComPtr<IServiceRelationClasseMatiere> service;
        GetServiceRelationClasseMatiere(ABase->ListeServices(), service);
        ComPtr<IResultat> resultat = service->SupprimerTableau(ARelations, OOT_ContinuerSiErreur);
        return !resultat || !resultat->EstErreur();
    } catch (const std::exception&) {
        return false;
    }
}

bool CreerRelationsClasseMatiereParDefaut(TBaseXiBrv* ABase) {
    try {
        ComPtr<IServiceRelationClasseMatiere> service;
        GetServiceRelationClasseMatiere(ABase->ListeServices(), service);
        service->CreerParDefautSelonCours();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

bool MatiereDansLesCoursDeLaRessource(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ARessource,
                                      uint32_t AMatiere, std::vector<uint32_t>& AMatieres) {
    TXiRelationCoursRessource* liens = ABase->XiRelationCoursRessource();
    for (uint32_t lien : liens->NumerosRelationsDeLaRessource(ARessource, AGenre)) {
        const uint32_t cours = liens->GetArticleExistant(lien)->Contenu().NumeroCours;
        if (!ABase->XiCours()->Existe(cours)) continue;
        AMatieres.clear();
        ABase->RequetesCoursDeRessource()->MatieresDuCours(cours, AGenre, ARessource, false, CDomainePlein,
                                                           AMatieres);
        if (std::find(AMatieres.begin(), AMatieres.end(), AMatiere) != AMatieres.end()) return true;
    }
    return false;
}

} // namespace

bool MatiereEnseigneeAClasse(TBaseXiBrv* ABase, uint32_t AClasse, uint32_t AMatiere) {
    if (AClasse == 0 || AMatiere == 0) return true;
    std::vector<uint32_t> matieres;
    if (MatiereDansLesCoursDeLaRessource(ABase, Classe, AClasse, AMatiere, matieres)) return true;
    for (uint32_t partie : ABase->XiPartieDeClasse()->NumerosPartiesDeLaClasse(AClasse))
        if (MatiereDansLesCoursDeLaRessource(ABase, PartieDivision, partie, AMatiere, matieres)) return true;
    return false;
}

bool PurgerRelationsClasseMatiere(TBaseXiBrv* ABase) {
    TXiRelationClasseMatiere* table = ABase->XiRelationClasseMatiere();
    std::vector<uint32_t> aSupprimer;
    TParcoursIndex<TypeRelationClasseMatiere> p = table->IndexClasseMatiere->GetEnumerator();
    while (p.Suivant())
        if (!MatiereEnseigneeAClasse(ABase, p.Article().NumeroClasse, p.Article().NumeroMatiere))
            aSupprimer.push_back(p.Numero());
    return SupprimerRelationsClasseMatiere(ABase, aSupprimer);
}
