// The web publication services behind the data server, called by logged-in clients over real
// loopback connections: a news item in a category with a picture, an audience and a document, an
// agenda event with its audience deleted whole, each one commit the other logged-in client
// receives and a copy of the base file replays; refusals come back decoded with the base
// unchanged; the array forms' options; the pictures' removal and reading.

#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/pupils/ServicesResponsables.h"
#include "services/tests/ServeurServicesEssai.h"
#include "services/web/tests/WebEssai.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"

#include <functional>
#include <gtest/gtest.h>

TLX_CLASS_IMPL(TConfigurationWebEssai)
TLX_CLASS_IMPL(TInstanciateurWebEssai)

namespace {

using namespace essai_serveur;

class WebServeur : public essai_services::TServeurBaseEssai<TBaseWebEssai> {
protected:
    // Counts one commit received by AClient since the last count.
    void UnCommit(TClientServeurEssai& AClient, const char* AQuoi) {
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(AClient) == FVues + 1; })) << AQuoi;
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(AClient), FVues + 1) << AQuoi;
        FVues = Notifications(AClient);
    }
    void Compter(TClientServeurEssai& AClient) {
        essaitcp::Traiter(50);
        FVues = Notifications(AClient);
    }
    static std::unique_ptr<TFluxSerialisable> Flux(const std::string& AOctets) {
        auto f = std::make_unique<TFluxSerialisable>();
        f->WriteBuffer(AOctets.data(), int32_t(AOctets.size()));
        f->SetPosition(0);
        return f;
    }
    size_t FVues = 0;
};

const std::string Jpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\xFF\xD9", 14);

TEST_F(WebServeur, ANewsItemInACategoryWithPictureAudienceAndDocumentIsOneCommitEachAndReplayed) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    Compter(lecteur);

    ComPtr<IServiceInternetCategorie> categories = Distant<IServiceInternetCategorie>(auteur);
    uint32_t categorie = 0;
    categories->Creer(u"Voyages", true, true, categorie);
    UnCommit(lecteur, "a category");
    TypeInternetCategorie c{};
    b->XiInternetCategorie()->LireArticle(categorie, c);
    EXPECT_EQ(c.OrigineCreation, OCIC_Utilisateur);
    EXPECT_EQ(c.NumeroFichierExterne, 0u);

    auto image = Flux(Jpeg);
    categories->CreerImage(categorie, image.get());
    UnCommit(lecteur, "its picture");
    b->XiInternetCategorie()->LireArticle(categorie, c);
    TypeFichierExterne f{};
    ASSERT_TRUE(b->XiFichierExterne()->Existe(c.NumeroFichierExterne));
    b->XiFichierExterne()->LireArticle(c.NumeroFichierExterne, f);
    EXPECT_EQ(f.Genre, 6u);
    EXPECT_EQ(f.CheminRelatif, Format(u"%u.jpg", c.Ident));
    EXPECT_EQ(LireFichierDocumentsEssai(B.Images() / (std::to_string(c.Ident) + ".jpg")), Jpeg);

    TFluxSerialisable* lue = nullptr;
    EXPECT_EQ(Distant<IServiceInternetCategorieServeur>(lecteur)->LireImage(categorie, lue), nullptr);
    std::unique_ptr<TFluxSerialisable> garde(lue);
    ASSERT_NE(lue, nullptr);
    EXPECT_EQ(TBaseWebEssai::Octets(lue), Jpeg) << "a consulting client reads the picture";

    uint32_t info = 0;
    Distant<IServiceInternetInfosDiverses>(auteur)->Creer(
        categorie, 0, u"Sortie au musée", u"Venez-vous ?", u"La direction", TypeGenreReponseInternetInfosDiverses::OuiNon,
        TDateTime(46000), TDateTime(46001), TDateTime(46010), true, u"Répondez avant vendredi", 0, tGI_Professeur,
        B.Professeur, info);
    UnCommit(lecteur, "a news item");
    TypeInternetInfosDiverses i{};
    b->XiInternetInfosDiverses()->LireArticle(info, i);
    EXPECT_EQ(i.NumeroCategorie, categorie);
    EXPECT_EQ(i.NumeroIndividu, B.Professeur) << "the genre chose the teachers' table on the wire";
    EXPECT_TRUE(i.ListePublics.Empty()) << "the default record's audience kinds";

    ComPtr<IServiceInternetRelationActualitePublic> publics = Distant<IServiceInternetRelationActualitePublic>(auteur);
    uint32_t membre = 0;
    publics->AjouterPublicAActualite(InternetPublic_Eleve, B.Eleve, info, membre);
    UnCommit(lecteur, "a pupil in its audience");
    TypeInternetRelationActualitePublic m{};
    b->XiInternetRelationActualitePublic()->LireArticle(membre, m);
    EXPECT_EQ(m.NumeroPublic, B.Eleve);
    EXPECT_FALSE(m.ActualiteLu);
    publics->ModifierActualiteLu(membre, true);
    UnCommit(lecteur, "read by the pupil");
    b->XiInternetRelationActualitePublic()->LireArticle(membre, m);
    EXPECT_TRUE(m.ActualiteLu);

    uint32_t lien = 0;
    Distant<IServiceInternetRelationActualiteDocJointEtablissement>(auteur)->Creer(B.Document, info, lien);
    UnCommit(lecteur, "a document attached");
    uint32_t reponse = 0;
    Distant<IServiceInternetReponseQuest>(auteur)->Creer(info, B.Eleve, TDateTime(46002), {}, u"Oui", true, reponse);
    UnCommit(lecteur, "the pupil's answer");

    const auto relue = Relue("relue.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    const uint32_t rc = r->XiInternetCategorie()->NumeroDeIdent(c.Ident);
    ASSERT_NE(rc, 0u);
    TypeInternetCategorie rcat{};
    r->XiInternetCategorie()->LireArticle(rc, rcat);
    EXPECT_TRUE(r->XiFichierExterne()->Existe(rcat.NumeroFichierExterne));
    EXPECT_EQ(r->XiInternetInfosDiverses()->NombreArticles(), 1u);
    EXPECT_EQ(r->XiInternetRelationActualitePublic()->NombreArticles(), 1u);
    EXPECT_EQ(r->XiInternetRelationActualiteDocJointEtablissement()->NombreArticles(), 1u);
    EXPECT_EQ(r->XiInternetReponseQuest()->NombreArticles(), 1u);

    // Deleting the category takes its news item with its audience, document link and answer, then the
    // picture; the establishment document and the pupil stay.
    categories->Supprimer(categorie);
    UnCommit(lecteur, "the category deleted whole");
    EXPECT_FALSE(b->XiInternetCategorie()->Existe(categorie));
    EXPECT_EQ(b->XiInternetInfosDiverses()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiInternetRelationActualitePublic()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiInternetRelationActualiteDocJointEtablissement()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiInternetReponseQuest()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiFichierExterne()->NombreArticles(), 0u);
    EXPECT_FALSE(std::filesystem::exists(B.Images() / (std::to_string(c.Ident) + ".jpg")));
    EXPECT_TRUE(b->XiDocJointEtablissement()->Existe(B.Document));
    EXPECT_TRUE(b->XiEleve()->Existe(B.Eleve));
}

