#include "users/NetTablesUtilisateurs.h"

#include "data/persistence/FichierNetBase.h"
#include "data/persistence/NetBase.h"
#include "data/persistence/Rapport.h"
#include "foundation/crypto/Hexa.h"
#include "foundation/rtl/Format.h"
#include "storage/ReferencesStockees.h"
#include "users/NetBaseUtilisateurs.h"

#include <exception>

TLX_CLASS_IMPL(TNetXiBaseUtilisateurs)
TLX_CLASS_IMPL(TNetRazeVerUTI)
TLX_CLASS_IMPL(TNetProfilServeur)
TLX_CLASS_IMPL(TNetUtilisateur)
TLX_CLASS_IMPL(TNetUtilisateurAvant_3_0_1)
TLX_CLASS_IMPL(TNetUtilisateurAvant_3_0_2)
TLX_CLASS_IMPL(TNetUtilisateurAvant_3_0_3)
TLX_CLASS_IMPL(TNetGroupeUtilisateurs)
TLX_CLASS_IMPL(TNetGroupeUtilisateursAvant_3_0_1)
TLX_CLASS_IMPL(TNetGroupeUtilisateursAvant_3_0_2)
TLX_CLASS_IMPL(TNetAffectationUtilisateur)

using namespace net_utilisateurs_messages;

namespace {

constexpr int32_t MarqueControleNombreArticles = 0x01020304;

void LireEntierControle(IFormatter* AFormateur, int32_t& AValeur) {
    if (AFormateur->ReadInteger(AValeur) < 0) throw EReadError(rtl_messages::SReadError);
}

// An enumeration held in a wider stored field: a value outside it is reported and the row takes
// ADefaut.
template <class E>
E EnumerationStockee(uint32_t AValeur, E ADefaut, const char16_t* AChamp, TXiClientServeur_* ATable,
                     ComPtr<IResultat>& AErreur) {
    if (AValeur <= uint32_t(TEnumInfo<E>::Max)) return E(AValeur);
    AjouterResultatSous(AErreur, NouvelleErreur(Format(SValeurInconnue, int32_t(AValeur), String(AChamp))).get(),
                        Format(references_stockees_messages::SErreurDeserialisation, ATable->ClassName()));
    return ADefaut;
}

// The older fixed-size enciphered login (68 bytes) and password (28 bytes), given as hexadecimal
// text; EConvertError "Valeur héxadécimale incorrecte" for any other text.
TypeLoginChiffre LoginDepuisHexa(const String& AHexa) {
    TypeLoginChiffreV1 ancien;
    HexaEnOctets(AHexa, ancien, sizeof ancien);
    return TypeLoginChiffre(ancien);
}

TypeMotDePasseChiffre MotDePasseDepuisHexa(const String& AHexa) {
    TypeMotDePasseChiffreV1 ancien;
    HexaEnOctets(AHexa, ancien, sizeof ancien);
    return TypeMotDePasseChiffre(ancien);
}

// The rights of a group just read: full rights for an administrators' group, the conversion from
// the file's version for another group of an older file (only with interventions).
void CorrigerDroitsGroupe(TNetXiBaseUtilisateurs& ATable, TypeGroupeUtilisateurs& AGroupe) {
    IInterventionsBaseUtilisateurs* interventions = ATable.Interventions();
    if (!interventions) return;
    if (AGroupe.Autorisations == GA_Admin)
        interventions->InitialiserDroitsGroupeAdministrateur(ATable.InfosNetBase(), AGroupe);
    else if (ATable.VersionFichier() < ATable.VersionCourante())
        interventions->ConvertirDroitsGroupe(ATable.InfosNetBase(), AGroupe);
}

// The rights of a group stored before 3.0.2: DroitsTlx did not exist; a file of this product
// kept this product's rights in Droits.
void DeplacerDroitsAnciens(TNetXiBaseUtilisateurs& ATable, TypeGroupeUtilisateurs& AGroupe) {
    AGroupe.DroitsTlx.clear();
    if (!AnsiSameText(ATable.VersionFichier().NomApplication, u"TLX")) return;
    AGroupe.DroitsTlx = std::move(AGroupe.Droits);
    AGroupe.Droits.clear();
}

template <class TypeAncien>
void LireUtilisateurAncien(TNetXiBaseUtilisateurs& ATable, const TypeAncien& AStocke, TypeUtilisateur& AArticle,
                           ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.GenreUtilisateur =
        EnumerationStockee(AStocke.GenreUtilisateur & 0xFF, GU_Standard, u"GenreUtilisateur", ATable.Table(), AErreur);
    AArticle.LoginUtilisateur = LoginDepuisHexa(AStocke.LoginUtilisateurHexa);
    AArticle.MotDePasse = MotDePasseDepuisHexa(AStocke.MotDePasseHexa);
    AArticle.MDPModifiable = AStocke.MDPModifiable;
    AArticle.AdminPotentiel = AStocke.AdminPotentiel;
    AArticle.Email = AStocke.Email;
    AArticle.IdentifiantLDAP = AStocke.IdentifiantLDAP;
    AArticle.Synchronise = true;
}

} // namespace

