// The teachers' link services (subjects, levels, subject groups per level, discipline poles)
// behind the data server, called by logged-in clients over real loopback connections: each
// modifying call is one commit the other client receives and the base file's journal replays;
// refusals come back with the base unchanged. The main subjects recomputed from the forecast
// and the default level links are tables of cases.

#include "services/teaching/tests/LiensEnseignementEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace essai_serveur;

class ServicesRelationsProfesseurServeur
    : public essai_services::TServeurBaseEssai<TBaseLiensEnseignementEssai> {
protected:
    // The predefined levels of the base, whatever the fixture starts with.
    std::vector<uint32_t> NiveauxPredefinis() const {
        std::vector<uint32_t> r;
        TXiNiveau* niveaux = B.Base()->XiNiveau();
        for (uint32_t n : niveaux->TousLesNumeros())
            if (niveaux->GetArticleExistant(n)->Contenu().OrigineCreation != OCN_Utilisateur) r.push_back(n);
        return r;
    }
};

uint32_t NombreReussitesLiensProfesseur(const ComPtr<IResultat>& AResultat) {
    ComPtr<IResultatOperationTableau> resume = Supports<IResultatOperationTableau>(AResultat);
    return resume ? uint32_t(resume->NombreReussites()) : 999u;
}

} // namespace

TEST_F(ServicesRelationsProfesseurServeur, LinksAreMadeInOneCommitEachAndReplayed) {
    const uint32_t prof = B.ProfesseurEnregistre(u"DUPONT");
    const uint32_t maths = B.NouvelleMatiere(u"MATHS"), svt = B.NouvelleMatiere(u"SVT");
    const uint32_t atelier = B.NiveauDOrigine(u"ATELIER ESSAI", OCN_Utilisateur);
    const uint32_t groupe = B.NouvelleMetaMatiere(u"GROUPE ESSAI P");
    const uint32_t pole = B.NouveauPole(u"POLE ESSAI");
    const std::vector<uint32_t> predefinis = NiveauxPredefinis();
    ASSERT_GE(predefinis.size(), 2u);
    const uint32_t sixieme = predefinis.front();

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationProfMatiere> matieres = Distant<IServiceRelationProfMatiere>(auteur);
    ComPtr<IServiceRelationProfNiveau> niveaux = Distant<IServiceRelationProfNiveau>(auteur);
    ComPtr<IServiceRelationProfMetaMatiere> groupes = Distant<IServiceRelationProfMetaMatiere>(auteur);
    ComPtr<IServiceRelationProfPoleDisciplinaire> poles = Distant<IServiceRelationProfPoleDisciplinaire>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };
    TBaseXiBrv* b = B.Base();

    uint32_t lienMaths = 0, lienSvt = 0;
    matieres->Creer(prof, maths, false, lienMaths);
    ASSERT_TRUE(unCommit());
    matieres->Creer(prof, svt, true, lienSvt);
    ASSERT_TRUE(unCommit());
    EXPECT_TRUE(b->XiRelationProfMatiere()->GetArticleExistant(lienSvt)->Contenu().CreationManuelle);
    matieres->ModifierMatierePrincipale(lienMaths, true);
    ASSERT_TRUE(unCommit());
    matieres->ModifierCreationManuelle(lienMaths, true);
    ASSERT_TRUE(unCommit());
    // A deleted link is not counted as done.
    const std::vector<uint32_t> unLien{lienSvt};
    EXPECT_EQ(NombreReussitesLiensProfesseur(matieres->SupprimerTableau(unLien, OOT_ContinuerSiErreurRetourSucces)), 0u);
    ASSERT_TRUE(unCommit());
    EXPECT_FALSE(b->XiRelationProfMatiere()->Existe(lienSvt));

    uint32_t lienSixieme = 0;
    niveaux->Creer(prof, sixieme, 1, true, lienSixieme);
    ASSERT_TRUE(unCommit());
    niveaux->ModifierOrdre(lienSixieme, 3);
    ASSERT_TRUE(unCommit());
    niveaux->ModifierNombreMaxClasses(lienSixieme, 4);
    ASSERT_TRUE(unCommit());
    // The predefined levels still missing, in one commit; the user level gets none.
    niveaux->CreerDefautDuProfesseur(prof);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(b->XiRelationProfNiveau()->NumerosNiveauxDeProfesseur(prof).size(), predefinis.size());
    EXPECT_EQ(b->XiRelationProfNiveau()->RelationPourProfEtNiveau(prof, atelier), 0u);
    const TypeRelationProfNiveau gardee = b->XiRelationProfNiveau()->GetArticleExistant(lienSixieme)->Contenu();
    EXPECT_EQ(gardee.Ordre, 3);
    EXPECT_EQ(gardee.NombreMaxClasses, 4);

    uint32_t lienGroupe = 0, lienPole = 0;
    groupes->Creer(prof, groupe, sixieme, lienGroupe);
    ASSERT_TRUE(unCommit());
    TypeRelationProfMetaMatiere moyennes = b->XiRelationProfMetaMatiere()->GetArticleExistant(lienGroupe)->Contenu();
    moyennes.Ident = 0; // the stored ident is kept whatever the record says
    moyennes.Moyennes = 1250;
    moyennes.Coefficients = 3;
    groupes->Modifier(lienGroupe, moyennes);
    ASSERT_TRUE(unCommit());
    poles->Creer(prof, pole, lienPole);
    ASSERT_TRUE(unCommit());
    EXPECT_FALSE(b->EnTransaction());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    ASSERT_EQ(r->XiRelationProfMatiere()->NombreArticles(), 1u);
    const uint32_t lienRelu = r->XiRelationProfMatiere()->TousLesNumeros().front();
    EXPECT_TRUE(r->XiRelationProfMatiere()->GetArticleExistant(lienRelu)->Contenu().MatierePrincipale);
    EXPECT_TRUE(r->XiRelationProfMatiere()->GetArticleExistant(lienRelu)->Contenu().CreationManuelle);
    EXPECT_EQ(r->XiRelationProfNiveau()->NombreArticles(), predefinis.size());
    ASSERT_EQ(r->XiRelationProfMetaMatiere()->NombreArticles(), 1u);
    const TypeRelationProfMetaMatiere relu =
        r->XiRelationProfMetaMatiere()->GetArticleExistant(r->XiRelationProfMetaMatiere()->TousLesNumeros().front())
            ->Contenu();
    EXPECT_EQ(relu.Ident, b->XiRelationProfMetaMatiere()->IdentDeNumero(lienGroupe));
    EXPECT_EQ(relu.Moyennes, 1250u);
    EXPECT_EQ(relu.Coefficients, 3u);
    EXPECT_EQ(r->XiRelationProfPoleDisciplinaire()->NombreArticles(), 1u);

    // The subject groups' array deletion counts what it deletes; the poles' does not.
    const std::vector<uint32_t> groupesASupprimer{lienGroupe}, polesASupprimer{lienPole};
    EXPECT_EQ(NombreReussitesLiensProfesseur(
                  groupes->SupprimerTableau(groupesASupprimer, OOT_ContinuerSiErreurRetourSucces)),
              1u);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(NombreReussitesLiensProfesseur(poles->SupprimerTableau(polesASupprimer, OOT_ContinuerSiErreurRetourSucces)),
              0u);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(b->XiRelationProfMetaMatiere()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiRelationProfPoleDisciplinaire()->NombreArticles(), 0u);
}

