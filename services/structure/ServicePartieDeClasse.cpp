#include "services/structure/ServicePartieDeClasse.h"

#include "data/settings/ParametresBrv_Configuration.h"
#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/courses/ServicesContraintesMatieres.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/studentlife/ServicePublication.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/courses/ServiceRessourceCoursDirect.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_ModificationRessource.h"
#include "tables/timetable/TableBrv_Publication.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "tables/timetable/TableBrv_RelationRessourceEleve.h"
#include "tables/timetable/TableBrv_Violation.h"

#include <algorithm>
#include <set>

TLX_CLASS_IMPL(TServicePartieDeClasse)

namespace {

constexpr TDateTime kFinDesTempsPartie = TDateTime(9223372036854775808.0);

} // namespace

void TServicePartieDeClasse::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiPartieDeClasse* t = b->XiPartieDeClasse();
    EnregistrerService(IServicePartieDeClasse::Declaration(), 10,
                       ParametresArticlesParNom(IServicePartieDeClasse::Declaration(),
                                                {{u"ANumeroCree", t},
                                                 {u"ANumeroPartieDeClasse", t},
                                                 {u"ATableauPartiesDeClasse", t},
                                                 {u"ANumeroClasse", b->XiClasse()},
                                                 {u"ANumeroPartition", b->XiPartition()},
                                                 {u"ANumeroMatiere", b->XiMatiere()},
                                                 {u"ANumeroDivisionGEP", b->XiDivisionGEP()}},
                                                {{u"APartieDeClasse", t}}));
}

bool TServicePartieDeClasse::ValeurGenerationAcceptee(TypeGenreGenerationAutomatiquePartie AGenre, uint32_t AValeur) const {
    switch (AGenre) {
    case GAPAucun:
    case GAPAutre:
    case GAPVarentaNonGAEV:
    case GAVarentaGAEV:
    case GAPSconet: return AValeur == 0;
    case GAPMatiere: return Base()->XiMatiere()->Existe(AValeur);
    case GAPDedoublement:
    case GAPFillesGarcons: return AValeur == 1 || AValeur == 2;
    default: return false; // GAPUnTiersDeuxTiers and any value beyond the kinds
    }
}

uint32_t TServicePartieDeClasse::CreerPartie(TypePartieDeClasse& APartie) {
    TXiPartieDeClasse* t = Base()->XiPartieDeClasse();
    const uint32_t numero = t->CreerArticle(APartie);
    if (t->NumerosPartiesDeLaPartition(APartie.NumeroPartition).size() == 1) {
        ComPtr<IServicePartition> partitions;
        GetServiceDeListe(GetListeProxiesServices(), partitions);
        partitions->MettreAJourCouleurDeClasse(APartie.NumeroClasse);
    }
    return numero;
}

// Linked with every part of the class's other partitions: mandatorily with the GAEV ones (all of
// them when the new part is GAEV); the others mandatorily only when asked.
void TServicePartieDeClasse::LierAuxAutresPartitions(uint32_t APartie, bool AObligatoireHorsGaev) {
    TXiPartieDeClasse* t = Base()->XiPartieDeClasse();
    const uint32_t classe = t->GetNumeroClasse(APartie);
    const std::vector<uint32_t> autres = t->NumerosPartiesDeLaClasseHorsPartition(classe, t->GetNumeroPartition(APartie));
    if (autres.empty()) return;
    const bool gaev = t->PartitionEstGaev(APartie);
    std::vector<uint32_t> obligatoires, libres;
    for (uint32_t p : autres) (gaev || t->PartitionEstGaev(p) ? obligatoires : libres).push_back(p);
    ComPtr<IServiceGestionParties> liens;
    GetServiceDeListe(GetListeProxiesServices(), liens);
    if (!obligatoires.empty()) liens->LierLaPartieAuxParties(APartie, obligatoires, true, true, false, OOT_AnnulerSiErreur);
    if (!libres.empty()) liens->LierLaPartieAuxParties(APartie, libres, AObligatoireHorsGaev, true, false, OOT_AnnulerSiErreur);
}

