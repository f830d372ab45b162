#include "services/teaching/ServicesSurSousMatieres.h"

#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/teaching/ServiceService.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ServicesBase.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/references/TableBrv_SousFamille.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_SousMatiere.h"
#include "tables/timetable/TableBrv_SurMatiere.h"

TLX_CLASS_IMPL(TServiceSurMatiere)
TLX_CLASS_IMPL(TServiceSousMatiere)
TLX_CLASS_IMPL(TServiceSousFamille)

// Super-subjects ---------------------------------------------------------------------------

void TServiceSurMatiere::DeclarerProxies() {
    TXiSurMatiere* t = Base()->XiSurMatiere();
    EnregistrerService(IServiceSurMatiere::Declaration(), 10,
                       ParametresArticlesParNom(
                           IServiceSurMatiere::Declaration(),
                           {{u"ANumeroCree", t}, {u"ANumeroSurMatiere", t}, {u"ATableauSurMatieres", t}},
                           {{u"ASurMatiere", t}}));
}

void TServiceSurMatiere::CreerSurModele(TypeSurMatiere& ASurMatiere, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiSurMatiere()->CreerArticle(ASurMatiere);
}

void TServiceSurMatiere::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeSurMatiere s{};
    Base()->XiSurMatiere()->RemplirArticleDefaut(s);
    s.Libelle = ALibelle;
    CreerSurModele(s, ANumeroCree);
}

void TServiceSurMatiere::ModifierLibelle(uint32_t ANumeroSurMatiere, const String& ALibelle) {
    TXiSurMatiere* t = Base()->XiSurMatiere();
    VerifierModificationAutorisee(t, ANumeroSurMatiere);
    TypeSurMatiere s;
    t->LireArticle(ANumeroSurMatiere, s);
    s.Libelle = ALibelle;
    t->ModifierArticle(ANumeroSurMatiere, s);
}

void TServiceSurMatiere::Supprimer(uint32_t ANumeroSurMatiere) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        b->XiSurMatiere()->VerifierArticle(ANumeroSurMatiere, false);
        // The teaching services using it are left without super-subject first.
        const auto services = b->XiService()->NumerosServicesDeLaSurMatiere(ANumeroSurMatiere);
        AppelerSiReferencants<IServiceService>(*this, services, [&](auto* AEnseignement) {
            for (uint32_t s : services) AEnseignement->ModifierSurMatiere(s, 0);
        });
        b->XiSurMatiere()->Supprimer(ANumeroSurMatiere);
    });
}

ComPtr<IResultat> TServiceSurMatiere::SupprimerTableau(std::span<const uint32_t> ATableauSurMatieres,
                                                       TypeOptionOperationTableau AOption) {
    return ExecuterTableauParElement(Base()->XiSurMatiere(), true, ATableauSurMatieres, AOption,
                                     CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
}

// Sub-subjects -----------------------------------------------------------------------------

void TServiceSousMatiere::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiSousMatiere* t = b->XiSousMatiere();
    EnregistrerService(IServiceSousMatiere::Declaration(), 10,
                       ParametresArticlesParNom(IServiceSousMatiere::Declaration(),
                                                {{u"ANumeroMatiere", b->XiMatiere()},
                                                 {u"ANumeroMatiereMere", b->XiMatiere()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroSousMatiere", t},
                                                 {u"ATableauSousMatieres", t}},
                                                {{u"ASousMatiere", t}}));
}

void TServiceSousMatiere::CreerSurModele(TypeSousMatiere& ASousMatiere, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiSousMatiere()->CreerArticle(ASousMatiere);
}

void TServiceSousMatiere::CreerDeMatiere(uint32_t ANumeroMatiere, uint32_t& ANumeroCree) {
    ANumeroCree = 0;
    TypeMatiere m;
    Base()->XiMatiere()->LireArticle(ANumeroMatiere, m);
    if (m.Libelle.empty()) return;
    ANumeroCree = Base()->XiSousMatiere()->ChercherParLibelle(ANumeroMatiere, m.Libelle);
    if (ANumeroCree == 0) Creer(ANumeroMatiere, m.Libelle, ANumeroCree);
}

void TServiceSousMatiere::Creer(uint32_t ANumeroMatiereMere, const String& ALibelleSousMatiere,
                                uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiMatiere()->VerifierArticle(ANumeroMatiereMere, false);
    TypeSousMatiere s{};
    b->XiSousMatiere()->RemplirArticleDefaut(s);
    s.NumeroMatiereMere = ANumeroMatiereMere;
    s.Libelle = ALibelleSousMatiere;
    CreerSurModele(s, ANumeroCree);
}

void TServiceSousMatiere::Modifier(uint32_t ANumeroSousMatiere, TypeSousMatiere& ASousMatiere) {
    TXiSousMatiere* t = Base()->XiSousMatiere();
    VerifierModificationAutorisee(t, ANumeroSousMatiere);
    TypeSousMatiere actuelle;
    t->LireArticle(ANumeroSousMatiere, actuelle);
    ASousMatiere.Ident = actuelle.Ident;
    t->ModifierArticle(ANumeroSousMatiere, ASousMatiere);
}

void TServiceSousMatiere::ModifierLibelle(uint32_t ANumeroSousMatiere, const String& ALibelle) {
    TXiSousMatiere* t = Base()->XiSousMatiere();
    VerifierModificationAutorisee(t, ANumeroSousMatiere);
    TypeSousMatiere s;
    t->LireArticle(ANumeroSousMatiere, s);
    s.Libelle = ALibelle;
    t->ModifierArticle(ANumeroSousMatiere, s);
}

void TServiceSousMatiere::Supprimer(uint32_t ANumeroSousMatiere) {
    TBaseXiBrv* b = Base();
    b->XiSousMatiere()->VerifierArticle(ANumeroSousMatiere, false);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceService>(
            *this, b->XiService()->NumerosSousServicesDeLaSousMatiere(ANumeroSousMatiere));
        b->XiSousMatiere()->Supprimer(ANumeroSousMatiere);
    });
}

