// The meetings service's own operations, the sessions and the meeting links: lengths, copies,
// wishes, user subjects, guardians of sessions to come, moved sessions, deletions and what
// they take with them.

#include "services/meetings/tests/RencontresServicesEssai.h"
#include "storedtables/tables/NetTableBrv_Rencontre.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class ServicesRencontre : public ::testing::Test {
protected:
    void SetUp() override {
        Prof = B.NouveauProfesseur(u"Martin");
        Maths = B.NouvelleMatiere(u"MATHS");
        Physique = B.NouvelleMatiere(u"PHYS");
        Chimie = B.NouvelleMatiere(u"CHIM");
        Session = B.NouvelleSession(u"S");
        Rencontres = B.Service<IServiceRencontre>();
        Sessions = B.Service<IServiceSessionRencontre>();
    }
    std::vector<uint32_t> MatieresAffichees(uint32_t ARencontre) {
        return B.Base()->XiRelationRencontreMatiere()->MatieresDeRencontre(ARencontre, false);
    }

    TBaseRencontresEssai B;
    ComPtr<IServiceRencontre> Rencontres;
    ComPtr<IServiceSessionRencontre> Sessions;
    uint32_t Prof = 0, Maths = 0, Physique = 0, Chimie = 0, Session = 0;
};

} // namespace

TEST_F(ServicesRencontre, LengthIsWrittenFromThreeToThirtyMinutesOnly) {
    const uint32_t r = B.CreerRencontre(Session, B.Eleve1, Prof);
    EXPECT_EQ(B.Rencontre(r).Duree, 10u) << "the session's default length";
    for (const auto& [duree, attendue] : {std::pair{2u, 10u}, {31u, 10u}, {3u, 3u}, {30u, 30u}}) {
        Rencontres->ModifierDuree(r, duree);
        EXPECT_EQ(B.Rencontre(r).Duree, attendue) << duree;
    }
}

TEST_F(ServicesRencontre, ACopyIsUnplacedWithTheSubjectsAndNoGuardian) {
    const uint32_t r = B.CreerRencontre(Session, B.Eleve1, Prof, {B.Pere}, {Maths, Physique});
    B.Placer(r, 1030);
    Rencontres->ModifierMeilleurePlace(r, 1030);
    uint32_t copie = 0;
    Rencontres->Dupliquer(r, copie);
    const TypeRencontre c = B.Rencontre(copie);
    EXPECT_EQ(c.Place, PlaceRencontreNonPlacee);
    EXPECT_EQ(c.MeilleurePlace, PlaceRencontreNonPlacee);
    EXPECT_EQ(c.Etat, APoser);
    EXPECT_EQ(B.Matieres(copie), (std::vector<uint32_t>{Maths, Physique}));
    EXPECT_TRUE(B.Responsables(copie).empty());
}

TEST_F(ServicesRencontre, WishesDecideWhetherTheMeetingIsIndispensableAndUnplaceIt) {
    TCalculateurRencontresEssai* calculateur = B.AvecCalculateur();
    struct Cas {
        TypeVoeuRencontre Eleve, Professeur;
        bool Indispensable;
    } cas[] = {{Souhaite, PasRencontre, false}, {Facultatif, Facultatif, false}, {PasRencontre, Indispensable, false},
               {Souhaite, Indispensable, true},  {Facultatif, Souhaite, true},   {Indispensable, Facultatif, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << int(c.Eleve) << "/" << int(c.Professeur));
        const uint32_t r = B.CreerRencontre(Session, B.Eleve1, Prof);
        B.Placer(r, 1030);
        calculateur->Deposees.clear();
        Rencontres->ModifierVoeuEleve(r, c.Eleve);
        Rencontres->ModifierVoeuProfesseur(r, c.Professeur);
        EXPECT_EQ(B.Rencontre(r).EstIndispensable, c.Indispensable);
        EXPECT_EQ(B.Rencontre(r).Place, c.Indispensable ? 1030u : PlaceRencontreNonPlacee);
        EXPECT_EQ(calculateur->Deposees.empty(), c.Indispensable);
    }
}

