// Teacher and staff authorisation profiles with their predefined rows, and the rights
// precisions, in a base whose teachers and courses are small stand-ins (their tables come later).

#include "data/xi/BaseXi.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "tables/common/ConversionDroitsProf.h"
#include "tables/people/TableBrv_AutorisationPersonnel.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_PrecisionDroit.h"

#include <gtest/gtest.h>

namespace {

struct TypeRessourceProfilsEssai {
    uint32_t Ident;
    String Nom;
};

} // namespace

TLX_RECORD(TypeRessourceProfilsEssai, Ident, Nom)

namespace {

class TXiProfesseurProfilsEssai : public TXiClientServeur<TypeRessourceProfilsEssai> {
    TLX_CLASS(TXiProfesseurProfilsEssai, TXiClientServeur<TypeRessourceProfilsEssai>)
};

class TXiCoursProfilsEssai : public TXiClientServeur<TypeRessourceProfilsEssai> {
    TLX_CLASS(TXiCoursProfilsEssai, TXiClientServeur<TypeRessourceProfilsEssai>)
};

// The functional rights of every new teacher profile: three fixed bytes.
class TConversionDroitsProfilsEssai : public TObjetInterfacable, public virtual IConversionDroitProfDeTlx {
    TLX_CLASS(TConversionDroitsProfilsEssai, TObjetInterfacable)
    TLX_INTERFACES(IConversionDroitProfDeTlx)
public:
    TConversionDroitsProfilsEssai() : TObjetInterfacable(true) {}
    void DroitsParDefautProf(int32_t, TBytes& ADroits) override { ADroits = {7, 8, 9}; }
    void ConvertirDroitsProf(const TypeVersion&, const TBytes& ADroits, TBytes& AResultat) override {
        AResultat = ADroits;
    }
};

class TBaseEssaiProfils : public TBaseXi {
    TLX_CLASS(TBaseEssaiProfils, TBaseXi)
public:
    TBaseEssaiProfils() : TBaseXi(0) {}
    void CreerTables() override {
        AjouterTable(ProfilsPersonnel = new TXiAutorisationPersonnel);
        AjouterTable(ProfilsProfesseurs = new TXiAutorisationProfesseur);
        AjouterTable(CopiesGroupes = new TXiCopieGroupeUtilisateur);
        AjouterTable(CopiesUtilisateurs = new TXiCopieUtilisateur(CopiesGroupes));
        AjouterTable(Cours = new TXiCoursProfilsEssai);
        AjouterTable(Professeurs = new TXiProfesseurProfilsEssai);
        TypeTablesPrecisionDroit tables;
        tables.ProfilsProfesseurs = ProfilsProfesseurs;
        tables.CopiesGroupes = CopiesGroupes;
        tables.CopiesUtilisateurs = CopiesUtilisateurs;
        tables.Cours = Cours;
        tables.Professeurs = Professeurs;
        AjouterTable(Precisions = new TXiPrecisionDroit(tables));
    }
    void DeclarerAssociationsGenres() override { DeclarerTablesPrecisionDroit(*AssocGenre(), Precisions->Tables()); }

    TXiAutorisationPersonnel* ProfilsPersonnel = nullptr;
    TXiAutorisationProfesseur* ProfilsProfesseurs = nullptr;
    TXiCopieGroupeUtilisateur* CopiesGroupes = nullptr;
    TXiCopieUtilisateur* CopiesUtilisateurs = nullptr;
    TXiCoursProfilsEssai* Cours = nullptr;
    TXiProfesseurProfilsEssai* Professeurs = nullptr;
    TXiPrecisionDroit* Precisions = nullptr;
};

} // namespace

TLX_CLASS_IMPL(TXiProfesseurProfilsEssai)
TLX_CLASS_IMPL(TXiCoursProfilsEssai)
TLX_CLASS_IMPL(TConversionDroitsProfilsEssai)
TLX_CLASS_IMPL(TBaseEssaiProfils)

