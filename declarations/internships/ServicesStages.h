#pragma once
// The declarations of the services of internships: the kinds of internship and the persons of
// the companies (internship masters and company heads).
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "tables/internships/TableBrv_TypeDeStage.h"
#include "tables/people/TableBrv_Authentifiant.h"
#include "tables/references/TableBrv_Coordonnees.h"

#include <span>

TLX_SERVICE(IServiceMaitreDeStage, "{FD68ADDC-ABCA-46D9-B306-DDEEFDF575FF}",
    (void, CreerAvecInfosCompletAuthDefaut, (Const, String, ANom), (Const, String, APrenoms),
        (Entree, uint32_t, ANumeroCivilite), (Entree, uint32_t, ANumeroFonctionEntreprise),
        (Entree, uint32_t, ANumeroEntreprise), (Entree, bool, ADestinataireBulletin),
        (Entree, bool, ADestinataireLettre), (Entree, bool, AEstMaitreDeStage),
        (Entree, bool, AEstResponsableEntreprise), (Var, TypeCoordonnees, ACoordonnees),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroEntreprise), (Const, String, ANom), (Const, String, APrenoms),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSurModeleAvecCoordonneesEtAuthentifiant, (Entree, uint32_t, ANumeroMaitreDeStage),
        (Var, TypeMaitreDeStage, AMaitreDeStage), (Var, TypeCoordonnees, ACoordonnees),
        (Var, TypeAuthentifiant, AAuthentifiant), (Entree, bool, AActualiserDateAuthentifiant)),
    (void, ModifierSurModeleAvecCoordonnees, (Entree, uint32_t, ANumeroMaitreDeStage),
        (Var, TypeMaitreDeStage, AMaitreDeStage), (Var, TypeCoordonnees, ACoordonnees)),
    (void, ModifierCivilite, (Entree, uint32_t, ANumeroMaitreDeStage), (Entree, uint32_t, ANumeroCivilite)),
    (ComPtr<IResultat>, ModifierCiviliteTableau, (Const, std::span<const uint32_t>, ATableauMaitresDeStage),
        (Entree, uint32_t, ANumeroCivilite), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierEntreprise, (Entree, uint32_t, ANumeroMaitreDeStage), (Entree, uint32_t, ANumeroEntreprise)),
    (ComPtr<IResultat>, ModifierEntrepriseTableau, (Const, std::span<const uint32_t>, ATableauMaitresDeStage),
        (Entree, uint32_t, ANumeroEntreprise), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierNom, (Entree, uint32_t, ANumeroMaitreDeStage), (Const, String, ANom)),
    (void, ModifierPrenoms, (Entree, uint32_t, ANumeroMaitreDeStage), (Const, String, APrenom)),
    (void, ModifierEmail, (Entree, uint32_t, ANumeroMaitreDeStage), (Const, String, AEmail)),
    (void, ModifierTelFixe, (Entree, uint32_t, ANumeroMaitreDeStage), (Const, String, ATelFixe)),
    (void, ModifierTelPort, (Entree, uint32_t, ANumeroMaitreDeStage), (Const, String, ATelPort)),
    (void, ModifierIndicatif, (Entree, uint32_t, ANumeroMaitreDeStage), (Const, String, AIndicatif)),
    (void, ModifierNumeroFax, (Entree, uint32_t, ANumeroMaitreDeStage), (Const, String, ANumeroFax)),
    (void, ModifierSMSAutorise, (Entree, uint32_t, ANumeroMaitreDeStage), (Entree, bool, ASMSAutorise)),
    (void, ModifierEstMaitreDeStage, (Entree, uint32_t, ANumeroMaitreDeStage), (Entree, bool, AEstMaitreDeStage)),
    (void, ModifierEstResponsableEntreprise, (Entree, uint32_t, ANumeroMaitreDeStage),
        (Entree, bool, AEstResponsableEntreprise)),
    (ComPtr<IResultat>, ModifierEstResponsableEntrepriseTableau, (Const, std::span<const uint32_t>, ATableauContacts),
        (Entree, bool, AEstResponsableEntreprise), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDestMail, (Entree, uint32_t, ANumeroMaitreDeStage), (Entree, bool, AEmailAutorise)),
    (void, ModifierNumeroEntreprise, (Entree, uint32_t, ANumeroMaitreDeStage), (Entree, uint32_t, ANumeroEntreprise)),
    (void, ModifierDestinataireBulletin, (Entree, uint32_t, ANumeroMaitreDeStage),
        (Entree, bool, ADestinataireBulletin)),
    (void, ModifierDestinataireCourrier, (Entree, uint32_t, ANumeroMaitreDeStage),
        (Entree, bool, ADestinataireLettre)),
    (void, AffecterAuthentifiantInitialDeGenre, (Entree, uint32_t, ANumeroMaitreDeStage),
        (Entree, TypeGenreAuthentifiant, AGenreAuthentifiant)),
    (void, ModifierLogin, (Entree, uint32_t, ANumeroMaitreDeStage), (Const, String, ALogin)),
    (ComPtr<IResultat>, ModifierLoginSelonModeTableau, (Const, std::span<const uint32_t>, ATableauMaitresDeStage),
        (Entree, TypeModeCalculLogin, AMode), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierLoginCAS, (Entree, uint32_t, ANumeroMaitreDeStage), (Const, String, ALoginCAS)),
    (void, ModifierLoginENT, (Entree, uint32_t, ANumeroMaitreDeStage), (Const, String, ALoginENT)),
    (void, ModifierMotDePasse, (Entree, uint32_t, ANumeroMaitreDeStage), (Const, String, AMotDePasse),
        (Entree, bool, AMasquerMotDePasse)),
    (ComPtr<IResultat>, ModifierMotDePasseAleatoireTableau,
        (Const, std::span<const uint32_t>, ATableauMaitresDeStage), (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierFonctionEntreprise, (Entree, uint32_t, ANumeroMaitreDeStage),
        (Entree, uint32_t, ANumeroFonctionEntreprise)),
    (ComPtr<IResultat>, ModifierLoginENTTableau, (Const, std::span<const uint32_t>, ATableauMaitreDeStage),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroMaitreDeStage)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauMaitresDeStage),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(MaitreDeStage)

TLX_SERVICE(IServiceTypeDeStage, "{1EBEBAC8-6BC2-48E6-9B0E-13228C1ADE52}",
    (void, CreerSurModele, (Var, TypeTypeDeStage, ATypeDeStage), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroTypeDeStage), (Const, String, ALibelle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroTypeDeStage)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauTypesDeStage),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(TypeDeStage)
