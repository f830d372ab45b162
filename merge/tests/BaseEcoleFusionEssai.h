#pragma once
// A school's rows for the merge tests, beside a grid and year of the test's choosing, a row or
// more in every table the merge of a school carries: a class and a subject with a course of
// its teacher; establishments under the school's establishment number (the secondary one's
// certificate and password enciphered) with their zone and kind; a pupil with her two legal
// guardians, their addresses and everyone's two logins (clear texts in TextesSecrets), the
// pupil's lists (regimes, status, origin, exit reason, exam, insurers) and family, her
// guardians' kinship, profession and situation; a subject choice; a staff member and a teacher
// with their lists, rights profiles and links (subject department, level, other establishment,
// restricted team, rooms), an inspector, copies of the server's users and a precision of
// rights; a letterhead with its report card and mark sheet; a grading period with its class;
// a council session with the course's council, convocations, hours, hindering course and
// unavailabilities; a parent-meeting session with a meeting of the pupil, her mother and the
// teacher (its subject, the teacher's availability and room, the session's class); a level of
// the user's with its study code, the class's study code, pathways, modalities and supports; the
// competence reference down to a sub-item of the teacher's and the staff member's; the national
// mirrors (division, group, subject, teacher, pupil, service, study codes) and every link between
// them and to the course, the subject, the teacher and the group; next year's forecast (a class,
// the subject-MEF hours, services, an alignment, a course, forecast teachers) and its structures.
// Every row is written through the tables' checked creations or the services, so that the base
// verifier finds nothing in it.