namespace {

class ProfilsAutorisation : public ::testing::Test {
protected:
    void SetUp() override {
        TSingletonDictionnaireExtensions::AjouterExtension(
            IConversionDroitProfDeTlx::IID,
            static_cast<IConversionDroitProfDeTlx*>(new TConversionDroitsProfilsEssai));
        FBase = TBaseXi::Creer<TBaseEssaiProfils>();
    }
    void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IConversionDroitProfDeTlx::IID); }

    uint32_t ProfilProfesseur(const String& ALibelle) {
        TypeAutorisationProfesseur profil;
        FBase->ProfilsProfesseurs->InitialiserArticle(&profil);
        profil.Libelle = ALibelle;
        return FBase->ProfilsProfesseurs->CreerArticle(profil);
    }
    uint32_t Ressource(TXiClientServeur<TypeRessourceProfilsEssai>* ATable, const String& ANom) {
        TypeRessourceProfilsEssai r{0, ANom};
        return ATable->CreerArticle(r);
    }
    uint32_t Precision(TypeGenrePrecisionDroit AGenre, TypeGenrePrecisionDroitPour AGenrePour, uint32_t APour,
                       TypeGenrePrecisionDroitSur AGenreSur, uint32_t ASur) {
        TypePrecisionDroit p{0, AGenre, {AGenrePour, APour}, {AGenreSur, ASur}};
        return FBase->Precisions->CreerArticle(p);
    }

    std::unique_ptr<TBaseEssaiProfils> FBase;
};

TEST_F(ProfilsAutorisation, ANewTeacherProfileHasTheDefaultRightsOfEachBlock) {
    TypeAutorisationProfesseur p;
    FBase->ProfilsProfesseurs->InitialiserArticle(&p);
    EXPECT_EQ(p.OrigineCreation, OCAPr_Utilisateur);
    EXPECT_TRUE(p.AutKelvora.SaisieNotes && p.AutModeEnseignant.SaisieNotes && p.AutInternet.SaisieNotes);
    EXPECT_TRUE(p.AutKelvora.CreationSousService && p.AutModeEnseignant.CreationSousService);
    EXPECT_FALSE(p.AutInternet.CreationSousService);
    EXPECT_TRUE(p.AutKelvora.AccesCorrecteurOrthographique && p.AutModeEnseignant.AccesCorrecteurOrthographique);
    EXPECT_FALSE(p.AutInternet.AccesCorrecteurOrthographique);
    EXPECT_TRUE(p.AutModeEnseignant.AccesPhotoEleve && p.AutModeEnseignant.AutProfPrincipal.ModifPhotoEleve);
    EXPECT_FALSE(p.AutInternet.AccesPhotoEleve || p.AutInternet.AutProfPrincipal.ModifPhotoEleve);
    for (const TypeAutorisationModeEnseignant* mode : {&p.AutModeEnseignant, &p.AutInternet}) {
        EXPECT_TRUE(mode->AccesNotesEtDevoirs && mode->ModifierFicheService && mode->AccesAssistantSaisie);
        EXPECT_TRUE(mode->AutCahierDeTexte.SaisieCahierDeTexte && mode->AutCahierDeTexte.JoindreDocument);
        EXPECT_EQ(int32_t(mode->AutCahierDeTexte.TailleMaxDocJoint), 5000); // a copy: the record is packed
        EXPECT_TRUE(mode->AutCompetence.SaisirPilier1 && mode->AutCompetence.SaisirPilier7 &&
                    mode->AutCompetence.SaisirPilierPerso && mode->AutCompetence.SaisirEvaluations);
        // Every right not named stays False.
        EXPECT_FALSE(mode->AutCompetence.CreerGrille || mode->AccesServiceAutreProfs || mode->AutNet.AccesActualites ||
                     mode->AutCahierDeTexte.ToutConsulter || mode->AccesVacances);
    }
    EXPECT_FALSE(p.AutKelvora.AccesOrientation || p.AutKelvora.AutProfPrincipal.ModifPhotoEleve);
    EXPECT_EQ(p.AutTlx, (TBytes{7, 8, 9}));
    EXPECT_TRUE(p.DeconnexionAuto);
    EXPECT_EQ(p.DelaiDeconnexion, 1800u);
    EXPECT_TRUE(p.OngletsPublies.Empty());

    // Without the rights converter, no functional rights.
    TSingletonDictionnaireExtensions::SupprimerExtension(IConversionDroitProfDeTlx::IID);
    FBase->ProfilsProfesseurs->InitialiserArticle(&p);
    EXPECT_TRUE(p.AutTlx.empty());
}

