// Replacing a resource by another in a list of courses through the data server: each course
// changes on its own (a refused course keeps none of its changes, the others keep theirs), the
// refusals come back counted per code, the whole call is one commit the other client receives
// and the journal replays; bad calls come back decoded with the base unchanged.

#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/courses/ServicesCours.h"
#include "services/courses/ServiceCoursDirect.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/courses/tests/SubstitutRemplacementEssai.h"
#include "services/structure/tests/GroupesEssai.h"
#include "services/structure/ServiceGestionGAEV.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/mirrors/TableBrv_RelationCoursServiceGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace essai_serveur;

class RemplacementRessourcesCoursServeur : public essai_services::TServeurBaseEssai<TBaseCoursEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        Substituts = new TSubstitutRemplacementEssai(B.Liste.get());
        RecenserEssai<IServiceSubstitut>(B.Liste.get(), Substituts);
        // Two calendars: one open all year, one whose first period is closed.
        Ouvert = NouveauCalendrier(u"Annuel", 1, {{1, 52, false}});
        Clos = NouveauCalendrier(u"Semestres", 2, {{1, 5, true}, {6, 52, false}});
        Dupont = B.NouveauProfesseur(u"Dupont");
        Martin = B.NouveauProfesseur(u"Martin");
    }
    struct TPeriodeEssai {
        uint32_t Debut, Fin;
        bool Cloturee;
    };
    uint32_t NouveauCalendrier(const String& ANom, uint32_t ARang, std::initializer_list<TPeriodeEssai> APeriodes) {
        TBaseXiBrv* b = B.Base();
        TypeCalendrier calendrier{};
        b->XiCalendrier()->RemplirArticleDefaut(calendrier);
        calendrier.Libelle = ANom;
        calendrier.Rang = ARang;
        const uint32_t n = b->XiCalendrier()->CreerArticle(calendrier);
        for (const TPeriodeEssai& p : APeriodes) {
            TypePeriodeCalendrier periode{};
            b->XiPeriodeCalendrier()->RemplirArticleDefaut(periode);
            periode.Libelle = ANom + UIntToStr(p.Debut);
            periode.Abreviation = periode.Libelle;
            periode.DomainePeriode = TBaseCoursEssai::Semaines(p.Debut, p.Fin);
            periode.EstCloturee = p.Cloturee;
            const uint32_t numero = b->XiPeriodeCalendrier()->CreerArticle(periode);
            TypeRelationAlternancePeriodeCalendrierCalendrier r{};
            b->XiRelationAlternancePeriodeCalendrierCalendrier()->RemplirArticleDefaut(r);
            r.NumeroAlternance = b->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
            r.NumeroPeriodeCalendrier = numero;
            r.NumeroCalendrier = n;
            b->XiRelationAlternancePeriodeCalendrierCalendrier()->CreerArticle(r);
        }
        return n;
    }
    // A placed course of every week at its own place, on the calendar, with the teacher.
    uint32_t CoursDuProf(uint32_t AProf, uint32_t APlace, uint32_t ACalendrier,
                         TypeStatutCours AStatut = EnseignementNormal) {
        const uint32_t n = B.NouveauCoursPlace(CDomainePlein, AStatut);
        TypeCours c = B.Cours(n);
        c.Place = APlace;
        c.NumeroCalendrier = ACalendrier;
        B.Base()->XiCours()->ModifierArticle(n, c);
        B.Lier(n, AProf, Professeur, CDomainePlein);
        return n;
    }
    TypeDomaine SemainesDu(uint32_t ACours, uint32_t AProf) const {
        TXiRelationCoursRessource* liens = B.Base()->XiRelationCoursRessource();
        TypeDomaine d;
        for (uint32_t l : liens->NumerosRelationsDuCoursEtDeLaRessource(ACours, Professeur, AProf))
            d = d + B.Lien(l).DomaineRelation;
        return d;
    }

    TSubstitutRemplacementEssai* Substituts = nullptr;
    uint32_t Ouvert = 0, Clos = 0, Dupont = 0, Martin = 0;
};

} // namespace

