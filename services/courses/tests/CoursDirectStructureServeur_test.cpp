// The structure of courses changed by logged-in clients through the direct course service
// behind the data server: duplication of simple and father courses, the split of a course by
// weeks, father sessions anchored, added and dissolved, and the courses of a calendar carried
// over a period change. Each change commits once and reaches the other client; refusals come
// back as codes or decoded exceptions with the base unchanged and the compaction hold released.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/ErreursServicesCours.h"
#include "queries/occupation/RequetesCacheOccupation.h"
#include "services/courses/tests/CoursDirectEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/common/tests/BaseEnServiceEssai.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;
TypeDomaine SemainesStructure(uint32_t ADebut, uint32_t AFin) {
    return TBaseCoursEssai::Semaines(ADebut, AFin);
}

class CoursDirectStructureServeur : public essai_services::TServeurBaseEssai<TBaseCoursDirectEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        // A calendar of three periods, a teacher and a room; a simple course placed at the start
        // of the week on weeks 1-30, and a father placed at place 10 over 4 places with two
        // sessions (relative places 0 and 2, one teacher each).
        Calendrier = NouveauCalendrier(u"Trimestres", 1);
        PremierePeriode = Periode(Calendrier, u"T1", 1, 10);
        Periode(Calendrier, u"T2", 11, 20);
        Periode(Calendrier, u"T3", 21, 52);
        Prof = B.NouveauProfesseur(u"Dupont");
        Prof2 = B.NouveauProfesseur(u"Durand");
        UneSalle = B.NouvelleSalle(u"S1", 5001);
        Simple = NouveauCours(CoursSimple, SemainesStructure(1, 30), SemainesStructure(1, 30), 0, 1);
        B.Lier(Simple, Prof, Professeur, SemainesStructure(1, 30));
        B.Lier(Simple, UneSalle, Salle, SemainesStructure(1, 30));
        Pere = NouveauCours(CoursPere, CDomainePlein, CDomainePlein, 10, 4);
        Fils1 = NouveauFils(Pere, 0, Prof);
        Fils2 = NouveauFils(Pere, 2, Prof2);
    }

    uint32_t NouveauCalendrier(const String& ALibelle, int32_t ARang) {
        TypeCalendrier c{};
        B.Base()->XiCalendrier()->RemplirArticleDefaut(c);
        c.Libelle = ALibelle;
        c.Rang = ARang;
        return B.Base()->XiCalendrier()->CreerArticle(c);
    }
    uint32_t Periode(uint32_t ACalendrier, const String& ANom, uint32_t ADebut, uint32_t AFin) {
        TypePeriodeCalendrier p{};
        B.Base()->XiPeriodeCalendrier()->RemplirArticleDefaut(p);
        p.Libelle = ANom + String(u"-") +
                    B.Base()->XiCalendrier()->GetArticleExistant(ACalendrier)->Contenu().Libelle;
        p.Abreviation = p.Libelle;
        p.DomainePeriode = SemainesStructure(ADebut, AFin);
        const uint32_t n = B.Base()->XiPeriodeCalendrier()->CreerArticle(p);
        TypeRelationAlternancePeriodeCalendrierCalendrier r{};
        B.Base()->XiRelationAlternancePeriodeCalendrierCalendrier()->RemplirArticleDefaut(r);
        r.NumeroAlternance = B.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
        r.NumeroPeriodeCalendrier = n;
        r.NumeroCalendrier = ACalendrier;
        B.Base()->XiRelationAlternancePeriodeCalendrierCalendrier()->CreerArticle(r);
        return n;
    }
    // Placed (at APlace) when ADomaineCours is not empty.
    uint32_t NouveauCours(TypeParenteCours AParente, const TypeDomaine& APotentiel,
                          const TypeDomaine& ADomaineCours, uint32_t APlace, uint32_t ADuree,
                          uint32_t ACalendrier = 0) {
        TypeCours c = B.ModeleCours();
        c.Parente = AParente;
        c.Periode = SemaineAB;
        c.Duree = ADuree;
        c.DomainePotentiel = APotentiel;
        c.DomaineCours = ADomaineCours;
        c.Etat = ADomaineCours.EstVide() ? APoser : Pose;
        c.Place = ADomaineCours.EstVide() ? PasPlace() : APlace;
        c.NumeroCalendrier = ACalendrier ? ACalendrier : Calendrier;
        c.CoursFilsVolatiles = AParente == CoursPere;
        const uint32_t n = B.Base()->XiCours()->CreerArticle(c);
        c.NumeroCoursPere = n;
        B.Base()->XiCours()->ModifierArticle(n, c);
        return n;
    }
    uint32_t NouveauFils(uint32_t APere, uint32_t APlace, uint32_t AProf) {
        TypeCours c = B.Cours(APere);
        c.Parente = CoursFils;
        c.NumeroCoursPere = APere;
        c.Place = APlace;
        c.Duree = 1;
        c.IdentifiantCours = 100 + APlace;
        const uint32_t n = B.Base()->XiCours()->CreerArticle(c);
        B.Lier(n, AProf, Professeur, c.DomainePotentiel);
        return n;
    }
    uint32_t PasPlace() const { return B.Base()->ParametresGrille()->PlacesParSemaine(); }
    uint32_t NombreCours() const { return B.Base()->XiCours()->NombreArticles(); }
    std::vector<TypeRelationCoursRessource> Liens(uint32_t ACours) const {
        std::vector<TypeRelationCoursRessource> r;
        for (uint32_t n : B.Base()->XiRelationCoursRessource()->NumerosRelationsDuCours(ACours))
            r.push_back(B.Lien(n));
        return r;
    }
    std::vector<uint32_t> Fils(uint32_t APere) const { return B.Base()->XiCours()->NumerosCoursFils(APere); }

    // Logs in an author and a second client; the author's service.
    ComPtr<IServiceCoursDirect> Connecter() {
        TClientServeurEssai& auteur = NouveauClient();
        Autre = &NouveauClient();
        EXPECT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        EXPECT_EQ(Autre->SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        ComPtr<IServiceCoursDirect> s = Distant<IServiceCoursDirect>(auteur, true);
        essaitcp::Traiter(50);
        Vues = Notifications(*Autre);
        return s;
    }
    // What the second client has received so far: the writes of a case's own rows included.
    void Figer() {
        essaitcp::Traiter(50);
        Vues = Notifications(*Autre);
    }
    // The weeks of the school year's dates.
    TypeDomaine Annee() const { return B.Base()->ParametresAnnee()->DomaineAnnee() * CDomainePlein; }
    // The second client has received AN more commits.
    bool Recu(size_t AN) {
        return essaitcp::Attendre([&] { return Notifications(*Autre) == Vues + AN; });
    }

    uint32_t Calendrier = 0, PremierePeriode = 0, Prof = 0, Prof2 = 0, UneSalle = 0, Simple = 0, Pere = 0,
             Fils1 = 0, Fils2 = 0;
    TClientServeurEssai* Autre = nullptr;
    size_t Vues = 0;
};

} // namespace

