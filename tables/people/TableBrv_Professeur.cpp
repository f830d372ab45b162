#include "tables/people/TableBrv_Professeur.h"

#include "data/settings/ParametresBrv_Ressources.h"
#include "foundation/text/ChainesRessources.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/pattern/NumerosReserves.h"
#include "tables/people/TableBrv_Authentifiant.h"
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
#include "tables/references/TableBrv_Ville.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_NatureSupport.h"
#include "tables/timetable/TableBrv_Salle.h"

TLX_CLASS_IMPL(TXiProfesseur_Base)
TLX_CLASS_IMPL(TXiProfesseur)

namespace {
TLX_RESOURCESTRING(TableBrv_Professeur, RS_ProfesseurNonDesigne, u"- Non encore désigné -")

constexpr double UneHeureProfesseur = 1.0 / 24;
} // namespace

TXiProfesseur_Base::TXiProfesseur_Base(const TypeTablesProfesseur& ATables) : FTables(ATables) {
    IndexNomPrenom = DeclarerIndex(true, {u"Nom", u"Prenom"});
    IndexExtraitNomPrenom = DeclarerIndex(false, {u"!EstExtrait", u"Nom", u"Prenom"});
    IndexDureeRestante = DeclarerIndex(false, {u"DureeRestante"});
    IndexNom = DeclarerIndex(false, {u"Nom"});
    IndexNUMEN = DeclarerIndex(false, {u"NUMEN"});
    IndexPhoto = DeclarerIndexFiltre({u"NumeroFichierExternePhoto"});
    IndexAuthentifiant = DeclarerIndex(false, {u"NumeroAuthentifiant"});
    IndexAuthentifiantCAS = DeclarerIndex(false, {u"NumeroAuthentifiantCAS"});
    IndexAuthentifiantENT = DeclarerIndex(false, {u"NumeroAuthentifiantENT"});
    IndexAuthentifiantKelvora = DeclarerIndex(false, {u"NumeroAuthentifiantKelvora"});
    IndexAutorisation = DeclarerIndex(false, {u"NumeroAutorisation"});
    IndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
    IndexContraintes = DeclarerIndex(false, {u"NumeroContraintes"});
    IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
    IndexDiscipline = DeclarerIndex(false, {u"NumeroDiscipline"});
    IndexDisciplineRecrut = DeclarerIndex(false, {u"NumeroDisciplineRecrut"});
    IndexFonctionProf = DeclarerIndex(false, {u"NumeroFonctionProf"});
    IndexGrade = DeclarerIndex(false, {u"NumeroGrade"});
    IndexInspecteur = DeclarerIndex(false, {u"NumeroInspecteur"});
    IndexRazeVer = DeclarerIndex(false, {u"NumeroRazeVer"});
    IndexMatierePref = DeclarerIndex(false, {u"NumeroMatierePref"});
    IndexModaliteAffectation = DeclarerIndex(false, {u"NumeroModaliteAffectation"});
    IndexModaliteService = DeclarerIndex(false, {u"NumeroModaliteService"});
    IndexNatureSupport = DeclarerIndex(false, {u"NumeroNatureSupport"});
    IndexSallePreferentielle = DeclarerIndex(false, {u"NumeroSallePreferentielle"});
    IndexStatut = DeclarerIndex(false, {u"NumeroStatut"});
    IndexVilleNaissance = DeclarerIndex(false, {u"NumeroVilleNaissance"});
}

void TXiProfesseur_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    const struct {
        const char16_t* Champ;
        TXiClientServeur_* Table;
        bool NullAutorise;
    } references[] = {
        {u"NumeroAuthentifiant", FTables.Authentifiants, false},
        {u"NumeroAuthentifiantCAS", FTables.Authentifiants, true},
        {u"NumeroAuthentifiantENT", FTables.Authentifiants, false},
        {u"NumeroAuthentifiantKelvora", FTables.Authentifiants, false},
        {u"NumeroAutorisation", FTables.Autorisations, false},
        {u"NumeroCivilite", FTables.Civilites, true},
        {u"NumeroContraintes", FTables.Contraintes, false},
        {u"NumeroCoordonnees", FTables.Coordonnees, true},
        {u"NumeroDiscipline", FTables.Disciplines, true},
        {u"NumeroDisciplineRecrut", FTables.Disciplines, true},
        {u"NumeroFichierExternePhoto", FTables.FichiersExternes, true},
        {u"NumeroFonctionProf", FTables.Fonctions, true},
        {u"NumeroGrade", FTables.Grades, true},
        {u"NumeroInspecteur", FTables.Inspecteurs, true},
        {u"NumeroRazeVer", FTables.RazeVer, true},
        {u"NumeroMatierePref", FTables.Matieres, false},
        {u"NumeroModaliteAffectation", FTables.ModalitesAffectation, true},
        {u"NumeroModaliteService", FTables.ModalitesService, true},
        {u"NumeroNatureSupport", FTables.NaturesSupport, true},
        {u"NumeroSallePreferentielle", FTables.Salles, true},
        {u"NumeroStatut", FTables.Statuts, false},
        {u"NumeroVilleNaissance", FTables.Villes, true},
    };
    for (const auto& r : references)
        if (r.Table) DeclarerReferencement(r.Champ, r.Table, r.NullAutorise);
}