void TServicePartieDeClasse::CreerSurModele(TypePartieDeClasse& APartieDeClasse, uint32_t& ANumeroCree) {
    TypePartieDeClasse p = APartieDeClasse;
    Base()->XiPartieDeClasse()->VerifierReferences(&p);
    EnTransaction([&] { ANumeroCree = CreerPartie(p); });
}

void TServicePartieDeClasse::Creer(const String& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition,
                                   bool AOptionsCreerRelations, uint32_t& ANumeroCree) {
    TXiPartieDeClasse* t = Base()->XiPartieDeClasse();
    TypePartieDeClasse p{};
    t->RemplirArticleDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = ANumeroClasse;
    p.NumeroPartition = ANumeroPartition;
    t->VerifierReferences(&p);
    EnTransaction([&] {
        ANumeroCree = CreerPartie(p);
        if (AOptionsCreerRelations) LierAuxAutresPartitions(ANumeroCree, false);
    });
}

void TServicePartieDeClasse::CreerParGenerationAuto(const String& ANom, uint32_t ANumeroClasse, uint32_t ANumeroPartition,
                                                    TypeGenreGenerationAutomatiquePartie AGenreGenerationAutomatique,
                                                    uint32_t AValeurGeneration, uint32_t& ANumeroCree) {
    if (!ValeurGenerationAcceptee(AGenreGenerationAutomatique, AValeurGeneration))
        throw EArgumentInvalide(u"valeur génération invalide");
    TXiPartieDeClasse* t = Base()->XiPartieDeClasse();
    TypePartieDeClasse p{};
    t->RemplirArticleDefaut(p);
    p.Nom = ANom;
    p.NumeroClasse = ANumeroClasse;
    p.NumeroPartition = ANumeroPartition;
    p.GenerationAutomatique = AGenreGenerationAutomatique;
    p.ValeurGeneration = AValeurGeneration;
    t->VerifierReferences(&p);
    EnTransaction([&] {
        ANumeroCree = CreerPartie(p);
        LierAuxAutresPartitions(ANumeroCree, Base()->XiPartition()->Existe(ANumeroPartition) &&
                                                 Base()->XiPartition()->EstGaev(ANumeroPartition));
    });
}

void TServicePartieDeClasse::ModifierChamp(uint32_t ANumeroPartieDeClasse, bool AVerifier,
                                           const std::function<void(TypePartieDeClasse&)>& AChangement) {
    TXiPartieDeClasse* t = Base()->XiPartieDeClasse();
    TypePartieDeClasse p;
    if (!t->TryLireArticle(ANumeroPartieDeClasse, p)) LeverArticleInexistant(t);
    if (AVerifier) VerifierModificationAutorisee(t, ANumeroPartieDeClasse);
    AChangement(p);
    t->ModifierArticle(ANumeroPartieDeClasse, p);
}

void TServicePartieDeClasse::ModifierNom(uint32_t ANumeroPartieDeClasse, const String& ANom) {
    ModifierChamp(ANumeroPartieDeClasse, true, [&](TypePartieDeClasse& p) { p.Nom = ANom; });
}
void TServicePartieDeClasse::ModifierEffectif(uint32_t ANumeroPartieDeClasse, uint32_t AEffectif) {
    ModifierChamp(ANumeroPartieDeClasse, true, [&](TypePartieDeClasse& p) { p.Effectif = AEffectif; });
}
void TServicePartieDeClasse::ModifierHorsEnseignement(uint32_t ANumeroPartieDeClasse, bool AHorsEnseignement) {
    ModifierChamp(ANumeroPartieDeClasse, true, [&](TypePartieDeClasse& p) { p.HorsEnseignement = AHorsEnseignement; });
}
void TServicePartieDeClasse::ModifierNomDivisionGEP(uint32_t ANumeroPartieDeClasse, const String& ANomDivisionGEP) {
    ModifierChamp(ANumeroPartieDeClasse, true, [&](TypePartieDeClasse& p) { p.NomDivisionGEP = ANomDivisionGEP; });
}

