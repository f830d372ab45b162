// The course labels by week, the courses' links to imported teaching services, the substitution
// links and the replacement subjects, behind the data server: each modifying call is one commit
// the other logged-in client receives and the journal replays; refusals come back with the base
// unchanged. The rules of each operation as tables of cases, in process.

#include "services/courses/tests/LiensCoursEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace essai_serveur;

class LiensCoursServeur : public essai_services::TServeurBaseEssai<TBaseLiensCoursEssai> {
protected:
    // Two clients logged in to modify: the author and the one that receives its commits.
    void Connecter() {
        Auteur = &NouveauClient();
        Autre = &NouveauClient();
        ASSERT_EQ(Auteur->SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        ASSERT_EQ(Autre->SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        essaitcp::Traiter(50);
        Attendues = Notifications(*Autre);
    }
    bool UnCommit() {
        ++Attendues;
        return essaitcp::Attendre([&] { return Notifications(*Autre) == Attendues; });
    }
    TClientServeurEssai* Auteur = nullptr;
    TClientServeurEssai* Autre = nullptr;
    size_t Attendues = 0;
};

TypeDomaine SemainesLiens(std::initializer_list<uint32_t> ASemaines) {
    TypeDomaine d;
    for (uint32_t s : ASemaines) d.AjouterSemaine(s);
    return d;
}

} // namespace

TEST_F(LiensCoursServeur, LabelsAreStoredWhereTheCourseIsTouchedInOneCommitEach) {
    TBaseXiBrv* b = B.Base();
    const uint32_t normal = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52));
    const uint32_t substitut =
        B.NouveauCoursPlace(TBaseCoursEssai::Semaines(20, 20), EnseignementRemplacement);
    B.Annuler(normal, TBaseCoursEssai::Semaines(3, 5));
    const uint32_t sortie = B.NouvelleEtiquette(u"Sortie"), visite = B.NouvelleEtiquette(u"Visite");
    const uint32_t annule = b->XiEtiquetteCours()->GetNumeroStd(OCEC_Pre_Annule);
    const uint32_t conseil = b->XiEtiquetteCours()->GetNumeroStd(OCEC_Pre_AnnuleParConseil);
    ASSERT_NE(annule, 0u);
    ASSERT_NE(conseil, 0u);
    Connecter();
    ComPtr<IServiceRelationCoursEtiquette> service = Distant<IServiceRelationCoursEtiquette>(*Auteur);

    // A normal course on an untouched week stores nothing; a substitute stores its label anywhere.
    uint32_t cree = 99;
    service->Creer(normal, sortie, 20, cree);
    EXPECT_EQ(cree, 0u);
    EXPECT_EQ(b->XiRelationCoursEtiquette()->NombreArticles(), 0u);
    service->Creer(substitut, sortie, 20, cree);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(B.EtiquettesParSemaine(substitut)[19], sortie);
    service->Creer(normal, sortie, 3, cree);
    ASSERT_TRUE(UnCommit());
    // Another label replaces the week's link; the label the course shows by itself leaves none.
    service->ChangerEtiquetteDuCours(normal, visite, 3);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(B.EtiquettesParSemaine(normal)[2], visite);
    service->ChangerEtiquetteDuCours(normal, annule, 3);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(B.EtiquettesParSemaine(normal)[2], 0u);
    // Pairs outside the weeks given or beyond 55 are skipped; a week given twice takes the later.
    const std::vector<uint32_t> semaines{4, 60, 30, 4}, etiquettes{sortie, sortie, sortie, visite};
    service->AffecterEtiquettesSemainesSurCours(normal, TBaseCoursEssai::Semaines(3, 52), semaines,
                                                etiquettes);
    ASSERT_TRUE(UnCommit());
    // The council's label goes only where the course carries none.
    service->EtiqueterCoursPourConseilSiPasDeja(normal, TBaseCoursEssai::Semaines(3, 5));
    ASSERT_TRUE(UnCommit());
    std::vector<uint32_t> attendues(55, 0);
    attendues[2] = conseil;
    attendues[3] = visite;
    attendues[4] = conseil;
    EXPECT_EQ(B.EtiquettesParSemaine(normal), attendues);
    EXPECT_FALSE(b->EnTransaction());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiRelationCoursEtiquette()->NombreArticles(), 4u);
}

