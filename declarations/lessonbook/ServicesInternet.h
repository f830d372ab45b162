#pragma once
// The declarations of the services of web publication: the categories of news published on the
// web space with their pictures, the news items and the agenda's events with the people they are
// shown to and their documents, the answer lists and the pupils' answers, the canteen menus, and the
// tree of variables published on the internet.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/settings/FluxSerialisable.h"
#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/web/TableBrv_InternetAliment.h"
#include "tables/web/TableBrv_InternetCategorie.h"
#include "tables/web/TableBrv_InternetEnumere.h"
#include "tables/web/TableBrv_InternetEvenement.h"
#include "tables/web/TableBrv_InternetInfosDiverses.h"
#include "tables/web/TableBrv_InternetListeReponse.h"
#include "tables/web/TableBrv_InternetRelationActualiteDocJointEtablissement.h"
#include "tables/web/TableBrv_InternetRelationActualitePublic.h"
#include "tables/web/TableBrv_InternetRelationEvenementDocJointEtablissement.h"
#include "tables/web/TableBrv_InternetRelationEvenementPublic.h"
#include "tables/web/TableBrv_InternetRelationRepasAliment.h"
#include "tables/web/TableBrv_InternetRepas.h"
#include "tables/web/TableBrv_InternetReponseQuest.h"
#include "tables/web/TableBrv_PublicationSurInternet.h"

#include <span>

TLX_SERVICE(IServiceInternetCategorie, "{F7EBF9A1-FAD6-4F92-9936-0AF38292D508}",
    (void, CreerSurModele, (Var, TypeInternetCategorie, AInternetCategorie), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ANom), (Entree, bool, AAvecReponse), (Entree, bool, APubliee),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNom, (Entree, uint32_t, ANumeroInternetCategorie), (Const, String, ANom)),
    (void, ModifierPubliee, (Entree, uint32_t, ANumeroInternetCategorie), (Entree, bool, APubliee)),
    (void, CreerImage, (Entree, uint32_t, ANumeroInternetCategorie), (Const, TFluxSerialisable*, AStreamImage)),
    (void, ModifierImage, (Entree, uint32_t, ANumeroInternetCategorie), (Const, TFluxSerialisable*, AStreamImage)),
    (void, LireToutesImages, (Const, TFluxSerialisable*, AStreamToutesImages)),
    (void, SupprimerImage, (Entree, uint32_t, ANumeroInternetCategorie), (Entree, bool, ASuppressionFichierExterne)),
    (void, Supprimer, (Entree, uint32_t, ANumeroInternetCategorie)))
TLX_GETTER_SERVICE(InternetCategorie)

TLX_SERVICE(IServicePublicationSurInternet, "{31A1F17D-0981-4547-8E5A-BDBE8DB05EAA}",
    (void, CreerSurModele, (Var, TypePublicationSurInternet, APublicationSurInternet),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, AIdentPere), (Const, String, ANom), (Entree, uint32_t, AIndice),
        (Entree, TypeHttpVariable, ATypeVariable), (Const, String, AValeur), (Entree, uint32_t, ARangPublication),
        (Entree, bool, APublie), (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroPublicationSurInternet),
        (Var, TypePublicationSurInternet, APublicationSurInternet)),
    (void, ModifierValeur, (Entree, uint32_t, ANumeroPublicationSurInternet), (Const, String, AValeur),
        (Entree, bool, AValeurModifie)),
    (void, ModifierRang, (Entree, uint32_t, ANumeroPublicationSurInternet), (Entree, uint32_t, ARangPublication),
        (Entree, bool, ARangModifie)),
    (void, ModifierIndice, (Entree, uint32_t, ANumeroPublicationSurInternet), (Entree, uint32_t, AIndice)),
    (void, ModifierPublie, (Entree, uint32_t, ANumeroPublicationSurInternet), (Entree, bool, APublie),
        (Entree, bool, APublieModifie)),
    (void, Supprimer, (Entree, uint32_t, ANumeroPublicationSurInternet)))