TEST_F(RemplacementRessourcesCoursServeur, ATeacherIsReplacedInThreeCoursesButTheOneWithAClosedWeek) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    const uint32_t premier = CoursDuProf(Dupont, 0, Ouvert);
    const uint32_t clos = CoursDuProf(Dupont, 1, Clos);
    const uint32_t dernier = CoursDuProf(Dupont, 2, Ouvert);
    // A substitute course elsewhere, off the grid: the base holds substitutes to make room among.
    const uint32_t substitut = B.NouveauCoursPlace(CDomainePlein, EnseignementRemplacement);
    TypeCours sub = B.Cours(substitut);
    sub.Etat = APoser;
    sub.Place = B.Base()->ParametresGrille()->PlacesParSemaine();
    sub.DomaineCours = CDomaineVide;
    B.Base()->XiCours()->ModifierArticle(substitut, sub);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    const uint32_t liste[] = {premier, clos, dernier};
    const TypeRefusMultiple refus = Distant<IServiceRessourceCoursDirect>(auteur)->ModifierRessources(
        liste, Professeur, {Dupont}, {Martin}, TypeDomaineHebdomadaire(CDomainePlein), {});
    ASSERT_EQ(refus.size(), 1u);
    EXPECT_EQ(refus[0].CodeRefus, CODE_REFUS_COURS_CLOTURE);
    EXPECT_EQ(refus[0].NombreRefus, 1);
    for (uint32_t c : {premier, dernier}) {
        EXPECT_TRUE(SemainesDu(c, Dupont).EstVide());
        EXPECT_EQ(SemainesDu(c, Martin), CDomainePlein);
    }
    EXPECT_EQ(SemainesDu(clos, Dupont), CDomainePlein) << "the refused course keeps its teacher";
    EXPECT_TRUE(SemainesDu(clos, Martin).EstVide());
    EXPECT_EQ(Substituts->Verrouillages, 1);
    EXPECT_EQ(Substituts->Deverrouillages, 1);
    EXPECT_EQ(Substituts->PlacesFaites,
              (std::vector<TSubstitutRemplacementEssai::TPlaceFaite>{{Martin, premier}, {Martin, dernier}}));
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_FALSE(B.Base()->EnTransaction());

    const std::string copie = B.Dossier.Chemin + "/copie.tlx";
    std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
    TCoupleBrvEssai relue;
    relue.Lire(FromUtf8(copie));
    TXiRelationCoursRessource* liens = relue.BaseXi->XiRelationCoursRessource();
    TXiRelationCoursRessource* ici = B.Base()->XiRelationCoursRessource();
    for (uint32_t c : {premier, dernier})
        for (uint32_t l : ici->NumerosRelationsDuCoursEtDeLaRessource(c, Professeur, Martin)) {
            const uint32_t n = liens->NumeroDeIdent(ici->IdentDeNumero(l));
            ASSERT_NE(n, 0u) << "replayed";
            EXPECT_EQ(liens->GetArticleExistant(n)->Contenu().DomaineRelation, CDomainePlein);
        }
    EXPECT_EQ(liens->NombreArticles(), ici->NombreArticles());
}