TEST_F(LiensCoursServeur, LabelRefusalsChangeNothing) {
    TBaseXiBrv* b = B.Base();
    const uint32_t normal = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52));
    B.Annuler(normal, TBaseCoursEssai::Semaines(3, 5));
    const uint32_t sortie = B.NouvelleEtiquette(u"Sortie");
    const uint32_t lien = B.Etiqueter(normal, sortie, 3);
    const uint32_t identSalle = 900000;
    B.NouvelleSalle(u"S1", identSalle);
    const uint32_t supprime = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52));
    B.Annuler(supprime, TBaseCoursEssai::Semaines(3, 5));
    const uint32_t identSupprime = b->XiCours()->IdentDeNumero(supprime);
    for (uint32_t a : b->XiAnnulationCours()->NumerosAnnulationsDuCours(supprime))
        b->XiAnnulationCours()->Supprimer(a);
    b->XiCours()->Supprimer(supprime);
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    Connecter();
    ComPtr<IServiceRelationCoursEtiquette> service = Distant<IServiceRelationCoursEtiquette>(*Auteur);
    ComPtr<IServiceRelationCoursEtiquette> brut = Distant<IServiceRelationCoursEtiquette>(*Auteur, true);
    const uint32_t identCours = b->XiCours()->IdentDeNumero(normal);
    const uintmax_t taille = TailleBase();
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } cas[] = {
        {"arrays of different lengths",
         [&] {
             const std::vector<uint32_t> semaines{3, 4}, etiquettes{sortie};
             service->AffecterEtiquettesSemainesSurCours(normal, CDomainePlein, semaines, etiquettes);
         }},
        {"an unknown label", [&] { brut->ChangerEtiquetteDuCours(identCours, 999999, 4); }},
        {"the second course's unknown label undoes the first",
         [&] {
             const std::vector<uint32_t> cours{identCours, 999999};
             brut->ChangerEtiquetteDesCours(cours, b->XiEtiquetteCours()->IdentDeNumero(sortie), 4);
         }},
        {"no link", [&] { service->Supprimer(0); }},
        {"a room's ident for a course",
         [&] {
             uint32_t n;
             brut->Creer(identSalle, b->XiEtiquetteCours()->IdentDeNumero(sortie), 3, n);
         }},
        {"a course deleted meanwhile",
         [&] {
             uint32_t n;
             brut->Creer(identSupprime, b->XiEtiquetteCours()->IdentDeNumero(sortie), 3, n);
         }},
        {"a consulting user", [&] { Distant<IServiceRelationCoursEtiquette>(lecteur)->Supprimer(lien); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_FALSE(MessageDuRefus(c.Appel).empty());
    }
    EXPECT_TRUE(LeveResultat<TResultatBaseModificationImpossible>([&] {
        const std::vector<uint32_t> semaines{3}, etiquettes{};
        B.Service<IServiceRelationCoursEtiquette>()->AffecterEtiquettesSemainesSurCours(normal, CDomainePlein,
                                                                                        semaines, etiquettes);
    }));
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), Attendues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiRelationCoursEtiquette()->NombreArticles(), 1u);
    EXPECT_FALSE(b->EnTransaction());
}

