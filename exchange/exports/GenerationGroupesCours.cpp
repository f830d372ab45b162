#include "exchange/exports/GenerationGroupesCours.h"

#include "declarations/ErreursServicesCours.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "engine/client/AppelsServices.h"
#include "engine/foundations/BaseMoteur.h"
#include "engine/resources/Cours.h"
#include "platform/Debogueur.h"
#include "queries/cours/RequetesCours.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/common/ServicesBase.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"

#include <string>
#include <vector>

TLX_CLASS_IMPL(EExecptionGenerationGroupe)

namespace GenerationGroupesCoursImpl {

// Options of a run.
enum : uint8_t {
    cAussiSubstitutions = 0x01, // substitution, cancelled and duty courses too
};

// The classes and class parts of the course over the weeks.
TypeEnsembleGenreRessourceEtNumero ClassesEtParties(TBaseXiBrv& ABase, uint32_t ACours, const TypeDomaine& ASemaines) {
    TXiRelationCoursRessource& relations = *ABase.XiRelationCoursRessource();
    TypeEnsembleGenreRessourceEtNumero r;
    for (TypeGenreRessource genre : {Classe, PartieDivision})
        for (uint32_t n : relations.NumerosRelationsDuCoursParGenreSurDomaine(ACours, genre, ASemaines)) {
            TypeRelationCoursRessource relation{};
            if (!relations.TryLireArticle(n, relation)) continue;
            TypeGenreRessourceEtNumero ressource;
            ressource.Init(genre, relation.NumeroRessource);
            r.Add(ressource);
        }
    return r;
}

// The group whose components are exactly the course's classes and parts; 0 when none.
uint32_t GroupeDuCours(TBaseXiBrv& ABase, uint32_t ACours, const TypeDomaine& ASemaines) {
    const TypeEnsembleGenreRessourceEtNumero ressources = ClassesEtParties(ABase, ACours, ASemaines);
    if (ressources.Count() == 0) return 0;
    TXiRelationGroupeComposante& composantes = *ABase.XiRelationGroupeComposante();
    const TypeGenreRessourceEtNumero premiere = *ressources.begin();
    for (uint32_t groupe : composantes.NumerosGroupesContenant(premiere.Genre, premiere.Numero))
        if (composantes.EnsembleComposantesDuGroupe(groupe) == ressources) return groupe;
    return 0;
}

int32_t NombreRessources(TBaseXiBrv& ABase, uint32_t ACours, TypeGenreRessource AGenre, const TypeDomaine& ASemaines) {
    return int32_t(ABase.XiRelationCoursRessource()->NumerosRelationsDuCoursParGenreSurDomaine(ACours, AGenre, ASemaines)
                       .size());
}

// Whether the course, made current, is eligible.
bool EstEligible(TBaseXiBrv& ABase, uint32_t ACours, const TypeCours& ACoursLu, uint8_t AOptions, bool ACoTeaching,
                 uint32_t AEtablissement) {
    if (ACoursLu.Parente == CoursPere || ACoursLu.StatutCours == ConseilDeClasse) return false;
    const bool normal = ACoursLu.StatutCours == EnseignementNormal;
    if (!normal && !(AOptions & cAussiSubstitutions)) return false;
    const TypeDomaine& annee = ABase.ParametresAnnee()->DomaineAnnee();
    if (TCours::GroupeUniqueContientClassesEtParties(annee)) return false;
    if (NombreRessources(ABase, ACours, Classe, annee) + NombreRessources(ABase, ACours, PartieDivision, annee) == 0)
        return false;
    if (AEtablissement && !ABase.RequetesCours()->CoursConcerneClasse(ACours, AEtablissement))
        return false;
    if (!ACoTeaching || NombreRessources(ABase, ACours, Professeur, annee) <= 1) return true;
    const bool coEnseignementSimple = ABase.XiCours()->EstCoEnseignementSimple(ACours);
    if (AOptions & cAussiSubstitutions) return !normal || coEnseignementSimple;
    // Until the export's own co-teaching test is built, a course of several teachers counts as
    // co-teaching when it is a simple co-teaching course.
    return coEnseignementSimple;
}

std::string TexteRefus(const TypeRefus& ARefus) {
    std::string texte = "[ ";
    for (int code = 0; code <= int(CODE_REFUS_NON_IMPLEMENTE); ++code)
        if (ARefus.Contains(TypeCodeRefus(code))) texte += std::to_string(code) + ", ";
    return texte + "]";
}

// The group replaces the course's other groups over the weeks.
void DonnerLeGroupe(TBaseXiBrv& ABase, uint32_t ACours, const TypeCours& ACoursLu, uint32_t AGroupe,
                    const TypeDomaine& ASemaines) {
    ComPtr<IServiceCours> cours = ServiceBaseCourante<IServiceCours>();
    TXiRelationCoursRessource& relations = *ABase.XiRelationCoursRessource();
    for (uint32_t n : relations.NumerosRelationsDuCoursParGenreSurDomaine(ACours, Groupe, ASemaines)) {
        TypeRelationCoursRessource relation{};
        if (!relations.TryLireArticle(n, relation)) continue;
        const TypeRefus refus = cours->ModifierRessourceCours(ACours, Groupe, relation.NumeroRessource, 0,
                                                              TypeDomaineHebdomadaire(ASemaines), {});
        if (!refus.Empty())
            throw EExecptionGenerationGroupe(FromUtf8("Echec au remplacement du groupe ( code refus : " +
                                                      TexteRefus(refus) +
                                                      ", on continue, comme avant, tant qu'il n'y a pas de service "
                                                      "invocable..."));
    }
    if (ACoursLu.StatutCours == EnseignementNormal) {
        try {
            cours->ModifierRessourceCours(ACours, Groupe, 0, AGroupe, TypeDomaineHebdomadaire(ASemaines), {});
        } catch (const Exception&) {
        }
        return;
    }
    TypeGroupe groupe{};
    ABase.XiGroupe()->TryLireArticle(AGroupe, groupe);
    const std::string nom = ToUtf8(groupe.NomTlx);
    try {
        ServiceBaseCourante<IServiceSubstitut>()->ModifierRessourceSubstitut(
            ACours, Groupe, 0, AGroupe, 0, ASemaines, ASemaines, ACoursLu.Place, ACoursLu.Duree, false, {});
    } catch (const EErreurPoseSubstitutFairePlace&) {
        platform::EcrireVersDebogueur("!!! Ajout groupe " + std::to_string(AGroupe) + " (" + nom + ") dans cours " +
                            std::to_string(ACours) + " refusé !!!");
    } catch (const EOperationNonApplicable& e) {
        platform::EcrireVersDebogueur(ToUtf8(e.Message()) + "!!! Groupe " + std::to_string(AGroupe) + " (" + nom +
                            ") dans cours " + std::to_string(ACours) + " refusé !!!");
    }
}

// Holds what a run changes around the courses and gives it back on every way out.
class TCadreGeneration {
public:
    explicit TCadreGeneration(TBaseXiBrv& ABase)
        : FBase(ABase), FCoursCourant(ABase.XiCours()->GestionCourant()->NumeroArticleCourant()),
          FVerrouillage(ABase.ParametresConfiguration()->Valeurs().VerrouSemaines.FDomaineVerrouillage) {
        FVerrouille = AppelerService(&IServiceSubstitut::VerrouillerMajAnnulationsPourFairePlace);
        AppelerService(&IServiceParametresConfiguration::ModifierDomaineVerrouillageSemaines,
                       TypeDomaineHebdomadaire());
    }
    ~TCadreGeneration() {
        if (FVerrouille) AppelerService(&IServiceSubstitut::DeverrouillerMajAnnulationsPourFairePlace);
        if (FCoursCourant) FBase.XiCours()->GestionCourant()->Acceder(FCoursCourant);
        AppelerService(&IServiceParametresConfiguration::ModifierDomaineVerrouillageSemaines,
                       TypeDomaineHebdomadaire(FVerrouillage));
    }
    TCadreGeneration(const TCadreGeneration&) = delete;
    TCadreGeneration& operator=(const TCadreGeneration&) = delete;

private:
    TBaseXiBrv& FBase;
    uint32_t FCoursCourant;
    TypeDomaine FVerrouillage;
    bool FVerrouille = false;
};

void Generer(std::span<const uint32_t> ACours, uint8_t AOptions, bool ACoTeaching, uint32_t AEtablissement = 0) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    TXiCours& tableCours = *base->XiCours();
    const TCadreGeneration cadre(*base);
    const TypeDomaine& annee = base->ParametresAnnee()->DomaineAnnee();
    for (uint32_t n : ACours) {
        try {
            if (!tableCours.GestionCourant()->Acceder(n)) continue;
            TypeCours c{};
            if (!tableCours.TryLireArticle(n, c) || !EstEligible(*base, n, c, AOptions, ACoTeaching, AEtablissement)) continue;
            const TypeDomaine semaines = annee * c.DomainePotentiel;
            const uint32_t groupe = GroupeDuCours(*base, n, semaines);
            if (groupe) DonnerLeGroupe(*base, n, c, groupe, semaines);
        } catch (const Exception&) {
            // This course keeps what it had; the next one is tried.
        }
    }
}

} // namespace GenerationGroupesCoursImpl

