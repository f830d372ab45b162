// The progression services behind the data server, called by logged-in clients over real
// loopback connections: each modifying call is one commit the other client receives and a copy of
// the base file replays, a progression placed into the lesson book among them; refusals come back
// decoded with the base unchanged.

#include "declarations/ErreursLienParties.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "server/donnees/IdentificationPersonnes.h"
#include "services/progressions/tests/ProgressionsEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace essai_serveur;

class ProgressionsServeur : public essai_services::TServeurBaseEssai<TBaseProgressionsEssai> {
protected:
    // The base's teachers logging in, once a test installs it.
    TIdentificationPersonnes Identification;
};

const char* const kProgramme = R"(<?xml version="1.0" encoding="UTF-8"?>
<PROGRAMMES><NIVEAU Libelle="NIVEAU NOTES">
  <MATIERE Libelle="MATHS" TitreProgramme="Programme"><T Libelle="Nombres"><P Libelle=""><C Libelle="Entiers"/></P></T></MATIERE>
</NIVEAU></PROGRAMMES>)";

} // namespace

TEST_F(ProgressionsServeur, EachChangeIsOneCommitTheOtherClientReceivesAndIsReplayed) {
    TBaseXiBrv* b = B.Base();
    const uint32_t matiere = b->XiService()->NumeroMatiereDuService(B.Maths);
    const TypeDomaine semaines = TBaseProgressionsEssai::Semaines(5, 10);
    const uint32_t cours = B.NouveauCoursPlace(semaines);
    B.EcrireProgrammes(kProgramme);
    TypeContenuDeCours k{};
    b->XiContenuDeCours()->RemplirArticleDefaut(k);
    k.Titre = u"Leçon";
    const uint32_t lecon = b->XiContenuDeCours()->CreerArticle(k);
    k.Titre = u"Leçon 2";
    const uint32_t lecon2 = b->XiContenuDeCours()->CreerArticle(k);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    auto unCommit = [&](const char* AQuoi) {
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << AQuoi;
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(autre), vues + 1) << AQuoi;
        vues = Notifications(autre);
    };
    ComPtr<IServiceProgression> progressions = Distant<IServiceProgression>(auteur);
    ComPtr<IServiceDossierProgression> dossiers = Distant<IServiceDossierProgression>(auteur);
    ComPtr<IServiceRelationDossierProgression> liens = Distant<IServiceRelationDossierProgression>(auteur);
    ComPtr<IServiceRelationDossierProgressionElement> elements = Distant<IServiceRelationDossierProgressionElement>(auteur);
    ComPtr<IServiceRelationProgressionProfesseur> professeurs = Distant<IServiceRelationProgressionProfesseur>(auteur);

    uint32_t p = 0;
    progressions->CreerDeProfesseur(B.Professeur, u"Maths", B.Niveau, matiere, u"BO 2026", true, p);
    unCommit("a teacher's progression with its default tree");
    ASSERT_EQ(B.Racines(p).size(), 2u);
    progressions->ModifierTitre(p, u"Maths 3e");
    unCommit("its title");
    progressions->ModifierReferenceBO(p, u"BO 2027");
    unCommit("its reference");
    uint32_t chapitre = 0, sous = 0, modele = 0;
    dossiers->Creer(p, u"Chapitre", 3, chapitre);
    unCommit("a folder");
    dossiers->CreerDePere(p, u"Sous", chapitre, sous);
    unCommit("a sub-folder");
    TypeDossierProgression d{};
    d.NumeroProgression = p;
    d.Titre = u"Modèle";
    d.Ordre = 4;
    dossiers->CreerSurModele(d, modele);
    unCommit("a folder from a record");
    dossiers->ModifierOrdre(chapitre, 1, true);
    unCommit("the chapter first");
    EXPECT_EQ(B.Ordres(B.Racines(p)), (std::vector<int32_t>{1, 2, 3, 4}));
    dossiers->ModifierTitre(chapitre, u"Chapitre 1");
    unCommit("a folder's title");
    dossiers->ConvertirDeDossierEnSousDossier(modele, chapitre);
    unCommit("a top-level folder made a sub-folder");
    const uint32_t lienModele = b->XiRelationDossierProgression()->RelationDuFils(modele);
    liens->EchangerOrdre(b->XiRelationDossierProgression()->RelationDuFils(sous), lienModele);
    unCommit("two sons exchanged");
    liens->ModifierOrdre(lienModele, 2, true);
    unCommit("a son's rank");
    dossiers->ConvertirDeSousDossierEnDossier(modele);
    unCommit("a sub-folder made top-level");
    dossiers->CreerParDefaut(p);
    unCommit("the default tree again");
    dossiers->AjouterProgramme(p, B.Niveau, u"MATHS");
    unCommit("the subject's programme");
    EXPECT_EQ(dossiers->ListeNiveaux(), TStringDynArray{u"NIVEAU NOTES"});
    EXPECT_EQ(dossiers->ListeMatieres(B.Niveau).size(), 1u);

    uint32_t item = 0, item2 = 0;
    elements->Creer(sous, tGECDT_ContenuDeCours, lecon, item);
    unCommit("an item");
    TypeRelationDossierProgressionElement e{};
    e.NumeroDossierProgression = chapitre;
    e.GenreElementCDT = tGECDT_ContenuDeCours;
    e.NumeroElementCDT = lecon;
    e.Ordre = 1;
    elements->CreerSurModele(e, item2);
    unCommit("an item from a record");
    elements->ModifierPublic(item, true);
    unCommit("an item made public");
    elements->ChangerNumeroDossierProgression(item2, modele);
    unCommit("an item moved");
    uint32_t item3 = 0;
    elements->Creer(modele, tGECDT_ContenuDeCours, lecon2, item3);
    unCommit("a second item in a folder");
    elements->ModifierOrdre(item3, 1, true);
    unCommit("an item's rank");
    elements->EchangerOrdre(item3, item2);
    unCommit("two items exchanged");
    elements->Supprimer(item3);
    unCommit("an item link deleted");

    // The class's services' default progressions: the physics service gets one; the maths
    // service's teacher already holds one of its level and subject, so nothing is made nor sent.
    uint32_t parDefaut = 0, modeleProgression = 0;
    const size_t avant = b->XiProgression()->NombreArticles();
    progressions->CreerParDefaut();
    unCommit("every service's default progression");
    EXPECT_EQ(b->XiProgression()->NombreArticles(), avant + 1);
    progressions->CreerParDefautDeService(B.Maths, parDefaut);
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues) << "nothing made, nothing sent";
    EXPECT_EQ(parDefaut, 0u);
    TypeProgression r{};
    r.Titre = u"Modèle";
    r.NumeroNiveau = B.Niveau;
    r.NumeroMatiere = matiere;
    progressions->CreerSurModele(r, modeleProgression);
    unCommit("a progression from a record");
    progressions->Supprimer(modeleProgression, true);
    unCommit("a progression deleted");

    // Father links made, moved and deleted in an array.
    uint32_t x = 0, y = 0, lienXY = 0;
    dossiers->Creer(p, u"X", 9, x);
    unCommit("folder X");
    dossiers->Creer(p, u"Y", 0, y);
    unCommit("folder Y, no rank");
    liens->Creer(x, y, lienXY);
    unCommit("Y under X");
    liens->ChangerNumeroPere(lienXY, chapitre);
    unCommit("Y under the chapter");
    EXPECT_EQ(b->XiRelationDossierProgression()->DossierPere(y), chapitre);
    EXPECT_EQ(liens->SupprimerTableau(std::vector<uint32_t>{lienXY}, OOT_AnnulerSiErreur), nullptr);
    unCommit("Y's link deleted");

    elements->AffecterAuCoursEtDomaine(B.Professeur, cours, semaines, TDateTime(), tOTC_Titre, std::vector<uint32_t>{item});
    unCommit("an item placed into the lesson book");
    const uint32_t cahier = b->XiCahierDeTexte()->CahierDeTexteDuCoursSurDomaine(cours, semaines);
    ASSERT_NE(cahier, 0u);
    const uint32_t place = b->XiRelationCahierDeTexteElement()->RelationDuCahierDeTexteIssueDe(cahier, item);
    ASSERT_NE(place, 0u);

    uint32_t q = 0, lienProf = 0;
    progressions->Creer(u"Copie", B.Niveau, matiere, String(), false, q);
    unCommit("a free progression");
    progressions->CopierProgressionSrceSurDest(p, q);
    unCommit("a progression copied");
    EXPECT_EQ(B.Racines(q).size(), B.Racines(p).size());
    uint32_t copieChapitre = 0;
    dossiers->CopierSurProgression(chapitre, 0, q, copieChapitre);
    unCommit("a folder copied");
    professeurs->Creer(q, B.Professeur, lienProf);
    unCommit("a teacher linked");
    professeurs->Supprimer(lienProf);
    unCommit("a teacher unlinked");
    professeurs->Creer(q, B.Professeur, lienProf);
    unCommit("a teacher linked again");
    EXPECT_EQ(professeurs->SupprimerTableau(std::vector<uint32_t>{lienProf}, OOT_AnnulerSiErreur), nullptr);
    unCommit("teachers unlinked in an array");
    elements->SupprimerTableau(std::vector<uint32_t>{item2}, OOT_AnnulerSiErreur);
    unCommit("an item link deleted");
    liens->Supprimer(b->XiRelationDossierProgression()->RelationDuFils(sous));
    unCommit("a father link deleted");
    dossiers->Supprimer(sous, true);
    unCommit("a folder deleted");
    EXPECT_EQ(dossiers->SupprimerTableau(std::vector<uint32_t>{copieChapitre}, true, OOT_AnnulerSiErreur), nullptr);
    unCommit("folders deleted");
    EXPECT_NE(progressions->SupprimerTableau(std::vector<uint32_t>{q}, true, OOT_ContinuerSiErreurRetourSucces), nullptr);
    unCommit("a progression deleted");
    EXPECT_FALSE(b->XiProgression()->Existe(q));
    EXPECT_FALSE(b->EnTransaction());

    auto relue = Relue("copie-progressions.tlx");
    TBaseXiBrv* c = relue->BaseXi.get();
    auto relu = [](TXiClientServeur_* ASource, TXiClientServeur_* ACopie, uint32_t ANumero) {
        return ACopie->NumeroDeIdent(ASource->IdentDeNumero(ANumero));
    };
    TypeProgression lue{};
    c->XiProgression()->LireArticle(relu(b->XiProgression(), c->XiProgression(), p), lue);
    EXPECT_EQ(lue.Titre, u"Maths 3e");
    EXPECT_EQ(lue.ReferenceBO, u"BO 2027");
    EXPECT_EQ(relu(b->XiProgression(), c->XiProgression(), q), 0u);
    EXPECT_EQ(c->XiDossierProgression()->NombreArticles(), b->XiDossierProgression()->NombreArticles());
    TypeDossierProgression lu{};
    c->XiDossierProgression()->LireArticle(relu(b->XiDossierProgression(), c->XiDossierProgression(), chapitre), lu);
    EXPECT_EQ(lu.Titre, u"Chapitre 1");
    EXPECT_EQ(lu.Ordre, 1);
    EXPECT_EQ(relu(b->XiDossierProgression(), c->XiDossierProgression(), sous), 0u);
    TypeRelationCahierDeTexteElement copie{};
    c->XiRelationCahierDeTexteElement()->LireArticle(
        relu(b->XiRelationCahierDeTexteElement(), c->XiRelationCahierDeTexteElement(), place), copie);
    EXPECT_EQ(copie.NumeroRelationDossierProgressionElement, 0u) << "the placed copy outlived its item's folder";
    EXPECT_EQ(c->XiRelationDossierProgressionElement()->NombreArticles(), b->XiRelationDossierProgressionElement()->NombreArticles());
}