// The user base's net table ---------------------------------------------------------------------------

TNetXiBaseUtilisateurs::TNetXiBaseUtilisateurs(TObject* ANetBase, const TypeVersion& AVersion,
                                               INotificationModificationBase* ANotification, const String& ANom,
                                               TXiClientServeur_* ATable, TBaseXi* ABaseXi)
    : TNetXiTrans(ANetBase, AVersion, ANotification, ANom, ATable, ABaseXi),
      FBaseUtilisateurs(dynamic_cast<TBaseXiUtilisateurs*>(ABaseXi)) {
    if (ABaseXi && !FBaseUtilisateurs) throw EInvalidCast(rtl_messages::SInvalidCast);
}

TypeVersion TNetXiBaseUtilisateurs::VersionFichier() const {
    return InfosNetBase() ? InfosNetBase()->GetVersionEcriture() : TypeVersion();
}

TypeVersion TNetXiBaseUtilisateurs::VersionCourante() const {
    return InfosNetBase() ? InfosNetBase()->GetVersionProgramme() : TypeVersion();
}

void TNetXiBaseUtilisateurs::EcrireControleNombreArticles(IFormatter* AFormateur) {
    AFormateur->WriteInteger(MarqueControleNombreArticles);
    AFormateur->WriteInteger(NombreArticles());
}

void TNetXiBaseUtilisateurs::LireControleNombreArticles(IFormatter* AFormateur) {
    int32_t marque = 0, nombre = 0;
    LireEntierControle(AFormateur, marque);
    if (marque != MarqueControleNombreArticles) throw Exception(SDecalage);
    LireEntierControle(AFormateur, nombre);
    if (nombre != NombreArticles()) throw Exception(SDecalageNombreArticles);
}

void TNetXiBaseUtilisateurs::ApresOperation(int32_t AGenre, uint32_t ANumero) {
    TNetXiTrans::ApresOperation(AGenre, ANumero);
    auto* base = dynamic_cast<TNetBase*>(NetBase());
    if (!base || base->EtatInclus(etats_netbase::LectureDonnees)) return;
    // A file open read-only is never rewritten (its rename would replace another's file).
    const TModeOuvertureFichier mode = base->ModeOuverture();
    if (mode == 0 || mode == 1 || mode == 4 || !base->Fichier() || !base->Fichier()->GetFichierReseau()) return;
    try {
        ComPtr<IResultat> resultat;
        base->Ecrire(nullptr, nullptr, resultat);
        if (auto* utilisateurs = dynamic_cast<TNetBaseUtilisateurs*>(base)) utilisateurs->CompterSauvegarde();
    } catch (const std::exception&) {
        // The file stays as it was on disk. Inside a transaction the failure goes back to the
        // caller, whose rollback takes the change out of memory too: answered as done, it was
        // lost at the next start. Outside one, nothing could take it back: the change stays in
        // memory and reaches the file at the next save.
        auto* transactions = dynamic_cast<TNetBaseTrans*>(base);
        ComPtr<ITransactionNetBase> transaction;
        if (transactions) transactions->GetTransactionCourante(transaction);
        if (transaction && !transaction->EstSimulation()) throw;
    }
}

// Online accounts -------------------------------------------------------------------------------------

void TGestionNetTableRazeVer::DeserialiserArticle(const TypeNetRazeVer& AStocke, TypeRazeVer& AArticle,
                                                  ComPtr<IResultat>& AErreur) {
    AErreur = nullptr;
    AArticle.Ident = AStocke.Ident;
    AArticle.Email = AStocke.Email;
    AArticle.MotDePasse = AStocke.MotDePasse;
    AArticle.Guid = AStocke.Guid;
    AArticle.Etat = AStocke.Etat;
    AArticle.Details = AStocke.Details;
}

