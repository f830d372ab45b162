#include "storedtables/tables/NetTableBrv_ProfesseurAncien.h"

#include "data/persistence/DictionnaireConvertisseurs.h"
#include "data/persistence/NetBase.h"
#include "data/persistence/Rapport.h"
#include "foundation/rtl/DateTime.h"
#include "foundation/rtl/Format.h"
#include "queries/personnes/RequetesAuthentifiant.h"
#include "queries/schema/BaseXiBrv.h"
#include "storedtables/conversion/ConvertisseurIPR.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "storedtables/conversion/OperationsConversionsAnciennes.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "storedtables/pattern/LoginsLecture.h"
#include "storedtables/tables/NetTableBrv_LecturesTlxAnciennes.h"
#include "storedtables/tables/NetTableBrv_Professeur.h"
#include "tables/history/TableBrv_ListesHistoriques.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Matiere.h"

TLX_CLASS_IMPL(TXiInfosProfesseurVrtAvantBrivel)
TLX_CLASS_IMPL(TNetProfesseurTlxAvant1600)
TLX_CLASS_IMPL(TNetProfesseurVRTAvant12_0_0)

using namespace professeurs_anciens_messages;

namespace {

TBaseXiBrv* BaseDesProfesseursAnciens(TNetXi* ANetTable) {
    return BaseXiBrvDe(ANetTable->BaseXi());
}

TypeTablesProfesseur TablesDesProfesseursAnciens(TNetXi* ANetTable) {
    auto* professeurs = dynamic_cast<TXiProfesseur*>(ANetTable->Table());
    return professeurs ? professeurs->Tables() : TypeTablesProfesseur{};
}

// The civility of the ident, kept only when it exists and has a name.
uint32_t CiviliteNommee(TNetXi* ANetTable, TXiCivilite* ACivilites, uint32_t AIdent, ComPtr<IResultat>& AErreur) {
    const uint32_t civilite = LireReference(ANetTable, ACivilites, AIdent, false, AErreur);
    return civilite != 0 && ACivilites && ACivilites->ANomRenseigne(civilite) ? civilite : 0;
}

// A new constraint set of the table's defaults, changed by AModifier; raises when refused.
template <class F>
uint32_t CreerContraintes(TXiContraintesProfesseur* AContraintes, F AModifier) {
    if (!AContraintes) throw Exception(u"Pas de table des contraintes.");
    TypeContraintesProfesseur contraintes;
    AContraintes->RemplirArticleDefaut(contraintes);
    AModifier(contraintes);
    return AContraintes->CreerArticle(contraintes);
}

TRequetesAuthentifiant* RequetesProfesseurs(TNetXi* ANetTable) {
    TBaseXiBrv* base = BaseDesProfesseursAnciens(ANetTable);
    return base ? base->RequetesAuthentifiantProfesseur() : nullptr;
}

} // namespace

// This product below 16 ------------------------------------------------------------------------

void TNetProfesseurTlxAvant1600::TraitementComplementaire(ComPtr<IResultat>& AResultat) {
    TNetProfesseurTlxAvant1600_Base::TraitementComplementaire(AResultat);
    if (TBaseXi* base = BaseXiBrv()) base->CreerArticlesInitiaux(ClassOf<TXiAutorisationProfesseur>(), false);
}

