// The resources of courses behind the data server, called by logged-in clients over real
// loopback connections: a link's weeks and a teacher's subject in a course commit once, reach
// the other logged-in clients and are read back from the base file's journal; refusals answer
// their codes or exceptions with the base unchanged; the low-level course path refuses peers.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/ServicesEnProcessus.h"
#include "declarations/calendar/ServicesAbsencesRessources.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "queries/calendrier/RequetesPlaces.h"
#include "services/courses/APICoursNormal.h"
#include "services/courses/ServiceAlignementMatierePrevisionnel.h"
#include "services/courses/ServiceAlignementPrevisionnel.h"
#include "services/courses/ServiceContrainteMatiereClasse.h"
#include "services/planning/ServicesRelationsRessources.h"
#include "services/courses/ServiceCoursConseilDeClasse.h"
#include "services/courses/ServiceCoursDirect.h"
#include "services/courses/ServiceCoursPrevisionnel.h"
#include "services/courses/ServiceDisponibilite.h"
#include "services/courses/ServiceEtiquetteCours.h"
#include "services/courses/ServiceHoraireSession.h"
#include "services/courses/ServiceMemoCours.h"
#include "services/courses/ServicePrefsOptim.h"
#include "services/courses/ServicePreselectionSemaine.h"
#include "services/courses/ServiceRelationCoursEtiquette.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/courses/tests/SubstitutEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_HoraireSession.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_RelationAbsenceRessourceProf.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_InfosDemandeRemplacement.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_PrefsOptim.h"
#include "tables/timetable/TableBrv_PreselectionSemaine.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursEtiquette.h"
#include "transport/invocation/NotificationsReseau.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace essai_serveur;

class ServicesRessourcesCoursServeur : public essai_services::TServeurBaseEssai<TBaseCoursEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();

        // A calendar of three periods (weeks 1-5, 6-26, 27-52), a placed simple course of every
        // week in it with a teacher and a room, a father course of every week with the same
        // teacher and room, and a second subject.
        TypeCalendrier calendrier{};
        B.Base()->XiCalendrier()->RemplirArticleDefaut(calendrier);
        calendrier.Libelle = u"Trimestres";
        calendrier.Rang = 1;
        Calendrier = B.Base()->XiCalendrier()->CreerArticle(calendrier);
        Periode(u"T1", 1, 5);
        Periode(u"T2", 6, 26);
        Troisieme = Periode(u"T3", 27, 52);
        Prof = B.NouveauProfesseur(u"Dupont");
        UneSalle = B.NouvelleSalle(u"S1", 5001);
        Cours = B.NouveauCoursPlace(CDomainePlein);
        TypeCours c = B.Cours(Cours);
        c.NumeroCalendrier = Calendrier;
        B.Base()->XiCours()->ModifierArticle(Cours, c);
        LienProf = B.Lier(Cours, Prof, Professeur, CDomainePlein);
        LienSalle = B.Lier(Cours, UneSalle, Salle, CDomainePlein);
        TypeCours pere = B.ModeleCours();
        pere.Parente = CoursPere;
        pere.DomainePotentiel = CDomainePlein;
        pere.NumeroCalendrier = Calendrier;
        Pere = B.Base()->XiCours()->CreerArticle(pere);
        LienPere = B.Lier(Pere, Prof, Professeur, CDomainePlein);
        B.Lier(Pere, UneSalle, Salle, CDomainePlein);
        TypeMatiere m{};
        B.Base()->XiMatiere()->RemplirArticleDefaut(m);
        m.Code = u"MATH";
        m.Libelle = u"Mathématiques";
        Maths = B.Base()->XiMatiere()->CreerArticle(m);
    }
    uint32_t Periode(const String& ANom, uint32_t ADebut, uint32_t AFin) {
        TypePeriodeCalendrier p{};
        B.Base()->XiPeriodeCalendrier()->RemplirArticleDefaut(p);
        p.Libelle = ANom;
        p.Abreviation = ANom;
        p.DomainePeriode = TBaseCoursEssai::Semaines(ADebut, AFin);
        const uint32_t n = B.Base()->XiPeriodeCalendrier()->CreerArticle(p);
        TypeRelationAlternancePeriodeCalendrierCalendrier r{};
        B.Base()->XiRelationAlternancePeriodeCalendrierCalendrier()->RemplirArticleDefaut(r);
        r.NumeroAlternance = B.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
        r.NumeroPeriodeCalendrier = n;
        r.NumeroCalendrier = Calendrier;
        B.Base()->XiRelationAlternancePeriodeCalendrierCalendrier()->CreerArticle(r);
        return n;
    }
    // The weeks a link gets when asked for these: widened to the whole periods they meet.
    TypeDomaine Elargi(const TypeDomaine& ASemaines) const {
        return B.Base()->RequetesDomaines()->DomainePeriodesCalendrier(ASemaines, Calendrier);
    }

    uint32_t Calendrier = 0, Troisieme = 0;
    uint32_t Prof = 0, UneSalle = 0, Cours = 0, LienProf = 0, LienSalle = 0, Pere = 0, LienPere = 0, Maths = 0;
};

} // namespace

TEST_F(ServicesRessourcesCoursServeur, ALinksWeeksAndATeachersSubjectAreCommittedBroadcastAndReplayed) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRessourceCoursDirect> service = Distant<IServiceRessourceCoursDirect>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();

    const TypeDomaine semaines = Elargi(TBaseCoursEssai::Semaines(1, 5));
    ASSERT_NE(semaines, CDomainePlein);
    const TypeRefus refus = service->SetDomaineRelationCoursRessource(LienSalle, semaines.FSemaines, Salle, {}, {});
    EXPECT_TRUE(refus.Empty()) << ToUtf8(CodesRefusEnChaine(refus));
    EXPECT_EQ(B.Lien(LienSalle).DomaineRelation, semaines);
    EXPECT_EQ(B.Lien(LienProf).DomaineRelation, CDomainePlein) << "only the link asked changes";
    EXPECT_EQ(B.SemainesMarquees(SalleEx, UneSalle, gmrTlx), semaines * B.Base()->ParametresAnnee()->DomaineAnnee())
        << "the room of the placed course is marked on the weeks it keeps";
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_GT(TailleBase(), taille) << "journaled";

    service->ModifierMatiereProfDansCours(Cours, Prof, Maths);
    EXPECT_EQ(B.Lien(LienProf).NumeroMatiere, Maths);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; }));
    // The same subject again writes nothing.
    service->ModifierMatiereProfDansCours(Cours, Prof, Maths);
    service->ModifierPrecisionDeRelation(LienSalle, {cccNomGroupeRelation}, 0, 0, 0, u"G1");
    EXPECT_EQ(B.Lien(LienSalle).NomGroupe, u"G1");
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 3; }));
    EXPECT_FALSE(B.Base()->EnTransaction());

    // A copy of the base file reads every change back from its journal.
    const std::string copie = B.Dossier.Chemin + "/copie.tlx";
    std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
    TCoupleBrvEssai relue;
    relue.Lire(FromUtf8(copie));
    TXiRelationCoursRessource* liens = relue.BaseXi->XiRelationCoursRessource();
    const uint32_t salle = liens->NumeroDeIdent(B.Base()->XiRelationCoursRessource()->IdentDeNumero(LienSalle));
    const uint32_t prof = liens->NumeroDeIdent(B.Base()->XiRelationCoursRessource()->IdentDeNumero(LienProf));
    ASSERT_NE(salle, 0u);
    ASSERT_NE(prof, 0u);
    EXPECT_EQ(liens->GetArticleExistant(salle)->Contenu().DomaineRelation, semaines);
    EXPECT_EQ(liens->GetArticleExistant(salle)->Contenu().NomGroupe, u"G1");
    EXPECT_EQ(relue.BaseXi->XiMatiere()->IdentDeNumero(liens->GetArticleExistant(prof)->Contenu().NumeroMatiere),
              B.Base()->XiMatiere()->IdentDeNumero(Maths));
}