TEST_F(ProfilsAutorisation, PredefinedTeacherProfilesAreFoundOrMadeAndProtected) {
    TXiAutorisationProfesseur& t = *FBase->ProfilsProfesseurs;
    const uint32_t existant = ProfilProfesseur(u"profil 2");
    const uint32_t libre = ProfilProfesseur(u"Remplaçants");
    EXPECT_EQ(t.NumeroProfil1(), 0u);

    t.TrouverOuCreerPredefinis(true);
    EXPECT_EQ(t.NombreArticles(), 2u);

    t.TrouverOuCreerPredefinis(false);
    t.TrouverOuCreerPredefinis(false);
    EXPECT_EQ(t.NombreArticles(), 3u);
    const uint32_t profil1 = t.NumeroProfil1();
    ASSERT_NE(profil1, 0u);
    EXPECT_EQ(t.GetArticleExistant(profil1)->Contenu().Libelle, u"Profil 1");
    EXPECT_EQ(t.GetArticleExistant(profil1)->Contenu().AutTlx, (TBytes{7, 8, 9}));
    EXPECT_EQ(t.ChercherParOrigine(OCAPr_Pre_Profil2), existant); // the user's profile of the label
    EXPECT_EQ(t.ChercherParOrigine(OCAPr_Utilisateur), 0u);

    EXPECT_FALSE(t.EstModifiable(profil1));
    EXPECT_FALSE(t.EstSupprimable(existant));
    EXPECT_TRUE(t.EstModifiable(libre));
    EXPECT_TRUE(t.EstSupprimable(libre));
    EXPECT_FALSE(t.EstSupprimable(libre + 10)); // missing

    // A label once, ignoring case; a predefined origin once.
    EXPECT_THROW(ProfilProfesseur(u"REMPLAÇANTS"), EExceptionCreationImpossible);
    TypeAutorisationProfesseur autre;
    t.InitialiserArticle(&autre);
    autre.Libelle = u"Autre";
    autre.OrigineCreation = OCAPr_Pre_Profil1;
    EXPECT_THROW(t.CreerArticle(autre), EExceptionCreationImpossible);
}

