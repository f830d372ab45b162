#pragma once
// Which product of the family, which kind of process and which exclusive action the code
// runs for.

#include "foundation/rtl/TypeInfo.h"

#include <cstdint>

enum TypeProduitVeltrane : uint8_t {
    PVQ_NONASSIGNE,      // no product
    PVQ_BRIVEL,          // the common school-data product family
    PVQ_TLX,             // this timetabling product
    PVQ_VARENTA,         // the school-management product
    PVQ_STV,             // the university timetabling product
    PVQ_BASEUTILISATEUR, // the user base
    PVQ_CSTEST,          // client-server test
    PVQ_OUTIL            // tool
};
TLX_ENUM(TypeProduitVeltrane, PVQ_NONASSIGNE, PVQ_BRIVEL, PVQ_TLX, PVQ_VARENTA, PVQ_STV, PVQ_BASEUTILISATEUR,
         PVQ_CSTEST, PVQ_OUTIL)

// The maker's web site, where its products are downloaded.
inline constexpr const char16_t* SiteWebEditeur = u"www.veltrane.fr";

enum TypeGenreProcess : uint8_t {
    GP_Inconnu,
    GP_Controleur,
    GP_Serveur,
    GP_Client,
    GP_ServeurHttp,
    GP_Relais,
    GP_ServiceWeb
};
TLX_ENUM(TypeGenreProcess, GP_Inconnu, GP_Controleur, GP_Serveur, GP_Client, GP_ServeurHttp, GP_Relais,
         GP_ServiceWeb)

// "Inconnu", "Controleur", "Serveur"...; "Inconnu" for a value out of range.
String NomGenreProcess(TypeGenreProcess AGenre);

// The kind of program the running application is.
enum TypeInfoBaseTypeApplication : uint8_t {
    IBTA_Monoposte,
    IBTA_Client,
    IBTA_Serveur,
    IBTA_Relais,
    IBTA_ServeurHTTP,
    IBTA_Controleur,
    IBTA_ServiceWeb,
    IBTA_ClientAdministration,
    IBTA_Kelvora,
    IBTA_NonDefini
};
TLX_ENUM(TypeInfoBaseTypeApplication, IBTA_Monoposte, IBTA_Client, IBTA_Serveur, IBTA_Relais,
         IBTA_ServeurHTTP, IBTA_Controleur, IBTA_ServiceWeb, IBTA_ClientAdministration, IBTA_Kelvora,
         IBTA_NonDefini)

enum TypeActionExclusive : uint8_t { AE_ChangementManuelMode, AE_ChangementConnexion };
TLX_ENUM(TypeActionExclusive, AE_ChangementManuelMode, AE_ChangementConnexion)

// "Changement manuel", "Changement de connexion"; empty for a value out of range.
String NomActionExclusive(TypeActionExclusive AAction);
