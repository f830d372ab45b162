// What the records of the exchange do to the base once read: the establishment, the school year,
// the nomenclatures, the individuals, the structure and the services, each through the base's
// services (a refused call is a failed transfer, never an exception out of here).

#include "declarations/calendar/ServicesCalendrier.h"
#include "declarations/mirrors/ServiceRelationMatiereMEFGEP.h"
#include "declarations/mirrors/ServiceRelationProfesseurProfesseurGEP.h"
#include "declarations/mirrors/ServicesGEP.h"
#include "declarations/mirrors/ServicesServicesGEP.h"
#include "declarations/references/ServicesReferences.h"
#include "declarations/staff/ServicesLiensProfesseurs.h"
#include "declarations/staff/ServicesPersonnesEtablissement.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "data/valuetypes/OutilDuree.h"
#include "exchange/echangenational/base/OperationsBaseSTS.h"
#include "exchange/echangenational/base/OutilsBaseSTS.h"
#include "exchange/nationalbuild/ServiceExigeGEP.h"
#include "exchange/nationalbuild/TablesTemporairesProf.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/rtl/Format.h"
#include "queries/etablissement/RequetesEtablissement.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/conversion/ConvertisseurVilleDepartement.h"
#include "tables/common/ServicesBase.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_DisciplineGEP.h"
#include "tables/mirrors/TableBrv_DivisionGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"
#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MEFStat4GEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"
#include "tables/mirrors/TableBrv_ModaliteGEP.h"
#include "tables/mirrors/TableBrv_ProfesseurGEP.h"
#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"
#include "tables/mirrors/TableBrv_RelationGroupeDivisionGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "tables/mirrors/TableBrv_ServiceGEP.h"
#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "tables/people/TableBrv_FonctionProf.h"
#include "tables/people/TableBrv_Grade.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/people/TableBrv_RelationProfesseurProfesseurGEP.h"
#include "tables/people/TableBrv_RelationProfMatiere.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Contrat.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/remaining/TableBrv_AHE.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_Groupe.h"
#include "tables/timetable/TableBrv_Ponderation.h"

#include <cmath>
#include <cstring>
#include <set>

