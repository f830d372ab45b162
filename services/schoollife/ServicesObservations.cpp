#include "services/schoollife/ServicesObservations.h"

#include "queries/schema/BaseXiBrv.h"
#include "server/results/ResultatsStandards.h"
#include "services/people/ServicesPersonnes.h"
#include "services/schoollife/CadreVieScolaire.h"
#include "services/schoollife/ServicesConvocationVieScolaire.h"
#include "services/teaching/LiensModifies.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaireEvenement.h"
#include "tables/schoollife/TableBrv_Punition.h"

#include <cmath>

TLX_CLASS_IMPL(TServiceObservation)
TLX_CLASS_IMPL(TServiceObservationProfesseurEleve)
TLX_CLASS_IMPL(TServiceRelationObservationProfesseur)

// Kinds of observation ------------------------------------------------------------------------------

void TServiceObservation::DeclarerProxies() {
    TXiObservation* t = Base()->XiObservation();
    const TDeclarationService& d = IServiceObservation::Declaration();
    EnregistrerService(d, TypesDeClientVieScolaire,
                       ParametresArticlesParNom(
                           d, {{u"ANumeroObservation", t}, {u"ATableauObservations", t}, {u"ANumeroCree", t}},
                           {{u"AObservation", t}}));
}

void TServiceObservation::CreerSurModele(TypeObservation& AObservation, uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiObservation()->CreerArticle(AObservation);
}

void TServiceObservation::Creer(const String& ALibelle, uint32_t& ANumeroCree) {
    TypeObservation o{};
    Base()->XiObservation()->RemplirArticleDefaut(o);
    o.Libelle = ALibelle;
    CreerSurModele(o, ANumeroCree);
}

void TServiceObservation::ModifierSurModele(uint32_t N, TypeObservation& AObservation) {
    TXiObservation* t = Base()->XiObservation();
    TypeObservation r = AObservation;
    r.Ident = t->IdentDeNumeroVerifie(N);
    t->ModifierArticle(N, r);
}

void TServiceObservation::Modifier(uint32_t N, const String& ALibelle) {
    TXiObservation* t = Base()->XiObservation();
    VerifierModificationAutorisee(t, N);
    ModifierLigneLue<TypeObservation>(t, N, [&](TypeObservation& o) { o.Libelle = ALibelle; });
}

void TServiceObservation::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiObservation(), N);
    EnTransaction([&] {
        const std::vector<uint32_t> observations = b->XiObservationProfesseurEleve()->ObservationsDeType(N);
        if (!observations.empty()) {
            ComPtr<IServiceObservationProfesseurEleve> service;
            GetServiceObservationProfesseurEleve(GetListeProxiesServices(), service);
            for (uint32_t o : observations) service->Supprimer(o);
        }
        SupprimerParLeurService<IServiceRelationObservationProfesseur>(
            *this, b->XiRelationObservationProfesseur()->NumerosRelationsDObservation(N));
        b->XiObservation()->Supprimer(N);
    });
}

ComPtr<IResultat> TServiceObservation::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                        TypeOptionOperationTableau AOption) {
    if (AOption > OOT_ContinuerSiErreurRetourSucces) LeverContexteIncorrect();
    return ExecuterTableauParElement(Base()->XiObservation(), false, ANumeros, AOption, CT_ToutesExceptions,
                                     [&](uint32_t n) { Supprimer(n); });
}

// Observations on pupils ----------------------------------------------------------------------------