void TGestionNetTableRazeVer::SerialiserArticle(const TypeRazeVer& AArticle, TypeNetRazeVer& AStocke,
                                                ComPtr<IResultat>& AErreur) {
    AErreur = nullptr;
    AStocke = TypeNetRazeVer{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Email = AArticle.Email;
    AStocke.MotDePasse = AArticle.MotDePasse;
    AStocke.Guid = AArticle.Guid;
    AStocke.Etat = AArticle.Etat;
    AStocke.Details = AArticle.Details;
}

void TGestionNetTableRazeVer::LireArticle(const TypeNetRazeVer& AStocke, TypeRazeVer& AArticle,
                                          TXiClientServeur_* ATable, ComPtr<IResultat>& AErreur) {
    DeserialiserArticle(AStocke, AArticle, AErreur);
    AArticle.Etat = EnumerationStockee(uint32_t(AStocke.Etat), ELE_DemandeCreation, u"Etat", ATable, AErreur);
}

void TNetRazeVerUTI::StockeVersArticle(const TypeNetRazeVer& AStocke, TypeRazeVer& AArticle, uint8_t,
                                       ComPtr<IResultat>& AErreur) {
    TGestionNetTableRazeVer::LireArticle(AStocke, AArticle, Table(), AErreur);
}

void TNetRazeVerUTI::ArticleVersStocke(const TypeRazeVer& AArticle, TypeNetRazeVer& AStocke, uint8_t, uint32_t,
                                       ComPtr<IResultat>& AErreur) {
    TGestionNetTableRazeVer::SerialiserArticle(AArticle, AStocke, AErreur);
}

// Server profiles ---------------------------------------------------------------------------------------

void TNetProfilServeur::StockeVersArticle(const TypeNetProfilServeur& AStocke, TypeProfilServeur& AArticle, uint8_t,
                                          ComPtr<IResultat>&) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = AStocke.Nom;
    AArticle.PortTcpEcoute = AStocke.PortTcpEcoute;
    AArticle.BaseAssociee = AStocke.BaseAssociee;
    AArticle.PosteHote = AStocke.PosteHote;
    AArticle.AdresseHote = TypeAdresseSocket{};
    AArticle.AdresseHote.Adresse = AStocke.AdresseHote;
    AArticle.Iconifier = AStocke.Iconifier;
    AArticle.DemarrerEnService = AStocke.DemarrerEnService;
    AArticle.Synchronise = true;
    const TypeVersion version = VersionFichier();
    if (Interventions() && version < TypeVersion({2})) Interventions()->ConvertirProfilServeur(version, AArticle);
}

void TNetProfilServeur::ArticleVersStocke(const TypeProfilServeur& AArticle, TypeNetProfilServeur& AStocke, uint8_t,
                                          uint32_t, ComPtr<IResultat>&) {
    AStocke = TypeNetProfilServeur{};
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.PortTcpEcoute = AArticle.PortTcpEcoute;
    AStocke.BaseAssociee = AArticle.BaseAssociee;
    AStocke.PosteHote = AArticle.PosteHote;
    AStocke.AdresseHote = AArticle.AdresseHote.Adresse;
    AStocke.Iconifier = AArticle.Iconifier;
    AStocke.DemarrerEnService = AArticle.DemarrerEnService;
}

void TNetProfilServeur::EcrireControleNombreArticles(IFormatter* AFormateur) {
    TNetXiBaseUtilisateurs::EcrireControleNombreArticles(AFormateur);
    auto* profils = BaseUtilisateurs()->Profils();
    std::vector<uint32_t> numeros;
    profils->TousLesNumeros(numeros);
    for (uint32_t numero : numeros) {
        const TypeProfilServeur& p = profils->GetArticleExistant(numero)->Contenu();
        AFormateur->WriteCardinal(p.Ident);
        AFormateur->WriteBool(p.Charge);
        AFormateur->WriteBool(p.EnService);
        AFormateur->WriteDateTime(p.HeureActivation);
    }
}

