#include "tables/people/TableBrv_Personnel.h"

#include "foundation/text/ChainesRessources.h"
#include "tables/establishment/TableCP_FichierExterne.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/people/TableBrv_AutorisationPersonnel.h"
#include "tables/people/TableBrv_CopieUtilisateur.h"
#include "tables/people/TableBrv_FonctionPersonnel.h"
#include "tables/references/TableBrv_Civilite.h"
#include "tables/references/TableBrv_Coordonnees.h"

TLX_CLASS_IMPL(TXiPersonnel_Base)
TLX_CLASS_IMPL(TXiPersonnel)

namespace {

TLX_RESOURCESTRING(TableBrv_Personnel, RS_ExempleChefDEtab, u"Chef d'établissement")
TLX_RESOURCESTRING(TableBrv_Personnel, RS_ExempleCPE, u"CPE")
TLX_RESOURCESTRING(TableBrv_Personnel, RS_ExempleAssSociale, u"Ass. sociale")
TLX_RESOURCESTRING(TableBrv_Personnel, RS_ExempleSurveillant, u"Surveillant")
TLX_RESOURCESTRING(TableBrv_Personnel, RS_ExempleConseilDiscipline, u"Conseil de discipline")

TypeModeIndexation FiltreOriginePersonnel(void* ATable, const void* ARecord) {
    return static_cast<TXiPersonnel_Base*>(ATable)->ModeIndexFiltre(*static_cast<const TypePersonnel*>(ARecord));
}
TypeModeIndexation FiltrePhotoPersonnel(void* ATable, const void* ARecord) {
    return static_cast<TXiPersonnel_Base*>(ATable)->ModeIndexPhoto(*static_cast<const TypePersonnel*>(ARecord));
}

using OCFPe = TypeOrigineCreationFonctionPersonnel;

struct TPersonnelExemple {
    TypeOrigineCreationPersonnel Origine;
    const TChaineRessource* Nom;
    OCFPe Fonction; // OCFP_Utilisateur: none
};

const TPersonnelExemple PersonnelsExemples[] = {
    {OCPe_Expl_ChefDEtab, &RS_ExempleChefDEtab, OCFPe::OCFP_Proviseur},
    {OCPe_Expl_CPE, &RS_ExempleCPE, OCFPe::OCFP_CPE},
    {OCPe_Expl_AssSociale, &RS_ExempleAssSociale, OCFPe::OCFP_AssistanteSociale},
    {OCPe_Expl_Surveillant, &RS_ExempleSurveillant, OCFPe::OCFP_Surveillant},
    {OCPe_Expl_ConseilDiscipline, &RS_ExempleConseilDiscipline, OCFPe::OCFP_Utilisateur},
};

} // namespace

TXiPersonnel_Base::TXiPersonnel_Base(const TypeTablesPersonnel& ATables) : FTables(ATables) {
    IndexNomPrenom = DeclarerIndex(true, {u"Nom", u"Prenom"});
    IndexFonctionNomPrenom = DeclarerIndex(false, {u"NumeroFonction", u"Nom", u"Prenom"});
    IndexExtraitNomPrenom = DeclarerIndex(false, {u"!EstExtrait", u"Nom", u"Prenom"});
    IndexSanctionFonctionNomPrenom = DeclarerIndex(false, {u"!AutoriseSanction", u"NumeroFonction", u"Nom", u"Prenom"});
    IndexOrigine = DeclarerIndexFiltre({u"OrigineCreation"}, {&FiltreOriginePersonnel, this});
    IndexPhoto = DeclarerIndexFiltre({u"NumeroFichierExternePhoto"}, {&FiltrePhotoPersonnel, this});
    IndexAuthentifiant = DeclarerIndex(false, {u"NumeroAuthentifiant"});
    IndexAuthentifiantCAS = DeclarerIndex(false, {u"NumeroAuthentifiantCAS"});
    IndexAuthentifiantENT = DeclarerIndex(false, {u"NumeroAuthentifiantENT"});
    IndexAutorisation = DeclarerIndex(false, {u"NumeroAutorisation"});
    IndexCivilite = DeclarerIndex(false, {u"NumeroCivilite"});
    IndexCoordonnees = DeclarerIndex(false, {u"NumeroCoordonnees"});
    IndexCopieUtilisateur = DeclarerIndex(false, {u"NumeroCopieUtilisateur"});
    IndexRazeVer = DeclarerIndex(false, {u"NumeroRazeVer"});
}

