// The settings of marks, of the brevet, of the absenteeism survey and of the brevet export behind
// the data server: every operation a commit the other client receives and a copy replays, an
// unchanged value none; the overall average shown or hidden with every report card in the same
// commit; a closed half-day added then removed; refusals with the settings unchanged.

#include "declarations/assessment/ServiceParametresBrevet.h"
#include "declarations/assessment/ServiceParametresDEP.h"
#include "declarations/assessment/ServiceParametresExportNotanet.h"
#include "declarations/assessment/ServiceParametresNotation.h"
#include "services/marks/tests/ExamensEssai.h"
#include "services/tests/ServeurServicesEssai.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class ServicesParametresNotesServeur : public essai_services::TServeurBaseEssai<TBaseExamensEssai> {
protected:
    bool MoyenneGeneraleDesBulletins(TBaseXiBrv* ABase, bool AAttendu) const {
        for (uint32_t n : ABase->XiBulletin()->TousLesNumeros())
            if (ABase->XiBulletin()->GetArticleExistant(n)->Contenu().AfficherMoyenneGenerale != AAttendu)
                return false;
        return true;
    }
};

} // namespace

TEST_F(ServicesParametresNotesServeur, EverySettingIsOneCommitTheOtherClientReceivesAndACopyReplays) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceParametresNotation> notation = Distant<IServiceParametresNotation>(auteur);
    ComPtr<IServiceParametresBrevet> brevet = Distant<IServiceParametresBrevet>(auteur);
    ComPtr<IServiceParametresDEP> dep = Distant<IServiceParametresDEP>(auteur);
    ComPtr<IServiceParametresExportNotanet> export_ = Distant<IServiceParametresExportNotanet>(auteur);
    essaitcp::Traiter(50);
    size_t attendues = Notifications(autre);
    auto unCommit = [&](const char* ALibelle) {
        ++attendues;
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == attendues; })) << ALibelle;
    };

    // The same values again: nothing published, nothing committed.
    const TParametresNotation::TValeurs notes = b->ParametresNotation()->Valeurs();
    notation->ModifierEcartHyperNoteHaut(notes.EcartHyperNoteHaut);
    notation->ModifierTailleMaxAppreciation(GA_Releve_Generale,
                                            notes.TailleMaxAppreciation[GA_Releve_Generale]);
    brevet->ModifierSeuilAffectationMaitrise(
        Aff_Auto_Avis, b->ParametresBrevet()->GetSeuilAffectationMaitrise(Aff_Auto_Avis));
    dep->ModifierSeuilDEP(b->ParametresDEP()->GetSeuilDEP());
    export_->ModifierOptionExportMMFacultative(b->ParametresExportNotanet()->OptionExportMMFacultative());
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), attendues) << "unchanged values commit nothing";

    const struct {
        const char* Libelle;
        std::function<void()> Appel;
    } changements[] = {
        {"extended marks' kind", [&] { notation->ModifierGenreHyperNoteParDefaut(SurUnNiveau); }},
        {"upper gap", [&] { notation->ModifierEcartHyperNoteHaut(3); }},
        {"lower gap", [&] { notation->ModifierEcartHyperNoteBas(4); }},
        {"groupings' results", [&] { notation->ModifierResultatAfficherRegroupement(true); }},
        {"grading rhythm", [&] { notation->ModifierNotationParDefaut(TypeGenreNotation::Semestrielle); }},
        {"services' scale", [&] { notation->ModifierBaremeServiceNotation(NoteEssai(10)); }},
        {"the CPE's appraisal length",
         [&] { notation->ModifierTailleMaxAppreciation(GA_Bulletin_CPE, 500); }},
        {"services' yearly average", [&] { notation->ModifierAfficherMoyenneAnnuelleDesServices(true); }},
        {"several-year follow-up", [&] { notation->ModifierAfficherMoyenneGeneraleSuiviPluriannuel(false); }},
        {"acquisition abbreviations",
         [&] { notation->ModifierAfficherAbbreviationNiveauDAcquisition(true); }},
        {"previous years' lock", [&] { notation->ModifierVerrouValidationsAnneesPrecedentes(false); }},
        {"this year's lock", [&] { notation->ModifierVerrouValidationsAnneesEnCours(true); }},
        {"lock delay", [&] { notation->ModifierVerrouApresNbJours(15); }},
        {"overall rounding", [&] { brevet->ModifierArrondiGeneral(Type_Arrondi::PointSuperieur); }},
        {"opinion threshold",
         [&] { brevet->ModifierSeuilAffectationMaitrise(Aff_Auto_Avis, NoteEssai(12)); }},
        {"history of arts hidden", [&] { brevet->ModifierMasquerMatiereHistoireDesArts(true); }},
        {"survey threshold", [&] { dep->ModifierSeuilDEP(0.5); }},
        {"open half-days", [&] { dep->ModifierNbDemiJourneesOuvrees(300); }},
        {"subject averages not computed", [&] { export_->ModifierOptionExportMMNonCalculees(ExportSouple); }},
        {"optional subject averages", [&] { export_->ModifierOptionExportMMFacultative(true); }},
    };
    for (const auto& c : changements) {
        c.Appel();
        unCommit(c.Libelle);
    }

    // The overall average hidden, then shown: the setting and the three cards each time.
    ASSERT_TRUE(MoyenneGeneraleDesBulletins(b, true));
    notation->ModifierAfficherMoyenneGenerale(false);
    unCommit("the overall average hidden with the report cards");
    EXPECT_FALSE(b->ParametresNotation()->Valeurs().AfficherMoyenneGenerale);
    EXPECT_TRUE(MoyenneGeneraleDesBulletins(b, false));
    notation->ModifierAfficherMoyenneGenerale(true);
    unCommit("the overall average shown with the report cards");
    EXPECT_TRUE(MoyenneGeneraleDesBulletins(b, true));
    notation->ModifierAfficherMoyenneGenerale(false);
    unCommit("hidden again");

    // A closed half-day added then removed: each call published, the set as it was.
    const TDateTime jour = EncodeDate(2025, 12, 19);
    TArrayDemiJourOfTDateTime avant;
    avant.Assign(b->ParametresDEP()->JoursFermeture());
    dep->ModifierJourFermeture(ApresMidi, jour, true);
    unCommit("a closed afternoon");
    EXPECT_TRUE(b->ParametresDEP()->JoursFermeture().Dates(ApresMidi).Contains(jour));
    EXPECT_FALSE(b->ParametresDEP()->JoursFermeture().Dates(Matin).Contains(jour));
    dep->ModifierJourFermeture(ApresMidi, jour, false);
    unCommit("the afternoon open again");
    EXPECT_TRUE(b->ParametresDEP()->JoursFermeture().MemesDates(avant));
    dep->ModifierJourFermeture(Matin, jour, true);
    unCommit("a closed morning");
    EXPECT_FALSE(b->EnTransaction());

    TParametresNotation::TValeurs voulues = notes;
    voulues.GenreHyperNoteParDefaut = SurUnNiveau;
    voulues.EcartHyperNoteHaut = 3;
    voulues.EcartHyperNoteBas = 4;
    voulues.AfficherMoyenneGenerale = false;
    voulues.ResultatAfficherRegroupement = true;
    voulues.NotationParDefaut = TypeGenreNotation::Semestrielle;
    voulues.BaremeServiceNotation = NoteEssai(10);
    voulues.TailleMaxAppreciation[GA_Bulletin_CPE] = 500; // the other six as they were
    voulues.AfficherMoyenneAnnuelleDesServices = true;
    voulues.AfficherMoyenneGeneraleSuiviPluriannuel = false;
    voulues.AfficherAbbreviationNiveauDAcquisition = true;
    voulues.VerrouValidationsAnneesPrecedentes = false;
    voulues.VerrouValidationsAnneesEnCours = true;
    voulues.VerrouApresNbJours = 15;
    EXPECT_EQ(b->ParametresNotation()->Valeurs(), voulues);

    auto relue = Relue("copie-parametres.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->ParametresNotation()->Valeurs(), voulues);
    EXPECT_TRUE(MoyenneGeneraleDesBulletins(r, false));
    EXPECT_EQ(r->ParametresBrevet()->Valeurs(), b->ParametresBrevet()->Valeurs());
    EXPECT_EQ(r->ParametresBrevet()->Valeurs().ArrondiGeneral, Type_Arrondi::PointSuperieur);
    EXPECT_EQ(r->ParametresBrevet()->GetSeuilAffectationMaitrise(Aff_Auto_Avis), NoteEssai(12));
    EXPECT_EQ(r->ParametresBrevet()->GetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2),
              b->ParametresBrevet()->GetSeuilAffectationMaitrise(Aff_Auto_MaitriseA2));
    EXPECT_TRUE(r->ParametresBrevet()->Valeurs().MasquerMatiereHistoireDesArts);
    EXPECT_EQ(r->ParametresDEP()->GetSeuilDEP(), 0.5);
    EXPECT_EQ(r->ParametresDEP()->NbDemiJourneesOuvrees(), 300);
    EXPECT_TRUE(r->ParametresDEP()->JoursFermeture().MemesDates(b->ParametresDEP()->JoursFermeture()));
    EXPECT_TRUE(r->ParametresDEP()->JoursFermeture().Dates(Matin).Contains(jour));
    EXPECT_EQ(r->ParametresExportNotanet()->OptionExportMMNonCalculees(), ExportSouple);
    EXPECT_TRUE(r->ParametresExportNotanet()->OptionExportMMFacultative());
}