// Which labels a deletion keeps and when the labels of old weeks spread to new ones.
TEST(LiensCours, LabelsFollowTheWeeksWhereTheCourseIsTouched) {
    struct TCas {
        const char* Libelle;
        std::function<void(TBaseLiensCoursEssai&, uint32_t, uint32_t, uint32_t)> Faire; // course, E, F
        std::vector<std::pair<uint32_t, char>> Attendues;                               // week, 'E'/'F'
    };
    const TCas cas[] = {
        {"a deletion keeps the cancelled and replaced weeks, not a holiday's nor a plain week's",
         [](TBaseLiensCoursEssai& B, uint32_t c, uint32_t e, uint32_t) {
             for (uint32_t s : {3, 5, 7, 8}) B.Etiqueter(c, e, s);
             B.Service<IServiceRelationCoursEtiquette>()->SupprimerSiCoursNonAnnule(c,
                                                                                    CDomainePlein.FSemaines);
         },
         {{3, 'E'}, {5, 'E'}}},
        {"a deletion keeps the weeks outside those given",
         [](TBaseLiensCoursEssai& B, uint32_t c, uint32_t e, uint32_t) {
             for (uint32_t s : {3, 7, 8}) B.Etiqueter(c, e, s);
             B.Service<IServiceRelationCoursEtiquette>()->SupprimerSiCoursNonAnnule(
                 c, SemainesLiens({7}).FSemaines);
         },
         {{3, 'E'}, {8, 'E'}}},
        {"one label on every old week spreads to the new touched weeks",
         [](TBaseLiensCoursEssai& B, uint32_t c, uint32_t e, uint32_t) {
             for (uint32_t s : {3, 4}) B.Etiqueter(c, e, s);
             B.Service<IServiceRelationCoursEtiquette>()
                 ->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(c, SemainesLiens({3, 4}),
                                                                         SemainesLiens({3, 4, 5, 8}));
         },
         {{3, 'E'}, {4, 'E'}, {5, 'E'}}},
        {"another label on an old week spreads nothing",
         [](TBaseLiensCoursEssai& B, uint32_t c, uint32_t e, uint32_t f) {
             B.Etiqueter(c, e, 3);
             B.Etiqueter(c, f, 4);
             B.Service<IServiceRelationCoursEtiquette>()
                 ->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(c, SemainesLiens({3, 4}),
                                                                         SemainesLiens({3, 4, 5}));
         },
         {{3, 'E'}, {4, 'F'}}},
        {"an old week without label spreads nothing",
         [](TBaseLiensCoursEssai& B, uint32_t c, uint32_t e, uint32_t) {
             B.Etiqueter(c, e, 3);
             B.Service<IServiceRelationCoursEtiquette>()
                 ->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(c, SemainesLiens({3, 4}),
                                                                         SemainesLiens({3, 4, 5}));
         },
         {{3, 'E'}}},
    };
    for (const TCas& k : cas) {
        SCOPED_TRACE(k.Libelle);
        TBaseLiensCoursEssai B;
        // Cancelled on 3 and 4, replaced on 5, a public holiday on 7.
        const uint32_t c = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52));
        B.Annuler(c, SemainesLiens({3, 4}));
        const uint32_t substitut = B.NouveauCoursPlace(SemainesLiens({5}), EnseignementRemplacement);
        B.Substituer(c, substitut, SemainesLiens({5}));
        B.Ferie(c, 7);
        const uint32_t e = B.NouvelleEtiquette(u"E"), f = B.NouvelleEtiquette(u"F");
        k.Faire(B, c, e, f);
        std::vector<uint32_t> attendues(55, 0);
        for (const auto& [s, l] : k.Attendues) attendues[s - 1] = l == 'E' ? e : f;
        EXPECT_EQ(B.EtiquettesParSemaine(c), attendues);
        EXPECT_FALSE(B.Base()->EnTransaction());
    }
}

