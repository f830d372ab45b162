// A school's structure built step by step by a logged-in client over the data server, on a base
// holding every service the server declares (each at its rank, as a base the server opens):
// classes, their doubling, parts, a group of parts, a pupil enrolled, moved and added to groups,
// a course switched to variable membership, a class's level and grading kind changed and the
// class deleted. Each step is one commit the second logged-in client receives, and a copy of the
// base file read back holds the final state. The link services this server does not serve yet
// are stood in by writers of the rows they own.

#include "services/appraisals/ServiceHistorique.h"
#include "declarations/assessment/ServicesHistoriques.h"
#include "declarations/staff/ServicesPersonnels.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/structure/tests/GroupesEssai.h"
#include "services/structure/tests/InscriptionsEssai.h"
#include "tables/history/TableBrv_Historique.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "transport/invocation/NotificationsReseau.h"

#include <gtest/gtest.h>

#include <span>

namespace {

using namespace essai_serveur;

// The base with the server's whole list of services (the staff links of resources and the links
// between parts among them), and stand-ins: grading-period links of classes, membership rows,
// history entries and the substitutes.
struct TBaseParcoursStructureEssai : TBaseCoursEssai {
    TBaseParcoursStructureEssai() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
        TBaseXiBrv* b = Base();

        TRemplacantEssai& periodes = Remplacer<IServiceRelationPeriodeNotationClasse>();
        periodes.Actions[IServiceRelationPeriodeNotationClasse::kNumero_Creer] = [b](TCadreAppel c) {
            TypeRelationPeriodeNotationClasse r{};
            b->XiRelationPeriodeNotationClasse()->RemplirArticleDefaut(r);
            r.NumeroPeriodeNotation = *static_cast<uint32_t*>(c[1]);
            r.NumeroClasse = *static_cast<uint32_t*>(c[2]);
            *static_cast<uint32_t*>(c[3]) = b->XiRelationPeriodeNotationClasse()->CreerArticle(r);
        };
        periodes.Actions[IServiceRelationPeriodeNotationClasse::kNumero_Supprimer] = [b](TCadreAppel c) {
            b->XiRelationPeriodeNotationClasse()->Supprimer(*static_cast<uint32_t*>(c[1]));
        };

        RecenserEssai<IServiceRelationRessourceEleveBrv>(Liste.get(),
                                                         new TRelationRessourceEleveEssai(b->XiRelationRessourceEleve()));

        TServiceInvocable::Creer<TServiceHistorique>(Liste.get(), b);

        Substituts = new TSubstitutStructureEssai(Liste.get(), b);
        RecenserEssai<IServiceSubstitut>(Liste.get(), Substituts);
    }
    TypeClasse Classe(uint32_t ANumero) const {
        TypeClasse c;
        Base()->XiClasse()->LireArticle(ANumero, c);
        return c;
    }
    // The pupil's history entry naming the class.
    uint32_t EntreeHistorique(uint32_t AClasse, uint32_t AEleve) {
        TypeHistorique h{};
        Base()->XiHistorique()->RemplirArticleDefaut(h);
        h.GenreClasseHistorique = CH_Classe;
        h.NumeroClasse = AClasse;
        h.GenreEleveHistorique = EH_Eleve;
        h.NumeroEleve = AEleve;
        return Base()->XiHistorique()->CreerArticle(h);
    }
    TSubstitutStructureEssai* Substituts = nullptr;
};

class ParcoursStructureServeur : public essai_services::TServeurBaseEssai<TBaseParcoursStructureEssai> {
protected:
    // Runs a modifying call and checks that the other client receives exactly one commit.
    void UnCommit(const char* AEtape, const std::function<void()>& AAppel) {
        SCOPED_TRACE(AEtape);
        const size_t vues = Notifications(*Autre);
        const String refus = essai_serveur::MessageDuRefus(AAppel);
        ASSERT_TRUE(refus.empty()) << ToUtf8(refus);
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(*Autre) >= vues + 1; })) << "committed";
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(*Autre), vues + 1) << "one commit";
        EXPECT_FALSE(B.Base()->EnTransaction());
    }
    essai_serveur::TClientServeurEssai* Autre = nullptr;
};

} // namespace

