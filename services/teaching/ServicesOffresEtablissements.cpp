#include "services/teaching/ServicesOffresEtablissements.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/appraisals/ServiceOrientationEleve.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/teaching/LiensModifies.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_Zone.h"
#include "tables/orientation/TableBrv_Nature.h"
#include "tables/orientation/TableBrv_Orientation.h"
#include "tables/orientation/TableBrv_OrientationEleve.h"
#include "tables/orientation/TableBrv_RelationOptionEtablissement.h"
#include "tables/orientation/TableBrv_RelationOrientationEtablissement.h"
#include "tables/orientation/TableBrv_RelationOrientationNiveau.h"
#include "tables/orientation/TableBrv_RelationSpeOption.h"
#include "tables/references/TableBrv_LV1.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_RelationEtablissementLV1.h"

#include <vector>

TLX_CLASS_IMPL(TServiceRelationEtablissementLV1)
TLX_CLASS_IMPL(TServiceRelationOptionEtablissement)
TLX_CLASS_IMPL(TServiceRelationOrientationEtablissement)
TLX_CLASS_IMPL(TServiceRelationOrientationNiveau)
TLX_CLASS_IMPL(TServiceZone)

// First languages of establishments ------------------------------------------------------------

void TServiceRelationEtablissementLV1::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationEtablissementLV1* t = b->XiRelationEtablissementLV1();
    EnregistrerService(IServiceRelationEtablissementLV1::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationEtablissementLV1::Declaration(),
                                                {{u"ANumeroEtablissementAccueil", b->XiEtablissement()},
                                                 {u"ANumeroLV1", b->XiLV1()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationEtablissementLV1", t},
                                                 {u"ATableauRelationEtablissementLV1", t}},
                                                {{u"ARelationEtablissementLV1", t}}));
}

void TServiceRelationEtablissementLV1::CreerSurModele(TypeRelationEtablissementLV1& ARelationEtablissementLV1,
                                                      uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationEtablissementLV1()->CreerArticle(ARelationEtablissementLV1);
}

void TServiceRelationEtablissementLV1::Creer(uint32_t ANumeroEtablissementAccueil, uint32_t ANumeroLV1,
                                             uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiEtablissement()->VerifierArticle(ANumeroEtablissementAccueil, false);
    b->XiLV1()->VerifierArticle(ANumeroLV1, false);
    TypeRelationEtablissementLV1 r{};
    b->XiRelationEtablissementLV1()->RemplirArticleDefaut(r);
    r.NumeroEtablissement = ANumeroEtablissementAccueil;
    r.NumeroLV1 = ANumeroLV1;
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationEtablissementLV1::Supprimer(uint32_t ANumeroRelationEtablissementLV1) {
    TXiRelationEtablissementLV1* t = Base()->XiRelationEtablissementLV1();
    t->VerifierArticle(ANumeroRelationEtablissementLV1, false);
    t->Supprimer(ANumeroRelationEtablissementLV1);
}

ComPtr<IResultat> TServiceRelationEtablissementLV1::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationEtablissementLV1, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationEtablissementLV1(), true, ATableauRelationEtablissementLV1,
                                  AOption, true, [&](uint32_t n) { Supprimer(n); });
}

// Options offered by establishments ------------------------------------------------------------

void TServiceRelationOptionEtablissement::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationOptionEtablissement* t = b->XiRelationOptionEtablissement();
    EnregistrerService(IServiceRelationOptionEtablissement::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationOptionEtablissement::Declaration(),
                                                {{u"ANumeroRelationSpecialiteOption", b->XiRelationSpecialiteOption()},
                                                 {u"ANumeroEtablissement", b->XiEtablissement()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationOptionEtablissement", t},
                                                 {u"ATableauRelationOptionEtablissement", t}},
                                                {}));
}