// A course of the imported group's service and division's service, taught by a teacher whose
// link carries the imported group's name; the timetable's group and class correspond to them.
struct TCorrespondancesLiensCours {
    explicit TCorrespondancesLiensCours(TBaseLiensCoursEssai& B) {
        TBaseXiBrv* b = B.Base();
        const uint32_t matiere = B.NouvelleMatiereGEP(u"0101"), modalite = B.NouvelleModaliteGEP(u"S");
        GroupeGEP = B.NouveauGroupeGEP(u"4A ANG");
        Division = B.NouvelleDivisionGEP(u"4A");
        ServiceGroupe = B.NouveauServiceGEP(u"SG", matiere, modalite, GroupeGEP, true);
        ServiceDivision = B.NouveauServiceGEP(u"SD", matiere, modalite, Division, false);
        Groupe = B.NouveauGroupe(u"4A Anglais");
        Classe = B.NouvelleClasse(u"4A");
        TypeGroupe g = B.Groupe(Groupe);
        g.NumeroGroupeGEP = GroupeGEP;
        b->XiGroupe()->ModifierArticle(Groupe, g);
        TypeClasse c;
        b->XiClasse()->LireArticle(Classe, c);
        c.NumeroDivisionGEP = Division;
        b->XiClasse()->ModifierArticle(Classe, c);
        const TypeDivisionGEP d = b->XiDivisionGEP()->GetArticleExistant(Division)->Contenu();
        TypeDivisionGEP traitee = d;
        traitee.Traite = true;
        b->XiDivisionGEP()->ModifierArticle(Division, traitee);
        Professeur = B.NouveauProfesseur(u"DUPONT");
        Cours = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52));
        TypeRelationCoursRessource r =
            B.ModeleLien(Cours, Professeur, ::Professeur, TBaseCoursEssai::Semaines(1, 52));
        r.NomGroupe = u"4A ANG";
        LienProfesseur = b->XiRelationCoursRessource()->CreerArticle(r);
        B.Lier(Cours, Groupe, ::Groupe, TBaseCoursEssai::Semaines(1, 52));
        LienGroupe = B.LierServiceGEP(Cours, ServiceGroupe);
        LienDivision = B.LierServiceGEP(Cours, ServiceDivision);
        // A course of the class alone.
        CoursClasse = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52));
        B.Lier(CoursClasse, Classe, ::Classe, TBaseCoursEssai::Semaines(1, 52));
        LienClasse = B.LierServiceGEP(CoursClasse, ServiceDivision);
    }
    uint32_t GroupeGEP, Division, ServiceGroupe, ServiceDivision, Groupe, Classe, Professeur, Cours,
        LienProfesseur, LienGroupe, LienDivision, CoursClasse, LienClasse;
};

TEST_F(LiensCoursServeur, RemovingImportedServiceLinksUndoesWhatTheImportDerived) {
    TBaseXiBrv* b = B.Base();
    const TCorrespondancesLiensCours k(B);
    Connecter();
    ComPtr<IServiceRelationCoursServiceGEP> service = Distant<IServiceRelationCoursServiceGEP>(*Auteur);

    uint32_t cree = 0;
    service->Creer(k.CoursClasse, k.ServiceGroupe, cree);
    ASSERT_TRUE(UnCommit());
    service->Supprimer(cree);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(B.Lien(k.LienProfesseur).NomGroupe, u"4A ANG")
        << "another course's teacher keeps his group name";

    // The group's link: the teacher's group name goes with it.
    service->Supprimer(k.LienGroupe);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(B.Lien(k.LienProfesseur).NomGroupe, u"");
    EXPECT_TRUE(B.ServiceGEP(k.ServiceGroupe).Traite);

    // Every link of the course: its services no longer handled.
    service->EnleverCorrespondancesCoursNumero(k.Cours);
    ASSERT_TRUE(UnCommit());
    EXPECT_FALSE(b->XiRelationCoursServiceGEP()->Existe(k.LienDivision));
    EXPECT_FALSE(B.ServiceGEP(k.ServiceDivision).Traite);

    // The class: its division no longer handled, its correspondence and its courses' links gone.
    service->SupprimerCorrespondancesRessource(Classe, k.Classe, 0);
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(b->XiClasse()->GetArticleExistant(k.Classe)->Contenu().NumeroDivisionGEP, 0u);
    EXPECT_FALSE(b->XiDivisionGEP()->GetArticleExistant(k.Division)->Contenu().Traite);
    EXPECT_EQ(b->XiRelationCoursServiceGEP()->NombreArticles(), 0u);
    EXPECT_TRUE(b->XiCours()->Existe(k.CoursClasse));
    EXPECT_FALSE(b->EnTransaction());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiRelationCoursServiceGEP()->NombreArticles(), 0u);
    const uint32_t classe = r->XiClasse()->NumeroDeIdent(b->XiClasse()->IdentDeNumero(k.Classe));
    EXPECT_EQ(r->XiClasse()->GetArticleExistant(classe)->Contenu().NumeroDivisionGEP, 0u);
}