void TNetProfilServeur::LireControleNombreArticles(IFormatter* AFormateur) {
    TNetXiBaseUtilisateurs::LireControleNombreArticles(AFormateur);
    auto* profils = BaseUtilisateurs()->Profils();
    const int32_t nombre = profils->NombreArticles();
    for (int32_t i = 0; i < nombre; ++i) {
        uint32_t ident = 0;
        bool charge = false, enService = false;
        TDateTime heure;
        if (AFormateur->ReadCardinal(ident) < 0 || AFormateur->ReadBool(charge) < 0 ||
            AFormateur->ReadBool(enService) < 0 || AFormateur->ReadDateTime(heure) < 0)
            throw EReadError(rtl_messages::SReadError);
        const uint32_t numero = profils->NumeroDeIdent(ident);
        if (numero == 0) continue;
        TypeProfilServeur profil;
        profils->LireArticle(numero, profil);
        profil.Charge = charge;
        profil.EnService = enService;
        profil.HeureActivation = heure;
        profils->ModifierArticle(numero, profil);
    }
}

// Users -----------------------------------------------------------------------------------------------

void TNetUtilisateur::StockeVersArticle(const TypeNetUtilisateur& AStocke, TypeUtilisateur& AArticle, uint8_t,
                                        ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    // Stored on one byte and read as it stands: a value outside the enumeration is reported.
    AArticle.GenreUtilisateur =
        EnumerationStockee(uint32_t(AStocke.GenreUtilisateur), GU_Standard, u"GenreUtilisateur", Table(), AErreur);
    AArticle.Civilite = AStocke.Civilite;
    AArticle.Nom = AStocke.Nom;
    AArticle.Prenom = AStocke.Prenom;
    AArticle.LoginUtilisateur = AStocke.LoginUtilisateur;
    AArticle.MotDePasse = AStocke.MotDePasse;
    AArticle.MDPModifiable = AStocke.MDPModifiable;
    AArticle.AdminPotentiel = AStocke.AdminPotentiel;
    AArticle.Email = AStocke.Email;
    AArticle.NumTelephoneFixe = AStocke.NumTelephoneFixe;
    AArticle.NumTelephonePortable = AStocke.NumTelephonePortable;
    AArticle.IdentifiantLDAP = AStocke.IdentifiantLDAP;
    AArticle.IdentifiantCAS = AStocke.IdentifiantCAS;
    AArticle.NumeroRazeVer =
        ArticleDepuisIdentStocke(BaseUtilisateurs()->RazeVer(), AStocke.IdentRazeVer, false, Table(), AErreur);
    AArticle.Synchronise = true;
}

void TNetUtilisateur::ArticleVersStocke(const TypeUtilisateur& AArticle, TypeNetUtilisateur& AStocke, uint8_t,
                                        uint32_t, ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.GenreUtilisateur = AArticle.GenreUtilisateur;
    AStocke.Civilite = AArticle.Civilite;
    AStocke.Nom = AArticle.Nom;
    AStocke.Prenom = AArticle.Prenom;
    AStocke.LoginUtilisateur = AArticle.LoginUtilisateur;
    AStocke.MotDePasse = AArticle.MotDePasse;
    AStocke.MDPModifiable = AArticle.MDPModifiable;
    AStocke.AdminPotentiel = AArticle.AdminPotentiel;
    AStocke.Email = AArticle.Email;
    AStocke.NumTelephoneFixe = AArticle.NumTelephoneFixe;
    AStocke.NumTelephonePortable = AArticle.NumTelephonePortable;
    AStocke.IdentifiantLDAP = AArticle.IdentifiantLDAP;
    AStocke.IdentifiantCAS = AArticle.IdentifiantCAS;
    AStocke.IdentRazeVer =
        IdentStockeDepuisArticle(BaseUtilisateurs()->RazeVer(), AArticle.NumeroRazeVer, false, Table(), AErreur);
}

void TNetUtilisateurAvant_3_0_3::StockeVersArticle(const TypeNetUtilisateurAvant_3_0_3& AStocke,
                                                   TypeUtilisateur& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    LireUtilisateurAncien(*this, AStocke, AArticle, AErreur);
    AArticle.Civilite = AStocke.Civilite;
    AArticle.Nom = AStocke.Nom;
    AArticle.Prenom = AStocke.Prenom;
    AArticle.NumTelephoneFixe = AStocke.NumTelephoneFixe;
    AArticle.NumTelephonePortable = AStocke.NumTelephonePortable;
    AArticle.IdentifiantCAS = AStocke.IdentifiantCAS;
    AArticle.NumeroRazeVer =
        ArticleDepuisIdentStocke(BaseUtilisateurs()->RazeVer(), AStocke.IdentRazeVer, false, Table(), AErreur);
}

