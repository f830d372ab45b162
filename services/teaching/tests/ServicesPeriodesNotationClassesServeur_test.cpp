// The marking-period link services of classes, pupils and levels behind the data server,
// called by logged-in clients over real loopback connections: each modifying call is one commit
// the other client receives and the base file's journal replays; a new class link's dates; the
// council date carrying the closing date; refusals come back with the base unchanged.

#include "services/calendar/ServiceParametresAnnee.h"
#include "services/teaching/tests/PeriodesNotationEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace essai_serveur;

class ServicesPeriodesNotationClassesServeur
    : public essai_services::TServeurBaseEssai<TBasePeriodesNotationEssai> {
protected:
    TypeRelationPeriodeNotationClasse LienClasse(uint32_t ALien) const {
        return B.Base()->XiRelationPeriodeNotationClasse()->GetArticleExistant(ALien)->Contenu();
    }
};

} // namespace

TEST_F(ServicesPeriodesNotationClassesServeur, LinksAreMadeInOneCommitEachAndReplayed) {
    const uint32_t classe = B.NouvelleClasse(u"6A"), autreClasse = B.NouvelleClasse(u"6B");
    const uint32_t examen = B.NouvellePeriode(u"EPREUVE COMMUNE", 45000, 45010);
    const uint32_t niveau = B.NouveauNiveau(u"NIVEAU ESSAI 3");
    const uint32_t eleve = B.NouvelEleve(u"Martin");
    const uint32_t bien = B.NouvelleMention(u"Bien"), tresBien = B.NouvelleMention(u"Très bien");
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationPeriodeNotationClasse> classes = Distant<IServiceRelationPeriodeNotationClasse>(auteur);
    ComPtr<IServiceRelationPeriodeNotationEleve> eleves = Distant<IServiceRelationPeriodeNotationEleve>(auteur);
    ComPtr<IServiceRelationNiveauPeriodeNotation> niveaux = Distant<IServiceRelationNiveauPeriodeNotation>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&] {
        ++attendues;
        return essaitcp::Attendre([&] { return Notifications(autre) == attendues; });
    };
    TXiRelationPeriodeNotationClasse* liens = B.Base()->XiRelationPeriodeNotationClasse();
    const size_t liensAvant = liens->NombreArticles();
    const size_t niveauxAvant = B.Base()->XiRelationNiveauPeriodeNotation()->NombreArticles();

    uint32_t lien = 0, autreLien = 0;
    classes->Creer(examen, classe, lien);
    ASSERT_TRUE(unCommit());
    classes->Creer(examen, autreClasse, autreLien);
    ASSERT_TRUE(unCommit());
    classes->ModifierCoefficient(lien, 512);
    ASSERT_TRUE(unCommit());
    classes->ModifierArrondi(lien, Type_Arrondi::PointSuperieur);
    ASSERT_TRUE(unCommit());
    const std::vector<uint32_t> deux{lien, autreLien};
    EXPECT_FALSE(classes->ModifierApprClotureDuTableau(deux, true, OOT_ContinuerSiErreur));
    ASSERT_TRUE(unCommit()) << "the array in one commit";
    classes->ModifierTableauPublierReleve(deux, false, OOT_ContinuerSiErreur);
    ASSERT_TRUE(unCommit());
    classes->ModifierDateConseilClasse(classe, TDateTime(45005), examen, false);
    ASSERT_TRUE(unCommit());
    const TypeRelationPeriodeNotationClasse lu = LienClasse(lien);
    EXPECT_EQ(lu.Coefficient, 512);
    EXPECT_EQ(lu.Arrondi, Type_Arrondi::PointSuperieur);
    EXPECT_TRUE(lu.AppCloturee && LienClasse(autreLien).AppCloturee);
    EXPECT_FALSE(lu.RelevePublie || LienClasse(autreLien).RelevePublie);
    EXPECT_EQ(double(lu.DateConseilSaisie), 45005.0);
    classes->Supprimer(autreLien);
    ASSERT_TRUE(unCommit());

    uint32_t mention = 0, lienNiveau = 0;
    eleves->Creer(eleve, examen, bien, mention);
    ASSERT_TRUE(unCommit());
    eleves->ModifierMention(mention, tresBien);
    ASSERT_TRUE(unCommit());
    eleves->ModifierCommentaire(mention, u"Félicitations");
    ASSERT_TRUE(unCommit());
    const TypeRelationPeriodeNotationEleve m =
        B.Base()->XiRelationPeriodeNotationEleve()->GetArticleExistant(mention)->Contenu();
    EXPECT_EQ(m.NumeroMention, tresBien);
    EXPECT_EQ(m.Commentaire, u"Félicitations");
    const std::vector<uint32_t> une{mention};
    EXPECT_FALSE(eleves->SupprimerTableau(une, OOT_ContinuerSiErreur));
    ASSERT_TRUE(unCommit());
    niveaux->Creer(examen, niveau, lienNiveau);
    ASSERT_TRUE(unCommit());
    EXPECT_EQ(B.Base()->XiRelationNiveauPeriodeNotation()->GetArticleExistant(lienNiveau)->Contenu().NumeroNiveau,
              niveau);
    EXPECT_FALSE(B.Base()->EnTransaction());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    TXiRelationPeriodeNotationClasse* relus = relue->BaseXi->XiRelationPeriodeNotationClasse();
    EXPECT_EQ(relus->NombreArticles(), liensAvant + 1);
    const uint32_t relu = relus->NumeroDeRelation(classe, examen);
    ASSERT_NE(relu, 0u);
    EXPECT_EQ(relus->GetArticleExistant(relu)->Contenu().Coefficient, 512);
    EXPECT_EQ(relue->BaseXi->XiRelationNiveauPeriodeNotation()->NombreArticles(), niveauxAvant + 1);
}