// What each resource's correspondences take with them.
TEST(LiensCours, AResourceTakesItsCorrespondencesAndItsCoursesLinks) {
    struct TCas {
        const char* Libelle;
        std::function<void(IServiceRelationCoursServiceGEP*, const TCorrespondancesLiensCours&,
                           TBaseLiensCoursEssai&)>
            Faire;
        bool GroupeCorrespond, ClasseCorrespond, LiensDuCours, LienDeLaClasse;
    };
    const TCas cas[] = {
        {"a class without imported division: nothing, not even its courses",
         [](auto* s, const auto& k, auto& B) {
             TypeClasse c;
             B.Base()->XiClasse()->LireArticle(k.Classe, c);
             c.NumeroDivisionGEP = 0;
             B.Base()->XiClasse()->ModifierArticle(k.Classe, c);
             s->SupprimerCorrespondancesRessource(Classe, k.Classe, 0);
         },
         true, false, true, true},
        {"a teacher: every course of his loses its links",
         [](auto* s, const auto& k, auto&) {
             s->SupprimerCorrespondancesRessource(Professeur, k.Professeur, 0);
         },
         true, true, false, true},
        {"a group: its correspondence and its courses' links",
         [](auto* s, const auto& k, auto&) { s->SupprimerCorrespondancesRessource(Groupe, k.Groupe, 0); },
         false, true, false, true},
        {"a class another group holds keeps everything",
         [](auto* s, const auto& k, auto& B) {
             B.Composer(B.NouveauGroupe(u"Autre"), k.Classe, Classe);
             s->SupprimerCorrespondancesRessource(Classe, k.Classe, k.Groupe);
         },
         true, true, true, true},
        {"a group and its classes left alone",
         [](auto* s, const auto& k, auto& B) {
             B.Composer(k.Groupe, k.Classe, Classe);
             s->SupprimerCorrespondancesRessourcesLieesA(Groupe, k.Groupe, 0, true, false);
         },
         false, true, false, true},
        {"a group and its classes",
         [](auto* s, const auto& k, auto& B) {
             B.Composer(k.Groupe, k.Classe, Classe);
             s->SupprimerCorrespondancesRessourcesLieesA(Groupe, k.Groupe, 0, true, true);
         },
         false, false, false, false},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        TBaseLiensCoursEssai B;
        const TCorrespondancesLiensCours k(B);
        TBaseXiBrv* b = B.Base();
        c.Faire(B.Service<IServiceRelationCoursServiceGEP>().get(), k, B);
        EXPECT_EQ(B.Groupe(k.Groupe).NumeroGroupeGEP != 0, c.GroupeCorrespond);
        EXPECT_EQ(b->XiClasse()->GetArticleExistant(k.Classe)->Contenu().NumeroDivisionGEP != 0,
                  c.ClasseCorrespond);
        EXPECT_EQ(b->XiRelationCoursServiceGEP()->Existe(k.LienGroupe), c.LiensDuCours);
        EXPECT_EQ(b->XiRelationCoursServiceGEP()->Existe(k.LienDivision), c.LiensDuCours);
        EXPECT_EQ(b->XiRelationCoursServiceGEP()->Existe(k.LienClasse), c.LienDeLaClasse);
        EXPECT_FALSE(b->EnTransaction());
    }
}

