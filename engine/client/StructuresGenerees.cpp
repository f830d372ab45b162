#include "engine/client/StructuresGenerees.h"

#include "engine/client/ServicesClient.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "queries/cours/RequetesCoursDeRessource.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/partitions/RequetesPartieDeClasse.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Partition.h"

#include <algorithm>
#include <vector>

namespace {

const TypeEnsembleStatut CTousStatuts =
    TypeEnsembleStatut::Range(EnseignementNormal, EnseignementPermanence);

bool RessourceSansCours(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ASemaines) {
    TypeEnsembleCardinal cours;
    ABase->RequetesCoursDeRessource()->CoursDeLaRessource(cours, AGenre, ANumero, CTousStatuts, false, false, false,
                                                          ASemaines);
    return cours.Count() == 0;
}

bool PartieSansEleve(TBaseXiBrv* ABase, uint32_t APartie) {
    TypeEnsembleCardinal eleves;
    ABase->RequetesEleve()->ElevesDeLaRessourceSurLAnnee(eleves, PartieDivision, APartie, 0);
    return eleves.Count() == 0;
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

bool PurgerStructuresGenereesInutilisees(TBaseXiBrv* ABase, const TypeDomaine& ASemaines,
                                         const TSuppressionsStructuresGenerees& ASuppressions,
                                         bool AGarderPartitionsAvecEleves) {
    bool reussi = true;

    std::vector<uint32_t> tous, groupes;
    ABase->XiGroupe()->TousLesNumeros(tous);
    for (uint32_t g : tous) {
        if (g == ABase->XiGroupe()->NumeroGroupeVide()) continue;
        if (ABase->XiGroupe()->GetArticleExistant(g)->Contenu().CreeParRepartition &&
            RessourceSansCours(ABase, Groupe, g, ASemaines))
            groupes.push_back(g);
    }
    if (!groupes.empty()) reussi = ASuppressions.Groupes(groupes) && reussi;

    const bool parEleve = ABase->ParametresConfiguration() && ABase->ParametresConfiguration()->Valeurs().GestionParEleves;
    std::vector<uint32_t> parties;
    ABase->XiPartieDeClasse()->TousLesNumeros(tous);
    for (uint32_t p : tous) {
        if (!PartieGenereeAPurger(ABase->XiPartieDeClasse()->GetArticleExistant(p)->Contenu())) continue;
        if (RessourceSansCours(ABase, PartieDivision, p, ASemaines) && PartieSansEleve(ABase, p)) parties.push_back(p);
    }
    if (!parties.empty()) reussi = ASuppressions.Parties(parties, parEleve) && reussi;

    std::vector<uint32_t> partitions, ordre;
    ABase->XiPartition()->IndexClasseNom->NumerosDansOrdre(ordre);
    for (uint32_t p : ordre) {
        if (ABase->RequetesPartition()->PartitionUtilisee(p)) continue;
        if (AGarderPartitionsAvecEleves) {
            const std::vector<uint32_t> siennes = ABase->XiPartieDeClasse()->NumerosPartiesDeLaPartition(p);
            if (!std::all_of(siennes.begin(), siennes.end(), [&](uint32_t APartie) { return PartieSansEleve(ABase, APartie); }))
                continue;
        }
        partitions.push_back(p);
    }
    if (!partitions.empty()) reussi = ASuppressions.Partitions(partitions, parEleve) && reussi;
    return reussi;
}

bool PurgerStructuresGenereesInutilisees() {
    TBaseXiBrv* base = BaseCouranteClient();
    if (!base) return false;
    return PurgerStructuresGenereesInutilisees(base, G_DomaineSemainesClient,
                                               {SupprimerGroupes, SupprimerPartiesDeClasse, SupprimerPartitions});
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
