// The DATA section of one stored table of the timetable read by the layout that a base of a
// given product and version chooses: the older layouts (short strings, no canaries before 16,
// origins derived from codes and labels) as much as today's. The input's first byte is the
// writing product, the next four the version, the next two the table (little-endian: there are
// more tables than a byte counts); the rest is the section.

#include "foundation/serialisation/FormatSerialisation.h"
#include "fuzz/CibleFuzz.h"
#include "storedtables/tests/BasesAnciennesEssai.h"
#include "storedtables/tests/BasesCahierDeTexteEssai.h"
#include "storedtables/tests/BasesComplementairesEssai.h"
#include "storedtables/tests/BasesCompetencesEssai.h"
#include "storedtables/tests/BasesConseilsEssai.h"
#include "storedtables/tests/BasesCourriersEssai.h"
#include "storedtables/tests/BasesDisponibilitesEssai.h"
#include "storedtables/tests/BasesEvaluationsEssai.h"
#include "storedtables/tests/BasesFamillesCoursEssai.h"
#include "storedtables/tests/BasesLecturesAnciennesEssai.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "storedtables/tests/BasesLiensNotationEssai.h"
#include "storedtables/tests/BasesNotationEssai.h"
#include "storedtables/tests/BasesOrientationEssai.h"
#include "storedtables/tests/BasesRencontresEssai.h"
#include "storedtables/tests/BasesRestantesEssai.h"
#include "storedtables/tests/BasesStagesEssai.h"
#include "storedtables/tests/BasesVieScolaireEssai.h"
#include "storedtables/tests/BasesWebEssai.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