TLX_GETTER_SERVICE(PublicationSurInternet)

// The agenda of the web space: events, the people each is shown to, its establishment documents.
TLX_SERVICE(IServiceInternetEvenement, "{8C7BF32A-4741-404B-B087-4B1D3C563732}",
    (void, CreerSurModele, (Var, TypeInternetEvenement, AInternetEvenement), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ATitre), (Entree, TDateTime, ADateDeDebut), (Entree, TDateTime, ADateDeFin),
        (Entree, TDateTime, AHeureDeDebut), (Entree, TDateTime, AHeureDeFin), (Entree, bool, ASansHoraire),
        (Entree, TColor, ACouleur), (Const, String, ACommentaire), (Entree, TypeListeInternetPublics, AListePublics),
        (Entree, bool, APublie), (Entree, TypeGenreInternetEvenement, AGenre), (Entree, uint32_t, AIdentTlxSession),
        (Entree, TypeGenreIndividu, AGenreIndividu), (Entree, uint32_t, ANumeroIndividu),
        (Entree, bool, AVerrouille), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierTitre, (Entree, uint32_t, ANumeroInternetEvenement), (Const, String, ATitre)),
    (void, ModifierDateDeDebut, (Entree, uint32_t, ANumeroInternetEvenement), (Entree, TDateTime, ADateDeDebut)),
    (void, ModifierDateDeFin, (Entree, uint32_t, ANumeroInternetEvenement), (Entree, TDateTime, ADateDeFin)),
    (void, ModifierHeureDeDebut, (Entree, uint32_t, ANumeroInternetEvenement), (Entree, TDateTime, AHeureDeDebut)),
    (void, ModifierHeureDeFin, (Entree, uint32_t, ANumeroInternetEvenement), (Entree, TDateTime, AHeureDeFin)),
    (void, ModifierSansHoraire, (Entree, uint32_t, ANumeroInternetEvenement), (Entree, bool, ASansHoraire)),
    (void, ModifierCouleur, (Entree, uint32_t, ANumeroInternetEvenement), (Entree, TColor, ACouleur)),
    (void, ModifierCommentaire, (Entree, uint32_t, ANumeroInternetEvenement), (Const, String, ACommentaire)),
    (void, ModifierListePublics, (Entree, uint32_t, ANumeroInternetEvenement),
        (Entree, TypeListeInternetPublics, AListePublics)),
    (void, ModifierPublie, (Entree, uint32_t, ANumeroInternetEvenement), (Entree, bool, APublie)),
    (void, ModifierIndividu, (Entree, uint32_t, ANumeroInternetEvenement), (Entree, TypeGenreIndividu, AGenreIndividu),
        (Entree, uint32_t, ANumeroIndividu)),
    (void, ModifierVerrouille, (Entree, uint32_t, ANumeroInternetEvenement), (Entree, bool, AVerrouille)),
    (void, Supprimer, (Entree, uint32_t, ANumeroInternetEvenement)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauInternetEvenements),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(InternetEvenement)