TEST_F(CoursDirectStructureServeur, DuplicatesOfASimpleAndOfAFatherAreCommittedAndBroadcast) {
    // A memo of weeks 15-25 and one of weeks 25-30 on the simple course.
    for (const TypeDomaine& d : {SemainesStructure(15, 25), SemainesStructure(25, 30)}) {
        TypeMemoCours m{};
        B.Base()->XiMemoCours()->RemplirArticleDefaut(m);
        m.Libelle = String(u"Mémo ") + d.ToString();
        m.NumeroCours = Simple;
        m.Domaine = d;
        B.Base()->XiMemoCours()->CreerArticle(m);
    }
    ComPtr<IServiceCoursDirect> s = Connecter();
    const uint32_t modeles[] = {Simple};
    const TCardinalDynArray copie = s->Dupliquer(modeles, 0, SemainesStructure(1, 20), 0, dupCreerSurModele);
    ASSERT_EQ(copie.size(), 1u);
    ASSERT_NE(copie[0], 0u);
    const TypeCours c = B.Cours(copie[0]);
    EXPECT_EQ(c.Etat, APoser);
    EXPECT_EQ(c.Place, PasPlace());
    EXPECT_TRUE(c.EstExtrait);
    EXPECT_TRUE(c.DomaineCours.EstVide());
    EXPECT_EQ(c.DomainePotentiel, SemainesStructure(1, 20));
    EXPECT_EQ(c.NumeroCoursPere, copie[0]) << "its own family root";
    ASSERT_EQ(Liens(copie[0]).size(), 2u);
    for (const TypeRelationCoursRessource& l : Liens(copie[0]))
        EXPECT_EQ(l.DomaineRelation, SemainesStructure(1, 20));
    EXPECT_EQ(B.Service->Alternances, std::vector<uint32_t>{copie[0]}) << "weeks changed: alternation set";
    const std::vector<uint32_t> memos = B.Base()->XiMemoCours()->MemosDeCours(copie[0]);
    ASSERT_EQ(memos.size(), 1u) << "only the memo meeting the copy's weeks";
    EXPECT_EQ(B.Base()->XiMemoCours()->GetArticleExistant(memos[0])->Contenu().Domaine,
              SemainesStructure(15, 20));
    EXPECT_EQ(B.Service->Verrou, 0);
    EXPECT_EQ(B.Service->AppelsVerrou, 2);
    EXPECT_TRUE(Recu(1)) << "one commit";

    // A father: only the father comes back, its sessions recreated under it.
    const uint32_t peres[] = {Pere};
    const TCardinalDynArray pere = s->Dupliquer(peres, 0, CDomainePlein, 0, dupCreerSurModele);
    ASSERT_EQ(pere.size(), 1u);
    ASSERT_NE(pere[0], 0u);
    EXPECT_EQ(B.Cours(pere[0]).Parente, CoursPere);
    const std::vector<uint32_t> fils = Fils(pere[0]);
    ASSERT_EQ(fils.size(), 2u);
    std::vector<uint32_t> places;
    for (uint32_t f : fils) {
        EXPECT_EQ(B.Cours(f).NumeroCoursPere, pere[0]);
        EXPECT_EQ(B.Cours(f).Parente, CoursFils);
        places.push_back(B.Cours(f).Place);
        EXPECT_EQ(Liens(f).size(), 1u);
    }
    std::sort(places.begin(), places.end());
    EXPECT_EQ(places, (std::vector<uint32_t>{0, 2})) << "relative places kept";
    EXPECT_EQ(Fils(Pere).size(), 2u) << "the model's sessions stay";
    EXPECT_EQ(B.Service->Verrou, 0);
    EXPECT_TRUE(Recu(2));
}