ComPtr<IResultat> TServicePartieDeClasse::ModifierEffectifTableau(std::span<const uint32_t> ATableauPartiesDeClasse,
                                                                  uint32_t AEffectif, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        // The parts' array results count no success.
        r = ExecuterTableau(Base()->XiPartieDeClasse(), false, ATableauPartiesDeClasse, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { ModifierEffectif(n, AEffectif); }, false);
    });
    return r;
}

// A part becomes a subject part only through ModifierGenerationAutomatiqueMatiere.
void TServicePartieDeClasse::ModifierGenerationAutomatique(uint32_t ANumeroPartieDeClasse,
                                                           TypeGenreGenerationAutomatiquePartie AGenerationAutomatique,
                                                           uint32_t AValeurGeneration) {
    if (AGenerationAutomatique == GAPMatiere) return;
    ModifierChamp(ANumeroPartieDeClasse, false, [&](TypePartieDeClasse& p) {
        p.GenerationAutomatique = AGenerationAutomatique;
        p.ValeurGeneration = AValeurGeneration;
    });
}

void TServicePartieDeClasse::ModifierGenerationAutomatiqueMatiere(uint32_t ANumeroPartieDeClasse, uint32_t ANumeroMatiere) {
    VerifierReferenceObligatoire(Base()->XiMatiere(), ANumeroMatiere);
    ModifierChamp(ANumeroPartieDeClasse, false, [&](TypePartieDeClasse& p) {
        p.GenerationAutomatique = GAPMatiere;
        p.ValeurGeneration = ANumeroMatiere;
    });
}

// A division fills a part's empty planned number of pupils; a non-zero one stays.
void TServicePartieDeClasse::ModifierDivisionGEP(uint32_t ANumeroPartieDeClasse, uint32_t ANumeroDivisionGEP,
                                                 bool AUpdateNomDivisionGEP) {
    VerifierReferenceOuZero(Base()->XiDivisionGEP(), ANumeroDivisionGEP);
    ModifierChamp(ANumeroPartieDeClasse, false, [&](TypePartieDeClasse& p) {
        p.NumeroDivisionGEP = ANumeroDivisionGEP;
        if (ANumeroDivisionGEP != 0) {
            TypeDivisionGEP d;
            Base()->XiDivisionGEP()->LireArticle(ANumeroDivisionGEP, d);
            if (AUpdateNomDivisionGEP) p.NomDivisionGEP = d.Nom;
            if (p.Effectif == 0) p.Effectif = d.Effectif;
        } else if (AUpdateNomDivisionGEP) {
            p.NomDivisionGEP.clear();
        }
    });
}

