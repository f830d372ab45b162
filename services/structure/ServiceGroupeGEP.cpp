#include "services/structure/ServiceGroupeGEP.h"

#include "declarations/classes/ServicesGroupes.h"
#include "declarations/mirrors/ServicesServicesGEP.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/timetable/TableBrv_Groupe.h"

TLX_CLASS_IMPL(TServiceGroupeGEP)

void TServiceGroupeGEP::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiGroupeGEP();
    EnregistrerService(IServiceGroupeGEP::Declaration(), 10,
                       ParametresArticlesParNom(IServiceGroupeGEP::Declaration(),
                                                {{u"ANumeroGroupeGEP", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ATableauGroupes", t},
                                                 {u"ATableauGroupesGEP", t},
                                                 {u"ANumeroEtablissementBase", b->XiEtablissementBase()},
                                                 {u"ANumeroContrat", b->XiContrat()}},
                                                {{u"AGroupeGEP", t}}));
}

void TServiceGroupeGEP::ModifierChamp(uint32_t ANumeroGroupeGEP, const std::function<void(TypeGroupeGEP&)>& AChangement) {
    TXiGroupeGEP* t = Base()->XiGroupeGEP();
    TypeGroupeGEP g;
    t->LireArticle(ANumeroGroupeGEP, g);
    AChangement(g);
    t->ModifierArticle(ANumeroGroupeGEP, g);
}

void TServiceGroupeGEP::CreerSurModele(TypeGroupeGEP& AGroupeGEP, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiGroupeGEP()->CreerArticle(AGroupeGEP);
}

void TServiceGroupeGEP::Creer(uint32_t ANumeroEtablissementBase, const String& ANom, uint32_t& ANumeroCree) {
    TypeGroupeGEP g;
    Base()->XiGroupeGEP()->RemplirArticleDefaut(g);
    g.NumeroEtablissementBase = ANumeroEtablissementBase;
    g.Nom = ANom;
    CreerSurModele(g, ANumeroCree);
}

void TServiceGroupeGEP::ModifierNom(uint32_t ANumeroGroupeGEP, const String& ANom) {
    ModifierChamp(ANumeroGroupeGEP, [&](TypeGroupeGEP& g) { g.Nom = ANom; });
}
void TServiceGroupeGEP::ModifierEffectif(uint32_t ANumeroGroupeGEP, uint32_t AEffectif) {
    ModifierChamp(ANumeroGroupeGEP, [&](TypeGroupeGEP& g) { g.Effectif = AEffectif; });
}
void TServiceGroupeGEP::ModifierTraite(uint32_t ANumeroGroupeGEP, bool ATraite) {
    ModifierChamp(ANumeroGroupeGEP, [&](TypeGroupeGEP& g) { g.Traite = ATraite; });
}
void TServiceGroupeGEP::ModifierANFF(uint32_t ANumeroGroupeGEP, const String& AANFF) {
    ModifierChamp(ANumeroGroupeGEP, [&](TypeGroupeGEP& g) { g.ANFF = AANFF; });
}
void TServiceGroupeGEP::ModifierEtablissementBase(uint32_t ANumeroGroupeGEP, uint32_t ANumeroEtablissementBase) {
    Base()->XiEtablissementBase()->VerifierArticle(ANumeroEtablissementBase, false);
    ModifierChamp(ANumeroGroupeGEP, [&](TypeGroupeGEP& g) { g.NumeroEtablissementBase = ANumeroEtablissementBase; });
}
void TServiceGroupeGEP::ModifierContrat(uint32_t ANumeroGroupeGEP, uint32_t ANumeroContrat) {
    Base()->XiContrat()->VerifierArticle(ANumeroContrat, true);
    ModifierChamp(ANumeroGroupeGEP, [&](TypeGroupeGEP& g) { g.NumeroContrat = ANumeroContrat; });
}
ComPtr<IResultat> TServiceGroupeGEP::ModifierContratTableau(std::span<const uint32_t> ATableauGroupes, uint32_t ANumeroContrat,
                                                            TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiGroupeGEP(), false, ATableauGroupes, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { ModifierContrat(n, ANumeroContrat); });
    });
    return r;
}

void TServiceGroupeGEP::Supprimer(uint32_t ANumeroGroupeGEP) {
    TBaseXiBrv* b = Base();
    b->XiGroupeGEP()->VerifierArticle(ANumeroGroupeGEP, false);
    constexpr TypeOptionOperationTableau annuler = OOT_AnnulerSiErreur;
    EnTransaction([&] {
        // 1. The timetable's groups linked to it keep no link.
        const std::vector<uint32_t> groupes = b->XiGroupe()->NumerosGroupesDuGroupeGEP(ANumeroGroupeGEP);
        AppelerSiReferencants<IServiceGroupe>(*this, groupes, [&](auto* s) {
            for (uint32_t g : groupes) s->ModifierGroupeGEP(g, 0);
        });
        // 2-4. Its divisions, its pupils and its imported teaching services.
        const std::vector<uint32_t> divisions =
            b->XiRelationGroupeDivisionGEP()->NumerosParGenreEtGroupe(ANumeroGroupeGEP, tgr_GroupeComposante);
        AppelerSiReferencants<IServiceRelationGroupeDivisionGEP>(*this, divisions, [&](auto* s) {
            s->SupprimerTableau(divisions, annuler);
        });
        const std::vector<uint32_t> eleves = b->XiRelationGroupeEleveGEP()->NumerosParGroupe(ANumeroGroupeGEP);
        AppelerSiReferencants<IServiceRelationGroupeEleveGEP>(*this, eleves, [&](auto* s) {
            s->SupprimerTableau(eleves, annuler);
        });
        TypeListeCardinal services;
        b->XiServiceGEP()->ServicesDeGroupe(ANumeroGroupeGEP, services);
        const std::vector<uint32_t> lesServices = services.Items();
        AppelerSiReferencants<IServiceServiceGEP>(*this, lesServices, [&](auto* s) {
            s->SupprimerTableau(lesServices, annuler);
        });
        b->XiGroupeGEP()->Supprimer(ANumeroGroupeGEP);
    });
}

ComPtr<IResultat> TServiceGroupeGEP::SupprimerTableau(std::span<const uint32_t> ATableauGroupesGEP,
                                                      TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiGroupeGEP(), true, ATableauGroupesGEP, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