TEST_F(ParcoursStructureServeur, AClassIsBuiltPeopledChangedAndDeletedOneCommitAStepAndReplayed) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    Autre = &autre;
    ComPtr<IServiceClasse> classes = Distant<IServiceClasse>(auteur);
    ComPtr<IServicePartition> partitions = Distant<IServicePartition>(auteur);
    ComPtr<IServicePartieDeClasse> parties = Distant<IServicePartieDeClasse>(auteur);
    ComPtr<IServiceGroupe> groupes = Distant<IServiceGroupe>(auteur);
    ComPtr<IServiceGestionGroupe> composantes = Distant<IServiceGestionGroupe>(auteur);
    ComPtr<IServiceGestionRessourcesDeleve> inscriptions = Distant<IServiceGestionRessourcesDeleve>(auteur);
    TBaseXiBrv* b = B.Base();
    uint32_t eleve = 0;
    B.Service<IServiceEleve>()->Creer(u"Martin", u"Léo", TDateTime(40000), eleve);
    const double debut = b->ParametresAnnee()->PremiereDate() + 30, fin = debut + 60;
    essaitcp::Traiter(50);

    uint32_t classe = 0, autreClasse = 0;
    UnCommit("a class named after a predefined level", [&] { classes->Creer(u"4B", false, classe); });
    ASSERT_TRUE(b->XiClasse()->Existe(classe));
    EXPECT_EQ(B.Classe(classe).NumeroNiveau, b->XiNiveau()->NiveauPredefini(OCN_Pre_4EME));
    UnCommit("the other class", [&] { classes->Creer(u"5A", false, autreClasse); });
    EXPECT_EQ(B.Classe(autreClasse).NumeroNiveau, b->XiNiveau()->NiveauPredefini(OCN_Pre_5EME));

    uint32_t dedoublement = 0;
    UnCommit("the doubling", [&] { partitions->CreerDedoublement(classe, dedoublement); });
    EXPECT_EQ(b->XiPartieDeClasse()->NumerosPartiesDeLaPartition(dedoublement).size(), 2u);
    uint32_t langues = 0, anglais = 0, options = 0, latin = 0;
    UnCommit("a partition", [&] { partitions->Creer(u"Langues", classe, GAPAucun, false, langues); });
    UnCommit("a part", [&] { parties->Creer(u"Anglais", classe, langues, true, anglais); });
    // The other class's options: the course switched to variable membership later.
    UnCommit("the other class's partition", [&] { partitions->Creer(u"Options", autreClasse, GAPAucun, false, options); });
    UnCommit("its part", [&] { parties->Creer(u"Latin", autreClasse, options, true, latin); });

    uint32_t anglicistes = 0, chorale = 0;
    UnCommit("a group", [&] { groupes->Creer(u"Anglicistes", true, false, anglicistes); });
    UnCommit("a part in the group",
             [&] { composantes->AjouterUneComposanteAuGroupe(anglicistes, anglais, PartieDivision, false, true); });
    UnCommit("a second group", [&] { groupes->Creer(u"Chorale", true, false, chorale); });

    TIntervalDatetimeDynArray ajoutees;
    UnCommit("the pupil enrolled over dates", [&] {
        inscriptions->AffecterLEleveALaClasseEntreLesDates(eleve, classe, TDateTime(debut), TDateTime(fin), false, false,
                                                           false, ajoutees);
    });
    ASSERT_EQ(ajoutees.size(), 1u);
    EXPECT_EQ(double(ajoutees[0].DateDebut), debut);
    UnCommit("moved to the other class", [&] {
        inscriptions->AffecterLEleveALaClasseEntreLesDates(eleve, autreClasse, TDateTime(debut + 15), TDateTime(fin), false,
                                                           false, false, ajoutees);
    });
    // Neither group holds a part of the other class: each addition makes one, the partition
    // they go in only once.
    UnCommit("added to the group of parts", [&] {
        inscriptions->AffecterLEleveAuGroupeEntreLesDates(eleve, anglicistes, TDateTime(debut + 15), TDateTime(fin), false,
                                                          true, false, false);
    });
    const size_t partitionsAvant = b->XiPartition()->NombreArticles();
    UnCommit("added to the second group", [&] {
        inscriptions->AffecterLEleveAuGroupeEntreLesDates(eleve, chorale, TDateTime(debut + 15), TDateTime(fin), false, true,
                                                          false, false);
    });
    EXPECT_EQ(b->XiPartition()->NombreArticles(), partitionsAvant) << "the automatic partition made once";
    const auto partiesAnglicistes = b->XiRelationGroupeComposante()->NumerosPartiesDeClasseDuGroupeDansLaClasse(anglicistes, autreClasse);
    const auto partiesChorale = b->XiRelationGroupeComposante()->NumerosPartiesDeClasseDuGroupeDansLaClasse(chorale, autreClasse);
    ASSERT_EQ(partiesAnglicistes.size(), 1u);
    ASSERT_EQ(partiesChorale.size(), 1u);
    const uint32_t automatique = b->XiPartieDeClasse()->GetNumeroPartition(partiesAnglicistes[0]);
    EXPECT_EQ(b->XiPartieDeClasse()->GetNumeroPartition(partiesChorale[0]), automatique);

    // A course of every week taught to Latin.
    const uint32_t cours = B.NouveauCoursPlace(CDomainePlein);
    B.Lier(cours, latin, PartieDivision, CDomainePlein);
    essaitcp::Traiter(50);
    const uint32_t optionsSeules[] = {options};
    UnCommit("the course switched to variable membership",
             [&] { Distant<IServiceGestionGAEV>(auteur)->ModifierGAEVDuCours(cours, true, false, false, optionsSeules); });
    EXPECT_TRUE(b->XiPartition()->EstGaev(options));

    const uint32_t troisieme = b->XiNiveau()->NiveauPredefini(OCN_Pre_3EME);
    UnCommit("the class's level", [&] { classes->ModifierNiveau(classe, troisieme, true); });
    EXPECT_EQ(B.Classe(classe).NumeroNiveau, troisieme);
    UnCommit("its grading kind", [&] { classes->ModifierGenreNotation(classe, TypeGenreNotation::Semestrielle); });
    EXPECT_EQ(B.Classe(classe).GenreNotation, TypeGenreNotation::Semestrielle);

    // The pupil's history names the class: its deletion keeps it as a past class of its name and level.
    const uint32_t entree = B.EntreeHistorique(classe, eleve);
    essaitcp::Traiter(50);
    UnCommit("the class deleted", [&] { classes->Supprimer(classe); });
    EXPECT_FALSE(b->XiClasse()->Existe(classe));
    const uint32_t passee = b->XiClasseHistorique()->ChercherParNom(u"4B");
    ASSERT_NE(passee, 0u);
    EXPECT_EQ(b->XiHistorique()->GetArticle(entree, 1)->Contenu().NumeroClasse, passee);

    // What a restart replays.
    auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    auto meme = [](TXiClientServeur_* ADe, TXiClientServeur_* AVers, uint32_t ANumero) {
        return AVers->NumeroDeIdent(ADe->IdentDeNumero(ANumero));
    };
    EXPECT_EQ(r->XiClasse()->NombreArticles(), b->XiClasse()->NombreArticles()) << "the class deleted";
    const uint32_t passeeRelue = r->XiClasseHistorique()->ChercherParNom(u"4B");
    ASSERT_NE(passeeRelue, 0u);
    EXPECT_EQ(r->XiClasseHistorique()->GetArticle(passeeRelue, 1)->Contenu().NumeroNiveau,
              meme(b->XiNiveau(), r->XiNiveau(), troisieme));
    const uint32_t entreeRelue = meme(b->XiHistorique(), r->XiHistorique(), entree);
    ASSERT_NE(entreeRelue, 0u);
    TypeHistorique historiqueRelu{};
    r->XiHistorique()->LireArticle(entreeRelue, historiqueRelu);
    EXPECT_EQ(historiqueRelu.GenreClasseHistorique, CH_ClasseHistorique);
    EXPECT_EQ(historiqueRelu.NumeroClasse, passeeRelue);
    EXPECT_EQ(r->XiPartition()->NombreArticles(), b->XiPartition()->NombreArticles()) << "the class's partitions gone";
    const uint32_t c = meme(b->XiClasse(), r->XiClasse(), autreClasse);
    ASSERT_NE(c, 0u);
    const uint32_t e = meme(b->XiEleve(), r->XiEleve(), eleve);
    std::vector<std::tuple<uint32_t, uint32_t, double, double>> lues;
    for (const auto& l : r->XiRelationRessourceEleve()->RelationsDeLEleve(e))
        lues.emplace_back(uint32_t(l.GenreRessource), l.NumeroRessource, l.DateDebut, l.DateFin);
    std::sort(lues.begin(), lues.end());
    std::vector<std::tuple<uint32_t, uint32_t, double, double>> attendues = {
        {uint32_t(Classe), c, debut + 15, fin},
        {uint32_t(PartieDivision), meme(b->XiPartieDeClasse(), r->XiPartieDeClasse(), partiesAnglicistes[0]), debut + 15, fin},
        {uint32_t(PartieDivision), meme(b->XiPartieDeClasse(), r->XiPartieDeClasse(), partiesChorale[0]), debut + 15, fin}};
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(lues, attendues) << "the pupil in the other class and its parts of both groups";
    const uint32_t g = meme(b->XiGroupe(), r->XiGroupe(), anglicistes);
    ASSERT_NE(g, 0u);
    EXPECT_EQ(r->XiRelationGroupeComposante()->NumerosPartiesDeClasseDuGroupeDansLaClasse(g, c).size(), 1u);
    EXPECT_EQ(r->XiPartieDeClasse()->NumerosPartiesDeLaPartition(meme(b->XiPartition(), r->XiPartition(), automatique)).size(),
              2u)
        << "one automatic partition with both parts";
    EXPECT_TRUE(r->XiPartition()->EstGaev(meme(b->XiPartition(), r->XiPartition(), options)));
}