void TNetProfesseurTlxAvant1600::StockeVersArticle(const TypeNetProfesseurTlxAvant1600& AStocke,
                                                   TypeProfesseur& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    const TypeTablesProfesseur t = TablesDesProfesseursAnciens(Net());
    AArticle.Ident = AStocke.Ident;
    AArticle.NombreDOccurences = int32_t(AStocke.NombreDOccurences);
    AArticle.QuotiteAnnuelle = AStocke.QuotiteAnnuelle;
    AArticle.QuotiteService = AStocke.QuotiteService;
    AArticle.QuotiteServiceRendu = AStocke.QuotiteServiceRendu;
    AArticle.MaxHeuresServices = AStocke.MaxHeuresServices;
    AArticle.RemplacantPotentiel = AStocke.RemplacantPotentiel;
    AArticle.NombreHeuresP1 = AStocke.NombreHeuresP1;
    AArticle.DateNaissance = AStocke.DateNaissance;
    AArticle.DateEntreeEchelon = AStocke.DateEntreeEchelon;
    AArticle.NoteInspection = AStocke.NoteInspection;
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.Prenom = TexteStocke(AStocke.Prenom);
    AArticle.AbreviationNom = TexteStocke(AStocke.AbreviationNom);
    AArticle.Infos = TexteStocke(AStocke.Infos);
    AArticle.NumeroIndividu = TexteStocke(AStocke.NumeroIndividu);
    AArticle.Diplome = TexteStocke(AStocke.Diplome);
    AArticle.Commentaire = TexteStocke(AStocke.Commentaire);
    AArticle.NumeroInsee = TexteStocke(AStocke.NumeroInsee);
    AArticle.NumeroVilleNaissance = TNetProfesseurAvant21::VilleDeNaissance(t.Villes, TexteStocke(AStocke.LieuNaissance));
    AArticle.NumeroCivilite = CiviliteNommee(Net(), t.Civilites, AStocke.IdentCivilite, AErreur);
    const uint32_t discipline = LireReference(Net(), t.Disciplines, AStocke.IdentDiscipline, true, AErreur);
    if (discipline != 0 && !(t.Disciplines && discipline == t.Disciplines->ChercherDisciplineSansNom()))
        AArticle.NumeroDiscipline = discipline;
    AArticle.NumeroStatut = LireReference(Net(), t.Statuts, AStocke.IdentStatut, true, AErreur);
    AArticle.NumeroMatierePref =
        ArticleDepuisIdentStocke(t.Matieres, AStocke.IdentMatierePref, true, Table(), AErreur, true,
                                 t.Matieres ? t.Matieres->NumeroMatiereVide() : 0);
    AArticle.NumeroAutorisation = t.Autorisations ? t.Autorisations->NumeroProfil1() : 0;

    // What the teacher now refers to, made in turn: a failure leaves the rest at the new row's
    // values, without error (as the early product did).
    try {
        AArticle.NumeroContraintes = CreerContraintes(t.Contraintes, [&](TypeContraintesProfesseur& c) {
            c.TravailEnDemiJournee = AStocke.TravailEnDemiJournee;
            c.MaxHeuresParJour = AStocke.MaxHeuresParJour;
            c.MaxHeuresMatin = AStocke.MaxHeuresMatin;
            c.MaxHeuresApresMidi = AStocke.MaxHeuresApresMidi;
            c.MaxMatinsTravailles = AStocke.MaxMatinsTravailles;
            c.MaxApresMidisTravailles = AStocke.MaxApresMidisTravailles;
            c.JoursLibresGarantis = AStocke.JoursLibresGarantis;
            c.DemiJoursLibresGarantis = AStocke.DemiJoursLibresGarantis;
            c.JoursEcourtesAuPlusTotGarantis = AStocke.JoursEcourtesAuPlusTotGarantis;
            c.NombreHeuresEcourteesAuPlusTot = AStocke.NombreHeuresEcourteesAuPlusTot;
            c.JoursEcourtesAuPlusTardGarantis = AStocke.JoursEcourtesAuPlusTardGarantis;
            c.NombreHeuresEcourteesAuPlusTard = AStocke.NombreHeuresEcourteesAuPlusTard;
            c.JoursConcernesDemiPension = AStocke.JoursConcernesDemiPension;
        });
        const String email = TexteStocke(AStocke.EMail);
        if (!email.empty() || AStocke.AccepteSMS) {
            if (!t.Coordonnees) throw Exception(u"Pas de table des coordonnées.");
            TypeCoordonnees coordonnees;
            t.Coordonnees->RemplirArticleDefaut(coordonnees);
            coordonnees.SMSAutorise = AStocke.AccepteSMS;
            coordonnees.Email = email;
            coordonnees.EmailAutorise = !email.empty();
            AArticle.NumeroCoordonnees = t.Coordonnees->CreerArticle(coordonnees);
        }
        TRequetesAuthentifiant* requetes = RequetesProfesseurs(Net());
        for (const auto& [genre, champ] : {std::pair{GAut_Brivel, &TypeProfesseur::NumeroAuthentifiant},
                                           std::pair{GAut_ENT, &TypeProfesseur::NumeroAuthentifiantENT},
                                           std::pair{GAut_Kelvora, &TypeProfesseur::NumeroAuthentifiantKelvora}}) {
            TypeAuthentifiant login = NouveauLoginDePersonne(requetes, t.Authentifiants, genre, AArticle.Nom,
                                                             AArticle.Prenom);
            try {
                AArticle.*champ = t.Authentifiants->CreerArticle(login);
            } catch (const Exception&) {
                AArticle.*champ = 0;
            }
        }
        TDictionnaireConvertisseurs* dictionnaire = DictionnaireConvertisseurs();
        if (auto* inspecteurs = dictionnaire ? dynamic_cast<TConvertisseurInspecteurPedagogique*>(dictionnaire->Get(
                                                   convertisseurs_inspecteur::SInspecteurTlxAvantBrivel))
                                             : nullptr)
            inspecteurs->ConvertirDepuisNom(TexteStocke(AStocke.NomInspecteur), AArticle.NumeroInspecteur);
    } catch (const Exception&) {
    }
    // The establishments of this layout were renumbered by their own reader: their ident goes
    // through its translation (0 when it does not know it).
    TDictionnaireConvertisseurs* dictionnaire = DictionnaireConvertisseurs();
    NoterEtablissementVS(dictionnaire && dictionnaire->ContainsKey(STranslationEtablissementVSAvantBrivel)
                             ? dictionnaire->Translater(STranslationEtablissementVSAvantBrivel,
                                                        AStocke.IdentEtablissementVS)
                             : 0);
}

