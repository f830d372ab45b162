#pragma once
// Older bases holding the tables of marks (report layouts, templates, marking periods, mentions,
// coefficient sets, assignments and comments) in their older layouts, one base per product and
// version that chooses them, their sections in the catalogue's order. Their rows name classes,
// services and pupils these bases do not hold: what matters is the layouts. Shared by their
// test and the fuzz targets of base files and stored tables, whose seeds they are.

#include "storedtables/tables/NetTableBrv_Appreciations.h"
#include "storedtables/tables/NetTableBrv_Bulletin.h"
#include "storedtables/tables/NetTableBrv_Notes.h"
#include "storedtables/tables/NetTableBrv_PeriodeNotation.h"
#include "storedtables/tables/NetTableBrv_PrecisionDroit.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "storedtables/tests/BasesVieScolaireEssai.h"

#include <vector>

namespace anciennes_essai {

inline std::vector<TypeBaseAncienne> BasesNotationAnciennes() {
    using stockees_essai::Section;
    auto section = [](const char* ANom, const char* AClasse, const TBytes& ARecord) {
        return TypeSectionAncienne{ANom, AClasse, Section({ARecord}, true, -1, 1)};
    };
    const TDateTime date(45200.375);

    // The marks product before 12.
    TypeBaseAncienne v11{"notation-varenta-11", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                         {11, 0, 0, 0}, {}, {}};
    {
        TypeNetBulletinVRTAvant12_0_0 bulletin{};
        bulletin.Ident = 1;
        bulletin.Nom = TypeChaineCourte20(u"Standard");
        bulletin.Appreciations[0] = {TypeChaineCourte127(u"Appréciation"), true};
        bulletin.EsthetiqueBulletin[2] = {true, 1, 2, 3, 0xFFEEDD};
        TypeNetMaquetteReleveAvant12_0_0 maquette{};
        maquette.Ident = 1;
        maquette.Libelle = TypeChaineCourte16(u"Standard");
        maquette.EsthetiqueReleve[0] = {true, 4, 5, 6, 0x00FF00};
        Octets periode;
        periode.U32(1);
        ChaineCourte(periode, 20, "Trimestre 1");
        periode.U8(1).U8(0).U8(0).U8(0).F64(45170).F64(45260);
        Octets mention;
        mention.U32(1);
        ChaineCourte(mention, 150, "Félicitations");
        Octets jeu;
        jeu.U32(1).U32(1).U32(1);
        ChaineCourte(jeu, 12, "Scientifique");
        TypeNetDevoirVRTAvantBrivel devoir{};
        devoir.Ident = 1;
        devoir.IdentService = 1;
        devoir.DateDevoir = date;
        devoir.NatureDevoir = TypeChaineCourte10(u"DS");
        devoir.DateCreation = date;
        TypeNetAppreciationVRTAvantBrivel appreciation{};
        appreciation.Ident = 1;
        appreciation.IdentClasse = 1;
        appreciation.Intitule = u"Bon travail";
        appreciation.Evolution = 1;
        TypeNetAppreciationAnnuelleVRTAvantBrivel annuelle{};
        annuelle.Ident = 1;
        annuelle.IdentEleve = 1;
        annuelle.IdentNiveau = 1;
        annuelle.Libelle = u"Passage";
        v11.Sections = {
            section("BULLETIN", "TNetBulletinVRTAvant12_0_0", RecordAncien(bulletin)),
            section("MAQUETTERELEVE", "TNetMaquetteReleveAvant12_0_0", RecordAncien(maquette)),
            section("MENTION", "TNetMentionVRTAvantBrivel", mention),
            section("PERIODENOTATION", "TNetPeriodeNotationVRTAvantBrivel", periode),
            section("JEUCOEFFICIENT", "TNetJeuCoefficientVRTAvantBrivel", jeu),
            section("COEFFICIENTGENERAL", "TNetCoefficientGeneral",
                    RecordAncien(TypeNetCoefficientGeneral{1, 1, 0, 1, 1, 1, 512})),
            section("APPRECIATION", "TNetAppreciationVRTAvantBrivel", RecordAncien(appreciation)),
            section("APPRECIATIONANNUELLE", "TNetAppreciationAnnuelleVRTAvantBrivel", RecordAncien(annuelle)),
            section("DEVOIR", "TNetDevoirVRTAvantBrivel", RecordAncien(devoir)),
            section("NOTEDELEVE", "TNetNoteDEleve", RecordAncien(TypeNetNoteDEleve{1, 3840, 1, 1})),
        };
    }

    // The marks product between 12 and 20.
    TypeBaseAncienne v19{"notation-varenta-19", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                         {19, 0, 0, 0}, {}, {}};
    {
        TypeNetBulletinVrtAvantBrivel bulletin{};
        bulletin.Ident = 1;
        bulletin.Nom = TypeChaineCourte20(u"Semestre");
        bulletin.PreciserAbsencesInjustifiees_EnTete = true;
        TypeNetMaquetteReleveVRTAvantBrivel maquette{};
        maquette.Ident = 1;
        maquette.Libelle = TypeChaineCourte16(u" standard ");
        maquette.NomSignataire = TypeChaineCourte40(u"Le principal");
        v19.Sections = {
            section("BULLETIN", "TNetBulletinVRTAvantBrivel", RecordAncien(bulletin)),
            section("MAQUETTERELEVE", "TNetMaquetteReleveVRTAvantBrivel", RecordAncien(maquette)),
        };
    }

    // The timetabling product before 20: periods with their label alone.
    TypeBaseAncienne t19{"notation-tlx-19", PVQ_TLX, TWinFormatterTlx16::SignatureFormat, {19, 0, 0, 0}, {}, {}};
    {
        Octets periode;
        periode.U32(1);
        ChaineCourte(periode, 20, "CC contrôle continu");
        t19.Sections = {section("PERIODENOTATION", "TNetPeriodeNotationTlxAvantBrivel", periode)};
    }

    // The family's format at 20 and 21.
    TypeBaseAncienne b20{"notation-brivel-20", PVQ_BRIVEL, TNetFormatterBrv22::SignatureFormat, {20, 0, 0, 0}, {}, {}};
    {
        TypeNetBulletinAvant21_0_0 bulletin{};
        bulletin.Ident = 1;
        bulletin.Nom = u"STANDARD";
        TypeNetMaquetteReleveVrtAvant21_0_0 maquette{};
        maquette.Ident = 1;
        maquette.Libelle = u"Standard";
        TypeNetDevoirVRTAvant21_0_0 devoir{};
        devoir.Ident = 1;
        devoir.IdentService = 1;
        devoir.Commentaire = TypeChaineCourte20(u"Ch. 2");
        b20.Sections = {
            section("BULLETIN", "TNetBulletinAvant21_0_0", RecordAncien(bulletin)),
            section("MAQUETTERELEVE", "TNetMaquetteReleveVrtAvant21_0_0_", RecordAncien(maquette)),
            section("DEVOIR", "TNetDevoirVRTAvant21_0_0", RecordAncien(devoir)),
        };
    }
    TypeBaseAncienne b21{"notation-brivel-21", PVQ_BRIVEL, TNetFormatterBrv22::SignatureFormat, {21, 0, 0, 0}, {}, {}};
    {
        TypeNetBulletinAvant22_0_0 bulletin{};
        bulletin.Ident = 1;
        bulletin.OrigineCreation = OCB_Pre_Standard;
        bulletin.Nom = u"Standard";
        bulletin.IdentEntete = 1;
        TypeNetMaquetteReleveVrtAvant22_0_0 maquette{};
        maquette.Ident = 1;
        maquette.Libelle = u"Standard";
        maquette.IdentEntete = 1;
        b21.Sections = {
            section("BULLETIN", "TNetBulletinAvant22_0_0", RecordAncien(bulletin)),
            section("MAQUETTERELEVE", "TNetMaquetteReleveVrtAvant22_0_0_", RecordAncien(maquette)),
        };
    }
    std::vector<TypeBaseAncienne> bases{v11, v19, t19, b20, b21};
    for (TypeBaseAncienne& base : bases) OrdonnerVieScolaire(base);
    return bases;
}

} // namespace anciennes_essai