TEST_F(CoursDirectStructureServeur, DuplicationModes) {
    ComPtr<IServiceCoursDirect> s = Connecter();
    struct Cas {
        const char* Libelle;
        uint32_t Modele;
        TypeModeDuplicationCours Mode;
        TypeDomaine Domaine;
        bool Cree;
        std::function<void(uint32_t)> Verifier;
    };
    const std::vector<Cas> cas = {
        {"a child without a father for its copy", Fils1, dupCreerSurModele, CDomainePlein, false, nullptr},
        {"a child accepted: same father, same identifier", Fils1, dupCreerSurModeleAccepterFils,
         CDomainePlein, true,
         [&](uint32_t n) {
             EXPECT_EQ(B.Cours(n).NumeroCoursPere, Pere);
             EXPECT_EQ(B.Cours(n).IdentifiantCours, B.Cours(Fils1).IdentifiantCours);
         }},
        {"without the rooms", Simple, dupCreerSurModeleSansLesSalles, CDomainePlein, true,
         [&](uint32_t n) {
             ASSERT_EQ(Liens(n).size(), 1u);
             EXPECT_EQ(Liens(n)[0].GenreRessource, Professeur);
         }},
        {"a father as a simple course", Pere, dupDupliquerEnSimple, CDomainePlein, true,
         [&](uint32_t n) {
             EXPECT_EQ(B.Cours(n).Parente, CoursSimple);
             EXPECT_TRUE(Fils(n).empty());
         }},
        {"a split copy keeps its placed weeks", Simple, dupFractionnement, SemainesStructure(11, 30), true,
         [&](uint32_t n) {
             EXPECT_EQ(B.Cours(n).Etat, Pose);
             EXPECT_EQ(B.Cours(n).Place, 0u);
             EXPECT_EQ(B.Cours(n).DomaineCours, SemainesStructure(11, 30));
         }},
        {"a split copy outside the potential weeks", Simple, dupFractionnement, SemainesStructure(25, 40),
         false, nullptr},
    };
    size_t commits = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t modele[] = {c.Modele};
        const size_t avant = NombreCours();
        const TCardinalDynArray r = s->Dupliquer(modele, 0, c.Domaine, 0, c.Mode);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0] != 0, c.Cree);
        if (!c.Cree) {
            EXPECT_EQ(NombreCours(), avant);
            continue;
        }
        ++commits;
        c.Verifier(r[0]);
    }
    EXPECT_EQ(B.Service->Verrou, 0);
    EXPECT_TRUE(Recu(commits));
}

TEST_F(CoursDirectStructureServeur, RefusalsComeBackDecodedWithNothingChanged) {
    ComPtr<IServiceCoursDirect> s = Connecter();
    // A father with a session of another status, and a calendar whose periods end at week 26.
    const uint32_t pere = NouveauCours(CoursPere, CDomainePlein, CDomainePlein, 20, 2);
    NouveauFils(pere, 0, Prof);
    const uint32_t autre = NouveauFils(pere, 1, Prof2);
    TypeCours a = B.Cours(autre);
    a.DomainePotentiel = a.DomaineCours = SemainesStructure(40, 45);
    B.Base()->XiCours()->ModifierArticle(autre, a);
    const uint32_t court = NouveauCalendrier(u"Semestre", 2);
    Periode(court, u"S1", 1, 13);
    Periode(court, u"S2", 14, 26);
    const uint32_t cours =
        NouveauCours(CoursSimple, SemainesStructure(1, 26), SemainesStructure(1, 26), 0, 1, court);
    const size_t avant = NombreCours();
    const TypeCours avantCours = B.Cours(cours);
    const uint32_t simple[] = {Simple};
    const uint32_t peres[] = {pere};
    Figer();

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Message;
    };
    const std::vector<Cas> cas = {
        {"an empty domain", [&] { s->Dupliquer(simple, 0, CDomaineVide, 0, dupCreerSurModele); },
         u"Duplication de cours sur domaine vide"},
        {"a session refused abandons its father",
         [&] { s->Dupliquer(peres, 0, SemainesStructure(1, 20), 0, dupCreerSurModele); },
         u"Cours père duplicata abandonné car duplication fils refusée"},
        {"the alternation refused",
         [&] {
             B.Service->RefuserAlternance = true;
             try {
                 s->Dupliquer(simple, 0, SemainesStructure(1, 5), 0, dupCreerSurModele);
             } catch (...) {
                 B.Service->RefuserAlternance = false;
                 throw;
             }
         },
         u"Cours duplicata abandonné car modification alternance refusée"},
        {"sessions hung on a course that is no father",
         [&] {
             const uint32_t fils[] = {Fils1};
             s->Dupliquer(fils, Simple, CDomainePlein, 0, dupCreerSurModele);
         },
         u"Le cours père du duplicata n'est pas un cours père"},
        {"sessions hung on no course",
         [&] {
             const uint32_t fils[] = {Fils1};
             s->Dupliquer(fils, 999999, CDomainePlein, 0, dupCreerSurModele);
         },
         u"passage en argument"},
        {"a new session of a course that is no child", [&] { s->DupliquerFils(Simple); },
         u"DupliquerFils appelé sur cours non fils"},
        {"a split beyond the calendar's weeks",
         [&] {
             uint32_t n = 0;
             s->Fractionner(cours, SemainesStructure(20, 30), n);
         },
         u"Le domaine de fractionnement est incomplet."},
        {"an unbalanced period change",
         [&] {
             s->MajDomainesTousCoursSurModificationPeriode(
                 Calendrier, SemainesStructure(1, 10), SemainesStructure(1, 12), SemainesStructure(11, 20),
                 SemainesStructure(13, 19), false);
         },
         u"Modification périodes non équilibrée, les sommes des domaines avant et après diffèrent"},
        {"a split array over a period of another calendar",
         [&] {
             const uint32_t tableau[] = {cours};
             s->FractionnerCoursDuTableau(tableau, PremierePeriode);
         },
         u"Demande de fractionnement sur domaine incompatible"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_NE(message.find(c.Message), String::npos) << ToUtf8(message);
        EXPECT_EQ(NombreCours(), avant);
        EXPECT_EQ(B.Service->Verrou, 0);
    }
    // The classes come back decoded.
    EXPECT_THROW(s->Dupliquer(simple, 0, CDomaineVide, 0, dupCreerSurModele), EDomaineRefusePourCours);
    EXPECT_THROW(s->Dupliquer(peres, 0, SemainesStructure(1, 20), 0, dupCreerSurModele), EEtapeRefusee);
    EXPECT_THROW(s->DupliquerFils(Simple), EArgumentInvalide);
    EXPECT_THROW(s->DupliquerFils(999999), EReferenceInvalide);
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), Vues) << "nothing committed";
    EXPECT_EQ(B.Cours(cours).DomainePotentiel, avantCours.DomainePotentiel);
}

