// The infirmary, medical, absence-settings and exemption services behind the data server, called
// by logged-in clients over real loopback connections: visits entered and joined in the grid,
// medical information given to a pupil without a file, a setting and an exemption are each one
// commit the other logged-in client receives and a copy of the base file replays; an unchanged
// setting commits nothing; refusals come back decoded with the base unchanged.

#include "services/schoollife/tests/SanteEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/timetable/TableBrv_Matiere.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class ServicesSanteServeur : public essai_services::TServeurBaseEssai<TBaseSanteEssai> {
protected:
    static uint32_t Pl(uint32_t ASlot) { return TBaseVieScolaireEssai::Place(3, TBaseSanteEssai::JourCours, ASlot); }
};

TEST_F(ServicesSanteServeur, VisitsMedicalItemsSettingsAndExemptionsAreOneCommitEachAndReplayed) {
    TBaseXiBrv* b = B.Base();
    const uint32_t malade = B.EleveAvecCours(u"Malade"), allergique = B.NouvelEleve(u"Allergique");
    const uint32_t arachide = B.Info(u"Arachide (essai)");
    TypeMatiere m{};
    b->XiMatiere()->RemplirArticleDefaut(m);
    m.Libelle = u"EPS (essai)";
    m.Code = u"EPSX";
    const uint32_t eps = b->XiMatiere()->CreerArticle(m);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    auto unCommit = [&](const char* AQuoi) {
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << AQuoi;
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(autre), vues + 1) << AQuoi;
        vues = Notifications(autre);
    };
    ComPtr<IServicePassageInfirmerie> passages = Distant<IServicePassageInfirmerie>(auteur);

    // A click at the lesson's third place, then at its second: one visit from the second place.
    passages->GererSaisiePourLesEleves(std::span<const uint32_t>(&malade, 1), Pl(4), 0);
    unCommit("a visit entered");
    EXPECT_GT(TailleBase(), taille) << "journaled";
    passages->GererSaisiePourLesEleves(std::span<const uint32_t>(&malade, 1), Pl(3), 0);
    unCommit("a visit joined");
    using V = TBaseSanteEssai::TPassagesEssai;
    EXPECT_EQ(B.Passages(malade), (V{{TBaseSanteEssai::Ms(B.Debut(Pl(3))), TBaseSanteEssai::Ms(B.Apres(Pl(4), 2))}}));

    Distant<IServiceRelationDossierInfoMedical>(auteur)->ModifierInfosMedicalesDeLEleve(
        allergique, std::span<const uint32_t>(&arachide, 1), {}, OOT_AnnulerSiErreur);
    unCommit("medical information given");
    const uint32_t dossier = B.Eleve(allergique).NumeroDossierMedical;
    ASSERT_NE(dossier, 0u);
    EXPECT_EQ(B.InfosDeLEleve(allergique), std::vector<uint32_t>{arachide});

    ComPtr<IServiceParametresAbsence> parametres = Distant<IServiceParametresAbsence>(auteur);
    parametres->ModifierDureeRetardDefaut(b->ParametresAbsenceEleve()->DureeRetardDefaut());
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "an unchanged setting commits nothing";
    parametres->ModifierSeuilDJAlerteFamille(7);
    unCommit("a setting");
    B.Absence(allergique, TBaseVieScolaireEssai::Place(7, 0, 0), PlaceFinOuverte);
    B.Absence(malade, TBaseVieScolaireEssai::Place(7, 1, 0), PlaceFinOuverte);
    essaitcp::Traiter(50);
    vues = Notifications(autre); // the rows written straight to the tables
    parametres->ModifierSaisieAbsOuverteAutorisee(true);
    unCommit("open absences allowed, with the profiles");
    parametres->ModifierSaisieAbsOuverteAutorisee(false);
    unCommit("open absences forbidden, with the profiles and the absences closed");
    for (uint32_t a : *b->XiAbsenceEleve()) EXPECT_NE(B.LigneAbsence(a).PlaceFin, PlaceFinOuverte);
    EXPECT_EQ(b->ParametresAbsenceEleve()->Valeurs().SeuilDJAlerteFamille, 7);

    uint32_t dispense = 0;
    Distant<IServiceDispense>(auteur)->Creer(malade, eps, EncodeDate(2025, 10, 1), EncodeDate(2025, 10, 31), u"Certificat",
                                             dispense);
    unCommit("an exemption");

    // The lists and links, each called once by the client.
    const uint32_t visite = b->XiPassageInfirmerie()->PassagesDEleve(malade).front();
    uint32_t symptome = 0, acte = 0, lienActe = 0;
    Distant<IServiceSymptomeMedical>(auteur)->Creer(u"Toux", symptome);
    unCommit("a symptom");
    Distant<IServiceActeMedical>(auteur)->Creer(u"Repos", acte);
    unCommit("an act");
    passages->AjouterSymptomesMedicaux(visite, std::span<const uint32_t>(&symptome, 1));
    unCommit("a visit's symptom");
    Distant<IServiceRelationActeMedicalPassageInfirmerie>(auteur)->CreerActeMedicalPassageInfirmerie(visite, acte,
                                                                                                     lienActe);
    unCommit("a visit's act");
    Distant<IServiceRelationSymptomeMedicalPassageInfirmerie>(auteur)->SupprimerTableauPassageSymptomes(
        b->XiRelationSymptomeMedicalPassageInfirmerie()->SymptomesDuPassage(visite), OOT_AnnulerSiErreur);
    unCommit("a visit's symptoms removed");
    Distant<IServiceDossierMedical>(auteur)->ModifierNomMedecin(dossier, u"Dr Martin");
    unCommit("a doctor's name");
    TypeDossierMedical d{};
    b->XiDossierMedical()->LireArticle(dossier, d);
    EXPECT_EQ(d.NomMedecin, u"Dr Martin");
    EXPECT_EQ(b->XiRelationActeMedicalPassageInfirmerie()->ActesDuPassage(visite).size(), 1u);
    EXPECT_TRUE(b->XiRelationSymptomeMedicalPassageInfirmerie()->SymptomesDuPassage(visite).empty());
    EXPECT_FALSE(b->EnTransaction());

    auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiPassageInfirmerie()->NombreArticles(), 1u);
    EXPECT_EQ(r->XiDossierMedical()->NombreArticles(), b->XiDossierMedical()->NombreArticles());
    EXPECT_EQ(r->XiRelationDossierInfoMedical()->NombreArticles(), 1u);
    const uint32_t relu = r->XiEleve()->NumeroDeIdent(b->XiEleve()->IdentDeNumero(allergique));
    TypeEleve e{};
    r->XiEleve()->LireArticle(relu, e);
    EXPECT_EQ(r->XiDossierMedical()->IdentDeNumero(e.NumeroDossierMedical), b->XiDossierMedical()->IdentDeNumero(dossier));
    EXPECT_EQ(r->ParametresAbsenceEleve()->Valeurs().SeuilDJAlerteFamille, 7);
    EXPECT_EQ(r->XiDispense()->NombreArticles(), 1u);
    EXPECT_EQ(r->XiRelationActeMedicalPassageInfirmerie()->NombreArticles(), 1u);
    EXPECT_EQ(r->XiActeMedical()->NombreArticles(), b->XiActeMedical()->NombreArticles());
}

