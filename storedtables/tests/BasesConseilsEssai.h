#pragma once
// Class councils and families for the tests and the fuzz seeds: the people, sessions, courses and
// councils a test makes in a base, a base filled with councils, their summonses and
// unavailabilities, the courses in the way of their session, families and generic families, and
// the older bases holding these tables in their older layouts (their rows name a council, session,
// course and people that these bases do not hold: what matters is the layouts).

#include "storedtables/tables/NetTableBrv_ConseilDeClasse.h"
#include "storedtables/tables/NetTableBrv_CoursGenantSession.h"
#include "storedtables/tables/NetTableBrv_FamilleElements.h"
#include "storedtables/tests/BasesAnciennesEssai.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <vector>

namespace conseils_essai {

inline uint32_t Login(TBaseXiBrvEssai& B, TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre,
                      const String& ATexte) {
    TypeAuthentifiant login = B.XiAuthentifiant()->InitialiserAuthentifiant(AConnexion, AGenre);
    login.Login.DeChaine(ATexte);
    return B.XiAuthentifiant()->CreerArticle(login);
}

inline uint32_t Eleve(TBaseXiBrvEssai& B, const String& ANom) {
    TypeEleve eleve;
    B.XiEleve()->RemplirArticleDefaut(eleve);
    eleve.Nom = ANom;
    eleve.NumeroAuthentifiant = Login(B, GConnex_Eleves, GAut_Brivel, ANom);
    eleve.NumeroAuthentifiantENT = Login(B, GConnex_Eleves, GAut_ENT, u"ENT" + ANom);
    return B.XiEleve()->CreerArticle(eleve);
}

inline uint32_t Responsable(TBaseXiBrvEssai& B, const String& ANom) {
    TypeResponsable responsable;
    B.XiResponsable()->RemplirArticleDefaut(responsable);
    responsable.Nom = ANom;
    responsable.NumeroAuthentifiant = Login(B, GConnex_Resp, GAut_Brivel, ANom);
    responsable.NumeroAuthentifiantENT = Login(B, GConnex_Resp, GAut_ENT, u"ENT" + ANom);
    return B.XiResponsable()->CreerArticle(responsable);
}

inline uint32_t Personnel(TBaseXiBrvEssai& B, const String& ANom) {
    TypePersonnel personnel;
    B.XiPersonnel()->RemplirArticleDefaut(personnel);
    personnel.Nom = ANom;
    personnel.NumeroAuthentifiant = Login(B, GConnex_PersonnelProfs, GAut_Brivel, ANom);
    personnel.NumeroAuthentifiantENT = Login(B, GConnex_PersonnelProfs, GAut_ENT, u"ENT" + ANom);
    return B.XiPersonnel()->CreerArticle(personnel);
}

inline uint32_t Session(TBaseXiBrvEssai& B, const String& ALibelle) {
    // A session belongs to a marking period: the official ones, found or made.
    B.XiPeriodeNotation()->TrouverOuCreerPeriodesPredefinies(false);
    TypeSessionConseil session;
    B.XiSessionConseil()->RemplirArticleDefaut(session);
    session.Libelle = ALibelle;
    return B.XiSessionConseil()->CreerArticle(session);
}

inline uint32_t Cours(TBaseXiBrvEssai& B, bool ADansDomaine, bool AEstExtrait) {
    TypeCours cours;
    B.XiCours()->RemplirArticleDefaut(cours);
    cours.Duree = 2;
    cours.DansDomaine = ADansDomaine;
    cours.EstExtrait = AEstExtrait;
    return B.XiCours()->CreerArticle(cours);
}

inline uint32_t Conseil(TBaseXiBrvEssai& B, uint32_t ASession, uint32_t ACours) {
    TypeConseilDeClasse conseil;
    B.XiConseilDeClasse()->RemplirArticleDefaut(conseil);
    conseil.NumeroSession = ASession;
    conseil.NumeroCours = ACours;
    conseil.ClotureNotes = TDateTime(46010.75);
    conseil.CouleurConseil = 0x00336699;
    return B.XiConseilDeClasse()->CreerArticle(conseil);
}

inline uint32_t CoursGenant(TBaseXiBrvEssai& B, uint32_t ASession, uint32_t ACours, TypePrioriteCoursGenant APriorite) {
    TypeCoursGenantSession genant{0, ASession, ACours, APriorite};
    return B.XiCoursGenantSession()->CreerArticle(genant);
}

// A council with a summons and an unavailability of each kind of person, a course of each
// priority in the way of its session, two families and two generic families (one of a teacher);
// its people and session have names of their own, so that it fits in one base with the meetings'
// fixture.
inline void RemplirConseilsFamilles(TBaseXiBrvEssai& B) {
    const uint32_t eleve = Eleve(B, u"Willems");
    const uint32_t responsable = Responsable(B, u"Desmet");
    const uint32_t president = Personnel(B, u"Dubois");
    const uint32_t surveillant = Personnel(B, u"Leclercq");
    const uint32_t professeur = B.XiProfesseur()->NumeroProfesseurNonDesigne();
    const uint32_t session = Session(B, u"Trimestre 2");
    const uint32_t conseil = Conseil(B, session, Cours(B, false, true));
    const std::pair<TypeGenreConvocationConseil, uint32_t> convoques[] = {{GCC_President, president},
                                                                          {GCC_Eleve, eleve},
                                                                          {GCC_Responsable, responsable},
                                                                          {GCC_AutrePersonnel, surveillant}};
    for (const auto& [genre, personne] : convoques) {
        TypeConvocationConseil convocation{0, conseil, genre, personne, genre == GCC_President};
        B.XiConvocationConseil()->CreerArticle(convocation);
    }
    const std::pair<TypeParticipantConseil, uint32_t> participants[] = {{PC_Professeur, professeur},
                                                                        {PC_Eleve, eleve},
                                                                        {PC_Responsable, responsable},
                                                                        {PC_Personnel, surveillant}};
    uint32_t place = 0;
    for (const auto& [genre, participant] : participants) {
        TypeIndisponibiliteParticipantConseil indisponibilite{0,         session, place,
                                                              place + 3, genre,   participant};
        place += 10;
        B.XiIndisponibiliteParticipantConseil()->CreerArticle(indisponibilite);
    }
    for (const auto priorite : {pcgObligatoire, pcgNonObligatoire, pcgAnnule})
        CoursGenant(B, session, Cours(B, true, false), priorite);
    TypeFamille famille{0, u"Langues", TypeGenresFamille{FAM_Classe, FAM_Eleve, FAM_Cours}};
    B.XiFamille()->CreerArticle(famille);
    famille = {0, u"Option", TypeGenresFamille{FAM_Matiere}};
    B.XiFamille()->CreerArticle(famille);
    TypeFamilleGenerique generique{0, TypeGenreFamilleGenerique::Avis, professeur, u"Avis du professeur"};
    B.XiFamilleGenerique()->CreerArticle(generique);
    generique = {0, TypeGenreFamilleGenerique::FG_Annuelle, 0, u"Annuelle"};
    B.XiFamilleGenerique()->CreerArticle(generique);
}

} // namespace conseils_essai