TEST_F(CoursDirectStructureServeur, ASplitGivesTheCopyTheOtherWeeksWithTheirCancellations) {
    ComPtr<IServiceCoursDirect> s = Connecter();
    TypeAnnulationCours a{};
    B.Base()->XiAnnulationCours()->RemplirArticleDefaut(a);
    a.NumeroCours = Simple;
    a.GenreCauseAnnulation = cacManuelle;
    a.DomaineAnnulation = SemainesStructure(5, 15);
    B.Base()->XiAnnulationCours()->CreerArticle(a);
    Figer();

    uint32_t cree = 0;
    const TypeRefus refus = s->Fractionner(Simple, SemainesStructure(1, 10), cree);
    EXPECT_TRUE(refus.Empty()) << ToUtf8(CodesRefusEnChaine(refus));
    ASSERT_NE(cree, 0u);
    const TypeCours garde = B.Cours(Simple), copie = B.Cours(cree);
    EXPECT_EQ(garde.DomainePotentiel, SemainesStructure(1, 10));
    EXPECT_EQ(garde.DomaineCours, SemainesStructure(1, 10));
    EXPECT_EQ(copie.DomainePotentiel, SemainesStructure(11, 30));
    EXPECT_EQ(copie.DomaineCours, SemainesStructure(11, 30));
    EXPECT_EQ(copie.Etat, Pose) << "the copy keeps the placement on its weeks";
    EXPECT_EQ(copie.Place, garde.Place);
    for (const TypeRelationCoursRessource& l : Liens(Simple))
        EXPECT_EQ(l.DomaineRelation, SemainesStructure(1, 10));
    for (const TypeRelationCoursRessource& l : Liens(cree))
        EXPECT_EQ(l.DomaineRelation, SemainesStructure(11, 30));
    EXPECT_EQ(Liens(cree).size(), 2u);
    TypeDomaine annuleGarde, annuleCopie;
    for (uint32_t n : B.Base()->XiAnnulationCours()->NumerosAnnulationsDuCours(Simple))
        annuleGarde.AjouterDomaine(
            B.Base()->XiAnnulationCours()->GetArticleExistant(n)->Contenu().DomaineAnnulation);
    for (uint32_t n : B.Base()->XiAnnulationCours()->NumerosAnnulationsDuCours(cree))
        annuleCopie.AjouterDomaine(
            B.Base()->XiAnnulationCours()->GetArticleExistant(n)->Contenu().DomaineAnnulation);
    EXPECT_EQ(annuleGarde, SemainesStructure(5, 10));
    EXPECT_EQ(annuleCopie, SemainesStructure(11, 15));
    EXPECT_EQ(B.Service->Verrou, 0);
    EXPECT_TRUE(Recu(1));

    // A restart reads the split back from the journal.
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie-fractionnement.tlx");
    TXiCours* cours = relue->BaseXi->XiCours();
    const uint32_t copieRelue = cours->NumeroDeIdent(B.Base()->XiCours()->IdentDeNumero(cree));
    const uint32_t gardeRelu = cours->NumeroDeIdent(B.Base()->XiCours()->IdentDeNumero(Simple));
    ASSERT_NE(copieRelue, 0u);
    ASSERT_NE(gardeRelu, 0u);
    EXPECT_EQ(cours->GetArticleExistant(copieRelue)->Contenu().DomaineCours, SemainesStructure(11, 30));
    EXPECT_EQ(cours->GetArticleExistant(gardeRelu)->Contenu().DomainePotentiel, SemainesStructure(1, 10));
}

// A year from Tuesday 1 September 2026 to Friday 2 July 2027 has 44 weeks, past the 36 its
// counts take: a course of the whole year split to keep weeks 1 to 20 leaves weeks 21 to 44 to
// its copy, May and June included.
TEST_F(CoursDirectStructureServeur, ASplitKeepsTheWeeksPastTheYearsCountedWeeks) {
    TParametresAnnee* annee = B.Base()->ParametresAnnee();
    annee->SetPremiereEtDerniereDate(true, EncodeDate(2027, 7, 2), EncodeDate(2026, 9, 1));
    B.Base()->RequetesDomaines()->InvaliderDomaineAnnee();
    ASSERT_EQ(annee->DomaineAnnee(), SemainesStructure(1, 44));
    ASSERT_LT(annee->NombreSemaines(), 44);
    const uint32_t annuel = NouveauCours(CoursSimple, SemainesStructure(1, 44), SemainesStructure(1, 44), 30, 1);
    B.Lier(annuel, Prof, Professeur, SemainesStructure(1, 44));
    ComPtr<IServiceCoursDirect> s = Connecter();
    Figer();
    uint32_t cree = 0;
    const TypeRefus refus = s->Fractionner(annuel, SemainesStructure(1, 20), cree);
    EXPECT_TRUE(refus.Empty()) << ToUtf8(CodesRefusEnChaine(refus));
    ASSERT_NE(cree, 0u);
    EXPECT_EQ(B.Cours(annuel).DomainePotentiel, SemainesStructure(1, 20));
    EXPECT_EQ(B.Cours(cree).DomainePotentiel, SemainesStructure(21, 44));
    EXPECT_EQ(B.Cours(cree).DomaineCours, SemainesStructure(21, 44));
    for (const TypeRelationCoursRessource& l : Liens(cree)) EXPECT_EQ(l.DomaineRelation, SemainesStructure(21, 44));

    // Weeks 45 to 52 lie past the year's last date: a course reaching them kept on the year's
    // weeks is not split.
    const uint32_t auDela = NouveauCours(CoursSimple, SemainesStructure(1, 52), SemainesStructure(1, 52), 31, 1);
    const size_t avant = NombreCours();
    cree = 1234;
    EXPECT_TRUE(s->Fractionner(auDela, SemainesStructure(1, 44), cree).Empty());
    EXPECT_EQ(cree, 0u);
    EXPECT_EQ(NombreCours(), avant);
}

