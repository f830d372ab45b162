#include "services/courses/ServicesRelationsSubstitution.h"

#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/teaching/LiensModifies.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationRemplacantMatiere.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

#include <set>

TLX_CLASS_IMPL(TServiceRelationCoursSubstitut)
TLX_CLASS_IMPL(TServiceRelationRemplacantMatiere)

namespace {

ComPtr<IServiceRelationCoursEtiquette> EtiquettesDesSubstitutions(const TServicesBase& AService) {
    ComPtr<IServiceRelationCoursEtiquette> s;
    GetServiceDeListe(AService.GetListeProxiesServices(), s);
    return s;
}

bool EstStatutSubstitut(TypeStatutCours AStatut) {
    return AStatut == EnseignementRemplacement || AStatut == EnseignementAnnule ||
           AStatut == EnseignementPermanence;
}

} // namespace

void TServiceRelationCoursSubstitut::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiRelationCoursSubstitut();
    EnregistrerService(IServiceRelationCoursSubstitut::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationCoursSubstitut::Declaration(),
                                                {{u"ANumeroCoursNormal", b->XiCours()},
                                                 {u"ANumeroCoursSubstitut", b->XiCours()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationCoursSubstitut", t},
                                                 {u"ATableauRelationsCoursSubstitut", t}},
                                                {}));
}

void TServiceRelationCoursSubstitut::Creer(uint32_t ANumeroCoursNormal, uint32_t ANumeroCoursSubstitut,
                                           const TypeDomaine& ADomaine, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiCours()->VerifierArticle(ANumeroCoursNormal, false);
    b->XiCours()->VerifierArticle(ANumeroCoursSubstitut, false);
    ANumeroCree = 0;
    // Weeks beyond the year's a client's set may carry are not weeks of a substitution.
    const TypeDomaine semaines = ADomaine * CDomainePlein;
    if (semaines.EstVide()) throw EArgumentInvalide(String());
    if (b->XiCours()->GetArticleExistant(ANumeroCoursNormal)->Contenu().StatutCours != EnseignementNormal ||
        !EstStatutSubstitut(b->XiCours()->GetArticleExistant(ANumeroCoursSubstitut)->Contenu().StatutCours))
        throw EArgumentInvalide(u"Relation cours-substitut créée avec mauvais status cours");
    const TypeDomaine feries =
        b->RequetesSubstituts()->DomaineCoursTouche(ANumeroCoursNormal, semaines, {cacJourFerie});
    if (!feries.EstVide())
        throw EAmenagementDomaineFerie::CreateAvecDomaine(feries, u"Impossible de remplacer sur jour férié");
    TypeRelationCoursSubstitut r{};
    b->XiRelationCoursSubstitut()->RemplirArticleDefaut(r);
    r.NumeroCoursNormal = ANumeroCoursNormal;
    r.NumeroCoursSubstitut = ANumeroCoursSubstitut;
    r.Domaine = semaines;
    ANumeroCree = b->XiRelationCoursSubstitut()->CreerArticle(r);
}

void TServiceRelationCoursSubstitut::ModifierDomaine(uint32_t ANumeroRelationCoursSubstitut,
                                                     const TypeDomaine& ADomaineEnleve,
                                                     const TypeDomaine& ADomaineAjoute) {
    TBaseXiBrv* b = Base();
    TXiRelationCoursSubstitut* t = b->XiRelationCoursSubstitut();
    t->VerifierArticle(ANumeroRelationCoursSubstitut, false);
    TypeRelationCoursSubstitut r;
    t->LireArticle(ANumeroRelationCoursSubstitut, r);
    const TypeDomaine nouveau = (r.Domaine - ADomaineEnleve) + ADomaineAjoute;
    EnTransaction([&] {
        ComPtr<IServiceRelationCoursEtiquette> etiquettes = EtiquettesDesSubstitutions(*this);
        if (nouveau.EstVide()) {
            t->Supprimer(ANumeroRelationCoursSubstitut);
        } else {
            // The label the normal course carries over the whole link goes to the weeks added.
            uint32_t etiquette = 0;
            const bool propager = !(ADomaineAjoute * CDomainePlein).EstVide() &&
                                  b->XiRelationCoursEtiquette()->EtiquetteUniqueSurDomaine(
                                      r.NumeroCoursNormal, r.Domaine, etiquette);
            r.Domaine = nouveau;
            t->ModifierArticle(ANumeroRelationCoursSubstitut, r);
            if (propager)
                etiquettes->PropagerEtiquetteDuCoursSurDomaine(r.NumeroCoursNormal, etiquette,
                                                               ADomaineAjoute);
        }
        etiquettes->SupprimerSiCoursNonAnnule(r.NumeroCoursNormal,
                                              (ADomaineEnleve * CDomainePlein).FSemaines);
    });
}