namespace anciennes_essai {

// This product at 19: families of one kind each (a name twice), summonses and unavailabilities
// of the old participant kinds, a council in today's layout.
inline TypeBaseAncienne BaseConseilsTlx19() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"conseils-tlx-19", PVQ_TLX, TWinFormatterTlx16::SignatureFormat,
                       {19, 1, 0, 0},     {},      {}};
    std::vector<TBytes> familles;
    uint32_t ident = 0;
    for (const auto& [nom, genre] :
         {std::pair{u"Option", 1}, std::pair{u"Option", 2}, std::pair{u"Niveaux", 4}}) {
        TypeNetFamilleTlxAvantBrivel f{++ident, nom, uint8_t(genre)};
        familles.push_back(RecordAncien(f));
    }
    const TypeNetConseilDeClasse conseil{1, 1, 1, TDateTime(46010.75), 0x00336699};
    std::vector<TBytes> convocations, indisponibilites;
    ident = 0;
    for (const auto genre : {pcEleveTlxAvantBrivel, pcParentDEleveTlxAvantBrivel, pcPresidentTlxAvantBrivel,
                             pcAutreTlxAvantBrivel}) {
        const TypeNetConvocationConseilAvantBrivel convocation{++ident, 1, genre, 1, true};
        convocations.push_back(RecordAncien(convocation));
    }
    ident = 0;
    for (const auto genre : {pcProfesseurTlxAvantBrivel, pcPresidentTlxAvantBrivel, pcAutreTlxAvantBrivel}) {
        const TypeNetIndisponibiliteParticipantConseilTlxAvantBrivel indisponibilite{++ident, 1,     4,
                                                                                     6,       genre, 1};
        indisponibilites.push_back(RecordAncien(indisponibilite));
    }
    const TypeNetCoursGenantSession genant{1, 1, 1, pcgAnnule};
    b.Sections = {
        {"FAMILLE", "TNetFamilleTlxAvantBrivel", Section(familles, true, -1, 3)},
        {"COURSGENANTSESSION", "TNetCoursGenantSession", Section({RecordAncien(genant)}, true, -1, 1)},
        {"INDISPONIBILITEPARTICIPANTCONSEIL", "TNetIndisponibiliteParticipantConseilTlxAvantBrivel",
         Section(indisponibilites, true, -1, 3)},
        {"CONSEILDECLASSE", "TNetConseilDeClasse", Section({RecordAncien(conseil)}, true, -1, 1)},
        {"CONVOCATIONCONSEIL", "TNetConvocationConseilTlxAvantBrivel", Section(convocations, true, -1, 4)},
    };
    return b;
}