// A new link's dates: an official period's closing date from the year settings and its
// publication dates as the period table computes them; a school's period its own dates and no
// closing date; period 0 none. The rest is the table's blank link.
TEST_F(ServicesPeriodesNotationClassesServeur, ANewClassLinkTakesItsDatesFromThePeriod) {
    const uint32_t examen = B.NouvellePeriode(u"EPREUVE DE JUIN", 45100, 45120);
    const uint32_t trimestre2 = B.Officielle(1);
    ASSERT_NE(trimestre2, 0u);
    const double finT2 = B.Base()->ParametresAnnee()->GetDateFinPeriodeNotation(SecondTrimestre);
    ASSERT_GT(finT2, 0.0);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceRelationPeriodeNotationClasse> classes = Distant<IServiceRelationPeriodeNotationClasse>(auteur);
    const struct {
        const char* Libelle;
        uint32_t Periode;
        double Cloture, Releve, Bulletin;
    } cas[] = {
        {"the second trimester", trimestre2, finT2, double(B.Periodes()->DateDebutEffective(trimestre2)),
         double(B.Periodes()->DateFinEffective(trimestre2))},
        {"a period of the school", examen, 0, 45100, 45120},
        {"the whole year as period 0", 0, 0, 0, 0},
    };
    TypeRelationPeriodeNotationClasse vierge{};
    B.Base()->XiRelationPeriodeNotationClasse()->RemplirArticleDefaut(vierge);
    int i = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t classe = B.NouvelleClasse(u"5" + IntToStr(i++));
        uint32_t lien = B.Base()->XiRelationPeriodeNotationClasse()->NumeroDeRelation(classe, c.Periode);
        if (lien != 0) B.Service<IServiceRelationPeriodeNotationClasse>()->Supprimer(lien);
        classes->Creer(c.Periode, classe, lien);
        const TypeRelationPeriodeNotationClasse l = LienClasse(lien);
        EXPECT_EQ(double(l.DateClotureVS), c.Cloture);
        EXPECT_EQ(double(l.DatePublicationReleve), c.Releve);
        EXPECT_EQ(double(l.DatePublicationBulletin), c.Bulletin);
        EXPECT_EQ(l.Coefficient, 256);
        EXPECT_EQ(l.Arrondi, Type_Arrondi::PasDArrondi);
        EXPECT_FALSE(l.NoteCloturee || l.AppCloturee || l.B2ICloture);
        EXPECT_TRUE(l.BulletinPublie && l.RelevePublie);
        EXPECT_EQ(l.NumeroBulletin, vierge.NumeroBulletin);
    }
}