TEST_F(CoursDirectStructureServeur, AnArrayOfCoursesIsSplitOnAPeriod) {
    ComPtr<IServiceCoursDirect> s = Connecter();
    const size_t avant = NombreCours();
    const uint32_t tableau[] = {Simple, 999999};
    s->FractionnerCoursDuTableau(tableau, PremierePeriode);
    EXPECT_EQ(NombreCours(), avant + 1) << "a missing course is passed by";
    EXPECT_EQ(B.Cours(Simple).DomainePotentiel, SemainesStructure(1, 10));
    EXPECT_EQ(B.Service->Verrou, 0);
    EXPECT_TRUE(Recu(1));
    s->FractionnerCoursDuTableau({}, PremierePeriode);
    EXPECT_EQ(NombreCours(), avant + 1);
}

TEST_F(CoursDirectStructureServeur, SplitEdgeCases) {
    ComPtr<IServiceCoursDirect> s = Connecter();
    const uint32_t dedans =
        NouveauCours(CoursSimple, SemainesStructure(1, 30), SemainesStructure(1, 5), 3, 1);
    // Beyond the year's last week no week has a working day.
    const uint32_t horsAnnee =
        NouveauCours(CoursSimple, SemainesStructure(1, 52), SemainesStructure(1, 52), 5, 1);
    // In a calendar whose periods end at week 26: the copy's weeks would lie outside it.
    const uint32_t court = NouveauCalendrier(u"Semestre", 2);
    Periode(court, u"S1", 1, 13);
    Periode(court, u"S2", 14, 26);
    TypeDomaine semaines = SemainesStructure(1, 13);
    semaines.AjouterIntervalle(27, 30);
    const uint32_t horsCalendrier = NouveauCours(CoursSimple, semaines, semaines, 6, 1, court);
    Figer();
    struct Cas {
        const char* Libelle;
        uint32_t Cours;
        TypeDomaine Domaine;
        bool Cree;
        std::function<void(uint32_t)> Verifier;
    };
    const std::vector<Cas> cas = {
        {"all the potential weeks", Simple, SemainesStructure(1, 30), false, nullptr},
        {"the whole year", Simple, SemainesStructure(1, 52), false, nullptr},
        {"none of them", Simple, SemainesStructure(40, 45), false, nullptr},
        {"the rest without a working day", horsAnnee, Annee(), false, nullptr},
        {"placed only inside: the copy is unplaced", dedans, SemainesStructure(1, 10), true,
         [&](uint32_t n) {
             EXPECT_EQ(B.Placement->Deposes, std::vector<uint32_t>{n});
             EXPECT_EQ(B.Cours(n).Etat, APoser);
             EXPECT_EQ(B.Cours(n).DomainePotentiel, SemainesStructure(11, 30));
             EXPECT_EQ(B.Cours(dedans).DomaineCours, SemainesStructure(1, 5));
         }},
        {"a session splits its father", Fils1, SemainesStructure(1, 20), true,
         [&](uint32_t n) {
             EXPECT_EQ(B.Cours(n).Parente, CoursPere);
             EXPECT_EQ(Fils(n).size(), 2u);
             EXPECT_EQ(B.Cours(n).DomainePotentiel, Annee() - SemainesStructure(1, 20));
             EXPECT_EQ(B.Cours(Pere).DomainePotentiel, SemainesStructure(1, 20));
             EXPECT_EQ(B.Cours(Fils1).DomaineCours, SemainesStructure(1, 20));
         }},
    };
    size_t commits = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const size_t avant = NombreCours();
        const TypeDomaine potentiel = B.Cours(c.Cours).DomainePotentiel;
        uint32_t cree = 1234;
        const TypeRefus refus = s->Fractionner(c.Cours, c.Domaine, cree);
        EXPECT_TRUE(refus.Empty()) << ToUtf8(CodesRefusEnChaine(refus));
        EXPECT_EQ(cree != 0, c.Cree);
        if (!c.Cree) {
            EXPECT_EQ(NombreCours(), avant);
            EXPECT_EQ(B.Cours(c.Cours).DomainePotentiel, potentiel);
            continue;
        }
        ++commits;
        c.Verifier(cree);
    }

    // Refusals as codes, the copy taken back.
    uint32_t cree = 1234;
    EXPECT_EQ(s->Fractionner(999999, SemainesStructure(1, 10), cree), TypeRefus{CODE_REFUS_COURS_INEXISTANT});
    EXPECT_EQ(cree, 0u);
    B.Placement->RefusModifierDomaine = CODE_REFUS_COURS_VERROUILLE;
    const size_t avant = NombreCours();
    cree = 1234;
    EXPECT_EQ(s->Fractionner(Simple, SemainesStructure(1, 10), cree), TypeRefus{CODE_REFUS_COURS_VERROUILLE});
    EXPECT_EQ(cree, 0u);
    EXPECT_EQ(NombreCours(), avant);
    EXPECT_EQ(B.Cours(Simple).DomainePotentiel, SemainesStructure(1, 30));
    B.Placement->RefusModifierDomaine = CODE_REFUS_OK;
    cree = 1234;
    EXPECT_EQ(s->Fractionner(horsCalendrier, SemainesStructure(1, 13), cree),
              TypeRefus{CODE_REFUS_FRACTIONNEMENT})
        << "no copy made";
    EXPECT_EQ(cree, 0u);
    EXPECT_EQ(NombreCours(), avant);
    EXPECT_EQ(B.Service->Verrou, 0);
    EXPECT_TRUE(Recu(commits)) << "nothing more for the refused splits";
}