TEST_F(WebServeur, DeletingAnEventTakesItsAudienceAndDocumentLinksInOneCommit) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    Compter(autre);
    ComPtr<IServiceInternetEvenement> evenements = Distant<IServiceInternetEvenement>(auteur);
    uint32_t evenement = 0;
    evenements->Creer(u"Portes ouvertes", TDateTime(46010), TDateTime(46011), TDateTime(0.375), TDateTime(0.5),
                      false, TColor(0x00FF00), u"", TypeListeInternetPublics{InternetPublic_Parent}, true, GIE_Autres,
                      0, tGI_Administratif, 12345, false, evenement);
    UnCommit(autre, "an event, its author of a genre without table");
    evenements->ModifierDateDeFin(evenement, TDateTime(46000));
    UnCommit(autre, "a last day before the first, stored as sent");
    TypeInternetEvenement e{};
    b->XiInternetEvenement()->LireArticle(evenement, e);
    EXPECT_EQ(double(e.DateDeFin), 46000.0);
    EXPECT_EQ(e.NumeroIndividu, 12345u);

    ComPtr<IServiceInternetRelationEvenementPublic> publics = Distant<IServiceInternetRelationEvenementPublic>(auteur);
    const uint32_t membres[] = {B.Professeur, B.Professeur};
    ComPtr<IResultat> resultat =
        publics->AjouterTableauPublicsAEvenement(InternetPublic_Professeur, membres, evenement, OOT_ContinuerSiErreur);
    UnCommit(autre, "the teacher added, his second copy refused");
    EXPECT_NE(resultat, nullptr) << "the failed element's result";
    uint32_t membre = 0, inspecteur = 0;
    B.Service<IServiceInspecteurPedagogique>()->Creer(u"Morel", u"Anne", inspecteur);
    essaitcp::Traiter(50);
    Compter(autre);
    publics->AjouterPublicAEvenement(InternetPublic_Inspecteur, inspecteur, evenement, membre);
    UnCommit(autre, "an inspector");
    EXPECT_EQ(b->XiInternetRelationEvenementPublic()->NombreArticles(), 2u);

    ComPtr<IServiceInternetRelationEvenementDocJointEtablissement> documents =
        Distant<IServiceInternetRelationEvenementDocJointEtablissement>(auteur);
    uint32_t lien = 0;
    documents->Creer(B.Document, evenement, lien);
    UnCommit(autre, "a document");
    TypeInternetRelationEvenementDocJointEtablissement l{};
    b->XiInternetRelationEvenementDocJointEtablissement()->LireArticle(lien, l);
    const uint32_t ident = l.Ident;
    l.Ident = ident + 1000;
    documents->Modifier(lien, l);
    UnCommit(autre, "the link rewritten");
    b->XiInternetRelationEvenementDocJointEtablissement()->LireArticle(lien, l);
    EXPECT_EQ(l.Ident, ident) << "the caller's ident never matters";

    evenements->Supprimer(evenement);
    UnCommit(autre, "the event deleted whole");
    EXPECT_EQ(b->XiInternetEvenement()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiInternetRelationEvenementPublic()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiInternetRelationEvenementDocJointEtablissement()->NombreArticles(), 0u);
    EXPECT_TRUE(b->XiDocJointEtablissement()->Existe(B.Document));
}

