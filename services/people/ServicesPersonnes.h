#pragma once
// What the people services share: the client-type mask of their proxies, the refusals they
// raise, the checks of a reference given by a caller, the rule that keeps a teacher's or a staff
// member's connection to its own logins, the making of a person's first login of a genre, the
// address step of the address setters, and the files of the photos.
//
// A people service changes another entity only through that entity's service, fetched from the
// base's list by its typed getter: every such write runs the owner's checks and cascades. Where
// the owner is not in service on this server yet, the getter raises "Service non recensé" and
// the operation's transaction is rolled back whole.
//
// Logins and passwords travel enciphered (their text form is the hexadecimal of the enciphered
// value); nothing here writes them to a trace or to the event journal.

#include "declarations/ServiceBrv.h"
#include "services/ServiceBrivel.h"
#include "tables/people/TableBrv_Authentifiant.h"

class TFluxSerialisable;
class TRequetesAuthentifiant;
class TXi;
struct IServiceCoordonnees;
struct TypeCoordonnees;

// The client-type mask of the people services' proxies.
inline constexpr int32_t TypesDeClientPersonnes = 10;
// The special authorisations of the readers of photos (a fetch of a file, allowed to the holder
// of the exclusive mode and to the other connections alike).
inline constexpr int32_t AutorisationsLecturePhoto = 0x0C;

// A provider this server does not serve yet: refused as the typed getter refuses a provider
// missing from the base's list ("Service non recensé" and its GUID).
[[noreturn]] void LeverServiceNonRecense(const TGUID& AService);
// "Modification impossible", as a result (of the table when one is given).
[[noreturn]] void LeverModificationImpossible(TXi* ATable = nullptr);
// "Cet identifiant est déjà utilisé !".
[[noreturn]] void LeverLoginDejaUtilise();
// A connection refused the operation: "Vous n'avez pas les droits suffisants…".
[[noreturn]] void LeverDroitsInsuffisants();

// 0 or an article of the table, else EExceptionArticleInexistant.
void VerifierReferenceOuZero(const TXi* ATable, uint32_t ANumero);
// An article of the table (0 refused), else EExceptionArticleInexistant.
void VerifierReferenceObligatoire(const TXi* ATable, uint32_t ANumero);

// The genres of connection a person of the school base logs in with (the connected-user
// context's GenreUtilisateur): a teacher, a staff member.
inline constexpr uint8_t GenreUtilisateurProfesseur = 1;
inline constexpr uint8_t GenreUtilisateurPersonnel = 2;
// A connection identified as a teacher or a staff member changes the logins and passwords of its
// own row only (its IdentEtendu, of its own kind); any other connection passes (its level was
// checked by the server). AGenre is the kind of the row, AIdent the row's persistent ident.
void VerifierAuthentifiantsDeSaPropreLigne(uint8_t AGenre, uint32_t AIdent);

// A person's first login of the genre, as the person services make it: the login table's default
// record for the person kind, a login computed from the names by the kind's login queries and
// unique in its genre, the genre's password, an empty digest; created through the login service.
// Returns its number. Not for GAut_CAS (no record is made for it).
uint32_t CreerAuthentifiantInitial(TServicesBase& AService, TXiAuthentifiant* AAuthentifiants,
                                   TRequetesAuthentifiant* ARequetes, const String& ANom, const String& APrenom,
                                   TypeGenreAuthentifiant AGenre);
// The article parameters of every operation of the declaration, found by the parameter's name:
// a name of ANumeros carries article numbers of its table (an open array, its elements), a name
// of ALignes whole articles of its table. The names are literals: where they are is found once
// per process for each declaration and set of names, and the names of the result refer to the
// declaration's and to texts kept for the process. The result is one entry, that pattern with
// these tables (TServiceBrivel::TGabaritArticles), made into the articles when the descriptor is
// first used (TServiceBrivel::DevelopperArticles makes them now).
std::vector<TServiceBrivel::TParametreArticle>
ParametresArticlesParNom(const TDeclarationService& ADeclaration,
                         std::initializer_list<std::pair<const char16_t*, TXiClientServeur_*>> ANumeros,
                         std::initializer_list<std::pair<const char16_t*, TXiClientServeur_*>> ALignes);