TEST_F(CoursDirectStructureServeur, FatherSessionsAnchoredAddedAndDissolved) {
    // Freeing sessions counts their arrangements with the engine, on the base in service.
    TBaseEnServiceEssai enService(B.Base(), 1);
    ComPtr<IServiceCoursDirect> s = Connecter();
    EXPECT_TRUE(s->AncrerSeancesPere(Pere, true).empty());
    EXPECT_FALSE(B.Cours(Pere).CoursFilsVolatiles);
    EXPECT_TRUE(Recu(1));
    EXPECT_TRUE(s->AncrerSeancesPere(Pere, false).empty()) << "few arrangements: freed";
    EXPECT_TRUE(B.Cours(Pere).CoursFilsVolatiles);
    EXPECT_TRUE(s->AncrerSeancesPere(Pere, true).empty());
    EXPECT_TRUE(Recu(3));
    // Three free sessions in six places: too many arrangements to free them.
    const uint32_t large = NouveauCours(CoursPere, CDomainePlein, CDomainePlein, 40, 6);
    for (uint32_t prof : {Prof, Prof2, B.NouveauProfesseur(u"Martin")}) NouveauFils(large, 0, prof);
    TypeCours l = B.Cours(large);
    l.CoursFilsVolatiles = false;
    B.Base()->XiCours()->ModifierArticle(large, l);
    Figer();
    const TypeRefusMultiple trop = s->AncrerSeancesPere(large, false);
    ASSERT_EQ(trop.size(), 1u);
    EXPECT_EQ(trop[0].CodeRefus, CODE_REFUS_TROP_AGENCEMENTS);
    EXPECT_FALSE(B.Cours(large).CoursFilsVolatiles);
    struct Cas {
        uint32_t Cours;
        TypeCodeRefus Code;
    };
    for (const Cas& c : {Cas{Simple, CODE_REFUS_COURS_NON_PERE}, Cas{999999, CODE_REFUS_COURS_INEXISTANT}}) {
        const TypeRefusMultiple r = s->AncrerSeancesPere(c.Cours, true);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].CodeRefus, c.Code);
    }

    // A new session at the first place its teacher has free in the father.
    const size_t avant = NombreCours();
    const uint32_t seance = s->DupliquerFils(Fils1);
    ASSERT_NE(seance, 0u);
    EXPECT_EQ(NombreCours(), avant + 1);
    EXPECT_EQ(B.Cours(seance).NumeroCoursPere, Pere);
    EXPECT_EQ(B.Cours(seance).Parente, CoursFils);
    EXPECT_EQ(B.Cours(seance).Place, 1u) << "place 0 is the model's";
    EXPECT_EQ(B.Cours(seance).Etat, Pose);
    ASSERT_EQ(Liens(seance).size(), 1u);
    EXPECT_EQ(Liens(seance)[0].NumeroRessource, Prof);
    EXPECT_TRUE(Recu(1));

    // Dissolved: each session a simple course at its absolute place, the father deleted.
    TCardinalDynArray finaux;
    const uint32_t peres[] = {Pere, Simple, 999999};
    const TypeRefusMultiple r = s->CoursFilsEnSimples(peres, finaux);
    EXPECT_EQ(r.size(), 2u);
    std::vector<uint32_t> attendus{Fils1, Fils2, seance};
    std::sort(finaux.begin(), finaux.end());
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(finaux, attendus);
    EXPECT_FALSE(B.Service->CoursExiste(Pere));
    EXPECT_EQ(B.Cours(Fils1).Place, 10u);
    EXPECT_EQ(B.Cours(Fils2).Place, 12u);
    EXPECT_EQ(B.Cours(seance).Place, 11u);
    for (uint32_t f : finaux) {
        EXPECT_EQ(B.Cours(f).Parente, CoursSimple);
        EXPECT_EQ(B.Cours(f).NumeroCoursPere, f);
    }
    EXPECT_EQ(B.Service->Verrou, 0);
    EXPECT_TRUE(Recu(2));
}

TEST_F(CoursDirectStructureServeur, NoFreePlaceInTheFatherGivesNoSession) {
    ComPtr<IServiceCoursDirect> s = Connecter();
    const uint32_t pere = NouveauCours(CoursPere, CDomainePlein, CDomainePlein, 30, 1);
    const uint32_t fils = NouveauFils(pere, 0, Prof);
    const size_t avant = NombreCours();
    EXPECT_EQ(s->DupliquerFils(fils), 0u);
    EXPECT_EQ(NombreCours(), avant);
}