void TNetUtilisateurAvant_3_0_2::StockeVersArticle(const TypeNetUtilisateurAvant_3_0_2& AStocke,
                                                   TypeUtilisateur& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    LireUtilisateurAncien(*this, AStocke, AArticle, AErreur);
    AArticle.Nom = AStocke.NomUtilisateur;
    AArticle.NumeroRazeVer =
        ArticleDepuisIdentStocke(BaseUtilisateurs()->RazeVer(), AStocke.IdentRazeVer, false, Table(), AErreur);
}

void TNetUtilisateurAvant_3_0_1::StockeVersArticle(const TypeNetUtilisateurAvant_3_0_1& AStocke,
                                                   TypeUtilisateur& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    LireUtilisateurAncien(*this, AStocke, AArticle, AErreur);
    AArticle.Nom = AStocke.NomUtilisateur;
}

// Groups ----------------------------------------------------------------------------------------------

void TNetGroupeUtilisateurs::StockeVersArticle(const TypeNetGroupeUtilisateurs& AStocke,
                                               TypeGroupeUtilisateurs& AArticle, uint8_t, ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = AStocke.Nom;
    AArticle.Autorisations = EnumerationStockee(AStocke.Autorisations, GA_Consult, u"Autorisations", Table(), AErreur);
    AArticle.Droits = AStocke.Droits;
    AArticle.DeconnexionAuto = AStocke.DeconnexionAuto;
    AArticle.DelaiDeconnexion = AStocke.DelaiDeconnexion;
    AArticle.NumeroRazeVer =
        ArticleDepuisIdentStocke(BaseUtilisateurs()->RazeVer(), AStocke.IdentRazeVer, false, Table(), AErreur);
    AArticle.DroitsTlx = AStocke.DroitsTlx;
    AArticle.Synchronise = true;
    CorrigerDroitsGroupe(*this, AArticle);
}

void TNetGroupeUtilisateurs::ArticleVersStocke(const TypeGroupeUtilisateurs& AArticle,
                                               TypeNetGroupeUtilisateurs& AStocke, uint8_t, uint32_t,
                                               ComPtr<IResultat>& AErreur) {
    AStocke.Ident = AArticle.Ident;
    AStocke.Nom = AArticle.Nom;
    AStocke.Autorisations = AArticle.Autorisations;
    AStocke.Droits = AArticle.Droits;
    AStocke.DeconnexionAuto = AArticle.DeconnexionAuto;
    AStocke.DelaiDeconnexion = AArticle.DelaiDeconnexion;
    AStocke.IdentRazeVer =
        IdentStockeDepuisArticle(BaseUtilisateurs()->RazeVer(), AArticle.NumeroRazeVer, false, Table(), AErreur);
    AStocke.DroitsTlx = AArticle.DroitsTlx;
}

void TNetGroupeUtilisateursAvant_3_0_2::StockeVersArticle(const TypeNetGroupeUtilisateursAvant_3_0_2& AStocke,
                                                          TypeGroupeUtilisateurs& AArticle, uint8_t,
                                                          ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = AStocke.Nom;
    AArticle.Autorisations = EnumerationStockee(AStocke.Autorisations, GA_Consult, u"Autorisations", Table(), AErreur);
    AArticle.Droits = AStocke.Droits;
    AArticle.DeconnexionAuto = AStocke.DeconnexionAuto;
    AArticle.DelaiDeconnexion = AStocke.DelaiDeconnexion;
    AArticle.NumeroRazeVer =
        ArticleDepuisIdentStocke(BaseUtilisateurs()->RazeVer(), AStocke.IdentRazeVer, false, Table(), AErreur);
    AArticle.Synchronise = true;
    DeplacerDroitsAnciens(*this, AArticle);
    CorrigerDroitsGroupe(*this, AArticle);
}

