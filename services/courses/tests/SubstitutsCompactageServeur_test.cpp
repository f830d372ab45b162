// Substitutes kept tidy and changed through the data server: identical substitutes of a course
// merged into one (the clients told before each one goes), a change on some weeks splitting those
// weeks off first and the pieces merging back when they are identical again, the subject of a
// course or of one of its teachers on some weeks, the arrangements of a course moved to another
// or removed, substitutes turned exceptional; each call one commit, refusals changing nothing.

#include "services/calendar/ServiceJourFerie.h"
#include "services/courses/FractionnementCours.h"
#include "services/courses/tests/SubstitutsServeurEssai.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_Salle.h"

#include <gtest/gtest.h>

namespace {

class SubstitutsCompactageServeur : public SubstitutsDirectsServeur {
protected:
    // A substitute of the normal course written as it stands: its teacher over its weeks, and a
    // substitution link over ALie (its own weeks when empty).
    uint32_t SubstitutEcrit(uint32_t ANormal, uint32_t AProf, uint32_t APlace, const TypeDomaine& ASemaines,
                            TypeDomaine ALie = {}) {
        const uint32_t s = CoursDuProf(AProf, APlace, 1, EnseignementRemplacement, ASemaines);
        if (ANormal != 0) {
            TypeRelationCoursSubstitut r{};
            B.Base()->XiRelationCoursSubstitut()->RemplirArticleDefaut(r);
            r.NumeroCoursNormal = ANormal;
            r.NumeroCoursSubstitut = s;
            r.Domaine = ALie.EstVide() ? ASemaines : ALie;
            B.Base()->XiRelationCoursSubstitut()->CreerArticle(r);
        }
        return s;
    }
    bool Existe(uint32_t ACours) const { return B.Base()->XiCours()->Existe(ACours); }
    TypeDomaine Lie(uint32_t ANormal, uint32_t ASubstitut) const {
        return B.Base()->XiRelationCoursSubstitut()->DomaineDeLaRelationSubstitut(ANormal, ASubstitut);
    }
    // Rows written straight to the tables are committed too: the witness's count starts again.
    void Resynchroniser() {
        essaitcp::Traiter(50);
        Vues = Notifications(*Temoin);
    }
    static TypeDomaine De(uint32_t ADebut, uint32_t AFin) { return TBaseCoursEssai::Semaines(ADebut, AFin); }
};

} // namespace

