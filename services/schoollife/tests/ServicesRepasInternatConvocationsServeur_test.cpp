// The meal-absence, half-board, boarding, national-file and summons services behind the data
// server, called by logged-in clients over real loopback connections: each change is one commit
// the other logged-in client receives and a copy of the base file replays; refusals come back
// decoded with the base unchanged; a pupil's deletion takes his rows of all five in one commit.

#include "data/settings/ParametresBrv_Configuration.h"
#include "services/schoollife/tests/VieScolaireServicesEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/schoollife/TableBrv_AbsenceInternat.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_ControleDemiPension.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaire.h"
#include "tables/schoollife/TableBrv_ConvocationVieScolaireEvenement.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class ServicesRepasInternatConvocationsServeur
    : public essai_services::TServeurBaseEssai<TBaseVieScolaireEssai> {
protected:
    const TDateTime Jeudi = EncodeDate(2025, 10, 16), Mercredi = EncodeDate(2025, 10, 15);

    TypeConvocationVieScolaire Convocation(uint32_t AEleve) const {
        TypeConvocationVieScolaire c{};
        B.Base()->XiConvocationVieScolaire()->RemplirArticleDefaut(c);
        c.NumeroEleve = AEleve;
        c.GenreIndividu = tGI_Personnel;
        c.DTConvocation = Jeudi + EncodeTime(9, 0, 0, 0);
        c.Commentaire = u"Entretien";
        return c;
    }
};