// The closing date follows the council date while both stood on the same day, and is kept once
// set to another; the closing dates set from the council dates skip a link without one.
TEST_F(ServicesPeriodesNotationClassesServeur, TheCouncilDateCarriesTheClosingDateOnlyWhileTheyMatch) {
    // The classes first: a class made later gets its links to every period.
    const uint32_t classe = B.NouvelleClasse(u"ESSAI 4A"), sansConseil = B.NouvelleClasse(u"ESSAI 4B");
    const uint32_t examen = B.NouvellePeriode(u"EXAMEN", 45000, 45030);
    IServiceRelationPeriodeNotationClasse* classes = B.Service<IServiceRelationPeriodeNotationClasse>().get();
    uint32_t lien = 0, autre = 0;
    classes->Creer(examen, classe, lien);
    classes->Creer(examen, sansConseil, autre);
    classes->ModifierDateClotureVS(lien, TDateTime(45010.75)); // the same day as the council
    classes->ModifierDateConseilClasse(classe, TDateTime(45010), examen, true);
    const struct {
        const char* Libelle;
        double Conseil;
        bool Suivre;
        double Cloture;
    } etapes[] = {
        {"the closing date on the council's day follows it", 45012, true, 45012},
        {"without the flag it stays", 45014, false, 45012},
        {"once on another day it is kept", 45016, true, 45012},
    };
    for (const auto& e : etapes) {
        SCOPED_TRACE(e.Libelle);
        classes->ModifierDateConseilClasse(classe, TDateTime(e.Conseil), examen, e.Suivre);
        EXPECT_EQ(double(LienClasse(lien).DateConseilSaisie), e.Conseil);
        EXPECT_EQ(double(LienClasse(lien).DateClotureVS), e.Cloture);
    }
    // No link of the class for that period: nothing done.
    classes->ModifierDateConseilClasse(classe, TDateTime(45020), B.Officielle(0), true);

    const double clotureSansConseil = double(LienClasse(autre).DateClotureVS);
    const std::vector<uint32_t> deux{lien, autre};
    ComPtr<IResultat> r = classes->ModifierDateClotureVSDuTableauParLaDateConseil(deux, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->EstErreur());
    EXPECT_EQ(Supports<IResultatOperationTableau>(r)->NombreReussites(), 2);
    EXPECT_EQ(double(LienClasse(lien).DateClotureVS), 45016.0);
    EXPECT_EQ(double(LienClasse(autre).DateClotureVS), clotureSansConseil);

    // A council held at an hour (17:30, 10:00): the closing date set from it is on its day, and
    // goes on following it.
    const struct {
        const char* Libelle;
        double Conseil;
        double Cloture;
    } aUneHeure[] = {
        {"a council at 17:30 on the closing day", 45016.72916, 45016.72916},
        {"moved to another day at 10:00", 45018.41666, 45018.41666},
        {"moved again", 45021.5, 45021.5},
    };
    for (const auto& e : aUneHeure) {
        SCOPED_TRACE(e.Libelle);
        classes->ModifierDateConseilClasse(classe, TDateTime(e.Conseil), examen, true);
        EXPECT_EQ(double(LienClasse(lien).DateConseilSaisie), e.Conseil);
        EXPECT_EQ(double(LienClasse(lien).DateClotureVS), e.Cloture);
    }
}

