// The analyser of grid entries: which pupils an entry may touch, the refusal texts, and whether
// the entry may open or close an absence.

#include "services/schoollife/SaisieGrilleAbsenceEleve.h"
#include "services/schoollife/tests/VieScolaireServicesEssai.h"
#include "tables/internships/TableBrv_DatesStage.h"
#include "tables/internships/TableBrv_Stage.h"

#include <gtest/gtest.h>

namespace {

class SaisieGrilleAbsenceEleve : public ::testing::Test {
protected:
    TBaseVieScolaireEssai B;
    static uint32_t Pl(uint32_t S, uint32_t J, uint32_t C) { return TBaseVieScolaireEssai::Place(S, J, C); }
    void Stage(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
        TypeStage s;
        B.Base()->XiStage()->InitialiserArticle(&s);
        s.NumeroEleve = AEleve;
        s.DateInterruption = 0;
        s.Ident = B.Base()->XiStage()->ProchainIdent();
        const uint32_t n = B.Base()->XiStage()->CreerArticleSansControle(s);
        TypeDatesStage d{};
        d.NumeroStage = n;
        d.DateDebut = ADebut;
        d.DateFin = AFin;
        d.Ident = B.Base()->XiDatesStage()->ProchainIdent();
        B.Base()->XiDatesStage()->CreerArticleSansControle(d);
    }
    void Reglages(bool AOuverte, bool AStage) {
        TParametresAbsenceEleve::TValeurs v = B.Base()->ParametresAbsenceEleve()->Valeurs();
        v.SaisieAbsOuverteAutorisee = AOuverte;
        v.SaisieAbsDElevesEnStageAutorise = AStage;
        B.Base()->ParametresAbsenceEleve()->Charger(v);
    }
};

TEST(MessageErreurSaisieGrilleAbsence, TextsByReasonCountAndKindOfEntry) {
    struct Cas {
        TypeErreurSaisieAbsence Erreur;
        TypeRessourceAbsence Saisie;
        int32_t Nombre;
        bool Plusieurs;
        const char16_t* Attendu;
    };
    const Cas cas[] = {
        {tESA_Absence, TR_Retard, 1, true,
         u"Un des élèves est absent à cette place. Le retard ne lui sera pas attribuée."},
        {tESA_Absence, TR_Retard, 2, true,
         u"2 élèves sont absents à cette place. Le retard ne leur sera pas attribuée."},
        {tESA_Stage, TR_Absence, 1, false,
         u"L'élève est en stage dans cet intervalle. L'absence ne lui sera pas attribuée."},
        {tESA_AbsOuverte, TR_Absence, 3, true,
         u"3 élèves ont une absence ouverte. L'absence ne leur sera pas attribuée."},
        {tESA_Exclusion, TR_Infirmerie, 1, false,
         u"L'élève est exclu de l'établissement dans cet intervalle. Le passage à l'infirmerie ne lui sera "
         u"pas "
         u"attribuée."},
        {tESA_Retard, TR_Exclusion, 4, true,
         u"4 élèves ont déjà un retard dans cet intervalle. L'exclusion ne leur sera pas attribuée."},
        {tESA_Retard, TR_AbsenceRepas, 1, false, u"L'élève a déjà un retard dans cet intervalle. "},
        {tESA_Absence, TR_Absence, 0, false, u" L'absence ne lui sera pas attribuée."},
    };
    for (const Cas& c : cas) {
        String texte;
        TMessageErreurSaisieGrilleAbsence::MessageDErreurDeTypePourLaSaisie(c.Erreur, c.Saisie, texte,
                                                                            c.Nombre, c.Plusieurs);
        EXPECT_EQ(texte, c.Attendu);
    }
}

TEST_F(SaisieGrilleAbsenceEleve, PupilsInAConflictingSituationAreRefused) {
    const uint32_t absent = B.NouvelEleve(u"A"), retard = B.NouvelEleve(u"B"), libre = B.NouvelEleve(u"C"),
                   stagiaire = B.NouvelEleve(u"D"), ouverte = B.NouvelEleve(u"E");
    const uint32_t place = Pl(3, 1, 2);
    B.Absence(absent, Pl(3, 1, 0), Pl(3, 1, 9));
    B.Retard(retard, place, 0, 5);
    Stage(stagiaire, EncodeDate(2025, 9, 15), EncodeDate(2025, 9, 19));
    // An open absence that ends, as of now, before the entry.
    B.Absence(ouverte, Pl(3, 0, 0), PlaceFinOuverte);
    B.Absence(ouverte, Pl(2, 0, 0), Pl(2, 0, 1));
    const uint32_t eleves[] = {absent, retard, libre, stagiaire};
    std::vector<uint32_t> ok;
    String texte;

    TUtilitaireBrvSaisieGrilleAbsenceEleve retards(B.Base(), eleves, TR_Retard, place, place);
    retards.Analyse();
    retards.ElevesATraiter(ok);
    EXPECT_EQ(ok, (std::vector<uint32_t>{retard, libre}));
    retards.MessageErreur(texte);
    // Internship comes first among the reasons: only it is reported.
    EXPECT_EQ(texte, u"Un des élèves est en stage dans cet intervalle. Le retard ne lui sera pas attribuée.");

    TUtilitaireBrvSaisieGrilleAbsenceEleve absences(B.Base(), eleves, TR_Absence, Pl(3, 1, 0), Pl(3, 1, 5));
    absences.Analyse();
    absences.ElevesATraiter(ok);
    EXPECT_EQ(ok, (std::vector<uint32_t>{absent, libre}))
        << "an absence entry over an absence is the service's";
    ASSERT_EQ(absences.ErreursParEleve().size(), 2u);
    EXPECT_EQ(absences.ErreursParEleve()[0].NumeroEleve, retard);
    EXPECT_EQ(absences.ErreursParEleve()[0].Erreurs, 1u << tESA_Retard);

    // Internship allowed by the settings; meals accept everyone.
    Reglages(false, true);
    TUtilitaireBrvSaisieGrilleAbsenceEleve permis(B.Base(), eleves, TR_Retard, place, place);
    permis.Analyse();
    permis.ElevesATraiter(ok);
    EXPECT_EQ(ok, (std::vector<uint32_t>{retard, libre, stagiaire}));
    permis.MessageErreur(texte);
    EXPECT_EQ(texte, u"Un des élèves est absent à cette place. Le retard ne lui sera pas attribuée.");
    TUtilitaireBrvSaisieGrilleAbsenceEleve repas(B.Base(), eleves, TR_AbsenceRepas, place, place);
    repas.Analyse();
    EXPECT_FALSE(repas.DesElevesSontEnErreur());

    // The open absence is refused after its effective end (now), not before.
    const uint32_t seul[] = {ouverte};
    TUtilitaireBrvSaisieGrilleAbsenceEleve apres(B.Base(), seul, TR_Absence, Pl(8, 0, 0), Pl(8, 0, 0));
    apres.Analyse();
    apres.MessageErreur(texte);
    EXPECT_EQ(texte, u"L'élève a une absence ouverte. L'absence ne lui sera pas attribuée.");
    TUtilitaireBrvSaisieGrilleAbsenceEleve avant(B.Base(), seul, TR_Absence, Pl(5, 0, 0), Pl(5, 0, 0));
    avant.Analyse();
    EXPECT_TRUE(avant.DesElevesPeuventEtreTraites());
    EXPECT_TRUE(avant.FermerLAbsenceEstAutorise());
}

TEST_F(SaisieGrilleAbsenceEleve, OpeningNeedsOnePupilOnePlaceBeforeNowAfterHisLastLateness) {
    Reglages(true, false);
    const uint32_t eleve = B.NouvelEleve(u"A");
    const uint32_t seul[] = {eleve};
    B.Retard(eleve, Pl(4, 1, 0), 0, 5);
    struct Cas {
        const char* Libelle;
        uint32_t Debut, Fin;
        bool Attendu;
    } cas[] = {
        {"one place before now", Pl(5, 1, 0), Pl(5, 1, 0), true},
        {"two places", Pl(5, 1, 0), Pl(5, 1, 1), false},
        {"a place after now", Pl(8, 1, 0), Pl(8, 1, 0), false},
        {"at the last lateness", Pl(4, 1, 0), Pl(4, 1, 0), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        TUtilitaireBrvSaisieGrilleAbsenceEleve a(B.Base(), seul, TR_Absence, c.Debut, c.Fin);
        a.Analyse();
        EXPECT_EQ(a.OuvrirLAbsenceEstAutorise(), c.Attendu);
    }
    // Without any lateness or absence nothing bounds it: the year's first place opens too, asked
    // before the entry and when the entry's new absence is left open.
    const uint32_t libre = B.NouvelEleve(u"C");
    const uint32_t sansRien[] = {libre};
    TUtilitaireBrvSaisieGrilleAbsenceEleve premiere(B.Base(), sansRien, TR_Absence, Pl(1, 0, 0), Pl(1, 0, 0));
    premiere.Analyse();
    EXPECT_TRUE(premiere.OuvrirLAbsenceEstAutorise());
    B.Service<IServiceAbsenceEleve>()->GererSaisiePourLesEleves(sansRien, Pl(1, 0, 0), Pl(1, 0, 0), 0, true,
                                                                false, 0);
    const std::vector<uint32_t> ouvertes = B.Base()->XiAbsenceEleve()->AbsencesDEleve(libre);
    ASSERT_EQ(ouvertes.size(), 1u);
    EXPECT_EQ(B.LigneAbsence(ouvertes.front()).PlaceFin, PlaceFinOuverte);
    // Not with the setting off, nor for two pupils.
    Reglages(false, false);
    TUtilitaireBrvSaisieGrilleAbsenceEleve sansReglage(B.Base(), seul, TR_Absence, Pl(5, 1, 0), Pl(5, 1, 0));
    sansReglage.Analyse();
    EXPECT_FALSE(sansReglage.OuvrirLAbsenceEstAutorise());

    Reglages(true, false);
    const uint32_t deux[] = {eleve, B.NouvelEleve(u"B")};
    TUtilitaireBrvSaisieGrilleAbsenceEleve plusieurs(B.Base(), deux, TR_Absence, Pl(5, 1, 0), Pl(5, 1, 0));
    plusieurs.Analyse();
    EXPECT_FALSE(plusieurs.OuvrirLAbsenceEstAutorise());
    String texte;
    plusieurs.MessageWarning(texte);
    EXPECT_EQ(
        texte,
        u"L'opération que vous effectuez concerne plusieurs élèves.\r\nVoulez-vous valider l'opération ?");
    plusieurs.MessageOuvrirAbsence(texte);
    EXPECT_TRUE(texte.empty());

    TUtilitaireBrvSaisieGrilleAbsenceEleve un(B.Base(), seul, TR_Absence, Pl(5, 1, 2), Pl(5, 1, 2));
    un.Analyse();
    un.MessageWarning(texte);
    EXPECT_TRUE(texte.empty());
    B.Base()->ParametresLibelle()->SetStrLibelleHoraire(H_Debut, 2, u"10h00");
    un.MessageOuvrirAbsence(texte);
    EXPECT_EQ(texte, u"Voulez-vous ouvrir l'absence débutant le 30/09/2025 à 10h00 ?");
    un.MessageFermerAbsence(texte);
    EXPECT_EQ(texte, u"Confirmez-vous la clôture de l'absence en cours ?");
}

} // namespace