// A past class of the name (a history brought in after the class was made) takes the deleted
// class's history: the deletion is one commit, not refused for the name being taken.
TEST_F(ParcoursStructureServeur, AClassDeletedBesideAPastClassOfItsNameHandsItsHistoryToIt) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    Autre = &autre;
    TBaseXiBrv* b = B.Base();
    uint32_t eleve = 0, classe = 0, passee = 0;
    B.Service<IServiceEleve>()->Creer(u"Martin", u"Léo", TDateTime(40000), eleve);
    B.Service<IServiceClasse>()->Creer(u"6A", false, classe);
    const uint32_t sixieme = b->XiNiveau()->NiveauPredefini(OCN_Pre_6EME);
    B.Service<IServiceClasseHistorique>()->Creer(u"6a", sixieme, passee);
    const uint32_t entree = B.EntreeHistorique(classe, eleve);
    essaitcp::Traiter(50);

    UnCommit("the class deleted", [&] { Distant<IServiceClasse>(auteur)->Supprimer(classe); });
    EXPECT_FALSE(b->XiClasse()->Existe(classe));
    EXPECT_EQ(b->XiClasseHistorique()->NombreArticles(), 1u) << "no second past class";
    const TypeHistorique lue = b->XiHistorique()->GetArticle(entree, 1)->Contenu();
    EXPECT_EQ(lue.GenreClasseHistorique, CH_ClasseHistorique);
    EXPECT_EQ(lue.NumeroClasse, passee);
}