TXiProfesseur::TXiProfesseur(const TypeTablesProfesseur& ATables) : TXiProfesseur_Base(ATables) {
    SuivreNumerosReserves(this, {&FNumeroProfesseurReserve, &FNumeroProfesseurNonDesigne});
}

void TXiProfesseur::RemplirArticleDefaut(TypeProfesseur& ARecord) {
    TXiProfesseur_Base::RemplirArticleDefaut(ARecord);
    ARecord.NombreDOccurences = 1;
    if (FTables.ParametresRessources)
        ARecord.QuotiteService = FTables.ParametresRessources->GetQuotiteProfesseurParDefaut();
    ARecord.MaxHeuresServices = TypeDuree(UneHeureProfesseur);
    if (FTables.Statuts) ARecord.NumeroStatut = FTables.Statuts->NumeroStatutDefinitif();
    if (FTables.Matieres) ARecord.NumeroMatierePref = FTables.Matieres->NumeroMatiereVide();
    if (FTables.Autorisations) ARecord.NumeroAutorisation = FTables.Autorisations->NumeroProfil1();
    ARecord.Support = Principal;
    ARecord.DestinataireInfosGenerales = true;
}

void TXiProfesseur::Vider() {
    TXiProfesseur_Base::Vider();
    FNumeroProfesseurReserve = 0;
    FNumeroProfesseurNonDesigne = 0;
}

void TXiProfesseur::SetNumeroProfesseurReserve(uint32_t ANumero) {
    OuvrirNiveauSiDemande();
    FNumeroProfesseurReserve = ANumero;
}

void TXiProfesseur::SetNumeroProfesseurNonDesigne(uint32_t ANumero) {
    OuvrirNiveauSiDemande();
    FNumeroProfesseurNonDesigne = ANumero;
}

uint32_t TXiProfesseur::TrouverOuCreerReserve(const String& ANom, int32_t AOccurrences,
                                              bool ARechercheSeule) {
    uint32_t numero = ChercherParNomEtPrenom(ANom, String());
    if (numero != 0 || ARechercheSeule) return numero;
    TypeProfesseur professeur;
    RemplirArticleDefaut(professeur);
    professeur.Nom = ANom;
    professeur.NombreDOccurences = AOccurrences;
    // The articles the row must name: its constraint set and its three logins, each login
    // named after the reserved teacher.
    if (FTables.Contraintes) {
        TypeContraintesProfesseur contraintes;
        FTables.Contraintes->InitialiserArticle(&contraintes);
        professeur.NumeroContraintes = FTables.Contraintes->CreerArticle(contraintes);
    }
    if (FTables.Authentifiants) {
        const std::pair<TypeGenreAuthentifiant, uint32_t TypeProfesseur::*> logins[] = {
            {GAut_Brivel, &TypeProfesseur::NumeroAuthentifiant},
            {GAut_ENT, &TypeProfesseur::NumeroAuthentifiantENT},
            {GAut_Kelvora, &TypeProfesseur::NumeroAuthentifiantKelvora}};
        for (const auto& [genre, champ] : logins) {
            TypeAuthentifiant login =
                FTables.Authentifiants->InitialiserAuthentifiant(GConnex_PersonnelProfs, genre);
            login.Login.DeChaine(ANom);
            professeur.*champ = FTables.Authentifiants->CreerArticle(login);
        }
    }
    return CreerArticle(professeur);
}