// Per course: what a course already holds, and a refused course among changed ones.
TEST_F(RemplacementRessourcesCoursServeur, EachCourseChangesWholeOrNotAtAll) {
    ComPtr<IServiceRessourceCoursDirect> service;
    GetServiceDeListe(B.Liste.get(), service);
    const TypeDomaineHebdomadaire annee(CDomainePlein);
    struct Cas {
        const char* Libelle;
        std::vector<uint32_t> Remplacees, Remplacantes;
        bool DejaMartin; // the course holds Martin already
        TypeCodeRefus Attendu;
    };
    const Cas cas[] = {
        {"the replacing teacher already in the course on every week", {Dupont}, {Martin}, true,
         CODE_REFUS_SUPERPOSITION_MEME_COURS},
        {"an added teacher the course already holds", {}, {Dupont}, false, CODE_REFUS_SUPERPOSITION_MEME_COURS},
    };
    uint32_t place = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t change = CoursDuProf(Dupont, place++, Ouvert);
        const uint32_t refuse = CoursDuProf(Dupont, place++, Ouvert);
        if (c.DejaMartin) B.Lier(refuse, Martin, Professeur, CDomainePlein);
        const uint32_t liste[] = {change, refuse};
        const TypeRefusMultiple refus = service->ModifierRessources(liste, Professeur, c.Remplacees, c.Remplacantes,
                                                                    annee, {});
        ASSERT_EQ(refus.size(), 1u);
        EXPECT_EQ(refus[0].CodeRefus, c.Attendu);
        EXPECT_EQ(SemainesDu(refuse, Dupont), CDomainePlein) << "none of its changes kept";
        EXPECT_EQ(B.Base()->XiRelationCoursRessource()->NumerosRelationsDuCoursParGenre(refuse, Professeur).size(),
                  c.DejaMartin ? 2u : 1u);
        if (!c.Remplacees.empty()) {
            EXPECT_TRUE(SemainesDu(change, Dupont).EstVide()) << "the course before keeps its change";
            EXPECT_EQ(SemainesDu(change, Martin), CDomainePlein);
        }
    }
    // Nothing to replace nor to add: nothing asked of anyone.
    const uint32_t seul[] = {CoursDuProf(Dupont, place++, Ouvert)};
    EXPECT_TRUE(service->ModifierRessources(seul, Professeur, {}, {}, annee, {}).empty());
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(RemplacementRessourcesCoursServeur, RefusalsComeBackDecodedAndChangeNothing) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    const uint32_t normal = CoursDuProf(Dupont, 0, Ouvert);
    const uint32_t substitut = CoursDuProf(Dupont, 1, Ouvert, EnseignementRemplacement);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    ComPtr<IServiceRessourceCoursDirect> service = Distant<IServiceRessourceCoursDirect>(auteur);
    ComPtr<IServiceRessourceCoursDirect> brut = Distant<IServiceRessourceCoursDirect>(auteur, true);
    const TypeDomaineHebdomadaire annee(CDomainePlein);
    const uint32_t identCours = B.Base()->XiCours()->IdentDeNumero(normal);
    const uint32_t identMartin = B.Base()->XiProfesseur()->IdentDeNumero(Martin);

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Attendu = nullptr;
    };
    const Cas cas[] = {
        {"a substitute course after a normal one", [&] {
             const uint32_t liste[] = {normal, substitut};
             service->ModifierRessources(liste, Professeur, {Dupont}, {Martin}, annee, {});
         },
         u"Modif ressource de substitut via service normal"},
        {"resource genre 5", [&] {
             const uint32_t liste[] = {identCours};
             brut->ModifierRessources(liste, TypeGenreRessource(5), {identMartin}, {identMartin}, annee, {});
         }},
        {"an unknown replacing teacher", [&] {
             const uint32_t liste[] = {identCours};
             brut->ModifierRessources(liste, Professeur, {identMartin}, {999999}, annee, {});
         }},
        {"an unknown course", [&] {
             const uint32_t liste[] = {999999};
             brut->ModifierRessources(liste, Professeur, {identMartin}, {identMartin}, annee, {});
         }},
        {"a consulting user", [&] {
             const uint32_t liste[] = {normal};
             Distant<IServiceRessourceCoursDirect>(lecteur)->ModifierRessources(liste, Professeur, {Dupont}, {Martin},
                                                                               annee, {});
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (c.Attendu) {
            EXPECT_NE(message.find(c.Attendu), String::npos) << ToUtf8(message);
        }
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(SemainesDu(normal, Dupont), CDomainePlein);
    EXPECT_TRUE(B.Base()->XiRelationCoursRessource()->NumerosRelationsDeLaRessource(Martin, Professeur).empty());
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// Room is made only on the weeks the course takes place; with the option, a class given to a
// course brings the calendar it prefers when the course lies on its periods.
TEST_F(RemplacementRessourcesCoursServeur, CancelledWeeksMakeNoRoomAndAClassBringsItsPreferredCalendar) {
    B.Remplacer<IServiceRelationCoursEtiquette>();
    TServiceInvocable::Creer<TServiceCoursDirect>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServiceGestionGAEV>(B.Liste.get(), B.Base());
    TBaseXiBrv* b = B.Base();
    const uint32_t substitut = B.NouveauCoursPlace(CDomaineVide, EnseignementRemplacement);
    TypeCours sub = B.Cours(substitut);
    sub.Etat = APoser;
    sub.Place = b->ParametresGrille()->PlacesParSemaine();
    b->XiCours()->ModifierArticle(substitut, sub);
    const uint32_t annule = CoursDuProf(Dupont, 0, Ouvert);
    TypeAnnulationCours a{};
    b->XiAnnulationCours()->RemplirArticleDefaut(a);
    a.NumeroCours = annule;
    a.GenreCauseAnnulation = cacManuelle;
    a.DomaineAnnulation = TBaseCoursEssai::Semaines(3, 4);
    b->XiAnnulationCours()->CreerArticle(a);
    ComPtr<IServiceRessourceCoursDirect> service;
    GetServiceDeListe(B.Liste.get(), service);
    const TypeDomaineHebdomadaire annee(CDomainePlein);
    const uint32_t liste[] = {annule};
    EXPECT_TRUE(service->ModifierRessources(liste, Professeur, {Dupont}, {Martin}, annee, {}).empty());
    ASSERT_EQ(Substituts->SemainesFaites.size(), 1u);
    EXPECT_EQ(Substituts->SemainesFaites[0], CDomainePlein - TBaseCoursEssai::Semaines(3, 4));

    const uint32_t trimestres = NouveauCalendrier(u"Trimestres", 3, {{1, 20, false}, {21, 52, false}});
    TypeClasse classe{};
    b->XiClasse()->RemplirArticleDefaut(classe);
    classe.Nom = u"4A";
    classe.NumeroCalendrierPreferentiel = trimestres;
    TypeContraintesClasse contraintes;
    b->XiContraintesClasse()->InitialiserArticle(&contraintes);
    classe.NumeroContraintes = b->XiContraintesClasse()->CreerArticle(contraintes);
    const uint32_t quatriemeA = b->XiClasse()->CreerArticle(classe);
    struct Cas {
        const char* Libelle;
        TypeOptionsModifRessource Options;
        uint32_t Attendu; // the course's calendar after
    };
    const Cas cas[] = {
        {"without the option", {}, Ouvert},
        {"with the option", TypeOptionsModifRessource{cAffecteCalendrierPreferentiel}, trimestres},
    };
    uint32_t place = 1;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t cours[] = {CoursDuProf(Dupont, place++, Ouvert)};
        const TypeRefusMultiple refus =
            service->ModifierRessources(cours, Classe, {}, {quatriemeA}, annee, c.Options);
        EXPECT_TRUE(refus.empty()) << (refus.empty() ? 0 : int(refus[0].CodeRefus));
        EXPECT_NE(b->XiRelationCoursRessource()->ChercherRelation(cours[0], Classe, quatriemeA), 0u);
        EXPECT_EQ(B.Cours(cours[0]).NumeroCalendrier, c.Attendu);
    }
    EXPECT_FALSE(b->EnTransaction());
}

// A teacher added to a father course teaches in a child course of his own, made through the
// course service over the father's place; the call is one commit the other client receives.
TEST_F(RemplacementRessourcesCoursServeur, ATeacherAddedToAFatherGetsAChildOfHisOwn) {
    B.Remplacer<IServiceRelationCoursEtiquette>();
    ComPtr<IServiceCoursDirect> direct(
        TServiceInvocable::Creer<TServiceCoursDirect>(B.Liste.get(), B.Base()));
    TBaseXiBrv* b = B.Base();
    const uint32_t pere = CoursDuProf(Dupont, 0, Ouvert);
    const uint32_t premier = direct->CreerFils(pere, SemaineAB, 0, 0, 0, 0, 0);
    ASSERT_NE(premier, 0u);
    ASSERT_EQ(B.Cours(pere).Parente, CoursPere);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    const uint32_t liste[] = {pere};
    const TypeRefusMultiple refus = Distant<IServiceRessourceCoursDirect>(auteur)->ModifierRessources(
        liste, Professeur, {}, {Martin}, TypeDomaineHebdomadaire(CDomainePlein), {});
    EXPECT_TRUE(refus.empty()) << (refus.empty() ? 0 : int(refus[0].CodeRefus));
    EXPECT_EQ(SemainesDu(pere, Martin), CDomainePlein);
    const std::vector<uint32_t> fils = b->XiCours()->NumerosCoursFils(pere);
    ASSERT_EQ(fils.size(), 2u);
    const uint32_t nouveau = fils[0] == premier ? fils[1] : fils[0];
    EXPECT_EQ(SemainesDu(nouveau, Martin), CDomainePlein);
    EXPECT_TRUE(SemainesDu(premier, Martin).EstVide());
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_FALSE(b->EnTransaction());

    const std::string copie = B.Dossier.Chemin + "/copie.tlx";
    std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
    TCoupleBrvEssai relue;
    relue.Lire(FromUtf8(copie));
    const uint32_t n = relue.BaseXi->XiCours()->NumeroDeIdent(b->XiCours()->IdentDeNumero(nouveau));
    ASSERT_NE(n, 0u) << "the child replayed";
    EXPECT_EQ(relue.BaseXi->XiCours()->GetArticleExistant(n)->Contenu().Parente, CoursFils);
    EXPECT_EQ(relue.BaseXi->XiRelationCoursRessource()->NombreArticles(),
              b->XiRelationCoursRessource()->NombreArticles());
}

// The teacher who becomes a simple course's only teacher carries the name of the course's
// administration group; beside another teacher he carries none.
TEST_F(RemplacementRessourcesCoursServeur, TheOnlyTeacherCarriesTheAdministrationGroupsName) {
    TBaseXiBrv* b = B.Base();
    const uint32_t etablissement = b->XiEtablissementBase()->NumeroEtablissementPrincipal();
    TypeGroupeGEP g{};
    b->XiGroupeGEP()->RemplirArticleDefaut(g);
    g.Nom = u"3A-G1";
    g.NumeroEtablissementBase = etablissement;
    const uint32_t groupe = b->XiGroupeGEP()->CreerArticle(g);
    TypeMatiereGEP m{};
    b->XiMatiereGEP()->RemplirArticleDefaut(m);
    m.Code = m.Matricule = u"MATH";
    const uint32_t matiere = b->XiMatiereGEP()->CreerArticle(m);
    TypeModaliteGEP mo{};
    b->XiModaliteGEP()->RemplirArticleDefaut(mo);
    mo.Code = u"CG";
    const uint32_t modalite = b->XiModaliteGEP()->CreerArticle(mo);
    TypeServiceGEP sg{};
    b->XiServiceGEP()->RemplirArticleDefaut(sg);
    sg.Matricule = u"S1";
    sg.NumeroMatiere = matiere;
    sg.NumeroModalite = modalite;
    sg.NumeroGroupe = groupe;
    DefinirServiceGEPEstGroupe(sg, true);
    sg.NumeroEtablissement = etablissement;
    const uint32_t serviceGEP = b->XiServiceGEP()->CreerArticle(sg);
    const uint32_t durand = B.NouveauProfesseur(u"Durand");
    ComPtr<IServiceRessourceCoursDirect> service;
    GetServiceDeListe(B.Liste.get(), service);
    struct Cas {
        const char* Libelle;
        bool AvecDurand;
        const char16_t* Attendu;
    };
    const Cas cas[] = {{"the only teacher", false, u"3A-G1"}, {"beside another teacher", true, u""}};
    uint32_t place = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t cours = CoursDuProf(Dupont, place++, Ouvert);
        if (c.AvecDurand) B.Lier(cours, durand, Professeur, CDomainePlein);
        TypeRelationCoursServiceGEP r{0, cours, serviceGEP};
        b->XiRelationCoursServiceGEP()->CreerArticle(r);
        const uint32_t liste[] = {cours};
        EXPECT_TRUE(service
                        ->ModifierRessources(liste, Professeur, {Dupont}, {Martin},
                                             TypeDomaineHebdomadaire(CDomainePlein), {})
                        .empty());
        const uint32_t lien = b->XiRelationCoursRessource()->ChercherRelation(cours, Professeur, Martin);
        ASSERT_NE(lien, 0u);
        EXPECT_EQ(B.Lien(lien).NomGroupe, String(c.Attendu));
    }
}

// The replacing teacher is studied alone at the course's place: a course already meeting
// another one through its room still takes a free teacher, a busy teacher is refused.
TEST_F(RemplacementRessourcesCoursServeur, OnlyWhatTheReplacingTeacherMeetsStandsInTheWay) {
    ComPtr<IServiceRessourceCoursDirect> service;
    GetServiceDeListe(B.Liste.get(), service);
    const uint32_t salle = B.NouvelleSalle(u"S1", 9101);
    struct Cas {
        const char* Libelle;
        bool MartinOccupe; // Martin teaches elsewhere at the same place
        TypeRefus Attendu;
    };
    const Cas cas[] = {
        {"a free teacher into a course whose room is double-booked", false, {}},
        {"a teacher busy at that place", true, {CODE_REFUS_SUPERPOSITION}},
    };
    uint32_t place = 2;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t cours = CoursDuProf(Dupont, place, Ouvert);
        B.Lier(cours, salle, Salle, CDomainePlein);
        B.Lier(CoursDuProf(B.NouveauProfesseur(u"Autre" + UIntToStr(place)), place, Ouvert), salle, Salle, CDomainePlein);
        if (c.MartinOccupe) CoursDuProf(Martin, place, Ouvert);
        const size_t cours0 = B.Base()->XiCours()->NombreArticles();
        const uint32_t liste[] = {cours};
        const TypeRefusMultiple refus = service->ModifierRessources(liste, Professeur, {Dupont}, {Martin},
                                                                    TypeDomaineHebdomadaire(CDomainePlein), {});
        const TypeRefus codes = EnsembleRefusDeRefusMultiple(refus);
        EXPECT_EQ(codes, c.Attendu) << ToUtf8(CodesRefusEnChaine(codes));
        EXPECT_EQ(SemainesDu(cours, Martin), c.Attendu.Empty() ? CDomainePlein : CDomaineVide);
        EXPECT_EQ(SemainesDu(cours, Dupont), c.Attendu.Empty() ? CDomaineVide : CDomainePlein);
        EXPECT_EQ(B.Base()->XiCours()->NombreArticles(), cours0) << "the temporary course leaves nothing";
        EXPECT_FALSE(B.Base()->EnTransaction());
        ++place;
    }
}