TEST_F(WebServeur, RefusalsComeBackDecodedAndChangeNothing) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    Compter(autre);
    ComPtr<IServiceInternetCategorie> categories = Distant<IServiceInternetCategorie>(auteur);
    ComPtr<IServiceInternetInfosDiverses> infos = Distant<IServiceInternetInfosDiverses>(auteur);
    ComPtr<IServiceInternetRelationActualitePublic> publics = Distant<IServiceInternetRelationActualitePublic>(auteur);
    uint32_t categorie = 0, info = 0, parti = 0, membre = 0;
    categories->Creer(u"Clubs", false, true, categorie);
    UnCommit(autre, "a category");
    auto image = Flux(Jpeg);
    categories->CreerImage(categorie, image.get());
    UnCommit(autre, "its picture");
    auto creer = [&](const String& ATitre, uint32_t& ANumero) {
        infos->Creer(categorie, 0, ATitre, u"", u"", TypeGenreReponseInternetInfosDiverses::Aucune, TDateTime(46000),
                     TDateTime(46000), TDateTime(46000), false, u"", 0, tGI_Administratif, 0, ANumero);
    };
    creer(u"Rentrée", info);
    UnCommit(autre, "a news item without enumeration");
    creer(u"Partie", parti);
    UnCommit(autre, "a second one");
    publics->AjouterPublicAActualite(InternetPublic_Eleve, B.Eleve, info, membre);
    UnCommit(autre, "an audience member");
    ComPtr<IServiceInternetReponseQuest> reponses = Distant<IServiceInternetReponseQuest>(auteur);
    uint32_t reponse = 0;
    reponses->Creer(info, B.Eleve, TDateTime(46001), {}, u"Non", false, reponse);
    UnCommit(autre, "an answer");
    const uint32_t identParti = b->XiInternetInfosDiverses()->IdentDeNumero(parti);
    Distant<IServiceInternetInfosDiverses>(autre)->Supprimer(parti);
    UnCommit(autre, "the second item deleted by another client");

    const uintmax_t taille = TailleBase();
    const size_t nbCategories = b->XiInternetCategorie()->NombreArticles();
    TypeInternetCategorie avant{};
    b->XiInternetCategorie()->LireArticle(categorie, avant);
    ComPtr<IServiceInternetInfosDiverses> brut = Distant<IServiceInternetInfosDiverses>(auteur, true);
    ComPtr<IServiceInternetRelationActualitePublic> publicsBruts =
        Distant<IServiceInternetRelationActualitePublic>(auteur, true);
    const uint32_t identInfo = b->XiInternetInfosDiverses()->IdentDeNumero(info);
    ASSERT_FALSE(b->XiInternetInfosDiverses()->Existe(categorie)) << "a number of another table only";
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Message = nullptr;
    };
    uint32_t refuse = 0;
    const Cas cas[] = {
        {"a consulting user", [&] { Distant<IServiceInternetInfosDiverses>(lecteur)->ModifierTitre(info, u"Lu"); }},
        {"an unknown ident", [&] { brut->ModifierTitre(999999, u"?"); }},
        {"an item another client just deleted", [&] { brut->ModifierTitre(identParti, u"?"); }},
        {"a category's number given for an item", [&] { infos->ModifierTitre(categorie, u"?"); }},
        {"an answer kind beyond its range",
         [&] { brut->ModifierGenreReponse(identInfo, TypeGenreReponseInternetInfosDiverses(9)); },
         u"Valeur hors limites : 9"},
        {"an audience kind beyond its range",
         [&] { publicsBruts->AjouterPublicAActualite(TypeGenreInternetPublic(8), 0, identInfo, refuse); }},
        {"an event kind beyond its range",
         [&] {
             Distant<IServiceInternetEvenement>(auteur)->Creer(u"?", TDateTime(0), TDateTime(0), TDateTime(0),
                                                               TDateTime(0), true, TColor(0), u"", {}, false,
                                                               TypeGenreInternetEvenement(2), 0, tGI_Administratif,
                                                               0, false, refuse);
         },
         u"Valeur hors limites : 2"},
        {"an item without category",
         [&] {
             infos->Creer(0, 0, u"Sans catégorie", u"", u"", TypeGenreReponseInternetInfosDiverses::Aucune,
                          TDateTime(46000), TDateTime(46000), TDateTime(46000), false, u"", 0, tGI_Administratif, 0,
                          refuse);
         }},
        {"a category that is not there", [&] { infos->ModifierCategorieActualite(info, 0); }},
        {"an enumeration that is not there", [&] { brut->ModifierEnumere(identInfo, 999999); }},
        {"a title another item has", [&] { creer(u"Rentrée", refuse); }},
        {"a member twice", [&] { publics->AjouterPublicAActualite(InternetPublic_Eleve, B.Eleve, info, refuse); }},
        {"a member 0", [&] { publics->AjouterPublicAActualite(InternetPublic_Eleve, 0, info, refuse); }},
        {"a category's name in use", [&] { categories->Creer(u"Clubs", false, false, refuse); }},
        {"a second picture", [&] {
             auto autreImage = Flux("autre");
             categories->CreerImage(categorie, autreImage.get());
         }},
        {"a second answer of the pupil",
         [&] { reponses->Creer(info, B.Eleve, TDateTime(46001), {}, u"Oui", false, refuse); }},
        {"an answer of no pupil", [&] { reponses->Creer(info, 0, TDateTime(46001), {}, u"Oui", false, refuse); }},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        const String refus = MessageDuRefus(k.Appel);
        EXPECT_FALSE(refus.empty());
        if (k.Message) {
            EXPECT_EQ(ToUtf8(refus), ToUtf8(String(k.Message)));
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), FVues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    TypeInternetCategorie apres{};
    b->XiInternetCategorie()->LireArticle(categorie, apres);
    EXPECT_EQ(apres.NumeroFichierExterne, avant.NumeroFichierExterne) << "the picture kept";
    EXPECT_EQ(LireFichierDocumentsEssai(B.Images() / (std::to_string(avant.Ident) + ".jpg")), Jpeg);
    EXPECT_EQ(b->XiInternetInfosDiverses()->NombreArticles(), 1u);
    EXPECT_EQ(b->XiInternetRelationActualitePublic()->NombreArticles(), 1u);
    EXPECT_EQ(b->XiInternetReponseQuest()->NombreArticles(), 1u);
    EXPECT_EQ(b->XiInternetEvenement()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiInternetCategorie()->NombreArticles(), nbCategories);
}

