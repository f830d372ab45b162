// The final group of a complex-course session: found among the groups made of exactly its
// classes and parts, else created under a free name and given those components.

#include "declarations/ErreursServicesCours.h"
#include "declarations/classes/ServicesClasses.h"
#include "declarations/classes/ServicesGroupes.h"
#include "engine/complexcourses/FactNomGroupes.h"
#include "engine/complexcourses/GenerateurSeances.h"
#include "engine/complexcourses/UtilitaireBrv_NommagePartie.h"
#include "queries/schema/BaseXiBrv.h"
#include "queries/visu/RequetesVisuRessource.h"
#include "services/courses/DroitCours.h"
#include "services/courses/ServiceCoursComplexe.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

#include <algorithm>

namespace {

constexpr int32_t CEssaisNomGroupeFinalMax = 1000;

bool GroupeFinalCommencePar(const String& AChaine, const String& ADebut) {
    return AChaine.size() >= ADebut.size() &&
           AnsiSameText(StringView(AChaine).substr(0, ADebut.size()), ADebut);
}

TypeEnsembleCardinal EnsembleDe(const std::vector<uint32_t>& ANumeros) {
    TypeEnsembleCardinal e;
    for (uint32_t n : ANumeros) e.Add(n);
    return e;
}

} // namespace

uint32_t TServiceCoursComplexe::ChercherGroupeFinalCours(uint32_t ANoSeance, const String& APrefixeRequis,
                                                         uint32_t AMatiereCaracteristique) {
    if (!Base()->XiCours()->Existe(ANoSeance)) LeverArticleInexistant(Base()->XiCours());
    VerifierDroitCours(Base(), ANoSeance, true);
    uint32_t groupe = 0;
    EnTransaction([&] { groupe = GroupeFinal(ANoSeance, APrefixeRequis, AMatiereCaracteristique); });
    return groupe;
}

uint32_t TServiceCoursComplexe::GroupeFinal(uint32_t ASeance, const String& APrefixeRequis,
                                            uint32_t AMatiereCaracteristique) {
    TBaseXiBrv* b = Base();
    const TypeTableauDeRessources ressources =
        b->XiRelationCoursRessource()->RessourcesDuCours(ASeance, CDomainePlein, true, true);
    const TypeEnsembleCardinal& groupes = ressources[Groupe];
    const TypeEnsembleCardinal& classes = ressources[Classe];
    const TypeEnsembleCardinal& parties = ressources[PartieDivision];
    if (classes.Count() == 0 && parties.Count() == 0) return 0;

    TXiRelationGroupeComposante* composantes = b->XiRelationGroupeComposante();
    const std::vector<uint32_t> contenant =
        classes.Count() != 0 ? composantes->NumerosGroupesContenant(Classe, *classes.begin())
                             : composantes->NumerosGroupesContenant(PartieDivision, *parties.begin());
    std::vector<uint32_t> gardes;
    for (uint32_t g : contenant)
        if (EnsembleDe(composantes->NumerosClassesComposantesDuGroupe(g)) == classes &&
            EnsembleDe(composantes->NumerosPartiesDeClasseDuGroupe(g)) == parties)
            gardes.push_back(g);
    std::sort(gardes.begin(), gardes.end());
    gardes.erase(std::unique(gardes.begin(), gardes.end()), gardes.end());

    if (gardes.size() == 1) return gardes[0];
    if (groupes.Count() == 1 && std::find(gardes.begin(), gardes.end(), *groupes.begin()) != gardes.end())
        return 0;
    if (!gardes.empty()) {
        TRequetesVisuRessource* visu = b->RequetesVisuRessource();
        std::vector<uint32_t> prefixes;
        for (uint32_t g : gardes)
            if (GroupeFinalCommencePar(visu->NomGroupe(g, false), APrefixeRequis)) prefixes.push_back(g);
        if (!prefixes.empty()) gardes = prefixes;
        for (uint32_t g : gardes)
            if (!b->XiGroupe()->GetArticle(g, 2)->Contenu().CreeParRepartition) return g;
        return gardes[0];
    }
    if (parties.Count() == 0 && classes.Count() <= 1) return 0;
    return CreerGroupeFinal(ASeance, ressources, APrefixeRequis, AMatiereCaracteristique);
}

uint32_t TServiceCoursComplexe::CreerGroupeFinal(uint32_t ASeance, const TypeTableauDeRessources& ARessources,
                                                 const String& APrefixeRequis,
                                                 uint32_t AMatiereCaracteristique) {
    TBaseXiBrv* b = Base();
    String nom = APrefixeRequis;
    if (nom.empty()) {
        uint32_t matiere = AMatiereCaracteristique;
        if (matiere == 0) {
            const TypeCours seance = b->XiCours()->GetArticle(ASeance, 2)->Contenu();
            TypeCours pere;
            if (b->XiCours()->TryLireArticle(seance.NumeroCoursPere, pere)) matiere = pere.NumeroMatiere;
        }
        TFactNomGroupes fabrique;
        nom = fabrique.ProposerNomGroupe(b, ARessources, CodeMatiere(b, matiere));
    }

    String base = nom, candidat = nom;
    bool numerique = true;
    int32_t compteur = 0;
    const bool parNombre = nom.size() >= 2 && StringView(nom).substr(nom.size() - 2) == u"&#";
    const bool parLettre = nom.size() >= 2 && StringView(nom).substr(nom.size() - 2) == u"&&";
    if (parNombre || parLettre) {
        base = nom.substr(0, nom.size() - 2);
        candidat = base + (parNombre ? u"1" : u"A");
        numerique = parNombre;
        compteur = 1;
    }
    candidat = candidat.substr(0, size_t(CLongueurMaxNomGroupe));
    TXiGroupe* groupes = b->XiGroupe();
    while (groupes->ChercherParNomTlx(candidat) != 0 || groupes->ChercherParNomVarenta(candidat) != 0) {
        if (++compteur > CEssaisNomGroupeFinalMax)
            throw ENommageRessource(u"Impossibilite répétée de créer des groupes");
        candidat = DesambiguiserNom(base, compteur, numerique, CLongueurMaxNomGroupe);
    }

    ComPtr<IServiceGroupe> serviceGroupe;
    GetServiceGroupe(b->ListeServices(), serviceGroupe);
    uint32_t groupe = 0;
    serviceGroupe->CreerParRepartition(candidat, groupe);
    ComPtr<IServiceGestionGroupe> gestion;
    GetServiceGestionGroupe(b->ListeServices(), gestion);
    for (uint32_t c : ARessources[Classe])
        gestion->AjouterUneComposanteAuGroupe(groupe, c, Classe, false, true);
    for (uint32_t p : ARessources[PartieDivision])
        gestion->AjouterUneComposanteAuGroupe(groupe, p, PartieDivision, false, true);
    return groupe;
}
