#include "services/people/ServicesProfessionsSituations.h"

#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_RelationProfessionSituation.h"

TLX_CLASS_IMPL(TServiceProfession)
TLX_CLASS_IMPL(TServiceSituation)
TLX_CLASS_IMPL(TServiceRelationProfessionSituation)

// Professions --------------------------------------------------------------------------------

void TServiceProfession::DeclarerProxies() {
    const TDeclarationService& d = IServiceProfession::Declaration();
    TXiProfession* t = Base()->XiProfession();
    EnregistrerService(
        d, TypesDeClientPersonnes,
        ParametresArticlesParNom(d, {{u"ANumeroProfession", t}, {u"ANumeroCree", t}}, {{u"AProfession", t}}));
}

void TServiceProfession::CreerSurModele(TypeProfession& AProfession, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiProfession()->CreerArticle(AProfession);
}

void TServiceProfession::Creer(const String& ALibelleLong, const String& ACodeSconet, uint32_t& ANumeroCree) {
    TypeProfession p{};
    Base()->XiProfession()->RemplirArticleDefaut(p);
    p.LibelleLong = ALibelleLong;
    p.CodeSconet = ACodeSconet;
    CreerSurModele(p, ANumeroCree);
}

void TServiceProfession::ModifierLibelleLong(uint32_t ANumeroProfession, const String& ALibelleLong) {
    ModifierLigneLue<TypeProfession>(Base()->XiProfession(), ANumeroProfession,
                                     [&](TypeProfession& p) { p.LibelleLong = ALibelleLong; });
}
void TServiceProfession::ModifierLibelleCourt(uint32_t ANumeroProfession, const String& ALibelleCourt) {
    ModifierLigneLue<TypeProfession>(Base()->XiProfession(), ANumeroProfession,
                                     [&](TypeProfession& p) { p.LibelleCourt = ALibelleCourt; });
}
void TServiceProfession::ModifierCodeSconet(uint32_t ANumeroProfession, const String& ACodeSconet) {
    ModifierLigneLue<TypeProfession>(Base()->XiProfession(), ANumeroProfession,
                                     [&](TypeProfession& p) { p.CodeSconet = ACodeSconet; });
}