void TXiProfesseur::TrouverOuCreerProfesseursReserves(bool ARechercheSeule, bool AAvecNonDesigne) {
    SetNumeroProfesseurReserve(TrouverOuCreerReserve(String(), 1, ARechercheSeule));
    if (AAvecNonDesigne)
        SetNumeroProfesseurNonDesigne(
            TrouverOuCreerReserve(RS_ProfesseurNonDesigne, OccurrencesNonDesigne, ARechercheSeule));
}

uint32_t TXiProfesseur::ChercherParNomEtPrenom(const String& ANom, const String& APrenom) {
    TypeProfesseur cle{};
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    return IndexNomPrenom->Chercher(cle);
}

std::vector<uint32_t> TXiProfesseur::NumerosProfesseursNonReserves() {
    std::vector<uint32_t> numeros;
    for (TParcoursIndex<TypeProfesseur> p = IndexNomPrenom->GetEnumerator(); p.Suivant();)
        if (EstProfesseurNonReserve(p.Numero())) numeros.push_back(p.Numero());
    return numeros;
}

TypeEnsembleCardinal TXiProfesseur::NumerosProfesseursExtraits() {
    TypeEnsembleCardinal extraits;
    for (uint32_t numero : NumerosParChamp(IndexExtraitNomPrenom, &TypeProfesseur::EstExtrait, true))
        extraits.Add(numero);
    extraits.Remove(FNumeroProfesseurReserve);
    extraits.Remove(FNumeroProfesseurNonDesigne);
    return extraits;
}

bool TXiProfesseur::ModifierEstExtrait(uint32_t ANumero, bool AValeur) {
    TypeProfesseur professeur;
    if (!EstProfesseurNonReserve(ANumero) || !TryLireArticle(ANumero, professeur) ||
        professeur.EstExtrait == AValeur)
        return false;
    professeur.EstExtrait = AValeur;
    return ModifierArticleSansControle(ANumero, professeur);
}

bool TXiProfesseur::ModifierEstExtraitDeTous(bool AValeur) {
    bool modifie = false;
    for (uint32_t numero : NumerosParChamp(IndexExtraitNomPrenom, &TypeProfesseur::EstExtrait, !AValeur)) {
        TypeProfesseur professeur;
        if (!EstProfesseurNonReserve(numero) || !TryLireArticle(numero, professeur)) continue;
        professeur.EstExtrait = AValeur;
        modifie = ModifierArticleSansControle(numero, professeur) || modifie;
    }
    return modifie;
}

bool TXiProfesseur::AvecPlusieursOccurrences(uint32_t ANumero) const {
    return GetArticleExistant(ANumero)->Contenu().NombreDOccurences > 1;
}

bool TXiProfesseur::EstRemplacantPotentiel(uint32_t ANumero) const {
    return GetArticle(ANumero, 2)->Contenu().RemplacantPotentiel;
}

uint32_t TXiProfesseur::GetNumeroMatierePref(uint32_t ANumero) const {
    return GetArticle(ANumero, 2)->Contenu().NumeroMatierePref;
}

uint32_t TXiProfesseur::GetNumeroPhoto(uint32_t ANumero) const {
    return GetArticle(ANumero, 2)->Contenu().NumeroFichierExternePhoto;
}

void TXiProfesseur::LireCoordonnees(const TypeProfesseur& AProfesseur, TypeCoordonnees& ACoordonnees) const {
    if (!FTables.Coordonnees) {
        ACoordonnees = TypeCoordonnees{};
        return;
    }
    if (!FTables.Coordonnees->TryLireArticle(AProfesseur.NumeroCoordonnees, ACoordonnees))
        FTables.Coordonnees->RemplirArticleDefaut(ACoordonnees);
}

void TXiProfesseur::GetCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const {
    TArticle<TypeProfesseur>* article;
    if (TryGetArticle(ANumero, article))
        LireCoordonnees(article->Contenu(), ACoordonnees);
    else if (FTables.Coordonnees)
        FTables.Coordonnees->RemplirArticleDefaut(ACoordonnees);
    else
        ACoordonnees = TypeCoordonnees{};
}

uint32_t TXiProfesseur::NumeroVilleDuProfesseur(uint32_t ANumero) const {
    TArticle<TypeProfesseur>* article;
    TypeCoordonnees coordonnees;
    if (!TryGetArticle(ANumero, article) || !FTables.Coordonnees ||
        !FTables.Coordonnees->TryLireArticle(article->Contenu().NumeroCoordonnees, coordonnees))
        return 0;
    return coordonnees.NumeroVille;
}