TEST_F(ServicesParametresNotesServeur, RefusalsComeBackAndLeaveTheSettingsAsTheyWere) {
    TBaseXiBrv* b = B.Base();
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ComPtr<IServiceParametresNotation> notation = Distant<IServiceParametresNotation>(auteur);
    ComPtr<IServiceParametresBrevet> brevet = Distant<IServiceParametresBrevet>(auteur);
    ComPtr<IServiceParametresDEP> dep = Distant<IServiceParametresDEP>(auteur);
    ComPtr<IServiceParametresExportNotanet> export_ = Distant<IServiceParametresExportNotanet>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const TParametresNotation::TValeurs notes = b->ParametresNotation()->Valeurs();
    const TParametresBrevet::TValeurs brevets = b->ParametresBrevet()->Valeurs();
    const double seuil = b->ParametresDEP()->GetSeuilDEP();
    TArrayDemiJourOfTDateTime jours;
    jours.Assign(b->ParametresDEP()->JoursFermeture());
    const TypeOptionExportMMNonCalculees option = b->ParametresExportNotanet()->OptionExportMMNonCalculees();

    const String droits = u"droits suffisants", hors = u"Valeur hors limites";
    const struct {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu; // within the message
    } cas[] = {
        {"a consulting user's marks setting",
         [&] { Distant<IServiceParametresNotation>(lecteur)->ModifierAfficherMoyenneGenerale(false); },
         droits},
        {"a consulting user's brevet setting",
         [&] { Distant<IServiceParametresBrevet>(lecteur)->ModifierMasquerMatiereHistoireDesArts(true); },
         droits},
        {"a consulting user's survey setting",
         [&] { Distant<IServiceParametresDEP>(lecteur)->ModifierSeuilDEP(3.0); }, droits},
        {"a consulting user's export option",
         [&] { Distant<IServiceParametresExportNotanet>(lecteur)->ModifierOptionExportMMFacultative(true); },
         droits},
        {"an extended marks' kind beyond its enumeration",
         [&] { notation->ModifierGenreHyperNoteParDefaut(TypeGenreHyperNote(3)); }, hors},
        {"a grading rhythm beyond its enumeration",
         [&] { notation->ModifierNotationParDefaut(TypeGenreNotation(5)); }, hors},
        {"an appraisal kind beyond its enumeration",
         [&] { notation->ModifierTailleMaxAppreciation(TypeGenreAppreciation(7), 500); }, hors},
        {"a rounding beyond its enumeration",
         [&] { brevet->ModifierArrondiGeneral(Type_Arrondi::TypeArrondi(7)); }, hors},
        {"an assignment kind beyond its enumeration",
         [&] { brevet->ModifierSeuilAffectationMaitrise(TypeGenreAffectationAuto(2), NoteEssai(5)); }, hors},
        {"a half-day beyond its enumeration",
         [&] { dep->ModifierJourFermeture(TypeDemiJournee(2), EncodeDate(2025, 12, 19), true); }, hors},
        {"an export option beyond its enumeration",
         [&] { export_->ModifierOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees(3)); }, hors},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String refus = MessageDuRefus(c.Appel);
        EXPECT_NE(ToUtf8(refus).find(ToUtf8(c.Attendu)), std::string::npos) << ToUtf8(refus);
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->ParametresNotation()->Valeurs(), notes);
    EXPECT_TRUE(MoyenneGeneraleDesBulletins(b, true));
    EXPECT_EQ(b->ParametresBrevet()->Valeurs(), brevets);
    EXPECT_EQ(b->ParametresDEP()->GetSeuilDEP(), seuil);
    EXPECT_TRUE(b->ParametresDEP()->JoursFermeture().MemesDates(jours));
    EXPECT_EQ(b->ParametresExportNotanet()->OptionExportMMNonCalculees(), option);
    EXPECT_FALSE(b->EnTransaction());
}