// The current tables of marks, filled: shared by the whole base of the tests and the fuzz target
// of base files.
#include "storedtables/tests/BaseBrvEssai.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Service.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Simulation.h"
#include "tables/references/TableBrv_Niveau.h"

namespace notation_essai {

// Marks: a report layout and a template of the user's, a period, a mention, a class with its
// coefficient set and coefficient, an assignment marked for a pupil, the pupil's comments and
// an observation.
inline void RemplirNotationEssai(TBaseXiBrvEssai& B) {
    const uint32_t e = liens_essai::EleveLiens(B, u"VERMEULEN");
    TypeBulletin bulletin;
    B.XiBulletin()->RemplirArticleDefaut(bulletin);
    bulletin.Nom = u"Semestriel";
    bulletin.EsthetiqueBulletin[BPB_Stages] = {true, 0x00C0C0};
    B.XiBulletin()->CreerArticle(bulletin);
    TypeMaquetteReleve maquette;
    B.XiMaquetteReleve()->RemplirArticleDefaut(maquette);
    maquette.Libelle = u"Détaillé";
    const uint32_t mq = B.XiMaquetteReleve()->CreerArticle(maquette);
    TypePeriodeNotation periode;
    B.XiPeriodeNotation()->RemplirArticleDefaut(periode);
    periode.Libelle = u"Stage";
    periode.Modifiable = true;
    const uint32_t p = B.XiPeriodeNotation()->CreerArticle(periode);
    TypeMention mention{0, u"Compliments", OCMent_Utilisateur};
    B.XiMention()->CreerArticle(mention);
    TypeContraintesClasse contraintes;
    B.XiContraintesClasse()->RemplirArticleDefaut(contraintes);
    TypeClasse classe;
    B.XiClasse()->RemplirArticleDefaut(classe);
    classe.Nom = u"4N";
    classe.NumeroContraintes = B.XiContraintesClasse()->CreerArticle(contraintes);
    classe.NumeroMaquetteReleve = mq;
    const uint32_t c = B.XiClasse()->CreerArticle(classe);
    TypeMatiere matiere;
    B.XiMatiere()->RemplirArticleDefaut(matiere);
    matiere.Code = u"FR";
    matiere.Libelle = u"Français";
    const uint32_t m = B.XiMatiere()->CreerArticle(matiere);
    TypeService service;
    B.XiService()->RemplirArticleDefaut(service);
    service.NumeroMatiere = m;
    service.NumeroProfesseur = B.XiProfesseur()->NumeroProfesseurNonDesigne();
    service.NumeroClasse = c;
    const uint32_t s = B.XiService()->CreerArticle(service);
    TypeJeuCoefficient jeu{0, c, p, u"Littéraire"};
    const uint32_t j = B.XiJeuCoefficient()->CreerArticle(jeu);
    TypeCoefficientGeneral coefficient;
    B.XiCoefficientGeneral()->RemplirArticleDefaut(coefficient);
    coefficient.NumeroMatiere = m;
    coefficient.NumeroJeuCoefficient = j;
    coefficient.NumeroClasse = c;
    coefficient.NumeroPeriodeNotation = p;
    B.XiCoefficientGeneral()->CreerArticle(coefficient);
    TypeDevoir devoir;
    B.XiDevoir()->RemplirArticleDefaut(devoir);
    devoir.NumeroService = s;
    devoir.NatureDevoir = u"Dictée";
    devoir.DateCreation = TDateTime(double(EncodeDate(2025, 10, 6)) + 0.5);
    const uint32_t d = B.XiDevoir()->CreerArticle(devoir);
    TypeNoteDEleve note{0, 14 * 256, e, d};
    const uint32_t n = B.XiNoteDEleve()->CreerArticle(note);
    TypeMasqueNote masque{0, n, 1};
    B.XiMasqueNote()->CreerArticle(masque);
    TypeAppreciation appreciation{0, e, c, s, p, 1, u"Progrès", Type_Evolution::Hausse};
    B.XiAppreciation()->CreerArticle(appreciation);
    TypeObservationProfesseurEleve observation{0, B.XiObservation()->ObservationDefautDeCarnet(), tGI_Administratif,
                                               0, e, TDateTime(double(EncodeDate(2025, 10, 7))), u"Oubli", false,
                                               TDateTime(0), 0};
    B.XiObservationProfesseurEleve()->CreerArticle(observation);
}

// A class with its template, the standard one for none.
inline uint32_t ClasseNotes(TBaseXiBrvEssai& B, const char16_t* ANom, uint32_t AMaquette) {
    TypeContraintesClasse contraintes;
    B.XiContraintesClasse()->RemplirArticleDefaut(contraintes);
    TypeClasse classe;
    B.XiClasse()->RemplirArticleDefaut(classe);
    classe.Nom = ANom;
    classe.NumeroContraintes = B.XiContraintesClasse()->CreerArticle(contraintes);
    classe.NumeroMaquetteReleve = AMaquette ? AMaquette : B.XiMaquetteReleve()->NumeroMaquetteStandard();
    return B.XiClasse()->CreerArticle(classe);
}

// A service of the class in the subject, its teacher not yet named.
inline uint32_t ServiceNotes(TBaseXiBrvEssai& B, uint32_t AMatiere, uint32_t AClasse) {
    TypeService s;
    B.XiService()->RemplirArticleDefaut(s);
    s.NumeroMatiere = AMatiere;
    s.NumeroProfesseur = B.XiProfesseur()->NumeroProfesseurNonDesigne();
    s.NumeroClasse = AClasse;
    return B.XiService()->CreerArticle(s);
}

// The base's second teacher (the first is the empty one).
inline uint32_t ProfesseurNotes(TBaseXiBrvEssai& B) {
    auto professeur = B.XiProfesseur()->begin();
    return *++professeur;
}

// The rows made by RemplirNotesEssai, by their numbers in the base.
struct TypeNotesEssai {
    uint32_t Lycee = 0;
    uint32_t Trimestriel = 0;
    uint32_t Detaille = 0;
    uint32_t Stage = 0;
    uint32_t T2 = 0;
    uint32_t Honneur = 0;
    uint32_t Eva = 0;
    uint32_t Classe = 0;
    uint32_t Service = 0;
    uint32_t Essai = 0;
    uint32_t Scientifique = 0;
    uint32_t CoefClasse = 0;
    uint32_t CoefSimulation = 0;
    uint32_t Controle = 0;
    uint32_t NoteEva = 0;
    uint32_t MasqueEva = 0;
    uint32_t Groupe = 0;
    uint32_t NoteExamen = 0;
    uint32_t DeEva = 0;
    uint32_t DeLaClasse = 0;
    uint32_t Niveau = 0;
    uint32_t Passage = 0;
    uint32_t Bavardages = 0;
    uint32_t Prof = 0;
    uint32_t Observee = 0;
    uint32_t ParLAdministration = 0;
};

// Every table of marks and comments: a report layout and a template of the user's on a header of
// their own, a period of the user's with the example exam period deleted, a pupil and a class made
// after others deleted (idents and numbers part), coefficients of a class and of a simulation, a
// marked assignment with its mask, an exam mark, comments of a pupil, of a class and of the
// year, observations by a teacher and by the administration.
inline TypeNotesEssai RemplirNotesEssai(TBaseXiBrvEssai& B) {
    TypeNotesEssai r;
    // Report layout and template of the user's, on a header of their own.
    TypeEnteteCP entete;
    B.Entetes->RemplirArticleDefaut(entete);
    entete.Libelle = u"Lycée";
    r.Lycee = B.Entetes->CreerArticle(entete);
    TypeBulletin bulletin;
    B.XiBulletin()->RemplirArticleDefaut(bulletin);
    bulletin.Nom = u"Trimestriel";
    bulletin.Titre = u"Bulletin du <<Période>>";
    bulletin.NumeroEntete = r.Lycee;
    bulletin.AfficherVilleEtabPrecedent = true;
    bulletin.Appreciations[2] = {u"Conseil", true};
    bulletin.AppreciationsGenerales[AG_CPE] = {u"Vie scolaire", true};
    bulletin.EsthetiqueBulletin[BPB_Stages] = {true, 0x00C0C0};
    bulletin.AfficherAppreciationsMDS = true;
    r.Trimestriel = B.XiBulletin()->CreerArticle(bulletin);
    TypeMaquetteReleve maquette;
    B.XiMaquetteReleve()->RemplirArticleDefaut(maquette);
    maquette.Libelle = u"Complet";
    maquette.TitreDevoirBareme = u"sur <<BarèmeGénéral>>";
    maquette.NumeroEntete = r.Lycee;
    maquette.AfficherEvaluations = true;
    maquette.EsthetiqueReleve[BPR_VieScolaire] = {true, 0x112233};
    r.Detaille = B.XiMaquetteReleve()->CreerArticle(maquette);

    // A user's period, an exam period deleted first.
    TXiPeriodeNotation& periodes = *B.XiPeriodeNotation();
    periodes.Supprimer(periodes.PeriodeDOrigine(OCPN_Expl_HorsPeriode));
    TypePeriodeNotation periode;
    periodes.RemplirArticleDefaut(periode);
    periode.Libelle = u"Stage long";
    periode.Abreviation = u"ST";
    periode.Modifiable = true;
    periode.DateDebut = TDateTime(45200);
    periode.DateFin = TDateTime(45230);
    r.Stage = periodes.CreerArticle(periode);
    r.T2 = periodes.GetPeriodeOfficielle(1);

    TypeMention mention{0, u"Tableau d'honneur", OCMent_Utilisateur};
    r.Honneur = B.XiMention()->CreerArticle(mention);

    const uint32_t parti = liens_essai::EleveLiens(B, u"PARTANT");
    r.Eva = liens_essai::EleveLiens(B, u"EVE");
    B.XiEleve()->Supprimer(parti);
    const uint32_t autre = ClasseNotes(B, u"6A", 0);
    r.Classe = ClasseNotes(B, u"5B", r.Detaille);
    B.XiClasse()->Supprimer(autre);
    const uint32_t maths = liens_essai::MatiereLiens(B, u"MATH");
    r.Service = ServiceNotes(B, maths, r.Classe);
    TypeSimulation simulation{0, u"Projection", 0};
    r.Essai = B.XiSimulation()->CreerArticle(simulation);

    TypeJeuCoefficient jeu{0, r.Classe, r.T2, u"Sciences"};
    r.Scientifique = B.XiJeuCoefficient()->CreerArticle(jeu);
    TypeCoefficientGeneral coefficient;
    B.XiCoefficientGeneral()->RemplirArticleDefaut(coefficient);
    coefficient.NumeroMatiere = maths;
    coefficient.NumeroJeuCoefficient = r.Scientifique;
    coefficient.NumeroClasse = r.Classe;
    coefficient.NumeroPeriodeNotation = r.T2;
    coefficient.Coefficient = 3 * 256;
    r.CoefClasse = B.XiCoefficientGeneral()->CreerArticle(coefficient);
    coefficient.NumeroJeuCoefficient = 0;
    coefficient.NumeroClasse = 0;
    coefficient.NumeroSimulation = r.Essai;
    coefficient.Coefficient = 2 * 256;
    r.CoefSimulation = B.XiCoefficientGeneral()->CreerArticle(coefficient);

    TypeDevoir devoir;
    B.XiDevoir()->RemplirArticleDefaut(devoir);
    devoir.NumeroService = r.Service;
    devoir.DateDevoir = TDateTime(45210);
    devoir.Coefficient = 256;
    devoir.NatureDevoir = u"Contrôle";
    devoir.Commentaire = u"Chapitre 3";
    devoir.Bareme = 20 * 256;
    devoir.DateCreation = TDateTime(45209.5);
    devoir.EstExtraitPeriode = true;
    r.Controle = B.XiDevoir()->CreerArticle(devoir);
    TypeNoteDEleve note{0, 15 * 256, r.Eva, r.Controle};
    r.NoteEva = B.XiNoteDEleve()->CreerArticle(note);
    TypeMasqueNote masque{0, r.NoteEva, 0x0102};
    r.MasqueEva = B.XiMasqueNote()->CreerArticle(masque);
    r.Groupe = *B.XiMetaMatiere()->begin();
    TypeNoteExamen examen{0, r.Eva, r.Groupe, 0, 12 * 256};
    r.NoteExamen = B.XiNoteExamen()->CreerArticle(examen);

    TypeAppreciation appreciation{0, r.Eva, r.Classe, r.Service, r.T2, 1, u"Bon trimestre", Type_Evolution::Hausse};
    r.DeEva = B.XiAppreciation()->CreerArticle(appreciation);
    TypeAppreciation deClasse{0, 0, r.Classe, 0, 0, 0, u"Classe agréable", Type_Evolution::Vide};
    r.DeLaClasse = B.XiAppreciation()->CreerArticle(deClasse);
    r.Niveau = ChercherParOrigine(B.XiNiveau()->IndexOrigine, OCN_Pre_2ND);
    TypeAppreciationAnnuelle annuelle{0, r.Eva, 0, r.Niveau, r.Service, true, u"Passage en 1re"};
    r.Passage = B.XiAppreciationAnnuelle()->CreerArticle(annuelle);
    TypeObservation observation;
    B.XiObservation()->RemplirArticleDefaut(observation);
    observation.Libelle = u"Bavardages";
    r.Bavardages = B.XiObservation()->CreerArticle(observation);
    r.Prof = ProfesseurNotes(B);
    TypeObservationProfesseurEleve surEva{0, r.Bavardages, tGI_Professeur, r.Prof, r.Eva, TDateTime(45215.25), u"En cours",
                                         true, TDateTime(45216), 0};
    r.Observee = B.XiObservationProfesseurEleve()->CreerArticle(surEva);
    TypeObservationProfesseurEleve administration{0, r.Bavardages, tGI_Administratif, 0, r.Eva, TDateTime(45217), u"",
                                                  false, TDateTime(0), 0};
    r.ParLAdministration = B.XiObservationProfesseurEleve()->CreerArticle(administration);

    return r;
}

// The rows made by RemplirPrecisionDroitEssai, by their numbers in the base.
struct TypePrecisionDroitEssai {
    uint32_t Profil = 0, Salle = 0, Reservation = 0;
};

// A precision of a right: the first teachers' profile may book the empty room weekly.
inline TypePrecisionDroitEssai RemplirPrecisionDroitEssai(TBaseXiBrvEssai& B) {
    TypePrecisionDroitEssai r;
    r.Profil = *B.XiAutorisationProfesseur()->begin();
    r.Salle = B.XiSalle()->NumeroSalleVide();
    TypePrecisionDroit precision{0, GPD_ReservationSalleHebdo, {GPDP_ProfilProfesseur, r.Profil}, {GPDS_Salle, r.Salle}};
    r.Reservation = B.XiPrecisionDroit()->CreerArticle(precision);
    return r;
}

} // namespace notation_essai