void TServiceProfession::Supprimer(uint32_t ANumeroProfession) {
    TBaseXiBrv* b = Base();
    b->XiProfession()->VerifierArticle(ANumeroProfession, false);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceRelationProfessionSituation>(
            *this, b->XiRelationProfessionSituation()->NumerosSituationsDeProfession(ANumeroProfession));
        const std::vector<uint32_t> responsables =
            b->XiResponsable()->NumerosResponsablesDeLaProfession(ANumeroProfession);
        AppelerSiReferencants<IServiceResponsable>(*this, responsables, [&](IServiceResponsable* s) {
            s->ModifierProfessionTableau(responsables, 0, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> importes = b->XiResponsableGEP()->NumerosParProfession(ANumeroProfession);
        AppelerSiReferencants<IServiceResponsableGEP>(*this, importes, [&](IServiceResponsableGEP* s) {
            s->ModifierProfessionTableau(importes, 0, OOT_AnnulerSiErreur);
        });
        b->XiProfession()->Supprimer(ANumeroProfession);
    });
}

// Situations ---------------------------------------------------------------------------------

void TServiceSituation::DeclarerProxies() {
    const TDeclarationService& d = IServiceSituation::Declaration();
    TXiSituation* t = Base()->XiSituation();
    EnregistrerService(
        d, TypesDeClientPersonnes,
        ParametresArticlesParNom(d, {{u"ANumeroSituation", t}, {u"ANumeroCree", t}}, {{u"ASituation", t}}));
}

void TServiceSituation::CreerSurModele(TypeSituation& ASituation, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiSituation()->CreerArticle(ASituation);
}

// Unlike a profession's, the second value is the short label.
void TServiceSituation::Creer(const String& ALibelleLong, const String& ALibelleCourt,
                              uint32_t& ANumeroCree) {
    TypeSituation s{};
    Base()->XiSituation()->RemplirArticleDefaut(s);
    s.LibelleLong = ALibelleLong;
    s.LibelleCourt = ALibelleCourt;
    CreerSurModele(s, ANumeroCree);
}

void TServiceSituation::ModifierLibelleLong(uint32_t ANumeroSituation, const String& ALibelleLong) {
    ModifierLigneLue<TypeSituation>(Base()->XiSituation(), ANumeroSituation,
                                    [&](TypeSituation& s) { s.LibelleLong = ALibelleLong; });
}
void TServiceSituation::ModifierLibelleCourt(uint32_t ANumeroSituation, const String& ALibelleCourt) {
    ModifierLigneLue<TypeSituation>(Base()->XiSituation(), ANumeroSituation,
                                    [&](TypeSituation& s) { s.LibelleCourt = ALibelleCourt; });
}
void TServiceSituation::ModifierCodeSconet(uint32_t ANumeroSituation, const String& ACodeSconet) {
    ModifierLigneLue<TypeSituation>(Base()->XiSituation(), ANumeroSituation,
                                    [&](TypeSituation& s) { s.CodeSconet = ACodeSconet; });
}

void TServiceSituation::Supprimer(uint32_t ANumeroSituation) {
    TBaseXiBrv* b = Base();
    b->XiSituation()->VerifierArticle(ANumeroSituation, false);
    EnTransaction([&] {
        SupprimerParLeurService<IServiceRelationProfessionSituation>(
            *this, b->XiRelationProfessionSituation()->NumerosProfessionsDeSituation(ANumeroSituation));
        const std::vector<uint32_t> responsables =
            b->XiResponsable()->NumerosResponsablesDeLaSituation(ANumeroSituation);
        AppelerSiReferencants<IServiceResponsable>(*this, responsables, [&](IServiceResponsable* s) {
            s->ModifierSituationTableau(responsables, 0, OOT_AnnulerSiErreur);
        });
        const std::vector<uint32_t> importes = b->XiResponsableGEP()->NumerosParSituation(ANumeroSituation);
        AppelerSiReferencants<IServiceResponsableGEP>(*this, importes, [&](IServiceResponsableGEP* s) {
            s->ModifierSituationTableau(importes, 0, OOT_AnnulerSiErreur);
        });
        b->XiSituation()->Supprimer(ANumeroSituation);
    });
}

// Pairs ----------------------------------------------------------------------------------------

void TServiceRelationProfessionSituation::DeclarerProxies() {
    const TDeclarationService& d = IServiceRelationProfessionSituation::Declaration();
    TBaseXiBrv* b = Base();
    TXiRelationProfessionSituation* t = b->XiRelationProfessionSituation();
    EnregistrerService(d, TypesDeClientPersonnes,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroRelationProfessionSituation", t},
                                                 {u"ATableauRelations", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroSituation", b->XiSituation()},
                                                 {u"ANumeroProfession", b->XiProfession()}},
                                                {}));
}

void TServiceRelationProfessionSituation::Creer(uint32_t ANumeroSituation, uint32_t ANumeroProfession,
                                                uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    VerifierReferenceObligatoire(b->XiSituation(), ANumeroSituation);
    VerifierReferenceObligatoire(b->XiProfession(), ANumeroProfession);
    TypeRelationProfessionSituation r{};
    b->XiRelationProfessionSituation()->RemplirArticleDefaut(r);
    r.NumeroSituation = ANumeroSituation;
    r.NumeroProfession = ANumeroProfession;
    ANumeroCree = b->XiRelationProfessionSituation()->CreerArticle(r);
}

void TServiceRelationProfessionSituation::Supprimer(uint32_t ANumeroRelationProfessionSituation) {
    TXiRelationProfessionSituation* t = Base()->XiRelationProfessionSituation();
    VerifierReferenceObligatoire(t, ANumeroRelationProfessionSituation);
    t->Supprimer(ANumeroRelationProfessionSituation);
}

ComPtr<IResultat>
TServiceRelationProfessionSituation::SupprimerTableau(std::span<const uint32_t> ATableauRelations,
                                                      TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Base()->XiRelationProfessionSituation(), true, ATableauRelations, AOption,
                           CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
}