TEST_F(ServicesRessourcesCoursServeur, RefusalsChangeNothing) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRessourceCoursDirect> service = Distant<IServiceRessourceCoursDirect>(auteur);
    ComPtr<IServiceRessourceCoursDirect> brut = Distant<IServiceRessourceCoursDirect>(auteur, true);

    // A link another client's change deleted, and a closed period over some weeks.
    const uint32_t supprime = B.Lier(Cours, B.NouveauProfesseur(u"Parti"), Professeur, CDomainePlein);
    const uint32_t identSupprime = B.Base()->XiRelationCoursRessource()->IdentDeNumero(supprime);
    B.Base()->XiRelationCoursRessource()->Supprimer(supprime);
    TypePeriodeCalendrier troisieme;
    B.Base()->XiPeriodeCalendrier()->LireArticle(Troisieme, troisieme);
    troisieme.EstCloturee = true;
    B.Base()->XiPeriodeCalendrier()->ModifierArticle(Troisieme, troisieme);
    const uint32_t autreProf = B.NouveauProfesseur(u"Autre");
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const TypeDomaine moitie = Elargi(TBaseCoursEssai::Semaines(1, 5));
    auto identDe = [&](TXiClientServeur_* ATable, uint32_t ANumero) { return ATable->IdentDeNumero(ANumero); };
    const uint32_t identCours = identDe(B.Base()->XiCours(), Cours);
    const uint32_t identLien = identDe(B.Base()->XiRelationCoursRessource(), LienProf);
    const uint32_t identSalle = identDe(B.Base()->XiSalle(), UneSalle);
    const uint32_t identMaths = identDe(B.Base()->XiMatiere(), Maths);
    ASSERT_EQ(B.Base()->XiProfesseur()->NumeroDeIdent(identSalle), 0u);

    // Stated refusals answer their codes.
    EXPECT_EQ(service->SetDomaineRelationCoursRessource(LienPere, TBaseCoursEssai::Semaines(6, 52).FSemaines,
                                                        Professeur, {}, {}),
              TypeRefus{CODE_REFUS_COURS_NON_SIMPLE});
    EXPECT_EQ(service->SetDomaineRelationCoursRessource(LienSalle, TBaseCoursEssai::Semaines(1, 26).FSemaines, Salle,
                                                        {}, {}),
              TypeRefus{CODE_REFUS_COURS_CLOTURE});

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Attendu = nullptr; // part of the message, when it is the service's own
    };
    const uint32_t remplacants[] = {identSalle};
    const Cas cas[] = {
        {"an unknown link", [&] { brut->SetDomaineRelationCoursRessource(999999, moitie.FSemaines, Professeur, {}, {}); }},
        {"a deleted link", [&] { brut->SetDomaineRelationCoursRessource(identSupprime, moitie.FSemaines, Professeur, {}, {}); }},
        {"resource genre 5", [&] {
             brut->SetDomaineRelationCoursRessource(identLien, moitie.FSemaines, TypeGenreRessource(5), remplacants, {});
         }},
        {"replacing resources of another genre", [&] {
             const uint32_t salle[] = {UneSalle};
             service->SetDomaineRelationCoursRessource(LienProf, moitie.FSemaines, Salle, salle, {});
         },
         u"on attend des ressources de même genre"},
        {"a room's ident where a teacher is expected",
         [&] { brut->ModifierMatiereProfDansCours(identCours, identSalle, identMaths); }},
        {"a teacher not in the course", [&] { service->ModifierMatiereProfDansCours(Cours, autreProf, Maths); },
         u"Ce prof n'est pas dans le cours spécifié"},
        {"an unknown course", [&] { brut->ModifierMatiereProfDansCours(999999, identSalle, identMaths); }},
        {"a consulting user", [&] {
             Distant<IServiceRessourceCoursDirect>(lecteur)->SetDomaineRelationCoursRessource(LienSalle, moitie.FSemaines,
                                                                                             Salle, {}, {});
         }},
        {"a consulting user's subject",
         [&] { Distant<IServiceRessourceCoursDirect>(lecteur)->ModifierMatiereProfDansCours(Cours, Prof, Maths); }},
        {"the low-level path from a peer",
         [&] { Distant<IServiceCoursBasNiveau>(auteur, true)->MajCours(identCours, CDomainePlein); },
         u"L'invocation à distance n'est pas autorisée"},
        {"a local course from a peer", [&] { Distant<IServiceCoursLocal>(auteur, true)->DoSupprimerCoursLocal(identCours); },
         u"L'invocation à distance n'est pas autorisée"},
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
    EXPECT_EQ(B.Lien(LienPere).DomaineRelation, CDomainePlein);
    EXPECT_EQ(B.Lien(LienSalle).DomaineRelation, CDomainePlein);
    EXPECT_EQ(B.Lien(LienProf).DomaineRelation, CDomainePlein);
    EXPECT_NE(B.Lien(LienProf).NumeroMatiere, Maths);
    EXPECT_TRUE(B.Base()->XiCours()->Existe(Cours));
    EXPECT_EQ(B.Base()->XiModificationRessource()->NombreArticles(), 0u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A client cancels a course on weeks, changes the weeks and lifts the cancellation: each call one
// commit that the other client receives, the course's resources marked on the weeks that change,
// the replacement requests and the week tags of weeks no longer cancelled dropped.
TEST_F(ServicesRessourcesCoursServeur, ACourseIsCancelledOnWeeksAndTheCancellationChangedAndLifted) {
    TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(B.Liste.get(), B.Base());
    // Tags on two of the weeks about to be cancelled.
    TypeEtiquetteCours tag{};
    B.Base()->XiEtiquetteCours()->RemplirArticleDefaut(tag);
    tag.Ident = B.Base()->XiEtiquetteCours()->ProchainIdent();
    tag.Raison = u"Sortie";
    const uint32_t numeroTag = B.Base()->XiEtiquetteCours()->CreerArticleSansControle(tag);
    TXiRelationCoursEtiquette* tags = B.Base()->XiRelationCoursEtiquette();
    for (uint32_t semaine : {11u, 12u})
        tags->CreerArticleSansControle(
            TypeRelationCoursEtiquette{tags->ProchainIdent(), Cours, numeroTag, semaine});
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceAnnulationCoursDirect> service = Distant<IServiceAnnulationCoursDirect>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    TXiAnnulationCours* annulations = B.Base()->XiAnnulationCours();

    uint32_t annulation = 0;
    service->Creer(Cours, cacManuelle, 0, TBaseCoursEssai::Semaines(10, 12), annulation);
    ASSERT_TRUE(annulations->Existe(annulation));
    EXPECT_EQ(annulations->GetDomaineAnnulation(annulation), TBaseCoursEssai::Semaines(10, 12));
    EXPECT_EQ(B.SemainesMarquees(ProfesseurEx, Prof, gmrTlx), TBaseCoursEssai::Semaines(10, 12));
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; }));

    // A replacement request on week 12, which stops being cancelled.
    uint32_t demande = 0;
    Distant<IServiceInfosDemandeRemplacement>(auteur)->Creer(annulation, 12, Prof, false, 0, demande);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; }));
    service->ModifierDomaine(annulation, TBaseCoursEssai::Semaines(12, 12), TBaseCoursEssai::Semaines(14, 14));
    TypeDomaine attendu = TBaseCoursEssai::Semaines(10, 11);
    attendu.AjouterIntervalle(14, 14);
    EXPECT_EQ(annulations->GetDomaineAnnulation(annulation), attendu);
    EXPECT_FALSE(B.Base()->XiInfosDemandeRemplacement()->Existe(demande));
    EXPECT_TRUE(B.SemainesMarquees(ProfesseurEx, Prof, gmrTlx).Contient(14));
    EXPECT_EQ(tags->RelationDuCoursEnSemaine(Cours, 12), 0u) << "week 12 is no longer cancelled";
    EXPECT_NE(tags->RelationDuCoursEnSemaine(Cours, 11), 0u);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 3; })) << "one commit";
    // Weeks it does not hold removed, weeks it holds added: nothing written.
    service->ModifierDomaine(annulation, TBaseCoursEssai::Semaines(30, 31), TBaseCoursEssai::Semaines(10, 10));
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues + 3);

    // The change is read back from the journal.
    {
        const std::string copie = B.Dossier.Chemin + "/copie.tlx";
        std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
        TCoupleBrvEssai relue;
        relue.Lire(FromUtf8(copie));
        const uint32_t n = relue.BaseXi->XiAnnulationCours()->NumeroDeIdent(annulations->IdentDeNumero(annulation));
        ASSERT_NE(n, 0u);
        EXPECT_EQ(relue.BaseXi->XiAnnulationCours()->GetDomaineAnnulation(n), attendu);
    }

    // Refusals change nothing.
    const size_t lignes = annulations->NombreArticles();
    uint32_t cree = 0;
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Attendu;
    };
    const Cas cas[] = {
        {"a cause number for a manual cancellation",
         [&] { service->Creer(Cours, cacManuelle, 1, TBaseCoursEssai::Semaines(20, 20), cree); },
         u"Création annulation cours avec cause invalide"},
        {"no week", [&] { service->Creer(Cours, cacTemporaire, 0, CDomaineVide, cree); },
         u"Création annulation cours domaine vide"},
        {"the same course and cause twice",
         [&] { service->Creer(Cours, cacManuelle, 0, TBaseCoursEssai::Semaines(20, 20), cree); }, nullptr},
        {"an unknown cancellation", [&] {
             Distant<IServiceAnnulationCoursDirect>(auteur, true)->ModifierDomaine(999999, CDomaineVide, CDomainePlein);
         }, nullptr},
        {"a consulting user",
         [&] { Distant<IServiceAnnulationCoursDirect>(lecteur)->Supprimer(annulation); }, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (c.Attendu) {
            EXPECT_NE(message.find(c.Attendu), String::npos) << ToUtf8(message);
        }
    }
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues + 3);
    EXPECT_EQ(annulations->NombreArticles(), lignes);
    EXPECT_EQ(annulations->GetDomaineAnnulation(annulation), attendu);

    EXPECT_FALSE(service->SupprimerTableau(std::vector<uint32_t>{annulation}, OOT_ContinuerSiErreur));
    EXPECT_FALSE(annulations->Existe(annulation));
    EXPECT_EQ(tags->RelationDuCoursEnSemaine(Cours, 11), 0u) << "the course is cancelled nowhere";
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 4; }));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A teacher's absence over weeks 10 and 11 cancels the placed course on those weeks (the
// substitutes' service, not in this server yet, stands in and cancels through the cancellation
// rules), and its deletion lifts them; a consulting user is refused with nothing changed.
TEST_F(ServicesRessourcesCoursServeur, ATeachersAbsenceCancelsItsCoursesUntilItIsDeleted) {
    TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(B.Liste.get(), B.Base());
    auto* substituts = new TSubstitutEssai(B.Liste.get());
    RecenserEssai<IServiceSubstitut>(B.Liste.get(), substituts);
    TypeMotifAbsenceRessource motif{};
    B.Base()->XiMotifAbsenceRessource()->RemplirArticleDefaut(motif);
    motif.Libelle = u"Formation des professeurs";
    const uint32_t numeroMotif = B.Base()->XiMotifAbsenceRessource()->CreerArticle(motif);
    TypeCours chaqueSemaine = B.Cours(Cours);
    chaqueSemaine.Periode = SemaineAB;
    B.Base()->XiCours()->ModifierArticle(Cours, chaqueSemaine);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceAbsenceRessource> service = Distant<IServiceAbsenceRessource>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    TXiAnnulationCours* annulations = B.Base()->XiAnnulationCours();
    TXiAbsenceRessource* absences = B.Base()->XiAbsenceRessource();
    TRequetesPlaces* places = B.Base()->RequetesPlaces();

    TypeAbsenceRessource a{};
    a.PlaceDebut = uint32_t(places->PlaceAnneeDeLaPlaceCours(0, 10));
    a.PlaceFin = uint32_t(places->PlaceAnneeDeLaPlaceCours(0, 12)) - 1;
    a.NumeroMotif = numeroMotif;
    a.GenreRessource = Professeur;
    a.NumeroRessource = Prof;
    uint32_t absence = 0;
    service->Ajouter(a, absence);
    ASSERT_TRUE(absences->Existe(absence));
    const std::vector<uint32_t> dues = annulations->NumerosAnnulationsDeLAbsence(absence);
    ASSERT_EQ(dues.size(), 1u) << "the father course is not cancelled";
    EXPECT_EQ(annulations->GetDomaineAnnulation(dues[0]), TBaseCoursEssai::Semaines(10, 11));
    TypeAnnulationCours due;
    annulations->LireArticle(dues[0], due);
    EXPECT_EQ(due.NumeroCours, Cours);
    EXPECT_EQ(due.GenreCauseAnnulation, cacAbsence);
    EXPECT_EQ(substituts->Annulations, 2) << "one call per hit week";
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";

    // A copy of the base file replays the absence and its cancellation.
    {
        const std::string copie = B.Dossier.Chemin + "/copie.tlx";
        std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
        TCoupleBrvEssai relue;
        relue.Lire(FromUtf8(copie));
        const uint32_t r =
            relue.BaseXi->XiAbsenceRessource()->NumeroDeIdent(absences->IdentDeNumero(absence));
        ASSERT_NE(r, 0u);
        EXPECT_EQ(relue.BaseXi->XiAbsenceRessource()->GetArticleExistant(r)->Contenu().PlaceFin, a.PlaceFin);
        ASSERT_EQ(relue.BaseXi->XiAnnulationCours()->NumerosAnnulationsDeLAbsence(r).size(), 1u);
    }

    const size_t lignes = absences->NombreArticles();
    EXPECT_FALSE(
        MessageDuRefus([&] { Distant<IServiceAbsenceRessource>(lecteur)->Supprimer(absence); }).empty());
    EXPECT_FALSE(
        MessageDuRefus([&] {
            service->Ajouter(TypeAbsenceRessource{0, 5, 4, numeroMotif, Professeur, Prof, {}}, absence);
        }).empty())
        << "an end before the start";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues + 1);
    EXPECT_EQ(absences->NombreArticles(), lignes);
    EXPECT_TRUE(annulations->Existe(dues[0]));

    service->Supprimer(absence);
    EXPECT_FALSE(absences->Existe(absence));
    EXPECT_FALSE(annulations->Existe(dues[0]));
    EXPECT_EQ(substituts->Desannulations, 0) << "a deleted absence deletes its cancellations itself";
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; }));
    // An absence already deleted is skipped by the array form (in process: a client's proxy
    // cannot name a deleted row).
    ComPtr<IServiceAbsenceRessource> local;
    GetServiceDeListe(B.Liste.get(), local);
    EXPECT_FALSE(local->SupprimerTableau(std::vector<uint32_t>{absence}, OOT_ContinuerSiErreur));
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A class absent two weeks for an outing its teacher accompanies: the teacher gets an absence of
// his own over the same places and reason, linked to the class's; a hole in the first week cuts
// both and the link follows the part left; deleting the class's absence takes the teacher's and
// the link along. Each call is one commit another client receives; the last is replayed.
TEST_F(ServicesRessourcesCoursServeur, AnAccompaniedClassAbsenceKeepsItsTeachersAbsenceInStep) {
    TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServiceRelationAbsenceRessourceProf>(B.Liste.get(), B.Base());
    auto* substituts = new TSubstitutEssai(B.Liste.get());
    RecenserEssai<IServiceSubstitut>(B.Liste.get(), substituts);
    TBaseXiBrv* b = B.Base();
    TypeMotifAbsenceRessource motif{};
    b->XiMotifAbsenceRessource()->RemplirArticleDefaut(motif);
    motif.Libelle = u"Sortie";
    motif.StatutMotif[Professeur] = Accompagnateur;
    const uint32_t sortie = b->XiMotifAbsenceRessource()->CreerArticle(motif);
    TypeClasse c{};
    b->XiClasse()->RemplirArticleDefaut(c);
    c.Nom = u"4A";
    TypeContraintesClasse contraintes;
    b->XiContraintesClasse()->InitialiserArticle(&contraintes);
    c.NumeroContraintes = b->XiContraintesClasse()->CreerArticle(contraintes);
    const uint32_t classe = b->XiClasse()->CreerArticle(c);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceAbsenceRessource> service = Distant<IServiceAbsenceRessource>(auteur);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    auto unCommit = [&](const char* AQuoi) {
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << AQuoi;
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(autre), vues + 1) << AQuoi;
        vues = Notifications(autre);
    };
    TXiAbsenceRessource* absences = b->XiAbsenceRessource();
    TXiRelationAbsenceRessourceProf* liens = b->XiRelationAbsenceRessourceProf();
    TRequetesPlaces* places = b->RequetesPlaces();
    const uint32_t derniere = b->ParametresGrille()->PlacesParSemaine() - 1;
    auto absence = [&](uint32_t ASemaineDebut, uint32_t ASemaineFin, TypeGenreRessource AGenre, uint32_t ARessource) {
        return TypeAbsenceRessource{0, uint32_t(places->PlaceAnneeDeLaPlaceCours(0, ASemaineDebut)),
                                    uint32_t(places->PlaceAnneeDeLaPlaceCours(derniere, ASemaineFin)), sortie, AGenre,
                                    ARessource, {}};
    };
    auto duProf = [&] { return absences->NumerosAbsencesDeLaRessourceParDebut(Prof, Professeur); };
    auto memesPlaces = [&](uint32_t A, const TypeAbsenceRessource& AAttendue) {
        const TypeAbsenceRessource& x = absences->GetArticleExistant(A)->Contenu();
        return x.PlaceDebut == AAttendue.PlaceDebut && x.PlaceFin == AAttendue.PlaceFin && x.NumeroMotif == sortie;
    };

    uint32_t deLaClasse = 0;
    service->Ajouter(absence(10, 11, Classe, classe), deLaClasse);
    unCommit("the class's absence");
    TCardinalDynArray modifies;
    service->AffecterAccompagnateursANumero(deLaClasse, std::vector<uint32_t>{Prof}, false, false, modifies);
    unCommit("its accompanying teacher");
    EXPECT_EQ(modifies, (TCardinalDynArray{Prof}));
    ASSERT_EQ(duProf().size(), 1u);
    EXPECT_TRUE(memesPlaces(duProf()[0], absence(10, 11, Professeur, Prof)));
    EXPECT_NE(liens->ChercherRelationAccompagnateur(deLaClasse, Prof), 0u);

    service->Trouer(deLaClasse, 0, derniere, TypeDomaineHebdomadaire{10}, false, false);
    unCommit("a hole over the first week");
    const std::vector<uint32_t> restes = absences->NumerosAbsencesDeLaRessourceParDebut(classe, Classe);
    ASSERT_EQ(restes.size(), 1u);
    EXPECT_TRUE(memesPlaces(restes[0], absence(11, 11, Classe, classe)));
    ASSERT_EQ(duProf().size(), 1u);
    EXPECT_TRUE(memesPlaces(duProf()[0], absence(11, 11, Professeur, Prof))) << "the teacher's absence cut alike";
    EXPECT_NE(liens->ChercherRelationAccompagnateur(restes[0], Prof), 0u) << "the part left keeps its teacher";
    EXPECT_EQ(liens->NombreArticles(), 1u);

    service->Supprimer(restes[0]);
    unCommit("the class's absence deleted");
    EXPECT_TRUE(duProf().empty()) << "the teacher's absence goes with it";
    EXPECT_EQ(liens->NombreArticles(), 0u);
    EXPECT_EQ(absences->NombreArticles(), 0u);
    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie-accompagnee.tlx");
    EXPECT_EQ(relue->BaseXi->XiAbsenceRessource()->NombreArticles(), 0u);
    EXPECT_EQ(relue->BaseXi->XiRelationAbsenceRessourceProf()->NombreArticles(), 0u);

    // A teacher's own absence cannot be accompanied: refused with nothing written.
    uint32_t propre = 0;
    service->Ajouter(absence(20, 20, Professeur, Prof), propre);
    unCommit("a teacher's absence");
    EXPECT_FALSE(MessageDuRefus([&] {
                     service->AffecterAccompagnateursANumero(propre, std::vector<uint32_t>{Prof}, false, false, modifies);
                 }).empty());
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues);
    EXPECT_EQ(liens->NombreArticles(), 0u);
}