// A branch selected whole in the tree names a folder and its sub-folders, in either order: the
// sub-folders the folder took with it are done, not missing, and the whole selection goes in one
// commit.
TEST_F(ProgressionsServeur, AFolderAndItsSubFoldersDeletedTogetherGoInOneCommit) {
    TBaseXiBrv* b = B.Base();
    const uint32_t p = B.Progression(u"Français 4e");
    const uint32_t a = B.NouveauDossier(p, u"Séquence 1 : l'épistolaire", 1);
    const uint32_t a1 = B.NouveauSousDossier(a, u"Lettres de Mme de Sévigné");
    const uint32_t a11 = B.NouveauSousDossier(a1, u"Lecture analytique");
    const uint32_t c = B.NouveauDossier(p, u"Séquence 2", 2);
    const uint32_t c1 = B.NouveauSousDossier(c, u"Le récit");
    const uint32_t garde = B.NouveauDossier(p, u"Séquence 3", 3);
    B.Contenu(a11, u"Lettre du 15 décembre 1670");
    B.Contenu(c1, u"Incipit");

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const size_t contenus = b->XiContenuDeCours()->NombreArticles();
    ComPtr<IServiceDossierProgression> dossiers = Distant<IServiceDossierProgression>(auteur);
    EXPECT_EQ(dossiers->SupprimerTableau(std::vector<uint32_t>{a, a1, a11, c1, c}, true, OOT_AnnulerSiErreur),
              nullptr);
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues + 1);
    for (uint32_t d : {a, a1, a11, c, c1})
        EXPECT_FALSE(b->XiDossierProgression()->Existe(d)) << "folder " << d;
    EXPECT_EQ(b->XiContenuDeCours()->NombreArticles(), contenus - 2);
    EXPECT_EQ(B.Racines(p), std::vector<uint32_t>{garde});
    EXPECT_EQ(B.Ordre(garde), 1);
}