void TXiPersonnel_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    const struct {
        const char16_t* Champ;
        TXiClientServeur_* Table;
        bool NullAutorise;
    } references[] = {
        {u"NumeroAuthentifiant", FTables.Authentifiants, false},
        {u"NumeroAuthentifiantCAS", FTables.Authentifiants, true},
        {u"NumeroAuthentifiantENT", FTables.Authentifiants, false},
        {u"NumeroAutorisation", FTables.Autorisations, true},
        {u"NumeroCivilite", FTables.Civilites, true},
        {u"NumeroCoordonnees", FTables.Coordonnees, true},
        {u"NumeroCopieUtilisateur", FTables.CopiesUtilisateurs, true},
        {u"NumeroFichierExternePhoto", FTables.FichiersExternes, true},
        {u"NumeroFonction", FTables.Fonctions, true},
        {u"NumeroRazeVer", FTables.RazeVer, true},
    };
    for (const auto& r : references)
        if (r.Table) DeclarerReferencement(r.Champ, r.Table, r.NullAutorise);
}

void TXiPersonnel::RemplirArticleDefaut(TypePersonnel& ARecord) {
    TXiPersonnel_Base::RemplirArticleDefaut(ARecord);
    ARecord.OrigineCreation = OCPe_Utilisateur;
    if (FTables.Autorisations) ARecord.NumeroAutorisation = FTables.Autorisations->NumeroProfilParDefaut();
    ARecord.DestinataireInfosGenerales = true;
    ARecord.EtatLienUtilisateur = ELU_NonDetermine;
}

uint32_t TXiPersonnel::ChercherParNomEtPrenom(const String& ANom, const String& APrenom) {
    TypePersonnel cle{};
    cle.Nom = ANom;
    cle.Prenom = APrenom;
    return IndexNomPrenom->Chercher(cle);
}

uint32_t TXiPersonnel::ChercherPersonnelPredefini(TypeOrigineCreationPersonnel AOrigine) {
    return AOrigine == OCPe_Utilisateur ? 0 : ChercherParOrigine(IndexOrigine, AOrigine);
}

uint32_t TXiPersonnel::ChercherParLogin(const TypeLoginChiffre& ALogin) {
    if (!FTables.Authentifiants) return 0;
    const uint32_t login = FTables.Authentifiants->ChercherParLoginVerifie(ALogin, GAut_Brivel, GConnex_PersonnelProfs);
    if (login == 0) return 0;
    for (uint32_t numero : *this)
        if (GetArticle(numero, 2)->Contenu().NumeroAuthentifiant == login) return numero;
    return 0;
}

void TXiPersonnel::GetCoordonnees(uint32_t APersonnel, TypeCoordonnees& ACoordonnees) const {
    const uint32_t adresse = GetArticleExistant(APersonnel)->Contenu().NumeroCoordonnees;
    if (!FTables.Coordonnees) {
        ACoordonnees = TypeCoordonnees{};
        return;
    }
    if (!FTables.Coordonnees->TryLireArticle(adresse, ACoordonnees)) FTables.Coordonnees->RemplirArticleDefaut(ACoordonnees);
}

uint32_t TXiPersonnel::NumeroVilleDuPersonnel(uint32_t APersonnel) const {
    TypeCoordonnees coordonnees;
    GetCoordonnees(APersonnel, coordonnees);
    return coordonnees.NumeroVille;
}

std::vector<uint32_t> TXiPersonnel::NumerosPersonnelsDeLaVille(uint32_t AVille) const {
    std::vector<uint32_t> personnels;
    for (uint32_t numero : *this)
        if (NumeroVilleDuPersonnel(numero) == AVille) personnels.push_back(numero);
    return personnels;
}

uint32_t TXiPersonnel::NombrePersonnelsDeLaVille(uint32_t AVille) const {
    TypeEnsembleCardinal personnels;
    personnels.AddNotSorted(NumerosPersonnelsDeLaVille(AVille));
    return uint32_t(personnels.Count());
}

void TXiPersonnel::TrouverOuCreerPersonnelsExemples(bool ARechercheSeule) {
    if (ARechercheSeule) return;
    for (const TPersonnelExemple& e : PersonnelsExemples) {
        const String nom = LoadResString(*e.Nom);
        uint32_t numero = ChercherPersonnelPredefini(e.Origine);
        if (numero == 0) numero = ChercherParNomEtPrenom(nom, String());
        TypePersonnel personnel;
        if (numero != 0) {
            LireArticle(numero, personnel);
        } else {
            RemplirArticleDefaut(personnel);
            personnel.Nom = nom;
            if (FTables.Fonctions) personnel.NumeroFonction = FTables.Fonctions->FonctionPredefinie(e.Fonction);
            if (FTables.Authentifiants)
                for (const auto& [genre, champ] : {std::pair{GAut_Brivel, &TypePersonnel::NumeroAuthentifiant},
                                                   std::pair{GAut_ENT, &TypePersonnel::NumeroAuthentifiantENT}}) {
                    TypeAuthentifiant login =
                        FTables.Authentifiants->InitialiserAuthentifiant(GConnex_PersonnelProfs, genre);
                    login.Login.DeChaine(nom);
                    personnel.*champ = FTables.Authentifiants->CreerArticle(login);
                }
        }
        personnel.OrigineCreation = e.Origine;
        if (numero != 0)
            ModifierArticle(numero, personnel);
        else
            CreerArticle(personnel);
    }
}