// A client adds a teacher's unavailability, extends it next door and removes part of it: one
// commit each, received by a second client, replayed from the base file; a consulting user's
// add and an unknown teacher's change nothing.
TEST_F(ServicesRessourcesCoursServeur, AvailabilitiesAreAddedAndRemovedThroughTheServer) {
    TServiceInvocable::Creer<TServiceDisponibilite>(B.Liste.get(), B.Base());
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceDisponibilite> service = Distant<IServiceDisponibilite>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    TXiDisponibilite* t = B.Base()->XiDisponibilite();
    auto etat = [&](TXiDisponibilite* ATable, uint32_t AProf) {
        std::vector<std::tuple<uint32_t, uint32_t, uint64_t>> r;
        for (uint32_t n : ATable->NumerosDisponibilitesDeLArticle(AProf, GA_Professeur)) {
            TypeDisponibilite d;
            ATable->LireArticle(n, d);
            r.emplace_back(d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite.Bits());
        }
        std::sort(r.begin(), r.end());
        return r;
    };
    const TypeDomaine annee = TBaseCoursEssai::Semaines(1, 52);
    service->AjouterArticleNumero(GA_Professeur, Prof, GD_IndisponibiliteDure, 0, 3, annee);
    service->AjouterArticleNumero(GA_Professeur, Prof, GD_IndisponibiliteDure, 4, 5, annee);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; })) << "one commit each";
    using V = std::vector<std::tuple<uint32_t, uint32_t, uint64_t>>;
    EXPECT_EQ(etat(t, Prof), (V{{0, 5, annee.Bits()}})) << "joined";
    service->EnleverArticleNumero(GA_Professeur, Prof, GD_IndisponibiliteDure, 2, 3,
                                  TBaseCoursEssai::Semaines(1, 10));
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 3; }));
    const V attendu{{0, 1, annee.Bits()},
                    {2, 3, TBaseCoursEssai::Semaines(11, 52).Bits()},
                    {4, 5, annee.Bits()}};
    EXPECT_EQ(etat(t, Prof), attendu);
    {
        const std::string copie = B.Dossier.Chemin + "/copie-dispo.tlx";
        std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
        TCoupleBrvEssai relue;
        relue.Lire(FromUtf8(copie));
        const uint32_t prof = relue.BaseXi->XiProfesseur()->NumeroDeIdent(B.Base()->XiProfesseur()->IdentDeNumero(Prof));
        EXPECT_EQ(etat(relue.BaseXi->XiDisponibilite(), prof), attendu);
    }
    // The same weeks taken off the next places: that piece now holds the weeks of its neighbour
    // and stands joined to it, in the same commit.
    service->EnleverArticleNumero(GA_Professeur, Prof, GD_IndisponibiliteDure, 4, 5,
                                  TBaseCoursEssai::Semaines(1, 10));
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 4; }));
    EXPECT_EQ(etat(t, Prof), (V{{0, 1, annee.Bits()}, {2, 5, TBaseCoursEssai::Semaines(11, 52).Bits()}}));

    const size_t lignes = t->NombreArticles();
    EXPECT_FALSE(MessageDuRefus([&] {
                     Distant<IServiceDisponibilite>(lecteur)->AjouterArticleNumero(GA_Professeur, Prof, GD_Voeu, 8, 9,
                                                                                   annee);
                 }).empty());
    EXPECT_FALSE(MessageDuRefus([&] {
                     Distant<IServiceDisponibilite>(auteur, true)->AjouterArticleNumero(GA_Professeur, 999999, GD_Voeu,
                                                                                        8, 9, annee);
                 }).empty())
        << "an unknown teacher";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues + 4);
    EXPECT_EQ(t->NombreArticles(), lignes);
}