// A trimester's end moved in the year settings carries the closing date of the class links still
// on its former end, an end entered with an hour (18:00) as one on a whole day; a link closed on
// another day keeps its date.
TEST_F(ServicesPeriodesNotationClassesServeur, ATrimestersNewEndCarriesTheClosingDatesOnItsFormerEnd) {
    TServiceInvocable::Creer<TServiceParametresAnnee>(B.Liste.get(), B.Base());
    IServiceParametresAnnee* annee = B.Service<IServiceParametresAnnee>().get();
    IServiceRelationPeriodeNotationClasse* classes = B.Service<IServiceRelationPeriodeNotationClasse>().get();
    const uint32_t trimestre2 = B.Officielle(1);
    const double fin = B.Base()->ParametresAnnee()->GetDateFinPeriodeNotation(SecondTrimestre);
    ASSERT_GT(fin, 0.0);
    annee->ModifierDateFinPeriodeNotationOfficielle(SecondTrimestre, TDateTime(fin + 0.75));
    auto lienT2 = [&](const String& ANom) {
        const uint32_t classe = B.NouvelleClasse(ANom);
        uint32_t lien = B.Base()->XiRelationPeriodeNotationClasse()->NumeroDeRelation(classe, trimestre2);
        if (lien == 0) classes->Creer(trimestre2, classe, lien);
        classes->ModifierDateClotureVS(lien, TDateTime(fin + 0.75));
        return lien;
    };
    const uint32_t suit = lienT2(u"ESSAI 2A"), autreJour = lienT2(u"ESSAI 2B");
    classes->ModifierDateClotureVS(autreJour, TDateTime(fin - 3));
    const struct {
        const char* Libelle;
        double Fin;
        double Cloture;
    } etapes[] = {
        {"a week later, on a whole day", fin + 7, fin + 7},
        {"back, at 18:00", fin + 0.75, fin + 0.75},
        {"a week earlier, at noon", fin - 7 + 0.5, fin - 7 + 0.5},
    };
    for (const auto& e : etapes) {
        SCOPED_TRACE(e.Libelle);
        annee->ModifierDateFinPeriodeNotationOfficielle(SecondTrimestre, TDateTime(e.Fin));
        EXPECT_EQ(double(LienClasse(suit).DateClotureVS), e.Cloture);
        EXPECT_EQ(double(LienClasse(autreJour).DateClotureVS), fin - 3);
    }
}

