#include "services/lessonbook/ServiceVisaCahierDeTexte.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "services/progressions/DroitProgression.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/homework/TableBrv_VisaCahierDeTexte.h"

TLX_CLASS_IMPL(TServiceVisaCahierDeTexte)

void TServiceVisaCahierDeTexte::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiVisaCahierDeTexte* t = b->XiVisaCahierDeTexte();
    const TDeclarationService& d = IServiceVisaCahierDeTexte::Declaration();
    std::vector<TParametreArticle> articles = ParametresArticlesParNom(d,
                                                                       {{u"ANumeroVisaCahierDeTexte", t},
                                                                        {u"ATableauVisasCahierDeTexte", t},
                                                                        {u"ANumeroCree", t},
                                                                        {u"ANumeroCahierDeTexte", b->XiCahierDeTexte()}},
                                                                       {{u"AVisaCahierDeTexte", t}});
    std::vector<TXiClientServeur_*> individus;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreIndividu>())) individus = *tables;
    articles.push_back({u"Creer", u"ANumeroIndividu", nullptr, false, u"AGenreIndividu", individus});
    EnregistrerService(d, 10, articles);
}

void TServiceVisaCahierDeTexte::VerifierSignataire(TypeGenreIndividu AGenreIndividu,
                                                   uint32_t ANumeroIndividu) const {
    if (FAvecLEntree > 0) return;
    // A teacher's connection is its own teacher only: another teacher, a member of staff or an
    // inspector named as the signer is refused (number 0 stands for nobody it may act for).
    TDroitProgression::VerifierProfesseur(Base(), AGenreIndividu == tGI_Professeur ? ANumeroIndividu : 0);
}

void TServiceVisaCahierDeTexte::VerifierVisa(uint32_t ANumeroVisaCahierDeTexte) const {
    TypeVisaCahierDeTexte v{};
    if (Base()->XiVisaCahierDeTexte()->TryLireArticle(ANumeroVisaCahierDeTexte, v))
        VerifierSignataire(v.GenreIndividu, v.NumeroIndividu);
}

void TServiceVisaCahierDeTexte::CreerSurModele(TypeVisaCahierDeTexte& AVisaCahierDeTexte, uint32_t& ANumeroCree) {
    VerifierEnumeration(AVisaCahierDeTexte.GenreIndividu, tGI_PersonnelHistorique);
    VerifierSignataire(AVisaCahierDeTexte.GenreIndividu, AVisaCahierDeTexte.NumeroIndividu);
    ANumeroCree = Base()->XiVisaCahierDeTexte()->CreerArticle(AVisaCahierDeTexte);
}

void TServiceVisaCahierDeTexte::Creer(uint32_t ANumeroCahierDeTexte, TypeGenreIndividu AGenreIndividu,
                                      uint32_t ANumeroIndividu, const TDateTime& ADateVisa, uint32_t& ANumeroCree) {
    VerifierEnumeration(AGenreIndividu, tGI_PersonnelHistorique);
    VerifierSignataire(AGenreIndividu, ANumeroIndividu);
    TXiVisaCahierDeTexte* t = Base()->XiVisaCahierDeTexte();
    TypeVisaCahierDeTexte v{};
    t->RemplirArticleDefaut(v);
    v.NumeroCahierDeTexte = ANumeroCahierDeTexte;
    v.GenreIndividu = AGenreIndividu;
    v.NumeroIndividu = ANumeroIndividu;
    v.DateVisa = ADateVisa;
    v.Commentaire.clear();
    ANumeroCree = t->CreerArticle(v);
}

void TServiceVisaCahierDeTexte::ModifierDateVisa(uint32_t ANumeroVisaCahierDeTexte, const TDateTime& ADateVisa) {
    TXiVisaCahierDeTexte* t = Base()->XiVisaCahierDeTexte();
    VerifierModificationAutorisee(t, ANumeroVisaCahierDeTexte);
    VerifierVisa(ANumeroVisaCahierDeTexte);
    ModifierLigneLue<TypeVisaCahierDeTexte>(t, ANumeroVisaCahierDeTexte,
                                            [&](TypeVisaCahierDeTexte& v) { v.DateVisa = ADateVisa; });
}

ComPtr<IResultat> TServiceVisaCahierDeTexte::ModifierDateVisaTableau(std::span<const uint32_t> ATableauVisasCahierDeTexte,
                                                                     const TDateTime& ADateVisa,
                                                                     TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiVisaCahierDeTexte(), false, ATableauVisasCahierDeTexte, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { ModifierDateVisa(n, ADateVisa); });
    });
    return r;
}

void TServiceVisaCahierDeTexte::ModifierCommentaire(uint32_t ANumeroVisaCahierDeTexte, const String& ACommentaire) {
    TXiVisaCahierDeTexte* t = Base()->XiVisaCahierDeTexte();
    VerifierModificationAutorisee(t, ANumeroVisaCahierDeTexte);
    VerifierVisa(ANumeroVisaCahierDeTexte);
    ModifierLigneLue<TypeVisaCahierDeTexte>(t, ANumeroVisaCahierDeTexte,
                                            [&](TypeVisaCahierDeTexte& v) { v.Commentaire = ACommentaire; });
}

ComPtr<IResultat> TServiceVisaCahierDeTexte::ModifierCommentaireTableau(
    std::span<const uint32_t> ATableauVisasCahierDeTexte, const String& ACommentaire,
    TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiVisaCahierDeTexte(), false, ATableauVisasCahierDeTexte, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { ModifierCommentaire(n, ACommentaire); });
    });
    return r;
}

void TServiceVisaCahierDeTexte::Supprimer(uint32_t ANumeroVisaCahierDeTexte) {
    TXiVisaCahierDeTexte* t = Base()->XiVisaCahierDeTexte();
    VerifierSuppressionAutorisee(t, ANumeroVisaCahierDeTexte);
    VerifierVisa(ANumeroVisaCahierDeTexte);
    t->Supprimer(ANumeroVisaCahierDeTexte);
}

ComPtr<IResultat> TServiceVisaCahierDeTexte::SupprimerTableau(std::span<const uint32_t> ATableauVisasCahierDeTexte,
                                                              TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiVisaCahierDeTexte(), true, ATableauVisasCahierDeTexte, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