// A change of year that drops the periods rebuilds a teacher's availabilities from its grids: each
// run of places with the same flags becomes one availability on the whole of its fortnight in
// the new year, equal runs of both fortnights one over both, a first priority standing alone a
// hard unavailability; a course keeps its own. One commit, received by another client.
TEST_F(ServicesRessourcesCoursServeur, AChangeOfYearDroppingThePeriodsRebuildsAvailabilitiesFromTheGrids) {
    TServiceInvocable::Creer<TServiceDisponibilite>(B.Liste.get(), B.Base());
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceDisponibilite> service = Distant<IServiceDisponibilite>(auteur);
    const TypeDomainesFrequences& actuelles = B.Base()->ParametresAnnee()->DomainesFrequences();
    const TypeDomaine qz1 = actuelles[QZ1], qz2 = actuelles[QZ2];
    TXiDisponibilite* t = B.Base()->XiDisponibilite();
    const auto creer = [&](TypeGenreArticleDispo AGenre, uint32_t AArticle, TypeGenreDisponibilite AGenreDispo,
                           uint32_t ADebut, uint32_t AFin, const TypeDomaine& ASemaines) {
        TypeDisponibilite d{};
        t->RemplirArticleDefaut(d);
        d.GenreArticle = AGenre;
        d.NumeroArticle = AArticle;
        d.GenreDisponibilite = AGenreDispo;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.DomaineDisponibilite = ASemaines;
        return t->CreerArticle(d);
    };
    creer(GA_Professeur, Prof, GD_IndisponibiliteDure, 0, 1, qz1 + qz2);
    creer(GA_Professeur, Prof, GD_Voeu, 3, 4, qz1);
    creer(GA_Professeur, Prof, GD_IndisponibiliteSouple, 4, 4, qz2);
    creer(GA_Professeur, Prof, GD_Priorite1, 6, 6, qz2);
    const uint32_t cours = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52));
    const uint32_t duCours = creer(GA_Cours, cours, GD_Voeu, 2, 2, qz1);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    // The new year: 38 weeks, fortnights from week 2.
    TypeDomainesFrequences nouvelles{};
    for (uint32_t w = 1; w <= 38; ++w) (w % 2 ? nouvelles[QZ2] : nouvelles[QZ1]).AjouterSemaine(w);
    nouvelles[H] = nouvelles[QZ1] + nouvelles[QZ2];
    service->MAJDisposRessourcesSurChangementAnneeScolaire(false, qz1, qz2, 38, 36, nouvelles);

    using L = std::tuple<TypeGenreDisponibilite, uint32_t, uint32_t, uint64_t>;
    std::vector<L> lignes;
    for (uint32_t n : t->NumerosDisponibilitesDeLArticle(Prof, GA_Professeur)) {
        TypeDisponibilite d;
        t->LireArticle(n, d);
        lignes.emplace_back(d.GenreDisponibilite, d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite.Bits());
    }
    std::sort(lignes.begin(), lignes.end());
    const uint64_t n1 = nouvelles[QZ1].Bits(), n2 = nouvelles[QZ2].Bits();
    const std::vector<L> attendu{
        {GD_Voeu, 3, 4, n1},
        {GD_IndisponibiliteSouple, 4, 4, n2},
        {GD_IndisponibiliteDure, 0, 1, (nouvelles[QZ1] + nouvelles[QZ2]).Bits()},
        {GD_IndisponibiliteDure, 6, 6, n2},
    };
    EXPECT_EQ(lignes, attendu);
    TypeDisponibilite d;
    t->LireArticle(duCours, d);
    EXPECT_EQ(std::make_tuple(d.PlaceDebut, d.PlaceFin, d.DomaineDisponibilite), std::make_tuple(2u, 2u, qz1))
        << "a course's own availability is kept";
    EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
}

