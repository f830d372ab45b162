#include "engine/client/StructuresGenerees.h"

#include "engine/client/ServicesClient.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/partitions/RequetesPartieDeClasse.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"

#include <vector>

namespace {

const TypeEnsembleStatut CTousStatuts =
    TypeEnsembleStatut::Range(EnseignementNormal, EnseignementPermanence);

bool RessourceSansCours(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
    TypeEnsembleCardinal cours;
    ABase->RequetesCoursDeRessource()->CoursDeLaRessource(cours, AGenre, ANumero, CTousStatuts, false, false, false,
                                                          G_DomaineSemainesClient);
    return cours.Count() == 0;
}

bool PartieGenereeAPurger(const TypePartieDeClasse& APartie) {
    switch (APartie.GenerationAutomatique) {
    case GAPMatiere:
    case GAPAutre:
    case GAPVarentaNonGAEV:
    case GAVarentaGAEV:
        return true;
    default:
        return false;
    }
}

} // namespace

bool PurgerStructuresGenereesInutilisees() {
    TBaseXiBrv* base = BaseCouranteClient();
    if (!base) return false;
    bool reussi = true;

    std::vector<uint32_t> tous, groupes;
    base->XiGroupe()->TousLesNumeros(tous);
    for (uint32_t g : tous) {
        if (g == base->XiGroupe()->NumeroGroupeVide()) continue;
        if (base->XiGroupe()->GetArticleExistant(g)->Contenu().CreeParRepartition &&
            RessourceSansCours(base, Groupe, g))
            groupes.push_back(g);
    }
    if (!groupes.empty()) reussi = SupprimerGroupes(groupes) && reussi;

    const bool parEleve = base->ParametresConfiguration() && base->ParametresConfiguration()->Valeurs().GestionParEleves;
    std::vector<uint32_t> parties;
    base->XiPartieDeClasse()->TousLesNumeros(tous);
    for (uint32_t p : tous) {
        if (!PartieGenereeAPurger(base->XiPartieDeClasse()->GetArticleExistant(p)->Contenu())) continue;
        if (!RessourceSansCours(base, PartieDivision, p)) continue;
        TypeEnsembleCardinal eleves;
        base->RequetesEleve()->ElevesDeLaRessourceSurLAnnee(eleves, PartieDivision, p, 0);
        if (eleves.Count() == 0) parties.push_back(p);
    }
    if (!parties.empty()) reussi = SupprimerPartiesDeClasse(parties, parEleve) && reussi;

    std::vector<uint32_t> partitions, ordre;
    base->XiPartition()->IndexClasseNom->NumerosDansOrdre(ordre);
    for (uint32_t p : ordre)
        if (!base->RequetesPartition()->PartitionUtilisee(p)) partitions.push_back(p);
    if (!partitions.empty()) reussi = SupprimerPartitions(partitions, parEleve) && reussi;
    return reussi;
}

bool MettreAJourCouleursDesClasses() {
    TBaseXiBrv* base = BaseCouranteClient();
    if (!base) return false;
    std::vector<uint32_t> classes;
    base->XiClasse()->IndexNom->NumerosDansOrdre(classes);
    bool reussi = true;
    for (uint32_t c : classes) reussi = MettreAJourCouleurDeClasse(c) && reussi;
    return reussi;
}