// The array forms through the server: an empty array answers nil unless the option asks for the
// result; a middle element gone by the time its turn comes is recorded and skipped, or stops the
// call whole.
TEST_F(WebServeur, ArrayFormsFollowTheirOption) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceInternetEvenement> evenements = Distant<IServiceInternetEvenement>(auteur);
        auto nouvel = [&] {
        uint32_t n = 0;
        evenements->Creer(u"Réunion", TDateTime(46000), TDateTime(46000), TDateTime(0), TDateTime(0), true, TColor(0),
                          u"", {}, false, GIE_ConseilDeClasse, 77, tGI_Administratif, 0, false, n);
        return n;
    };
    struct Cas {
        const char* Libelle;
        TypeOptionOperationTableau Option;
        bool Vide;
        bool Resultat;    // a result object comes back
        bool Refuse;      // the call raises
        size_t Supprimes; // events deleted
    };
    const Cas cas[] = {
        {"empty, stop at the first error", OOT_AnnulerSiErreur, true, false, false, 0},
        {"empty, go on", OOT_ContinuerSiErreur, true, false, false, 0},
        {"empty, a result asked", OOT_ContinuerSiErreurRetourSucces, true, true, false, 0},
        {"a middle element gone, go on", OOT_ContinuerSiErreur, false, true, false, 2},
        {"a middle element gone, stop", OOT_AnnulerSiErreur, false, false, true, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        for (uint32_t n : b->XiInternetEvenement()->TousLesNumeros()) b->XiInternetEvenement()->Supprimer(n);
        // The same event twice: gone when its second copy's turn comes.
        const uint32_t premier = k.Vide ? 0 : nouvel();
        const std::vector<uint32_t> idents =
            k.Vide ? std::vector<uint32_t>{} : std::vector<uint32_t>{premier, premier, nouvel()};
        const size_t avant = b->XiInternetEvenement()->NombreArticles();
        ComPtr<IResultat> r;
        const String refus = MessageDuRefus([&] { r = evenements->SupprimerTableau(idents, k.Option); });
        EXPECT_EQ(!refus.empty(), k.Refuse);
        EXPECT_EQ(r != nullptr, k.Resultat);
        EXPECT_EQ(avant - b->XiInternetEvenement()->NombreArticles(), k.Supprimes);
    }
}