// A client sets a memo on weeks of a course and changes part of it: one commit each, received by
// a second client and replayed from the base file; a consulting user changes nothing.
TEST_F(ServicesRessourcesCoursServeur, ACoursesMemoIsEditedThroughTheServer) {
    TServiceInvocable::Creer<TServiceMemoCours>(B.Liste.get(), B.Base());
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceMemoCours> service = Distant<IServiceMemoCours>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    TXiMemoCours* memos = B.Base()->XiMemoCours();
    auto textes = [](TXiMemoCours* ATable, uint32_t ACours) {
        std::vector<std::pair<String, uint64_t>> r;
        for (uint32_t n : ATable->MemosDeCours(ACours)) {
            TypeMemoCours m;
            ATable->LireArticle(n, m);
            r.emplace_back(m.Libelle, m.Domaine.Bits());
        }
        std::sort(r.begin(), r.end());
        return r;
    };
    service->Affecter(Cours, TBaseCoursEssai::Semaines(1, 10), u"Salle informatique");
    service->Affecter(Cours, TBaseCoursEssai::Semaines(6, 10), u"Sortie");
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; })) << "one commit each";
    const std::vector<std::pair<String, uint64_t>> attendu{
        {u"Salle informatique", TBaseCoursEssai::Semaines(1, 5).Bits()},
        {u"Sortie", TBaseCoursEssai::Semaines(6, 10).Bits()}};
    EXPECT_EQ(textes(memos, Cours), attendu);
    {
        const std::string copie = B.Dossier.Chemin + "/copie-memo.tlx";
        std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
        TCoupleBrvEssai relue;
        relue.Lire(FromUtf8(copie));
        const uint32_t cours = relue.BaseXi->XiCours()->NumeroDeIdent(B.Base()->XiCours()->IdentDeNumero(Cours));
        EXPECT_EQ(textes(relue.BaseXi->XiMemoCours(), cours), attendu);
    }
    EXPECT_FALSE(MessageDuRefus([&] {
                     Distant<IServiceMemoCours>(lecteur)->Enlever(Cours, TBaseCoursEssai::Semaines(1, 52));
                 }).empty());
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues + 2);
    EXPECT_EQ(textes(memos, Cours), attendu);
}

