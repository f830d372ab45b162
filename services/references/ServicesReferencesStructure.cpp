#include "services/references/ServicesReferencesStructure.h"

#include "declarations/ServicesEnProcessus.h"
#include "declarations/classes/ServicesGroupes.h"
#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "foundation/serialisation/Resultat.h"
#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Groupe.h"

#include <algorithm>

TLX_CLASS_IMPL(TServiceContrat)
TLX_CLASS_IMPL(TServiceModalite)
TLX_CLASS_IMPL(TServiceModaliteAffectation)
TLX_CLASS_IMPL(TServiceModaliteService)

namespace {

constexpr int32_t TypesDeClientReferencesStructure = 10;

// Read the row (EExceptionArticleInexistant when there is none), change it, write it back.
template <class T, class X, class F>
void ModifierLigneReference(X* ATable, uint32_t ANumero, F&& AModifier) {
    T ligne;
    ATable->LireArticle(ANumero, ligne);
    AModifier(ligne);
    ATable->ModifierArticle(ANumero, ligne);
}

// The creations' numbers and records and every number of the service's own rows bound to its
// table.
std::vector<TServiceBrivel::TParametreArticle>
ParametresReferenceStructure(TXiClientServeur_* ATable, const TDeclarationService& ADeclaration,
                             const char16_t* ANumero, const char16_t* AModele) {
    std::vector<TServiceBrivel::TParametreArticle> articles;
    for (const TDeclarationMethode& m : ADeclaration.Methodes) {
        const std::u16string_view nom = m.Nom;
        if (nom == u"CreerSurModele") {
            articles.push_back({m.Nom, AModele, ATable, true});
            articles.push_back({m.Nom, u"ANumeroCree", ATable});
        } else if (nom == u"Creer") {
            articles.push_back({m.Nom, u"ANumeroCree", ATable});
        } else if (nom != u"TraiterCorrespondances" && nom != u"ModifierModaliteGEPTableau") {
            articles.push_back({m.Nom, ANumero, ATable});
        }
    }
    return articles;
}

} // namespace

// Contracts ---------------------------------------------------------------------------------

void TServiceContrat::DeclarerProxies() {
    const TDeclarationService& d = IServiceContrat::Declaration();
    EnregistrerService(d, TypesDeClientReferencesStructure,
                       ParametresReferenceStructure(Base()->XiContrat(), d, u"ANumeroContrat", u"AContrat"));
}

void TServiceContrat::CreerSurModele(TypeContrat& AContrat, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiContrat()->CreerArticle(AContrat);
}

void TServiceContrat::Creer(const String& ACode, uint32_t& ANumeroCree) {
    TypeContrat c{};
    Base()->XiContrat()->RemplirArticleDefaut(c);
    c.Code = ACode;
    CreerSurModele(c, ANumeroCree);
}