#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "merge/tests/FusionBasesBrvEssai.h"
#include "merge/tests/FusionsPrevisionnelEssai.h"
#include "tables/competences/TableBrv_Competence.h"
#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"
#include "tables/competences/TableBrv_Palier.h"
#include "tables/competences/TableBrv_RelationPalierPilierDeCompetence.h"
#include "tables/competences/TableBrv_SousItem.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/establishment/TableBrv_GenreEtablissement.h"
#include "tables/establishment/TableBrv_Zone.h"
#include "tables/establishment/TableCP_Entete.h"
#include "tables/marks/TableBrv_Bulletin.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/marks/TableBrv_HoraireSession.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationClasse.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/meetings/TableBrv_DisponibiliteRencontre.h"
#include "tables/meetings/TableBrv_IndisponibiliteConseil.h"
#include "tables/meetings/TableBrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableBrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "tables/meetings/TableBrv_RelationSessionRencontreProfSalle.h"
#include "tables/meetings/TableBrv_Rencontre.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MEFStat4GEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/mirrors/TableBrv_RelationCoursServiceGEP.h"
#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereEleveGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_AutorisationPersonnel.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/people/TableBrv_FonctionProf.h"
#include "tables/people/TableBrv_Grade.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "tables/people/TableBrv_RelationProfNiveau.h"
#include "tables/people/TableBrv_RelationProfPoleDisciplinaire.h"
#include "tables/people/TableBrv_RelationProfesseurEtablissementVS.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_CompagnieAssurance.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/references/TableBrv_Famille.h"
#include "tables/references/TableBrv_LienParente.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_ModaliteAffectation.h"
#include "tables/references/TableBrv_ModaliteService.h"
#include "tables/references/TableBrv_MotifDeSortie.h"
#include "tables/references/TableBrv_Mutuelle.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_Pays.h"
#include "tables/references/TableBrv_PoleDisciplinaire.h"
#include "tables/references/TableBrv_Profession.h"
#include "tables/references/TableBrv_Provenance.h"
#include "tables/references/TableBrv_RaisonNonCotisationMutuelle.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/references/TableBrv_RelationFamille.h"
#include "tables/references/TableBrv_RelationProfessionSituation.h"
#include "tables/references/TableBrv_Situation.h"
#include "tables/references/TableBrv_SousFamille.h"
#include "tables/references/TableBrv_StatutEleve.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_Filiere.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_HorsEquipePedagogiqueRestreinte.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_NatureSupport.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_Publication.h"
#include "tables/timetable/TableBrv_RelationClasseMEF.h"
#include "tables/timetable/TableBrv_RelationDisciplineStructurePRV.h"
#include "tables/timetable/TableBrv_RelationGroupeComposante.h"
#include "tables/timetable/TableBrv_RelationMatiereEleve.h"
#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "tables/timetable/TableBrv_RelationProfesseurPrevisionnel.h"
#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationServicesPrevisionnels.h"
#include "tables/timetable/TableBrv_RelationStructureMatiereMEF.h"
#include "tables/timetable/TableBrv_RelationStructureServiceClassePrev.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"
#include "tables/timetable/TableBrv_StructureClassePrev.h"
#include "tables/timetable/TableBrv_StructurePRV.h"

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
    TypeRelationProfessionSituation professionSituation{0, profession, situation};
    B->XiRelationProfessionSituation()->CreerArticle(professionSituation);
    TypeCivilite docteur{0, OCC_Utilisateur, u"Dr"};
    const uint32_t dr = B->XiCivilite()->CreerArticle(docteur);
    TypeZone zoneD{0, OCZ_Utilisateur, 3, u"Zone D"};
    const uint32_t zone = B->XiZone()->CreerArticle(zoneD);
    TypeGenreEtablissement agricole{0, OCGE_Utilisateur, u"Lycée agricole"};
    const uint32_t genreEtablissement = B->XiGenreEtablissement()->CreerArticle(agricole);
    TypeCompagnieAssurance assurance{0, u"Assur"};
    const uint32_t compagnie = B->XiCompagnieAssurance()->CreerArticle(assurance);
    TypeMutuelle mutuelleEcoles{0, u"Mutuelle des écoles"};
    const uint32_t mutuelle = B->XiMutuelle()->CreerArticle(mutuelleEcoles);
    TypeRaisonNonCotisationMutuelle refus{0, u"Refus"};
    const uint32_t raison = B->XiRaisonNonCotisationMutuelle()->CreerArticle(refus);
    TypeRegimeSortie libre{0, u"LIBRE", u"Sortie libre"};
    const uint32_t regimeSortie = B->XiRegimeSortie()->CreerArticle(libre);
    const uint32_t regimeEleve = Creer<TypeRegimeEleve>(B->XiRegimeEleve(), [](TypeRegimeEleve& r) {
        r.LibelleLong = u"Interne du dimanche";
        r.LibelleCourt = u"Int. dim.";
    });
    const uint32_t statutEleve =
        Creer<TypeStatutEleve>(B->XiStatutEleve(), [](TypeStatutEleve& x) { x.LibelleLong = u"Apprenti"; });
    const uint32_t provenance =
        Creer<TypeProvenance>(B->XiProvenance(), [](TypeProvenance& x) { x.LibelleLong = u"Privé"; });
    const uint32_t motif = Creer<TypeMotifDeSortie>(
        B->XiMotifDeSortie(), [](TypeMotifDeSortie& x) { x.LibelleLong = u"Déménagement"; });
    const uint32_t examen = Creer<TypeExamenScolaire>(B->XiExamenScolaire(), [](TypeExamenScolaire& e) {
        e.Abreviation = u"CAP";
        e.LibelleLong = u"Certificat d'aptitude";
    });
    TypeGrade certifie{0, OCG_Utilisateur, u"Certifié"};
    const uint32_t grade = B->XiGrade()->CreerArticle(certifie);
    TypeFonctionProf referent{0, OCFP_Utilisateur, u"Référent"};
    const uint32_t fonctionProf = B->XiFonctionProf()->CreerArticle(referent);
    const uint32_t fonctionPersonnel = Creer<TypeFonctionPersonnel>(
        B->XiFonctionPersonnel(), [](TypeFonctionPersonnel& f) { f.Nom = u"Intendant"; });
    const uint32_t statut = Creer<TypeStatut>(B->XiStatut(), [](TypeStatut& st) {
        st.OrigineCreation = OCST_Utilisateur;
        st.Libelle = u"Vacataire";
    });
    const uint32_t filiere = Creer<TypeFiliere>(B->XiFiliere(), [](TypeFiliere& f) {
        f.Genre = Lycee;
        f.LibelleCourt = u"AGRI";
        f.LibelleLong = u"Filière agricole";
    });
    (void)filiere;
    const uint32_t modaliteAffectation =
        Creer<TypeModaliteAffectation>(B->XiModaliteAffectation(), [](TypeModaliteAffectation& m) {
            m.Libelle = u"Affectation provisoire";
        });
    const uint32_t modaliteService = Creer<TypeModaliteService>(
        B->XiModaliteService(), [](TypeModaliteService& m) { m.Libelle = u"Temps annualisé"; });
    const uint32_t natureSupport = Creer<TypeNatureSupport>(
        B->XiNatureSupport(), [](TypeNatureSupport& m) { m.Libelle = u"Support mixte"; });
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
    const uint32_t annexe = Creer<TypeEtablissement>(B->XiEtablissement(), [&](TypeEtablissement& e) {
        e.Nom = u"Annexe du lycée";
        e.NumeroRNE = u"0690002B";
        e.NumeroZone = zone;
        e.NumeroGenreEtablissement = genreEtablissement;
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
        e.ScolariteActive.NumeroRegimeSortie = regimeSortie;
        e.ScolariteActive.NumeroRegimeEleve = regimeEleve;
        e.ScolariteActive.NumeroStatutEleve = statutEleve;
        e.NumeroProvenance = provenance;
        e.NumeroMotifDeSortie = motif;
        e.NumeroExamenScolaire = examen;
        e.NumeroCompagnieAssurance = compagnie;
        e.NumeroMutuelle = mutuelle;
        e.NumeroRaisonNonCotisationMutuelle = raison;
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
    const uint32_t disciplineGEP = Creer<TypeDisciplineGEP>(B->XiDisciplineGEP(), [](TypeDisciplineGEP& d) {
        d.Nom = u"L1300";
        d.Libelle = u"Mathématiques (administration)";
    });
    const uint32_t discipline = Creer<TypeDiscipline>(B->XiDiscipline(), [&](TypeDiscipline& d) {
        d.NumeroDisciplineGEP = disciplineGEP;
        d.Nom = u"MATHS-D";
        d.Libelle = u"Mathématiques (discipline)";
    });
    const uint32_t pilier =
        Creer<TypePilierDeCompetence>(B->XiPilierDeCompetence(), [](TypePilierDeCompetence& p) {
            p.Code = u"PIL-E";
            p.Libelle = u"Pilier d'essai";
            p.LibelleCourt = u"PE";
            p.Ordre = 41;
            p.SousItemAutorise = true;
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
    const uint32_t sessionConseil =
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
    const uint32_t stat4 =
        Creer<TypeMEFStat4GEP>(B->XiMEFStat4GEP(), [](TypeMEFStat4GEP& m) { m.Code = u"2111"; });
    const uint32_t mefGEP = Creer<TypeMEFGEP>(B->XiMEFGEP(), [&](TypeMEFGEP& m) {
        m.Matricule = u"10010012110";
        m.Code = u"100";
        m.Code2 = u"10012110";
        m.Libelle = u"6EME";
        m.NumeroMEFStat4 = stat4;
    });
    const uint32_t mef = Creer<TypeMEF>(B->XiMEF(), [&](TypeMEF& m) {
        m.NumeroMEFGEP = mefGEP;
        m.Matricule = u"10010012110";
        m.Code = u"100";
        m.Code2 = u"10012110";
        m.Libelle = u"6EME";
        m.NumeroNiveau = niveau;
    });
    TypeRelationClasseMEF classeMEF{0, classe, mef};
    B->XiRelationClasseMEF()->CreerArticle(classeMEF);
    const uint32_t palier = Creer<TypePalier>(B->XiPalier(), [](TypePalier& p) {
        p.Libelle = u"Palier d'essai";
        p.Code = u"PE";
        p.Ordre = 7;
    });

    // The competences below the pillar at the stage, down to a sub-item of the teacher's and the
    // staff member's.
    Creer<TypeRelationPalierPilierDeCompetence>(B->XiRelationPalierPilierDeCompetence(),
                                                [&](TypeRelationPalierPilierDeCompetence& r) {
                                                    r.NumeroPalier = palier;
                                                    r.NumeroPilierDeCompetence = pilier;
                                                    r.AvecSousItems = true;
                                                    r.OrdreDansPalier = 1;
                                                });
    const uint32_t element = Creer<TypeElementPilierDeCompetence>(B->XiElementPilierDeCompetence(),
                                                                  [&](TypeElementPilierDeCompetence& e) {
                                                                      e.NumeroPilierDeCompetence = pilier;
                                                                      e.NumeroPalier = palier;
                                                                      e.Ordre = 1;
                                                                      e.Libelle = u"Raisonner";
                                                                  });
    const uint32_t competence = Creer<TypeCompetence>(B->XiCompetence(), [&](TypeCompetence& c) {
        c.NumeroElementPilierDeCompetence = element;
        c.Ordre = 1;
        c.Libelle = u"Démontrer";
        c.IdCompetence = u"C-1";
    });
    Creer<TypeSousItem>(B->XiSousItem(), [&](TypeSousItem& i) {
        i.NumeroCompetence = competence;
        i.Libelle = u"Enchaîner deux arguments";
        i.NumeroProfesseur = professeur;
        i.NumeroPersonnel = personnel;
        i.Ordre = 1;
        i.IdSousItem = u"SI-1";
    });

    // A course of the class in mathematics with its teacher, made as a client makes it.
    TypeCours c;
    B->XiCours()->RemplirArticleDefaut(c);
    c.NumeroSite = B->XiSite()->NumeroSitePrincipal();
    c.Etat = APoser;
    c.Place = B->ParametresGrille()->PlacesParSemaine();
    c.Duree = 1;
    c.NumeroMatiere = maths;
    ComPtr<IServiceCoursBasNiveau> servicesCours = ABase.Service<IServiceCoursBasNiveau>();
    const uint32_t cours = servicesCours->DoCreerCours(c);
    for (auto [genre, ressource] : {std::pair{Professeur, professeur}, std::pair{Classe, classe}}) {
        TypeRelationCoursRessource r{};
        B->XiRelationCoursRessource()->RemplirArticleDefaut(r);
        r.NumeroCours = cours;
        r.GenreRessource = genre;
        r.NumeroRessource = ressource;
        r.DomaineRelation = c.DomainePotentiel;
        servicesCours->DoCreerRelationCoursRessource(r);
    }

    // The course's council in the session: convocations of the president and the mother, the
    // session's hours and hindering course, unavailabilities of the council and of the pupil.
    const uint32_t conseil = Creer<TypeConseilDeClasse>(B->XiConseilDeClasse(), [&](TypeConseilDeClasse& k) {
        k.NumeroSession = sessionConseil;
        k.NumeroCours = cours;
    });
    TypeConvocationConseil president{0, conseil, GCC_President, personnel, true};
    B->XiConvocationConseil()->CreerArticle(president);
    TypeConvocationConseil mereConvoquee{0, conseil, GCC_Responsable, anne, false};
    B->XiConvocationConseil()->CreerArticle(mereConvoquee);
    Creer<TypeHoraireSession>(B->XiHoraireSession(), [&](TypeHoraireSession& h) {
        h.NumeroSession = sessionConseil;
        h.PlaceDansJour = 3;
        h.Horaire = EncodeTime(17, 0, 0, 0);
    });
    Creer<TypeCoursGenantSession>(B->XiCoursGenantSession(), [&](TypeCoursGenantSession& g) {
        g.NumeroSession = sessionConseil;
        g.NumeroCours = cours;
        g.Priorite = pcgNonObligatoire;
    });
    TypeIndisponibiliteConseil indisponible{0, conseil, 34, 37};
    B->XiIndisponibiliteConseil()->CreerArticle(indisponible);
    TypeIndisponibiliteParticipantConseil absente{0, sessionConseil, 40, 41, PC_Eleve, eleve};
    B->XiIndisponibiliteParticipantConseil()->CreerArticle(absente);

    // The national mirrors beside the division: a subject, a teacher linked to the school's, a
    // group of the division's pupil, a service on the course, and their links.
    const uint32_t etablissement = B->XiEtablissementBase()->NumeroEtablissementPrincipal();
    const uint32_t modaliteGEP =
        Creer<TypeModaliteGEP>(B->XiModaliteGEP(), [](TypeModaliteGEP& m) { m.Code = u"S"; });
    const uint32_t matiereGEP = Creer<TypeMatiereGEP>(B->XiMatiereGEP(), [&](TypeMatiereGEP& m) {
        m.Matricule = u"061300";
        m.Code = u"MATHS";
        m.Libelle = u"MATHEMATIQUES";
        m.NumeroEtablissementBase = etablissement;
    });
    const uint32_t professeurGEP = Creer<TypeProfesseurGEP>(B->XiProfesseurGEP(), [&](TypeProfesseurGEP& p) {
        p.NumeroIndividu = u"4242";
        p.Nom = u"DURAND";
        p.Prenom = u"Anne";
        p.NumeroDiscipline = disciplineGEP;
        p.NumeroEtablissementBase = etablissement;
    });
    TypeDivisionGEP d = TBaseBrvFusionEssai::Lire<TypeDivisionGEP>(B->XiDivisionGEP(), division);
    d.NumeroProfPrincipal = professeurGEP;
    B->XiDivisionGEP()->ModifierArticle(division, d);
    const uint32_t groupeGEP = Creer<TypeGroupeGEP>(B->XiGroupeGEP(), [&](TypeGroupeGEP& g) {
        g.Nom = u"6A-G1";
        g.Effectif = 12;
        g.NumeroEtablissementBase = etablissement;
        g.NumeroContrat = contrat;
    });
    const uint32_t serviceGEP = Creer<TypeServiceGEP>(B->XiServiceGEP(), [&](TypeServiceGEP& s) {
        s.Matricule = u"S-1";
        s.NumeroModalite = modaliteGEP;
        s.NumeroMatiere = matiereGEP;
        s.NumeroProfesseur = professeurGEP;
        DefinirServiceGEPEstGroupe(s, false);
        s.NumeroGroupe = division;
        s.NumeroDiscipline = disciplineGEP;
        s.NumeroEtablissement = etablissement;
    });
    TypeRelationCoursServiceGEP coursService{0, cours, serviceGEP};
    B->XiRelationCoursServiceGEP()->CreerArticle(coursService);
    TypeRelationDivisionMEFGEP divisionMEF{0, division, mefGEP};
    B->XiRelationDivisionMEFGEP()->CreerArticle(divisionMEF);
    TypeRelationGroupeDivisionGEP groupeDivision{0, tgr_GroupeComposante, groupeGEP, division};
    B->XiRelationGroupeDivisionGEP()->CreerArticle(groupeDivision);
    TypeRelationGroupeEleveGEP groupeEleve{0, eleveGEP, groupeGEP};
    B->XiRelationGroupeEleveGEP()->CreerArticle(groupeEleve);
    TypeRelationMatiereEleveGEP matiereEleve{0, 1, eleveGEP, matiereGEP, Obligatoire};
    B->XiRelationMatiereEleveGEP()->CreerArticle(matiereEleve);
    TypeRelationMatiereMatiereGEP matiereMatiere{0, maths, matiereGEP, u"MATHS", u"061300"};
    B->XiRelationMatiereMatiereGEP()->CreerArticle(matiereMatiere);
    Creer<TypeRelationMatiereMEFGEP>(B->XiRelationMatiereMEFGEP(), [&](TypeRelationMatiereMEFGEP& r) {
        r.NumeroMatiereGEP = matiereGEP;
        r.NumeroMEFGEP = mefGEP;
        r.DureeService = 4;
        r.ModaliteDElection = Obligatoire;
    });
    TypeRelationProfesseurProfesseurGEP professeurs{0, professeur, professeurGEP, u"4242"};
    B->XiRelationProfesseurProfesseurGEP()->CreerArticle(professeurs);

    // The teacher's and the staff member's lists, rights profiles and links; an inspector with
    // his logins; copies of the server's users; a precision of rights on the course.
    TypeAutorisationProfesseur profilProfesseur{};
    B->XiAutorisationProfesseur()->RemplirArticleDefaut(profilProfesseur);
    profilProfesseur.Libelle = u"Profil des remplaçants";
    const uint32_t autorisationProfesseur = B->XiAutorisationProfesseur()->CreerArticle(profilProfesseur);
    const uint32_t autorisationPersonnel =
        Creer<TypeAutorisationPersonnel>(B->XiAutorisationPersonnel(), [](TypeAutorisationPersonnel& a) {
            a.Libelle = u"Profil de l'intendance";
        });
    auto p = TBaseBrvFusionEssai::Lire<TypeProfesseur>(B->XiProfesseur(), professeur);
    p.NumeroStatut = statut;
    p.NumeroGrade = grade;
    p.NumeroFonctionProf = fonctionProf;
    p.NumeroModaliteAffectation = modaliteAffectation;
    p.NumeroModaliteService = modaliteService;
    p.NumeroNatureSupport = natureSupport;
    p.NumeroAutorisation = autorisationProfesseur;
    B->XiProfesseur()->ModifierArticle(professeur, p);
    auto o = TBaseBrvFusionEssai::Lire<TypePersonnel>(B->XiPersonnel(), personnel);
    o.NumeroFonction = fonctionPersonnel;
    o.NumeroAutorisation = autorisationPersonnel;
    B->XiPersonnel()->ModifierArticle(personnel, o);
    Creer<TypeInspecteurPedagogique>(B->XiInspecteurPedagogique(), [&](TypeInspecteurPedagogique& i) {
        i.NumeroCivilite = dr;
        i.Nom = u"VIDAL";
        i.Prenom = u"Marc";
        i.NumeroAuthentifiant = Login(B, u"marc.vidal", u"Pass-Marc-5", GAut_Brivel, GConnex_Academie);
        i.NumeroAuthentifiantENT = Login(B, u"marc.vidal", u"Pass-Marc-5", GAut_ENT, GConnex_Academie);
    });
    Creer<TypeRelationProfesseurEtablissementVS>(B->XiRelationProfesseurEtablissementVS(),
                                                 [&](TypeRelationProfesseurEtablissementVS& r) {
                                                     r.NumeroProfesseur = professeur;
                                                     r.NumeroEtablissement = annexe;
                                                 });
    Creer<TypeRelationProfNiveau>(B->XiRelationProfNiveau(), [&](TypeRelationProfNiveau& r) {
        r.NumeroProf = professeur;
        r.NumeroNiveau = niveau;
        r.Ordre = 1;
        r.NombreMaxClasses = 2;
    });
    Creer<TypeHorsEquipePedagogiqueRestreinte>(B->XiHorsEquipePedagogiqueRestreinte(),
                                               [&](TypeHorsEquipePedagogiqueRestreinte& r) {
                                                   r.NumeroProfesseur = professeur;
                                                   r.NumeroClasse = classe;
                                               });
    TypeCopieGroupeUtilisateur groupeUtilisateurs{0, u"Secrétariat", 12};
    const uint32_t copieGroupe = B->XiCopieGroupeUtilisateur()->CreerArticle(groupeUtilisateurs);
    TypeCopieUtilisateur utilisateur{0, u"PETIT", u"Luc", 41, copieGroupe};
    const uint32_t copieUtilisateur = B->XiCopieUtilisateur()->CreerArticle(utilisateur);
    TypePrecisionDroit precision{
        0, GPD_SuppressionCours, {GPDP_Utilisateur, copieUtilisateur}, {GPDS_Cours, cours}};
    B->XiPrecisionDroit()->CreerArticle(precision);

    // A letterhead of the user's with its report card and mark sheet; the pupil in a family.
    const uint32_t entete =
        Creer<TypeEnteteCP>(B->XiEntete(), [](TypeEnteteCP& e) { e.Libelle = u"En-tête annexe"; });
    Creer<TypeBulletin>(B->XiBulletin(), [&](TypeBulletin& b) {
        b.Nom = u"Bulletin de l'annexe";
        b.NumeroEntete = entete;
    });
    Creer<TypeMaquetteReleve>(B->XiMaquetteReleve(), [&](TypeMaquetteReleve& m) {
        m.Libelle = u"Relevé de l'annexe";
        m.NumeroEntete = entete;
    });
    TypeFamille famille{0, u"Options", TypeGenresFamille{FAM_Eleve}};
    const uint32_t options = B->XiFamille()->CreerArticle(famille);
    TypeSousFamille langues{0, u"Langues", options};
    const uint32_t sousFamille = B->XiSousFamille()->CreerArticle(langues);
    TypeRelationFamille membreFamille{0, eleve, options, sousFamille, FAM_Eleve};
    B->XiRelationFamille()->CreerArticle(membreFamille);

    // The teacher's room in the meeting session; a group of the class with its mirror.
    const uint32_t salle = Creer<TypeSalle>(B->XiSalle(), [&](TypeSalle& r) {
        r.Nom = u"B12";
        r.NumeroSite = B->XiSite()->NumeroSitePrincipal();
    });
    // The staff member is given the class by her service; the room by hand.
    Creer<TypeRelationPersonnelRessource>(B->XiRelationPersonnelRessource(),
                                          [&](TypeRelationPersonnelRessource& r) {
                                              r.NumeroPersonnel = personnel;
                                              r.GenreRessource = Salle;
                                              r.NumeroRessource = salle;
                                          });
    Creer<TypeRelationSessionRencontreProfSalle>(B->XiRelationSessionRencontreProfSalle(),
                                                 [&](TypeRelationSessionRencontreProfSalle& r) {
                                                     r.NumeroProfesseur = professeur;
                                                     r.NumeroSalle = salle;
                                                     r.NumeroSessionRencontre = session;
                                                 });
    const uint32_t groupe = Creer<TypeGroupe>(B->XiGroupe(), [&](TypeGroupe& g) {
        g.NomTlx = u"6A-G1";
        g.NomVarenta = u"6A-G1";
        g.NumeroGroupeGEP = groupeGEP;
        g.NomGroupeGEP = u"6A-G1";
    });
    Creer<TypeRelationGroupeComposante>(B->XiRelationGroupeComposante(),
                                        [&](TypeRelationGroupeComposante& r) {
                                            r.NumeroGroupe = groupe;
                                            r.NumeroComposante = classe;
                                            r.GenreComposante = Classe;
                                        });
    // Next year's forecast: a class of the study code, the subject-MEF hours (a root and its
    // daughter), a father service with its son in an alignment, the alignment's course, two forecast
    // teachers (the father of the other), and the subject's structures with their links.
    using P = TPrevisionnelEssai;
    const uint32_t ponderation = Creer<TypePonderation>(B->XiPonderation(), [](TypePonderation& x) {
        x.Numerateur = 3;
        x.Denominateur = 2;
    });
    const uint32_t classePrev = P::Classe(ABase, u"6A-2027");
    Creer<TypeRelationClassePrevMEF>(B->XiRelationClassePrevMEF(), [&](TypeRelationClassePrevMEF& r) {
        r.NumeroClassePrev = classePrev;
        r.NumeroMEF = mef;
        r.Effectif = 24;
    });
    TXiRelationMatiereMEF* relations = B->XiRelationMatiereMEF();
    TypeRelationMatiereMEF heures{};
    relations->RemplirArticleDefaut(heures);
    heures.NumeroMatiere = maths;
    heures.NumeroMEF = mef;
    heures.NumeroPonderation = ponderation;
    heures.DureeClasseEtablissement = P::Minutes(120);
    heures.Ident = 1000 + relations->NombreLogique();
    const uint32_t racine = relations->CreerArticleSansControle(heures);
    heures.NumeroRelationMere = racine;
    relations->ModifierArticleSansControle(racine, heures);
    heures.DureeClasseEtablissement = P::Minutes(60);
    heures.Ident = 1000 + relations->NombreLogique();
    const uint32_t fille = relations->CreerArticleSansControle(heures);
    Creer<TypeRelationRelationsMatiereMEF>(B->XiRelationRelationsMatiereMEF(),
                                           [&](TypeRelationRelationsMatiereMEF& r) {
                                               r.NumeroRelationMere = racine;
                                               r.NumeroRelationFille = fille;
                                           });
    const uint32_t alignement = P::Alignement(ABase, maths);
    auto a = TBaseBrvFusionEssai::Lire<TypeAlignementPrevisionnel>(B->XiAlignementPrevisionnel(), alignement);
    a.Couleur = TXiAlignementPrevisionnel::CouleurAucune(); // a single service: no colour
    B->XiAlignementPrevisionnel()->ModifierArticle(alignement, a);
    const uint32_t alignementMatiere = P::AlignementMatiere(ABase, maths, alignement);
    const uint32_t pere =
        P::Service(ABase, classePrev, maths, 0, 60, [](TypeServicePrevisionnel& x) { x.NombreDeFils = 1; });
    const uint32_t fils = P::Service(ABase, classePrev, maths, pere, 60, [&](TypeServicePrevisionnel& x) {
        x.NumeroAlignementMatiere = alignementMatiere;
    });
    Creer<TypeRelationServicesPrevisionnels>(B->XiRelationServicesPrevisionnels(),
                                             [&](TypeRelationServicesPrevisionnels& r) {
                                                 r.NumeroServicePere = pere;
                                                 r.NumeroServiceFils = fils;
                                             });
    P::Lier(ABase, pere, fille);
    P::Cours(ABase, 0, alignement, {{1, 60}});
    const uint32_t souhaite = P::ProfesseurPrev(ABase, alignementMatiere);
    auto prof =
        TBaseBrvFusionEssai::Lire<TypeProfesseurPrevisionnel>(B->XiProfesseurPrevisionnel(), souhaite);
    prof.NumeroProfSouhaite = professeur;
    prof.Duree = P::Minutes(60); // its course's
    B->XiProfesseurPrevisionnel()->ModifierArticle(souhaite, prof);
    const uint32_t regroupement = P::ProfesseurPrev(ABase, 0);
    auto pereProf =
        TBaseBrvFusionEssai::Lire<TypeProfesseurPrevisionnel>(B->XiProfesseurPrevisionnel(), regroupement);
    pereProf.Duree = P::Minutes(60); // its son's
    B->XiProfesseurPrevisionnel()->ModifierArticle(regroupement, pereProf);
    Creer<TypeRelationProfesseurPrevisionnel>(B->XiRelationProfesseurPrevisionnel(),
                                              [&](TypeRelationProfesseurPrevisionnel& r) {
                                                  r.NumeroPere = regroupement;
                                                  r.NumeroFils = souhaite;
                                              });
    const uint32_t structure = Creer<TypeStructurePRV>(B->XiStructurePRV(), [&](TypeStructurePRV& x) {
        x.NumeroNiveau = niveau;
        x.NumeroMatiere = maths;
        x.NumeroSousMatiere = maths;
        x.NumeroDiscipline = discipline;
        x.NumeroPonderation = ponderation;
        x.DureeMEF = P::Minutes(60);
        x.NombreClasses = 1;
    });
    Creer<TypeRelationDisciplineStructurePRV>(B->XiRelationDisciplineStructurePRV(),
                                              [&](TypeRelationDisciplineStructurePRV& r) {
                                                  r.NumeroStructure = structure;
                                                  r.IndiceStructure = 1;
                                                  r.NumeroDiscipline = discipline;
                                                  r.GenreStructure = GS_Classe;
                                              });
    Creer<TypeRelationStructureMatiereMEF>(B->XiRelationStructureMatiereMEF(),
                                           [&](TypeRelationStructureMatiereMEF& r) {
                                               r.NumeroStructure = structure;
                                               r.NumeroRelationMatiereMEF = fille;
                                           });
    const uint32_t structureClasse = Creer<TypeStructureClassePrev>(
        B->XiStructureClassePrev(), [&](TypeStructureClassePrev& x) { x.NumeroDiscipline = discipline; });
    Creer<TypeRelationStructureServiceClassePrev>(B->XiRelationStructureServiceClassePrev(),
                                                  [&](TypeRelationStructureServiceClassePrev& r) {
                                                      r.NumeroStructure = structureClasse;
                                                      r.NumeroService = pere;
                                                  });

    // The class's timetable published on the web.
    Creer<TypePublication>(B->XiPublication(), [&](TypePublication& x) {
        x.GenreRessourceEx = ClasseEx;
        x.NumeroRessource = classe;
        x.GenrePublication = gpTlxHTML;
    });
    transaction->Valider();
}

} // namespace base_ecole_fusion_essai
