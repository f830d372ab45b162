#include "services/internships/ServiceSuiviStage.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_LieuDossier.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/schoollife/TableBrv_SMSType.h"

TLX_CLASS_IMPL(TServiceSuiviStage)

void TServiceSuiviStage::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiSuiviStage* t = b->XiSuiviStage();
    const TDeclarationService& d = IServiceSuiviStage::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroSuiviStage", t},
                                  {u"ATableauSuivisStage", t},
                                  {u"ATableauSuiviStage", t},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroStage", b->XiStage()},
                                  {u"ANumeroObjetDossier", b->XiObjetDossier()},
                                  {u"ANumeroLieuDossier", b->XiLieuDossier()},
                                  {u"ANumeroLettreType", b->XiLettreType()},
                                  {u"ANumeroSMSType", b->XiSMSType()},
                                  {u"ANumeroMaitreDeStage", b->XiMaitreDeStage()}},
                                 {{u"ASuiviStage", t}});
    std::vector<TXiClientServeur_*> individus;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreIndividu>()))
        individus = *tables;
    articles.push_back({u"Creer", u"ANumeroIndividu", nullptr, false, u"AGenreIndividu", individus});
    articles.push_back(
        {u"ModifierIndividu", u"ANumeroIndividu", nullptr, false, u"AGenreIndividu", individus});
    EnregistrerService(d, 10, articles);
}

void TServiceSuiviStage::CreerSurModele(TypeSuiviStage& ASuiviStage, uint32_t& ANumeroCree) {
    VerifierEnumeration(ASuiviStage.GenreIndividu, tGI_PersonnelHistorique);
    ANumeroCree = Base()->XiSuiviStage()->CreerArticle(ASuiviStage);
}

void TServiceSuiviStage::Creer(uint32_t ANumeroStage, uint32_t ANumeroObjetDossier, const TDateTime& ADate,
                               TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
                               uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    VerifierEnumeration(AGenreIndividu, tGI_PersonnelHistorique);
    VerifierReferenceObligatoire(b->XiStage(), ANumeroStage);
    VerifierReferenceObligatoire(b->XiObjetDossier(), ANumeroObjetDossier);
    TypeSuiviStage s{};
    b->XiSuiviStage()->RemplirArticleDefaut(s);
    s.NumeroStage = ANumeroStage;
    s.NumeroObjetDossier = ANumeroObjetDossier;
    s.Date = ADate;
    s.GenreIndividu = AGenreIndividu;
    s.NumeroIndividu = ANumeroIndividu;
    CreerSurModele(s, ANumeroCree);
}

template <class F>
void TServiceSuiviStage::Modifier(uint32_t ANumeroSuiviStage, F&& AChangement) {
    ModifierLigneLue<TypeSuiviStage>(Base()->XiSuiviStage(), ANumeroSuiviStage, AChangement);
}

ComPtr<IResultat> TServiceSuiviStage::Tableau(bool ASuppression, std::span<const uint32_t> ASuivis,
                                              TypeOptionOperationTableau AOption,
                                              const std::function<void(uint32_t)>& AOperation) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiSuiviStage(), ASuppression, ASuivis, AOption, CT_ToutesExceptions,
                            AOperation);
    });
    return r;
}

void TServiceSuiviStage::ModifierDate(uint32_t ANumeroSuiviStage, const TDateTime& ADate) {
    Modifier(ANumeroSuiviStage, [&](TypeSuiviStage& s) { s.Date = ADate; });
}

void TServiceSuiviStage::ModifierObjetDossier(uint32_t ANumeroSuiviStage, uint32_t ANumeroObjetDossier) {
    Base()->XiSuiviStage()->VerifierArticle(ANumeroSuiviStage, false);
    VerifierReferenceObligatoire(Base()->XiObjetDossier(), ANumeroObjetDossier);
    Modifier(ANumeroSuiviStage, [&](TypeSuiviStage& s) { s.NumeroObjetDossier = ANumeroObjetDossier; });
}

