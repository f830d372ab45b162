// Older stored rights of teachers and staff converted to the current records.

#include "data/valuetypes/AutorisationsEnseignant.h"
#include "data/valuetypes/AutorisationsPersonnel.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// An older record whose every byte is 1: every stored Boolean True, every number 0x01010101.
template <class T>
T ToutVrai() {
    T r;
    std::memset(static_cast<void*>(&r), 1, sizeof r);
    return r;
}

template <class T>
T Zero() {
    T r;
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    return r;
}

TEST(Autorisations, TeacherAbsencesDeriveTheirEntryRightsAndDropSimplifiedEntry) {
    auto a = Zero<TypeAutorisationAbsenceVrtAvant22>();
    a.AutoriserSaisie = true;
    a.SaisieSimplifiee = true;
    a.SaisieExclusion = true;
    a.NbSemainesApres = 3;
    const TypeAutorisationAbsence r = a.Convert();
    EXPECT_TRUE(r.SaisieObservation && r.SaisiePassageInfirmerie && r.AfficherSaisieCreneau && r.AfficherSaisieJournee);
    EXPECT_FALSE(r.SaisieSimplifiee);
    EXPECT_TRUE(r.SaisieExclusion);
    EXPECT_EQ(uint32_t(r.NbSemainesApres), 3u); // a copy: the record is packed
    EXPECT_FALSE(r.SaisieDefautCDC || r.AccederDispense || r.SaisieDispense || r.SaisieObservationAuxParents);

    const TypeAutorisationAbsence v = ToutVrai<TypeNetAutorisationAbsenceVRTAvant12>().Convert();
    EXPECT_FALSE(v.SaisieExclusion || v.SaisieAutrePunition || v.SaisieAbsenceDemiPension);
    EXPECT_EQ(uint32_t(v.SaisieNbJoursAvant), 0x01010101u);
}

TEST(Autorisations, InternshipsCompetencesAndPunishments) {
    auto s = Zero<TypeNetAutorisationStageVRTAvant20>();
    s.LimiterConsultEleves = true;
    s.LimiterConsultClasse = true;
    s.PublipostageAbsence = true;
    TypeAutorisationStage r = s.Convert();
    EXPECT_FALSE(r.LimiterConsultEleves); // follows ConsulterStage, not the stored value
    EXPECT_TRUE(r.LimiterConsultClasse);
    EXPECT_TRUE(r.PublipostageAbsence);
    r = ToutVrai<TypeNetAutorisationStageTlxAvant20>().Convert();
    EXPECT_TRUE(r.LimiterConsultEleves && r.LimiterSaisieClasse && r.SaisieSuivi);
    EXPECT_FALSE(r.LimiterConsultClasse || r.LimiterSaisieEleves || r.ModifierConvention || r.PublipostageAbsence);
    r = ToutVrai<TypeNetAutorisationStageVRTAvant12>().Convert();
    EXPECT_FALSE(r.AccesSession || r.SaisieSuivi);

    auto c = Zero<TypeNetAutorisationCompetenceTlxAvant20>();
    c.SaisirCompetences = true;
    c.SaisirPilier4 = true;
    c.SaisirGrille = true;
    const TypeAutorisationCompetence rc = c.Convert();
    EXPECT_TRUE(rc.SaisirPilierPerso && rc.SaisirEvaluations && rc.SaisirPilier4);
    EXPECT_FALSE(rc.CreerGrille || rc.ModifierGrille || rc.ValiderItems || rc.AccesNonAttibue);

    const TypeAutorisationPunition p = ToutVrai<TypeNetAutorisationPunitionVRTAvant12>().Convert();
    EXPECT_TRUE(p.AccesStatsPunitions);
    EXPECT_FALSE(p.AccesPublipostage || p.PublierPunitions);

    const TypeAutorisationKelvora k = ToutVrai<TypeNetAutorisationKelvoraVRTAvant12>().Convert();
    EXPECT_TRUE(k.SaisirB2i && k.AutProfPrincipal.AccesModeConseilDeClasse);
}