TEST_F(ServicesSanteServeur, RefusalsComeBackDecodedAndChangeNothing) {
    TBaseXiBrv* b = B.Base();
    const uint32_t eleve = B.EleveAvecCours(u"A");
    const uint32_t visite = B.Passage(eleve, B.Debut(Pl(2)), B.Fin(Pl(2)));
    const uint32_t fievre = b->XiSymptomeMedical()->TrouverOuCreerSymptomesPredefinis(false).front();
    const uint32_t tetanos = b->XiInfoMedicale()->TrouverOuCreerInfosPredefinies(false).front();
    TypeProfesseur prof{};
    b->XiProfesseur()->RemplirArticleDefaut(prof);
    prof.Nom = u"Martin";
    prof.Ident = 5000; // an ident no pupil holds
    b->XiProfesseur()->CreerArticleSansControle(prof);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServicePassageInfirmerie> passages = Distant<IServicePassageInfirmerie>(auteur);
    ComPtr<IServicePassageInfirmerie> brut = Distant<IServicePassageInfirmerie>(auteur, true);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const uint32_t inconnu = 999999, identProf = 5000;
    uint32_t n = 0;
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu; // within the message
    };
    const String inexistant = u"Article inexistant", droits = u"droits suffisants",
                 hors = u"Valeur hors limites", parDefaut = u"article par défaut";
    const Cas cas[] = {
        {"a consulting user's grid entry",
         [&] { Distant<IServicePassageInfirmerie>(lecteur)->GererSaisiePourLesEleves(std::span<const uint32_t>(&eleve, 1), Pl(4), 0); },
         droits},
        {"a consulting user's medical information",
         [&] {
             Distant<IServiceRelationDossierInfoMedical>(lecteur)->ModifierInfosMedicalesDeLEleve(
                 eleve, std::span<const uint32_t>(&tetanos, 1), {}, OOT_AnnulerSiErreur);
         },
         droits},
        {"a consulting user's setting", [&] { Distant<IServiceParametresAbsence>(lecteur)->ModifierSeuilDJAlerteAcademie(20); }, droits},
        {"an unknown pupil in the grid",
         [&] { brut->GererSaisiePourLesEleves(std::span<const uint32_t>(&inconnu, 1), Pl(4), 0); }, inexistant},
        {"a teacher's ident for a pupil",
         [&] { brut->GererSaisiePourLesEleves(std::span<const uint32_t>(&identProf, 1), Pl(4), 0); }, inexistant},
        {"a teacher's ident for a companion",
         [&] { brut->ModifierAccompagnateur(b->XiPassageInfirmerie()->IdentDeNumero(visite), identProf); }, inexistant},
        {"a kind of care beyond its enumeration",
         [&] { passages->ModifierTypeIntervention(visite, TypeTypeInterventionInfirmerie(9)); }, hors},
        {"an item kind beyond its enumeration",
         [&] { Distant<IServiceInfoMedicale>(auteur)->Creer(TypeGenreInfoMedicale(7), u"X", false, n); }, hors},
        {"a predefined symptom renamed", [&] { Distant<IServiceSymptomeMedical>(auteur)->ModifierLibelle(fievre, u"Chaud"); }, parDefaut},
        {"a predefined symptom deleted", [&] { Distant<IServiceSymptomeMedical>(auteur)->Supprimer(fievre); }, parDefaut},
        {"a predefined item deleted", [&] { Distant<IServiceInfoMedicale>(auteur)->Supprimer(tetanos); }, parDefaut},
        {"an exemption without subject",
         [&] { Distant<IServiceDispense>(auteur)->Creer(eleve, 0, EncodeDate(2025, 10, 1), EncodeDate(2025, 10, 2), u"", n); },
         inexistant},
    };
    const uint32_t passagesAvant = b->XiPassageInfirmerie()->NombreArticles();
    const uint32_t dossiersAvant = b->XiDossierMedical()->NombreArticles();
    const TParametresAbsenceEleve::TValeurs reglages = b->ParametresAbsenceEleve()->Valeurs();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        EXPECT_NE(MessageDuRefus(c.Appel).find(c.Attendu), String::npos) << ToUtf8(MessageDuRefus(c.Appel));
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiPassageInfirmerie()->NombreArticles(), passagesAvant);
    EXPECT_EQ(b->XiDossierMedical()->NombreArticles(), dossiersAvant);
    EXPECT_EQ(b->XiDispense()->NombreArticles(), 0u);
    EXPECT_TRUE(b->XiSymptomeMedical()->Existe(fievre));
    EXPECT_TRUE(b->XiInfoMedicale()->Existe(tetanos));
    EXPECT_TRUE(b->ParametresAbsenceEleve()->Valeurs() == reglages);
    TypePassageInfirmerie p{};
    b->XiPassageInfirmerie()->LireArticle(visite, p);
    EXPECT_EQ(p.TypeIntervention, TII_Aucun);
    EXPECT_FALSE(b->EnTransaction());
}