TLX_SERVICE(IServiceInternetRelationEvenementPublic, "{DE5E72F2-E631-4DB4-91A1-F2E24293B957}",
    (void, CreerSurModele, (Var, TypeInternetRelationEvenementPublic, AInternetRelationEvenementPublic),
        (Sortie, uint32_t, ANumeroCree)),
    (void, AjouterPublicAEvenement, (Entree, TypeGenreInternetPublic, AGenrePublic), (Entree, uint32_t, ANumeroPublic),
        (Entree, uint32_t, ANumeroInternetEvenement), (Sortie, uint32_t, ANumeroCree)),
    (ComPtr<IResultat>, AjouterTableauPublicsAEvenement, (Entree, TypeGenreInternetPublic, AGenrePublic),
        (Const, std::span<const uint32_t>, ATableauPublics), (Entree, uint32_t, ANumeroInternetEvenement),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroInternetRelationEvenementPublic)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(InternetRelationEvenementPublic)

TLX_SERVICE(IServiceInternetRelationEvenementDocJointEtablissement, "{1FD789A0-8C77-4F60-89A2-6A1CE3E619EE}",
    (void, CreerSurModele,
        (Var, TypeInternetRelationEvenementDocJointEtablissement, AInternetRelationEvenementDocJointEtablissement),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroDocJointEtablissement), (Entree, uint32_t, ANumeroInternetEvenement),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroInternetRelationEvenementDocJointEtablissement),
        (Var, TypeInternetRelationEvenementDocJointEtablissement, AInternetRelationEvenementDocJointEtablissement)),
    (void, Supprimer, (Entree, uint32_t, ANumeroInternetRelationEvenementDocJointEtablissement)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauInternetRelationEvenementDocJointEtablissement),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE_FACULTATIF(InternetRelationEvenementDocJointEtablissement)

// The news items of the web space, the people each is shown to (with their read flag) and its
// establishment documents.
TLX_SERVICE(IServiceInternetInfosDiverses, "{337F2A76-332B-4121-8041-7FBCE30B1BE4}",
    (void, CreerSurModele, (Var, TypeInternetInfosDiverses, AInternetInfosDiverses), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroCategorie), (Entree, uint32_t, ANumeroEnumere), (Const, String, ATitre),
        (Const, String, ATitreQuestion), (Const, String, ASignataire),
        (Entree, TypeGenreReponseInternetInfosDiverses, AGenreReponse), (Entree, TDateTime, ADateCreation),
        (Entree, TDateTime, ADateDePublicationDebut), (Entree, TDateTime, ADateDePublicationFin),
        (Entree, bool, AInfoPubliee), (Const, String, ATexteQuestion), (Entree, uint32_t, ATailleReponse),
        (Entree, TypeGenreIndividu, AGenreIndividu), (Entree, uint32_t, ANumeroIndividu),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierEnumere, (Entree, uint32_t, ANumeroInternetInfosDiverses), (Entree, uint32_t, ANumeroEnumere)),
    (void, ModifierTitre, (Entree, uint32_t, ANumeroInternetInfosDiverses), (Const, String, ATitre)),
    (void, ModifierTitreQuestion, (Entree, uint32_t, ANumeroInternetInfosDiverses), (Const, String, ATitreQuestion)),
    (void, ModifierTexteQuestion, (Entree, uint32_t, ANumeroInternetInfosDiverses), (Const, String, ATexteQuestion)),
    (void, ModifierSignataire, (Entree, uint32_t, ANumeroInternetInfosDiverses), (Const, String, ASignataire)),
    (void, ModifierGenreReponse, (Entree, uint32_t, ANumeroInternetInfosDiverses),
        (Entree, TypeGenreReponseInternetInfosDiverses, AGenreReponse)),
    (void, ModifierDateDePublicationDebut, (Entree, uint32_t, ANumeroInternetInfosDiverses),
        (Entree, TDateTime, ADateDePublicationDebut)),
    (void, ModifierDateDePublicationFin, (Entree, uint32_t, ANumeroInternetInfosDiverses),
        (Entree, TDateTime, ADateDePublicationFin)),
    (void, ModifierInfoPubliee, (Entree, uint32_t, ANumeroInternetInfosDiverses), (Entree, bool, AInfoPubliee)),
    (void, ModifierTailleReponse, (Entree, uint32_t, ANumeroInternetInfosDiverses), (Entree, uint32_t, ATailleReponse)),
    (void, ModifierCategorieActualite, (Entree, uint32_t, ANumeroInternetInfosDiverses),
        (Entree, uint32_t, ANumeroCategorie)),
    (void, ModifierListePublics, (Entree, uint32_t, ANumeroInternetInfosDiverses),
        (Entree, TypeListeInternetPublics, AListePublics)),
    (void, ModifierNumeroIndividu, (Entree, uint32_t, ANumeroInternetInfosDiverses),
        (Entree, TypeGenreIndividu, AGenreIndividu), (Entree, uint32_t, ANumeroIndividu)),
    (void, Supprimer, (Entree, uint32_t, ANumeroInternetInfosDiverses)))