// The two predefined teacher profiles a new base makes give their own rights and no other (the
// table's defaults for a user's profile differ from both); disconnection keeps the defaults.
TEST_F(ProfilsAutorisation, PredefinedTeacherProfilesGiveTheirOwnRights) {
    TXiAutorisationProfesseur& t = *FBase->ProfilsProfesseurs;
    t.TrouverOuCreerPredefinis(false);
    const TypeAutorisationProfesseur p1 = t.GetArticleExistant(t.ChercherParOrigine(OCAPr_Pre_Profil1))->Contenu();
    const TypeAutorisationProfesseur p2 = t.GetArticleExistant(t.ChercherParOrigine(OCAPr_Pre_Profil2))->Contenu();
    const struct {
        const char* Droit;
        bool (*Lire)(const TypeAutorisationProfesseur&);
        bool Profil1, Profil2;
    } cas[] = {
        {"mode: hide appreciations", [](const TypeAutorisationProfesseur& p) { return p.AutModeEnseignant.MasquerAppreciation; }, true, false},
        {"mode: pupils' photos", [](const TypeAutorisationProfesseur& p) { return p.AutModeEnseignant.AccesPhotoEleve; }, false, true},
        {"mode: every absence", [](const TypeAutorisationProfesseur& p) { return p.AutModeEnseignant.AutAbsence.AccederToutesAbsences; }, false, true},
        {"mode: absences of the week", [](const TypeAutorisationProfesseur& p) { return p.AutModeEnseignant.AutAbsence.AccederAbsencesSemaineEnCours; }, true, true},
        {"mode: tutor's printing", [](const TypeAutorisationProfesseur& p) { return p.AutModeEnseignant.AutProfPrincipal.ImpressionBulletin; }, false, true},
        {"mode: class council", [](const TypeAutorisationProfesseur& p) { return p.AutModeEnseignant.AutProfPrincipal.AccesModeConseilDeClasse; }, true, true},
        {"mode: attach documents", [](const TypeAutorisationProfesseur& p) { return p.AutModeEnseignant.AutCahierDeTexte.JoindreDocument; }, false, false},
        {"mode: ICAL export", [](const TypeAutorisationProfesseur& p) { return p.AutModeEnseignant.AccesExportICAL; }, false, false},
        {"mode: evaluations", [](const TypeAutorisationProfesseur& p) { return p.AutModeEnseignant.AutCompetence.SaisirEvaluations; }, true, true},
        {"web: ICAL export", [](const TypeAutorisationProfesseur& p) { return p.AutInternet.AccesExportICAL; }, true, true},
        {"web: holidays", [](const TypeAutorisationProfesseur& p) { return p.AutInternet.AccesVacances; }, true, true},
        {"web: tutor's appreciation", [](const TypeAutorisationProfesseur& p) { return p.AutInternet.AutProfPrincipal.SaisieAppGenerale; }, false, true},
        {"marks product: history", [](const TypeAutorisationProfesseur& p) { return p.AutKelvora.AccesHistorique; }, true, true},
        {"marks product: orientation", [](const TypeAutorisationProfesseur& p) { return p.AutKelvora.AutProfPrincipal.SaisieOrientation; }, false, true},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Droit);
        EXPECT_EQ(k.Lire(p1), k.Profil1);
        EXPECT_EQ(k.Lire(p2), k.Profil2);
    }
    // Copies: the rights record is packed, a reference to its fields would be unaligned.
    EXPECT_EQ(int32_t(p1.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint), 5000);
    EXPECT_EQ(int32_t(p2.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint), 0);
    EXPECT_EQ(int32_t(p2.AutInternet.AutCahierDeTexte.TailleMaxDocJoint), 5000);
    TypeAutorisationProfesseur defaut;
    t.InitialiserArticle(&defaut);
    EXPECT_EQ(p2.DeconnexionAuto, defaut.DeconnexionAuto);
    EXPECT_EQ(p2.DelaiDeconnexion, defaut.DelaiDeconnexion);
}

TEST_F(ProfilsAutorisation, TheStaffProfileHasItsDefaultsAndIsPredefinedOnce) {
    TXiAutorisationPersonnel& t = *FBase->ProfilsPersonnel;
    TypeAutorisationPersonnel p;
    t.InitialiserArticle(&p);
    EXPECT_EQ(p.OrigineCreation, OCAPe_Utilisateur);
    for (TypeModeConnectionPersonnel mode : {MCP_Varenta, MCP_Net}) {
        const TypeRubriqueAutorisation& r = p.Autorisations[mode];
        EXPECT_TRUE(r.SaisieAutorisee && r.AutAbsence.AutoriserSaisie_FeuilleAppel &&
                    r.AutVieEtablissement.ConsulterActualites);
        EXPECT_FALSE(r.AutAbsence.ConsulterAbsence || r.AutVieEtablissement.SaisirActualites ||
                     r.AutCompetence.AccesCompetences || r.AutEleve.ConsulterTrombinoscope ||
                     r.AutInfos.ModifierFichePersonnel);
    }
    EXPECT_TRUE(p.Autorisations[MCP_Varenta].AutAbsence.AutoriserSaisie_Absence &&
                p.Autorisations[MCP_Varenta].AutAbsence.AutoriserSaisie_AbsenceRepas);
    EXPECT_FALSE(p.Autorisations[MCP_Net].AutAbsence.AutoriserSaisie_Absence ||
                 p.Autorisations[MCP_Net].AutAbsence.AutoriserSaisie_AbsenceRepas);

    EXPECT_EQ(t.TrouverOuCreerProfilParDefaut(true), 0u);
    p.Libelle = u"PROFIL 1";
    const uint32_t existant = t.CreerArticle(p);
    EXPECT_EQ(t.TrouverOuCreerProfilParDefaut(false), existant);
    EXPECT_EQ(t.GetArticleExistant(existant)->Contenu().OrigineCreation, OCAPe_Pre_Profil1);
    EXPECT_EQ(t.TrouverOuCreerProfilParDefaut(false), existant);
    EXPECT_EQ(t.NombreArticles(), 1u);
    EXPECT_EQ(t.NumeroProfilParDefaut(), existant);
    EXPECT_FALSE(t.EstModifiable(existant));
    EXPECT_FALSE(t.EstSupprimable(existant));

    TXiAutorisationPersonnel copie;
    copie.ReprendreEtat(t);
    EXPECT_EQ(copie.NumeroProfilParDefaut(), existant);
    t.Vider();
    EXPECT_EQ(t.NumeroProfilParDefaut(), 0u);
    EXPECT_TRUE(t.EstSupprimable(existant));
    EXPECT_NE(t.TrouverOuCreerProfilParDefaut(false), 0u); // made anew
    EXPECT_EQ(t.GetArticleExistant(t.NumeroProfilParDefaut())->Contenu().Libelle, u"Profil 1");
}