TEST_F(ProgressionsServeur, RefusalsComeBackDecodedAndChangeNothing) {
    TBaseXiBrv* b = B.Base();
    const uint32_t p = B.Progression(u"P");
    const uint32_t a = B.NouveauDossier(p, u"A", 1), bb = B.NouveauDossier(p, u"B", 2);
    const uint32_t a1 = B.NouveauSousDossier(a, u"A1");
    const uint32_t va = B.NouveauDossier(p, u"Va", 3);
    const uint32_t contenu = B.Contenu(a, u"Leçon");
    // A class whose ident no folder bears.
    uint32_t identClasse = b->XiClasse()->IdentDeNumero(B.Classe);
    for (int32_t k = 0; k < 8 && b->XiDossierProgression()->NumeroDeIdent(identClasse) != 0; ++k)
        identClasse = b->XiClasse()->IdentDeNumero(B.NouvelleClasse(String(u"AUTRE ") + String(1, char16_t(u'A' + k))));
    ASSERT_EQ(b->XiDossierProgression()->NumeroDeIdent(identClasse), 0u);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceDossierProgression> dossiers = Distant<IServiceDossierProgression>(auteur);
    ComPtr<IServiceDossierProgression> dossiersBruts = Distant<IServiceDossierProgression>(auteur, true);
    ComPtr<IServiceRelationDossierProgressionElement> elementsBruts =
        Distant<IServiceRelationDossierProgressionElement>(auteur, true);
    // A folder the other client deletes just before.
    Distant<IServiceDossierProgression>(autre)->Supprimer(va, true);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const size_t nombreDossiers = b->XiDossierProgression()->NombreArticles();
    const char16_t* droits = u"Vous n'avez pas les droits suffisants pour effectuer cette opération.";
    const char16_t* inexistant = u"Article inexistant";

    const struct {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Message;
    } cas[] = {
        {"a consulting user's folder", [&] { uint32_t n; Distant<IServiceDossierProgression>(lecteur)->Creer(p, u"X", 4, n); }, droits},
        {"a consulting user's progression",
         [&] { Distant<IServiceProgression>(lecteur)->ModifierTitre(p, u"X"); }, droits},
        {"a rank below one", [&] { dossiers->ModifierOrdre(bb, 0, true); }, u""},
        {"a rank beyond the count", [&] { dossiers->ModifierOrdre(bb, 4, true); }, u"Valeur hors limites : 4"},
        {"under its own son", [&] { dossiers->ConvertirDeDossierEnSousDossier(a, a1); }, u"Contexte d'appel incorrect"},
        {"an unknown folder", [&] { dossiersBruts->ModifierTitre(999999, u"X"); }, inexistant},
        {"a class's ident for a folder", [&] { dossiersBruts->ModifierTitre(identClasse, u"X"); }, inexistant},
        {"a folder another client deleted", [&] { dossiers->ModifierTitre(va, u"X"); }, inexistant},
        {"an item genre beyond its range",
         [&] { uint32_t n; elementsBruts->Creer(b->XiDossierProgression()->IdentDeNumero(bb), TypeGenreElementCDT(2), b->XiContenuDeCours()->IdentDeNumero(contenu), n); },
         nullptr},
        {"the same item twice",
         [&] { uint32_t n; Distant<IServiceRelationDossierProgressionElement>(auteur)->Creer(a, tGECDT_ContenuDeCours, contenu, n); },
         nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        String refus;
        bool ordre = false;
        try {
            c.Appel();
        } catch (const EOrdrePlusPetitQueUn&) {
            ordre = true;
        } catch (const Exception& e) {
            refus = e.Message().empty() ? String(u"?") : e.Message();
        }
        if (c.Message && String(c.Message).empty()) {
            EXPECT_TRUE(ordre) << ToUtf8(refus);
            continue;
        }
        EXPECT_FALSE(refus.empty());
        if (c.Message) {
            EXPECT_NE(refus.find(c.Message), String::npos) << ToUtf8(refus);
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiDossierProgression()->NombreArticles(), nombreDossiers);
    EXPECT_EQ(B.Ordres({a, bb}), (std::vector<int32_t>{1, 2}));
}

// A teacher logged in with his own login writes his own progression, in one commit the other
// client receives; another teacher's progression and a progression in another teacher's name are
// refused, decoded, with nothing written.
TEST_F(ProgressionsServeur, ATeachersConnectionIsRefusedAnotherTeachersProgression) {
    B.Remplacer<IServiceDisponibilite>();
    B.Remplacer<IServiceRelationProfNiveau>();
    TBaseXiUtilisateurs& utilisateurs = FGestion.Base();
    const uint32_t comptePersonnes =
        essai_utilisateurs::AjouterUtilisateur(utilisateurs, u"PERSONNES", u"Personnes", false, u"");
    essai_utilisateurs::Affecter(utilisateurs, comptePersonnes, GroupeModification, Profil);
    Serveur->NumeroComptePersonnes = comptePersonnes;
    Identification.DefinirBase(B.Base());
    Identification.Installer(*Serveur);
    TBaseXiBrv* b = B.Base();
    const uint32_t matiere = b->XiService()->NumeroMatiereDuService(B.Maths);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceProfesseur> profs = Distant<IServiceProfesseur>(auteur);
    uint32_t moi = 0, collegue = 0, sienne = 0;
    profs->Creer(u"Dupont", u"Jean", moi);
    profs->Creer(u"Martin", u"Paul", collegue);
    profs->ModifierLoginInternet(moi, B.LoginHexa(u"jdupont"));
    profs->ModifierMotDePasseInternet(moi, B.MotDePasseHexa(u"mdp-jean"), true);
    Distant<IServiceProgression>(auteur)->CreerDeProfesseur(collegue, u"Sienne", B.Niveau, matiere, String(), false, sienne);
    essaitcp::Traiter(50);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 5; }));

    TClientServeurEssai& prof = NouveauClient();
    ASSERT_EQ(prof.SeConnecterPersonne(ML_ModeEnseignant, u"PERSONNES", u"jdupont", u"mdp-jean"), AutoriseModif);
    ComPtr<IServiceProgression> progressions = Distant<IServiceProgression>(prof);
    uint32_t mienne = 0;
    progressions->CreerDeProfesseur(moi, u"Mienne", B.Niveau, matiere, String(), false, mienne);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == 6; }));
    EXPECT_TRUE(b->XiRelationProgressionProfesseur()->EstProgressionDuProfesseur(mienne, moi));

    const uintmax_t taille = TailleBase();
    const std::function<void()> refus[] = {
        [&] { progressions->ModifierTitre(sienne, u"Volée"); },
        [&] { uint32_t n; progressions->CreerDeProfesseur(collegue, u"X", B.Niveau, matiere, String(), false, n); },
        [&] { uint32_t n; Distant<IServiceDossierProgression>(prof)->Creer(sienne, u"X", 1, n); },
    };
    for (size_t i = 0; i < std::size(refus); ++i) {
        SCOPED_TRACE(i);
        // The rights refusal the people services raise for the same rule, decoded by the client.
        EXPECT_TRUE(LeveResultat<TResultatBaseDroitsInsuffisants>(refus[i]));
        EXPECT_EQ(MessageDuRefus(refus[i]), u"Droits insuffisants");
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), 6u) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
}