void TServiceObservationProfesseurEleve::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiObservationProfesseurEleve* t = b->XiObservationProfesseurEleve();
    const TDeclarationService& d = IServiceObservationProfesseurEleve::Declaration();
    std::vector<TParametreArticle> articles =
        ParametresArticlesParNom(d,
                                 {{u"ANumeroObservationProfesseurEleve", t},
                                  {u"ATableauObsProfEleves", t},
                                  {u"ANumeroCree", t},
                                  {u"ANumeroEleve", b->XiEleve()},
                                  {u"ANumeroPunition", b->XiPunition()}},
                                 {{u"AObservationProfesseurEleve", t}});
    // The author's table is the one the base associates with its kind.
    if (const std::vector<TXiClientServeur_*>* auteurs =
            b->AssocGenre()->TablesDeGenre(TypeInfo<TypeGenreIndividu>()))
        articles.push_back({u"CreerDefautDeCarnetEleveALaDateTime", u"ANumeroIndividu", nullptr, false,
                            u"AGenreIndividu", *auteurs});
    EnregistrerService(d, TypesDeClientVieScolaire, articles);
}

void TServiceObservationProfesseurEleve::CreerSurModele(TypeObservationProfesseurEleve& AObservation,
                                                        uint32_t& ANumeroCree) {
    // The punishment is linked afterwards, by ModifierPunition.
    AObservation.NumeroPunition = 0;
    ANumeroCree = Base()->XiObservationProfesseurEleve()->CreerArticle(AObservation);
}

void TServiceObservationProfesseurEleve::CreerDefautDeCarnetEleveALaDateTime(uint32_t ANumeroEleve,
                                                                             uint32_t ANumeroIndividu,
                                                                             TypeGenreIndividu AGenreIndividu,
                                                                             const TDateTime& ADateTime,
                                                                             uint32_t& ANumeroCree) {
    ANumeroCree = 0;
    TBaseXiBrv* b = Base();
    TXiObservationProfesseurEleve* t = b->XiObservationProfesseurEleve();
    if (t->DefautDeCarnetDEleveLeJour(ANumeroEleve, TDateTime(std::trunc(double(ADateTime)))) != 0) return;
    TypeObservationProfesseurEleve o{};
    t->RemplirArticleDefaut(o);
    o.NumeroObservation = b->XiObservation()->ObservationDefautDeCarnet();
    o.NumeroEleve = ANumeroEleve;
    o.NumeroIndividu = ANumeroIndividu;
    o.GenreIndividu = AGenreIndividu;
    o.DTObservation = ADateTime;
    CreerSurModele(o, ANumeroCree);
}

void TServiceObservationProfesseurEleve::ModifierSurModele(uint32_t N,
                                                           TypeObservationProfesseurEleve& AObservation) {
    TXiObservationProfesseurEleve* t = Base()->XiObservationProfesseurEleve();
    TypeObservationProfesseurEleve r = AObservation;
    r.Ident = t->IdentDeNumeroVerifie(N);
    t->ModifierArticle(N, r);
}

void TServiceObservationProfesseurEleve::ModifierPunition(uint32_t N, uint32_t ANumeroPunition) {
    TXiObservationProfesseurEleve* t = Base()->XiObservationProfesseurEleve();
    VerifierModificationAutorisee(t, N);
    ModifierLigneLue<TypeObservationProfesseurEleve>(
        t, N, [&](TypeObservationProfesseurEleve& o) { o.NumeroPunition = ANumeroPunition; });
}

ComPtr<IResultat> TServiceObservationProfesseurEleve::ModifierTableauObsProfElevePunitions(
    std::span<const uint32_t> ANumeros, uint32_t ANumeroPunition, TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiObservationProfesseurEleve(), false, ANumeros, AOption,
                                  true, [&](uint32_t n) { ModifierPunition(n, ANumeroPunition); });
}

void TServiceObservationProfesseurEleve::ModifierDTVisuWeb(uint32_t N, const TDateTime& ADTVisuWeb) {
    TXiObservationProfesseurEleve* t = Base()->XiObservationProfesseurEleve();
    VerifierModificationAutorisee(t, N);
    ModifierLigneLue<TypeObservationProfesseurEleve>(
        t, N, [&](TypeObservationProfesseurEleve& o) { o.DTVisuWeb = ADTVisuWeb; });
}