TEST_F(SubstitutsCompactageServeur, IdenticalSubstitutesOfACourseMergeIntoOneUnlessTheyDiffer) {
    struct TCas {
        const char* Nom;
        std::function<void(uint32_t AAutre, uint32_t ANormal)> Difference;
        TypeDomaine SemainesAutre;
        bool Fusion;
    } cas[] = {
        {"identical apart from their weeks", [](uint32_t, uint32_t) {}, Semaine(3), true},
        {"an extra room on one",
         [&](uint32_t AAutre, uint32_t) { B.Lier(AAutre, B.NouvelleSalle(u"S", 7001), Salle, Semaine(3)); }, Semaine(3),
         false},
        {"overlapping weeks", [](uint32_t, uint32_t) {}, Semaine(3) + Semaine(4), false},
        {"another place",
         [&](uint32_t AAutre, uint32_t) {
             TypeCours c = B.Cours(AAutre);
             c.Place = 5;
             B.Base()->XiCours()->ModifierArticle(AAutre, c);
         },
         Semaine(3), false},
        {"another status",
         [&](uint32_t AAutre, uint32_t) {
             TypeCours c = B.Cours(AAutre);
             c.StatutCours = EnseignementPermanence;
             B.Base()->XiCours()->ModifierArticle(AAutre, c);
         },
         Semaine(3), false},
        {"another subject for its teacher",
         [&](uint32_t AAutre, uint32_t) {
             TypeMatiere m{};
             B.Base()->XiMatiere()->RemplirArticleDefaut(m);
             m.Libelle = u"Grec";
             TXiRelationCoursRessource* liens = B.Base()->XiRelationCoursRessource();
             const uint32_t l = liens->NumerosRelationsDuCours(AAutre).front();
             TypeRelationCoursRessource r = B.Lien(l);
             r.NumeroMatiere = B.Base()->XiMatiere()->CreerArticle(m);
             liens->ModifierArticle(l, r);
         },
         Semaine(3), false},
    };
    struct TMontage {
        uint32_t Normal, Autre, Cible;
    };
    std::vector<TMontage> montages;
    uint32_t place = 0;
    for (const TCas& c : cas) {
        const uint32_t normal = CoursDuProf(Dupont, place);
        const uint32_t autre = SubstitutEcrit(normal, Martin, place + 1, c.SemainesAutre);
        const uint32_t cible = SubstitutEcrit(normal, Martin, place + 1, Semaine(4));
        c.Difference(autre, normal);
        montages.push_back({normal, autre, cible});
        place += 2;
    }
    Connecter();
    for (size_t k = 0; k < std::size(cas); ++k) {
        const TCas& c = cas[k];
        const auto [normal, autre, cible] = montages[k];
        Notifieur.Recus.clear();
        Client->CompacterSubstitut(cible);
        if (c.Fusion) {
            AttendreCommits(1);
            EXPECT_FALSE(Existe(autre)) << c.Nom;
            EXPECT_EQ(B.Cours(cible).DomaineCours, Semaine(3) + Semaine(4)) << c.Nom;
            EXPECT_EQ(Lie(normal, cible), Semaine(3) + Semaine(4)) << c.Nom << ": its link follows";
            EXPECT_EQ(Notifieur.Recus, (std::vector<std::pair<uint32_t, uint32_t>>{{autre, cible}})) << c.Nom;
        } else {
            AucunCommit();
            EXPECT_TRUE(Existe(autre)) << c.Nom;
            EXPECT_EQ(B.Cours(cible).DomaineCours, Semaine(4)) << c.Nom;
            EXPECT_TRUE(Notifieur.Recus.empty()) << c.Nom;
        }
    }
}

TEST_F(SubstitutsCompactageServeur, ASubstituteNotAlignedOnItsLinkIsNeitherMergedNorMergedInto) {
    const uint32_t normal = CoursDuProf(Dupont, 0);
    // Its link covers weeks 3 and 9 while it holds week 3.
    const uint32_t decale = SubstitutEcrit(normal, Martin, 1, Semaine(3), Semaine(3) + Semaine(9));
    const uint32_t aligne = SubstitutEcrit(normal, Martin, 1, Semaine(4));
    Connecter();
    Client->CompacterSubstitut(aligne);
    Client->CompacterSubstitut(decale);
    Client->CompacterTousSubstituts();
    essaitcp::Traiter(50);
    EXPECT_TRUE(Existe(decale));
    EXPECT_EQ(B.Cours(aligne).DomaineCours, Semaine(4));
    EXPECT_EQ(B.Cours(decale).DomaineCours, Semaine(3));
}

TEST_F(SubstitutsCompactageServeur, AllSubstitutesCompactedAndExceptionalOnesOnlyAmongThemselves) {
    const uint32_t normal = CoursDuProf(Dupont, 0);
    const uint32_t a = SubstitutEcrit(normal, Martin, 1, Semaine(3));
    const uint32_t b = SubstitutEcrit(normal, Martin, 1, Semaine(4));
    const uint32_t c = SubstitutEcrit(normal, Martin, 1, Semaine(5));
    // Exceptional ones at the same place with the same teacher: no normal course to share.
    const uint32_t x = SubstitutEcrit(0, Martin, 1, Semaine(7));
    const uint32_t y = SubstitutEcrit(0, Martin, 1, Semaine(8));
    Connecter();
    Client->CompacterTousSubstituts();
    AttendreCommits(1);
    EXPECT_TRUE(Existe(a));
    EXPECT_FALSE(Existe(b));
    EXPECT_FALSE(Existe(c));
    EXPECT_EQ(B.Cours(a).DomaineCours, De(3, 5));
    EXPECT_EQ(Lie(normal, a), De(3, 5));
    EXPECT_TRUE(Existe(x));
    EXPECT_TRUE(Existe(y)) << "only substitutes with a link are targets of the whole compaction";
    Client->CompacterSubstitut(x);
    AttendreCommits(1);
    EXPECT_FALSE(Existe(y));
    EXPECT_EQ(B.Cours(x).DomaineCours, Semaine(7) + Semaine(8));
    EXPECT_EQ(B.Cours(a).DomaineCours, De(3, 5)) << "a replacement is no candidate of an exceptional course";
}