TLX_GETTER_SERVICE(InternetInfosDiverses)

TLX_SERVICE(IServiceInternetRelationActualitePublic, "{DAFDF9D5-700A-4EBE-90BE-936260E3E400}",
    (void, CreerSurModele, (Var, TypeInternetRelationActualitePublic, AInternetRelationActualitePublic),
        (Sortie, uint32_t, ANumeroCree)),
    (void, AjouterPublicAActualite, (Entree, TypeGenreInternetPublic, AGenrePublic), (Entree, uint32_t, ANumeroPublic),
        (Entree, uint32_t, ANumeroInternetActualite), (Sortie, uint32_t, ANumeroCree)),
    (ComPtr<IResultat>, AjouterTableauPublicsAActualite, (Entree, TypeGenreInternetPublic, AGenrePublic),
        (Const, std::span<const uint32_t>, ATableauPublics), (Entree, uint32_t, ANumeroInternetActualite),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierActualiteLu, (Entree, uint32_t, ANumeroInternetRelationActualitePublic),
        (Entree, bool, AActualiteLu)),
    (void, Supprimer, (Entree, uint32_t, ANumeroInternetRelationActualitePublic)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(InternetRelationActualitePublic)

TLX_SERVICE(IServiceInternetRelationActualiteDocJointEtablissement, "{B7EE31AB-528B-446E-AFE8-4C3DA0379E35}",
    (void, CreerSurModele, (Var, TypeInternetRelationActualiteDocJointEtablissement, AInternetRelation),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroDocJointEtablissement), (Entree, uint32_t, ANumeroInternetActualite),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroInternetRelationActualiteDocJointEtablissement),
        (Var, TypeInternetRelationActualiteDocJointEtablissement, AInternetRelation)),
    (void, Supprimer, (Entree, uint32_t, ANumeroInternetRelationActualiteDocJointEtablissement)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauInternetRelation),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE_FACULTATIF(InternetRelationActualiteDocJointEtablissement)

// The questions' answer lists (enumerations and their entries) and the pupils' answers.
TLX_SERVICE(IServiceInternetEnumere, "{6FEDA771-CDBC-42B8-843F-2103ED79DA4A}",
    (void, CreerSurModele, (Var, TypeInternetEnumere, AInternetEnumere), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ANom), (Entree, bool, AChoixMultiple), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNom, (Entree, uint32_t, ANumeroInternetEnumere), (Const, String, ANom)),
    (void, ModifierChoixMultiple, (Entree, uint32_t, ANumeroInternetEnumere), (Entree, bool, AChoixMultiple)),
    (void, Supprimer, (Entree, uint32_t, ANumeroInternetEnumere)))
TLX_GETTER_SERVICE(InternetEnumere)

TLX_SERVICE(IServiceInternetListeReponse, "{2F227C19-453C-4606-B77B-F5BF63321748}",
    (void, CreerSurModele, (Var, TypeInternetListeReponse, AInternetListeReponse), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroEnumere), (Entree, uint32_t, ARangAffiche), (Const, String, ATexte),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierInternetEnumere, (Entree, uint32_t, ANumeroInternetListeReponse), (Entree, uint32_t, ANumeroEnumere)),
    (void, ModifierRangAffiche, (Entree, uint32_t, ANumeroInternetListeReponse), (Entree, uint32_t, ARangAffiche)),
    (void, ModifierTexte, (Entree, uint32_t, ANumeroInternetListeReponse), (Const, String, ATexte)),
    (void, Supprimer, (Entree, uint32_t, ANumeroInternetListeReponse)))