// A client creates a course tag and renames it: one commit each, received by a second client and
// replayed from the base file; a consulting user's rename changes nothing.
TEST_F(ServicesRessourcesCoursServeur, ACourseTagIsCreatedAndRenamedThroughTheServer) {
    TServiceInvocable::Creer<TServiceEtiquetteCours>(B.Liste.get(), B.Base());
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceEtiquetteCours> service = Distant<IServiceEtiquetteCours>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    uint32_t tag = 0;
    service->Creer(u"Voyage", tag);
    service->ModifierRaison(tag, u"Voyage scolaire");
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; })) << "one commit each";
    TXiEtiquetteCours* t = B.Base()->XiEtiquetteCours();
    EXPECT_EQ(t->GetArticleExistant(tag)->Contenu().Raison, u"Voyage scolaire");
    {
        const std::string copie = B.Dossier.Chemin + "/copie-etiquette.tlx";
        std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
        TCoupleBrvEssai relue;
        relue.Lire(FromUtf8(copie));
        const uint32_t r = relue.BaseXi->XiEtiquetteCours()->NumeroDeIdent(t->IdentDeNumero(tag));
        ASSERT_NE(r, 0u);
        EXPECT_EQ(relue.BaseXi->XiEtiquetteCours()->GetArticleExistant(r)->Contenu().Raison, u"Voyage scolaire");
    }
    EXPECT_FALSE(
        MessageDuRefus([&] { Distant<IServiceEtiquetteCours>(lecteur)->ModifierRaison(tag, u"Autre"); }).empty());
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues + 2);
    EXPECT_EQ(t->GetArticleExistant(tag)->Contenu().Raison, u"Voyage scolaire");
}

// A client sets a subject constraint of a class: one commit holding the pair, received by a
// second client and replayed from the base file; a consulting user's deletion changes nothing.
TEST_F(ServicesRessourcesCoursServeur, ASubjectConstraintIsSetThroughTheServer) {
    TServiceInvocable::Creer<TServiceContrainteMatiereClasse>(B.Liste.get(), B.Base());
    TypeMatiere m{};
    B.Base()->XiMatiere()->RemplirArticleDefaut(m);
    m.Code = u"PHY";
    m.Libelle = u"Physique";
    const uint32_t physique = B.Base()->XiMatiere()->CreerArticle(m);
    TypeClasse c{};
    B.Base()->XiClasse()->RemplirArticleDefaut(c);
    c.Nom = u"2nde1";
    c.Ident = 8101;
    const uint32_t classe = B.Base()->XiClasse()->CreerArticleSansControle(c);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceContrainteMatiereClasse> service = Distant<IServiceContrainteMatiereClasse>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    uint32_t n = 0;
    service->Creer(classe, Maths, physique, MemeDemiJournee, 0, gsiAucune, true, false, n);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    TXiContrainteMatiereClasse* t = B.Base()->XiContrainteMatiereClasse();
    ASSERT_TRUE(t->ExisteContrainte(classe, Maths, physique, MemeDemiJournee));
    ASSERT_TRUE(t->ExisteContrainte(classe, physique, Maths, MemeDemiJournee)) << "with its mirror";
    {
        const std::string copie = B.Dossier.Chemin + "/copie-contrainte.tlx";
        std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
        TCoupleBrvEssai relue;
        relue.Lire(FromUtf8(copie));
        EXPECT_EQ(relue.BaseXi->XiContrainteMatiereClasse()->ContraintesDeLaClasse(
                      relue.BaseXi->XiClasse()->NumeroDeIdent(8101)).size(),
                  2u);
    }
    const uint32_t contrainte = t->ContraintesDeLaClasse(classe).front();
    EXPECT_FALSE(MessageDuRefus([&] {
                     Distant<IServiceContrainteMatiereClasse>(lecteur)->Supprimer(contrainte, true);
                 }).empty());
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(autre), vues + 1);
    EXPECT_EQ(t->ContraintesDeLaClasse(classe).size(), 2u);
}

// A client sets a class's optimisation preference twice: one commit each, received by a second
// client, one row left carrying the second preference, replayed from the base file. Unknown and
// deleted idents, values out of range and a consulting user are refused with nothing written.
TEST_F(ServicesRessourcesCoursServeur, AnOptimisationPreferenceIsSetThroughTheServer) {
    TServiceInvocable::Creer<TServicePrefsOptim>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServicePreselectionSemaine>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServiceHoraireSession>(B.Liste.get(), B.Base());
    TypeClasse c{};
    B.Base()->XiClasse()->RemplirArticleDefaut(c);
    c.Nom = u"4B";
    c.Ident = 8201;
    const uint32_t classe = B.Base()->XiClasse()->CreerArticleSansControle(c);
    TXiSessionConseil* sessions = B.Base()->XiSessionConseil();
    TypeSessionConseil s{};
    sessions->RemplirArticleDefaut(s);
    s.Libelle = u"Trimestre 1";
    s.Ident = 8301;
    sessions->CreerArticleSansControle(s);
    TXiPreselectionSemaine* preselections = B.Base()->XiPreselectionSemaine();
    TypePreselectionSemaine partie{};
    preselections->RemplirArticleDefaut(partie);
    partie.Libelle = u"Partie";
    const uint32_t supprimee = preselections->CreerArticle(partie);
    const uint32_t identSupprimee = preselections->IdentDeNumero(supprimee);
    preselections->Supprimer(supprimee);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServicePrefsOptim> service = Distant<IServicePrefsOptim>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    TXiPrefsOptim* t = B.Base()->XiPrefsOptim();
    auto prefs = [&](TypePrefAmenagementOptim APreference, int32_t ANbTrous) {
        TypePrefsOptim p{};
        t->RemplirArticleDefaut(p);
        p.GenreRessource = TypeGenreRessource::Classe;
        p.NumeroRessource = classe;
        p.Preference = APreference;
        p.NbTrous = ANbTrous;
        return p;
    };
    TypePrefsOptim p = prefs(paoMatin, 1);
    service->CreerOuModifier(p);
    p = prefs(paoCondenser, 3);
    service->CreerOuModifier(p);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; })) << "one commit each";
    ASSERT_EQ(t->NombreArticles(), 1u);
    const uint32_t ligne = t->PrefsDeRessource(classe, TypeGenreRessource::Classe).front();
    EXPECT_EQ(t->GetArticleExistant(ligne)->Contenu().Preference, paoCondenser);
    {
        const std::string copie = B.Dossier.Chemin + "/copie-prefs.tlx";
        std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
        TCoupleBrvEssai relue;
        relue.Lire(FromUtf8(copie));
        const std::vector<uint32_t> lignes = relue.BaseXi->XiPrefsOptim()->PrefsDeRessource(
            relue.BaseXi->XiClasse()->NumeroDeIdent(8201), TypeGenreRessource::Classe);
        ASSERT_EQ(lignes.size(), 1u);
        const TypePrefsOptim relu = relue.BaseXi->XiPrefsOptim()->GetArticleExistant(lignes[0])->Contenu();
        EXPECT_EQ(relu.Preference, paoCondenser);
        EXPECT_EQ(relu.NbTrous, 3);
    }

    const uintmax_t taille = TailleBase();
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
    };
    const Cas cas[] = {
        {"an unknown preference", [&] { Distant<IServicePrefsOptim>(auteur, true)->Supprimer(999999); }},
        {"a deleted preselection",
         [&] { Distant<IServicePreselectionSemaine>(auteur, true)->ModifierLibelle(identSupprimee, u"Autre"); }},
        {"a preference out of range", [&] {
             TypePrefsOptim hors = prefs(TypePrefAmenagementOptim(9), 0);
             service->CreerOuModifier(hors);
         }},
        {"a place position out of range", [&] {
             uint32_t n = 0;
             Distant<IServiceHoraireSession>(auteur, true)->Creer(8301, 0, TypePositionPlage(7), TDateTime(0.5), n);
         }},
        {"a consulting user", [&] {
             TypePrefsOptim q = prefs(paoAprem, 0);
             Distant<IServicePrefsOptim>(lecteur)->CreerOuModifier(q);
         }},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        EXPECT_FALSE(MessageDuRefus(k.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues + 2) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(t->NombreArticles(), 1u);
    EXPECT_EQ(t->GetArticleExistant(ligne)->Contenu().Preference, paoCondenser);
    EXPECT_EQ(B.Base()->XiHoraireSession()->NombreArticles(), 0u);
}

// A client locks a placed council course: one commit, received by a second client, replayed
// from the base file; unknown and deleted courses, a state out of range and a consulting user
// are refused with nothing written.
TEST_F(ServicesRessourcesCoursServeur, ACouncilCoursesStateIsChangedThroughTheServer) {
    TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServiceCoursConseilDeClasse>(B.Liste.get(), B.Base());
    TXiSessionConseil* sessions = B.Base()->XiSessionConseil();
    TypeSessionConseil s{};
    sessions->RemplirArticleDefaut(s);
    s.Libelle = u"Trimestre 1";
    s.Ident = 8401;
    const uint32_t session = sessions->CreerArticleSansControle(s);
    const uint32_t conseil = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(10, 11), ConseilDeClasse);
    TypeConseilDeClasse c{};
    B.Base()->XiConseilDeClasse()->RemplirArticleDefaut(c);
    c.NumeroSession = session;
    c.NumeroCours = conseil;
    B.Base()->XiConseilDeClasse()->CreerArticle(c);
    const uint32_t identConseil = B.Base()->XiCours()->IdentDeNumero(conseil);
    const uint32_t parti = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(10, 11), ConseilDeClasse);
    const uint32_t identParti = B.Base()->XiCours()->IdentDeNumero(parti);
    B.Base()->XiCours()->Supprimer(parti);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceCoursConseilDeClasse> service = Distant<IServiceCoursConseilDeClasse>(auteur);
    ComPtr<IServiceCoursConseilDeClasse> brut = Distant<IServiceCoursConseilDeClasse>(auteur, true);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    service->Verrouiller(conseil);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_EQ(B.Cours(conseil).Etat, Impose);
    {
        const std::string copie = B.Dossier.Chemin + "/copie-conseil.tlx";
        std::filesystem::copy_file(B.Dossier.Chemin + "/ecole.tlx", copie);
        TCoupleBrvEssai relue;
        relue.Lire(FromUtf8(copie));
        const uint32_t k = relue.BaseXi->XiCours()->NumeroDeIdent(identConseil);
        ASSERT_NE(k, 0u);
        EXPECT_EQ(relue.BaseXi->XiCours()->GetArticleExistant(k)->Contenu().Etat, Impose);
    }

    const uintmax_t taille = TailleBase();
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
    };
    const Cas cas[] = {
        {"an unknown course", [&] { brut->Depositionner(999999, true); }},
        {"a deleted course", [&] { brut->Depositionner(identParti, true); }},
        {"a state out of range", [&] { service->ModifieEtatPlaceEtDuree(conseil, TypeEtatCours(9), 0, 1); }},
        {"a consulting user", [&] { Distant<IServiceCoursConseilDeClasse>(lecteur)->Depositionner(conseil, true); }},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        EXPECT_FALSE(MessageDuRefus(k.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues + 1) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Cours(conseil).Etat, Impose);
    EXPECT_EQ(B.Cours(conseil).Place, 0u);
}