void TServiceObservationProfesseurEleve::Supprimer(uint32_t N) {
    TBaseXiBrv* b = Base();
    VerifierSuppressionAutorisee(b->XiObservationProfesseurEleve(), N);
    EnTransaction([&] {
        SupprimerEvenementsConvocationDeLEnregistrement(*this, b, CVS_Observation, N);
        b->XiObservationProfesseurEleve()->Supprimer(N);
    });
}

// Kinds offered to teachers -------------------------------------------------------------------------

void TServiceRelationObservationProfesseur::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiRelationObservationProfesseur* t = b->XiRelationObservationProfesseur();
    const TDeclarationService& d = IServiceRelationObservationProfesseur::Declaration();
    EnregistrerService(d, TypesDeClientVieScolaire,
                       ParametresArticlesParNom(d,
                                                {{u"ANumeroRelationObservationProfesseur", t},
                                                 {u"ATableauRelationObservationProfesseur", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroProfesseur", b->XiProfesseur()},
                                                 {u"ANumeroObservation", b->XiObservation()},
                                                 {u"AObservations", b->XiObservation()}},
                                                {{u"ARelationObservationProfesseur", t}}));
}

void TServiceRelationObservationProfesseur::CreerSurModele(TypeRelationObservationProfesseur& ARelation,
                                                           uint32_t& ANumeroCree) {
    ANumeroCree = Base()->XiRelationObservationProfesseur()->CreerArticle(ARelation);
}

void TServiceRelationObservationProfesseur::Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroObservation,
                                                  uint32_t& ANumeroCree) {
    TypeRelationObservationProfesseur r{};
    Base()->XiRelationObservationProfesseur()->RemplirArticleDefaut(r);
    r.NumeroObservation = ANumeroObservation;
    r.NumeroIndividu = ANumeroProfesseur;
    r.GenreIndividu = ANumeroProfesseur != 0 ? tGI_Professeur : tGI_Administratif;
    CreerSurModele(r, ANumeroCree);
}

ComPtr<IResultat> TServiceRelationObservationProfesseur::CreerTableau(uint32_t ANumeroProfesseur,
                                                                      std::span<const uint32_t> AObservations,
                                                                      TypeOptionOperationTableau AOption) {
    // An option beyond its enumeration would be taken for "continue".
    if (AOption > OOT_ContinuerSiErreurRetourSucces) LeverContexteIncorrect();
    ComPtr<IResultat> resultat;
    CreerResultatCreationTableauPartielle(int32_t(AObservations.size()), resultat);
    ComPtr<IEditionResultatOperationTableau> edition = Supports<IEditionResultatOperationTableau>(resultat);
    edition->SetTable(Base()->XiObservation());
    edition->SetSansControleExistence(false);
    const bool continuer = AOption != OOT_AnnulerSiErreur;
    EnTransaction([&] {
        for (uint32_t observation : AObservations) {
            try {
                uint32_t cree = 0;
                Creer(ANumeroProfesseur, observation, cree);
                edition->AjouterReussite();
            } catch (Exception& e) {
                edition->AjouterException(&e, observation, continuer);
            }
        }
    });
    ComPtr<IResultat> reponse;
    edition->GetResultat(reponse, AOption);
    return reponse;
}

ComPtr<IResultat>
TServiceRelationObservationProfesseur::SupprimerTableau(std::span<const uint32_t> ANumeros,
                                                        TypeOptionOperationTableau AOption) {
    return ExecuterTableauDeLiens(*this, Base()->XiRelationObservationProfesseur(), true, ANumeros, AOption,
                                  true, [&](uint32_t n) { Supprimer(n); });
}

void TServiceRelationObservationProfesseur::Supprimer(uint32_t N) {
    TXiRelationObservationProfesseur* t = Base()->XiRelationObservationProfesseur();
    VerifierSuppressionAutorisee(t, N);
    t->Supprimer(N);
}
