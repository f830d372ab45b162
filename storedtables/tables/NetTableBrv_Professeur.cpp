#include "storedtables/tables/NetTableBrv_Professeur.h"

#include "data/persistence/NetBase.h"
#include "foundation/rtl/Format.h"
#include "data/persistence/Rapport.h"
#include "foundation/crypto/Aleatoire.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "foundation/objects/InformationApplication.h"
#include "storage/ReferencesStockees.h"
#include "storedtables/conversion/ConvertisseurIPR.h"
#include "storedtables/conversion/ConvertisseursHistorique.h"
#include "storedtables/tables/NetTableBrv_ProfesseurAncien.h"
#include "foundation/text/ChainesRessources.h"
#include "storedtables/pattern/ConversionsBrv.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/people/TableBrv_AutorisationProfesseur.h"
#include "tables/people/TableBrv_FonctionProf.h"
#include "tables/people/TableBrv_Grade.h"
#include "tables/people/TableBrv_IPR.h"
#include "tables/people/TableBrv_Statut.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"
#include "tables/references/TableBrv_Discipline.h"
#include "tables/references/TableBrv_ModaliteAffectation.h"
#include "tables/references/TableBrv_ModaliteService.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_NatureSupport.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/references/TableBrv_Departement.h"
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/establishment/TableBrv_Etablissement.h"
#include "tables/people/TableBrv_RelationProfesseurEtablissementVS.h"

TLX_CLASS_IMPL(TNetProfesseur)
TLX_CLASS_IMPL(TActionPLAConversionEtablissementVS)
TLX_CLASS_IMPL(TNetProfesseurAvant22)
TLX_CLASS_IMPL(TNetProfesseurAvant21)
TLX_CLASS_IMPL(TNetProfesseurBRVAvant20_0_0)
TLX_CLASS_IMPL(TGestionnaireArticlesInitiauxProfesseur)
TLX_CLASS_IMPL(TConvertisseurMatierePasEncoreLueVrtAvant12)

namespace {

TLX_RESOURCESTRING(NetTableBrv_Professeur, RS_NetProfesseurNonDesigne, u"- Non encore désigné -")

constexpr int32_t cLongueurMotDePasseReserve = 16;

TypeTablesProfesseur TablesDeProfesseurs(TNetXi* ANetTable) {
    auto* professeurs = dynamic_cast<TXiProfesseur*>(ANetTable->Table());
    return professeurs ? professeurs->Tables() : TypeTablesProfesseur{};
}

// The conversions of the references of a teacher, reading and writing, with the flags of the
// stored form: the status, the preferred subject (the empty subject by default when reading),
// the profile, the constraint set and the three logins of this family are obligatory.
class TReferencesProfesseur {
public:
    TReferencesProfesseur(TNetXi* ANetTable, ComPtr<IResultat>& AErreur)
        : FNet(ANetTable), FTables(TablesDeProfesseurs(ANetTable)), FErreur(AErreur) {}

    uint32_t Lire(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire) {
        return ArticleDepuisIdentStocke(ATable, AIdent, AObligatoire, FNet->Table(), FErreur);
    }
    uint32_t Ecrire(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire) {
        return IdentStockeDepuisArticle(ATable, ANumero, AObligatoire, FNet->Table(), FErreur);
    }
    uint32_t LireMatierePref(uint32_t AIdent) {
        const uint32_t vide = FTables.Matieres ? FTables.Matieres->NumeroMatiereVide() : 0;
        return ArticleDepuisIdentStocke(FTables.Matieres, AIdent, true, FNet->Table(), FErreur, true, vide);
    }