namespace {

constexpr const char16_t* cTablesStockeesFuzz[] = {
    u"ALTERNANCE", u"CALENDRIER", u"CONTRAINTESPROFESSEUR", u"METAMATIERE", u"MATIERE", u"SITE", u"SALLE",
    u"CLASSE", u"CONTRAINTESCLASSE", u"DEPARTEMENT", u"DISCIPLINEGEP", u"DISCIPLINE", u"DIVISIONGEP",
    u"ETABLISSEMENT", u"ETABLISSEMENTBASE", u"FILIERE", u"FONCTIONPROF", u"GENREETABLISSEMENT", u"GRADE",
    u"GROUPEGEP", u"MEF", u"MEFGEP", u"MEFSTAT4GEP", u"MODALITE", u"MODALITEAFFECTATION", u"MODALITEGEP",
    u"MODALITESERVICE", u"NIVEAU", u"PARTIEDECLASSE", u"PARTITION", u"PAYS", u"PERIODECALENDRIER",
    u"SOUSMATIERE", u"STATUT", u"SURMATIERE", u"VILLE", u"ZONE", u"PONDERATION", u"COURS", u"ANNULATIONCOURS",
    u"ETIQUETTECOURS", u"SERVICE", u"SERVICEGEP", u"SERVICEPREVISIONNEL",
    // Added later: appended, so that the corpus keeps its tables.
    u"ELEVE", u"ELEVEGEP", u"ELEVEHISTORIQUE", u"HISTORIQUE", u"RESPONSABLE", u"CIVILITE", u"LIENPARENTE",
    u"PROFESSION", u"SITUATION", u"COORDONNEES", u"RELATIONELEVERESPONSABLE", u"RELATIONRESSOURCEELEVE",
    u"RELATIONMATIEREELEVE", u"COMMUNICATION", u"INSPECTEURPEDAGOGIQUE", u"PERSONNEL", u"PROFESSEUR",
    // School life: attendance, health, reasons, discipline and pupil files.
    u"ABSENCEELEVE", u"RETARD", u"ABSENCEINTERNAT", u"ABSENCEREPAS", u"CONTROLEDEMIPENSION", u"DISPENSE",
    u"SUIVIABSENCERETARD", u"ABSENCERESSOURCE", u"DOSSIERMEDICAL", u"INFOMEDICALE", u"ACTEMEDICAL",
    u"SYMPTOMEMEDICAL", u"PASSAGEINFIRMERIE", u"MOTIFABSENCEELEVE", u"MOTIFABSENCERESSOURCE", u"MOTIFRETARD",
    u"NATUREPUNITION", u"NATURESANCTION", u"PUNITION", u"PROGRAMMATIONPUNITION", u"SANCTION", u"DOSSIER",
    u"OBJETDOSSIER", u"LIEUDOSSIER", u"ACTEURDOSSIER", u"ELEMENTDOSSIER",
    // Replacement requests, optimisation preferences, council sessions, sub-families, poles and
    // first languages.
    u"DEMANDEREMPLACEMENT", u"PREFSOPTIM", u"SESSIONCONSEIL", u"SOUSFAMILLE", u"POLEDISCIPLINAIRE", u"LV1",
    // Marks: report layouts, templates, periods, mentions, coefficients, assignments, comments.
    u"BULLETIN", u"MAQUETTERELEVE", u"PERIODENOTATION", u"MENTION", u"JEUCOEFFICIENT", u"COEFFICIENTGENERAL",
    u"DEVOIR", u"NOTEDELEVE", u"MASQUENOTE", u"APPRECIATION", u"APPRECIATIONANNUELLE", u"OBSERVATION",
    u"OBSERVATIONPROFESSEURELEVE", u"NOTEEXAMEN", u"PRECISIONDROIT",
    u"AUTORISATIONPERSONNEL",
    // Class councils and families.
    u"FAMILLE", u"FAMILLEGENERIQUE", u"CONSEILDECLASSE", u"CONVOCATIONCONSEIL", u"INDISPONIBILITEPARTICIPANTCONSEIL",
    // Links of pupils, families, courses, the forecast and teachers, and the violations (their
    // seeds of today's layout come from a base that holds some).
    u"RELATIONFAMILLE", u"RELATIONMETAMATIEREELEVE", u"RELATIONELEVESERVICE", u"RELATIONCOURSETIQUETTE",
    u"RELATIONCOURSSERVICEGEP", u"VIOLATION", u"RELATIONVIOLATIONCOURS", u"RELATIONCLASSEMATIERE",
    u"RELATIONSERVICESPREVISIONNELS", u"RELATIONSERVICEPREVISIONNELMATIEREMEF",
    u"RELATIONSTRUCTURESERVICECLASSEPREV", u"RELATIONSTRUCTUREMATIEREMEF", u"RELATIONPROFMETAMATIERE",
    u"RELATIONPROFESSEURETABLISSEMENTVS", u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
    // Parents' meetings and the councils' unavailable spans (their seeds of today's layout come
    // from a base that holds some).
    u"INDISPONIBILITECONSEIL", u"SESSIONRENCONTRE", u"RENCONTRE", u"DISPONIBILITERENCONTRE",
    // The lesson book, homework, progressions and their links, the natures of support and media
    // (their seeds of today's layout come from a base that holds some).
    u"CAHIERDETEXTE", u"CATEGORIECAHIERDETEXTE", u"CONTENUDECOURS", u"TRAVAILAFAIRE", u"VISACAHIERDETEXTE",
    u"PROGRESSION", u"DOSSIERPROGRESSION", u"NATURESUPPORT", u"MEDIA", u"RELATIONCAHIERDETEXTEELEMENT",
    u"RELATIONDOCUMENTJOINTTAF", u"RELATIONTRAVAILAFAIREELEVE", u"RELATIONDOSSIERPROGRESSION",
    u"RELATIONDOSSIERPROGRESSIONELEMENT", u"RELATIONPROGRESSIONPROFESSEUR",
    // Links of marking periods, exams, marks, subject-study codes, session hours and meetings
    // (their seeds of today's layout come from a base that holds some).
    u"RELATIONNIVEAUMETAMATIERE", u"RELATIONNIVEAUPERIODENOTATION", u"RELATIONPERIODENOTATIONCLASSE",
    u"RELATIONPERIODENOTATIONSERVICE", u"RELATIONEXAMENSCOLAIREMETAMATIERE", u"RELATIONDEVOIRSERVICE",
    u"RELATIONEVALUATIONELEVE", u"RELATIONELEVEJEUCOEFFICIENT", u"RELATIONMATIEREMEF", u"RELATIONRELATIONSMATIEREMEF",
    u"RELATIONMATIEREMEFGEP", u"RELATIONGROUPEELEVEGEP", u"HORAIRESESSION", u"RELATIONCLASSESESSIONRENCONTRE",
    u"RELATIONRENCONTRERESPONSABLE",
    // The competence reference and its links (their seeds of today's layout come from a base that
    // holds some).
    u"NIVEAUDACQUISITION", u"PALIER", u"PILIERDECOMPETENCE", u"ELEMENTPILIERDECOMPETENCE", u"COMPETENCE",
    u"RELATIONITEMNIVEAU", u"RELATIONPALIERPILIERDECOMPETENCE", u"SOUSITEM", u"RELATIONCLASSEPILIERDECOMPETENCE",
    u"RELATIONITEMNIVEAUPERSONNEL", u"RELATIONITEMNIVEAUPROFESSEUR",
    // Competence evaluations, comment banks, head's opinions, certificate records and pupils'
    // results (their seeds of today's layout come from a base that holds some).
    u"EVALUATION", u"EVALUATIONHISTORIQUE", u"APPRECIATIONGENERIQUE", u"AVISCHEFDETABLISSEMENT",
    u"INFOSBREVETELEVE", u"RELATIONELEVEPILIERDECOMPETENCE", u"RELATIONELEVECOMPETENCE",
    u"RELATIONELEVEELEMENTPILIER", u"RELATIONELEVESOUSITEM", u"RELATIONEVALUATIONSOUSITEM",
    // Teachers' links to subjects, levels, poles, each other, the national record and
    // substitutions; sub-items at levels and who assesses them.
    u"RELATIONPROFMATIERE", u"RELATIONPROFNIVEAU", u"RELATIONPROFPOLEDISCIPLINAIRE", u"RELATIONPROFSINCOMPATIBLES",
    u"RELATIONPROFESSEURPROFESSEURGEP", u"RELATIONREMPLACANTMATIERE", u"RELATIONSOUSITEMNIVEAU",
    u"RELATIONSOUSITEMNIVEAUPERSONNEL", u"RELATIONSOUSITEMNIVEAUPROFESSEUR",
    // Sequences of the day and of absence entry, sequence displays of the grid, options,
    // specialities and natures of orientation decisions.
    u"SEQUENCEABSENCE", u"SEQUENCE", u"SEQUENCEGRILLE", u"OPTION", u"SPECIALITE", u"NATURE",
    // End-of-year orientation: opinions, comments, statistics templates, orientations, pupils'
    // items and the links of establishments, specialities and levels (their seeds of today's
    // layout come from a base that holds some).
    u"AVISORIENTATION", u"COMMENTAIREORIENTATION", u"MODELEORIENTATION", u"ORIENTATION", u"ORIENTATIONELEVE",
    u"RELATIONETABLISSEMENTLV1", u"RELATIONOPTIONETABLISSEMENT", u"RELATIONSPECIALITEETABLISSEMENT",
    u"RELATIONSPECIALITEOPTION", u"RELATIONORIENTATIONETABLISSEMENT", u"RELATIONORIENTATIONNIVEAU",
    // Companies, their reference lists, supervisors, internships and their links (their seeds of
    // today's layout come from a base that holds some).
    u"DOMAINEPROFESSIONNEL", u"FONCTIONENTREPRISE", u"METIER", u"SECTEURDACTIVITE", u"SUJETDESTAGE",
    u"TYPEDESTAGE", u"SESSIONDESTAGE", u"SESSIONDESTAGEHISTORIQUE", u"SIEGESOCIAL", u"ENTREPRISE",
    u"MAITREDESTAGE", u"OFFREDESTAGE", u"RELATIONENTREPRISEMETIER", u"STRUCTUREACCUEIL",
    u"RELATIONSESSIONDESTAGERESSOURCE", u"STAGE", u"DATESSTAGE", u"RELATIONSTAGEMAITREDESTAGE",
    u"RELATIONSTAGEPROFESSEUR", u"SUIVISTAGE", u"RELATIONPERIODENOTATIONELEVE", u"RELATIONOBSERVATIONPROFESSEUR",
    u"RELATIONSTAGEPERIODENOTATION",
    // Activities outside teaching and their teachers, teachers' copies of the base,
    // correspondences with the marks product, ECTS credits, exchange-format absences and copies of
    // the user base's groups and users (their seeds of today's layout come from a base that holds
    // some).
    u"AHE", u"BASESPROFESSEURS", u"RELATIONPROFAHE", u"CORRESPONDANCE", u"ECTSELEVE", u"ABSENCEFORMATGEP",
    u"COPIEGROUPEUTILISATEUR", u"COPIEUTILISATEUR",
    // Course families, the disciplines of forecast structure positions, the classes of
    // simulations, the study codes of classes and memos on courses (their seeds of today's layout
    // come from a base that holds some).
    u"RELATIONCOURS", u"RELATIONDISCIPLINESTRUCTUREPRV", u"RELATIONCLASSESIMULATION", u"RELATIONCLASSEMEF",
    u"MEMOCOURS",
    // Letter templates, letters sent, signatures, mail and text-message templates and messages
    // sent (their seeds of today's layout come from a base that holds some).
    u"LETTRETYPE", u"LETTREENVOYEE", u"SIGNATURE", u"MAILTYPE", u"SMSTYPE", u"SMSENVOYE",
    // Timetable publications and the web settings tree, web-space content, questionnaires and web
    // statistics, meeting subject and room links, attached documents and automatic-import sources
    // (their seeds of today's layout come from a base that holds some).
    u"DOCJOINTETABLISSEMENT", u"INTERNETALIMENT", u"INTERNETCATEGORIE", u"INTERNETENUMERE", u"INTERNETLISTEREPONSE",
    u"INTERNETREPAS", u"INTERNETRELATIONREPASALIMENT", u"PUBLICATIONSURINTERNET", u"SOURCEIMPORTAUTO",
    u"STATSPAGEINTERNET", u"DOCUMENTJOINT", u"INTERNETEVENEMENT", u"INTERNETINFOSDIVERSES",
    u"INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT", u"INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT",
    u"QUESTIONNAIRE", u"INTERNETREPONSEQUEST",
    u"INTERNETRELATIONACTUALITEPUBLIC", u"INTERNETRELATIONEVENEMENTPUBLIC", u"PUBLICATION",
    u"RELATIONQUESTIONNAIREREPONDANT", u"RELATIONQUESTIONNAIREEXPLOITANT",
    u"STATSUTILISATEURINTERNET",
    // Templates of work to do, week preselections, internship session dates, meeting subjects and
    // teachers' rooms, and the national links of subjects, divisions and pupils (their seeds of
    // today's layout come from a base that holds some).
    u"MODELETRAVAILAFAIRE", u"PERIODEPERSONNALISEE", u"DATESSESSION", u"RELATIONRENCONTREMATIERE",
    u"RELATIONSESSIONRENCONTREPROFSALLE", u"RELATIONMATIEREMATIEREGEP", u"RELATIONDIVISIONMEFGEP",
    u"RELATIONMATIEREELEVEGEP",
    // The national administration's subjects (their seeds of today's layout come from a base that
    // holds some) and the courses in the way of a council session.
    u"MATIEREGEP", u"COURSGENANTSESSION",
    // Previous years, subject constraints, availabilities, journeys between sites and priorities
    // in room groups (their seeds of today's layout come from a base that holds some).
    u"ANNEEPRECEDENTE", u"TRAJETSITE", u"CONTRAINTEMATIERECLASSE", u"PRIORITERESSOURCEGROUPEDESALLES",
    u"DISPONIBILITE", u"FONCTION", u"LIEUVRTAVANTBRIVEL", u"COMMENTAIREORIENTATIONVRTAVANTBRIVEL",
    // Tables of older bases converted as they are read.
    u"ETABLISSEMENTTLXAVANTBRIVEL", u"ETABLISSEMENTVSTLXAVANTBRIVEL", u"INFOSPROFESSEUR", u"RESPONSABLESELEVE",
    u"AUTREPARTICIPANTCONSEIL", u"PRESIDENTCONSEILTLXAVANTBRIVEL", u"INFOSAGENT", u"AGENT", u"TEXTE",
    u"ETABLISSEMENTACCUEIL", u"ETABLISSEMENTVRTAVANTBRIVEL", u"RELATIONCLASSEELEVEVRTAVANTBRIVEL",
    u"RELATIONGROUPEELEVEVRTAVANTBRIVEL"};
constexpr const char16_t* cTablesDisponibilitesFuzz[] = {u"ANNEEPRECEDENTE", u"TRAJETSITE",
                                                         u"CONTRAINTEMATIERECLASSE",
                                                         u"PRIORITERESSOURCEGROUPEDESALLES", u"DISPONIBILITE"};
constexpr const char16_t* cTablesCourriersFuzz[] = {u"LETTRETYPE", u"LETTREENVOYEE", u"SIGNATURE",
                                                    u"MAILTYPE",   u"SMSTYPE",       u"SMSENVOYE"};
constexpr const char16_t* cTablesComplementairesFuzz[] = {
    u"MODELETRAVAILAFAIRE", u"PERIODEPERSONNALISEE", u"DATESSESSION", u"RELATIONRENCONTREMATIERE",
    u"RELATIONSESSIONRENCONTREPROFSALLE", u"RELATIONMATIEREMATIEREGEP", u"RELATIONDIVISIONMEFGEP",
    u"RELATIONMATIEREELEVEGEP", u"MATIEREGEP"};
constexpr const char16_t* cTablesFamillesCoursFuzz[] = {u"RELATIONCOURS", u"RELATIONDISCIPLINESTRUCTUREPRV",
                                                        u"RELATIONCLASSESIMULATION", u"RELATIONCLASSEMEF",
                                                        u"MEMOCOURS"};
constexpr const char16_t* cTablesOrientationFuzz[] = {
    u"AVISORIENTATION", u"COMMENTAIREORIENTATION", u"MODELEORIENTATION", u"ORIENTATION", u"ORIENTATIONELEVE",
    u"RELATIONETABLISSEMENTLV1", u"RELATIONOPTIONETABLISSEMENT", u"RELATIONSPECIALITEETABLISSEMENT",
    u"RELATIONSPECIALITEOPTION", u"RELATIONORIENTATIONETABLISSEMENT", u"RELATIONORIENTATIONNIVEAU"};
constexpr const char16_t* cTablesStagesFuzz[] = {
    u"DOMAINEPROFESSIONNEL", u"FONCTIONENTREPRISE", u"METIER", u"SECTEURDACTIVITE", u"SUJETDESTAGE",
    u"TYPEDESTAGE", u"SESSIONDESTAGE", u"SESSIONDESTAGEHISTORIQUE", u"SIEGESOCIAL", u"ENTREPRISE",
    u"MAITREDESTAGE", u"OFFREDESTAGE", u"RELATIONENTREPRISEMETIER", u"STRUCTUREACCUEIL",
    u"RELATIONSESSIONDESTAGERESSOURCE", u"STAGE", u"DATESSTAGE", u"RELATIONSTAGEMAITREDESTAGE",
    u"RELATIONSTAGEPROFESSEUR", u"SUIVISTAGE", u"RELATIONPERIODENOTATIONELEVE", u"RELATIONOBSERVATIONPROFESSEUR",
    u"RELATIONSTAGEPERIODENOTATION"};
constexpr const char16_t* cTablesRestantesFuzz[] = {
    u"AHE",       u"BASESPROFESSEURS", u"RELATIONPROFAHE",        u"CORRESPONDANCE",
    u"ECTSELEVE", u"ABSENCEFORMATGEP", u"COPIEGROUPEUTILISATEUR", u"COPIEUTILISATEUR"};
constexpr const char16_t* cTablesCahierDeTexteFuzz[] = {
    u"CAHIERDETEXTE", u"CATEGORIECAHIERDETEXTE", u"CONTENUDECOURS", u"TRAVAILAFAIRE", u"VISACAHIERDETEXTE",
    u"PROGRESSION", u"DOSSIERPROGRESSION", u"NATURESUPPORT", u"MEDIA", u"RELATIONCAHIERDETEXTEELEMENT",
    u"RELATIONTRAVAILAFAIREELEVE", u"RELATIONDOSSIERPROGRESSION", u"RELATIONDOSSIERPROGRESSIONELEMENT",
    u"RELATIONPROGRESSIONPROFESSEUR"};
constexpr const char16_t* cTablesLiensNotationFuzz[] = {
    u"RELATIONNIVEAUMETAMATIERE", u"RELATIONNIVEAUPERIODENOTATION", u"RELATIONPERIODENOTATIONCLASSE",
    u"RELATIONPERIODENOTATIONSERVICE", u"RELATIONEXAMENSCOLAIREMETAMATIERE", u"RELATIONDEVOIRSERVICE",
    u"RELATIONEVALUATIONELEVE", u"RELATIONELEVEJEUCOEFFICIENT", u"RELATIONMATIEREMEF", u"RELATIONRELATIONSMATIEREMEF",
    u"RELATIONMATIEREMEFGEP", u"RELATIONGROUPEELEVEGEP", u"HORAIRESESSION", u"RELATIONCLASSESESSIONRENCONTRE",
    u"RELATIONRENCONTRERESPONSABLE"};
constexpr const char16_t* cTablesCompetencesFuzz[] = {
    u"PALIER", u"PILIERDECOMPETENCE", u"ELEMENTPILIERDECOMPETENCE", u"COMPETENCE", u"RELATIONITEMNIVEAU",
    u"RELATIONPALIERPILIERDECOMPETENCE", u"SOUSITEM", u"RELATIONCLASSEPILIERDECOMPETENCE",
    u"RELATIONITEMNIVEAUPERSONNEL", u"RELATIONITEMNIVEAUPROFESSEUR"};
constexpr const char16_t* cTablesRencontresFuzz[] = {u"INDISPONIBILITECONSEIL", u"SESSIONRENCONTRE", u"RENCONTRE",
                                                     u"DISPONIBILITERENCONTRE"};
constexpr const char16_t* cTablesEvaluationsFuzz[] = {
    u"EVALUATION", u"EVALUATIONHISTORIQUE", u"APPRECIATIONGENERIQUE", u"AVISCHEFDETABLISSEMENT",
    u"INFOSBREVETELEVE", u"RELATIONELEVEPILIERDECOMPETENCE", u"RELATIONELEVECOMPETENCE",
    u"RELATIONELEVEELEMENTPILIER", u"RELATIONELEVESOUSITEM", u"RELATIONEVALUATIONSOUSITEM"};
constexpr size_t cEnteteStockeesFuzz = 7;
constexpr const char16_t* cTablesLiensFuzz[] = {
    u"RELATIONMETAMATIEREELEVE", u"VIOLATION", u"RELATIONVIOLATIONCOURS", u"RELATIONCLASSEMATIERE",
    u"RELATIONSERVICESPREVISIONNELS", u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE"};

// Seeds naming the inspectors' and specialities' tables are filed under the tables' short names,
// like their in-memory tables.
std::string NomGraineCourt(std::string ANom) {
    for (const auto& [long_, court] : {std::pair{"INSPECTEURPEDAGOGIQUE", "IPR"}, std::pair{"SPECIALITE", "SPE"}})
        for (size_t i; (i = ANom.find(long_)) != std::string::npos;) ANom.replace(i, std::strlen(long_), court);
    return ANom;
}

} // namespace

extern "C" int TLX_FUZZ_ENTREE(stored_tables)(const uint8_t* AData, size_t ATaille) {
    if (ATaille < cEnteteStockeesFuzz) return 0;
    TCoupleBrvEssai couple;
    try {
        stockees_essai::VersionEssai(couple, TypeProduitVeltrane(AData[0] % 8),
                                     TypeVersion({AData[1], AData[2], AData[3], AData[4]}));
        const String table = cTablesStockeesFuzz[(AData[5] | size_t(AData[6]) << 8) % std::size(cTablesStockeesFuzz)];
        if (!couple.Net->GetNetTableParNom(table)) return 0; // not stored by such a base
        stockees_essai::LireSection(couple, table, TBytes(AData + cEnteteStockeesFuzz, AData + ATaille));
        // What was read is written again, as the next save does.
        TBinaryFormatter f(TEncoding::UTF8(), true, new TMemoryStream, true);
        couple.Net->SetVersion(TypeVersion({22, 0, 1, 11}), false);
        if (TNetXi* net = couple.Net->GetNetTableParNom(table)) net->Serialiser(&f, &TFSComplet::ClassInfo);
    } catch (const Exception&) {
    }
    return 0;
}

// Every section of the older bases of the tests, under its product and version, and the same
// tables of a new base in today's layouts.
void TLX_FUZZ_GRAINES(stored_tables)(std::vector<TGraine>& AGraines) {
    TBytes ressources;
    {
        TCoupleBrvEssai couple;
        couple.Net->InitialiserBaseVide({}, false);
        ressources = anciennes_essai::RessourcesEssai(*couple.Net);
    }
    auto graine = [&](const std::string& ANom, TypeProduitVeltrane AProduit, std::array<uint32_t, 4> AVersion,
                      const std::string& ATable, const TBytes& AContenu) {
        size_t rang = 0;
        while (rang < std::size(cTablesStockeesFuzz) && ToUtf8(cTablesStockeesFuzz[rang]) != ATable) ++rang;
        TBytes octets{uint8_t(AProduit),    uint8_t(AVersion[0]), uint8_t(AVersion[1]),
                      uint8_t(AVersion[2]), uint8_t(AVersion[3]), uint8_t(rang), uint8_t(rang >> 8)};
        octets.insert(octets.end(), AContenu.begin(), AContenu.end());
        AGraines.push_back({NomGraineCourt(ANom), octets});
    };
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesAnciennes(ressources))
        for (const anciennes_essai::TypeSectionAncienne& section : base.Sections)
            graine(base.Nom + "-" + section.Nom, base.Produit, base.Version, section.Nom, section.Contenu);
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesVieScolaireAnciennes())
        for (const anciennes_essai::TypeSectionAncienne& section : base.Sections)
            graine(base.Nom + "-" + section.Nom, base.Produit, base.Version, section.Nom, section.Contenu);
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesNotationAnciennes())
        for (const anciennes_essai::TypeSectionAncienne& section : base.Sections)
            graine(base.Nom + "-" + section.Nom, base.Produit, base.Version, section.Nom, section.Contenu);
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesConseilsAnciennes())
        for (const anciennes_essai::TypeSectionAncienne& section : base.Sections)
            graine(base.Nom + "-" + section.Nom, base.Produit, base.Version, section.Nom, section.Contenu);
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesLiensAnciennes())
        for (const anciennes_essai::TypeSectionAncienne& section : base.Sections)
            graine(base.Nom + "-" + section.Nom, base.Produit, base.Version, section.Nom, section.Contenu);
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesRencontresAnciennes())
        for (const anciennes_essai::TypeSectionAncienne& section : base.Sections)
            graine(base.Nom + "-" + section.Nom, base.Produit, base.Version, section.Nom, section.Contenu);
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesCahierDeTexteAnciennes())
        for (const anciennes_essai::TypeSectionAncienne& section : base.Sections)
            graine(base.Nom + "-" + section.Nom, base.Produit, base.Version, section.Nom, section.Contenu);
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesLiensNotationAnciennes())
        for (const anciennes_essai::TypeSectionAncienne& section : base.Sections)
            graine(base.Nom + "-" + section.Nom, base.Produit, base.Version, section.Nom, section.Contenu);
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesCompetencesAnciennes())
        for (const anciennes_essai::TypeSectionAncienne& section : base.Sections)
            graine(base.Nom + "-" + section.Nom, base.Produit, base.Version, section.Nom, section.Contenu);
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesEvaluationsAnciennes())
        for (const anciennes_essai::TypeSectionAncienne& section : base.Sections)
            graine(base.Nom + "-" + section.Nom, base.Produit, base.Version, section.Nom, section.Contenu);
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesOrientationAnciennes())
        for (const anciennes_essai::TypeSectionAncienne& section : base.Sections)
            graine(base.Nom + "-" + section.Nom, base.Produit, base.Version, section.Nom, section.Contenu);
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesStagesAnciennes())
        for (const anciennes_essai::TypeSectionAncienne& section : base.Sections)
            graine(base.Nom + "-" + section.Nom, base.Produit, base.Version, section.Nom, section.Contenu);
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesRestantesAnciennes())
        for (const anciennes_essai::TypeSectionAncienne& section : base.Sections)
            graine(base.Nom + "-" + section.Nom, base.Produit, base.Version, section.Nom, section.Contenu);
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesFamillesCoursAnciennes())
        for (const anciennes_essai::TypeSectionAncienne& section : base.Sections)
            graine(base.Nom + "-" + section.Nom, base.Produit, base.Version, section.Nom, section.Contenu);
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesWebAnciennes())
        for (const anciennes_essai::TypeSectionAncienne& section : base.Sections)
            graine(base.Nom + "-" + section.Nom, base.Produit, base.Version, section.Nom, section.Contenu);
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesComplementairesAnciennes())
        for (const anciennes_essai::TypeSectionAncienne& section : base.Sections)
            graine(base.Nom + "-" + section.Nom, base.Produit, base.Version, section.Nom, section.Contenu);
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesDisponibilitesAnciennes())
        for (const anciennes_essai::TypeSectionAncienne& section : base.Sections)
            graine(base.Nom + "-" + section.Nom, base.Produit, base.Version, section.Nom, section.Contenu);
    for (const anciennes_essai::TypeBaseAncienne& base : anciennes_essai::BasesLecturesAnciennes())
        for (const anciennes_essai::TypeSectionAncienne& section : base.Sections)
            graine(base.Nom + "-" + section.Nom, base.Produit, base.Version, section.Nom, section.Contenu);
    // The staff, inspectors and teachers of early layouts.
    {
        using stockees_essai::ChaineCourte;
        using stockees_essai::Section;
        net_essai::Octets personnel;
        personnel.U32(3).U32(2).U32(0).Chaine("Morel").Chaine("Lise").U32(0).U32(1).U32(0).U32(0).U32(0);
        personnel.U8(1).U8(0).U8(1).U8(0);
        graine("tlx-19-personnel", PVQ_TLX, {19, 0, 0, 0}, "PERSONNEL", Section({personnel}, true));
        net_essai::Octets inspecteur;
        inspecteur.U32(7).U32(0).Chaine("Durand").Chaine("Paul").U32(1).U32(0).U32(0);
        graine("varenta-15-ipr", PVQ_VARENTA, {15, 0, 0, 0}, "INSPECTEURPEDAGOGIQUE",
               Section({inspecteur}, true));
        net_essai::Octets tlx15;
        tlx15.U32(1);
        ChaineCourte(tlx15, 30, "Martin");
        ChaineCourte(tlx15, 16, "Lea");
        ChaineCourte(tlx15, 5, "LM");
        ChaineCourte(tlx15, 40, "");
        ChaineCourte(tlx15, 60, "lea@college.fr");
        tlx15.U32(1).U32(0).U32(0);
        ChaineCourte(tlx15, 10, "");
        tlx15.U8(1).F64(18).F64(18).F64(0).U32(6).U32(4).U32(3).F64(0).U32(5).U32(4).U32(1).U32(2);
        tlx15.U32(0).U8(0).U32(0).F64(0);
        ChaineCourte(tlx15, 30, "Lyon");
        ChaineCourte(tlx15, 60, "");
        tlx15.U32(0).F64(0);
        ChaineCourte(tlx15, 255, "");
        ChaineCourte(tlx15, 13, "");
        tlx15.F64(0).F64(14.5);
        ChaineCourte(tlx15, 60, "Durand Paul");
        tlx15.U32(0).U8(1).U32(1).U32(2).U32(3).U32(4).U8(0x05);
        graine("tlx-15-professeur", PVQ_TLX, {15, 0, 0, 0}, "PROFESSEUR", Section({tlx15}, false));
        net_essai::Octets vrt11;
        vrt11.U32(4).U32(0);
        ChaineCourte(vrt11, 30, "Ancien");
        ChaineCourte(vrt11, 16, "Jo");
        vrt11.U32(0).U32(7).Zeros(28).U8(1).U8(1).U32(0).U32(0);
        graine("varenta-11-professeur", PVQ_VARENTA, {11, 0, 0, 0}, "PROFESSEUR", Section({vrt11}, true));
    }
    // The council sessions, sub-families, poles and first languages of older layouts.
    {
        using stockees_essai::ChaineCourte;
        using stockees_essai::Section;
        net_essai::Octets session;
        session.U32(3);
        ChaineCourte(session, 20, "Conseils T1");
        session.F64(46010.0).F64(46012.0).U32(16).U32(2).U32(4).U32(3).U32(12).U32(2).U32(1).U32(0);
        graine("tlx-19-sessionconseil", PVQ_TLX, {19, 0, 0, 0}, "SESSIONCONSEIL", Section({session}, true));
        net_essai::Octets sousFamilleTlx;
        sousFamilleTlx.U32(6);
        ChaineCourte(sousFamilleTlx, 30, "Latin").U32(1);
        graine("tlx-19-sousfamille", PVQ_TLX, {19, 0, 0, 0}, "SOUSFAMILLE", Section({sousFamilleTlx}, true));
        net_essai::Octets sousFamilleVrt;
        sousFamilleVrt.U32(6).U32(1);
        ChaineCourte(sousFamilleVrt, 16, "Latin");
        graine("varenta-9-sousfamille", PVQ_VARENTA, {9, 0, 0, 0}, "SOUSFAMILLE", Section({sousFamilleVrt}, true));
        net_essai::Octets pole;
        pole.U32(40);
        ChaineCourte(pole, 30, "Sciences").U32(1);
        graine("tlx-19-poledisciplinaire", PVQ_TLX, {19, 0, 0, 0}, "POLEDISCIPLINAIRE", Section({pole}, true));
        net_essai::Octets langue;
        langue.U32(8);
        ChaineCourte(langue, 12, "Allemand");
        graine("tlx-17-lv1", PVQ_TLX, {17, 0, 0, 0}, "LV1", Section({langue}, true));
    }
    // The letters, text-message templates and messages sent of older layouts.
    {
        using anciennes_essai::RecordAncien;
        using courriers_essai::CourteEssai;
        using stockees_essai::Section;
        TypeNetLettreTypeTlxAvant16_0_0 lettreTlx{};
        lettreTlx.Ident = 1;
        lettreTlx.Libelle = CourteEssai<40>(u"Convocations aux conseils");
        lettreTlx.TypeDestinataire = 2;
        lettreTlx.NomDuFichier = CourteEssai<255>(u"ELEVE_CONS.COU");
        graine("tlx-15-lettretype", PVQ_TLX, {15, 0, 0, 0}, "LETTRETYPE", Section({RecordAncien(lettreTlx)}, false));
        TypeNetLettreTypeVRTAvant12_0_0 lettreVrt{};
        lettreVrt.Ident = 2;
        lettreVrt.Libelle = CourteEssai<20>(u"Mot de passe");
        lettreVrt.Categorie = 11;
        lettreVrt.NomDuFichier = CourteEssai<255>(u"MDP_PROF.COU");
        graine("varenta-11-lettretype", PVQ_VARENTA, {11, 0, 0, 0}, "LETTRETYPE", Section({RecordAncien(lettreVrt)}, true));
        TypeNetLettreTypeBrvAvant20_0_0 lettre19{};
        lettre19.Ident = 3;
        lettre19.Libelle = u"Stage";
        lettre19.IdentFichierExterne = 1;
        lettre19._GenreDestinataire = 5;
        lettre19._OptionsVisibilite = 45;
        graine("tlx-19-lettretype", PVQ_TLX, {19, 0, 0, 0}, "LETTRETYPE", Section({RecordAncien(lettre19)}, true));
        TypeNetLettreEnvoyeeTlxAvant16_0_0 envoyeeTlx{};
        envoyeeTlx.Ident = 1;
        envoyeeTlx.GenreDestinataire = 1;
        envoyeeTlx.NomFichierArchive = CourteEssai<255>(u"archive.doc");
        graine("tlx-15-lettreenvoyee", PVQ_TLX, {15, 0, 0, 0}, "LETTREENVOYEE",
               Section({RecordAncien(envoyeeTlx)}, false));
        TypeNetLettreEnvoyeeVRTAvant12_0_0 envoyeeVrt{1, 0, 1, TDateTime(45000), 0, u"Famille", u"a.doc", 15};
        graine("varenta-11-lettreenvoyee", PVQ_VARENTA, {11, 0, 0, 0}, "LETTREENVOYEE",
               Section({RecordAncien(envoyeeVrt)}, true));
        TypeNetLettreEnvoyeeTlxAvant20_0_0 envoyee19{};
        envoyee19.Ident = 1;
        envoyee19._GenreDestinataire = 3;
        envoyee19.IdentDestinataire = 1;
        envoyee19.IdentFichierExterne = 1;
        envoyee19.ProduitEnvoyeur = PVQ_TLX;
        graine("tlx-19-lettreenvoyee", PVQ_TLX, {19, 0, 0, 0}, "LETTREENVOYEE", Section({RecordAncien(envoyee19)}, true));
        TypeNetLettreEnvoyeeVRTAvant20_0_0 envoyeeVrt19{};
        envoyeeVrt19.Ident = 1;
        envoyeeVrt19._GenreDestinataire = 7;
        envoyeeVrt19.IdentFichierExterne = 1;
        graine("varenta-19-lettreenvoyee", PVQ_VARENTA, {19, 0, 0, 0}, "LETTREENVOYEE",
               Section({RecordAncien(envoyeeVrt19)}, true));
        TypeNetSMSTypeTlxAvant16_0_0 smsTlx{1, 1, 7, CourteEssai<20>(u"Bonne rentrée"), CourteEssai<160>(u"Texte"), true};
        graine("tlx-15-smstype", PVQ_TLX, {15, 0, 0, 0}, "SMSTYPE", Section({RecordAncien(smsTlx)}, false));
        TypeNetSMSTypeVRTAvant12_0_0 smsVrt{1, CourteEssai<20>(u"SMS retard"), CourteEssai<160>(u"Texte"), 1, 2};
        graine("varenta-11-smstype", PVQ_VARENTA, {11, 0, 0, 0}, "SMSTYPE", Section({RecordAncien(smsVrt)}, true));
        TypeNetSMSTypeBrvAvant20_0_0 sms19{1, 0, 5, 10, u"Stage", u"Texte", false, TypeProduitsMessage{PVQ_TLX}, 45};
        graine("tlx-19-smstype", PVQ_TLX, {19, 0, 0, 0}, "SMSTYPE", Section({RecordAncien(sms19)}, true));
        TypeNetSMSEnvoyeTlxAvant16_0_0 envoyeTlx{};
        envoyeTlx.Ident = 1;
        envoyeTlx.VASMID = CourteEssai<15>(u"V1");
        envoyeTlx.GenreDestinataire = 4;
        graine("tlx-15-smsenvoye", PVQ_TLX, {15, 0, 0, 0}, "SMSENVOYE", Section({RecordAncien(envoyeTlx)}, false));
        TypeNetSMSEnvoyeVRTAvant12_0_0 envoyeVrt{};
        envoyeVrt.Ident = 1;
        envoyeVrt.VASMID = CourteEssai<15>(u"V2");
        envoyeVrt.Destinataire = CourteEssai<46>(u"Parents");
        graine("varenta-11-smsenvoye", PVQ_VARENTA, {11, 0, 0, 0}, "SMSENVOYE", Section({RecordAncien(envoyeVrt)}, true));
        TypeNetSMSEnvoyeTlxAvant20_0_0 envoye19{};
        envoye19.Ident = 1;
        envoye19.VASMID = u"V3";
        envoye19._GenreCible = 4;
        envoye19.IdentCible = 1;
        envoye19.ProduitEnvoyeur = PVQ_TLX;
        graine("tlx-19-smsenvoye", PVQ_TLX, {19, 0, 0, 0}, "SMSENVOYE", Section({RecordAncien(envoye19)}, true));
        TypeNetSMSEnvoyeVRTAvant20_0_0 envoyeVrt19{};
        envoyeVrt19.Ident = 1;
        envoyeVrt19.VASMID = u"V4";
        envoyeVrt19._GenreDestinataire = 5;
        envoyeVrt19.ProduitEnvoyeur = PVQ_VARENTA;
        graine("varenta-19-smsenvoye", PVQ_VARENTA, {19, 0, 0, 0}, "SMSENVOYE",
               Section({RecordAncien(envoyeVrt19)}, true));
    }
    // Today's layouts: the sections of a new base with its predefined rows.
    TDossierBrvEssai dossier;
    const String nom = dossier.Nom("graines.tlx");
    {
        TCoupleBrvEssai couple;
        couple.Creer(nom);
    }
    // The links of a base that holds some, in today's layouts.
    const String nomLiens = dossier.Nom("liens.tlx");
    {
        TCoupleBrvEssai couple;
        couple.Creer(nomLiens);
        liens_essai::RemplirLiensEssai(*couple.BaseXi);
        couple.Enregistrer();
    }
    // The meetings of a base that holds some, in today's layouts.
    const String nomRencontres = dossier.Nom("rencontres.tlx");
    {
        TCoupleBrvEssai couple;
        couple.Creer(nomRencontres);
        rencontres_essai::RemplirRencontresEssai(*couple.BaseXi);
        couple.Enregistrer();
    }
    // The lesson book of a base that holds one, in today's layouts.
    const String nomCahiers = dossier.Nom("cahiers.tlx");
    {
        TCoupleBrvEssai couple;
        couple.Creer(nomCahiers);
        cdt_essai::RemplirCahierDeTexteEssai(*couple.BaseXi);
        couple.Enregistrer();
    }
    // The links of marking periods, subject-study codes, session hours and meetings.
    const String nomLiensNotation = dossier.Nom("liens-notation.tlx");
    {
        TCoupleBrvEssai couple;
        couple.Creer(nomLiensNotation);
        liens_notation_essai::RemplirLiensNotationEssai(*couple.BaseXi);
        couple.Enregistrer();
    }
    // The competence reference and its links of a base that holds some, in today's layouts.
    const String nomCompetences = dossier.Nom("competences.tlx");
    {
        TCoupleBrvEssai couple;
        couple.Creer(nomCompetences);
        competences_essai::RemplirCompetencesEssai(*couple.BaseXi);
        couple.Enregistrer();
    }
    // The evaluations, opinions, certificate records and pupils' results of a base that holds some.
    const String nomEvaluations = dossier.Nom("evaluations.tlx");
    {
        TCoupleBrvEssai couple;
        couple.Creer(nomEvaluations);
        evaluations_essai::RemplirEvaluationsEssai(*couple.BaseXi);
        couple.Enregistrer();
    }
    // The orientation tables of a base that holds some, in today's layouts.
    const String nomOrientation = dossier.Nom("orientation.tlx");
    {
        TCoupleBrvEssai couple;
        couple.Creer(nomOrientation);
        orientation_essai::RemplirOrientationEssai(*couple.BaseXi);
        couple.Enregistrer();
    }
    // Companies, supervisors, internships and their links of a base that holds some.
    const String nomStages = dossier.Nom("stages.tlx");
    {
        TCoupleBrvEssai couple;
        couple.Creer(nomStages);
        stages_essai::RemplirStagesEssai(*couple.BaseXi);
        couple.Enregistrer();
    }
    // The activities, copies, correspondences, credits and exchange-format absences of a base
    // that holds some.
    const String nomRestantes = dossier.Nom("restantes.tlx");
    {
        TCoupleBrvEssai couple;
        couple.Creer(nomRestantes);
        restantes_essai::RemplirRestantesEssai(*couple.BaseXi);
        couple.Enregistrer();
    }
    // Course families, memos and the links of classes and forecast structures of a base that holds
    // some.
    const String nomFamilles = dossier.Nom("familles.tlx");
    {
        TCoupleBrvEssai couple;
        couple.Creer(nomFamilles);
        familles_essai::RemplirFamillesCoursEssai(*couple.BaseXi);
        couple.Enregistrer();
    }
    // Letters, signatures and text messages of a base that holds some.
    const String nomCourriers = dossier.Nom("courriers.tlx");
    {
        TCoupleBrvEssai couple;
        couple.Creer(nomCourriers);
        courriers_essai::RemplirCourriersEssai(*couple.BaseXi);
        couple.Enregistrer();
    }
    const TSqueletteEssai squeletteCourriers(LireFichierCatalogueEssai(nomCourriers));
    // The web tables, questionnaires, meeting links and documents of a base that holds some.
    const String nomWeb = dossier.Nom("web.tlx");
    {
        TCoupleBrvEssai couple;
        couple.Creer(nomWeb);
        web_essai::RemplirWebEssai(*couple.BaseXi);
        couple.Enregistrer();
    }
    // The tables of templates, preselections, session dates, meeting links and national links of a
    // base that holds some.
    const String nomComplementaires = dossier.Nom("complementaires.tlx");
    {
        TCoupleBrvEssai couple;
        couple.Creer(nomComplementaires);
        complementaires_essai::RemplirComplementairesEssai(*couple.BaseXi);
        couple.Enregistrer();
    }
    // Previous years, subject constraints, availabilities, journeys and priorities of a base that
    // holds some.
    const String nomDisponibilites = dossier.Nom("disponibilites.tlx");
    {
        TCoupleBrvEssai couple;
        couple.Creer(nomDisponibilites);
        disponibilites_essai::RemplirDisponibilitesEssai(*couple.BaseXi);
        couple.Enregistrer();
    }
    const TSqueletteEssai squeletteDisponibilites(LireFichierCatalogueEssai(nomDisponibilites));
    const TSqueletteEssai squelette(LireFichierCatalogueEssai(nom)), squeletteLiens(LireFichierCatalogueEssai(nomLiens)),
        squeletteRencontres(LireFichierCatalogueEssai(nomRencontres)),
        squeletteCahiers(LireFichierCatalogueEssai(nomCahiers)),
        squeletteLiensNotation(LireFichierCatalogueEssai(nomLiensNotation)),
        squeletteCompetences(LireFichierCatalogueEssai(nomCompetences)),
        squeletteEvaluations(LireFichierCatalogueEssai(nomEvaluations)),
        squeletteOrientation(LireFichierCatalogueEssai(nomOrientation)),
        squeletteStages(LireFichierCatalogueEssai(nomStages)),
        squeletteRestantes(LireFichierCatalogueEssai(nomRestantes)),
        squeletteFamilles(LireFichierCatalogueEssai(nomFamilles)), squeletteWeb(LireFichierCatalogueEssai(nomWeb)),
        squeletteComplementaires(LireFichierCatalogueEssai(nomComplementaires));
    for (const char16_t* table : cTablesStockeesFuzz) {
        const bool lien = std::any_of(std::begin(cTablesLiensFuzz), std::end(cTablesLiensFuzz),
                                      [&](const char16_t* ALien) { return String(ALien) == table; });
        const bool rencontre = std::any_of(std::begin(cTablesRencontresFuzz), std::end(cTablesRencontresFuzz),
                                           [&](const char16_t* ATable) { return String(ATable) == table; });
        const bool cahier = std::any_of(std::begin(cTablesCahierDeTexteFuzz), std::end(cTablesCahierDeTexteFuzz),
                                        [&](const char16_t* ATable) { return String(ATable) == table; });
        const bool lienNotation = std::any_of(std::begin(cTablesLiensNotationFuzz), std::end(cTablesLiensNotationFuzz),
                                              [&](const char16_t* ATable) { return String(ATable) == table; });
        const bool competence = std::any_of(std::begin(cTablesCompetencesFuzz), std::end(cTablesCompetencesFuzz),
                                            [&](const char16_t* ATable) { return String(ATable) == table; });
        const bool evaluation = std::any_of(std::begin(cTablesEvaluationsFuzz), std::end(cTablesEvaluationsFuzz),
                                            [&](const char16_t* ATable) { return String(ATable) == table; });
        const bool orientation = std::any_of(std::begin(cTablesOrientationFuzz), std::end(cTablesOrientationFuzz),
                                             [&](const char16_t* ATable) { return String(ATable) == table; });
        const bool stage = std::any_of(std::begin(cTablesStagesFuzz), std::end(cTablesStagesFuzz),
                                       [&](const char16_t* ATable) { return String(ATable) == table; });
        const bool restante = std::any_of(std::begin(cTablesRestantesFuzz), std::end(cTablesRestantesFuzz),
                                          [&](const char16_t* ATable) { return String(ATable) == table; });
        const bool famille = std::any_of(std::begin(cTablesFamillesCoursFuzz), std::end(cTablesFamillesCoursFuzz),
                                         [&](const char16_t* ATable) { return String(ATable) == table; });
        const bool courrier = std::any_of(std::begin(cTablesCourriersFuzz), std::end(cTablesCourriersFuzz),
                                          [&](const char16_t* ATable) { return String(ATable) == table; });
        const bool web = std::any_of(std::begin(web_essai::cTablesWebEssai), std::end(web_essai::cTablesWebEssai),
                                     [&](const char16_t* ATable) { return String(ATable) == table; });
        const bool complementaire =
            std::any_of(std::begin(cTablesComplementairesFuzz), std::end(cTablesComplementairesFuzz),
                        [&](const char16_t* ATable) { return String(ATable) == table; });
        const bool disponibilite =
            std::any_of(std::begin(cTablesDisponibilitesFuzz), std::end(cTablesDisponibilitesFuzz),
                        [&](const char16_t* ATable) { return String(ATable) == table; });
        const TBytes element = (disponibilite    ? squeletteDisponibilites
                                : complementaire ? squeletteComplementaires
                                : courrier       ? squeletteCourriers
                                : web            ? squeletteWeb
                                : famille        ? squeletteFamilles
                                : orientation    ? squeletteOrientation
                                : stage          ? squeletteStages
                                : restante       ? squeletteRestantes
                                : evaluation   ? squeletteEvaluations
                                : competence   ? squeletteCompetences
                                : lienNotation ? squeletteLiensNotation
                                : cahier       ? squeletteCahiers
                                : rencontre    ? squeletteRencontres
                                : lien         ? squeletteLiens
                                               : squelette)
                                   .Element(table);
        if (element.empty()) continue;
        // The section's content follows its marker, name, class name and size.
        const std::string nomTable = ToUtf8(table);
        const size_t marque = 4 + 4 + 4 + nomTable.size();
        int32_t tailleClasse = 0;
        std::memcpy(&tailleClasse, element.data() + marque, 4);
        const size_t debut = marque + 4 + size_t(tailleClasse) + 4;
        graine("actuelle-" + nomTable, PVQ_BRIVEL, {22, 0, 0, 0}, nomTable,
               TBytes(element.begin() + std::ptrdiff_t(debut), element.end()));
    }
}