TEST_F(SubstitutsCompactageServeur, StudyHallOnSomeWeeksSplitsTheSubstituteAndBackMergesIt) {
    const uint32_t normal = CoursDuProf(Dupont, 0);
    const uint32_t s = SubstitutEcrit(normal, Martin, 1, De(1, 10));
    Connecter();
    Client->PermanenceSubstitut(s, De(5, 8), true);
    AttendreCommits(1);
    const std::vector<uint32_t> apres = Substituts(normal);
    ASSERT_EQ(apres.size(), 2u);
    const uint32_t reste = apres[0] == s ? apres[1] : apres[0];
    EXPECT_EQ(B.Cours(s).StatutCours, EnseignementPermanence);
    EXPECT_EQ(B.Cours(s).DomaineCours, De(5, 8));
    EXPECT_EQ(Lie(normal, s), De(5, 8));
    EXPECT_EQ(B.Cours(reste).StatutCours, EnseignementRemplacement);
    EXPECT_EQ(B.Cours(reste).DomaineCours, De(1, 4) + De(9, 10));
    EXPECT_EQ(Lie(normal, reste), De(1, 4) + De(9, 10));
    EXPECT_EQ(B.Base()->XiRelationCoursRessource()->NumerosRessourcesDuCoursParGenreSurDomaine(reste, Professeur,
                                                                                             De(1, 10)).Items(),
              std::vector<uint32_t>{Martin})
        << "the split keeps the teacher on its weeks";

    // Back to a replacement: identical again, the two are one.
    Client->PermanenceSubstitut(s, De(5, 8), false);
    AttendreCommits(1);
    EXPECT_EQ(Substituts(normal), std::vector<uint32_t>{s});
    EXPECT_EQ(B.Cours(s).DomaineCours, De(1, 10));
    EXPECT_EQ(Lie(normal, s), De(1, 10));

    // Another weighting on week 2 only.
    TypePonderation p{};
    B.Base()->XiPonderation()->RemplirArticleDefaut(p);
    p.Ident = B.Base()->XiPonderation()->ProchainIdent();
    p.Numerateur = 7;
    p.Denominateur = 3;
    const uint32_t ponderation = B.Base()->XiPonderation()->CreerArticle(p);
    Resynchroniser();
    Client->ModifierPonderationSubstitut(s, ponderation, Semaine(2));
    AttendreCommits(1);
    EXPECT_EQ(B.Cours(s).NumeroPonderation, ponderation);
    EXPECT_EQ(B.Cours(s).DomaineCours, Semaine(2));
    EXPECT_EQ(Substituts(normal).size(), 2u);

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("pondere.tlx");
    TXiCours* cours = relue->BaseXi->XiCours();
    TypeCours lu;
    cours->LireArticle(cours->NumeroDeIdent(Ident(s)), lu);
    EXPECT_EQ(lu.DomaineCours, Semaine(2));
    EXPECT_EQ(relue->BaseXi->XiRelationCoursSubstitut()->NumerosCoursSubstitutsDuCours(cours->NumeroDeIdent(Ident(normal)))
                  .size(),
              2u);
}