TEST_F(ServicesRencontre, UserSubjects) {
    const uint32_t vide = B.Base()->XiMatiere()->TrouverOuCreerMatiereVide(false);
    TXiRelationRencontreMatiere* liens = B.Base()->XiRelationRencontreMatiere();
    // The empty subject as the user subject clears, and a link carrying nothing goes.
    const uint32_t r = B.CreerRencontre(Session, B.Eleve1, Prof, {}, {Maths});
    Rencontres->ModifierMatiereUtilisateur(r, Physique);
    EXPECT_EQ(MatieresAffichees(r), std::vector<uint32_t>{Physique});
    Rencontres->ModifierMatiereUtilisateur(r, vide);
    EXPECT_EQ(MatieresAffichees(r), std::vector<uint32_t>{Maths});
    const uint32_t sansMatiere = B.CreerRencontre(Session, B.Eleve1, Prof);
    Rencontres->ModifierMatiereUtilisateur(sansMatiere, Chimie);
    EXPECT_EQ(MatieresAffichees(sansMatiere), std::vector<uint32_t>{Chimie});
    Rencontres->ModifierMatiereUtilisateur(sansMatiere, vide);
    EXPECT_TRUE(liens->NumerosRelationsDeRencontre(sansMatiere).empty());

    struct Cas {
        const char* Libelle;
        std::vector<uint32_t> Voulues;
        std::vector<uint32_t> Affichees;
        size_t Liens;
    } cas[] = {
        {"the real subjects clear the user subjects", {Maths, Physique}, {Maths, Physique}, 2},
        {"the empty subject alone clears them", {vide}, {Maths, Physique}, 2},
        {"more subjects than links add links", {Chimie, Maths, Physique}, {Maths, Physique, Chimie}, 3},
        {"fewer subjects hide the other links", {Chimie}, {Chimie}, 2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const uint32_t m = B.CreerRencontre(Session, B.Eleve1, Prof, {}, {Maths, Physique});
        Rencontres->ModifierMatieresUtilisateur(m, c.Voulues, {});
        std::vector<uint32_t> affichees = MatieresAffichees(m), attendues = c.Affichees;
        std::sort(affichees.begin(), affichees.end());
        std::sort(attendues.begin(), attendues.end());
        EXPECT_EQ(affichees, attendues);
        EXPECT_EQ(liens->NumerosRelationsDeRencontre(m).size(), c.Liens);
        if (c.Voulues.size() != 1 || c.Voulues[0] != vide) {
            EXPECT_EQ(B.Matieres(m), (std::vector<uint32_t>{Maths, Physique})) << "the generated subjects stay";
        }
    }
}

TEST_F(ServicesRencontre, AGuardianIsReplacedInSessionsToComeOnly) {
    TCalculateurRencontresEssai* calculateur = B.AvecCalculateur();
    calculateur->Conflit = true;
    const double aujourdhui = std::floor(double(Date()));
    uint32_t duJour = 0, demain = 0;
    Sessions->Creer(u"Aujourd'hui", TDateTime(aujourdhui), 1020, 120, 5, B.Periode, false, false,
                    GCMR_LaPlusEnseignee, GCCR_Toutes, duJour);
    Sessions->Creer(u"Demain", TDateTime(aujourdhui + 1), 1020, 120, 5, B.Periode, false, false, GCMR_LaPlusEnseignee,
                    GCCR_Toutes, demain);
    const uint32_t nouveau = B.NouveauResponsable(u"Durand Marc");
    const uint32_t r1 = B.CreerRencontre(duJour, B.Eleve1, Prof, {B.Pere});
    const uint32_t r2 = B.CreerRencontre(demain, B.Eleve1, Prof, {B.Pere});
    B.Placer(r2, 1030);
    Rencontres->RemplacerResponsableAVenirDEleve(B.Eleve1, B.Pere, nouveau);
    EXPECT_EQ(B.Responsables(r1), std::vector<uint32_t>{B.Pere});
    EXPECT_EQ(B.Responsables(r2), std::vector<uint32_t>{nouveau});
    EXPECT_EQ(calculateur->Deposees, std::vector<uint32_t>{r2}) << "unplaced where the new guardian is busy";
}

// Parents met apart, the father's meetings to come handed to the mother: where she has her own
// with the same teacher, his goes rather than giving her that teacher twice.
TEST_F(ServicesRencontre, AGuardianReplacedByTheOtherMetApartLeavesNoSecondMeetingWithATeacher) {
    const double aujourdhui = std::floor(double(Date()));
    const uint32_t autre = B.NouveauProfesseur(u"Petit");
    uint32_t demain = 0;
    Sessions->Creer(u"Demain", TDateTime(aujourdhui + 1), 1020, 120, 5, B.Periode, false, false,
                    GCMR_LaPlusEnseignee, GCCR_Toutes, demain);
    const uint32_t sien = B.CreerRencontre(demain, B.Eleve1, Prof, {B.Pere}, {Maths});
    const uint32_t sienne = B.CreerRencontre(demain, B.Eleve1, Prof, {B.Mere}, {Maths});
    const uint32_t physiqueDuPere = B.CreerRencontre(demain, B.Eleve1, Prof, {B.Pere}, {Physique});
    const uint32_t seul = B.CreerRencontre(demain, B.Eleve1, autre, {B.Pere});
    Rencontres->RemplacerResponsableAVenirDEleve(B.Eleve1, B.Pere, B.Mere);
    EXPECT_FALSE(B.Base()->XiRencontre()->Existe(sien));
    EXPECT_EQ(B.Responsables(sienne), std::vector<uint32_t>{B.Mere});
    EXPECT_EQ(B.Responsables(physiqueDuPere), std::vector<uint32_t>{B.Mere})
        << "a subject she was not met about: handed over";
    EXPECT_EQ(B.Responsables(seul), std::vector<uint32_t>{B.Mere})
        << "a teacher she did not meet: handed over";
}

TEST_F(ServicesRencontre, PlacesFollowANewSessionStart) {
    TCalculateurRencontresEssai* calculateur = B.AvecCalculateur();
    const uint32_t a = B.CreerRencontre(Session, B.Eleve1, Prof);
    const uint32_t nonPlacee = B.CreerRencontre(Session, B.Eleve1, Prof);
    const uint32_t tot = B.CreerRencontre(Session, B.Eleve1, Prof);
    B.Placer(a, 1020);
    B.Placer(tot, 10);
    Rencontres->RecalerPlaceApresModifDebutSession(Session, 1050);
    EXPECT_EQ(B.Rencontre(a).Place, 1050u);
    EXPECT_EQ(B.Rencontre(nonPlacee).Place, PlaceRencontreNonPlacee);
    EXPECT_TRUE(calculateur->Deposees.empty());
    // The client moves the start after asking for the shift.
    Sessions->ModifierDebut(Session, 1050);
    Rencontres->RecalerPlaceApresModifDebutSession(Session, 1000);
    Sessions->ModifierDebut(Session, 1000);
    EXPECT_EQ(B.Rencontre(a).Place, 1000u);
    EXPECT_EQ(B.Rencontre(tot).Place, 10u) << "|40 - 50| after +30 then -50";
    // Unplaced outside the session's hours (from 1000 for two hours).
    Rencontres->DepositionnerHorsSession(Session);
    EXPECT_EQ(calculateur->Deposees, std::vector<uint32_t>{tot});
    Rencontres->DepositionnerSession(Session);
    EXPECT_EQ(B.Rencontre(a).Place, PlaceRencontreNonPlacee);
}

TEST_F(ServicesRencontre, DeletionsAndDetachments) {
    const uint32_t seul = B.CreerRencontre(Session, B.Eleve1, Prof, {B.Pere}, {Maths});
    const uint32_t deux = B.CreerRencontre(Session, B.Eleve1, Prof, {B.Pere, B.Mere});
    // A meeting of one guardian goes, whoever is named.
    Rencontres->SupprimerOuDetacherResponsable(seul, B.Mere);
    EXPECT_FALSE(B.Base()->XiRencontre()->Existe(seul));
    EXPECT_TRUE(B.Base()->XiRelationRencontreMatiere()->NumerosRelationsDeRencontre(seul).empty());
    Rencontres->SupprimerOuDetacherResponsable(deux, B.Mere);
    EXPECT_EQ(B.Responsables(deux), std::vector<uint32_t>{B.Pere});
    EXPECT_THROW(Rencontres->Supprimer(seul), EExceptionArticleInexistant);
    EXPECT_THROW(Rencontres->SupprimerOuDetacherResponsable(deux, 9999), EExceptionArticleInexistant);
    EXPECT_EQ(B.Responsables(deux), std::vector<uint32_t>{B.Pere});
}

TEST_F(ServicesRencontre, ASessionGoesWithAllThatHangsOnItOrNotAtAll) {
    uint32_t s = 0;
    Sessions->Creer(u"Mars", Date(), 1020, 120, 5, B.Periode, false, false, GCMR_LaPlusEnseignee, GCCR_Toutes, s);
    TypeSessionRencontre lue;
    B.Base()->XiSessionRencontre()->LireArticle(s, lue);
    EXPECT_EQ(lue.DureeInterRencontresProfesseurs, 0u);
    EXPECT_EQ(lue.DureeInterRencontresResponsables, 0u);
    const uint32_t salle = B.NouvelleSalle(u"B12", 12);
    uint32_t lienSalle = 0, encore = 0, dispo = 0, dispoSession = 0;
    auto salles = B.Service<IServiceRelationSessionRencontreProfSalle>();
    salles->AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(Prof, s, salle, lienSalle);
    const uint32_t autreSalle = B.NouvelleSalle(u"B13", 13);
    salles->AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(Prof, s, autreSalle, encore);
    EXPECT_EQ(encore, lienSalle);
    EXPECT_EQ(B.Base()->XiRelationSessionRencontreProfSalle()->GetArticleExistant(lienSalle)->Contenu().NumeroSalle,
              autreSalle);
    EXPECT_THROW(salles->ModifierSalle(lienSalle, 0), EExceptionArticleInexistant);
    EXPECT_THROW(Sessions->ModifierPeriodeCalendrier(s, 0), EExceptionArticleInexistant);
    const uint32_t r = B.CreerRencontre(s, B.Eleve1, Prof, {B.Pere}, {Maths});
    B.LierClasse(B.Classe1, s);
    auto dispos = B.Service<IServiceDisponibiliteRencontre>();
    dispos->Creer(s, GR_Responsable, B.Pere, {}, dispo);
    dispos->Creer(Session, GR_Session, s, {}, dispoSession);
    TBaseXiBrv* b = B.Base();
    const auto compter = [&] {
        return std::vector<uint32_t>{b->XiSessionRencontre()->NombreArticles(),
                                     b->XiRencontre()->NombreArticles(),
                                     b->XiRelationRencontreResponsable()->NombreArticles(),
                                     b->XiRelationRencontreMatiere()->NombreArticles(),
                                     b->XiRelationClasseSessionRencontre()->NombreArticles(),
                                     b->XiRelationSessionRencontreProfSalle()->NombreArticles(),
                                     b->XiDisponibiliteRencontre()->NombreArticles()};
    };
    // Its last step's owner missing: nothing goes.
    const std::vector<uint32_t> avant = compter();
    B.Liste->SetProxy(IServiceRelationSessionRencontreProfSalle::IID, nullptr);
    EXPECT_ANY_THROW(Sessions->Supprimer(s));
    EXPECT_EQ(compter(), avant);
    EXPECT_FALSE(b->EnTransaction());
    TServiceInvocable::Creer<TServiceRelationSessionRencontreProfSalle>(B.Liste.get(), b);
    Sessions->Supprimer(s);
    EXPECT_EQ(compter(), (std::vector<uint32_t>{avant[0] - 1, avant[1] - 1, avant[2] - 1, avant[3] - 1, avant[4] - 1,
                                               avant[5] - 1, avant[6] - 2}));
    EXPECT_FALSE(b->XiRencontre()->Existe(r));
}

TEST_F(ServicesRencontre, SubjectLinksWhenASubjectGoesAndWhenCopied) {
    const uint32_t vide = B.Base()->XiMatiere()->TrouverOuCreerMatiereVide(false);
    TXiRelationRencontreMatiere* liens = B.Base()->XiRelationRencontreMatiere();
    auto service = B.Service<IServiceRelationRencontreMatiere>();
    const uint32_t r = B.CreerRencontre(Session, B.Eleve1, Prof);
    uint32_t montreAutre = 0, seul = 0, utilisateur = 0, utilisateurSeul = 0;
    service->Creer(r, Maths, montreAutre);
    service->ModifierMatiereUtilisateur(montreAutre, Physique);
    service->Creer(r, Chimie, seul);
    const uint32_t r2 = B.CreerRencontre(Session, B.Eleve1, Prof);
    service->Creer(r2, Physique, utilisateur);
    service->ModifierMatiereUtilisateur(utilisateur, Chimie);
    service->Creer(r2, 0, utilisateurSeul);
    service->ModifierMatiereUtilisateur(utilisateurSeul, Chimie);
    // A copy keeps the user subject.
    const uint32_t r3 = B.CreerRencontre(Session, B.Eleve1, Prof);
    service->Dupliquer(utilisateur, r3);
    ASSERT_EQ(liens->NumerosRelationsDeRencontre(r3).size(), 1u);
    EXPECT_EQ(liens->GetArticleExistant(liens->NumerosRelationsDeRencontre(r3)[0])->Contenu().NumeroMatiereUtilisateur,
              Chimie);

    service->NettoyerSurSuppressionMatiere(Chimie);
    EXPECT_FALSE(liens->Existe(seul)) << "nothing left to show";
    EXPECT_FALSE(liens->Existe(utilisateurSeul));
    EXPECT_EQ(liens->GetArticleExistant(utilisateur)->Contenu().NumeroMatiereUtilisateur, vide);
    service->NettoyerSurSuppressionMatiere(Maths);
    EXPECT_EQ(liens->GetArticleExistant(montreAutre)->Contenu().NumeroMatiere, 0u) << "still shows physics";
    EXPECT_EQ(MatieresAffichees(r), std::vector<uint32_t>{Physique});
}

TEST_F(ServicesRencontre, OlderBasesMeetingSubjectsAreMadeThroughTheLinksService) {
    TXiRelationRencontreMatiere* liens = B.Base()->XiRelationRencontreMatiere();
    const auto convertir = [&](uint32_t ARencontre) {
        TConvertisseurRencontreMatiereTlxAvantBrivel convertisseur(B.Base());
        convertisseur.Ajouter(B.Base()->XiRencontre()->IdentDeNumero(ARencontre), {Maths, Physique});
        ComPtr<IResultat> resultat;
        convertisseur.TraiterPostLecture(resultat);
    };
    const uint32_t r = B.CreerRencontre(Session, B.Eleve1, Prof);
    convertir(r);
    ASSERT_EQ(liens->NumerosRelationsDeRencontre(r).size(), 1u);
    EXPECT_EQ(B.Matieres(r), std::vector<uint32_t>{Maths});
    EXPECT_EQ(MatieresAffichees(r), std::vector<uint32_t>{Physique});
    // The service the base's list holds is the one called; the table is not written beside it.
    B.Liste->SetProxy(IServiceRelationRencontreMatiere::IID, nullptr);
    TRemplacantEssai& remplacant = B.Remplacer<IServiceRelationRencontreMatiere>();
    const uint32_t r2 = B.CreerRencontre(Session, B.Eleve1, Prof);
    convertir(r2);
    EXPECT_EQ(remplacant.Nombre(IServiceRelationRencontreMatiere::kNumero_CreerSurModele), 1u);
    EXPECT_TRUE(liens->NumerosRelationsDeRencontre(r2).empty());
}