    // The fields every layout holds, from S to the row.
    template <class S>
    void CommunsVersArticle(const S& AStocke, TypeProfesseur& AArticle) {
        const TypeTablesProfesseur& t = FTables;
        AArticle.Ident = AStocke.Ident;
        AArticle.Nom = TexteStocke(AStocke.Nom);
        AArticle.Prenom = TexteStocke(AStocke.Prenom);
        AArticle.AbreviationNom = TexteStocke(AStocke.AbreviationNom);
        AArticle.Infos = TexteStocke(AStocke.Infos);
        AArticle.NombreDOccurences = int32_t(AStocke.NombreDOccurences);
        AArticle.NumeroCivilite = Lire(t.Civilites, AStocke.IdentCivilite, false);
        AArticle.NumeroDiscipline = Lire(t.Disciplines, AStocke.IdentDiscipline, false);
        AArticle.NumeroIndividu = TexteStocke(AStocke.NumeroIndividu);
        AArticle.QuotiteAnnuelle = AStocke.QuotiteAnnuelle;
        AArticle.QuotiteService = AStocke.QuotiteService;
        AArticle.QuotiteServiceRendu = AStocke.QuotiteServiceRendu;
        AArticle.MaxHeuresServices = AStocke.MaxHeuresServices;
        AArticle.NumeroStatut = Lire(t.Statuts, AStocke.IdentStatut, true);
        AArticle.RemplacantPotentiel = AStocke.RemplacantPotentiel;
        AArticle.NombreHeuresP1 = AStocke.NombreHeuresP1;
        AArticle.DateNaissance = AStocke.DateNaissance;
        AArticle.Diplome = TexteStocke(AStocke.Diplome);
        AArticle.Commentaire = TexteStocke(AStocke.Commentaire);
        AArticle.NumeroInsee = TexteStocke(AStocke.NumeroInsee);
        AArticle.DateEntreeEchelon = AStocke.DateEntreeEchelon;
        AArticle.NoteInspection = AStocke.NoteInspection;
        AArticle.NumeroInspecteur = Lire(t.Inspecteurs, AStocke.IdentInspecteur, false);
        AArticle.NumeroMatierePref = LireMatierePref(AStocke.IdentMatierePref);
        AArticle.NumeroAutorisation = Lire(t.Autorisations, AStocke.IdentAutorisation, true);
        AArticle.NumeroContraintes = Lire(t.Contraintes, AStocke.IdentContraintes, true);
        AArticle.NumeroCoordonnees = Lire(t.Coordonnees, AStocke.IdentCoordonnees, false);
        AArticle.NumeroAuthentifiant = Lire(t.Authentifiants, AStocke.IdentAuthentifiant, true);
        AArticle.NumeroAuthentifiantENT = Lire(t.Authentifiants, AStocke.IdentAuthentifiantENT, true);
        AArticle.NumeroAuthentifiantKelvora = Lire(t.Authentifiants, AStocke.IdentAuthentifiantKelvora, true);
        AArticle.NumeroAuthentifiantCAS = Lire(t.Authentifiants, AStocke.IdentAuthentifiantCAS, false);
        AArticle.NomJeuneFille = TexteStocke(AStocke.NomJeuneFille);
        AArticle.NumeroGrade = Lire(t.Grades, AStocke.IdentGrade, false);
        AArticle.EchelonGrade = AStocke.EchelonGrade;
        AArticle.NumeroModaliteAffectation = Lire(t.ModalitesAffectation, AStocke.IdentModaliteAffectation, false);
        AArticle.NumeroModaliteService = Lire(t.ModalitesService, AStocke.IdentModaliteService, false);
        AArticle.NumeroFonctionProf = Lire(t.Fonctions, AStocke.IdentFonctionProf, false);
        AArticle.NumeroNatureSupport = Lire(t.NaturesSupport, AStocke.IdentNatureSupport, false);
        AArticle.NumeroDisciplineRecrut = Lire(t.Disciplines, AStocke.IdentDisciplineRecrut, false);
        AArticle.Support = AStocke.Support;
        AArticle.DateGrade = AStocke.DateGrade;
        AArticle.DateAffectation = AStocke.DateAffectation;
        AArticle.DateInspection = AStocke.DateInspection;
        AArticle.NumeroGeneration = AStocke.NumeroGeneration;
        AArticle.NUMEN = TexteStocke(AStocke.NUMEN);
        AArticle.ParametresInternet = TexteStocke(AStocke.ParametresInternet);
        AArticle.ConsultationCDTAutorisee = AStocke.ConsultationCDTAutorisee;
        AArticle.CodeProfesseur = TexteStocke(AStocke.CodeProfesseur);
        AArticle.DateDerniereTentativeAuthentification = AStocke.DateDerniereTentativeAuthentification;
        std::copy(std::begin(AStocke.TentativeConnexionCompteAvecEchec),
                  std::end(AStocke.TentativeConnexionCompteAvecEchec),
                  std::begin(AArticle.TentativeConnexionCompteAvecEchec));
        AArticle.DestinataireInfosGenerales = AStocke.DestinataireInfosGenerales;
        AArticle.DestinataireInfosParent = AStocke.DestinataireInfosParent;
    }