// A part the enrolment made for a group goes when its last pupil leaves it. Deleting such a part
// while pupils are in it (by itself, with its partition or with its class) takes the pupils out
// first: the deletion must not then trip over the part already gone.
TEST_F(ParcoursStructureServeur, APartMadeForAGroupIsDeletedWithItsPupilsInOneCommit) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    Autre = &autre;
    TBaseXiBrv* b = B.Base();
    const double debut = b->ParametresAnnee()->PremiereDate() + 30, fin = debut + 60;
    // One class per case, its pupil put in a group that holds no part of it: the part is made.
    auto partieFaite = [&](const char16_t* AClasse, uint32_t& AEleve, uint32_t& AGroupe) {
        uint32_t classe = 0;
        B.Service<IServiceClasse>()->Creer(AClasse, false, classe);
        B.Service<IServiceEleve>()->Creer(String(u"Élève ") + AClasse, u"Léo", TDateTime(40000), AEleve);
        B.Service<IServiceGroupe>()->Creer(String(u"Chorale ") + AClasse, true, false, AGroupe);
        ComPtr<IServiceGestionRessourcesDeleve> inscriptions = B.Service<IServiceGestionRessourcesDeleve>();
        TIntervalDatetimeDynArray ajoutees;
        inscriptions->AffecterLEleveALaClasseEntreLesDates(AEleve, classe, TDateTime(debut), TDateTime(fin), false,
                                                           false, false, ajoutees);
        inscriptions->AffecterLEleveAuGroupeEntreLesDates(AEleve, AGroupe, TDateTime(debut), TDateTime(fin), false, true,
                                                          false, false);
        const auto parties = b->XiRelationGroupeComposante()->NumerosPartiesDeClasseDuGroupeDansLaClasse(AGroupe, classe);
        EXPECT_EQ(parties.size(), 1u);
        return std::pair{classe, parties.empty() ? 0u : parties[0]};
    };
    struct Cas {
        const char* Libelle;
        const char16_t* Classe;
        std::function<void(uint32_t AClasse, uint32_t APartie)> Suppression;
    };
    const Cas cas[] = {
        {"the part", u"6A",
         [&](uint32_t, uint32_t APartie) { Distant<IServicePartieDeClasse>(auteur)->Supprimer(APartie, false); }},
        {"its partition", u"6B",
         [&](uint32_t, uint32_t APartie) {
             Distant<IServicePartition>(auteur)->Supprimer(b->XiPartieDeClasse()->GetNumeroPartition(APartie), false);
         }},
        {"its class", u"6C", [&](uint32_t AClasse, uint32_t) { Distant<IServiceClasse>(auteur)->Supprimer(AClasse); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        uint32_t eleve = 0, groupe = 0;
        const auto faite = partieFaite(c.Classe, eleve, groupe);
        const uint32_t classe = faite.first, partie = faite.second;
        ASSERT_NE(partie, 0u);
        const uint32_t partition = b->XiPartieDeClasse()->GetNumeroPartition(partie);
        essaitcp::Traiter(50);
        UnCommit("deleted", [&] { c.Suppression(classe, partie); });
        EXPECT_FALSE(b->XiPartieDeClasse()->Existe(partie));
        EXPECT_FALSE(b->XiPartition()->Existe(partition)) << "its last part gone";
        EXPECT_TRUE(b->XiRelationGroupeComposante()->NumerosRelationsDuGroupe(groupe).empty());
        EXPECT_TRUE(b->XiRelationRessourceEleve()->NumerosRelationsDeLaRessource(partie, PartieDivision).empty());
        EXPECT_TRUE(b->XiGroupe()->Existe(groupe));
    }
}

// A pupil taken out of the part made for his group over more weeks than he spent in it: the
// part goes with his last week in it, and the weeks after it have nothing left to take him out
// of. Emptying the part over such weeks is the same.
TEST_F(ParcoursStructureServeur, APartMadeForAGroupIsLeftOverWeeksPastItsLastPupil) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    Autre = &autre;
    TBaseXiBrv* b = B.Base();
    const double debut = b->ParametresAnnee()->PremiereDate() + 30, fin = debut + 60;
    uint32_t classe = 0;
    B.Service<IServiceClasse>()->Creer(u"6A", false, classe);
    ComPtr<IServiceGestionRessourcesDeleve> inscriptions = B.Service<IServiceGestionRessourcesDeleve>();
    TypeDomaine annee, deuxTemps;
    annee.AjouterIntervalle(1, 52);
    deuxTemps.AjouterIntervalle(1, 20);
    deuxTemps.AjouterIntervalle(30, 40);
    struct Cas {
        const char* Libelle;
        std::function<void(uint32_t AEleve, uint32_t APartie)> Retrait;
    };
    const Cas cas[] = {
        {"the pupil taken out over the year",
         [&](uint32_t AEleve, uint32_t APartie) {
             Distant<IServiceGestionRessourcesDeleve>(auteur)->EnleverLEleveDeLaPartieSurLeDomaine(AEleve, APartie, annee,
                                                                                                   false, false);
         }},
        {"the part emptied over two runs of weeks, his stay within the first",
         [&](uint32_t, uint32_t APartie) {
             ComPtr<IResultat> r = Distant<IServiceGestionRessourcesDeleve>(auteur)->ViderLaPartieSurLeDomaine(
                 APartie, deuxTemps, false, OOT_AnnulerSiErreur);
         }},
    };
    int n = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        uint32_t eleve = 0, groupe = 0;
        const String suffixe = UIntToStr(uint32_t(++n));
        B.Service<IServiceEleve>()->Creer(u"Élève " + suffixe, u"Léo", TDateTime(40000), eleve);
        B.Service<IServiceGroupe>()->Creer(u"Chorale " + suffixe, true, false, groupe);
        TIntervalDatetimeDynArray ajoutees;
        inscriptions->AffecterLEleveALaClasseEntreLesDates(eleve, classe, TDateTime(debut), TDateTime(fin), false, false,
                                                           false, ajoutees);
        inscriptions->AffecterLEleveAuGroupeEntreLesDates(eleve, groupe, TDateTime(debut), TDateTime(fin), false, true,
                                                          false, false);
        const auto parties = b->XiRelationGroupeComposante()->NumerosPartiesDeClasseDuGroupeDansLaClasse(groupe, classe);
        ASSERT_EQ(parties.size(), 1u);
        essaitcp::Traiter(50);
        UnCommit("taken out", [&] { c.Retrait(eleve, parties[0]); });
        EXPECT_FALSE(b->XiPartieDeClasse()->Existe(parties[0])) << "gone with its last pupil";
        EXPECT_TRUE(b->XiRelationGroupeComposante()->NumerosRelationsDuGroupe(groupe).empty());
        EXPECT_EQ(B.Base()->XiRelationRessourceEleve()->RelationsDeLEleve(eleve).size(), 1u) << "only his class";
    }
}