void TServiceRelationCoursSubstitut::Supprimer(uint32_t ANumeroRelationCoursSubstitut) {
    TXiRelationCoursSubstitut* t = Base()->XiRelationCoursSubstitut();
    t->VerifierArticle(ANumeroRelationCoursSubstitut, false);
    TypeRelationCoursSubstitut r;
    t->LireArticle(ANumeroRelationCoursSubstitut, r);
    EnTransaction([&] {
        t->Supprimer(ANumeroRelationCoursSubstitut);
        EtiquettesDesSubstitutions(*this)->SupprimerSiCoursNonAnnule(r.NumeroCoursNormal,
                                                                     r.Domaine.FSemaines);
    });
}

ComPtr<IResultat>
TServiceRelationCoursSubstitut::SupprimerTableau(std::span<const uint32_t> ATableauRelationsCoursSubstitut,
                                                 TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiRelationCoursSubstitut(), true, ATableauRelationsCoursSubstitut,
                            AOption, CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}

void TServiceRelationRemplacantMatiere::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiRelationRemplacantMatiere();
    EnregistrerService(IServiceRelationRemplacantMatiere::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationRemplacantMatiere::Declaration(),
                                                {{u"ANumeroRemplacant", b->XiProfesseur()},
                                                 {u"ANumeroMatiere", b->XiMatiere()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationRemplacantMatiere", t},
                                                 {u"ATableauRelationsRemplacantMatiere", t},
                                                 {u"ANumeroProfesseur", b->XiProfesseur()},
                                                 {u"ANumerosProfesseurs", b->XiProfesseur()},
                                                 {u"ANumerosMatieres", b->XiMatiere()}},
                                                {}));
}

void TServiceRelationRemplacantMatiere::Creer(uint32_t ANumeroRemplacant, uint32_t ANumeroMatiere,
                                              uint32_t& ANumeroCree) {
    TypeRelationRemplacantMatiere r{};
    Base()->XiRelationRemplacantMatiere()->RemplirArticleDefaut(r);
    r.NumeroRemplacant = ANumeroRemplacant;
    r.NumeroMatiere = ANumeroMatiere;
    ANumeroCree = Base()->XiRelationRemplacantMatiere()->CreerArticle(r);
}

void TServiceRelationRemplacantMatiere::Supprimer(uint32_t ANumeroRelationRemplacantMatiere) {
    Base()->XiRelationRemplacantMatiere()->VerifierArticle(ANumeroRelationRemplacantMatiere, false);
    Base()->XiRelationRemplacantMatiere()->Supprimer(ANumeroRelationRemplacantMatiere);
}

ComPtr<IResultat> TServiceRelationRemplacantMatiere::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsRemplacantMatiere, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationRemplacantMatiere(), true,
                                  ATableauRelationsRemplacantMatiere, AOption, false,
                                  [&](uint32_t n) { Supprimer(n); });
}

void TServiceRelationRemplacantMatiere::MarquerRemplacantPotentiel(uint32_t AProfesseur) {
    if (Base()->XiProfesseur()->GetArticleExistant(AProfesseur)->Contenu().RemplacantPotentiel) return;
    ComPtr<IServiceProfesseur> professeurs;
    GetServiceDeListe(GetListeProxiesServices(), professeurs);
    professeurs->ModifierRemplacantPotentiel(AProfesseur, true);
}

ComPtr<IResultat>
TServiceRelationRemplacantMatiere::ParProfesseur(std::span<const uint32_t> AProfesseurs,
                                                 TypeOptionOperationTableau AOption,
                                                 const std::function<void(uint32_t)>& AOperation) {
    return ExecuterTableauDeLiens(*this, Base()->XiProfesseur(), false, AProfesseurs, AOption, false,
                                  AOperation);
}

