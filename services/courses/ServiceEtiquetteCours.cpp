#include "services/courses/ServiceEtiquetteCours.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/courses/SignalChangementTlx.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"

TLX_CLASS_IMPL(TServiceEtiquetteCours)

void TServiceEtiquetteCours::DeclarerProxies() {
    TXiClientServeur_* t = Base()->XiEtiquetteCours();
    std::vector<TParametreArticle> articles = {{u"CreerSurModele", u"AEtiquetteCours", t, true},
                                               {u"ModifierSurModele", u"AEtiquetteCours", t, true},
                                               {u"CreerSurModele", u"ANumeroCree", t},
                                               {u"Creer", u"ANumeroCree", t}};
    for (const char16_t* o :
         {u"ModifierSurModele", u"ModifierRaison", u"ModifierLibelle", u"ModifierCode", u"Supprimer"})
        articles.push_back({o, u"ANumeroEtiquetteCours", t});
    EnregistrerService(IServiceEtiquetteCours::Declaration(), 10, articles);
}

void TServiceEtiquetteCours::CreerSurModele(TypeEtiquetteCours& AEtiquetteCours, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiEtiquetteCours()->CreerArticle(AEtiquetteCours);
}

void TServiceEtiquetteCours::Creer(const String& ARaison, uint32_t& ANumeroCree) {
    TXiEtiquetteCours* t = Base()->XiEtiquetteCours();
    TypeEtiquetteCours e{};
    t->RemplirArticleDefaut(e);
    e.Raison = ARaison;
    ANumeroCree = t->CreerArticle(e);
}

void TServiceEtiquetteCours::SignalerSiUtilisee(uint32_t ANumero) {
    if (!Base()->XiRelationCoursEtiquette()->RelationsDeLEtiquette(ANumero).empty())
        SignalerChangementTlx(Base(), 0);
}

void TServiceEtiquetteCours::Modifier(uint32_t ANumero, const std::function<void(TypeEtiquetteCours&)>& AChangement) {
    TXiEtiquetteCours* t = Base()->XiEtiquetteCours();
    VerifierModificationAutorisee(t, ANumero);
    TypeEtiquetteCours e;
    t->LireArticle(ANumero, e);
    AChangement(e);
    t->ModifierArticle(ANumero, e);
    SignalerSiUtilisee(ANumero);
}

void TServiceEtiquetteCours::ModifierSurModele(uint32_t ANumeroEtiquetteCours, TypeEtiquetteCours& AEtiquetteCours) {
    TXiEtiquetteCours* t = Base()->XiEtiquetteCours();
    TypeEtiquetteCours e;
    t->LireArticle(ANumeroEtiquetteCours, e);
    AEtiquetteCours.Ident = e.Ident;
    // The origin tells the server's own code which tag stands for a cancellation, a council...: a
    // record made afresh by a client would otherwise take it from a predefined tag, or give it to
    // one of the user's.
    AEtiquetteCours.OrigineCreation = e.OrigineCreation;
    t->ModifierArticle(ANumeroEtiquetteCours, AEtiquetteCours);
    SignalerSiUtilisee(ANumeroEtiquetteCours);
}

void TServiceEtiquetteCours::ModifierRaison(uint32_t ANumeroEtiquetteCours, const String& ARaison) {
    Modifier(ANumeroEtiquetteCours, [&](TypeEtiquetteCours& e) { e.Raison = ARaison; });
}

void TServiceEtiquetteCours::ModifierLibelle(uint32_t ANumeroEtiquetteCours, TypeGenreRessource AGenreRessource,
                                             const String& ALibelle) {
    if (int64_t(AGenreRessource) < int64_t(TEnumInfo<TypeGenreRessource>::Min) ||
        int64_t(AGenreRessource) > int64_t(TEnumInfo<TypeGenreRessource>::Max))
        throw EArgumentInvalide(u"Étiquette : genre de ressource invalide");
    Modifier(ANumeroEtiquetteCours, [&](TypeEtiquetteCours& e) { e.Libelles[AGenreRessource] = ALibelle; });
}

void TServiceEtiquetteCours::ModifierCode(uint32_t ANumeroEtiquetteCours, const String& ACode) {
    Modifier(ANumeroEtiquetteCours, [&](TypeEtiquetteCours& e) { e.Code = ACode; });
}

void TServiceEtiquetteCours::Supprimer(uint32_t ANumeroEtiquetteCours) {
    TXiEtiquetteCours* t = Base()->XiEtiquetteCours();
    t->VerifierArticle(ANumeroEtiquetteCours, false);
    VerifierSuppressionAutorisee(t, ANumeroEtiquetteCours);
    EnTransaction([&] {
        const std::vector<uint32_t> liens = Base()->XiRelationCoursEtiquette()->RelationsDeLEtiquette(ANumeroEtiquetteCours);
        if (!liens.empty()) {
            ComPtr<IServiceRelationCoursEtiquette> relations;
            GetServiceDeListe(GetListeProxiesServices(), relations);
            relations->SupprimerTableau(liens, OOT_AnnulerSiErreur);
        }
        t->Supprimer(ANumeroEtiquetteCours);
    });
}
