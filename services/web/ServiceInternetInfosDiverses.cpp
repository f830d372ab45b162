#include "services/web/ServiceInternetInfosDiverses.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/web/TableBrv_InternetEnumere.h"
#include "tables/web/TableBrv_InternetReponseQuest.h"

TLX_CLASS_IMPL(TServiceInternetInfosDiverses)

void TServiceInternetInfosDiverses::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiInternetInfosDiverses* t = b->XiInternetInfosDiverses();
    const TDeclarationService& d = IServiceInternetInfosDiverses::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroInternetInfosDiverses", t},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroCategorie", b->XiInternetCategorie()},
                                  {u"ANumeroEnumere", b->XiInternetEnumere()}},
                                 {{u"AInternetInfosDiverses", t}});
    std::vector<TXiClientServeur_*> individus;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreIndividu>())) individus = *tables;
    articles.push_back({u"Creer", u"ANumeroIndividu", nullptr, false, u"AGenreIndividu", individus});
    articles.push_back({u"ModifierNumeroIndividu", u"ANumeroIndividu", nullptr, false, u"AGenreIndividu", individus});
    EnregistrerService(d, 10, articles);
}

// Enumerations a peer sent beyond their range would be stored as values no reader knows.
void TServiceInternetInfosDiverses::CreerSurModele(TypeInternetInfosDiverses& AInternetInfosDiverses,
                                                   uint32_t& ANumeroCree) {
    VerifierEnumeration(AInternetInfosDiverses.GenreReponse, TypeGenreReponseInternetInfosDiverses::Enumere);
    VerifierEnumeration(AInternetInfosDiverses.GenreIndividu, tGI_PersonnelHistorique);
    ANumeroCree = Base()->XiInternetInfosDiverses()->CreerArticle(AInternetInfosDiverses);
}

void TServiceInternetInfosDiverses::Creer(uint32_t ANumeroCategorie, uint32_t ANumeroEnumere, const String& ATitre,
                                          const String& ATitreQuestion, const String& ASignataire,
                                          TypeGenreReponseInternetInfosDiverses AGenreReponse,
                                          const TDateTime& ADateCreation, const TDateTime& ADateDePublicationDebut,
                                          const TDateTime& ADateDePublicationFin, bool AInfoPubliee,
                                          const String& ATexteQuestion, uint32_t ATailleReponse,
                                          TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu,
                                          uint32_t& ANumeroCree) {
    TBaseXiBrv* b = Base();
    b->XiInternetCategorie()->VerifierArticle(ANumeroCategorie, false);
    b->XiInternetEnumere()->VerifierArticle(ANumeroEnumere, true);
    TypeInternetInfosDiverses i{};
    b->XiInternetInfosDiverses()->RemplirArticleDefaut(i);
    i.NumeroCategorie = ANumeroCategorie;
    i.NumeroEnumere = ANumeroEnumere;
    i.Titre = ATitre;
    i.TitreQuestion = ATitreQuestion;
    i.Signataire = ASignataire;
    i.GenreReponse = AGenreReponse;
    i.DateCreation = ADateCreation;
    i.DateDePublicationDebut = ADateDePublicationDebut;
    i.DateDePublicationFin = ADateDePublicationFin;
    i.InfoPubliee = AInfoPubliee;
    i.TexteQuestion = ATexteQuestion;
    i.TailleReponse = ATailleReponse;
    i.GenreIndividu = AGenreIndividu;
    i.NumeroIndividu = ANumeroIndividu;
    CreerSurModele(i, ANumeroCree);
}

template <class F>
void TServiceInternetInfosDiverses::Changer(uint32_t ANumero, F&& AChangement) {
    ModifierLigneLue<TypeInternetInfosDiverses>(Base()->XiInternetInfosDiverses(), ANumero, AChangement);
}

void TServiceInternetInfosDiverses::ModifierEnumere(uint32_t ANumeroInternetInfosDiverses, uint32_t ANumeroEnumere) {
    Base()->XiInternetEnumere()->VerifierArticle(ANumeroEnumere, true);
    Changer(ANumeroInternetInfosDiverses, [&](TypeInternetInfosDiverses& i) { i.NumeroEnumere = ANumeroEnumere; });
}

void TServiceInternetInfosDiverses::ModifierTitre(uint32_t ANumeroInternetInfosDiverses, const String& ATitre) {
    Changer(ANumeroInternetInfosDiverses, [&](TypeInternetInfosDiverses& i) { i.Titre = ATitre; });
}

void TServiceInternetInfosDiverses::ModifierTitreQuestion(uint32_t ANumeroInternetInfosDiverses,
                                                          const String& ATitreQuestion) {
    Changer(ANumeroInternetInfosDiverses, [&](TypeInternetInfosDiverses& i) { i.TitreQuestion = ATitreQuestion; });
}

void TServiceInternetInfosDiverses::ModifierTexteQuestion(uint32_t ANumeroInternetInfosDiverses,
                                                          const String& ATexteQuestion) {
    Changer(ANumeroInternetInfosDiverses, [&](TypeInternetInfosDiverses& i) { i.TexteQuestion = ATexteQuestion; });
}

