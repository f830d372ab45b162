#include "services/lessonbook/ServiceModeleTravailAFaire.h"

#include "queries/schema/BaseXiBrv.h"
#include "users/AccesBaseUtilisateurs.h"
#include "services/people/ServicesPersonnes.h"
#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TServiceModeleTravailAFaire)

void TServiceModeleTravailAFaire::DeclarerProxies() {
    TBaseXiBrv* b = Base();
    TXiModeleTravailAFaire* t = b->XiModeleTravailAFaire();
    EnregistrerService(IServiceModeleTravailAFaire::Declaration(), 10,
                       ParametresArticlesParNom(IServiceModeleTravailAFaire::Declaration(),
                                                {{u"ANumeroModeleTravailAFaire", t},
                                                 {u"ATableauModelesTravailAFaire", t},
                                                 {u"ANumeroCree", t},
                                                 {u"ANumeroProfesseur", b->XiProfesseur()}},
                                                {{u"AModeleTravailAFaire", t}}));
}

void TServiceModeleTravailAFaire::VerifierProfesseurDeLaConnexion(uint32_t AProfesseur) const {
    if (AProfesseur == 0) return;
    ComPtr<IGestionUtilisateurConnecte> connecte = GetExtensionGestionUtilisateurConnecte();
    if (!connecte || connecte->GetGenreUtilisateur() != GenreUtilisateurProfesseur) return;
    if (Base()->XiProfesseur()->IdentDeNumero(AProfesseur) != connecte->GetIdentEtendu()) LeverDroitsInsuffisants();
}

void TServiceModeleTravailAFaire::VerifierProprietaire(uint32_t AModele) const {
    TypeModeleTravailAFaire m{};
    Base()->XiModeleTravailAFaire()->LireArticle(AModele, m);
    VerifierProfesseurDeLaConnexion(m.NumeroProfesseur);
}

void TServiceModeleTravailAFaire::CreerSurModele(TypeModeleTravailAFaire& AModeleTravailAFaire, uint32_t& ANumeroCree) {
    VerifierEnumeration(AModeleTravailAFaire.GenreTAF, G2_AFaire);
    VerifierProfesseurDeLaConnexion(AModeleTravailAFaire.NumeroProfesseur);
    ANumeroCree = Base()->XiModeleTravailAFaire()->CreerArticle(AModeleTravailAFaire);
}

void TServiceModeleTravailAFaire::Creer(uint32_t ANumeroProfesseur, const String& ALibelle,
                                        TypeGenreTravailAFaire AGenreTAF, uint32_t& ANumeroCree) {
    VerifierEnumeration(AGenreTAF, G2_AFaire);
    VerifierReferenceOuZero(Base()->XiProfesseur(), ANumeroProfesseur);
    VerifierProfesseurDeLaConnexion(ANumeroProfesseur);
    TXiModeleTravailAFaire* t = Base()->XiModeleTravailAFaire();
    TypeModeleTravailAFaire m{};
    t->RemplirArticleDefaut(m);
    m.OrigineCreation = OCMTAF_Utilisateur;
    m.NumeroProfesseur = ANumeroProfesseur;
    m.Libelle = ALibelle;
    m.GenreTAF = AGenreTAF;
    ANumeroCree = t->CreerArticle(m);
}

void TServiceModeleTravailAFaire::ModifierLibelle(uint32_t ANumeroModeleTravailAFaire, const String& ALibelle) {
    TXiModeleTravailAFaire* t = Base()->XiModeleTravailAFaire();
    VerifierModificationAutorisee(t, ANumeroModeleTravailAFaire);
    VerifierProprietaire(ANumeroModeleTravailAFaire);
    ModifierLigneLue<TypeModeleTravailAFaire>(t, ANumeroModeleTravailAFaire,
                                              [&](TypeModeleTravailAFaire& m) { m.Libelle = ALibelle; });
}

void TServiceModeleTravailAFaire::Supprimer(uint32_t ANumeroModeleTravailAFaire) {
    TXiModeleTravailAFaire* t = Base()->XiModeleTravailAFaire();
    VerifierSuppressionAutorisee(t, ANumeroModeleTravailAFaire);
    VerifierProprietaire(ANumeroModeleTravailAFaire);
    t->Supprimer(ANumeroModeleTravailAFaire);
}

ComPtr<IResultat> TServiceModeleTravailAFaire::SupprimerTableau(std::span<const uint32_t> ATableauModelesTravailAFaire,
                                                                TypeOptionOperationTableau AOption) {
    ComPtr<IResultat> r;
    EnTransaction([&] {
        r = ExecuterTableau(Base()->XiModeleTravailAFaire(), true, ATableauModelesTravailAFaire, AOption,
                            CT_ToutesExceptions, [&](uint32_t n) { Supprimer(n); });
    });
    return r;
}
