// Medical files and information, acts and symptoms, absence settings and exemptions in process:
// a pupil's items set with his file made on demand, the deletions' cascades, the predefined rows
// refused, the array deletion that rolls back, the settings that change nothing when unchanged,
// the open absences closed when forbidden, and an exemption taken out of its incident file.

#include "services/schoollife/tests/SanteEssai.h"
#include "storage/parametres/NetParametresBrv.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/schoollife/TableBrv_Dossier.h"
#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "tables/schoollife/TableBrv_LettreType.h"
#include "tables/schoollife/TableBrv_ObjetDossier.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class ServicesSante : public ::testing::Test {
protected:
    template <class I>
    ComPtr<I> S() const {
        return B.Service<I>();
    }
    TBaseSanteEssai B;
};

TEST_F(ServicesSante, APupilWithoutAFileIsGivenOneWithHisItemsInOneTransaction) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"Allergique");
    const uint32_t arachide = B.Info(u"Arachide (essai)"), lait = B.Info(u"Lait (essai)");
    const uint32_t dossiers = b->XiDossierMedical()->NombreArticles();
    const uint32_t deux[] = {arachide, lait};
    S<IServiceRelationDossierInfoMedical>()->ModifierInfosMedicalesDeLEleve(eleve, deux, {}, OOT_AnnulerSiErreur);
    const uint32_t dossier = B.Eleve(eleve).NumeroDossierMedical;
    ASSERT_NE(dossier, 0u);
    EXPECT_EQ(b->XiDossierMedical()->NombreArticles(), dossiers + 1);
    TypeDossierMedical d{};
    b->XiDossierMedical()->LireArticle(dossier, d);
    EXPECT_TRUE(d.NomMedecin.empty());
    EXPECT_EQ(B.InfosDeLEleve(eleve), (std::vector<uint32_t>{arachide, lait}));
    EXPECT_FALSE(b->EnTransaction());

    // The same item in both arrays is removed, then linked again; an item the file does not have
    // is skipped.
    TXiRelationDossierInfoMedical* liens = b->XiRelationDossierInfoMedical();
    const uint32_t identLienLait = liens->IdentDeNumero(liens->RelationDossierInfo(dossier, lait));
    const uint32_t oeuf = B.Info(u"Oeuf (essai)");
    const uint32_t enlever[] = {lait, oeuf};
    S<IServiceRelationDossierInfoMedical>()->ModifierInfosMedicalesDeLEleve(
        eleve, std::span<const uint32_t>(&lait, 1), enlever, OOT_AnnulerSiErreur);
    EXPECT_EQ(B.InfosDeLEleve(eleve), (std::vector<uint32_t>{arachide, lait}));
    EXPECT_NE(liens->IdentDeNumero(liens->RelationDossierInfo(dossier, lait)), identLienLait) << "linked anew";
    EXPECT_EQ(B.Eleve(eleve).NumeroDossierMedical, dossier) << "the file is kept";

    // A second link of an item already there fails the whole call under the rollback option.
    EXPECT_ANY_THROW(S<IServiceRelationDossierInfoMedical>()->ModifierInfosMedicalesDeLEleve(
        eleve, std::span<const uint32_t>(&arachide, 1), {}, OOT_AnnulerSiErreur));
    S<IServiceRelationDossierInfoMedical>()->ModifierInfosMedicalesDeLEleve(
        eleve, std::span<const uint32_t>(&arachide, 1), {}, OOT_ContinuerSiErreur);
    EXPECT_EQ(B.InfosDeLEleve(eleve).size(), 2u);
}

TEST_F(ServicesSante, AnUnknownPupilLeavesNoFileBehind) {
    TBaseXiBrv* b = B.Base();
    const uint32_t info = B.Info(u"Arachide (essai)");
    const uint32_t dossiers = b->XiDossierMedical()->NombreArticles();
    EXPECT_ANY_THROW(S<IServiceRelationDossierInfoMedical>()->ModifierInfosMedicalesDeLEleve(
        999999, std::span<const uint32_t>(&info, 1), {}, OOT_ContinuerSiErreur));
    EXPECT_EQ(b->XiDossierMedical()->NombreArticles(), dossiers);
    EXPECT_EQ(b->XiRelationDossierInfoMedical()->NombreArticles(), 0u);
    EXPECT_FALSE(b->EnTransaction());
}