// The marks product at 19: families of its kinds with short names, generic families with
// short labels.
inline TypeBaseAncienne BaseFamillesVarenta19() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"familles-varenta-19", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                       {19, 0, 0, 0},         {},          {}};
    const TypeNetFamilleVRTAvantBrivel matieres{1, u"Niveaux", 4}, profs{2, u"Niveaux", 1};
    const TypeNetFamilleGeneriqueVRTAvantBrivel conseil{1, TypeGenreFamilleGenerique::Conseil, u"Conseil", 1},
        comportement{2, TypeGenreFamilleGenerique::Comportement, u"Comportement", 0};
    b.Sections = {
        {"FAMILLE", "TNetFamilleVRTAvantBrivel",
         Section({RecordAncien(matieres), RecordAncien(profs)}, true, -1, 2)},
        {"FAMILLEGENERIQUE", "TNetFamilleGeneriqueVRTAvantBrivel",
         Section({RecordAncien(conseil), RecordAncien(comportement)}, true, -1, 2)},
    };
    return b;
}

// This product at 15, without canaries: courses in the way of a session, hindering or not.
inline TypeBaseAncienne BaseCoursGenantsTlx15() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"cours-genants-tlx-15", PVQ_TLX, TWinFormatterTlx16::SignatureFormat, {15, 0, 0, 0}, {}, {}};
    const TypeNetCoursGenantSessionTlxAvant1600 genant{1, 1, 1, true}, cede{2, 1, 2, false};
    b.Sections = {{"COURSGENANTSESSION", "TNetCoursGenantSessionTlxAvant1600",
                   Section({RecordAncien(genant), RecordAncien(cede)}, false, -1, 2)}};
    return b;
}

inline std::vector<TypeBaseAncienne> BasesConseilsAnciennes() {
    return {BaseConseilsTlx19(), BaseFamillesVarenta19(), BaseCoursGenantsTlx15()};
}

} // namespace anciennes_essai