void TServiceRelationOptionEtablissement::Creer(uint32_t ANumeroRelationSpecialiteOption, uint32_t ANumeroEtablissement,
                                                uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiRelationSpecialiteOption()->VerifierArticle(ANumeroRelationSpecialiteOption, false);
    b->XiEtablissement()->VerifierArticle(ANumeroEtablissement, false);
    TXiRelationOptionEtablissement* t = b->XiRelationOptionEtablissement();
    TypeRelationOptionEtablissement r{};
    t->RemplirArticleDefaut(r);
    r.NumeroRelationSpecialiteOption = ANumeroRelationSpecialiteOption;
    r.NumeroEtablissement = ANumeroEtablissement;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationOptionEtablissement::Supprimer(uint32_t ANumeroRelationOptionEtablissement) {
    TXiRelationOptionEtablissement* t = Base()->XiRelationOptionEtablissement();
    VerifierSuppressionAutorisee(t, ANumeroRelationOptionEtablissement);
    t->Supprimer(ANumeroRelationOptionEtablissement);
}

ComPtr<IResultat> TServiceRelationOptionEtablissement::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationOptionEtablissement, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationOptionEtablissement(), true,
                                  ATableauRelationOptionEtablissement, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}

// Orientations offered by establishments -------------------------------------------------------

void TServiceRelationOrientationEtablissement::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationOrientationEtablissement* t = b->XiRelationOrientationEtablissement();
    EnregistrerService(IServiceRelationOrientationEtablissement::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationOrientationEtablissement::Declaration(),
                                                {{u"ANumeroOrientation", b->XiOrientation()},
                                                 {u"ANumeroEtablissement", b->XiEtablissement()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationOrientationEtablissement", t},
                                                 {u"ATableauRelationOrientationEtablissement", t}},
                                                {{u"ARelation", t}}));
}

void TServiceRelationOrientationEtablissement::CreerSurModele(TypeRelationOrientationEtablissement& ARelation,
                                                              uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationOrientationEtablissement()->CreerArticle(ARelation);
}

void TServiceRelationOrientationEtablissement::Creer(uint32_t ANumeroOrientation, uint32_t ANumeroEtablissement,
                                                     uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiOrientation()->VerifierArticle(ANumeroOrientation, false);
    b->XiEtablissement()->VerifierArticle(ANumeroEtablissement, false);
    TypeRelationOrientationEtablissement r{};
    b->XiRelationOrientationEtablissement()->RemplirArticleDefaut(r);
    r.NumeroOrientation = ANumeroOrientation;
    r.NumeroEtablissement = ANumeroEtablissement;
    CreerSurModele(r, ANumeroCree);
}

void TServiceRelationOrientationEtablissement::Supprimer(uint32_t ANumeroRelationOrientationEtablissement) {
    TXiRelationOrientationEtablissement* t = Base()->XiRelationOrientationEtablissement();
    t->VerifierArticle(ANumeroRelationOrientationEtablissement, false);
    t->Supprimer(ANumeroRelationOrientationEtablissement);
}

ComPtr<IResultat> TServiceRelationOrientationEtablissement::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationOrientationEtablissement, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationOrientationEtablissement(), true,
                                  ATableauRelationOrientationEtablissement, AOption, true,
                                  [&](uint32_t n) { Supprimer(n); });
}

// Orientations open after a level --------------------------------------------------------------

void TServiceRelationOrientationNiveau::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationOrientationNiveau* t = b->XiRelationOrientationNiveau();
    EnregistrerService(IServiceRelationOrientationNiveau::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationOrientationNiveau::Declaration(),
                                                {{u"ANumeroOrientation", b->XiOrientation()},
                                                 {u"ANumeroNiveau", b->XiNiveau()},
                                                 {u"ANumeroNature", b->XiNature()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationOrientationNiveau", t},
                                                 {u"ATableauRelationOrientationNiveau", t}},
                                                {{u"ARelation", t}}));
}