TEST_F(ServicesSante, DeletionsTakeWhatPointsToTheRow) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"Suivi"), frere = B.NouvelEleve(u"Frère");
    const uint32_t info = B.Info(u"Arachide (essai)"), autre = B.Info(u"Lait (essai)");
    S<IServiceRelationDossierInfoMedical>()->ModifierInfosMedicalesDeLEleve(eleve, std::span<const uint32_t>(&info, 1),
                                                                            {}, OOT_AnnulerSiErreur);
    const uint32_t dossier = B.Eleve(eleve).NumeroDossierMedical;
    S<IServiceEleve>()->ModifierDossierMedical(frere, dossier);
    uint32_t lienAutre = 0;
    S<IServiceRelationDossierInfoMedical>()->Creer(dossier, autre, lienAutre);

    // An item takes its links, the file its links and its pupils' reference.
    S<IServiceInfoMedicale>()->Supprimer(autre);
    EXPECT_FALSE(b->XiRelationDossierInfoMedical()->Existe(lienAutre));
    S<IServiceDossierMedical>()->Supprimer(dossier);
    EXPECT_FALSE(b->XiDossierMedical()->Existe(dossier));
    EXPECT_EQ(B.Eleve(eleve).NumeroDossierMedical, 0u);
    EXPECT_EQ(B.Eleve(frere).NumeroDossierMedical, 0u);
    EXPECT_EQ(b->XiRelationDossierInfoMedical()->NombreArticles(), 0u);
    EXPECT_TRUE(b->XiInfoMedicale()->Existe(info));

    // A symptom or an act takes its links with visits; the visits stay.
    const uint32_t visite = B.Passage(eleve, B.Debut(TBaseVieScolaireEssai::Place(3, 1, 2)),
                                      B.Fin(TBaseVieScolaireEssai::Place(3, 1, 2)));
    const uint32_t symptome = B.Symptome(u"Toux"), acte = B.Acte(u"Repos");
    S<IServicePassageInfirmerie>()->AjouterSymptomesMedicaux(visite, std::span<const uint32_t>(&symptome, 1));
    S<IServicePassageInfirmerie>()->AjouterActesMedicaux(visite, std::span<const uint32_t>(&acte, 1));
    S<IServiceSymptomeMedical>()->Supprimer(symptome);
    S<IServiceActeMedical>()->Supprimer(acte);
    EXPECT_TRUE(b->XiPassageInfirmerie()->Existe(visite));
    EXPECT_EQ(b->XiRelationSymptomeMedicalPassageInfirmerie()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiRelationActeMedicalPassageInfirmerie()->NombreArticles(), 0u);
}

TEST_F(ServicesSante, UsersRowsChangeAndGoThePredefinedOnesAreRefused) {
    TBaseXiBrv* b = B.Base();
    uint32_t symptome = 0, info = 0;
    S<IServiceSymptomeMedical>()->Creer(u"Toux", symptome);
    S<IServiceInfoMedicale>()->Creer(IFM_Restriction, u"Sans sel", true, info);
    S<IServiceSymptomeMedical>()->ModifierLibelle(symptome, u"Toux sèche");
    S<IServiceInfoMedicale>()->ModifierLibelle(info, u"Sans sel ajouté");
    S<IServiceSymptomeMedical>()->Supprimer(symptome);
    S<IServiceInfoMedicale>()->Supprimer(info);
    EXPECT_FALSE(b->XiSymptomeMedical()->Existe(symptome));
    EXPECT_FALSE(b->XiInfoMedicale()->Existe(info));

    const uint32_t fievre = b->XiSymptomeMedical()->TrouverOuCreerSymptomesPredefinis(false).front();
    ASSERT_NE(fievre, 0u);
    const uint32_t tetanos = b->XiInfoMedicale()->TrouverOuCreerInfosPredefinies(false).front();
    ASSERT_NE(tetanos, 0u);
    const std::function<void()> refus[] = {
        [&] { S<IServiceSymptomeMedical>()->ModifierLibelle(fievre, u"Chaud"); },
        [&] { S<IServiceSymptomeMedical>()->Supprimer(fievre); },
        [&] { S<IServiceInfoMedicale>()->ModifierLibelle(tetanos, u"T"); },
        [&] { S<IServiceInfoMedicale>()->ModifierAlimentaire(tetanos, true); },
        [&] { S<IServiceInfoMedicale>()->Supprimer(tetanos); },
    };
    for (const auto& r : refus) EXPECT_TRUE(LeveResultat<TResultatBaseArticleParDefaut>(r));
    EXPECT_TRUE(b->XiSymptomeMedical()->Existe(fievre));
    EXPECT_TRUE(b->XiInfoMedicale()->Existe(tetanos));
    uint32_t n = 0;
    EXPECT_ANY_THROW(S<IServiceInfoMedicale>()->Creer(TypeGenreInfoMedicale(IFM_Restriction + 1), u"X", false, n));
}

