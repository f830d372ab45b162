#include "transport/users/OrdresBaseUtilisateurs.h"

#include "foundation/objects/DictionnaireExtensions.h"
#include "transport/EvenementsPointAcces.h"
#include "transport/orders/ModesSerialisation.h"
#include "transport/orders/tests/OctetsOrdres.h"
#include "users/tests/FichierUtilisateursEssai.h"

#include <gtest/gtest.h>

#include <memory>

using namespace essai_fichier_utilisateurs;

namespace {

const TypeClasseFormatSerialisation kRequeteBU = &TFSModeRequete::ClassInfo;
const TypeClasseFormatSerialisation kReponseBU = &TFSModeReponse::ClassInfo;

// A user base of its own, registered as the program's while it is the active one.
struct TProgrammeUtilisateursEssai {
    TProgrammeUtilisateursEssai() : Gestion(Dossier) { EXPECT_TRUE(Gestion.Gestion->Ouvrir(true)); }
    ~TProgrammeUtilisateursEssai() { Quitter(); }
    void Activer() {
        if (Actif) Actif->Quitter();
        TSingletonDictionnaireExtensions::AjouterExtension({IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
                                                           Gestion.Garde.get());
        Actif = this;
    }
    void Quitter() {
        if (Actif != this) return;
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
        Actif = nullptr;
    }
    TBaseXiUtilisateurs& Base() { return Gestion.Base(); }

    TDossierUtilisateursEssai Dossier;
    TGestionEssai Gestion;
    static inline TProgrammeUtilisateursEssai* Actif = nullptr;
};

uint32_t UtilisateurOrdres(TBaseXiUtilisateurs& ABase, const String& ALogin, const String& ANom) {
    TypeUtilisateur u;
    ABase.Utilisateurs()->InitialiserArticle(&u);
    u.LoginUtilisateur.DeChaine(ALogin);
    u.MotDePasse.DeChaine(u"secret");
    u.MotDePasse.FModeComparaison = 3;
    u.Nom = ANom;
    return ABase.Utilisateurs()->CreerArticle(u);
}

template <class T>
std::unique_ptr<T> RelireOrdreBU(const TBytes& AOctets, TypeClasseFormatSerialisation AFormat) {
    std::unique_ptr<TObject> objet(LireObjet(AOctets, AFormat));
    auto* ordre = dynamic_cast<T*>(objet.get());
    if (ordre) objet.release();
    return std::unique_ptr<T>(ordre);
}

} // namespace

TEST(OrdresBaseUtilisateurs, UneSuppressionNePorteQueSonGenreEtSonIdent) {
    TOrdreModificationUtilisateur ordre(nullptr, 0x0A0B0C0D, GM_Suppression, TypeUtilisateur{});
    EXPECT_FALSE(ordre.EstRequete() || ordre.AvecReponse());
    const TBytes octets = EcrireObjet(&ordre, kRequeteBU);
    EXPECT_EQ(octets, Chaine("TORDREMODIFICATIONUTILISATEUR") + Hex("00 02 00 00 00 0D 0C 0B 0A"));
    auto lu = RelireOrdreBU<TOrdreModificationUtilisateur>(octets, kRequeteBU);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Genre, GM_Suppression);
    EXPECT_EQ(lu->Ident, 0x0A0B0C0Du);
    EXPECT_EQ(lu->GenreModificationTable(), 2);
}