// A child's siblings at the same hour are pieces of one lesson: a teacher of one of them is
// refused in another; at another hour of the father (sessions) he may teach both.
TEST_F(RemplacementRessourcesCoursServeur, ATeacherOfOneChildIsRefusedInASiblingAtTheSameHourOnly) {
    B.Remplacer<IServiceRelationCoursEtiquette>();
    ComPtr<IServiceCoursDirect> direct(TServiceInvocable::Creer<TServiceCoursDirect>(B.Liste.get(), B.Base()));
    ComPtr<IServiceRessourceCoursDirect> service;
    GetServiceDeListe(B.Liste.get(), service);
    TBaseXiBrv* b = B.Base();
    const uint32_t pere = CoursDuProf(Dupont, 0, Ouvert);
    TypeCours p = B.Cours(pere);
    p.Duree = 2;
    b->XiCours()->ModifierArticle(pere, p);
    const uint32_t premier = direct->CreerFils(pere, SemaineAB, 0, 1, 0, 0, 0);
    ASSERT_NE(premier, 0u);
    B.Lier(premier, Martin, Professeur, CDomainePlein);
    B.Lier(pere, Martin, Professeur, CDomainePlein);
    struct Cas {
        const char* Libelle;
        uint32_t Decalage; // the sibling's place in the father
        TypeRefus Attendu;
    };
    const Cas cas[] = {
        {"a sibling at another hour", 1, {}},
        {"a sibling at the same hour", 0, {CODE_REFUS_SUPERPOSITION_MEME_COURS}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t frere = direct->CreerFils(pere, SemaineAB, c.Decalage, 1, 0, 0, 0);
        ASSERT_NE(frere, 0u);
        const size_t liens = b->XiRelationCoursRessource()->NombreArticles();
        const uint32_t liste[] = {frere};
        const TypeRefus codes = EnsembleRefusDeRefusMultiple(service->ModifierRessources(
            liste, Professeur, {}, {Martin}, TypeDomaineHebdomadaire(CDomainePlein), {}));
        EXPECT_EQ(codes, c.Attendu) << ToUtf8(CodesRefusEnChaine(codes));
        EXPECT_EQ(SemainesDu(frere, Martin), c.Attendu.Empty() ? CDomainePlein : CDomaineVide);
        if (!c.Attendu.Empty()) {
            EXPECT_EQ(b->XiRelationCoursRessource()->NombreArticles(), liens);
        }
        EXPECT_FALSE(b->EnTransaction());
    }
}

// A teacher replaced in a father comes to each of its children the old one taught: children at
// the same hour that shared the old teacher share the new one, while what he meets elsewhere at
// any child's hour refuses the father whole. A child given him directly is still refused beside
// a sibling of the same hour that has him. Each call through a logged-in client; an accepted one
// is one commit the other client receives.
TEST_F(RemplacementRessourcesCoursServeur,
       ATeacherReplacedInAFatherIsSharedByTheChildrenThatSharedTheOldOne) {
    B.Remplacer<IServiceRelationCoursEtiquette>();
    ComPtr<IServiceCoursDirect> direct(
        TServiceInvocable::Creer<TServiceCoursDirect>(B.Liste.get(), B.Base()));
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    TBaseXiBrv* b = B.Base();
    struct Cas {
        const char* Libelle;
        uint32_t Decalage; // the second child's hour in the father
        bool Occupe;       // the new teacher teaches elsewhere at the second child's hour
        bool DansLeFils;   // the first child has him already; the second is given him directly
        TypeRefus Attendu;
    };
    const Cas cas[] = {
        {"children at the same hour, a free teacher", 0, false, false, {}},
        {"children at the same hour, a busy teacher", 0, true, false, {CODE_REFUS_SUPERPOSITION}},
        {"children at two hours, a free teacher", 1, false, false, {}},
        {"children at two hours, busy at the second", 1, true, false, {CODE_REFUS_SUPERPOSITION}},
        {"a child given the teacher its sibling of the same hour has",
         0,
         false,
         true,
         {CODE_REFUS_SUPERPOSITION_MEME_COURS}},
    };
    uint32_t place = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t ancien = B.NouveauProfesseur(u"Ancien" + UIntToStr(place));
        const uint32_t nouveau = B.NouveauProfesseur(u"Nouveau" + UIntToStr(place));
        const uint32_t pere = CoursDuProf(ancien, place, Ouvert);
        TypeCours p = B.Cours(pere);
        p.Duree = 2;
        b->XiCours()->ModifierArticle(pere, p);
        const uint32_t premier = direct->CreerFils(pere, SemaineAB, 0, 1, 0, 0, 0);
        const uint32_t second = direct->CreerFils(pere, SemaineAB, c.Decalage, 1, 0, 0, 0);
        ASSERT_NE(premier, 0u);
        ASSERT_NE(second, 0u);
        B.Lier(premier, ancien, Professeur, CDomainePlein);
        B.Lier(second, ancien, Professeur, CDomainePlein);
        if (c.Occupe) CoursDuProf(nouveau, place + c.Decalage, Ouvert);
        if (c.DansLeFils) {
            B.Lier(premier, nouveau, Professeur, CDomainePlein);
            B.Lier(pere, nouveau, Professeur, CDomainePlein);
        }
        place += 3;
        essaitcp::Traiter(20);
        const size_t vues = Notifications(autre);
        const size_t cours = b->XiCours()->NombreArticles(),
                     liens = b->XiRelationCoursRessource()->NombreArticles();

        const uint32_t liste[] = {c.DansLeFils ? second : pere};
        const TypeRefus codes =
            EnsembleRefusDeRefusMultiple(Distant<IServiceRessourceCoursDirect>(auteur)->ModifierRessources(
                liste, Professeur, {ancien}, {nouveau}, TypeDomaineHebdomadaire(CDomainePlein), {}));
        EXPECT_EQ(codes, c.Attendu) << ToUtf8(CodesRefusEnChaine(codes));
        const bool change = c.Attendu.Empty();
        for (uint32_t fils : {premier, second}) {
            EXPECT_EQ(SemainesDu(fils, nouveau),
                      change || (c.DansLeFils && fils == premier) ? CDomainePlein : CDomaineVide);
            EXPECT_EQ(SemainesDu(fils, ancien), change ? CDomaineVide : CDomainePlein);
        }
        EXPECT_EQ(b->XiCours()->NombreArticles(), cours) << "no temporary course left";
        if (change) {
            EXPECT_EQ(SemainesDu(pere, nouveau), CDomainePlein);
            ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
        } else {
            EXPECT_EQ(b->XiRelationCoursRessource()->NombreArticles(), liens);
        }
        EXPECT_FALSE(b->EnTransaction());
    }
}

