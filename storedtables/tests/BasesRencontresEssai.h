#pragma once
// Parents' meetings and council unavailabilities for the tests and the fuzz seeds: a base filled
// with a meeting session, two meetings and a council's unavailable span, and the older bases
// holding sessions and meetings in their older layouts (their rows name people that these bases
// do not hold: what matters is the layouts).

#include "storedtables/tables/NetTableBrv_DisponibiliteRencontre.h"
#include "storedtables/tables/NetTableBrv_IndisponibiliteConseil.h"
#include "storedtables/tables/NetTableBrv_Rencontre.h"
#include "storedtables/tests/BasesConseilsEssai.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"

#include <vector>

namespace rencontres_essai {

inline uint32_t Professeur(TBaseXiBrvEssai& B, const String& ANom) {
    TypeProfesseur p;
    B.XiProfesseur()->InitialiserArticle(&p);
    p.Nom = ANom;
    TypeContraintesProfesseur contraintes;
    B.XiContraintesProfesseur()->InitialiserArticle(&contraintes);
    p.NumeroContraintes = B.XiContraintesProfesseur()->CreerArticle(contraintes);
    p.NumeroAuthentifiant = conseils_essai::Login(B, GConnex_PersonnelProfs, GAut_Brivel, ANom);
    p.NumeroAuthentifiantENT = conseils_essai::Login(B, GConnex_PersonnelProfs, GAut_ENT, u"ENT" + ANom);
    p.NumeroAuthentifiantKelvora = conseils_essai::Login(B, GConnex_PersonnelProfs, GAut_Kelvora, u"K" + ANom);
    return B.XiProfesseur()->CreerArticle(p);
}

inline uint32_t SessionRencontre(TBaseXiBrvEssai& B, const String& ALibelle) {
    if (B.XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete() == 0) B.XiPeriodeCalendrier()->CreerPeriodeAnneeComplete();
    TypeSessionRencontre s;
    B.XiSessionRencontre()->InitialiserArticle(&s);
    s.Libelle = ALibelle;
    s.Jour = TDateTime(46020.0);
    s.DebutSession = 1020;
    s.Duree = 150;
    s.DureeRencontreParDefaut = 10;
    s.DureeInterRencontresProfesseurs = 2;
    s.DureeInterRencontresResponsables = 3;
    s.DoublerDureeRencontreParDefaut = true;
    s.AvecCoursExceptionnels = false;
    s.ChoixMatiereRencontre = GCMR_PreferentielleProf;
    s.ChoixClasseRencontre = GCCR_Toutes;
    return B.XiSessionRencontre()->CreerArticle(s);
}

inline uint32_t Rencontre(TBaseXiBrvEssai& B, uint32_t ASession, uint32_t AEleve, uint32_t AProfesseur,
                          TypeVoeuRencontre AVoeuEleve) {
    TypeRencontre r;
    B.XiRencontre()->InitialiserArticle(&r);
    r.NumeroSessionRencontre = ASession;
    r.NumeroEleve = AEleve;
    r.NumeroProfesseur = AProfesseur;
    r.Place = 1030;
    r.Duree = 10;
    r.Etat = Pose;
    r.MeilleurePlace = 1040;
    r.NonUrgence = -3;
    r.VoeuEleve = AVoeuEleve;
    r.VoeuProfesseur = Indispensable;
    r.EstIndispensable = true;
    r.CreationManuelle = true;
    return B.XiRencontre()->CreerArticle(r);
}

// A meeting session with two meetings and a teacher's unavailable places, and a council with an unavailable span.
inline void RemplirRencontresEssai(TBaseXiBrvEssai& B) {
    const uint32_t eleve = conseils_essai::Eleve(B, u"Peeters");
    const uint32_t session = SessionRencontre(B, u"Rencontres parents 1");
    const uint32_t pascal = Professeur(B, u"Pascal");
    Rencontre(B, session, eleve, pascal, Souhaite);
    TypeDisponibiliteRencontre disponibilite{0, session, pascal, GR_Professeur, {}};
    SetIndisponible(disponibilite.Indisponibilites, 0, true);
    SetIndisponible(disponibilite.Indisponibilites, 1439, true);
    SetIndisponible(disponibilite.Indisponibilites, 1030, true);
    B.XiDisponibiliteRencontre()->CreerArticle(disponibilite);
    Rencontre(B, session, eleve, Professeur(B, u"Fermat"), PasRencontre);
    const uint32_t conseil =
        conseils_essai::Conseil(B, conseils_essai::Session(B, u"Trimestre 1"), conseils_essai::Cours(B, false, true));
    TypeIndisponibiliteConseil indisponibilite{0, conseil, 12, 15};
    B.XiIndisponibiliteConseil()->CreerArticle(indisponibilite);
}

} // namespace rencontres_essai

namespace anciennes_essai {

// This product at 19: a session with its short label and a meeting with its subject.
inline TypeBaseAncienne BaseRencontresTlx19() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"rencontres-tlx-19", PVQ_TLX, TWinFormatterTlx16::SignatureFormat, {19, 1, 0, 0}, {}, {}};
    TypeNetSessionRencontreTlxAvantBrivel session{};
    session.Ident = 1;
    session.Libelle = TypeChaineCourte25(u"Rencontres");
    session.Jour = TDateTime(46020.0);
    session.DebutSession = 1020;
    session.Duree = 120;
    session.IdentPeriode = 1;
    session.DureeRencontreParDefaut = 5;
    const TypeNetRencontreTlxAvantBrivel rencontre{2, 1, 1, 1, 1, 0, 1, 1030, 5, Pose, 1030, 0, Souhaite,
                                                   Facultatif, false, false, true};
    b.Sections = {
        {"SESSIONRENCONTRE", "TNetSessionRencontreTlxAvantBrivel", Section({RecordAncien(session)}, true, -1, 1)},
        {"RENCONTRE", "TNetRencontreTlxAvantBrivel", Section({RecordAncien(rencontre)}, true, -1, 1)},
    };
    return b;
}

// The marks product at 21: sessions and meetings of the layouts before 22.
inline TypeBaseAncienne BaseRencontresVarenta21() {
    using stockees_essai::Section;
    TypeBaseAncienne b{"rencontres-varenta-21", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                       {21, 0, 0, 0},           {},          {}};
    TypeNetSessionRencontreTlxAvant2200 session{};
    session.Ident = 1;
    session.Libelle = u"Rencontres";
    session.Jour = TDateTime(46020.0);
    session.IdentPeriode = 1;
    session.ChoixMatiereRencontre = GCMR_Toutes;
    const TypeNetRencontreTlxAvant2200 rencontre{2, 1, 1, 7, 1, 0, 1030, 5, APoser, 1030, 0, Souhaite,
                                                 Facultatif, false, false};
    b.Sections = {
        {"SESSIONRENCONTRE", "TNetSessionRencontreTlxAvant2200", Section({RecordAncien(session)}, true, -1, 1)},
        {"RENCONTRE", "TNetRencontreTlxAvant2200", Section({RecordAncien(rencontre)}, true, -1, 1)},
    };
    return b;
}

inline std::vector<TypeBaseAncienne> BasesRencontresAnciennes() {
    return {BaseRencontresTlx19(), BaseRencontresVarenta21()};
}

} // namespace anciennes_essai
