// The generation of a session's meetings: which teachers, subjects and guardians, together or
// apart, what stays of the meetings already there, and what goes.

#include "services/meetings/tests/RencontresServicesEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

class GenerationRencontres : public ::testing::Test {
protected:
    void SetUp() override {
        Prof = B.NouveauProfesseur(u"Martin");
        Maths = B.NouvelleMatiere(u"MATHS");
        Physique = B.NouvelleMatiere(u"PHYS");
    }
    IServiceRencontre* Rencontres() { return FRencontres ? FRencontres.get() : (FRencontres = B.Service<IServiceRencontre>()).get(); }
    // The pupil's meetings in the session, each as (guardians, subjects, length).
    struct TVue {
        std::vector<uint32_t> Responsables, Matieres;
        uint32_t Duree;
        bool operator<(const TVue& A) const {
            return std::tie(Responsables, Matieres, Duree) < std::tie(A.Responsables, A.Matieres, A.Duree);
        }
        bool operator==(const TVue&) const = default;
    };
    std::vector<TVue> Vues(uint32_t ASession) {
        std::vector<TVue> v;
        for (uint32_t r : B.RencontresDe(ASession, B.Eleve1))
            v.push_back({B.Responsables(r), B.Matieres(r), B.Rencontre(r).Duree});
        std::sort(v.begin(), v.end());
        return v;
    }

    TBaseRencontresEssai B;
    ComPtr<IServiceRencontre> FRencontres;
    uint32_t Prof = 0, Maths = 0, Physique = 0;
};

} // namespace