void TServiceRelationOrientationNiveau::Creer(uint32_t ANumeroOrientation, uint32_t ANumeroNiveau,
                                              uint32_t ANumeroNature, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiOrientation()->VerifierArticle(ANumeroOrientation, false);
    b->XiNiveau()->VerifierArticle(ANumeroNiveau, false);
    b->XiNature()->VerifierArticle(ANumeroNature, true);
    TXiRelationOrientationNiveau* t = b->XiRelationOrientationNiveau();
    TypeRelationOrientationNiveau r{};
    t->RemplirArticleDefaut(r);
    r.NumeroOrientation = ANumeroOrientation;
    r.NumeroNiveau = ANumeroNiveau;
    r.NumeroNature = ANumeroNature;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationOrientationNiveau::Modifier(uint32_t ANumeroRelationOrientationNiveau,
                                                 TypeRelationOrientationNiveau& ARelation) {
    TXiRelationOrientationNiveau* t = Base()->XiRelationOrientationNiveau();
    TypeRelationOrientationNiveau stocke{};
    t->LireArticle(ANumeroRelationOrientationNiveau, stocke);
    ARelation.Ident = stocke.Ident;
    t->ModifierArticle(ANumeroRelationOrientationNiveau, ARelation);
}

void TServiceRelationOrientationNiveau::ModifierNature(uint32_t ANumeroRelationOrientationNiveau,
                                                       uint32_t ANumeroNature) {
    Base()->XiNature()->VerifierArticle(ANumeroNature, true);
    ModifierLigneLue<TypeRelationOrientationNiveau>(Base()->XiRelationOrientationNiveau(),
                                                    ANumeroRelationOrientationNiveau,
                                                    [&](auto& r) { r.NumeroNature = ANumeroNature; });
}

void TServiceRelationOrientationNiveau::Supprimer(uint32_t ANumeroRelationOrientationNiveau) {
    TXiRelationOrientationNiveau* t = Base()->XiRelationOrientationNiveau();
    t->VerifierArticle(ANumeroRelationOrientationNiveau, false);
    t->Supprimer(ANumeroRelationOrientationNiveau);
}

ComPtr<IResultat> TServiceRelationOrientationNiveau::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationOrientationNiveau, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationOrientationNiveau(), true,
                                  ATableauRelationOrientationNiveau, AOption, true, [&](uint32_t n) { Supprimer(n); });
}

// Zones ----------------------------------------------------------------------------------------

void TServiceZone::DeclarerProxies() {
    TXiZone* t = Base()->XiZone();
    EnregistrerService(IServiceZone::Declaration(), 10,
                       ParametresArticlesParNom(IServiceZone::Declaration(),
                                                {{u"ANumeroCree", t}, {u"ANumeroZone", t}, {u"ATableauZones", t}},
                                                {{u"AZone", t}}));
}

void TServiceZone::CreerSurModele(TypeZone& AZone, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiZone()->CreerArticle(AZone);
}

void TServiceZone::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeZone z{};
    Base()->XiZone()->RemplirArticleDefaut(z);
    z.Libelle = ALibelle;
    CreerSurModele(z, ANumeroCree);
}

void TServiceZone::Modifier(uint32_t ANumeroZone, TypeZone& AZone) {
    TXiZone* t = Base()->XiZone();
    VerifierModificationAutorisee(t, ANumeroZone);
    AZone.Ident = t->GetArticleExistant(ANumeroZone)->Contenu().Ident;
    t->ModifierArticle(ANumeroZone, AZone);
}

void TServiceZone::Supprimer(uint32_t ANumeroZone, bool) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiZone(), ANumeroZone);
    EnTransaction([&] {
        const std::vector<uint32_t> etablissements = b->XiEtablissement()->NumerosParZone(ANumeroZone);
        AppelerSiReferencants<IServiceEtablissement>(*this, etablissements, [&](auto* s) {
            for (uint32_t e : etablissements) s->ModifierZone(e, 0);
        });
        const std::vector<uint32_t> voeux = b->XiOrientationEleve()->OrientationsDeLaZone(ANumeroZone);
        AppelerSiReferencants<IServiceOrientationEleve>(*this, voeux, [&](IServiceOrientationEleve* s) {
            for (uint32_t v : voeux) s->ModifierZone(v, 0);
        });
        b->XiZone()->Supprimer(ANumeroZone);
    });
}

ComPtr<IResultat> TServiceZone::SupprimerTableau(std::span<const uint32_t> ATableauZones,
                                                 TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiZone(), true, ATableauZones, AOption, true,
                                  [&](uint32_t n) { Supprimer(n, false); });
}