TEST_F(SubstitutsCompactageServeur, ASubjectSetOnSomeWeeksForTheCourseOrForOneOfItsTeachers) {
    const uint32_t normal = CoursDuProf(Dupont, 0, 1, EnseignementNormal, De(1, 20));
    TypeMatiere m{};
    B.Base()->XiMatiere()->RemplirArticleDefaut(m);
    m.Libelle = u"Latin";
    const uint32_t latin = B.Base()->XiMatiere()->CreerArticle(m);
    Connecter();
    uint32_t resultat = 0;
    Client->ModifierMatiereSubstitut(normal, latin, 0, Semaine(5), resultat);
    AttendreCommits(1);
    ASSERT_NE(resultat, 0u);
    EXPECT_EQ(B.Cours(resultat).NumeroMatiere, latin);
    EXPECT_EQ(B.Cours(resultat).DomaineCours, Semaine(5));
    EXPECT_EQ(Lie(normal, resultat), Semaine(5));
    EXPECT_NE(B.Cours(normal).NumeroMatiere, latin) << "the normal course keeps its subject";

    // Two teachers: the one given alone gets the subject, on his link.
    B.Lier(normal, Martin, Professeur, De(1, 20));
    Resynchroniser();
    uint32_t deux = 0;
    Client->ModifierMatiereSubstitut(normal, latin, Martin, Semaine(7), deux);
    AttendreCommits(1);
    ASSERT_NE(deux, 0u);
    EXPECT_EQ(B.Cours(deux).NumeroMatiere, B.Cours(normal).NumeroMatiere);
    TXiRelationCoursRessource* liens = B.Base()->XiRelationCoursRessource();
    for (uint32_t l : liens->NumerosRelationsDuCours(deux)) {
        const TypeRelationCoursRessource r = B.Lien(l);
        if (r.GenreRessource != Professeur) continue;
        if (r.NumeroRessource == Martin) {
            EXPECT_EQ(r.NumeroMatiere, latin);
        } else {
            EXPECT_NE(r.NumeroMatiere, latin);
        }
    }
}

TEST_F(SubstitutsCompactageServeur, ArrangementsOfACourseMovedToAnotherOnSomeWeeks) {
    const uint32_t source = CoursDuProf(Dupont, 0, 1, EnseignementNormal, De(1, 20));
    const uint32_t cible = CoursDuProf(Dupont, 0, 1, EnseignementNormal, De(21, 40));
    const uint32_t avant = SubstitutEcrit(source, Martin, 2, Semaine(6));
    const uint32_t large = SubstitutEcrit(source, Martin, 3, Semaine(8) + Semaine(12));
    Connecter();
    TypeDomaine annule;
    TCardinalDynArray crees;
    Client->AnnulerCours(source, Semaine(5) + Semaine(15), cacManuelle, 0, {}, annule, crees);
    AttendreCommits(1);

    Client->TransfererAmenagementsCours(source, cible, De(1, 10));
    AttendreCommits(1);
    EXPECT_EQ(Annule(source, cacManuelle), Semaine(15));
    EXPECT_EQ(Annule(cible, cacManuelle), Semaine(5));
    EXPECT_EQ(B.Base()->XiRelationCoursSubstitut()->CoursNormalDuSubstitut(avant), cible)
        << "a substitute within the weeks is relinked";
    EXPECT_EQ(Lie(source, large), Semaine(12)) << "one reaching beyond them is split";
    const std::vector<uint32_t> versCible = Substituts(cible);
    ASSERT_EQ(versCible.size(), 2u);
    const uint32_t part = versCible[0] == avant ? versCible[1] : versCible[0];
    EXPECT_EQ(B.Cours(part).DomaineCours, Semaine(8));
    EXPECT_EQ(B.Cours(large).DomaineCours, Semaine(12));
}

