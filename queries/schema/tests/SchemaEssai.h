#pragma once
// A school base of this product with its reserved and predefined rows put in place the way the
// base's initial articles do, each table after the rows its new rows name.

#include "data/settings/ParametresBrv_Annee.h"
#include "data/xi/XiClientServeur.h"
#include "queries/schema/BaseXiBrv.h"
#include "foundation/rtl/Format.h"
#include "tables/competences/TableBrv_AvisChefDEtablissement.h"
#include "tables/competences/TableBrv_NiveauDAcquisition.h"
#include "tables/establishment/TableBrv_Entete.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/establishment/TableBrv_GenreEtablissement.h"
#include "tables/establishment/TableBrv_Zone.h"
#include "tables/establishment/TableCP_Entete.h"
#include "tables/homework/TableBrv_CategorieCahierDeTexte.h"
#include "tables/homework/TableBrv_ModeleTravailAFaire.h"
#include "tables/internships/TableBrv_TypeDeStage.h"
#include "tables/marks/TableBrv_Bulletin.h"
#include "tables/marks/TableBrv_MaquetteReleve.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/messaging/TableBrv_Signature.h"
#include "tables/orientation/TableBrv_ModeleOrientation.h"
#include "tables/orientation/TableBrv_Nature.h"
#include "tables/orientation/TableBrv_SecteurDActivite.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_AutorisationPersonnel.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/people/TableBrv_FonctionProf.h"
#include "tables/people/TableBrv_Grade.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Personnel.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_Responsable.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/references/TableBrv_Mention.h"
#include "tables/references/TableBrv_PoleDisciplinaire.h"
#include "tables/references/TableBrv_ExamenScolaire.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/references/TableBrv_RegimeEleve.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "tables/schoollife/TableBrv_SequenceAbsence.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ClassePrev.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_EtiquetteCours.h"
#include "tables/timetable/TableBrv_Filiere.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_LibelleCours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Modalite.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/timetable/TableBrv_PartieDeClasse.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationAssouplissementMatiereRessource.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"
#include "tables/web/TableBrv_InternetCategorie.h"

#include <memory>

// Every reserved and predefined row of the base, found or made (nothing made when only
// looking); then the forbidden values that name them, unless only looking.
inline void InitialiserArticlesEssai(TBaseXiTlx& B, bool ARechercheSeule = false) {
    B.XiEntete()->TrouverOuCreerEntetePrincipal(ARechercheSeule);
    B.XiMaquetteReleve()->TrouverOuCreerMaquetteStandard(ARechercheSeule);
    B.XiBulletin()->TrouverOuCreerBulletinStandard(ARechercheSeule);
    B.XiPeriodeNotation()->TrouverOuCreerPeriodesPredefinies(ARechercheSeule);
    B.XiSite()->TrouverOuCreerSitePrincipal(ARechercheSeule);
    B.XiSalle()->TrouverOuCreerSalleVide(ARechercheSeule);
    B.XiMatiere()->TrouverOuCreerMatiereVide(ARechercheSeule);
    B.XiContrat()->TrouverOuCreerContratParDefaut(ARechercheSeule);
    B.XiAutorisationProfesseur()->TrouverOuCreerPredefinis(ARechercheSeule);
    B.XiStatut()->TrouverOuCreerPredefinis(ARechercheSeule);
    B.XiGrade()->TrouverOuCreerPredefinis(ARechercheSeule);
    B.XiFonctionProf()->TrouverOuCreerPredefinies(ARechercheSeule);
    B.XiProfesseur()->TrouverOuCreerProfesseursReserves(ARechercheSeule, true);
    B.XiGenreEtablissement()->TrouverOuCreerPredefinis(ARechercheSeule);
    B.XiZone()->TrouverOuCreerPredefinies(ARechercheSeule);
    B.XiEtablissementBase()->TrouverOuCreerEtablissementPrincipal(ARechercheSeule);
    B.XiNiveau()->TrouverOuCreerNiveauxPredefinis(ARechercheSeule);
    B.XiClassePrev()->TrouverOuCreerClassePrevVide(ARechercheSeule);
    B.XiExamenScolaire()->TrouverOuCreerExamensPredefinis(ARechercheSeule);
    B.XiRegimeEleve()->CreerRegimesInitiaux(ARechercheSeule);
    B.XiRegimeSortie()->TrouverOuCreerRegimeSortieParDefaut(ARechercheSeule);
    B.XiFiliere()->TrouverOuCreerFilieresPredefinies(ARechercheSeule);
    B.XiClasse()->TrouverOuCreerClasseVide(ARechercheSeule);
    B.XiPartieDeClasse()->TrouverOuCreerPartieVide(ARechercheSeule);
    B.XiLibelleCours()->TrouverOuCreerPredefinis(ARechercheSeule);
    B.XiModalite()->TrouverOuCreerPredefinies(ARechercheSeule);
    B.XiPonderation()->TrouverOuCreerPonderationsInitiales(ARechercheSeule);
    B.XiEtiquetteCours()->TrouverOuCreerEtiquettesPredefinies(ARechercheSeule, true);
    B.XiAlternance()->TrouverOuCreerAlternancesInitiales(uint32_t(B.ParametresAnnee()->NombreSemaines()),
                                                         ARechercheSeule);
    B.XiGroupe()->TrouverOuCreerGroupeVide(ARechercheSeule);
    B.XiMotifAbsenceRessource()->TrouverOuCreerMotifsStandards(ARechercheSeule);
    B.XiAutorisationPersonnel()->TrouverOuCreerProfilParDefaut(ARechercheSeule);
    B.XiFonctionPersonnel()->TrouverOuCreerPredefinies(ARechercheSeule);
    B.XiPersonnel()->TrouverOuCreerPersonnelsExemples(ARechercheSeule);
    B.XiMention()->TrouverOuCreerMentionsPredefinies(ARechercheSeule);
    B.XiPoleDisciplinaire()->TrouverOuCreerPolesPredefinis(ARechercheSeule);
    B.XiRelationAssouplissementMatiereRessource()->TrouverOuCreerRelationVide(ARechercheSeule);
    B.XiCategorieCahierDeTexte()->TrouverOuCreerCategoriesPredefinies(ARechercheSeule);
    B.XiNiveauDAcquisition()->TrouverOuCreerNiveauxPredefinis(ARechercheSeule);
    B.XiAvisChefDEtablissement()->TrouverOuCreerAvisPredefinis(ARechercheSeule);
    B.XiModeleOrientation()->TrouverOuCreerModelesPredefinis(ARechercheSeule);
    B.XiNature()->TrouverOuCreerNaturesPredefinies(ARechercheSeule);
    B.XiSecteurDActivite()->TrouverOuCreerSecteursPredefinis(ARechercheSeule);
    B.XiSequenceAbsence()->TrouverOuCreerSequencesPredefinies(ARechercheSeule);
    B.XiTypeDeStage()->TrouverOuCreerTypesPredefinis(ARechercheSeule);
    B.XiInternetCategorie()->TrouverOuCreerCategoriesPredefinies(ARechercheSeule);
    B.XiModeleTravailAFaire()->TrouverOuCreerModelesPredefinis(ARechercheSeule);
    B.XiSignature()->CreerSignaturesInitiales(false, ARechercheSeule);
    if (!ARechercheSeule) B.DeclarerValeursInterditesTables();
}