// A user travels with his login and password as their hexadecimal texts: the receiver has the
// same enciphered bytes and modes; references travel as idents.
TEST(OrdresBaseUtilisateurs, UnUtilisateurVoyageEtSAppliqueChezLeDestinataire) {
    TProgrammeUtilisateursEssai serveur, client;
    serveur.Activer();
    TypeRazeVer compte;
    compte.Email = u"a@b.c";
    serveur.Base().RazeVer()->CreerArticle(compte);
    const uint32_t numero = UtilisateurOrdres(serveur.Base(), u"jean", u"Jean");
    TypeUtilisateur u;
    serveur.Base().Utilisateurs()->LireArticle(numero, u);
    u.NumeroRazeVer = 1;
    serveur.Base().Utilisateurs()->ModifierArticle(numero, u);
    TOrdreModificationUtilisateur ordre(nullptr, u.Ident, GM_Creation, u);
    const TBytes octets = EcrireObjet(&ordre, kRequeteBU);

    client.Activer();
    client.Base().RazeVer()->CreerArticle(compte);
    auto recu = RelireOrdreBU<TOrdreModificationUtilisateur>(octets, kRequeteBU);
    ASSERT_TRUE(recu);
    EXPECT_EQ(recu->Utilisateur.LoginUtilisateur.FValeurChiffree, u.LoginUtilisateur.FValeurChiffree);
    EXPECT_EQ(recu->Utilisateur.MotDePasse.FValeurChiffree, u.MotDePasse.FValeurChiffree);
    EXPECT_EQ(recu->Utilisateur.MotDePasse.FModeComparaison, 3u);
    EXPECT_EQ(recu->Utilisateur.NumeroRazeVer, 1u);

    ComPtr<IResultat> resultat;
    int rappels = 0;
    static int* compteur = nullptr;
    compteur = &rappels;
    TOrdreModificationBaseUtilisateurs::ChangementBaseUtilisateurs = [] { ++*compteur; };
    struct TEcouteEssai {
        void SurChangement(TypeGenreModifBU AGenre, uint32_t AIdent, TXiUtilisateur*) { Recus.push_back({AGenre, AIdent}); }
        std::vector<std::pair<TypeGenreModifBU, uint32_t>> Recus;
    } ecoute;
    NotifiersChangementUtilisateurs().Abonner(Methode<&TEcouteEssai::SurChangement>(&ecoute));
    recu->Traiter(resultat);
    const uint32_t ici = client.Base().Utilisateurs()->ChercherParLoginTexte(u"jean");
    ASSERT_NE(ici, 0u);
    EXPECT_EQ(client.Base().Utilisateurs()->IdentDeNumero(ici), u.Ident);

    // Modified, then deleted: the same ident; an unknown ident changes nothing.
    serveur.Activer();
    u.Nom = u"Jean-Paul";
    TOrdreModificationUtilisateur modification(nullptr, u.Ident, GM_Modification, u);
    const TBytes octetsModification = EcrireObjet(&modification, kRequeteBU);
    client.Activer();
    RelireOrdreBU<TOrdreModificationUtilisateur>(octetsModification, kRequeteBU)->Traiter(resultat);
    TypeUtilisateur lu;
    client.Base().Utilisateurs()->LireArticle(ici, lu);
    EXPECT_EQ(lu.Nom, u"Jean-Paul");
    TOrdreModificationUtilisateur inconnu(nullptr, 999, GM_Modification, u);
    inconnu.Traiter(resultat);
    TOrdreModificationUtilisateur suppression(nullptr, u.Ident, GM_Suppression, TypeUtilisateur{});
    suppression.Traiter(resultat);
    EXPECT_EQ(client.Base().Utilisateurs()->ChercherParLoginTexte(u"jean"), 0u);
    EXPECT_EQ(rappels, 4);
    TOrdreModificationBaseUtilisateurs::ChangementBaseUtilisateurs = nullptr;
    // Told for each change that took place, not for the unknown ident.
    EXPECT_EQ(ecoute.Recus, (std::vector<std::pair<TypeGenreModifBU, uint32_t>>{
                                {GM_Creation, u.Ident}, {GM_Modification, u.Ident}, {GM_Suppression, u.Ident}}));
    NotifiersChangementUtilisateurs().Vider();

    // Every applied change saved the receiver's file.
    client.Quitter();
    client.Gestion.Gestion->LibererBase();
    client.Gestion.Gestion->CreerBase();
    ASSERT_TRUE(client.Gestion.Gestion->Ouvrir(false));
    EXPECT_EQ(client.Base().Utilisateurs()->NombreArticles(), 0);
}