TEST_F(SubstitutsCompactageServeur, ArrangementsRemovedOnSomeWeeksKeepingRoomMakingCancellationsAsAsked) {
    const uint32_t a = CoursDuProf(Dupont, 0);
    const uint32_t b = CoursDuProf(Dupont, 3);
    Connecter();
    // A substitute of b moved onto a's place on week 5 cancels a there to make room.
    uint32_t s = 0;
    Client->CreerSubstitutPlace(b, Semaine(5), Semaine(5), 0, 1, true, s, false, false);
    AttendreCommits(1);
    ASSERT_EQ(Annule(a, cacPourFairePlace), Semaine(5));
    TypeDomaine annule;
    TCardinalDynArray crees;
    Client->AnnulerCours(a, Semaine(5) + Semaine(6), cacManuelle, 0, {}, annule, crees);
    AttendreCommits(1);

    Client->SupprimerAmenagementsALaSemaine(a, false, false, true, Semaine(5));
    AttendreCommits(1);
    EXPECT_EQ(Annule(a, cacManuelle), Semaine(6));
    EXPECT_EQ(Annule(a, cacPourFairePlace), Semaine(5)) << "kept: b's substitute is still in the way";

    // b's substitute removed: a is given its week back.
    Client->SupprimerAmenagementsALaSemaine(b, false, false, false, Semaine(5));
    AttendreCommits(1);
    EXPECT_FALSE(Existe(s));
    EXPECT_TRUE(Annule(a, cacPourFairePlace).EstVide());
}

TEST_F(SubstitutsCompactageServeur, ListedSubstitutesAndCancellationsRemovedAndSubstitutesMadeExceptional) {
    const uint32_t normal = CoursDuProf(Dupont, 0);
    const uint32_t s = SubstitutEcrit(normal, Martin, 1, Semaine(3) + Semaine(4));
    const uint32_t t = SubstitutEcrit(normal, Martin, 2, Semaine(9));
    const uint32_t identT = Ident(t);
    Connecter();
    TypeDomaine annule;
    TCardinalDynArray crees;
    Client->AnnulerCours(normal, Semaine(7) + Semaine(8), cacManuelle, 0, {}, annule, crees);
    AttendreCommits(1);
    const uint32_t annulation = B.Base()->XiAnnulationCours()->NumerosAnnulationsDuCours(normal).front();
    Client->SupprimerCoursDeSubstitutionEtAnnulations({{s, Semaine(3), 0}}, {{annulation, Semaine(7), 0}});
    AttendreCommits(1);
    EXPECT_EQ(B.Cours(s).DomaineCours, Semaine(4));
    EXPECT_EQ(Annule(normal, cacManuelle), Semaine(8));

    Client->TransformerCoursDeSubstitutionEnExceptionnels({{t, Semaine(9), 0}});
    AttendreCommits(1);
    EXPECT_EQ(B.Base()->XiCours()->NumeroDeIdent(identT), 0u) << "the substitute gave way to its copy";
    const std::vector<uint32_t> restants = Substituts(normal);
    EXPECT_EQ(restants, std::vector<uint32_t>{s}) << "the exceptional course replaces nothing";
    std::vector<uint32_t> exceptionnels;
    for (uint32_t c : B.Base()->XiCours()->NumerosCoursDesStatuts({EnseignementRemplacement}))
        if (B.Base()->XiRelationCoursSubstitut()->NumerosRelationsDuCoursSubstitut(c).empty()) exceptionnels.push_back(c);
    ASSERT_EQ(exceptionnels.size(), 1u);
    EXPECT_EQ(B.Cours(exceptionnels[0]).Place, 2u);
    EXPECT_EQ(B.Cours(exceptionnels[0]).DomaineCours, Semaine(9));
    EXPECT_TRUE(B.SansCoursTemporaire());
}

