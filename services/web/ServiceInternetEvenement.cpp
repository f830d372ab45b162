#include "services/web/ServiceInternetEvenement.h"

#include "queries/schema/BaseXiBrv.h"
#include "services/people/ServicesPersonnes.h"

TLX_CLASS_IMPL(TServiceInternetEvenement)

void TServiceInternetEvenement::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiInternetEvenement* t = b->XiInternetEvenement();
    const TDeclarationService& d = IServiceInternetEvenement::Declaration();
    std::vector<TParametreArticle> articles = ParametresArticlesParNom(
        d, {{u"ANumeroInternetEvenement", t}, {u"ATableauInternetEvenements", t}, {u"ANumeroCree", t}},
        {{u"AInternetEvenement", t}});
    std::vector<TXiClientServeur_*> individus;
    if (const auto* tables = b->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreIndividu>())) individus = *tables;
    articles.push_back({u"Creer", u"ANumeroIndividu", nullptr, false, u"AGenreIndividu", individus});
    articles.push_back({u"ModifierIndividu", u"ANumeroIndividu", nullptr, false, u"AGenreIndividu", individus});
    EnregistrerService(d, 10, articles);
}

// Enumerations a peer sent beyond their range would be stored as values no reader knows.
void TServiceInternetEvenement::CreerSurModele(TypeInternetEvenement& AInternetEvenement, uint32_t& ANumeroCree) {
    VerifierEnumeration(AInternetEvenement.Genre, GIE_ConseilDeClasse);
    VerifierEnumeration(AInternetEvenement.GenreIndividu, tGI_PersonnelHistorique);
    ANumeroCree = Base()->XiInternetEvenement()->CreerArticle(AInternetEvenement);
}

void TServiceInternetEvenement::Creer(const String& ATitre, const TDateTime& ADateDeDebut, const TDateTime& ADateDeFin,
                                      const TDateTime& AHeureDeDebut, const TDateTime& AHeureDeFin,
                                      bool ASansHoraire, TColor ACouleur, const String& ACommentaire,
                                      const TypeListeInternetPublics& AListePublics, bool APublie,
                                      TypeGenreInternetEvenement AGenre, uint32_t AIdentTlxSession,
                                      TypeGenreIndividu AGenreIndividu, uint32_t ANumeroIndividu, bool AVerrouille,
                                      uint32_t& ANumeroCree) {
    TypeInternetEvenement e{};
    Base()->XiInternetEvenement()->RemplirArticleDefaut(e);
    e.Titre = ATitre;
    e.DateDeDebut = ADateDeDebut;
    e.DateDeFin = ADateDeFin;
    e.HeureDeDebut = AHeureDeDebut;
    e.HeureDeFin = AHeureDeFin;
    e.SansHoraire = ASansHoraire;
    e.Couleur = ACouleur;
    e.Commentaire = ACommentaire;
    e.ListePublics = AListePublics;
    e.Publie = APublie;
    e.Genre = AGenre;
    e.IdentTlxSession = AIdentTlxSession;
    e.GenreIndividu = AGenreIndividu;
    e.NumeroIndividu = ANumeroIndividu;
    e.Verrouille = AVerrouille;
    CreerSurModele(e, ANumeroCree);
}

template <class F>
void TServiceInternetEvenement::Changer(uint32_t ANumero, F&& AChangement) {
    ModifierLigneLue<TypeInternetEvenement>(Base()->XiInternetEvenement(), ANumero, AChangement);
}

void TServiceInternetEvenement::ModifierTitre(uint32_t ANumeroInternetEvenement, const String& ATitre) {
    Changer(ANumeroInternetEvenement, [&](TypeInternetEvenement& e) { e.Titre = ATitre; });
}

void TServiceInternetEvenement::ModifierDateDeDebut(uint32_t ANumeroInternetEvenement, const TDateTime& ADateDeDebut) {
    Changer(ANumeroInternetEvenement, [&](TypeInternetEvenement& e) { e.DateDeDebut = ADateDeDebut; });
}

void TServiceInternetEvenement::ModifierDateDeFin(uint32_t ANumeroInternetEvenement, const TDateTime& ADateDeFin) {
    Changer(ANumeroInternetEvenement, [&](TypeInternetEvenement& e) { e.DateDeFin = ADateDeFin; });
}