TEST_F(GenerationRencontres, SubjectChoicesGuardiansAndLengths) {
    // Maths twice as long as physics for the same teacher.
    B.Enseigner(Prof, Maths, B.Classe1, 2);
    B.Enseigner(Prof, Physique, B.Classe1, 1);
    const std::vector<uint32_t> lesDeux{B.Pere, B.Mere};
    struct Cas {
        const char* Libelle;
        TypeGenreChoixMatiereRencontre Choix;
        bool Separees, Doubler;
        std::vector<TVue> Attendu;
    };
    const Cas cas[] = {
        {"one subject a meeting, apart: two per subject, one per guardian", GCMR_NMatieresNRencontres, true, true,
         {{{B.Pere}, {Maths}, 10}, {{B.Pere}, {Physique}, 10}, {{B.Mere}, {Maths}, 10}, {{B.Mere}, {Physique}, 10}}},
        {"one subject a meeting, together: both guardians on each", GCMR_NMatieresNRencontres, false, false,
         {{lesDeux, {Maths}, 10}, {lesDeux, {Physique}, 10}}},
        {"every subject, doubled for a teacher of two", GCMR_Toutes, false, true, {{lesDeux, {Maths, Physique}, 20}}},
        {"the most taught subject", GCMR_LaPlusEnseignee, false, false, {{lesDeux, {Maths}, 10}}},
        {"no preferred subject: the most taught", GCMR_PreferentielleProf, true, false,
         {{{B.Pere}, {Maths}, 10}, {{B.Mere}, {Maths}, 10}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t s = B.NouvelleSession(String(FromUtf8(c.Libelle)), c.Choix, c.Doubler);
        B.LierClasse(B.Classe1, s);
        B.Separer(B.Eleve1, c.Separees);
        Rencontres()->ActualiserDeSession(s);
        EXPECT_EQ(Vues(s), c.Attendu);
        // Generating again changes nothing.
        const std::vector<uint32_t> avant = B.RencontresDe(s, B.Eleve1);
        Rencontres()->ActualiserDeSession(s);
        EXPECT_EQ(B.RencontresDe(s, B.Eleve1), avant);
        EXPECT_EQ(Vues(s), c.Attendu);
    }
}

TEST_F(GenerationRencontres, GuardianChoiceOfOnePupilAndPairsBroughtInLine) {
    B.Enseigner(Prof, Maths, B.Classe1);
    const uint32_t s = B.NouvelleSession(u"S");
    B.LierClasse(B.Classe1, s);
    // Guardian 2 only.
    Rencontres()->MAJDElevePourSession(B.Eleve1, s, 2);
    EXPECT_EQ(Vues(s), (std::vector<TVue>{{{B.Mere}, {Maths}, 10}}));
    // Separate meetings asked later: one per guardian, then back together.
    Rencontres()->ActualiserDeSession(s);
    B.Separer(B.Eleve1, true);
    Rencontres()->ActualiserDeSession(s);
    EXPECT_EQ(Vues(s), (std::vector<TVue>{{{B.Pere}, {Maths}, 10}, {{B.Mere}, {Maths}, 10}}));
    B.Separer(B.Eleve1, false);
    Rencontres()->ActualiserDeSession(s);
    EXPECT_EQ(Vues(s), (std::vector<TVue>{{{B.Pere, B.Mere}, {Maths}, 10}}));
}

TEST_F(GenerationRencontres, RegeneratingKeepsPlacesAndUserSubjects) {
    B.Enseigner(Prof, Maths, B.Classe1);
    const uint32_t s = B.NouvelleSession(u"S");
    B.LierClasse(B.Classe1, s);
    Rencontres()->ActualiserDeSession(s);
    ASSERT_EQ(B.RencontresDe(s, B.Eleve1).size(), 1u);
    const uint32_t r = B.RencontresDe(s, B.Eleve1)[0];
    B.Placer(r, 1030);
    Rencontres()->ModifierMatiereUtilisateur(r, Physique);
    Rencontres()->ActualiserDeSession(s);
    ASSERT_EQ(B.RencontresDe(s, B.Eleve1), std::vector<uint32_t>{r});
    EXPECT_EQ(B.Rencontre(r).Place, 1030u);
    EXPECT_EQ(B.Base()->XiRelationRencontreMatiere()->MatieresDeRencontre(r, false), std::vector<uint32_t>{Physique});
    EXPECT_EQ(B.Matieres(r), std::vector<uint32_t>{Maths});
}

TEST_F(GenerationRencontres, WhatGenerationDeletes) {
    const uint32_t vide = B.Base()->XiMatiere()->TrouverOuCreerMatiereVide(false);
    const uint32_t autre = B.NouveauProfesseur(u"Petit");
    B.Enseigner(Prof, vide, B.Classe1);
    const uint32_t s = B.NouvelleSession(u"S");
    B.LierClasse(B.Classe1, s);
    // Apart, so that bringing the guardians together deletes no single-guardian meeting.
    B.Separer(B.Eleve1, true);
    // A teacher whose only subject is the empty one: all his meetings go, manual ones too.
    const uint32_t manuelle = B.CreerRencontre(s, B.Eleve1, Prof, {B.Pere});
    Rencontres()->ModifierCreationManuelle(manuelle, true);
    B.CreerRencontre(s, B.Eleve1, Prof, {B.Mere});
    // A teacher who does not teach the pupil: his generated meeting goes, the manual one stays.
    const uint32_t nonEnseignee = B.CreerRencontre(s, B.Eleve1, autre, {B.Pere});
    const uint32_t manuelleAutre = B.CreerRencontre(s, B.Eleve1, autre, {B.Mere});
    Rencontres()->ModifierCreationManuelle(manuelleAutre, true);
    Rencontres()->ActualiserDeSession(s);
    EXPECT_EQ(B.RencontresDe(s, B.Eleve1), std::vector<uint32_t>{manuelleAutre});
    EXPECT_FALSE(B.Base()->XiRencontre()->Existe(nonEnseignee));
    EXPECT_TRUE(B.Base()->XiRelationRencontreResponsable()->NumerosRelationsDeLaRencontre(manuelle).empty());
}

TEST_F(GenerationRencontres, AClassNoLongerInTheSessionLosesItsMeetingsAndLonelyAvailabilities) {
    B.Enseigner(Prof, Maths, B.Classe1);
    const uint32_t s = B.NouvelleSession(u"S");
    const uint32_t lien = B.LierClasse(B.Classe1, s);
    Rencontres()->ActualiserDeClassePourSession(B.Classe1, s);
    ASSERT_EQ(B.RencontresDe(s, B.Eleve1).size(), 1u);
    // The mother has another child met in the session, in another class.
    const uint32_t classe2 = B.NouvelleClasse(u"4B");
    const uint32_t frere = B.NouvelEleveDeClasse(u"Durand Luc", classe2);
    B.LierResponsable(frere, B.Mere, 1);
    B.CreerRencontre(s, frere, Prof, {B.Mere});
    uint32_t dispoPere = 0, dispoMere = 0;
    auto dispos = B.Service<IServiceDisponibiliteRencontre>();
    dispos->Creer(s, GR_Responsable, B.Pere, {}, dispoPere);
    dispos->Creer(s, GR_Responsable, B.Mere, {}, dispoMere);
    // Deleting the link leaves the meetings; refreshing the class clears them.
    B.Service<IServiceRelationClasseSessionRencontre>()->Supprimer(lien);
    EXPECT_EQ(B.RencontresDe(s, B.Eleve1).size(), 1u);
    Rencontres()->ActualiserDeClassePourSession(B.Classe1, s);
    EXPECT_TRUE(B.RencontresDe(s, B.Eleve1).empty());
    EXPECT_EQ(B.RencontresDe(s, frere).size(), 1u);
    EXPECT_FALSE(B.Base()->XiDisponibiliteRencontre()->Existe(dispoPere));
    EXPECT_TRUE(B.Base()->XiDisponibiliteRencontre()->Existe(dispoMere));
}

TEST_F(GenerationRencontres, SeparatingGuardiansCopiesOnlyWhatTheSecondLacks) {
    const uint32_t prof2 = B.NouveauProfesseur(u"Petit"), prof3 = B.NouveauProfesseur(u"O'Brien");
    const uint32_t anglais = B.NouvelleMatiere(u"ANG");
    const uint32_t s = B.NouvelleSession(u"S");
    // One teacher already meets each guardian apart, one meets them together, one the father only.
    B.CreerRencontre(s, B.Eleve1, Prof, {B.Pere}, {Maths});
    B.CreerRencontre(s, B.Eleve1, Prof, {B.Mere}, {Maths});
    B.CreerRencontre(s, B.Eleve1, prof2, {B.Pere, B.Mere}, {Physique});
    B.CreerRencontre(s, B.Eleve1, prof3, {B.Pere}, {anglais});
    Rencontres()->SeparerResponsablesDElevePourSession(B.Eleve1, s);
    std::vector<TVue> attendu;
    for (uint32_t g : {B.Pere, B.Mere})
        for (uint32_t m : {Maths, Physique, anglais}) attendu.push_back({{g}, {m}, 10});
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(Vues(s), attendu)
        << "one meeting per guardian and teacher, the mother's maths meeting not doubled";
}

TEST_F(GenerationRencontres, OneGuardianChosenWhenMeetingsAreApartMeetsForEverySubject) {
    B.Enseigner(Prof, Maths, B.Classe1);
    B.Enseigner(Prof, Physique, B.Classe1);
    const uint32_t s = B.NouvelleSession(u"S", GCMR_NMatieresNRencontres);
    B.LierClasse(B.Classe1, s);
    B.Separer(B.Eleve1, true);
    // The father already meets the teacher about maths; only the father is chosen.
    B.CreerRencontre(s, B.Eleve1, Prof, {B.Pere}, {Maths});
    Rencontres()->MAJDElevePourSession(B.Eleve1, s, 1);
    EXPECT_EQ(Vues(s), (std::vector<TVue>{{{B.Pere}, {Maths}, 10}, {{B.Pere}, {Physique}, 10}}))
        << "no meeting for the mother, who was not chosen, and physics not left out";
}

// The pupil left 3A for 3B a month into the year, both classes in the session with the same
// teacher: 3A leaving the session leaves him his meeting and his guardians' records.
TEST_F(GenerationRencontres, APupilWhoMovedToAnotherClassOfTheSessionKeepsHisMeetingsWhenTheFirstLeavesIt) {
    const uint32_t classe2 = B.NouvelleClasse(u"3B");
    B.Enseigner(Prof, Maths, B.Classe1);
    B.Enseigner(Prof, Maths, classe2);
    TXiRelationRessourceEleve* t = B.Base()->XiRelationRessourceEleve();
    for (uint32_t n = 1; n <= t->NombreArticles(); ++n) {
        TypeRelationRessourceEleve l;
        t->LireArticle(n, l);
        if (l.NumeroEleve != B.Eleve1) continue;
        const TDateTime fin = l.DateFin;
        l.DateFin = TDateTime(double(l.DateDebut) + 30);
        t->ModifierArticle(n, l);
        l.NumeroRessource = classe2;
        l.DateDebut = TDateTime(double(l.DateFin) + 1);
        l.DateFin = fin;
        l.Ident = t->ProchainIdent();
        t->CreerArticle(l);
        break;
    }
    const uint32_t s = B.NouvelleSession(u"S");
    const uint32_t lien1 = B.LierClasse(B.Classe1, s);
    B.LierClasse(classe2, s);
    Rencontres()->ActualiserDeSession(s);
    const std::vector<uint32_t> rencontres = B.RencontresDe(s, B.Eleve1);
    ASSERT_EQ(rencontres.size(), 1u);
    uint32_t dispo = 0;
    B.Service<IServiceDisponibiliteRencontre>()->Creer(s, GR_Responsable, B.Mere, {}, dispo);
    B.Service<IServiceRelationClasseSessionRencontre>()->Supprimer(lien1);
    Rencontres()->ActualiserDeClassePourSession(B.Classe1, s);
    EXPECT_EQ(B.RencontresDe(s, B.Eleve1), rencontres);
    EXPECT_TRUE(B.Base()->XiDisponibiliteRencontre()->Existe(dispo));
}

TEST_F(GenerationRencontres, BringingGuardiansTogetherKeepsAMeetingOnlyOneOfThemHadWithATeacher) {
    const uint32_t prof2 = B.NouveauProfesseur(u"Petit");
    const uint32_t s = B.NouvelleSession(u"S");
    B.CreerRencontre(s, B.Eleve1, Prof, {B.Pere}, {Maths});
    const uint32_t separee = B.CreerRencontre(s, B.Eleve1, Prof, {B.Mere}, {Maths});
    // Only the mother asked to meet the physics teacher, and that meeting is placed.
    const uint32_t seule = B.CreerRencontre(s, B.Eleve1, prof2, {B.Mere}, {Physique});
    B.Placer(seule, 1030);
    Rencontres()->ReunirResponsablesDElevePourSession(B.Eleve1, s);
    const std::vector<uint32_t> lesDeux{B.Pere, B.Mere};
    EXPECT_EQ(Vues(s), (std::vector<TVue>{{lesDeux, {Maths}, 10}, {lesDeux, {Physique}, 10}}));
    EXPECT_FALSE(B.Base()->XiRencontre()->Existe(separee)) << "the mother's copy of a joint meeting goes";
    ASSERT_TRUE(B.Base()->XiRencontre()->Existe(seule));
    EXPECT_EQ(B.Rencontre(seule).Place, 1030u) << "her only meeting with that teacher kept, with its place";
}