ComPtr<IResultat> TServiceSousMatiere::SupprimerTableau(std::span<const uint32_t> ATableauSousMatieres,
                                                        TypeOptionOperationTableau AOption) {
    return ExecuterTableauParElement(Base()->XiSousMatiere(), true, ATableauSousMatieres, AOption,
                                     CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
}

// Sub-families -----------------------------------------------------------------------------

void TServiceSousFamille::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiSousFamille* t = b->XiSousFamille();
    EnregistrerService(IServiceSousFamille::Declaration(), 10,
                       ParametresArticlesParNom(IServiceSousFamille::Declaration(),
                                                {{u"ANumeroFamille", b->XiFamille()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroSousFamille", t},
                                                 {u"ATableauSousFamilles", t}},
                                                {}));
}

void TServiceSousFamille::Creer(const String& ANom, uint32_t ANumeroFamille, uint32_t& ANumeroCree) {
    TXiSousFamille* t = Base()->XiSousFamille();
    TypeSousFamille s{};
    t->RemplirArticleDefaut(s);
    s.Nom = ANom;
    s.NumeroFamille = ANumeroFamille;
    ANumeroCree = t->CreerArticle(s);
}

void TServiceSousFamille::ModifierNom(uint32_t ANumeroSousFamille, const String& ANom) {
    TXiSousFamille* t = Base()->XiSousFamille();
    VerifierModificationAutorisee(t, ANumeroSousFamille);
    TypeSousFamille s;
    t->LireArticle(ANumeroSousFamille, s);
    s.Nom = ANom;
    t->ModifierArticle(ANumeroSousFamille, s);
}

void TServiceSousFamille::Supprimer(uint32_t ANumeroSousFamille) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        b->XiSousFamille()->VerifierArticle(ANumeroSousFamille, false);
        SupprimerParLeurService<IServiceRelationFamille>(
            *this, b->XiRelationFamille()->RelationsDeLaSousFamille(ANumeroSousFamille));
        b->XiSousFamille()->Supprimer(ANumeroSousFamille);
    });
}

ComPtr<IResultat> TServiceSousFamille::SupprimerTableau(std::span<const uint32_t> ATableauSousFamilles,
                                                        TypeOptionOperationTableau AOption) {
    // An option beyond the enumeration would be taken for "continue": refused before any element.
    if (AOption > OOT_ContinuerSiErreurRetourSucces) LeverContexteIncorrect();
    // The summary counts no successful element, only the failed ones.
    return ExecuterTableauParElement(Base()->XiSousFamille(), true, ATableauSousFamilles, AOption,
                                     CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); }, false);
}