void TServiceInternetInfosDiverses::ModifierSignataire(uint32_t ANumeroInternetInfosDiverses,
                                                       const String& ASignataire) {
    Changer(ANumeroInternetInfosDiverses, [&](TypeInternetInfosDiverses& i) { i.Signataire = ASignataire; });
}

void TServiceInternetInfosDiverses::ModifierGenreReponse(uint32_t ANumeroInternetInfosDiverses,
                                                         TypeGenreReponseInternetInfosDiverses AGenreReponse) {
    VerifierEnumeration(AGenreReponse, TypeGenreReponseInternetInfosDiverses::Enumere);
    Changer(ANumeroInternetInfosDiverses, [&](TypeInternetInfosDiverses& i) { i.GenreReponse = AGenreReponse; });
}

void TServiceInternetInfosDiverses::ModifierDateDePublicationDebut(uint32_t ANumeroInternetInfosDiverses,
                                                                   const TDateTime& ADateDePublicationDebut) {
    Changer(ANumeroInternetInfosDiverses,
            [&](TypeInternetInfosDiverses& i) { i.DateDePublicationDebut = ADateDePublicationDebut; });
}

void TServiceInternetInfosDiverses::ModifierDateDePublicationFin(uint32_t ANumeroInternetInfosDiverses,
                                                                 const TDateTime& ADateDePublicationFin) {
    Changer(ANumeroInternetInfosDiverses,
            [&](TypeInternetInfosDiverses& i) { i.DateDePublicationFin = ADateDePublicationFin; });
}

void TServiceInternetInfosDiverses::ModifierInfoPubliee(uint32_t ANumeroInternetInfosDiverses, bool AInfoPubliee) {
    Changer(ANumeroInternetInfosDiverses, [&](TypeInternetInfosDiverses& i) { i.InfoPubliee = AInfoPubliee; });
}

void TServiceInternetInfosDiverses::ModifierTailleReponse(uint32_t ANumeroInternetInfosDiverses,
                                                          uint32_t ATailleReponse) {
    Changer(ANumeroInternetInfosDiverses, [&](TypeInternetInfosDiverses& i) { i.TailleReponse = ATailleReponse; });
}

void TServiceInternetInfosDiverses::ModifierCategorieActualite(uint32_t ANumeroInternetInfosDiverses,
                                                               uint32_t ANumeroCategorie) {
    Base()->XiInternetCategorie()->VerifierArticle(ANumeroCategorie, false);
    Changer(ANumeroInternetInfosDiverses,
            [&](TypeInternetInfosDiverses& i) { i.NumeroCategorie = ANumeroCategorie; });
}

void TServiceInternetInfosDiverses::ModifierListePublics(uint32_t ANumeroInternetInfosDiverses,
                                                         const TypeListeInternetPublics& AListePublics) {
    Changer(ANumeroInternetInfosDiverses, [&](TypeInternetInfosDiverses& i) { i.ListePublics = AListePublics; });
}

void TServiceInternetInfosDiverses::ModifierNumeroIndividu(uint32_t ANumeroInternetInfosDiverses,
                                                           TypeGenreIndividu AGenreIndividu,
                                                           uint32_t ANumeroIndividu) {
    VerifierEnumeration(AGenreIndividu, tGI_PersonnelHistorique);
    VerifierModificationAutorisee(Base()->XiInternetInfosDiverses(), ANumeroInternetInfosDiverses);
    Changer(ANumeroInternetInfosDiverses, [&](TypeInternetInfosDiverses& i) {
        i.GenreIndividu = AGenreIndividu;
        i.NumeroIndividu = ANumeroIndividu;
    });
}

void TServiceInternetInfosDiverses::Supprimer(uint32_t ANumeroInternetInfosDiverses) {
    TBaseXiBrv* b = Base();
    b->XiInternetInfosDiverses()->VerifierArticle(ANumeroInternetInfosDiverses, false);
    EnTransaction([&] {
        const std::vector<uint32_t> publics =
            b->XiInternetRelationActualitePublic()->NumerosRelationsDeLActualite(ANumeroInternetInfosDiverses);
        SupprimerParLeurService<IServiceInternetRelationActualitePublic>(*this, publics);
        const std::vector<uint32_t> documents =
            b->XiInternetRelationActualiteDocJointEtablissement()->LiensDActualite(ANumeroInternetInfosDiverses);
        SupprimerParLeurService<IServiceInternetRelationActualiteDocJointEtablissement>(*this, documents);
        const std::vector<uint32_t> reponses = b->XiInternetReponseQuest()->NumerosReponsesALInfo(ANumeroInternetInfosDiverses);
        if (!reponses.empty()) {
            ComPtr<IServiceInternetReponseQuest> service = Fournisseur<IServiceInternetReponseQuest>();
            for (uint32_t n : reponses) service->Supprimer(n);
        }
        b->XiInternetInfosDiverses()->Supprimer(ANumeroInternetInfosDiverses);
    });
}