void GenererGroupesDesCours(bool ACoTeaching, bool AAussiSubstitutions, uint32_t AEtablissement) {
    using namespace GenerationGroupesCoursImpl;
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    std::vector<uint32_t> cours;
    base->XiCours()->TousLesNumeros(cours);
    Generer(cours, AAussiSubstitutions ? cAussiSubstitutions : 0, ACoTeaching, AEtablissement);
}

void GenererGroupesDesCoursListe(std::span<const uint32_t> ACours, bool ACoTeaching, bool AAussiSubstitutions) {
    using namespace GenerationGroupesCoursImpl;
    Generer(ACours, AAussiSubstitutions ? cAussiSubstitutions : 0, ACoTeaching);
}

void GenererGroupesDesCoursFils(uint32_t AEtablissement) {
    TBaseXiBrv* base = BaseXiMoteur();
    if (!base) return;
    std::vector<uint32_t> fils;
    auto parcours = base->XiCours()->IndexStatutTri->GetEnumerator();
    while (parcours.Suivant()) {
        const TypeCours& c = parcours.Article();
        if (c.StatutCours != EnseignementNormal || c.Parente != CoursFils || !c.DansDomaine || c.CoEnseignement)
            continue;
        if (AEtablissement && !base->RequetesCours()->CoursConcerneClasse(parcours.Numero(), AEtablissement))
            continue;
        fils.push_back(parcours.Numero());
    }
    GenererGroupesDesCoursListe(fils, true, true);
}