TEST(Autorisations, TeacherModes) {
    // The four oldest layouts open the calendar export whatever they hold; before 22 it is
    // copied.
    EXPECT_TRUE(Zero<TypeNetAutorisationModeEnseignantAvant21>().Convert().AccesExportICAL);
    EXPECT_TRUE(Zero<TypeNetAutorisationModeEnseignantTlxAvant20>().Convert().AccesExportICAL);
    EXPECT_TRUE(Zero<TypeNetAutorisationModeEnseignantVRTAvant20>().Convert().AccesExportICAL);
    EXPECT_TRUE(Zero<TypeNetAutorisationModeEnseignantVRTAvant12>().Convert().AccesExportICAL);
    const TypeAutorisationModeEnseignant avant22 = Zero<TypeAutorisationModeEnseignantAvant22>().Convert();
    EXPECT_FALSE(avant22.AccesExportICAL);
    EXPECT_TRUE(avant22.AccesIdentifiantConnexion && avant22.AccesVacances);

    auto vrt = Zero<TypeNetAutorisationModeEnseignantVRTAvant12>();
    vrt.SaisirB2i = true;
    vrt.AutCompetence.SaisirPilier4 = false;
    EXPECT_TRUE(vrt.Convert().AutCompetence.SaisirPilier4);

    // Every field of the older layout before 22 is carried, the file rights under their own
    // names; the publication right is new.
    const TypeAutorisationModeEnseignant plein = ToutVrai<TypeAutorisationModeEnseignantAvant22>().Convert();
    EXPECT_TRUE(plein.AutDossierVieScolaire.CreerMotifDossierVieScolaire);
    EXPECT_FALSE(plein.AutDossierVieScolaire.SaisiePublicationDossierVieScolaire);
    EXPECT_TRUE(plein.SaisieAgenda && plein.AccesSimulation && plein.AutoriserTelechargementClient);
    EXPECT_EQ(int32_t(plein.AutCahierDeTexte.TailleMaxDocJoint), 0x01010101);
    EXPECT_FALSE(plein.AutAbsence.SaisieSimplifiee);
    EXPECT_FALSE(plein.AutPunition.PublierPunitions);

    const TypeAutorisationModeEnseignant avant21 = ToutVrai<TypeNetAutorisationModeEnseignantAvant21>().Convert();
    EXPECT_FALSE(avant21.AutDossierVieScolaire.CreerMotifDossierVieScolaire);
    EXPECT_FALSE(avant21.SaisieAgenda || avant21.ModifToutEvenement || avant21.AccesSimulation ||
                 avant21.AutoriserEnvoieMailEtablissement);
    EXPECT_TRUE(avant21.ModifierFicheProf);

    const TypeAutorisationModeEnseignant tlx = ToutVrai<TypeNetAutorisationModeEnseignantTlxAvant20>().Convert();
    EXPECT_TRUE(tlx.AutDossierVieScolaire.AccesDossierVieScolaire);
    EXPECT_FALSE(tlx.AutDossierVieScolaire.CreerDossierVieScolaire);
    EXPECT_FALSE(tlx.AutCompetence.CreerGrille);
    EXPECT_TRUE(tlx.AutStage.PublipostageConvention);
    EXPECT_TRUE(ToutVrai<TypeNetAutorisationModeEnseignantVRTAvant20>().Convert().AutCompetence.AccesNonAttibue);

    const TypeAutorisationModeEnseignant v12 = ToutVrai<TypeNetAutorisationModeEnseignantVRTAvant12>().Convert();
    EXPECT_FALSE(v12.ModifierFicheProf);
    EXPECT_TRUE(v12.AccesFicheResponsables && v12.AutNet.SaisirFournituresScolaires);
}

TEST(Autorisations, StaffSections) {
    using namespace AutorisationsPersonnel;
    const TypeRubriqueAutorisation a22 = ToutVrai<TypeNetRubriqueAutorisationAvant22>().Convert();
    EXPECT_TRUE(a22.AutEleve.ConsulterTrombinoscope && a22.AutInfos.EstAutoriseATelechargerClient);
    EXPECT_TRUE(a22.AutAbsence.AutoriserSaisieAbsencesDemiPension);

    const TypeRubriqueAutorisation a21 = ToutVrai<TypeNETRubriqueAutorisationAvant21>().Convert();
    EXPECT_TRUE(a21.AutEleve.ConsulterTrombinoscope && a21.AutCompetence.ValiderCompetences);
    EXPECT_TRUE(a21.AutAbsence.AutoriserEnvoi_SMS && a21.AutVieEtablissement.ConsulterMenus);
    EXPECT_FALSE(a21.AutAbsence.ConsulterAbsence || a21.AutAbsence.AutoriserSaisie_Dispense);
    EXPECT_FALSE(a21.AutVieEtablissement.SaisirActualites || a21.AutVieEtablissement.AutoriserSaisieAgendas);
    EXPECT_FALSE(a21.AutPunition.ConsulterRetenuesEtTIG || a21.AutInfos.ModifierFichePersonnel);

    const TypeRubriqueAutorisation ab = ToutVrai<TypeNetRubriqueAutorisationAvantBrivel>().Convert();
    EXPECT_TRUE(ab.SaisieAutorisee && ab.AutEleve.ConsulterTrombinoscope);
    const auto competence = Zero<TypeAutorisationCompetencePersonnel>();
    EXPECT_EQ(std::memcmp(&ab.AutCompetence, &competence, sizeof competence), 0);
}

} // namespace