TLX_GETTER_SERVICE(InternetListeReponse)

TLX_SERVICE(IServiceInternetReponseQuest, "{7C104624-D25E-4027-B305-498C12B9515F}",
    (void, CreerSurModele, (Var, TypeInternetReponseQuest, AInternetReponseQuest), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroInternetInfosDiverses), (Entree, uint32_t, ANumeroEleve),
        (Entree, TDateTime, ADateReponse), (Const, TypeDomaineHebdomadaire, AReponseEnumere),
        (Const, String, ATexteReponse), (Entree, bool, AReponseSurInternet), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierTexteReponse, (Entree, uint32_t, ANumeroInternetReponseQuest), (Const, String, ATexteReponse)),
    (void, ModifierReponseSurInternet, (Entree, uint32_t, ANumeroInternetReponseQuest),
        (Entree, bool, AReponseSurInternet)),
    (void, ModifierReponseEnumere, (Entree, uint32_t, ANumeroInternetReponseQuest),
        (Const, TypeDomaineHebdomadaire, AReponseEnumere)),
    (void, ModifierDateReponse, (Entree, uint32_t, ANumeroInternetReponseQuest), (Entree, TDateTime, ADateReponse)),
    (void, Supprimer, (Entree, uint32_t, ANumeroInternetReponseQuest)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauReponses),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(InternetReponseQuest)

// The canteen menus: meals, foods and the foods of each meal.
TLX_SERVICE(IServiceInternetRepas, "{9A714FA5-B16D-4D81-99A9-C9D89A2AEBC2}",
    (void, CreerSurModele, (Var, TypeInternetRepas, AInternetRepas), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, TDateTime, ADate), (Const, String, ANom), (Entree, bool, APublie),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierDate, (Entree, uint32_t, ANumeroInternetRepas), (Entree, TDateTime, ADate)),
    (void, ModifierNom, (Entree, uint32_t, ANumeroInternetRepas), (Const, String, ANom)),
    (void, ModifierPublie, (Entree, uint32_t, ANumeroInternetRepas), (Entree, bool, APublie)),
    (void, Supprimer, (Entree, uint32_t, ANumeroInternetRepas)))
TLX_GETTER_SERVICE(InternetRepas)

TLX_SERVICE(IServiceInternetAliment, "{0E99FE23-D6B9-466E-B48B-FFE06BD11CB4}",
    (void, CreerSurModele, (Var, TypeInternetAliment, AInternetAliment), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ANom), (Entree, TypeGenrePlat, APlat), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierNom, (Entree, uint32_t, ANumeroInternetAliment), (Const, String, ANom)),
    (void, Supprimer, (Entree, uint32_t, ANumeroInternetAliment)))
TLX_GETTER_SERVICE(InternetAliment)

TLX_SERVICE(IServiceInternetRelationRepasAliment, "{824A86E6-48B2-42E9-A2FE-A02D7143FD7B}",
    (void, CreerSurModele, (Var, TypeInternetRelationRepasAliment, AInternetRelationRepasAliment),
        (Sortie, uint32_t, ANumeroCree)),
    (void, AjouterRelationAlimentAuRepas, (Entree, uint32_t, ANumeroInternetAliment),
        (Entree, uint32_t, ANumeroInternetRepas), (Sortie, uint32_t, ANumeroCree)),
    (ComPtr<IResultat>, AjouterTableauRelationAlimentAuRepas, (Const, std::span<const uint32_t>, ATableauInternetAliments),
        (Entree, uint32_t, ANumeroInternetRepas), (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroInternetRelationRepasAliment)),
    (ComPtr<IResultat>, SupprimerTableauRelationAlimentDuRepas, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(InternetRelationRepasAliment)