void TServiceRelationRemplacantMatiere::AffecterToutesLesMatieresAuProfesseur(uint32_t ANumeroProfesseur) {
    TBaseXiBrv* b = Base();
    b->XiProfesseur()->VerifierArticle(ANumeroProfesseur, false);
    EnTransaction([&] {
        const uint32_t vide = b->XiMatiere()->NumeroMatiereVide();
        for (uint32_t m : b->XiMatiere()->TousLesNumeros())
            if (m != vide && b->XiRelationRemplacantMatiere()->RelationPourRemplacantEtMatiere(
                                 ANumeroProfesseur, m) == 0) {
                uint32_t cree = 0;
                Creer(ANumeroProfesseur, m, cree);
            }
        MarquerRemplacantPotentiel(ANumeroProfesseur);
    });
}
ComPtr<IResultat> TServiceRelationRemplacantMatiere::AffecterToutesLesMatieresAuxProfesseurs(
    std::span<const uint32_t> ANumerosProfesseurs, TypeOptionOperationTableau AOption) {
    return ParProfesseur(ANumerosProfesseurs, AOption,
                         [&](uint32_t p) { AffecterToutesLesMatieresAuProfesseur(p); });
}

void TServiceRelationRemplacantMatiere::AffecterLesMatieresEnseigneesAuProfesseur(
    uint32_t ANumeroProfesseur) {
    TBaseXiBrv* b = Base();
    b->XiProfesseur()->VerifierArticle(ANumeroProfesseur, false);
    EnTransaction([&] {
        const std::vector<uint32_t> anciennes =
            b->XiRelationRemplacantMatiere()->NumerosMatieresDeRemplacant(ANumeroProfesseur);
        if (!anciennes.empty()) SupprimerTableau(anciennes, OOT_AnnulerSiErreur);
        // The subject of the teacher's link, or the course's where the link names the blank one.
        const uint32_t vide = b->XiMatiere()->NumeroMatiereVide();
        std::set<uint32_t> enseignees;
        for (uint32_t l :
             b->XiRelationCoursRessource()->NumerosRelationsDeLaRessource(ANumeroProfesseur, Professeur)) {
            const TypeRelationCoursRessource lien =
                b->XiRelationCoursRessource()->GetArticleExistant(l)->Contenu();
            TypeCours cours{};
            if (!b->XiCours()->TryLireArticle(lien.NumeroCours, cours) ||
                cours.StatutCours != EnseignementNormal)
                continue;
            const uint32_t matiere = (lien.NumeroMatiere == 0 || lien.NumeroMatiere == vide)
                                         ? cours.NumeroMatiere
                                         : lien.NumeroMatiere;
            if (matiere != 0 && matiere != vide) enseignees.insert(matiere);
        }
        for (uint32_t m : enseignees) {
            uint32_t cree = 0;
            Creer(ANumeroProfesseur, m, cree);
        }
        MarquerRemplacantPotentiel(ANumeroProfesseur);
    });
}
ComPtr<IResultat> TServiceRelationRemplacantMatiere::AffecterLesMatieresEnseigneesAuxProfesseurs(
    std::span<const uint32_t> ANumerosProfesseurs, TypeOptionOperationTableau AOption) {
    return ParProfesseur(ANumerosProfesseurs, AOption,
                         [&](uint32_t p) { AffecterLesMatieresEnseigneesAuProfesseur(p); });
}

void TServiceRelationRemplacantMatiere::AffecterMatieresAuProfesseur(
    std::span<const uint32_t> ANumerosMatieres, uint32_t ANumeroProfesseur) {
    Base()->XiProfesseur()->VerifierArticle(ANumeroProfesseur, false);
    EnTransaction([&] {
        for (uint32_t m : ANumerosMatieres) {
            uint32_t cree = 0;
            Creer(ANumeroProfesseur, m, cree);
        }
        MarquerRemplacantPotentiel(ANumeroProfesseur);
    });
}
ComPtr<IResultat> TServiceRelationRemplacantMatiere::AffecterMatieresAuxProfesseurs(
    std::span<const uint32_t> ANumerosMatieres, std::span<const uint32_t> ANumerosProfesseurs,
    TypeOptionOperationTableau AOption) {
    return ParProfesseur(ANumerosProfesseurs, AOption,
                         [&](uint32_t p) { AffecterMatieresAuProfesseur(ANumerosMatieres, p); });
}