    const TypeTablesProfesseur& Tables() const { return FTables; }

private:
    TNetXi* FNet;
    TypeTablesProfesseur FTables;
    ComPtr<IResultat>& FErreur;
};

// The older layouts with the town of birth by name.
template <class S>
void ProfesseurAvant21VersArticle(TNetXi* ANetTable, const S& AStocke, TypeProfesseur& AArticle,
                                  ComPtr<IResultat>& AErreur) {
    TReferencesProfesseur references(ANetTable, AErreur);
    references.CommunsVersArticle(AStocke, AArticle);
    AArticle.NumeroVilleNaissance =
        TNetProfesseurAvant21::VilleDeNaissance(references.Tables().Villes, TexteStocke(AStocke.LieuNaissance));
}

// The enciphered login and a random password for a login a reserved teacher was just given.
void MotDePasseAleatoire(TXiAuthentifiant* ALogins, uint32_t ALogin) {
    TypeAuthentifiant login;
    if (!ALogins || ALogin == 0 || !ALogins->TryLireArticle(ALogin, login)) return;
    login.MotDePasse.DeChaine(ChaineAleatoire(cLongueurMotDePasseReserve, false, true, true));
    ALogins->ModifierArticle(ALogin, login);
}

// The reserved teacher of that surname and no first name: found, or (unless only looking) made
// with its constraint set and three logins, each with a random password; with
// ASuperviseur, the login of the teacher-side product of a teacher made takes the supervisor's
// password. 0 when none; a refusal is swallowed.
uint32_t ProfesseurReserve(TXiProfesseur& ATable, const String& ANom, bool ARechercheSeule, bool ANonDesigne,
                           bool ASuperviseur) {
    const uint32_t avant = ATable.ChercherParNomEtPrenom(ANom, String());
    if (avant != 0 || ARechercheSeule) return avant;
    try {
        ATable.TrouverOuCreerProfesseursReserves(false, ANonDesigne);
        const uint32_t numero = ATable.ChercherParNomEtPrenom(ANom, String());
        TypeProfesseur professeur;
        if (numero == 0 || !ATable.TryLireArticle(numero, professeur)) return numero;
        TXiAuthentifiant* logins = ATable.Tables().Authentifiants;
        for (uint32_t login : {professeur.NumeroAuthentifiant, professeur.NumeroAuthentifiantENT,
                               professeur.NumeroAuthentifiantKelvora})
            MotDePasseAleatoire(logins, login);
        TypeMotDePasseChiffre superviseur;
        TypeAuthentifiant kelvora;
        if (ComPtr<IMotDePasseSuperviseur> source = ExtensionDe<IMotDePasseSuperviseur>();
            ASuperviseur && source && logins && source->LireMotDePasseSuperviseur(superviseur) &&
            logins->TryLireArticle(professeur.NumeroAuthentifiantKelvora, kelvora)) {
            kelvora.MotDePasse = superviseur;
            kelvora.MasquerMDP = false;
            logins->ModifierArticle(professeur.NumeroAuthentifiantKelvora, kelvora);
        }
        return numero;
    } catch (const Exception&) {
        return ATable.ChercherParNomEtPrenom(ANom, String());
    }
}

} // namespace

// Layouts -----------------------------------------------------------------------------------------