TEST_F(ServicesRelationsProfesseurServeur, RefusalsComeBackAndChangeNothing) {
    TBaseXiBrv* b = B.Base();
    b->XiProfesseur()->TrouverOuCreerProfesseursReserves(false, true);
    const uint32_t reserve = b->XiProfesseur()->NumeroProfesseurReserve();
    ASSERT_NE(reserve, 0u);
    const uint32_t prof = B.ProfesseurEnregistre(u"DURAND");
    const uint32_t maths = B.NouvelleMatiere(u"MATHS");
    const uint32_t supprimee = B.NouvelleMatiere(u"LATIN");
    const uint32_t identSupprimee = b->XiMatiere()->IdentDeNumero(supprimee);
    b->XiMatiere()->Supprimer(supprimee);
    const uint32_t sixieme = B.NiveauDOrigine(u"NIVEAU ESSAI R", OCN_Utilisateur);
    const uint32_t groupe = B.NouvelleMetaMatiere(u"GROUPE ESSAI R");
    const uint32_t pole = B.NouveauPole(u"POLE ESSAI R");
    uint32_t lien = 0, lienNiveau = 0, lienGroupe = 0;
    B.Service<IServiceRelationProfMatiere>()->Creer(prof, maths, false, lien);
    B.Service<IServiceRelationProfNiveau>()->Creer(prof, sixieme, 1, false, lienNiveau);
    B.Service<IServiceRelationProfMetaMatiere>()->Creer(prof, groupe, sixieme, lienGroupe);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationProfMatiere> matieres = Distant<IServiceRelationProfMatiere>(auteur);
    ComPtr<IServiceRelationProfMatiere> brut = Distant<IServiceRelationProfMatiere>(auteur, true);
    ComPtr<IServiceRelationProfNiveau> niveaux = Distant<IServiceRelationProfNiveau>(auteur);
    ComPtr<IServiceRelationProfMetaMatiere> groupes = Distant<IServiceRelationProfMetaMatiere>(auteur);
    ComPtr<IServiceRelationProfPoleDisciplinaire> poles = Distant<IServiceRelationProfPoleDisciplinaire>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const uint32_t identProf = b->XiProfesseur()->IdentDeNumero(prof);

    const std::vector<uint32_t> liens{lien};
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } cas[] = {
        {"a second link of the pair", [&] { uint32_t n; matieres->Creer(prof, maths, true, n); }},
        {"the reserved teacher's subject", [&] { uint32_t n; matieres->Creer(reserve, maths, false, n); }},
        {"the reserved teacher's level", [&] { uint32_t n; niveaux->Creer(reserve, sixieme, 2, false, n); }},
        {"the reserved teacher's pole", [&] { uint32_t n; poles->Creer(reserve, pole, n); }},
        {"a second link of the triple", [&] { uint32_t n; groupes->Creer(prof, groupe, sixieme, n); }},
        {"no level for a subject group", [&] { uint32_t n; groupes->Creer(prof, groupe, 0, n); }},
        {"no teacher for the default levels", [&] { niveaux->CreerDefautDuProfesseur(0); }},
        {"an unknown subject ident", [&] { uint32_t n; brut->Creer(identProf, 999999, false, n); }},
        {"a deleted subject's ident", [&] { uint32_t n; brut->Creer(identProf, identSupprimee, false, n); }},
        {"a level's ident as a subject",
         [&] { uint32_t n; brut->Creer(identProf, b->XiNiveau()->IdentDeNumero(sixieme) + 100000, false, n); }},
        {"a setter of no link", [&] { matieres->ModifierMatierePrincipale(0, true); }},
        {"a deletion of no link", [&] { niveaux->Supprimer(0); }},
        {"an option beyond its enumeration",
         [&] { matieres->SupprimerTableau(liens, TypeOptionOperationTableau(7)); }},
        {"an all-or-nothing array with a missing link",
         [&] {
             const std::vector<uint32_t> deux{lien, 0};
             matieres->ModifierMatierePrincipaleTableau(deux, true, OOT_AnnulerSiErreur);
         }},
        {"a consulting user's deletion", [&] { Distant<IServiceRelationProfMatiere>(lecteur)->Supprimer(lien); }},
        {"a consulting user's recomputation",
         [&] { Distant<IServiceRelationProfMatiere>(lecteur)->InitialiserMatierePrincipale(); }},
        {"a consulting user's default levels",
         [&] { Distant<IServiceRelationProfNiveau>(lecteur)->CreerDefautDuProfesseur(prof); }},
        {"a consulting user's subject-group link",
         [&] { Distant<IServiceRelationProfMetaMatiere>(lecteur)->Supprimer(lienGroupe); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiRelationProfMatiere()->NombreArticles(), 1u);
    EXPECT_FALSE(B.EstPrincipale(lien));
    EXPECT_EQ(b->XiRelationProfNiveau()->NombreArticles(), 1u);
    EXPECT_EQ(b->XiRelationProfMetaMatiere()->NombreArticles(), 1u);
    EXPECT_EQ(b->XiRelationProfPoleDisciplinaire()->NombreArticles(), 0u);
    EXPECT_FALSE(b->EnTransaction());
}

// The main subjects follow the wished forecast places, in one commit for all teachers.
TEST_F(ServicesRelationsProfesseurServeur, MainSubjectsFollowTheForecastInOneCommit) {
    TBaseXiBrv* b = B.Base();
    b->XiProfesseur()->TrouverOuCreerProfesseursReserves(false, true);
    const uint32_t maths = B.NouvelleMatiere(u"MATHS"), svt = B.NouvelleMatiere(u"SVT");
    const uint32_t histoire = B.NouvelleMatiere(u"HISTOIRE"), francais = B.NouvelleMatiere(u"FRANCAIS");
    struct TLienAttendu {
        const char* Cas;
        uint32_t Lien;
        bool Principale;
    };
    std::vector<TLienAttendu> attendus;

    // No wished entry: every link not set by hand stops being main.
    uint32_t p = B.ProfesseurEnregistre(u"SANS VOEU");
    attendus.push_back({"no forecast, was main", B.LienProfMatiere(p, maths, false, true), false});
    attendus.push_back({"no forecast", B.LienProfMatiere(p, svt), false});
    // A tie on the largest number of places: both main; the smaller one not.
    p = B.ProfesseurEnregistre(u"EGALITE");
    B.VoeuPrevisionnel(p, maths, 2);
    B.VoeuPrevisionnel(p, svt, 1);
    B.VoeuPrevisionnel(p, svt, 1);
    B.VoeuPrevisionnel(p, histoire, 1);
    attendus.push_back({"tie, one entry", B.LienProfMatiere(p, maths), true});
    attendus.push_back({"tie, two entries summed", B.LienProfMatiere(p, svt), true});
    attendus.push_back({"fewer places", B.LienProfMatiere(p, histoire, false, true), false});
    // Less than one place counts 0, which is the largest when nothing else has places.
    p = B.ProfesseurEnregistre(u"DEMI PLACE");
    B.VoeuPrevisionnel(p, maths, 0.5);
    attendus.push_back({"only a short entry", B.LienProfMatiere(p, maths), true});
    attendus.push_back({"no entry beside a short one", B.LienProfMatiere(p, svt, false, true), false});
    // An entry whose subject the teacher has no link with changes nothing.
    p = B.ProfesseurEnregistre(u"SANS LIEN");
    B.VoeuPrevisionnel(p, francais, 3);
    B.VoeuPrevisionnel(p, maths, 1);
    attendus.push_back({"beside an entry without link", B.LienProfMatiere(p, maths), true});
    const uint32_t sansLien = p;
    // A link set by hand keeps its flag, and still counts for the largest.
    p = B.ProfesseurEnregistre(u"MANUEL");
    B.VoeuPrevisionnel(p, maths, 5);
    B.VoeuPrevisionnel(p, svt, 1);
    attendus.push_back({"set by hand, most places", B.LienProfMatiere(p, maths, true, false), false});
    attendus.push_back({"fewer places than a hand-set link", B.LienProfMatiere(p, svt, false, true), false});
    p = B.ProfesseurEnregistre(u"MANUEL PRINCIPAL");
    attendus.push_back({"set by hand, no forecast", B.LienProfMatiere(p, svt, true, true), true});

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uint32_t liensAvant = b->XiRelationProfMatiere()->NombreArticles();
    Distant<IServiceRelationProfMatiere>(auteur)->InitialiserMatierePrincipale();
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues + 1) << "one commit";
    for (const TLienAttendu& a : attendus) {
        SCOPED_TRACE(a.Cas);
        EXPECT_EQ(B.EstPrincipale(a.Lien), a.Principale);
    }
    EXPECT_EQ(b->XiRelationProfMatiere()->NombreArticles(), liensAvant);
    EXPECT_EQ(b->XiRelationProfMatiere()->RelationPourMatiereEtProf(sansLien, francais), 0u);
    EXPECT_FALSE(b->EnTransaction());
}

