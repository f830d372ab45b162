#include "services/subjects/ServiceMatiereGEP.h"

#include "declarations/mirrors/ServiceRelationMatiereMEFGEP.h"
#include "declarations/mirrors/ServiceRelationMatiereMatiereGEP.h"
#include "declarations/mirrors/ServicesServicesGEP.h"
#include "queries/schema/BaseXiBrv.h"
#include "services/people/ReferencantsPersonne.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereEleveGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"

TLX_CLASS_IMPL(TServiceMatiereGEP)

void TServiceMatiereGEP::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiClientServeur_* t = b->XiMatiereGEP();
    std::vector<TParametreArticle> articles = {{u"CreerSurModele", u"AMatiereGEP", t, true},
                                               {u"CreerSurModele", u"ANumeroCree", t},
                                               {u"SupprimerTableau", u"ATableauMatieresGEP.Elements", t},
                                               {u"ModifierEtablissementBase", u"ANumeroEtablissementBase",
                                                b->XiEtablissementBase()}};
    for (const char16_t* o : {u"ModifierMatricule", u"ModifierCode", u"ModifierLibelle", u"ModifierLibelleLong",
                              u"ModifierETP", u"ModifierTraite", u"ModifierEtablissementBase", u"Supprimer"})
        articles.push_back({o, u"ANumeroMatiereGEP", t});
    EnregistrerService(IServiceMatiereGEP::Declaration(), 10, articles);
}

void TServiceMatiereGEP::Changer(uint32_t ANumeroMatiereGEP, const std::function<void(TypeMatiereGEP&)>& AChangement) {
    TXiMatiereGEP* t = Base()->XiMatiereGEP();
    TypeMatiereGEP m{};
    if (!t->TryLireArticle(ANumeroMatiereGEP, m)) LeverArticleInexistant(t);
    AChangement(m);
    EnTransaction([&] { t->ModifierArticle(ANumeroMatiereGEP, m); });
}

void TServiceMatiereGEP::CreerSurModele(TypeMatiereGEP& AMatiereGEP, uint32_t& ANumeroCree) {
    EnTransaction([&] { ANumeroCree = Base()->XiMatiereGEP()->CreerArticle(AMatiereGEP); });
}

void TServiceMatiereGEP::ModifierMatricule(uint32_t ANumeroMatiereGEP, const String& AMatricule) {
    Changer(ANumeroMatiereGEP, [&](TypeMatiereGEP& m) { m.Matricule = AMatricule; });
}
void TServiceMatiereGEP::ModifierCode(uint32_t ANumeroMatiereGEP, const String& ACode) {
    Changer(ANumeroMatiereGEP, [&](TypeMatiereGEP& m) { m.Code = ACode; });
}
void TServiceMatiereGEP::ModifierLibelle(uint32_t ANumeroMatiereGEP, const String& ALibelle) {
    Changer(ANumeroMatiereGEP, [&](TypeMatiereGEP& m) { m.Libelle = ALibelle; });
}
void TServiceMatiereGEP::ModifierLibelleLong(uint32_t ANumeroMatiereGEP, const String& ALibelleLong) {
    Changer(ANumeroMatiereGEP, [&](TypeMatiereGEP& m) { m.LibelleLong = ALibelleLong; });
}
void TServiceMatiereGEP::ModifierETP(uint32_t ANumeroMatiereGEP, bool AETP) {
    Changer(ANumeroMatiereGEP, [&](TypeMatiereGEP& m) { m.ETP = AETP; });
}
void TServiceMatiereGEP::ModifierTraite(uint32_t ANumeroMatiereGEP, bool ATraite) {
    Changer(ANumeroMatiereGEP, [&](TypeMatiereGEP& m) { m.Traite = ATraite; });
}

void TServiceMatiereGEP::ModifierEtablissementBase(uint32_t ANumeroMatiereGEP, uint32_t ANumeroEtablissementBase) {
    // The establishment is required: 0 is refused like a missing one.
    if (!Base()->XiEtablissementBase()->Existe(ANumeroEtablissementBase)) LeverArticleInexistant(Base()->XiEtablissementBase());
    Changer(ANumeroMatiereGEP, [&](TypeMatiereGEP& m) { m.NumeroEtablissementBase = ANumeroEtablissementBase; });
}

void TServiceMatiereGEP::Supprimer(uint32_t ANumeroMatiereGEP, bool ADeleteRelationGEP) {
    TBaseXiBrv* b = Base();
    TXiMatiereGEP* t = b->XiMatiereGEP();
    if (!t->Existe(ANumeroMatiereGEP)) LeverArticleInexistant(t);
    auto de = [&](TXiClientServeur_* ATable, const char16_t* AChamp) {
        return ReferencantsDeLaPersonne(t, ANumeroMatiereGEP, ATable, AChamp);
    };
    constexpr TypeOptionOperationTableau annuler = OOT_AnnulerSiErreur;
    EnTransaction([&] {
        const std::vector<uint32_t> liens = de(b->XiRelationMatiereMatiereGEP(), u"NumeroMatiereGEP");
        AppelerSiReferencants<IServiceRelationMatiereMatiereGEP>(*this, liens, [&](auto* s) {
            if (ADeleteRelationGEP) s->SupprimerTableau(liens, annuler);
            else s->DeferencerGEPTableau(liens, annuler);
        });
        const std::vector<uint32_t> eleves = de(b->XiRelationMatiereEleveGEP(), u"NumeroMatiereGEP");
        AppelerSiReferencants<IServiceRelationMatiereEleveGEP>(*this, eleves, [&](auto* s) { s->SupprimerTableau(eleves, annuler); });
        const std::vector<uint32_t> mefs = de(b->XiRelationMatiereMEFGEP(), u"NumeroMatiereGEP");
        AppelerSiReferencants<IServiceRelationMatiereMEFGEP>(*this, mefs, [&](auto* s) { s->SupprimerTableau(mefs, annuler); });
        const std::vector<uint32_t> services = de(b->XiServiceGEP(), u"NumeroMatiere");
        AppelerSiReferencants<IServiceServiceGEP>(*this, services, [&](auto* s) { s->SupprimerTableau(services, annuler); });
        t->Supprimer(ANumeroMatiereGEP);
    });
}

ComPtr<IResultat> TServiceMatiereGEP::SupprimerTableau(std::span<const uint32_t> ATableauMatieresGEP,
                                                       bool ADeleteRelationGEP, TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiMatiereGEP(), true, ATableauMatieresGEP, AOption, CT_ToutesExceptions,
                            [&](uint32_t n) { Supprimer(n, ADeleteRelationGEP); });
    });
    return r;
}
