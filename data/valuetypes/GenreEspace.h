#pragma once
// The web spaces of the school's online service, and the routines that map them to the
// kinds of web users and of published audiences. The three "_Inutilise" values are not used
// and keep their ordinals.

#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/rtl/Set.h"

#include <cstdint>

enum TypeGenreEspace : uint8_t {
    Espace_Commun,
    Espace_Professeur,
    Espace_Parent,
    Espace_Eleve,
    Espace_Entreprise,
    Espace_Academie,
    Mobile_Eleve,
    Mobile_Parent,
    Mobile_Professeur,
    Mobile_Commun,
    Administration_Inutilise,
    Administration_Serveur_Inutilise,
    Administration_ServeurHttp_Inutilise,
    Espace_Etablissement
};
TLX_ENUM(TypeGenreEspace, Espace_Commun, Espace_Professeur, Espace_Parent, Espace_Eleve, Espace_Entreprise,
         Espace_Academie, Mobile_Eleve, Mobile_Parent, Mobile_Professeur, Mobile_Commun, Administration_Inutilise,
         Administration_Serveur_Inutilise, Administration_ServeurHttp_Inutilise, Espace_Etablissement)
using TypeListeEspaces = TSet<TypeGenreEspace>;
static_assert(sizeof(TypeListeEspaces) == 2);

enum TypeUtilisateurInternet : uint8_t {
    UtilisateurInternet_Aucun,
    UtilisateurInternet_Professeur,
    UtilisateurInternet_Responsable,
    UtilisateurInternet_Eleve,
    UtilisateurInternet_MaitreDeStage,
    UtilisateurInternet_Inspecteur,
    UtilisateurInternet_Personnel
};
TLX_ENUM(TypeUtilisateurInternet, UtilisateurInternet_Aucun, UtilisateurInternet_Professeur,
         UtilisateurInternet_Responsable, UtilisateurInternet_Eleve, UtilisateurInternet_MaitreDeStage,
         UtilisateurInternet_Inspecteur, UtilisateurInternet_Personnel)

enum TypeGenreInternetPublic : uint8_t {
    InternetPublic_Classe,
    InternetPublic_Groupe,
    InternetPublic_Professeur,
    InternetPublic_Parent,
    InternetPublic_Eleve,
    InternetPublic_MaitreDeStage,
    InternetPublic_Inspecteur,
    InternetPublic_Personnel
};
TLX_ENUM(TypeGenreInternetPublic, InternetPublic_Classe, InternetPublic_Groupe, InternetPublic_Professeur,
         InternetPublic_Parent, InternetPublic_Eleve, InternetPublic_MaitreDeStage, InternetPublic_Inspecteur,
         InternetPublic_Personnel)

class TTypeGenreEspace : public TClasseNonInstanciable {
    TLX_CLASS(TTypeGenreEspace, TClasseNonInstanciable)
public:
    TTypeGenreEspace() = delete;

    // True for Espace_Academie only.
    static bool EstUnEspaceVS(TypeGenreEspace AGenreEspace);
    // The six spaces of people, plus the three mobile ones and the common one when asked;
    // never Mobile_Commun.
    static TypeListeEspaces GetListeEspaces(bool AAvecEspaceMobile, bool AAvecEspaceCommun);
    // Any space without a public of its own gives InternetPublic_Parent.
    static TypeGenreInternetPublic GetPublicDEspace(TypeGenreEspace AGenreEspace);
    static TypeGenreEspace EspaceToEspaceMobile(TypeGenreEspace AGenreEspace);
    static TypeGenreEspace EspaceMobileToEspace(TypeGenreEspace AGenreEspace);
    // Mobile_Eleve, Mobile_Parent and Mobile_Professeur (not Mobile_Commun).
    static bool EstUnEspaceMobile(TypeGenreEspace AGenreEspace);
    static TypeGenreEspace UtilisateurInternetToEspace(TypeUtilisateurInternet AGenreUtilisateurInternet);
    // "Espace_Parent".
    static String ToStr(TypeGenreEspace AGenreEspace);
    // "Espace Parents" (" Parents" without the word); empty for a space without a public.
    static String StrEspace(TypeGenreEspace AGenreEspace, bool AAvecLibelleEspace);
};