void TServiceContrat::Supprimer(uint32_t ANumeroContrat) {
    TBaseXiBrv* b = Base();
    TXiContrat* t = b->XiContrat();
    VerifierSuppressionAutorisee(t, ANumeroContrat);
    TypeContrat contrat;
    t->LireArticle(ANumeroContrat, contrat);
    // The contract of the empty code is the reserved one even before the table has noted it.
    if (contrat.Code.empty()) LeverArticleParDefaut(t);
    EnTransaction([&] {
        const uint32_t reserve = t->TrouverOuCreerContratParDefaut(false);
        const std::vector<uint32_t> groupes = b->XiGroupe()->NumerosGroupesDuContrat(ANumeroContrat);
        AppelerSiReferencants<IServiceGroupe>(*this, groupes, [&](IServiceGroupe* s) {
            s->ModifierContratTableau(groupes, reserve, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> groupesGEP = b->XiGroupeGEP()->NumerosParContrat(ANumeroContrat);
        AppelerSiReferencants<IServiceGroupeGEP>(*this, groupesGEP, [&](IServiceGroupeGEP* s) {
            s->ModifierContratTableau(groupesGEP, reserve, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> divisions = b->XiDivisionGEP()->NumerosParContrat(ANumeroContrat);
        AppelerSiReferencants<IServiceDivisionGEP>(*this, divisions, [&](IServiceDivisionGEP* s) {
            s->ModifierContratTableau(divisions, reserve, OOT_AnnulerSiErreur);
        });
        t->Supprimer(ANumeroContrat);
    });
}

// Teaching modalities -----------------------------------------------------------------------

void TServiceModalite::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    const TDeclarationService& d = IServiceModalite::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresReferenceStructure(b->XiModalite(), d, u"ANumeroModalite", u"AModalite");
    articles.push_back({u"ModifierModaliteGEPTableau", u"ATableauModalites.Elements", b->XiModalite()});
    for (const char16_t* o : {u"Creer", u"ModifierModaliteGEP", u"ModifierModaliteGEPTableau"})
        articles.push_back({o, u"ANumeroModaliteGEP", b->XiModaliteGEP()});
    EnregistrerService(d, TypesDeClientReferencesStructure, articles);
}

void TServiceModalite::CreerSurModele(TypeModalite& AModalite, uint32_t& ANumeroCree) {
    // An origin a peer sent beyond its enumeration would be stored as one no reader knows.
    VerifierEnumeration(AModalite.OrigineCreation, OCMod_Pre_CG);
    ANumeroCree = Base()->XiModalite()->CreerArticle(AModalite);
}

void TServiceModalite::Creer(uint32_t ANumeroModaliteGEP, TypeOrigineCreationModalite AOrigineCreation,
                             const String& ACode, const String& ALibelle, uint32_t& ANumeroCree) {
    TypeModalite m{};
    Base()->XiModalite()->RemplirArticleDefaut(m);
    m.OrigineCreation = AOrigineCreation;
    m.NumeroModaliteGEP = ANumeroModaliteGEP;
    m.Code = ACode;
    m.Libelle = ALibelle;
    CreerSurModele(m, ANumeroCree);
}

void TServiceModalite::ModifierModaliteGEP(uint32_t ANumeroModalite, uint32_t ANumeroModaliteGEP) {
    TBaseXiBrv* b = Base();
    b->XiModalite()->VerifierArticle(ANumeroModalite, false);
    if (ANumeroModaliteGEP != 0) b->XiModaliteGEP()->VerifierArticle(ANumeroModaliteGEP, false);
    ModifierLigneReference<TypeModalite>(b->XiModalite(), ANumeroModalite,
                                         [&](TypeModalite& m) { m.NumeroModaliteGEP = ANumeroModaliteGEP; });
}

ComPtr<IResultat> TServiceModalite::ModifierModaliteGEPTableau(std::span<const uint32_t> ATableauModalites,
                                                               uint32_t ANumeroModaliteGEP,
                                                               TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiModalite(), false, ATableauModalites, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { ModifierModaliteGEP(n, ANumeroModaliteGEP); });
    });
    return r;
}

void TServiceModalite::ModifierCode(uint32_t ANumeroModalite, const String& ACode) {
    TXiModalite* t = Base()->XiModalite();
    VerifierModificationAutorisee(t, ANumeroModalite);
    ModifierLigneReference<TypeModalite>(t, ANumeroModalite, [&](TypeModalite& m) { m.Code = ACode; });
}

void TServiceModalite::ModifierLibelle(uint32_t ANumeroModalite, const String& ALibelle) {
    ModifierLigneReference<TypeModalite>(Base()->XiModalite(), ANumeroModalite,
                                         [&](TypeModalite& m) { m.Libelle = ALibelle; });
}

void TServiceModalite::TraiterCorrespondances() {
    TBaseXiBrv* b = Base();
    TXiModalite* t = b->XiModalite();
    TXiModaliteGEP* gep = b->XiModaliteGEP();
    EnTransaction([&] {
        std::vector<uint32_t> modalites, importees;
        t->NumerosParIdent(modalites);
        gep->NumerosParIdent(importees);
        const uint32_t cg = gep->ChercherParCode(u"CG");
        std::vector<uint32_t> notees, sansCorrespondance;
        for (uint32_t n : modalites) {
            if (n == t->NumeroModaliteVide()) continue;
            TypeModalite m;
            t->LireArticle(n, m);
            if (m.NumeroModaliteGEP != 0) {
                TypeModaliteGEP lien;
                gep->LireArticle(m.NumeroModaliteGEP, lien);
                if (AnsiSameText(lien.Code, m.Code)) continue;
            }
            uint32_t trouvee = 0;
            for (uint32_t i : importees) {
                TypeModaliteGEP g;
                gep->LireArticle(i, g);
                if (AnsiSameText(g.Code, m.Code)) {
                    trouvee = i;
                    break;
                }
            }
            if (trouvee == 0) trouvee = cg;
            if (trouvee == 0) {
                sansCorrespondance.push_back(n);
                continue;
            }
            ModifierModaliteGEP(n, trouvee);
            if (std::find(notees.begin(), notees.end(), trouvee) == notees.end()) notees.push_back(trouvee);
        }
        // The imported modalities matched here are marked processed through their service.
        AppelerSiReferencants<IServiceModaliteGEP>(*this, notees, [&](IServiceModaliteGEP* s) {
            s->ModifierTraiteTableau(notees, true, OOT_ContinuerSiErreur);
        });
        if (!sansCorrespondance.empty()) ModifierModaliteGEPTableau(sansCorrespondance, 0, OOT_ContinuerSiErreur);
        // The imported modalities still unprocessed get a modality of their code and are marked
        // processed in turn.
        std::vector<uint32_t> traitees;
        for (uint32_t i : importees) {
            TypeModaliteGEP g;
            gep->LireArticle(i, g);
            if (g.Traite || std::find(notees.begin(), notees.end(), i) != notees.end()) continue;
            const uint32_t n = t->ChercherModaliteParCode(g.Code);
            if (n == 0) {
                uint32_t cree = 0;
                Creer(i, OCMod_Utilisateur, g.Code, String(), cree);
            } else {
                TypeModalite m;
                t->LireArticle(n, m);
                if (m.NumeroModaliteGEP != 0) continue;
                ModifierModaliteGEP(n, i);
            }
            traitees.push_back(i);
        }
        AppelerSiReferencants<IServiceModaliteGEP>(*this, traitees, [&](IServiceModaliteGEP* s) {
            s->ModifierTraiteTableau(traitees, true, OOT_ContinuerSiErreur);
        });
    });
}

void TServiceModalite::Supprimer(uint32_t ANumeroModalite) {
    TBaseXiBrv* b = Base();
    TXiModalite* t = b->XiModalite();
    VerifierSuppressionAutorisee(t, ANumeroModalite);
    EnTransaction([&] {
        // The courses take the general-course modality through the course service. A course
        // still naming the modality after it (refused, or on weeks it keeps unchanged) would name
        // a deleted row: the deletion is then refused whole.
        const std::vector<uint32_t> cours = b->XiCours()->NumerosCoursDeLaModalite(ANumeroModalite);
        AppelerSiReferencants<IServiceCours>(*this, cours, [&](IServiceCours* s) {
            s->ModifierModalite(cours, CDomainePlein, t->NumeroModaliteCG());
            if (!b->XiCours()->NumerosCoursDeLaModalite(ANumeroModalite).empty()) {
                ComPtr<IResultat> r(new TResultatBaseModificationElementImpossible);
                r->Declencher();
            }
        });
        t->Supprimer(ANumeroModalite);
    });
}

// Assignment and service modalities ---------------------------------------------------------

void TServiceModaliteAffectation::DeclarerProxies() {
    const TDeclarationService& d = IServiceModaliteAffectation::Declaration();
    EnregistrerService(d, TypesDeClientReferencesStructure,
                       ParametresReferenceStructure(Base()->XiModaliteAffectation(), d, u"ANumeroModaliteAffectation",
                                                    u"AModaliteAffectation"));
}

void TServiceModaliteAffectation::CreerSurModele(TypeModaliteAffectation& AModaliteAffectation,
                                                 uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiModaliteAffectation()->CreerArticle(AModaliteAffectation);
}

void TServiceModaliteAffectation::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeModaliteAffectation m{};
    Base()->XiModaliteAffectation()->RemplirArticleDefaut(m);
    m.Libelle = ALibelle;
    CreerSurModele(m, ANumeroCree);
}

void TServiceModaliteAffectation::ModifierLibelle(uint32_t ANumeroModaliteAffectation, const String& ALibelle) {
    TXiModaliteAffectation* t = Base()->XiModaliteAffectation();
    VerifierModificationAutorisee(t, ANumeroModaliteAffectation);
    ModifierLigneReference<TypeModaliteAffectation>(t, ANumeroModaliteAffectation,
                                                    [&](TypeModaliteAffectation& m) { m.Libelle = ALibelle; });
}

void TServiceModaliteAffectation::Supprimer(uint32_t ANumeroModaliteAffectation) {
    TBaseXiBrv* b = Base();
    TXiModaliteAffectation* t = b->XiModaliteAffectation();
    VerifierSuppressionAutorisee(t, ANumeroModaliteAffectation);
    EnTransaction([&] {
        const std::vector<uint32_t> profs =
            b->XiProfesseur()->NumerosProfesseursDeLaModaliteAffectation(ANumeroModaliteAffectation);
        AppelerSiReferencants<IServiceProfesseur>(*this, profs, [&](IServiceProfesseur* s) {
            s->ModifierModaliteAffectationTableau(profs, 0, OOT_AnnulerSiErreur);
        });
        t->Supprimer(ANumeroModaliteAffectation);
    });
}

void TServiceModaliteService::DeclarerProxies() {
    const TDeclarationService& d = IServiceModaliteService::Declaration();
    EnregistrerService(d, TypesDeClientReferencesStructure,
                       ParametresReferenceStructure(Base()->XiModaliteService(), d, u"ANumeroModaliteService",
                                                    u"AModaliteService"));
}

void TServiceModaliteService::CreerSurModele(TypeModaliteService& AModaliteService, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiModaliteService()->CreerArticle(AModaliteService);
}

void TServiceModaliteService::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeModaliteService m{};
    Base()->XiModaliteService()->RemplirArticleDefaut(m);
    m.Libelle = ALibelle;
    CreerSurModele(m, ANumeroCree);
}

void TServiceModaliteService::ModifierLibelle(uint32_t ANumeroModaliteService, const String& ALibelle) {
    TXiModaliteService* t = Base()->XiModaliteService();
    VerifierModificationAutorisee(t, ANumeroModaliteService);
    ModifierLigneReference<TypeModaliteService>(t, ANumeroModaliteService,
                                                [&](TypeModaliteService& m) { m.Libelle = ALibelle; });
}

void TServiceModaliteService::Supprimer(uint32_t ANumeroModaliteService) {
    TBaseXiBrv* b = Base();
    TXiModaliteService* t = b->XiModaliteService();
    VerifierSuppressionAutorisee(t, ANumeroModaliteService);
    EnTransaction([&] {
        const std::vector<uint32_t> profs = b->XiProfesseur()->NumerosProfesseursDeLaModaliteService(ANumeroModaliteService);
        AppelerSiReferencants<IServiceProfesseur>(*this, profs, [&](IServiceProfesseur* s) {
            s->ModifierModaliteServiceTableau(profs, 0, OOT_AnnulerSiErreur);
        });
        t->Supprimer(ANumeroModaliteService);
    });
}
