#pragma once
// The links of marking periods, exams, marks, subject-study codes, council session hours and
// parents' meetings for the tests and the fuzz seeds: a base holding one row (or a mother and a
// daughter) of each, and the older bases holding them in their older layouts (their rows name
// rows these bases do not hold: what matters is the layouts).

#include "storedtables/tables/NetTableBrv_HorairesLiensRencontre.h"
#include "storedtables/tables/NetTableBrv_LiensNotation.h"
#include "storedtables/tables/NetTableBrv_RelationMatiereMEF.h"
#include "storedtables/tests/BasesLiensEssai.h"
#include "storedtables/tests/BasesRencontresEssai.h"
#include "storedtables/tests/BasesVieScolaireEssai.h"
#include "tables/marks/TableBrv_Bulletin.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_JeuCoefficient.h"
#include "tables/marks/TableBrv_RelationEleveService.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/references/TableBrv_MEF.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/timetable/TableBrv_MetaMatiere.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_Service.h"

#include <vector>

namespace liens_notation_essai {

// The rows the links of the filled base name.
struct TypeLiensNotationEssai {
    uint32_t Niveau = 0, MetaMatiere = 0, Periode = 0, Classe = 0, Service = 0, Examen = 0, Devoir = 0, Eleve = 0,
             Jeu = 0, Mere = 0, Fille = 0, EleveGEP = 0, GroupeGEP = 0, SessionConseil = 0, SessionRencontre = 0,
             Rencontre = 0, Responsable = 0, PeriodeService = 0, EleveService = 0;
};

inline uint32_t MetaMatiereNotation(TBaseXiBrvEssai& B, const String& ALibelle) {
    TypeMetaMatiere m;
    B.XiMetaMatiere()->RemplirArticleDefaut(m);
    m.Libelle = ALibelle;
    return B.XiMetaMatiere()->CreerArticle(m);
}

inline uint32_t NiveauNotation(TBaseXiBrvEssai& B, const String& ALibelle) {
    TypeNiveau n;
    B.XiNiveau()->RemplirArticleDefaut(n);
    n.Libelle = ALibelle;
    return B.XiNiveau()->CreerArticle(n);
}

inline uint32_t MEFNotation(TBaseXiBrvEssai& B, const String& ACode) {
    TypeMEF mef;
    B.XiMEF()->RemplirArticleDefaut(mef);
    mef.Matricule = ACode + u"0";
    mef.Code = ACode;
    mef.Libelle = u"MEF " + ACode;
    mef.LibelleLong = u"Formation " + ACode;
    return B.XiMEF()->CreerArticle(mef);
}

inline TypeLiensNotationEssai RemplirLiensNotationEssai(TBaseXiBrvEssai& B) {
    TypeLiensNotationEssai r;
    B.XiPeriodeNotation()->TrouverOuCreerPeriodesPredefinies(false);
    B.XiPonderation()->TrouverOuCreerPonderationsInitiales(false);
    r.Periode = *B.XiPeriodeNotation()->begin();
    r.Niveau = NiveauNotation(B, u"Niveau N");
    r.MetaMatiere = MetaMatiereNotation(B, u"Groupe N");
    TypeRelationNiveauMetaMatiere niveauMeta{0, r.Niveau, r.MetaMatiere, 3, true};
    B.XiRelationNiveauMetaMatiere()->CreerArticle(niveauMeta);
    TypeRelationNiveauPeriodeNotation niveauPeriode{0, OCRNPN_Utilisateur, r.Niveau, r.Periode};
    B.XiRelationNiveauPeriodeNotation()->CreerArticle(niveauPeriode);

    r.Classe = liens_essai::ClasseLiens(B, u"3N");
    TypeRelationPeriodeNotationClasse periodeClasse;
    B.XiRelationPeriodeNotationClasse()->RemplirArticleDefaut(periodeClasse);
    periodeClasse.NumeroClasse = r.Classe;
    periodeClasse.NumeroPeriodeNotation = r.Periode;
    periodeClasse.NumeroBulletin = *B.XiBulletin()->begin();
    periodeClasse.Coefficient = 384;
    periodeClasse.Arrondi = Type_Arrondi::DemiPointSuperieur;
    periodeClasse.NoteCloturee = true;
    periodeClasse.B2ICloture = true;
    periodeClasse.DateClotureVS = TDateTime(46001.5);
    periodeClasse.DatePublicationReleve = TDateTime(46002.25);
    periodeClasse.DatePublicationBulletin = TDateTime(46003.0);
    periodeClasse.RelevePublie = true;
    periodeClasse.DateConseilSaisie = TDateTime(46004.125);
    B.XiRelationPeriodeNotationClasse()->CreerArticle(periodeClasse);

    const uint32_t matiere = liens_essai::MatiereLiens(B, u"NT");
    TypeService service;
    B.XiService()->RemplirArticleDefaut(service);
    service.NumeroMatiere = matiere;
    service.NumeroProfesseur = B.XiProfesseur()->NumeroProfesseurNonDesigne();
    service.NumeroClasse = r.Classe;
    r.Service = B.XiService()->CreerArticle(service);
    TypeRelationPeriodeNotationService periodeService;
    B.XiRelationPeriodeNotationService()->RemplirArticleDefaut(periodeService);
    periodeService.NumeroService = r.Service;
    periodeService.NumeroPeriodeNotation = r.Periode;
    periodeService.AvecBonus = true;
    periodeService.RefBulletinSurLaClasse = true;
    periodeService.CoefficientService = 512;
    periodeService.CoefficientNoteHaute = 300;
    periodeService.CoefficientNoteBasse = 200;
    periodeService.Arrondi = Type_Arrondi::PointSuperieur;
    periodeService.ArrondiMoyClasseGroupe = Type_Arrondi::DixiemePointLePlusProche;
    periodeService.VolumeHoraire = 36;
    periodeService.NombreECTS = -2;
    r.PeriodeService = B.XiRelationPeriodeNotationService()->CreerArticle(periodeService);

    r.Examen = *B.XiExamenScolaire()->begin();
    TypeRelationExamenScolaireMetaMatiere examen;
    B.XiRelationExamenScolaireMetaMatiere()->RemplirArticleDefaut(examen);
    examen.NumeroExamenScolaire = r.Examen;
    examen.NumeroMetaMatiere = r.MetaMatiere;
    examen.Ordre = 7;
    examen.CodeEpreuve = u"ÉPR-1";
    examen.Coefficient = 768;
    examen.Facultatif = true;
    B.XiRelationExamenScolaireMetaMatiere()->CreerArticle(examen);

    TypeDevoir devoir;
    B.XiDevoir()->RemplirArticleDefaut(devoir);
    devoir.NumeroService = r.Service;
    devoir.NatureDevoir = u"Contrôle";
    r.Devoir = B.XiDevoir()->CreerArticle(devoir);
    TypeRelationDevoirService devoirService{0, r.Devoir, r.Service, r.Periode, 0};
    B.XiRelationDevoirService()->CreerArticle(devoirService);

    r.Eleve = liens_essai::EleveLiens(B, u"NOTATION");
    TypeRelationEleveService bonus{0, r.Eleve, r.PeriodeService, 0x0203};
    r.EleveService = B.XiRelationEleveService()->CreerArticle(bonus);
    TypeJeuCoefficient jeu{0, r.Classe, r.Periode, u"Scientifique"};
    r.Jeu = B.XiJeuCoefficient()->CreerArticle(jeu);
    TypeRelationEleveJeuCoefficient eleveJeu{0, r.Eleve, r.Jeu, r.Periode};
    B.XiRelationEleveJeuCoefficient()->CreerArticle(eleveJeu);

    // A mother with one daughter, each of its own subject.
    const uint32_t mef = MEFNotation(B, u"1001");
    TypeRelationMatiereMEF mere;
    B.XiRelationMatiereMEF()->RemplirArticleDefaut(mere);
    mere.NumeroMatiere = matiere;
    mere.NumeroMEF = mef;
    mere.Effectif = 24;
    mere.DureeMinimum.FValeur = 1.5;
    mere.DureeReduiteEtablissement.FValeur = 0.75;
    mere.ModaliteDElection = Obligatoire;
    mere.DepuisGEP = true;
    r.Mere = B.XiRelationMatiereMEF()->CreerArticle(mere);
    mere = B.XiRelationMatiereMEF()->GetArticleExistant(r.Mere)->Contenu();
    mere.NumeroRelationMere = r.Mere;
    B.XiRelationMatiereMEF()->ModifierArticleSansControle(r.Mere, mere);
    TypeRelationMatiereMEF fille;
    B.XiRelationMatiereMEF()->RemplirArticleDefaut(fille);
    fille.NumeroMatiere = liens_essai::MatiereLiens(B, u"NF");
    fille.NumeroMEF = mef;
    fille.NumeroRelationMere = r.Mere;
    fille.ModaliteDElection = Facultative;
    fille.CreationManuelle = true;
    r.Fille = B.XiRelationMatiereMEF()->CreerArticle(fille);
    TypeRelationRelationsMatiereMEF paire{0, r.Mere, r.Fille};
    B.XiRelationRelationsMatiereMEF()->CreerArticle(paire);

    TypeEleveGEP eleveGEP;
    B.XiEleveGEP()->RemplirArticleDefaut(eleveGEP);
    eleveGEP.Nom = u"GEP";
    eleveGEP.Prenom = u"Anna";
    r.EleveGEP = B.XiEleveGEP()->CreerArticle(eleveGEP);
    TypeGroupeGEP groupeGEP;
    B.XiGroupeGEP()->RemplirArticleDefaut(groupeGEP);
    groupeGEP.Nom = u"G1";
    r.GroupeGEP = B.XiGroupeGEP()->CreerArticle(groupeGEP);
    TypeRelationGroupeEleveGEP groupeEleve{0, r.EleveGEP, r.GroupeGEP};
    B.XiRelationGroupeEleveGEP()->CreerArticle(groupeEleve);

    r.SessionConseil = conseils_essai::Session(B, u"Conseils N");
    TypeHoraireSession horaire;
    B.XiHoraireSession()->RemplirArticleDefaut(horaire);
    horaire.NumeroSession = r.SessionConseil;
    horaire.PlaceDansJour = 3;
    horaire.PositionPlage = H_Fin;
    horaire.Horaire = TDateTime(0.1234567890123456789);
    horaire.AffichageHeure[Ecran] = false;
    horaire.AffichageHeure[Imprimante] = true;
    B.XiHoraireSession()->CreerArticle(horaire);

    r.SessionRencontre = rencontres_essai::SessionRencontre(B, u"Rencontres N");
    TypeRelationClasseSessionRencontre classeSession{0, r.Classe, r.SessionRencontre};
    B.XiRelationClasseSessionRencontre()->CreerArticle(classeSession);
    r.Rencontre = rencontres_essai::Rencontre(B, r.SessionRencontre, r.Eleve,
                                              rencontres_essai::Professeur(B, u"Noether"), Souhaite);
    r.Responsable = conseils_essai::Responsable(B, u"Maes");
    TypeRelationRencontreResponsable rencontreResponsable{0, r.Rencontre, r.Responsable};
    B.XiRelationRencontreResponsable()->CreerArticle(rencontreResponsable);
    return r;
}

} // namespace liens_notation_essai