void TServicePartieDeClasse::Supprimer(uint32_t ANumeroPartieDeClasse, bool) {
    TBaseXiBrv* b = Base();
    TXiPartieDeClasse* t = b->XiPartieDeClasse();
    TypePartieDeClasse partie;
    if (!t->TryLireArticle(ANumeroPartieDeClasse, partie)) LeverArticleInexistant(t);
    VerifierSuppressionAutorisee(t, ANumeroPartieDeClasse);
    auto de = [&](TXiClientServeur_* ATable, const char16_t* AChamp = nullptr) {
        return ReferencantsDeLaPersonne(t, ANumeroPartieDeClasse, ATable, AChamp);
    };
    EnTransaction([&] {
        {
            // Each pupil leaves the part from the beginning, marks deleted.
            std::set<uint32_t> eleves;
            for (uint32_t l : b->XiRelationRessourceEleve()->NumerosRelationsDeLaRessource(ANumeroPartieDeClasse, PartieDivision)) {
                TypeRelationRessourceEleve r;
                b->XiRelationRessourceEleve()->LireArticle(l, r);
                eleves.insert(r.NumeroEleve);
            }
            const std::vector<uint32_t> liste(eleves.begin(), eleves.end());
            AppelerSiReferencants<IServiceGestionRessourcesDeleve>(*this, liste, [&](auto* s) {
                for (uint32_t e : liste)
                    s->EnleverLEleveDeLaPartieEntreLesDates(e, ANumeroPartieDeClasse, TDateTime(0.0), kFinDesTempsPartie, false, true);
            });
        }
        // A part the enrolment made for a group is deleted, with all that refers to it and its
        // partition, as its last pupil leaves it: nothing is left to do.
        if (!t->Existe(ANumeroPartieDeClasse)) return;
        {
            std::set<uint32_t> groupes;
            for (uint32_t l : b->XiRelationGroupeComposante()->NumerosRelationsDeLaComposante(PartieDivision, ANumeroPartieDeClasse)) {
                TypeRelationGroupeComposante r;
                b->XiRelationGroupeComposante()->LireArticle(l, r);
                groupes.insert(r.NumeroGroupe);
            }
            const std::vector<uint32_t> liste(groupes.begin(), groupes.end());
            AppelerSiReferencants<IServiceGestionGroupe>(*this, liste, [&](auto* s) {
                for (uint32_t g : liste) s->SupprimerUneComposanteDuGroupe(g, ANumeroPartieDeClasse, PartieDivision, true, true);
            });
        }
        TServiceRessourceCoursDirect::RetirerRessourceDeSesCours(b, PartieDivision, ANumeroPartieDeClasse);
        {
            const auto liens = b->XiRelationPartiesDeClasse()->NumerosRelationsDeLaPartie(ANumeroPartieDeClasse);
            AppelerSiReferencants<IServiceRelationPartiesDeClasse>(*this, liens,
                                                                   [&](auto* s) { s->SupprimerTableau(liens, OOT_AnnulerSiErreur); });
        }
        {
            const auto violations = de(b->XiViolation());
            AppelerSiReferencants<IServiceViolation>(*this, violations, [&](auto* s) {
                for (uint32_t v : violations) s->Supprimer(v);
            });
        }
        auto supprimerTableau = [&]<class I>(std::type_identity<I>, TXiClientServeur_* ATable) {
            const auto liste = de(ATable);
            AppelerSiReferencants<I>(*this, liste, [&](I* s) { s->SupprimerTableau(liste, OOT_AnnulerSiErreur); });
        };
        supprimerTableau(std::type_identity<IServiceModificationRessource>{}, b->XiModificationRessource());
        supprimerTableau(std::type_identity<IServicePublication>{}, b->XiPublication());
        supprimerTableau(std::type_identity<IServiceAbsenceRessource>{}, b->XiAbsenceRessource());
        supprimerTableau(std::type_identity<IServiceRelationPersonnelRessource>{}, b->XiRelationPersonnelRessource());
        t->Supprimer(ANumeroPartieDeClasse);
        if (partie.NumeroPartition != 0 && b->XiPartition()->Existe(partie.NumeroPartition) &&
            t->NumerosPartiesDeLaPartition(partie.NumeroPartition).empty()) {
            ComPtr<IServicePartition> partitions;
            GetServiceDeListe(GetListeProxiesServices(), partitions);
            partitions->MettreAJourCouleurDeClasse(partie.NumeroClasse);
            partitions->Supprimer(partie.NumeroPartition, b->ParametresConfiguration()->Valeurs().GestionParEleves);
        }
    });
}

ComPtr<IResultat> TServicePartieDeClasse::SupprimerTableau(std::span<const uint32_t> ATableauPartiesDeClasse,
                                                           bool AGestionParEleve, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiPartieDeClasse(), true, ATableauPartiesDeClasse, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n, AGestionParEleve); }, false);
    });
    return r;
}