// The marks product below 12 -------------------------------------------------------------------

namespace {

// The teacher's login of that article computed anew when its text starts with "1RAZ"; a login
// that cannot be read is left alone, one that cannot be computed is reported.
void RenouvelerLoginRAZ(TRequetesAuthentifiant* ARequetes, TXiAuthentifiant* ALogins, uint32_t ALogin,
                        const TypeProfesseur& AProfesseur, ComPtr<IResultat>& AErreur) {
    TypeAuthentifiant login;
    if (!ALogins || ALogin == 0 || !ALogins->TryLireArticle(ALogin, login)) return;
    String texte;
    try {
        texte = login.Login.EnChaine();
    } catch (const Exception&) {
        return;
    }
    if (!texte.starts_with(u"1RAZ")) return;
    try {
        if (!ARequetes) throw Exception(u"Pas de requêtes des identifiants.");
        ARequetes->CalculerLoginChiffre(AProfesseur.Nom, AProfesseur.Prenom, login.GenreAuthentifiant, 0, login.Login);
    } catch (const Exception& e) {
        AjouterResultatSous(AErreur, NouvelleErreur(Format(SLoginRAZImpossible, {e.Message()})).get(), SPbConversion);
        return;
    }
    login.GenreModifMDP = TMMDP_Initialisation;
    login.DateModifMDP = Now();
    try {
        ALogins->ModifierArticle(ALogin, login);
    } catch (const Exception&) {
    }
}

} // namespace

void TNetProfesseurVRTAvant12_0_0::TraitementComplementaire(ComPtr<IResultat>& AResultat) {
    TNetProfesseurVRTAvant12_0_0_Base::TraitementComplementaire(AResultat);
    if (TBaseXi* base = BaseXiBrv()) base->CreerArticlesInitiaux(ClassOf<TXiStatut>(), false);
}