TEST_F(ProfilsAutorisation, APrecisionNamesExistingArticlesOfItsKindsOnce) {
    const uint32_t prof = Ressource(FBase->Professeurs, u"Martin");
    const uint32_t cours = Ressource(FBase->Cours, u"Maths");
    const uint32_t profil = ProfilProfesseur(u"Vacataires");

    const uint32_t p1 = Precision(GPD_SuppressionCours, GPDP_Professeur, prof, GPDS_Cours, cours);
    EXPECT_EQ(FBase->Precisions->ChercherPrecision(GPDS_Cours, cours, GPDP_Professeur, prof, GPD_SuppressionCours), p1);
    EXPECT_EQ(FBase->Precisions->ChercherPrecision(GPDS_Cours, cours, GPDP_Professeur, prof,
                                                  GPD_ReservationSalleHebdo),
              0u);
    // The same person and course with the other right; never the same three twice.
    const uint32_t p2 = Precision(GPD_ReservationSalleHebdo, GPDP_Professeur, prof, GPDS_Cours, cours);
    EXPECT_THROW(Precision(GPD_SuppressionCours, GPDP_Professeur, prof, GPDS_Cours, cours),
                 EExceptionCreationImpossible);

    // For whom: a teacher that is none (a profile's number is not a teacher's), or none at all.
    EXPECT_THROW(Precision(GPD_SuppressionCours, GPDP_Professeur, prof + 1, GPDS_Cours, cours),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(Precision(GPD_SuppressionCours, GPDP_Professeur, 0, GPDS_Cours, cours),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(Precision(GPD_SuppressionCours, GPDP_Utilisateur, profil, GPDS_Cours, cours),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(Precision(GPD_SuppressionCours, GPDP_ProfilProfesseur, profil, GPDS_Cours, cours + 1),
                 EExceptionReferencementInvalide);
    const uint32_t p3 = Precision(GPD_SuppressionCours, GPDP_ProfilProfesseur, profil, GPDS_Cours, cours);

    EXPECT_EQ(FBase->Precisions->NumerosParPour(prof, GPDP_Professeur), (std::vector<uint32_t>{p2, p1}));
    EXPECT_EQ(FBase->Precisions->NumerosParPourEtGenre({GPDP_Professeur, prof}, GPD_SuppressionCours),
              std::vector<uint32_t>{p1});
    EXPECT_EQ(FBase->Precisions->NumerosParCours(cours), (std::vector<uint32_t>{p3, p2, p1}));
    EXPECT_EQ(FBase->Precisions->NumerosParSur(cours, GPDS_Salle), std::vector<uint32_t>{});

    // What a precision names is not deleted under it.
    EXPECT_THROW(FBase->Professeurs->Supprimer(prof), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FBase->ProfilsProfesseurs->Supprimer(profil), EExceptionReferencementArticleSurSuppression);
    FBase->Precisions->Supprimer(p3);
    FBase->ProfilsProfesseurs->Supprimer(profil);
}

} // namespace