void TServiceSuiviStage::ModifierLieuDossier(uint32_t ANumeroSuiviStage, uint32_t ANumeroLieuDossier) {
    Base()->XiSuiviStage()->VerifierArticle(ANumeroSuiviStage, false);
    VerifierReferenceOuZero(Base()->XiLieuDossier(), ANumeroLieuDossier);
    Modifier(ANumeroSuiviStage, [&](TypeSuiviStage& s) { s.NumeroLieuDossier = ANumeroLieuDossier; });
}

void TServiceSuiviStage::ModifierCommentaire(uint32_t ANumeroSuiviStage, const String& ACommentaire) {
    Modifier(ANumeroSuiviStage, [&](TypeSuiviStage& s) { s.Commentaire = ACommentaire; });
}

// A free letter names no template: its own value passes the check.
void TServiceSuiviStage::ModifierLettreType(uint32_t ANumeroSuiviStage, uint32_t ANumeroLettreType) {
    Base()->XiSuiviStage()->VerifierArticle(ANumeroSuiviStage, false);
    if (ANumeroLettreType != cLettreTypeLibreSuiviStage)
        VerifierReferenceOuZero(Base()->XiLettreType(), ANumeroLettreType);
    Modifier(ANumeroSuiviStage, [&](TypeSuiviStage& s) { s.NumeroLettreType = ANumeroLettreType; });
}

ComPtr<IResultat> TServiceSuiviStage::ModifierLettreTypeTableau(std::span<const uint32_t> ATableauSuivisStage,
                                                                uint32_t ANumeroLettreType,
                                                                TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableauSuivisStage, AOption,
                   [&](uint32_t n) { ModifierLettreType(n, ANumeroLettreType); });
}

void TServiceSuiviStage::ModifierSMSType(uint32_t ANumeroSuiviStage, uint32_t ANumeroSMSType) {
    Base()->XiSuiviStage()->VerifierArticle(ANumeroSuiviStage, false);
    VerifierReferenceOuZero(Base()->XiSMSType(), ANumeroSMSType);
    Modifier(ANumeroSuiviStage, [&](TypeSuiviStage& s) { s.NumeroSMSType = ANumeroSMSType; });
}

ComPtr<IResultat> TServiceSuiviStage::ModifierSMSTypeTableau(std::span<const uint32_t> ATableauSuivisStage,
                                                             uint32_t ANumeroSMSType,
                                                             TypeOptionOperationTableau AOption) {
    return Tableau(false, ATableauSuivisStage, AOption,
                   [&](uint32_t n) { ModifierSMSType(n, ANumeroSMSType); });
}

void TServiceSuiviStage::ModifierMaitreDeStage(uint32_t ANumeroSuiviStage, uint32_t ANumeroMaitreDeStage) {
    Base()->XiSuiviStage()->VerifierArticle(ANumeroSuiviStage, false);
    VerifierReferenceOuZero(Base()->XiMaitreDeStage(), ANumeroMaitreDeStage);
    Modifier(ANumeroSuiviStage, [&](TypeSuiviStage& s) { s.NumeroMaitreDeStage = ANumeroMaitreDeStage; });
}

void TServiceSuiviStage::ModifierIndividu(uint32_t ANumeroSuiviStage, TypeGenreIndividu AGenreIndividu,
                                          uint32_t ANumeroIndividu) {
    VerifierEnumeration(AGenreIndividu, tGI_PersonnelHistorique);
    VerifierModificationAutorisee(Base()->XiSuiviStage(), ANumeroSuiviStage);
    Modifier(ANumeroSuiviStage, [&](TypeSuiviStage& s) {
        s.GenreIndividu = AGenreIndividu;
        s.NumeroIndividu = ANumeroIndividu;
    });
}

void TServiceSuiviStage::Supprimer(uint32_t ANumeroSuiviStage) {
    TXiSuiviStage* t = Base()->XiSuiviStage();
    t->VerifierArticle(ANumeroSuiviStage, false);
    t->Supprimer(ANumeroSuiviStage);
}

ComPtr<IResultat> TServiceSuiviStage::SupprimerTableau(std::span<const uint32_t> ATableauSuiviStage,
                                                       TypeOptionOperationTableau AOption) {
    return Tableau(true, ATableauSuiviStage, AOption, [&](uint32_t n) { Supprimer(n); });
}