void TServiceInternetEvenement::ModifierHeureDeDebut(uint32_t ANumeroInternetEvenement,
                                                     const TDateTime& AHeureDeDebut) {
    Changer(ANumeroInternetEvenement, [&](TypeInternetEvenement& e) { e.HeureDeDebut = AHeureDeDebut; });
}

void TServiceInternetEvenement::ModifierHeureDeFin(uint32_t ANumeroInternetEvenement, const TDateTime& AHeureDeFin) {
    Changer(ANumeroInternetEvenement, [&](TypeInternetEvenement& e) { e.HeureDeFin = AHeureDeFin; });
}

void TServiceInternetEvenement::ModifierSansHoraire(uint32_t ANumeroInternetEvenement, bool ASansHoraire) {
    Changer(ANumeroInternetEvenement, [&](TypeInternetEvenement& e) { e.SansHoraire = ASansHoraire; });
}

void TServiceInternetEvenement::ModifierCouleur(uint32_t ANumeroInternetEvenement, TColor ACouleur) {
    Changer(ANumeroInternetEvenement, [&](TypeInternetEvenement& e) { e.Couleur = ACouleur; });
}

void TServiceInternetEvenement::ModifierCommentaire(uint32_t ANumeroInternetEvenement, const String& ACommentaire) {
    Changer(ANumeroInternetEvenement, [&](TypeInternetEvenement& e) { e.Commentaire = ACommentaire; });
}

void TServiceInternetEvenement::ModifierListePublics(uint32_t ANumeroInternetEvenement,
                                                     const TypeListeInternetPublics& AListePublics) {
    Changer(ANumeroInternetEvenement, [&](TypeInternetEvenement& e) { e.ListePublics = AListePublics; });
}

void TServiceInternetEvenement::ModifierPublie(uint32_t ANumeroInternetEvenement, bool APublie) {
    Changer(ANumeroInternetEvenement, [&](TypeInternetEvenement& e) { e.Publie = APublie; });
}

void TServiceInternetEvenement::ModifierIndividu(uint32_t ANumeroInternetEvenement, TypeGenreIndividu AGenreIndividu,
                                                 uint32_t ANumeroIndividu) {
    VerifierEnumeration(AGenreIndividu, tGI_PersonnelHistorique);
    VerifierModificationAutorisee(Base()->XiInternetEvenement(), ANumeroInternetEvenement);
    Changer(ANumeroInternetEvenement, [&](TypeInternetEvenement& e) {
        e.GenreIndividu = AGenreIndividu;
        e.NumeroIndividu = ANumeroIndividu;
    });
}

void TServiceInternetEvenement::ModifierVerrouille(uint32_t ANumeroInternetEvenement, bool AVerrouille) {
    VerifierModificationAutorisee(Base()->XiInternetEvenement(), ANumeroInternetEvenement);
    Changer(ANumeroInternetEvenement, [&](TypeInternetEvenement& e) { e.Verrouille = AVerrouille; });
}

void TServiceInternetEvenement::Supprimer(uint32_t ANumeroInternetEvenement) {
    TBaseXiBrv* b = Base();
    b->XiInternetEvenement()->VerifierArticle(ANumeroInternetEvenement, false);
    EnTransaction([&] {
        const std::vector<uint32_t> publics =
            b->XiInternetRelationEvenementPublic()->NumerosRelationsDeLEvenement(ANumeroInternetEvenement);
        SupprimerParLeurService<IServiceInternetRelationEvenementPublic>(*this, publics);
        const std::vector<uint32_t> documents =
            b->XiInternetRelationEvenementDocJointEtablissement()->LiensDEvenement(ANumeroInternetEvenement);
        SupprimerParLeurService<IServiceInternetRelationEvenementDocJointEtablissement>(*this, documents);
        b->XiInternetEvenement()->Supprimer(ANumeroInternetEvenement);
    });
}

ComPtr<IResultat> TServiceInternetEvenement::SupprimerTableau(std::span<const uint32_t> ATableauInternetEvenements,
                                                              TypeOptionOperationTableau AOption) {
    VerifierOptionTableau(AOption);
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiInternetEvenement(), true, ATableauInternetEvenements, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