// The array forms that link members or foods report as creations: a member or food given twice
// fails the second time, and its number, a teacher's or a food's that no link holds, comes back in
// a creation summary beside the link made.
TEST_F(WebServeur, ArraysOfLinksMadeReportAsCreations) {
    TBaseXiBrv* b = B.Base();
    TypeProfesseur p{};
    b->XiProfesseur()->RemplirArticleDefaut(p);
    p.Nom = u"Petit";
    p.Ident = b->XiProfesseur()->ProchainIdent();
    const uint32_t petit = b->XiProfesseur()->CreerArticleSansControle(p);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceInternetCategorie> categories = Distant<IServiceInternetCategorie>(auteur);
    ComPtr<IServiceInternetAliment> aliments = Distant<IServiceInternetAliment>(auteur);
    uint32_t evenement = 0, categorie = 0, info = 0, midi = 0, soupe = 0, potage = 0;
    Distant<IServiceInternetEvenement>(auteur)->Creer(u"Cross", TDateTime(46000), TDateTime(46000), TDateTime(0),
                                                      TDateTime(0), true, TColor(0), u"", {}, false, GIE_Autres, 0,
                                                      tGI_Administratif, 0, false, evenement);
    categories->Creer(u"Sport", true, true, categorie);
    Distant<IServiceInternetInfosDiverses>(auteur)->Creer(
        categorie, 0, u"Résultats", u"", u"", TypeGenreReponseInternetInfosDiverses::Aucune, TDateTime(46000),
        TDateTime(46000), TDateTime(46001), true, u"", 0, tGI_Administratif, 0, info);
    Distant<IServiceInternetRepas>(auteur)->Creer(TDateTime(46000.5), u"Déjeuner", true, midi);
    aliments->Creer(u"Soupe", TypeGenrePlat::Entree, soupe);
    aliments->Creer(u"Potage", TypeGenrePlat::Entree, potage);
    const uint32_t membres[] = {petit, petit};
    const uint32_t plats[] = {potage, potage};
    const std::pair<const char*, std::function<ComPtr<IResultat>()>> appels[] = {
        {"an event's audience",
         [&] {
             return Distant<IServiceInternetRelationEvenementPublic>(auteur)->AjouterTableauPublicsAEvenement(
                 InternetPublic_Professeur, membres, evenement, OOT_ContinuerSiErreur);
         }},
        {"a news item's audience",
         [&] {
             return Distant<IServiceInternetRelationActualitePublic>(auteur)->AjouterTableauPublicsAActualite(
                 InternetPublic_Professeur, membres, info, OOT_ContinuerSiErreur);
         }},
        {"a meal's foods",
         [&] {
             return Distant<IServiceInternetRelationRepasAliment>(auteur)->AjouterTableauRelationAlimentAuRepas(
                 plats, midi, OOT_ContinuerSiErreur);
         }},
    };
    for (const auto& [libelle, appel] : appels) {
        SCOPED_TRACE(libelle);
        ComPtr<IResultat> r;
        EXPECT_EQ(MessageDuRefus([&, &appel = appel] { r = appel(); }), u"");
        ASSERT_TRUE(r);
        String texte;
        r->GetLibelle(texte);
        EXPECT_EQ(texte, u"Erreur(s) lors de la création d'un tableau d'articles");
        ComPtr<IResultatOperationTableau> resume = Supports<IResultatOperationTableau>(r);
        ASSERT_TRUE(resume);
        EXPECT_EQ(resume->NombreReussites(), 1);
        EXPECT_EQ(resume->NombreErreurs(), 1);
    }
    EXPECT_EQ(b->XiInternetRelationEvenementPublic()->NombreArticles(), 1u);
    EXPECT_EQ(b->XiInternetRelationActualitePublic()->NombreArticles(), 1u);
    EXPECT_EQ(b->XiInternetRelationRepasAliment()->NombreArticles(), 1u);
}