// In a variable-membership course, one pupil takes the place of the only pupil of his class in
// the course's group: the part made for that class must not go with the pupil who leaves, or the
// one joining finds nothing to join and the change is answered as done.
TEST_F(ParcoursStructureServeur, APupilTakingThePlaceOfTheLastOneOfHisClassInAGaevCourseJoinsIt) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    Autre = &autre;
    TBaseXiBrv* b = B.Base();
    const double premiere = b->ParametresAnnee()->PremiereDate(), derniere = b->ParametresAnnee()->DerniereDate();
    uint32_t a = 0, c = 0, part = 0, vient = 0, groupe = 0, besoins = 0, soutien = 0;
    B.Service<IServiceClasse>()->Creer(u"6A", false, a);
    B.Service<IServiceClasse>()->Creer(u"6C", false, c);
    B.Service<IServiceEleve>()->Creer(u"Martin", u"Léo", TDateTime(40000), part);
    B.Service<IServiceEleve>()->Creer(u"Durand", u"Inès", TDateTime(40000), vient);
    // The course's group, of variable membership through 6A's part.
    B.Service<IServicePartition>()->Creer(u"Besoins", a, GAPAucun, false, besoins);
    B.Service<IServicePartieDeClasse>()->Creer(u"Soutien", a, besoins, true, soutien);
    B.Service<IServiceGroupe>()->Creer(u"Soutien", true, false, groupe);
    B.Service<IServiceGestionGroupe>()->AjouterUneComposanteAuGroupe(groupe, soutien, PartieDivision, false, true);
    TypeDomaine annee;
    annee.AjouterIntervalle(1, 52);
    const uint32_t cours = B.NouveauCoursPlace(annee);
    B.Lier(cours, groupe, Groupe, annee);
    B.Lier(cours, soutien, PartieDivision, annee);
    B.Lier(cours, B.NouveauProfesseur(u"Petit"), Professeur, annee);
    const uint32_t seule[] = {besoins};
    B.Service<IServiceGestionGAEV>()->ModifierGAEVDuCours(cours, true, false, false, seule);
    ComPtr<IServiceGestionRessourcesDeleve> inscriptions = B.Service<IServiceGestionRessourcesDeleve>();
    TIntervalDatetimeDynArray ajoutees;
    for (uint32_t e : {part, vient})
        inscriptions->AffecterLEleveALaClasseEntreLesDates(e, c, TDateTime(premiere), TDateTime(derniere), false, false,
                                                           false, ajoutees);
    // The only pupil of 6C in the group: a part of 6C is made for it.
    inscriptions->AffecterLEleveAuGroupeEntreLesDates(part, groupe, TDateTime(premiere), TDateTime(derniere), false, true,
                                                      false, false);
    const auto parties = b->XiRelationGroupeComposante()->NumerosPartiesDeClasseDuGroupeDansLaClasse(groupe, c);
    ASSERT_EQ(parties.size(), 1u);
    essaitcp::Traiter(50);

    const uint32_t enlever[] = {part}, ajouter[] = {vient};
    UnCommit("the place taken", [&] {
        Distant<IServiceGestionRessourcesDeleve>(auteur)->ModifierLesElevesDuCoursGAEVSurLeDomaine(cours, annee, annee,
                                                                                                  enlever, ajouter, false);
    });
    auto lignes = [&](uint32_t AEleve) {
        std::vector<std::tuple<uint32_t, double, double>> r;
        for (const auto& l : b->XiRelationRessourceEleve()->RelationsDeLEleve(AEleve))
            if (l.GenreRessource == PartieDivision) r.emplace_back(l.NumeroRessource, l.DateDebut, l.DateFin);
        return r;
    };
    EXPECT_EQ(lignes(vient), (std::vector<std::tuple<uint32_t, double, double>>{{parties[0], premiere, derniere}}));
    EXPECT_TRUE(lignes(part).empty());
    EXPECT_EQ(b->XiRelationGroupeComposante()->NumerosPartiesDeClasseDuGroupeDansLaClasse(groupe, c), parties);
}