// The rows deleted in one array call of their owner's service (I), the first failure undoing the
// whole call; nobody called for none.
template <class I>
void SupprimerParLeurService(const TServicesBase& AService, std::span<const uint32_t> ANumeros) {
    if (ANumeros.empty()) return;
    ComPtr<I> service;
    GetServiceDeListe(AService.GetListeProxiesServices(), service);
    service->SupprimerTableau(ANumeros, OOT_AnnulerSiErreur);
}

// The address step of a person's address setters: the address service's operation (AExistante) on
// the address record the person designates (ANumeroCoordonnees), or, when it designates none, a
// new record made from the default one with ANouvelle's change, its number put into
// ANumeroCoordonnees. Returns whether it made the record (the person's row is then to be written).
bool ModifierAdresseDeLaPersonne(const TServiceBrivel& AService, uint32_t& ANumeroCoordonnees,
                                 const std::function<void(IServiceCoordonnees*, uint32_t)>& AExistante,
                                 const std::function<void(TypeCoordonnees&)>& ANouvelle);

// A person made from a whole model (a client's copy of another person's record) takes neither the
// address record nor a login record that another row already holds: sharing them, a change of the
// one's address would be the other's and the one's deletion would be refused. Refused as a change
// of a person onto them is, with "Modification impossible"; 0 and records no row holds pass.
void VerifierModeleSansAdresseNiLoginDAutrui(const TServicesBase& AService, uint32_t ANumeroCoordonnees,
                                             std::initializer_list<uint32_t> AAuthentifiants);

// A person's photo is an external file of the base (genre 10, "<folder>\<ident>.jpg", the folder
// that of the person's kind) stored as received, through the external-file service when the base
// has one; without that service a person keeps no photo and none is read.
bool AvecFichiersExternes(const TServicesBase& AService);
// The file made of the photo; 0 without the external-file service.
uint32_t CreerFichierPhoto(const TServicesBase& AService, const char16_t* ADossier, uint32_t AIdent,
                           TFluxSerialisable* AStream);
// The photo's file deleted; nothing without the external-file service.
void SupprimerFichierPhoto(const TServicesBase& AService, uint32_t AFichier);
// The photo's bytes; nil for no file (0) or without the external-file service.
void LireFichierPhoto(const TServicesBase& AService, uint32_t AFichier, TFluxSerialisable*& AStream);

// The photo operations of the staff's, the teachers' and the pupils' services, on the rows R of
// their table X (a row's NumeroFichierExternePhoto and Ident). A photo given to a row that has one
// replaces it: the former one is first deleted through the person's service I of the base's list,
// as a client's deletion is, and the row read again. A row that does not exist is left alone.
template <class I, class R, class X>
void AffecterPhotoPersonne(TServiceBrivel& AService, X* ATable, uint32_t ANumero, const char16_t* ADossier,
                           TFluxSerialisable* AStream) {
    R ligne;
    if (!ATable->TryLireArticle(ANumero, ligne)) return;
    AService.EnTransaction([&] {
        if (ligne.NumeroFichierExternePhoto != 0) {
            AService.Fournisseur<I>()->SupprimerPhoto(ANumero);
            ATable->LireArticle(ANumero, ligne);
        }
        ligne.NumeroFichierExternePhoto = CreerFichierPhoto(AService, ADossier, ligne.Ident, AStream);
        ATable->ModifierArticle(ANumero, ligne);
    });
}
// The row's photo deleted: the row first, then the file; nothing for a row without one.
template <class R, class X>
void SupprimerPhotoPersonne(TServiceBrivel& AService, X* ATable, uint32_t ANumero) {
    R ligne;
    if (!ATable->TryLireArticle(ANumero, ligne) || ligne.NumeroFichierExternePhoto == 0) return;
    AService.EnTransaction([&] {
        const uint32_t fichier = ligne.NumeroFichierExternePhoto;
        ligne.NumeroFichierExternePhoto = 0;
        ATable->ModifierArticle(ANumero, ligne);
        SupprimerFichierPhoto(AService, fichier);
    });
}
// The row's photo; nil for a row without one, or that does not exist.
template <class R, class X>
void LirePhotoPersonne(const TServiceBrivel& AService, X* ATable, uint32_t ANumero, TFluxSerialisable*& AStream) {
    AStream = nullptr;
    R ligne;
    if (ATable->TryLireArticle(ANumero, ligne)) LireFichierPhoto(AService, ligne.NumeroFichierExternePhoto, AStream);
}