// A holiday on the day of a course: the substitute that replaced it on another day goes with it,
// unless kept as an exceptional course; a substitute held on the holiday itself goes either way.
TEST_F(SubstitutsCompactageServeur,
       AHolidayTakesTheSubstitutesOfItsDayOrKeepsThoseElsewhereAsExceptionalOnes) {
    TServiceInvocable::Creer<TServiceJourFerie>(B.Liste.get(), B.Base());
    const uint32_t normal = CoursDuProf(Dupont, 0);
    const uint32_t deplace = SubstitutEcrit(normal, Martin, ParJour, Semaine(5) + Semaine(7));
    const uint32_t autre = CoursDuProf(Martin, 2);
    const uint32_t surFerie = SubstitutEcrit(autre, Dupont, 3, Semaine(5) + Semaine(7));
    const uint32_t identDeplace = Ident(deplace), identSurFerie = Ident(surFerie);
    Connecter();
    ComPtr<IServiceJourFerie> feries = Distant<IServiceJourFerie>(*Auteur);
    const auto jourDeLaSemaine = [&](uint32_t ASemaine) {
        const TDateTime jour = B.Base()->RequetesPlaces()->DateDeLaPlaceCours(0, ASemaine);
        return InitIntervalDateTime(jour, jour);
    };
    bool depositionnes = false;

    TypeIntervalDateTime ferie = jourDeLaSemaine(5);
    feries->ModifierLesDatesFeriees({}, std::span(&ferie, 1), false, false, false, false, depositionnes);
    AttendreCommits(1);
    EXPECT_EQ(B.Cours(deplace).DomaineCours, Semaine(7)) << "its replacement on the holiday went";
    EXPECT_EQ(Lie(normal, deplace), Semaine(7));
    EXPECT_EQ(B.Cours(surFerie).DomaineCours, Semaine(7));

    ferie = jourDeLaSemaine(7);
    feries->ModifierLesDatesFeriees({}, std::span(&ferie, 1), false, false, false, true, depositionnes);
    AttendreCommits(1);
    TXiCours* cours = B.Base()->XiCours();
    EXPECT_EQ(cours->NumeroDeIdent(identDeplace), 0u) << "it gave way to its exceptional copy";
    EXPECT_EQ(cours->NumeroDeIdent(identSurFerie), 0u) << "held on the holiday";
    EXPECT_TRUE(Substituts(normal).empty());
    EXPECT_TRUE(Substituts(autre).empty());
    std::vector<uint32_t> exceptionnels;
    for (uint32_t c : cours->NumerosCoursDesStatuts({EnseignementRemplacement}))
        if (B.Base()->XiRelationCoursSubstitut()->NumerosRelationsDuCoursSubstitut(c).empty())
            exceptionnels.push_back(c);
    ASSERT_EQ(exceptionnels.size(), 1u);
    const TypeCours e = B.Cours(exceptionnels[0]);
    EXPECT_EQ(e.Place, ParJour);
    EXPECT_EQ(e.DomaineCours, Semaine(7));
    EXPECT_EQ(B.Base()
                  ->XiRelationCoursRessource()
                  ->RessourcesDuCoursParGenre(exceptionnels[0], Semaine(7))[Professeur]
                  .Items(),
              std::vector<uint32_t>{Martin});
    EXPECT_TRUE(B.SansCoursTemporaire());
    AucunCommit(); // one commit each, nothing after

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("ferie.tlx");
    const uint32_t relu = relue->BaseXi->XiCours()->NumeroDeIdent(Ident(exceptionnels[0]));
    ASSERT_NE(relu, 0u);
    EXPECT_TRUE(relue->BaseXi->XiRelationCoursSubstitut()->NumerosRelationsDuCoursSubstitut(relu).empty());
    EXPECT_EQ(relue->BaseXi->XiJourFerie()->NombreArticles(), 2u);
}