void TNetProfesseur::StockeVersArticle(const TypeNetProfesseur& AStocke, TypeProfesseur& AArticle, uint8_t,
                                       ComPtr<IResultat>& AErreur) {
    TReferencesProfesseur references(Net(), AErreur);
    references.CommunsVersArticle(AStocke, AArticle);
    const TypeTablesProfesseur& t = references.Tables();
    AArticle.NumeroSallePreferentielle = references.Lire(t.Salles, AStocke.IdentSallePreferentielle, false);
    AArticle.NumeroVilleNaissance = references.Lire(t.Villes, AStocke.IdentVilleNaissance, false);
    AArticle.NumeroRazeVer = references.Lire(t.RazeVer, AStocke.IdentRazeVer, false);
    AArticle.NumeroFichierExternePhoto = references.Lire(t.FichiersExternes, AStocke.IdentFichierExternePhoto, false);
}

void TNetProfesseur::ArticleVersStocke(const TypeProfesseur& AArticle, TypeNetProfesseur& AStocke, uint8_t,
                                       uint32_t, ComPtr<IResultat>& AErreur) {
    TReferencesProfesseur r(Net(), AErreur);
    const TypeTablesProfesseur& t = r.Tables();
    AStocke = TypeNetProfesseur{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.Prenom = AArticle.Prenom;
    AStocke.AbreviationNom = AArticle.AbreviationNom;
    AStocke.Infos = AArticle.Infos;
    AStocke.NombreDOccurences = uint32_t(AArticle.NombreDOccurences);
    AStocke.IdentCivilite = r.Ecrire(t.Civilites, AArticle.NumeroCivilite, false);
    AStocke.IdentDiscipline = r.Ecrire(t.Disciplines, AArticle.NumeroDiscipline, false);
    AStocke.NumeroIndividu = AArticle.NumeroIndividu;
    AStocke.QuotiteAnnuelle = AArticle.QuotiteAnnuelle;
    AStocke.QuotiteService = AArticle.QuotiteService;
    AStocke.QuotiteServiceRendu = AArticle.QuotiteServiceRendu;
    AStocke.MaxHeuresServices = AArticle.MaxHeuresServices;
    AStocke.IdentStatut = r.Ecrire(t.Statuts, AArticle.NumeroStatut, true);
    AStocke.IdentSallePreferentielle = r.Ecrire(t.Salles, AArticle.NumeroSallePreferentielle, false);
    AStocke.RemplacantPotentiel = AArticle.RemplacantPotentiel;
    AStocke.NombreHeuresP1 = AArticle.NombreHeuresP1;
    AStocke.DateNaissance = AArticle.DateNaissance;
    AStocke.IdentVilleNaissance = r.Ecrire(t.Villes, AArticle.NumeroVilleNaissance, false);
    AStocke.Diplome = AArticle.Diplome;
    AStocke.Commentaire = AArticle.Commentaire;
    AStocke.NumeroInsee = AArticle.NumeroInsee;
    AStocke.DateEntreeEchelon = AArticle.DateEntreeEchelon;
    AStocke.NoteInspection = AArticle.NoteInspection;
    AStocke.IdentInspecteur = r.Ecrire(t.Inspecteurs, AArticle.NumeroInspecteur, false);
    AStocke.IdentMatierePref = r.Ecrire(t.Matieres, AArticle.NumeroMatierePref, true);
    AStocke.IdentAutorisation = r.Ecrire(t.Autorisations, AArticle.NumeroAutorisation, true);
    AStocke.IdentContraintes = r.Ecrire(t.Contraintes, AArticle.NumeroContraintes, true);
    AStocke.IdentCoordonnees = r.Ecrire(t.Coordonnees, AArticle.NumeroCoordonnees, false);
    AStocke.IdentRazeVer = r.Ecrire(t.RazeVer, AArticle.NumeroRazeVer, false);
    AStocke.IdentAuthentifiant = r.Ecrire(t.Authentifiants, AArticle.NumeroAuthentifiant, true);
    AStocke.IdentAuthentifiantENT = r.Ecrire(t.Authentifiants, AArticle.NumeroAuthentifiantENT, true);
    AStocke.IdentAuthentifiantKelvora = r.Ecrire(t.Authentifiants, AArticle.NumeroAuthentifiantKelvora, true);
    AStocke.IdentAuthentifiantCAS = r.Ecrire(t.Authentifiants, AArticle.NumeroAuthentifiantCAS, false);
    AStocke.NomJeuneFille = AArticle.NomJeuneFille;
    AStocke.IdentGrade = r.Ecrire(t.Grades, AArticle.NumeroGrade, false);
    AStocke.EchelonGrade = AArticle.EchelonGrade;
    AStocke.IdentModaliteAffectation = r.Ecrire(t.ModalitesAffectation, AArticle.NumeroModaliteAffectation, false);
    AStocke.IdentModaliteService = r.Ecrire(t.ModalitesService, AArticle.NumeroModaliteService, false);
    AStocke.IdentFonctionProf = r.Ecrire(t.Fonctions, AArticle.NumeroFonctionProf, false);
    AStocke.IdentNatureSupport = r.Ecrire(t.NaturesSupport, AArticle.NumeroNatureSupport, false);
    AStocke.IdentDisciplineRecrut = r.Ecrire(t.Disciplines, AArticle.NumeroDisciplineRecrut, false);
    AStocke.Support = AArticle.Support;
    AStocke.DateGrade = AArticle.DateGrade;
    AStocke.DateAffectation = AArticle.DateAffectation;
    AStocke.DateInspection = AArticle.DateInspection;
    AStocke.NumeroGeneration = AArticle.NumeroGeneration;
    AStocke.NUMEN = AArticle.NUMEN;
    AStocke.ParametresInternet = AArticle.ParametresInternet;
    AStocke.ConsultationCDTAutorisee = AArticle.ConsultationCDTAutorisee;
    AStocke.CodeProfesseur = AArticle.CodeProfesseur;
    AStocke.DateDerniereTentativeAuthentification = AArticle.DateDerniereTentativeAuthentification;
    std::copy(std::begin(AArticle.TentativeConnexionCompteAvecEchec),
              std::end(AArticle.TentativeConnexionCompteAvecEchec), std::begin(AStocke.TentativeConnexionCompteAvecEchec));
    AStocke.DestinataireInfosGenerales = AArticle.DestinataireInfosGenerales;
    AStocke.DestinataireInfosParent = AArticle.DestinataireInfosParent;
    AStocke.IdentFichierExternePhoto = r.Ecrire(t.FichiersExternes, AArticle.NumeroFichierExternePhoto, false);
}

// School-life establishment of an older teacher ----------------------------------------------------

void TActionPLAConversionEtablissementVS::SetInfos(uint32_t AIdentEtablissementVS) {
    FIdentEtablissementVS = AIdentEtablissementVS;
    Activer();
}

void TActionPLAConversionEtablissementVS::Executer(uint32_t ANumeroArticle, ComPtr<IResultat>& AResultat) {
    AResultat = nullptr;
    TBaseXi* base = BaseXiBrv();
    if (!base) return;
    try {
        const uint32_t etablissement =
            ArticleDepuisIdentStocke(base->GetTableDeClasse<TXiEtablissement>(), FIdentEtablissementVS, false,
                                     base->GetTableDeClasse<TXiProfesseur>(), AResultat);
        if (etablissement == 0) return;
        auto* liens = base->GetTableDeClasse<TXiRelationProfesseurEtablissementVS>();
        if (!liens) throw Exception(u"Pas de table des établissements des professeurs.");
        TypeRelationProfesseurEtablissementVS lien;
        liens->InitialiserArticle(&lien);
        lien.NumeroProfesseur = ANumeroArticle;
        lien.NumeroEtablissement = etablissement;
        liens->CreerArticle(lien);
    } catch (const Exception&) {
        ComPtr<IResultat> erreur = NouvelleErreur(
            Format(u"Erreur à la récupération de l'établissement VS du professeur No %s", {IntToStr(ANumeroArticle)}));
        if (AResultat)
            AResultat->AjouterResultat(erreur.get());
        else
            AResultat = erreur;
    }
}

void TNetProfesseurAvant22::StockeVersArticle(const TypeNetProfesseurAvant22& AStocke, TypeProfesseur& AArticle,
                                              uint8_t, ComPtr<IResultat>& AErreur) {
    TReferencesProfesseur references(Net(), AErreur);
    references.CommunsVersArticle(AStocke, AArticle);
    const TypeTablesProfesseur& t = references.Tables();
    AArticle.NumeroVilleNaissance = references.Lire(t.Villes, AStocke.IdentVilleNaissance, false);
    AArticle.NumeroRazeVer = references.Lire(t.RazeVer, AStocke.IdentRazeVer, false);
    NoterEtablissementVS(AStocke.IdentEtablissementVS);
}

uint32_t TNetProfesseurAvant21::VilleDeNaissance(TXiVille* AVilles, const String& ALieu) {
    if (ALieu.empty() || !AVilles) return 0;
    if (const uint32_t ville = AVilles->ChercherParLibelle(ALieu, true)) return ville;
    try {
        TypeVille ville;
        AVilles->RemplirArticleDefaut(ville);
        ville.Libelle = ALieu;
        ville.NumeroDepartement =
            AVilles->Departements() ? AVilles->Departements()->ChercherParCodeDepuisTexte(String()) : 0;
        return AVilles->CreerArticle(ville);
    } catch (const Exception&) {
        return 0;
    }
}

void TNetProfesseurAvant21::StockeVersArticle(const TypeNetProfesseurAvant21& AStocke, TypeProfesseur& AArticle,
                                              uint8_t, ComPtr<IResultat>& AErreur) {
    ProfesseurAvant21VersArticle(Net(), AStocke, AArticle, AErreur);
    NoterEtablissementVS(AStocke.IdentEtablissementVS);
}

void TNetProfesseurBRVAvant20_0_0::StockeVersArticle(const TypeNetProfesseurBRVAvant20_0_0& AStocke,
                                                     TypeProfesseur& AArticle, uint8_t,
                                                     ComPtr<IResultat>& AErreur) {
    ProfesseurAvant21VersArticle(Net(), AStocke, AArticle, AErreur);
    NoterEtablissementVS(AStocke.IdentEtablissementVS);
}

// Subjects not read yet ---------------------------------------------------------------------------

TConvertisseurMatierePasEncoreLueVrtAvant12::TConvertisseurMatierePasEncoreLueVrtAvant12(TBaseXi* ABaseXi,
                                                                                         bool AEstBaseKelvora)
    : FBaseXi(ABaseXi), FEstBaseKelvora(AEstBaseKelvora) {
    if (auto* professeurs = FBaseXi ? FBaseXi->GetTableDeClasse<TXiProfesseur>() : nullptr)
        professeurs->SetVerificationDifferee(true);
}

TConvertisseurMatierePasEncoreLueVrtAvant12::~TConvertisseurMatierePasEncoreLueVrtAvant12() {
    RetablirVerification();
}

void TConvertisseurMatierePasEncoreLueVrtAvant12::RetablirVerification() {
    if (FVerificationRetablie || FEstBaseKelvora) return;
    FVerificationRetablie = true;
    auto* professeurs = FBaseXi ? FBaseXi->GetTableDeClasse<TXiProfesseur>() : nullptr;
    if (!professeurs) return;
    try {
        professeurs->SetVerificationDifferee(false);
    } catch (const Exception&) {
        // A teacher whose references fail stays as read (and the table goes on accepting empty
        // references, as the engine keeps its checks deferred then).
    }
}

void TConvertisseurMatierePasEncoreLueVrtAvant12::NettoyerMatiereSubstitut() {
    auto* professeurs = FBaseXi ? FBaseXi->GetTableDeClasse<TXiProfesseur>() : nullptr;
    auto* matieres = FBaseXi ? FBaseXi->GetTableDeClasse<TXiMatiere>() : nullptr;
    if (professeurs && matieres) {
        const uint32_t vide = matieres->NumeroMatiereVide();
        for (uint32_t numero : professeurs->TousLesNumeros()) {
            TypeProfesseur professeur;
            if (!professeurs->TryLireArticle(numero, professeur) || professeur.NumeroMatierePref == vide)
                continue;
            professeur.NumeroMatierePref = vide;
            professeurs->ModifierArticleSansControle(numero, professeur);
        }
    }
    RetablirVerification();
}

bool EstBaseKelvora(TNetBase* ANetBase) {
    static constexpr TGUID cBaseKelvora = TGUID::Parse("{823756EF-A841-4645-BB20-73FEA1C9DA33}");
    IInterface* base = InterfaceDe(ANetBase);
    void* kelvora = nullptr;
    if (!base || base->QueryInterface(cBaseKelvora, &kelvora) != S_OK || !kelvora) return false;
    static_cast<IInterface*>(kelvora)->_Release();
    return true;
}

// Initial articles --------------------------------------------------------------------------------

void TGestionnaireArticlesInitiauxProfesseur::Preparer(bool ARechercheSeule) {
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiProfesseur>() : nullptr;
    if (!table) return;
    const uint32_t numero = ProfesseurReserve(*table, String(), ARechercheSeule, false, true);
    table->SetNumeroProfesseurReserve(numero);
    ArticleInitialTraite(ARechercheSeule, numero);
}

void TGestionnaireArticlesInitiauxProfesseur::Creer(bool ARechercheSeule) {
    if (FProduit != PVQ_BRIVEL && FProduit != PVQ_TLX) return;
    auto* table = BaseXiBrv() ? BaseXiBrv()->GetTableDeClasse<TXiProfesseur>() : nullptr;
    if (!table) return;
    const uint32_t numero = ProfesseurReserve(*table, RS_NetProfesseurNonDesigne, ARechercheSeule, true, false);
    table->SetNumeroProfesseurNonDesigne(numero);
    ArticleInitialTraite(ARechercheSeule, numero);
}

// Factory -----------------------------------------------------------------------------------------

TNetXi* TInstanciateurProfesseur::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    TClasseNetXi classe = &TNetProfesseur::ClassInfo;
    if (base.ProduitAvant(PVQ_TLX, {16}))
        classe = &TNetProfesseurTlxAvant1600::ClassInfo;
    else if (base.ProduitAvant(PVQ_VARENTA, {12}))
        classe = &TNetProfesseurVRTAvant12_0_0::ClassInfo;
    else if (base.Avant({20}))
        classe = &TNetProfesseurBRVAvant20_0_0::ClassInfo;
    else if (base.Avant({21}))
        classe = &TNetProfesseurAvant21::ClassInfo;
    else if (base.Avant({22}))
        classe = &TNetProfesseurAvant22::ClassInfo;
    TNetXi* net = InstancierNetXi(ANetBase, classe, ClassOf<TXiProfesseur>(), u"PROFESSEUR",
                                  base.VersionMinimale({20, 0, 0, 0}, {}, {}));
    if (auto* avecEtablissement = CoucheDe<TAvecEtablissementVS>(net)) {
        auto* action = new TActionPLAConversionEtablissementVS(ANetBase->BaseXi());
        net->AjouterActionPostLecture(action);
        avecEtablissement->SetActionEtablissementVS(action);
    }
    if (TDictionnaireConvertisseurs* dictionnaire = net ? ANetBase->DictionnaireConvertisseurs() : nullptr) {
        if (base.ProduitAvant(PVQ_VARENTA, {12})) {
            dictionnaire->AjouterConvertisseur(convertisseurs_historique::SSeparationProfesseur,
                                               new TConvertisseurRessourceHistorique);
            if (!dictionnaire->ContainsKey(TConvertisseurMatierePasEncoreLueVrtAvant12::Nom))
                dictionnaire->AjouterConvertisseur(TConvertisseurMatierePasEncoreLueVrtAvant12::Nom,
                                                   new TConvertisseurMatierePasEncoreLueVrtAvant12(
                                                       ANetBase->BaseXi(), EstBaseKelvora(ANetBase)));
        }
        if (!dictionnaire->ContainsKey(convertisseurs_inspecteur::SInspecteurTlxAvantBrivel))
            dictionnaire->AjouterConvertisseur(convertisseurs_inspecteur::SInspecteurTlxAvantBrivel,
                                               new TConvertisseurInspecteurPedagogique(ANetBase->BaseXi()));
    }
    TypeProduitVeltrane produit = PVQ_TLX;
    if (ComPtr<IInformationApplication> application = GetInformationApplication()) produit = application->GetProduit();
    DeclarerGestionnaireArticlesInitiaux(ANetBase, ClassOf<TXiProfesseur>(),
                                         new TGestionnaireArticlesInitiauxProfesseur(ANetBase->BaseXi(), produit));
    return net;
}