TEST_F(ServicesRepasInternatConvocationsServeur, EachChangeIsOneCommitReceivedAndReplayed) {
    const uint32_t malade = B.MotifAbsence(u"Malade");
    const uint32_t eleve = B.NouveauMangeur(u"Interne");
    uint32_t controle = 0;
    B.Service<IServiceControleDemiPension>()->Creer(Jeudi, 0.0, false, 0, 30, 10, 0, 10, 0, controle);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const auto unCommit = [&](const char* ALibelle) {
        SCOPED_TRACE(ALibelle);
        ++vues;
        ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues; })) << "one commit";
    };

    Distant<IServiceAbsenceRepas>(auteur)->CreerSupprimerOuModifierPourEleveNumeroALaDate(
        eleve, Jeudi, RepasMidi, EAR_Prevue, tGEAR_Change, true);
    unCommit("a meal planned absent");
    const uint32_t repas = B.Base()->XiAbsenceRepas()->AbsenceRepasDEleveALaDate(eleve, Jeudi);
    ASSERT_NE(repas, 0u);
    EXPECT_EQ(B.Base()
                  ->XiControleDemiPension()
                  ->GetArticleExistant(controle)
                  ->Contenu()
                  .NombreRepasAPreparer[RepasMidi],
              9u);
    const uint32_t eleves[] = {eleve};
    EXPECT_FALSE(Distant<IServiceAbsenceRepas>(auteur)->CreerSupprimerOuModifierPourTableauElevesALaDate(
        eleves, Jeudi, RepasSoir, EAR_Prevue, tGEAR_Ajoute, true, OOT_AnnulerSiErreur));
    unCommit("the dinner too, by array");
    Distant<IServiceControleDemiPension>(auteur)->ModifierNombreRepasServisSupDemiPension(controle, 3, 0);
    unCommit("a check's count");

    Distant<IServiceAbsenceInternat>(auteur)->AjouterModifierOuSupprimerPourEleveALaDate(eleve, Mercredi,
                                                                                         malade);
    unCommit("a boarding day marked");
    Distant<IServiceAbsenceInternat>(auteur)->AjouterModifierOuSupprimerPourEleveALaDate(eleve, Jeudi,
                                                                                         malade);
    unCommit("the next day joins it");
    ASSERT_EQ(B.Base()->XiAbsenceInternat()->AbsencesInternatDEleve(eleve).size(), 1u);
    const uint32_t internat = B.Base()->XiAbsenceInternat()->AbsencesInternatDEleve(eleve).front();
    EXPECT_EQ(double(B.Base()->XiAbsenceInternat()->GetArticleExistant(internat)->Contenu().DateFin),
              double(Jeudi));

    uint32_t gep = 0;
    Distant<IServiceAbsenceFormatGEP>(auteur)->CreerAbsence(eleve, malade, Mercredi, Jeudi, 2.5f, gep);
    unCommit("a national-file absence");
    ASSERT_NE(gep, 0u);

    TypeConvocationVieScolaire c = Convocation(eleve);
    uint32_t convocation = 0;
    Distant<IServiceConvocationVieScolaire>(auteur)->CreerVSSurModele(c, convocation);
    unCommit("a summons");
    ASSERT_NE(convocation, 0u);
    EXPECT_EQ(B.Base()->XiConvocationVieScolaire()->GetArticleExistant(convocation)->Contenu().NumeroEleve,
              eleve);
    TypeConvocationVieScolaireEvenement e{};
    B.Base()->XiConvocationVieScolaireEvenement()->RemplirArticleDefaut(e);
    e.NumeroConvocationVS = convocation;
    e.GenreConvocationVS = CVS_Comportement;
    uint32_t evenement = 0;
    Distant<IServiceConvocationVieScolaireEvenement>(auteur)->CreerEvenementVSSurModele(e, evenement);
    unCommit("its event");
    EXPECT_GT(TailleBase(), taille) << "journaled";

    auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiAbsenceRepas()->NombreArticles(), B.Base()->XiAbsenceRepas()->NombreArticles());
    EXPECT_EQ(r->XiAbsenceInternat()->NombreArticles(), 1u);
    EXPECT_EQ(r->XiAbsenceFormatGEP()->NombreArticles(), 1u);
    EXPECT_EQ(r->XiConvocationVieScolaireEvenement()->NombreArticles(), 1u);
    const uint32_t controleRelu = r->XiControleDemiPension()->ControleDuJour(Jeudi);
    ASSERT_NE(controleRelu, 0u);
    EXPECT_EQ(r->XiControleDemiPension()
                  ->GetArticleExistant(controleRelu)
                  ->Contenu()
                  .NombreRepasServisSup[RepasMidi],
              3u);

    Distant<IServiceConvocationVieScolaire>(auteur)->SupprimerVS(convocation);
    unCommit("the summons deleted with its event");
    EXPECT_EQ(B.Base()->XiConvocationVieScolaireEvenement()->NombreArticles(), 0u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesRepasInternatConvocationsServeur, RefusalsComeBackDecodedAndChangeNothing) {
    const uint32_t eleve = B.NouveauMangeur(u"A");
    const uint32_t identEleve = B.Base()->XiEleve()->IdentDeNumero(eleve);
    uint32_t supprimee = 0;
    B.Service<IServiceAbsenceRepas>()->Creer(eleve, Mercredi, RepasMidi,
                                             TypeSetEtatAbsenceRepas{EAR_Effective}, supprimee);
    const uint32_t identSupprimee = B.Base()->XiAbsenceRepas()->IdentDeNumero(supprimee);
    TypeProfesseur p{};
    B.Base()->XiProfesseur()->RemplirArticleDefaut(p);
    p.Nom = u"Martin";
    p.Ident = 5000; // an ident no pupil holds
    B.Base()->XiProfesseur()->CreerArticleSansControle(p);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);

    // Another client deletes the meal absence first.
    Distant<IServiceAbsenceRepas>(autre)->Supprimer(supprimee);
    ASSERT_TRUE(essaitcp::Attendre(
        [&] { return Notifications(auteur) >= 1 && !B.Base()->XiAbsenceRepas()->Existe(supprimee); }));
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const auto nombres = [&] {
        TBaseXiBrv* b = B.Base();
        return std::vector<uint32_t>{
            b->XiAbsenceRepas()->NombreArticles(), b->XiAbsenceInternat()->NombreArticles(),
            b->XiAbsenceFormatGEP()->NombreArticles(), b->XiConvocationVieScolaire()->NombreArticles(),
            b->XiControleDemiPension()->NombreArticles()};
    };
    const std::vector<uint32_t> avant = nombres();
    const uint32_t inconnu = 999999, prof = 5000;
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
    };
    const Cas cas[] = {
        {"a consulting user's meal toggle",
         [&] {
             Distant<IServiceAbsenceRepas>(lecteur)->CreerSupprimerOuModifierPourEleveNumeroALaDate(
                 eleve, Jeudi, RepasMidi, EAR_Prevue, tGEAR_Change, true);
         }},
        {"a consulting user's boarding mark",
         [&] {
             Distant<IServiceAbsenceInternat>(lecteur)->AjouterModifierOuSupprimerPourEleveALaDate(eleve,
                                                                                                   Jeudi, 0);
         }},
        {"a consulting user's national-file absence",
         [&] {
             uint32_t n = 0;
             Distant<IServiceAbsenceFormatGEP>(lecteur)->CreerAbsence(eleve, 0, Jeudi, Jeudi, 1.f, n);
         }},
        {"a consulting user's summons",
         [&] {
             TypeConvocationVieScolaire c = Convocation(eleve);
             uint32_t n = 0;
             Distant<IServiceConvocationVieScolaire>(lecteur)->CreerVSSurModele(c, n);
         }},
        {"a consulting user's half-board check",
         [&] {
             uint32_t n = 0;
             Distant<IServiceControleDemiPension>(lecteur)->Creer(Jeudi, 0.0, false, 0, 1, 1, 0, 1, 0, n);
         }},
        {"an unknown pupil's meal",
         [&] {
             Distant<IServiceAbsenceRepas>(auteur, true)
                 ->CreerSupprimerOuModifierPourEleveNumeroALaDate(inconnu, Jeudi, RepasMidi, EAR_Prevue,
                                                                  tGEAR_Change, true);
         }},
        {"an unknown pupil's boarding mark",
         [&] {
             Distant<IServiceAbsenceInternat>(auteur, true)
                 ->AjouterModifierOuSupprimerPourEleveALaDate(inconnu, Jeudi, 0);
         }},
        {"a teacher's ident for a pupil's national-file absence",
         [&] {
             uint32_t n = 0;
             Distant<IServiceAbsenceFormatGEP>(auteur, true)->CreerRetard(prof, 0, Jeudi, Jeudi, 1, n);
         }},
        {"a teacher's ident for a pupil's meal",
         [&] {
             uint32_t n = 0;
             Distant<IServiceAbsenceRepas>(auteur, true)
                 ->Creer(prof, Jeudi, RepasMidi, TypeSetEtatAbsenceRepas{}, n);
         }},
        {"a meal absence another client just deleted",
         [&] { Distant<IServiceAbsenceRepas>(auteur, true)->ModifierReglement(identSupprimee, true); }},
        {"a meal beyond its range",
         [&] {
             Distant<IServiceAbsenceRepas>(auteur, true)
                 ->CreerSupprimerOuModifierPourEleveNumeroALaDate(identEleve, Jeudi, TypeGenreRepasEleve(2),
                                                                  EAR_Effective, tGEAR_Change, true);
         }},
        {"a summons with a person's genre beyond its range",
         [&] {
             TypeConvocationVieScolaire c = Convocation(eleve);
             c.GenreIndividu = TypeGenreIndividu(9);
             uint32_t n = 0;
             Distant<IServiceConvocationVieScolaire>(auteur)->CreerVSSurModele(c, n);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(nombres(), avant);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ServicesRepasInternatConvocationsServeur, APupilsDeletionTakesHisRowsOfTheFiveInOneCommit) {
    const uint32_t malade = B.MotifAbsence(u"Malade");
    const uint32_t eleve = B.NouveauMangeur(u"Parti"), reste = B.NouveauMangeur(u"Reste");
    for (uint32_t e : {eleve, reste}) {
        uint32_t n = 0;
        B.Service<IServiceAbsenceRepas>()->Creer(e, Jeudi, RepasMidi, TypeSetEtatAbsenceRepas{EAR_Prevue}, n);
        B.Service<IServiceAbsenceInternat>()->Creer(e, Jeudi, Jeudi, malade, n);
        B.Service<IServiceAbsenceFormatGEP>()->CreerAbsence(e, malade, Jeudi, Jeudi, 1.f, n);
        TypeConvocationVieScolaire c = Convocation(e);
        B.Service<IServiceConvocationVieScolaire>()->CreerVSSurModele(c, n);
    }
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    Distant<IServiceEleve>(auteur)->Supprimer(eleve, false);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    TBaseXiBrv* b = B.Base();
    EXPECT_FALSE(b->XiEleve()->Existe(eleve));
    for (uint32_t nombre :
         {b->XiAbsenceRepas()->NombreArticles(), b->XiAbsenceInternat()->NombreArticles(),
          b->XiAbsenceFormatGEP()->NombreArticles(), b->XiConvocationVieScolaire()->NombreArticles()})
        EXPECT_EQ(nombre, 1u) << "the other pupil's stays";
    EXPECT_EQ(b->XiSuiviAbsenceRetard()->NombreArticles(), 1u)
        << "the boarding absence's follow-up went with it";
    EXPECT_FALSE(b->EnTransaction());
}

// A boarder's Wednesday, the end of a "sick" span, typed "family" when Thursday already is: the
// day joins Thursday's span, in one commit, each span keeping its one follow-up.
TEST_F(ServicesRepasInternatConvocationsServeur, AnEdgeDayRetypedJoinsTheNextSpanOfItsNewReason) {
    const uint32_t malade = B.MotifAbsence(u"Malade"), famille = B.MotifAbsence(u"Famille");
    const uint32_t eleve = B.NouveauMangeur(u"Interne");
    const TDateTime mardi = EncodeDate(2025, 10, 14);
    uint32_t debut = 0, fin = 0;
    B.Service<IServiceAbsenceInternat>()->Creer(eleve, mardi, Mercredi, malade, debut);
    B.Service<IServiceAbsenceInternat>()->Creer(eleve, Jeudi, Jeudi, famille, fin);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    Distant<IServiceAbsenceInternat>(auteur)->AjouterModifierOuSupprimerPourEleveALaDate(eleve, Mercredi,
                                                                                         famille);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    TXiAbsenceInternat* t = B.Base()->XiAbsenceInternat();
    ASSERT_EQ(t->AbsencesInternatDEleve(eleve).size(), 2u) << "no one-day span between them";
    const TypeAbsenceInternat a = t->GetArticleExistant(debut)->Contenu(), b = t->GetArticleExistant(fin)->Contenu();
    EXPECT_EQ(double(a.DateFin), double(mardi));
    EXPECT_EQ(a.NumeroMotif, malade);
    EXPECT_EQ(double(b.DateDebut), double(Mercredi));
    EXPECT_EQ(double(b.DateFin), double(Jeudi));
    EXPECT_EQ(B.Base()->XiSuiviAbsenceRetard()->NombreArticles(), 2u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

} // namespace
