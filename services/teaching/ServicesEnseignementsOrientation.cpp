#include "services/teaching/ServicesEnseignementsOrientation.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/appraisals/ServiceOrientationEleve.h"
#include "services/people/ReferencantsPersonne.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/orientation/TableBrv_OrientationEleve.h"
#include "tables/orientation/TableBrv_RelationOptionEtablissement.h"
#include "tables/orientation/TableBrv_RelationSpeEtablissement.h"
#include "tables/orientation/TableBrv_RelationSpeOption.h"
#include "tables/orientation/TableBrv_Spe.h"

TLX_CLASS_IMPL(TServiceSpecialite)
TLX_CLASS_IMPL(TServiceRelationSpecialiteOption)
TLX_CLASS_IMPL(TServiceRelationSpecialiteEtablissement)

// Specialities -----------------------------------------------------------------------------

void TServiceSpecialite::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiSpecialite* t = b->XiSpecialite();
    EnregistrerService(IServiceSpecialite::Declaration(), 10,
                       ParametresArticlesParNom(IServiceSpecialite::Declaration(),
                                                {{u"ANumeroOrientation", b->XiOrientation()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroSpecialite", t},
                                                 {u"ATableauSpecialite", t}},
                                                {{u"ASpecialite", t}}));
}

void TServiceSpecialite::CreerSurModele(TypeSpecialite& ASpecialite, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiSpecialite()->CreerArticle(ASpecialite);
}

void TServiceSpecialite::Creer(const String& ALibelle, uint32_t ANumeroOrientation, uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiOrientation()->VerifierArticle(ANumeroOrientation, false);
    TypeSpecialite s{};
    b->XiSpecialite()->RemplirArticleDefaut(s);
    s.Libelle = ALibelle;
    s.NumeroOrientation = ANumeroOrientation;
    CreerSurModele(s, ANumeroCree);
}

void TServiceSpecialite::Modifier(uint32_t ANumeroSpecialite, TypeSpecialite& ASpecialite) {
    TXiSpecialite* t = Base()->XiSpecialite();
    VerifierModificationAutorisee(t, ANumeroSpecialite);
    TypeSpecialite actuelle;
    t->LireArticle(ANumeroSpecialite, actuelle);
    ASpecialite.Ident = actuelle.Ident;
    t->ModifierArticle(ANumeroSpecialite, ASpecialite);
}

void TServiceSpecialite::Supprimer(uint32_t ANumeroSpecialite) {
    TBaseXiBrv* b = Base();
    b->XiSpecialite()->VerifierArticle(ANumeroSpecialite, false);
    EnTransaction([&] {
        const std::vector<uint32_t> options =
            b->XiRelationSpecialiteOption()->NumerosOptionsDeSpecialite(ANumeroSpecialite);
        AppelerSiReferencants<IServiceRelationSpecialiteOption>(*this, options, [&](auto* s) {
            for (uint32_t p : options) s->Supprimer(p);
        });
        const std::vector<uint32_t> etablissements =
            b->XiRelationSpecialiteEtablissement()->NumerosEtablissementsDeSpecialite(ANumeroSpecialite);
        AppelerSiReferencants<IServiceRelationSpecialiteEtablissement>(*this, etablissements, [&](auto* s) {
            for (uint32_t p : etablissements) s->Supprimer(p);
        });
        TServiceOrientationEleve::Oublier(*this, b->XiOrientationEleve()->OrientationsDeLaSpecialite(ANumeroSpecialite),
                                          &TypeOrientationEleve::NumeroSpecialite);
        b->XiSpecialite()->Supprimer(ANumeroSpecialite);
    });
}

ComPtr<IResultat> TServiceSpecialite::SupprimerTableau(std::span<const uint32_t> ATableauSpecialite,
                                                       TypeOptionOperationTableau AOption) {
    return ExecuterTableauParElement(Base()->XiSpecialite(), true, ATableauSpecialite, AOption,
                                     CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
}

// Speciality-option pairs ------------------------------------------------------------------

void TServiceRelationSpecialiteOption::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationSpecialiteOption* t = b->XiRelationSpecialiteOption();
    EnregistrerService(IServiceRelationSpecialiteOption::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationSpecialiteOption::Declaration(),
                                                {{u"ANumeroOption", b->XiOption()},
                                                 {u"ANumeroSpecialite", b->XiSpecialite()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationSpecialiteOption", t}},
                                                {}));
}

void TServiceRelationSpecialiteOption::Creer(uint32_t ANumeroOption, uint32_t ANumeroSpecialite,
                                             uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiOption()->VerifierArticle(ANumeroOption, false);
    b->XiSpecialite()->VerifierArticle(ANumeroSpecialite, false);
    TXiRelationSpecialiteOption* t = b->XiRelationSpecialiteOption();
    TypeRelationSpecialiteOption r{};
    t->RemplirArticleDefaut(r);
    r.NumeroOption = ANumeroOption;
    r.NumeroSpecialite = ANumeroSpecialite;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationSpecialiteOption::Supprimer(uint32_t ANumeroRelationSpecialiteOption) {
    TBaseXiBrv* b = Base();
    EnTransaction([&] {
        b->XiRelationSpecialiteOption()->VerifierArticle(ANumeroRelationSpecialiteOption, false);
        SupprimerParLeurService<IServiceRelationOptionEtablissement>(
            *this, b->XiRelationOptionEtablissement()->NumerosEtablissementsDeSpecialiteOption(
                       ANumeroRelationSpecialiteOption));
        b->XiRelationSpecialiteOption()->Supprimer(ANumeroRelationSpecialiteOption);
    });
}

// Speciality-establishment pairs -----------------------------------------------------------

void TServiceRelationSpecialiteEtablissement::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationSpecialiteEtablissement* t = b->XiRelationSpecialiteEtablissement();
    EnregistrerService(IServiceRelationSpecialiteEtablissement::Declaration(), 10,
                       ParametresArticlesParNom(IServiceRelationSpecialiteEtablissement::Declaration(),
                                                {{u"ANumeroSpecialite", b->XiSpecialite()},
                                                 {u"ANumeroEtablissementAccueil", b->XiEtablissement()},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroRelationSpecialiteEtablissement", t}},
                                                {}));
}

void TServiceRelationSpecialiteEtablissement::Creer(uint32_t ANumeroSpecialite,
                                                    uint32_t ANumeroEtablissementAccueil,
                                                    uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiSpecialite()->VerifierArticle(ANumeroSpecialite, false);
    b->XiEtablissement()->VerifierArticle(ANumeroEtablissementAccueil, false);
    TXiRelationSpecialiteEtablissement* t = b->XiRelationSpecialiteEtablissement();
    TypeRelationSpecialiteEtablissement r{};
    t->RemplirArticleDefaut(r);
    r.NumeroSpecialite = ANumeroSpecialite;
    r.NumeroEtablissement = ANumeroEtablissementAccueil;
    ANumeroCree = t->CreerArticle(r);
}

void TServiceRelationSpecialiteEtablissement::Supprimer(uint32_t ANumeroRelationSpecialiteEtablissement) {
    TXiRelationSpecialiteEtablissement* t = Base()->XiRelationSpecialiteEtablissement();
    VerifierSuppressionAutorisee(t, ANumeroRelationSpecialiteEtablissement);
    t->Supprimer(ANumeroRelationSpecialiteEtablissement);
}