// A teacher given to a child reaches its father: a father without him takes him; a teacher who
// can teach several courses at once is held by the father once per child at the same hour that
// has him.
TEST_F(RemplacementRessourcesCoursServeur, AChildsTeacherReachesItsFatherOncePerChildAtTheSameHour) {
    B.Remplacer<IServiceRelationCoursEtiquette>();
    ComPtr<IServiceCoursDirect> direct(TServiceInvocable::Creer<TServiceCoursDirect>(B.Liste.get(), B.Base()));
    ComPtr<IServiceRessourceCoursDirect> service;
    GetServiceDeListe(B.Liste.get(), service);
    TBaseXiBrv* b = B.Base();
    struct Cas {
        const char* Libelle;
        int32_t Occurrences;
        bool DansLePereEtLeFrere; // the father and the sibling at the same hour have him already
        size_t LiensDuPere;
    };
    const Cas cas[] = {
        {"a father without him", 1, false, 1},
        {"a sibling with him, one course at a time", 1, true, 1},
        {"a sibling with him, several courses at once", 3, true, 2},
    };
    uint32_t place = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t pere = CoursDuProf(Dupont, place, Ouvert);
        const uint32_t premier = direct->CreerFils(pere, SemaineAB, 0, 1, 0, 0, 0);
        const uint32_t second = direct->CreerFils(pere, SemaineAB, 0, 1, 0, 0, 0);
        ASSERT_NE(premier, 0u);
        ASSERT_NE(second, 0u);
        const uint32_t prof = B.NouveauProfesseur(u"Prof" + UIntToStr(place));
        TypeProfesseur p;
        b->XiProfesseur()->LireArticle(prof, p);
        p.NombreDOccurences = c.Occurrences;
        b->XiProfesseur()->ModifierArticle(prof, p);
        if (c.DansLePereEtLeFrere) {
            B.Lier(pere, prof, Professeur, CDomainePlein);
            B.Lier(premier, prof, Professeur, CDomainePlein);
        }
        place += 2;
        const uint32_t liste[] = {second};
        const TypeRefus codes = EnsembleRefusDeRefusMultiple(
            service->ModifierRessources(liste, Professeur, {}, {prof}, TypeDomaineHebdomadaire(CDomainePlein), {}));
        const bool accepte = c.Occurrences > 1 || !c.DansLePereEtLeFrere;
        EXPECT_EQ(codes.Empty(), accepte) << ToUtf8(CodesRefusEnChaine(codes));
        EXPECT_EQ(SemainesDu(second, prof), accepte ? CDomainePlein : CDomaineVide);
        EXPECT_EQ(b->XiRelationCoursRessource()->NumerosRelationsDuCoursEtDeLaRessource(pere, Professeur, prof).size(),
                  c.LiensDuPere);
        EXPECT_EQ(SemainesDu(pere, prof), CDomainePlein);
        EXPECT_FALSE(b->EnTransaction());
    }
}