TEST_F(CoursDirectStructureServeur, APeriodChangeCarriesTheCalendarsCourses) {
    ComPtr<IServiceCoursDirect> s = Connecter();
    const uint32_t k1 = NouveauCours(CoursSimple, SemainesStructure(1, 10), CDomaineVide, 0, 1);
    const uint32_t k2 = NouveauCours(CoursSimple, SemainesStructure(1, 20), CDomaineVide, 0, 1);
    const uint32_t k3 = NouveauCours(CoursSimple, SemainesStructure(5, 15), CDomaineVide, 0, 1);
    const uint32_t lien1 = B.Lier(k1, Prof, Professeur, SemainesStructure(1, 10));
    const uint32_t lien2 = B.Lier(k2, Prof2, Professeur, SemainesStructure(1, 10));
    const auto changer = [&](const TypeDomaine& A1, const TypeDomaine& N1, const TypeDomaine& A2,
                             const TypeDomaine& N2) {
        s->MajDomainesTousCoursSurModificationPeriode(Calendrier, A1, N1, A2, N2, false);
    };

    // A substitute on a moved week outside its normal course's weeks stops the change.
    TypeCours sub = B.ModeleCours();
    sub.StatutCours = EnseignementRemplacement;
    const uint32_t substitut = B.Base()->XiCours()->CreerArticle(sub);
    TypeRelationCoursSubstitut rs{};
    B.Base()->XiRelationCoursSubstitut()->RemplirArticleDefaut(rs);
    rs.NumeroCoursNormal = k2;
    rs.NumeroCoursSubstitut = substitut;
    rs.Domaine = SemainesStructure(11, 11);
    const uint32_t relation = B.Base()->XiRelationCoursSubstitut()->CreerArticle(rs);
    Figer();
    EXPECT_THROW(changer(SemainesStructure(1, 10), SemainesStructure(1, 12), SemainesStructure(11, 20),
                         SemainesStructure(13, 20)),
                 EDomaineRefusePourCours);
    EXPECT_EQ(B.Cours(k1).DomainePotentiel, SemainesStructure(1, 10)) << "nothing changed";
    EXPECT_EQ(B.Lien(lien1).DomaineRelation, SemainesStructure(1, 10));
    B.Base()->XiRelationCoursSubstitut()->Supprimer(relation);
    Figer();

    // A course of the whole school year, stored as weeks 1 to 52 once carried over.
    const TypeDomaine annee = B.Base()->ParametresAnnee()->DomaineAnnee() * SemainesStructure(1, 52);
    ASSERT_TRUE(SemainesStructure(1, 20) <= annee);
    const uint32_t k4 = NouveauCours(CoursSimple, annee, CDomaineVide, 0, 1);
    Figer();

    // The boundary moves from week 10 to week 12.
    changer(SemainesStructure(1, 10), SemainesStructure(1, 12), SemainesStructure(11, 20),
            SemainesStructure(13, 20));
    EXPECT_EQ(B.Cours(k4).DomainePotentiel, SemainesStructure(1, 52));
    EXPECT_EQ(B.Cours(k1).DomainePotentiel, SemainesStructure(1, 12));
    EXPECT_EQ(B.Cours(k2).DomainePotentiel, SemainesStructure(1, 20));
    EXPECT_EQ(B.Cours(k3).DomainePotentiel, SemainesStructure(5, 15)) << "holds neither period whole";
    EXPECT_EQ(B.Lien(lien1).DomaineRelation, SemainesStructure(1, 12));
    EXPECT_EQ(B.Service->Verrou, 0);
    EXPECT_TRUE(Recu(1));

    // The same old and new first period: nothing, whatever the second.
    changer(SemainesStructure(1, 12), SemainesStructure(1, 12), SemainesStructure(13, 20),
            SemainesStructure(1, 20));
    EXPECT_EQ(B.Cours(k2).DomainePotentiel, SemainesStructure(1, 20));
    EXPECT_EQ(B.Cours(k1).DomainePotentiel, SemainesStructure(1, 12));

    // The first period emptied into the second: its own courses deleted, a link on it only
    // deleted, the courses of both periods keeping their weeks.
    changer(SemainesStructure(1, 12), CDomaineVide, SemainesStructure(13, 20), SemainesStructure(1, 20));
    EXPECT_FALSE(B.Service->CoursExiste(k1));
    EXPECT_EQ(B.Cours(k2).DomainePotentiel, SemainesStructure(1, 20));
    EXPECT_FALSE(B.Base()->XiRelationCoursRessource()->Existe(lien2));
    EXPECT_EQ(B.Service->Verrou, 0);
    EXPECT_TRUE(Recu(2));
}

TEST_F(CoursDirectStructureServeur, APeriodChangeKeepsTheLunchOccupationInStep) {
    // Lunch at the second place of the day; a class's course placed there on the first period.
    TBaseXiBrv* b = B.Base();
    ASSERT_GE(b->ParametresGrille()->PlacesParJour(), 2u);
    TypeDemiPension dp = b->ParametresGrille()->DemiPension();
    dp.FActivation = dp.FActivationRepartition = true;
    dp.FDebutDemiPension = 1;
    dp.FFinDemiPension = 2;
    dp.FServices[0].FDebutService = 1;
    dp.FServices[0].FFinService = 2;
    dp.FServices[0].FServiceActif = true;
    b->ParametresGrille()->ChargerDemiPension(dp);
    TypeClasse k{};
    b->XiClasse()->RemplirArticleDefaut(k);
    k.Nom = u"6A";
    k.Ident = b->XiClasse()->ProchainIdent();
    const uint32_t classe = b->XiClasse()->CreerArticleSansControle(k);
    const uint32_t cours = NouveauCours(CoursSimple, SemainesStructure(1, 10), SemainesStructure(1, 10), 1, 1);
    B.Lier(cours, classe, Classe, SemainesStructure(1, 10));
    TRequetesCacheOccupation* cache = b->RequetesCacheOccupation();
    cache->Initialiser(CDomainePlein);
    TypeGenreRessourceEtNumero r;
    r.Init(Classe, classe);
    ASSERT_EQ(cache->SemainesOccupees(1, r, cache->DomaineAJour()), SemainesStructure(1, 10));
    ComPtr<IServiceCoursDirect> s = Connecter();

    s->MajDomainesTousCoursSurModificationPeriode(Calendrier, SemainesStructure(1, 10), SemainesStructure(1, 12),
                                                  SemainesStructure(11, 20), SemainesStructure(13, 20), false);
    ASSERT_EQ(B.Cours(cours).DomaineCours, SemainesStructure(1, 12));
    EXPECT_EQ(cache->SemainesOccupees(1, r, cache->DomaineAJour()), SemainesStructure(1, 12));
}