TEST_F(WebServeur, APictureRemovedKeepsOrDeletesItsFileAndAMissingOneReadsAsMissing) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceInternetCategorie> categories = Distant<IServiceInternetCategorie>(auteur);
    uint32_t categorie = 0;
    categories->Creer(u"Voyages", false, true, categorie);
    TypeInternetCategorie c{};
    b->XiInternetCategorie()->LireArticle(categorie, c);
    const auto fichier = B.Images() / (std::to_string(c.Ident) + ".jpg");

    EXPECT_TRUE(MessageDuRefus([&] { categories->SupprimerImage(categorie, true); }).empty())
        << "no picture: nothing to do";
    // An unknown number cannot travel; in process it is a no-op as well.
    EXPECT_TRUE(MessageDuRefus([&] { B.Service<IServiceInternetCategorie>()->SupprimerImage(999, true); }).empty())
        << "no category either";
    TFluxSerialisable* lue = nullptr;
    EXPECT_EQ(ToUtf8(MessageDuRefus([&] { Distant<IServiceInternetCategorieServeur>(auteur)->LireImage(categorie, lue); })),
              "L'article n'existe pas dans la base");
    EXPECT_EQ(lue, nullptr);

    auto image = Flux(Jpeg);
    categories->CreerImage(categorie, image.get());
    categories->SupprimerImage(categorie, false);
    b->XiInternetCategorie()->LireArticle(categorie, c);
    EXPECT_EQ(c.NumeroFichierExterne, 0u);
    EXPECT_EQ(b->XiFichierExterne()->NombreArticles(), 0u) << "the store's record gone";
    EXPECT_TRUE(std::filesystem::exists(fichier)) << "the file kept";

    auto nouvelle = Flux("nouvelle");
    categories->CreerImage(categorie, nouvelle.get());
    EXPECT_EQ(LireFichierDocumentsEssai(fichier), "nouvelle") << "the kept file overwritten";
    auto remplacee = Flux("remplacée");
    categories->ModifierImage(categorie, remplacee.get());
    EXPECT_EQ(LireFichierDocumentsEssai(fichier), "remplacée");
    categories->SupprimerImage(categorie, true);
    EXPECT_EQ(b->XiFichierExterne()->NombreArticles(), 0u);
    EXPECT_FALSE(std::filesystem::exists(fichier)) << "record and file gone";

    auto toutes = Flux("inchangé");
    categories->LireToutesImages(toutes.get());
    EXPECT_EQ(TBaseWebEssai::Octets(toutes.get()), "inchangé");
}

} // namespace

namespace {

// A person's deletion hands his audience links and the events and news items he wrote to their
// services: the links go, the events and news items stay without author, all in the deletion's one
// commit.
TEST_F(WebServeur, AnInspectorDeletedTakesHisAudienceLinksAndLeavesHisEventsAndNewsWithoutAuthor) {
    TBaseXiBrv* b = B.Base();
    uint32_t inspecteur = 0, categorie = 0, info = 0, evenement = 0, lien = 0;
    B.Service<IServiceInspecteurPedagogique>()->Creer(u"Morel", u"Anne", inspecteur);
    B.Service<IServiceInternetCategorie>()->Creer(u"Clubs", false, true, categorie);
    B.Service<IServiceInternetInfosDiverses>()->Creer(
        categorie, 0, u"Inspection", u"", u"", TypeGenreReponseInternetInfosDiverses::Aucune, TDateTime(46000),
        TDateTime(46000), TDateTime(46000), true, u"", 0, tGI_Inspecteur, inspecteur, info);
    B.Service<IServiceInternetEvenement>()->Creer(u"Visite", TDateTime(46000), TDateTime(46000), TDateTime(0),
                                                  TDateTime(0), true, TColor(0), u"", {}, true, GIE_Autres, 0,
                                                  tGI_Inspecteur, inspecteur, false, evenement);
    B.Service<IServiceInternetRelationActualitePublic>()->AjouterPublicAActualite(InternetPublic_Inspecteur,
                                                                                 inspecteur, info, lien);
    B.Service<IServiceInternetRelationEvenementPublic>()->AjouterPublicAEvenement(InternetPublic_Inspecteur,
                                                                                 inspecteur, evenement, lien);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    Compter(autre);

    Distant<IServiceInspecteurPedagogique>(auteur)->Supprimer(inspecteur);
    UnCommit(autre, "the inspector deleted with his links");
    EXPECT_FALSE(b->XiInspecteurPedagogique()->Existe(inspecteur));
    EXPECT_EQ(b->XiInternetRelationActualitePublic()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiInternetRelationEvenementPublic()->NombreArticles(), 0u);
    TypeInternetEvenement e{};
    b->XiInternetEvenement()->LireArticle(evenement, e);
    EXPECT_EQ(e.GenreIndividu, tGI_Administratif);
    EXPECT_EQ(e.NumeroIndividu, 0u);
    TypeInternetInfosDiverses i{};
    b->XiInternetInfosDiverses()->LireArticle(info, i);
    EXPECT_EQ(i.GenreIndividu, tGI_Administratif);
    EXPECT_EQ(i.NumeroIndividu, 0u);
}

} // namespace

