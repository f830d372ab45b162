#include "services/references/ServiceModaliteGEP.h"

#include "declarations/mirrors/ServicesServicesGEP.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/timetable/TableBrv_Modalite.h"

TLX_CLASS_IMPL(TServiceModaliteGEP)

namespace {

// The code of the imported general-course modality.
constexpr const char16_t* CodeModaliteGEPCoursGeneral = u"CG";

template <class F>
void ReecrireModaliteGEP(TXiModaliteGEP* ATable, uint32_t ANumero, F&& AModifier) {
    TypeModaliteGEP m;
    ATable->LireArticle(ANumero, m);
    AModifier(m);
    ATable->ModifierArticle(ANumero, m);
}

} // namespace

void TServiceModaliteGEP::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiModaliteGEP();
    std::vector<TParametreArticle> articles = {{u"CreerSurModele", u"AModaliteGEP", t, true},
                                               {u"CreerSurModele", u"ANumeroCree", t},
                                               {u"Creer", u"ANumeroCree", t},
                                               {u"ModifierTraiteTableau", u"ATableauModalitesGEP.Elements", t},
                                               {u"SupprimerTableau", u"ATableauModalitesGEP.Elements", t}};
    for (const char16_t* o : {u"ModifierTraite", u"ModifierCoEns", u"Supprimer"})
        articles.push_back({o, u"ANumeroModaliteGEP", t});
    EnregistrerService(IServiceModaliteGEP::Declaration(), 10, articles);
}

void TServiceModaliteGEP::CreerSurModele(TypeModaliteGEP& AModaliteGEP, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiModaliteGEP()->CreerArticle(AModaliteGEP);
}

void TServiceModaliteGEP::Creer(const String& ACode, uint32_t& ANumeroCree) {
    TypeModaliteGEP m{};
    Base()->XiModaliteGEP()->RemplirArticleDefaut(m);
    m.Code = ACode;
    CreerSurModele(m, ANumeroCree);
}

void TServiceModaliteGEP::ModifierTraite(uint32_t ANumeroModaliteGEP, bool ATraite) {
    ReecrireModaliteGEP(Base()->XiModaliteGEP(), ANumeroModaliteGEP, [&](TypeModaliteGEP& m) { m.Traite = ATraite; });
}

ComPtr<IResultat> TServiceModaliteGEP::ModifierTraiteTableau(std::span<const uint32_t> ATableauModalitesGEP,
                                                             bool ATraite, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiModaliteGEP(), false, ATableauModalitesGEP, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { ModifierTraite(n, ATraite); });
    });
    return r;
}

void TServiceModaliteGEP::ModifierCoEns(uint32_t ANumeroModaliteGEP, bool ACoEns) {
    ReecrireModaliteGEP(Base()->XiModaliteGEP(), ANumeroModaliteGEP, [&](TypeModaliteGEP& m) { m.CoEns = ACoEns; });
}

void TServiceModaliteGEP::TransfererVersTlx() {
    TBaseXiBrv* b = Base();
    TXiModalite* modalites = b->XiModalite();
    TXiModaliteGEP* t = b->XiModaliteGEP();
    EnTransaction([&] {
        ComPtr<IServiceModalite> s;
        GetServiceDeListe(GetListeProxiesServices(), s);
        uint32_t cree = 0;
        if (modalites->ChercherModaliteParCode(String()) == 0) s->Creer(0, OCMod_Vide, String(), String(), cree);
        std::vector<uint32_t> importees;
        t->NumerosParIdent(importees);
        for (uint32_t i : importees) {
            TypeModaliteGEP g;
            t->LireArticle(i, g);
            if (g.Code != CodeModaliteGEPCoursGeneral) {
                const uint32_t n = modalites->ChercherModaliteParCode(g.Code);
                if (n != 0) s->ModifierModaliteGEP(n, i);
                else s->Creer(i, OCMod_Utilisateur, g.Code, String(), cree);
                continue;
            }
            uint32_t cg = modalites->NumeroModaliteCG();
            if (cg == 0 || !modalites->Existe(cg)) cg = modalites->NumeroModaliteDeLOrigine(OCMod_Pre_CG);
            if (cg == 0) s->Creer(0, OCMod_Pre_CG, CodeModaliteGEPCoursGeneral, String(), cg);
            s->ModifierModaliteGEP(cg, i);
        }
        if (!importees.empty()) ModifierTraiteTableau(importees, true, OOT_ContinuerSiErreur);
        s->TraiterCorrespondances();
    });
}

void TServiceModaliteGEP::Supprimer(uint32_t ANumeroModaliteGEP) {
    TBaseXiBrv* b = Base();
    TXiModaliteGEP* t = b->XiModaliteGEP();
    t->VerifierArticle(ANumeroModaliteGEP, false);
    EnTransaction([&] {
        const std::vector<uint32_t> liees = b->XiModalite()->NumerosModalitesDuGEP(ANumeroModaliteGEP);
        AppelerSiReferencants<IServiceModalite>(*this, liees, [&](IServiceModalite* s) {
            s->ModifierModaliteGEPTableau(liees, 0, OOT_AnnulerSiErreur);
        });
        std::vector<uint32_t> services;
        b->XiServiceGEP()->NumerosParModalite(ANumeroModaliteGEP, services);
        AppelerSiReferencants<IServiceServiceGEP>(*this, services, [&](IServiceServiceGEP* s) {
            s->SupprimerTableau(services, OOT_AnnulerSiErreur);
        });
        t->Supprimer(ANumeroModaliteGEP);
    });
}

ComPtr<IResultat> TServiceModaliteGEP::SupprimerTableau(std::span<const uint32_t> ATableauModalitesGEP,
                                                        TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiModaliteGEP(), true, ATableauModalitesGEP, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