namespace {

class RemplacementGroupesServeur : public essai_services::TServeurBaseEssai<TBaseGroupesEssai> {};

} // namespace

// A group given to a child course brings its classes and class parts into the child as resources
// of their own, and so to the father, which takes them (not the group) on the same weeks.
TEST_F(RemplacementGroupesServeur, AGroupGivenToAChildBringsItsClassesToTheFather) {
    B.Remplacer<IServiceRelationCoursEtiquette>();
    RecenserEssai<IServiceSubstitut>(B.Liste.get(), new TSubstitutRemplacementEssai(B.Liste.get()));
    ComPtr<IServiceCoursDirect> direct(TServiceInvocable::Creer<TServiceCoursDirect>(B.Liste.get(), B.Base()));
    TBaseXiBrv* b = B.Base();
    const uint32_t classe = B.NouvelleClasse(u"4A");
    const uint32_t partie = B.NouvellePartie(B.NouvellePartition(classe, u"Langues"), u"Anglais");
    const uint32_t groupe = B.NouveauGroupe(u"4A Anglais");
    B.Composer(groupe, classe, Classe);
    const uint32_t autre = B.NouveauGroupe(u"Anglais seul");
    B.Composer(autre, partie, PartieDivision);
    struct Cas {
        const char* Libelle;
        uint32_t Groupe;
        TypeGenreRessource Genre;
        uint32_t Composante;
    };
    const Cas cas[] = {{"a group of a class", groupe, Classe, classe},
                       {"a group of a class part", autre, PartieDivision, partie}};
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ComPtr<IServiceRessourceCoursDirect> service = Distant<IServiceRessourceCoursDirect>(auteur);
    uint32_t place = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t pere = B.NouveauCoursPlace(CDomainePlein);
        TypeCours p = B.Cours(pere);
        p.Place = place++;
        b->XiCours()->ModifierArticle(pere, p);
        B.Lier(pere, B.NouveauProfesseur(u"Prof" + UIntToStr(place)), Professeur, CDomainePlein);
        const uint32_t fils = direct->CreerFils(pere, SemaineAB, 0, 1, 0, 0, 0);
        ASSERT_NE(fils, 0u);
        const uint32_t liste[] = {fils};
        const TypeRefus codes = EnsembleRefusDeRefusMultiple(
            service->ModifierRessources(liste, Groupe, {}, {c.Groupe}, TypeDomaineHebdomadaire(CDomainePlein), {}));
        EXPECT_TRUE(codes.Empty()) << ToUtf8(CodesRefusEnChaine(codes));
        TXiRelationCoursRessource* liens = b->XiRelationCoursRessource();
        EXPECT_NE(liens->ChercherRelation(fils, Groupe, c.Groupe), 0u);
        EXPECT_NE(liens->ChercherRelation(fils, c.Genre, c.Composante), 0u);
        EXPECT_NE(liens->ChercherRelation(pere, c.Genre, c.Composante), 0u) << "the father takes the component";
        EXPECT_EQ(liens->ChercherRelation(pere, Groupe, c.Groupe), 0u) << "not the group";
        EXPECT_FALSE(b->EnTransaction());
    }
}