namespace echange_national::base_sts {

namespace {

uint32_t HeuresEnDemiPlaces(TBaseXiBrv* ABase, double AHeures) {
    return 2 * HeuresEnPlaces(ABase, AHeures);
}

uint32_t EnDemiPlaces(TBaseXiBrv* ABase, TypeDuree AHeure) {
    return 2 * DureeEnPlaces(ABase, AHeure);
}

template <class Table>
bool Existe(Table* ATable, uint32_t ANumero) {
    return ATable && ANumero != 0 && ATable->Existe(ANumero);
}

} // namespace

// --- Establishment

uint32_t EtablissementPrincipal(TBaseXiBrv* ABase) {
    return ABase->XiEtablissementBase()->NumeroEtablissementPrincipal();
}

uint32_t NombreEtablissementsBase(TBaseXiBrv* ABase) {
    return ABase->XiEtablissementBase()->NombreArticles();
}

bool EtablissementPrincipalSansRNE(TBaseXiBrv* ABase) {
    return ABase->RequetesEtablissementBase()->RNEPrincipalVide();
}

bool EtablissementATraiter(TBaseXiBrv* ABase, const String& ACodeUAI, TypeTraitementGEP ATypeTraitement,
                           String& AMessage, uint32_t AEtablissementCourant, uint32_t& ANumero, const String& ANom) {
    AMessage.clear();
    ANumero = 0;
    TRequetesEtablissementBase* requetes = ABase->RequetesEtablissementBase();
    switch (ATypeTraitement) {
    case TG_ConstruireBase:
        ANumero = EtablissementPrincipal(ABase);
        if (ANumero == 0) AMessage = u"Impossible d'accéder à l'établissement principal";
        return ANumero != 0;
    case TG_ImporterBaseGEPSupplementaire: {
        if (requetes->EtablissementBaseDeRNE(ACodeUAI) != 0) {
            AMessage = Format(u"L'établissement avec le numéro UAI (RNE) %s est déjà présent dans la base TLX.", ACodeUAI);
            return false;
        }
        ComPtr<IServiceEtablissementBase> service = ServiceExigeGEP<IServiceEtablissementBase>(ABase);
        const String nom = ANom.empty() ? ACodeUAI : ANom;
        return Appel([&] { service->Creer(Et_Secondaire, nom, ACodeUAI, ANumero); }) && ANumero != 0;
    }
    case TG_EtablirCorrespondances:
    case TG_ImporterVSEnseignants:
    case TG_ImporterFichier_STS_Tlx: {
        // The establishment of that number, else the one the caller is processing, provided it
        // has no number of its own yet: a document of another school would bring its teachers
        // and services into this base.
        ANumero = requetes->EtablissementBaseDeRNE(ACodeUAI);
        if (ANumero != 0) return true;
        const uint32_t courant = AEtablissementCourant != 0 ? AEtablissementCourant : EtablissementPrincipal(ABase);
        TypeEtablissement etablissement;
        if (courant != 0 && requetes->LireEtablissement(courant, etablissement) &&
            !Trim(etablissement.NumeroRNE).empty() && !SameText(Trim(etablissement.NumeroRNE), Trim(ACodeUAI))) {
            AMessage = u"Le numéro UAI (RNE) des données à importer ne correspond à aucun établissement de la base.";
            return false;
        }
        ANumero = courant;
        return ANumero != 0;
    }
    default:
        AMessage = u"Traitement inconnu";
        return false;
    }
}

void NommerEtablissement(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String& ANom, uint32_t AGenre) {
    const uint32_t etablissement = ABase->RequetesEtablissementBase()->NumeroEtablissementDeBase(AEtablissementBase);
    if (etablissement == 0) return;
    ComPtr<IServiceEtablissement> service = ServiceExigeGEP<IServiceEtablissement>(ABase);
    if (!ANom.empty()) Appel([&] { service->ModifierNom(etablissement, ANom); });
    if (AGenre != 0) Appel([&] { service->ModifierGenreEtablissement(etablissement, AGenre); });
}

void MarquerOriginesConstruction(TBaseXiBrv* ABase) {
    std::vector<uint32_t> tous;
    for (auto p = ABase->XiEtablissementBase()->GetEnumerator(); p.Suivant();) tous.push_back(p.Numero());
    ComPtr<IServiceEtablissementBase> service = ServiceExigeGEP<IServiceEtablissementBase>(ABase);
    if (!tous.empty()) Appel([&] { service->ModifierOrigineConstructionTableau(tous, OC_STSWEB, OOT_ContinuerSiErreur); });
}

bool TransfererUAJ(TBaseXiBrv* ABase, TypeTraitementGEP ATypeTraitement, uint32_t AEtablissementBase,
                   TDateTime ADateFichier, const TDonneesUAJ& AUAJ) {
    TXiEtablissementBase* bases = ABase->XiEtablissementBase();
    if (!Existe(bases, AEtablissementBase)) return true;
    TypeEtablissementBase etablissementBase = bases->GetArticleExistant(AEtablissementBase)->Contenu();
    TypeEtablissement etablissement;
    if (!ABase->RequetesEtablissementBase()->LireEtablissement(AEtablissementBase, etablissement)) return true;
    const uint32_t numeroEtablissement = etablissementBase.NumeroEtablissement;
    TypeCoordonneesEtablissement coordonnees;
    ABase->RequetesEtablissementBase()->CoordonneesEtablissementBase(AEtablissementBase, coordonnees);
    if (ATypeTraitement == TG_ConstruireBase) etablissement.NumeroRNE = AUAJ.Code;
    // Re-establishing the correspondences with another establishment's document keeps the
    // establishment's identity as it is.
    const bool identite =
        ATypeTraitement < TG_EtablirCorrespondances || UpperCase(AUAJ.Code) == UpperCase(etablissement.NumeroRNE);
    // A further establishment whose document carries no number was named by the administrator
    // before the import (or after the document, headless): that name stays.
    const bool nomSaisi = ATypeTraitement == TG_ImporterBaseGEPSupplementaire && Trim(AUAJ.Code).empty();
    if (identite) {
        if (!nomSaisi) etablissement.Nom = Trim(AUAJ.DenomPrinc + u" " + AUAJ.DenomCompl);
        coordonnees.Adresse1 = AUAJ.Adresse;
        coordonnees.CodePostal = AUAJ.CodePostal;
        uint32_t ville = 0, departement = 0;
        TConvertisseurVilleDepartement(ABase).ConvertirDepuisLibelles(String(), AUAJ.Commune, ville, departement);
        if (ville != 0) coordonnees.NumeroVille = ville;
        coordonnees.TelSecretariat = AUAJ.Telephone;
        etablissement.Statut = SameText(AUAJ.Statut, u"prive") ? SE_Prive : SE_Public;
    }
    ComPtr<IServiceEtablissementBase> servicesBase = ServiceExigeGEP<IServiceEtablissementBase>(ABase);
    ComPtr<IServiceEtablissement> services = ServiceExigeGEP<IServiceEtablissement>(ABase);
    const bool ok =
        (!identite ||
         (Appel([&] { servicesBase->ModifierDateFichiersSconet(AEtablissementBase, ADateFichier); }) &&
          Appel([&] { servicesBase->ModifierOrigineConstruction(AEtablissementBase, OC_STSWEB); }))) &&
        Appel([&] { servicesBase->ModifierSensible(AEtablissementBase, AUAJ.EtablissementSensible); }) &&
        Appel([&] { servicesBase->ModifierNumeroRNESconet(AEtablissementBase, AUAJ.Code); }) &&
        Appel([&] { services->ModifierSurModele(numeroEtablissement, etablissement); }) &&
        (!identite || Appel([&] { services->ModifierCoordonnees(numeroEtablissement, coordonnees); }));
    // The base may now come from the national system rather than the older files: the names the
    // windows show follow.
    if (ok) RafraichirNomsLogicielsAdministratifs();
    return ok;
}

void TransfererAcademie(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String& ALibelle) {
    const uint32_t etablissement = ABase->RequetesEtablissementBase()->NumeroEtablissementDeBase(AEtablissementBase);
    if (etablissement == 0) return;
    ComPtr<IServiceEtablissement> service = ServiceExigeGEP<IServiceEtablissement>(ABase);
    Appel([&] { service->ModifierAcademie(etablissement, ALibelle); });
}

void TransfererAnneeScolaire(TBaseXiBrv* ABase, TypeTraitementGEP ATypeTraitement, uint32_t AEtablissementBase,
                             uint32_t AAnnee, TDateTime ADateDebut) {
    if (ATypeTraitement == TG_ConstruireBase && ADateDebut.Valeur > 0) {
        const TParametresAnnee* annee = ABase->ParametresAnnee();
        const double premier = annee->PremiereDate().Valeur;
        // A base whose year still has its initial dates takes the document's.
        if (premier == Date().Valeur && annee->DerniereDate().Valeur == premier + 363) {
            // The last day: the grid's week of the first day (its Monday) plus 363 days.
            const double lundi = ADateDebut.Valeur - double((DayOfWeek(ADateDebut) + 5) % 7);
            if (ComPtr<IServiceParametresAnnee> s = ServiceDeListe<IServiceParametresAnnee>(ABase->ListeServices()))
                Appel([&] { s->ModifierPremiereEtDerniereDate(ADateDebut, TDateTime(lundi + 363), false); });
        }
    }
    if (ATypeTraitement >= TG_ConstruireBase && ATypeTraitement <= TG_EtablirCorrespondances && AAnnee != 4294967295u)
        if (ComPtr<IServiceEtablissementBase> s = ServiceDeListe<IServiceEtablissementBase>(ABase->ListeServices()))
            Appel([&] { s->ModifierAnneeScolaireSconet(AEtablissementBase, int32_t(AAnnee)); });
}

uint32_t TransfererTypeAHE(TBaseXiBrv* ABase, const String& ACode, const String& ALibelleCourt,
                           const String& ALibelleLong) {
    ComPtr<IServiceAHE> service = ServiceExigeGEP<IServiceAHE>(ABase);
    TypeAHE modele{};
    ABase->XiAHE()->RemplirArticleDefaut(modele);
    modele.Code = ACode;
    modele.Libelle = ALibelleCourt;
    modele.LibelleLong = ALibelleLong;
    modele.Genre = Etablissement;
    modele.DepuisGEP = true;
    uint32_t numero = 0;
    if (Appel([&] { service->CreerSurModele(modele, numero); }) && numero != 0) return numero;
    numero = ABase->XiAHE()->ChercherAHE(ACode, ALibelleCourt);
    if (numero == 0) return 0;
    const TypeAHE existant = ABase->XiAHE()->GetArticleExistant(numero)->Contenu();
    if (!existant.DepuisGEP) Appel([&] { service->ModifierDepuisGEP(numero, true); });
    if (existant.Genre != Etablissement) Appel([&] { service->ModifierGenre(numero, Etablissement); });
    return numero;
}

uint32_t TransfererCivilite(TBaseXiBrv* ABase, const String& ALibelleCourt) {
    TXiCivilite* civilites = ABase->XiCivilite();
    const TypeOrigineCreationCivilite genre = TXiCivilite::OrigineCreationDepuisTexte(Trim(ALibelleCourt));
    uint32_t numero = 0;
    if (genre != OCC_Utilisateur)
        for (auto p = civilites->GetEnumerator(); p.Suivant();)
            if (p.Article().OrigineCreation == genre) {
                numero = p.Numero();
                break;
            }
    return numero != 0 ? numero : civilites->ChercherParNom(ALibelleCourt);
}

uint32_t TransfererMEFStat4(TBaseXiBrv* ABase, const String& ACode, bool AIndemnitePP) {
    ComPtr<IServiceMEFStat4GEP> service = ServiceExigeGEP<IServiceMEFStat4GEP>(ABase);
    TypeMEFStat4GEP modele{};
    ABase->XiMEFStat4GEP()->RemplirArticleDefaut(modele);
    modele.Code = ACode;
    modele.IndemnitePP = AIndemnitePP;
    uint32_t numero = 0;
    if (Appel([&] { service->CreerSurModele(modele, numero); }) && numero != 0) return numero;
    numero = ABase->XiMEFStat4GEP()->ChercherParCode(ACode);
    if (numero != 0) Appel([&] { service->ModifierIndemnitePP(numero, AIndemnitePP); });
    return numero;
}

uint32_t TransfererModalite(TBaseXiBrv* ABase, const String& ACode, bool ACoEnseignement) {
    ComPtr<IServiceModaliteGEP> service = ServiceExigeGEP<IServiceModaliteGEP>(ABase);
    TypeModaliteGEP modele{};
    ABase->XiModaliteGEP()->RemplirArticleDefaut(modele);
    modele.Code = ACode;
    modele.CoEns = ACoEnseignement;
    uint32_t numero = 0;
    if (Appel([&] { service->CreerSurModele(modele, numero); }) && numero != 0) return numero;
    numero = ABase->XiModaliteGEP()->ChercherParCode(ACode);
    if (numero != 0) Appel([&] { service->ModifierCoEns(numero, ACoEnseignement); });
    return numero;
}

void TransfererTauxPonderation(TBaseXiBrv* ABase, double ATaux) {
    ComPtr<IServicePonderation> service = ServiceExigeGEP<IServicePonderation>(ABase);
    for (auto p = ABase->XiPonderation()->GetEnumerator(); p.Suivant();)
        if (p.Article().Numerateur == ATaux && p.Article().Denominateur == 1) {
            const uint32_t numero = p.Numero();
            Appel([&] { service->ModifierDepuisSTSWEB(numero, true); });
            return;
        }
    uint32_t numero = 0;
    Appel([&] { service->Creer(ATaux, 1, true, numero); });
}

uint32_t TransfererContrat(TBaseXiBrv* ABase, const String& ACode, const String& ACodeGestion,
                           const String& ALibelleCourt, const String& ALibelleLong) {
    uint32_t numero = ABase->XiContrat()->ChercherParCode(ACode);
    if (numero != 0) return numero;
    ComPtr<IServiceContrat> service = ServiceExigeGEP<IServiceContrat>(ABase);
    TypeContrat modele{};
    ABase->XiContrat()->RemplirArticleDefaut(modele);
    modele.Code = ACode;
    modele.CodeGestion = ACodeGestion;
    modele.LabelCourt = ALibelleCourt;
    modele.LabelLong = ALibelleLong;
    return Appel([&] { service->CreerSurModele(modele, numero); }) ? numero : 0;
}

uint32_t TransfererMatiere(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String& ACode,
                           const String& ACodeGestion, const String& ALibelleCourt, const String& ALibelleLong) {
    ComPtr<IServiceMatiereGEP> service = ServiceExigeGEP<IServiceMatiereGEP>(ABase);
    TypeMatiereGEP modele{};
    ABase->XiMatiereGEP()->RemplirArticleDefaut(modele);
    modele.Matricule = ACode;
    modele.Code = Trim(ACodeGestion);
    modele.Libelle = Trim(ALibelleCourt);
    modele.LibelleLong = ALibelleLong;
    modele.NumeroEtablissementBase = AEtablissementBase;
    uint32_t numero = 0;
    return Appel([&] { service->CreerSurModele(modele, numero); }) ? numero : 0;
}

uint32_t TransfererMEF(TBaseXiBrv* ABase, const String& ACode, const String& AFormation, const String& ASpecialite,
                       const String& ALibelleEdition, const String& ALibelleLong, const String& ACodeMEFStat4) {
    uint32_t numero = ABase->XiMEFGEP()->ChercherParCodes(AFormation, ASpecialite);
    if (numero != 0) return numero;
    ComPtr<IServiceMEFGEP> service = ServiceExigeGEP<IServiceMEFGEP>(ABase);
    TypeMEFGEP modele{};
    ABase->XiMEFGEP()->RemplirArticleDefaut(modele);
    modele.Matricule = ACode;
    modele.Code = AFormation;
    modele.Code2 = ASpecialite;
    modele.Libelle = ALibelleEdition;
    modele.LibelleLong = ALibelleLong;
    if (!ACodeMEFStat4.empty()) modele.NumeroMEFStat4 = ABase->XiMEFStat4GEP()->ChercherParCode(ACodeMEFStat4);
    return Appel([&] { service->CreerSurModele(modele, numero); }) ? numero : 0;
}

uint32_t TransfererProgramme(TBaseXiBrv* ABase, uint32_t AMatiereGEP, uint32_t AMEFGEP, double AHoraire) {
    ComPtr<IServiceRelationMatiereMEFGEP> service = ServiceExigeGEP<IServiceRelationMatiereMEFGEP>(ABase);
    TypeRelationMatiereMEFGEP modele{};
    ABase->XiRelationMatiereMEFGEP()->RemplirArticleDefaut(modele);
    modele.NumeroMatiereGEP = AMatiereGEP;
    modele.NumeroMEFGEP = AMEFGEP;
    modele.DureeService = HeuresEnDemiPlaces(ABase, AHoraire);
    uint32_t numero = 0;
    if (Appel([&] { service->CreerSurModele(modele, numero); }) && numero != 0) return numero;
    return ABase->XiRelationMatiereMEFGEP()->RelationPourMatiereMEFEtModalite(AMatiereGEP, AMEFGEP,
                                                                            modele.ModaliteDElection);
}

uint32_t TransfererFonction(TBaseXiBrv* ABase, const String& ACode) {
    uint32_t numero = ABase->XiFonctionProf()->ChercherParLibelle(ACode);
    if (numero != 0) return numero;
    ComPtr<IServiceFonctionProf> service = ServiceExigeGEP<IServiceFonctionProf>(ABase);
    return Appel([&] { service->Creer(OCFP_Utilisateur, ACode, numero); }) ? numero : 0;
}

uint32_t TransfererGrade(TBaseXiBrv* ABase, const String& ACode, uint32_t ANumeroEnregistrement) {
    if (TXiGradeProfTemp* grades = XiGradeProfTemp()) {
        TypeGradeProfTemp g{ACode, ANumeroEnregistrement};
        grades->CreerArticle(g);
    }
    uint32_t numero = ABase->XiGrade()->ChercherParLibelle(ACode);
    if (numero != 0) return numero;
    ComPtr<IServiceGrade> service = ServiceExigeGEP<IServiceGrade>(ABase);
    return Appel([&] { service->Creer(ACode, numero); }) ? numero : 0;
}

String LibelleFonction(TBaseXiBrv* ABase, uint32_t AFonction) {
    return Existe(ABase->XiFonctionProf(), AFonction)
               ? ABase->XiFonctionProf()->GetArticleExistant(AFonction)->Contenu().Libelle
               : String();
}

// --- Individuals

namespace {

uint32_t NombreHomonymesGEP(TBaseXiBrv* ABase, uint32_t AEtablissement, const String& ANom, const String& APrenom,
                            bool AAvecPrenom) {
    uint32_t n = 0;
    for (const uint32_t p : ABase->XiProfesseurGEP()->NumerosParEtablissement(AEtablissement)) {
        const TypeProfesseurGEP& g = ABase->XiProfesseurGEP()->GetArticleExistant(p)->Contenu();
        if (g.Nom == ANom && (!AAvecPrenom || g.Prenom == APrenom)) ++n;
    }
    return n;
}

// The teacher made through the service's complete creation; 0 when refused.
uint32_t CreerProfesseur(IServiceProfesseur& AService, const TypeProfesseur& P) {
    uint32_t n = 0;
    TypeTableauTentativeConnexionCompte tentatives{};
    std::memcpy(tentatives.data(), P.TentativeConnexionCompteAvecEchec, sizeof P.TentativeConnexionCompteAvecEchec);
    AService.CreerAvecInfosCompletAvecAuthEtContraintesDef(
        P.Nom, P.Prenom, P.AbreviationNom, P.Infos, P.NombreDOccurences, P.NumeroCivilite, P.NumeroDiscipline,
        P.NumeroIndividu, P.NumeroStatut, P.QuotiteAnnuelle, P.QuotiteService, P.QuotiteServiceRendu,
        P.MaxHeuresServices, P.RemplacantPotentiel, P.NombreHeuresP1, P.DemiJourneesAbsence, P.DateNaissance,
        P.NumeroVilleNaissance, P.Diplome, P.Commentaire, P.NumeroInsee, P.DateEntreeEchelon, P.NoteInspection,
        P.NumeroInspecteur, P.NumeroMatierePref, P.NumeroAutorisation, P.NumeroCoordonnees, P.NomJeuneFille,
        P.NumeroGrade, P.EchelonGrade, P.NumeroModaliteAffectation, P.NumeroModaliteService, P.NumeroFonctionProf,
        P.NumeroNatureSupport, P.NumeroDisciplineRecrut, P.Support, P.DateGrade, P.DateAffectation, P.DateInspection,
        P.NumeroGeneration, P.NUMEN, P.ParametresInternet, P.ConsultationCDTAutorisee, P.CodeProfesseur,
        P.DateDerniereTentativeAuthentification, tentatives, P.DestinataireInfosGenerales, P.DestinataireInfosParent,
        n);
    return n;
}

// A sex code: a decimal number of at most four digits; -1 otherwise.
int32_t ConvertirSexe(const String& ATexte) {
    if (ATexte.empty() || ATexte.size() > 4) return -1;
    int32_t v = 0;
    for (char16_t c : ATexte) {
        if (c < u'0' || c > u'9') return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

uint32_t CiviliteDeSexe(TBaseXiBrv* ABase, uint32_t ASexe) {
    if (ASexe == 0) return 0;
    const TypeOrigineCreationCivilite origine =
        ASexe == 1 ? OCC_Pre_Monsieur : ASexe == 2 ? OCC_Pre_Madame : OCC_Pre_Mademoiselle;
    for (auto p = ABase->XiCivilite()->GetEnumerator(); p.Suivant();)
        if (p.Article().OrigineCreation == origine) return p.Numero();
    return 0;
}

// The grade and function of the individual given to a teacher; true when a call was made.
bool GradeEtFonction(TBaseXiBrv* ABase, IServiceProfesseur& AService, uint32_t AProfesseur,
                     const TDonneesIndividu& AIndividu) {
    bool change = false;
    const TypeProfesseur& p = ABase->XiProfesseur()->GetArticleExistant(AProfesseur)->Contenu();
    const uint32_t gradeActuel = p.NumeroGrade, fonctionActuelle = p.NumeroFonctionProf;
    if (!AIndividu.CodeGrade.empty()) {
        const uint32_t grade = TransfererGrade(ABase, AIndividu.CodeGrade, 0);
        if (grade != 0 && grade != gradeActuel) change |= Appel([&] { AService.ModifierGrade(AProfesseur, grade); });
    }
    if (AIndividu.FonctionBase != 0 && AIndividu.FonctionBase != fonctionActuelle)
        change |= Appel([&] { AService.ModifierFonctionProf(AProfesseur, AIndividu.FonctionBase); });
    return change;
}

} // namespace

uint32_t TransfererIndividu(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const TDonneesIndividu& AIndividu) {
    ComPtr<IServiceProfesseurGEP> service = ServiceExigeGEP<IServiceProfesseurGEP>(ABase);
    TypeProfesseurGEP modele{};
    ABase->XiProfesseurGEP()->RemplirArticleDefaut(modele);
    modele.NumeroIndividu = AIndividu.Id;
    modele.NumeroEtablissementBase = AEtablissementBase;
    modele.Nom = Trim(AIndividu.NomUsage);
    modele.Prenom = Trim(AIndividu.Prenom);
    const int32_t sexe = ConvertirSexe(AIndividu.Sexe);
    if (sexe >= 0) modele.Sexe = uint32_t(sexe);
    modele.TypeRessourceProf = AIndividu.Local ? RP_Local : RP_Epp;
    if (AIndividu.FonctionBase != 0) modele.Fonction = LibelleFonction(ABase, AIndividu.FonctionBase);
    uint32_t numero = 0;
    if (!Appel([&] { service->CreerSurModele(modele, numero); }) || numero == 0) return 0;
    if (TXiInfosProfTemp* infos = XiInfosProfTemp()) {
        TypeInfosProfTemp info{};
        info.NumeroProfGEP = numero;
        if (AIndividu.NomPatronimique != AIndividu.NomUsage) info.NomJeuneFille = AIndividu.NomPatronimique;
        info.DateNaissance = AIndividu.DateNaissance.Valeur;
        info.CodeGrade = AIndividu.Grade;
        info.Apport = ABase->ParametresRessources() ? ABase->ParametresRessources()->GetQuotiteProfesseurParDefaut()
                                                    : TypeDuree();
        info.NumeroFonction = AIndividu.FonctionBase;
        infos->CreerArticle(info);
    }
    return numero;
}

uint32_t ProfesseurDeIndividu(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String& AId) {
    const uint32_t miroir = ABase->XiProfesseurGEP()->ChercherParEtablissementEtNumeroIndividu(AEtablissementBase, AId);
    return miroir == 0 ? 0 : ProfesseurLie(ABase, miroir);
}

void MettreAJourProfesseur(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const TDonneesIndividu& AIndividu,
                           uint8_t AMode, uint32_t& AProfesseur, bool& AChange, bool& ACree) {
    AProfesseur = 0;
    AChange = ACree = false;
    if (AMode == 0) return;
    TransfererIndividu(ABase, AEtablissementBase, AIndividu);
    TXiProfesseurGEP* miroirs = ABase->XiProfesseurGEP();
    const uint32_t miroir = miroirs->ChercherParEtablissementEtNumeroIndividu(AEtablissementBase, AIndividu.Id);
    if (miroir == 0) return;
    const TypeProfesseurGEP m = miroirs->GetArticleExistant(miroir)->Contenu();
    TXiProfesseur* professeurs = ABase->XiProfesseur();
    // The teacher linked to the mirror; else the only one of that name and first name (a namesake
    // of the mirror's makes it ambiguous); else the only one of that name without first name.
    uint32_t trouve = ProfesseurLie(ABase, miroir);
    if (trouve == 0 && NombreHomonymesGEP(ABase, AEtablissementBase, m.Nom, m.Prenom, true) == 1)
        trouve = professeurs->ChercherParNomEtPrenom(m.Nom, m.Prenom);
    if (trouve == 0 && NombreHomonymesGEP(ABase, AEtablissementBase, m.Nom, String(), false) == 1) {
        uint32_t seul = 0, n = 0;
        for (auto p = professeurs->GetEnumerator(); p.Suivant();)
            if (p.Article().Nom == AIndividu.NomUsage && p.Article().Prenom.empty()) {
                seul = p.Numero();
                ++n;
            }
        if (n == 1) trouve = seul;
    }
    // A teacher of that name and first name holding another individual number is someone else.
    if (trouve != 0) {
        const uint32_t homonyme = professeurs->ChercherParNomEtPrenom(AIndividu.NomUsage, AIndividu.Prenom);
        if (homonyme == trouve) {
            const String& individu = professeurs->GetArticleExistant(trouve)->Contenu().NumeroIndividu;
            if (!individu.empty() && individu != AIndividu.Id) trouve = 0;
        }
    }
    ComPtr<IServiceProfesseur> service = ServiceExigeGEP<IServiceProfesseur>(ABase);
    if (trouve != 0) {
        if (!(AMode & 1)) return;
        AProfesseur = trouve;
        const TypeProfesseur p = professeurs->GetArticleExistant(trouve)->Contenu();
        if (p.DateNaissance.Valeur != AIndividu.DateNaissance.Valeur)
            AChange |= Appel([&] { service->ModifierDateNaissance(trouve, AIndividu.DateNaissance); });
        if (UpperCase(p.Prenom) != UpperCase(AIndividu.Prenom))
            AChange |= Appel([&] { service->ModifierPrenom(trouve, AIndividu.Prenom); });
        AChange |= GradeEtFonction(ABase, *service, trouve, AIndividu);
        return;
    }
    if (!(AMode & 2)) return;
    // A new teacher: its name followed by 1, 2, 3... while that name and first name are taken,
    // cut so that name and suffix hold in 30 characters.
    constexpr size_t LongueurNom = 30;
    String nom = AIndividu.NomUsage;
    for (uint32_t suffixe = 1; professeurs->ChercherParNomEtPrenom(nom, AIndividu.Prenom) != 0; ++suffixe) {
        const String s = IntToStr(suffixe);
        nom = AIndividu.NomUsage;
        if (nom.size() + s.size() > LongueurNom) nom.resize(LongueurNom - s.size());
        nom += s;
    }
    TypeProfesseur modele;
    professeurs->RemplirArticleDefaut(modele);
    modele.Nom = nom;
    modele.Prenom = AIndividu.Prenom;
    modele.AbreviationNom = m.Abreviation;
    modele.NumeroIndividu = m.NumeroIndividu;
    modele.DateNaissance = AIndividu.DateNaissance;
    modele.NumeroCivilite = CiviliteDeSexe(ABase, m.Sexe);
    if (AIndividu.NomPatronimique != nom) modele.NomJeuneFille = AIndividu.NomPatronimique;
    uint32_t cree = 0;
    if (!Appel([&] { cree = CreerProfesseur(*service, modele); }) || cree == 0) return;
    AProfesseur = cree;
    ACree = true;
    ComPtr<IServiceRelationProfesseurProfesseurGEP> liens =
        ServiceExigeGEP<IServiceRelationProfesseurProfesseurGEP>(ABase);
    uint32_t lien = 0;
    Appel([&] { liens->Creer(cree, miroir, m.NumeroIndividu, lien); });
    professeurs->ModifierEstExtrait(cree, true);
    GradeEtFonction(ABase, *service, cree, AIndividu);
    if (ComPtr<IServiceRelationProfNiveau> niveaux = ServiceDeListe<IServiceRelationProfNiveau>(ABase->ListeServices()))
        Appel([&] { niveaux->CreerDefautDuProfesseur(cree); });
    LierServicesGEPAuProfesseur(ABase, cree);
}

void LierServicesGEPAuProfesseur(TBaseXiBrv* ABase, uint32_t AProfesseur) {
    ComPtr<IServiceRelationProfMatiere> service = ServiceDeListe<IServiceRelationProfMatiere>(ABase->ListeServices());
    if (!service) return;
    std::set<uint32_t> matieres;
    for (const uint32_t miroir : ABase->XiRelationProfesseurProfesseurGEP()->NumerosProfesseursGEPDeProfesseur(AProfesseur)) {
        std::vector<uint32_t> services;
        ABase->XiServiceGEP()->NumerosParProfesseur(miroir, services);
        for (const uint32_t s : services) {
            const uint32_t matiereGEP = ABase->XiServiceGEP()->GetArticleExistant(s)->Contenu().NumeroMatiere;
            if (matiereGEP == 0) continue;
            for (const uint32_t l : ABase->XiRelationMatiereMatiereGEP()->LiensDeMatiereImportee(matiereGEP))
                matieres.insert(ABase->XiRelationMatiereMatiereGEP()->GetArticleExistant(l)->Contenu().NumeroMatiere);
        }
    }
    for (const uint32_t matiere : matieres) {
        if (matiere == 0 || ABase->XiRelationProfMatiere()->RelationPourMatiereEtProf(AProfesseur, matiere) != 0) continue;
        uint32_t lien = 0;
        Appel([&] { service->Creer(AProfesseur, matiere, false, lien); });
    }
}

namespace {
uint32_t DisciplineGEP(TBaseXiBrv* ABase, const String& ACode, const String& ALibelle) {
    uint32_t numero = ABase->XiDisciplineGEP()->ChercherParNom(ACode);
    if (numero != 0) return numero;
    ComPtr<IServiceDisciplineGEP> service = ServiceExigeGEP<IServiceDisciplineGEP>(ABase);
    if (!Appel([&] { service->Creer(ACode, numero); }) || numero == 0) return 0;
    Appel([&] { service->ModifierLibelle(numero, ALibelle); });
    return numero;
}

bool HeuresRenseignees(TypeDuree AHeures) {
    return !(AHeures == TypeDuree(-1)) && !(AHeures == TypeDuree());
}
} // namespace

void TransfererDisciplineProfesseur(TBaseXiBrv* ABase, uint32_t AProfesseurGEP, const String& ACodeDiscipline,
                                    const String& ALibelle, TypeDuree AHeures) {
    DisciplineGEP(ABase, ACodeDiscipline, ALibelle);
    if (!HeuresRenseignees(AHeures) || AProfesseurGEP == 0) return;
    TXiInfosProfTemp* infos = XiInfosProfTemp();
    if (!infos) return;
    TypeInfosProfTemp cle{};
    cle.NumeroProfGEP = AProfesseurGEP;
    const uint32_t ligne = ChercherInfosProf(cle);
    if (ligne == 0) return;
    cle.Apport = AHeures;
    cle.NomDisciplineGEP = ACodeDiscipline;
    infos->ModifierArticle(ligne, cle);
}

bool DisciplineDuProfesseur(TBaseXiBrv* ABase, uint32_t AProfesseur, const String& ACodeDiscipline,
                            const String& ALibelle, TypeDuree AHeures) {
    if (!HeuresRenseignees(AHeures)) return false;
    const uint32_t miroir = DisciplineGEP(ABase, ACodeDiscipline, ALibelle);
    ComPtr<IServiceDiscipline> disciplines = ServiceExigeGEP<IServiceDiscipline>(ABase);
    uint32_t discipline = 0;
    if (Appel([&] { disciplines->Creer(ACodeDiscipline, ALibelle, discipline); }) && discipline != 0) {
        if (miroir != 0) Appel([&] { disciplines->ModifierDisciplineGEP(discipline, miroir); });
    } else {
        discipline = ABase->XiDiscipline()->ChercherParNom(ACodeDiscipline);
    }
    if (discipline == 0 || !Existe(ABase->XiProfesseur(), AProfesseur)) return false;
    const TypeProfesseur p = ABase->XiProfesseur()->GetArticleExistant(AProfesseur)->Contenu();
    ComPtr<IServiceProfesseur> service = ServiceExigeGEP<IServiceProfesseur>(ABase);
    bool change = false;
    if (p.NumeroDiscipline == 0) change |= Appel([&] { service->ModifierDiscipline(AProfesseur, discipline); });
    if (p.NumeroDisciplineRecrut == 0)
        change |= Appel([&] { service->ModifierDisciplineRecrut(AProfesseur, discipline); });
    return change;
}

// --- Structure

uint32_t TransfererDivision(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String& ACode,
                            uint32_t AEffectif, uint32_t AContrat) {
    ComPtr<IServiceDivisionGEP> service = ServiceExigeGEP<IServiceDivisionGEP>(ABase);
    TypeDivisionGEP modele{};
    ABase->XiDivisionGEP()->RemplirArticleDefaut(modele);
    modele.Nom = ACode;
    modele.Effectif = AEffectif;
    modele.NumeroEtablissementBase = AEtablissementBase;
    if (AContrat != 0) modele.NumeroContrat = AContrat;
    uint32_t numero = 0;
    return Appel([&] { service->CreerSurModele(modele, numero); }) ? numero : 0;
}

uint32_t TransfererGroupe(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const String& ACode, uint32_t AEffectif,
                          uint32_t AContrat) {
    ComPtr<IServiceGroupeGEP> service = ServiceExigeGEP<IServiceGroupeGEP>(ABase);
    TypeGroupeGEP modele{};
    ABase->XiGroupeGEP()->RemplirArticleDefaut(modele);
    modele.Nom = ACode;
    modele.Effectif = AEffectif;
    modele.NumeroEtablissementBase = AEtablissementBase;
    if (AContrat != 0) modele.NumeroContrat = AContrat;
    uint32_t numero = 0;
    return Appel([&] { service->CreerSurModele(modele, numero); }) ? numero : 0;
}

bool TransfererDivisionAppartenance(TBaseXiBrv* ABase, uint32_t AEtablissementBase, uint32_t AGroupeGEP,
                                    uint32_t ADivisionGEP, const String& ACodeDivision, const String& ACodeGroupe,
                                    uint32_t AEffectif) {
    TXiDivisionGEP* divisions = ABase->XiDivisionGEP();
    if (!Existe(divisions, ADivisionGEP) || !Existe(ABase->XiGroupeGEP(), AGroupeGEP)) return false;
    TypeDivisionGEP partie = divisions->GetArticleExistant(ADivisionGEP)->Contenu();
    partie.Nom = Trim(Format(u"%s %s", ACodeDivision, ACodeGroupe));
    partie.Partie = true;
    partie.Effectif = AEffectif;
    uint32_t numero = divisions->ChercherParEtablissementPartieEtNom(AEtablissementBase, true, partie.Nom);
    ComPtr<IServiceDivisionGEP> service = ServiceExigeGEP<IServiceDivisionGEP>(ABase);
    if (numero == 0 && (!Appel([&] { service->CreerSurModele(partie, numero); }) || numero == 0)) return false;
    ComPtr<IServiceRelationGroupeDivisionGEP> liens = ServiceExigeGEP<IServiceRelationGroupeDivisionGEP>(ABase);
    TXiRelationGroupeDivisionGEP* relations = ABase->XiRelationGroupeDivisionGEP();
    const auto lier = [&](TypeGenreRelationRessourceGEP AGenre, uint32_t AGroupe, uint32_t ADivision) {
        for (const uint32_t r : relations->NumerosParGenreEtGroupe(AGroupe ? AGroupe : ADivision, AGenre))
            if (relations->GetArticleExistant(r)->Contenu().NumeroDivision == numero) return true;
        uint32_t cree = 0;
        return Appel([&] { liens->Creer(AGenre, AGroupe, ADivision, numero, cree); });
    };
    return lier(tgr_ClassePartie, 0, ADivisionGEP) && lier(tgr_GroupeComposante, AGroupeGEP, 0);
}

bool TransfererMEFAppartenance(TBaseXiBrv* ABase, uint32_t ADivisionGEP, uint32_t AMEFGEP, uint32_t AEffectif) {
    if (!Existe(ABase->XiMEFGEP(), AMEFGEP) || !Existe(ABase->XiDivisionGEP(), ADivisionGEP)) return false;
    ComPtr<IServiceRelationDivisionMEFGEP> liens = ServiceExigeGEP<IServiceRelationDivisionMEFGEP>(ABase);
    uint32_t lien = 0;
    if (!Appel([&] { liens->Creer(ADivisionGEP, AMEFGEP, lien); })) return false;
    ComPtr<IServiceMEFGEP> mef = ServiceExigeGEP<IServiceMEFGEP>(ABase);
    const uint32_t effectif = ABase->XiMEFGEP()->GetArticleExistant(AMEFGEP)->Contenu().Effectif + AEffectif;
    Appel([&] { mef->ModifierEffectif(AMEFGEP, effectif); });
    return true;
}

uint32_t ClasseDeNom(TBaseXiBrv* ABase, const String& ACode) {
    return ABase->XiClasse()->ChercherParNom(ACode);
}

uint32_t GroupeDeNom(TBaseXiBrv* ABase, const String& ACode, const String& ALibelleLong, uint32_t AEffectif) {
    TXiGroupe* groupes = ABase->XiGroupe();
    uint32_t numero = ACode.empty() ? 0 : groupes->ChercherParNomTlx(ACode);
    if (numero == 0 && !ALibelleLong.empty()) numero = groupes->ChercherParNomTlx(ALibelleLong);
    if (numero != 0 || ACode.empty()) return numero;
    ComPtr<IServiceGroupe> service = ServiceExigeGEP<IServiceGroupe>(ABase);
    TypeGroupe modele{};
    groupes->RemplirArticleDefaut(modele);
    modele.NomTlx = ACode;
    modele.NomVarenta = groupes->NomTlxLibre(ACode, 0);
    modele.CreeDansTlx = true;
    modele.Effectif = AEffectif;
    modele.CreeParRepartition = false;
    modele.NomGroupeGEP = ACode;
    return Appel([&] { service->CreerSurModele(modele, numero); }) ? numero : 0;
}

// --- Services

uint32_t TransfererService(TBaseXiBrv* ABase, uint32_t AEtablissementBase, const TDonneesService& AService,
                           const std::function<String()>& AMatricule,
                           const std::function<void(const String&)>& AAvertissement) {
    ComPtr<IServiceServiceGEP> service = ServiceExigeGEP<IServiceServiceGEP>(ABase);
    TypeServiceGEP modele{};
    ABase->XiServiceGEP()->RemplirArticleDefaut(modele);
    DefinirServiceGEPEstGroupe(modele, AService.EstGroupe);
    modele.NumeroMatiere = AService.MatiereGEP;
    modele.NumeroGroupe = AService.StructureGEP;
    modele.NumeroModalite = AService.ModaliteGEP;
    modele.DureeEnseignee = modele.DureeEnseignementGroupe = EnDemiPlaces(ABase, AService.Heure);
    modele.NumeroEtablissement = AEtablissementBase;
    uint32_t dernier = 0;
    if (AService.Enseignants.empty()) {
        modele.Matricule = AMatricule();
        return Appel([&] { service->CreerSurModele(modele, dernier); }) ? dernier : 0;
    }
    for (const TEnseignantService& e : AService.Enseignants) {
        if (e.ProfesseurGEP == 0) {
            AAvertissement(Format(u"L'individu réalisant le service n'est pas dans la liste des individus (DUREE=%f)",
                                  double(e.HeuresAgent) * 24));
            continue;
        }
        TypeServiceGEP s = modele;
        s.Matricule = AMatricule();
        s.DureeEnseignee = EnDemiPlaces(ABase, e.HeuresAgent);
        s.NumeroProfesseur = e.ProfesseurGEP;
        uint32_t numero = 0;
        if (!Appel([&] { service->CreerSurModele(s, numero); }) || numero == 0) return 0;
        dernier = numero;
    }
    return dernier;
}

void CreerTablesTemporaires() {
    CreerTablesTemporairesProf();
}

void LibererTablesTemporaires() {
    LibererTablesTemporairesProf();
}

} // namespace echange_national::base_sts