TEST_F(CoursDirectStructureServeur, FathersBecomeSimpleCoursesAtTheirPlace) {
    B.Lier(Pere, Prof, Professeur, CDomainePlein);
    B.Lier(Pere, Prof2, Professeur, CDomainePlein);
    // The first session's room: kept as that teacher's room in the simple course.
    B.Lier(Pere, UneSalle, Salle, CDomainePlein);
    B.Lier(Fils1, UneSalle, Salle, CDomainePlein);
    // Two sessions at the same time with one teacher, and a father held at a place its
    // teacher already teaches at (the simple course's place 0).
    const uint32_t meles = NouveauCours(CoursPere, CDomainePlein, CDomainePlein, 30, 1);
    NouveauFils(meles, 0, Prof);
    NouveauFils(meles, 0, Prof);
    const uint32_t gene = NouveauCours(CoursPere, SemainesStructure(1, 30), SemainesStructure(1, 30), 0, 1);
    B.Lier(gene, Prof, Professeur, SemainesStructure(1, 30));
    const uint32_t seanceGenee = NouveauFils(gene, 0, Prof);
    ComPtr<IServiceCoursDirect> s = Connecter();
    const size_t avant = NombreCours();

    const uint32_t peres[] = {Pere, Simple, 999999, meles, gene};
    const TypeRefusMultiple r = s->CoursPeresEnSimples(peres, false);
    TypeRefus codes = EnsembleRefusDeRefusMultiple(r);
    EXPECT_EQ(codes, (TypeRefus{CODE_REFUS_COURS_INEXISTANT, CODE_REFUS_COURS_NON_PERE,
                                CODE_REFUS_SUPERPOSITION_MEME_COURS, CODE_REFUS_SUPERPOSITION}))
        << ToUtf8(CodesRefusEnChaine(codes));
    const TypeCours pere = B.Cours(Pere);
    EXPECT_EQ(pere.Parente, CoursSimple);
    EXPECT_EQ(pere.Etat, Pose);
    EXPECT_EQ(pere.Place, 10u);
    EXPECT_EQ(pere.ModeRepartition, TypeModeRepartition::Aucun);
    EXPECT_FALSE(B.Service->CoursExiste(Fils1));
    EXPECT_FALSE(B.Service->CoursExiste(Fils2));
    EXPECT_EQ(Liens(Pere).size(), 3u) << "the father keeps its resources";
    EXPECT_GE(B.Saisies->Nombre(IServiceSaisiePrecision::kNumero_CreerSurModele), 1u)
        << "the room-by-teacher precision written";
    EXPECT_EQ(NombreCours(), avant - 2) << "the simulated copy leaves nothing";
    EXPECT_EQ(Fils(meles).size(), 2u);
    EXPECT_EQ(B.Cours(gene).Parente, CoursPere);
    EXPECT_EQ(B.Service->Verrou, 0);
    EXPECT_TRUE(Recu(1)) << "one commit, none for the simulation";

    // Allowed to unplace: the father in the way becomes a simple course off the grid.
    EXPECT_TRUE(s->CoursPeresEnSimples(std::span<const uint32_t>(&gene, 1), true).empty());
    EXPECT_EQ(B.Cours(gene).Parente, CoursSimple);
    EXPECT_EQ(B.Cours(gene).Etat, APoser);
    EXPECT_EQ(B.Cours(gene).Place, PasPlace());
    EXPECT_FALSE(B.Service->CoursExiste(seanceGenee));
    EXPECT_TRUE(Recu(2));
}

TEST_F(CoursDirectStructureServeur, APermutedCopyMovesEachClassOneSessionOn) {
    // A father of three one-place sessions, a teacher and a class each.
    const uint32_t pere = NouveauCours(CoursPere, CDomainePlein, CDomainePlein, 40, 1);
    std::vector<uint32_t> profs, classes;
    for (const char16_t* nom : {u"A", u"B", u"C"}) {
        profs.push_back(B.NouveauProfesseur(nom));
        TypeClasse c{};
        B.Base()->XiClasse()->RemplirArticleDefaut(c);
        c.Nom = String(u"6") + nom;
        c.Ident = B.Base()->XiClasse()->ProchainIdent();
        classes.push_back(B.Base()->XiClasse()->CreerArticleSansControle(c));
        B.Lier(pere, profs.back(), Professeur, CDomainePlein);
        const uint32_t f = NouveauFils(pere, 0, profs.back());
        B.Lier(f, classes.back(), Classe, CDomainePlein);
    }
    ComPtr<IServiceCoursDirect> s = Connecter();
    // The class of each teacher's session in a course, in teacher order.
    const auto classesParProf = [&](uint32_t ACours) {
        std::vector<uint32_t> r(profs.size());
        for (uint32_t f : Fils(ACours)) {
            uint32_t prof = 0, classe = 0;
            for (const TypeRelationCoursRessource& l : Liens(f))
                (l.GenreRessource == Professeur ? prof : classe) = l.NumeroRessource;
            for (size_t i = 0; i < profs.size(); ++i)
                if (profs[i] == prof) r[i] = classe;
        }
        return r;
    };

    const TCardinalDynArray r = s->DupliquerPermuter(pere, B.Cours(pere).DomainePotentiel);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], pere);
    EXPECT_EQ(classesParProf(pere), classes);
    EXPECT_EQ(classesParProf(r[1]), (std::vector<uint32_t>{classes[2], classes[0], classes[1]}));
    EXPECT_EQ(classesParProf(r[2]), (std::vector<uint32_t>{classes[1], classes[2], classes[0]}));
    EXPECT_EQ(B.Service->Verrou, 0);
    EXPECT_TRUE(Recu(1));

    const size_t avant = NombreCours();
    EXPECT_THROW(s->DupliquerPermuter(pere, SemainesStructure(1, 10)), EOperationNonApplicable)
        << "partial weeks";
    EXPECT_THROW(s->DupliquerPermuter(Simple, B.Cours(Simple).DomainePotentiel), EOperationNonApplicable);
    EXPECT_EQ(NombreCours(), avant);
}