TEST(OrdresBaseUtilisateurs, AffectationEtProfilChezLeDestinataire) {
    TProgrammeUtilisateursEssai serveur, client;
    serveur.Activer();
    TypeProfilServeur p;
    serveur.Base().Profils()->InitialiserArticle(&p);
    p.Nom = u"P";
    p.PortTcpEcoute = u"49500";
    p.AdresseHote = {2, 0x3412, 0x0100007F, {}};
    p.EnService = true;
    const uint32_t profil = serveur.Base().Profils()->CreerArticle(p);
    serveur.Base().Profils()->LireArticle(profil, p);
    TypeGroupeUtilisateurs g;
    serveur.Base().Groupes()->InitialiserArticle(&g);
    g.Nom = u"G";
    const uint32_t groupe = serveur.Base().Groupes()->CreerArticle(g);
    const uint32_t utilisateur = UtilisateurOrdres(serveur.Base(), u"u", u"U");
    TypeAffectationUtilisateur a{0, profil, groupe, utilisateur, true};
    serveur.Base().Affectations()->CreerArticle(a);
    TOrdreModificationProfilServeur ordreProfil(nullptr, p.Ident, GM_Creation, p);
    TOrdreModificationAffectationUtilisateur ordreAffectation(nullptr, a.Ident, GM_Creation, a);
    const TBytes octetsProfil = EcrireObjet(&ordreProfil, kRequeteBU);
    const TBytes octetsAffectation = EcrireObjet(&ordreAffectation, kRequeteBU);

    client.Activer();
    auto profilRecu = RelireOrdreBU<TOrdreModificationProfilServeur>(octetsProfil, kRequeteBU);
    EXPECT_EQ(profilRecu->Profil.AdresseHote.Famille, 0);
    EXPECT_EQ(profilRecu->Profil.AdresseHote.Port, 0x3412);
    EXPECT_TRUE(profilRecu->Profil.EnService);
    ComPtr<IResultat> resultat;
    profilRecu->Traiter(resultat);
    UtilisateurOrdres(client.Base(), u"u", u"U");
    // The group does not exist here: read as 0, and the creation is refused.
    auto affectationRecue = RelireOrdreBU<TOrdreModificationAffectationUtilisateur>(octetsAffectation, kRequeteBU);
    EXPECT_EQ(affectationRecue->Affectation.NumeroGroupeUtilisateurs, 0u);
    EXPECT_NE(affectationRecue->Affectation.NumeroProfilServeur, 0u);
    EXPECT_THROW(affectationRecue->Traiter(resultat), Exception);
    EXPECT_EQ(client.Base().Affectations()->NombreArticles(), 0);

    // A program without user base ignores the orders.
    client.Quitter();
    EXPECT_NO_THROW(affectationRecue->Traiter(resultat));
}

TEST(OrdresBaseUtilisateurs, RecuperationDeLaBase) {
    TProgrammeUtilisateursEssai serveur, client;
    serveur.Activer();
    UtilisateurOrdres(serveur.Base(), u"a", u"A");
    UtilisateurOrdres(serveur.Base(), u"b", u"B");
    TCommandeRecupererBaseUtilisateurs demande(nullptr, false);
    const TBytes requete = EcrireObjet(&demande, kRequeteBU);
    EXPECT_EQ(requete, Chaine("TCOMMANDERECUPERERBASEUTILISATEURS") + Hex("00 00"));
    auto recue = RelireOrdreBU<TCommandeRecupererBaseUtilisateurs>(requete, kRequeteBU);
    ComPtr<IResultat> resultat;
    recue->Traiter(resultat);
    EXPECT_GT(recue->Flux().Size(), 300);
    const TBytes reponse = EcrireObjet(recue.get(), kReponseBU);

    client.Activer();
    auto retour = RelireOrdreBU<TCommandeRecupererBaseUtilisateurs>(reponse, kReponseBU);
    retour->TraiterAnnexe(resultat);
    EXPECT_EQ(client.Base().Utilisateurs()->NombreArticles(), 2);
    EXPECT_NE(client.Base().Utilisateurs()->ChercherParLoginTexte(u"b"), 0u);
}