TEST_F(ServicesRelationsProfesseurServeur, DefaultLevelsAreTheMissingPredefinedOnes) {
    TBaseXiBrv* b = B.Base();
    b->XiProfesseur()->TrouverOuCreerProfesseursReserves(false, true);
    const uint32_t atelier = B.NiveauDOrigine(u"ATELIER ESSAI", OCN_Utilisateur);
    const std::vector<uint32_t> predefinis = NiveauxPredefinis();
    ASSERT_GE(predefinis.size(), 2u);
    const uint32_t sixieme = predefinis.front(), terminale = predefinis.back();
    const uint32_t prof = B.ProfesseurEnregistre(u"MARTIN");
    ComPtr<IServiceRelationProfNiveau> s = B.Service<IServiceRelationProfNiveau>();
    TXiRelationProfNiveau* liens = b->XiRelationProfNiveau();
    uint32_t existant = 0;
    s->Creer(prof, sixieme, 1, true, existant);

    const struct {
        const char* Cas;
        uint32_t Professeur;
        size_t Liens; // the teacher's links after the call
    } cas[] = {
        {"links only to the missing predefined levels", prof, predefinis.size()},
        {"called twice: nothing more", prof, predefinis.size()},
        {"the reserved teacher: nothing, no refusal", b->XiProfesseur()->NumeroProfesseurReserve(), 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_NO_THROW(s->CreerDefautDuProfesseur(c.Professeur));
        EXPECT_EQ(liens->NumerosNiveauxDeProfesseur(c.Professeur).size(), c.Liens);
    }
    EXPECT_EQ(liens->GetArticleExistant(existant)->Contenu().Ordre, 1) << "an existing link is kept";
    const TypeRelationProfNiveau defaut = liens->GetArticleExistant(liens->RelationPourProfEtNiveau(prof, terminale))->Contenu();
    EXPECT_EQ(defaut.Ordre, 2);
    EXPECT_FALSE(defaut.CreationManuelle);
    EXPECT_EQ(liens->RelationPourProfEtNiveau(prof, atelier), 0u);
}