// A client makes a forecast alignment, recolours it and gives a forecast service its course:
// one commit each, received by a second client, replayed from the base file; an unknown
// alignment, a second course for the service, an unknown level and a consulting user are
// refused with nothing written.
TEST_F(ServicesRessourcesCoursServeur, AForecastAlignmentAndAForecastCourseAreMadeThroughTheServer) {
    TServiceInvocable::Creer<TServiceAlignementPrevisionnel>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServiceAlignementMatierePrevisionnel>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServiceCoursPrevisionnel>(B.Liste.get(), B.Base());
    const TypeDuree heure(1.0 / 24);
    B.Base()->ParametresGrille()->ChargerDureeSequence(heure);
    TypeClassePrev k{};
    B.Base()->XiClassePrev()->RemplirArticleDefaut(k);
    k.Nom = u"4A";
    k.Ident = 8501;
    const uint32_t classe = B.Base()->XiClassePrev()->CreerArticleSansControle(k);
    TXiServicePrevisionnel* services = B.Base()->XiServicePrevisionnel();
    TypeServicePrevisionnel sp{};
    services->RemplirArticleDefaut(sp);
    sp.Ident = 8502;
    sp.NumeroClassePrev = classe;
    sp.NumeroMatiere = Maths;
    sp.EstPere = false; // a son service: the default row is a father
    sp.DureeClasse = heure * 3.0;
    sp.DureeDedoublee = heure;
    const uint32_t service = services->CreerArticleSansControle(sp);
    sp.NumeroServicePere = service;
    services->ModifierArticleSansControle(service, sp);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceAlignementPrevisionnel> alignements = Distant<IServiceAlignementPrevisionnel>(auteur);
    ComPtr<IServiceCoursPrevisionnel> cours = Distant<IServiceCoursPrevisionnel>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    uint32_t alignement = 0, coursPrev = 0;
    alignements->Creer(Maths, 0x00FF00, alignement);
    alignements->ModifierCouleur(alignement, 0x0000FF);
    cours->CreerPourService(service, 0, coursPrev);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 3; })) << "one commit each";
    ASSERT_NE(coursPrev, 0u);
    {
        std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie-previsions.tlx");
        TXiAlignementPrevisionnel* a = relue->BaseXi->XiAlignementPrevisionnel();
        ASSERT_EQ(a->NombreArticles(), 1u);
        EXPECT_EQ(a->GetArticleExistant(*a->begin())->Contenu().Couleur, TColor(0x0000FF));
        TXiCoursPrevisionnel* c = relue->BaseXi->XiCoursPrevisionnel();
        const std::vector<uint32_t> duService =
            c->NumerosCoursPrevDuServicePrev(relue->BaseXi->XiServicePrevisionnel()->NumeroDeIdent(8502));
        ASSERT_EQ(duService.size(), 1u);
        // One split hour, then three whole-class hours.
        const TypeListeCompositionCoursPrev& l = c->GetArticleExistant(duService[0])->Contenu().ListeCompositions;
        ASSERT_EQ(l.Count(), 2);
        EXPECT_EQ(l.GetVal(0).NombreCours, 1u);
        EXPECT_TRUE(l.GetVal(0).Dedoublement);
        EXPECT_EQ(l.GetVal(1).NombreCours, 3u);
        EXPECT_FALSE(l.GetVal(1).Dedoublement);
    }

    const uintmax_t taille = TailleBase();
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
    };
    const Cas cas[] = {
        {"an unknown alignment", [&] { Distant<IServiceAlignementPrevisionnel>(auteur, true)->ModifierCouleur(999999, 0); }},
        {"a second course for the service", [&] {
             uint32_t n = 0;
             cours->CreerPourService(service, 0, n);
         }},
        {"an unknown level", [&] {
             Distant<IServiceCoursPrevisionnel>(auteur, true)
                 ->ModifierNiveau(B.Base()->XiCoursPrevisionnel()->IdentDeNumero(coursPrev), 999999);
         }},
        {"a consulting user", [&] { Distant<IServiceAlignementPrevisionnel>(lecteur)->ModifierCouleur(alignement, 0); }},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        EXPECT_FALSE(MessageDuRefus(k.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues + 3) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(B.Base()->XiCoursPrevisionnel()->NombreArticles(), 1u);
    TypeAlignementPrevisionnel lu;
    B.Base()->XiAlignementPrevisionnel()->LireArticle(alignement, lu);
    EXPECT_EQ(lu.Couleur, TColor(0x0000FF));
}

// A client enters a teacher's absence on the grid over two weeks (one absence a week, the course
// cancelled on both), then cuts a hole over one of them (its cancellation lifted): one commit
// each, received and replayed; a hole in an unknown absence, an entry ending before it starts
// and a consulting user are refused with nothing written.
TEST_F(ServicesRessourcesCoursServeur, AGridEntryOfAbsenceAndAHoleInItAreCommittedThroughTheServer) {
    TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(B.Liste.get(), B.Base());
    auto* substituts = new TSubstitutEssai(B.Liste.get());
    RecenserEssai<IServiceSubstitut>(B.Liste.get(), substituts);
    TypeMotifAbsenceRessource motif{};
    B.Base()->XiMotifAbsenceRessource()->RemplirArticleDefaut(motif);
    motif.Libelle = u"Formation des professeurs";
    const uint32_t numeroMotif = B.Base()->XiMotifAbsenceRessource()->CreerArticle(motif);
    TypeCours chaqueSemaine = B.Cours(Cours);
    chaqueSemaine.Periode = SemaineAB;
    B.Base()->XiCours()->ModifierArticle(Cours, chaqueSemaine);

    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceAbsenceRessource> service = Distant<IServiceAbsenceRessource>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    TXiAbsenceRessource* absences = B.Base()->XiAbsenceRessource();
    TXiAnnulationCours* annulations = B.Base()->XiAnnulationCours();

    TypeDomaine semaines = TBaseCoursEssai::Semaines(10, 11);
    service->TraiterSaisieDeRessourceNumeroDuGenre(Prof, Professeur, numeroMotif, 0, 1, semaines, false, false, false);
    const std::vector<uint32_t> saisies = absences->NumerosAbsencesDeLaRessourceParDebut(Prof, Professeur);
    ASSERT_EQ(saisies.size(), 2u) << "one absence a week";
    ASSERT_EQ(annulations->NumerosAnnulationsDuCours(Cours).size(), 2u);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";

    TypeDomaineHebdomadaire dixieme{10};
    service->Trouer(saisies[0], 0, 1, dixieme, false, false);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; })) << "one commit";
    EXPECT_EQ(absences->NumerosAbsencesDeLaRessourceParDebut(Prof, Professeur), std::vector<uint32_t>{saisies[1]});
    const std::vector<uint32_t> restantes = annulations->NumerosAnnulationsDuCours(Cours);
    ASSERT_EQ(restantes.size(), 1u) << "the hole lifted week 10's cancellation";
    EXPECT_EQ(annulations->GetDomaineAnnulation(restantes[0]), TBaseCoursEssai::Semaines(11, 11));
    {
        std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie-trou.tlx");
        EXPECT_EQ(relue->BaseXi->XiAbsenceRessource()->NombreArticles(), 1u);
        EXPECT_EQ(relue->BaseXi->XiAnnulationCours()->NombreArticles(), 1u);
    }

    const uintmax_t taille = TailleBase();
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
    };
    const Cas cas[] = {
        {"an unknown absence",
         [&] { Distant<IServiceAbsenceRessource>(auteur, true)->Trouer(999999, 0, 1, dixieme, false, false); }},
        {"an entry ending before it starts",
         [&] { service->TraiterSaisieDeRessourceNumeroDuGenre(Prof, Professeur, numeroMotif, 3, 1, semaines, false,
                                                             false, false); }},
        {"an entry past the week's last grid place",
         [&] { service->TraiterSaisieDeRessourceNumeroDuGenre(Prof, Professeur, numeroMotif, 0, 0xFFFFFFFF, semaines,
                                                             false, false, false); }},
        {"a hole past the week's last grid place",
         [&] { service->Trouer(saisies[1], 0, 0xFFFFFFFF, dixieme, false, false); }},
        {"a consulting user",
         [&] { Distant<IServiceAbsenceRessource>(lecteur)->Trouer(saisies[1], 0, 1, dixieme, false, false); }},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        EXPECT_FALSE(MessageDuRefus(k.Appel).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues + 2) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(absences->NombreArticles(), 1u);
}

