#pragma once
// The declarations of the services of the school's exchanges with families and of its mail
// templates: the communications log, its media, the correspondences with the marks product's
// identifiers, and the mail templates (common part first, then the school base's).
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first; after the parent's operations for a derived service).

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "storage/Type_OptionVisibiliteMessage.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/messaging/TableCP_MailType.h"
#include "tables/remaining/TableBrv_Correspondance.h"
#include "tables/schoollife/TableBrv_Communication.h"

#include <span>

TLX_SERVICE(IServiceCommunication, "{757D564F-6E98-44B4-84F6-220B9E46F888}",
    (void, Creer, (Var, TypeCommunication, ACommunication), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroCommunication), (Var, TypeCommunication, ACommunication)),
    (void, ModifierLettreEnvoyee, (Entree, uint32_t, ANumeroCommunication),
        (Entree, uint32_t, ANumeroLettreEnvoyee)),
    (void, ModifierSMSType, (Entree, uint32_t, ANumeroCommunication), (Entree, uint32_t, ANumeroSMSType)),
    (void, ModifierPersonnel, (Entree, uint32_t, ANumeroCommunication), (Entree, uint32_t, ANumeroPersonnel)),
    (void, Supprimer, (Entree, uint32_t, ANumeroCommunication)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauCommunications),
        (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, SupprimerToutes, (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE_FACULTATIF(Communication)

TLX_SERVICE(IServiceMedia, "{712E6046-F998-4D8E-B44C-B38D1FE54AAF}",
    (void, Creer, (Const, String, ACode), (Const, String, ALibelle), (Entree, bool, AEnvoi),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroMedia), (Const, String, ALibelle)),
    (void, ModifierCode, (Entree, uint32_t, ANumeroMedia), (Const, String, ACode)),
    (void, Supprimer, (Entree, uint32_t, ANumeroMedia)))
TLX_GETTER_SERVICE(Media)

TLX_SERVICE(IServiceCorrespondance, "{A1F92665-F4DF-478E-AA17-965F920F1584}",
    (void, Creer, (Entree, uint32_t, AIdentVRT), (Const, String, ALibelle1Tlx), (Const, String, ALibelle2Tlx),
        (Entree, TypeCorrespondanceRessourceTlx, AGenre), (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroCorrespondance)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauCorrespondances),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Correspondance)

TLX_SERVICE(IServiceMailTypeCP, "{154740FA-D5EC-432A-9C2C-03720BC61CDE}",
    (ComPtr<IResultat>, ModifierLibelle, (Entree, uint32_t, ANumeroMailType), (Const, String, ALibelle)),
    (ComPtr<IResultat>, ModifierObjet, (Entree, uint32_t, ANumeroMailType), (Const, String, AObjet)),
    (ComPtr<IResultat>, ModifierTexte, (Entree, uint32_t, ANumeroMailType), (Const, String, ATexte)),
    (ComPtr<IResultat>, Supprimer, (Entree, uint32_t, ANumeroMailType)))
TLX_GETTER_SERVICE(MailTypeCP)

TLX_SERVICE_DERIVE(IServiceMailType, IServiceMailTypeCP, "{8D06BF61-2985-4B3F-BE7E-335993A67557}",
    (ComPtr<IResultat>, Creer, (Entree, TypeOrigineCreationMailType, AOrigineCreation),
        (Entree, TypeCategorieModeleMail, ACategorie), (Const, String, ALibelle), (Const, String, AObjet),
        (Const, String, ATexte), (Entree, TypeOptionsVisibiliteMessage, AOptionsVisibilite),
        (Sortie, uint32_t, ANumeroCree)),
    (ComPtr<IResultat>, Modifier, (Entree, uint32_t, ANumeroMailType),
        (Entree, TypeOrigineCreationMailType, AOrigineCreation), (Entree, TypeCategorieModeleMail, ACategorie),
        (Const, String, ALibelle), (Const, String, AObjet), (Const, String, ATexte),
        (Entree, TypeOptionsVisibiliteMessage, AOptionsVisibilite)))
TLX_GETTER_SERVICE(MailType)