TEST_F(LiensCoursServeur, SubstitutionLinksKeepTheNormalCoursesLabelsInStep) {
    TBaseXiBrv* b = B.Base();
    const uint32_t normal = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52));
    const uint32_t autreNormal = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52));
    const uint32_t substitut = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(3, 6), EnseignementRemplacement);
    const uint32_t e = B.NouvelleEtiquette(u"E");
    B.Ferie(normal, 10);
    B.Etiqueter(normal, e, 3);
    B.Etiqueter(normal, e, 4);
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    Connecter();
    ComPtr<IServiceRelationCoursSubstitut> service = Distant<IServiceRelationCoursSubstitut>(*Auteur);

    uint32_t lien = 0;
    service->Creer(normal, substitut, SemainesLiens({3, 4}), lien);
    ASSERT_TRUE(UnCommit());
    // Weeks added take the label the normal course carries on every week of the link; the weeks
    // taken off lose theirs.
    service->ModifierDomaine(lien, SemainesLiens({3}), SemainesLiens({5, 6}));
    ASSERT_TRUE(UnCommit());
    EXPECT_EQ(b->XiRelationCoursSubstitut()->GetArticleExistant(lien)->Contenu().Domaine,
              SemainesLiens({4, 5, 6}));
    std::vector<uint32_t> attendues(55, 0);
    attendues[3] = attendues[4] = attendues[5] = e;
    EXPECT_EQ(B.EtiquettesParSemaine(normal), attendues);

    // Refusals: the link and the labels stay.
    const uintmax_t taille = TailleBase();
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Message;
    } cas[] = {
        {"the normal course is a substitute",
         [&] {
             uint32_t n;
             service->Creer(substitut, substitut, SemainesLiens({3}), n);
         },
         u"Relation cours-substitut créée avec mauvais status cours"},
        {"the substitute is a normal course",
         [&] {
             uint32_t n;
             service->Creer(normal, autreNormal, SemainesLiens({3}), n);
         },
         u"Relation cours-substitut créée avec mauvais status cours"},
        {"a public holiday",
         [&] {
             uint32_t n;
             service->Creer(autreNormal, substitut, SemainesLiens({9, 10}), n);
         },
         nullptr},
        {"a consulting user", [&] { Distant<IServiceRelationCoursSubstitut>(lecteur)->Supprimer(lien); },
         nullptr},
        {"no link", [&] { service->Supprimer(0); }, nullptr},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (c.Message) {
            EXPECT_EQ(message, c.Message);
        }
    }
    try {
        uint32_t n = 0;
        B.Service<IServiceRelationCoursSubstitut>()->Creer(autreNormal, substitut, SemainesLiens({9, 10}), n);
        ADD_FAILURE() << "a substitution on a public holiday";
    } catch (const EAmenagementDomaineFerie& x) {
        EXPECT_EQ(x.Message(), u"Impossible de remplacer sur jour férié");
        EXPECT_EQ(x.DomaineConflit(), SemainesLiens({10}));
    }
    try {
        uint32_t n = 0;
        B.Service<IServiceRelationCoursSubstitut>()->Creer(normal, substitut, TypeDomaine(), n);
        ADD_FAILURE() << "an empty week set";
    } catch (const EArgumentInvalide& x) {
        EXPECT_EQ(x.Message(), u"");
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";

    // Taking off every week deletes the link.
    service->ModifierDomaine(lien, CDomainePlein, TypeDomaine());
    ASSERT_TRUE(UnCommit());
    EXPECT_FALSE(b->XiRelationCoursSubstitut()->Existe(lien));
    EXPECT_EQ(B.EtiquettesParSemaine(normal), std::vector<uint32_t>(55, 0));
    EXPECT_FALSE(b->EnTransaction());
}