namespace {

// An answer list's entries keep the ranks sent, repeated ones too, but not a text twice; deleting
// the list detaches the news items that offered it and deletes its entries, the answers keeping
// their choices.
TEST_F(WebServeur, DeletingAnAnswerListDetachesItsItemsAndDeletesItsEntries) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    uint32_t categorie = 0, liste = 0, premier = 0, second = 0, troisieme = 0, refuse = 0;
    B.Service<IServiceInternetCategorie>()->Creer(u"Clubs", true, true, categorie);
    Compter(autre);
    ComPtr<IServiceInternetEnumere> enumeres = Distant<IServiceInternetEnumere>(auteur);
    enumeres->Creer(u"Jours", true, liste);
    UnCommit(autre, "an answer list");
    ComPtr<IServiceInternetListeReponse> entrees = Distant<IServiceInternetListeReponse>(auteur);
    entrees->Creer(liste, 1, u"Lundi", premier);
    entrees->Creer(liste, 1, u"Mardi", second);
    entrees->Creer(liste, 3, u"Jeudi", troisieme);
    EXPECT_FALSE(MessageDuRefus([&] { entrees->Creer(liste, 4, u"Lundi", refuse); }).empty()) << "a text twice";
    EXPECT_FALSE(MessageDuRefus([&] { entrees->Creer(0, 4, u"Vendredi", refuse); }).empty()) << "no list";
    entrees->ModifierRangAffiche(troisieme, 2);
    TypeInternetListeReponse e{};
    b->XiInternetListeReponse()->LireArticle(second, e);
    EXPECT_EQ(e.RangAffiche, 1u) << "the others never renumbered";
    b->XiInternetListeReponse()->LireArticle(troisieme, e);
    EXPECT_EQ(e.RangAffiche, 2u);

    ComPtr<IServiceInternetInfosDiverses> infos = B.Service<IServiceInternetInfosDiverses>();
    uint32_t info1 = 0, info2 = 0, reponse = 0;
    for (auto [titre, numero] : {std::pair{u"Atelier", &info1}, std::pair{u"Club", &info2}})
        infos->Creer(categorie, liste, titre, u"Quel jour ?", u"", TypeGenreReponseInternetInfosDiverses::Enumere,
                     TDateTime(46000), TDateTime(46000), TDateTime(46010), true, u"", 0, tGI_Administratif, 0,
                     *numero);
    TypeDomaineHebdomadaire choix{};
    choix.Include(1);
    choix.Include(3);
    B.Service<IServiceInternetReponseQuest>()->Creer(info1, B.Eleve, TDateTime(46001), choix, u"", true, reponse);
    Compter(autre);

    enumeres->Supprimer(liste);
    UnCommit(autre, "the list deleted");
    EXPECT_FALSE(b->XiInternetEnumere()->Existe(liste));
    EXPECT_EQ(b->XiInternetListeReponse()->NombreArticles(), 0u);
    for (uint32_t n : {info1, info2}) {
        TypeInternetInfosDiverses i{};
        b->XiInternetInfosDiverses()->LireArticle(n, i);
        EXPECT_EQ(i.NumeroEnumere, 0u);
    }
    TypeInternetReponseQuest r{};
    b->XiInternetReponseQuest()->LireArticle(reponse, r);
    EXPECT_EQ(r.ReponseEnumere, choix) << "the answer keeps its choices";
}

} // namespace

namespace {

// A menu with foods through the server, each change one commit; a food or a meal deleted takes its
// links and leaves the other side; a date value, a food name or a food in a meal once only.
TEST_F(WebServeur, AMenuWithFoodsKeepsEachSideWhenTheOtherGoes) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    Compter(autre);
    ComPtr<IServiceInternetRepas> repas = Distant<IServiceInternetRepas>(auteur);
    ComPtr<IServiceInternetAliment> aliments = Distant<IServiceInternetAliment>(auteur);
    ComPtr<IServiceInternetRelationRepasAliment> liens = Distant<IServiceInternetRelationRepasAliment>(auteur);
    const TDateTime lundi(46000.5), lundiSoir(46000.8);
    uint32_t midi = 0, soir = 0, soupe = 0, poisson = 0, fromage = 0, lien = 0, refuse = 0;
    repas->Creer(lundi, u"Déjeuner", true, midi);
    UnCommit(autre, "a meal");
    repas->Creer(lundiSoir, u"Dîner", true, soir);
    UnCommit(autre, "a second meal the same day at another time");
    aliments->Creer(u"Soupe", TypeGenrePlat::Entree, soupe);
    aliments->Creer(u"Poisson", TypeGenrePlat::PlatPrincipal, poisson);
    aliments->Creer(u"Comté", TypeGenrePlat::Fromage, fromage);
    Compter(autre);
    liens->AjouterRelationAlimentAuRepas(soupe, midi, lien);
    UnCommit(autre, "a food in the meal");
    const uint32_t menu[] = {soupe, poisson, fromage};
    EXPECT_NE(liens->AjouterTableauRelationAlimentAuRepas(menu, midi, OOT_ContinuerSiErreur), nullptr)
        << "the soup already there is recorded";
    UnCommit(autre, "the other foods added in one commit");
    const uint32_t diner[] = {soupe, fromage};
    EXPECT_EQ(liens->AjouterTableauRelationAlimentAuRepas(diner, soir, OOT_ContinuerSiErreur), nullptr);
    UnCommit(autre, "the dinner's foods");
    EXPECT_EQ(b->XiInternetRelationRepasAliment()->NombreArticles(), 5u);