inline std::unique_ptr<TBaseXiTlx> BaseInitialiseeEssai() {
    std::unique_ptr<TBaseXiTlx> base = TBaseXi::Creer<TBaseXiTlx>(0);
    InitialiserArticlesEssai(*base);
    return base;
}

// What the fixtures of the schema's tests start from: an initialised base and the people most
// rows name, each person with logins of its own (numbered after the fixture's prefix).
class TSchemaEssai {
public:
    explicit TSchemaEssai(String APrefixeLogins)
        : FBase(BaseInitialiseeEssai()), B(FBase.get()), FPrefixeLogins(std::move(APrefixeLogins)) {}

    uint32_t Login(TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre) {
        TypeAuthentifiant login = B->XiAuthentifiant()->InitialiserAuthentifiant(AConnexion, AGenre);
        login.Login.DeChaine(Format(u"%s%d", FPrefixeLogins, int32_t(++FLogins)));
        return B->XiAuthentifiant()->CreerArticle(login);
    }
    uint32_t Eleve(const String& ANom) {
        TypeEleve e;
        B->XiEleve()->InitialiserArticle(&e);
        e.Nom = ANom;
        e.NumeroAuthentifiant = Login(GConnex_Eleves, GAut_Brivel);
        e.NumeroAuthentifiantENT = Login(GConnex_Eleves, GAut_ENT);
        return B->XiEleve()->CreerArticle(e);
    }
    uint32_t Responsable(const String& ANom) {
        TypeResponsable r;
        B->XiResponsable()->InitialiserArticle(&r);
        r.Nom = ANom;
        r.NumeroAuthentifiant = Login(GConnex_Resp, GAut_Brivel);
        r.NumeroAuthentifiantENT = Login(GConnex_Resp, GAut_ENT);
        return B->XiResponsable()->CreerArticle(r);
    }
    uint32_t Professeur(const String& ANom) {
        TypeProfesseur p;
        B->XiProfesseur()->InitialiserArticle(&p);
        p.Nom = ANom;
        TypeContraintesProfesseur contraintes;
        B->XiContraintesProfesseur()->InitialiserArticle(&contraintes);
        p.NumeroContraintes = B->XiContraintesProfesseur()->CreerArticle(contraintes);
        p.NumeroAuthentifiant = Login(GConnex_PersonnelProfs, GAut_Brivel);
        p.NumeroAuthentifiantENT = Login(GConnex_PersonnelProfs, GAut_ENT);
        p.NumeroAuthentifiantKelvora = Login(GConnex_PersonnelProfs, GAut_Kelvora);
        return B->XiProfesseur()->CreerArticle(p);
    }
    // The first staff member of the base (one of its examples).
    uint32_t Personnel() {
        auto p = B->XiPersonnel()->GetEnumerator();
        return p.Suivant() ? p.Numero() : 0;
    }
    uint32_t Classe(const String& ANom) {
        TypeClasse c;
        B->XiClasse()->InitialiserArticle(&c);
        c.Nom = ANom;
        TypeContraintesClasse contraintes;
        B->XiContraintesClasse()->InitialiserArticle(&contraintes);
        c.NumeroContraintes = B->XiContraintesClasse()->CreerArticle(contraintes);
        return B->XiClasse()->CreerArticle(c);
    }

    std::unique_ptr<TBaseXiTlx> FBase;
    TBaseXiTlx* B = nullptr;

private:
    String FPrefixeLogins;
    int32_t FLogins = 0;
};