uint32_t TXiProfesseur::NumeroPaysDuProfesseur(uint32_t ANumero) const {
    TypeCoordonnees coordonnees;
    GetCoordonnees(ANumero, coordonnees);
    return coordonnees.NumeroPays;
}

TypeEnsembleCardinal TXiProfesseur::NumerosProfesseursDeLaVille(uint32_t ANumeroVille) const {
    TypeEnsembleCardinal numeros;
    for (uint32_t numero : *this)
        if (NumeroVilleDuProfesseur(numero) == ANumeroVille) numeros.Add(numero);
    return numeros;
}

TypeEnsembleCardinal TXiProfesseur::NumerosProfesseursDuPays(uint32_t ANumeroPays) const {
    TypeEnsembleCardinal numeros;
    for (uint32_t numero : *this)
        if (NumeroPaysDuProfesseur(numero) == ANumeroPays) numeros.Add(numero);
    return numeros;
}

#define TLX_NUMEROS_PROFESSEURS(Operation, Index, Champ)                                                     \
    std::vector<uint32_t> TXiProfesseur::Operation(uint32_t N) {                                             \
        return NumerosParChamp(Index, &TypeProfesseur::Champ, N);                                            \
    }
TLX_NUMEROS_PROFESSEURS(NumerosProfesseursDeLAuthentifiant, IndexAuthentifiant, NumeroAuthentifiant)
TLX_NUMEROS_PROFESSEURS(NumerosProfesseursDeLAuthentifiantCAS, IndexAuthentifiantCAS, NumeroAuthentifiantCAS)
TLX_NUMEROS_PROFESSEURS(NumerosProfesseursDeLAuthentifiantENT, IndexAuthentifiantENT, NumeroAuthentifiantENT)
TLX_NUMEROS_PROFESSEURS(NumerosProfesseursDeLAuthentifiantKelvora, IndexAuthentifiantKelvora,
                        NumeroAuthentifiantKelvora)
TLX_NUMEROS_PROFESSEURS(NumerosProfesseursDeLAutorisation, IndexAutorisation, NumeroAutorisation)
TLX_NUMEROS_PROFESSEURS(NumerosProfesseursDeLaCivilite, IndexCivilite, NumeroCivilite)
TLX_NUMEROS_PROFESSEURS(NumerosProfesseursDesCoordonnees, IndexCoordonnees, NumeroCoordonnees)
TLX_NUMEROS_PROFESSEURS(NumerosProfesseursDeLaDiscipline, IndexDiscipline, NumeroDiscipline)
TLX_NUMEROS_PROFESSEURS(NumerosProfesseursDeLaDisciplineRecrut, IndexDisciplineRecrut, NumeroDisciplineRecrut)
TLX_NUMEROS_PROFESSEURS(NumerosProfesseursDeLaFonction, IndexFonctionProf, NumeroFonctionProf)
TLX_NUMEROS_PROFESSEURS(NumerosProfesseursDuGrade, IndexGrade, NumeroGrade)
TLX_NUMEROS_PROFESSEURS(NumerosProfesseursDeLInspecteur, IndexInspecteur, NumeroInspecteur)
TLX_NUMEROS_PROFESSEURS(NumerosProfesseursDeLaMatierePref, IndexMatierePref, NumeroMatierePref)
TLX_NUMEROS_PROFESSEURS(NumerosProfesseursDeLaModaliteAffectation, IndexModaliteAffectation,
                        NumeroModaliteAffectation)
TLX_NUMEROS_PROFESSEURS(NumerosProfesseursDeLaModaliteService, IndexModaliteService, NumeroModaliteService)
TLX_NUMEROS_PROFESSEURS(NumerosProfesseursDeLaNatureSupport, IndexNatureSupport, NumeroNatureSupport)
TLX_NUMEROS_PROFESSEURS(NumerosProfesseursDeLaSallePreferentielle, IndexSallePreferentielle,
                        NumeroSallePreferentielle)
TLX_NUMEROS_PROFESSEURS(NumerosProfesseursDuStatut, IndexStatut, NumeroStatut)
TLX_NUMEROS_PROFESSEURS(NumerosProfesseursDeLaVilleDeNaissance, IndexVilleNaissance, NumeroVilleNaissance)
#undef TLX_NUMEROS_PROFESSEURS