namespace anciennes_essai {

// The marks product at 11, at 19 and at 20, and this product at 15, holding these links in their
// older layouts.
inline std::vector<TypeBaseAncienne> BasesLiensNotationAnciennes() {
    using stockees_essai::Section;
    auto section = [](const char* ANom, const char* AClasse, const TBytes& ARecord) {
        return TypeSectionAncienne{ANom, AClasse, Section({ARecord}, true, -1, 1)};
    };
    TypeNetRelationPeriodeNotationClasseAvantBrivel periodeClasse{1, 1, 1, 1, 256, Type_Arrondi::PasDArrondi,
                                                                  true, false, false, TDateTime(46001.0),
                                                                  TDateTime(0.0), TDateTime(0.0), false, true};
    TypeNetRelationPeriodeNotationServiceAvant21_0_0 periodeService{1, 1, 1, true, false, false, false, false,
                                                                   256, 256, 256, Type_Arrondi::PasDArrondi,
                                                                   Type_Arrondi::PasDArrondi, 30};
    TypeNetRelationExamenScolaireMetaMatiereVRTAvantBrivel examen{1, 1, 1, 2, TypeChaineCourte<3>(u"101"), 256,
                                                                  false, true};
    TypeNetRelationEvaluationEleveAvantBrivel evaluation{1, 1, 1, 2, TDateTime(46005.0), u"Acquis"};
    const TypeNetRelationNiveauPeriodeVRTAvantBrivel niveauPeriode{1, 1, 1};
    const TypeNetRelationMatiereMEFVRTAvantBrivel matiereMEF{1, 1, 1, Obligatoire};

    TypeBaseAncienne v11{"liens-notation-varenta-11", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                         {11, 0, 0, 0}, {}, {}};
    v11.Sections = {
        section("RELATIONNIVEAUPERIODENOTATION", "TNetRelationNiveauPeriodeVRTAvantBrivel", RecordAncien(niveauPeriode)),
        section("RELATIONPERIODENOTATIONCLASSE", "TNetRelationPeriodeClasseVRTAvant12_0_0", RecordAncien(periodeClasse)),
        section("RELATIONMATIEREMEFGEP", "TNetRelationMatiereMEFVRTAvant12_0_0", RecordAncien(matiereMEF)),
        section("RELATIONPERIODENOTATIONSERVICE", "TNetRelationPeriodeNotationServiceAvant21_0_0",
                RecordAncien(periodeService)),
    };
    TypeBaseAncienne v19{"liens-notation-varenta-19", PVQ_VARENTA, TVrtFormatterVRTMonoFichier::SignatureFormat,
                         {19, 0, 0, 0}, {}, {}};
    v19.Sections = {
        section("RELATIONEXAMENSCOLAIREMETAMATIERE", "TNetRelationExamenScolaireMetaMatiereVRTAvantBrivel",
                RecordAncien(examen)),
        section("RELATIONNIVEAUPERIODENOTATION", "TNetRelationNiveauPeriodeVRTAvantBrivel", RecordAncien(niveauPeriode)),
        section("RELATIONPERIODENOTATIONCLASSE", "TNetRelationPeriodeClasseVRTAvantBrivel", RecordAncien(periodeClasse)),
        section("RELATIONMATIEREMEFGEP", "TNetRelationMatiereMEFVRTAvantBrivel", RecordAncien(matiereMEF)),
        section("RELATIONEVALUATIONELEVE", "TNetRelationEvaluationEleveAvantBrivel", RecordAncien(evaluation)),
        section("RELATIONPERIODENOTATIONSERVICE", "TNetRelationPeriodeNotationServiceAvant21_0_0",
                RecordAncien(periodeService)),
    };
    TypeBaseAncienne b20{"liens-notation-brivel-20", PVQ_BRIVEL, TNetFormatterBrv22::SignatureFormat,
                         {20, 0, 0, 0}, {}, {}};
    b20.Sections = {section("RELATIONPERIODENOTATIONSERVICE", "TNetRelationPeriodeNotationServiceAvant21_0_0",
                            RecordAncien(periodeService))};
    TypeNetRelationMatiereMEF matiereMEFTlx{};
    matiereMEFTlx.Ident = 1;
    matiereMEFTlx.IdentMatiere = 1;
    matiereMEFTlx.IdentMEF = 1;
    matiereMEFTlx.IdentPonderation = 1;
    matiereMEFTlx.IdentDiscipline = 1;
    matiereMEFTlx.IdentRelationMere = 1;
    matiereMEFTlx.EstMere = true;
    TypeBaseAncienne t15{"liens-notation-tlx-15", PVQ_TLX, TWinFormatterTlx16::SignatureFormat, {15, 0, 2, 0}, {}, {}};
    t15.Sections = {TypeSectionAncienne{"RELATIONMATIEREMEF", "TNetRelationMatiereMEFTlxAvant1600",
                                        Section({RecordAncien(matiereMEFTlx)}, false, -1, 1)}};
    std::vector<TypeBaseAncienne> bases{v11, v19, b20, t15};
    for (TypeBaseAncienne& base : bases) OrdonnerVieScolaire(base);
    return bases;
}

} // namespace anciennes_essai