TEST_F(ServicesSante, AnArrayDeletionOfActsWithAFailureRollsBackTheOnesBefore) {
    TBaseXiBrv* b = B.Base();
    const uint32_t repos = B.Acte(u"Repos"), glace = B.Acte(u"Glace");
    const uint32_t actes[] = {repos, 999999, glace};
    EXPECT_ANY_THROW(S<IServiceActeMedical>()->SupprimerTableau(actes, OOT_AnnulerSiErreur));
    EXPECT_TRUE(b->XiActeMedical()->Existe(repos));
    EXPECT_TRUE(b->XiActeMedical()->Existe(glace));
    EXPECT_FALSE(b->EnTransaction());
    S<IServiceActeMedical>()->SupprimerTableau(actes, OOT_ContinuerSiErreur);
    EXPECT_EQ(b->XiActeMedical()->NombreArticles(), 0u);
}

TEST_F(ServicesSante, TemplatesAreStoredByIdentOneAtATime) {
    TBaseXiBrv* b = B.Base();
    TypeLettreTypeCP l{};
    b->XiLettreType()->RemplirArticleDefaut(l);
    l.Libelle = u"Absence sans motif (essai)";
    l.Ident = b->XiLettreType()->ProchainIdent();
    const uint32_t lettre = b->XiLettreType()->CreerArticleSansControle(l);
    ComPtr<IServiceParametresAbsence> p = S<IServiceParametresAbsence>();
    p->ModifierLettreTypeAbsenceDeMotifInconnu(lettre);
    p->ModifierLettreTypeRetardDeMotifInconnu(lettre);
    const TypeModelesMotifInconnu deux = b->ParametresAbsenceEleve()->ModelesMotifInconnu();
    EXPECT_EQ(deux.LettreTypeAbsenceDeMotifInconnu, b->XiLettreType()->IdentDeNumero(lettre));
    EXPECT_EQ(deux.LettreTypeRetardDeMotifInconnu, deux.LettreTypeAbsenceDeMotifInconnu);

    p->ModifierLettreTypeAbsenceDeMotifInconnu(0);
    const TypeModelesMotifInconnu un = b->ParametresAbsenceEleve()->ModelesMotifInconnu();
    EXPECT_EQ(un.LettreTypeAbsenceDeMotifInconnu, 0u);
    EXPECT_EQ(un.LettreTypeRetardDeMotifInconnu, deux.LettreTypeRetardDeMotifInconnu) << "the others kept";
    EXPECT_ANY_THROW(p->ModifierSMSTypeAbsenceDeMotifInconnu(999999));
    EXPECT_EQ(b->ParametresAbsenceEleve()->ModelesMotifInconnu(), un);
}

TEST_F(ServicesSante, ForbiddingOpenAbsencesClosesThemAndChangesEveryProfile) {
    TBaseXiBrv* b = B.Base();
    const uint32_t a = B.NouvelEleve(u"A"), c = B.NouvelEleve(u"C");
    const uint32_t ouverte1 = B.Absence(a, TBaseVieScolaireEssai::Place(7, 0, 0), PlaceFinOuverte);
    const uint32_t ouverte2 = B.Absence(c, TBaseVieScolaireEssai::Place(7, 1, 3), PlaceFinOuverte);
    TypeAutorisationProfesseur profil{};
    b->XiAutorisationProfesseur()->RemplirArticleDefaut(profil);
    profil.Libelle = u"Profil d'essai";
    b->XiAutorisationProfesseur()->CreerArticle(profil);
    auto profilsAutorises = [&](bool AValeur) {
        for (uint32_t n : *b->XiAutorisationProfesseur()) {
            TypeAutorisationProfesseur q{};
            b->XiAutorisationProfesseur()->LireArticle(n, q);
            if (q.AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte != AValeur ||
                q.AutInternet.AutAbsence.SaisieAbsenceOuverte != AValeur)
                return false;
        }
        return true;
    };
    ComPtr<IServiceParametresAbsence> p = S<IServiceParametresAbsence>();
    p->ModifierSaisieAbsOuverteAutorisee(true);
    EXPECT_TRUE(b->ParametresAbsenceEleve()->Valeurs().SaisieAbsOuverteAutorisee);
    EXPECT_TRUE(profilsAutorises(true));
    EXPECT_EQ(B.LigneAbsence(ouverte1).PlaceFin, PlaceFinOuverte) << "allowing closes nothing";

    p->ModifierSaisieAbsOuverteAutorisee(false);
    EXPECT_TRUE(profilsAutorises(false));
    for (uint32_t n : {ouverte1, ouverte2}) {
        const TypeAbsenceEleve x = B.LigneAbsence(n);
        EXPECT_NE(x.PlaceFin, PlaceFinOuverte);
        EXPECT_GE(x.PlaceFin, x.PlaceDebut);
    }
}