TEST_F(SubstitutsCompactageServeur, ThreeWeeksOfReplacementCompactedIntoOneSubstitute) {
    const uint32_t normal = CoursDuProf(Dupont, 0);
    Connecter();
    uint32_t dernier = 0;
    for (uint32_t w : {5u, 6u, 7u}) {
        dernier = Client->ModifierRessourceSubstitut(normal, Professeur, Dupont, Martin, false, 0, Semaine(w),
                                                     Semaine(w), 0, 1, false, {});
        AttendreCommits(1);
        ASSERT_NE(dernier, 0u);
    }
    EXPECT_EQ(Substituts(normal), std::vector<uint32_t>{dernier});
    EXPECT_EQ(B.Cours(dernier).DomaineCours, De(5, 7));
    EXPECT_EQ(Lie(normal, dernier), De(5, 7));
    EXPECT_EQ(B.Base()->XiRelationCoursRessource()->RessourcesDuCoursParGenre(dernier, De(5, 7))[Professeur].Items(),
              std::vector<uint32_t>{Martin});
    EXPECT_TRUE(B.SansCoursTemporaire());

    std::unique_ptr<TCoupleBrvEssai> relue = Relue("trois.tlx");
    TXiCours* cours = relue->BaseXi->XiCours();
    EXPECT_EQ(relue->BaseXi->XiRelationCoursSubstitut()->DomaineDeLaRelationSubstitut(
                  cours->NumeroDeIdent(Ident(normal)), cours->NumeroDeIdent(Ident(dernier))),
              De(5, 7));
}

TEST_F(SubstitutsCompactageServeur, RefusalsComeBackDecodedWithNothingChanged) {
    const uint32_t normal = CoursDuProf(Dupont, 0);
    const uint32_t s = SubstitutEcrit(normal, Martin, 1, Semaine(3) + Semaine(4));
    const uint32_t pere = CoursDuProf(Martin, 6);
    TypeCours p = B.Cours(pere);
    p.Parente = CoursPere;
    B.Base()->XiCours()->ModifierArticle(pere, p);
    Connecter();
    const size_t avant = NombreCours();
    struct TCas {
        const char* Nom;
        std::function<void()> Appel;
        String Message;
    } cas[] = {
        {"a normal course compacted", [&] { Client->CompacterSubstitut(normal); }, u""},
        {"weeks set empty", [&] { Client->ModifierDomaineSubstitut(s, {}); },
         u"Erreur Substituts : modification de domaine impossible"},
        {"weeks set on a normal course", [&] { Client->ModifierDomaineSubstitut(normal, Semaine(3)); },
         u"Erreur Substituts : impossible de modifier un cours normal"},
        {"study hall on a normal course", [&] { Client->PermanenceSubstitut(normal, Semaine(3), true); },
         u"Erreur : impossible de mettre en permanence un cours annuel"},
        {"study hall on weeks it does not hold", [&] { Client->PermanenceSubstitut(s, Semaine(9), true); },
         u"Fractionnement substitut: mauvais domaine"},
        {"no weighting", [&] { Client->ModifierPonderationSubstitut(s, 0, Semaine(3)); }, u""},
        {"a father and a simple course", [&] { Client->TransfererAmenagementsCours(pere, normal, Semaine(3)); },
         u"Transfert entre cours de parentés différentes"},
    };
    for (const TCas& c : cas) {
        const TRefusSubstitutDecode r = RefusSubstitutDecode(c.Appel);
        EXPECT_EQ(r.Classe, String(u"EArgumentInvalide")) << c.Nom;
        EXPECT_EQ(r.Message, c.Message) << c.Nom;
    }
    EXPECT_FALSE(RefusSubstitutDecode([&] { Distant<IServiceSubstitutDirect>(*Lecteur)->CompacterTousSubstituts(); })
                     .Classe.empty());
    EXPECT_FALSE(RefusSubstitutDecode([&] {
                     Distant<IServiceSubstitutDirect>(*SansDroit)->PermanenceSubstitut(s, Semaine(3), true);
                 }).Classe.empty());
    AucunCommit();
    EXPECT_EQ(NombreCours(), avant);
    EXPECT_EQ(B.Cours(s).DomaineCours, Semaine(3) + Semaine(4));
    EXPECT_EQ(B.Cours(s).StatutCours, EnseignementRemplacement);
}