// A pupil's deletion takes his visits, exemptions and medical file with its links through their
// services in one commit; a visit he accompanied stays without a companion.
TEST_F(ServicesSanteServeur, APupilsDeletionTakesHisHealthRowsInOneCommit) {
    TBaseXiBrv* b = B.Base();
    const uint32_t parti = B.NouvelEleve(u"Parti"), reste = B.NouvelEleve(u"Reste");
    const uint32_t sienne = B.Passage(parti, B.Debut(Pl(2)), B.Fin(Pl(2)));
    const uint32_t accompagnee = B.Passage(reste, B.Debut(Pl(3)), B.Fin(Pl(3)));
    B.Service<IServicePassageInfirmerie>()->ModifierAccompagnateur(accompagnee, parti);
    const uint32_t toux = B.Symptome(u"Toux");
    B.Service<IServicePassageInfirmerie>()->AjouterSymptomesMedicaux(sienne, std::span<const uint32_t>(&toux, 1));
    const uint32_t info = B.Info(u"Arachide (essai)");
    B.Service<IServiceRelationDossierInfoMedical>()->ModifierInfosMedicalesDeLEleve(
        parti, std::span<const uint32_t>(&info, 1), {}, OOT_AnnulerSiErreur);
    const uint32_t dossier = B.Eleve(parti).NumeroDossierMedical;
    TypeMatiere m{};
    b->XiMatiere()->RemplirArticleDefaut(m);
    m.Libelle = u"EPS (essai)";
    m.Code = u"EPSX";
    uint32_t dispense = 0;
    B.Service<IServiceDispense>()->Creer(parti, b->XiMatiere()->CreerArticle(m), EncodeDate(2025, 10, 1),
                                         EncodeDate(2025, 10, 2), u"", dispense);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(temoin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);

    Distant<IServiceEleve>(auteur)->Supprimer(parti, false);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) == vues + 1; })) << "one commit";
    essaitcp::Traiter(20);
    EXPECT_EQ(Notifications(temoin), vues + 1);
    EXPECT_FALSE(b->XiEleve()->Existe(parti));
    EXPECT_FALSE(b->XiPassageInfirmerie()->Existe(sienne));
    EXPECT_EQ(b->XiRelationSymptomeMedicalPassageInfirmerie()->NombreArticles(), 0u);
    EXPECT_FALSE(b->XiDispense()->Existe(dispense));
    EXPECT_FALSE(b->XiDossierMedical()->Existe(dossier));
    EXPECT_EQ(b->XiRelationDossierInfoMedical()->NombreArticles(), 0u);
    TypePassageInfirmerie p{};
    b->XiPassageInfirmerie()->LireArticle(accompagnee, p);
    EXPECT_EQ(p.NumeroAccompagnateur, 0u);
    EXPECT_FALSE(b->EnTransaction());
}

} // namespace
