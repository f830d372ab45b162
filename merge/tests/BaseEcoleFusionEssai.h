#pragma once
// A school's rows for the merge tests, beside a grid and year of the test's choosing: a class and
// a subject, a secondary establishment (its certificate and password enciphered) under the
// school's establishment number, a pupil with her two legal guardians, their addresses and
// everyone's two logins (clear texts in TextesSecrets), their kinship and situation, a subject
// choice, a staff member and a teacher in a subject department, a discipline, a pillar, a town, a department,
// a country and a profession, a grading period with its class, a council session, a parent-meeting session
// with a meeting of the pupil, her mother and the teacher (its subject, the teacher's availability, the
// session's class), a level of the user's with its study code and class, a stage and a national division.
// Every row is written through the tables' checked creations or the services, so that the base verifier finds
// nothing in it.

#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/meetings/TableBrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableBrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableBrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_RelationProfPoleDisciplinaire.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_PoleDisciplinaire.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_Situation.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"

#include <functional>
#include <vector>

namespace base_ecole_fusion_essai {

// A row of the table, its defaults changed by ARemplir.
template <class T, class X>
uint32_t Creer(X* ATable, const std::function<void(T&)>& ARemplir) {
    T r{};
    ATable->RemplirArticleDefaut(r);
    ARemplir(r);
    return ATable->CreerArticle(r);
}

// The clear logins and passwords the school's rows hold.
inline const std::vector<String>& TextesSecrets() {
    static const std::vector<String> textes{u"lea.roux",    u"Pass-Lea-1", u"anne.roux",
                                            u"Pass-Anne-2", u"jean.roux",  u"Pass-Jean-3"};
    return textes;
}

inline uint32_t Login(TBaseXiBrv* B, const String& ALogin, const String& AMotDePasse,
                      TypeGenreAuthentifiant AGenre, TypeGenreConnexion AConnexion) {
    return Creer<TypeAuthentifiant>(B->XiAuthentifiant(), [&](TypeAuthentifiant& a) {
        a.GenreAuthentifiant = AGenre;
        a.GenreConnexion = AConnexion;
        a.Login.DeChaine(ALogin);
        a.MotDePasse.DeChaine(AMotDePasse);
    });
}

// The base's principal establishment under the school's establishment number, as both bases of
// one school have it.
inline void NumeroEtablissement(TBaseXiBrv* B) {
    ComPtr<ITransactionBase> transaction;
    B->DebuterTransaction(false, transaction);
    TXiEtablissementBase* bases = B->XiEtablissementBase();
    const auto base =
        TBaseBrvFusionEssai::Lire<TypeEtablissementBase>(bases, bases->NumeroEtablissementPrincipal());
    auto e = TBaseBrvFusionEssai::Lire<TypeEtablissement>(B->XiEtablissement(), base.NumeroEtablissement);
    e.NumeroRNE = u"0690001A";
    B->XiEtablissement()->ModifierArticle(base.NumeroEtablissement, e);
    transaction->Valider();
}

// The school's rows beside the timetable, in one transaction of the base.
inline void RemplirEcole(TBaseBrvFusionEssai& ABase) {
    TBaseXiBrv* B = ABase.Base();
    ComPtr<ITransactionBase> transaction;
    B->DebuterTransaction(false, transaction);
    const uint32_t maths = Creer<TypeMatiere>(B->XiMatiere(), [](TypeMatiere& m) {
        m.Libelle = u"Mathématiques";
        m.Code = u"MATHS";
    });
    const uint32_t contraintes =
        Creer<TypeContraintesClasse>(B->XiContraintesClasse(), [](TypeContraintesClasse&) {});
    const uint32_t classe = Creer<TypeClasse>(B->XiClasse(), [&](TypeClasse& c) {
        c.Nom = u"6A";
        c.NumeroContraintes = contraintes;
    });

    // Reference lists.
    const uint32_t departement = Creer<TypeDepartement>(B->XiDepartement(), [](TypeDepartement& d) {
        d.Code = u"069";
        d.Libelle = u"Rhône";
    });
    const uint32_t ville = Creer<TypeVille>(B->XiVille(), [&](TypeVille& v) {
        v.Libelle = u"Lyon";
        v.NumeroDepartement = departement;
    });
    const uint32_t pays = Creer<TypePays>(B->XiPays(), [](TypePays& p) {
        p.Code = u"XX";
        p.Nom = u"Arcadie";
        p.Nationalite = u"arcadienne";
    });
    const uint32_t profession = Creer<TypeProfession>(B->XiProfession(), [](TypeProfession& p) {
        p.LibelleLong = u"Luthier";
        p.LibelleCourt = u"Luth.";
    });
    const uint32_t mere = Creer<TypeLienParente>(B->XiLienParente(), [](TypeLienParente& l) {
        l.LibelleLong = u"Mère d'accueil";
        l.LibelleCourt = u"Mère acc.";
    });
    const uint32_t situation = Creer<TypeSituation>(B->XiSituation(), [](TypeSituation& s) {
        s.LibelleLong = u"Artisan d'art";
        s.LibelleCourt = u"Art.";
    });
    const uint32_t madame =
        B->XiCivilite()->IndexOrigine->ChercherPremier(TypeCivilite{0, OCC_Pre_Madame, {}}, 1);
    const auto adresse = [&](const String& ALigne) {
        return Creer<TypeCoordonnees>(B->XiCoordonnees(), [&](TypeCoordonnees& c) {
            c.Adresse1 = ALigne;
            c.CodePostal = u"69001";
            c.NumeroVille = ville;
            c.NumeroDepartement = departement;
            c.NumeroPays = pays;
        });
    };

    // A secondary establishment with its directory entry, its certificate enciphered.
    const uint32_t annexe = Creer<TypeEtablissement>(B->XiEtablissement(), [](TypeEtablissement& e) {
        e.Nom = u"Annexe du lycée";
        e.NumeroRNE = u"0690002B";
    });
    Creer<TypeEtablissementBase>(B->XiEtablissementBase(), [&](TypeEtablissementBase& e) {
        e.Rang = Et_Secondaire;
        e.NumeroEtablissement = annexe;
        e.CertificatSynchroSconetChiffre = TBytes{0x13, 0x00, 0xA7, 0xFE, 0x42};
        e.MotDePasseSynchroSconet.DeChaine(u"Pass-Etab-4");
    });

    // The pupil's mirror in a national division of a contract.
    const uint32_t contrat = Creer<TypeContrat>(B->XiContrat(), [](TypeContrat& c) {
        c.Code = u"99";
        c.LabelCourt = u"Essai";
        c.LabelLong = u"Contrat d'essai";
    });
    const uint32_t division = Creer<TypeDivisionGEP>(B->XiDivisionGEP(), [&](TypeDivisionGEP& d) {
        d.Nom = u"6A-GEP";
        d.Effectif = 24;
        d.NumeroContrat = contrat;
    });
    const uint32_t eleveGEP = Creer<TypeEleveGEP>(B->XiEleveGEP(), [&](TypeEleveGEP& e) {
        e.Nom = u"ROUX";
        e.Prenom = u"Léa";
        e.NumeroNational = u"123456789AB";
        e.InfoNaissance.Date = EncodeDate(2013, 4, 2);
        e.NumeroDivision = division;
    });

    // A pupil with her two legal guardians, their addresses and everyone's logins.
    const uint32_t eleve = Creer<TypeEleve>(B->XiEleve(), [&](TypeEleve& e) {
        e.Nom = u"ROUX";
        e.Prenom = u"Léa";
        e.InfoNaissance.Date = EncodeDate(2013, 4, 2);
        e.NumeroNational = u"123456789AB";
        e.NumeroEleveGEP = eleveGEP;
        e.NomDivisionGEP = u"6A-GEP";
        e.NumeroAuthentifiant = Login(B, u"lea.roux", u"Pass-Lea-1", GAut_Brivel, GConnex_Eleves);
        e.NumeroAuthentifiantENT = Login(B, u"lea.roux", u"Pass-Lea-1", GAut_ENT, GConnex_Eleves);
        e.NumeroCoordonnees = adresse(u"3 rue des Lilas");
    });
    const auto responsable = [&](const String& APrenoms, const String& ALogin, const String& AMotDePasse,
                                 uint32_t ALegal) {
        const uint32_t r = Creer<TypeResponsable>(B->XiResponsable(), [&](TypeResponsable& r) {
            r.Nom = u"ROUX";
            r.Prenoms = APrenoms;
            r.NumeroCivilite = madame;
            r.NumeroProfession = profession;
            r.NumeroSituation = situation;
            r.NumeroCoordonnees = adresse(u"3 rue des Lilas, " + APrenoms);
            r.NumeroAuthentifiant = Login(B, ALogin, AMotDePasse, GAut_Brivel, GConnex_Resp);
            r.NumeroAuthentifiantENT = Login(B, ALogin, AMotDePasse, GAut_ENT, GConnex_Resp);
        });
        Creer<TypeRelationEleveResponsable>(B->XiRelationEleveResponsable(),
                                            [&](TypeRelationEleveResponsable& l) {
                                                l.NumeroEleve = eleve;
                                                l.NumeroResponsable = r;
                                                l.ResponsableLegal = ALegal;
                                                l.NumeroLienParente = mere;
                                            });
        return r;
    };
    const uint32_t anne = responsable(u"Anne", u"anne.roux", u"Pass-Anne-2", 1);
    responsable(u"Jean", u"jean.roux", u"Pass-Jean-3", 2);
    TypeRelationMatiereEleve choix{0, maths, eleve, 1, IA_EnCours, Obligatoire};
    B->XiRelationMatiereEleve()->CreerArticle(choix);

    // Staff and a teacher through their services, which give them their logins.
    uint32_t personnel = 0, professeur = 0;
    ABase.Service<IServicePersonnel>()->Creer(u"BLANC", u"Odile", personnel);
    ABase.Service<IServiceProfesseur>()->Creer(u"DURAND", u"Anne", professeur);
    // The teacher in a subject department, the subject in a discipline, a pillar of competences.
    const uint32_t pole =
        Creer<TypePoleDisciplinaire>(B->XiPoleDisciplinaire(), [&](TypePoleDisciplinaire& p) {
            p.Libelle = u"Sciences et techniques";
            p.NumeroCoordinateur = professeur;
        });
    TypeRelationProfPoleDisciplinaire membre{0, professeur, pole};
    B->XiRelationProfPoleDisciplinaire()->CreerArticle(membre);
    Creer<TypeDiscipline>(B->XiDiscipline(), [](TypeDiscipline& d) {
        d.Nom = u"MATHS-D";
        d.Libelle = u"Mathématiques (discipline)";
    });
    Creer<TypePilierDeCompetence>(B->XiPilierDeCompetence(), [](TypePilierDeCompetence& p) {
        p.Code = u"PIL-E";
        p.Libelle = u"Pilier d'essai";
        p.LibelleCourt = u"PE";
        p.Ordre = 41;
    });

    // A council session and a parent-meeting session.
    uint32_t periodeNotation = Creer<TypePeriodeNotation>(B->XiPeriodeNotation(), [](TypePeriodeNotation& p) {
        p.Libelle = u"Semestre d'essai";
        p.Abreviation = u"SE";
    });
    Creer<TypeRelationPeriodeNotationClasse>(B->XiRelationPeriodeNotationClasse(),
                                             [&](TypeRelationPeriodeNotationClasse& r) {
                                                 r.NumeroClasse = classe;
                                                 r.NumeroPeriodeNotation = periodeNotation;
                                             });
    Creer<TypeSessionConseil>(B->XiSessionConseil(), [&](TypeSessionConseil& s) {
        s.Libelle = u"Conseils du premier trimestre";
        s.DateDebut = EncodeDate(2025, 12, 1);
        s.DateFin = EncodeDate(2025, 12, 5);
        s.PlacesParSequence = 4;
        s.DureeParJour = 32;
        s.JoursDansSession = 5;
        s.PlacesDansSession = 160;
        s.DureeParDefaut = 2;
        s.NumeroPeriodeNotation = periodeNotation;
    });
    const uint32_t session =
        Creer<TypeSessionRencontre>(B->XiSessionRencontre(), [&](TypeSessionRencontre& s) {
            s.Libelle = u"Rencontres de novembre";
            s.Jour = EncodeDate(2025, 11, 20);
            s.DebutSession = 17 * 60;
            s.Duree = 180;
            s.NumeroPeriodeCalendrier = B->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
        });
    // The pupil's meeting with her teacher and her mother, on mathematics.
    const uint32_t rencontre = Creer<TypeRencontre>(B->XiRencontre(), [&](TypeRencontre& r) {
        r.NumeroSessionRencontre = session;
        r.NumeroEleve = eleve;
        r.NumeroProfesseur = professeur;
        r.Etat = Pose;
        r.Place = 17 * 60 + 20;
        r.Duree = 10;
    });
    TypeRelationRencontreMatiere sujet{0, rencontre, maths, 0};
    B->XiRelationRencontreMatiere()->CreerArticle(sujet);
    TypeRelationRencontreResponsable parent{0, rencontre, anne};
    B->XiRelationRencontreResponsable()->CreerArticle(parent);
    TypeDisponibiliteRencontre disponibilite{0, session, professeur, GR_Professeur, {0x0F}};
    B->XiDisponibiliteRencontre()->CreerArticle(disponibilite);
    TypeRelationClasseSessionRencontre classeSession{0, classe, session};
    B->XiRelationClasseSessionRencontre()->CreerArticle(classeSession);

    // A study code of a level of the user's, the class's; a stage; a national division.
    const uint32_t niveau =
        Creer<TypeNiveau>(B->XiNiveau(), [](TypeNiveau& n) { n.Libelle = u"Sixième bis"; });
    const uint32_t mef = Creer<TypeMEF>(B->XiMEF(), [&](TypeMEF& m) {
        m.Matricule = u"10010012110";
        m.Code = u"100";
        m.Code2 = u"10012110";
        m.Libelle = u"6EME";
        m.NumeroNiveau = niveau;
    });
    TypeRelationClasseMEF classeMEF{0, classe, mef};
    B->XiRelationClasseMEF()->CreerArticle(classeMEF);
    Creer<TypePalier>(B->XiPalier(), [](TypePalier& p) {
        p.Libelle = u"Palier d'essai";
        p.Code = u"PE";
        p.Ordre = 7;
    });
    transaction->Valider();
}

} // namespace base_ecole_fusion_essai