TEST_F(SubstitutsCompactageServeur, ACourseBecomingAFatherGivesItsSubstitutionsToItsNewChild) {
    const uint32_t cours = CoursDuProf(Dupont, 0, 2, EnseignementNormal, De(1, 20));
    const uint32_t s = SubstitutEcrit(cours, Martin, 3, Semaine(5) + Semaine(6));
    Connecter();
    TypeDomaine annule;
    TCardinalDynArray crees;
    Client->AnnulerCours(cours, Semaine(9), cacManuelle, 0, {}, annule, crees);
    AttendreCommits(1);
    const uint32_t fils = Distant<IServiceCoursDirect>(*Auteur)->CreerFils(cours, SemaineAB, 0, 0, 0, 0, 0);
    AttendreCommits(1);
    ASSERT_NE(fils, 0u);
    EXPECT_EQ(B.Cours(cours).Parente, CoursPere);
    EXPECT_TRUE(Substituts(cours).empty());
    EXPECT_EQ(Lie(fils, s), Semaine(5) + Semaine(6)) << "the substitute replaces the child on the same weeks";
    EXPECT_EQ(Annule(fils, cacManuelle), Semaine(9)) << "as the cancellations do";

    // The course service's compaction of the whole base (its own, not the fixture's hold)
    // compacts the substitutes through their service.
    const uint32_t autre = SubstitutEcrit(fils, Martin, 3, Semaine(7));
    const uint32_t tous[] = {0};
    B.Service->TServiceCoursDirect::VerrouillerCompactage(-1, tous, 0);
    EXPECT_FALSE(Existe(autre));
    EXPECT_EQ(Lie(fils, s), De(5, 7));
}

TEST_F(SubstitutsCompactageServeur, TwoPiecesMergedKeepTheArrangementsOfThePieceThatGoes) {
    auto morceau = [&](const TypeDomaine& ASemaines) {
        const uint32_t c = CoursDuProf(Dupont, 0, 1, EnseignementNormal, ASemaines);
        TypeCours k = B.Cours(c);
        k.AlternanceAutomatique = true;
        B.Base()->XiCours()->ModifierArticleSansControle(c, k);
        return c;
    };
    const uint32_t a = morceau(De(1, 20)), b = morceau(De(21, 40));
    const uint32_t s = SubstitutEcrit(b, Martin, 3, Semaine(25));
    Connecter();
    TypeDomaine annule;
    TCardinalDynArray crees;
    Client->AnnulerCours(b, Semaine(27), cacManuelle, 0, {}, annule, crees);
    AttendreCommits(1);

    EXPECT_TRUE(Distant<IServiceCoursDirect>(*Auteur)->ForcerCompactageCours(a, b));
    AttendreCommits(1);
    EXPECT_FALSE(Existe(b));
    EXPECT_EQ(B.Base()->XiRelationCoursSubstitut()->CoursNormalDuSubstitut(s), a);
    EXPECT_EQ(Lie(a, s), Semaine(25));
    EXPECT_EQ(Annule(a, cacManuelle), Semaine(27));
}

TEST_F(SubstitutsCompactageServeur, ACourseSplitByWeeksGivesTheCopyTheSubstitutesOfItsWeeks) {
    const uint32_t cours = CoursDuProf(Dupont, 0, 1, EnseignementNormal, De(1, 20));
    const uint32_t garde = SubstitutEcrit(cours, Martin, 3, Semaine(5));
    const uint32_t cede = SubstitutEcrit(cours, Martin, 4, Semaine(13));
    TFractionnementCours fractionnement(B.Service);
    TypeRefus refus;
    uint32_t copie = 0;
    B.Service->EnTransaction([&] { fractionnement.FractionnerCoursSurDomaine(cours, De(1, 10), refus, copie); });
    ASSERT_TRUE(refus.Empty());
    ASSERT_NE(copie, 0u);
    EXPECT_EQ(Lie(cours, garde), Semaine(5));
    EXPECT_EQ(Lie(copie, cede), Semaine(13)) << "the copy is replaced on its own weeks";
    EXPECT_TRUE(Lie(cours, cede).EstVide());
}