TEST_F(ServicesSante, AnExemptionNeedsASubjectAndLeavesItsFileWithIt) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.NouvelEleve(u"Dispensé");
    TypeMatiere m{};
    b->XiMatiere()->RemplirArticleDefaut(m);
    m.Libelle = u"EPS (essai)";
    m.Code = u"EPSX";
    const uint32_t eps = b->XiMatiere()->CreerArticle(m);
    ComPtr<IServiceDispense> dispenses = S<IServiceDispense>();
    uint32_t d = 0;
    EXPECT_ANY_THROW(dispenses->Creer(eleve, 0, EncodeDate(2025, 10, 1), EncodeDate(2025, 10, 31), u"", d));
    EXPECT_EQ(b->XiDispense()->NombreArticles(), 0u);
    dispenses->Creer(eleve, eps, EncodeDate(2025, 10, 1), EncodeDate(2025, 10, 31), u"Certificat", d);

    TypeDossier dossier{};
    b->XiDossier()->RemplirArticleDefaut(dossier);
    dossier.NumeroEleve = eleve;
    dossier.Ident = b->XiDossier()->ProchainIdent();
    const uint32_t f = b->XiDossier()->CreerArticleSansControle(dossier);
    TypeElementDossier e{};
    b->XiElementDossier()->RemplirArticleDefaut(e);
    e.NumeroDossier = f;
    e.GenreElement = GE_Dispense;
    e.NumeroElement = d;
    e.Ident = b->XiElementDossier()->ProchainIdent();
    const uint32_t element = b->XiElementDossier()->CreerArticleSansControle(e);

    dispenses->Supprimer(d);
    EXPECT_FALSE(b->XiDispense()->Existe(d));
    EXPECT_FALSE(b->XiElementDossier()->Existe(element));
}

// Without the incident files' element service, the element cannot go: the exemption stays.
TEST(ServicesSanteSansDossiers, AnExemptionWhoseElementCannotGoStays) {
    TBaseSanteEssai base(false);
    TBaseXiBrv* b = base.Base();
    const uint32_t eleve = base.NouvelEleve(u"Dispensé");
    TypeMatiere m{};
    b->XiMatiere()->RemplirArticleDefaut(m);
    m.Libelle = u"EPS (essai)";
    m.Code = u"EPSX";
    const uint32_t eps = b->XiMatiere()->CreerArticle(m);
    uint32_t d = 0;
    base.Service<IServiceDispense>()->Creer(eleve, eps, EncodeDate(2025, 10, 1), EncodeDate(2025, 10, 2), u"", d);
    TypeDossier dossier{};
    b->XiDossier()->RemplirArticleDefaut(dossier);
    dossier.NumeroEleve = eleve;
    dossier.Ident = b->XiDossier()->ProchainIdent();
    TypeElementDossier e{};
    b->XiElementDossier()->RemplirArticleDefaut(e);
    e.NumeroDossier = b->XiDossier()->CreerArticleSansControle(dossier);
    e.GenreElement = GE_Dispense;
    e.NumeroElement = d;
    e.Ident = b->XiElementDossier()->ProchainIdent();
    b->XiElementDossier()->CreerArticleSansControle(e);
    EXPECT_ANY_THROW(base.Service<IServiceDispense>()->Supprimer(d));
    EXPECT_TRUE(b->XiDispense()->Existe(d));
    EXPECT_FALSE(b->EnTransaction());
}

} // namespace