// A father losing its only teacher: the child teaching with that teacher is deleted and the father
// turned into simple courses through the course service, in the commit of the change; a refusal
// there comes back as the children's correction with the link kept and nothing committed.
namespace {

// The direct course service recording the deletions and the fathers turned simple it is asked
// for; the deletion refuses while Refuser holds. Neither changes the tables.
class TCoursDirectPereEssai : public TServiceCoursDirect {
public:
    using TServiceCoursDirect::TServiceCoursDirect;
    TypeRefusMultiple Supprimer(std::span<const uint32_t> AListeCours, const TypeOptionsSuppressionCours& AOptions) override {
        Supprimes.assign(AListeCours.begin(), AListeCours.end());
        Verrouilles = AOptions.Contains(cAutoriserSuppressionVerrouilles);
        if (Refuser) return {{CODE_REFUS_COURS_VERROUILLE, 1}};
        return {};
    }
    TypeRefusMultiple CoursPeresEnSimples(std::span<const uint32_t> AListeCoursPeres, bool AAutoriserDepose) override {
        Peres.assign(AListeCoursPeres.begin(), AListeCoursPeres.end());
        DeposeAutorisee = AAutoriserDepose;
        return {};
    }
    std::vector<uint32_t> Supprimes, Peres;
    bool Refuser = true, Verrouilles = false, DeposeAutorisee = false;
};

} // namespace

TEST_F(ServicesRessourcesCoursServeur, AFatherLosingItsOnlyTeacherGoesThroughTheCourseService) {
    TypeCours f = B.ModeleCours();
    f.Parente = CoursFils;
    f.NumeroCoursPere = Pere;
    f.DomainePotentiel = CDomainePlein;
    f.NumeroCalendrier = Calendrier;
    const uint32_t avecProf = B.Base()->XiCours()->CreerArticle(f);
    B.Lier(avecProf, Prof, Professeur, CDomainePlein);
    const uint32_t sansProf = B.Base()->XiCours()->CreerArticle(f);
    TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(B.Liste.get(), B.Base());
    auto* direct = TServiceInvocable::Creer<TCoursDirectPereEssai>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TAPICoursNormal>(B.Liste.get(), B.Base());
    const std::vector<uint32_t>& supprimes = direct->Supprimes;
    const std::vector<uint32_t>& peres = direct->Peres;
    bool& refuser = direct->Refuser;
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceRessourceCoursDirect> service = Distant<IServiceRessourceCoursDirect>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    EXPECT_EQ(service->SetDomaineRelationCoursRessource(LienPere, TypeDomaineHebdomadaire{}, Professeur, {}, {}),
              TypeRefus{CODE_REFUS_CORRECTION_FILS});
    EXPECT_EQ(supprimes, std::vector<uint32_t>{avecProf}) << "only the child with the teacher";
    EXPECT_TRUE(peres.empty());
    EXPECT_TRUE(B.Base()->XiRelationCoursRessource()->Existe(LienPere));
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";

    refuser = false;
    EXPECT_TRUE(service->SetDomaineRelationCoursRessource(LienPere, TypeDomaineHebdomadaire{}, Professeur, {}, {}).Empty());
    EXPECT_FALSE(B.Base()->XiRelationCoursRessource()->Existe(LienPere));
    EXPECT_EQ(peres, std::vector<uint32_t>{Pere}) << "its only teacher gone";
    EXPECT_TRUE(direct->DeposeAutorisee);
    EXPECT_TRUE(direct->Verrouilles);
    EXPECT_TRUE(B.Base()->XiCours()->Existe(sansProf));
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
}