    const uintmax_t taille = TailleBase();
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Message = nullptr;
    };
    const Cas cas[] = {
        {"a meal at a date value in use", [&] { repas->Creer(lundi, u"?", false, refuse); }},
        {"a food name in use", [&] { aliments->Creer(u"Soupe", TypeGenrePlat::Entree, refuse); }},
        {"a food twice in a meal", [&] { liens->AjouterRelationAlimentAuRepas(fromage, soir, refuse); }},
        {"no food", [&] { liens->AjouterRelationAlimentAuRepas(0, soir, refuse); }},
        {"a kind of dish beyond its range",
         [&] { aliments->Creer(u"?", TypeGenrePlat(6), refuse); }, u"Valeur hors limites : 6"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        const String refus = MessageDuRefus(k.Appel);
        EXPECT_FALSE(refus.empty());
        if (k.Message) {
            EXPECT_EQ(ToUtf8(refus), ToUtf8(String(k.Message)));
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";

    aliments->Supprimer(fromage);
    UnCommit(autre, "the cheese deleted with its two links");
    EXPECT_EQ(b->XiInternetRelationRepasAliment()->AlimentsDeRepas(midi).size(), 2u);
    EXPECT_EQ(b->XiInternetRelationRepasAliment()->AlimentsDeRepas(soir).size(), 1u);
    repas->Supprimer(midi);
    UnCommit(autre, "the lunch deleted with its links");
    EXPECT_FALSE(b->XiInternetRepas()->Existe(midi));
    EXPECT_TRUE(b->XiInternetAliment()->Existe(poisson)) << "the foods stay";
    EXPECT_EQ(b->XiInternetRelationRepasAliment()->NombreArticles(), 1u);

    const auto relue = Relue("menus.tlx");
    EXPECT_EQ(relue->BaseXi->XiInternetRepas()->NombreArticles(), 1u);
    EXPECT_EQ(relue->BaseXi->XiInternetAliment()->NombreArticles(), 2u);
    EXPECT_EQ(relue->BaseXi->XiInternetRelationRepasAliment()->NombreArticles(), 1u);
}

} // namespace

namespace {

// An event's audience is kept in the base file among classes, groups, teachers, inspectors and
// staff: a parent, a pupil or an internship tutor is refused with the reason, as one member, as
// an array or as a whole record, and nothing is committed; a news item still takes a pupil.
TEST_F(WebServeur, AnEventsAudienceTakesNoParentPupilOrTutor) {
    TBaseXiBrv* b = B.Base();
    uint32_t evenement = 0, parent = 0, tuteur = 0, membre = 0;
    B.Service<IServiceResponsable>()->Creer(u"Martin", u"Hélène", u"", 0, parent);
    B.Service<IServiceInternetEvenement>()->Creer(u"Sortie au musée", TDateTime(46000), TDateTime(46000),
                                                  TDateTime(0), TDateTime(0), true, TColor(0), u"",
                                                  {InternetPublic_Eleve, InternetPublic_Parent}, true, GIE_Autres, 0,
                                                  tGI_Administratif, 0, false, evenement);
    TypeMaitreDeStage m{};
    b->XiMaitreDeStage()->RemplirArticleDefaut(m);
    m.Nom = u"Dupont";
    m.Ident = b->XiMaitreDeStage()->ProchainIdent();
    tuteur = b->XiMaitreDeStage()->CreerArticleSansControle(m);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    Compter(autre);
    const uintmax_t taille = TailleBase();
    ComPtr<IServiceInternetRelationEvenementPublic> publics = Distant<IServiceInternetRelationEvenementPublic>(auteur);
    const String raison = u"Un événement de l'agenda n'a pour public ni parent, ni élève, ni maître de stage";
    const struct {
        TypeGenreInternetPublic Genre;
        uint32_t Numero;
    } refuses[] = {{InternetPublic_Eleve, B.Eleve}, {InternetPublic_Parent, parent}, {InternetPublic_MaitreDeStage, tuteur}};
    for (const auto& refuse : refuses) {
        const TypeGenreInternetPublic genre = refuse.Genre;
        const uint32_t numero = refuse.Numero;
        SCOPED_TRACE(int(genre));
        EXPECT_EQ(MessageDuRefus([&] { publics->AjouterPublicAEvenement(genre, numero, evenement, membre); }), raison);
        const uint32_t un[] = {numero};
        EXPECT_FALSE(
            MessageDuRefus([&] { publics->AjouterTableauPublicsAEvenement(genre, un, evenement, OOT_AnnulerSiErreur); })
                .empty());
        TypeInternetRelationEvenementPublic r{};
        b->XiInternetRelationEvenementPublic()->RemplirArticleDefaut(r);
        r.NumeroInternetEvenement = evenement;
        r.GenrePublic = genre;
        r.NumeroPublic = numero;
        EXPECT_EQ(MessageDuRefus([&] { publics->CreerSurModele(r, membre); }), raison);
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), FVues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiInternetRelationEvenementPublic()->NombreArticles(), 0u);
}

} // namespace