TEST_F(ServicesPeriodesNotationClassesServeur, RefusalsComeBackAndChangeNothing) {
    const uint32_t classe = B.NouvelleClasse(u"ESSAI 3A");
    const uint32_t examen = B.NouvellePeriode(u"EXAMEN", 45000, 45030);
    const uint32_t eleve = B.NouvelEleve(u"Martin");
    const uint32_t bien = B.NouvelleMention(u"Bien");
    const uint32_t niveau = B.NouveauNiveau(u"NIVEAU ESSAI 4");
    // A group whose ident no class bears.
    uint32_t groupe = 0;
    for (int i = 0; groupe == 0 || B.Base()->XiClasse()->NumeroDeIdent(B.Base()->XiGroupe()->IdentDeNumero(groupe)) != 0; ++i)
        groupe = B.NouveauGroupe(u"GR" + IntToStr(i), TypeGenreNotation::Trimestrielle);
    uint32_t lien = 0, mention = 0, lienNiveau = 0;
    B.Service<IServiceRelationPeriodeNotationClasse>()->Creer(examen, classe, lien);
    B.Service<IServiceRelationPeriodeNotationEleve>()->Creer(eleve, examen, bien, mention);
    B.Service<IServiceRelationNiveauPeriodeNotation>()->Creer(examen, niveau, lienNiveau);
    const uint32_t supprimee = B.NouvellePeriode(u"SUPPRIMEE", 45000, 45001);
    const uint32_t identSupprimee = B.Periodes()->IdentDeNumero(supprimee);
    B.Periodes()->Supprimer(supprimee);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRelationPeriodeNotationClasse> classes = Distant<IServiceRelationPeriodeNotationClasse>(auteur);
    ComPtr<IServiceRelationPeriodeNotationClasse> brut = Distant<IServiceRelationPeriodeNotationClasse>(auteur, true);
    ComPtr<IServiceRelationPeriodeNotationEleve> eleves = Distant<IServiceRelationPeriodeNotationEleve>(auteur);
    ComPtr<IServiceRelationNiveauPeriodeNotation> niveaux = Distant<IServiceRelationNiveauPeriodeNotation>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const size_t nombreLiens = B.Base()->XiRelationPeriodeNotationClasse()->NombreArticles();
    const uint32_t identExamen = B.Periodes()->IdentDeNumero(examen);
    const uint32_t identGroupe = B.Base()->XiGroupe()->IdentDeNumero(groupe);
    const uint32_t classeVide = B.Base()->XiClasse()->NumeroClasseVide();
    const size_t nombreNiveaux = B.Base()->XiRelationNiveauPeriodeNotation()->NombreArticles();
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } cas[] = {
        {"a second link of the class and period", [&] { uint32_t n; classes->Creer(examen, classe, n); }},
        {"no class", [&] { uint32_t n; classes->Creer(examen, 0, n); }},
        {"a group's ident as a class", [&] { uint32_t n; brut->Creer(identExamen, identGroupe, n); }},
        {"a deleted period", [&] { uint32_t n; brut->Creer(identSupprimee, B.Base()->XiClasse()->IdentDeNumero(classe), n); }},
        {"no report-card layout", [&] { classes->ModifierBulletin(lien, 0); }},
        {"an unknown link", [&] { brut->ModifierCoefficient(999999, 300); }},
        {"the council date of the empty class",
         [&] { B.Service<IServiceRelationPeriodeNotationClasse>()->ModifierDateConseilClasse(classeVide, TDateTime(45003), examen, true); }},
        // One transaction: the link before the missing one is taken back.
        {"publishing over a missing link", [&] { brut->ModifierTableauPublierReleve(std::vector<uint32_t>{B.Base()->XiRelationPeriodeNotationClasse()->IdentDeNumero(lien), 999999}, false, OOT_ContinuerSiErreur); }},
        {"an all-or-nothing closing with a missing link",
         [&] { brut->ModifierNoteClotureDuTableau(std::vector<uint32_t>{B.Base()->XiRelationPeriodeNotationClasse()->IdentDeNumero(lien), 999999}, true, OOT_AnnulerSiErreur); }},
        {"a second mention of the pupil for the period", [&] { uint32_t n; eleves->Creer(eleve, examen, bien, n); }},
        {"no mention", [&] { eleves->ModifierMention(mention, 0); }},
        {"a pupil's link to period 0", [&] { eleves->ModifierPeriodeNotation(mention, 0); }},
        {"a level link without a level", [&] { uint32_t n; niveaux->Creer(examen, 0, n); }},
        {"a second link of the level", [&] { uint32_t n; niveaux->Creer(examen, niveau, n); }},
        {"a consulting user's closing", [&] { Distant<IServiceRelationPeriodeNotationClasse>(lecteur)->ModifierNoteCloture(lien, true); }},
        {"a consulting user's mention", [&] { Distant<IServiceRelationPeriodeNotationEleve>(lecteur)->Supprimer(mention); }},
        {"a consulting user's level link", [&] { Distant<IServiceRelationNiveauPeriodeNotation>(lecteur)->Supprimer(lienNiveau); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiRelationPeriodeNotationClasse()->NombreArticles(), nombreLiens);
    const TypeRelationPeriodeNotationClasse l = LienClasse(lien);
    EXPECT_TRUE(l.RelevePublie);
    EXPECT_FALSE(l.NoteCloturee);
    EXPECT_EQ(double(l.DateConseilSaisie), 0.0);
    EXPECT_EQ(B.Base()->XiRelationPeriodeNotationEleve()->GetArticleExistant(mention)->Contenu().NumeroMention, bien);
    EXPECT_EQ(B.Base()->XiRelationNiveauPeriodeNotation()->NombreArticles(), nombreNiveaux);
    EXPECT_FALSE(B.Base()->EnTransaction());
}