TEST_F(LiensCoursServeur, ReplacementSubjectsMarkTheTeacherAPotentialReplacement) {
    TBaseXiBrv* b = B.Base();
    TXiRelationRemplacantMatiere* t = b->XiRelationRemplacantMatiere();
    const uint32_t maths = B.NouvelleMatiereCours(u"MATHS"), anglais = B.NouvelleMatiereCours(u"ANG");
    const uint32_t prof = B.NouveauProfesseur(u"DUPONT");
    ASSERT_NE(b->XiMatiere()->TrouverOuCreerMatiereVide(false), 0u);
    // He teaches maths in a normal course, English through his link, and history in a substitute.
    const uint32_t histoire = B.NouvelleMatiereCours(u"HIST");
    const uint32_t cours = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52));
    TypeCours c = B.Cours(cours);
    c.NumeroMatiere = maths;
    b->XiCours()->ModifierArticle(cours, c);
    B.Lier(cours, prof, Professeur, TBaseCoursEssai::Semaines(1, 52));
    const uint32_t autre = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 52));
    TypeRelationCoursRessource r = B.ModeleLien(autre, prof, Professeur, TBaseCoursEssai::Semaines(1, 52));
    r.NumeroMatiere = anglais;
    b->XiRelationCoursRessource()->CreerArticle(r);
    const uint32_t substitut = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(3, 3), EnseignementRemplacement);
    c = B.Cours(substitut);
    c.NumeroMatiere = histoire;
    b->XiCours()->ModifierArticle(substitut, c);
    B.Lier(substitut, prof, Professeur, TBaseCoursEssai::Semaines(3, 3));
    Connecter();
    ComPtr<IServiceRelationRemplacantMatiere> service = Distant<IServiceRelationRemplacantMatiere>(*Auteur);

    // Every subject, twice: each link once, none to the blank subject.
    service->AffecterToutesLesMatieresAuProfesseur(prof);
    ASSERT_TRUE(UnCommit());
    const size_t toutes = t->NombreArticles();
    service->AffecterToutesLesMatieresAuProfesseur(prof);
    EXPECT_EQ(t->NombreArticles(), toutes);
    EXPECT_EQ(toutes, size_t(b->XiMatiere()->NombreArticles() - 1));
    EXPECT_EQ(t->RelationPourRemplacantEtMatiere(prof, b->XiMatiere()->NumeroMatiereVide()), 0u);
    EXPECT_TRUE(b->XiProfesseur()->GetArticleExistant(prof)->Contenu().RemplacantPotentiel);

    // The subjects he teaches in normal courses replace them.
    service->AffecterLesMatieresEnseigneesAuProfesseur(prof);
    ASSERT_TRUE(UnCommit());
    std::vector<uint32_t> matieres;
    for (uint32_t l : t->NumerosMatieresDeRemplacant(prof))
        matieres.push_back(t->GetArticleExistant(l)->Contenu().NumeroMatiere);
    std::sort(matieres.begin(), matieres.end());
    std::vector<uint32_t> attendues{maths, anglais};
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(matieres, attendues);

    // The array forms count no success.
    const std::vector<uint32_t> profs{prof}, liens = t->NumerosMatieresDeRemplacant(prof);
    ComPtr<IResultatOperationTableau> resume = Supports<IResultatOperationTableau>(
        service->SupprimerTableau(liens, OOT_ContinuerSiErreurRetourSucces));
    ASSERT_TRUE(UnCommit());
    ASSERT_TRUE(resume);
    EXPECT_EQ(resume->NombreReussites(), 0);
    EXPECT_EQ(t->NombreArticles(), 0u);
    const std::vector<uint32_t> uneMatiere{histoire};
    resume = Supports<IResultatOperationTableau>(
        service->AffecterMatieresAuxProfesseurs(uneMatiere, profs, OOT_ContinuerSiErreurRetourSucces));
    ASSERT_TRUE(UnCommit());
    ASSERT_TRUE(resume);
    EXPECT_EQ(resume->NombreReussites(), 0);
    EXPECT_EQ(t->NombreArticles(), 1u);
    // A second identical link is the table's refusal.
    EXPECT_FALSE(MessageDuRefus([&] { service->AffecterMatieresAuProfesseur(uneMatiere, prof); }).empty());
    EXPECT_EQ(t->NombreArticles(), 1u);
    EXPECT_FALSE(b->EnTransaction());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiRelationRemplacantMatiere()->NombreArticles(), 1u);
}