void TNetGroupeUtilisateursAvant_3_0_1::StockeVersArticle(const TypeNetGroupeUtilisateursAvant_3_0_1& AStocke,
                                                          TypeGroupeUtilisateurs& AArticle, uint8_t,
                                                          ComPtr<IResultat>& AErreur) {
    AArticle.Ident = AStocke.Ident;
    AArticle.Nom = AStocke.Nom;
    AArticle.Autorisations = EnumerationStockee(AStocke.Autorisations, GA_Consult, u"Autorisations", Table(), AErreur);
    AArticle.Droits = AStocke.Droits;
    AArticle.DeconnexionAuto = AStocke.DeconnexionAuto;
    AArticle.DelaiDeconnexion = AStocke.DelaiDeconnexion;
    AArticle.Synchronise = true;
    DeplacerDroitsAnciens(*this, AArticle);
    CorrigerDroitsGroupe(*this, AArticle);
}

// Assignments -----------------------------------------------------------------------------------------

void TNetAffectationUtilisateur::StockeVersArticle(const TypeNetAffectationUtilisateur& AStocke,
                                                   TypeAffectationUtilisateur& AArticle, uint8_t,
                                                   ComPtr<IResultat>& AErreur) {
    TBaseXiUtilisateurs* base = BaseUtilisateurs();
    AArticle.Ident = AStocke.Ident;
    AArticle.NumeroProfilServeur =
        ArticleDepuisIdentStocke(base->Profils(), AStocke.IdentProfilServeur, true, Table(), AErreur);
    AArticle.NumeroUtilisateur =
        ArticleDepuisIdentStocke(base->Utilisateurs(), AStocke.IdentUtilisateur, true, Table(), AErreur);
    AArticle.NumeroGroupeUtilisateurs =
        ArticleDepuisIdentStocke(base->Groupes(), AStocke.IdentGroupeUtilisateurs, true, Table(), AErreur);
    AArticle.Synchronise = true;
}

void TNetAffectationUtilisateur::ArticleVersStocke(const TypeAffectationUtilisateur& AArticle,
                                                   TypeNetAffectationUtilisateur& AStocke, uint8_t, uint32_t,
                                                   ComPtr<IResultat>& AErreur) {
    TBaseXiUtilisateurs* base = BaseUtilisateurs();
    AStocke.Ident = AArticle.Ident;
    AStocke.IdentProfilServeur =
        IdentStockeDepuisArticle(base->Profils(), AArticle.NumeroProfilServeur, true, Table(), AErreur);
    AStocke.IdentUtilisateur =
        IdentStockeDepuisArticle(base->Utilisateurs(), AArticle.NumeroUtilisateur, true, Table(), AErreur);
    AStocke.IdentGroupeUtilisateurs =
        IdentStockeDepuisArticle(base->Groupes(), AArticle.NumeroGroupeUtilisateurs, true, Table(), AErreur);
}

// Factories -------------------------------------------------------------------------------------------

TNetXi* TInstanciateurRazeVer::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetRazeVerUTI::ClassInfo, ClassOf<TXiRazeVer>(), u"RazeVer", {});
}

TNetXi* TInstanciateurProfilServeur::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetProfilServeur::ClassInfo, ClassOf<TXiProfilServeur>(), u"ProfilServeur", {});
}

TNetXi* TInstanciateurUtilisateur::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.Avant({3, 0, 1})   ? &TNetUtilisateurAvant_3_0_1::ClassInfo
                                : base.Avant({3, 0, 2}) ? &TNetUtilisateurAvant_3_0_2::ClassInfo
                                : base.Avant({3, 0, 3}) ? &TNetUtilisateurAvant_3_0_3::ClassInfo
                                                        : &TNetUtilisateur::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiUtilisateur>(), u"Utilisateur", {});
}

TNetXi* TInstanciateurGroupeUtilisateurs::Instancier(TNetBase* ANetBase) {
    const TypeBaseInstanciee base(ANetBase);
    const TClasseNetXi classe = base.Avant({3, 0, 1})   ? &TNetGroupeUtilisateursAvant_3_0_1::ClassInfo
                                : base.Avant({3, 0, 2}) ? &TNetGroupeUtilisateursAvant_3_0_2::ClassInfo
                                                        : &TNetGroupeUtilisateurs::ClassInfo;
    return InstancierNetXi(ANetBase, classe, ClassOf<TXiGroupeUtilisateurs>(), u"GroupeUtilisateurs", {});
}

TNetXi* TInstanciateurAffectationUtilisateur::Instancier(TNetBase* ANetBase) {
    return InstancierNetXi(ANetBase, &TNetAffectationUtilisateur::ClassInfo, ClassOf<TXiAffectationUtilisateur>(),
                           u"AffectationUtilisateur", {});
}