void TNetProfesseurVRTAvant12_0_0::StockeVersArticle(const TypeNetProfesseurVRTAvant12_0_0& AStocke,
                                                     TypeProfesseur& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    AErreur = nullptr;
    const TypeTablesProfesseur t = TablesDesProfesseursAnciens(Net());
    TBaseXiBrv* base = BaseDesProfesseursAnciens(Net());
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroAutorisation =
        ArticleDepuisIdentStocke(t.Autorisations, AStocke.IdentAutorisation, !AStocke.Historique, Table(), AErreur,
                                 true, t.Autorisations ? t.Autorisations->NumeroProfil1() : 0);
    AArticle.Nom = TexteStocke(AStocke.Nom);
    AArticle.Prenom = TexteStocke(AStocke.Prenom);
    AArticle.NumeroCivilite = CiviliteNommee(Net(), t.Civilites, AStocke.IdentCivilite, AErreur);
    AArticle.NumeroGeneration = AStocke.NumeroGeneration;
    TypeMotDePasseChiffre motDePasse(AStocke.MotDePasse);
    motDePasse.FModeComparaison = 3;
    AArticle.NumeroDiscipline = LireReference(Net(), t.Disciplines, AStocke.IdentDiscipline, false, AErreur);

    // Past teachers go to the history; one that cannot be made there stays a current teacher,
    // reported, rather than failing the whole base.
    bool historique = AStocke.Historique;
    uint32_t nouvelIdent = AStocke.Ident;
    if (historique) {
        try {
            TXiProfesseurHistorique* historiques = base ? base->XiProfesseurHistorique() : nullptr;
            if (!historiques) throw Exception(u"Pas de table des professeurs historiques.");
            uint32_t numero = 0;
            IOperationsConversionsAnciennes* services = OperationsConversionsAnciennes();
            if (!services || !services->CreerProfesseurHistorique(base, AArticle.Nom, AArticle.Prenom,
                                                                  AArticle.NumeroCivilite, numero)) {
                TypeProfesseurHistorique passe;
                historiques->RemplirArticleDefaut(passe);
                passe.Nom = AArticle.Nom;
                passe.Prenom = AArticle.Prenom;
                passe.NumeroCivilite = AArticle.NumeroCivilite;
                numero = historiques->CreerArticle(passe);
            }
            nouvelIdent = historiques->IdentDeNumero(numero);
            AbandonnerLectureArticle(AErreur);
        } catch (const Exception& e) {
            historique = false;
            AjouterResultatSous(AErreur, NouvelleErreur(Format(SHistoriqueImpossible, {e.Message()})).get(),
                                SPbConversion);
        }
    }
    if (TDictionnaireConvertisseurs* dictionnaire = DictionnaireConvertisseurs())
        if (auto* separateur = dynamic_cast<TConvertisseurRessourceHistorique*>(
                dictionnaire->Get(convertisseurs_historique::SSeparationProfesseur))) {
            try {
                separateur->AjouterTranslationAvecIndicateur(AStocke.Ident, nouvelIdent, historique);
            } catch (const EListError&) {
                // A command replayed on a teacher read before: the first record holds.
            }
        }
    if (historique || AErreur) return;

    TRequetesAuthentifiant* requetes = RequetesProfesseurs(Net());
    ComPtr<IResultat> renouvellements; // reported at the end: they stop none of the steps below
    if (auto* infos = base ? base->GetTableDeClasse<TXiInfosProfesseurVrtAvantBrivel>() : nullptr) {
        ComPtr<IResultat> reference;
        const uint32_t numero = ArticleDepuisIdentStocke(infos, AStocke.IdentInfosProfesseur, true, Table(), reference);
        TypeInfosProfesseurVrtAvantBrivel info;
        if (numero != 0 && infos->TryLireArticle(numero, info)) {
            for (uint32_t login : {info.NumeroAuthentifiant, info.NumeroAuthentifiantENT, info.NumeroAuthentifiantCAS})
                RenouvelerLoginRAZ(requetes, t.Authentifiants, login, AArticle, renouvellements);
            AArticle.NumeroAuthentifiant = info.NumeroAuthentifiant;
            AArticle.NumeroAuthentifiantENT = info.NumeroAuthentifiantENT;
            AArticle.NumeroAuthentifiantCAS = info.NumeroAuthentifiantCAS;
            AArticle.NumeroCoordonnees = info.NumeroCoordonnees;
            AArticle.NUMEN = info.NUMEN;
            AArticle.ParametresInternet = info.ParametresInternet;
            AArticle.DestinataireInfosGenerales = info.DestinataireInfosGenerales;
            AArticle.DestinataireInfosParent = info.DestinataireInfosParents;
            AArticle.ConsultationCDTAutorisee = info.ConsultationCDTAutorisee;
            AArticle.CodeProfesseur = info.CodeProfesseur;
            AArticle.DateDerniereTentativeAuthentification = info.DateDerniereTentativeAuthentification;
            std::copy(std::begin(info.TentativeConnexionCompteAvecEchec), std::end(info.TentativeConnexionCompteAvecEchec),
                      std::begin(AArticle.TentativeConnexionCompteAvecEchec));
        } else {
            AjouterResultatSous(AErreur, NouvelleErreur(SInfosNonRecuperees).get(), SPbConversion);
        }
    }
    if (AErreur) return; // nothing was renewed

    // The login of the teacher-side product keeps the old password; one whose login cannot be
    // made unique is reported on this teacher only.
    try {
        TypeAuthentifiant login = NouveauLoginDePersonne(requetes, t.Authentifiants, GAut_Kelvora, AArticle.Nom,
                                                         AArticle.Prenom);
        login.MotDePasse = motDePasse;
        login.MasquerMDP = AStocke.MasquerMDP;
        AArticle.NumeroAuthentifiantKelvora = t.Authentifiants->CreerArticle(login);
    } catch (const Exception&) {
        AArticle.NumeroAuthentifiantKelvora = 0;
        AjouterResultatSous(AErreur, NouvelleErreur(SKelvoraImpossible).get(), SPbConversion);
    }
    if (!AErreur) {
        try {
            AArticle.NumeroContraintes = CreerContraintes(t.Contraintes, [](TypeContraintesProfesseur&) {});
        } catch (const Exception&) {
            AjouterResultatSous(AErreur, NouvelleErreur(SContrainteImpossible).get(), SPbConversion);
        }
    }
    if (renouvellements) {
        if (AErreur)
            AErreur->AjouterResultat(renouvellements.get());
        else
            AErreur = renouvellements;
    }
}
